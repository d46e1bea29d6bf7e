// Framing of the whole stream: header and descriptors byte for byte, the version chosen, the
// reader's tolerance and its warnings, progress, and saving to a file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>

#include "GifFixtures.h"
#include "gif/GIFExtension.h"
#include "tests/support/TempDir.h"

namespace {

// Builds 63 = 9 × 7 pixel values, each reduced modulo 8 so all of them fit a 3-bit, eight-colour
// table; for example i = 10 gives (50 + 1) % 8 = 3.
TBytes Pattern9x7() {
    TBytes pixels(63);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t((i * 5 + i / 9) % 8);
    return pixels;
}

// The frame gets the image as its owner but is not yet in it: the caller must pass it to
// image.Add, as every use below does.
std::unique_ptr<TGIFSubImage> NewFrame(TGIFImage& image, int w, int h) {
    auto frame = std::make_unique<TGIFSubImage>(&image);
    frame->SetBounds(0, 0, w, h);
    return frame;
}

TEST(GIFStream, PackedFieldsOfScreenAndFrame) {
    // 16 global colours and a frame with 256 local colours, interlaced.
    TGIFImage image;
    for (int i = 0; i < 16; ++i) image.GlobalColorMap().Add(uint32_t(i));
    auto frame = NewFrame(image, 2, 2);
    for (int i = 0; i < 256; ++i) frame->ColorMap().Add(uint32_t(i) << 8);
    frame->SetInterlaced(true);
    image.Add(std::move(frame));
    // The global table, the local table and the interlace flag are set before saving because each
    // one shows up in a packed byte checked below.
    const TBytes bytes = SaveBytes(image);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF87a");
    EXPECT_EQ(bytes[10], 0xF3);  // table, resolution 8 bits, 16 entries
    // The descriptor starts after the 6-byte signature, the 7-byte screen block and 16 × 3 table
    // bytes, so at offset 61. Its packed byte follows the separator and four 2-byte words, which
    // puts it at +9.
    const size_t descriptor = 13 + 16 * 3;
    EXPECT_EQ(bytes[descriptor], 0x2C);
    EXPECT_EQ(bytes[descriptor + 9], 0xC7);  // local table, interlaced, 256 entries

    // Loading and saving again gives the same bytes.
    TLoadedGif loaded;
    loaded.Load(bytes);
    EXPECT_TRUE(loaded.Image.Images().SubImages(0)->Interlaced());
    // A byte-for-byte match shows the local table, its size and the interlace flag all survive a
    // load.
    EXPECT_EQ(SaveBytes(loaded.Image), bytes);
}

TEST(GIFStream, WithoutAnyTableTheResolutionBitsAreSeven) {
    TGIFImage image;
    image.Add(NewFrame(image, 1, 1));
    // 0x77 is binary 0111 0111: the table bit is clear, yet both the resolution field and the size
    // field are written as 7.
    EXPECT_EQ(SaveBytes(image)[10], 0x77);
}

// Each case starts from a fresh 2 × 2 image with one change. Only the three version bytes after
// "GIF" are compared, so each row shows which single feature raises the version to 89a.
TEST(GIFStream, VersionFollowsWhatThePictureUses) {
    struct TCase {
        const char* Name;
        void (*Change)(TGIFImage&);
        const char* Version;
    };
    const TCase cases[] = {
        {"plain", [](TGIFImage&) {}, "87a"},
        {"sorted local table",
         [](TGIFImage& i) {
             TGIFColorMap& local = i.Images().SubImages(0)->ColorMap();
             local.Add(0);
             local.Add(0xFFFFFF);
             local.SetOptimized(true);
         },
         "89a"},
        {"an extension",
         [](TGIFImage& i) {
             auto* f = i.Images().SubImages(0);
             f->Extensions().Add(std::make_unique<TGIFCommentExtension>(f));
         },
         "89a"},
        {"aspect ratio", [](TGIFImage& i) { i.Header().SetAspectRatio(49); }, "89a"},
        {"sorted global table", [](TGIFImage& i) { i.GlobalColorMap().SetOptimized(true); }, "89a"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new image per case keeps one case's change from reaching the next.
        auto image = MakeImage(2, 2, {0, 1, 1, 0}, 1);
        c.Change(*image);
        const TBytes bytes = SaveBytes(*image);
        EXPECT_EQ(std::string(bytes.begin() + 3, bytes.begin() + 6), c.Version);
    }
}

// With no frame added, saving raises GIFException carrying sUnsupportedVersion instead of writing
// anything.
TEST(GIFStream, APictureWithoutFramesCannotBeSaved) {
    TGIFImage image;
    TMemoryStream stream;
    try {
        image.SaveToStream(stream);
        ADD_FAILURE() << "no exception";
    } catch (const GIFException& e) {
        EXPECT_EQ(e.Message(), sUnsupportedVersion);
    }
}

// Builds a 2 × 1 picture. The packed byte 0x80 sets a global table with size field 0, which means
// 2 entries, so 6 table bytes follow the background and aspect bytes. That puts the descriptor at
// offset 19, an offset the tests below rely on.
TBytes SmallGif(const char* signature = "GIF", const char* version = "89a") {
    TByteBuilder b;
    b.Text(signature).Text(version).Word(2).Word(1).Add({0x80, 0, 0, 0, 0, 0, 9, 9, 9});
    // Minimum code size 2 gives a clear code of 4, an end code of 5 and 3-bit codes. The codes
    // clear, 1, 0, end therefore decode to the pixels {1, 0}.
    b.Descriptor(0, 0, 2, 1)
        .Add({2})
        .SubBlocks(TBitPacker().Code(4, 3).Code(1, 3).Code(0, 3).Code(5, 3).Finish());
    b.Add({0x3B});
    return b.Bytes;
}

// The reader must accept a four-byte prefix before the picture, a signature in any letter case and
// an unknown version text, all without a warning.
TEST(GIFStream, TolerantSignature) {
    TBytes prefixed = {0x20, 0, 0, 0};
    const TBytes plain = SmallGif();
    prefixed.insert(prefixed.end(), plain.begin(), plain.end());
    for (const TBytes& bytes : {plain, prefixed, SmallGif("gif"), SmallGif("GiF", "x1?")}) {
        TLoadedGif gif;
        gif.Load(bytes);
        ASSERT_EQ(gif.Image.Images().Count(), 1);
        EXPECT_EQ(FramePixels(*gif.Image.Images().SubImages(0)), (TBytes{1, 0}));
        EXPECT_TRUE(gif.Warnings.empty());
    }
}

TEST(GIFStream, FailuresRaiseAndRestoreTheStreamPosition) {
    struct TCase {
        const char* Name;
        TBytes Bytes;
        const char* Message;
        int64_t Offset;  // from the start of the picture, where reading stopped
    };
    // Cutting the bytes at 16 stops them inside the 6-byte table at offsets 13 to 18.
    TBytes truncatedTable = SmallGif();
    truncatedTable.resize(16);
    TBytes unknownExtension = SmallGif();
    // Inserts an extension introducer 0x21 at the descriptor's offset 19, with the unknown label
    // 0x77 at offset 20.
    unknownExtension.insert(unknownExtension.begin() + 19, {0x21, 0x77, 0});
    const TCase cases[] = {
        {"not a picture",
         {'P', 'N', 'G', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         sBadSignature,
         10},
        {"short header", {'G', 'I', 'F', '8'}, sOutOfData, 4},
        {"table cut short", truncatedTable, sOutOfData, 16},
        {"unknown extension label", unknownExtension, sUnknownExtension, 20},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMemoryStream stream;
        // Two leading bytes with the position set after them show that the reported offset counts
        // from where the picture begins. They also show that a failed load moves the position back
        // to that start.
        stream.WriteBuffer("xy", 2);
        stream.WriteBuffer(c.Bytes.data(), int64_t(c.Bytes.size()));
        stream.SetPosition(2);
        TGIFImage image;
        try {
            image.LoadFromStream(stream);
            ADD_FAILURE() << "no exception";
        } catch (const GIFException& e) {
            EXPECT_EQ(FaultText(e), c.Message);
            EXPECT_EQ(e.Offset(), c.Offset);
            // The full message is the fault text followed by " at offset " and the offset in
            // decimal.
            EXPECT_EQ(e.Message(), c.Message + (" at offset " + std::to_string(c.Offset)));
        }
        EXPECT_EQ(stream.Position(), 2);
    }
}

TEST(GIFStream, ReaderWarnings) {
    struct TCase {
        const char* Name;
        TBytes Bytes;
        std::vector<std::string> Warnings;
        int Frames;
    };
    TBytes unknownBlock = SmallGif();
    // Replacing the trailer 0x3B with 0x99 yields two warnings in order: the unknown block, then
    // the bad trailer.
    unknownBlock.back() = 0x99;
    TBytes zeros = SmallGif();
    // Zero bytes are placed both before the trailer and before the descriptor at 19; both spots
    // are expected to be skipped silently.
    zeros.insert(zeros.end() - 1, {0, 0, 0});
    zeros.insert(zeros.begin() + 19, {0, 0});
    TBytes zeroSize = SmallGif();
    // Offset 24 is the low byte of the frame's width: separator at 19, x at 20–21, y at 22–23.
    zeroSize[19 + 5] = 0;  // frame width 0
    TBytes noTrailer = SmallGif();
    noTrailer.pop_back();
    const TCase cases[] = {
        {"unknown block", unknownBlock, {sUnknownBlock, sBadTrailer}, 1},
        // The stream's end ends the picture; the trailer warns only about a byte it read.
        {"no trailer", noTrailer, {}, 1},
        {"zero bytes between blocks", zeros, {}, 1},
        {"frame of width 0", zeroSize, {sImageExceedsScreen}, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TLoadedGif gif;
        gif.Load(c.Bytes);
        EXPECT_EQ(gif.Warnings, c.Warnings);
        EXPECT_EQ(gif.Image.Images().Count(), c.Frames);
        EXPECT_EQ(FramePixels(*gif.Image.Images().SubImages(0)), (TBytes{1, 0}));
    }
}

TEST(GIFStream, AnEmptyFrameOnAnEmptyScreenKeepsItsExtensions) {
    // Screen 0 x 0; a frame of no pixels after a control extension and a comment; then a frame
    // 1 x 1. The empty frame keeps its extensions, which the writer writes; read back they
    // belong to the frame after them, and the bytes stay the same.
    for (const int width : {2, 0}) {
        SCOPED_TRACE(width);
        TByteBuilder b;
        // The control extension is 0x21 0xF9, block size 4, a packed byte, a delay of 7 as a
        // little-endian word, a transparent index and the terminator. The comment is 0x21 0xFE
        // with one sub-block holding 'c'.
        b.Header(0, 0).Add({0x21, 0xF9, 4, 0, 7, 0, 0, 0}).Add({0x21, 0xFE, 1, 'c', 0});
        b.Descriptor(0, 0, width, 0).Add({2});
        // Clear and end codes alone give no pixels, which suits a frame of height 0.
        b.SubBlocks(TBitPacker().Code(4, 3).Code(5, 3).Finish());
        b.Descriptor(0, 0, 1, 1).Add({2});
        b.SubBlocks(TBitPacker().Code(4, 3).Code(1, 3).Code(5, 3).Finish()).Add({0x3B});
        TLoadedGif gif;
        gif.Load(b.Bytes);
        EXPECT_TRUE(gif.Warned(sImageExceedsScreen));
        ASSERT_EQ(gif.Image.Images().Count(), 2);
        TGIFSubImage& empty = *gif.Image.Images().SubImages(0);
        EXPECT_TRUE(empty.Empty());
        ASSERT_EQ(empty.Extensions().Count(), 2);
        ASSERT_NE(empty.GraphicControlExtension(), nullptr);
        EXPECT_EQ(empty.GraphicControlExtension()->Delay(), 7);
        EXPECT_EQ(FramePixels(*gif.Image.Images().SubImages(1)), TBytes{1});
        const TBytes saved = SaveBytes(gif.Image);
        TLoadedGif back;
        back.Load(saved);
        // Once saved and read again, the extensions of the empty frame move to the 1 × 1 frame, so
        // the frame count drops from 2 to 1.
        ASSERT_EQ(back.Image.Images().Count(), 1);
        TGIFSubImage& joined = *back.Image.Images().SubImages(0);
        EXPECT_EQ(joined.Extensions().Count(), 2);
        EXPECT_EQ(FramePixels(joined), TBytes{1});
        EXPECT_EQ(SaveBytes(back.Image), saved);
    }
}

// The frame placed at (5, 6) with size 10 × 4 ends at x = 15 and y = 10. The 8 × 8 screen must
// grow to 15 × 10 to hold it.
TEST(GIFStream, ScreenGrowsToHoldItsFrames) {
    TByteBuilder b;
    b.Header(8, 8).Descriptor(5, 6, 10, 4).Add({2});
    b.SubBlocks(TBitPacker().Code(4, 3).Code(5, 3).Finish()).Add({0x3B});
    TLoadedGif gif;
    gif.Load(b.Bytes);
    EXPECT_EQ(gif.Image.Width(), 15);
    EXPECT_EQ(gif.Image.Height(), 10);
}

TEST(GIFStream, LongCommentAfterTheLastImage) {
    auto image = MakeImage(2, 1, {1, 0}, 1);
    auto trailing = std::make_unique<TGIFSubImage>(image.get());
    auto comment = std::make_unique<TGIFCommentExtension>(trailing.get());
    comment->Lines().Add(std::string(300, 'c'));
    // The empty second line adds no bytes: the 300 characters are split into sub-blocks of 255 and
    // 45, followed by the block terminator.
    comment->Lines().Add("");
    trailing->Extensions().Add(std::move(comment));
    image->Add(std::move(trailing));
    const TBytes bytes = SaveBytes(*image);
    // ... image data, then 21 FE, 255 bytes, 45 bytes, 0, trailer.
    const size_t at = bytes.size() - (2 + 1 + 255 + 1 + 45 + 1 + 1);
    EXPECT_EQ(bytes[at], 0x21);
    EXPECT_EQ(bytes[at + 1], 0xFE);
    EXPECT_EQ(bytes[at + 2], 255);
    EXPECT_EQ(bytes[at + 3 + 255], 45);
    EXPECT_EQ(bytes[at + 3 + 255 + 46], 0);

    TLoadedGif loaded;
    loaded.Load(bytes);
    ASSERT_EQ(loaded.Image.Images().Count(), 2);
    TGIFSubImage& last = *loaded.Image.Images().SubImages(1);
    EXPECT_TRUE(last.Empty());
    auto* read = dynamic_cast<TGIFCommentExtension*>(last.Extensions().Extensions(0));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->Lines().Count(), 2);
    // On reading, each sub-block becomes a line of its own, so the comment comes back as lines of
    // 255 and 45 characters. Saving those lines still gives the same bytes.
    EXPECT_EQ(read->Lines()[0], std::string(255, 'c'));
    EXPECT_EQ(read->Lines()[1], std::string(45, 'c'));
    EXPECT_EQ(SaveBytes(loaded.Image), bytes);
}

TEST(GIFStream, ProgressOfLoadingAndSaving) {
    auto image = MakeImage(1, 1, {0}, 1);
    image->Add(NewFrame(*image, 1, 1));
    image->Add(NewFrame(*image, 1, 1));
    std::vector<std::string> events;
    // Each event is recorded as the message, then the stage number, then ":" and the percent.
    auto record = [&](TObject*, TGIFProgressStage stage, int percent, bool, const std::string& m) {
        events.push_back(m + std::to_string(int(stage)) + ":" + std::to_string(percent));
    };
    image->OnProgress = record;
    const TBytes bytes = SaveBytes(*image);
    // With three frames, stage 1 reports after each one: 1/3 rounds to 33 and 2/3 to 67. Stage 0
    // opens at 0 and stage 2 closes at 100.
    EXPECT_EQ(events, (std::vector<std::string>{"Saving...0:0", "Saving...1:33", "Saving...1:67",
                                                "Saving...1:100", "Saving...2:100"}));
    events.clear();
    TLoadedGif loaded;
    loaded.Image.OnProgress = record;
    loaded.Load(bytes);
    // Loading the same three frames also gives five events, but only the first and last are fixed
    // here.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events.front(), "Loading...0:0");
    EXPECT_EQ(events.back(), "Loading...2:100");
}

TEST(GIFStream, AFailedSaveLeavesTheFileAlone) {
    const TTempDir folder;
    const std::string name = folder.File("picture.gif");
    { std::ofstream(name) << "old content"; }
    TGIFImage empty;
    // Saving a picture with no frames must throw before the existing file is truncated or
    // replaced.
    EXPECT_THROW(empty.SaveToFile(name), GIFException);
    std::ifstream in(name);
    std::string content;
    std::getline(in, content);
    EXPECT_EQ(content, "old content");

    // A save that succeeds then overwrites the same file, and loading it returns the 3 × 1 pixels.
    auto image = MakeImage(3, 1, {0, 1, 1}, 1);
    image->SaveToFile(name);
    TGIFImage loaded;
    loaded.LoadFromFile(name);
    EXPECT_EQ(FramePixels(*loaded.Images().SubImages(0)), (TBytes{0, 1, 1}));
}

}  // namespace

namespace {

// Rows of an interlaced picture of the given height in the order the data hold them.
std::vector<int> InterlacedRows(int height) {
    std::vector<int> rows;
    // For a height of 7 the four passes give rows 0; 4; 2, 6; 1, 3, 5, in that order.
    for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int y = start; y < height; y += step) rows.push_back(y);
    return rows;
}

// Part one cuts the saved picture at every length from 0 up to its full size. Part two loads 3000
// randomly altered copies; there the only requirement is that nothing but GIFException escapes.
TEST(GIFStream, CorruptInputFailsCleanly) {
    // A small picture cut short anywhere keeps what was read before the cut, and many random
    // byte changes either load or raise GIFException; nothing else may escape (run it under
    // the address sanitizer too).
    auto image = MakeImage(9, 7, Pattern9x7(), 3, true);
    auto* frame = image->Images().SubImages(0);
    auto gce = std::make_unique<TGIFGraphicControlExtension>(frame);
    gce->SetTransparentColorIndex(2);
    gce->SetTransparent(true);
    frame->Extensions().Add(std::move(gce));
    auto comment = std::make_unique<TGIFCommentExtension>(frame);
    comment->Lines().Add("note");
    frame->Extensions().Add(std::move(comment));
    const TBytes good = SaveBytes(*image);

    // Where the parts of the saved picture end: signature, screen and 8 colours; the control
    // extension; the comment ("note"); the descriptor; then the data and the trailer.
    const size_t header = 13 + 8 * 3, control = header + 8, note = control + 8;
    // With 8 global colours the header ends at 37. The 8-byte control extension ends at 45 and the
    // 8-byte comment at 53. The 10-byte descriptor ends at 63, where the image data begin.
    const size_t descriptor = note + 10, trailer = good.size() - 1;
    ASSERT_EQ(good[header], 0x21);
    ASSERT_EQ(good[note], 0x2C);
    ASSERT_EQ(good[trailer], 0x3B);
    const TBytes pixels = Pattern9x7();
    // The frame is read back in interlaced row order so that a cut inside the data leaves a
    // correct prefix of that order.
    const std::vector<int> rowOrder = InterlacedRows(7);
    size_t decodedBefore = 0;
    // Cuts refused by the reader are: inside the header (below 37); just after an introducer (38,
    // 46); inside the comment's "note" sub-block (48 to 51); and inside the descriptor (54 to 62).
    // Lengths 47 and 52 load without error.
    for (size_t n = 0; n < good.size(); ++n) {
        SCOPED_TRACE(n);
        const TBytes cut(good.begin(), good.begin() + long(n));
        // A fixed-size part cut short, or an introducer without its label, is refused.
        const bool refused = n < header || n == header + 1 || n == control + 1 ||
                             (n > control + 2 && n < note - 1) || (n > note && n < descriptor);
        TLoadedGif gif;
        if (refused) {
            try {
                gif.Load(cut);
                ADD_FAILURE() << "loaded";
            } catch (const GIFException& e) {
                EXPECT_TRUE(FaultText(e) == sOutOfData || FaultText(e) == sUnknownExtension)
                    << e.Message();
            }
            continue;
        }
        gif.Load(cut);
        EXPECT_FALSE(gif.Warned(sBadTrailer));
        // A cut exactly at the end of the header loads a picture with no frames.
        if (n == header) {
            EXPECT_EQ(gif.Image.Images().Count(), 0);
            continue;
        }
        ASSERT_EQ(gif.Image.Images().Count(), 1);
        TGIFSubImage& kept = *gif.Image.Images().SubImages(0);
        // The extensions read so far; a control body cut short is kept as read, with a warning.
        EXPECT_EQ(kept.Extensions().Count(), n <= control ? 1 : 2);
        // Before the descriptor is complete, the frame holds only its extensions. An out-of-data
        // warning is expected only for cuts inside the control block, lengths 39 to 44.
        if (n < descriptor) {
            EXPECT_EQ(gif.Warned(sOutOfData), n < control);
            EXPECT_TRUE(kept.Empty());
            continue;
        }
        // The pixels decoded before the cut, in the data's interlaced row order, then the fill
        // (the transparent index) for the rest; more data never decode fewer pixels.
        ASSERT_EQ(kept.Width(), 9);
        std::vector<uint8_t> inOrder;
        std::vector<uint8_t> expectedOrder;
        for (int y : rowOrder)
            for (int x = 0; x < 9; ++x) {
                inOrder.push_back(kept.Pixels(x, y));
                expectedOrder.push_back(pixels[size_t(y * 9 + x)]);
            }
        // Counts how long a prefix of the interlaced order matches the pattern. Every pixel after
        // that prefix must hold the transparent index 2.
        size_t decoded = 0;
        while (decoded < inOrder.size() && inOrder[decoded] == expectedOrder[decoded]) ++decoded;
        for (size_t i = decoded; i < inOrder.size(); ++i) EXPECT_EQ(inOrder[i], 2) << i;
        // The matching prefix must never shrink as the cut moves later, since every later cut
        // contains the earlier bytes.
        EXPECT_GE(decoded, decodedBefore);
        decodedBefore = decoded;
        // At the trailer's offset, all image data is present, so the full pattern must decode even
        // though the trailer byte itself is missing.
        if (n >= trailer) {
            EXPECT_EQ(FramePixels(kept), pixels);
        }
    }
    std::vector<TBytes> variants;
    std::mt19937 random(7);
    for (int i = 0; i < 3000; ++i) {
        TBytes bad = good;
        // Each copy changes 1 to 4 bytes, cycling with i. The fixed seed 7 makes all 3000 copies
        // the same on every run.
        for (int k = 0; k < 1 + i % 4; ++k) bad[random() % bad.size()] = uint8_t(random());
        variants.push_back(bad);
    }
    for (const TBytes& bytes : variants) {
        TLoadedGif gif;
        // Only GIFException is caught, so any other exception thrown while loading fails the test.
        try {
            gif.Load(bytes);
        } catch (const GIFException&) {
        }
    }
}

}  // namespace
