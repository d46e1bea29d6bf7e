// A press is taken by what the user sees on top there: tools that cover others (a rectangle, an
// opaque colour band painted over the chart) and a tool that takes every press (the rotate tool)
// against the tools and boxes that answer the mouse under or over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "chart/engine/panel/ChartPage.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/MagnifyTool.h"
#include "chart/tools/annotation/PageNumTool.h"
#include "chart/tools/annotation/RectangleTool.h"
#include "chart/tools/annotation/SelectorTool.h"
#include "chart/tools/annotation/TextShape.h"
#include "chart/tools/axis/ColorBandTool.h"
#include "chart/tools/axis/ColorLineTool.h"
#include "chart/tools/overlay/CursorTool.h"
#include "chart/tools/overlay/DragPointTool.h"
#include "chart/tools/overlay/DrawLine.h"
#include "chart/tools/overlay/DrawLineTool.h"
#include "chart/tools/parts/InnerChart.h"
#include "chart/tools/parts/SubChartTool.h"
#include "chart/tools/view/RotateTool.h"
#include "platform/graphics/Colors.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

// A square glass in the shown chart, its box placed by hand at (left, top), 100 x 80.
TMagnifyTool* AddGlass(TShownToolChart& s, int left = 150, int top = 100) {
    auto* glass = new TMagnifyTool(&s.Form);
    glass->SetParentChart(s.Chart);
    glass->SetLeft(left);
    glass->SetTop(top);
    glass->SetWidth(100);
    glass->SetHeight(80);
    return glass;
}

// A rectangle is dragged by its inside: another tool that hears the same press (a box under it
// answering clicks, the draw-line tool) leaves it to the rectangle, wherever it is listed, and
// the rectangle follows the mouse by exactly the way it went.
TEST(PressTakenOnTop, ARectangleDraggedIsTheOnlyOneToHearThePress) {
    const struct {
        const char* Name;
        bool OnlyUnder;  // listed after the rectangle, an opaque box is on top and takes the press
        std::function<std::function<bool()>(TToolBench&)> Add;
    } cases[] = {
        {"box under it answering clicks", true,
         [](TToolBench& b) {
             auto* note = b.AddTool<TAnnotationTool>();
             note->SetText("Under the rectangle");
             note->Shape()->SetCustomPosition(true);
             note->SetLeft(100);
             note->SetTop(100);
             auto clicks = std::make_shared<int>(0);
             note->OnClick = [clicks](TAnnotationTool*, TMouseButton, TShiftState, int, int) {
                 ++*clicks;
             };
             return std::function<bool()>([clicks] { return *clicks > 0; });
         }},
        {"draw-line tool", false,
         [](TToolBench& b) {
             auto* draw = b.AddTool<TDrawLineTool>();
             return std::function<bool()>([draw] { return draw->Lines()->Count() > 0; });
         }},
    };
    for (const auto& c : cases)
        for (const bool otherFirst : {true, false}) {
            if (c.OnlyUnder && !otherFirst) continue;
            SCOPED_TRACE(c.Name);
            SCOPED_TRACE(otherFirst ? "listed before the rectangle" : "listed after it");
            TToolBench bench;
            bench.AddSeries({{10, 10}, {90, 90}});
            std::function<bool()> acted;
            if (otherFirst) acted = c.Add(bench);
            auto* rectangle = bench.AddTool<TRectangleTool>();
            rectangle->Shape()->SetCustomPosition(true);
            rectangle->SetLeft(80);
            rectangle->SetTop(80);
            rectangle->SetWidth(120);
            rectangle->SetHeight(60);
            if (!otherFirst) acted = c.Add(bench);
            bench.Render();
            bench.Drag(110, 105, 140, 135);
            bench.Render();
            EXPECT_EQ(rectangle->Left(), 110);
            EXPECT_EQ(rectangle->Top(), 110);
            EXPECT_FALSE(acted());
        }
}

