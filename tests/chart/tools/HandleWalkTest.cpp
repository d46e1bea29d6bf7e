// The walk of what the user takes with the mouse on a shown chart: every handle and part is
// placed well inside the plot, at its edge and beyond it (the axis scrolled, or scrolled and
// inverted), seen flat, in 3-D and turned, in front and behind where it offers that; then, from
// the pixels where it is drawn, the pointer hovers (the cursor it names), clicks (the event it
// fires) and drags (it is drawn again under the mouse). A place where it is drawn but not taken,
// or taken beside it where nothing is drawn, fails the walk.
//
// The cells run in shares, each an entry of ctest (tests/chart/tools/CMakeLists.txt);
// KV_WALK_ONLY, set to a part of a subject's name, walks those subjects alone.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "chart/engine/axes/AxisDrawParts.h"
#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFont.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/RectangleTool.h"
#include "chart/tools/annotation/SelectorTool.h"
#include "chart/tools/annotation/TextShape.h"
#include "chart/tools/axis/ColorBandTool.h"
#include "chart/tools/axis/ColorLineTool.h"
#include "chart/tools/overlay/CursorTool.h"
#include "chart/tools/overlay/DragPointTool.h"
#include "chart/tools/overlay/DrawLine.h"
#include "chart/tools/overlay/DrawLineTool.h"
#include "platform/classes/Cursors.h"
#include "tests/chart/tools/HandleWalk.h"
#include "tests/chart/tools/ShownToolChart.h"

