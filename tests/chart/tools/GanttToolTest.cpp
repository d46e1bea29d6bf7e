// The Gantt drag tool through the bench's mouse: bar ends caught within the pixel tolerance and
// moved no further than the other end, whole bars moved, the hover cursors, a series of another
// class left alone; and the tool from the gallery, edited and streamed.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

#include "chart/editors/forms/EditorRoutines.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/series/SeriesAndEditorsStartup.h"
#include "chart/series/xy/GanttSeries.h"
#include "chart/tools/overlay/GanttTool.h"
#include "chart/tools/overlay/GanttToolEditor.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/EditorSteps.h"
#include "tests/chart/tools/FormKeys.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolRoundTrip.h"
#include "tests/chart/tools/ToolsPageDriver.h"

namespace {

// The series library started for the length of a test, so that Gantt series stream and are
// known by class name.
struct GanttSeriesLibrary {
    GanttSeriesLibrary() { ChartSeriesUnitStartup(); }
    ~GanttSeriesLibrary() { ChartSeriesUnitShutdown(); }
};

struct GanttToolTest : testing::Test {
    GanttSeriesLibrary library;
    TToolBench bench;
    TGanttSeries* gantt = new TGanttSeries(&bench.Form());
    TGanttTool* tool = bench.AddTool<TGanttTool>();
    GanttToolTest() {
        gantt->SetName("GanttSeries1");
        bench.Chart().AddSeries(gantt);
        // The bench's axes show 0..100 both ways.
        gantt->AddTask(10, 30, 20);
        gantt->AddTask(20, 50, 80);  // kept in the order of their starts
        gantt->AddTask(40, 60, 50);
        gantt->Pointer()->SetVertSize(10);
        tool->SetSeries(gantt);
        bench.Render();
    }
    double Start(int i) { return gantt->StartValues()[i]; }
    double End(int i) { return gantt->EndValues()[i]; }
    int Row(int i) { return bench.YPixel(gantt->YValues()[i]); }
    // Two moves of ten pixels along the row of the second task, then the release.
    void DragAlongRow1(int from) {
        bench.Press(from, Row(1));
        bench.Move(from + 10, Row(1));
        bench.Move(from + 20, Row(1));
        bench.Release(from + 20, Row(1));
    }
};

TEST_F(GanttToolTest, APressNearAnEndResizesItNoFurtherThanTheOtherEnd) {
    int resized = -1, calls = 0;
    TGanttToolBarPart part = pbAll;
    tool->OnResizeBar = [&](TGanttTool*, int bar, TGanttToolBarPart p) {
        resized = bar;
        part = p;
        ++calls;
    };
    // Four pixels before the start, within half the bar's height, takes the start.
    bench.Press(bench.XPixel(40) - 4, Row(2) + 4);
    ASSERT_EQ(tool->BarIndex(), 2);
    EXPECT_EQ(tool->BarPart(), pbStart);
    bench.Move(bench.XPixel(45) - 4, Row(2));
    bench.Release(bench.XPixel(45) - 4, Row(2));
    EXPECT_EQ(tool->BarIndex(), -1);
    EXPECT_EQ(resized, 2);
    EXPECT_EQ(part, pbStart);
    EXPECT_GT(calls, 0);
    EXPECT_NEAR(Start(2),
                40 + bench.Bottom().ValueAtPixel(bench.XPixel(45)) -
                    bench.Bottom().ValueAtPixel(bench.XPixel(40)),
                1e-9);
    EXPECT_EQ(End(2), 60);
    // The start dragged past the end stops there: a bar of no length.
    bench.Drag(bench.XPixel(Start(2)), Row(2), bench.XPixel(90), Row(2));
    EXPECT_EQ(Start(2), 60);
    EXPECT_EQ(End(2), 60);
    // An end dragged before its start stops at the start.
    bench.Drag(bench.XPixel(30), Row(0), bench.XPixel(2), Row(0));
    EXPECT_EQ(part, pbEnd);
    EXPECT_EQ(Start(0), 10);
    EXPECT_EQ(End(0), 10);
    // Beside a bar's row neither an end nor the bar is caught.
    bench.Press(bench.XPixel(20), Row(1) + 12);
    EXPECT_EQ(tool->BarIndex(), -1);
    bench.Release(bench.XPixel(20), Row(1) + 12);
}

TEST_F(GanttToolTest, APressNearBothEndsTakesTheStart) {
    gantt->EndValues().SetValue(2, 40.1);  // an end a pixel or less from its start
    bench.Render();
    bench.Press(bench.XPixel(40), Row(2));
    EXPECT_EQ(tool->BarPart(), pbStart);
    EXPECT_EQ(tool->BarIndex(), 2);
    bench.Release(bench.XPixel(40), Row(2));
}

TEST_F(GanttToolTest, APressInsideABarMovesTheWholeBar) {
    int dragged = -1;
    tool->OnDragBar = [&](TGanttTool*, int bar) { dragged = bar; };
    const int from = bench.XPixel(30), to = bench.XPixel(45);
    bench.Drag(from, Row(1), to, Row(1));
    EXPECT_EQ(dragged, 1);
    const double by = bench.Bottom().ValueAtPixel(to) - bench.Bottom().ValueAtPixel(from);
    EXPECT_NEAR(Start(1), 20 + by, 1e-9);
    EXPECT_NEAR(End(1) - Start(1), 30, 1e-9);
    // Without resizing, a press at an end moves the whole bar too.
    tool->SetAllowResize(false);
    bench.Press(bench.XPixel(Start(1)) + 1, Row(1));
    EXPECT_EQ(tool->BarPart(), pbAll);
    EXPECT_EQ(tool->BarIndex(), 1);
    bench.Release(bench.XPixel(Start(1)) + 1, Row(1));
    // Without dragging either, nothing is caught.
    tool->SetAllowDrag(false);
    bench.Press(bench.XPixel(35), Row(1));
    EXPECT_EQ(tool->BarIndex(), -1);
    bench.Release(bench.XPixel(35), Row(1));
}

TEST_F(GanttToolTest, HoveringShowsWhatAPressWouldDo) {
    tool->SetCursorDrag(crCross);
    bench.Move(bench.XPixel(50), Row(2));
    EXPECT_EQ(bench.Chart().Cursor(), crCross);
    // Near an end, inside the bar.
    bench.Move(bench.XPixel(60) - 2, Row(2));
    EXPECT_EQ(bench.Chart().Cursor(), crSizeWE);
}

TEST_F(GanttToolTest, ASeriesOfAnotherClassIsLeftAlone) {
    TPointSeries* points = bench.AddSeries({{10, 1}, {40, 2}});
    tool->SetSeries(points);
    EXPECT_EQ(tool->GanttSeries(), nullptr);
    bench.Drag(bench.XPixel(10), bench.YPixel(1), bench.XPixel(30), bench.YPixel(1));
    EXPECT_EQ(tool->BarIndex(), -1);
    EXPECT_EQ(points->XValues()[0], 10);
}

// The editor on the tools page, driven with keys: the tolerance typed (held within the edit's
// range) decides how far from a bar's end a press still takes that end.
TEST_F(GanttToolTest, ItsToleranceTypedDecidesWhereAPressTakesAnEnd) {
    TToolsPageDriver page{bench};
    page.Page->SelectTool(tool);
    auto* e = page.Editor<TGanttToolEditor>();
    ASSERT_NE(e, nullptr);
    TFormKeys user(&page.Window);
    ASSERT_TRUE(user.Reach('r', e->Edit1));
    user.Type(e->Edit1, "200");
    user.Key(e->Edit1, Qt::Key_Tab);
    EXPECT_EQ(tool->MinPixels(), 100);
    EXPECT_EQ(e->Edit1->Text(), "100");
    ASSERT_TRUE(user.Reach('r', e->Edit1));
    user.Type(e->Edit1, "2");
    EXPECT_EQ(tool->MinPixels(), 2);
    // Four pixels before the start is beyond a tolerance of 2, and within one of 8.
    bench.Press(bench.XPixel(40) - 4, Row(2));
    EXPECT_NE(tool->BarPart(), pbStart);
    bench.Release(bench.XPixel(40) - 4, Row(2));
    user.Type(e->Edit1, "8");
    bench.Press(bench.XPixel(40) - 4, Row(2));
    EXPECT_EQ(tool->BarIndex(), 2);
    EXPECT_EQ(tool->BarPart(), pbStart);
    bench.Release(bench.XPixel(40) - 4, Row(2));
    ASSERT_TRUE(user.Reach('c', e->CBCursorDrag));
    const std::string cursor = e->CBCursorDrag->Text();
    user.Key(e->CBCursorDrag, Qt::Key_Down);
    EXPECT_NE(e->CBCursorDrag->Text(), cursor);
    EXPECT_EQ(NameToCursor(crDefault, e->CBCursorDrag->Text()), int(tool->CursorDrag()));
}

TEST(GanttToolEditing, FromTheGalleryEditedAndStreamed) {
    GanttSeriesLibrary library;
    TToolBench bench;
    bench.AddSeries({{1, 1}});
    auto* gantt = new TGanttSeries(&bench.Form());
    gantt->SetName("GanttSeries1");
    bench.Chart().AddSeries(gantt);
    gantt->AddTask(1, 2, 1);
    TToolsPageDriver page{bench};

    auto* tool = dynamic_cast<TGanttTool*>(page.AddFromGallery(&TGanttTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* editor = page.Editor<TGanttToolEditor>();
    ASSERT_NE(editor, nullptr);
    // The Gantt series alone can be chosen.
    ASSERT_EQ(editor->CBSeries->Items()->Count(), 1);
    Choose(editor->CBSeries, 0);
    EXPECT_EQ(tool->Series(), gantt);
    EXPECT_EQ(editor->UpDown1->Position(), 5);
    EXPECT_TRUE(editor->CBAllowDrag->Checked());
    RunSteps({
        {"tolerance 8", [&] { editor->Edit1->SetText("8"); },
         [&] { return tool->MinPixels() == 8; }},
        {"no drag", [&] { editor->CBAllowDrag->SetChecked(false); },
         [&] { return !tool->AllowDrag(); }},
        {"no resize", [&] { editor->CBAllowResize->SetChecked(false); },
         [&] { return !tool->AllowResize(); }},
        {"drag cursor",
         [&] { Choose(editor->CBCursorDrag, editor->CBCursorDrag->Items()->IndexOf("Cross")); },
         [&] { return tool->CursorDrag() == crCross; }},
        {"resize cursor",
         [&] {
             Choose(editor->CBCursorResize, editor->CBCursorResize->Items()->IndexOf("HSplit"));
         },
         [&] { return tool->CursorResize() == crHSplit; }},
    });
    ExpectToolRoundTrips(bench, *tool);
}

// A hidden Gantt series shows no bars, yet a drag where one of them was moves it and its ends.
TEST_F(GanttToolTest, AHiddenSeriesIsLeftAlone) {
    gantt->SetActive(false);
    bench.Render();
    bench.Drag(bench.XPixel(50), Row(2), bench.XPixel(80), Row(2));
    bench.Drag(bench.XPixel(40), Row(2), bench.XPixel(20), Row(2));
    EXPECT_EQ(Start(2), 40);
    EXPECT_EQ(End(2), 60);
}

// A start dragged past its end waits there, and comes back under the mouse when the mouse comes
// back within the same drag; the same holds for an end dragged before its start.
TEST_F(GanttToolTest, AnEndDraggedPastTheOtherAndBackStaysUnderTheMouse) {
    const struct {
        const char* Name;
        int Bar;
        double From, Past, Back;  // where the drag starts, the turn beyond the other end, its end
        bool StartEnd;
    } cases[] = {
        {"start past the end", 0, 10, 60, 20, true},
        {"end before the start", 2, 60, 10, 50, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const int y = Row(c.Bar);
        bench.Press(bench.XPixel(c.From), y);
        ASSERT_EQ(tool->BarIndex(), c.Bar);
        for (double v : {c.From, c.Past, c.Back}) bench.Move(bench.XPixel(v), y);
        bench.Release(bench.XPixel(c.Back), y);
        bench.Render();
        EXPECT_NEAR(bench.XPixel(c.StartEnd ? Start(c.Bar) : End(c.Bar)), bench.XPixel(c.Back), 1);
    }
}

// A tolerance from a file at the far ends of its type: the largest takes every press on a row
// for the bar's start (the first end within the tolerance), the smallest no end at all, so that
// the press moves the whole bar (the strip's sums once ran past the type).
TEST_F(GanttToolTest, ATolerancePastAnySizeStillCatchesByItsRule) {
    const struct {
        int MinPixels;
        TGanttToolBarPart Part;
    } cases[] = {{INT_MAX, pbStart}, {INT_MIN, pbAll}, {INT_MAX - 1, pbStart}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.MinPixels);
        tool->SetMinPixels(c.MinPixels);
        bench.Press(bench.XPixel(50), Row(2));
        EXPECT_EQ(tool->BarIndex(), 2);
        EXPECT_EQ(tool->BarPart(), c.Part);
        bench.Release(bench.XPixel(50), Row(2));
    }
}

// A tolerance of no pixel (0, or below it from a file) catches no end: a press on the bar's start
// where it is drawn moves the whole bar, in 2-D as in 3-D (where the hit test of the drawn box
// once took a strip round the end either way round, three pixels wide).
TEST_F(GanttToolTest, ANoPixelToleranceCatchesNoEndIn2DOr3D) {
    for (const bool view3D : {false, true})
        for (const int minPixels : {0, -5, INT_MIN}) {
            SCOPED_TRACE(std::string(view3D ? "3-D " : "2-D ") + std::to_string(minPixels));
            bench.Chart().SetView3D(view3D);
            tool->SetMinPixels(minPixels);
            bench.Render();
            const TPoint at = bench.Chart().Canvas3D()->ProjectPoint(bench.XPixel(Start(2)), Row(2),
                                                                     gantt->FrontDepth);
            bench.Press(at.X, at.Y);
            EXPECT_EQ(tool->BarIndex(), 2);
            EXPECT_EQ(tool->BarPart(), pbAll);
            bench.Release(at.X, at.Y);
        }
}

// On an inverted horizontal axis the end lies left of the start: a bar pressed between its ends
// follows the mouse as it does on a plain axis (it once caught nothing).
TEST_F(GanttToolTest, ABarOnAnInvertedAxisFollowsTheMouse) {
    bench.Bottom().SetInverted(true);
    bench.Render();
    const int x = bench.XPixel(50);
    bench.Drag(x, Row(2), x + 40, Row(2));
    bench.Render();
    EXPECT_NEAR(bench.XPixel(Start(2)), bench.XPixel(40) + 40, 1);
    EXPECT_NEAR(End(2) - Start(2), 20, 1e-9);
}

// A bar's drag or resize handler that frees the tool (a plan locked once a task is moved) ends the
// drag there: nothing of the freed tool is read or written afterwards (valgrind's memcheck reports
// it; the ordinary run may survive it), so this runs in the memcheck entry of freed things.
TEST_F(GanttToolTest, AHandlerThatFreesTheToolEndsTheDrag) {
    for (const bool resize : {false, true}) {
        SCOPED_TRACE(resize ? "an end resized" : "a bar moved");
        TGanttTool* freed = bench.AddTool<TGanttTool>();
        freed->SetSeries(gantt);
        tool->SetActive(false);
        int heard = 0;
        freed->OnDragBar = [&](TGanttTool* t, int) {
            ++heard;
            delete t;
        };
        freed->OnResizeBar = [&](TGanttTool* t, int, TGanttToolBarPart) {
            ++heard;
            delete t;
        };
        const int from = resize ? bench.XPixel(50) : bench.XPixel(30);
        DragAlongRow1(from);
        EXPECT_EQ(heard, 1);
        tool->SetActive(true);
    }
}

// A drag handler that frees the series (the plan closed once a task is moved) ends the drag: the
// moves and the release after it touch none of the freed series' values (valgrind's memcheck
// reports it), so this runs in the memcheck entry of freed things.
TEST_F(GanttToolTest, AHandlerThatFreesTheSeriesEndsTheDrag) {
    for (const bool resize : {false, true}) {
        SCOPED_TRACE(resize ? "an end resized" : "a bar moved");
        auto* freed = new TGanttSeries(&bench.Form());
        bench.Chart().AddSeries(freed);
        freed->AddTask(20, 50, 80);
        freed->Pointer()->SetVertSize(10);
        tool->SetSeries(freed);
        bench.Render();
        int heard = 0;
        tool->OnDragBar = [&](TGanttTool*, int) {
            ++heard;
            delete freed;
        };
        tool->OnResizeBar = [&](TGanttTool*, int, TGanttToolBarPart) {
            ++heard;
            delete freed;
        };
        const int from = resize ? bench.XPixel(50) : bench.XPixel(35);
        DragAlongRow1(from);
        EXPECT_EQ(heard, 1);
        EXPECT_EQ(tool->BarIndex(), -1);
    }
}

// The user drags a bar or one of its ends, and the handler changes the tasks: it drops a task
// listed before the held one (a task done leaves the plan), adds one starting earlier, sorts the
// plan by rows, drops the held task itself or refills the plan. The held task keeps following the
// mouse while it is there to be told apart, the drag ends where it is not, and no other task moves
// (the tool once kept the press's index and moved whatever task held it after the change). Bottom
// axis plain and inverted, flat and in 3-D.
TEST_F(GanttToolTest, AHandlerThatChangesTheTasksBeforeTheHeldBarKeepsDraggingIt) {
    const struct {
        const char* Name;
        void (*Change)(TGanttSeries& gantt, int bar);
        bool Follows;  // the held task is still told apart and keeps moving
        bool Stays;    // the held task is still in the plan
    } handlers[] = {
        {"the first task dropped", [](TGanttSeries& g, int) { g.Delete(0); }, true, true},
        {"an earlier task added", [](TGanttSeries& g, int) { g.AddTask(0, 5, 95); }, true, true},
        {"the plan sorted by rows",
         [](TGanttSeries& g, int) {
             g.YValues().SetOrder(loAscending);
             g.YValues().Sort();
         },
         true, true},
        {"the held task dropped", [](TGanttSeries& g, int bar) { g.Delete(bar); }, false, false},
        {"the plan refilled",
         [](TGanttSeries& g, int) {
             g.Clear();
             g.AddTask(10, 30, 20);
             g.AddTask(20, 50, 80);
             g.AddTask(40, 60, 50);
         },
         false, true},
    };
    // Where the held bar (20 to 50, in the row at 80) is pressed for each part.
    const struct {
        TGanttToolBarPart Part;
        double At;
    } parts[] = {{pbAll, 35}, {pbStart, 20}, {pbEnd, 50}};
    for (const auto& h : handlers)
        for (const auto& p : parts)
            for (const bool inverted : {false, true})
                for (const bool view3D : {false, true}) {
                    SCOPED_TRACE(std::string(h.Name) + ", part " + std::to_string(p.Part) +
                                 (inverted ? ", inverted" : "") + (view3D ? ", 3-D" : ""));
                    gantt->Clear();
                    gantt->YValues().SetOrder(loNone);
                    gantt->AddTask(10, 30, 20);
                    gantt->AddTask(20, 50, 80);
                    gantt->AddTask(40, 60, 50);
                    bench.Bottom().SetInverted(inverted);
                    bench.Chart().SetView3D(view3D);
                    bench.Render();
                    int heard = 0, heldElsewhere = 0;
                    const auto handle = [&](int bar) {
                        if (gantt->YValues()[bar] != 80) ++heldElsewhere;
                        if (heard++ == 0) h.Change(*gantt, bar);
                    };
                    tool->OnDragBar = [&](TGanttTool*, int bar) { handle(bar); };
                    tool->OnResizeBar = [&](TGanttTool*, int bar, TGanttToolBarPart) {
                        handle(bar);
                    };
                    TCanvas3D& canvas = *bench.Chart().Canvas3D();
                    const TPoint from =
                        canvas.ProjectPoint(bench.XPixel(p.At), Row(1), gantt->FrontDepth);
                    bench.Press(from.X, from.Y);
                    ASSERT_EQ(tool->BarIndex(), 1);
                    ASSERT_EQ(tool->BarPart(), p.Part);
                    for (int i = 1; i <= 4; ++i) bench.Move(from.X + 3 * i, from.Y);
                    bench.Release(from.X + 12, from.Y);
                    EXPECT_EQ(heldElsewhere, 0);
                    // The values under the mouse, on the plane the bars are dragged on.
                    const auto valueAt = [&](int x, int y) {
                        if (view3D) canvas.UnprojectPoint(x, y, gantt->FrontDepth);
                        return bench.Bottom().ValueAtPixel(x);
                    };
                    const double by =
                        h.Follows ? valueAt(from.X + 12, from.Y) - valueAt(from.X, from.Y) : 0;
                    // Each task is known by its row: the held one is in the row at 80.
                    std::map<double, std::pair<double, double>> tasks{
                        {20, {10, 30}}, {50, {40, 60}}, {95, {0, 5}}};
                    if (h.Stays)
                        tasks[80] = {20 + (p.Part == pbEnd ? 0 : by),
                                     50 + (p.Part == pbStart ? 0 : by)};
                    for (int i = 0; i < gantt->Count(); ++i) {
                        const double row = gantt->YValues()[i];
                        SCOPED_TRACE("the task in the row at " + std::to_string(int(row)));
                        ASSERT_EQ(tasks.count(row), 1u);
                        EXPECT_NEAR(Start(i), tasks[row].first, 1e-9);
                        EXPECT_NEAR(End(i), tasks[row].second, 1e-9);
                    }
                }
}

}  // namespace
