// The error series: whiskers in six directions with their cross strokes, the stroke's width in
// percent or pixels, no whisker for an error of 0, the axes over the whisker ends (a negative
// bar's whisker pointing away from the origin), the colour shared with the error pen, and
// clicks within 3 pixels of a whisker.
#include <gtest/gtest.h>

#include <algorithm>

#include "chart/engine/series/SeriesCreation.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/xy/ErrorBarSeries.h"
#include "chart/series/xy/ErrorSeries.h"
#include "tests/chart/series/ChartText.h"
#include "tests/chart/series/PriceChartFixture.h"

namespace {

// Each MoveTo with its LineTo, as (x0, y0, x1, y1).
std::vector<std::vector<int>> SegmentsOf(const std::vector<TCanvas3DCall>& calls) {
    std::vector<std::vector<int>> out;
    for (size_t i = 0; i + 1 < calls.size(); ++i)
        if (calls[i].Op == "MoveTo" && calls[i + 1].Op == "LineTo")
            out.push_back(
                {calls[i].Args[0], calls[i].Args[1], calls[i + 1].Args[0], calls[i + 1].Args[1]});
    return out;
}

class ErrorSeriesTest : public PriceChartFixture {
protected:
    ErrorSeriesTest() {
        Errors = Add<TErrorSeries>();
        Errors->AddErrorPoint(200, 100, 20);
        Errors->SetErrorWidthUnits(ewuPixels);
        Errors->SetErrorWidth(10);
    }
    std::vector<std::vector<int>> Whiskers() {
        DrawPoints(*Errors);
        return SegmentsOf(Canvas->Calls());
    }
    int CentreX() const { return (Errors->BarBounds.Left + Errors->BarBounds.Right) / 2; }
    TErrorSeries* Errors;
};

TEST_F(ErrorSeriesTest, WhiskersInEveryDirection) {
    struct Case {
        TErrorSeriesStyle style;
        std::vector<std::vector<int>> expected;  // relative to (xc, yp): dx0, dy0, dx1, dy1
    };
    const Case cases[] = {
        {essTop, {{0, 0, 0, -20}, {-5, -20, 5, -20}}},
        {essBottom, {{0, 0, 0, 20}, {-5, 20, 5, 20}}},
        {essTopBottom, {{0, 0, 0, -20}, {-5, -20, 5, -20}, {0, 0, 0, 20}, {-5, 20, 5, 20}}},
        {essLeft, {{0, 0, -20, 0}, {-20, -5, -20, 5}}},
        {essRight, {{0, 0, 20, 0}, {20, -5, 20, 5}}},
        {essLeftRight, {{0, 0, -20, 0}, {-20, -5, -20, 5}, {0, 0, 20, 0}, {20, -5, 20, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Errors->SetErrorStyle(c.style);
        const std::vector<std::vector<int>> got = Whiskers();
        const int xc = CentreX(), yp = 280 - 100;
        std::vector<std::vector<int>> expected;
        for (const std::vector<int>& e : c.expected)
            expected.push_back({xc + e[0], yp + e[1], xc + e[2], yp + e[3]});
        EXPECT_EQ(got, expected);
    }
}

TEST_F(ErrorSeriesTest, StrokeWidthUnits) {
    Errors->SetErrorStyle(essTop);
    DrawPoints(*Errors);
    const int bar = Errors->BarBounds.Right - Errors->BarBounds.Left;
    ASSERT_GT(bar, 20);
    struct Case {
        int width;
        TErrorWidthUnits units;
        int stroke;
    };
    const Case cases[] = {
        {0, ewuPercent, bar},   {0, ewuPixels, bar},  // 0: the bar's whole width
        {30, ewuPixels, 30},    {50, ewuPercent, (bar + 1) / 2},
        {100, ewuPercent, bar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Errors->SetErrorWidth(c.width);
        Errors->SetErrorWidthUnits(c.units);
        EXPECT_EQ(Errors->StrokeWidth(bar), c.stroke);
        const std::vector<std::vector<int>> w = Whiskers();
        ASSERT_EQ(w.size(), 2u);
        EXPECT_EQ(w[1][2] - w[1][0], c.stroke / 2 * 2);
    }
}

TEST_F(ErrorSeriesTest, NoWhiskerForErrorZeroButTheBarStays) {
    Errors->ErrorValues().SetValue(0, 0);
    EXPECT_TRUE(Whiskers().empty());
    auto* bars = Add<TErrorBarSeries>();
    bars->AddErrorPoint(400, 100, 0);
    DrawPoints(*bars);
    EXPECT_EQ(CallsOf("Rectangle").size(), 1u);
    EXPECT_TRUE(CallsOf("LineTo").empty());
}

TEST_F(ErrorSeriesTest, ExtremesCoverTheWhiskerEnds) {
    auto* empty = Add<TErrorSeries>();
    EXPECT_EQ(empty->GetMinYValue(), 0);
    EXPECT_EQ(empty->GetMaxYValue(), 0);
    Errors->AddErrorPoint(300, 50, 5);
    EXPECT_EQ(Errors->GetMaxYValue(), 120);
    EXPECT_EQ(Errors->GetMinYValue(), 45);

    auto* bars = Add<TErrorBarSeries>();
    bars->AddErrorPoint(100, 60, 10);
    bars->AddErrorPoint(200, -40, 15);
    EXPECT_EQ(bars->GetMaxYValue(), 70);
    EXPECT_EQ(bars->GetMinYValue(), -55);
    // Bars grow from an origin of 50: the one below it carries its whisker down, to 20.
    bars->SetYOrigin(50);
    bars->Clear();
    bars->AddErrorPoint(100, 30, 10);
    bars->AddErrorPoint(200, 60, 10);
    EXPECT_EQ(bars->GetMinYValue(), 20);
    EXPECT_EQ(bars->GetMaxYValue(), 70);
}

// An error stored below 0 is an amount all the same: the whiskers reach as far as its size, and
// the automatic axis reaches their ends, so that they stand inside the chart, not far past it.
TEST_F(ErrorSeriesTest, AnErrorBelowZeroReachesAsFarAsItsSize) {
    Chart->LeftAxis()->SetAutomatic(true);
    Errors->Clear();
    Errors->AddErrorPoint(100, 100, -20);
    Errors->AddErrorPoint(300, 40, -10);
    Errors->SetErrorStyle(essTopBottom);
    const std::vector<std::vector<int>> got = Whiskers();
    ASSERT_EQ(got.size(), 8u);
    const TRect r = Chart->ChartRect();
    int highest = r.Bottom, lowest = r.Top;
    for (const std::vector<int>& w : got)
        for (const int y : {w[1], w[3]}) {
            highest = std::min(highest, y);
            lowest = std::max(lowest, y);
        }
    // The upper whisker of 100 reaches 120 at the chart's top, the lower one of 40 reaches 30
    // at its bottom.
    EXPECT_NEAR(highest, r.Top, 1);
    EXPECT_NEAR(lowest, r.Bottom, 1);
    EXPECT_EQ(got[0][1] - got[0][3], got[2][3] - got[2][1]);  // both whiskers of 100 alike
}

// On a logarithmic axis the whisker reaches the pixel of the value plus the error, not the length
// the error alone would have from 1; the lower whisker is as long.
TEST_F(ErrorSeriesTest, WhiskersOnALogarithmicAxisEndAtTheirValue) {
    Chart->LeftAxis()->SetLogarithmic(true);
    Chart->LeftAxis()->SetLimits(1, 1000);
    Errors->SetErrorStyle(essTopBottom);
    const std::vector<std::vector<int>> got = Whiskers();
    ASSERT_EQ(got.size(), 4u);
    const int yp = Errors->YValueToPixel(100);
    EXPECT_EQ(got[0][1], yp);
    EXPECT_NEAR(got[0][3], Errors->YValueToPixel(120), 1);
    EXPECT_EQ(got[2][3] - yp, yp - got[0][3]);
}

TEST_F(ErrorSeriesTest, NegativeBarsCarryTheirWhiskerDownwards) {
    Chart->LeftAxis()->SetLimits(-130, 130);
    Errors->SetActive(false);
    auto* bars = Add<TErrorBarSeries>();
    bars->AddErrorPoint(100, 60, 10);
    bars->AddErrorPoint(300, -40, 20);
    DrawPoints(*bars);
    const std::vector<std::vector<int>> w = SegmentsOf(Canvas->Calls());
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[0][3] - w[0][1], -10);  // up from the top of the positive bar
    EXPECT_EQ(w[2][3] - w[2][1], 20);   // down from the bottom of the negative one
    EXPECT_EQ(w[2][1], bars->YValueToPixel(-40));
}

TEST_F(ErrorSeriesTest, ColourCouplingOfThePlainSeriesOnly) {
    Errors->SetSeriesColor(clGreen);
    EXPECT_EQ(Errors->ErrorPen()->Color(), clGreen);
    TChartPen pen;
    pen.SetColor(clFuchsia);
    Errors->SetErrorPen(&pen);
    EXPECT_EQ(Errors->SeriesColor(), clFuchsia);
    DrawPoints(*Errors);
    EXPECT_EQ(CallsOf("LineTo")[0].PenColor, clFuchsia);

    auto* bars = Add<TErrorBarSeries>();
    bars->ErrorPen()->SetColor(clRed);
    bars->SetSeriesColor(clBlue);
    EXPECT_EQ(bars->ErrorPen()->Color(), clRed);
    bars->SetErrorPen(&pen);
    EXPECT_EQ(bars->SeriesColor(), clBlue);
}

// The clicks find the whiskers where they are drawn: at the middle of the bar, pointing away
// from the origin.
TEST_F(ErrorSeriesTest, ClicksWithinThreePixelsOfAWhisker) {
    Errors->SetErrorStyle(essTopBottom);
    DrawPoints(*Errors);
    const int c = CentreX(), d = 5;  // stroke 10 pixels
    ASSERT_NE(c, Errors->PointXPixel(0) + d);
    const int top = 280 - 120, bottom = 280 - 80, mid = 180;
    struct Case {
        int x, y, expected;
    };
    const Case cases[] = {
        {c, mid - 5, 0},          {c + 4, mid - 5, 0},      // on the shaft; 4 pixels aside: 3 + 1
        {c + 5, mid - 5, -1},     {c - d + 2, top - 3, 0},  // over the top stroke
        {c - d + 2, top - 5, -1}, {c + d - 2, bottom + 4, 0},  // under the bottom one
        {c + d + 6, top, -1},                                  // beyond the stroke's end
    };
    for (const Case& k : cases)
        EXPECT_EQ(Errors->ValueIndexAt(k.x, k.y), k.expected) << k.x << " " << k.y;
}

TEST_F(ErrorSeriesTest, ClickOnTheWhiskerOfANegativeBar) {
    Chart->LeftAxis()->SetLimits(-130, 130);
    Errors->SetActive(false);
    auto* bars = Add<TErrorBarSeries>();
    bars->AddErrorPoint(100, 60, 10);
    bars->AddErrorPoint(300, -40, 20);
    DrawPoints(*bars);
    bars->ComputeVisibleRange();
    const int c = (bars->BarBounds.Left + bars->BarBounds.Right) / 2;
    // Below the bar, on the whisker drawn down to -60; above its bar nothing.
    EXPECT_EQ(bars->ValueIndexAt(c, bars->YValueToPixel(-55)), 1);
    EXPECT_EQ(bars->ValueIndexAt(c, bars->YValueToPixel(-60)), 1);
    EXPECT_EQ(bars->ValueIndexAt(c, bars->YValueToPixel(15)), -1);
}

// In a turned 3-D view, one that shows the whiskers nearly edge-on too, a click on either end
// and the middle of each whisker line drawn finds its point.
TEST_F(ErrorSeriesTest, ClickOnAWhiskerInATurnedViewFindsItsPoint) {
    Chart->SetView3D(true);
    Chart->View3DOptions()->SetOrthogonal(false);
    Errors->SetErrorStyle(essTopBottom);
    const struct { int rotation, elevation; } views[] = {{330, 340}, {100, 340}, {260, 20}};
    for (const auto& v : views) {
        SCOPED_TRACE(std::to_string(v.rotation) + "/" + std::to_string(v.elevation));
        Chart->View3DOptions()->SetRotation(v.rotation);
        Chart->View3DOptions()->SetElevation(v.elevation);
        const std::vector<std::vector<int>> lines = Whiskers();
        ASSERT_FALSE(lines.empty());
        Draw();
        for (const std::vector<int>& l : lines)
            for (const TPoint p : {TPoint{l[0], l[1]}, TPoint{l[2], l[3]},
                                   TPoint{(l[0] + l[2]) / 2, (l[1] + l[3]) / 2}})
                EXPECT_EQ(Errors->ValueIndexAt(p.X, p.Y), 0) << "at " << p.X << "," << p.Y;
    }
}

// The room a wide error pen asks for lies at the end where the whiskers reach: an upward
// whisker's stroke at the highest value stands half a pen's width inside the plot whichever way
// the vertical axis runs: an inverted axis turns the whiskers round, and room asked at the top
// left the stroke on the plot's bottom edge, half of it beyond.
TEST_F(ErrorSeriesTest, AWideWhiskerStrokeStaysInsideThePlotOnAnInvertedAxis) {
    Errors->AddErrorPoint(300, 150, 30);  // its whisker reaches the highest value, 180
    Errors->SetErrorStyle(essTop);
    Errors->ErrorPen()->SetWidth(10);
    Chart->LeftAxis()->SetAutomatic(true);
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "upright");
        Chart->LeftAxis()->SetInverted(inverted);
        const std::vector<std::vector<int>> segments = Whiskers();
        const TRect plot = Chart->ChartRect();
        const int end = Errors->YValueToPixel(180);
        bool found = false;
        for (const std::vector<int>& s : segments)
            if (s[1] == end && s[3] == end) {  // the stroke across the whisker's end
                found = true;
                EXPECT_GE(end - 5, plot.Top);
                EXPECT_LE(end + 5, plot.Bottom);
            }
        EXPECT_TRUE(found);
    }
}

}  // namespace

namespace {

// A negative error bar carries its top whisker downwards to the lowest value the axis shows: the
// wide stroke across that end gets its room there, below the plot's lowest value (above it on an
// inverted axis), and does not hang out of the plot over the axis.
TEST_F(ErrorSeriesTest, TheWideWhiskerOfANegativeBarStaysInsideThePlot) {
    Errors->SetActive(false);
    auto* bars = Add<TErrorBarSeries>();
    bars->AddErrorPoint(100, 60, 10);
    bars->AddErrorPoint(300, -40, 20);  // its whisker reaches the lowest value, -60
    bars->ErrorPen()->SetWidth(10);
    Chart->LeftAxis()->SetAutomatic(true);
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "upright");
        Chart->LeftAxis()->SetInverted(inverted);
        DrawPoints(*bars);
        const TRect plot = Chart->ChartRect();
        const int end = bars->YValueToPixel(-60);
        bool found = false;
        for (const std::vector<int>& s : SegmentsOf(Canvas->Calls()))
            if (s[1] == end && s[3] == end) {  // the stroke across the whisker's end
                found = true;
                EXPECT_GE(end - 5, plot.Top);
                EXPECT_LE(end + 5, plot.Bottom);
            }
        EXPECT_TRUE(found);
    }
}

