// The mark a drag holds, in a shown and active window, while the drag's handler changes the points
// under it: the drag keeps to the mark pressed, or ends, and never moves another mark.
#include <gtest/gtest.h>

#include <QPoint>
#include <optional>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/engine/standard/PieSeriesParts.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/export/ChartStream.h"
#include "chart/tools/overlay/DragMarksTool.h"
#include "chart/tools/overlay/DragMarksToolEditor.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Button.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// Each point is known by its label: "b" is the one whose mark is pressed.
void FillMarked(TChartSeries& s) {
    s.AddXYPoint(20, 60, "a");
    s.AddXYPoint(50, 10, "b");
    s.AddXYPoint(80, 40, "c");
}

// The place of each mark the user moved, by point index (none where the mark keeps its own).
std::vector<std::optional<TPoint>> MovedMarks(const TChartSeries& s) {
    std::vector<std::optional<TPoint>> moved;
    for (int i = 0; i < s.Count(); ++i) {
        const TSeriesMarkPosition* p = s.Marks()->Positions().Position(i);
        moved.push_back(p && p->Custom ? std::optional<TPoint>(p->LeftTop) : std::nullopt);
    }
    return moved;
}

// The handler, at its first call, drops a point listed before the held one, adds one after or
// before it, sorts the points up the chart (which takes the held one first), drops the held point
// itself or empties and refills the series. The marks' places stay by index when points are
// inserted or reordered, so the held mark is only told apart through deletions and additions after
// it: there it keeps following the mouse, elsewhere the drag ends, and no other mark moves after
// the change (the tool once kept the press's index and moved whatever mark stood there). Each
// axis plain and inverted, flat and in 3-D.
TEST(DragMarksHeld, AHandlerThatChangesThePointsKeepsTheDragOnTheHeldMark) {
    const struct {
        const char* Name;
        void (*Change)(TChartSeries& s, int index);
        bool Follows;  // the held mark is still told apart and keeps moving
    } handlers[] = {
        {"the first point dropped", [](TChartSeries& s, int) { s.Delete(0); }, true},
        {"a point added after", [](TChartSeries& s, int) { s.AddXYPoint(95, 90, "d"); }, true},
        {"a point added before", [](TChartSeries& s, int) { s.AddXYPoint(5, 90, "d"); }, false},
        {"the points sorted up the chart",
         [](TChartSeries& s, int) {
             s.YValues().SetOrder(loAscending);
             s.YValues().Sort();
         },
         false},
        {"the held point dropped", [](TChartSeries& s, int index) { s.Delete(index); }, false},
        {"the series emptied and refilled",
         [](TChartSeries& s, int) {
             s.Clear();
             FillMarked(s);
         },
         false},
    };
    TToolsLibrary library;
    TShownToolChart shown;
    TChart& chart = *shown.Chart;
    TPointSeries& series = *shown.Series;
    series.Marks()->SetVisible(true);
    auto* tool = new TDragMarksTool(&shown.Form);
    tool->SetParentChart(&chart);
    for (const auto& h : handlers)
        for (const int inverted : {0, 1, 2, 3})
            for (const TShownView view : {TShownView::Flat, TShownView::Straight3D}) {
                SCOPED_TRACE(std::string(h.Name) + (inverted & 1 ? ", bottom inverted" : "") +
                             (inverted & 2 ? ", left inverted" : "") + ", " + ShownViewName(view));
                series.Clear();
                series.XValues().SetOrder(loAscending);
                series.YValues().SetOrder(loNone);
                FillMarked(series);
                chart.BottomAxis()->SetInverted(inverted & 1);
                chart.LeftAxis()->SetInverted(inverted & 2);
                shown.SetView(view);
                (void)shown.Picture();
                const TSeriesMarkPosition* pressed = series.Marks()->Positions().Position(1);
                ASSERT_TRUE(pressed && pressed->Shown) << "the mark is not drawn";
                const TRect box = pressed->Bounds();
                const QPoint from((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
                int heard = 0, heldElsewhere = 0;
                QPoint first, last;
                std::vector<std::optional<TPoint>> changed;
                tool->OnDraggingMark = [&](TDragMarksTool*, int index, TMouseButton, TShiftState,
                                           int x, int y) {
                    if (series.PointLabel(index) != "b") ++heldElsewhere;
                    last = QPoint(x, y);
                    if (heard++ != 0) return;
                    first = last;
                    h.Change(series, index);
                    changed = MovedMarks(series);
                };
                {
                    TUserInput input;
                    input.Move(&chart, from);
                    input.Press(&chart, from);
                    ASSERT_EQ(tool->DraggedIndex(), 1);
                    for (int i = 1; i <= 4; ++i) input.Move(&chart, from + QPoint(3, -3) * i);
                    input.Release(&chart, from + QPoint(12, -12));
                }
                EXPECT_EQ(tool->DraggedIndex(), -1);
                EXPECT_GE(heard, 1);
                EXPECT_EQ(heldElsewhere, 0);
                EXPECT_EQ(heard > 1, h.Follows);
                // After the change only the held mark moves, by the mouse's way since then.
                std::vector<std::optional<TPoint>> expected = changed;
                for (int i = 0; h.Follows && i < series.Count(); ++i)
                    if (series.PointLabel(i) == "b" && expected[size_t(i)]) {
                        expected[size_t(i)]->X += last.x() - first.x();
                        expected[size_t(i)]->Y += last.y() - first.y();
                    }
                const std::vector<std::optional<TPoint>> now = MovedMarks(series);
                ASSERT_EQ(now.size(), expected.size());
                for (size_t i = 0; i < now.size(); ++i) {
                    SCOPED_TRACE("the mark of " + series.PointLabel(int(i)));
                    EXPECT_EQ(now[i].has_value(), expected[i].has_value());
                    if (now[i] && expected[i]) {
                        EXPECT_EQ(*now[i], *expected[i]);
                    }
                }
            }
}

// A handler that frees the tool, while the mark moves or at its release, ends the drag: nothing
// of the tool, nor the handler running, is touched after it (valgrind's memcheck reports it), so
// this runs in the memcheck entry of freed things.
TEST(DragMarksHeld, AHandlerThatFreesTheToolEndsTheDrag) {
    for (const bool whileMoving : {true, false}) {
        SCOPED_TRACE(whileMoving ? "freed while the mark moves" : "freed at the release");
        TToolsLibrary library;
        TShownToolChart shown;
        TChart& chart = *shown.Chart;
        TPointSeries& series = *shown.Series;
        series.Clear();
        FillMarked(series);
        series.Marks()->SetVisible(true);
        auto* tool = new TDragMarksTool(&shown.Form);
        tool->SetParentChart(&chart);
        (void)shown.Picture();
        const TSeriesMarkPosition* pressed = series.Marks()->Positions().Position(1);
        ASSERT_TRUE(pressed && pressed->Shown) << "the mark is not drawn";
        const TRect box = pressed->Bounds();
        const QPoint from((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
        int heard = 0;
        const auto freeIt = [&](TDragMarksTool*, int, TMouseButton, TShiftState, int, int) {
            delete tool;
            tool = nullptr;
            ++heard;
        };
        if (whileMoving)
            tool->OnDraggingMark = freeIt;
        else
            tool->OnDraggedMark = freeIt;
        {
            TUserInput input;
            input.Move(&chart, from);
            input.Press(&chart, from);
            for (int i = 1; i <= 3; ++i) input.Move(&chart, from + QPoint(4, -4) * i);
            input.Release(&chart, from + QPoint(12, -12));
            input.Move(&chart, from);
        }
        EXPECT_EQ(heard, 1);
        EXPECT_EQ(tool, nullptr);
        EXPECT_EQ(chart.Tools().Count(), 0);
        // The mark stays where the drag left it when the tool went.
        const TSeriesMarkPosition* moved = series.Marks()->Positions().Position(1);
        ASSERT_TRUE(moved);
        EXPECT_TRUE(moved->Custom);
    }
}

// The pie makes its other slice anew at every drawing (the slice deleted and added again at the
// end), and keeps the place the user gave its mark. The window repaints after each step of the
// drag, so the hold must outlive the slice being made anew: the mark follows the mouse to the
// release, as every other slice's mark does.
TEST(DragMarksHeld, ThePiesOtherSliceMarkFollowsTheMouseToTheRelease) {
    TToolsLibrary library;
    TShownToolChart shown;
    TChart& chart = *shown.Chart;
    shown.Series->SetActive(false);
    auto* pie = new TPieSeries(&shown.Form);
    chart.AddSeries(pie);
    pie->Marks()->SetVisible(true);
    for (const double v : {40.0, 30.0, 20.0, 6.0, 4.0}) pie->AddValue(v);
    pie->OtherSlice()->SetStyle(poBelowPercent);
    pie->OtherSlice()->SetValue(10);
    auto* tool = new TDragMarksTool(&shown.Form);
    tool->SetParentChart(&chart);
    for (const TShownView view : {TShownView::Flat, TShownView::Straight3D}) {
        SCOPED_TRACE(ShownViewName(view));
        shown.SetView(view);
        (void)shown.Picture();
        const int other = pie->OtherSliceIndex();
        ASSERT_NE(other, -1);
        const TSeriesMarkPosition* p = pie->Marks()->Positions().Position(other);
        ASSERT_TRUE(p && p->Shown) << "the other slice's mark is not drawn";
        const TPoint start = p->LeftTop;
        const TRect box = p->Bounds();
        const QPoint from((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
        {
            TUserInput input;
            input.Move(&chart, from);
            input.Press(&chart, from);
            ASSERT_EQ(tool->DraggedIndex(), other);
            // The window repaints between the steps, as it does for a user.
            for (int i = 1; i <= 4; ++i) {
                input.Move(&chart, from + QPoint(5, 4) * i);
                (void)shown.Picture();
            }
            input.Release(&chart, from + QPoint(20, 16));
        }
        (void)shown.Picture();
        const int now = pie->OtherSliceIndex();
        const TSeriesMarkPosition* q = pie->Marks()->Positions().Position(now);
        ASSERT_TRUE(q && q->Shown);
        EXPECT_EQ(q->LeftTop, (TPoint{start.X + 20, start.Y + 16}));
        const TRect moved = q->Bounds();
        EXPECT_EQ(pie->Marks()->MarkAtPoint((moved.Left + moved.Right) / 2,
                                            (moved.Top + moved.Bottom) / 2),
                  now);
        pie->Marks()->ResetPositions();
    }
}

// A pie whose slices are sorted by value sorts at every drawing. The other slice, made anew at the
// end of the points, once took its place among the slices in that sort before it was made anew
// again: the slices it passed changed places, the hold on a mark let go at the exchange and the
// drag stopped after its first step, and the other slice's moved place was left, kept by index,
// on the ordinary slice sorted there. The window repaints after each step of the drag: the mark
// pressed, the other slice's or an ordinary slice's (the biggest, which the other slice passed in
// the ascending sort), follows the mouse to the release, and no other mark moves. Ascending and
// descending, flat and in 3-D.
TEST(DragMarksHeld, ASortedPiesMarkFollowsTheMouseToTheRelease) {
    for (const TChartListOrder order : {loAscending, loDescending})
        for (const bool pressOther : {true, false})
            for (const TShownView view : {TShownView::Flat, TShownView::Straight3D}) {
                SCOPED_TRACE(std::string(order == loAscending ? "ascending, " : "descending, ") +
                             (pressOther ? "the other slice's mark, " : "an ordinary mark, ") +
                             ShownViewName(view));
                TToolsLibrary library;
                TShownToolChart shown;
                TChart& chart = *shown.Chart;
                shown.Series->SetActive(false);
                auto* pie = new TPieSeries(&shown.Form);
                chart.AddSeries(pie);
                pie->Marks()->SetVisible(true);
                for (const double v : {40.0, 30.0, 20.0, 6.0, 4.0})
                    pie->AddValue(v, "v" + std::to_string(int(v)));
                pie->YValues().SetOrder(order);
                pie->OtherSlice()->SetStyle(poBelowPercent);
                pie->OtherSlice()->SetValue(10);
                auto* tool = new TDragMarksTool(&shown.Form);
                tool->SetParentChart(&chart);
                shown.SetView(view);
                (void)shown.Picture();
                (void)shown.Picture();
                const std::string label = pressOther ? pie->OtherSlice()->Text() : "v40";
                const auto slice = [&] {
                    for (int i = 0; i < pie->Count(); ++i)
                        if (pie->PointLabel(i) == label) return i;
                    return -1;
                };
                const int pressed = slice();
                ASSERT_NE(pressed, -1);
                const TSeriesMarkPosition* p = pie->Marks()->Positions().Position(pressed);
                ASSERT_TRUE(p && p->Shown) << "the mark is not drawn";
                const TPoint start = p->LeftTop;
                const TRect box = p->Bounds();
                const QPoint from((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
                {
                    TUserInput input;
                    input.Move(&chart, from);
                    input.Press(&chart, from);
                    ASSERT_EQ(tool->DraggedIndex(), pressed);
                    for (int i = 1; i <= 4; ++i) {
                        input.Move(&chart, from + QPoint(5, 4) * i);
                        (void)shown.Picture();
                        EXPECT_EQ(tool->DraggedIndex(), slice()) << "let go at step " << i;
                    }
                    input.Release(&chart, from + QPoint(20, 16));
                }
                (void)shown.Picture();
                const int now = slice();
                const TSeriesMarkPosition* q = pie->Marks()->Positions().Position(now);
                ASSERT_TRUE(q && q->Shown);
                EXPECT_EQ(q->LeftTop, (TPoint{start.X + 20, start.Y + 16}));
                const TRect moved = q->Bounds();
                EXPECT_EQ(pie->Marks()->MarkAtPoint((moved.Left + moved.Right) / 2,
                                                    (moved.Top + moved.Bottom) / 2),
                          now);
                for (int i = 0; i < pie->Count(); ++i)
                    if (i != now) {
                        const TSeriesMarkPosition* m = pie->Marks()->Positions().Position(i);
                        EXPECT_FALSE(m && m->Custom)
                            << "the mark of " << pie->PointLabel(i) << " moved";
                    }
            }
}

// The other slice leaves the points whenever the user's points are deleted (it sums them as
// they were), sorted by their labels (renumbered with them, it would become an ordinary slice)
// or written out (it is never stored); the next drawing makes it anew. The place the user gave
// its mark by hand stays with it through each, as it does through a drawing, and no ordinary
// slice takes it. Flat and in 3-D.
TEST(DragMarksHeld, APiesOtherSliceMarkMovedByHandOutlivesTheSliceMadeAnew) {
    const struct {
        const char* Name;
        void (*Change)(TPieSeries& pie);
    } changes[] = {
        {"the first slice deleted", [](TPieSeries& pie) { pie.Delete(0); }},
        {"the other slice's point deleted",
         [](TPieSeries& pie) { pie.Delete(pie.OtherSliceIndex()); }},
        {"the first two slices deleted", [](TPieSeries& pie) { pie.DeleteRange(0, 2); }},
        {"the first slice deleted, gap closed",
         [](TPieSeries& pie) { pie.DeleteRange(0, 1, true); }},
        {"sorted by labels", [](TPieSeries& pie) { pie.SortByLabels(loDescending); }},
        {"the points written out",
         [](TPieSeries& pie) {
             TMemoryStream stream;
             pie.WriteDataStream(stream);
         }},
    };
    for (const auto& c : changes)
        for (const TShownView view : {TShownView::Flat, TShownView::Straight3D}) {
            SCOPED_TRACE(std::string(c.Name) + ", " + ShownViewName(view));
            TToolsLibrary library;
            TShownToolChart shown;
            TChart& chart = *shown.Chart;
            shown.Series->SetActive(false);
            auto* pie = new TPieSeries(&shown.Form);
            chart.AddSeries(pie);
            pie->Marks()->SetVisible(true);
            for (const double v : {40.0, 30.0, 20.0, 6.0, 4.0})
                pie->AddValue(v, "v" + std::to_string(int(v)));
            pie->OtherSlice()->SetStyle(poBelowValue);
            pie->OtherSlice()->SetValue(10);
            auto* tool = new TDragMarksTool(&shown.Form);
            tool->SetParentChart(&chart);
            shown.SetView(view);
            (void)shown.Picture();
            const int other = pie->OtherSliceIndex();
            ASSERT_NE(other, -1);
            const TSeriesMarkPosition* p = pie->Marks()->Positions().Position(other);
            ASSERT_TRUE(p && p->Shown) << "the other slice's mark is not drawn";
            const TPoint start = p->LeftTop;
            const TRect box = p->Bounds();
            const QPoint from((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
            {
                TUserInput input;
                input.Move(&chart, from);
                input.Press(&chart, from);
                for (int i = 1; i <= 3; ++i) input.Move(&chart, from + QPoint(-4, 5) * i);
                input.Release(&chart, from + QPoint(-12, 15));
            }
            (void)shown.Picture();
            c.Change(*pie);
            (void)shown.Picture();
            (void)shown.Picture();
            const int now = pie->OtherSliceIndex();
            ASSERT_NE(now, -1);
            int named = 0;
            for (int i = 0; i < pie->Count(); ++i) {
                if (pie->PointLabel(i) == pie->OtherSlice()->Text()) ++named;
                const TSeriesMarkPosition* m = pie->Marks()->Positions().Position(i);
                if (i != now) {
                    EXPECT_FALSE(m && m->Custom)
                        << "the mark of " << pie->PointLabel(i) << " moved";
                }
            }
            EXPECT_EQ(named, 1) << "one other slice";
            const TSeriesMarkPosition* q = pie->Marks()->Positions().Position(now);
            ASSERT_TRUE(q && q->Shown);
            EXPECT_TRUE(q->Custom);
            EXPECT_EQ(q->LeftTop, (TPoint{start.X - 12, start.Y + 15}));
            const TRect moved = q->Bounds();
            EXPECT_EQ(pie->Marks()->MarkAtPoint((moved.Left + moved.Right) / 2,
                                                (moved.Top + moved.Bottom) / 2),
                      now);
        }
}

// A pie whose other slice's mark the user moved, saved and opened again (as text and as the
// binary form), draws the same picture: the other slice is never stored, but the place the user
// gave its mark is part of what was saved, and the chart opened shows the mark where it was left.
TEST(DragMarksHeld, APiesOtherSliceMarkMovedByHandIsSavedWithTheChart) {
    for (const bool asText : {true, false})
        for (const TShownView view : {TShownView::Flat, TShownView::Straight3D}) {
            SCOPED_TRACE(std::string(asText ? "text" : "binary") + ", " + ShownViewName(view));
            TToolsLibrary library;
            TShownToolChart shown;
            TChart& chart = *shown.Chart;
            shown.Series->SetActive(false);
            auto* pie = new TPieSeries(&shown.Form);
            chart.AddSeries(pie);
            pie->Marks()->SetVisible(true);
            for (const double v : {40.0, 30.0, 20.0, 6.0, 4.0})
                pie->AddValue(v, "v" + std::to_string(int(v)));
            pie->OtherSlice()->SetStyle(poBelowValue);
            pie->OtherSlice()->SetValue(10);
            auto* tool = new TDragMarksTool(&shown.Form);
            tool->SetParentChart(&chart);
            shown.SetView(view);
            (void)shown.Picture();
            const int other = pie->OtherSliceIndex();
            ASSERT_NE(other, -1);
            const TSeriesMarkPosition* p = pie->Marks()->Positions().Position(other);
            ASSERT_TRUE(p && p->Shown) << "the other slice's mark is not drawn";
            const TRect box = p->Bounds();
            const QPoint from((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
            shown.Drag(from, from + QPoint(-24, 20));
            const QImage before = shown.Picture();

            TMemoryStream stream;
            WriteChartStream(chart, stream, true, asText);
            stream.SetPosition(0);
            // The window opened starts flat, and the stream keeps only what differs from a new
            // chart (3-D is the default): it is seen as the one saved was.
            TShownToolChart opened;
            opened.SetView(view);
            ReadChartStream(*opened.Chart, stream);
            (void)opened.Picture();
            const QImage after = opened.Picture();
            EXPECT_TRUE(before == after) << "the chart opened draws another picture";
            TPieSeries* read = nullptr;
            for (int i = 0; i < opened.Chart->SeriesCount(); ++i)
                if (auto* s = dynamic_cast<TPieSeries*>(opened.Chart->GetSeries(i))) read = s;
            ASSERT_NE(read, nullptr);
            const int now = read->OtherSliceIndex();
            ASSERT_NE(now, -1);
            const TSeriesMarkPosition* q = read->Marks()->Positions().Position(now);
            ASSERT_TRUE(q && q->Shown);
            EXPECT_TRUE(q->Custom) << "the other slice's mark is back at its own place";
            // The saving left the shown chart as it was.
            EXPECT_TRUE(shown.Picture() == before) << "saving moved the mark back";
        }
}

// The user adds a value to a pie whose other slice's mark was moved by hand: the new slice comes
// after the user's slices, and the place given to the other slice's mark stays with the other
// slice; the new slice's mark stands at its own place. A value large enough for a slice of its
// own and one small enough to be grouped too; flat and in 3-D.
TEST(DragMarksHeld, APiesOtherSliceMarkMovedByHandStaysWithItWhenAValueIsAdded) {
    for (const double added : {50.0, 3.0})
        for (const TShownView view : {TShownView::Flat, TShownView::Straight3D}) {
            SCOPED_TRACE(std::to_string(int(added)) + " added, " +
                         std::string(ShownViewName(view)));
            TToolsLibrary library;
            TShownToolChart shown;
            TChart& chart = *shown.Chart;
            shown.Series->SetActive(false);
            auto* pie = new TPieSeries(&shown.Form);
            chart.AddSeries(pie);
            pie->Marks()->SetVisible(true);
            for (const double v : {40.0, 30.0, 20.0, 6.0, 4.0})
                pie->AddValue(v, "v" + std::to_string(int(v)));
            pie->OtherSlice()->SetStyle(poBelowValue);
            pie->OtherSlice()->SetValue(10);
            auto* tool = new TDragMarksTool(&shown.Form);
            tool->SetParentChart(&chart);
            shown.SetView(view);
            (void)shown.Picture();
            const int other = pie->OtherSliceIndex();
            ASSERT_NE(other, -1);
            const TSeriesMarkPosition* p = pie->Marks()->Positions().Position(other);
            ASSERT_TRUE(p && p->Shown);
            const TPoint start = p->LeftTop;
            const TRect box = p->Bounds();
            const QPoint from((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
            shown.Drag(from, from + QPoint(-12, 16));
            (void)shown.Picture();
            pie->AddValue(added, "new");
            (void)shown.Picture();
            (void)shown.Picture();
            const int now = pie->OtherSliceIndex();
            ASSERT_NE(now, -1);
            for (int i = 0; i < pie->Count(); ++i)
                if (i != now) {
                    const TSeriesMarkPosition* m = pie->Marks()->Positions().Position(i);
                    EXPECT_FALSE(m && m->Custom)
                        << "the mark of " << pie->PointLabel(i) << " moved";
                }
            const TSeriesMarkPosition* q = pie->Marks()->Positions().Position(now);
            ASSERT_TRUE(q && q->Shown);
            EXPECT_TRUE(q->Custom) << "the other slice's mark went back";
            EXPECT_EQ(q->LeftTop, (TPoint{start.X - 12, start.Y + 16}));
            const TRect moved = q->Bounds();
            EXPECT_EQ(pie->Marks()->MarkAtPoint((moved.Left + moved.Right) / 2,
                                                (moved.Top + moved.Bottom) / 2),
                      now);
        }
}

// A pie with an other slice whose mark the user moved and a slice moved out of the pie, copied as
// the user copies it: cloned in its chart (the original hidden), changed to its own type, cloned
// into another chart. The copy draws the picture the original drew (the copied points once
// cleared the slices moved out). Copied as last drawn, and just after the chart was saved (which
// takes the other slice away until the next drawing, its mark's place kept for it). Flat and in
// 3-D. The slices moved out are not part of a saved chart: one opened is not compared here.
TEST(DragMarksHeld, APieCopiedWithItsOtherSliceAndAMovedOutSliceDrawsTheSame) {
    enum TCopy { Cloned, ChangedToItsOwnType, ClonedIntoAnotherChart };
    const char* names[] = {"cloned", "changed to its own type", "cloned into another chart"};
    for (const TCopy copy : {Cloned, ChangedToItsOwnType, ClonedIntoAnotherChart})
        for (const bool justSaved : {false, true})
            for (const TShownView view : {TShownView::Flat, TShownView::Straight3D}) {
                SCOPED_TRACE(std::string(names[copy]) + (justSaved ? ", just saved, " : ", ") +
                             ShownViewName(view));
                TToolsLibrary library;
                TShownToolChart shown;
                TChart& chart = *shown.Chart;
                shown.Series->SetActive(false);
                auto* pie = new TPieSeries(&shown.Form);
                chart.AddSeries(pie);
                pie->Marks()->SetVisible(true);
                for (const double v : {40.0, 30.0, 20.0, 6.0, 4.0})
                    pie->AddValue(v, "v" + std::to_string(int(v)));
                pie->OtherSlice()->SetStyle(poBelowValue);
                pie->OtherSlice()->SetValue(10);
                pie->ExplodedSlice().PutValue(1, 30);
                auto* tool = new TDragMarksTool(&shown.Form);
                tool->SetParentChart(&chart);
                shown.SetView(view);
                (void)shown.Picture();
                const int other = pie->OtherSliceIndex();
                ASSERT_NE(other, -1);
                const TSeriesMarkPosition* p = pie->Marks()->Positions().Position(other);
                ASSERT_TRUE(p && p->Shown) << "the other slice's mark is not drawn";
                const TRect box = p->Bounds();
                const QPoint from((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
                shown.Drag(from, from + QPoint(-24, 20));
                const QImage before = shown.Picture();
                const TSeriesMarkPosition* moved =
                    pie->Marks()->Positions().Position(pie->OtherSliceIndex());
                ASSERT_TRUE(moved && moved->Custom) << "the mark did not move";
                {
                    TShownToolChart plain;
                    plain.SetView(view);
                    plain.Series->SetActive(false);
                    auto* bare = new TPieSeries(&plain.Form);
                    plain.Chart->AddSeries(bare);
                    for (const double v : {40.0, 30.0, 20.0, 6.0, 4.0})
                        bare->AddValue(v, "v" + std::to_string(int(v)));
                    bare->OtherSlice()->SetStyle(poBelowValue);
                    bare->OtherSlice()->SetValue(10);
                    (void)plain.Picture();
                    ASSERT_FALSE(plain.Picture() == before) << "the settings show nothing";
                }
                // Shown before the saving: showing a window lets the original repaint.
                TShownToolChart elsewhere;
                elsewhere.SetView(view);
                elsewhere.Series->SetActive(false);
                if (justSaved) {
                    TMemoryStream stream;
                    WriteChartStream(chart, stream, true, false);
                    ASSERT_EQ(pie->OtherSliceIndex(), -1) << "the other slice stands";
                }
                TShownToolChart* drawn = &shown;
                switch (copy) {
                    case Cloned:
                        CloneSeries(pie);
                        pie->SetActive(false);
                        break;
                    case ChangedToItsOwnType: {
                        TChartSeries* old = pie;
                        ReplaceSeries(old, CreateChartSeries(&shown.Form, &chart,
                                                             &TPieSeries::StaticClass()));
                        break;
                    }
                    case ClonedIntoAnotherChart:
                        CloneSeries(pie, &elsewhere.Form, elsewhere.Chart);
                        drawn = &elsewhere;
                        break;
                }
                // A pie joining a chart gives it the pie's own view: the user's is set again.
                drawn->SetView(view);
                (void)drawn->Picture();
                EXPECT_TRUE(drawn->Picture() == before) << "the copy draws another picture";
            }
}

}  // namespace

namespace {

// A pie that shows another series' values (its data source), whose other slice's mark the user
// moved: the mark stays where the user left it when the source gains or loses a value, when the
// source is emptied (the empty pie drawn) and filled again, and in the chart saved and opened
// again (text and binary).
TEST(DragMarksHeld, AFedPiesOtherSliceMarkMovedByHandStaysWhereTheUserLeftIt) {
    enum TAfter {
        SourceGainsAValue,
        SourceLosesAValue,
        SourceRefilled,
        SavedAsText,
        SavedAsBinary
    };
    const char* names[] = {"the source gains a value", "the source loses a value",
                           "the source emptied and filled again", "saved as text",
                           "saved as binary"};
    const std::vector<double> values{40.0, 30.0, 20.0, 6.0, 4.0};
    for (const TAfter after :
         {SourceGainsAValue, SourceLosesAValue, SourceRefilled, SavedAsText, SavedAsBinary}) {
        SCOPED_TRACE(names[after]);
        TToolsLibrary library;
        TShownToolChart shown;
        TChart& chart = *shown.Chart;
        TPointSeries& source = *shown.Series;
        source.SetName("Values");
        const auto fill = [&] {
            source.Clear();
            for (const double v : values) source.AddY(v, "v" + std::to_string(int(v)));
        };
        fill();
        source.SetActive(false);
        auto* pie = new TPieSeries(&shown.Form);
        pie->SetName("Pie");
        chart.AddSeries(pie);
        pie->Marks()->SetVisible(true);
        pie->OtherSlice()->SetStyle(poBelowValue);
        pie->OtherSlice()->SetValue(10);
        pie->SetDataSource(&source);
        auto* tool = new TDragMarksTool(&shown.Form);
        tool->SetParentChart(&chart);
        shown.SetView(TShownView::Flat);
        (void)shown.Picture();
        const int other = pie->OtherSliceIndex();
        ASSERT_NE(other, -1);
        const TSeriesMarkPosition* p = pie->Marks()->Positions().Position(other);
        ASSERT_TRUE(p && p->Shown) << "the other slice's mark is not drawn";
        const TRect box = p->Bounds();
        const QPoint from((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
        shown.Drag(from, from + QPoint(-24, 20));
        const QImage before = shown.Picture();
        {
            const int i = pie->OtherSliceIndex();
            const TSeriesMarkPosition* q = pie->Marks()->Positions().Position(i);
            ASSERT_TRUE(i != -1 && q && q->Custom) << "the drag moved nothing";
        }
        TPieSeries* seen = pie;
        std::optional<TShownToolChart> opened;
        if (after == SourceGainsAValue || after == SourceLosesAValue || after == SourceRefilled) {
            if (after == SourceGainsAValue) source.AddY(3, "v3");
            if (after == SourceLosesAValue) source.Delete(0);
            if (after == SourceRefilled) {
                source.Clear();
                (void)shown.Picture();
                fill();
            }
            (void)shown.Picture();
            (void)shown.Picture();
        } else {
            TMemoryStream stream;
            WriteChartStream(chart, stream, true, after == SavedAsText);
            stream.SetPosition(0);
            opened.emplace();
            opened->SetView(TShownView::Flat);
            ReadChartStream(*opened->Chart, stream);
            (void)opened->Picture();
            EXPECT_TRUE(opened->Picture() == before) << "the chart opened draws another picture";
            seen = nullptr;
            for (int i = 0; i < opened->Chart->SeriesCount(); ++i)
                if (auto* s = dynamic_cast<TPieSeries*>(opened->Chart->GetSeries(i))) seen = s;
            ASSERT_NE(seen, nullptr);
        }
        const int now = seen->OtherSliceIndex();
        ASSERT_NE(now, -1);
        const TSeriesMarkPosition* q = seen->Marks()->Positions().Position(now);
        ASSERT_TRUE(q && q->Shown);
        EXPECT_TRUE(q->Custom) << "the other slice's mark is back at its own place";
    }
}

}  // namespace

namespace {

// The pie of the tests below: a pie fed by the shown point series (hidden) or holding its own
// values, its marks shown, the values below 10 grouped into the other slice.
TPieSeries* AddOtherSlicePie(TShownToolChart& shown, const std::vector<double>& values, bool fed) {
    TPointSeries& source = *shown.Series;
    source.Clear();
    source.SetActive(false);
    auto* pie = new TPieSeries(&shown.Form);
    shown.Chart->AddSeries(pie);
    pie->Marks()->SetVisible(true);
    pie->OtherSlice()->SetStyle(poBelowValue);
    pie->OtherSlice()->SetValue(10);
    for (const double v : values) {
        const std::string label = "v" + std::to_string(int(v));
        if (fed)
            source.AddY(v, label);
        else
            pie->AddValue(v, label);
    }
    if (fed) pie->SetDataSource(&source);
    return pie;
}

// Drags the standing other slice's mark by `by` with the mouse, where it shows.
void DragOtherMark(TShownToolChart& shown, TPieSeries& pie, QPoint by) {
    (void)shown.Picture();
    const int other = pie.OtherSliceIndex();
    ASSERT_NE(other, -1);
    const TSeriesMarkPosition* p = pie.Marks()->Positions().Position(other);
    ASSERT_TRUE(p && p->Shown) << "the other slice's mark is not drawn";
    // Where the box is drawn: in a turned view, moved with its arrow's end by the projection.
    const auto drawnAt = [&](const TSeriesMarkPosition& m) {
        const TPoint lt = pie.Marks()->ProjectedLeftTop(m.ArrowTo, m.LeftTop, m.Depth);
        return QPoint(lt.X, lt.Y);
    };
    const QPoint start = drawnAt(*p);
    const QPoint from = start + QPoint(p->Width / 2, p->Height / 2);
    shown.Drag(from, from + by);
    (void)shown.Picture();
    const TSeriesMarkPosition* q = pie.Marks()->Positions().Position(pie.OtherSliceIndex());
    ASSERT_TRUE(q && q->Custom) << "the drag moved nothing";
    EXPECT_LE((drawnAt(*q) - start - by).manhattanLength(), 2) << "the mark moved elsewhere";
}

// The user moves the other slice's mark of a fed pie; its source is emptied (a dataset closed)
// and the empty pie shows; the user presses "Reset positions" in the drag tool's editor; the
// source fills again. The mark stands at its own place, as in a pie never moved: the place kept
// for the slice while it is away goes with the reset too.
TEST(DragMarksHeld, ResettingTheMarksWhileAFedPieIsEmptyPutsTheOtherSliceMarkBack) {
    const std::vector<double> values{40.0, 30.0, 20.0, 6.0, 4.0};
    TToolsLibrary library;
    TShownToolChart shown;
    TPieSeries* pie = AddOtherSlicePie(shown, values, true);
    auto* tool = new TDragMarksTool(&shown.Form);
    tool->SetParentChart(shown.Chart);
    (void)shown.Picture();
    const QImage untouched = shown.Picture();
    DragOtherMark(shown, *pie, QPoint(-24, 20));
    ASSERT_FALSE(shown.Picture() == untouched);
    shown.Series->Clear();
    (void)shown.Picture();
    {
        TDragMarksToolEditor editor(nullptr);
        editor.SetTagObject(tool);
        editor.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.Widget()->windowHandle()));
        TUserInput::Activate(&editor);
        TUserInput().Click(editor.BReset, QPoint(6, editor.BReset->Height() / 2));
    }
    for (const double v : values) shown.Series->AddY(v, "v" + std::to_string(int(v)));
    (void)shown.Picture();
    EXPECT_TRUE(shown.Picture() == untouched) << "the other slice's mark came back moved";
    const TSeriesMarkPosition* q = pie->Marks()->Positions().Position(pie->OtherSliceIndex());
    EXPECT_FALSE(q && q->Custom);
}

// The other slice's mark taken where it shows in a turned 3-D view, in a pie whose values all
// fall in the other slice, one value, and several: the mark follows the mouse, and the chart
// saved (text and binary) and opened again, or the pie cloned, draws the same picture.
TEST(DragMarksHeld, APiesOtherSliceMarkMovedInATurnedViewIsKeptByTheCopies) {
    const std::vector<std::vector<double>> pies{{40, 30, 20, 6, 4}, {6, 4, 3}, {5}};
    for (const auto& values : pies)
        for (const bool fed : {false, true})
            for (const int copy : {0, 1, 2, 3}) {
                const char* copies[] = {", saved as text", ", saved as binary",
                                        ", cloned into another chart", ", changed to its own type"};
                SCOPED_TRACE(std::to_string(values.size()) + " values" + (fed ? ", fed" : "") +
                             copies[copy]);
                TToolsLibrary library;
                TShownToolChart shown;
                TPieSeries* pie = AddOtherSlicePie(shown, values, fed);
                shown.Series->SetName("Values");
                pie->SetName("Pie");
                auto* tool = new TDragMarksTool(&shown.Form);
                tool->SetParentChart(shown.Chart);
                shown.SetView(TShownView::Turned3D);
                (void)shown.Picture();
                DragOtherMark(shown, *pie, QPoint(-16, 12));
                const QImage before = shown.Picture();
                if (copy == 3) {
                    TChartSeries* old = pie;
                    ReplaceSeries(old, CreateChartSeries(&shown.Form, shown.Chart,
                                                         &TPieSeries::StaticClass()));
                    shown.SetView(TShownView::Turned3D);
                    (void)shown.Picture();
                    EXPECT_TRUE(shown.Picture() == before) << "the copy draws another picture";
                    continue;
                }
                TShownToolChart other;
                other.SetView(TShownView::Turned3D);
                if (copy < 2) {
                    TMemoryStream stream;
                    WriteChartStream(*shown.Chart, stream, true, copy == 0);
                    stream.SetPosition(0);
                    ReadChartStream(*other.Chart, stream);
                } else {
                    other.Series->SetActive(false);
                    if (fed) {
                        other.Series->Clear();
                        for (const double v : values)
                            other.Series->AddY(v, "v" + std::to_string(int(v)));
                    }
                    TChartSeries* c = CloneSeries(pie, &other.Form, other.Chart);
                    if (fed) c->SetDataSource(other.Series);
                }
                other.SetView(TShownView::Turned3D);
                (void)other.Picture();
                EXPECT_TRUE(other.Picture() == before) << "the copy draws another picture";
            }
}

}  // namespace
