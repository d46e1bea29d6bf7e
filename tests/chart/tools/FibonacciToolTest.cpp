// The Fibonacci tool on the bench: arc radii as percentages of the trend line's pixel length,
// half circles for a rising trend and whole ones for a falling trend, fans reaching the series'
// last X, a vertical trend that draws no fans, copies owning their own levels, and the stream.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/tools/financial/FibonacciTool.h"
#include "platform/rtl/RtlMath.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolRoundTrip.h"

namespace {

constexpr TColor FibonacciLevelColors[] = {TColor(0x0000C0), TColor(0x00C000), TColor(0xC00000)};

struct FibonacciToolTest : ::testing::Test {
    TToolBench bench;
    TFibonacciTool* fib = bench.AddTool<TFibonacciTool>();
    FibonacciToolTest() {
        fib->SetShowLabels(false);
        fib->TrendPen()->SetVisible(false);
        for (int i = 0; i < 3; ++i)
            fib->Levels()->Level(i)->Pen()->SetColor(FibonacciLevelColors[i]);
    }
    // The chart seen in perspective, turned by rotation (elevation 340).
    void Turn(int rotation) {
        bench.Chart().SetView3D(true);
        bench.Chart().View3DOptions()->SetOrthogonal(false);
        bench.Chart().View3DOptions()->SetRotation(rotation);
        bench.Chart().View3DOptions()->SetElevation(340);
    }
    // Whether the colour is at (x, y) or one pixel around it (the arcs are rasterised).
    bool ColorNear(int x, int y, TColor color) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (bench.FrontPixel(x + dx, y + dy) == color) return true;
        return false;
    }
    void SetTrend(double x0, double y0, double x1, double y1) {
        fib->SetStartX(x0);
        fib->SetStartY(y0);
        fib->SetEndX(x1);
        fib->SetEndY(y1);
    }
    int Radius(double percent) {
        const double h = bench.Bottom().ValueSizeInPixels(std::abs(fib->EndX() - fib->StartX()));
        const double v = bench.Left().ValueSizeInPixels(std::abs(fib->EndY() - fib->StartY()));
        return RoundToInt(Hypotenuse(h, v) * percent * 0.01);
    }
};

TEST_F(FibonacciToolTest, ANewToolHasTheDefaultLevelsAndEqualEndsDrawOnlyTheTrend) {
    TFibonacciTool fresh(nullptr);
    ASSERT_EQ(fresh.Levels()->Count(), 3);
    EXPECT_EQ(fresh.Levels()->Level(0)->Value(), 38.2);
    EXPECT_EQ(fresh.Levels()->Level(1)->Value(), 50);
    EXPECT_EQ(fresh.Levels()->Level(2)->Value(), 61.8);
    EXPECT_EQ(fresh.TrendPen()->Color(), TColor(255));
    EXPECT_EQ(fresh.KindName(), "Fibonacci");
    SetTrend(30, 30, 30, 30);
    bench.Render();
    EXPECT_EQ(fib->Anchor(), (TPoint{-1, -1}));
}

TEST_F(FibonacciToolTest, ArcsAreUpperHalvesForARisingTrendAndWholeCirclesForAFallingOne) {
    const struct {
        double X0, Y0, X1, Y1;
        bool Whole;
    } cases[] = {{0, 0, 10, 10, false}, {20, 30, 30, 20, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Whole ? "falling" : "rising");
        SetTrend(c.X0, c.Y0, c.X1, c.Y1);
        bench.Render();
        const TPoint a{bench.XPixel(c.X1), bench.YPixel(c.Y1)};
        EXPECT_EQ(fib->Anchor(), a);
        const double percents[] = {38.2, 50, 61.8};
        for (int i = 0; i < 3; ++i) {
            const int r = Radius(percents[i]);
            ASSERT_GT(r, 5);
            EXPECT_TRUE(ColorNear(a.X, a.Y - r, FibonacciLevelColors[i])) << i;
            EXPECT_TRUE(ColorNear(a.X - r, a.Y, FibonacciLevelColors[i])) << i;
            EXPECT_EQ(ColorNear(a.X, a.Y + r, FibonacciLevelColors[i]), c.Whole) << i;
        }
    }
}

