// Component streams kept inside one another (a box's "Inner" holds a whole stream, read by a reader
// of its own): each block is read in place from the file, never copied out of it, and the bound
// on nesting holds for the whole file, across the readers, whatever the depth.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "TestFamily.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Streams.h"

namespace {

class NestedStream : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterTestFamily(); }
    void TearDown() override { TTestBox::OnLoaded = nullptr; }

    // Boxes levels deep, each holding the next in "Inner" and payload bytes in "Data" after it.
    static std::string Nested(int levels, size_t payload) {
        std::unique_ptr<TTestBox> box;
        for (int i = 0; i < levels; ++i) {
            auto outer = std::make_unique<TTestBox>(nullptr);
            outer->SetName("Box" + std::to_string(levels - i));
            outer->Data.assign(payload, uint8_t('a' + i % 26));
            outer->SetInner(box.release());
            box = std::move(outer);
        }
        TMemoryStream out;
        WriteComponentToStream(out, box.get());
        return std::string(out.Memory(), size_t(out.Size()));
    }
};

// The file, telling how far into it anything has been read.
class TWatchedFile : public TMemoryStream {
public:
    explicit TWatchedFile(const std::string& bytes) {
        WriteBuffer(bytes.data(), int64_t(bytes.size()));
        SetPosition(0);
    }
    int64_t Read(void* buffer, int64_t count) override {
        const int64_t got = TMemoryStream::Read(buffer, count);
        Furthest = std::max(Furthest, Position());
        return got;
    }
    int64_t Furthest = 0;
};

// Read in place, the file is read in its order: when the innermost box is read, the payloads of
// the boxes around it, which follow its block, are still unread. A block copied out of the file
// before it is read (held, with every block inside it, until its box is read) would have taken
// them in already: the blocks of a file nested n deep would be held n times over.
TEST_F(NestedStream, EachBlockIsReadInPlace) {
    constexpr int levels = 12;
    constexpr size_t payload = 4096;
    const std::string bytes = Nested(levels, payload);
    TWatchedFile file(bytes);
    int64_t readWhenInnermostLoaded = -1;
    TTestBox::OnLoaded = [&](TTestBox& box) {
        if (box.Name() == "Box" + std::to_string(levels)) readWhenInnermostLoaded = file.Furthest;
    };
    std::unique_ptr<TComponent> root(ReadComponentFromStream(file));

    // Everything read, payloads included.
    auto* box = dynamic_cast<TTestBox*>(root.get());
    for (int i = 1; i <= levels; ++i) {
        ASSERT_NE(box, nullptr) << i;
        EXPECT_EQ(box->Data.size(), payload) << i;
        box = dynamic_cast<TTestBox*>(box->Inner());
    }
    EXPECT_EQ(box, nullptr);
    // Up to the innermost, only the boxes' headers and the innermost's own payload were read.
    ASSERT_GE(readWhenInnermostLoaded, 0);
    EXPECT_LT(readWhenInnermostLoaded, int64_t(2 * payload));
    EXPECT_EQ(file.Furthest, int64_t(bytes.size()));
}

// Each nested stream has a reader of its own; the nesting they count goes on from the reader
// around it, so that a file nested deeper than the bound is refused however its depth is split
// between readers, before it exhausts the stack.
TEST_F(NestedStream, TheNestingBoundHoldsAcrossReaders) {
    {
        const std::string within = Nested(TNestingGuard::MaxDepth / 2, 0);
        TMemoryStream in;
        in.WriteBuffer(within.data(), int64_t(within.size()));
        in.SetPosition(0);
        std::unique_ptr<TComponent> root(ReadComponentFromStream(in));
        EXPECT_NE(root, nullptr);
    }
    const std::string beyond = Nested(TNestingGuard::MaxDepth + 1, 0);
    TMemoryStream in;
    in.WriteBuffer(beyond.data(), int64_t(beyond.size()));
    in.SetPosition(0);
    try {
        std::unique_ptr<TComponent> root(ReadComponentFromStream(in));
        FAIL() << "a stream nested beyond the bound was read";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), SInvalidImage);
    }
}

}  // namespace
