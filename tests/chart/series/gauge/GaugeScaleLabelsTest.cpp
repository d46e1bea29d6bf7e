// The scale labels of the three gauges with a scale (dial, linear, needle), read from the boxes
// of the texts drawn at the sizes a dashboard gives them, with every label option and a range
// reaching below zero: each is written whole on the panel and clear of the others.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/foundation/TeeFont.h"
#include "chart/series/gauge/CircularGauge.h"
#include "chart/series/gauge/GaugeSeries.h"
#include "chart/series/gauge/LinearGauge.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

namespace {

const TColor ScaleLabelColour = TColor(0x3B1E6C);
// The panels a gauge is shown on, from a dashboard's small tile to a window's worth.
const int ScaleLabelWidths[] = {200, 320, 520};

// Draws the chart and checks its scale labels. Four pixels shared across are the line's leading
// and the digits' open space, not a text over another.
void ExpectScaleLabelsApartOnThePanel(const TBareRecordedChart& bare) {
    const std::vector<TRecordedText> labels = DrawnTextsIn(bare, ScaleLabelColour);
    ASSERT_GE(labels.size(), 2u);
    ExpectInsideAndApart(labels, TRect{0, 0, bare.Chart->Width(), bare.Chart->Height()}, 4);
}

// The same for labels written at a slant: each whole on the panel, and no two whose turned boxes
// overlap (their upright bounds may meet while the glyphs stand apart).
void ExpectTurnedScaleLabelsApartOnThePanel(const TBareRecordedChart& bare) {
    const std::vector<TRecordedText> labels = DrawnTextsIn(bare, ScaleLabelColour);
    ASSERT_GE(labels.size(), 2u);
    const TRect panel{0, 0, bare.Chart->Width(), bare.Chart->Height()};
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_TRUE(RectInside(labels[i].Box, panel))
            << "\"" << labels[i].Text << "\" " << RectText(labels[i].Box);
        for (size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(RecordedTextsOverlap(labels[i], labels[j]))
                << "\"" << labels[i].Text << "\" over \"" << labels[j].Text << "\"";
    }
}

// Shows a new gauge of the class on a panel of the width, three quarters as high, set up by the
// test, with its scale labels in the colour they are found by, and checks them.
template <class TGauge, class TSetUp>
void ExpectGaugeScaleLabels(
    int width, TSetUp setUp,
    void (*expect)(const TBareRecordedChart&) = ExpectScaleLabelsApartOnThePanel) {
    TComponent form{nullptr};
    const TBareRecordedChart bare = NewBareRecordedChart(form, width, width * 3 / 4);
    auto* gauge = new TGauge(&form);
    bare.Chart->AddSeries(gauge);
    setUp(*gauge);
    gauge->ScaleAxis()->LabelsFont()->SetColor(ScaleLabelColour);
    expect(bare);
}

// What a case is: the panel's width and where the labels are written, then the rest.
std::string LabelsTrace(int width, bool inside, const std::string& rest) {
    return std::to_string(width) + " wide, labels " + (inside ? "inside" : "outside") + rest;
}

// A dial at every panel width, its labels inside the scale and outside, on a range from 0 and on
// one from -100.
template <class TCheck>
void ForEachDialCase(TCheck check) {
    for (const int width : ScaleLabelWidths)
        for (const bool inside : {true, false})
            for (const double minimum : {0.0, -100.0}) {
                SCOPED_TRACE(LabelsTrace(width, inside, ", from " + std::to_string(int(minimum))));
                check(width, inside, minimum);
            }
}

// A dial's upright labels stand at fixed angles round the scale, as many as the range holds
// increments: on the dial of a 200-pixel panel "30" would be written over "40", and on a range
// of twenty-one marks "-100" over "-90", inside the scale or outside it, were a label that meets
// one already written not left out.
TEST(GaugeScaleLabelsTest, DialLabelsLieApartOnThePanelAtEverySize) {
    const TSeriesLibraryStartup library;
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    ForEachDialCase([](int width, bool inside, double minimum) {
        ExpectGaugeScaleLabels<TCircularGauge>(width, [&](TCircularGauge& dial) {
            dial.SetMinimum(minimum);
            dial.SetRotateLabels(false);
            dial.SetLabelsInside(inside);
        });
    });
}

// Turned along the rim (the default), a dial's labels stand as many as the range holds
// increments too: on the dial of a 200-pixel panel "-90" would be written over "-100" and each
// over the next, inside the scale or outside it, were a turned label not left out as an
// upright one is where it meets one already written.
TEST(GaugeScaleLabelsTest, TurnedDialLabelsLieApartOnThePanelAtEverySize) {
    const TSeriesLibraryStartup library;
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    ForEachDialCase([](int width, bool inside, double minimum) {
        ExpectGaugeScaleLabels<TCircularGauge>(
            width,
            [&](TCircularGauge& dial) {
                dial.SetMinimum(minimum);
                dial.SetLabelsInside(inside);
            },
            ExpectTurnedScaleLabelsApartOnThePanel);
    });
}

// A linear gauge writes a label at each tenth of its range: on a small panel, or with labels as
// wide as "-1,000", each would run over the next ("-1,000" over "-890" on a 320-pixel panel; the
// vertical gauge's rows, 8 pixels apart on a 200-pixel panel, "100" over "90"), were a label
// that meets one already written not left out.
TEST(GaugeScaleLabelsTest, LinearGaugeLabelsLieApartAtEverySize) {
    const TSeriesLibraryStartup library;
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (const int width : ScaleLabelWidths)
        for (const bool horizontal : {true, false})
            for (const double minimum : {0.0, -1000.0}) {
                SCOPED_TRACE(std::to_string(width) + " wide, " +
                             (horizontal ? "horizontal" : "vertical") + ", from " +
                             std::to_string(int(minimum)));
                ExpectGaugeScaleLabels<TLinearGauge>(width, [&](TLinearGauge& gauge) {
                    gauge.SetHorizontal(horizontal);
                    gauge.SetMinimum(minimum);
                });
            }
}

// The needle gauge's labels follow its arc of 90 degrees: on a 200-pixel panel "10" would be
// written over "20" and each over the next, were a label that meets one already written not
// left out; and written outside the arc ("&Inside" off), a line beyond the circle, the label at
// the top, "50", would stand above the panel's top edge, were no room kept for it.
TEST(GaugeScaleLabelsTest, NeedleGaugeLabelsLieApartOnThePanelAtEverySize) {
    const TSeriesLibraryStartup library;
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (const int width : ScaleLabelWidths)
        for (const bool inside : {true, false})
            for (const double total : {90.0, 300.0}) {
                SCOPED_TRACE(LabelsTrace(width, inside,
                                         ", over " + std::to_string(int(total)) + " degrees"));
                ExpectGaugeScaleLabels<TGaugeSeries>(width, [&](TGaugeSeries& gauge) {
                    gauge.SetLabelsInside(inside);
                    gauge.SetTotalAngle(total);
                });
            }
}

// A dial turned round (RotationAngle) brings its scale, and the labels written outside it, to
// the bottom of its face: on a 200-pixel panel the label at the bottom ("80" turned by 90, "50"
// by 180, "20" by 270) would reach 5 pixels below the panel and be cut there, were it hung a
// further line down from its point a line beyond the rim rather than standing on that point as
// the label at the top hangs from its own.
TEST(GaugeScaleLabelsTest, DialLabelsOutsideATurnedDialLieOnThePanel) {
    const TSeriesLibraryStartup library;
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (const int width : {200, 320})
        for (const double rotation : {90.0, 180.0, 270.0}) {
            SCOPED_TRACE(std::to_string(width) + " wide, turned by " +
                         std::to_string(int(rotation)));
            ExpectGaugeScaleLabels<TCircularGauge>(width, [&](TCircularGauge& dial) {
                dial.SetRotateLabels(false);
                dial.SetLabelsInside(false);
                dial.SetRotationAngle(rotation);
            });
        }
}

}  // namespace
