// Changes made to a picture while a long action of it runs (an animation, a rendering with
// progress): known faults, each kept as a disabled reproducer until it is mended.
#include <gtest/gtest.h>

#include "gif/GIFPainter.h"
#include "gif/GIFThreads.h"
#include "platform/graphics/Canvas.h"
#include "tests/gif/GifPictureFixtures.h"

namespace {

// Three one-pixel white frames side by side, each shown for the shortest delay.
std::unique_ptr<TGIFImage> ShortAnimation() {
    auto image = std::make_unique<TGIFImage>();
    AddBasicColors(*image);
    for (int x = 0; x < 3; ++x) {
        TGIFSubImage* frame = AddFrame(*image, x, 0, {"1"});
        auto gce = std::make_unique<TGIFGraphicControlExtension>(frame);
        gce->SetDelay(3);
        frame->Extensions().Add(std::move(gce));
    }
    return image;
}

// Draws the animation (its painter then paints on the picture's bitmap), applies change, lets
// the painter paint a few frames more and draws the picture again on a grey target.
TColor DrawnAfter(const std::function<void(TGIFImage&)>& change) {
    auto image = ShortAnimation();
    int changes = 0;
    image->OnChange = [&](TObject*) { ++changes; };
    auto target = FilledBitmap(3, 1, clGray);
    target->Canvas()->Draw(0, 0, image.get());
    change(*image);
    const int before = changes;
    WaitRunningMainThreadCalls([&] { return changes > before + 4; }, true);
    auto again = FilledBitmap(3, 1, clGray);
    again->Canvas()->Draw(0, 0, image.get());
    return again->Canvas()->Pixel(0, 0);
}

// Fault: a new colour of the global table, or dithering switched on or off, frees the picture's
// bitmap (TGIFImage::PaletteChanged) without stopping the painter that paints on it. The
// painter goes on painting on the freed bitmap (the program crashes), and the picture draws
// nothing more. Sound: the painter is stopped first, as FreeBitmap does, and the next draw
// starts a new one.
TEST(GIFChangedWhileBusy, DISABLED_ANewGlobalColourKeepsTheAnimationShowing) {
    EXPECT_EQ(DrawnAfter([](TGIFImage& image) { image.GlobalColorMap().SetColors(1, clYellow); }),
              clYellow);
}

TEST(GIFChangedWhileBusy, DISABLED_DitheringSwitchedOnKeepsTheAnimationShowing) {
    EXPECT_NE(DrawnAfter([](TGIFImage& image) {
                  image.SetDrawOptions(image.DrawOptions() & ~GIFDrawFlag(drawAutoDither));
              }),
              clGray);
}

// Fault: the painter holds the frame it is about to show across its wait and the OnPaint
// event, then reads that frame's extensions; a frame deleted meanwhile (here by the handler,
// equally by the main thread while an asynchronous painter waits) is read after it was freed.
// Run it under valgrind's memcheck: "Invalid read" in TGIFPainter::RunFrames. Sound: the painter
// takes the frame again after every wait and event, and ends when it is gone.
TEST(GIFChangedWhileBusy, DISABLED_AFrameDeletedBeforeItIsShownIsNotReadAgain) {
    auto image = ShortAnimation();
    TBitmap target(3, 1);
    image->OnPaint = [&](TGIFPainter* painter) {
        if (painter->ActiveFrame() == 1) image->Images().Delete(1);
    };
    const TGIFDrawOptions once =
        GIFDefaultDrawOptions & ~GIFDrawFlag(drawAsync) & ~GIFDrawFlag(drawLoop);
    image->SetDrawOptions(once);
    int painted = 0;
    image->OnAfterPaint = [&](TGIFPainter*) { ++painted; };
    image->InternalPaint(target.Canvas(), TRect{0, 0, 3, 1}, once);
    EXPECT_EQ(painted, 2);
}

// Fault: a "Rendering..." progress handler that clears the picture (a user who opens another
// picture while a large frame renders) frees the frame whose pixels are being rendered; the
// renderer goes on reading them (TGIFSubImage::Bitmap, RenderFrameBitmap). Run it under
// valgrind's memcheck: "Invalid read" in RenderFrameBitmap. Sound: the rendering stops when its
// frame goes, as a cancelled rendering does, and the draw draws nothing.
TEST(GIFChangedWhileBusy, DISABLED_APictureClearedWhileAFrameRendersIsNotReadAgain) {
    TGIFImage image;
    AddBasicColors(image);
    auto frame = std::make_unique<TGIFSubImage>(&image);
    frame->SetBounds(0, 0, 4, 70);  // progress after rows 0, 32 and 64
    image.Add(std::move(frame));
    bool cleared = false;
    image.OnProgress = [&](TObject*, TGIFProgressStage stage, int, bool, const std::string& what) {
        if (stage != gpsRunning || cleared || what != sProgressRendering) return;
        cleared = true;
        image.Clear();
    };
    auto target = FilledBitmap(4, 70, clGray);
    target->Canvas()->Draw(0, 0, &image);
    EXPECT_TRUE(cleared);
    EXPECT_EQ(target->Canvas()->Pixel(0, 69), clGray);
}

}  // namespace
