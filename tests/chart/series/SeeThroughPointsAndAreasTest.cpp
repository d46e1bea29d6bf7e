// See-through pointers and areas seen in every view: every pixel of the shape as drawn blended,
// none outside it.
#include <gtest/gtest.h>

#include <functional>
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
TEST(SeeThroughPointerPixels, DISABLED_APointerBlendsItsShapeAsDrawnInEveryView) {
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
                        EXPECT_GT(cover.Shape, 30) << "the pointers show";
                        EXPECT_EQ(cover.Unblended, 0) << "pixels of the pointers left unblended";
                        EXPECT_EQ(cover.Outside, 0) << "pixels changed outside the pointers";
                    }
}

// A see-through area blends all of it as drawn (its front, its top, its end) and nothing else,
// upright and lying, sloped and in stairs, and the band under a 3-D line.
TEST(SeeThroughAreaPixels, DISABLED_AnAreaBlendsItsShapeAsDrawnInEveryView) {
    const TSeriesLibraryStartup library;
    const struct {
        const char* Name;
        std::function<TCustomSeries*(TComponent&)> Make;
    } kinds[] = {
        {"area", [](TComponent& o) { return new TAreaSeries(&o); }},
        {"lying area", [](TComponent& o) { return new THorizAreaSeries(&o); }},
        {"stairs",
         [](TComponent& o) {
             auto* s = new TAreaSeries(&o);
             s->SetStairs(true);
             return s;
         }},
        {"inverted stairs",
         [](TComponent& o) {
             auto* s = new TAreaSeries(&o);
             s->SetStairs(true);
             s->SetInvertedStairs(true);
             return s;
         }},
        {"line band",
         [](TComponent& o) {
             auto* s = new TLineSeries(&o);
             s->SetLineHeight(25);
             return s;
         }},
    };
    for (const auto& k : kinds)
        for (const TSeeThroughView& v : SeeThroughViews)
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
                            s->Pen()->SetColor(colour);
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

}  // namespace
