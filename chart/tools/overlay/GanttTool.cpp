#include "chart/tools/overlay/GanttTool.h"

#include <algorithm>
#include <cstdlib>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/engine/standard/CustomSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "platform/classes/Publisher.h"

namespace {

// The Gantt series lives in the series library above this one: it is known by its class name,
// its starts are its X values and its ends the value list named "End".
bool IsGanttClass(TClass cls) {
    for (; cls; cls = cls->ClassParent())
        if (cls->ClassName() == "TGanttSeries") return true;
    return false;
}

TChartValueList& EndValues(TCustomSeries& gantt) { return gantt.ValueListByName("End"); }

}  // namespace

TGanttTool::TGanttTool(TComponent* owner) : TTeeCustomToolSeries(owner) {}

void TGanttTool::SetSeries(TChartSeries* value) {
    if (value != Series()) FHeld.LetGo();
    TTeeCustomToolSeries::SetSeries(value);
}

void TGanttTool::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove && component && component == Series())
        FHeld.SeriesRemoved(*component);
    TTeeCustomToolSeries::Notification(component, operation);
}

void TGanttTool::Publish(TPublisher<TGanttTool>& p) {
    using T = TGanttTool;
    p.Boolean("AllowDrag", &T::AllowDrag, &T::SetAllowDrag).Default(true);
    p.Boolean("AllowResize", &T::AllowResize, &T::SetAllowResize).Default(true);
    p.Integer("CursorDrag", &T::CursorDrag, &T::SetCursorDrag)
        .Default(crHandPoint)
        .Idents(CursorIdentConverter());
    p.Integer("CursorResize", &T::CursorResize, &T::SetCursorResize)
        .Default(crSizeWE)
        .Idents(CursorIdentConverter());
    p.Integer("MinPixels", &T::MinPixels, &T::SetMinPixels).Default(5);
}

void TGanttTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TGanttTool*>(source)) {
        FAllowDrag = other->FAllowDrag;
        FAllowResize = other->FAllowResize;
        FCursorDrag = other->FCursorDrag;
        FCursorResize = other->FCursorResize;
        FMinPixels = other->FMinPixels;
    }
    TTeeCustomToolSeries::Assign(source);
}

TCustomSeries* TGanttTool::GanttSeries() const {
    TChartSeries* series = Series();
    if (!series || !IsGanttClass(&series->ClassType())) return nullptr;
    return dynamic_cast<TCustomSeries*>(series);
}

int TGanttTool::BarEndAt(TCustomSeries& gantt, int x, int y, TGanttToolBarPart& part) const {
    TChartAxis* horiz = GetHorizAxis();
    TChartAxis* vert = GetVertAxis();
    if (!horiz || !vert) return -1;
    TCustomAxisPanel& chart = *ParentChart();
    // An end past the plot's edge is not drawn: the margin beside it takes no press; nor does
    // one under a title or legend placed by hand over it.
    if (!chart.SeriesClipShows(gantt, TPoint{x, y}) || chart.PlacedBoxTakes(x, y)) return -1;
    const int h = gantt.Pointer()->VertSize() / 2;
    // A tolerance of no pixel catches no end, flat or in 3-D (whose hit test would take a strip
    // of negative width either way round). Bounded so that the strip's sums stay inside an int:
    // no screen is wider than the bound.
    if (FMinPixels < 1) return -1;
    const int reach = int(std::min<long long>(static_cast<long long>(FMinPixels) - 1, 1 << 24));
    // The strip round an end, as the bar is drawn: flat, or through its depth in 3-D (where a
    // turned view takes the drawn end far from its flat pixel).
    const auto nearEnd = [&](int i, int end, int yi) {
        const TRect strip{end - reach, yi - h, end + reach, yi + h};
        if (!chart.View3D())
            return x >= strip.Left && x <= strip.Right && y >= strip.Top && y <= strip.Bottom;
        return gantt.Pointer()->ShownBoxContains(*chart.Canvas3D(), strip, gantt.GetPointerStyle(i),
                                                 TPoint{x, y});
    };
    TChartValueList& ends = EndValues(gantt);
    for (int i = 0; i < gantt.Count(); ++i) {
        const int yi = vert->PixelOfValue(gantt.YValues()[i]);
        if (nearEnd(i, horiz->PixelOfValue(gantt.XValues()[i]), yi)) {
            part = pbStart;
            return i;
        }
        if (nearEnd(i, horiz->PixelOfValue(ends[i]), yi)) {
            part = pbEnd;
            return i;
        }
    }
    return -1;
}

