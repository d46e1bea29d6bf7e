// The extended XY series in a 3-D chart: what the error whiskers, the bubbles and the high-low
// lines draw there, against the same points drawn flat.
#include <gtest/gtest.h>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/xy/BubbleSeries.h"
#include "chart/series/xy/ErrorSeries.h"
#include "chart/series/xy/HighLowLineSeries.h"
#include "tests/chart/series/PriceChartFixture.h"

namespace {

// Fixture for drawing the same points flat and in 3-D; the tests read the canvas calls of the
// latest DrawPoints.
class XYSeries3DTest : public PriceChartFixture {
protected:
    // Switches the chart to an orthogonal 3-D view; it stays on for every later draw, so any flat
    // baseline has to be drawn before this is called.
    void View3D() {
        Chart->SetView3D(true);
        Chart->View3DOptions()->SetOrthogonal(true);
    }
};

TEST_F(XYSeries3DTest, ErrorWhiskersKeepTheirShapeAtTheirDepth) {
    auto* errors = Add<TErrorSeries>();
    errors->AddErrorPoint(100, 100, 20);
    errors->AddErrorPoint(300, 150, 10);
    errors->SetErrorStyle(essTop);
    DrawPoints(*errors);
    // The flat count of line ends is the baseline that the 3-D drawing must match.
    const size_t flat = CallsOf("LineTo").size();
    View3D();
    DrawPoints(*errors);
    const std::vector<TCanvas3DCall> moves = CallsOf("MoveTo"), ends = CallsOf("LineTo");
    ASSERT_EQ(ends.size(), flat);
    // Two points with top whiskers give four line ends in all.
    ASSERT_EQ(ends.size(), 4u);
    // The shaft stays upright, its length the error's on the axis.
    EXPECT_EQ(moves[0].Args[0], ends[0].Args[0]);
    // The error of 20 on the value 100 runs from 100 to 120 on the vertical axis.
    EXPECT_EQ(moves[0].Args[1] - ends[0].Args[1],
              errors->YValueToPixel(100) - errors->YValueToPixel(120));
}

TEST_F(XYSeries3DTest, BubblesAreSolidsOfTheirRadius) {
    auto* bubbles = Add<TBubbleSeries>();
    bubbles->AddBubble(100, 100, 20);
    bubbles->AddBubble(300, 150, 5);
    View3D();
    // Read before drawing, so the assertion below shows that drawing sized each bubble without
    // keeping that size on the pointer.
    const int stored = bubbles->Pointer()->VertSize();
    DrawPoints(*bubbles);
    EXPECT_FALSE(Canvas->Calls().empty());
    // Each bubble at its own size; the pointer keeps its own.
    const std::vector<TCanvas3DCall> solids = CallsOf("Ellipse");
    ASSERT_EQ(solids.size(), 2u);
    // The second bubble has radius 5 at 150, so its height spans the pixels from 150 to 155, twice
    // over.
    EXPECT_EQ(solids[1].Args[3] - solids[1].Args[1],
              2 * (bubbles->YValueToPixel(150) - bubbles->YValueToPixel(155)));
    EXPECT_EQ(bubbles->Pointer()->VertSize(), stored);
    // With the pointer flat, the width comes from the axis size of the first bubble's radius of
    // 20.
    bubbles->Pointer()->SetDraw3D(false);
    DrawPoints(*bubbles);
    const std::vector<TCanvas3DCall> e = CallsOf("Ellipse");
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].Args[2] - e[0].Args[0], 2 * bubbles->ResolvedVertAxis()->ValueSizeInPixels(20));
}

TEST_F(XYSeries3DTest, HighLowLinesStandAtTheFrontDepth) {
    auto* lines = Add<THighLowLineSeries>();
    lines->AddHighLow(100, 150, 100);
    // With both pointers hidden, the only line drawn is the one from 150 down to 100.
    lines->HighPointer()->SetVisible(false);
    lines->LowPointer()->SetVisible(false);
    View3D();
    DrawPoints(*lines);
    const std::vector<TCanvas3DCall> moves = CallsOf("MoveTo"), ends = CallsOf("LineTo");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(moves[0].Args[0], ends[0].Args[0]);
    EXPECT_EQ(ends[0].Args[1] - moves[0].Args[1],
              lines->YValueToPixel(100) - lines->YValueToPixel(150));
    // The line's top is projected at the series' front depth, so its X must match where the line
    // starts.
    const TPoint front = Canvas->ProjectPoint(lines->XValueToPixel(100), lines->YValueToPixel(150),
                                              lines->FrontDepth);
    EXPECT_EQ(moves[0].Args[0], front.X);
}

}  // namespace