// Either axis inverted mirrors the picture: a rising trend's half circles stand on the far side
// of the end point from the start, away from the trend line, below it when the vertical axis
// turns the picture upside down; a falling trend keeps its whole circles.
TEST_F(FibonacciToolTest, ArcsMirrorWithAnInvertedVerticalAxis) {
    const struct {
        double X0, Y0, X1, Y1;
        bool Whole;
    } trends[] = {{20, 20, 40, 40, false}, {20, 60, 40, 40, true}};
    for (const auto& t : trends)
        for (const bool leftInverted : {false, true})
            for (const bool bottomInverted : {false, true}) {
                SCOPED_TRACE(std::string(t.Whole ? "falling, " : "rising, ") +
                             (leftInverted ? "left inverted, " : "left upright, ") +
                             (bottomInverted ? "bottom inverted" : "bottom upright"));
                SetTrend(t.X0, t.Y0, t.X1, t.Y1);
                bench.Left().SetInverted(leftInverted);
                bench.Bottom().SetInverted(bottomInverted);
                bench.Render();
                const TPoint a{bench.XPixel(t.X1), bench.YPixel(t.Y1)};
                const TPoint start{bench.XPixel(t.X0), bench.YPixel(t.Y0)};
                // The side away from the start: up when the start is below, else down.
                const int away = start.Y > a.Y ? -1 : 1;
                const double percents[] = {38.2, 50, 61.8};
                for (int i = 0; i < 3; ++i) {
                    const int r = Radius(percents[i]);
                    ASSERT_GT(r, 5);
                    const TColor color = FibonacciLevelColors[i];
                    EXPECT_TRUE(ColorNear(a.X, a.Y + away * r, color)) << i;
                    EXPECT_TRUE(ColorNear(a.X - r, a.Y, color)) << i;
                    EXPECT_TRUE(ColorNear(a.X + r, a.Y, color)) << i;
                    EXPECT_EQ(ColorNear(a.X, a.Y - away * r, color), t.Whole) << i;
                }
            }
}

// The chart seen in 3-D, turned: the trend line joins the values it was set between where the
// axes and the series they are read against are projected.
TEST_F(FibonacciToolTest, TheTrendLineJoinsItsValuesInATurned3DView) {
    const TColor trend = TColor(0x3366CC);
    fib->TrendPen()->SetVisible(true);
    fib->TrendPen()->SetColor(trend);
    fib->Levels()->Clear();
    SetTrend(20, 20, 80, 80);
    Turn(330);
    bench.Render();
    TCanvas3D& canvas = *bench.Chart().Canvas3D();
    for (const double v : {30.0, 50.0, 70.0}) {
        const TPoint at = canvas.ProjectPoint(bench.XPixel(v), bench.YPixel(v), 0);
        SCOPED_TRACE(v);
        EXPECT_TRUE(ColorNear(at.X, at.Y, trend)) << at.X << "," << at.Y;
    }
}

// Across the whole plot, each axis inverted in turn, in a view turned either way: the trend line
// is drawn whole, up to the plot's corners, where its values project.
TEST_F(FibonacciToolTest, TheTrendLineAcrossThePlotIsWholeInTurned3DViews) {
    const TColor trend = TColor(0x3366CC);
    fib->TrendPen()->SetVisible(true);
    fib->TrendPen()->SetColor(trend);
    fib->Levels()->Clear();
    SetTrend(0, 0, 100, 100);
    bench.Chart().SetView3D(true);
    bench.Chart().View3DOptions()->SetOrthogonal(false);
    bench.Chart().View3DOptions()->SetElevation(340);
    for (const int rotation : {330, 30})
        for (const int inverted : {0, 1, 2}) {
            bench.Chart().View3DOptions()->SetRotation(rotation);
            bench.Bottom().SetInverted(inverted == 1);
            bench.Left().SetInverted(inverted == 2);
            bench.Render();
            TCanvas3D& canvas = *bench.Chart().Canvas3D();
            for (const double v : {4.0, 50.0, 96.0}) {
                const TPoint at = canvas.ProjectPoint(bench.XPixel(v), bench.YPixel(v), 0);
                EXPECT_TRUE(ColorNear(at.X, at.Y, trend))
                    << "rotation " << rotation << " inverted " << inverted << " at " << v;
            }
        }
}

// The arcs too: each level's half circle passes where the flat one's top and sides project.
TEST_F(FibonacciToolTest, ArcsStandOnTheirValuesInATurned3DView) {
    SetTrend(20, 20, 40, 40);
    Turn(330);
    bench.Render();
    TCanvas3D& canvas = *bench.Chart().Canvas3D();
    const TPoint a{bench.XPixel(40), bench.YPixel(40)};
    const double percents[] = {38.2, 50, 61.8};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(percents[i]);
        const int r = Radius(percents[i]);
        for (const TPoint p : {TPoint{a.X - r, a.Y}, TPoint{a.X, a.Y - r}, TPoint{a.X + r, a.Y}}) {
            const TPoint at = canvas.ProjectPoint(p.X, p.Y, 0);
            EXPECT_TRUE(ColorNear(at.X, at.Y, FibonacciLevelColors[i])) << at.X << "," << at.Y;
        }
    }
}

TEST_F(FibonacciToolTest, FansRunFromTheStartToTheSeriesLastX) {
    fib->SetSeries(bench.AddSeries({{0, 0}, {20, 5}}));
    fib->SetDrawStyle(fsFan);
    SetTrend(0, 0, 10, 10);
    bench.Render();
    EXPECT_EQ(fib->Anchor(), (TPoint{bench.XPixel(0), bench.YPixel(0)}));
    // 38.2 keeps 61.8 % of the slope, 50 half of it, 61.8 keeps 38.2 %.
    const double ends[] = {12.36, 10, 7.64};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ColorNear(bench.XPixel(20), bench.YPixel(ends[i]), FibonacciLevelColors[i]))
            << i;
}

