// Copies of frames between pictures.
#include <gtest/gtest.h>

#include "platform/graphics/Canvas.h"
#include "tests/gif/GifFixtures.h"
#include "tests/gif/GifPictureFixtures.h"

namespace {

std::vector<TColor> DrawnFrame(TGIFSubImage& frame) {
    TBitmap bitmap(frame.Width(), frame.Height());
    bitmap.SetPixelFormat(pf24bit);
    frame.Draw(*bitmap.Canvas(), TRect{0, 0, frame.Width(), frame.Height()}, false, false);
    return PixelsOf(bitmap);
}

// A frame copied from a frame that was already rendered, into a picture whose global table
// gives its pixels other colours, draws that picture's colours, as its file saved and read back
// shows them: the rendering comes along only when it was made from the same colours.
TEST(GIFFrameCopy, AFrameCopiedIntoAnotherPictureDrawsThatPicturesColours) {
    TGIFImage source;
    AddBasicColors(source);
    AddFrame(source, 0, 0, {"12", "34"});
    ASSERT_NE(source.Images().SubImages(0)->Bitmap(), nullptr);  // shown once

    TGIFImage other;
    for (TColor c : {clBlack, clYellow, clNavy, clTeal, clMaroon}) other.GlobalColorMap().Add(c);
    auto copy = std::make_unique<TGIFSubImage>(&other);
    copy->Assign(*source.Images().SubImages(0));
    other.Add(std::move(copy));

    const std::vector<TColor> drawn = DrawnFrame(*other.Images().SubImages(0));
    EXPECT_EQ(drawn, (std::vector<TColor>{clYellow, clNavy, clTeal, clMaroon}));
    TLoadedGif reloaded;
    reloaded.Load(SaveBytes(other));
    EXPECT_EQ(drawn, DrawnFrame(*reloaded.Image.Images().SubImages(0)));
}

}  // namespace

namespace {

// A frame of a 256-colour picture copied into a picture of five colours keeps its indices, and
// draws; the user then saves the picture and expects to open the file and see the same frame.
// The save refuses instead ("Color not in color table"): the encoder counts the frame's colours
// by the global table, which holds fewer entries than the indices the copy brought along.
TEST(GIFFrameCopy, AFrameCopiedFromAPictureOfMoreColoursCanBeSavedAndReadBack) {
    TGIFImage source;
    for (int i = 0; i < 256; ++i) source.GlobalColorMap().Add(uint32_t(i * 0x010101));
    AddFrame(source, 0, 0, {"01", "23"});
    source.Images().SubImages(0)->SetPixels(1, 1, 200);

    TGIFImage other;
    AddBasicColors(other);
    auto copy = std::make_unique<TGIFSubImage>(&other);
    copy->Assign(*source.Images().SubImages(0));
    other.Add(std::move(copy));
    const std::vector<TColor> drawn = DrawnFrame(*other.Images().SubImages(0));

    TBytes saved;
    ASSERT_NO_THROW(saved = SaveBytes(other));
    TLoadedGif reloaded;
    reloaded.Load(saved);
    EXPECT_EQ(DrawnFrame(*reloaded.Image.Images().SubImages(0)), drawn);
}

}  // namespace

