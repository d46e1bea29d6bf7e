/*
 * Checks the stream classes against fixed expectations and against each other. It covers a memory
 * stream's seeking, zero-filled gaps and shrinking, a read-only window over part of another
 * stream, and the errors raised by short transfers and failed opens. A file stream is driven in
 * step with a memory stream by a seeded random mix of operations, and whole-stream copies and
 * string access are tested last. ReadAll is how most tests see a stream's whole content; it
 * rewinds first, so it leaves the stream positioned at its end.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StreamWindow.h"
#include "platform/rtl/Streams.h"
#include "tests/support/TempDir.h"

namespace {

// Rewinds, then asks ReadBuffer for exactly Size() bytes. A short read raises rather than
// returning less, so a size that disagrees with the readable bytes fails the test by exception.
std::string ReadAll(TStream& s) {
    s.SetPosition(0);
    std::string out(size_t(s.Size()), '\0');
    s.ReadBuffer(out.data(), int64_t(out.size()));
    return out;
}

}  // namespace

TEST(Streams, MemoryStreamSeekReadWrite) {
    TMemoryStream m;
    m.WriteBuffer("hello world", 11);
    EXPECT_EQ(m.Size(), 11);
    // Each Seek returns the new position: from the end of 11 bytes, -5 gives 6; one more from the
    // current position gives 7.
    EXPECT_EQ(m.Seek(-5, soEnd), 6);
    EXPECT_EQ(m.Seek(1, soCurrent), 7);
    EXPECT_EQ(m.Seek(0, soFromBeginning), 0);
    char buf[8] = {};
    EXPECT_EQ(m.Read(buf, 5), 5);
    EXPECT_EQ(std::string(buf, 5), "hello");
    // Past the end: a write fills the gap with zeros.
    m.SetPosition(13);
    m.WriteBuffer("!", 1);
    // Writing at 13 in an 11-byte stream zero-fills bytes 11 and 12, and the size becomes 14.
    EXPECT_EQ(ReadAll(m), std::string("hello world\0\0!", 14));
    // Memory() exposes the buffer itself, so the first bytes can be checked without moving the
    // position.
    EXPECT_EQ(std::string(m.Memory(), 5), "hello");
    m.SetPosition(10);
    m.SetSize(4);  // the position follows a shrink
    EXPECT_EQ(m.Position(), 4);
    // A target before the start raises instead of being clamped to 0.
    EXPECT_THROW(m.Seek(-1, soBeginning), EStreamError);
    m.Clear();
    EXPECT_EQ(m.Size(), 0);
    EXPECT_EQ(m.Position(), 0);
}

// A window shows its part of the stream from 0 to the part's length, whatever the stream's own
// position does meanwhile; a window on a window stays within the first one's part.
TEST(Streams, AWindowReadsItsPartInPlace) {
    TMemoryStream m;
    m.WriteBuffer("0123456789", 10);
    TStreamWindow window(m, 2, 6);  // "234567"
    EXPECT_EQ(window.Size(), 6);
    // Positions are the window's own: its end is 6, so -2 gives 4, which is byte 6 of the memory
    // stream.
    EXPECT_EQ(window.Seek(-2, soEnd), 4);
    // The window keeps its own position, so moving the underlying stream must not change what the
    // window reads next.
    m.SetPosition(0);
    char buf[8] = {};
    // From 4 only 2 of the window's 6 bytes remain, so a request for 8 yields 2, and the next
    // yields 0 without raising.
    EXPECT_EQ(window.Read(buf, 8), 2);
    EXPECT_EQ(std::string(buf, 2), "67");
    EXPECT_EQ(window.Read(buf, 8), 0);
    EXPECT_EQ(ReadAll(window), "234567");

    // Offset 3 leaves only 3 of the outer window's 6 bytes, so the requested length 10 is cut to
    // 3.
    TStreamWindow inner(window, 3, 10);  // "567": clipped to the outer part
    EXPECT_EQ(inner.Size(), 3);
    EXPECT_EQ(ReadAll(inner), "567");
    // A start past the outer window's size gives an empty window, not an error.
    TStreamWindow beyond(window, 8, 4);
    EXPECT_EQ(beyond.Size(), 0);

    // The window is read-only: writing and resizing raise, and the last check shows the underlying
    // bytes untouched.
    EXPECT_THROW(window.WriteBuffer("x", 1), EWriteError);
    EXPECT_THROW(window.SetSize(1), EWriteError);
    EXPECT_THROW(window.Seek(-1, soBeginning), EStreamError);
    EXPECT_EQ(ReadAll(m), "0123456789");
}

TEST(Streams, ShortTransfersRaise) {
    TMemoryStream m;
    m.WriteBuffer("abc", 3);
    m.SetPosition(1);
    char buf[4];
    try {
        // Position 1 of 3 leaves 2 bytes, so asking ReadBuffer for 3 raises with the generic
        // message.
        m.ReadBuffer(buf, 3);
        FAIL() << "a short read must raise";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "Stream read error");
    }
    EXPECT_NO_THROW(m.ReadBuffer(buf, 0));

    TTempDir dir;
    const std::string name = dir.File("ro.bin");
    { TFileStream(name, fmCreate).WriteBuffer("x", 1); }
    TFileStream ro(name, fmOpenRead);
    try {
        ro.WriteBuffer("y", 1);
        FAIL() << "writing to a read-only stream must raise";
    } catch (const EWriteError& e) {
        EXPECT_EQ(e.Message(), "Stream write error");
    }
    // Resizing a read-only file stream raises the same error as writing to it.
    EXPECT_THROW(ro.SetSize(0), EWriteError);
}

TEST(Streams, FileStreamOpenFailuresNameTheFile) {
    TTempDir dir;
    const std::string missing = dir.File("missing.bin");
    struct Case {
        std::string name;
        uint16_t mode;
        std::string message;
    } cases[] = {
        {missing, fmOpenRead, "Cannot open file \"" + missing + "\". No such file or directory"},
        {missing, fmOpenReadWrite | fmShareDenyNone,
         "Cannot open file \"" + missing + "\". No such file or directory"},
        {dir.File(""), fmOpenRead, "Cannot open file \"" + dir.File("") + "\". Is a directory"},
        {dir.File("no/such/dir.bin"), fmCreate,
         "Cannot create file \"" + dir.File("no/such/dir.bin") + "\". No such file or directory"},
    };
    for (const auto& c : cases) {
        try {
            TFileStream f(c.name, c.mode);
            ADD_FAILURE() << "opened " << c.name;
        } catch (const EFOpenError& e) {
            // The exception type must match the mode: open errors for the opening modes, create
            // errors only for fmCreate.
            EXPECT_NE(c.mode, fmCreate);
            EXPECT_EQ(e.Message(), c.message);
        } catch (const EFCreateError& e) {
            EXPECT_EQ(c.mode, fmCreate);
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

// The file stream's buffering must be invisible: a random mix of small and large reads, writes
// and seeks gives the same bytes and positions as the memory stream.
TEST(Streams, FileStreamBehavesLikeMemoryStream) {
    TTempDir dir;
    const std::string name = dir.File("model.bin");
    TMemoryStream model;
    // A fixed seed repeats the same operations on every run, so a reported step number always
    // names the same step.
    std::mt19937 rng(12345);
    std::vector<char> data(200 * 1024), got(200 * 1024), want(200 * 1024);
    for (auto& c : data) c = char(rng());
    {
        TFileStream file(name, fmCreate);
        for (int step = 0; step < 2000; ++step) {
            const int op = int(rng() % 3);
            // Mostly small transfers, sometimes larger than the buffer.
            const int64_t count =
                (rng() % 10 == 0) ? int64_t(rng() % data.size()) : int64_t(rng() % 300);
            if (op == 0) {
                // count is always below data.size(), so the range is at least 2 wide and from +
                // count stays within data.
                const int64_t from = int64_t(rng() % (data.size() - count + 1));
                file.WriteBuffer(data.data() + from, count);
                model.WriteBuffer(data.data() + from, count);
            } else if (op == 1) {
                // Reads near the end come back short; both streams must return the same count, and
                // only those n bytes are compared.
                const int64_t n = file.Read(got.data(), count);
                ASSERT_EQ(n, model.Read(want.data(), count)) << "step " << step;
                ASSERT_EQ(0, std::memcmp(got.data(), want.data(), size_t(n))) << "step " << step;
            } else {
                // Targets reach up to 99 bytes past the end, so later writes there must zero-fill
                // the gap in both streams alike.
                const int64_t target = int64_t(rng() % (model.Size() + 100));
                file.SetPosition(target);
                model.SetPosition(target);
            }
            // Position and size are compared after every step, so a divergence is reported at the
            // step that caused it.
            ASSERT_EQ(file.Position(), model.Position()) << "step " << step;
            ASSERT_EQ(file.Size(), model.Size()) << "step " << step;
        }
        // Flushes the buffer before the block closes the file, which LoadFromFile then reads back.
        file.Flush();
    }
    TMemoryStream reloaded;
    reloaded.LoadFromFile(name);
    ASSERT_EQ(reloaded.Size(), model.Size());
    EXPECT_EQ(0, std::memcmp(reloaded.Memory(), model.Memory(), size_t(model.Size())));
}

TEST(Streams, CopyFromAndWholeStreamTransfers) {
    TStringStream src("0123456789");
    TMemoryStream dst;
    src.SetPosition(7);
    // A count of 0 copies the whole source from its start and ignores position 7; the result is
    // the number of bytes copied.
    EXPECT_EQ(dst.CopyFrom(src, 0), 10);  // 0: the whole source from its start
    EXPECT_EQ(ReadAll(dst), "0123456789");
    src.SetPosition(2);
    dst.SetSize(0);
    EXPECT_EQ(dst.CopyFrom(src, 3), 3);  // from the source's position
    EXPECT_EQ(ReadAll(dst), "234");
    src.SetPosition(8);
    // Position 8 leaves 2 bytes, so a copy of 5 fails as a short read.
    EXPECT_THROW(dst.CopyFrom(src, 5), EReadError);

    TTempDir dir;
    const std::string name = dir.File("copy.bin");
    TMemoryStream m;
    m.WriteBuffer("abcdef", 6);
    m.SetPosition(3);
    m.SaveToFile(name);  // the whole content, whatever the position
    TStringStream text;
    TFileStream file(name, fmOpenRead);
    text.CopyFrom(file, 0);
    EXPECT_EQ(text.DataString(), "abcdef");
    text.SetPosition(4);
    // ReadString stops at the end, returning the 2 remaining bytes instead of raising.
    EXPECT_EQ(text.ReadString(10), "ef");
    // After the read the position is 6, the end, so the write appends.
    text.WriteString("XY");
    EXPECT_EQ(text.DataString(), "abcdefXY");
}