namespace {

// --- Lines along an axis that are dragged: the colour line and the band's start and end lines.

// The middle of the drawn piece across the plot, where a drag starts.
QPoint MiddleAcross(const std::vector<QPoint>& drawn, bool horizontalAxis) {
    int low = 1 << 30, high = -(1 << 30);
    for (const QPoint p : drawn) {
        low = std::min(low, horizontalAxis ? p.y() : p.x());
        high = std::max(high, horizontalAxis ? p.y() : p.x());
    }
    const int middle = (low + high) / 2;
    auto off = [&](QPoint p) { return std::abs((horizontalAxis ? p.y() : p.x()) - middle); };
    QPoint best = drawn.front();
    for (const QPoint p : drawn)
        if (off(p) < off(best)) best = p;
    return best;
}

// d pixels from p along the axis, towards the middle of the plot.
QPoint TowardsMiddle(TShownToolChart& shown, const TChartAxis& axis, QPoint p, int d) {
    const TRect& r = shown.Chart->ChartRect();
    if (axis.Horizontal()) return p + QPoint((r.Left + r.Right) / 2 > p.x() ? d : -d, 0);
    return p + QPoint(0, (r.Top + r.Bottom) / 2 > p.y() ? d : -d);
}

// A line across the plot at a value of the axis (paint gives it a colour): hovered where drawn,
// and beside it, then dragged along the axis. hidden: the place may leave it out of sight.
void WalkLine(TShownToolChart& shown, const TChartAxis& axis,
              const std::function<void(TColor)>& paint, TCell& cell, bool hidden = false) {
    const std::vector<QPoint> drawn = shown.DrawnPixels(paint);
    cell.Drawn = int(drawn.size());
    if (hidden && drawn.empty()) return;
    ASSERT_FALSE(drawn.empty()) << "the line is not drawn";
    const TCursor split = axis.Horizontal() ? crHSplit : crVSplit;
    for (const QPoint p : SpreadOver(drawn, 10)) {
        ++cell.Tried;
        if (shown.Hover(p) == split) continue;
        ++cell.Missed;
        ADD_FAILURE() << "drawn at (" << p.x() << ", " << p.y() << ") but not taken";
    }
    const QPoint middle = MiddleAcross(drawn, axis.Horizontal());
    const QPoint beside = TowardsMiddle(shown, axis, middle, 10);
    if (!Near(drawn, beside, 4) && shown.Hover(beside) == split) {
        ++cell.BesideTaken;
        ADD_FAILURE() << "taken at (" << beside.x() << ", " << beside.y() << ") beside it";
    }
    const QPoint to = TowardsMiddle(shown, axis, middle, 25);
    shown.Drag(middle, to);
    const bool follows = Near(shown.DrawnPixels(paint), to, 2);
    cell.Drag = follows ? "follows" : "FAILS";
    EXPECT_TRUE(follows) << "dragged from (" << middle.x() << ", " << middle.y() << ") to ("
                         << to.x() << ", " << to.y() << "), not drawn there";
}

// The axis set for the place: the line's value lies at `inside`, at the axis' low end, or beyond
// it with the axis scrolled (and inverted). For a line at the high end, the same mirrored.
double PlaceAxis(TChartAxis& axis, TPlace place, bool highEnd) {
    switch (place) {
        case TPlace::Inside:
            return highEnd ? 60 : 40;
        case TPlace::Edge:
            return highEnd ? 100 : 0;
        case TPlace::Inverted:
            axis.SetInverted(true);
            [[fallthrough]];
        case TPlace::Scrolled:
            highEnd ? axis.SetLimits(0, 80) : axis.SetLimits(20, 100);
            return highEnd ? 90 : 10;
    }
    return 0;
}

TSubject ColorLineSubject(bool vertical, bool behind) {
    return {std::string("colour line, ") + (vertical ? "left" : "bottom") + " axis, " +
                (behind ? "behind" : "in front"),
            true, [=](TShownToolChart& shown, TPlace place, TCell& cell) {
                TChartAxis& axis = vertical ? *shown.Chart->LeftAxis() : *shown.Chart->BottomAxis();
                auto* line = new TColorLineTool(&shown.Form);
                line->SetParentChart(shown.Chart);
                line->SetAxis(&axis);
                line->SetDrawBehind(behind);
                line->SetValue(PlaceAxis(axis, place, false));
                WalkLine(
                    shown, axis, [&](TColor color) { line->Pen()->SetColor(color); }, cell);
            }};
}

TSubject BandLineSubject(bool vertical, bool endLine, bool behind) {
    return {std::string("colour band's ") + (endLine ? "end" : "start") + " line, " +
                (vertical ? "left" : "bottom") + " axis, " + (behind ? "behind" : "in front"),
            true, [=](TShownToolChart& shown, TPlace place, TCell& cell) {
                TChartAxis& axis = vertical ? *shown.Chart->LeftAxis() : *shown.Chart->BottomAxis();
                auto* band = new TColorBandTool(&shown.Form);
                band->SetParentChart(shown.Chart);
                band->SetAxis(&axis);
                band->SetDrawBehind(behind);
                const double value = PlaceAxis(axis, place, endLine);
                band->SetStartValue(endLine ? 45 : value);
                band->SetEndValue(endLine ? value : 55);
                band->SetResizeStart(true);
                band->SetResizeEnd(true);
                TColorLineTool& line = endLine ? *band->EndLine() : *band->StartLine();
                WalkLine(
                    shown, axis, [&](TColor color) { line.Pen()->SetColor(color); }, cell);
            }};
}

// The cursor tool's line along one axis: placed at the middle of the axes on its first drawing,
// then the axis scrolled so that its value lies at the edge or beyond (where it is out of sight).
TSubject CursorSubject(bool vertical) {
    return {std::string("cursor, ") + (vertical ? "horizontal" : "vertical") + " line", true,
            [=](TShownToolChart& shown, TPlace place, TCell& cell) {
                auto* cursor = new TCursorTool(&shown.Form);
                cursor->SetParentChart(shown.Chart);
                cursor->SetStyle(vertical ? cssHorizontal : cssVertical);
                shown.Picture();  // placed at 50
                TChartAxis& axis = vertical ? *shown.Chart->LeftAxis() : *shown.Chart->BottomAxis();
                if (place == TPlace::Edge) axis.SetLimits(50, 150);
                if (place == TPlace::Scrolled || place == TPlace::Inverted) axis.SetLimits(60, 160);
                if (place == TPlace::Inverted) axis.SetInverted(true);
                WalkLine(
                    shown, axis, [&](TColor color) { cursor->Pen()->SetColor(color); }, cell,
                    place == TPlace::Scrolled || place == TPlace::Inverted);
            }};
}

// The drag point tool on the series' point: hovered nothing, dragged from its pointer as drawn,
// the pointer drawn again under the mouse.
TSubject DragPointSubject() {
    return {"drag point", true, [](TShownToolChart& shown, TPlace place, TCell& cell) {
                auto* tool = new TDragPointTool(&shown.Form);
                tool->SetParentChart(shown.Chart);
                tool->SetSeries(shown.Series);
                TPointSeries& series = *shown.Series;
                series.Clear();
                // At the plot's edge half of the pointer shows; scrolled, the point lies
                // beyond the plot and shows nothing.
                const double x = place == TPlace::Inside ? 50 : place == TPlace::Edge ? 0 : -10;
                series.AddXYPoint(x, 50);
                if (place == TPlace::Inverted) shown.Chart->BottomAxis()->SetInverted(true);
                series.Pointer()->SetHorizSize(6);
                series.Pointer()->SetVertSize(6);
                const auto paint = [&](TColor color) { series.SetSeriesColor(color); };
                const std::vector<QPoint> drawn = shown.DrawnPixels(paint);
                cell.Drawn = int(drawn.size());
                if (drawn.empty()) return;  // beyond the plot: nothing to take
                // Held at the middle of its face (in 3-D the front of its cube, where the point
                // is), dragged 30 pixels right and 20 up: the point is then under the mouse, and
                // its pointer drawn there.
                auto pointAt = [&] {
                    const int px = series.PointXPixel(0), py = series.PointYPixel(0);
                    if (!shown.Chart->View3D()) return QPoint(px, py);
                    const TPoint p =
                        shown.Chart->Canvas3D()->ProjectPoint(px, py, series.FrontDepth);
                    return QPoint(p.X, p.Y);
                };
                // Just right of the middle: at the plot's edge the left half is cut off.
                const QPoint aim = pointAt() + QPoint(2, 0);
                QPoint from = drawn.front();
                for (const QPoint p : drawn)
                    if ((p - aim).manhattanLength() < (from - aim).manhattanLength()) from = p;
                const QPoint to = from + QPoint(30, -20);
                ++cell.Tried;
                shown.Drag(from, to);
                const std::vector<QPoint> moved = shown.DrawnPixels(paint);
                const QPoint at = pointAt();
                const bool follows = Near(moved, to, 1) && std::abs(at.x() - to.x()) <= 2 &&
                                     std::abs(at.y() - to.y()) <= 2;
                cell.Drag = follows ? "follows" : "FAILS";
                cell.Missed += !follows;
                EXPECT_TRUE(follows)
                    << "dragged from (" << from.x() << ", " << from.y() << ") to (" << to.x()
                    << ", " << to.y() << "), the point is at (" << at.x() << ", " << at.y() << ")";
            }};
}

// --- Parts the chart itself takes: the axes' titles (a selector shows what a click took) and the
// axes' lines (the chart's OnClickAxis).

// What a click at a point of the chart finds there, as a name for the failure messages.
std::string PartAt(TShownToolChart& shown, QPoint p) {
    const TChartPartHit hit = shown.Chart->PartAtPoint(p.x(), p.y());
    std::string name = "part " + std::to_string(int(hit.Part));
    const auto& axes = shown.Chart->Axes().List();
    for (size_t i = 0; i < axes.size(); ++i)
        if (axes[i] == hit.Axis) name += " of the axis " + std::to_string(i);
    return name;
}

// Clicks on pixels drawn, and what each one took. hidden: the part may show nothing in some view
// (covered by the walls).
void ClickDrawn(TShownToolChart& shown, const std::vector<QPoint>& drawn, TCell& cell,
                const std::function<bool()>& taken, const std::function<void()>& forget,
                bool hidden = false) {
    cell.Drawn = int(drawn.size());
    if (hidden && drawn.empty()) return;
    ASSERT_FALSE(drawn.empty()) << "not drawn";
    for (const QPoint p : SpreadOver(drawn, 8)) {
        forget();
        ++cell.Tried;
        shown.Click(p);
        if (taken()) continue;
        ++cell.Missed;
        ADD_FAILURE() << "drawn at (" << p.x() << ", " << p.y()
                      << ") but not taken: " << PartAt(shown, p) << " there";
    }
}

TSubject TitleSubject(TAxisOf which) {
    const bool depth = which == TAxisOf::Depth || which == TAxisOf::DepthTop;
    return {std::string(AxisName(which)) + " axis title", !depth,
            [=](TShownToolChart& shown, TPlace place, TCell& cell) {
                TChartAxis& axis = AxisOf(shown, which);
                axis.SetVisible(true);
                TChartAxisTitle& title = *axis.Title();
                title.SetCaption("Axis title");
                // Inside: the title turned, its axis in place (an axis moved into the plot, or a
                // title turned across the labels, has the labels drawn over the title, and the
                // axis takes the click there first).
                if (place == TPlace::Inside)
                    title.SetAngle(depth ? 0 : which == TAxisOf::Left ? 270 : 45);
                else
                    PlaceWholeAxis(axis, place);
                auto* selector = new TSelectorTool(&shown.Form);
                selector->SetParentChart(shown.Chart);
                ClickDrawn(
                    shown, shown.DrawnPixels([&](TColor color) { title.Font()->SetColor(color); }),
                    cell,
                    [&] {
                        return selector->Part().Part == ckAxisTitle &&
                               selector->Part().Axis == &axis;
                    },
                    [&] { selector->ClearSelection(); });
            }};
}

TSubject AxisLineSubject(TAxisOf which) {
    const bool depth = which == TAxisOf::Depth || which == TAxisOf::DepthTop;
    return {std::string(AxisName(which)) + " axis line", !depth,
            [=](TShownToolChart& shown, TPlace place, TCell& cell) {
                TChartAxis& axis = AxisOf(shown, which);
                axis.SetVisible(true);
                PlaceWholeAxis(axis, place);
                // The bottom axis' line ends where the depth axis' starts, and is listed first.
                if (depth) shown.Chart->BottomAxis()->SetVisible(false);
                TChartAxis* clicked = nullptr;
                shown.Chart->OnClickAxis = [&](TCustomChart&, TChartAxis* a, TMouseButton,
                                               TShiftState, int, int) { clicked = a; };
                ClickDrawn(
                    shown, shown.DrawnPixels([&](TColor color) { axis.Axis()->SetColor(color); }),
                    cell, [&] { return clicked == &axis; }, [&] { clicked = nullptr; }, depth);
            }};
}

// --- Boxes over the chart: an annotation (its click and its cursor) and the legend (its click).

TSubject AnnotationSubject() {
    return {"annotation", true, [](TShownToolChart& shown, TPlace place, TCell& cell) {
                auto* note = new TAnnotationTool(&shown.Form);
                note->SetParentChart(shown.Chart);
                note->SetText("A note");
                note->SetCursor(crHandPoint);
                // Over the plot, at its corner (its own place), half beyond the chart's edge.
                if (place == TPlace::Inside) {
                    note->SetLeft(150);
                    note->SetTop(120);
                } else if (place != TPlace::Edge) {
                    note->SetLeft(place == TPlace::Scrolled ? 370 : -20);
                    note->SetTop(place == TPlace::Scrolled ? 140 : 280);
                }
                int clicks = 0;
                note->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) {
                    ++clicks;
                };
                const std::vector<QPoint> drawn =
                    shown.DrawnPixels([&](TColor color) { note->Shape()->SetColor(color); });
                for (const QPoint p : SpreadOver(drawn, 4))
                    EXPECT_EQ(shown.Hover(p), crHandPoint)
                        << "over (" << p.x() << ", " << p.y() << ")";
                int before = 0;
                ClickDrawn(
                    shown, drawn, cell, [&] { return clicks > before; }, [&] { before = clicks; });
            }};
}