// Whiskers drawn sideways are measured along the horizontal axis, which reaches their ends: the
// whiskers of the first and last points and their cross strokes stay inside the plot, the axis
// upright or inverted.
TEST_F(ErrorSeriesTest, SidewaysWhiskersStayInsideThePlot) {
    Errors->Clear();
    Errors->AddErrorPoint(100, 100, 80);
    Errors->AddErrorPoint(200, 150, 80);
    Errors->AddErrorPoint(300, 120, 80);
    Chart->BottomAxis()->SetAutomatic(true);
    for (const TErrorSeriesStyle style : {essLeft, essRight, essLeftRight})
        for (const bool inverted : {false, true}) {
            SCOPED_TRACE(testing::Message() << "style " << style << (inverted ? " inverted" : ""));
            Errors->SetErrorStyle(style);
            Chart->BottomAxis()->SetInverted(inverted);
            const std::vector<std::vector<int>> segments = Whiskers();
            ASSERT_FALSE(segments.empty());
            const TRect plot = Chart->ChartRect();
            int leftmost = plot.Right, rightmost = plot.Left;
            for (const std::vector<int>& s : segments)
                for (const int x : {s[0], s[2]}) {
                    leftmost = std::min(leftmost, x);
                    rightmost = std::max(rightmost, x);
                }
            EXPECT_GE(leftmost, plot.Left);
            EXPECT_LE(rightmost, plot.Right);
        }
}

}  // namespace

