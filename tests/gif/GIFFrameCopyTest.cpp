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
TEST(GIFFrameCopy, DISABLED_AFrameCopiedFromAPictureOfMoreColoursCanBeSavedAndReadBack) {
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
