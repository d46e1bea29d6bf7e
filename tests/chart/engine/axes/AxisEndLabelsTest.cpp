// The labels at the ends of an axis are centred on the axis' ends, where the chart leaves only
// its margins beside the chart rectangle: read from the boxes of the texts drawn, each label lies
// whole inside the panel, clear of its neighbours, whichever axis, side, direction and view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/engine/ChartStubs.h"

namespace {

constexpr int EndPanelWidth = 360, EndPanelHeight = 240;
const TColor EndLabelColour = TColor(0x2060A0);

struct TEndLabelCase {
    const char* Name;
    bool OtherSide;  // the series on the top and right axes
    bool Inverted;   // both its axes
    bool View3D;     // orthogonal
    int Angle;
};

TEST(AxisEndLabelsTest, EveryLabelLiesWholeInsideThePanelAndClearOfTheOthers) {
    const TEndLabelCase cases[] = {
        {"bottom and left", false, false, false, 0},
        {"bottom and left, inverted", false, true, false, 0},
        {"top and right", true, false, false, 0},
        {"top and right, inverted", true, true, false, 0},
        {"bottom and left, 3-D", false, false, true, 0},
        {"top and right, inverted, 3-D", true, true, true, 0},
        {"bottom and left, upright", false, false, false, 90},
        {"top and right, inverted, upright", true, true, false, 270},
    };
    RegisterTestChartClasses();
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (const TEndLabelCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TComponent form{nullptr};
        const TBareRecordedChart bare = NewBareRecordedChart(form, EndPanelWidth, EndPanelHeight);
        TChart* chart = bare.Chart;
        chart->SetView3D(c.View3D);
        chart->View3DOptions()->SetOrthogonal(true);
        // No margin above or below: the vertical axis' end labels have only the panel's edge.
        chart->SetMarginTop(0);
        chart->SetMarginBottom(0);
        // Dates written long, several times wider than the margins beside the chart.
        auto* line = new TLineSeries(&form);
        chart->AddSeries(line);
        line->XValues().SetDateTime(true);
        for (int i = 0; i < 4; ++i) line->AddXYPoint(46000 + i, 1000 + 300 * i);
        if (c.OtherSide) {
            line->SetHorizAxis(aTopAxis);
            line->SetVertAxis(aRightAxis);
        }
        TChartAxis* horizontal = c.OtherSide ? chart->TopAxis() : chart->BottomAxis();
        TChartAxis* vertical = c.OtherSide ? chart->RightAxis() : chart->LeftAxis();
        horizontal->SetDateTimeFormat("dd mmmm yyyy");
        for (TChartAxis* axis : {horizontal, vertical}) {
            axis->SetInverted(c.Inverted);
            axis->SetLabelsAngle(c.Angle);
            axis->LabelsFont()->SetColor(EndLabelColour);
        }
        const std::vector<TRecordedText> labels = DrawnTextsIn(bare, EndLabelColour);
        ASSERT_GE(labels.size(), 6u);
        ExpectInsideAndApart(labels, TRect{0, 0, EndPanelWidth, EndPanelHeight}, 0);
    }
}

// A flat chart whose left axis writes its labels in a colour of their own, a line series on it.
struct TLeftLabelsChart {
    TFormatSettingsGuard pinned{TFormatSettings{}};
    TComponent form{nullptr};
    TChart* chart = nullptr;
    TRecordingCanvas3D* recorded = nullptr;
    TLineSeries* line = nullptr;

