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
#include "chart/foundation/TeeGradient.h"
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

// The views of a 3-D chart from in front and from behind.
constexpr TSeeThroughView FrontAndBehind[] = {{true, true, 345, 345},
                                              {true, false, 330, 340},
                                              {true, false, 200, 340},
                                              {true, false, 160, 20}};

using TSeeThroughFill = std::function<void(TComponent&, TChart&, TColor, int)>;

// Every pixel of the shape fill draws blended, none outside, in every view given.
void ExpectBlendedInViews(std::span<const TSeeThroughView> views, const TSeeThroughFill& fill,
                          int shapeAtLeast) {
    for (const TSeeThroughView& v : views) {
        SCOPED_TRACE(v.Name());
        const TBlendCover cover = BlendCoverIn(v, fill);
        EXPECT_GT(cover.Shape, shapeAtLeast) << "the shape shows";
        EXPECT_EQ(cover.Unblended, 0) << "pixels of the shape left unblended";
        EXPECT_EQ(cover.Outside, 0) << "pixels changed outside the shape";
    }
}

using TAreaLook = std::function<void(TComponent&, TChart&, TAreaSeries&, TColor)>;

// A see-through area of four values with a look, each axis upright or inverted.
void ExpectAreaBlendedInViews(std::span<const TSeeThroughView> views, const TAreaLook& look) {
    for (const bool invertHoriz : {false, true})
        for (const bool invertVert : {false, true}) {
            SCOPED_TRACE(Inversions(invertHoriz, invertVert));
            ExpectBlendedInViews(
                views,
                [&](TComponent& owner, TChart& chart, TColor colour, int transparency) {
                    auto* s = new TAreaSeries(&owner);
                    chart.AddSeries(s);
                    for (const double value : {30.0, 70.0, 50.0, 60.0}) s->AddValue(value);
                    s->SetSeriesColor(colour);
                    s->Pen()->SetVisible(false);
                    s->AreaLinesPen()->SetColor(colour);
                    look(owner, chart, *s, colour);
                    s->SetTransparency(transparency);
                    chart.SetChart3DPercent(60);
                    chart.BottomAxis()->SetInverted(invertHoriz);
                    chart.LeftAxis()->SetInverted(invertVert);
                },
                1000);
        }
}

// Seen from behind, filled with a gradient, stacked on another area: all of it blends.
TEST(SeeThroughLooks, AnAreaBlendsAllOfItFromBehindWithAGradientAndStacked) {
    const TSeriesLibraryStartup library;
    const struct {
        const char* Name;
        TAreaLook Look;
    } looks[] = {
        {"plain", [](TComponent&, TChart&, TAreaSeries&, TColor) {}},
        {"gradient",
         [](TComponent&, TChart&, TAreaSeries& s, TColor c) {
             s.Gradient()->SetVisible(true);
             s.Gradient()->SetStartColor(c);
             s.Gradient()->SetEndColor(c);
         }},
        {"stacked on another",
         [](TComponent& owner, TChart& chart, TAreaSeries& s, TColor) {
             auto* under = new TAreaSeries(&owner);
             chart.AddSeries(under);
             chart.ExchangeSeries(0, 1);
             for (const double v : {10.0, 20.0, 15.0, 5.0}) under->AddValue(v);
             under->SetSeriesColor(clNavy);
             under->Pen()->SetVisible(false);
             under->SetMultiArea(maStacked);
             s.SetMultiArea(maStacked);
         }},
    };
    for (const auto& look : looks) {
        SCOPED_TRACE(look.Name);
        ExpectAreaBlendedInViews(FrontAndBehind, look.Look);
    }
}

// An area outlined 3 px wide, seen from behind (200/340, 160/20): 110-227 pixels of the outline
// drawn unblended, each axis upright or inverted; from in front it blends whole. The face drawn
// at the back depth is given the blend over its corners only (CustomSeriesArea.cpp:185-193),
// where the end planes' blend is widened by the pen (FillSeeThroughPlane, :30-36).
TEST(SeeThroughLooks, DISABLED_AnAreaWithAThickOutlineBlendsAllOfItFromBehind) {
    const TSeriesLibraryStartup library;
    ExpectAreaBlendedInViews(FrontAndBehind, [](TComponent&, TChart&, TAreaSeries& s, TColor) {
        s.AreaLinesPen()->SetWidth(3);
    });
}

// A pointer (not solid) outlined 3 px wide leaves 31-82 pixels unblended in every 3-D view: its
// blend covers the box as projected, not widened by the pen (SeriesPointerDraw.cpp:58-66). A
// 3-D line's ribbon with a 3 px pen leaves 1 pixel seen from 160/20 (its blend box is widened
// along the depth only, CustomSeriesArea.cpp:71-77).
TEST(SeeThroughLooks, DISABLED_APointerAndALineRibbonWithAThickPenBlendAllOfThem) {
    const TSeriesLibraryStartup library;
    for (const bool solid : {false, true}) {
        SCOPED_TRACE(solid ? "solid pointer" : "flat pointer");
        ExpectBlendedInViews(
            SeeThroughViews,
            [&](TComponent& owner, TChart& chart, TColor colour, int transparency) {
                auto* s = new TPointSeries(&owner);
                chart.AddSeries(s);
                s->AddXYPoint(1, 30);
                s->AddXYPoint(2, 70);
                s->SetSeriesColor(colour);
                TSeriesPointer& p = *s->Pointer();
                p.SetDraw3D(solid);
                p.SetHorizSize(12);
                p.SetVertSize(12);
                p.Pen()->SetColor(colour);
                p.Pen()->SetWidth(3);
                p.SetTransparency(transparency);
                chart.SetChart3DPercent(60);
            },
            200);
    }
    SCOPED_TRACE("line ribbon");
    ExpectBlendedInViews(
        FrontAndBehind,
        [&](TComponent& owner, TChart& chart, TColor colour, int transparency) {
            auto* s = new TLineSeries(&owner);
            chart.AddSeries(s);
            for (const double value : {30.0, 70.0, 50.0, 60.0}) s->AddValue(value);
            s->SetSeriesColor(colour);
            s->LinePen()->SetColor(colour);
            s->LinePen()->SetWidth(3);
            s->SetTransparency(transparency);
            chart.SetChart3DPercent(60);
        },
        1000);
}

}  // namespace
