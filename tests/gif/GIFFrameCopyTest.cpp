// Copies of frames between pictures: known faults, each kept as a disabled reproducer until it
// is mended.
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

// Fault: a frame copied from a frame that was already rendered takes that rendering along
// (TGIFSubImage::Assign), also into a picture whose global table gives its pixels other
// colours. The copy then draws the source picture's colours while its file, saved and read
// back, shows its own. Sound: a rendering comes along only when it was made from the same
// colours; otherwise the copy renders from its own tables.
TEST(GIFFrameCopy, DISABLED_AFrameCopiedIntoAnotherPictureDrawsThatPicturesColours) {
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
