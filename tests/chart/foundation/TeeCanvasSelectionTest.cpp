/*
 * Checks how TTeeCanvas3D takes a chart's pen, brush and font onto the platform canvas it wraps.
 * The Use methods copy settings onto the surface's own Pen, Brush and Font, and they set the
 * background mode and colour that hatches and patterns use. Because those objects persist on a
 * surface, state left by one selection is seen by the next selection on the same fixture, as the
 * dotted and patterned cases check. Monochrome, darkening and font zoom are surface settings that
 * change what later selections write.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/DefaultChartFont.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeFont.h"
#include "platform/graphics/Picture.h"
#include "tests/chart/foundation/SurfaceFixture.h"

namespace {

using TFixture = TSurfaceOnBitmap<TTeeCanvas3D>;

TEST(TeeCanvasSelectionTest, InvisibleChartPenOnlyClearsTheStyle) {
    TFixture f(4, 4);
    TPen* pen = f.Surface.Pen();
    pen->SetColor(clRed);
    pen->SetWidth(3);
    pen->SetStyle(psDash);
    TChartHiddenPen hidden;
    hidden.SetWidth(5);
    // A hidden chart pen only turns the surface pen off; it takes neither its own width of 5 nor
    // the blue passed in, so red and width 3 remain.
    f.Surface.UsePenWithColor(&hidden, clBlue);
    EXPECT_EQ(pen->Style(), psClear);
    EXPECT_EQ(pen->Color(), clRed);
    EXPECT_EQ(pen->Width(), 3);
}

TEST(TeeCanvasSelectionTest, ChartPenEndsAndDots) {
    struct TCase {
        int Width;
        TPenEndStyle End;
        TPenEndCap Cap;
        TPenJoin Join;
    };
    // Pens wider than one map their end style onto both cap and join: round gives round and round,
    // square gives square and bevel, flat gives flat and miter. A width-1 pen keeps a round cap
    // and join whatever its end style.
    const TCase cases[] = {
        {3, esRound, pecRound, pjRound},
        {3, esSquare, pecSquare, pjBevel},
        {2, esFlat, pecFlat, pjMiter},
        {1, esFlat, pecRound, pjRound},  // thin pens keep their plain ends
    };
    for (const TCase& c : cases) {
        TFixture f(4, 4);
        TChartPen pen;
        pen.SetWidth(c.Width);
        pen.SetEndStyle(c.End);
        // The chart pen's mode is copied across along with the colour passed to UsePenWithColor.
        pen.SetMode(pmXor);
        f.Surface.UsePenWithColor(&pen, clGreen);
        TPen* used = f.Surface.Pen();
        EXPECT_EQ(used->Color(), clGreen);
        EXPECT_EQ(used->Width(), c.Width);
        EXPECT_EQ(used->Mode(), pmXor);
        EXPECT_EQ(used->EndCap(), c.Cap) << "width " << c.Width << " end " << c.End;
        EXPECT_EQ(used->Join(), c.Join) << "width " << c.Width << " end " << c.End;
        EXPECT_FALSE(used->Dotted());
    }

    TFixture f(4, 4);
    TChartPen dots;
    dots.SetWidth(4);
    // Small dots make the surface pen dotted with the chart pen's spacing of 2 and force its width
    // to 1, although the chart pen asks for 4.
    dots.SetSmallDots(true);
    dots.SetSmallSpace(2);
    dots.SetMode(pmNotXor);
    f.Surface.UsePenWithColor(&dots, clRed);
    EXPECT_TRUE(f.Surface.Pen()->Dotted());
    EXPECT_EQ(f.Surface.Pen()->DotSpace(), 2);
    EXPECT_EQ(f.Surface.Pen()->Width(), 1);
    EXPECT_EQ(f.Surface.Pen()->Mode(), pmNotXor);
    EXPECT_EQ(f.Surface.Pen()->Color(), clRed);

    // A plain pen after the dots draws solid again.
    TPen plain;
    // A plain TPen must clear the dotted state that the previous selection left on the shared
    // surface pen.
    f.Surface.UsePen(&plain);
    EXPECT_FALSE(f.Surface.Pen()->Dotted());
}

TEST(TeeCanvasSelectionTest, BrushSetsTheBackgroundForHatchGaps) {
    struct TCase {
        TBrushStyle Style;
        TColor Back;
        int Mode;
    };
    // The back colour decides the mode: clNone leaves hatch gaps transparent, and a real colour
    // makes them opaque in that colour.
    const TCase cases[] = {
        {bsSolid, clNone, TRANSPARENT},  // the default chart brush
        {bsCross, clNone, TRANSPARENT},
        {bsCross, clYellow, OPAQUE},
    };
    for (const TCase& c : cases) {
        TFixture f(4, 4);
        TChartBrush brush;
        brush.SetStyle(c.Style);
        brush.SetBackColor(c.Back);
        f.Surface.UseBrush(&brush);
        EXPECT_EQ(f.Surface.Brush()->Style(), c.Style);
        // The fill colour is compared with whatever the chart brush holds, since these cases never
        // set it.
        EXPECT_EQ(f.Surface.Brush()->Color(), brush.Color());
        EXPECT_EQ(f.Surface.GetBackgroundMode(), c.Mode) << "style " << c.Style;
        // The background colour is only checked in the opaque case.
        if (c.Mode == OPAQUE) {
            EXPECT_EQ(f.Surface.GetBackgroundColor(), c.Back);
        }
    }
}

TEST(TeeCanvasSelectionTest, BrushImagePaintsInTheFillColourOnTheBackColour) {
    TFixture f(4, 4);
    TChartBrush brush;
    TBitmap pattern(8, 8);
    brush.Image()->SetBitmap(&pattern);
    // With a pattern image, the fill colour red becomes the canvas text colour and the back colour
    // yellow becomes the opaque background.
    f.Surface.UseBrushColors(&brush, clRed, clYellow);
    EXPECT_NE(f.Surface.Brush()->Bitmap(), nullptr);
    EXPECT_EQ(f.Surface.BoundCanvas()->TextColor(), clRed);
    EXPECT_EQ(f.Surface.GetBackgroundMode(), OPAQUE);
    EXPECT_EQ(f.Surface.GetBackgroundColor(), clYellow);

    // Back to a plain brush: the pattern goes.
    TChartBrush plain;
    // A brush without an image clears the pattern bitmap that the previous selection left on the
    // surface brush.
    f.Surface.UseBrush(&plain);
    EXPECT_EQ(f.Surface.Brush()->Bitmap(), nullptr);
}

TEST(TeeCanvasSelectionTest, MonochromeDrawsBlackOnWhite) {
    TFixture f(4, 4);
    // Monochrome overrides the colours passed in: pens and fonts turn black and brush fills turn
    // white, although red is asked for each time.
    f.Surface.SetMonochrome(true);
    TChartPen pen;
    f.Surface.UsePenWithColor(&pen, clRed);
    EXPECT_EQ(f.Surface.Pen()->Color(), clBlack);
    TChartBrush brush;
    f.Surface.UseBrushColored(&brush, clRed);
    EXPECT_EQ(f.Surface.Brush()->Color(), clWhite);
    TTeeFont font;
    font.SetColor(clRed);
    f.Surface.UseFont(&font);
    EXPECT_EQ(f.Surface.Font()->Color(), clBlack);
}

TEST(TeeCanvasSelectionTest, DarkenedBrushColourGoesToTheFillOrTheHatchBackground) {
    TFixture f(4, 4);
    f.Surface.Brush()->SetStyle(bsSolid);
    // Darkening white by 128 gives 255 - 128 = 127 in each channel, 0x7F7F7F, and with a solid
    // brush that becomes the fill colour.
    f.Surface.DarkenBrushColor(clWhite, 128);
    EXPECT_EQ(f.Surface.Brush()->Color(), TColor(0x7F7F7F));
    f.Surface.Brush()->SetStyle(bsCross);
    f.Surface.Brush()->SetColor(clRed);
    // With a hatch the fill stays red, and the darkened colour, 255 - 64 = 191 or 0xBF per
    // channel, goes to the hatch background instead.
    f.Surface.DarkenBrushColor(clWhite, 64);
    EXPECT_EQ(f.Surface.Brush()->Color(), clRed);
    EXPECT_EQ(f.Surface.GetBackgroundColor(), TColor(0xBFBFBF));
}

TEST(TeeCanvasSelectionTest, FontIsZoomedAndRemembered) {
    TFixture f(4, 4);
    // The zoom is applied when a font is selected, to the surface's copy and not to the chart font
    // itself.
    f.Surface.SetFontZoomPercent(150);
    TTeeFont font;
    font.SetSize(9);
    font.SetInterCharSize(2);
    // UseFont records the font on the surface and the surface on the font, and it passes the
    // font's inter-character size on as character extra.
    f.Surface.UseFont(&font);
    EXPECT_EQ(f.Surface.Font()->Size(), 14);  // 13.5 rounds to even
    EXPECT_EQ(font.Size(), 9);
    EXPECT_EQ(f.Surface.CharacterExtra(), 2);
    EXPECT_EQ(f.Surface.SelectedFont(), &font);
    EXPECT_EQ(font.FontOwnerSurface, &f.Surface);
    // Resetting forgets the selected font and returns the surface font to the default chart size.
    f.Surface.ResetDrawingState();
    EXPECT_EQ(f.Surface.SelectedFont(), nullptr);
    EXPECT_EQ(f.Surface.Font()->Size(), DefaultChartFontSize);

    // In a Japanese environment the size is the platform's default font's in points: 8 (an
    // 11-pixel font at 96 pixels per inch), not the chart's default 9.
    const char* saved = std::getenv("LC_ALL");
    // The string getenv returns may be overwritten by the setenv below, so the old value is copied
    // first.
    const std::string was = saved ? saved : "";
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    f.Surface.ResetDrawingState();
    const int japanese = f.Surface.Font()->Size();
    // The old LC_ALL is restored, or removed if there was none, before the check, so the changed
    // locale never reaches later tests.
    if (saved)
        setenv("LC_ALL", was.c_str(), 1);
    else
        unsetenv("LC_ALL");
    EXPECT_EQ(japanese, 8);
}

}  // namespace
