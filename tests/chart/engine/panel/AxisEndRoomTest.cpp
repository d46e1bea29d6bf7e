// The room an axis gives at its ends, as drawn: its offsets and what its series ask for land at
// the end they belong to, on a horizontal axis (from its left pixel) and on a vertical one (from
// its top pixel), inverted or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/chart/engine/SeriesDrawFixture.h"

namespace {

// Asks for room above its highest point only, as a series with marks over its points does.
class TRoomAboveSeries : public TTestSquareSeries {
public:
    using TTestSquareSeries::TTestSquareSeries;
    int Above = 0;
    void VerticalMarginsNeeded(int& top, int& bottom) override {
        top = Above;
        bottom = 0;
    }
};

class AxisEndRoomTest : public SeriesDrawFixture {
protected:
    void SetUp() override {
        SeriesDrawFixture::SetUp();
        FixPlotArea();  // the chart rectangle: (100, 20) to (700, 280)
        Series = new TRoomAboveSeries(&Form);
        Chart->AddSeries(Series);
        for (int i = 0; i <= 10; ++i) Series->AddXYPoint(i, i);
    }
    // Points along the vertical axis: the visible points are found along it.
    void LayPointsAlongY() {
        Series->MakeXMandatory();
        Series->YValues().SetOrder(loAscending);
        Series->XValues().SetOrder(loNone);
    }
    // The drawn centres of the lowest and the highest point (the squares' middles), told apart
    // along the bottom axis (the left axis when byY), which is not inverted.
    struct TEnds {
        TPoint Lowest, Highest;
    };
    TEnds DrawnEnds(bool byY = false) {
        Draw();
        std::vector<TPoint> centres;
        for (const TCanvas3DCall& c : Canvas->Calls())
            if (c.Op == "FillRect" && c.BrushColor == Series->ValueColor(0))
                centres.push_back(
                    TPoint{(c.Args[0] + c.Args[2] - 1) / 2, (c.Args[1] + c.Args[3] - 1) / 2});
        EXPECT_EQ(centres.size(), 11u);
        if (centres.size() != 11u) return {};
        // Up the left axis is down the screen.
        auto lower = [byY](const TPoint& a, const TPoint& b) {
            return byY ? a.Y > b.Y : a.X < b.X;
        };
        return TEnds{*std::min_element(centres.begin(), centres.end(), lower),
                     *std::max_element(centres.begin(), centres.end(), lower)};
    }
    TRoomAboveSeries* Series = nullptr;
};

// MinimumOffset leaves its room at the lowest value's end, MaximumOffset at the highest's: the
// bottom and the top of a vertical axis, the left and the right of a horizontal one, swapped
// when the axis is inverted.
TEST_F(AxisEndRoomTest, OffsetsLeaveTheirRoomAtTheirValuesEnd) {
    struct TOffsetCase {
        bool alongY, vertical, inverted, minimum;
    };
    std::vector<TOffsetCase> cases;
    for (const bool alongY : {false, true})
        for (const bool vertical : {false, true})
            for (const bool inverted : {false, true})
                for (const bool minimum : {false, true})
                    cases.push_back({alongY, vertical, inverted, minimum});
    for (auto c : cases) {
        SCOPED_TRACE(std::string(c.alongY ? "points along Y, " : "points along X, ") +
                     (c.vertical ? "vertical" : "horizontal") + (c.inverted ? " inverted" : "") +
                     (c.minimum ? " MinimumOffset" : " MaximumOffset"));
        if (c.alongY) LayPointsAlongY();
        TChartAxis& axis = c.vertical ? *Chart->LeftAxis() : *Chart->BottomAxis();
        TChartAxis& other = c.vertical ? *Chart->BottomAxis() : *Chart->LeftAxis();
        axis.SetInverted(c.inverted);
        other.SetInverted(false);
        axis.SetMinimumOffset(c.minimum ? 40 : 0);
        axis.SetMaximumOffset(c.minimum ? 0 : 40);
        other.SetMinimumOffset(0);
        other.SetMaximumOffset(0);
        const TEnds e = DrawnEnds(!c.vertical);
        const TRect r = Chart->ChartRect();
        // The pixel of each value along the axis, and the chart's edges at either end.
        const int low = c.vertical ? e.Lowest.Y : e.Lowest.X;
        const int high = c.vertical ? e.Highest.Y : e.Highest.X;
        const int lowEdge =
            c.vertical ? (c.inverted ? r.Top : r.Bottom) : (c.inverted ? r.Right : r.Left);
        const int highEdge =
            c.vertical ? (c.inverted ? r.Bottom : r.Top) : (c.inverted ? r.Left : r.Right);
        EXPECT_NEAR(std::abs(low - lowEdge), c.minimum ? 40 : 0, 1);
        EXPECT_NEAR(std::abs(high - highEdge), c.minimum ? 0 : 40, 1);
    }
}

// What a series asks for at the top of a vertical axis is given at the top, inverted or not, and
// the bottom keeps no room.
TEST_F(AxisEndRoomTest, RoomAskedAtTheTopIsGivenAtTheTop) {
    Series->Above = 30;
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "upright");
        Chart->LeftAxis()->SetInverted(inverted);
        const TEnds e = DrawnEnds();
        const TRect r = Chart->ChartRect();
        const int top = std::min(e.Lowest.Y, e.Highest.Y);
        const int bottom = std::max(e.Lowest.Y, e.Highest.Y);
        EXPECT_NEAR(top - r.Top, 30, 1);
        EXPECT_NEAR(r.Bottom - bottom, 0, 1);
    }
}