    TLeftLabelsChart() {
        RegisterTestChartClasses();
        chart = new TChart(&form);
        auto canvas = std::make_unique<TRecordingCanvas3D>();
        recorded = canvas.get();
        chart->ReplaceCanvas(std::move(canvas));
        chart->SetBounds(0, 0, EndPanelWidth, 400);
        chart->Legend()->SetVisible(false);
        chart->Title()->SetVisible(false);
        chart->SetView3D(false);
        chart->BottomAxis()->SetLabels(false);
        chart->LeftAxis()->LabelsFont()->SetColor(EndLabelColour);
        line = new TLineSeries(&form);
        chart->AddSeries(line);
    }
    // The left axis' labels as drawn.
    std::vector<TRecordedText> Labels() {
        recorded->ClearCalls();
        TBitmap target(EndPanelWidth, 400);
        target.SetPixelFormat(pf24bit);
        chart->Draw(target.Canvas(), TRect{0, 0, EndPanelWidth, 400});
        std::vector<TRecordedText> labels;
        for (const TRecordedText& t : recorded->Texts())
            if (t.Colour == EndLabelColour) labels.push_back(t);
        return labels;
    }
};

std::vector<std::string> TextsOf(const std::vector<TRecordedText>& labels) {
    std::vector<std::string> texts;
    for (const TRecordedText& t : labels) texts.push_back(t.Text);
    return texts;
}

// An axis whose range is a whole number of label steps is labelled at both its ends, as 0 .. 0.5
// in steps of 0.1 is: 0 .. 0.3 shows 0, 0.1, 0.2 and no 0.3 at the top, and -0.7 .. 0.7 labels
// -0.7 at the bottom but not 0.7 at the top. The first label of the walk is
// trunc(maximum / step) × step (chart/engine/axes/AxisLabelWalks.cpp:76), and 0.3 / 0.1 is
// 2.9999999999999996, so the top label goes one step down; the steps subtracted from there gather
// rounding (0 - 15 × 0.02 lies below -0.3), and the walk stops before the minimum
// (AxisLabelWalks.cpp:91-92, no tolerance below a negative minimum).
TEST(AxisEndLabelsTest, DISABLED_ARangeOfWholeStepsIsLabelledAtBothEnds) {
    const struct {
        double Low, High, Step;
        const char *LowText, *HighText;
    } cases[] = {
        {0, 0.3, 0.1, "0", "0.3"},   {0, 0.7, 0.1, "0", "0.7"},    {-0.7, 0.7, 0.1, "-0.7", "0.7"},
        {-0.3, 0, 0.1, "-0.3", "0"}, {-0.3, 0, 0.02, "-0.3", "0"}, {-0.7, 0, 0.1, "-0.7", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Low) + " .. " + std::to_string(c.High) + " by " +
                     std::to_string(c.Step));
        TLeftLabelsChart fixture;
        fixture.line->AddY(c.Low);
        fixture.line->AddY(c.High);
        fixture.chart->LeftAxis()->SetIncrement(c.Step);
        const std::vector<std::string> texts = TextsOf(fixture.Labels());
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), c.HighText);
        EXPECT_EQ(texts.back(), c.LowText);
    }
}

