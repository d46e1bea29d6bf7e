// Marks a series writes away from their point (a colour grid's over its cell's middle, a volume
// pipe's at the chart's top, a big candle's beside the candle), taken where they are drawn: a
// click at the middle of each mark's text takes that mark of that point, flat and in every 3-D
// view, each axis inverted.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/ColorGridSeries.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/TeeFont.h"
#include "chart/series/shares/VolumePipeSeries.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

namespace {

const TColor TakenMarkText = clFuchsia;

// A colour grid's mark lies over its own cell, drawn before it: the cell took the click, in every
// view; and in 3-D, where each row of the grid has a depth of its own, the box was looked for at
// the depth of the last mark drawn, beside where it shows.
TEST(MarksTakenWhereDrawn, AClickOnAMarkDrawnAwayFromItsPointTakesThatMark) {
    TSeriesLibraryStartup library;
    const struct {
        const char* Name;
        int Marks;
        bool NamedByValue;  // each mark's text is its value, 1 more than its index
        std::function<TChartSeries*(TComponent&)> Make;
    } kinds[] = {{"colour grid centred", 9, true,
                  [](TComponent& form) {
                      auto* g = new TColorGridSeries(&form);
                      g->SetCenteredPoints(true);
                      for (int z = 0; z < 3; ++z)
                          for (int x = 0; x < 3; ++x)
                              g->AddXYZPoint(x, 1 + x + 3 * z, z, {}, clDefault);
                      return g;
                  }},
                 {"colour grid cornered", 9, true,
                  [](TComponent& form) {
                      auto* g = new TColorGridSeries(&form);
                      for (int z = 0; z < 3; ++z)
                          for (int x = 0; x < 3; ++x)
                              g->AddXYZPoint(x, 1 + x + 3 * z, z, {}, clDefault);
                      return g;
                  }},
                 {"volume pipe", 4, false, [](TComponent& form) {
                      auto* s = new TVolumePipeSeries(&form);
                      for (const double v : {500.0, 400.0, 300.0, 200.0}) s->AddValue(v, "Stage");
                      return s;
                  }}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        InEveryViewAndInversion(
            [&](const TBareRecordedChart& bare) {
                TChartSeries* s = kind.Make(*bare.Chart->Owner());
                bare.Chart->AddSeries(s);
                s->Marks()->SetVisible(true);
                s->Marks()->Font()->SetColor(TakenMarkText);
                const std::vector<TRecordedText> texts = DrawnTextsIn(bare, TakenMarkText);
                ASSERT_EQ(int(texts.size()), kind.Marks);
                for (size_t i = 0; i < texts.size(); ++i) {
                    const TRecordedText& t = texts[i];
                    const int index = kind.NamedByValue ? std::stoi(t.Text) - 1 : int(i);
                    const TChartPartHit hit = bare.Chart->PartAtPoint(
                        (t.Box.Left + t.Box.Right) / 2, (t.Box.Top + t.Box.Bottom) / 2);
                    EXPECT_TRUE(hit.Series == s && hit.Part == ckSeriesMark &&
                                hit.PointIndex == index)
                        << t.Text << " " << RectText(t.Box) << " took part " << int(hit.Part)
                        << " point " << hit.PointIndex;
                }
            },
            true);
    }
}

}  // namespace
