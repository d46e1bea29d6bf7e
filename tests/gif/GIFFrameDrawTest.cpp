/*
 * Checks the frame renderer piece by piece: the transparency bit mask, where a frame lands when
 * scaled or tiled, and how pixel indices become bitmap colours through the active table. Later
 * tests cover re-rendering after edits, progress reports and aborts, and transparent drawing onto
 * a grey canvas. They also cover the frame ForceFrame picks and dithering into the 216 web
 * colours, which is checked against a reference error diffusion. Text and DrawnOnGrey turn
 * rectangles and drawn canvases into values that compare in one expectation.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gif/GIFFrameRenderer.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/Exceptions.h"
#include "tests/gif/DitherReference.h"
#include "tests/gif/GifPictureFixtures.h"

namespace {

// Formats a rectangle as Left,Top-Right,Bottom, so {5, 5, 15, 15} gives "5,5-15,15" and a geometry
// result compares as one string.
std::string Text(const TRect& r) {
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + "-" + std::to_string(r.Right) +
           "," + std::to_string(r.Bottom);
}

TEST(GIFFrameMask, RowsArePaddedToSixteenBitsMostSignificantFirst) {
    // 17 × 2: pixel 0 and 16 of row 0, pixel 8 of row 1 are transparent (index 7).
    std::vector<uint8_t> pixels(34, 1);
    pixels[0] = pixels[16] = pixels[17 + 8] = 7;
    const TGIFFrameMask mask = BuildFrameMask(pixels.data(), 17, 2, 17, 7);
    // 17 pixels need 17 bits, padded to two 16-bit units, so 4 bytes a row. Pixel 16 of row 0 sets
    // the top bit of byte 2, and pixel 8 of row 1 sets the top bit of byte 4 + 1 = 5.
    ASSERT_EQ(mask.RowBytes, 4);
    EXPECT_EQ(mask.Bits, (std::vector<uint8_t>{0x80, 0x00, 0x80, 0x00, 0x00, 0x80, 0x00, 0x00}));
    EXPECT_TRUE(mask.IsSet(16, 0));
    EXPECT_FALSE(mask.IsSet(1, 0));
    // An index that never occurs gives no mask at all.
    EXPECT_TRUE(BuildFrameMask(pixels.data(), 17, 2, 17, 9).Empty());
}

TEST(GIFFrameGeometry, ScaledAndTiledPlaces) {
    const TRect frame{5, 5, 15, 15};
    // The 20 × 20 picture drawn into 40 × 40 scales by 2, so the frame's 5..15 becomes 10..30. The
    // second target keeps scale 1 and only shifts by its origin (100, 50).
    EXPECT_EQ(Text(ScaleFrameRect(TRect{0, 0, 40, 40}, frame, 20, 20)), "10,10-30,30");
    EXPECT_EQ(Text(ScaleFrameRect(TRect{100, 50, 120, 70}, frame, 20, 20)), "105,55-115,65");
    // A 20 × 20 picture over 50 × 30, column by column.
    std::string tiles;
    // The picture repeats every 20 pixels from the target's origin, x outermost, so the frame at 5
    // lands at 5, 25 and 45 across and at 5 and 25 down.
    for (const TRect& t : FrameTiles(TRect{0, 0, 50, 30}, TRect{5, 5, 7, 7}, 20, 20))
        tiles += Text(t) + " ";
    EXPECT_EQ(tiles, "5,5-7,7 5,25-7,27 25,5-27,7 25,25-27,27 45,5-47,7 45,25-47,27 ");
}

TEST(GIFFrameRender, PixelsTakeTheActiveTableAndAFrameWithoutTableRendersGrey) {
    TGIFImage image;
    AddBasicColors(image);
    TGIFSubImage* frame = AddFrame(image, 0, 0, {"012", "340"});
    // With no local table, each index reads the global entry of the same number, so 0 is black and
    // 4 is blue.
    EXPECT_EQ(PixelsOf(*frame->Bitmap()),
              (std::vector<TColor>{clBlack, clWhite, clRed, clLime, clBlue, clBlack}));

    // A local table wins over the global one.
    frame->ColorMap().Add(clYellow);
    frame->ColorMap().Add(clNavy);
    // With two local entries, index 1 reads the second, navy, although the global table still
    // holds white there.
    EXPECT_EQ(frame->Bitmap()->Canvas()->Pixel(1, 0), clNavy);

    // A picture without any table still draws: index i as grey i.
    TGIFImage bare;
    TGIFSubImage* grey = AddFrame(bare, 0, 0, {"05"});
    // With no table, index 5 renders as 0x050505, yet asking the picture for a palette raises.
    EXPECT_EQ(PixelsOf(*grey->Bitmap()), (std::vector<TColor>{TColor(0), TColor(0x050505)}));
    EXPECT_THROW(bare.Palette(), GIFException);
    try {
        bare.Palette();
    } catch (const GIFException& e) {
        EXPECT_EQ(e.Message(), "No global or local color table defined");
    }
}

TEST(GIFFrameRender, ChangesOfPixelsAndColoursRenderAgain) {
    TGIFImage image;
    AddBasicColors(image);
    TGIFSubImage* frame = AddFrame(image, 0, 0, {"1"});
    EXPECT_EQ(frame->Bitmap()->Canvas()->Pixel(0, 0), clWhite);
    // The next Bitmap call shows the change with no FreeBitmap in between, for a pixel edit and
    // for a global table edit alike.
    frame->SetPixels(0, 0, 2);
    EXPECT_EQ(frame->Bitmap()->Canvas()->Pixel(0, 0), clRed);
    image.GlobalColorMap().SetColors(2, clFuchsia);
    EXPECT_EQ(frame->Bitmap()->Canvas()->Pixel(0, 0), clFuchsia);
}

TEST(GIFFrameRender, ProgressEveryThirtyTwoRowsAndAnAbortLeavesNoBitmap) {
    TGIFImage image;
    AddBasicColors(image);
    auto frame = std::make_unique<TGIFSubImage>(&image);
    frame->SetBounds(0, 0, 2, 70);
    TGIFSubImage* f = frame.get();
    image.Add(std::move(frame));
    std::vector<std::string> seen;
    image.OnProgress = [&](TObject*, TGIFProgressStage stage, int percent, bool,
                           const std::string& message) {
        seen.push_back(message + " " + std::to_string(int(stage)) + ":" + std::to_string(percent));
    };
    ASSERT_NE(f->Bitmap(), nullptr);
    // For 70 rows: stage 0 comes before the first row, then stage 1 at rows 0, 32 and 64. 32 × 100
    // / 70 gives 45.7, shown as 46, and 64 × 100 / 70 gives 91.4, shown as 91. Stage 2 comes at
    // the end.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Rendering... 0:0", "Rendering... 1:0", "Rendering... 1:46",
                                        "Rendering... 1:91", "Rendering... 2:100"}));
    f->FreeBitmap();
    image.OnProgress = [&](TObject*, TGIFProgressStage stage, int, bool, const std::string&) {
        // Abort raises from inside the running stage; the rendering is abandoned and Bitmap then
        // gives null, not a partial image.
        if (stage == gpsRunning) Abort();
    };
    EXPECT_EQ(f->Bitmap(), nullptr);
}

// Draws the picture onto a 6 × 2 grey background and reads the result back.
std::vector<TColor> DrawnOnGrey(TGIFImage& image, const TRect& r) {
    auto target = FilledBitmap(6, 2, clGray);
    target->Canvas()->StretchDraw(r, &image);
    return PixelsOf(*target);
}

TEST(GIFFrameDraw, TransparentPixelsKeepTheBackgroundOnlyWhenDrawnTransparently) {
    const TColor G = clGray, K = clBlack, W = clWhite, R = clRed;
    TGIFImage image;
    AddBasicColors(image);
    // A 3 × 2 frame whose index 2 (red) is transparent.
    AddFrame(image, 0, 0, {"021", "120"}, 2);
    const TRect r{0, 0, 3, 2};
    // Frame row 0 is black, red and white. The transparent red lets the grey show, and columns 3
    // to 5, outside the drawn rect, stay grey.
    EXPECT_EQ(DrawnOnGrey(image, r), (std::vector<TColor>{K, G, W, G, G, G, W, G, K, G, G, G}));
    image.SetDrawOptions(image.DrawOptions() & ~GIFDrawFlag(drawTransparent));
    EXPECT_EQ(DrawnOnGrey(image, r), (std::vector<TColor>{K, R, W, G, G, G, W, R, K, G, G, G}));
    // Stretched to twice the width, transparently again.
    image.SetDrawOptions(GIFDefaultDrawOptions);
    // Each frame pixel covers two target columns, and the transparent one masks both.
    EXPECT_EQ(DrawnOnGrey(image, TRect{0, 0, 6, 2}),
              (std::vector<TColor>{K, K, G, G, W, W, W, W, G, G, K, K}));
}

TEST(GIFFrameDraw, ATransparentIndexThatNeverOccursDrawsUnmasked) {
    TGIFImage image;
    AddBasicColors(image);
    TGIFSubImage* frame = AddFrame(image, 0, 0, {"01"}, 4);
    EXPECT_TRUE(frame->Transparent());
    // The transparent flag is set, but no pixel holds index 4, so no mask is built and both pixels
    // draw opaque.
    EXPECT_FALSE(frame->HasMask());
    auto target = FilledBitmap(2, 1, clGray);
    target->Canvas()->Draw(0, 0, &image);
    EXPECT_EQ(PixelsOf(*target), (std::vector<TColor>{clBlack, clWhite}));
    // Once a pixel takes the index, the mask appears.
    frame->SetPixels(1, 0, 4);
    EXPECT_TRUE(frame->HasMask());
}

TEST(GIFFrameDraw, AFrameLandsAtItsScaledPlaceAndForceFrameChoosesIt) {
    TGIFImage image;
    AddBasicColors(image);
    image.SetWidth(3);
    image.SetHeight(1);
    AddFrame(image, 0, 0, {"111"});
    AddFrame(image, 1, 0, {"2"});
    AddFrame(image, 2, 0, {"4"});
    // With animation off, the picture draws only the frame ForceFrame names. A negative number, or
    // one past the three frames, draws frame 0 alone, as the cases show.
    image.SetDrawOptions(image.DrawOptions() & ~GIFDrawFlag(drawAnimate));
    struct {
        int Force;
        std::vector<TColor> Expected;
    } cases[] = {
        {-1, {clWhite, clWhite, clWhite, clWhite, clWhite, clWhite}},
        {1, {clGray, clGray, clRed, clRed, clGray, clGray}},
        {2, {clGray, clGray, clGray, clGray, clBlue, clBlue}},
        {5, {clWhite, clWhite, clWhite, clWhite, clWhite, clWhite}},
    };
    for (const auto& c : cases) {
        // Frame 1 sits at x 1 of the 3-wide picture, so at double width it fills columns 2 and 3
        // and the rest keeps the grey.
        image.SetForceFrame(c.Force);
        auto target = FilledBitmap(6, 1, clGray);
        target->Canvas()->StretchDraw(TRect{0, 0, 6, 1}, &image);
        EXPECT_EQ(PixelsOf(*target), c.Expected) << "ForceFrame " << c.Force;
    }
}

TEST(GIFFrameRender, DitheringGivesWebColoursAndFillsTransparencyWithTheNearestOne) {
    TGIFImage image;
    for (TColor c : {TColor(0x808080), clWhite, clBlack}) image.GlobalColorMap().Add(c);
    auto frame = std::make_unique<TGIFSubImage>(&image);
    frame->SetBounds(0, 0, 8, 8);  // all grey 128
    TGIFSubImage* f = frame.get();
    image.Add(std::move(frame));
    // With drawAutoDither cleared from the defaults, DoDither reports dithering on, and the
    // palette becomes the web colours of levels 0, 51, …, 255.
    image.SetDrawOptions(GIFDefaultDrawOptions & ~GIFDrawFlag(drawAutoDither));
    ASSERT_TRUE(image.DoDither());
    EXPECT_EQ(image.Palette().size(), 216u);
    int sum = 0;
    for (TColor c : PixelsOf(*f->Bitmap())) {
        const int red = int(c & 0xFF);
        EXPECT_EQ(red % 51, 0);
        EXPECT_EQ(c, TColor(red * 0x010101));  // greys stay grey
        sum += red;
    }
    // Grey 128 lies between levels 102 and 153, so diffusion mixes them, and the mean over 64
    // pixels must stay within 8 of 128.
    EXPECT_NEAR(sum / 64.0, 128.0, 8.0);
    // The rendering is 8 bits in the web colours.
    EXPECT_EQ(f->Bitmap()->PixelFormat(), pf8bit);
    EXPECT_EQ(f->Bitmap()->ColorTable().size(), 216u);

    // Transparent pixels show their colour's web entry: white and black are their own.
    for (int t : {1, 2}) {
        f->SetPixels(0, 0, uint8_t(t));
        auto gce = std::make_unique<TGIFGraphicControlExtension>(f);
        gce->SetTransparent(true);
        gce->SetTransparentColorIndex(uint8_t(t));
        f->Extensions().Add(std::move(gce));
        f->FreeBitmap();
        EXPECT_EQ(f->Bitmap()->Canvas()->Pixel(0, 0), t == 1 ? clWhite : clBlack);
        // Clearing drops the control block, so the next index starts from an opaque frame.
        f->Extensions().Clear();
    }
    // Green 60 is nearest level 51, step 1, and the index is r × 36 + g × 6 + b = 0 + 6 + 0.
    EXPECT_EQ(WebFillIndex(RGB(0, 60, 0)), 6);  // (0, 51, 0)

    // Back to plain rendering once dithering is off.
    image.SetDrawOptions(GIFDefaultDrawOptions);
    f->SetPixels(0, 0, 0);
    EXPECT_EQ(PixelsOf(*f->Bitmap()), std::vector<TColor>(64, TColor(0x808080)));
    // Plain rendering keeps the picture's own three-entry table in place of the web colours.
    EXPECT_EQ(f->Bitmap()->ColorTable(), (std::vector<uint32_t>{0x808080, 0xFFFFFF, 0}));
}

TEST(GIFFrameRender, DitheringKeepsItsPlaceAcrossTransparentPixels) {
    // Greys and colours in no web entry, a transparent pixel (index 5) first in row 0 and
    // scattered after it: every other pixel gets what error diffusion over the opaque pixels
    // alone gives.
    TGIFImage image;
    for (TColor c : {TColor(0x7F7F7F), TColor(0x404040), TColor(0x2080C0), TColor(0xC02010),
                     TColor(0x10A060), clWhite})
        image.GlobalColorMap().Add(c);
    // Index 5, white, is transparent. Being first in row 0, it means the diffusion must start at
    // the next opaque pixel.
    TGIFSubImage* f = AddFrame(image, 0, 0, {"50000000", "11111111", "23452345", "34125403"}, 5);
    image.SetDrawOptions(GIFDefaultDrawOptions & ~GIFDrawFlag(drawAutoDither));
    std::vector<std::array<uint8_t, 3>> colors;
    std::vector<bool> transparent;
    for (int y = 0; y < f->Height(); ++y)
        for (int x = 0; x < f->Width(); ++x) {
            const TGIFColor& e = image.GlobalColorMap().Entry(f->Pixels(x, y));
            colors.push_back({e.Red, e.Green, e.Blue});
            transparent.push_back(f->Pixels(x, y) == 5);
        }
    TNetscapeColorLookup web;
    const std::vector<uint8_t> expected =
        ReferenceDither(colors, transparent, 8, 4, DitherKernels()[1], web);
    TBitmap* bitmap = f->Bitmap();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const size_t at = size_t(y * 8 + x);
            // Transparent pixels are skipped: their rendered colour is the fill, not a diffused
            // value.
            if (transparent[at]) continue;
            const int i = expected[at];  // web entry r × 36 + g × 6 + b, levels of 51
            // Decodes the web index into its three levels; for example, 6 gives (0, 51, 0).
            EXPECT_EQ(bitmap->Canvas()->Pixel(x, y), RGB(i / 36 * 51, i / 6 % 6 * 51, i % 6 * 51))
                << x << "," << y;
        }
}

}  // namespace
