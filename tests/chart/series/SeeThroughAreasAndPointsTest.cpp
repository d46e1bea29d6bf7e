// See-through areas, stairs and points seen in every view: no pixel of their own colour shows
// unblended.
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

// Disabled: fails. An area (Transparency 50) in 3-D blends over the bounds of two projected
// corners of its front face (CustomSeriesArea.cpp:170), while a turned view moves the other two
// corners out of them and a view from behind fills the area on its back plane: 18 to 2,600
// pixels unblended in turned views, 5,400 to 12,700 seen from behind. As stairs, the planes
// along the steps' tops are drawn with no blend at all (DrawStairPlanes, CustomSeriesArea.cpp:86)
// and the steps over two projected corners (:228): 4,200 to 8,000 pixels unblended in every 3-D
// view, the orthogonal one too.
TEST(SeeThroughAreasAndPoints, DISABLED_ASeeThroughAreaIsSeeThroughInEveryView) {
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

// Disabled: fails. A see-through point in 3-D blends over its front square's two projected
// corners (SeriesPointerDraw.cpp:59-64; widened by the depth in orthogonal views only), so that a
// turned view leaves corners of a square, a circle or a diamond unblended (12 to 184 pixels),
// and a triangle, drawn as a pyramid reaching above its front square, is left partly unblended
// in every 3-D view (32 to 954 pixels).
TEST(SeeThroughAreasAndPoints, DISABLED_SeeThroughPointsAreSeeThroughInEveryView) {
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
