// See-through areas, stairs and points seen from every side, from behind too: no pixel of their
// own colour shows unblended.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/engine/standard/AreaSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "tests/chart/series/SeeThroughPixels.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

namespace {

// An area (Transparency 50) in 3-D is see-through over its whole shape as drawn: turned views move
// corners of its front face away from each other, a view from behind shows its back plane, and as
// stairs the planes along the steps' tops show as well; none of their pixels shows unblended.
TEST(SeeThroughFromEverySide, ASeeThroughAreaIsSeeThroughInEveryView) {
    const TSeriesLibraryStartup library;
    std::vector<TSeeThroughView> views(std::begin(SeeThroughViews), std::end(SeeThroughViews));
    // Seen from behind, where an area is filled on its back plane.
    views.push_back(TSeeThroughView{true, false, 200, 340});
    views.push_back(TSeeThroughView{true, true, 200, 340});
    for (const TSeeThroughView& v : views)
        for (const bool stairs : {false, true})
            for (const bool inverted : {false, true}) {
                SCOPED_TRACE(v.Name() + (stairs ? " stairs" : "") + (inverted ? " inverted" : ""));
                const int opaque =
                    PixelsOfColourIn(v, clFuchsia, [&](TComponent& owner, TChart& chart) {
                        auto* s = new TAreaSeries(&owner);
                        chart.AddSeries(s);
                        for (const double y : {50.0, 80.0, 30.0, 60.0}) s->AddY(y);
                        s->SetSeriesColor(clFuchsia);
                        s->SetStairs(stairs);
                        s->AreaLinesPen()->SetVisible(false);
                        s->LinePen()->SetVisible(false);
                        s->SetTransparency(50);
                        chart.SetChart3DPercent(60);
                        chart.LeftAxis()->SetInverted(inverted);
                        chart.BottomAxis()->SetInverted(inverted);
                    });
                EXPECT_EQ(opaque, 0) << "pixels of the area's own colour, unblended";
            }
}

// A see-through point in 3-D is blended over its whole shape as drawn: a square, a circle or a
// diamond in a turned view, and a triangle drawn as a pyramid reaching above its front square in
// every 3-D view.
TEST(SeeThroughFromEverySide, SeeThroughPointsAreSeeThroughInEveryView) {
    const TSeriesLibraryStartup library;
    for (const TSeeThroughView& v : SeeThroughViews)
        for (const TSeriesPointerStyle style : {psRectangle, psCircle, psTriangle, psDiamond})
            for (const bool inverted : {false, true}) {
                SCOPED_TRACE(v.Name() + " style " + std::to_string(int(style)) +
                             (inverted ? " inverted" : ""));
                const int opaque =
                    PixelsOfColourIn(v, clFuchsia, [&](TComponent& owner, TChart& chart) {
                        auto* s = new TPointSeries(&owner);
                        chart.AddSeries(s);
                        for (const double y : {50.0, 80.0, 30.0, 60.0}) s->AddY(y);
                        s->SetSeriesColor(clFuchsia);
                        s->Pointer()->SetStyle(style);
                        s->Pointer()->SetHorizSize(12);
                        s->Pointer()->SetVertSize(12);
                        s->Pointer()->Pen()->SetVisible(false);
                        s->Pointer()->SetTransparency(50);
                        chart.SetChart3DPercent(60);
                        chart.LeftAxis()->SetInverted(inverted);
                        chart.BottomAxis()->SetInverted(inverted);
                    });
                EXPECT_EQ(opaque, 0) << "pixels of the points' own colour, unblended";
            }
}

}  // namespace