// An opaque colour band painted over the chart, listed after a tool, covers it: where the band
// hides a cursor's line or a box, the user sees the band, and a press there neither drags the
// hidden line nor clicks the hidden box.
TEST(PressTakenOnTop, WhatAnOpaqueBandOverTheChartCoversTakesNoPress) {
    struct TUnder {
        std::function<TPoint()> At;
        std::function<bool()> Acted;
    };
    const struct {
        const char* Name;
        std::function<TUnder(TToolBench&)> Add;
    } cases[] = {
        {"cursor line",
         [](TToolBench& b) {
             auto* cursor = b.AddTool<TCursorTool>();
             cursor->SetStyle(cssVertical);
             cursor->Pen()->SetColor(clRed);
             auto from = std::make_shared<int>(-1);
             return TUnder{[&b, cursor, from] {
                               *from = cursor->XPixel();
                               return TPoint{*from, b.YPixel(50)};
                           },
                           [cursor, from] { return cursor->XPixel() != *from; }};
         }},
        {"box answering clicks",
         [](TToolBench& b) {
             b.Render();  // the axes laid out, where the box is placed
             auto* note = b.AddTool<TAnnotationTool>();
             note->SetText("Under the band");
             note->Shape()->SetCustomPosition(true);
             note->SetLeft(b.XPixel(50) - 20);
             note->SetTop(b.YPixel(50) - 7);
             auto clicks = std::make_shared<int>(0);
             note->OnClick = [clicks](TAnnotationTool*, TMouseButton, TShiftState, int, int) {
                 ++*clicks;
             };
             return TUnder{[&b] {
                               return TPoint{b.XPixel(50), b.YPixel(50)};
                           },
                           [clicks] { return *clicks > 0; }};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TToolBench bench;
        bench.AddSeries({{10, 10}, {90, 90}});
        const TUnder under = c.Add(bench);
        auto* band = bench.AddTool<TColorBandTool>();
        band->SetAxis(&bench.Bottom());
        band->SetStartValue(20);
        band->SetEndValue(80);
        band->SetDrawBehind(false);
        band->SetColor(clBlue);
        bench.Render();
        const TPoint at = under.At();
        // What the user sees there: the band, nothing of the tool under it.
        ASSERT_EQ(bench.FrontPixel(at.X, at.Y), clBlue);
        bench.Drag(at.X, at.Y, at.X - 30, at.Y - 20);
        bench.Render();
        EXPECT_FALSE(under.Acted());
    }
}

// The rotate tool turns the chart from a press on its background; a box that answers clicks, or
// a cursor's line, drawn there is the user's target: a press there is the box's click or the
// line's drag, wherever the rotate tool is listed, and the chart does not turn.
TEST(PressTakenOnTop, ADragBegunOnABoxOrALineTurnsNothing) {
    for (const bool rotateFirst : {true, false})
        for (const bool onLine : {false, true}) {
            SCOPED_TRACE(rotateFirst ? "rotate tool listed first" : "rotate tool listed last");
            SCOPED_TRACE(onLine ? "cursor line" : "box answering clicks");
            TToolBench bench;
            bench.AddSeries({{10, 10}, {90, 90}});
            if (rotateFirst) bench.AddTool<TRotateTool>();
            int clicks = 0;
            TCursorTool* cursor = nullptr;
            if (onLine) {
                cursor = bench.AddTool<TCursorTool>();
                cursor->SetStyle(cssVertical);
            } else {
                bench.Render();  // the axes laid out, where the box is placed
                auto* note = bench.AddTool<TAnnotationTool>();
                note->SetText("Click me");
                note->Shape()->SetCustomPosition(true);
                note->SetLeft(bench.XPixel(50) - 20);
                note->SetTop(bench.YPixel(50) - 7);
                note->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) {
                    ++clicks;
                };
            }
            if (!rotateFirst) bench.AddTool<TRotateTool>();
            TView3DOptions& view = *bench.Chart().View3DOptions();
            const double rotation = view.RotationExact(), elevation = view.ElevationExact();
            bench.Render();
            const int x = onLine ? cursor->XPixel() : bench.XPixel(50);
            const int y = bench.YPixel(50);
            bench.Drag(x, y, x + 40, y + 20);
            bench.Render();
            if (onLine)
                EXPECT_EQ(cursor->XPixel(), x + 40);
            else
                EXPECT_EQ(clicks, 1);
            EXPECT_EQ(view.RotationExact(), rotation);
            EXPECT_EQ(view.ElevationExact(), elevation);
        }
}

// A box half see-through, answering clicks, painted over a tool's line or button: the box is on
// top, and a press there is its click alone, as a colour band that answers clicks takes the
// press on itself see-through or not. The line is not dragged, the page not turned, the point
// not moved.
TEST(PressTakenOnTop, ABlendedBoxAnsweringClicksOverAToolTakesThePressAlone) {
    struct TUnder {
        std::function<TPoint()> At;
        std::function<bool()> Acted;
    };
    const struct {
        const char* Name;
        std::function<TUnder(TToolBench&)> Add;
    } cases[] = {
        {"cursor line",
         [](TToolBench& b) {
             auto* cursor = b.AddTool<TCursorTool>();
             cursor->SetStyle(cssVertical);
             auto from = std::make_shared<int>(-1);
             return TUnder{[&b, cursor, from] {
                               *from = cursor->XPixel();
                               return TPoint{*from, b.YPixel(50)};
                           },
                           [cursor, from] { return cursor->XPixel() != *from; }};
         }},
        {"page button",
         [](TToolBench& b) {
             b.Chart().Pages()->SetMaxPointsPerPage(1);
             auto* pages = b.AddTool<TPageNumTool>();
             pages->Shape()->SetCustomPosition(true);
             pages->SetLeft(100);
             pages->SetTop(100);
             return TUnder{[pages] {
                               const TPageNumTool::TTriangle t =
                                   pages->NextButton(pages->ShapeBounds());
                               return TPoint{t[0].X + (t[1].X - t[0].X) * 2 / 3, t[0].Y};
                           },
                           [&b] { return b.Chart().CurrentPage() != 1; }};
         }},
        {"series point held by the drag-point tool",
         [](TToolBench& b) {
             auto* drag = b.AddTool<TDragPointTool>();
             TChartSeries* series = b.Chart().GetSeries(0);
             drag->SetSeries(series);
             return TUnder{[&b] {
                               return TPoint{b.XPixel(50), b.YPixel(50)};
                           },
                           [series] { return series->YValues()[2] != 50; }};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TToolBench bench;
        bench.AddSeries({{10, 10}, {20, 20}, {50, 50}, {90, 90}});
        const TUnder under = c.Add(bench);
        auto* note = bench.AddTool<TAnnotationTool>();
        note->SetText("Over the tool");
        note->Shape()->SetTransparency(50);
        int clicks = 0;
        note->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) { ++clicks; };
        bench.Render();
        const TPoint at = under.At();
        note->Shape()->SetCustomPosition(true);
        note->SetLeft(at.X - 20);
        note->SetTop(at.Y - 7);
        bench.Render();
        ASSERT_TRUE(note->Clicked(at.X, at.Y));
        bench.Drag(at.X, at.Y, at.X - 20, at.Y - 20);
        bench.Render();
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(under.Acted());
    }
}

// A tool painted over a box that answers clicks takes the presses it acts on; a press of a
// button it ignores (a right press on a colour line, on a drawn line, on the selector's corner:
// each acts on the left button only) is not its own, and is the box's click there, as a right
// press on a page button is the page box's click.
TEST(PressTakenOnTop, APressOfAButtonTheToolOnTopIgnoresIsTheBoxsClick) {
    const struct {
        const char* Name;
        std::function<TPoint(TToolBench&)> Add;  // where the tool shows, once drawn
    } cases[] = {
        {"colour line",
         [](TToolBench& b) {
             auto* line = b.AddTool<TColorLineTool>();
             line->SetAxis(&b.Bottom());
             line->SetValue(50);
             line->Pen()->SetWidth(3);
             return TPoint{b.XPixel(50), b.YPixel(50)};
         }},
        {"drawn line",
         [](TToolBench& b) {
             auto* draw = b.AddTool<TDrawLineTool>();
             auto* line = static_cast<TDrawLine*>(draw->Lines()->Add());
             line->SetX0(20);
             line->SetY0(50);
             line->SetX1(80);
             line->SetY1(50);
             return TPoint{b.XPixel(50), b.YPixel(50)};
         }},
        {"selector's resize corner",
         [](TToolBench& b) {
             b.AddTool<TSelectorTool>()->SetAllowResizeChart(true);
             return TPoint{TToolBench::Width - 3, TToolBench::Height - 3};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TToolBench bench;
        bench.AddSeries({{10, 10}, {90, 90}});
        bench.Render();  // the axes laid out, where the tool is placed
        auto* note = bench.AddTool<TAnnotationTool>();
        note->SetText("Under the tool");
        int clicks = 0;
        note->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) { ++clicks; };
        const TPoint at = c.Add(bench);
        note->Shape()->SetCustomPosition(true);
        note->SetLeft(at.X - 20);
        note->SetTop(at.Y - 7);
        bench.Render();
        ASSERT_TRUE(note->Clicked(at.X, at.Y));
        bench.Press(at.X, at.Y, mbRight);
        bench.Release(at.X, at.Y, mbRight);
        EXPECT_EQ(clicks, 1);
    }
}

// A magnifying glass over a box that answers clicks: the glass takes no press from what it shows,
// and a press is one thing, never both a drag of the glass and a click under it. A note that
// answers clicks, under the glass or over it, takes the press there and the glass stays; over the
// title (a part of the chart, under every tool) the glass is dragged and the title hears nothing.
// Away from the box the glass follows the mouse.
TEST(PressTakenOnTop, APressOnAGlassIsItsDragOrAClickUnderItNeverBoth) {
    enum TBox { NoteUnder, NoteOver, Title };
    const struct {
        const char* Name;
        TBox Box;
    } cases[] = {{"note listed before the glass", NoteUnder},
                 {"note listed after the glass", NoteOver},
                 {"title placed by hand", Title}};
    TToolsLibrary library;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TShownToolChart s;
        int clicks = 0;
        TMagnifyTool* glass = nullptr;
        const auto addGlass = [&] { glass = AddGlass(s); };
        if (c.Box != NoteUnder) addGlass();
        if (c.Box == Title) {
            TChartTitle& title = *s.Chart->Title();
            title.Text()->Clear();
            title.Text()->Add("Press me");
            title.SetVisible(true);
            title.SetTransparent(false);
            title.Pen()->SetVisible(false);
            title.SetCustomPosition(true);
            title.SetLeft(170);
            title.SetTop(120);
            s.Chart->OnClickTitle = [&](TCustomChart&, TChartTitle*, TMouseButton, TShiftState, int,
                                        int) { ++clicks; };
        } else {
            auto* note = new TAnnotationTool(&s.Form);
            note->SetParentChart(s.Chart);
            note->SetText("Press me");
            note->Shape()->SetColor(clYellow);
            note->Shape()->SetCustomPosition(true);
            note->SetLeft(170);
            note->SetTop(120);
            note->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) {
                ++clicks;
            };
        }
        if (c.Box == NoteUnder) addGlass();
        s.Picture();
        const QPoint onBox(175, 125);
        ASSERT_EQ(s.Chart->PartAtPoint(onBox.x(), onBox.y()).Part == ckTitle, c.Box == Title);
        s.Drag(onBox, onBox + QPoint(30, 20));
        s.Picture();
        const bool dragged = glass->Left() != 150 || glass->Top() != 100;
        EXPECT_FALSE(dragged && clicks > 0) << "the glass was dragged and the box clicked";
        EXPECT_EQ(clicks, c.Box == Title ? 0 : 1);
        EXPECT_EQ(dragged, c.Box == Title);
        // Away from the box, inside the glass, its edges out of reach.
        const int left = glass->Left(), top = glass->Top();
        const QPoint inside(left + 85, top + 65);
        s.Drag(inside, inside + QPoint(-30, -20));
        EXPECT_EQ(glass->Left(), left - 30);
        EXPECT_EQ(glass->Top(), top - 20);
        EXPECT_EQ(clicks, c.Box == Title ? 0 : 1);
    }
}

// A press on the glass, away from anything that answers it, drags the glass whichever way the
// tools are listed. The rotate, draw-line or selector tool listed before the glass hears the press
// first: it must leave it to the glass, neither turning the chart, drawing a line from there nor
// selecting the part under the glass.
TEST(PressTakenOnTop, AGlassIsDraggedWhereverTheToolsActingOnTheBackgroundAreListed) {
    const struct {
        const char* Name;
        std::function<std::function<bool()>(TShownToolChart&)> Add;
    } cases[] = {
        {"rotate tool",
         [](TShownToolChart& s) {
             auto* rotate = new TRotateTool(&s.Form);
             rotate->SetParentChart(s.Chart);
             TView3DOptions& view = *s.Chart->View3DOptions();
             const double rotation = view.RotationExact(), elevation = view.ElevationExact();
             return std::function<bool()>([&view, rotation, elevation] {
                 return view.RotationExact() != rotation || view.ElevationExact() != elevation;
             });
         }},
        {"draw-line tool",
         [](TShownToolChart& s) {
             auto* draw = new TDrawLineTool(&s.Form);
             draw->SetParentChart(s.Chart);
             return std::function<bool()>([draw] { return draw->Lines()->Count() > 0; });
         }},
        {"selector tool",
         [](TShownToolChart& s) {
             auto* selector = new TSelectorTool(&s.Form);
             selector->SetParentChart(s.Chart);
             auto selected = std::make_shared<int>(0);
             selector->OnSelected = [selected](TObject*) { ++*selected; };
             return std::function<bool()>([selected] { return *selected > 0; });
         }},
    };
    TToolsLibrary library;
    for (const auto& c : cases)
        for (const bool otherFirst : {true, false}) {
            SCOPED_TRACE(c.Name);
            SCOPED_TRACE(otherFirst ? "listed before the glass" : "listed after it");
            TShownToolChart s;
            std::function<bool()> acted;
            if (otherFirst) acted = c.Add(s);
            TMagnifyTool* glass = AddGlass(s);
            if (!otherFirst) acted = c.Add(s);
            s.Picture();
            const QPoint inside(200, 140);
            s.Drag(inside, inside + QPoint(-30, -20));
            s.Picture();
            EXPECT_EQ(glass->Left(), 120);
            EXPECT_EQ(glass->Top(), 80);
            EXPECT_FALSE(acted());
        }
}

// A round glass is drawn as the circle in its box: in the box's corners, outside the circle, the
// user sees the chart as it is, not the glass. A drag begun there is not a drag of the glass (a
// square glass, drawn to its corners, follows).
TEST(PressTakenOnTop, ARoundGlassIsNotDraggedFromTheCornersOutsideItsCircle) {
    TToolsLibrary library;
    for (const bool circled : {true, false}) {
        SCOPED_TRACE(circled ? "round glass" : "square glass");
        TShownToolChart s;
        TMagnifyTool* glass = AddGlass(s);
        glass->SetCircled(circled);
        glass->Pen()->SetColor(clRed);
        const QImage picture = s.Picture();
        // Inside the box, past the reach of its edges, outside the circle the glass draws.
        const QPoint corner(160, 110);
        // The rim drawn between the corner and the middle: the corner is outside a round glass.
        bool rimCrossed = false;
        for (int i = 0; i <= 40; ++i)
            rimCrossed |= QColor(picture.pixel(corner + QPoint(i, i * 3 / 4))) == QColor(Qt::red);
        ASSERT_EQ(rimCrossed, circled);
        s.Drag(corner, corner + QPoint(-30, -20));
        const bool dragged = glass->Left() != 150 || glass->Top() != 100;
        EXPECT_EQ(dragged, !circled);
    }
}

// Two glasses overlapping: the one listed last is drawn over the other, and a drag begun where
// they overlap moves it, not the glass hidden under it, which hears the press first.
TEST(PressTakenOnTop, OfTwoGlassesTheOneDrawnOnTopIsDragged) {
    TToolsLibrary library;
    TShownToolChart s;
    const auto addGlass = [&](int left, int top, TColor rim) {
        TMagnifyTool* glass = AddGlass(s, left, top);
        glass->Pen()->SetColor(rim);
        return glass;
    };
    TMagnifyTool* under = addGlass(100, 80, clBlue);
    TMagnifyTool* over = addGlass(150, 110, clRed);
    const QImage picture = s.Picture();
    // The top glass's rim is drawn across the one under it.
    ASSERT_EQ(QColor(picture.pixel(175, 110)), QColor(Qt::red));
    const QPoint both(180, 140);
    s.Drag(both, both + QPoint(30, 20));
    EXPECT_EQ(over->Left(), 180);
    EXPECT_EQ(over->Top(), 130);
    EXPECT_EQ(under->Left(), 100);
    EXPECT_EQ(under->Top(), 80);
}

// A note answering clicks, in a chart shown inside the chart by the sub-chart tool, at a place
// inside the glass's box: as a note of the chart itself, it gets the click and the glass stays,
// wherever the glass is listed. Listed before the sub-chart tool, the glass is drawn under the
// inner chart and hears the press first: it must leave it to the note drawn over it. An inner
// chart whose background is filled, hiding the glass, still hands the press to its note.
TEST(PressTakenOnTop, ANoteOfAnInnerChartUnderTheGlassGetsTheClickWhereverTheGlassIsListed) {
    TToolsLibrary library;
    for (const bool filled : {false, true})
        for (const bool glassFirst : {true, false}) {
            SCOPED_TRACE(filled ? "filled inner chart" : "see-through inner chart");
            SCOPED_TRACE(glassFirst ? "glass listed first"
                                    : "glass listed after the sub-chart tool");
            TShownToolChart s;
            TMagnifyTool* glass = nullptr;
            const auto addGlass = [&] { glass = AddGlass(s); };
            if (glassFirst) addGlass();
            auto* sub = new TSubChartTool(&s.Form);
            sub->SetParentChart(s.Chart);
            TInnerChart* inner = sub->Charts()->AddChart()->Chart();
            inner->SetBounds(120, 80, 200, 150);
            if (filled) inner->SetColor(clWhite);
            auto* note = new TAnnotationTool(inner);
            note->SetParentChart(inner);
            note->SetText("Press me");
            note->Shape()->SetColor(clYellow);
            note->Shape()->SetCustomPosition(true);
            note->SetLeft(40);
            note->SetTop(30);
            int clicks = 0;
            note->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) {
                ++clicks;
            };
            // The press lands on the note where the inner chart shows it, inside the glass's box
            // (listed first, the glass is drawn under the inner chart).
            const QPoint onBox(165, 115);
            ASSERT_EQ(QColor(s.Picture().pixel(onBox)), QColor(Qt::yellow));
            if (!glassFirst) addGlass();
            s.Picture();
            s.Drag(onBox, onBox + QPoint(30, 20));
            const bool dragged = glass->Left() != 150 || glass->Top() != 100;
            EXPECT_EQ(clicks, 1);
            EXPECT_FALSE(dragged);
        }
}

