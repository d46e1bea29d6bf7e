// How a bar is painted: its rectangle with and without a pen, bars that touch, the styles in
// 2-D and 3-D, degenerate bars, the darkened outline, the shadow, the relative gradient, the
// bevel, the tick lines, and which bar a click finds.
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/BarSeriesGradient.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ColorRoutines.h"
#include "chart/foundation/TeeShadow.h"
#include "tests/chart/engine/SeriesDrawFixture.h"

namespace {

// Also writes down the solids, with the surface's number of cylinder sides at that moment.
class TBarRecorder : public TRecordingCanvas3D {
public:
    // Records the cuboid as left, right, top, bottom and then the two depths, while the other
    // solids below record their bool as 0 or 1 followed by left, top, right, bottom; the expected
    // strings in the 3-D test follow these orders.
    void DrawCuboid(int l, int r, int t, int b, int z0, int z1, bool) override {
        Solids.push_back("Cuboid " + Join({l, r, t, b, z0, z1}));
    }
    // Records the surface's cylinder side count at the moment of the call, so a test can check
    // both the count used for one solid and the count restored afterwards.
    void DrawCylinder(bool v, int l, int t, int r, int b, int z0, int z1, bool) override {
        Solids.push_back("Cylinder " + Join({v, l, t, r, b, z0, z1}) + " sides " +
                         std::to_string(CylinderSides()));
    }
    void DrawPyramid(bool v, int l, int t, int r, int b, int z0, int z1, bool) override {
        Solids.push_back("Pyramid " + Join({v, l, t, r, b, z0, z1}));
    }
    void DrawCone(bool v, int l, int t, int r, int b, int z0, int z1, bool, int) override {
        Solids.push_back("Cone " + Join({v, l, t, r, b, z0, z1}));
    }
    // Space-separated decimals with no leading or trailing space; an empty list gives an empty
    // string.
    static std::string Join(std::initializer_list<int> args) {
        std::string s;
        for (int a : args) s += (s.empty() ? "" : " ") + std::to_string(a);
        return s;
    }
    std::vector<std::string> Solids;
};

// Formats a rectangle as Left Top Right Bottom, the order used in the expected "Rectangle"
// strings.
std::string BarRecorderArgs(const TRect& r) {
    return TBarRecorder::Join({r.Left, r.Top, r.Right, r.Bottom});
}

class BarSeriesDrawTest : public SeriesDrawFixture {
protected:
    void SetUp() override {
        SeriesDrawFixture::SetUp();
        // The raw pointers are taken before the move, because the unique_ptr is empty once the
        // chart owns the canvas.
        auto canvas = std::make_unique<TBarRecorder>();
        Recorder = canvas.get();
        Canvas = canvas.get();
        Chart->ReplaceCanvas(std::move(canvas));
        Canvas->SetBufferedDisplay(false);
        FixPlotArea();
        Bars->Marks()->SetVisible(false);
        Chart->AddSeries(Bars);
        // Point 2 is zero so that one bar has no height; point 1 at 8 is the tallest.
        for (double v : {4.0, 8.0, 0.0, 6.0}) Bars->AddValue(v);
        // Limits of -2..10 keep both the origin 0 and the top value 8 inside the axis, so Py(0)
        // and Py(8) are plain pixels in the plot.
        Chart->LeftAxis()->SetLimits(-2, 10);
        Bars->SetSeriesColor(0x336699);
    }
    // Draws the chart, then point index alone.
    void DrawBar(int index) {
        // The full draw computes the layout that DrawValue relies on; clearing afterwards leaves
        // only what the single bar paints.
        Draw();
        Canvas->ClearCalls();
        Recorder->Solids.clear();
        Bars->DrawValue(index);
    }
    // Uses the layout of the most recent Draw, so callers draw before asking.
    TRect RectOf(int index) {
        TRect r;
        Bars->CalcBarRect(index, r);
        return r;
    }
    int Py(double y) const { return Chart->LeftAxis()->PixelOfValue(y); }

