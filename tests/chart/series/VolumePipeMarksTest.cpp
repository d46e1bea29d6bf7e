// Marks that a series draws away from their point (above a volume pipe's segment, in a funnel's
// segment) seen flat and in every 3-D view: each inside the chart as drawn, and taken there.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/TeeFont.h"
#include "chart/series/shares/FunnelSeries.h"
#include "chart/series/shares/VolumePipeSeries.h"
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