// An inner chart whose background is filled is drawn over the tools listed before the sub-chart
// tool: a press on its bare background there drags no glass or rectangle under it, clicks no
// note, moves no cursor line. A see-through inner chart shows them, and they take the press; a
// tool listed after the sub-chart tool is drawn over the inner chart and takes it too.
TEST(PressTakenOnTop, AToolUnderAFilledInnerChartTakesNoPressThere) {
    struct TUnder {
        std::function<QPoint()> At;
        std::function<bool()> Acted;
    };
    const struct {
        const char* Name;
        std::function<TUnder(TShownToolChart&)> Add;
    } cases[] = {
        {"glass",
         [](TShownToolChart& s) {
             TMagnifyTool* glass = AddGlass(s);
             return TUnder{[] { return QPoint(175, 125); },
                           [glass] { return glass->Left() != 150 || glass->Top() != 100; }};
         }},
        {"rectangle",
         [](TShownToolChart& s) {
             auto* rectangle = new TRectangleTool(&s.Form);
             rectangle->SetParentChart(s.Chart);
             rectangle->Shape()->SetCustomPosition(true);
             rectangle->SetLeft(150);
             rectangle->SetTop(100);
             rectangle->SetWidth(100);
             rectangle->SetHeight(80);
             return TUnder{[] { return QPoint(175, 125); },
                           [rectangle] { return rectangle->Left() != 150; }};
         }},
        {"note answering clicks",
         [](TShownToolChart& s) {
             auto* note = new TAnnotationTool(&s.Form);
             note->SetParentChart(s.Chart);
             note->SetText("Press me");
             note->Shape()->SetCustomPosition(true);
             note->SetLeft(170);
             note->SetTop(120);
             auto clicks = std::make_shared<int>(0);
             note->OnClick = [clicks](TAnnotationTool*, TMouseButton, TShiftState, int, int) {
                 ++*clicks;
             };
             return TUnder{[] { return QPoint(175, 125); }, [clicks] { return *clicks > 0; }};
         }},
        {"cursor line",
         [](TShownToolChart& s) {
             auto* cursor = new TCursorTool(&s.Form);
             cursor->SetParentChart(s.Chart);
             cursor->SetStyle(cssVertical);
             // Its value, not its pixel: the chart's zoom from the inner chart's background
             // moves the line's pixel and leaves its value.
             auto from = std::make_shared<double>(0);
             return TUnder{[cursor, from] {
                               *from = cursor->XValue();
                               return QPoint(cursor->XPixel(), 125);
                           },
                           [cursor, from] { return cursor->XValue() != *from; }};
         }},
    };
    TToolsLibrary library;
    for (const auto& c : cases)
        for (const bool filled : {true, false})
            for (const bool toolFirst : {true, false}) {
                SCOPED_TRACE(c.Name);
                SCOPED_TRACE(filled ? "filled inner chart" : "see-through inner chart");
                SCOPED_TRACE(toolFirst ? "tool listed before the sub-chart tool" : "listed after");
                TShownToolChart s;
                TUnder under;
                if (toolFirst) under = c.Add(s);
                auto* sub = new TSubChartTool(&s.Form);
                sub->SetParentChart(s.Chart);
                TInnerChart* inner = sub->Charts()->AddChart()->Chart();
                inner->SetBounds(120, 80, 200, 150);
                inner->SetAxisVisible(false);
                if (filled) inner->SetColor(clLime);
                if (!toolFirst) under = c.Add(s);
                const QImage picture = s.Picture();
                const QPoint at = under.At();
                const bool hidden = filled && toolFirst;
                // What the user sees there: the inner chart's background, nothing of the tool.
                if (hidden) {
                    ASSERT_EQ(QColor(picture.pixel(at)), QColor(Qt::green));
                }
                s.Drag(at, at + QPoint(30, 20));
                s.Picture();
                EXPECT_EQ(under.Acted(), !hidden);
            }
}

}  // namespace

