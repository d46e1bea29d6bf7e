// Drawing a picture of several frames with the draw options that do not start a thread of its
// own, and into a mirrored rectangle.
#include <gtest/gtest.h>

#include "gif/GIFPainter.h"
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

// Without drawAsync the animation runs at once on the picture's bitmap; the draw then draws
// that bitmap, which shows the last frame, into the rectangle.
TEST(GIFAnimationDraw, ASynchronousAnimationShowsItsLastFrame) {
    auto image = TwoFrames(OnceInThisThread);
    EXPECT_EQ(FirstRowDrawn(*image, TRect{0, 0, 3, 2}),
              (std::vector<TColor>{clLime, clRed, clWhite}));
}

// With drawDirect the painter paints on the canvas itself: in a mirrored rectangle the animation
// shows mirrored, as without drawDirect and as any single frame, both when the frames are drawn
// straight on the canvas and when they go through the painter's buffers (frames disposed to the
// background).
TEST(GIFAnimationDraw, ADirectAnimationDrawsMirroredInAMirroredRectangle) {
    for (const bool disposed : {false, true}) {
        SCOPED_TRACE(disposed ? "disposed to the background" : "left in place");
        auto image = TwoFrames(OnceInThisThread | GIFDrawFlag(drawDirect));
        if (disposed)
            for (int i = 0; i < image->Images().Count(); ++i) {
                TGIFSubImage* frame = image->Images().SubImages(i);
                auto gce = std::make_unique<TGIFGraphicControlExtension>(frame);
                gce->SetDisposal(dmBackground);
                frame->Extensions().Add(std::move(gce));
            }
        EXPECT_EQ(FirstRowDrawn(*image, TRect{0, 0, 3, 2}),
                  (std::vector<TColor>{clLime, clRed, clWhite}));
        EXPECT_EQ(FirstRowDrawn(*image, TRect{3, 0, 0, 2}),
                  (std::vector<TColor>{clWhite, clRed, clLime}));
        // Upside down: the last frame's second row, "214", on top.
        EXPECT_EQ(FirstRowDrawn(*image, TRect{0, 2, 3, 0}),
                  (std::vector<TColor>{clRed, clWhite, clBlue}));
    }
}

}  // namespace
