/*
 * Checks the drawing primitives of TTeeCanvas3D on a small bitmap fixture in two ways. TDrawn
 * paints for real, so a test reads pixel colours back with At, and untouched pixels read white.
 * TRecorded logs each canvas call with its operation name, integer arguments and brush colour, so
 * a test can compare exact geometry. Most cases build a fresh fixture, so no log or pixel carries
 * over between them; where one fixture is reused, ClearCalls empties the log first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "chart/foundation/TeeBlend.h"
#include "tests/chart/foundation/GeometryPrinters.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"
#include "tests/chart/foundation/SurfaceFixture.h"

namespace {

// A 2 x 1 picture that is not a bitmap: it paints itself lime.
class TLimeGraphic : public TGraphic {
public:
    bool Empty() const override { return false; }
    int Width() const override { return 2; }
    void SetWidth(int) override {}
    int Height() const override { return 1; }
    void SetHeight(int) override {}
    void LoadFromStream(TStream&) override {}
    void SaveToStream(TStream&) override {}

protected:
    // Fills the whole rectangle it is handed with lime, so every cell a plane draws from this
    // picture comes out lime, whatever size the cell has.
    void Draw(TCanvas& canvas, const TRect& rect) override {
        canvas.Brush()->SetColor(clLime);
        canvas.FillRect(rect);
    }
};

using TDrawn = TSurfaceOnBitmap<TTeeCanvas3D>;
using TRecorded = TSurfaceOnBitmap<TRecordingCanvas3D>;

TEST(TeeCanvasDrawTest, ArcByAnglesGivesTheRadialsOnTheInscribedEllipse) {
    struct TCase {
        TRect Box;
        double Start, End;
        std::vector<int> Args;
    };
    // Args holds the box, then the start point, then the end point. In the first case the centre
    // is (50, 50) and the radius 50, so 0 degrees lands at (100, 50) and 90 degrees at (50, 0),
    // because y grows downward. In the second the half sizes 50 and 25 give 180 at (0, 25) and 270
    // at (50, 50). In the third, 45 degrees at radius 10 is 7.07 each way, which gives 7.
    const TCase cases[] = {
        {{0, 0, 100, 100}, 0, 90, {0, 0, 100, 100, 100, 50, 50, 0}},
        {{0, 0, 101, 51}, 180, 270, {0, 0, 101, 51, 0, 25, 50, 50}},  // half sizes truncated
        {{-10, -10, 10, 10}, 45, -45, {-10, -10, 10, 10, 7, -7, 7, 7}},
    };
    for (const TCase& c : cases) {
        TRecorded f(10, 10);
        f.Surface.DrawArcByAngles(c.Box.Left, c.Box.Top, c.Box.Right, c.Box.Bottom, c.Start, c.End);
        // ASSERT stops the case before indexing the log if the arc did not come out as exactly one
        // call.
        ASSERT_EQ(f.Surface.Calls().size(), 1u);
        EXPECT_EQ(f.Surface.Calls()[0].Op, "Arc");
        EXPECT_EQ(f.Surface.Calls()[0].Args, c.Args) << Show(c.Box) << " " << c.Start;
    }
}

TEST(TeeCanvasDrawTest, BevelFrameWalksInwardAndInsetsTheRect) {
    TRecorded none(10, 10);
    TRect same{1, 1, 9, 9};
    // A width of zero leaves the rectangle untouched and draws nothing.
    none.Surface.DrawBevelFrame(same, clRed, clBlue, 0);
    EXPECT_EQ(same, (TRect{1, 1, 9, 9}));
    EXPECT_TRUE(none.Surface.Calls().empty());

    TDrawn f(10, 10);
    TRect r{1, 1, 9, 9};
    // Width 2 draws two nested frames, each one pixel further in, and insets r by 2 on every side:
    // (1, 1, 9, 9) becomes (3, 3, 7, 7).
    f.Surface.DrawBevelFrame(r, clRed, clBlue, 2);
    EXPECT_EQ(r, (TRect{3, 3, 7, 7}));
    struct TPixel {
        int X, Y;
        TColor Color;
    };
    // The outer frame's top row and left column are red up to 7, and its right column 8 and bottom
    // row 8 are blue. The inner frame repeats this one pixel in, with red at row and column 2 and
    // blue at 7. (0, 8), (9, 9) and (4, 4) lie outside both frames and stay white.
    const TPixel pixels[] = {
        {1, 1, clRed},   {7, 1, clRed},   {1, 7, clRed},   {8, 1, clBlue}, {8, 8, clBlue},
        {1, 8, clBlue},  {2, 2, clRed},   {7, 7, clBlue},  {6, 2, clRed},  {7, 2, clBlue},
        {0, 8, clWhite}, {9, 9, clWhite}, {4, 4, clWhite},
    };
    for (const TPixel& p : pixels)
        EXPECT_EQ(f.At(p.X, p.Y), p.Color) << "at (" << p.X << ", " << p.Y << ")";
}

// A frame wider than what it frames draws the frames that fit and moves the edges by the rest at
// once: a width of two billion, read from a file, once drew two billion frames at every paint.
TEST(TeeCanvasDrawTest, ABevelFrameWiderThanItsRectangleStopsThere) {
    const int width = 2000000000;
    TRecorded f(10, 10);
    TRect r{1, 1, 9, 9};
    f.Surface.DrawBevelFrame(r, clRed, clBlue, width);
    int polylines = 0;
    // Counting Polyline calls, two per frame, shows the loop stopped after the four rings an 8 x 8
    // square holds.
    for (const auto& call : f.Surface.Calls()) polylines += call.Op == "Polyline";
    EXPECT_EQ(polylines, 8);  // the four frames of an 8 x 8 square
    // The rectangle still moves by the full width, far past its opposite edge, although only four
    // frames were drawn.
    EXPECT_EQ(r, (TRect{width + 1, width + 1, 9 - width, 9 - width}));
}

TEST(TeeCanvasDrawTest, DonutSliceFillsTheRingBetweenTheRadii) {
    struct TSample {
        double Radius;
        double Degrees;
        bool Filled;
    };
    struct TCase {
        double Hole;
        std::vector<TSample> Samples;
    };
    // The slice spans 0 to pi/2 around (120, 120) with radii 100, which is the upper-right quarter
    // on screen because a sample's y is 120 minus the sine. With a hole of 50, only radii between
    // 50 and 100 inside that quarter are red. Radius 40 falls in the hole, 110 lies beyond the
    // rim, and 135 and -20 degrees lie outside the angles.
    const TCase cases[] = {
        {50,
         {{40, 45, false},
          {75, 45, true},
          {75, 10, true},
          {75, 80, true},
          {110, 45, false},
          {75, 135, false},
          {75, -20, false}}},
        // Without a hole the outer arc is closed by its chord.
        {0, {{40, 45, false}, {90, 45, true}}},
    };
    for (const TCase& c : cases) {
        TDrawn f(250, 250);
        // The pen is cleared so only the brush paints and no outline can colour a sample pixel.
        f.Surface.Pen()->SetStyle(psClear);
        f.Surface.Brush()->SetColor(clRed);
        f.Surface.DrawDonutSlice(120, 120, 100, 100, 0, std::numbers::pi / 2, c.Hole);
        // Without a hole, the chord from (220, 120) to (120, 20) passes 70.7 from the centre along
        // 45 degrees, so radius 40 there lies outside the fill and 90 lies inside it.
        for (const TSample& s : c.Samples) {
            const double t = s.Degrees * std::numbers::pi / 180;
            const int x = 120 + static_cast<int>(std::lround(std::cos(t) * s.Radius));
            const int y = 120 - static_cast<int>(std::lround(std::sin(t) * s.Radius));
            EXPECT_EQ(f.At(x, y), s.Filled ? clRed : clWhite)
                << "hole " << c.Hole << " radius " << s.Radius << " at " << s.Degrees;
        }
    }
}

TEST(TeeCanvasDrawTest, PictureOnPlaneFillsOneCellPerPixelAndLeavesThePictureAlone) {
    TRecorded f(20, 20);
    TBitmap picture(2, 1);
    picture.SetPixelFormat(pf32bit);
    picture.Canvas()->SetPixel(0, 0, clRed);
    picture.Canvas()->SetPixel(1, 0, clBlue);
    // A 2 x 1 bitmap on a 9 x 4 plane gives two cells, each drawn as a four-corner polygon filled
    // with its pixel's colour.
    f.Surface.DrawPictureOnPlane(TRect{0, 0, 9, 4}, &picture, cpZ, 0);
    // The call leaves the pen cleared, so the cells are drawn without outlines.
    EXPECT_EQ(f.Surface.Pen()->Style(), psClear);
    const auto& calls = f.Surface.Calls();
    ASSERT_EQ(calls.size(), 2u);
    // 9 / 2 = 4.5 rounds to even: the first cell ends at 4.
    EXPECT_EQ(calls[0].Args, (std::vector<int>{0, 0, 4, 0, 4, 4, 0, 4}));
    EXPECT_EQ(calls[0].BrushColor, clRed);
    EXPECT_EQ(calls[1].Args, (std::vector<int>{4, 0, 9, 0, 9, 4, 4, 4}));
    EXPECT_EQ(calls[1].BrushColor, clBlue);
    // Reading the pixels must not change the bitmap's pixel format.
    EXPECT_EQ(picture.PixelFormat(), pf32bit);

    f.Surface.ClearCalls();
    TLimeGraphic lime;
    // A picture that is not a bitmap is rendered through its own Draw, and the cells take the
    // colours it painted, here lime.
    f.Surface.DrawPictureOnPlane(TRect{0, 0, 9, 4}, &lime, cpZ, 0);
    ASSERT_EQ(f.Surface.Calls().size(), 2u);
    EXPECT_EQ(f.Surface.Calls()[1].BrushColor, clLime);

    f.Surface.ClearCalls();
    TBitmap empty;
    // An empty bitmap yields no cells, whatever plane and position are given.
    f.Surface.DrawPictureOnPlane(TRect{0, 0, 9, 4}, &empty, cpX, 3);
    EXPECT_TRUE(f.Surface.Calls().empty());

    // A transparent picture leaves the cells of its transparent colour undrawn.
    picture.SetTransparentMode(tmFixed);
    picture.SetTransparentColor(clBlue);
    picture.SetTransparent(true);
    f.Surface.DrawPictureOnPlane(TRect{0, 0, 9, 4}, &picture, cpZ, 0);
    // With blue transparent only the red cell remains, so the log holds one call.
    ASSERT_EQ(f.Surface.Calls().size(), 1u);
    EXPECT_EQ(f.Surface.Calls()[0].BrushColor, clRed);
}

TEST(TeeCanvasDrawTest, BlendShowsTheCapturedPixelsByTransparency) {
    struct TCase {
        int Transparency;
        TColor Result;
    };
    // At 50 the alpha is 255 - round(50 * 2.55) = 128: 2.55 is a shade below itself in binary.
    for (const TCase& c : {TCase{100, clRed}, TCase{0, clBlue}, TCase{50, RGB(128, 0, 127)}}) {
        TDrawn f(10, 10);
        f.FillAll(clRed);
        // BeginBlending captures the pixels under (2, 2, 6, 6) while they are still red. The blue
        // fill then paints everywhere, and EndBlending mixes the capture back over that rectangle
        // only. Transparency 100 brings back all the red, 0 keeps the blue, and (7, 7) outside
        // stays blue in every case.
        TTeeBlend* blend = f.Surface.BeginBlending(TRect{2, 2, 6, 6}, c.Transparency);
        EXPECT_EQ(f.Surface.BlendPercent(), c.Transparency);
        f.FillAll(clBlue);
        f.Surface.EndBlending(blend);
        EXPECT_EQ(f.At(3, 3), c.Result) << "transparency " << c.Transparency;
        EXPECT_EQ(f.At(7, 7), clBlue) << "outside the blend";
    }
}

TEST(TeeCanvasDrawTest, BlendRectangleIsClampedToTheBoundsAndAtLeastOnePixel) {
    struct TCase {
        TRect In, Out;
    };
    // A rectangle wholly off the 10 x 10 bitmap shrinks to the single pixel (0, 0, 1, 1), reversed
    // corners are put in order, and an overhang is cut to the bounds.
    const TCase cases[] = {
        {{-20, -20, -5, -5}, {0, 0, 1, 1}},
        {{8, 6, 3, 2}, {3, 2, 8, 6}},
        {{5, 5, 50, 50}, {5, 5, 10, 10}},
    };
    for (const TCase& c : cases) {
        TDrawn f(10, 10);
        TTeeBlend blend(f.Surface, c.In);
        EXPECT_EQ(blend.CapturedRect(), c.Out) << Show(c.In);
        // Valid holds in all three cases, even for the rectangle that began off the bitmap.
        EXPECT_TRUE(blend.Valid());
    }
}

}  // namespace