namespace {

// An error series changed into an error bar series keeps the whisker directions it had (the copy
// takes the style), so it draws whiskers above and below each bar; saved and read back, the bars
// draw the same whiskers: what a user saves is what reads back.
TEST_F(ErrorSeriesTest, AnErrorSeriesChangedToBarsReadsBackWithTheWhiskersItShowed) {
    Errors->AddErrorPoint(300, 150, 30);
    Errors->SetErrorStyle(essTopBottom);
    TChartSeries* changed = Errors;
    ChangeSeriesClass(changed, &TErrorBarSeries::StaticClass());
    DrawPoints(*changed);
    const std::vector<std::vector<int>> shown = SegmentsOf(Canvas->Calls());
    ReadChartText(*Chart, ChartText(*Chart));
    ASSERT_EQ(Chart->SeriesCount(), 1);
    DrawPoints(*Chart->GetSeries(0));
    EXPECT_EQ(SegmentsOf(Canvas->Calls()), shown);
    // Bars with their whiskers on top write no style, as every file did before bars stored one:
    // such a file reads back with each point's upper whisker alone.
    ASSERT_EQ(shown.size(), 8u);
    dynamic_cast<TCustomErrorSeries&>(*Chart->GetSeries(0)).SetErrorStyle(essTop);
    const std::string older = ChartText(*Chart);
    EXPECT_EQ(older.find("ErrorStyle"), std::string::npos);
    ReadChartText(*Chart, older);
    DrawPoints(*Chart->GetSeries(0));
    EXPECT_EQ(SegmentsOf(Canvas->Calls()),
              (std::vector<std::vector<int>>{shown[0], shown[1], shown[4], shown[5]}));
}

}  // namespace