TSubject LegendSubject() {
    return {"legend", true, [](TShownToolChart& shown, TPlace place, TCell& cell) {
                TChartLegend& legend = *shown.Chart->Legend();
                legend.SetVisible(true);
                shown.Series->SetTitle("Points");
                // Over the plot, beside it (its own place), at the chart's edge, half beyond its
                // left edge (the part inside drawn and taken; a legend so low that not one row
                // fits above the chart's bottom is not drawn at all).
                if (place == TPlace::Inside) {
                    legend.SetLeft(150);
                    legend.SetTop(120);
                } else if (place == TPlace::Scrolled) {
                    legend.SetLeft(360);
                    legend.SetTop(10);
                } else if (place == TPlace::Inverted) {
                    legend.SetLeft(-15);
                    legend.SetTop(200);
                }
                int clicks = 0;
                shown.Chart->OnClickLegend = [&](TCustomChart&, TMouseButton, TShiftState, int,
                                                 int) { ++clicks; };
                int before = 0;
                ClickDrawn(
                    shown, shown.DrawnPixels([&](TColor color) { legend.Font()->SetColor(color); }),
                    cell, [&] { return clicks > before; }, [&] { before = clicks; });
            }};
}

// A line of the draw line tool: the hand where it is drawn; where the axis has scrolled part of
// it out of the plot, nothing at that part's place.
TSubject DrawLineSubject() {
    return {"drawn line", true, [](TShownToolChart& shown, TPlace place, TCell& cell) {
                auto* tool = new TDrawLineTool(&shown.Form);
                tool->SetParentChart(shown.Chart);
                auto* line = static_cast<TDrawLine*>(tool->Lines()->Add());
                const bool beyond = place == TPlace::Scrolled || place == TPlace::Inverted;
                line->SetX0(place == TPlace::Inside ? 30 : 0);
                line->SetY0(30);
                line->SetX1(70);
                line->SetY1(70);
                if (beyond) shown.Chart->BottomAxis()->SetLimits(20, 100);
                if (place == TPlace::Inverted) shown.Chart->BottomAxis()->SetInverted(true);
                const auto paint = [&](TColor color) { line->Pen()->SetColor(color); };
                const std::vector<QPoint> drawn = shown.DrawnPixels(paint);
                cell.Drawn = int(drawn.size());
                ASSERT_FALSE(drawn.empty()) << "not drawn";
                for (const QPoint p : SpreadOver(drawn, 8)) {
                    ++cell.Tried;
                    if (shown.Hover(p) == crHandPoint) continue;
                    ++cell.Missed;
                    ADD_FAILURE() << "drawn at (" << p.x() << ", " << p.y() << ") but not taken";
                }
                if (!beyond) return;
                // The start, scrolled out of the plot: where it would show nothing is drawn.
                const TPoint start = line->StartPixel();
                QPoint hidden(start.X, start.Y);
                if (shown.Chart->View3D()) {
                    const TPoint p = shown.Chart->Canvas3D()->ProjectPoint(start.X, start.Y, 0);
                    hidden = QPoint(p.X, p.Y);
                }
                if (!Near(drawn, hidden, 4) && shown.Hover(hidden) == crHandPoint) {
                    ++cell.BesideTaken;
                    ADD_FAILURE() << "taken at (" << hidden.x() << ", " << hidden.y()
                                  << "), out of the plot, where it is not drawn";
                }
            }};
}