// Every value label is written beside its axis, at a value the axis shows. Two ranges put one
// beyond the axis' end, under the chart and the bottom axis' labels, at the panel's edge:
// - values 1e-20 and 3e-20 (a range below 1e-10, of steps of at least 1e-12): the one label the
//   walk then writes is the first label rounded down to a step, 0, which lies below the minimum
//   and is drawn anyway (chart/engine/axes/AxisLabelWalks.cpp:85-86);
// - a logarithmic axis whose values reach 0: the walk labels from 0.1 and keeps 0.1 as the
//   minimum (AxisLabelWalks.cpp:105), but the scale is not worked out again, so the axis still
//   maps from 1 (the logarithm of a minimum of 0 is taken as 0, ChartAxis.cpp RecalcScale) and
//   0.1 falls a decade beyond the axis' end (above its top when inverted); values below 0 (which
//   may come after the axis was made logarithmic) start the labels at 1e-10 and write ten of
//   them beyond the end.
TEST(AxisEndLabelsTest, DISABLED_EveryValueLabelIsWrittenBesideItsAxis) {
    const struct {
        const char* Name;
        std::vector<double> Values;
        bool Logarithmic, Inverted;
    } cases[] = {
        {"1e-20 .. 3e-20", {1e-20, 3e-20}, false, false},
        {"1e-20 .. 3e-20, inverted", {1e-20, 3e-20}, false, true},
        {"logarithmic from 0", {0, 1, 10, 100, 1000}, true, false},
        {"logarithmic from 0, inverted", {0, 1, 10, 100, 1000}, true, true},
        {"logarithmic from -5", {-5, 1, 10, 100, 1000}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TLeftLabelsChart fixture;
        TChartAxis& left = *fixture.chart->LeftAxis();
        // Set before the values come: a logarithmic axis is refused over negative values.
        left.SetLogarithmic(c.Logarithmic);
        left.SetInverted(c.Inverted);
        for (double v : c.Values) fixture.line->AddY(v);
        const std::vector<TRecordedText> labels = fixture.Labels();
        ASSERT_FALSE(labels.empty());
        for (const TRecordedText& t : labels) {
            const int middle = (t.Box.Top + t.Box.Bottom) / 2;
            EXPECT_TRUE(middle >= left.StartPos() - 1 && middle <= left.EndPos() + 1)
                << "\"" << t.Text << "\" at " << RectText(t.Box) << ", the axis runs from "
                << left.StartPos() << " to " << left.EndPos();
        }
    }
}

// A logarithmic axis over many decades writes one label a power of its base, however little
// room each has: values from 1e-30 to 1e30 on an axis some 350 pixels long write 61 labels, each
// a fraction of a line below the one before, one black smear. The logarithmic walk
// (chart/engine/axes/AxisLabelWalks.cpp:117-127) labels every power between the limits and never
// leaves one out for room, as the value walk does through its step.
TEST(AxisEndLabelsTest, DISABLED_LogarithmicLabelsOverManyDecadesKeepClearOfEachOther) {
    for (bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "upright");
        TLeftLabelsChart fixture;
        for (double v : {1e-30, 1.0, 1e30}) fixture.line->AddY(v);
        fixture.chart->LeftAxis()->SetLogarithmic(true);
        fixture.chart->LeftAxis()->SetInverted(inverted);
        const std::vector<TRecordedText> labels = fixture.Labels();
        ASSERT_GE(labels.size(), 2u);
        int overlaps = 0;
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j) {
                const TRect& a = labels[i].Box;
                const TRect& b = labels[j].Box;
                if (a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom)
                    ++overlaps;
            }
        EXPECT_EQ(overlaps, 0) << labels.size() << " labels";
    }
}

// The value labels of an axis keep clear of each other at every width of the chart: the step is
// chosen from how many labels fit. Labels of 1,000,000,000 .. 1,000,000,017 on a chart some 270
// pixels wide are written 66 pixels apart, each 70 wide; dates over 100 days some 200 pixels
// wide overlap alike. The count of labels that fit is rounded to the nearest whole number
// (chart/engine/axes/AxisLabelIncrement.cpp:129, RoundToInt(axis size / room)), so that the room
// of 2.6 labels is taken for 3, and the step that gives 3 labels is too short for them.
TEST(AxisEndLabelsTest, DISABLED_ValueLabelsKeepClearOfEachOtherAtEveryWidth) {
    const struct {
        const char* Name;
        double Low, High;
        bool DateTime;
    } cases[] = {
        {"1,000,000,000 .. 1,000,000,017", 1e9, 1e9 + 17, false},
        {"0.001 .. 0.0035", 0.001, 0.0035, false},
        {"100 days", 40000, 40100, true},
    };
    RegisterTestChartClasses();
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (const auto& c : cases)
        for (int width = 100; width <= 400; width += 3) {
            TComponent form{nullptr};
            TChart* chart = new TChart(&form);
            auto canvas = std::make_unique<TRecordingCanvas3D>();
            TRecordingCanvas3D& recorded = *canvas;
            chart->ReplaceCanvas(std::move(canvas));
            const int height = width * 3 / 4;
            chart->SetBounds(0, 0, width, height);
            chart->Legend()->SetVisible(false);
            chart->Title()->SetVisible(false);
            chart->SetView3D(false);
            auto* line = new TLineSeries(&form);
            chart->AddSeries(line);
            line->XValues().SetDateTime(c.DateTime);
            line->AddXYPoint(c.Low, 1);
            line->AddXYPoint(c.High, 2);
            chart->BottomAxis()->LabelsFont()->SetColor(EndLabelColour);
            TBitmap target(width, height);
            target.SetPixelFormat(pf24bit);
            chart->Draw(target.Canvas(), TRect{0, 0, width, height});
            std::vector<TRecordedText> labels;
            for (const TRecordedText& t : recorded.Texts())
                if (t.Colour == EndLabelColour) labels.push_back(t);
            for (size_t i = 0; i < labels.size(); ++i)
                for (size_t j = i + 1; j < labels.size(); ++j) {
                    const TRect& a = labels[i].Box;
                    const TRect& b = labels[j].Box;
                    EXPECT_FALSE(a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom &&
                                 b.Top < a.Bottom)
                        << c.Name << ", " << width << " pixels wide: \"" << labels[i].Text << "\" "
                        << RectText(a) << " over \"" << labels[j].Text << "\" " << RectText(b);
                }
        }
}

