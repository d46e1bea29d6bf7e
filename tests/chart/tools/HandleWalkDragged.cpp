// The handle walk's parts dragged by their ends, edges and bodies: a Gantt bar's start, end and
// body, a series mark, a drawn line's ends and body, the rectangle's edges and corners, the
// legend scroll bar's thumb and arrows; and the handles a selector draws round the axis it took.
// Each is hovered where it is drawn (the cursor it names), pressed there and dragged: what is
// drawn afterwards lies under the mouse.
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/TeeFont.h"
#include "chart/series/xy/GanttSeries.h"
#include "chart/tools/annotation/RectangleTool.h"
#include "chart/tools/annotation/SelectorTool.h"
#include "chart/tools/annotation/TextShape.h"
#include "chart/tools/legend/LegendScrollBar.h"
#include "chart/tools/overlay/DragMarksTool.h"
#include "chart/tools/overlay/DrawLine.h"
#include "chart/tools/overlay/DrawLineTool.h"
#include "chart/tools/overlay/GanttTool.h"
#include "platform/classes/Cursors.h"
#include "tests/chart/tools/HandleWalk.h"

namespace {

// The texts loaded, as the program loads them at its start (series name their value lists and
// format their marks with them).
struct TWalkTexts {
    TWalkTexts() { LoadCoreTexts(); }
    ~TWalkTexts() { FreeCoreTexts(); }
    TWalkTexts(const TWalkTexts&) = delete;
    TWalkTexts& operator=(const TWalkTexts&) = delete;
};

// The pointer over p shows the cursor, counted in the cell.
void ExpectCursorAt(TShownToolChart& shown, QPoint p, TCursor cursor, TCell& cell,
                    const char* what) {
    ++cell.Tried;
    const TCursor shownCursor = shown.Hover(p);
    if (shownCursor == cursor) return;
    ++cell.Missed;
    ADD_FAILURE() << what << " drawn at (" << p.x() << ", " << p.y() << "): cursor " << shownCursor
                  << ", not " << cursor;
}

void NoteDrag(TCell& cell, bool follows) {
    if (!follows)
        cell.Drag = "FAILS";
    else if (std::string(cell.Drag) == "-")
        cell.Drag = "follows";
}

// --- The Gantt bar: its start and end resized, its body moved.

enum class TBarPart { Start, End, Body };

// The bar's drawn ends: its leftmost and rightmost columns (a turned view slants the bar, so
// no one row runs through both), each with the middle of what it draws within 2 pixels of it.
struct TBarEnds {
    QPoint Left, Right;
};

TBarEnds BarEndsOf(const std::vector<QPoint>& drawn) {
    const QRect box = BoundsOf(drawn);
    const auto endAt = [&](int x, int inward) {
        int top = 1 << 30, bottom = -(1 << 30);
        for (const QPoint p : drawn)
            if ((p.x() - x) * inward >= 0 && std::abs(p.x() - x) <= 2) {
                top = std::min(top, p.y());
                bottom = std::max(bottom, p.y());
            }
        return QPoint(x + inward, (top + bottom) / 2);
    };
    return {endAt(box.left(), 1), endAt(box.right(), -1)};
}

TSubject GanttBarSubject(TBarPart part) {
    const char* name = part == TBarPart::Start ? "start" : part == TBarPart::End ? "end" : "body";
    return {std::string("Gantt bar's ") + name, true,
            [=](TShownToolChart& shown, TPlace place, TCell& cell) {
                // The Gantt series' lists are named from the texts, and the tool finds the end
                // list by its name.
                const TWalkTexts texts;
                shown.Series->SetActive(false);
                auto* gantt = new TGanttSeries(&shown.Form);
                shown.Chart->AddSeries(gantt);
                gantt->Pointer()->SetVertSize(8);
                gantt->SetColorEachPoint(false);
                gantt->Marks()->SetVisible(false);
                auto* tool = new TGanttTool(&shown.Form);
                tool->SetParentChart(shown.Chart);
                tool->SetSeries(gantt);
                // The end walked lies inside, at the axis' end, or beyond it (scrolled); the
                // bar's end is mirrored to the start's places.
                TChartAxis& axis = *shown.Chart->BottomAxis();
                const bool endSide = part == TBarPart::End;
                const bool beyond = place == TPlace::Scrolled || place == TPlace::Inverted;
                double start = 30, end = 70;
                if (place == TPlace::Edge) endSide ? end = 100 : start = 0;
                if (beyond) {
                    endSide ? axis.SetLimits(0, 80) : axis.SetLimits(20, 100);
                    endSide ? end = 90 : start = 10;
                }
                if (place == TPlace::Inverted) axis.SetInverted(true);
                gantt->AddTask(start, end, 50);
                const auto paint = [&](TColor color) { gantt->SetSeriesColor(color); };
                const std::vector<QPoint> drawn = shown.DrawnPixels(paint);
                cell.Drawn = int(drawn.size());
                ASSERT_FALSE(drawn.empty()) << "the bar is not drawn";
                const TBarEnds ends = BarEndsOf(drawn);
                // The screen side of the walked end, and whether the plot's edge cut it off.
                const bool startLeft = !axis.Inverted();
                const bool walkedLeft = endSide ? !startLeft : startLeft;
                const QPoint walked = walkedLeft ? ends.Left : ends.Right;
                const QPoint other = walkedLeft ? ends.Right : ends.Left;
                const QPoint inward(walkedLeft ? 20 : -20, 0);
                const auto endsNow = [&] { return BarEndsOf(shown.DrawnPixels(paint)); };
                if (part == TBarPart::Body || beyond) {
                    // Where an end lies out of sight, the bar's edge at the plot's edge is its
                    // body: it moves the bar, and the end that shows follows the mouse.
                    QPoint from = walked;
                    if (part == TBarPart::Body) {
                        from = drawn.front();
                        const QPoint centre = (ends.Left + ends.Right) / 2;
                        for (const QPoint p : drawn)
                            if ((p - centre).manhattanLength() < (from - centre).manhattanLength())
                                from = p;
                    }
                    ExpectCursorAt(shown, from, crHandPoint, cell, "the bar's body");
                    shown.Drag(from, from + inward);
                    const TBarEnds moved = endsNow();
                    const int shownEnd = (walkedLeft ? moved.Right : moved.Left).x();
                    const bool follows = std::abs(shownEnd - (other + inward).x()) <= 2;
                    NoteDrag(cell, follows);
                    EXPECT_TRUE(follows) << "the bar moved by " << inward.x() << ": its end from "
                                         << other.x() << " to " << shownEnd;
                    return;
                }
                ExpectCursorAt(shown, walked, crSizeWE, cell, "the bar's end");
                shown.Drag(walked, walked + inward);
                const TBarEnds moved = endsNow();
                const int now = (walkedLeft ? moved.Left : moved.Right).x();
                const int still = (walkedLeft ? moved.Right : moved.Left).x();
                const bool follows =
                    std::abs(now - (walked + inward).x()) <= 2 && std::abs(still - other.x()) <= 1;
                NoteDrag(cell, follows);
                EXPECT_TRUE(follows) << "the end dragged from " << walked.x() << " to "
                                     << (walked + inward).x() << " is drawn at " << now
                                     << ", the other end from " << other.x() << " at " << still;
            }};
}

// --- A series mark dragged to a new place.

TSubject DragMarkSubject() {
    return {"series mark", true, [](TShownToolChart& shown, TPlace place, TCell& cell) {
                TChartAxis& axis = *shown.Chart->BottomAxis();
                double x = 50;
                if (place == TPlace::Edge) x = 0;
                if (place == TPlace::Scrolled || place == TPlace::Inverted) {
                    axis.SetLimits(20, 100);
                    x = 10;
                }
                if (place == TPlace::Inverted) axis.SetInverted(true);
                // The series' first point is walked; its second lies high and to the right,
                // its mark apart.
                TPointSeries& series = *shown.Series;
                series.XValues().SetValue(0, x);
                series.YValues().SetValue(0, 50);
                series.Marks()->SetVisible(true);
                // A colour of its own: the one the chart gives it shows nothing on the walls.
                series.SetSeriesColor(TColor(0x2040E0));
                auto* tool = new TDragMarksTool(&shown.Form);
                tool->SetParentChart(shown.Chart);
                const auto paint = [&](TColor color) { series.Marks()->Font()->SetColor(color); };
                const auto firstMark = [&] {
                    const int apart = (series.PointXPixel(0) + series.PointXPixel(1)) / 2;
                    std::vector<QPoint> mine;
                    for (const QPoint p : shown.DrawnPixels(paint))
                        if ((p.x() - apart) * (axis.Inverted() ? -1 : 1) < 0) mine.push_back(p);
                    return mine;
                };
                const std::vector<QPoint> drawn = firstMark();
                cell.Drawn = int(drawn.size());
                // A point out of the axis' range leaves its mark out.
                if (drawn.empty() && place != TPlace::Inside) return;
                ASSERT_FALSE(drawn.empty()) << "the mark is not drawn";
                for (const QPoint p : SpreadOver(drawn, 6))
                    ExpectCursorAt(shown, p, crHandPoint, cell, "the mark");
                const QRect before = BoundsOf(drawn);
                const QPoint by(25, 20);
                shown.Drag(before.center(), before.center() + by);
                const QRect after = BoundsOf(firstMark());
                const QPoint moved = after.topLeft() - before.topLeft();
                const bool follows = (moved - by).manhattanLength() <= 2;
                NoteDrag(cell, follows);
                EXPECT_TRUE(follows) << "the mark moved by (" << moved.x() << ", " << moved.y()
                                     << ") for a drag of (" << by.x() << ", " << by.y() << ")";
            }};
}

// --- A line of the draw line tool, dragged by its start, its end and its body.

TSubject DrawnLineDragSubject() {
    return {"drawn line's ends and body", true,
            [](TShownToolChart& shown, TPlace place, TCell& cell) {
                TChartAxis& axis = *shown.Chart->BottomAxis();
                const bool beyond = place == TPlace::Scrolled || place == TPlace::Inverted;
                if (beyond) axis.SetLimits(20, 100);
                if (place == TPlace::Inverted) axis.SetInverted(true);
                auto* tool = new TDrawLineTool(&shown.Form);
                tool->SetParentChart(shown.Chart);
                auto* line = static_cast<TDrawLine*>(tool->Lines()->Add());
                const auto paint = [&](TColor color) { line->Pen()->SetColor(color); };
                // The end farthest along a direction on the screen: the start lies low and
                // towards the axis' low end, the end high and towards its high end.
                const int towardsHigh = axis.Inverted() ? -1 : 1;
                const auto extreme = [&](const std::vector<QPoint>& drawn, int sign) {
                    QPoint best = drawn.front();
                    for (const QPoint p : drawn)
                        if (sign * (p.x() * towardsHigh - p.y()) >
                            sign * (best.x() * towardsHigh - best.y()))
                            best = p;
                    return best;
                };
                for (const int walked : {1, 2, 0}) {  // start, end, body
                    line->SetX0(place == TPlace::Inside ? 30 : beyond ? 15 : 0);
                    line->SetY0(30);
                    line->SetX1(70);
                    line->SetY1(70);
                    // Not selected: the handles of a selected line cover its ends.
                    shown.Click(QPoint(3, 3));
                    ASSERT_EQ(tool->Selected(), nullptr);
                    const std::vector<QPoint> drawn = shown.DrawnPixels(paint);
                    cell.Drawn = int(drawn.size());
                    ASSERT_FALSE(drawn.empty()) << "not drawn";
                    const QPoint start = extreme(drawn, -1), end = extreme(drawn, 1);
                    // The drawn pixel nearest a point along the line.
                    const auto along = [&](int part, int of) {
                        const QPoint aim = start + (end - start) * part / of;
                        QPoint best = drawn.front();
                        for (const QPoint p : drawn)
                            if ((p - aim).manhattanLength() < (best - aim).manhattanLength())
                                best = p;
                        return best;
                    };
                    const QPoint middle = along(1, 2);
                    // Selected by a press on its body (away from the middle, where the pointer
                    // then comes to hover).
                    shown.Click(along(2, 3));
                    ASSERT_EQ(tool->Selected(), line) << "a press on its body";
                    if (walked == 1 && beyond) {
                        // The start, scrolled off the plot into the margin: nothing is drawn
                        // there, so nothing is taken.
                        const TPoint s = line->StartPixel();
                        const TPoint p = shown.Chart->View3D()
                                             ? shown.Chart->Canvas3D()->ProjectPoint(s.X, s.Y, 0)
                                             : s;
                        const QPoint hidden(p.X, p.Y);
                        if (!Near(drawn, hidden, 4) && hidden.x() >= 0) {
                            const TCursor taken = shown.Hover(hidden);
                            if (taken == crCross || taken == crHandPoint) {
                                ++cell.BesideTaken;
                                ADD_FAILURE() << "taken at (" << hidden.x() << ", " << hidden.y()
                                              << "), off the plot, where it is not drawn";
                            }
                        }
                        continue;
                    }
                    const QPoint from = walked == 1 ? start : walked == 2 ? end : middle;
                    ExpectCursorAt(shown, from, walked == 0 ? crHandPoint : crCross, cell,
                                   walked == 0 ? "the line's body" : "the line's end");
                    const QPoint by(15 * towardsHigh, 12);
                    shown.Drag(from, from + by);
                    const std::vector<QPoint> after = shown.DrawnPixels(paint);
                    // The dragged end lies under the mouse, the other where it was; the body
                    // takes both along (the start, off the plot, shows nothing). The handles,
                    // 3 pixels each way, cover the line's ends.
                    bool follows = !after.empty();
                    if (walked != 0) {
                        follows = follows && Near(after, from + by, 4) &&
                                  Near(after, walked == 1 ? end : start, 4);
                    } else {
                        follows = follows && Near(after, end + by, 4) &&
                                  (beyond || Near(after, start + by, 4));
                    }
                    NoteDrag(cell, follows);
                    EXPECT_TRUE(follows)
                        << (walked == 1   ? "start"
                            : walked == 2 ? "end"
                                          : "body")
                        << " dragged from (" << from.x() << ", " << from.y() << ") by (" << by.x()
                        << ", " << by.y() << "), not drawn there";
                }
            }};
}

// --- The rectangle tool's edges and corners.

struct TRectangleEdge {
    const char* Name;
    int Horizontal;  // -1 the left edge moves, 1 the right one, 0 neither
    int Vertical;    // -1 the top, 1 the bottom, 0 neither
    TCursor Cursor;
};

const TRectangleEdge RectangleEdges[] = {
    {"left", -1, 0, crSizeWE},        {"top", 0, -1, crSizeNS},
    {"right", 1, 0, crSizeWE},        {"bottom", 0, 1, crSizeNS},
    {"top-left", -1, -1, crSizeNWSE}, {"bottom-left", -1, 1, crSizeNESW},
    {"top-right", 1, -1, crSizeNESW}, {"bottom-right", 1, 1, crSizeNWSE},
};

TSubject RectangleEdgesSubject() {
    return {"rectangle's edges and corners", true,
            [](TShownToolChart& shown, TPlace place, TCell& cell) {
                auto* box = new TRectangleTool(&shown.Form);
                box->SetParentChart(shown.Chart);
                const TPoint at = place == TPlace::Inside     ? TPoint{150, 120}
                                  : place == TPlace::Edge     ? TPoint{0, 200}
                                  : place == TPlace::Scrolled ? TPoint{370, 120}
                                                              : TPoint{-30, 260};
                const auto paint = [&](TColor color) { box->Shape()->SetColor(color); };
                const QRect chart(0, 0, shown.Chart->Width(), shown.Chart->Height());
                for (const TRectangleEdge& edge : RectangleEdges) {
                    box->SetLeft(at.X);
                    box->SetTop(at.Y);
                    box->SetWidth(60);
                    box->SetHeight(40);
                    const QRect before = BoundsOf(shown.DrawnPixels(paint));
                    cell.Drawn = before.width() * before.height();
                    ASSERT_FALSE(before.isEmpty()) << "not drawn";
                    const QPoint from(edge.Horizontal < 0   ? before.left()
                                      : edge.Horizontal > 0 ? before.right()
                                                            : before.center().x(),
                                      edge.Vertical < 0   ? before.top()
                                      : edge.Vertical > 0 ? before.bottom()
                                                          : before.center().y());
                    // An edge off the chart shows nothing to take.
                    if (!chart.adjusted(1, 1, -1, -1).contains(from)) continue;
                    ExpectCursorAt(shown, from, edge.Cursor, cell, edge.Name);
                    const QPoint by(-12 * edge.Horizontal, -9 * edge.Vertical);
                    shown.Drag(from, from + by);
                    const QRect after = BoundsOf(shown.DrawnPixels(paint));
                    // The edges within the chart: the dragged ones moved by the mouse, the
                    // others stayed.
                    const auto side = [&](int drawnBefore, int drawnAfter, int moves, int d) {
                        return std::abs(drawnAfter - drawnBefore - (moves ? d : 0)) <= 1;
                    };
                    const bool follows =
                        side(before.left(), after.left(), edge.Horizontal < 0, by.x()) &&
                        side(before.right(), after.right(), edge.Horizontal > 0, by.x()) &&
                        side(before.top(), after.top(), edge.Vertical < 0, by.y()) &&
                        side(before.bottom(), after.bottom(), edge.Vertical > 0, by.y());
                    NoteDrag(cell, follows);
                    EXPECT_TRUE(follows)
                        << edge.Name << " dragged by (" << by.x() << ", " << by.y() << "): from ("
                        << before.left() << ", " << before.top() << ", " << before.right() << ", "
                        << before.bottom() << ") to (" << after.left() << ", " << after.top()
                        << ", " << after.right() << ", " << after.bottom() << ")";
                }
            }};
}

// --- The legend's scroll bar: its thumb dragged, its arrows pressed.

TSubject ScrollBarSubject() {
    return {"legend scroll bar", true, [](TShownToolChart& shown, TPlace place, TCell& cell) {
                for (int i = 0; i < 60; ++i) shown.Series->AddXYPoint(i, i, "Item");
                TChartLegend& legend = *shown.Chart->Legend();
                legend.SetVisible(true);
                // Over the plot, beside it (its own place), low in the chart (its rows cut to
                // what fits), half beyond the chart's left edge.
                if (place == TPlace::Inside) {
                    legend.SetLeft(150);
                    legend.SetTop(40);
                } else if (place == TPlace::Scrolled) {
                    legend.SetLeft(300);
                    legend.SetTop(200);
                } else if (place == TPlace::Inverted) {
                    legend.SetLeft(-15);
                    legend.SetTop(40);
                }
                auto* bar = new TLegendScrollBar(&shown.Form);
                bar->SetParentChart(shown.Chart);
                bar->SetAutoRepeat(false);
                legend.SetFirstValue(5);
                const auto thumbPaint = [&](TColor c) { bar->ThumbBrush()->SetColor(c); };
                const std::vector<QPoint> thumb = shown.DrawnPixels(thumbPaint);
                cell.Drawn = int(thumb.size());
                const QRect chart(0, 0, shown.Chart->Width(), shown.Chart->Height());
                ASSERT_FALSE(thumb.empty()) << "no thumb drawn";
                const auto along = [&](QPoint p) { return bar->Horizontal() ? p.x() : p.y(); };
                // The arrows: each pressed once steps the list by one item.
                const std::vector<QPoint> arrows =
                    shown.DrawnPixels([&](TColor c) { bar->ArrowBrush()->SetColor(c); });
                const int middle = along(BoundsOf(arrows).center());
                for (const int step : {-1, 1}) {
                    std::vector<QPoint> mine;
                    for (const QPoint p : arrows)
                        if ((along(p) - middle) * step > 0 && chart.contains(p)) mine.push_back(p);
                    if (mine.empty()) continue;  // off the chart
                    const int first = legend.FirstValue();
                    ++cell.Tried;
                    shown.Click(SpreadOver(mine, 1).front());
                    if (legend.FirstValue() == first + step) continue;
                    ++cell.Missed;
                    ADD_FAILURE() << (step < 0 ? "first" : "second") << " arrow pressed: from "
                                  << first << " to " << legend.FirstValue();
                }
                // The thumb follows the mouse, to within one item's share of the track.
                const std::vector<QPoint> now = shown.DrawnPixels(thumbPaint);
                ASSERT_FALSE(now.empty());
                const QRect grip = BoundsOf(now);
                const QPoint from = grip.center();
                // Towards the second arrow, half the room left before its button: the thumb stops
                // at the end of the track, where the button starts (the arrow lies a few pixels
                // inside it, room a thumb on a short track does not have).
                const TScrollBarParts parts = bar->Parts();
                const int room = along(QPoint(parts.SecondButton.Left, parts.SecondButton.Top)) -
                                 along(grip.bottomRight());
                const int step = std::min(30, room / 2);
                const QPoint by = bar->Horizontal() ? QPoint(step, 0) : QPoint(0, step);
                shown.Drag(from, from + by);
                const QRect moved = BoundsOf(shown.DrawnPixels(thumbPaint));
                const int slack = bar->TrackLength() / std::max(1, bar->Max()) + 2;
                const int went = along(moved.topLeft()) - along(grip.topLeft());
                const bool follows = std::abs(went - along(by)) <= slack;
                NoteDrag(cell, follows);
                EXPECT_TRUE(follows) << "the thumb moved " << went << " for a drag of " << along(by)
                                     << " (slack " << slack << ")";
            }};
}

// --- The handles a selector draws round the axis it took: at the axis as it is drawn.

TSubject SelectorHandlesSubject(TAxisOf which) {
    const bool depth = which == TAxisOf::Depth;
    return {std::string("selector's handles of the ") + AxisName(which) + " axis", !depth,
            [=](TShownToolChart& shown, TPlace place, TCell& cell) {
                TChartAxis& axis = AxisOf(shown, which);
                axis.SetVisible(true);
                PlaceWholeAxis(axis, place);
                if (depth) shown.Chart->BottomAxis()->SetVisible(false);
                auto* selector = new TSelectorTool(&shown.Form);
                selector->SetParentChart(shown.Chart);
                const std::vector<QPoint> line =
                    shown.DrawnPixels([&](TColor c) { axis.Axis()->SetColor(c); });
                if (depth && line.empty()) return;  // behind the walls
                ASSERT_FALSE(line.empty()) << "the axis is not drawn";
                cell.Drawn = int(line.size());
                const QPoint at = SpreadOver(line, 1).front();
                ++cell.Tried;
                shown.Click(at);
                if (selector->Part().Part != ckAxis || selector->Part().Axis != &axis) {
                    ++cell.Missed;
                    ADD_FAILURE() << "the axis drawn at (" << at.x() << ", " << at.y()
                                  << ") is not taken";
                    return;
                }
                const std::vector<QPoint> handles =
                    shown.DrawnPixels([&](TColor c) { selector->Brush()->SetColor(c); });
                ASSERT_FALSE(handles.empty()) << "no handles drawn";
                // The handles frame the axis: its line lies within them.
                const QRect h = BoundsOf(handles);
                const int s = selector->HandleSize();
                const QRect corners = h.adjusted(s, s, -s, -s);
                const QRect drawnLine = BoundsOf(line);
                // Where one row (or column) of handles shows, the other lies off the chart (the
                // turned view's perspective takes the left axis' top out of it): the sides
                // across it are not seen.
                const bool rows = h.height() > 2 * s + 2, columns = h.width() > 2 * s + 2;
                const bool framed = (!columns || (corners.left() - 3 <= drawnLine.left() &&
                                                  corners.right() + 3 >= drawnLine.right())) &&
                                    (!rows || (corners.top() - 3 <= drawnLine.top() &&
                                               corners.bottom() + 3 >= drawnLine.bottom())) &&
                                    (rows || columns);
                ++cell.Tried;
                if (framed) return;
                ++cell.BesideTaken;
                ADD_FAILURE() << "handles round (" << corners.left() << ", " << corners.top()
                              << ") .. (" << corners.right() << ", " << corners.bottom()
                              << "), the axis line drawn over (" << drawnLine.left() << ", "
                              << drawnLine.top() << ") .. (" << drawnLine.right() << ", "
                              << drawnLine.bottom() << ")";
            }};
}

}  // namespace

std::vector<TSubject> DraggedSubjects() {
    std::vector<TSubject> all;
    for (const TBarPart part : {TBarPart::Start, TBarPart::End, TBarPart::Body})
        all.push_back(GanttBarSubject(part));
    all.push_back(DragMarkSubject());
    all.push_back(DrawnLineDragSubject());
    all.push_back(RectangleEdgesSubject());
    all.push_back(ScrollBarSubject());
    for (const TAxisOf which : {TAxisOf::Left, TAxisOf::Bottom, TAxisOf::Depth})
        all.push_back(SelectorHandlesSubject(which));
    return all;
}
