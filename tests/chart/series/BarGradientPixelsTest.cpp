// A gradient bar (the RectGradient style) seen in every view, by every bar class.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/BarSeriesGradient.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/series/variant/Bar3DSeries.h"
#include "chart/series/variant/BarJoinSeries.h"
#include "chart/series/xy/ErrorBarSeries.h"
#include "tests/chart/series/SeeThroughPixels.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

namespace {

// Bars filled with a gradient of their own colour cover the pixels the same bars filled with
// their brush cover, no more and no fewer: upright and lying, in the views given, each axis
// upright or inverted, with no outline, a thin one and a thick one.
void ExpectGradientsFillTheBarsIn(std::span<const TSeeThroughView> views) {
    const TSeriesLibraryStartup library;
    // The image bar is left out: its own picture covers the bar's face whatever its style.
    const struct {
        const char* Name;
        std::function<TCustomBarSeries*(TComponent&)> Make;
    } classes[] = {
        {"bar", [](TComponent& o) { return new TBarSeries(&o); }},
        {"lying bar", [](TComponent& o) { return new THorizBarSeries(&o); }},
        {"3-D bar", [](TComponent& o) { return new TBar3DSeries(&o); }},
        {"bar join", [](TComponent& o) { return new TBarJoinSeries(&o); }},
        {"error bar", [](TComponent& o) { return new TErrorBarSeries(&o); }},
    };
    for (const auto& c : classes)
        for (const TSeeThroughView& v : views)
            for (const int pen : {0, 1, 3})
                for (const bool invertHoriz : {false, true})
                    for (const bool invertVert : {false, true}) {
                        SCOPED_TRACE(std::string(c.Name) + " " + v.Name() + " pen " +
                                     std::to_string(pen) + (invertHoriz ? " bottom inverted" : "") +
                                     (invertVert ? " left inverted" : ""));
                        auto fuchsiaIn = [&](TBarStyle style) {
                            const auto picture =
                                PictureIn(v, [&](TComponent& owner, TChart& chart) {
                                    TCustomBarSeries* s = c.Make(owner);
                                    chart.AddSeries(s);
                                    s->AddValue(60);
                                    s->AddValue(-40);
                                    s->AddValue(90);
                                    s->SetSeriesColor(clFuchsia);
                                    s->SetBarStyle(style);
                                    // The marks keep their room beyond the bars, which a view
                                    // showing the values short makes large (a lying bar
                                    // turned 300/320 shows a quarter of its pixels): the
                                    // faces are looked at as large as the view shows them.
                                    s->Marks()->SetVisible(false);
                                    s->Gradient()->SetStartColor(clFuchsia);
                                    s->Pen()->SetVisible(pen > 0);
                                    s->Pen()->SetWidth(pen);
                                    chart.SetChart3DPercent(40);
                                    chart.BottomAxis()->SetInverted(invertHoriz);
                                    chart.LeftAxis()->SetInverted(invertVert);
                                });
                            std::vector<bool> on(picture.size());
                            for (size_t i = 0; i < picture.size(); ++i)
                                on[i] = picture[i] == clFuchsia;
                            return on;
                        };
                        const auto plain = fuchsiaIn(bsRectangle),
                                   gradient = fuchsiaIn(bsRectGradient);
                        int shown = 0, outside = 0, missing = 0;
                        for (size_t i = 0; i < plain.size(); ++i) {
                            shown += plain[i];
                            outside += gradient[i] && !plain[i];
                            missing += plain[i] && !gradient[i];
                        }
                        EXPECT_GT(shown, 1000) << "the bars show";
                        EXPECT_EQ(outside, 0) << "pixels of the gradient outside the bars";
                        EXPECT_EQ(missing, 0) << "pixels of the bars the gradient leaves unfilled";
                    }
}

TEST(BarGradientPixels, AGradientStaysInsideEveryBarFlatAndOrthogonal) {
    ExpectGradientsFillTheBarsIn(std::span(SeeThroughViews).first(2));
}

// Turned, the sides and outlines drawn after the front face take some of its pixels: a
// gradient laid over the finished box spilled onto them.
TEST(BarGradientPixels, AGradientStaysInsideEveryBarTurned) {
    ExpectGradientsFillTheBarsIn(std::span(SeeThroughViews).subspan(2));
}

}  // namespace