TEST_F(FibonacciToolTest, AVerticalTrendDrawsNoFans) {
    fib->SetDrawStyle(fsFan);
    SetTrend(30, 20, 30, 60);
    bench.Render();
    const auto withLevels = bench.FrontPixels();
    fib->Levels()->Clear();
    bench.Render();
    EXPECT_EQ(withLevels, bench.FrontPixels());
}

TEST_F(FibonacciToolTest, ACopyOwnsItsLevelsAndTheToolRoundTrips) {
    SetTrend(1, 2, 3, 4);
    fib->SetDrawStyle(fsFan);
    fib->SetLabelsAngle(45);
    static_cast<TFibonacciItem*>(fib->Levels()->Add())->SetValue(78.6);
    TFibonacciTool copy(nullptr);
    copy.Assign(fib);
    ASSERT_EQ(copy.Levels()->Count(), 4);
    EXPECT_EQ(copy.Levels()->Level(3)->Value(), 78.6);
    EXPECT_EQ(copy.EndY(), 4);
    EXPECT_EQ(copy.DrawStyle(), fsFan);
    copy.Levels()->Level(0)->Pen()->SetColor(clWhite);
    EXPECT_EQ(fib->Levels()->Level(0)->Pen()->Color(), FibonacciLevelColors[0]);
    // A level's pen tells the tool's chart to repaint.
    const int64_t before = bench.Chart().Invalidations;
    fib->Levels()->Level(1)->Pen()->SetWidth(3);
    EXPECT_GT(bench.Chart().Invalidations, before);
    ExpectToolRoundTrips(bench, *fib);
    // A black trend line, the pen's own default, comes back black rather than red.
    fib->TrendPen()->SetColor(clBlack);
    for (const bool asText : {true, false}) {
        TComponent owner(nullptr);
        auto* read = dynamic_cast<TFibonacciTool*>(ReadBackTool(bench, *fib, asText, owner));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->TrendPen()->Color(), clBlack) << asText;
    }
}

// A level of 100 % is a circle as wide as the trend line drawn: around the end point it passes
// through the start point, whichever way the axes run and on a logarithmic vertical axis too.
// On a logarithmic axis the trend's pixel height was taken as the size of the span from 1 to
// |EndY - StartY| (the distance of 75 values from 1, not the drawn distance between 5 and 80),
// so the circle missed the start.
TEST_F(FibonacciToolTest, AFullLevelPassesThroughTheStartOnEveryAxis) {
    fib->Levels()->Clear();
    fib->Levels()->Add();
    fib->Levels()->Level(0)->SetValue(100);
    fib->Levels()->Level(0)->Pen()->SetColor(FibonacciLevelColors[0]);
    SetTrend(20, 80, 60, 5);  // falling: whole circles
    for (const bool logarithmic : {false, true})
        for (const bool inverted : {false, true}) {
            SCOPED_TRACE(logarithmic ? "logarithmic vertical axis" : "linear vertical axis");
            SCOPED_TRACE(inverted ? "horizontal axis inverted" : "horizontal axis normal");
            bench.Left().SetLogarithmic(logarithmic);
            bench.Left().SetLimits(logarithmic ? 1 : 0, 100);
            bench.Bottom().SetInverted(inverted);
            bench.Render();
            const int x = bench.XPixel(20), y = bench.YPixel(80);
            EXPECT_TRUE(ColorNear(x, y, FibonacciLevelColors[0])) << x << "," << y;
        }
}

// A fan of level 0 keeps the whole of the trend's slope: it is the trend line drawn on to the
// series' last X, so it passes through the end point, whichever axis is logarithmic and either
// way it runs. On a logarithmic axis the fan's far end was placed by the slope of the values,
// and the straight line to it missed the end point the user drew the trend to.
TEST_F(FibonacciToolTest, AFanOfLevelZeroRunsAlongTheTrendOnEveryAxis) {
    fib->SetSeries(bench.AddSeries({{10, 5}, {90, 60}}));
    fib->SetDrawStyle(fsFan);
    fib->Levels()->Clear();
    fib->Levels()->Add();
    fib->Levels()->Level(0)->SetValue(0);
    fib->Levels()->Level(0)->Pen()->SetColor(FibonacciLevelColors[0]);
    SetTrend(10, 5, 50, 40);
    for (const bool horizontalLog : {false, true})
        for (const bool verticalLog : {false, true})
            for (const bool inverted : {false, true}) {
                SCOPED_TRACE(horizontalLog ? "horizontal axis logarithmic" : "horizontal linear");
                SCOPED_TRACE(verticalLog ? "vertical axis logarithmic" : "vertical linear");
                SCOPED_TRACE(inverted ? "both axes inverted" : "axes normal");
                for (TChartAxis* axis : {&bench.Bottom(), &bench.Left()}) {
                    const bool log = axis == &bench.Bottom() ? horizontalLog : verticalLog;
                    axis->SetLogarithmic(log);
                    axis->SetLimits(log ? 1 : 0, 100);
                    axis->SetInverted(inverted);
                }
                bench.Render();
                const int x = bench.XPixel(50), y = bench.YPixel(40);
                EXPECT_TRUE(ColorNear(x, y, FibonacciLevelColors[0])) << x << "," << y;
            }
}

}  // namespace
