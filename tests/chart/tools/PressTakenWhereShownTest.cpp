// A press is taken by what shows at its pixel: a tool's box or band takes or hides no pixel
// beside what it draws, and a tool that acts on a press wherever nothing else is (the rotate
// tool, the chart's zoom, the selector) leaves a press on what another tool shows and acts on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "chart/engine/panel/ChartPage.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/TeeShape.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/PageNumTool.h"
#include "chart/tools/annotation/RectangleTool.h"
#include "chart/tools/annotation/SelectorTool.h"
#include "chart/tools/annotation/TextShape.h"
#include "chart/tools/axis/ColorBandTool.h"
#include "chart/tools/overlay/CursorTool.h"
#include "chart/tools/overlay/DragMarksTool.h"
#include "chart/tools/overlay/DragPointTool.h"
#include "chart/tools/view/RotateTool.h"
#include "platform/graphics/Colors.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

// A cursor's line shows one pixel past the last one a box or band over it paints (a rectangle's
// right or bottom edge, the far side of a band without a border): the line is what the user sees
// there, and a press on it drags it. The rectangle takes the press on its undrawn right and
// bottom edge (RectangleTool.cpp:140, the box edges included); the band without a border says it
// hides the column or row past its fill (ColorBandTool.cpp:320, Contains of the bordered box).
TEST(PressTakenWhereShown, ALineShowingBesideABoxOrBandIsDragged) {
    const struct {
        const char* Name;
        bool Vertical;  // the cursor's line, and the edge it lies on
        std::function<void(TToolBench&, TCursorTool&)> Cover;
    } cases[] = {
        {"rectangle's right edge", true,
         [](TToolBench& b, TCursorTool& c) {
             auto* r = b.AddTool<TRectangleTool>();
             r->SetWidth(60);
             r->SetHeight(60);
             r->SetLeft(c.XPixel() - 59);
             r->SetTop(100);
         }},
        {"rectangle's bottom edge", false,
         [](TToolBench& b, TCursorTool& c) {
             auto* r = b.AddTool<TRectangleTool>();
             r->SetWidth(60);
             r->SetHeight(60);
             r->SetLeft(150);
             r->SetTop(c.YPixel() - 59);
         }},
        {"band without a border, bottom axis", true,
         [](TToolBench& b, TCursorTool& c) {
             auto* band = b.AddTool<TColorBandTool>();
             band->SetAxis(&b.Bottom());
             band->SetStartValue(10);
             // Its end one pixel right of the line.
             band->SetEndValue(b.Bottom().ValueAtPixel(c.XPixel() + 1));
             band->SetDrawBehind(false);
             band->SetColor(clBlue);
             band->Pen()->SetVisible(false);
         }},
        {"band without a border, left axis", false,
         [](TToolBench& b, TCursorTool& c) {
             auto* band = b.AddTool<TColorBandTool>();
             band->SetAxis(&b.Left());
             // Its lower end one pixel above the line.
             band->SetStartValue(b.Left().ValueAtPixel(c.YPixel() - 1));
             band->SetEndValue(90);
             band->SetDrawBehind(false);
             band->SetColor(clBlue);
             band->Pen()->SetVisible(false);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TToolBench bench;
        bench.AddSeries({{0, 0}, {100, 100}});
        auto* cursor = bench.AddTool<TCursorTool>();
        cursor->SetStyle(c.Vertical ? cssVertical : cssHorizontal);
        cursor->Pen()->SetColor(clRed);
        bench.Render();
        c.Cover(bench, *cursor);
        bench.Render();
        const int x = c.Vertical ? cursor->XPixel() : 180;
        const int y = c.Vertical ? 130 : cursor->YPixel();
        ASSERT_EQ(bench.FrontPixel(x, y), clRed) << "the line does not show there";
        const TPoint from{cursor->XPixel(), cursor->YPixel()};
        bench.Drag(x, y, x - 25, y - 25);
        bench.Render();
        EXPECT_NE(c.Vertical ? cursor->XPixel() : cursor->YPixel(), c.Vertical ? from.X : from.Y);
    }
}

// A page button's outline is the button: a press on its tip or on its straight side, where the
// button's border is drawn, turns the page as a press inside does (PageNumTool.cpp:142 asks
// whether the point lies inside the triangle, its drawn border left out).
TEST(PressTakenWhereShown, APressOnAPageButtonsDrawnBorderTurnsThePage) {
    for (const bool next : {false, true}) {
        SCOPED_TRACE(next ? "next button's straight side" : "previous button's tip");
        TToolBench bench;
        bench.AddSeries({{10, 10}, {50, 50}, {90, 90}});
        bench.Chart().Pages()->SetMaxPointsPerPage(1);
        bench.Chart().Pages()->SetCurrent(2);
        auto* pages = bench.AddTool<TPageNumTool>();
        pages->Shape()->SetCustomPosition(true);
        pages->SetLeft(100);
        pages->SetTop(100);
        pages->Shape()->SetColor(clLime);
        pages->ButtonPen()->SetColor(clFuchsia);
        bench.Render();
        const TRect box = pages->ShapeBounds();
        const TPageNumTool::TTriangle t =
            next ? pages->NextButton(box) : pages->PreviousButton(box);
        // The tip, or the middle of the side opposite it.
        const TPoint at = next ? TPoint{t[1].X, t[0].Y} : t[0];
        ASSERT_NE(bench.FrontPixel(at.X, at.Y), clLime) << "no button drawn there";
        bench.Press(at.X, at.Y);
        bench.Release(at.X, at.Y);
        EXPECT_EQ(bench.Chart().CurrentPage(), next ? 3 : 1);
    }
}

// A colour band that answers clicks takes the press it answers, drawn over the chart or behind
// the series: the chart neither zooms nor turns from there. The band's click leaves the press to
// the chart's zoom (ColorBandTool.cpp:290 claims nothing, and the chart asks only ClickAnswerAt,
// ChartMouse.cpp:220), and a band behind the series says it takes no press, so the rotate tool
// turns the chart from it (ColorBandTool.cpp:301).
TEST(PressTakenWhereShown, ADragFromABandAnsweringClicksNeitherZoomsNorTurns) {
    for (const bool behind : {false, true})
        for (const bool rotate : {false, true}) {
            SCOPED_TRACE(behind ? "band behind the series" : "band over the chart");
            SCOPED_TRACE(rotate ? "rotate tool" : "the chart's zoom");
            TToolBench bench;
            bench.AddSeries({{10, 10}, {90, 90}});
            auto* band = bench.AddTool<TColorBandTool>();
            band->SetAxis(&bench.Bottom());
            band->SetStartValue(40);
            band->SetEndValue(60);
            band->SetDrawBehind(behind);
            band->SetColor(clBlue);
            int clicks = 0;
            band->OnClick = [&](TObject*, TMouseButton, TShiftState, int, int) { ++clicks; };
            if (rotate) bench.AddTool<TRotateTool>();
            TView3DOptions& view = *bench.Chart().View3DOptions();
            const double rotation = view.RotationExact(), elevation = view.ElevationExact();
            bench.Render();
            const int x = bench.XPixel(45), y = bench.YPixel(70);
            ASSERT_EQ(bench.FrontPixel(x, y), clBlue);
            bench.Drag(x, y, x + 60, y + 60);
            bench.Render();
            EXPECT_EQ(clicks, 1);
            EXPECT_EQ(bench.Bottom().Minimum(), 0);
            EXPECT_EQ(bench.Bottom().Maximum(), 100);
            EXPECT_EQ(view.RotationExact(), rotation);
            EXPECT_EQ(view.ElevationExact(), elevation);
        }
}

// The rotate tool turns the chart from a press on nothing another tool acts on. Listed before a
// tool that drags what the chart shows (a point, a mark, a box the selector moves), it turns the
// chart from a press there, and the point, mark or box is not dragged: those tools say nothing of
// the presses they take (RotateTool.cpp:136 asks PressTakenElsewhereAt, which only TakesPressAt
// and ClickAnswerAt answer).
TEST(PressTakenWhereShown, APressOnWhatAnotherToolDragsTurnsNothing) {
    struct TTarget {
        TPoint At;
        std::function<bool()> Dragged;
    };
    const struct {
        const char* Name;
        std::function<TTarget(TToolBench&, TChartSeries&)> Add;  // called once drawn
    } cases[] = {
        {"point held by the drag-point tool",
         [](TToolBench& b, TChartSeries& s) {
             b.AddTool<TDragPointTool>()->SetSeries(&s);
             return TTarget{{b.XPixel(50), b.YPixel(50)}, [&s] { return s.YValues()[1] != 50; }};
         }},
        {"mark held by the drag-marks tool",
         [](TToolBench& b, TChartSeries& s) {
             s.Marks()->SetVisible(true);
             b.AddTool<TDragMarksTool>()->SetSeries(&s);
             b.Render();
             const TRect r = s.Marks()->Positions().Position(1)->Bounds();
             return TTarget{{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2},
                            [&s] { return s.Marks()->Positions().Position(1)->Custom; }};
         }},
        {"box moved by the selector",
         [](TToolBench& b, TChartSeries&) {
             b.AddTool<TSelectorTool>();
             auto* note = b.AddTool<TAnnotationTool>();
             note->SetText("Move me");
             note->Shape()->SetCustomPosition(true);
             note->SetLeft(100);
             note->SetTop(100);
             return TTarget{{110, 105}, [note] { return note->ShapeBounds().Top != 100; }};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TToolBench bench;
        auto* series = bench.AddSeries({{10, 10}, {50, 50}, {90, 90}});
        bench.AddTool<TRotateTool>();
        bench.Render();
        const TTarget target = c.Add(bench, *series);
        TView3DOptions& view = *bench.Chart().View3DOptions();
        const double rotation = view.RotationExact(), elevation = view.ElevationExact();
        bench.Render();
        bench.Drag(target.At.X, target.At.Y, target.At.X, target.At.Y - 30);
        bench.Render();
        EXPECT_EQ(view.RotationExact(), rotation);
        EXPECT_EQ(view.ElevationExact(), elevation);
        EXPECT_TRUE(target.Dragged());
    }
}

// The selector takes the box the user sees where the press lands. An opaque band painted over a
// box hides it; an ellipse's box leaves its corners showing the box under it. The selector asks
// only the boxes' rectangles, the last one listed first (SelectorTool.cpp:184): it selects and
// drags the box hidden under the band, and the ellipse from its empty corner.
TEST(PressTakenWhereShown, TheSelectorTakesTheBoxSeenWhereItIsPressed) {
    for (const bool band : {true, false}) {
        SCOPED_TRACE(band ? "box under an opaque band" : "box under an ellipse's corner");
        TToolBench bench;
        bench.AddSeries({{10, 10}, {90, 90}});
        bench.Render();  // the axes laid out, where the boxes are placed
        auto* selector = bench.AddTool<TSelectorTool>();
        auto* lower = bench.AddTool<TAnnotationTool>();
        lower->SetText("The box under the other one");
        lower->Shape()->SetCustomPosition(true);
        lower->SetLeft(bench.XPixel(50) - 30);
        lower->SetTop(bench.YPixel(50) - 7);
        lower->Shape()->SetColor(clRed);
        TAnnotationTool* seen = lower;
        TPoint at{bench.XPixel(50), bench.YPixel(50)};
        if (band) {
            auto* over = bench.AddTool<TColorBandTool>();
            over->SetAxis(&bench.Bottom());
            over->SetStartValue(20);
            over->SetEndValue(80);
            over->SetDrawBehind(false);
            over->SetColor(clBlue);
            seen = nullptr;
        } else {
            auto* ellipse = bench.AddTool<TAnnotationTool>();
            ellipse->SetText("Ellipse");
            ellipse->SetAutoSize(false);
            ellipse->SetWidth(80);
            ellipse->SetHeight(60);
            ellipse->Shape()->SetCustomPosition(true);
            ellipse->SetLeft(at.X - 5);
            ellipse->SetTop(at.Y - 5);
            ellipse->Shape()->SetShapeStyle(fosEllipse);
            ellipse->Shape()->SetColor(clBlue);
        }
        bench.Render();
        // The band there; else the lower box, its letters or fill, nothing of the ellipse.
        if (band) {
            ASSERT_EQ(bench.FrontPixel(at.X, at.Y), clBlue);
        } else {
            ASSERT_NE(bench.FrontPixel(at.X, at.Y), clBlue);
            ASSERT_TRUE(lower->Clicked(at.X, at.Y));
        }
        const TRect before = lower->ShapeBounds();
        bench.Drag(at.X, at.Y, at.X + 30, at.Y + 30);
        bench.Render();
        EXPECT_EQ(selector->SelectedAnnotation(), seen);
        if (band) {
            EXPECT_EQ(lower->ShapeBounds().Left, before.Left) << "the hidden box moved";
        }
    }
}

// A line dragged across a box listed before it (under it) keeps following the mouse: the drag is
// the line's from its press to its release. A box that shows a cursor over itself (a rectangle's
// hand, an annotation or band given a cursor) claims every move over it once the mouse is a few
// pixels off the line (RectangleTool.cpp:157, AnnotationTool.cpp:338, ColorBandTool.cpp:286),
// and the line held hears no more of the drag.
TEST(PressTakenWhereShown, ALineDraggedOverABoxWithACursorFollowsTheMouse) {
    const struct {
        const char* Name;
        std::function<void(TToolBench&, TPoint)> Add;  // a box about the point
    } cases[] = {
        {"rectangle",
         [](TToolBench& b, TPoint p) {
             auto* r = b.AddTool<TRectangleTool>();
             r->SetWidth(120);
             r->SetHeight(60);
             r->SetLeft(p.X - 60);
             r->SetTop(p.Y - 30);
         }},
        {"annotation with a hand cursor",
         [](TToolBench& b, TPoint p) {
             auto* note = b.AddTool<TAnnotationTool>();
             note->SetText("A note under the line, wide");
             note->SetCursor(crHandPoint);
             note->Shape()->SetCustomPosition(true);
             note->SetLeft(p.X - 30);
             note->SetTop(p.Y - 7);
         }},
        {"band with a hand cursor",
         [](TToolBench& b, TPoint p) {
             auto* band = b.AddTool<TColorBandTool>();
             band->SetAxis(&b.Left());
             band->SetStartValue(b.Left().ValueAtPixel(p.Y + 20));
             band->SetEndValue(b.Left().ValueAtPixel(p.Y - 20));
             band->SetCursor(crHandPoint);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TToolBench bench;
        bench.AddSeries({{0, 0}, {100, 100}});
        bench.Render();
        const TPoint at{bench.XPixel(50), bench.YPixel(50)};
        c.Add(bench, at);
        auto* cursor = bench.AddTool<TCursorTool>();
        cursor->SetStyle(cssVertical);
        bench.Render();
        const int x = cursor->XPixel();
        bench.Drag(x, at.Y, x + 25, at.Y);
        bench.Render();
        EXPECT_EQ(cursor->XPixel(), x + 25);
    }
}

// A band drawn behind the series lies under the points and under a title placed over the plot: a
// click on them is theirs, not the band's as well. The band asks only the tools whether
// something covers it (ColorBandTool.cpp:296), so its click fires beside the point's or the
// title's.
TEST(PressTakenWhereShown, AClickOnAPointOrTitleOverABandBehindIsNotTheBands) {
    for (const bool title : {false, true}) {
        SCOPED_TRACE(title ? "title placed over the band" : "series point over the band");
        TToolBench bench;
        bench.AddSeries({{10, 10}, {50, 50}, {90, 90}});
        auto* band = bench.AddTool<TColorBandTool>();
        band->SetAxis(&bench.Bottom());
        band->SetStartValue(30);
        band->SetEndValue(70);
        int bandClicks = 0, ownClicks = 0;
        band->OnClick = [&](TObject*, TMouseButton, TShiftState, int, int) { ++bandClicks; };
        bench.Chart().OnClickSeries = [&](TCustomChart&, TChartSeries*, int, TMouseButton,
                                          TShiftState, int, int) { ++ownClicks; };
        bench.Chart().OnClickTitle = [&](TCustomChart&, TChartTitle*, TMouseButton, TShiftState,
                                         int, int) { ++ownClicks; };
        bench.Render();
        TPoint at{bench.XPixel(50), bench.YPixel(title ? 25 : 50)};
        if (title) {
            TChartTitle& t = *bench.Chart().Title();
            t.Text()->Clear();
            t.Text()->Add("A title over the band");
            t.SetCustomPosition(true);
            t.SetLeft(at.X - 40);
            t.SetTop(at.Y - 6);
            bench.Render();
        }
        bench.Press(at.X, at.Y);
        bench.Release(at.X, at.Y);
        EXPECT_EQ(ownClicks, 1);
        EXPECT_EQ(bandClicks, 0);
    }
}

}  // namespace
