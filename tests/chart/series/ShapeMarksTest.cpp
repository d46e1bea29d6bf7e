// Marks a series writes over or beside its own shape rather than at its point (a pyramid's in its
// slice, a lying histogram's at its bar's end), in every view: inside the chart and at their own
// shape as the chart paints it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/TeeFont.h"
#include "chart/series/shares/PyramidSeries.h"
#include "chart/series/stats/HistogramSeries.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

namespace {

const TColor MarkText = clFuchsia;

// A pyramid's mark hangs into its slice from the slice's upper value, a lying histogram's stands
// beside its bar's end, whichever way the axes run. With the value axis inverted a pyramid drew
// no slice flat, and in the orthogonal view the lowest slices without their fronts: the marks
// stood over the panel.
TEST(ShapeMarks, APyramidsAndALyingHistogramsMarksStandInsideTheChartAtTheirOwnShapes) {
    TSeriesLibraryStartup library;
    const std::vector<TColor> colours{RGB(200, 40, 40), RGB(40, 160, 40), RGB(40, 40, 200),
                                      RGB(200, 160, 40)};
    const struct {
        const char* Name;
        std::function<TChartSeries*(TComponent&)> Make;
        bool ValuesFromZero;
    } kinds[] = {{"pyramid", [](TComponent& form) { return new TPyramidSeries(&form); }, false},
                 {"lying histogram",
                  [](TComponent& form) { return new THorizHistogramSeries(&form); }, true}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        InEveryViewAndInversion(
            [&](const TBareRecordedChart& bare) {
                auto add = [&](TChart& chart) {
                    TChartSeries* s = kind.Make(*bare.Chart->Owner());
                    chart.AddSeries(s);
                    // From zero, so that the least value's bar has a length to stand beside.
                    if (kind.ValuesFromZero) {
                        chart.BottomAxis()->SetAutomaticMinimum(false);
                        chart.BottomAxis()->SetMinimum(0);
                    }
                    for (size_t i = 0; i < colours.size(); ++i)
                        s->AddValue(100.0 * double(i + 2), {}, colours[i]);
                    return s;
                };
                TChart& painted = PaintedTwin(bare);
                add(painted);
                const TDrawnPixels shapes(painted);
                TChartSeries* s = add(*bare.Chart);
                s->Marks()->SetVisible(true);
                s->Marks()->Font()->SetColor(MarkText);
                const std::vector<TRecordedText> texts = DrawnTextsIn(bare, MarkText);
                ASSERT_EQ(texts.size(), colours.size());
                const TRect plot = DrawnPlot(*bare.Chart);
                for (size_t i = 0; i < texts.size(); ++i) {
                    const TRecordedText& t = texts[i];
                    EXPECT_TRUE(RectInside(t.Box, plot))
                        << t.Text << " " << RectText(t.Box) << " in " << RectText(plot);
                    // Along the row through the box's middle, from just before the box to its
                    // end: its own shape's colour and no other point's.
                    const int y = (t.Box.Top + t.Box.Bottom) / 2;
                    bool own = false, other = false;
                    for (int x = t.Box.Left - 3; x < t.Box.Right; ++x) {
                        const TColor c = shapes.At({x, y});
                        own = own || c == colours[i];
                        other = other ||
                                (c != colours[i] &&
                                 std::find(colours.begin(), colours.end(), c) != colours.end());
                    }
                    EXPECT_TRUE(own && !other) << t.Text << " " << RectText(t.Box)
                                               << (own ? " over another shape" : " off its shape");
                }
            },
            true);
    }
}

}  // namespace