// The rectangle tool: its hand inside it, and a drag from its middle moves what is drawn as far
// as the mouse moved (half beyond the chart, the edges that show).
TSubject RectangleSubject() {
    return {"rectangle", true, [](TShownToolChart& shown, TPlace place, TCell& cell) {
                auto* box = new TRectangleTool(&shown.Form);
                box->SetParentChart(shown.Chart);
                box->SetWidth(60);
                box->SetHeight(40);
                const TPoint at = place == TPlace::Inside     ? TPoint{150, 120}
                                  : place == TPlace::Edge     ? TPoint{41, 200}
                                  : place == TPlace::Scrolled ? TPoint{370, 120}
                                                              : TPoint{-30, 260};
                box->SetLeft(at.X);
                box->SetTop(at.Y);
                const auto paint = [&](TColor color) { box->Shape()->SetColor(color); };
                const std::vector<QPoint> drawn = shown.DrawnPixels(paint);
                cell.Drawn = int(drawn.size());
                ASSERT_FALSE(drawn.empty()) << "not drawn";
                QRect before;
                for (const QPoint p : drawn) before |= QRect(p, QSize(1, 1));
                // Away from its edges, which resize it.
                const QPoint from = before.center();
                ++cell.Tried;
                if (shown.Hover(from) != crHandPoint) {
                    ++cell.Missed;
                    ADD_FAILURE() << "no hand over (" << from.x() << ", " << from.y() << ")";
                }
                const QPoint by(-20, -15);
                shown.Drag(from, from + by);
                QRect after;
                for (const QPoint p : shown.DrawnPixels(paint)) after |= QRect(p, QSize(1, 1));
                const QRect chart(0, 0, shown.Chart->Width(), shown.Chart->Height());
                // The edges within the chart before and after the move.
                const int dx = before.left() > 0 && after.left() > 0
                                   ? after.left() - before.left()
                                   : after.right() - before.right();
                const int dy = before.top() > 0 && after.top() > 0
                                   ? after.top() - before.top()
                                   : after.bottom() - before.bottom();
                const bool follows = std::abs(dx - by.x()) <= 1 && std::abs(dy - by.y()) <= 1;
                cell.Drag = follows ? "follows" : "FAILS";
                EXPECT_TRUE(follows) << "moved " << dx << ", " << dy << " for a drag of " << by.x()
                                     << ", " << by.y() << " (chart " << chart.width() << ")";
            }};
}

