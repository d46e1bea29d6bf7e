// The draw line and nearest point tools on a 3-D chart: their NOT-XOR figures, drawn at depth,
// go away to the last pixel when drawn again, and no mouse move asks for a drawing pass.
#include <gtest/gtest.h>

#include <vector>

#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/overlay/DrawLineTool.h"
#include "chart/tools/overlay/NearestTool.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

TEST(PointTools3D, InvertingFiguresAtDepthGoAwayWithoutADrawingPass) {
    TToolBench bench;
    bench.Chart().SetView3D(true);
    TPointSeries* series = bench.AddSeries({{10, 10}, {50, 60}, {90, 30}});
    auto* lines = bench.AddTool<TDrawLineTool>();
    auto* kept = static_cast<TDrawLine*>(lines->Lines()->Add());
    kept->SetStyle(dlRectangle);
    kept->SetX0(20);
    kept->SetY0(20);
    kept->SetX1(40);
    kept->SetY1(70);
    auto* nearest = bench.AddTool<TNearestTool>();
    nearest->SetSeries(series);
    nearest->SetFullRepaint(false);
    nearest->SetStyle(hsDiamond);
    bench.AddTool<TAnnotationTool>()->SetText("3-D");
    bench.Render();

    const std::vector<uint8_t> drawn = bench.FrontPixels();
    int64_t passes = bench.Chart().DrawPasses;
    int64_t invalidations = bench.Chart().Invalidations;
    const int x = bench.XPixel(60), y = bench.YPixel(40);
    // The nearest point's mark comes and goes with the mouse.
    bench.Move(x, y);
    EXPECT_NE(nearest->Point(), -1);
    EXPECT_NE(bench.FrontPixels(), drawn);
    bench.Leave();
    EXPECT_EQ(bench.FrontPixels(), drawn);
    EXPECT_EQ(bench.Chart().DrawPasses, passes);
    EXPECT_EQ(bench.Chart().Invalidations, invalidations);
    // A line being drawn, moved about and back to where it started.
    nearest->SetActive(false);
    passes = bench.Chart().DrawPasses;
    invalidations = bench.Chart().Invalidations;
    bench.Press(x, y);
    bench.Move(x + 40, y + 30);
    EXPECT_NE(bench.FrontPixels(), drawn);
    bench.Move(x - 25, y + 5);
    bench.Move(x, y);
    EXPECT_EQ(bench.FrontPixels(), drawn);
    EXPECT_EQ(bench.Chart().DrawPasses, passes);
    EXPECT_EQ(bench.Chart().Invalidations, invalidations);
    bench.Release(x, y);
    EXPECT_EQ(lines->Lines()->Count(), 1);
}

}  // namespace

namespace {

// On a turned 3-D chart, the mouse a few pixels beside a point as drawn marks another point.
TEST(PointTools3D, OnATurnedChartTheNearestPointIsTheOneDrawnNearTheMouse) {
    TToolBench bench;
    bench.Chart().SetView3D(true);
    bench.Chart().View3DOptions()->SetOrthogonal(false);
    bench.Chart().View3DOptions()->SetRotation(300);
    bench.Chart().View3DOptions()->SetElevation(315);
    TPointSeries* series = bench.AddSeries();
    const TColor colours[] = {clRed, clLime, clBlue, clYellow};
    for (int i = 0; i < 4; ++i) series->AddXYPoint(10 + 20 * i, 50, "", colours[i]);
    bench.Render();
    // Each point where the picture shows it: the middle of its colour.
    std::vector<TPoint> drawn;
    for (const TColor c : colours) {
        int64_t sx = 0, sy = 0, n = 0;
        for (int y = 0; y < TToolBench::Height; ++y)
            for (int x = 0; x < TToolBench::Width; ++x)
                if (bench.FrontPixel(x, y) == c) sx += x, sy += y, ++n;
        ASSERT_GT(n, 0);
        drawn.push_back(TPoint{int(sx / n), int(sy / n)});
    }
    // A small ring in a colour of its own, no line to the mouse: the mark alone shows.
    auto* nearest = bench.AddTool<TNearestTool>();
    nearest->SetSeries(series);
    nearest->SetDrawLine(false);
    nearest->SetSize(6);
    nearest->Pen()->SetStyle(psSolid);
    nearest->Pen()->SetColor(clFuchsia);
    for (int i = 0; i < 4; ++i)
        for (const TPoint off : {TPoint{0, 0}, TPoint{8, 0}, TPoint{0, 9}, TPoint{-8, 0}}) {
            SCOPED_TRACE(testing::Message()
                         << "beside point " << i << " by " << off.X << "," << off.Y);
            bench.Move(drawn[size_t(i)].X + off.X, drawn[size_t(i)].Y + off.Y);
            EXPECT_EQ(nearest->Point(), i);
            bench.Render();
            int64_t sx = 0, sy = 0, n = 0;
            for (int y = 0; y < TToolBench::Height; ++y)
                for (int x = 0; x < TToolBench::Width; ++x)
                    if (bench.FrontPixel(x, y) == clFuchsia) sx += x, sy += y, ++n;
            ASSERT_GT(n, 0) << "no mark drawn";
            EXPECT_NEAR(double(sx / n), drawn[size_t(i)].X, 3) << "the mark is off the point";
            EXPECT_NEAR(double(sy / n), drawn[size_t(i)].Y, 3) << "the mark is off the point";
        }
}

}  // namespace