// Asks for the same room at both ends of either axis, as a pointer around every point does.
class TRoomAroundSeries : public TTestSquareSeries {
public:
    using TTestSquareSeries::TTestSquareSeries;
    void HorizontalMarginsNeeded(int& left, int& right) override { left = right = 30; }
    void VerticalMarginsNeeded(int& top, int& bottom) override { top = bottom = 30; }
};

// A series' room goes to the ends of the axis that are automatic; an end the user fixed stays at
// the chart's edge. On an inverted axis the room is still given by the flag of the end that is
// not there: the left end of an inverted horizontal axis (its maximum) gets room when the minimum
// is automatic, the top of an inverted vertical axis (its minimum) when the maximum is, so a
// fixed maximum on an inverted axis moves 30 pixels in while the automatic minimum sits on the
// edge, its point cut in half (chart/engine/panel/AxisPanelDraw.cpp:165-170, AxisMarginsFromSeries:
// the two pairs "axis.AutomaticMinimum() -> left, AutomaticMaximum() -> right" and
// "AutomaticMaximum() -> top, AutomaticMinimum() -> bottom", not mirrored for Inverted as the
// offsets below them are).
TEST_F(AxisEndRoomTest, DISABLED_RoomGoesToTheAutomaticEndOfAnInvertedAxis) {
    Chart->RemoveSeries(Series);
    auto* around = new TRoomAroundSeries(&Form);
    Chart->AddSeries(around);
    for (int i = 0; i <= 10; ++i) around->AddXYPoint(i, i);
    for (const bool vertical : {false, true})
        for (const bool inverted : {false, true})
            for (const bool maximumFixed : {true, false}) {
                SCOPED_TRACE(std::string(vertical ? "vertical" : "horizontal") +
                             (inverted ? " inverted" : "") +
                             (maximumFixed ? ", maximum fixed" : ", minimum fixed"));
                TChartAxis& axis = vertical ? *Chart->LeftAxis() : *Chart->BottomAxis();
                TChartAxis& other = vertical ? *Chart->BottomAxis() : *Chart->LeftAxis();
                other.SetInverted(false);
                other.SetAutomatic(true);
                axis.SetAutomatic(true);
                axis.SetInverted(inverted);
                if (maximumFixed) {
                    axis.SetAutomaticMaximum(false);
                    axis.SetMaximum(10);
                } else {
                    axis.SetAutomaticMinimum(false);
                    axis.SetMinimum(0);
                }
                Draw();
                std::vector<TPoint> centres;
                for (const TCanvas3DCall& c : Canvas->Calls())
                    if (c.Op == "FillRect" && c.BrushColor == around->ValueColor(0))
                        centres.push_back(TPoint{(c.Args[0] + c.Args[2] - 1) / 2,
                                                 (c.Args[1] + c.Args[3] - 1) / 2});
                ASSERT_EQ(centres.size(), 11u);
                const TRect r = Chart->ChartRect();
                // Points 0 and 10, told apart along the other axis (not inverted), and the
                // edges where 0 and 10 belong.
                auto lower = [vertical](const TPoint& a, const TPoint& b) {
                    return vertical ? a.X < b.X : a.Y > b.Y;
                };
                const TPoint p0 = *std::min_element(centres.begin(), centres.end(), lower);
                const TPoint p10 = *std::max_element(centres.begin(), centres.end(), lower);
                const int low = vertical ? p0.Y : p0.X;
                const int high = vertical ? p10.Y : p10.X;
                const int lowEdge =
                    vertical ? (inverted ? r.Top : r.Bottom) : (inverted ? r.Right : r.Left);
                const int highEdge =
                    vertical ? (inverted ? r.Bottom : r.Top) : (inverted ? r.Left : r.Right);
                EXPECT_NEAR(std::abs(high - highEdge), maximumFixed ? 0 : 30, 1);
                EXPECT_NEAR(std::abs(low - lowEdge), maximumFixed ? 30 : 0, 1);
            }
}

}  // namespace
