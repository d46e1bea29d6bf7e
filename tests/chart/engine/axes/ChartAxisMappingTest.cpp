/*
 * Checks how a chart axis turns values into pixels and back, against a stub host that supplies the
 * plot rectangle, the depth, series extremes and the fast pixel mode. Each test builds an axis on
 * the fixture's host, fixes its orientation, inversion, limits and pixel ends, and calls
 * ComputeRange before mapping, since the working figures the mapping reads are set there. Cases
 * cover linear and logarithmic scales, clamping of far values, rounding, a range of zero width,
 * the depth axis, placement by percent of the plot and pixel margins.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/rtl/RtlMath.h"
#include "tests/chart/engine/AxisHostStub.h"

namespace {

class ChartAxisMappingTest : public ::testing::Test {
protected:
    TAxisHostStub Host;
    // An axis from pixel start to end with fixed limits, its working figures computed.
    void Place(TChartAxis& axis, bool horizontal, bool inverted, int start, int end, double min,
               double max) {
        axis.SetHorizontal(horizontal);
        axis.SetInverted(inverted);
        axis.SetLimits(min, max);
        axis.SetPositions(start, end);
        // Called last, once limits and pixel ends are in place, because the working figures the
        // mapping reads come from this call.
        axis.ComputeRange();
    }
};

TEST_F(ChartAxisMappingTest, LinearMappingByOrientationAndInversion) {
    struct Case {
        bool Horizontal, Inverted;
        int Pixel25;
    };
    // Both pixel calculators must give the same pixels for values inside the range.
    for (bool fast : {false, true}) {
        Host.FastPixelMode = fast;
        // With 400 pixels for 100 units, 25 lies 100 pixels from the end its side counts from: 100
        // + 100 = 200 level, 500 - 100 = 400 upright, and inversion swaps the two.
        for (const Case& c : {Case{true, false, 200}, Case{true, true, 400},
                              Case{false, false, 400}, Case{false, true, 200}}) {
            TChartAxis axis(&Host);
            Place(axis, c.Horizontal, c.Inverted, 100, 500, 0, 100);
            EXPECT_EQ(axis.PixelOfValue(25), c.Pixel25) << c.Horizontal << c.Inverted << fast;
            // The inverse gives the limits at both ends and the value in between.
            const int low = axis.PixelOfValue(0), high = axis.PixelOfValue(100);
            EXPECT_EQ(axis.ValueAtPixel(low), 0);
            EXPECT_EQ(axis.ValueAtPixel(high), 100);
            EXPECT_EQ(axis.ValueAtPixel(c.Pixel25), 25);
            // XPixelOfValue counts as a level axis and YPixelOfValue as an upright one whatever
            // Horizontal says, so only the inversion picks their result.
            EXPECT_EQ(axis.XPixelOfValue(25), c.Inverted ? 400 : 200);
            EXPECT_EQ(axis.YPixelOfValue(25), c.Inverted ? 200 : 400);
        }
    }
}

TEST_F(ChartAxisMappingTest, FarValuesAreClampedUnlessFast) {
    TChartAxis axis(&Host);
    Place(axis, true, false, 100, 500, 0, 100);
    // Far values land on AxisPixelLimit rather than running on; 1e300 lands on the same limit as
    // 1e12.
    EXPECT_EQ(axis.PixelOfValue(1e12), AxisPixelLimit);
    EXPECT_EQ(axis.PixelOfValue(-1e12), -AxisPixelLimit);
    EXPECT_EQ(axis.PixelOfValue(1e300), AxisPixelLimit);
    axis.SetHorizontal(false);
    // Upright, large values lie toward the top, so the clamp flips sign.
    EXPECT_EQ(axis.PixelOfValue(1e12), -AxisPixelLimit);

    Host.FastPixelMode = true;
    // Called so the axis takes up the host's changed mode.
    axis.SelectPixelCalculators();
    // Still upright: -1000 is 4,000 pixels below the end at 500, with no clamp.
    EXPECT_EQ(axis.PixelOfValue(-1000), 500 + 4000);             // unclamped, vertical
    EXPECT_EQ(axis.PixelOfValue(1e300), 500 - RoundToIntLimit);  // saturates, never overflows
}

TEST_F(ChartAxisMappingTest, PixelsRoundHalvesToEven) {
    TChartAxis axis(&Host);
    Place(axis, true, false, 0, 4, 0, 8);  // half a pixel per unit
    EXPECT_EQ(axis.PixelOfValue(1), 0);    // 0.5
    EXPECT_EQ(axis.PixelOfValue(3), 2);    // 1.5
    // 2.5 goes down to 2, not up to 3, which is what sets this apart from rounding halves upward.
    EXPECT_EQ(axis.PixelOfValue(5), 2);    // 2.5
}

// Equal series extremes of 7 leave an automatic range of zero width: every value then maps to the
// middle of 100..301, (100 + 301) / 2 = 200, and any span measures 0 pixels.
TEST_F(ChartAxisMappingTest, ZeroRangeMapsToTheCentre) {
    TChartAxis axis(&Host);
    Host.SeriesMinimum = Host.SeriesMaximum = 7;
    axis.SetHorizontal(true);
    axis.SetPositions(100, 301);
    axis.ComputeRange();
    ASSERT_TRUE(axis.ZeroRange());
    EXPECT_EQ(axis.PixelOfValue(7), 200);
    EXPECT_EQ(axis.PixelOfValue(-1e9), 200);
    EXPECT_EQ(axis.ValueSizeInPixels(5), 0);
}

// From 1 to 1000 over 300 pixels each decade takes 100 pixels, so 10 lies one decade in: 100
// counted from the start, or 200 where the axis counts from its end.
TEST_F(ChartAxisMappingTest, LogarithmicMappingAndExactEnds) {
    struct Case {
        bool Horizontal, Inverted;
        int Pixel10, PixelOfZero;
        double AtStart, AtEnd;
    };
    const Case cases[] = {
        {true, false, 100, 0, 1, 1000},
        {true, true, 200, 300, 1000, 1},
        {false, false, 200, 300, 1000, 1},
        {false, true, 100, 0, 1, 1000},
    };
    for (const Case& c : cases) {
        TChartAxis axis(&Host);
        Place(axis, c.Horizontal, c.Inverted, 0, 300, 1, 1000);
        // Switched on after the limits, then the range worked out again so the mapping uses the
        // log scale.
        axis.SetLogarithmic(true);
        axis.ComputeRange();
        EXPECT_EQ(axis.PixelOfValue(10), c.Pixel10) << c.Horizontal << c.Inverted;
        // Zero and negative values have no logarithm and are put at the minimum's pixel.
        EXPECT_EQ(axis.PixelOfValue(0), c.PixelOfZero);
        EXPECT_EQ(axis.PixelOfValue(-5), c.PixelOfZero);
        // The ends are compared exactly, unlike the value in between, which is checked within a
        // tolerance.
        EXPECT_EQ(axis.ValueAtPixel(0), c.AtStart);
        EXPECT_EQ(axis.ValueAtPixel(300), c.AtEnd);
        EXPECT_NEAR(axis.ValueAtPixel(c.Pixel10), 10, 1e-9);
        // A factor of 10 spans one decade, 100 pixels.
        EXPECT_EQ(axis.ValueSizeInPixels(10), 100);
    }
}

TEST_F(ChartAxisMappingTest, DepthAxisCountsFromTheFront) {
    TChartDepthAxis axis(&Host);
    axis.SetLimits(0, 10);
    axis.PositionInChart();  // over the 50-pixel depth
    axis.ComputeRange();
    EXPECT_EQ(axis.StartPos(), 0);
    EXPECT_EQ(axis.EndPos(), 50);
    // 4 of 0..10 is 40% of 50 pixels: 20.
    EXPECT_EQ(axis.PixelOfValue(4), 20);
    EXPECT_EQ(axis.XPixelOfValue(4), 20);
}

TEST_F(ChartAxisMappingTest, PositionInChartFollowsStartAndEndPercent) {
    TChartAxis axis(&Host);
    axis.SetHorizontal(true);
    axis.SetStartPosition(25);
    axis.SetEndPosition(75);
    axis.PositionInChart();
    EXPECT_EQ(axis.StartPos(), 200);
    EXPECT_EQ(axis.EndPos(), 400);
    EXPECT_EQ(axis.CenterPos(), 300);
    axis.SetHorizontal(false);
    Host.ChartRect = TRect{0, 10, 100, 111};
    axis.PositionInChart();
    EXPECT_EQ(axis.StartPos(), 10 + 25);  // 25.25 rounds down
    EXPECT_EQ(axis.EndPos(), 10 + 76);    // 75.75 rounds up
}

TEST_F(ChartAxisMappingTest, PixelMarginsWidenTheWorkingRange) {
    struct Case {
        bool Horizontal, Inverted;
        int StartMargin, EndMargin;
        double Min, Max;
    };
    // 0..100 over 100..500 with margins of 40 and 60 pixels: 300 pixels hold 100 units, so the
    // whole axis shows 400/3 units, 40/3 of them before the start.
    const Case cases[] = {{true, false, 40, 60, -40.0 / 3, 120},
                          {false, false, 40, 60, -20, 100 + 40.0 / 3},
                          {true, true, 40, 60, -20, 100 + 40.0 / 3},
                          {true, false, 0, 0, 0, 100}};
    // Upright or inverted, the pixel start shows the high end, so the 40-pixel margin adds 40/3
    // units above 100 and the 60-pixel one 20 units below 0; zero margins leave 0..100.
    for (const Case& c : cases) {
        TChartAxis axis(&Host);
        Place(axis, c.Horizontal, c.Inverted, 100, 500, 0, 100);
        // The host's plot spans the axis' own ends, so positions read back from it stay 100 and
        // 500.
        Host.ChartRect = TRect{100, 100, 500, 500};
        axis.ApplyPixelMargins(c.StartMargin, c.EndMargin);
        EXPECT_NEAR(axis.WorkingMinimum(), c.Min, 1e-9) << c.Horizontal << c.Inverted;
        EXPECT_NEAR(axis.WorkingMaximum(), c.Max, 1e-9);
        EXPECT_EQ(axis.StartPos(), 100);  // the positions come back from the chart
        EXPECT_EQ(axis.EndPos(), 500);
        // The old range now sits inside the margins.
        const int p0 = axis.XPixelOfValue(0), p100 = axis.XPixelOfValue(100);
        // Only the level, uninverted axis counts from its start, where the old range sits at 140
        // and 440.
        if (c.Horizontal && !c.Inverted) {
            EXPECT_EQ(p0, 100 + c.StartMargin);
            EXPECT_EQ(p100, 500 - c.EndMargin);
        }
    }
}

}  // namespace
