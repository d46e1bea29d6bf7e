// The labels at the ends of an axis are centred on the axis' ends, where the chart leaves only
// its margins beside the chart rectangle: read from the boxes of the texts drawn, each label lies
// whole inside the panel, clear of its neighbours, whichever axis, side, direction and view.
#include <gtest/gtest.h>

#include <algorithm>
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

// In perspective the depth axis' labels start at the chart's front corner, where the bottom axis'
// last label, centred on the axis' end, reaches with its outer half: each text lies whole inside
// the panel and clear of every other, whichever direction the bottom axis runs, straight on and
// turned.
TEST(AxisEndLabelsTest, TheBottomAxisEndLabelAndTheDepthLabelsKeepClearInPerspective) {
    const struct {
        const char* Name;
        int Rotation, Elevation;
        bool Inverted;
        bool Dates;  // else short numbers, which leave the depth label clear
    } cases[] = {
        {"3-D", 345, 345, false, true},
        {"3-D, inverted", 345, 345, true, true},
        {"turned", 330, 340, false, true},
        {"turned, inverted", 330, 340, true, true},
        {"3-D, numbers", 345, 345, false, false},
        {"turned, inverted, numbers", 330, 340, true, false},
    };
    RegisterTestChartClasses();
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TComponent form{nullptr};
        const TBareRecordedChart bare = NewBareRecordedChart(form, 520, 400);
        TChart* chart = bare.Chart;
        chart->SetView3D(true);
        TView3DOptions& view = *chart->View3DOptions();
        view.SetOrthogonal(false);
        view.SetRotation(c.Rotation);
        view.SetElevation(c.Elevation);
        chart->DepthAxis()->SetVisible(true);
        auto* line = new TLineSeries(&form);
        chart->AddSeries(line);
        line->SetTitle("Series1");  // the depth axis' one label
        line->XValues().SetDateTime(c.Dates);
        for (int i = 0; i < 5; ++i) line->AddXYPoint((c.Dates ? 46000 : 0) + i, 10 + 3 * i);
        chart->BottomAxis()->SetInverted(c.Inverted);
        TChartAxis* const axes[] = {chart->BottomAxis(), chart->LeftAxis(), chart->DepthAxis()};
        for (TChartAxis* axis : axes) axis->LabelsFont()->SetColor(EndLabelColour);
        const std::vector<TRecordedText> labels = DrawnTextsIn(bare, EndLabelColour);
        ASSERT_GE(labels.size(), 6u);
        ExpectInsideAndApart(labels, TRect{0, 0, 520, 400}, 0);
        // Only a depth label another covers is left out.
        if (!c.Dates) {
            EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                                    [](const TRecordedText& t) { return t.Text == "Series1"; }));
        }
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

// An axis whose range is a whole number of label steps is labelled at both its ends, upright or
// inverted, however the steps round: 0.3 / 0.1 is 2.9999999999999996, and fifteen steps of 0.02
// down from 0 end a hair below -0.3.
TEST(AxisEndLabelsTest, ARangeOfWholeStepsIsLabelledAtBothEnds) {
    const struct {
        double Low, High, Step;
        const char *LowText, *HighText;
    } cases[] = {
        {0, 0.3, 0.1, "0", "0.3"},   {0, 0.7, 0.1, "0", "0.7"},    {-0.7, 0.7, 0.1, "-0.7", "0.7"},
        {-0.3, 0, 0.1, "-0.3", "0"}, {-0.3, 0, 0.02, "-0.3", "0"}, {-0.7, 0, 0.1, "-0.7", "0"},
    };
    for (const auto& c : cases)
        for (const bool inverted : {false, true}) {
            SCOPED_TRACE(std::to_string(c.Low) + " .. " + std::to_string(c.High) + " by " +
                         std::to_string(c.Step) + (inverted ? ", inverted" : ""));
            TLeftLabelsChart fixture;
            fixture.line->AddY(c.Low);
            fixture.line->AddY(c.High);
            fixture.chart->LeftAxis()->SetIncrement(c.Step);
            fixture.chart->LeftAxis()->SetInverted(inverted);
            const std::vector<std::string> texts = TextsOf(fixture.Labels());
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts.front(), c.HighText);
            EXPECT_EQ(texts.back(), c.LowText);
        }
}

