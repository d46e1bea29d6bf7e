// Extensions: bodies byte for byte, the application registry, the loop sub-blocks, and the
// graphic control extension's ties to its frame.
#include <gtest/gtest.h>

#include "GifFixtures.h"
#include "gif/GIFAppExtension.h"
#include "gif/GIFExtension.h"
#include "tests/gif/GifPictureFixtures.h"

namespace {

TBytes Saved(TGIFExtension& extension) {
    TMemoryStream stream;
    extension.SaveToStream(stream);
    return TBytes(stream.Memory(), stream.Memory() + stream.Size());
}

TBytes Id(const char* text) { return TBytes(text, text + 11); }

// A one-frame picture whose frame is preceded by the given extension bytes.
TBytes WithExtension(const TBytes& extension) {
    TByteBuilder b;
    b.Header(1, 1).Add(extension).Descriptor(0, 0, 1, 1).Add({2});
    b.SubBlocks(TBitPacker().Code(4, 3).Code(1, 3).Code(5, 3).Finish()).Add({0x3B});
    return b.Bytes;
}

TEST(GIFExtension, LoopExtensionBytes) {
    TGIFAppExtNSLoop loop(nullptr);
    EXPECT_EQ(
        Saved(loop),
        TByteBuilder().Add({0x21, 0xFF, 0x0B}).Add(Id("NETSCAPE2.0")).Add({3, 1, 0, 0, 0}).Bytes);
    loop.SetLoops(0x0102);
    loop.SetBufferSize(0x0A0B0C0D);
    EXPECT_EQ(Saved(loop), TByteBuilder()
                               .Add({0x21, 0xFF, 0x0B})
                               .Add(Id("NETSCAPE2.0"))
                               .Add({3, 1, 2, 1, 5, 2, 0x0D, 0x0C, 0x0B, 0x0A, 0})
                               .Bytes);
}

TEST(GIFExtension, ApplicationExtensionsReadBack) {
    struct TCase {
        const char* Name;
        TBytes Read;
        TBytes Written;  // empty: the same bytes
        uint16_t Loops;  // of a loop extension, or -1 for an unknown application
    };
    const TBytes unknown = TByteBuilder()
                               .Add({0x21, 0xFF, 11})
                               .Add(Id("XYZAPP01abc"))
                               .Add({2, 7, 8, 3, 1, 2, 3, 0})
                               .Bytes;
    const TBytes tenByteId =
        TByteBuilder().Add({0x21, 0xFF, 10}).Text("ABCDEFGH12").Add({1, 9, 0}).Bytes;
    const TBytes tenWritten =
        TByteBuilder().Add({0x21, 0xFF, 11}).Text("ABCDEFGH12").Add({0, 1, 9, 0}).Bytes;
    const TBytes animexts =
        TByteBuilder().Add({0x21, 0xFF, 11}).Add(Id("ANIMEXTS1.0")).Add({3, 1, 5, 0, 0}).Bytes;
    // Sub-block id 9 is no loop count: skipped.
    const TBytes oddId = TByteBuilder()
                             .Add({0x21, 0xFF, 11})
                             .Add(Id("NETSCAPE2.0"))
                             .Add({4, 9, 7, 7, 7, 3, 1, 4, 0, 0})
                             .Bytes;
    const TBytes oddWritten =
        TByteBuilder().Add({0x21, 0xFF, 11}).Add(Id("NETSCAPE2.0")).Add({3, 1, 4, 0, 0}).Bytes;
    // An identification block longer than 11 bytes is kept whole, also when its first 11 bytes
    // name the loop extension: cut to 11 it would read back as one and lose its sub-blocks.
    const TBytes longId =
        TByteBuilder().Add({0x21, 0xFF, 16}).Text("NETSCAPE2.0abcde").Add({2, 7, 7, 0}).Bytes;
    const TCase cases[] = {
        {"unknown application", unknown, {}, 0xFFFF},
        {"16-byte identification", longId, {}, 0xFFFF},
        {"10-byte identification", tenByteId, tenWritten, 0xFFFF},
        {"other loop identification", animexts, {}, 5},
        {"sub-block id 9", oddId, oddWritten, 4},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TLoadedGif gif;
        gif.Load(WithExtension(c.Read));
        TGIFSubImage& frame = *gif.Image.Images().SubImages(0);
        ASSERT_EQ(frame.Extensions().Count(), 1);
        TGIFExtension* extension = frame.Extensions().Extensions(0);
        if (c.Loops == 0xFFFF) {
            EXPECT_NE(dynamic_cast<TGIFUnknownAppExtension*>(extension), nullptr);
        } else {
            auto* loop = dynamic_cast<TGIFAppExtNSLoop*>(extension);
            ASSERT_NE(loop, nullptr);
            EXPECT_EQ(loop->Loops(), c.Loops);
        }
        const TBytes written = Saved(*extension);
        EXPECT_EQ(written, c.Written.empty() ? c.Read : c.Written);
        EXPECT_EQ(FramePixels(frame), TBytes{1});
        // What was written reads back as the same extension.
        TLoadedGif again;
        again.Load(WithExtension(written));
        ASSERT_EQ(again.Image.Images().SubImages(0)->Extensions().Count(), 1);
        EXPECT_EQ(Saved(*again.Image.Images().SubImages(0)->Extensions().Extensions(0)), written);
    }
}

TEST(GIFExtension, MalformedExtensionsRaise) {
    struct TCase {
        const char* Name;
        TBytes Bytes;
        const char* Message;
    };
    const TCase cases[] = {
        {"unknown label", {0x21, 0x42, 0}, sUnknownExtension},
        {"identification block of 5", {0x21, 0xFF, 5, 1, 2, 3, 4, 5, 0}, sBadAppBlockSize},
        {"loop sub-block too short",
         TByteBuilder().Add({0x21, 0xFF, 11}).Add(Id("NETSCAPE2.0")).Add({2, 1, 0, 0}).Bytes,
         sBadData},
        {"buffer sub-block too short",
         TByteBuilder().Add({0x21, 0xFF, 11}).Add(Id("NETSCAPE2.0")).Add({4, 2, 0, 0, 0, 0}).Bytes,
         sBadData},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TLoadedGif gif;
        try {
            gif.Load(WithExtension(c.Bytes));
            ADD_FAILURE() << "no exception";
        } catch (const GIFException& e) {
            EXPECT_EQ(FaultText(e), c.Message);
        }
    }
}

TEST(GIFExtension, TextAndGraphicControlRoundTrip) {
    const TBytes text = TByteBuilder()
                            .Add({0x21, 0x01, 12, 1, 0, 2, 0, 30, 0, 8, 0, 6, 8, 1, 0})
                            .Add({5})
                            .Text("Hello")
                            .Add({0})
                            .Bytes;
    const TBytes gce = {0x21, 0xF9, 4, 0x0B, 10, 0, 1, 0};  // disposal 2, user input, transparent
    TLoadedGif gif;
    gif.Load(WithExtension(TByteBuilder().Add(text).Add(gce).Bytes));
    TGIFSubImage& frame = *gif.Image.Images().SubImages(0);
    ASSERT_EQ(frame.Extensions().Count(), 2);
    auto* t = dynamic_cast<TGIFTextExtension*>(frame.Extensions().Extensions(0));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GridWidth(), 30);
    EXPECT_EQ(t->CharHeight(), 8);
    ASSERT_EQ(t->Lines().Count(), 1);
    EXPECT_EQ(t->Lines()[0], "Hello");
    TGIFGraphicControlExtension* g = frame.GraphicControlExtension();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Disposal(), DisposeBackground);
    EXPECT_TRUE(g->UserInput());
    EXPECT_EQ(g->Delay(), 10);
    EXPECT_TRUE(frame.Transparent());
    EXPECT_EQ(Saved(*t), text);
    EXPECT_EQ(Saved(*g), gce);
}

