// Drawing a picture of several frames with the draw options that do not start a thread of its
// own, or into a mirrored rectangle: known faults, each kept as a disabled reproducer until it is
// mended.
#include <gtest/gtest.h>

#include "platform/graphics/Canvas.h"
#include "tests/gif/GifPictureFixtures.h"

namespace {

// Two frames that cover the picture: the first row is white, red, lime, then lime, red, white.
std::unique_ptr<TGIFImage> TwoFrames(TGIFDrawOptions options) {
    auto image = std::make_unique<TGIFImage>();
    AddBasicColors(*image);
    AddFrame(*image, 0, 0, {"123", "412"});
    AddFrame(*image, 0, 0, {"321", "214"});
    image->SetAnimationSpeed(100000);  // no waiting between the frames
    image->SetDrawOptions(options);
    return image;
}

std::vector<TColor> FirstRowDrawn(TGIFImage& image, const TRect& rect) {
    auto target = FilledBitmap(3, 2, clGray);
    target->Canvas()->StretchDraw(rect, &image);
    return {target->Canvas()->Pixel(0, 0), target->Canvas()->Pixel(1, 0),
            target->Canvas()->Pixel(2, 0)};
}

constexpr TGIFDrawOptions OnceInThisThread =
    GIFDefaultDrawOptions & ~GIFDrawFlag(drawAsync) & ~GIFDrawFlag(drawLoop);

// Fault: without drawAsync the animation runs at once on the picture's bitmap, and the draw
// returns without drawing that bitmap (TGIFImage::Draw stops when no painter comes back), so
// the first draw leaves the canvas as it was. Sound: once the painter has run, its bitmap, which
// shows the last frame, is drawn into the rectangle, as with an asynchronous painter.
TEST(GIFAnimationDraw, DISABLED_ASynchronousAnimationShowsItsLastFrame) {
    auto image = TwoFrames(OnceInThisThread);
    EXPECT_EQ(FirstRowDrawn(*image, TRect{0, 0, 3, 2}),
              (std::vector<TColor>{clLime, clRed, clWhite}));
}

// Fault: with drawDirect the painter is refused a rectangle whose right lies left of its left
// (TGIFImage::InternalPaint takes it for one without area), so a mirrored animation draws
// nothing, while the same picture without drawDirect, and any single frame, draws mirrored.
// Sound: the animation shows mirrored in a mirrored rectangle, whichever way it is painted.
TEST(GIFAnimationDraw, DISABLED_ADirectAnimationDrawsMirroredInAMirroredRectangle) {
    auto image = TwoFrames(OnceInThisThread | GIFDrawFlag(drawDirect));
    EXPECT_EQ(FirstRowDrawn(*image, TRect{0, 0, 3, 2}),
              (std::vector<TColor>{clLime, clRed, clWhite}));  // holds already
    EXPECT_EQ(FirstRowDrawn(*image, TRect{3, 0, 0, 2}),
              (std::vector<TColor>{clWhite, clRed, clLime}));
}

}  // namespace