namespace {

// A rectangle tool at (60, 40), 300 x 220, listed before a sub-chart tool whose see-through inner
// chart of two points lies over it at (80, 60)-(260, 180).
TRectangleTool* AddRectangle(TShownToolChart& s) {
    auto* rectangle = new TRectangleTool(&s.Form);
    rectangle->SetParentChart(s.Chart);
    rectangle->Shape()->SetCustomPosition(true);
    rectangle->SetLeft(60);
    rectangle->SetTop(40);
    rectangle->SetWidth(300);
    rectangle->SetHeight(220);
    return rectangle;
}

TInnerChart* AddInnerChartOverIt(TShownToolChart& s) {
    auto* sub = new TSubChartTool(&s.Form);
    sub->SetParentChart(s.Chart);
    TInnerChart* inner = sub->Charts()->AddChart()->Chart();
    inner->SetBounds(80, 60, 260, 180);
    auto* series = new TPointSeries(inner);
    inner->AddSeries(series);
    series->AddXYPoint(1, 2);
    series->AddXYPoint(3, 4);
    return inner;
}

// The legend of a see-through inner chart, in its own room, is a filled box drawn over a
// rectangle listed before the sub-chart tool: a press on the legend's box drags no rectangle. Only
// a legend placed by hand once hid it, while every part of the inner chart is painted over the
// outer chart's earlier tools.
TEST(PressTakenOnTop, ARectangleUnderAnInnerChartsLegendIsNotDraggedFromThere) {
    TToolsLibrary library;
    TShownToolChart s;
    TRectangleTool* rectangle = AddRectangle(s);
    TInnerChart* inner = AddInnerChartOverIt(s);
    inner->Legend()->SetVisible(true);
    const std::vector<QPoint> legend =
        s.DrawnPixels([&](TColor c) { inner->Legend()->SetColor(c); });
    ASSERT_FALSE(legend.empty());
    const QPoint at = legend[legend.size() / 2];
    s.Drag(at, at + QPoint(0, 20));
    EXPECT_EQ(rectangle->Top(), 40) << "dragged from the legend at " << at.x() << "," << at.y();
}

// The legend of a see-through inner chart, in its own room, drawn round-cornered and with a solid
// shadow, over a rectangle listed before the sub-chart tool: a press where the rectangle shows
// through a cut corner drags it, a press on the shadow painted over it does not. The legend's
// whole box once counted, its cut corners included, and none of its shadow.
TEST(PressTakenOnTop, ARectangleUnderAnInnerChartsRoundShadowedLegendIsDraggedWhereItShows) {
    TToolsLibrary library;
    for (const bool onShadow : {false, true}) {
        SCOPED_TRACE(onShadow ? "pressed on the legend's shadow" : "pressed in a cut corner");
        TShownToolChart s;
        TRectangleTool* rectangle = AddRectangle(s);
        TInnerChart* inner = AddInnerChartOverIt(s);
        TChartLegend& legend = *inner->Legend();
        legend.SetVisible(true);
        legend.SetShapeStyle(fosRoundRectangle);
        legend.SetRoundSize(24);
        legend.Shadow()->SetVisible(true);
        legend.Shadow()->SetHorizSize(6);
        legend.Shadow()->SetVertSize(6);
        legend.Shadow()->SetTransparency(0);
        legend.Shadow()->SetSmooth(false);
        s.Picture();
        const TRect box = legend.ShapeBounds();
        // Where the rectangle shows, and where the shadow is painted, each beside the legend's box
        // or within it.
        const std::vector<QPoint> shows =
            s.DrawnPixels([&](TColor c) { rectangle->Shape()->SetColor(c); });
        const std::vector<QPoint> shadow =
            s.DrawnPixels([&](TColor c) { legend.Shadow()->SetColor(c); });
        std::vector<QPoint> wanted;
        if (onShadow) {
            for (const QPoint p : shadow)
                if (p.x() >= box.Right || p.y() >= box.Bottom) wanted.push_back(p);
        } else {
            for (const QPoint p : shows)
                if (p.x() >= box.Left && p.x() < box.Right && p.y() >= box.Top &&
                    p.y() < box.Bottom)
                    wanted.push_back(p);
        }
        ASSERT_FALSE(wanted.empty());
        const QPoint at = wanted[wanted.size() / 2];
        s.Drag(at, at + QPoint(0, 20));
        if (onShadow)
            EXPECT_EQ(rectangle->Top(), 40)
                << "dragged from the shadow at " << at.x() << "," << at.y();
        else
            EXPECT_EQ(rectangle->Top(), 60)
                << "not dragged from the corner at " << at.x() << "," << at.y();
    }
}

// The filled title and foot of a see-through inner chart, no frame, in their rooms, over a
// rectangle listed before the sub-chart tool: the pixel just beyond the box's right or bottom edge
// shows the rectangle, and a press there drags it: with no frame, the box is filled a pixel short
// of its right and bottom edges.
TEST(PressTakenOnTop, ARectangleIsDraggedFromJustBeyondAnInnerChartsFilledTitle) {
    TToolsLibrary library;
    for (const bool foot : {false, true}) {
        SCOPED_TRACE(foot ? "foot" : "title");
        TShownToolChart s;
        TRectangleTool* rectangle = AddRectangle(s);
        TInnerChart* inner = AddInnerChartOverIt(s);
        TChartTitle& title = foot ? *inner->Foot() : *inner->Title();
        title.SetCaption("Inner");
        title.SetVisible(true);
        title.SetTransparent(false);
        title.Pen()->SetVisible(false);
        const std::vector<QPoint> box = s.DrawnPixels([&](TColor c) { title.SetColor(c); });
        ASSERT_FALSE(box.empty());
        int right = box[0].x(), bottom = box[0].y();
        for (const QPoint p : box) right = std::max(right, p.x()), bottom = std::max(bottom, p.y());
        const QPoint at(right + 1, bottom);
        const std::vector<QPoint> shows =
            s.DrawnPixels([&](TColor c) { rectangle->Shape()->SetColor(c); });
        ASSERT_NE(std::find(shows.begin(), shows.end(), at), shows.end()) << "hidden there";
        s.Drag(at, at + QPoint(0, 20));
        EXPECT_EQ(rectangle->Top(), 60) << "not dragged from " << at.x() << "," << at.y();
    }
}

}  // namespace
