// Drawing a picture of several frames with the draw options that do not start a thread of its
// own, and into a mirrored rectangle.
#include <gtest/gtest.h>

#include <functional>

#include "GifFixtures.h"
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

// Every pixel of the picture drawn into rect of a 7 × 3 grey bitmap, row by row.
std::vector<TColor> DrawnOnSevenByThree(TGIFImage& image, const TRect& rect) {
    auto target = FilledBitmap(7, 3, clGray);
    target->Canvas()->StretchDraw(rect, &image);
    return PixelsOf(*target);
}

// The 7 × 3 pixels seen in a mirror: left for right, top for bottom, or both.
std::vector<TColor> Mirrored(const std::vector<TColor>& pixels, bool leftRight, bool upDown) {
    std::vector<TColor> out(pixels.size());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            out[size_t(y * 7 + x)] =
                pixels[size_t((upDown ? 2 - y : y) * 7 + (leftRight ? 6 - x : x))];
    return out;
}

// Tiled into a mirrored rectangle (a caller whose rectangle runs right to left or bottom to top)
// the picture shows its tiles mirrored, as it shows stretched: the copies start from the
// rectangle's Left and Top edges. Single frames, opaque, transparent and smaller than the
// picture, and animations drawn through the picture's bitmap, straight on the canvas and
// through the painter's buffers.
TEST(GIFAnimationDraw, TiledIntoAMirroredRectangleTheTilesShowMirrored) {
    constexpr TGIFDrawOptions Tiled = GIFDrawFlag(drawTile) | GIFDrawFlag(drawTransparent);
    struct TCase {
        const char* Name;
        std::function<std::unique_ptr<TGIFImage>()> Make;
    } cases[] = {
        {"one opaque frame",
         [] {
             auto image = std::make_unique<TGIFImage>();
             AddBasicColors(*image);
             AddFrame(*image, 0, 0, {"123", "412"});
             image->SetDrawOptions(Tiled);
             return image;
         }},
        {"one frame with transparent pixels",
         [] {
             auto image = std::make_unique<TGIFImage>();
             AddBasicColors(*image);
             AddFrame(*image, 0, 0, {"120", "042"}, 0);
             image->SetDrawOptions(Tiled);
             return image;
         }},
        {"a frame smaller than the picture",
         [] {
             auto image = std::make_unique<TGIFImage>();
             AddBasicColors(*image);
             image->SetWidth(3);
             image->SetHeight(2);
             AddFrame(*image, 1, 1, {"24"});
             image->SetDrawOptions(Tiled);
             return image;
         }},
        {"an animation through its bitmap",
         [] { return TwoFrames(OnceInThisThread | GIFDrawFlag(drawTile)); }},
        {"an animation straight on the canvas",
         [] {
             return TwoFrames(OnceInThisThread | GIFDrawFlag(drawTile) | GIFDrawFlag(drawDirect));
         }},
        {"an animation through the painter's buffers",
         [] {
             auto image =
                 TwoFrames(OnceInThisThread | GIFDrawFlag(drawTile) | GIFDrawFlag(drawDirect));
             for (int i = 0; i < image->Images().Count(); ++i) {
                 TGIFSubImage* frame = image->Images().SubImages(i);
                 auto gce = std::make_unique<TGIFGraphicControlExtension>(frame);
                 gce->SetDisposal(dmBackground);
                 frame->Extensions().Add(std::move(gce));
             }
             return image;
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<TColor> upright = DrawnOnSevenByThree(*c.Make(), TRect{0, 0, 7, 3});
        ASSERT_NE(upright, std::vector<TColor>(21, clGray)) << "nothing drawn upright";
        EXPECT_EQ(DrawnOnSevenByThree(*c.Make(), TRect{7, 0, 0, 3}),
                  Mirrored(upright, true, false));
        EXPECT_EQ(DrawnOnSevenByThree(*c.Make(), TRect{0, 3, 7, 0}),
                  Mirrored(upright, false, true));
        EXPECT_EQ(DrawnOnSevenByThree(*c.Make(), TRect{7, 3, 0, 0}), Mirrored(upright, true, true));
    }
}

// A change of the last frame's control block (its transparent index, a block put in its place,
// the block taken out) shows at the next draw of the animation, as the picture saved and read
// back draws: the bitmap the animation composed does not keep the frame as its block was.
TEST(GIFAnimationDraw, AChangedControlBlockOfTheLastFrameShowsAtTheNextDraw) {
    using TBlock = TGIFGraphicControlExtension;
    const struct {
        const char* Name;
        int Index;  // the last frame's transparent index before the change
        void (*Change)(TGIFSubImage& last);
    } changes[] = {
        {"its transparent index set to a colour it shows", 0,
         [](TGIFSubImage& last) {
             static_cast<TBlock*>(last.GraphicControlExtension())->SetTransparentColorIndex(1);
         }},
        {"a transparent block put in place of its block", 0,
         [](TGIFSubImage& last) {
             last.Extensions().Delete(last.Extensions().IndexOf(last.GraphicControlExtension()));
             auto put = std::make_unique<TBlock>(nullptr);
             put->SetTransparent(true);
             put->SetTransparentColorIndex(1);
             last.Extensions().Add(std::move(put));
         }},
        {"its transparent block taken out", 1,
         [](TGIFSubImage& last) {
             last.Extensions().Extract(last.GraphicControlExtension()).reset();
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.Name);
        auto image = std::make_unique<TGIFImage>();
        AddBasicColors(*image);
        AddFrame(*image, 0, 0, {"123", "412"});
        TGIFSubImage* last = AddFrame(*image, 0, 0, {"321", "214"}, c.Index);
        image->SetAnimationSpeed(100000);
        image->SetDrawOptions(OnceInThisThread);
        FirstRowDrawn(*image, TRect{0, 0, 3, 2});
        c.Change(*last);
        TMemoryStream saved;
        image->SaveToStream(saved);
        saved.SetPosition(0);
        TGIFImage readBack;
        readBack.SetAnimationSpeed(100000);
        readBack.SetDrawOptions(OnceInThisThread);
        readBack.LoadFromStream(saved);
        const auto expected = FirstRowDrawn(readBack, TRect{0, 0, 3, 2});
        EXPECT_EQ(expected[2], c.Index == 1 ? clWhite : clLime);
        EXPECT_EQ(FirstRowDrawn(*image, TRect{0, 0, 3, 2}), expected)
            << "the animation shows the frame as its block was";
    }
}

// A change of what a frame draws that leaves its pixels be (the palette it is drawn with, the
// way it is disposed of, its place) shows at the next draw, as a picture given that change before
// its first draw shows it: the bitmap the animation composed does not keep the frame as it was.
TEST(GIFAnimationDraw, AFramesPaletteDisposalOrPlaceChangedShowsAtTheNextDraw) {
    using TBlock = TGIFGraphicControlExtension;
    const struct {
        const char* Name;
        void (*Change)(TGIFSubImage& first, TGIFSubImage& last);
    } changes[] = {
        {"the first frame drawn with another palette",
         [](TGIFSubImage& first, TGIFSubImage&) {
             first.SetPalette(TGIFPalette(5, TGIFPaletteEntry{0, 0, 255, 0}));
         }},
        {"the first frame restored to the background",
         [](TGIFSubImage& first, TGIFSubImage&) {
             static_cast<TBlock*>(first.GraphicControlExtension())->SetDisposal(2);
         }},
        {"the last frame moved", [](TGIFSubImage&, TGIFSubImage& last) { last.SetLeft(2); }},
    };
    const auto make = [](TGIFSubImage*& first, TGIFSubImage*& last) {
        auto image = std::make_unique<TGIFImage>();
        AddBasicColors(*image);
        first = AddFrame(*image, 0, 0, {"123"}, 4);  // a block that hides none of its pixels
        last = AddFrame(*image, 0, 0, {"4"});
        image->SetAnimationSpeed(100000);
        image->SetDrawOptions(OnceInThisThread);
        return image;
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.Name);
        TGIFSubImage *first = nullptr, *last = nullptr;
        auto fresh = make(first, last);
        c.Change(*first, *last);
        const auto expected = FirstRowDrawn(*fresh, TRect{0, 0, 3, 1});
        auto image = make(first, last);
        const auto before = FirstRowDrawn(*image, TRect{0, 0, 3, 1});
        ASSERT_NE(before, expected);
        c.Change(*first, *last);
        EXPECT_EQ(FirstRowDrawn(*image, TRect{0, 0, 3, 1}), expected)
            << "the animation shows the frame as it was";
    }
}

// A handler of the running animation sets a pixel of the first frame, which shows through the
// last frame's transparent pixel. Once the animation has ended, the next draw (and a copy of the
// picture) shows the pixel as it is, as the picture saved and read back does: the bitmap the
// painter kept while it ran is not kept for good.
TEST(GIFAnimationDraw, APixelSetWhileTheAnimationRunsShowsAtTheNextDraw) {
    const struct {
        const char* Name;
        TGIFPainterEvent TGIFImage::*Event;
    } handlers[] = {
        {"after the first frame is painted", &TGIFImage::OnAfterPaint},
        {"as the animation ends", &TGIFImage::OnEndPaint},
    };
    for (const auto& h : handlers) {
        SCOPED_TRACE(h.Name);
        TGIFImage image;
        AddBasicColors(image);
        TGIFSubImage* first = AddFrame(image, 0, 0, {"123", "412"});
        AddFrame(image, 0, 0, {"321", "214"}, 1);
        image.SetAnimationSpeed(100000);
        image.SetDrawOptions(OnceInThisThread);
        bool set = false;
        image.*h.Event = [&](TGIFPainter*) {
            if (!set) first->SetPixels(2, 0, 2);
            set = true;
        };
        FirstRowDrawn(image, TRect{0, 0, 3, 2});
        ASSERT_TRUE(set);
        image.*h.Event = nullptr;
        TMemoryStream saved;
        image.SaveToStream(saved);
        saved.SetPosition(0);
        TGIFImage readBack;
        readBack.SetAnimationSpeed(100000);
        readBack.SetDrawOptions(OnceInThisThread);
        readBack.LoadFromStream(saved);
        const auto expected = FirstRowDrawn(readBack, TRect{0, 0, 3, 2});
        EXPECT_EQ(expected, (std::vector<TColor>{clLime, clRed, clRed}));
        EXPECT_EQ(FirstRowDrawn(image, TRect{0, 0, 3, 2}), expected)
            << "the picture keeps the pixel it composed before";
    }
}

// A blue frame across the first row, made for the picture and not yet in its list.
std::unique_ptr<TGIFSubImage> BlueRowMadeFor(TGIFImage& image) {
    auto frame = std::make_unique<TGIFSubImage>(&image);
    frame->SetBounds(0, 0, 3, 1);
    for (int x = 0; x < 3; ++x) frame->SetPixels(x, 0, 4);
    return frame;
}

// A frame taken out of or put into the picture's own list (Delete, Extract, Insert, Add) shows at
// the next draw of the animation, as a picture given that change before its first draw shows it:
// the bitmap the animation composed is not drawn on as it was.
// Cause as read: TGIFList::Delete (gif/GIFItem.cpp:81) tells nobody, Extract's Released reaches
// TGIFImage::FrameDrawingChanged after the frame left the list (IndexOf < 0,
// gif/GIFImageGraphic.cpp:198), and TGIFSubImage::MoveToImage (gif/GIFSubImageDraw.cpp:106)
// returns early for a frame made for this picture; TGIFImage::Draw (gif/GIFImageGraphic.cpp:256)
// then draws the kept FBitmap.
TEST(GIFAnimationDraw, AFrameTakenOutOfOrPutIntoTheListShowsAtTheNextDraw) {
    const struct {
        const char* Name;
        void (*Change)(TGIFImage& image);
    } changes[] = {
        {"the last frame deleted", [](TGIFImage& image) { image.Images().Delete(1); }},
        {"the last frame extracted",
         [](TGIFImage& image) { image.Images().Extract(image.Images().SubImages(1)); }},
        {"a frame made for it added last",
         [](TGIFImage& image) { image.Images().Add(BlueRowMadeFor(image)); }},
        {"a frame made for it inserted before the last",
         [](TGIFImage& image) { image.Images().Insert(1, BlueRowMadeFor(image)); }},
    };
    const auto make = [] {
        auto image = std::make_unique<TGIFImage>();
        AddBasicColors(*image);
        AddFrame(*image, 0, 0, {"123"});
        AddFrame(*image, 1, 0, {"4"});
        image->SetAnimationSpeed(100000);
        image->SetDrawOptions(OnceInThisThread);
        return image;
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.Name);
        auto fresh = make();
        c.Change(*fresh);
        const auto expected = FirstRowDrawn(*fresh, TRect{0, 0, 3, 1});
        auto image = make();
        const auto before = FirstRowDrawn(*image, TRect{0, 0, 3, 1});
        ASSERT_NE(before, expected);
        c.Change(*image);
        EXPECT_EQ(FirstRowDrawn(*image, TRect{0, 0, 3, 1}), expected)
            << "the animation shows the frames the list held";
    }
}

// A handler of the running animation takes a frame out of the picture's list (after the first
// frame is painted, or as the animation ends). Once the animation has ended, the next draw shows
// the frames the list holds, as the picture saved and read back does: the bitmap the painter
// composed with the frame is not kept for good.
// Cause as read: TGIFList::Delete (gif/GIFItem.cpp:81) tells nobody, and Extract's Released
// reaches TGIFImage::FrameDrawingChanged only after the frame left the list (IndexOf < 0,
// gif/GIFImageGraphic.cpp:198), so no stale mark is set for TGIFImage::DropStaleBitmap
// (gif/GIFImageGraphic.cpp:222) and TGIFImage::Draw draws the kept FBitmap.
TEST(GIFAnimationDraw, AFrameTakenOutWhileTheAnimationRunsIsGoneAtTheNextDraw) {
    const struct {
        const char* Name;
        TGIFPainterEvent TGIFImage::*Event;
        bool Extract;
        int Index;
    } changes[] = {
        {"the first frame deleted after it is painted", &TGIFImage::OnAfterPaint, false, 0},
        {"the first frame extracted after it is painted", &TGIFImage::OnAfterPaint, true, 0},
        {"the last frame deleted as the animation ends", &TGIFImage::OnEndPaint, false, 2},
        {"the last frame extracted as the animation ends", &TGIFImage::OnEndPaint, true, 2},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.Name);
        TGIFImage image;
        AddBasicColors(image);
        AddFrame(image, 0, 0, {"123"});
        AddFrame(image, 0, 0, {"321"});
        AddFrame(image, 1, 0, {"4"});
        image.SetAnimationSpeed(100000);
        image.SetDrawOptions(OnceInThisThread);
        bool done = false;
        std::unique_ptr<TGIFItem> taken;
        image.*c.Event = [&](TGIFPainter*) {
            if (done) return;
            done = true;
            if (c.Extract)
                taken = image.Images().Extract(image.Images().SubImages(c.Index));
            else
                image.Images().Delete(c.Index);
        };
        FirstRowDrawn(image, TRect{0, 0, 3, 1});
        ASSERT_TRUE(done);
        image.*c.Event = nullptr;
        TMemoryStream saved;
        image.SaveToStream(saved);
        saved.SetPosition(0);
        TGIFImage readBack;
        readBack.SetAnimationSpeed(100000);
        readBack.SetDrawOptions(OnceInThisThread);
        readBack.LoadFromStream(saved);
        const auto expected = FirstRowDrawn(readBack, TRect{0, 0, 3, 1});
        EXPECT_EQ(FirstRowDrawn(image, TRect{0, 0, 3, 1}), expected)
            << "the animation keeps the frame taken out";
    }
}

}  // namespace