double TGanttTool::ValueUnderMouse(TCustomSeries& gantt, int x, int y) const {
    TCustomAxisPanel& chart = *ParentChart();
    if (chart.View3D()) chart.Canvas3D()->UnprojectPoint(x, y, gantt.FrontDepth);
    return GetHorizAxis()->ValueAtPixel(x);
}

void TGanttTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton, TShiftState, int x, int y) {
    TCustomSeries* gantt = GanttSeries();
    if (!gantt || !ParentChart()) return;
    // A hidden series shows no bars to take: it is left alone, as the chart's own clicks leave
    // it, and a drag it was hidden during ends there.
    if (!gantt->Active()) {
        FHeld.LetGo();
        return;
    }
    switch (kind) {
        case cmeDown:
            Press(*gantt, x, y);
            return;
        case cmeMove:
            if (FHeld.Index() == -1)
                Hover(*gantt, x, y);
            else
                DragTo(*gantt, x, y);
            return;
        case cmeUp:
            FHeld.LetGo();
            return;
    }
}

void TGanttTool::Press(TCustomSeries& gantt, int x, int y) {
    FHeld.LetGo();
    if (GetHorizAxis()) FLastValue = ValueUnderMouse(gantt, x, y);
    int i = -1;
    if (FAllowResize) i = BarEndAt(gantt, x, y, FBarPart);
    if (i == -1 && FAllowDrag) {
        i = gantt.ShownValueIndexAt(x, y);
        FBarPart = pbAll;
    }
    if (i == -1) return;
    if (FBarPart != pbAll)
        FHeldEnd = FBarPart == pbStart ? gantt.XValues()[i] : EndValues(gantt)[i];
    FHeld.Hold(gantt, i);
    ParentChart()->SetCancelMouse(true);
}

void TGanttTool::Hover(TCustomSeries& gantt, int x, int y) {
    TGanttToolBarPart part = pbAll;
    TCursor cursor = crDefault;
    if (FAllowResize && BarEndAt(gantt, x, y, part) != -1)
        cursor = FCursorResize;
    else if (FAllowDrag && gantt.ShownValueIndexAt(x, y) != -1)
        cursor = FCursorDrag;
    else
        return;
    ParentChart()->SetCursor(cursor);
    ParentChart()->SetCancelMouse(true);
}

void TGanttTool::DragTo(TCustomSeries& gantt, int x, int y) {
    const int i = FHeld.Index();
    if (!GetHorizAxis() || i >= gantt.Count()) return;
    const double v = ValueUnderMouse(gantt, x, y);
    const double d = v - FLastValue;
    TChartValueList& starts = gantt.XValues();
    TChartValueList& ends = EndValues(gantt);
    FLastValue = v;
    gantt.Repaint();
    // The handler is the last thing done, and a copy of it runs: it may free the tool or its series
    // (a plan locked once a task is moved), and nothing of either is touched after it.
    switch (FBarPart) {
        case pbStart:
            FHeldEnd += d;
            starts.SetValue(i, std::min(FHeldEnd, ends[i]));
            if (const auto handler = OnResizeBar) handler(this, i, pbStart);
            return;
        case pbAll:
            starts.SetValue(i, starts[i] + d);
            ends.SetValue(i, ends[i] + d);
            if (const auto handler = OnDragBar) handler(this, i);
            return;
        case pbEnd:
            FHeldEnd += d;
            ends.SetValue(i, std::max(FHeldEnd, starts[i]));
            if (const auto handler = OnResizeBar) handler(this, i, pbEnd);
            return;
    }
}
