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

// Over sixty decades the labels stand every few powers, as many as fit by the width of the
// labels at the two ends of the axis; the labels between are far wider ("0" at 1e-30 and "1E30"
// at the ends, "1,000,000,000,000,000" in the middle), so on the bottom axis they run over each
// other, and the left axis' band, measured on values stepped linearly down from the maximum, is
// too narrow for them: they start left of the panel (base 2: "1,125,899,906,842,624" from x =
// -97). The stride is measured at the ends only (chart/engine/axes/AxisLabelWalks.cpp:147-148)
// and the band by linear steps (chart/engine/axes/AxisLabelFormat.cpp:139-152,
// WidestValueLabel).
TEST(AxisLogLabelsRoomTest, DISABLED_LabelsOverManyDecadesLieInsideThePanelAndApart) {
    ExpectLogLabelsInsideAndApart({"1e-30 .. 1e30, base 10", {1e-30, 1, 1e30}, 10});
    ExpectLogLabelsInsideAndApart({"1e-30 .. 1e30, base 2", {1e-30, 1, 1e30}, 2});
}

// An axis from 3 to 7 holds no power of ten: its labels step by a tenth of the power below
// (3, 3.1, 3.2 ... 7), 41 labels on some 250 pixels, each over the next. The walk that takes
// over when no power is labelled steps without measuring the labels
// (chart/engine/axes/AxisLabelWalks.cpp:164, "v + step" with step = first / base).
TEST(AxisLogLabelsRoomTest, DISABLED_AnAxisWithoutAPowerOfItsBaseKeepsItsLabelsApart) {
    ExpectLogLabelsInsideAndApart({"3 .. 7", {3, 5, 7}, 10});
}

// With an increment of its own (1,000 over 1 .. 1,000,000) a logarithmic left axis steps its labels
// by whole multiples of the increment, as many as would fit on an even scale (100,000 apart):
// the ten labels from 100,000 to 1,000,000 all crowd into the last sixth of the axis, each over
// the next. The step is
// grown by the count of labels that fit along the axis as if its scale were even
// (chart/engine/axes/AxisLabelIncrement.cpp:106-121, NumericIncrementForLabelCount), and the
// value walk draws them without measuring (chart/engine/axes/AxisLabelWalks.cpp:106-109).
TEST(AxisLogLabelsRoomTest, DISABLED_AnAxisWithAnIncrementOfItsOwnKeepsItsLabelsApart) {
    ExpectLogLabelsInsideAndApart({"1 .. 1,000,000 by 1,000", {1, 1000, 1e6}, 10, 1000, true});
}

}  // namespace