TEST(GIFExtension, BodiesCutShortByTheEndOfTheStream) {
    // A graphic control body cut short warns and is kept as read, in a frame of its own at the
    // picture's end; the frame draws by it as read (the transparent flag that did arrive), as its
    // saved file reads back. A text body raises.
    TLoadedGif gce;
    gce.Load(TByteBuilder().Header(1, 1).Add({0x21, 0xF9, 4, 1}).Bytes);
    EXPECT_TRUE(gce.Warned(sOutOfData));
    ASSERT_EQ(gce.Image.Images().Count(), 1);
    TGIFSubImage& kept = *gce.Image.Images().SubImages(0);
    EXPECT_TRUE(kept.Empty());
    ASSERT_EQ(kept.Extensions().Count(), 1);
    EXPECT_EQ(kept.GraphicControlExtension(), kept.Extensions().Extensions(0));
    EXPECT_TRUE(kept.Transparent());
    TLoadedGif text;
    try {
        text.Load(TByteBuilder().Header(1, 1).Add({0x21, 0x01, 12, 0, 0}).Bytes);
        ADD_FAILURE() << "no exception";
    } catch (const GIFException& e) {
        EXPECT_EQ(FaultText(e), sOutOfData);
    }
}

TEST(GIFExtension, GraphicControlSetters) {
    auto image = MakeImage(1, 1, {0}, 4);  // 16 global colours
    std::vector<std::string> warnings;
    image->OnWarning = [&](TObject*, int, const std::string& m) { warnings.push_back(m); };
    TGIFSubImage& frame = *image->Images().SubImages(0);
    auto owned = std::make_unique<TGIFGraphicControlExtension>(&frame);
    TGIFGraphicControlExtension& gce = *owned;
    frame.Extensions().Add(std::move(owned));

    gce.SetTransparentColorIndex(20);
    EXPECT_EQ(gce.TransparentColorIndex(), 0);
    EXPECT_EQ(warnings, std::vector<std::string>{sBadColorIndex});
    gce.SetTransparentColorIndex(15);
    EXPECT_EQ(gce.TransparentColorIndex(), 15);
    gce.SetDisposal(9);
    EXPECT_EQ(gce.Disposal(), 1);
    gce.SetTransparent(true);
    EXPECT_TRUE(frame.Transparent());
    gce.SetTransparent(false);
    EXPECT_FALSE(frame.Transparent());

    // With no table at all any index is kept.
    image->GlobalColorMap().Clear();
    gce.SetTransparentColorIndex(200);
    EXPECT_EQ(gce.TransparentColorIndex(), 200);
}

