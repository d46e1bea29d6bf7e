// Labels the application rewrites through the chart's label event are given room as they are
// written, read from the boxes of the texts drawn: inside the panel and clear of the axis title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/TeeFont.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/engine/ChartStubs.h"

namespace {

// An application that adds its unit to each value label (" kilograms") gets labels as wide as
// they are written: the band beside a vertical axis (and below or above a horizontal one with
// upright labels) holds the labels as drawn, through the chart's label event, on every side;
// measured as the format alone writes them, they would start 20 pixels left of the panel and
// run over the axis title.
TEST(AxisLabelEventRoomTest, LabelsTheApplicationLengthensStayInsideThePanel) {
    RegisterTestChartClasses();
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    const TColor labelColour = TColor(0x2060A0), titleColour = TColor(0x20A060);
    const struct {
        const char* Name;
        bool OtherSide, Vertical;
        int Angle;
    } cases[] = {
        {"left axis", false, true, 0},
        {"right axis", true, true, 0},
        {"bottom axis, upright labels", false, false, 90},
        {"top axis, upright labels", true, false, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TComponent form{nullptr};
        const TBareRecordedChart bare = NewBareRecordedChart(form, 500, 400);
        TChart& chart = *bare.Chart;
        chart.SetView3D(false);
        auto* line = new TLineSeries(&form);
        chart.AddSeries(line);
        if (c.OtherSide) {
            line->SetHorizAxis(aTopAxis);
            line->SetVertAxis(aRightAxis);
        }
        for (int i = 0; i < 5; ++i) line->AddXYPoint(100 * i, 1000 * i);
        TChartAxis* axis = c.Vertical ? (c.OtherSide ? chart.RightAxis() : chart.LeftAxis())
                                      : (c.OtherSide ? chart.TopAxis() : chart.BottomAxis());
        axis->LabelsFont()->SetColor(labelColour);
        axis->SetLabelsAngle(c.Angle);
        axis->Title()->SetCaption("Weight");
        axis->Title()->Font()->SetColor(titleColour);
        chart.OnGetAxisLabel = [axis](TChartAxis& sender, TChartSeries*, int, std::string& text) {
            if (&sender == axis) text += " kilograms";
        };
        std::vector<TRecordedText> texts = DrawnTextsIn(bare, labelColour);
        ASSERT_GE(texts.size(), 2u);
        for (const TRecordedText& t : bare.Recorded->Texts())
            if (t.Colour == titleColour) texts.push_back(t);
        ExpectInsideAndApart(texts, TRect{0, 0, 500, 400}, 0);
    }
}

}  // namespace

namespace {

// Labels written as the points' marks (label style "Mark") are rewritten by the chart's label
// event as value labels are, but their band is measured on the marks' texts alone: an
// application that adds its unit gets upright labels below (or above) the chart that run some
// 100 pixels off the panel and over the axis title, and level ones beside a lying bar series
// that start left of the panel. AxisLabelFormat.cpp:190 measures the mark style by
// MaxMarkWidthOfSeries, which never asks the event (AxisLabelWalks.cpp:206 draws through it).
TEST(AxisLabelEventRoomTest, MarkLabelsTheApplicationLengthensStayInsideThePanel) {
    RegisterTestChartClasses();
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    const TColor labelColour = TColor(0x2060A0), titleColour = TColor(0x20A060);
    const struct {
        const char* Name;
        bool OtherSide, Lying;
    } cases[] = {
        {"bottom axis, upright labels", false, false},
        {"top axis, upright labels", true, false},
        {"left axis, lying bars", false, true},
        {"right axis, lying bars", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TComponent form{nullptr};
        const TBareRecordedChart bare = NewBareRecordedChart(form, 500, 400);
        TChart& chart = *bare.Chart;
        chart.SetView3D(false);
        TChartSeries* series = c.Lying ? static_cast<TChartSeries*>(new THorizBarSeries(&form))
                                       : new TLineSeries(&form);
        chart.AddSeries(series);
        series->Marks()->SetStyle(smsValue);  // the marks' texts, as the axis writes them
        if (c.OtherSide) {
            series->SetHorizAxis(aTopAxis);
            series->SetVertAxis(aRightAxis);
        }
        for (int i = 0; i < 5; ++i)
            if (c.Lying)
                series->AddXYPoint(1000 * i, 100 * i);
            else
                series->AddXYPoint(100 * i, 1000 * i);
        TChartAxis* axis = c.Lying ? (c.OtherSide ? chart.RightAxis() : chart.LeftAxis())
                                   : (c.OtherSide ? chart.TopAxis() : chart.BottomAxis());
        axis->LabelsFont()->SetColor(labelColour);
        if (!c.Lying) axis->SetLabelsAngle(90);
        axis->SetLabelStyle(talMark);
        axis->Title()->SetCaption("Weight");
        axis->Title()->Font()->SetColor(titleColour);
        chart.OnGetAxisLabel = [axis](TChartAxis& sender, TChartSeries*, int, std::string& text) {
            if (&sender == axis) text += " kilograms per square metre";
        };
        std::vector<TRecordedText> texts = DrawnTextsIn(bare, labelColour);
        ASSERT_GE(texts.size(), 2u);
        for (const TRecordedText& t : bare.Recorded->Texts())
            if (t.Colour == titleColour) texts.push_back(t);
        ExpectInsideAndApart(texts, TRect{0, 0, 500, 400}, 0);
    }
}

}  // namespace
