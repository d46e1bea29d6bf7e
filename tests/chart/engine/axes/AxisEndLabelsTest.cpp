// The labels at the ends of an axis are centred on the axis' ends, where the chart leaves only
// its margins beside the chart rectangle: read from the boxes of the texts drawn, each label lies
// whole inside the panel, clear of its neighbours, whichever axis, side, direction and view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"
#include "tests/support/RectChecks.h"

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
        TChart* chart = new TChart(&form);
        auto canvas = std::make_unique<TRecordingCanvas3D>();
        TRecordingCanvas3D& recorded = *canvas;
        chart->ReplaceCanvas(std::move(canvas));
        chart->SetBounds(0, 0, EndPanelWidth, EndPanelHeight);
        chart->Legend()->SetVisible(false);
        chart->Title()->SetVisible(false);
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
        TBitmap target(EndPanelWidth, EndPanelHeight);
        target.SetPixelFormat(pf24bit);
        const TRect panel{0, 0, EndPanelWidth, EndPanelHeight};
        chart->Draw(target.Canvas(), panel);

        std::vector<TRecordedText> labels;
        for (const TRecordedText& t : recorded.Texts())
            if (t.Colour == EndLabelColour) labels.push_back(t);
        ASSERT_GE(labels.size(), 6u);
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_TRUE(RectInside(labels[i].Box, panel))
                << "\"" << labels[i].Text << "\" " << RectText(labels[i].Box);
            for (size_t j = i + 1; j < labels.size(); ++j) {
                const TRect& a = labels[i].Box;
                const TRect& b = labels[j].Box;
                EXPECT_FALSE(a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom &&
                             b.Top < a.Bottom)
                    << "\"" << labels[i].Text << "\" " << RectText(a) << " over \""
                    << labels[j].Text << "\" " << RectText(b);
            }
        }
    }
}

}  // namespace
