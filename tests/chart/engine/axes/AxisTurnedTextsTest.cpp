// Axis labels and titles written turned, read from the boxes of the texts drawn: a turn counted
// backwards (as a stored chart may hold it) draws as the same turn counted forwards, and labels
// turned at a slant stay inside the panel, on every side and at every size.
#include <gtest/gtest.h>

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
// labels, each in the same place, on every side. Set by a stored chart or a program (the angle
// keeps its sign), -90 is written left-aligned as a slant no case of the text routine names:
// the labels of the bottom axis stand up into the plot and are spaced as if they lay level (9
// where 21 stand upright), and the bottom axis' title turned by -270 is written in the middle of
// the plot. The angle keeps its sign when set (chart/engine/axes/AxisLabelOptions.cpp:51,
// chart/engine/axes/AxisTitle.cpp:19) and the text routine and the label measures know only the
// angles 0 to 359 (chart/engine/axes/AxisTexts.cpp:251, the switch of AlignTextToAxis;
// chart/engine/axes/AxisLabelFormat.cpp:33, RunsAcross, which LabelExtent asks at :116).
TEST(AxisTurnedTextsTest, DISABLED_ATurnCountedBackwardsDrawsAsTheSameTurnForwards) {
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

// Labels turned by 45 degrees lie whole inside the panel at every size of the chart: the last
// label of the left axis, turned up from the top of the axis, reaches some 30 pixels above the
// panel, and the last one of the bottom axis past its right edge. Only labels written level or
// upright are kept inside the panel along the axis (chart/engine/axes/AxisLabelInPanel.cpp:14,
// "angle % 90 != 0" returns at once); the layout gives the band across the axis its room only.
TEST(AxisTurnedTextsTest, DISABLED_LabelsAtASlantLieWholeInsideThePanelAtEverySize) {
    RegisterTestChartClasses();
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (const TTurnedTextCase& c : EveryTurnedTextCase) {
        if (c.Title) continue;
        for (int width = 200; width <= 400; width += 20) {
            const int height = width * 3 / 4;
            const std::vector<TRecordedText> labels =
                TurnedAxisTexts(c, 45, width, height, 1000000);
            ASSERT_FALSE(labels.empty());
            for (const TRecordedText& t : labels)
                EXPECT_TRUE(RectInside(t.Box, TRect{0, 0, width, height}))
                    << TurnedTextCaseName(c) << ", " << width << " by " << height << ": \""
                    << t.Text << "\" at " << RectText(t.Box);
        }
    }
}

}  // namespace
