// The labels of a logarithmic axis, read from the boxes of the texts drawn: whatever decades the
// values span and whichever axis is logarithmic, each label lies whole inside the panel and clear
// of every other, at several sizes of the chart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/TeeFont.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/engine/ChartStubs.h"

namespace {

const TColor LogLabelColour = TColor(0x2060A0);

struct TLogLabelsCase {
    const char* Name;
    std::vector<double> Values;
    double Base;
    double Increment = 0;
    bool LeftOnly = false;
};

// Checks the labels of one logarithmic axis (the other axis writes none) at widths 300 to 500.
void ExpectLogLabelsInsideAndApart(const TLogLabelsCase& c) {
    RegisterTestChartClasses();
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (const bool horizontal : {true, false})
        for (const bool inverted : {false, true}) {
            if (horizontal && c.LeftOnly) continue;
            for (int width = 300; width <= 500; width += 50) {
                const int height = width * 4 / 5;
                SCOPED_TRACE(std::string(c.Name) + (horizontal ? ", bottom axis" : ", left axis") +
                             (inverted ? ", inverted, " : ", ") + std::to_string(width) + " by " +
                             std::to_string(height));
                TComponent form{nullptr};
                const TBareRecordedChart bare = NewBareRecordedChart(form, width, height);
                TChart& chart = *bare.Chart;
                chart.SetView3D(false);
                auto* line = new TLineSeries(&form);
                chart.AddSeries(line);
                TChartAxis& axis = horizontal ? *chart.BottomAxis() : *chart.LeftAxis();
                (horizontal ? chart.LeftAxis() : chart.BottomAxis())->SetLabels(false);
                axis.SetLogarithmicBase(c.Base);
                axis.SetLogarithmic(true);
                axis.SetInverted(inverted);
                axis.SetIncrement(c.Increment);
                axis.LabelsFont()->SetColor(LogLabelColour);
                for (size_t i = 0; i < c.Values.size(); ++i)
                    line->AddXYPoint(horizontal ? c.Values[i] : double(i),
                                     horizontal ? double(i) : c.Values[i]);
                const std::vector<TRecordedText> labels = DrawnTextsIn(bare, LogLabelColour);
                ASSERT_GE(labels.size(), 2u);
                ExpectInsideAndApart(labels, TRect{0, 0, width, height}, 0);
            }
        }
}

// Over sixty decades the labels stand every few powers, as many as keep apart: the labels in the
// middle are far wider than those at the ends ("0" at 1e-30 and "1E30" at the ends,
// "1,000,000,000,000,000" in the middle), and the left axis' band must hold the widest of them
// (base 2: "1,125,899,906,842,624"), not only those a linear step would write.
TEST(AxisLogLabelsRoomTest, LabelsOverManyDecadesLieInsideThePanelAndApart) {
    ExpectLogLabelsInsideAndApart({"1e-30 .. 1e30, base 10", {1e-30, 1, 1e30}, 10});
    ExpectLogLabelsInsideAndApart({"1e-30 .. 1e30, base 2", {1e-30, 1, 1e30}, 2});
}

// An axis from 3 to 7 holds no power of ten: its labels step by a tenth of the power below
// (3, 3.1, 3.2 ... 7), 41 candidates on some 250 pixels; those that would meet one already
// written are left out.
TEST(AxisLogLabelsRoomTest, AnAxisWithoutAPowerOfItsBaseKeepsItsLabelsApart) {
    ExpectLogLabelsInsideAndApart({"3 .. 7", {3, 5, 7}, 10});
}

// With an increment of its own (1,000 over 1 .. 1,000,000) a logarithmic left axis steps its labels
// by whole multiples of the increment, as many as would fit on an even scale (100,000 apart):
// the ten labels from 100,000 to 1,000,000 lie in the last sixth of the axis, where those that
// would meet one already written are left out.
TEST(AxisLogLabelsRoomTest, AnAxisWithAnIncrementOfItsOwnKeepsItsLabelsApart) {
    ExpectLogLabelsInsideAndApart({"1 .. 1,000,000 by 1,000", {1, 1000, 1e6}, 10, 1000, true});
}

}  // namespace

namespace {

// Alternate labels of a logarithmic axis from 3 to 7 (no power of ten on it: its labels a tenth
// apart) keep apart in each of their two rows, on every side, level or upright, at every size:
// with the rows taken as holding neighbours apart, the label two steps on, in the same row, is
// written over the one before ("4.7" over "4.9", up to 31 pairs on a 300-pixel chart, still 8 at
// 500). AxisLabelInPanel.cpp:67 leaves out no label that meets one written once the labels
// alternate.
TEST(AxisLogLabelsRoomTest, AlternateLabelsKeepApartInEachRow) {
    RegisterTestChartClasses();
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    const char* sides[] = {"bottom", "top", "left", "right"};
    for (int side = 0; side < 4; ++side)
        for (const int angle : {0, 90})
            for (int width = 300; width <= 500; width += 50) {
                const bool horizontal = side < 2, other = side % 2 == 1;
                const int height = width * 4 / 5;
                SCOPED_TRACE(std::string(sides[side]) + " axis, labels at " +
                             std::to_string(angle) + ", " + std::to_string(width) + " by " +
                             std::to_string(height));
                TComponent form{nullptr};
                const TBareRecordedChart bare = NewBareRecordedChart(form, width, height);
                TChart& chart = *bare.Chart;
                chart.SetView3D(false);
                auto* line = new TLineSeries(&form);
                chart.AddSeries(line);
                if (other) {
                    line->SetHorizAxis(aTopAxis);
                    line->SetVertAxis(aRightAxis);
                }
                TChartAxis* axes[] = {chart.BottomAxis(), chart.TopAxis(), chart.LeftAxis(),
                                      chart.RightAxis()};
                TChartAxis& axis = *axes[side];
                axes[horizontal ? (other ? 3 : 2) : (other ? 1 : 0)]->SetLabels(false);
                axis.SetLogarithmic(true);
                axis.SetLabelsAngle(angle);
                axis.SetLabelsAlternate(true);
                axis.LabelsFont()->SetColor(LogLabelColour);
                const double values[] = {3, 5, 7};
                for (int i = 0; i < 3; ++i)
                    line->AddXYPoint(horizontal ? values[i] : i, horizontal ? i : values[i]);
                const std::vector<TRecordedText> labels = DrawnTextsIn(bare, LogLabelColour);
                ASSERT_GE(labels.size(), 2u);
                ExpectInsideAndApart(labels, TRect{0, 0, width, height}, 0);
            }
}

}  // namespace
