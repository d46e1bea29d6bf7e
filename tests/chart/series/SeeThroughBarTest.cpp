// A see-through bar seen in every view.
#include <gtest/gtest.h>

#include <string>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/standard/BarSeries.h"
#include "tests/chart/series/SeeThroughPixels.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

namespace {

// See-through bars (Transparency 50) blend their whole boxes over what lies behind, flat and in
// every 3-D view of a deep chart, the axes upright and inverted: the blend was given the bounds
// of two projected corners of the front and back faces, which in a turned view, or with the axes
// inverted, leave part of the box as drawn outside, in the bars' own colour unblended.
TEST(SeeThroughBarPixels, ASeeThroughBarIsSeeThroughInEveryView) {
    const TSeriesLibraryStartup library;
    for (const TSeeThroughView& v : SeeThroughViews)
        for (const bool inverted : {false, true}) {
            SCOPED_TRACE(v.Name() + (inverted ? " inverted" : ""));
            const int opaque =
                PixelsOfColourIn(v, clFuchsia, [&](TComponent& owner, TChart& chart) {
                    auto* s = new TBarSeries(&owner);
                    chart.AddSeries(s);
                    s->AddY(50);
                    s->AddY(80);
                    s->AddY(30);
                    s->SetSeriesColor(clFuchsia);
                    s->SetTransparency(50);
                    chart.SetChart3DPercent(60);
                    chart.LeftAxis()->SetInverted(inverted);
                    chart.BottomAxis()->SetInverted(inverted);
                });
            EXPECT_EQ(opaque, 0) << "pixels of the bars' own colour, unblended";
        }
}

}  // namespace