namespace {

// Sideways whiskers reach X less or plus the error on a logarithmic horizontal axis too, as the
// axis' range (widened to those ends) and the click both take them: their length is measured
// from the point's Y value instead (|Y + error| against |Y| along the horizontal axis), so a
// whisker of a point at Y = 2 runs from X = 30 to beyond X = 100, some 230 pixels past the plot's
// right edge, and those at Y = 100 barely leave their point. CustomErrorSeries.cpp:140-146
// (WhiskerOf measures Y on the X axis when the axis is logarithmic).
TEST_F(ErrorSeriesTest, SidewaysWhiskersReachTheirEndsOnALogarithmicAxis) {
    Errors->Clear();
    Errors->AddErrorPoint(10, 100, 5);
    Errors->AddErrorPoint(20, 150, 5);
    Errors->AddErrorPoint(30, 2, 5);
    Chart->BottomAxis()->SetLogarithmic(true);
    Chart->BottomAxis()->SetAutomatic(true);
    for (const TErrorSeriesStyle style : {essLeft, essRight, essLeftRight})
        for (const bool inverted : {false, true}) {
            SCOPED_TRACE(testing::Message() << "style " << style << (inverted ? " inverted" : ""));
            Errors->SetErrorStyle(style);
            Chart->BottomAxis()->SetInverted(inverted);
            const std::vector<std::vector<int>> segments = Whiskers();
            ASSERT_FALSE(segments.empty());
            // Each whisker is a line along its point's row and a stroke across it at its end.
            std::vector<int> ends, expected;
            for (const std::vector<int>& s : segments)
                if (s[0] == s[2]) ends.push_back(s[0]);
            for (int i = 0; i < Errors->Count(); ++i) {
                const double x = Errors->XValues()[i];
                if (style != essRight) expected.push_back(Errors->XValueToPixel(x - 5));
                if (style != essLeft) expected.push_back(Errors->XValueToPixel(x + 5));
            }
            std::sort(ends.begin(), ends.end());
            std::sort(expected.begin(), expected.end());
            ASSERT_EQ(ends.size(), expected.size());
            for (size_t k = 0; k < ends.size(); ++k)
                EXPECT_NEAR(ends[k], expected[k], 1) << "whisker end " << k;
            const TRect plot = Chart->ChartRect();
            for (const int x : ends) {
                EXPECT_GE(x, plot.Left);
                EXPECT_LE(x, plot.Right);
            }
        }
}

}  // namespace

