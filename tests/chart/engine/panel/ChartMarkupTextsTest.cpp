// A chart's texts written as markup that the markup cannot read are drawn as they are written.
#include <gtest/gtest.h>

#include <string>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/ChartPen.h"
#include "platform/graphics/Bitmap.h"
#include "tests/chart/engine/ChartStubs.h"

namespace {

// A chart whose title, legend or marks are written as markup, with a text the markup cannot
// read (a lone '<', as in "T < 300 K", or a FONT tag with a field or a value it does not know):
// the chart is still painted, its red line with it, and drawing raises nothing.
TEST(ChartMarkupTexts, AChartWithUnreadableMarkupIsStillPainted) {
    RegisterTestChartClasses();
    enum TWhere { Title, Legend, Marks };
    for (const TWhere where : {Title, Legend, Marks})
        for (const char* text :
             {"T < 300 K", "<FONT FOO=1>x", "<FONT WEIGHT=HEAVY>x", "<FONT COLOR=NOCOLOUR>x"}) {
            SCOPED_TRACE(std::to_string(int(where)) + " " + text);
            TComponent form(nullptr);
            auto* chart = new TChart(&form);
            chart->SetBounds(0, 0, 300, 220);
            chart->SetView3D(false);
            chart->SetColor(clWhite);
            auto* line = new TLineSeries(&form);
            chart->AddSeries(line);
            line->SetSeriesColor(clRed);
            line->LinePen()->SetWidth(3);
            for (double v : {1.0, 3.0, 2.0}) line->AddValue(v);
            if (where == Title) {
                chart->Title()->SetCaption(text);
                chart->Title()->SetTextFormat(ttfHtml);
            } else if (where == Legend) {
                line->SetTitle(text);
                chart->Legend()->SetLegendStyle(lsSeries);
                chart->Legend()->SetTextFormat(ttfHtml);
            } else {
                line->Marks()->SetVisible(true);
                line->Marks()->SetTextFormat(ttfHtml);
                line->Marks()->SetStyle(smsLabel);
                for (int i = 0; i < line->Count(); ++i) line->SetPointLabel(i, text);
            }
            TBitmap target(300, 220);
            target.SetPixelFormat(pf24bit);
            EXPECT_NO_THROW(chart->Draw(target.Canvas(), TRect{0, 0, 300, 220}));
            int red = 0;
            for (int y = 0; y < 220; ++y)
                for (int x = 0; x < 300; ++x) {
                    const unsigned char* p = target.ScanLine(y) + x * 3;
                    red += p[2] > 200 && p[1] < 60 && p[0] < 60;
                }
            EXPECT_GT(red, 200);
        }
}

}  // namespace