// Every value label is written beside its axis, at a value the axis shows, also where no round
// step lies within the range:
// - values 1e-20 and 3e-20: a range far below the smallest step has one label, which the first
//   multiple of the step (0) would put below the axis' end;
// - a logarithmic axis whose values reach 0, or go below it after it was made logarithmic: no
//   power of the base reaches them, and the axis starts at the power its labels start from
//   (0.1 over 0, 1e-10 over a negative value).
TEST(AxisEndLabelsTest, EveryValueLabelIsWrittenBesideItsAxis) {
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

// A logarithmic axis over many decades labels every few powers of its base when one label a
// power would not fit: values from 1e-30 to 1e30 on an axis some 350 pixels long hold 61 powers,
// each a fraction of a line from the next.
TEST(AxisEndLabelsTest, LogarithmicLabelsOverManyDecadesKeepClearOfEachOther) {
    for (bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "upright");
        TLeftLabelsChart fixture;
        for (double v : {1e-30, 1.0, 1e30}) fixture.line->AddXYPoint(v, v);
        const TColor bottomColour = TColor(0x20A060);
        TChartAxis* bottom = fixture.chart->BottomAxis();
        bottom->SetLabels(true);
        bottom->LabelsFont()->SetColor(bottomColour);
        for (TChartAxis* axis : {fixture.chart->LeftAxis(), bottom}) {
            axis->SetLogarithmic(true);
            axis->SetInverted(inverted);
        }
        const std::vector<TRecordedText> left = fixture.Labels();
        std::vector<TRecordedText> below;  // the bottom axis' labels
        for (const TRecordedText& t : fixture.recorded->Texts())
            if (t.Colour == bottomColour) below.push_back(t);
        const std::vector<TRecordedText>* both[] = {&left, &below};
        for (const std::vector<TRecordedText>* labels : both) {
            SCOPED_TRACE(labels == &left ? "left axis" : "bottom axis");
            ASSERT_GE(labels->size(), 2u);
            int overlaps = 0;
            for (size_t i = 0; i < labels->size(); ++i)
                for (size_t j = i + 1; j < labels->size(); ++j) {
                    const TRect& a = (*labels)[i].Box;
                    const TRect& b = (*labels)[j].Box;
                    if (a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom &&
                        b.Top < a.Bottom)
                        ++overlaps;
                }
            EXPECT_EQ(overlaps, 0) << labels->size() << " labels";
        }
    }
}

// The value labels of an axis keep clear of each other at every width of the chart, on the
// bottom axis (by their widths) and on the left one (by their heights): the room of 2.6 labels
// holds two, and a range of 3.4 steps needs the room of four.
TEST(AxisEndLabelsTest, ValueLabelsKeepClearOfEachOtherAtEveryWidth) {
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
            line->YValues().SetDateTime(c.DateTime);
            line->AddXYPoint(c.Low, c.Low);
            line->AddXYPoint(c.High, c.High);
            // Every other width with both axes inverted.
            const bool inverted = width / 3 % 2 == 1;
            const TColor colours[2] = {EndLabelColour, TColor(0x20A060)};
            for (int k = 0; k < 2; ++k) {
                TChartAxis* axis = k == 0 ? chart->BottomAxis() : chart->LeftAxis();
                axis->LabelsFont()->SetColor(colours[k]);
                axis->SetInverted(inverted);
            }
            TBitmap target(width, height);
            target.SetPixelFormat(pf24bit);
            chart->Draw(target.Canvas(), TRect{0, 0, width, height});
            for (const TColor colour : colours) {
                std::vector<TRecordedText> labels;
                for (const TRecordedText& t : recorded.Texts())
                    if (t.Colour == colour) labels.push_back(t);
                for (size_t i = 0; i < labels.size(); ++i)
                    for (size_t j = i + 1; j < labels.size(); ++j) {
                        const TRect& a = labels[i].Box;
                        const TRect& b = labels[j].Box;
                        EXPECT_FALSE(a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom &&
                                     b.Top < a.Bottom)
                            << c.Name << ", " << width << " pixels wide"
                            << (inverted ? ", inverted: \"" : ": \"") << labels[i].Text << "\" "
                            << RectText(a) << " over \"" << labels[j].Text << "\" " << RectText(b);
                    }
            }
        }
}

// A label written with its exponent raised reads as one number on every side: the mantissa, then
// the smaller exponent just after it, also below and above the chart, where labels are centred
// on their tick.
TEST(AxisEndLabelsTest, TheExponentFollowsItsMantissaOnEverySide) {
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