namespace {

// The cross strokes that close sideways whiskers stand across the point's row, as tall as the
// whisker's stroke width (by default the width of a bar's place, here some 130 pixels): those
// of the highest and lowest points stay inside the plot, upright or inverted. With errors small
// beside the values (2 in 100 to 150) the vertical axis keeps no room for them: they reach 43
// pixels past the plot's top and bottom, beyond the 300-pixel panel (y = -23 and 323).
// CustomErrorSeries.cpp:177-190 asks room across the rows for whiskers drawn up or down only,
// and GetMaxYValue/GetMinYValue (:213-239) widen the range by the error, not by the stroke.
TEST_F(ErrorSeriesTest, TheCrossStrokesOfSidewaysWhiskersStayInsideThePlot) {
    Errors->Clear();
    Errors->AddErrorPoint(100, 100, 2);
    Errors->AddErrorPoint(200, 150, 2);
    Errors->AddErrorPoint(300, 120, 2);
    Errors->SetErrorWidthUnits(ewuPercent);
    Errors->SetErrorWidth(100);
    Chart->BottomAxis()->SetAutomatic(true);
    Chart->LeftAxis()->SetAutomatic(true);
    for (const TErrorSeriesStyle style : {essLeft, essRight, essLeftRight})
        for (const bool inverted : {false, true}) {
            SCOPED_TRACE(testing::Message() << "style " << style << (inverted ? " inverted" : ""));
            Errors->SetErrorStyle(style);
            Chart->LeftAxis()->SetInverted(inverted);
            const std::vector<std::vector<int>> segments = Whiskers();
            ASSERT_FALSE(segments.empty());
            const TRect plot = Chart->ChartRect();
            for (const std::vector<int>& s : segments)
                for (const int y : {s[1], s[3]}) {
                    EXPECT_GE(y, plot.Top);
                    EXPECT_LE(y, plot.Bottom);
                }
        }
}

}  // namespace