TEST(GIFExtension, FreeingTheFirstGraphicControlUnlinksIt) {
    auto image = MakeImage(1, 1, {0}, 1);
    TGIFSubImage& frame = *image->Images().SubImages(0);
    frame.Extensions().Add(std::make_unique<TGIFGraphicControlExtension>(&frame));
    auto second = std::make_unique<TGIFGraphicControlExtension>(&frame);
    frame.Extensions().Add(std::move(second));
    auto* first = static_cast<TGIFGraphicControlExtension*>(frame.Extensions().Extensions(0));
    EXPECT_EQ(frame.GraphicControlExtension(), first);
    first->SetTransparent(true);
    frame.Extensions().Delete(0);
    // The frame draws by the block left first in its list, as its saved file reads back.
    EXPECT_EQ(frame.GraphicControlExtension(), frame.Extensions().Extensions(0));
    EXPECT_FALSE(frame.Transparent());
}

// A graphic control block moved from one frame to another (taken out of the first frame's
// extension list and put into the second's), the first frame then deleted: the frame that holds
// it draws as the picture saved and read back draws it (transparent where the block says), and
// the block no longer writes into the deleted frame. The extension keeps the frame it was made
// for for good: TGIFExtension::FSubImage (gif/GIFExtension.cpp:48-51) is set once, the list's
// Add (gif/GIFItem.cpp:49) links nothing, so the new frame never learns of its block, and
// SetTransparent (gif/GIFExtension.cpp:104) writes into the deleted frame (memcheck shows it).
TEST(GIFExtension, AControlBlockMovedToAnotherFrameDrawsAsItSavesAndReadsBack) {
    TGIFImage picture;
    AddBasicColors(picture);
    TGIFSubImage* first = AddFrame(picture, 0, 0, {"21"}, 1);
    TGIFSubImage* second = AddFrame(picture, 0, 0, {"13"});
    TGIFItem* block = first->GraphicControlExtension();
    second->Extensions().Add(first->Extensions().Extract(block));
    picture.Images().Delete(0);
    static_cast<TGIFGraphicControlExtension*>(block)->SetTransparent(true);
    picture.SetDrawOptions(picture.DrawOptions() | GIFDrawFlag(drawTransparent));
    const auto drawn = [](TGIFImage& image) {
        auto target = FilledBitmap(2, 1, clGray);
        target->Canvas()->Draw(0, 0, &image);
        return PixelsOf(*target);
    };
    TMemoryStream saved;
    picture.SaveToStream(saved);
    saved.SetPosition(0);
    TGIFImage readBack;
    readBack.SetDrawOptions(picture.DrawOptions());
    readBack.LoadFromStream(saved);
    EXPECT_EQ(drawn(readBack), (std::vector<TColor>{clGray, clLime}));
    EXPECT_EQ(drawn(picture), drawn(readBack)) << "the frame does not draw as its saved file";
}

