// A gradient bar whose gradient runs from the bar's own colour to the same colour shows the very
// picture of the plain bar, in the set-ups a user gives bars: see-through, stacked, side by side,
// cut by the plot's edge, unshaded sides, a darkened outline.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/BarSeriesGradient.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/series/price/CandleSeries.h"
#include "tests/chart/series/SeeThroughPixels.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

namespace {

// Name labels the failure trace, Series is how many bar series each picture gets, and Apply runs
// on every one of them after its values, colour and style are set.
struct TBarSetUp {
    const char* Name;
    int Series;
    std::function<void(TChart&, TCustomBarSeries&)> Apply;
};

// Each set-up goes into both the plain and the gradient picture, so a pixel difference can only
// come from the bar style.
const TBarSetUp BarSetUps[] = {
    {"see-through", 1, [](TChart&, TCustomBarSeries& s) { s.SetTransparency(50); }},
    {"two stacked", 2, [](TChart&, TCustomBarSeries& s) { s.SetMultiBar(mbStacked); }},
    {"two side by side", 2, [](TChart&, TCustomBarSeries& s) { s.SetMultiBar(mbSide); }},
    {"cut by the plot's edge", 1,
     [](TChart& chart, TCustomBarSeries& s) {
         // YMandatory picks the value axis: the left one for upright bars, the bottom one for
         // lying bars.
         TChartAxis* values = s.YMandatory() ? chart.LeftAxis() : chart.BottomAxis();
         values->SetAutomatic(false);
         // A range of -20 to 50 cuts the 60 bar at its top, the 90 bar at its top and the -40 bar
         // at its bottom, so every bar in the single series meets the plot's edge.
         values->SetMaximum(50);
         values->SetMinimum(-20);
     }},
    {"unshaded sides", 1, [](TChart&, TCustomBarSeries& s) { s.SetDark3D(false); }},
    {"darkened thick outline", 1,
     [](TChart&, TCustomBarSeries& s) {
         s.Pen()->SetWidth(3);
         // A wide pen makes the darkened outline cover enough pixels for any difference along the
         // bar's border to show.
         s.SetDarkPen(80);
     }},
};

// The gradient style in a turned view fills the box's face in the brush's place, the plain one
// draws the box: the pictures agree pixel for pixel however the bars are set up.
TEST(GradientBarSetUps, AGradientOfTheBarsOwnColourDrawsThePlainBarInEverySetUp) {
    // Kept alive for the whole test, across every picture drawn.
    const TSeriesLibraryStartup library;
    const struct {
        const char* Name;
        std::function<TCustomBarSeries*(TComponent&)> Make;
    } classes[] = {{"bar", [](TComponent& o) { return new TBarSeries(&o); }},
                   {"lying bar", [](TComponent& o) { return new THorizBarSeries(&o); }}};
    // Every set-up is tried with both bar classes, every view and all four axis inversions, each
    // pair of pictures compared on its own.
    for (const TBarSetUp& setUp : BarSetUps)
        for (const auto& c : classes)
            for (const TSeeThroughView& v : SeeThroughViews)
                for (const bool invertHoriz : {false, true})
                    for (const bool invertVert : {false, true}) {
                        // Names the combination, so a failing comparison says which set-up, class,
                        // view and inversion produced it.
                        SCOPED_TRACE(std::string(setUp.Name) + " " + c.Name + " " + v.Name() +
                                     (invertHoriz ? " bottom inverted" : "") +
                                     (invertVert ? " left inverted" : ""));
                        // Builds the same chart twice with nothing changed but the bar style
                        // passed in.
                        auto picture = [&](TBarStyle style) {
                            return PictureIn(v, [&](TComponent& owner, TChart& chart) {
                                chart.SetChart3DPercent(40);
                                chart.BottomAxis()->SetInverted(invertHoriz);
                                chart.LeftAxis()->SetInverted(invertVert);
                                for (int k = 0; k < setUp.Series; ++k) {
                                    TCustomBarSeries* s = c.Make(owner);
                                    chart.AddSeries(s);
                                    // The first series gets 60 and the second 40, so stacked and
                                    // side-by-side bars differ in height; -40 adds a bar below
                                    // zero.
                                    s->AddValue(60 - 20 * k);
                                    s->AddValue(-40);
                                    s->AddValue(90);
                                    // The first series is fuchsia and the second teal, so
                                    // two-series set-ups test two gradient colours.
                                    const TColor colour = k == 0 ? clFuchsia : clTeal;
                                    s->SetSeriesColor(colour);
                                    s->SetBarStyle(style);
                                    // The gradient starts at the bar's own colour, so a faithful
                                    // gradient fill leaves the plain picture unchanged.
                                    s->Gradient()->SetStartColor(colour);
                                    setUp.Apply(chart, *s);
                                }
                            });
                        };
                        const auto plain = picture(bsRectangle), gradient = picture(bsRectGradient);
                        int differ = 0;
                        // Both pictures come from the same view, so they have the same size and
                        // can be compared pixel by pixel.
                        for (size_t i = 0; i < plain.size(); ++i) differ += plain[i] != gradient[i];
                        EXPECT_EQ(differ, 0) << "pixels where the gradient bar differs";
                    }
}

// A candle whose gradient runs from its own colour to itself draws the plain candle, flat with
// no outline too (the body widened by a row for the brush is not the gradient's to fill).
TEST(GradientBarSetUps, ACandlesGradientOfItsOwnColourDrawsThePlainCandleInEveryView) {
    const TSeriesLibraryStartup library;
    for (const TSeeThroughView& v : SeeThroughViews)
        for (const int pen : {0, 1, 3})
            for (const bool invertHoriz : {false, true})
                for (const bool invertVert : {false, true}) {
                    SCOPED_TRACE(v.Name() + " pen " + std::to_string(pen) +
                                 (invertHoriz ? " bottom inverted" : "") +
                                 (invertVert ? " left inverted" : ""));
                    auto picture = [&](bool gradient) {
                        return PictureIn(v, [&](TComponent& owner, TChart& chart) {
                            chart.SetChart3DPercent(40);
                            chart.BottomAxis()->SetInverted(invertHoriz);
                            chart.LeftAxis()->SetInverted(invertVert);
                            auto* s = new TCandleSeries(&owner);
                            chart.AddSeries(s);
                            // The candles are drawn as 3-D boxes, 40 wide, so their faces and
                            // sides show in each view.
                            s->SetDraw3D(true);
                            s->SetCandleWidth(40);
                            s->SetUpCloseColor(clFuchsia);
                            s->SetDownCloseColor(clTeal);
                            s->AddQuote(1, 10, 40, 5, 35);
                            s->AddQuote(2, 35, 38, 12, 15);
                            s->AddQuote(3, 15, 50, 14, 45);
                            s->CandlePen()->SetWidth(pen);
                            s->CandlePen()->SetVisible(pen > 0);
                            // Each gradient runs from its candle colour to the same colour; only
                            // its visibility differs between the two pictures.
                            for (TTeeGradient* g : {s->UpCloseGradient(), s->DownCloseGradient()}) {
                                const TColor c = g == s->UpCloseGradient() ? clFuchsia : clTeal;
                                g->SetStartColor(c);
                                g->SetEndColor(c);
                                g->SetVisible(gradient);
                            }
                        });
                    };
                    // The candle without the gradient is drawn first, then the one with it, in the
                    // same view; each differing pixel counts as one.
                    const auto plain = picture(false), gradient = picture(true);
                    int differ = 0;
                    for (size_t i = 0; i < plain.size(); ++i) differ += plain[i] != gradient[i];
                    EXPECT_EQ(differ, 0) << "pixels where the gradient candle differs";
                }
}

}  // namespace
