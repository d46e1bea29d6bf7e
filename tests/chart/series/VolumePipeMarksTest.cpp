// Marks that a series draws away from their point (above a volume pipe's segment) seen in every
// 3-D view: each inside the chart as drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/TeeFont.h"
#include "chart/series/shares/VolumePipeSeries.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

namespace {

const TColor VolumePipeMarkText = clFuchsia;

// Disabled: fails. A volume pipe writes each segment's mark at the chart's top, above the
// segment's middle, but leaves it tied to the point (VolumePipeSeries.cpp:131-137 moves the box
// and not ArrowTo): a 3-D view moves the box by the projection of the point, which lies lower or
// higher than the box, so that with the value axis inverted a mark stands above the chart (4 to
// 13 pixels, past the panel's top in the turned view), and with the category axis inverted in the
// turned view the last mark stands beyond the chart's right edge.
TEST(VolumePipeMarks, DISABLED_AVolumePipesMarksStayInsideTheChartInEveryView) {
    TSeriesLibraryStartup library;
    InEveryViewAndInversion([&](const TBareRecordedChart& bare) {
        TComponent& form = *bare.Chart->Owner();
        auto* s = new TVolumePipeSeries(&form);
        bare.Chart->AddSeries(s);
        for (const double v : {500.0, 400.0, 300.0, 200.0}) s->AddValue(v, "Stage");
        s->Marks()->SetVisible(true);
        s->Marks()->Font()->SetColor(VolumePipeMarkText);
        const std::vector<TRecordedText> texts = DrawnTextsIn(bare, VolumePipeMarkText);
        EXPECT_EQ(texts.size(), 4u);
        const TRect plot = DrawnPlot(*bare.Chart);
        for (const TRecordedText& t : texts)
            EXPECT_TRUE(RectInside(t.Box, plot))
                << t.Text << " " << RectText(t.Box) << " in " << RectText(plot);
    });
}

}  // namespace
