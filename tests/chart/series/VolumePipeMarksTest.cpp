// Marks that a series draws away from their point (above a volume pipe's segment, in a funnel's
// segment) seen flat and in every 3-D view: each inside the chart as drawn, and taken there.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/TeeFont.h"
#include "chart/series/shares/FunnelSeries.h"
#include "chart/series/shares/VolumePipeSeries.h"
#include "platform/graphics/Bitmap.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

namespace {

const TColor MarkText = clFuchsia;

// A volume pipe writes each segment's mark at the chart's top, above the segment's middle; a
// funnel writes it over the middle of its segment. Tied to its point, a 3-D view moved the box by
// the projection of the point, which lies lower or higher than the box: with the value axis
// inverted a volume pipe's mark stood above the chart, and with the category axis inverted in the
// turned view the last one beyond the chart's right edge. Each mark lies inside the chart as
// drawn, flat and in every 3-D view, and a click at its middle takes its own segment (the mark,
// or the shape under it).
TEST(VolumePipeMarks, AVolumePipesAndAFunnelsMarksStayInsideTheChartInEveryView) {
    TSeriesLibraryStartup library;
    const struct {
        const char* Name;
        std::function<TChartSeries*(TComponent&)> Make;
    } kinds[] = {{"volume pipe",
                  [](TComponent& form) {
                      auto* s = new TVolumePipeSeries(&form);
                      for (const double v : {500.0, 400.0, 300.0, 200.0}) s->AddValue(v, "Stage");
                      return s;
                  }},
                 {"funnel", [](TComponent& form) {
                      auto* s = new TFunnelSeries(&form);
                      for (const double v : {500.0, 400.0, 300.0, 200.0}) s->AddSegment(v, v);
                      return s;
                  }}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        InEveryViewAndInversion(
            [&](const TBareRecordedChart& bare) {
                TChartSeries* s = kind.Make(*bare.Chart->Owner());
                bare.Chart->AddSeries(s);
                s->Marks()->SetVisible(true);
                s->Marks()->Font()->SetColor(MarkText);
                const std::vector<TRecordedText> texts = DrawnTextsIn(bare, MarkText);
                ASSERT_EQ(texts.size(), 4u);
                const TRect plot = DrawnPlot(*bare.Chart);
                for (size_t i = 0; i < texts.size(); ++i) {
                    const TRecordedText& t = texts[i];
                    EXPECT_TRUE(RectInside(t.Box, plot))
                        << t.Text << " " << RectText(t.Box) << " in " << RectText(plot);
                    const TChartPartHit hit = bare.Chart->PartAtPoint(
                        (t.Box.Left + t.Box.Right) / 2, (t.Box.Top + t.Box.Bottom) / 2);
                    EXPECT_TRUE(hit.Series == s &&
                                (hit.Part == ckSeriesMark || hit.Part == ckSeries) &&
                                hit.PointIndex == int(i))
                        << t.Text << " " << RectText(t.Box) << " took part " << int(hit.Part)
                        << " point " << hit.PointIndex;
                }
            },
            true);
    }
}

}  // namespace

namespace {

// The top row of a flat, straight volume pipe whose marks are written as given: the first row
// that shows a segment's pure colour (the marks cover the pipe only over their segments' middles).
int PipeTopUnderMarks(TTextFormat format, const char* label) {
    TComponent form{nullptr};
    TChart* chart = new TChart(&form);
    chart->SetBounds(0, 0, 400, 200);
    chart->Legend()->SetVisible(false);
    chart->Title()->SetVisible(false);
    chart->SetView3D(false);
    auto* pipe = new TVolumePipeSeries(&form);
    chart->AddSeries(pipe);
    pipe->Gradient()->SetVisible(false);
    pipe->SetConePercent(0);
    pipe->Marks()->SetVisible(true);
    pipe->Marks()->SetStyle(smsLabel);
    pipe->Marks()->SetTextFormat(format);
    for (const TColor colour : {clRed, clLime, clBlue}) pipe->AddValue(1, label, colour);
    TBitmap target(400, 200);
    target.SetPixelFormat(pf24bit);
    chart->Draw(target.Canvas(), TRect{0, 0, 400, 200});
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x) {
            const unsigned char* p = target.ScanLine(y) + x * 3;  // blue, green, red
            const int high = (p[0] > 200) + (p[1] > 200) + (p[2] > 200);
            const int low = (p[0] < 40) + (p[1] < 40) + (p[2] < 40);
            if (high == 1 && low == 2) return y;
        }
    return -1;
}

// A pipe keeps room above it for its marks' texts: marks written as markup and broken in two by
// a tag take the room of both lines, as the same marks written plainly on two lines do. The pipe
// counted a markup mark's lines as plain text's, one for the whole, and its second line was
// written over the pipe.
TEST(VolumePipeMarks, MarkupMarksOfTwoLinesTakeTheRoomOfBoth) {
    TSeriesLibraryStartup library;
    const int plain = PipeTopUnderMarks(ttfNormal, "Stage\rone");
    const int markup = PipeTopUnderMarks(ttfHtml, "Stage<br>one");
    const int oneLine = PipeTopUnderMarks(ttfNormal, "Stage");
    ASSERT_GT(oneLine, 0);
    EXPECT_GT(plain, oneLine + 5);  // the case sees the second line's room
    EXPECT_NEAR(markup, plain, 2);
}

}  // namespace