namespace {

// Every way a frame's pixels reach a picture whose table is shorter than its indices: the table
// it draws with is widened to hold them, so the picture saves, and the file read back draws what
// the picture drew. Done for a frame whose colours are the picture's global table and for one
// that brings a table of its own.
TEST(GIFFrameCopy, FramesReachingAPictureOfFewerColoursSaveAsTheyDraw) {
    const auto sourceOf = [](bool local) {
        auto source = std::make_unique<TGIFImage>();
        TGIFSubImage* frame = AddFrame(*source, 0, 0, {"01", "23"});
        if (local) {
            for (TColor c : {clBlack, clWhite, clRed, clLime}) frame->ColorMap().Add(c);
        } else {
            AddBasicColors(*source);
        }
        // Beyond any table of these pictures, as a frame of a picture of more colours holds.
        frame->SetPixels(1, 1, 200);
        return source;
    };
    const struct {
        const char* Name;
        void (*Reach)(TGIFImage& target, TGIFImage& source);
    } paths[] = {
        {"a frame copied, then added",
         [](TGIFImage& target, TGIFImage& source) {
             auto copy = std::make_unique<TGIFSubImage>(&target);
             copy->Assign(*source.Images().SubImages(0));
             target.Add(std::move(copy));
         }},
        {"a frame of the picture given another's pixels",
         [](TGIFImage& target, TGIFImage& source) {
             AddFrame(target, 0, 0, {"00"});
             target.Images().SubImages(0)->Assign(*source.Images().SubImages(0));
         }},
        {"a frame made for another picture added",
         [](TGIFImage& target, TGIFImage& source) {
             auto frame = std::make_unique<TGIFSubImage>(&source);
             frame->SetBounds(0, 0, 2, 2);
             const TGIFSubImage& from = *source.Images().SubImages(0);
             frame->ColorMap().Assign(from.ColorMap());
             for (int y = 0; y < 2; ++y)
                 for (int x = 0; x < 2; ++x)
                     frame->SetPixels(x, y, const_cast<TGIFSubImage&>(from).Pixels(x, y));
             target.Add(std::move(frame));
         }},
        {"the whole picture copied",
         [](TGIFImage& target, TGIFImage& source) { target.Assign(source); }},
    };
    for (const bool local : {false, true}) {
        for (const auto& p : paths) {
            SCOPED_TRACE(std::string(p.Name) + (local ? ", its own table" : ", the global table"));
            auto source = sourceOf(local);
            TGIFImage target;
            for (TColor c : {clNavy, clYellow, clTeal}) target.GlobalColorMap().Add(c);
            p.Reach(target, *source);
            ASSERT_EQ(target.Images().Count(), 1);
            const std::vector<TColor> drawn = DrawnFrame(*target.Images().SubImages(0));
            TBytes saved;
            ASSERT_NO_THROW(saved = SaveBytes(target));
            TLoadedGif reloaded;
            reloaded.Load(saved);
            EXPECT_EQ(DrawnFrame(*reloaded.Image.Images().SubImages(0)), drawn);
            EXPECT_EQ(FramePixels(*reloaded.Image.Images().SubImages(0)), (TBytes{0, 1, 2, 200}));
        }
    }
}

// A frame made for a picture of more colours, added to a shown picture of fewer: the widening
// tells the picture's owner that it changed (its drawing is out of date); an owner that closes
// its window then (the picture freed) ends the adding as a cancelled one ends, and nothing of the
// freed picture is read again.
TEST(GIFFrameCopy, AnOwnerToldOfTheWidenedTableMayFreeThePicture) {
    TGIFImage source;
    for (int i = 0; i < 256; ++i) source.GlobalColorMap().Add(uint32_t(i * 0x010101));
    for (const bool frees : {false, true}) {
        SCOPED_TRACE(frees ? "the owner frees the picture" : "the owner draws again");
        auto target = std::make_unique<TGIFImage>();
        AddBasicColors(*target);
        AddFrame(*target, 0, 0, {"12"});
        ASSERT_NE(target->Bitmap(), nullptr);  // shown
        auto frame = std::make_unique<TGIFSubImage>(&source);
        frame->SetBounds(0, 0, 2, 1);
        frame->SetPixels(1, 0, 200);
        int told = 0;
        target->OnChange = [&](TObject*) {
            ++told;
            if (frees) target.reset();
        };
        if (frees) {
            EXPECT_THROW(target->Add(std::move(frame)), EAbort);
            EXPECT_EQ(told, 1);
            EXPECT_FALSE(target);
            continue;
        }
        target->Add(std::move(frame));
        EXPECT_GE(told, 1);
        target->OnChange = nullptr;
        TLoadedGif reloaded;
        reloaded.Load(SaveBytes(*target));
        EXPECT_EQ(FramePixels(*reloaded.Image.Images().SubImages(1)), (TBytes{0, 200}));
    }
}

}  // namespace