std::vector<TSubject> Subjects() {
    std::vector<TSubject> all;
    for (const bool vertical : {false, true})
        for (const bool behind : {false, true}) all.push_back(ColorLineSubject(vertical, behind));
    for (const bool vertical : {false, true})
        for (const bool endLine : {false, true})
            for (const bool behind : {true, false})
                all.push_back(BandLineSubject(vertical, endLine, behind));
    for (const TAxisOf which : {TAxisOf::Left, TAxisOf::Bottom, TAxisOf::Depth, TAxisOf::DepthTop})
        all.push_back(TitleSubject(which));
    for (const TAxisOf which : {TAxisOf::Left, TAxisOf::Bottom, TAxisOf::Depth})
        all.push_back(AxisLineSubject(which));
    for (const bool vertical : {false, true}) all.push_back(CursorSubject(vertical));
    all.push_back(DragPointSubject());
    all.push_back(DrawLineSubject());
    all.push_back(AnnotationSubject());
    all.push_back(RectangleSubject());
    all.push_back(LegendSubject());
    for (TSubject& subject : DraggedSubjects()) all.push_back(std::move(subject));
    return all;
}

constexpr int WalkShares = 4;

class HandleWalk : public ::testing::TestWithParam<int> {};

// Each share takes every WalkShares-th cell of the table (subject by place by view), so that every
// subject is walked in part by every share.
TEST_P(HandleWalk, EveryPartIsTakenWhereItIsDrawnAndOnlyThere) {
    const char* only = std::getenv("KV_WALK_ONLY");
    int index = 0, walked = 0;
    for (const TSubject& subject : Subjects()) {
        if (only && subject.Name.find(only) == std::string::npos) continue;
        for (const TPlace place : Places)
            for (const TShownView view : Views) {
                if (view == TShownView::Flat && !subject.Flat) continue;
                if (index++ % WalkShares != GetParam()) continue;
                const std::string name =
                    subject.Name + " | " + PlaceName(place) + " | " + ShownViewName(view);
                SCOPED_TRACE(name);
                TShownToolChart shown;
                shown.SetView(view);
                TCell cell;
                subject.Walk(shown, place, cell);
                ++walked;
                std::cout << name << " | drawn " << cell.Drawn << " | taken "
                          << cell.Tried - cell.Missed << " of " << cell.Tried << " | beside "
                          << (cell.BesideTaken ? "TAKEN" : "no") << " | drag " << cell.Drag
                          << std::endl;
            }
    }
    EXPECT_GT(walked, 0);
}

INSTANTIATE_TEST_SUITE_P(Shares, HandleWalk, ::testing::Range(0, WalkShares),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Share" + std::to_string(info.param);
                         });

}  // namespace
