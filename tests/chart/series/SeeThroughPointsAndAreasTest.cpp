// See-through pointers and areas seen in every view: every pixel of the shape as drawn blended,
// none outside it.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/engine/standard/AreaSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/ChartPen.h"
#include "tests/chart/series/SeeThroughPixels.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

namespace {

std::string Inversions(bool horiz, bool vert) {
    return std::string(horiz ? " bottom inverted" : "") + (vert ? " left inverted" : "");
}

// A see-through pointer of every style, flat and solid, blends its whole shape and nothing else,
// flat and in every 3-D view, each axis upright or inverted.
TEST(SeeThroughPointerPixels, APointerBlendsItsShapeAsDrawnInEveryView) {
    const TSeriesLibraryStartup library;
    for (const TSeeThroughView& v : SeeThroughViews)
        for (const TSeriesPointerStyle style :
             {psRectangle, psCircle, psTriangle, psDownTriangle, psStar, psDiamond, psLeftTriangle,
              psRightTriangle, psHexagon})
            for (const bool solid : {false, true})
                for (const bool invertHoriz : {false, true})
                    for (const bool invertVert : {false, true}) {
                        SCOPED_TRACE(v.Name() + " style " + std::to_string(int(style)) +
                                     (solid ? " solid" : " flat") +
                                     Inversions(invertHoriz, invertVert));
                        const TBlendCover cover = BlendCoverIn(
                            v,
                            [&](TComponent& owner, TChart& chart, TColor colour, int transparency) {
                                auto* s = new TPointSeries(&owner);
                                chart.AddSeries(s);
                                s->AddXYPoint(1, 30);
                                s->AddXYPoint(2, 70);
                                s->AddXYPoint(3, 50);
                                s->SetSeriesColor(colour);
                                TSeriesPointer& p = *s->Pointer();
                                p.SetStyle(style);
                                p.SetDraw3D(solid);
                                p.SetHorizSize(12);
                                p.SetVertSize(12);
                                p.Pen()->SetColor(colour);
                                p.SetTransparency(transparency);
                                chart.SetChart3DPercent(60);
                                chart.BottomAxis()->SetInverted(invertHoriz);
                                chart.LeftAxis()->SetInverted(invertVert);
                            });
                        // The star is lines only: about a hundred pixels a pointer.
                        EXPECT_GT(cover.Shape, 200) << "the pointers show";
                        EXPECT_EQ(cover.Unblended, 0) << "pixels of the pointers left unblended";
                        EXPECT_EQ(cover.Outside, 0) << "pixels changed outside the pointers";
                    }
}

struct TAreaKind {
    const char* Name;
    std::function<TCustomSeries*(TComponent&)> Make;
    bool DrawsFlat;
};

TCustomSeries* Stairs(TComponent& owner, bool inverted) {
    auto* s = new TAreaSeries(&owner);
    s->SetStairs(true);
    s->SetInvertedStairs(inverted);
    return s;
}

// A see-through area of each kind blends all of it as drawn (its front, its top, its end) and
// nothing else, flat and in every 3-D view, each axis upright or inverted.
void ExpectAreasBlendedInEveryView(std::span<const TAreaKind> kinds) {
    const TSeriesLibraryStartup library;
    for (const auto& k : kinds)
        for (const TSeeThroughView& v : SeeThroughViews) {
            // The band under a line has depth only: a flat chart draws the line alone.
            if (!v.View3D && !k.DrawsFlat) continue;
            for (const bool invertHoriz : {false, true})
                for (const bool invertVert : {false, true}) {
                    SCOPED_TRACE(std::string(k.Name) + " " + v.Name() +
                                 Inversions(invertHoriz, invertVert));
                    const TBlendCover cover = BlendCoverIn(
                        v, [&](TComponent& owner, TChart& chart, TColor colour, int transparency) {
                            TCustomSeries* s = k.Make(owner);
                            chart.AddSeries(s);
                            s->AddValue(30);
                            s->AddValue(70);
                            s->AddValue(50);
                            s->AddValue(60);
                            s->SetSeriesColor(colour);
                            // The line over the area is drawn opaque on purpose, after the
                            // see-through fill: hidden, it leaves the fill alone to check. The
                            // area's own outline is part of the fill: in the fill's colour it
                            // counts in the shape.
                            s->Pen()->SetVisible(false);
                            s->AreaLinesPen()->SetColor(colour);
                            s->SetTransparency(transparency);
                            chart.SetChart3DPercent(60);
                            chart.BottomAxis()->SetInverted(invertHoriz);
                            chart.LeftAxis()->SetInverted(invertVert);
                        });
                    EXPECT_GT(cover.Shape, 1000) << "the area shows";
                    EXPECT_EQ(cover.Unblended, 0) << "pixels of the area left unblended";
                    EXPECT_EQ(cover.Outside, 0) << "pixels changed outside the area";
                }
        }
}

TEST(SeeThroughAreaPixels, AnAreaBlendsItsShapeAsDrawnInEveryView) {
    const TAreaKind kinds[] = {
        {"area", [](TComponent& o) { return new TAreaSeries(&o); }, true},
        {"lying area", [](TComponent& o) { return new THorizAreaSeries(&o); }, true},
        {"stairs", [](TComponent& o) { return Stairs(o, false); }, true},
    };
    ExpectAreasBlendedInEveryView(kinds);
}

TEST(SeeThroughAreaPixels, InvertedStairsAndALineBandBlendTheirShapeInEveryView) {
    const TAreaKind kinds[] = {
        {"inverted stairs", [](TComponent& o) { return Stairs(o, true); }, true},
        {"line band",
         [](TComponent& o) {
             auto* s = new TLineSeries(&o);
             s->SetLineHeight(25);
             return s;
         },
         false},
    };
    ExpectAreasBlendedInEveryView(kinds);
}

}  // namespace