// A frame holds two control blocks, both transparent; the first, which the frame draws by, makes
// white transparent. Taking out (or deleting) the second leaves the first in charge: the frame
// draws as its saved file reads back, white still transparent.
TEST(GIFExtension, ASecondControlBlockTakenOutLeavesTheFirstInCharge) {
    const struct {
        const char* Name;
        void (*TakeOut)(TGIFSubImage& frame, TGIFItem* second);
    } ways[] = {
        {"extracted",
         [](TGIFSubImage& frame, TGIFItem* second) { frame.Extensions().Extract(second).reset(); }},
        {"deleted",
         [](TGIFSubImage& frame, TGIFItem* second) {
             frame.Extensions().Delete(frame.Extensions().IndexOf(second));
         }},
    };
    const auto drawn = [](TGIFImage& image) {
        auto target = FilledBitmap(2, 1, clGray);
        target->Canvas()->Draw(0, 0, &image);
        return PixelsOf(*target);
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.Name);
        TGIFImage picture;
        AddBasicColors(picture);
        TGIFSubImage* frame = AddFrame(picture, 0, 0, {"12"}, 1);
        auto second = std::make_unique<TGIFGraphicControlExtension>(nullptr);
        second->SetTransparent(true);
        second->SetTransparentColorIndex(2);
        TGIFItem* added = second.get();
        frame->Extensions().Add(std::move(second));
        ASSERT_EQ(drawn(picture), (std::vector<TColor>{clGray, clRed}));
        w.TakeOut(*frame, added);
        TMemoryStream saved;
        picture.SaveToStream(saved);
        saved.SetPosition(0);
        TGIFImage readBack;
        readBack.LoadFromStream(saved);
        EXPECT_EQ(drawn(readBack), (std::vector<TColor>{clGray, clRed}));
        EXPECT_EQ(drawn(picture), drawn(readBack)) << "the frame draws opaque";
    }
}

// A frame draws by the first control block of its list, as its saved file reads back: a block
// inserted before the one it draws by takes charge.
TEST(GIFExtension, AFrameDrawsByTheFirstControlBlockOfItsList) {
    TGIFImage picture;
    AddBasicColors(picture);
    TGIFSubImage* frame = AddFrame(picture, 0, 0, {"12"}, 1);
    auto inserted = std::make_unique<TGIFGraphicControlExtension>(nullptr);
    inserted->SetTransparent(true);
    inserted->SetTransparentColorIndex(2);
    frame->Extensions().Insert(0, std::move(inserted));
    const auto drawn = [](TGIFImage& image) {
        auto target = FilledBitmap(2, 1, clGray);
        target->Canvas()->Draw(0, 0, &image);
        return PixelsOf(*target);
    };
    TMemoryStream saved;
    picture.SaveToStream(saved);
    saved.SetPosition(0);
    TGIFImage readBack;
    readBack.LoadFromStream(saved);
    EXPECT_EQ(drawn(readBack), (std::vector<TColor>{clWhite, clGray}));
    EXPECT_EQ(drawn(picture), drawn(readBack)) << "the frame draws by its former block";
}

// A control block made for a frame but kept out of its list (not yet added, or held while the
// frame is saved) is none of the frame's: the frame draws as its saved file, which holds no
// block, reads back.
TEST(GIFExtension, AControlBlockKeptOutOfTheFramesListLeavesItsDrawingBe) {
    TGIFImage picture;
    AddBasicColors(picture);
    TGIFSubImage* frame = AddFrame(picture, 0, 0, {"12"});
    TGIFGraphicControlExtension held(frame);
    held.SetTransparentColorIndex(1);
    held.SetTransparent(true);
    ASSERT_EQ(frame->Extensions().Count(), 0);
    const auto drawn = [](TGIFImage& image) {
        auto target = FilledBitmap(2, 1, clGray);
        target->Canvas()->Draw(0, 0, &image);
        return PixelsOf(*target);
    };
    TMemoryStream saved;
    picture.SaveToStream(saved);
    saved.SetPosition(0);
    TGIFImage readBack;
    readBack.LoadFromStream(saved);
    EXPECT_EQ(drawn(readBack), (std::vector<TColor>{clWhite, clRed}));
    EXPECT_EQ(drawn(picture), drawn(readBack)) << "the frame draws by a block it does not hold";
}

}  // namespace