// A label written with its exponent raised reads as one number on every side: the mantissa, then
// the smaller exponent just after it. Below and above the chart (labels centred on their tick)
// the mantissa is written centred on the point where it should end, so that a mantissa wider than
// twice the exponent runs under the exponent ("1.00000" over "+10") and a narrow one leaves a gap;
// beside the chart (labels aligned to an edge) the two follow each other
// (chart/engine/axes/AxisTexts.cpp:309 draws the mantissa "ending at x - (exponent width + 1)"
// with the centred alignment still set).
TEST(AxisEndLabelsTest, DISABLED_TheExponentFollowsItsMantissaOnEverySide) {
    RegisterTestChartClasses();
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (const bool otherSides : {false, true}) {
        SCOPED_TRACE(otherSides ? "top and right" : "bottom and left");
        TComponent form{nullptr};
        TChart* chart = new TChart(&form);
        auto canvas = std::make_unique<TRecordingCanvas3D>();
        TRecordingCanvas3D& recorded = *canvas;
        chart->ReplaceCanvas(std::move(canvas));
        chart->SetBounds(0, 0, 500, 400);
        chart->Legend()->SetVisible(false);
        chart->Title()->SetVisible(false);
        chart->SetView3D(false);
        auto* line = new TLineSeries(&form);
        chart->AddSeries(line);
        line->AddXYPoint(1e10, 1e10);
        line->AddXYPoint(5e10, 5e10);
        if (otherSides) {
            line->SetHorizAxis(aTopAxis);
            line->SetVertAxis(aRightAxis);
        }
        TChartAxis* horizontal = otherSides ? chart->TopAxis() : chart->BottomAxis();
        TChartAxis* vertical = otherSides ? chart->RightAxis() : chart->LeftAxis();
        const TColor colours[2] = {EndLabelColour, TColor(0x20A060)};
        for (int k = 0; k < 2; ++k) {
            TChartAxis* axis = k == 0 ? horizontal : vertical;
            axis->SetLabelsExponent(true);
            axis->SetAxisValuesFormat("0.00000E+0");
            axis->LabelsFont()->SetColor(colours[k]);
        }
        TBitmap target(500, 400);
        target.SetPixelFormat(pf24bit);
        chart->Draw(target.Canvas(), TRect{0, 0, 500, 400});
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(k == 0 ? "horizontal axis" : "vertical axis");
            std::vector<TRecordedText> texts;
            for (const TRecordedText& t : recorded.Texts())
                if (t.Colour == colours[k]) texts.push_back(t);
            ASSERT_GE(texts.size(), 4u);
            ASSERT_EQ(texts.size() % 2, 0u);
            // Each label is written as two texts, one after the other.
            for (size_t i = 0; i < texts.size(); i += 2) {
                const bool exponentFirst = texts[i].Text[0] == '+';
                const TRecordedText& exponent = exponentFirst ? texts[i] : texts[i + 1];
                const TRecordedText& mantissa = exponentFirst ? texts[i + 1] : texts[i];
                const int gap = exponent.Box.Left - mantissa.Box.Right;
                EXPECT_TRUE(gap >= 0 && gap <= 3)
                    << "\"" << mantissa.Text << "\" " << RectText(mantissa.Box) << " then \""
                    << exponent.Text << "\" " << RectText(exponent.Box);
            }
        }
    }
}

}  // namespace