    TBarSeries* Bars = new TBarSeries(&Form);
    TBarRecorder* Recorder = nullptr;
};

TEST_F(BarSeriesDrawTest, BarRectangleWithAndWithoutPen) {
    Draw();
    const int x = Bars->PointXPixel(1), size = Bars->BarSize();
    // With the pen visible, the rectangle ends one pixel right of x + size and stops at the
    // origin's pixel.
    EXPECT_EQ(RectOf(1), (TRect{x, Py(8), x + size + 1, Py(0)}));
    // Without an outline the fill covers the pixels the outline would have taken.
    Bars->Pen()->SetVisible(false);
    EXPECT_EQ(RectOf(1), (TRect{x, Py(8), x + size + 2, Py(0) + 1}));
    // At 100 percent each bar reaches the next one's start (less half the pen).
    Bars->Pen()->SetVisible(true);
    Bars->Pen()->SetWidth(2);
    Bars->SetBarWidthPercent(100);
    Draw();
    // The "+ 1 - 1" shows the terms: with a pen of width 2, bar 1's right edge lands exactly on
    // bar 2's left pixel. The last bar has no neighbour, so its own size gives the end.
    EXPECT_EQ(RectOf(1).Right, Bars->PointXPixel(2) + 1 - 1);
    EXPECT_EQ(RectOf(3).Right, Bars->PointXPixel(3) + Bars->BarSize() + 1 - 1);
}

TEST_F(BarSeriesDrawTest, FlatStylesIn2D) {
    Draw();
    const TRect r = RectOf(1);
    // Integer halves, e.g. Left 100 and Right 113 give mid 106.
    const int mid = (r.Left + r.Right) / 2, top = r.Top, bottom = r.Bottom;
    const int middle = (top + bottom) / 2;
    auto args = [](std::initializer_list<int> a) { return std::vector<int>(a); };
    struct {
        TBarStyle style;
        std::string op;
        std::vector<int> args;
    } cases[] = {
        {bsRectangle, "Rectangle", args({r.Left, top, r.Right, bottom})},
        {bsPyramid, "Polygon", args({r.Left, bottom, mid, top, r.Right, bottom})},
        {bsInvPyramid, "Polygon", args({r.Left, top, mid, bottom, r.Right, top})},
        {bsCone, "Polygon", args({r.Left, bottom, mid, top, r.Right, bottom})},
        {bsEllipse, "Ellipse", args({r.Left, top, r.Right, bottom})},
        {bsDiamond, "Polygon", args({mid, top, r.Right, middle, mid, bottom, r.Left, middle})},
        {bsCilinder, "Rectangle", args({r.Left, top, r.Right, bottom})},
    };
    // For each style only the first call is compared. In 2-D a cone draws the same triangle as a
    // pyramid, and a cylinder draws the same rectangle as a plain bar.
    for (const auto& c : cases) {
        Bars->SetBarStyle(c.style);
        DrawBar(1);
        // ASSERT ends the test before front() can be called on an empty list.
        ASSERT_FALSE(Canvas->Calls().empty()) << "style " << c.style;
        EXPECT_EQ(Canvas->Calls().front().Op, c.op) << "style " << c.style;
        EXPECT_EQ(Canvas->Calls().front().Args, c.args) << "style " << c.style;
    }
    // The slanted cube is a rectangle split at its middle.
    Bars->SetBarStyle(bsSlantCube);
    DrawBar(1);
    EXPECT_EQ(
        Ops({"Rectangle", "MoveTo", "LineTo"}),
        (std::vector<std::string>{"Rectangle " + BarRecorderArgs(r),
                                  "MoveTo " + std::to_string(mid) + " " + std::to_string(top),
                                  "LineTo " + std::to_string(mid) + " " + std::to_string(bottom)}));
}

TEST_F(BarSeriesDrawTest, SolidsIn3DAndTheSlantCubeKeepsTheSurfaceSides) {
    Chart->SetView3D(true);
    Bars->SetBarStyle(bsSlantCube);
    DrawBar(1);
    // Guarantees Solids[0] exists. The slant cube is drawn as a four-sided cylinder, and the check
    // on the next lines shows the surface is back at 16 sides afterwards.
    ASSERT_EQ(Recorder->Solids.size(), 1u);
    EXPECT_NE(Recorder->Solids[0].find("sides 4"), std::string::npos) << Recorder->Solids[0];
    EXPECT_EQ(Canvas->CylinderSides(), 16);
    const TRect r = RectOf(1);
    struct {
        TBarStyle style;
        std::string solid;
    } cases[] = {
        {bsRectangle, "Cuboid " + TBarRecorder::Join({r.Left, r.Right, r.Top, r.Bottom,
                                                      Bars->FrontDepth, Bars->BackDepth})},
        {bsPyramid, "Pyramid " + TBarRecorder::Join({1, r.Left, r.Top, r.Right, r.Bottom,
                                                     Bars->FrontDepth, Bars->BackDepth})},
        {bsInvCone, "Cone " + TBarRecorder::Join({1, r.Left, r.Bottom, r.Right, r.Top,
                                                  Bars->FrontDepth, Bars->BackDepth})},
    };
    // The inverted cone passes bottom before top, which turns the solid upside down, while the
    // pyramid passes top first.
    for (const auto& c : cases) {
        Bars->SetBarStyle(c.style);
        DrawBar(1);
        EXPECT_EQ(Recorder->Solids, std::vector<std::string>{c.solid}) << "style " << c.style;
    }
}

TEST_F(BarSeriesDrawTest, AZeroHeightBarIsALineInTheBrushColour) {
    // Point 2 is 0, so its top and bottom are both Py(0). It is drawn as a horizontal line from x
    // to x + size + 1 with no rectangle, and the pen takes the series colour.
    DrawBar(2);
    const int x = Bars->PointXPixel(2);
    EXPECT_EQ(Ops({"Rectangle", "MoveTo", "LineTo"}),
              (std::vector<std::string>{"MoveTo " + std::to_string(x) + " " + std::to_string(Py(0)),
                                        "LineTo " + std::to_string(x + Bars->BarSize() + 1) + " " +
                                            std::to_string(Py(0))}));
    EXPECT_EQ(Canvas->Calls().back().PenColor, 0x336699);
}

TEST_F(BarSeriesDrawTest, DarkPenDarkensTheOutlineInThePointsColour) {
    Bars->SetDarkPen(130);
    DrawBar(1);
    ASSERT_FALSE(Canvas->Calls().empty());
    // The outline is a darkened copy of the point's colour, while the fill keeps the colour
    // unchanged.
    EXPECT_EQ(Canvas->Calls().front().PenColor, DarkenColor(0x336699, 125));
    EXPECT_EQ(Canvas->Calls().front().BrushColor, 0x336699);
}

TEST_F(BarSeriesDrawTest, AStyleBeyondTheLastDrawsNothing) {
    Bars->TickLines()->SetVisible(true);
    // Every point is given style 13. With tick lines visible, an empty call list shows that
    // neither the bar nor its ticks are drawn.
    Bars->OnGetBarStyle = [](TCustomBarSeries&, int, TBarStyle& style) {
        style = static_cast<TBarStyle>(13);
    };
    DrawBar(1);
    EXPECT_TRUE(Canvas->Calls().empty());
}

TEST_F(BarSeriesDrawTest, TickLinesCrossTheBarStrictlyInside) {
    Bars->TickLines()->SetVisible(true);
    Bars->TickLines()->SetColor(clRed);
    Chart->SetAxisVisible(true);  // the axis walk registers the ticks
    Chart->LeftAxis()->SetIncrement(2);
    DrawBar(1);
    const TRect r = RectOf(1);
    std::vector<std::string> expected;
    // The strict comparisons leave out ticks lying exactly on the bar's top or bottom edge.
    for (int tick : Chart->LeftAxis()->TickPositions())
        if (tick > r.Top && tick < r.Bottom) {
            expected.push_back("MoveTo " + std::to_string(r.Left) + " " + std::to_string(tick));
            expected.push_back("LineTo " + std::to_string(r.Right) + " " + std::to_string(tick));
        }
    // Guards against the equality below passing with nothing on either side.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(Ops({"MoveTo", "LineTo"}), expected);
}

TEST_F(BarSeriesDrawTest, ShadowIsTheBarShiftedInTheShadowColour) {
    Bars->Shadow()->SetSmooth(false);
    DrawBar(1);
    // With the shadow at its default size, only the bar's own rectangle is drawn.
    EXPECT_EQ(Ops({"Rectangle"}).size(), 1u) << "a shadow of size 0 draws nothing";
    Bars->Shadow()->SetHorizSize(3);
    Bars->Shadow()->SetVertSize(2);
    DrawBar(1);
    const TRect r = RectOf(1);
    EXPECT_EQ(
        Ops({"Rectangle"}),
        (std::vector<std::string>{
            "Rectangle " + BarRecorderArgs(TRect{r.Left + 3, r.Top + 2, r.Right + 3, r.Bottom}),
            "Rectangle " + BarRecorderArgs(r)}));
    EXPECT_EQ(Canvas->Calls().front().BrushColor, 0x808080);
    EXPECT_EQ(Canvas->Calls().back().BrushColor, 0x336699);
    EXPECT_EQ(Bars->Pen()->Color(), clBlack) << "the pen's colour comes back";
}

TEST_F(BarSeriesDrawTest, RelativeGradientEndsBetweenStartAndPointColour) {
    Bars->SetBarStyle(bsRectGradient);
    Bars->Gradient()->SetStartColor(clWhite);
    // With one colour for all points, every point's colour is red, the end colour used when the
    // gradient is not relative.
    Bars->SetColorEachPoint(false);
    Bars->SetSeriesColor(clRed);
    DrawBar(3);
    EXPECT_EQ(Bars->Gradient()->EndColor(), clRed) << "not relative: the point's colour";
    Bars->Gradient()->SetRelative(true);
    // Value 4 of 0..8: halfway, each channel from 255 towards the red point's 0 (255 - 127.5,
    // the half to the even neighbour).
    DrawBar(0);
    EXPECT_EQ(Bars->Gradient()->EndColor(), RGB(255, 127, 127));
    // The values run from 0 to 8: the maximum, 8, gives the full point colour, and the minimum, 0,
    // gives the start colour.
    DrawBar(1);
    EXPECT_EQ(Bars->Gradient()->EndColor(), clRed);
    DrawBar(2);
    EXPECT_EQ(Bars->Gradient()->EndColor(), clWhite);
}

TEST_F(BarSeriesDrawTest, BevelLightensTheUpperLeftAndDarkensTheLowerRight) {
    struct TBevelRecorder : TBarRecorder {
        // Captures the bevel frame's rectangle, its two colours and its width, without painting
        // anything.
        void DrawBevelFrame(TRect& r, TColor a, TColor b, int w) override {
            Bevel = {r.Left, r.Top, r.Right, r.Bottom, int(a), int(b), w};
        }
        std::vector<int> Bevel;
    };
    auto canvas = std::make_unique<TBevelRecorder>();
    TBevelRecorder* bevel = canvas.get();
    // Replaces the canvas the same way SetUp does, pointing both pointers at the new recorder
    // before ownership moves, and turning buffering off again for the new surface.
    Chart->ReplaceCanvas(std::move(canvas));
    Recorder = bevel;
    Canvas = bevel;
    Canvas->SetBufferedDisplay(false);
    Bars->SetBarStyle(bsBevel);
    Bars->SetBevelSize(3);
    DrawBar(1);
    const TRect r = RectOf(1);
    // The frame sits one pixel inside the bar on every side. It uses a lightened and a darkened
    // copy of the series colour, and its width is the bevel size of 3.
    EXPECT_EQ(bevel->Bevel, (std::vector<int>{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1,
                                              int(LightenColor(0x336699, 128)),
                                              int(DarkenColor(0x336699, 64)), 3}));
}

TEST_F(BarSeriesDrawTest, ClicksFindTheBarUnderThem) {
    Draw();
    // Brings the visible point range up to date before ValueIndexAt is asked.
    Bars->ComputeVisibleRange();
    const TRect r = RectOf(1);
    const int mid = (r.Left + r.Right) / 2;
    struct {
        TBarStyle style;
        TPoint point;
        int index;
    } cases[] = {
        {bsRectangle, {mid, (r.Top + r.Bottom) / 2}, 1},
        {bsRectangle, {r.Left + 1, r.Top + 1}, 1},
        {bsRectangle, {mid, r.Top - 3}, -1},
        {bsPyramid, {mid, r.Top + 2}, 1},
        {bsPyramid, {r.Left + 1, r.Top + 2}, -1},    // beside the apex
        {bsInvPyramid, {r.Left + 1, r.Top + 2}, 1},  // under the wide top
        {bsEllipse, {r.Left + 1, r.Top + 1}, -1},
    };
    // -1 means no bar was found. A point near the top-left corner is outside an ellipse's curve
    // and beside a pyramid's apex, but inside an inverted pyramid's wide top.
    for (const auto& c : cases) {
        Bars->SetBarStyle(c.style);
        EXPECT_EQ(Bars->ValueIndexAt(c.point.X, c.point.Y), c.index)
            << "style " << c.style << " at " << c.point.X << "," << c.point.Y;
    }
}

}  // namespace
