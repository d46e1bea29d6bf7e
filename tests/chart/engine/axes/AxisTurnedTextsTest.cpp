// Axis labels and titles written turned, read from the boxes of the texts drawn: a turn counted
// backwards (as a stored chart may hold it) draws as the same turn counted forwards, and labels
// turned at a slant stay inside the panel, on every side and at every size.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/TeeFont.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/engine/ChartStubs.h"

namespace {

const TColor TurnedTextColour = TColor(0x2060A0);

struct TTurnedTextCase {
    bool OtherSide, Vertical, Title;
};

std::string TurnedTextCaseName(const TTurnedTextCase& c) {
    return std::string(c.Title ? "title" : "labels") + " of the " +
           (c.Vertical ? (c.OtherSide ? "right" : "left") : (c.OtherSide ? "top" : "bottom")) +
           " axis";
}

// The boxes of the texts one axis writes (its labels, or its title) turned by the angle, on a
// chart 400 by 300 of one line from 0 to 4,000 across and 0 to 8,000 up.
std::vector<TRecordedText> TurnedAxisTexts(const TTurnedTextCase& c, int angle, int width = 400,
                                           int height = 300, double high = 4000) {
    TComponent form{nullptr};
    const TBareRecordedChart bare = NewBareRecordedChart(form, width, height);
    bare.Chart->SetView3D(false);
    auto* line = new TLineSeries(&form);
    bare.Chart->AddSeries(line);
    for (int i = 0; i <= 4; ++i) line->AddXYPoint(high / 4 * i, high / 2 * i);
    if (c.OtherSide) {
        line->SetHorizAxis(aTopAxis);
        line->SetVertAxis(aRightAxis);
    }
    TChart& chart = *bare.Chart;
    TChartAxis* axis = c.Vertical ? (c.OtherSide ? chart.RightAxis() : chart.LeftAxis())
                                  : (c.OtherSide ? chart.TopAxis() : chart.BottomAxis());
    if (c.Title) {
        axis->Title()->SetCaption("Title of the axis");
        axis->Title()->Font()->SetColor(TurnedTextColour);
        axis->Title()->SetAngle(angle);
    } else {
        axis->LabelsFont()->SetColor(TurnedTextColour);
        axis->SetLabelsAngle(angle);
    }
    return DrawnTextsIn(bare, TurnedTextColour);
}

const TTurnedTextCase EveryTurnedTextCase[] = {
    {false, false, false}, {true, false, false}, {false, true, false}, {true, true, false},
    {false, false, true},  {true, false, true},  {false, true, true},  {true, true, true},
};

// An axis' labels and its title turned by -90 are drawn as at 270, and by -270 as at 90: as many
// labels, each in the same place, on every side. Set by a stored chart or a program, the angle
// keeps its sign; drawn as a slant of its own, -90 would stand the bottom axis' labels up into
// the plot, spaced as if they lay level (9 where 21 stand upright), and write the bottom axis'
// title turned by -270 in the middle of the plot.
TEST(AxisTurnedTextsTest, ATurnCountedBackwardsDrawsAsTheSameTurnForwards) {
    RegisterTestChartClasses();
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (const TTurnedTextCase& c : EveryTurnedTextCase)
        for (const int angle : {270, 90}) {
            SCOPED_TRACE(TurnedTextCaseName(c) + " at " + std::to_string(angle));
            const std::vector<TRecordedText> forwards = TurnedAxisTexts(c, angle);
            const std::vector<TRecordedText> backwards = TurnedAxisTexts(c, angle - 360);
            ASSERT_FALSE(forwards.empty());
            ASSERT_EQ(forwards.size(), backwards.size());
            for (size_t i = 0; i < forwards.size(); ++i) {
                const TRect& a = forwards[i].Box;
                const TRect& b = backwards[i].Box;
                EXPECT_TRUE(std::abs(a.Left - b.Left) <= 1 && std::abs(a.Top - b.Top) <= 1 &&
                            std::abs(a.Right - b.Right) <= 1 && std::abs(a.Bottom - b.Bottom) <= 1)
                    << "\"" << forwards[i].Text << "\" at " << RectText(a) << ", at " << angle - 360
                    << " \"" << backwards[i].Text << "\" at " << RectText(b);
            }
        }
}

// Labels turned at a slant lie whole inside the panel at every size of the chart, on every side
// and whichever way they slant: turned by 45 degrees, the last label of the left axis, turned up
// from the top of the axis, would reach some 30 pixels above the panel, and the last one of the
// bottom axis past its right edge.
TEST(AxisTurnedTextsTest, LabelsAtASlantLieWholeInsideThePanelAtEverySize) {
    RegisterTestChartClasses();
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (const TTurnedTextCase& c : EveryTurnedTextCase) {
        if (c.Title) continue;
        for (const int angle : {30, 45, 135, 225, 315})
            for (int width = 200; width <= 400; width += 20) {
                const int height = width * 3 / 4;
                const std::vector<TRecordedText> labels =
                    TurnedAxisTexts(c, angle, width, height, 1000000);
                ASSERT_FALSE(labels.empty());
                for (const TRecordedText& t : labels)
                    EXPECT_TRUE(RectInside(t.Box, TRect{0, 0, width, height}))
                        << TurnedTextCaseName(c) << " at " << angle << ", " << width << " by "
                        << height << ": \"" << t.Text << "\" at " << RectText(t.Box);
            }
    }
}

// Whether a turned text's box shares area with a rectangle: no edge of either separates them.
bool TurnedTextMeets(const TRecordedText& text, const TRect& r) {
    const std::array<TRecordedText::TCorner, 4> rect{{{double(r.Left), double(r.Top)},
                                                      {double(r.Right), double(r.Top)},
                                                      {double(r.Right), double(r.Bottom)},
                                                      {double(r.Left), double(r.Bottom)}}};
    auto separated = [](const std::array<TRecordedText::TCorner, 4>& p,
                        const std::array<TRecordedText::TCorner, 4>& q) {
        for (int i = 0; i < 4; ++i) {
            const double nx = p[(i + 1) % 4].Y - p[i].Y, ny = p[i].X - p[(i + 1) % 4].X;
            double pLow = 1e300, pHigh = -1e300, qLow = 1e300, qHigh = -1e300;
            for (const auto& c : p) {
                pLow = std::min(pLow, c.X * nx + c.Y * ny);
                pHigh = std::max(pHigh, c.X * nx + c.Y * ny);
            }
            for (const auto& c : q) {
                qLow = std::min(qLow, c.X * nx + c.Y * ny);
                qHigh = std::max(qHigh, c.X * nx + c.Y * ny);
            }
            if ((nx != 0 || ny != 0) && (pHigh <= qLow || qHigh <= pLow)) return true;
        }
        return false;
    };
    return !separated(text.Corners, rect) && !separated(rect, text.Corners);
}

// An axis title turned at a slant lies beside the chart, clear of the plot and of its axis'
// labels, on every side: written from its point to one side, the title of the left axis at 45
// degrees would run across the labels and some 25 pixels into the plot, the top axis' at 315
// some 40 pixels down into it, and every side has such slants.
TEST(AxisTurnedTextsTest, ATitleAtASlantStaysBesideTheChartAndItsLabels) {
    RegisterTestChartClasses();
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    const TColor labelColour = TColor(0x20A060);
    for (const TTurnedTextCase& c : EveryTurnedTextCase) {
        if (!c.Title) continue;
        for (const int angle : {45, 135, 225, 315}) {
            SCOPED_TRACE(TurnedTextCaseName(c) + " at " + std::to_string(angle));
            TComponent form{nullptr};
            const TBareRecordedChart bare = NewBareRecordedChart(form, 500, 400);
            TChart& chart = *bare.Chart;
            chart.SetView3D(false);
            auto* line = new TLineSeries(&form);
            chart.AddSeries(line);
            for (int i = 0; i <= 4; ++i) line->AddXYPoint(1000 * i, 2000 * i);
            if (c.OtherSide) {
                line->SetHorizAxis(aTopAxis);
                line->SetVertAxis(aRightAxis);
            }
            TChartAxis* axis = c.Vertical ? (c.OtherSide ? chart.RightAxis() : chart.LeftAxis())
                                          : (c.OtherSide ? chart.TopAxis() : chart.BottomAxis());
            axis->Title()->SetCaption("Title of the axis");
            axis->Title()->Font()->SetColor(TurnedTextColour);
            axis->Title()->SetAngle(angle);
            axis->LabelsFont()->SetColor(labelColour);
            const std::vector<TRecordedText> titles = DrawnTextsIn(bare, TurnedTextColour);
            ASSERT_EQ(titles.size(), 1u);
            const TRecordedText& title = titles[0];
            EXPECT_FALSE(TurnedTextMeets(title, chart.ChartRect()))
                << "title at " << RectText(title.Box) << ", the plot "
                << RectText(chart.ChartRect());
            for (const TRecordedText& label : bare.Recorded->Texts()) {
                if (label.Colour != labelColour) continue;
                EXPECT_FALSE(TurnedTextMeets(title, label.Box))
                    << "title at " << RectText(title.Box) << " over \"" << label.Text << "\" "
                    << RectText(label.Box);
            }
        }
    }
}

}  // namespace
