#include "chart/tools/overlay/DragPointTool.h"

#include <algorithm>
#include <cmath>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/Custom3DSeries.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "platform/classes/PropAccess.h"
#include "platform/classes/Publisher.h"

namespace {

// An axis showing one value has no range to turn pixels into values: its maximum is raised by
// a tenth of the smallest step so that it has one. The step is relative to a value beyond 1: a
// fixed one vanishes in the rounding of a large value (1e6 + 1e-13 is 1e6), and the point would
// not move.
void GiveRange(TChartAxis& axis) {
    if (axis.Maximum() != axis.Minimum()) return;
    axis.SetAutomaticMaximum(false);
    axis.SetMaximum(axis.Maximum() + 0.1 * 1e-12 * std::max(1.0, std::fabs(axis.Maximum())));
}

// The point under the mouse the tool may move, -1 for none. A pie's other slice is the pie's own
// sum of its small slices, made anew at every drawing and known by its X: moving it would turn it
// into an ordinary slice beside a second sum of the same slices.
int MovablePointAt(TChartSeries& series, int x, int y) {
    const int i = series.ShownPointIndexAt(x, y);
    if (i != -1 && dynamic_cast<const TPieSeries*>(&series) &&
        series.XValues()[i] == TPieSeries::OtherSliceX)
        return -1;
    return i;
}

}  // namespace

const TEnumInfo& DragPointStyleNames() {
    static const TEnumInfo names{"dsX", "dsY", "dsBoth"};
    return names;
}

TDragPointTool::TDragPointTool(TComponent* owner) : TTeeCustomToolSeries(owner) {}

void TDragPointTool::Assign(const TPersistent* source) {
    TTeeCustomToolSeries::Assign(source);
    if (dynamic_cast<const TDragPointTool*>(source)) AssignPublished(this, source);
}

void TDragPointTool::Publish(TPublisher<TDragPointTool>& p) {
    p.Enumeration("DragStyle", DragPointStyleNames(), &TDragPointTool::DragStyle,
                  &TDragPointTool::SetDragStyle)
        .Default(dsBoth);
}

void TDragPointTool::SetActive(bool value) {
    if (!value) FHeld.LetGo();
    TTeeCustomToolSeries::SetActive(value);
}

void TDragPointTool::SetSeries(TChartSeries* value) {
    if (value != Series()) FHeld.LetGo();
    TTeeCustomToolSeries::SetSeries(value);
}

void TDragPointTool::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove && component && component == Series())
        FHeld.SeriesRemoved(*component);
    TTeeCustomToolSeries::Notification(component, operation);
}

void TDragPointTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState, int x,
                                     int y) {
    TChartSeries* series = Series();
    if (!series || !ParentChart()) return;
    switch (kind) {
        case cmeDown:
            // The series lies under every tool: a press another tool takes there, or answers as
            // a click (a box over the point), is that tool's.
            if (PressTakenOverBehindAt(button, x, y)) return;
            FHeld.Hold(*series, MovablePointAt(*series, x, y));
            if (FHeld.Index() != -1) ParentChart()->SetCancelMouse(true);
            return;
        case cmeMove:
            if (FHeld.Index() != -1) MovePoint(x, y);
            return;
        case cmeUp:
            FHeld.LetGo();
            return;
    }
}

bool TDragPointTool::ActsOnPressAt(TMouseButton button, int x, int y) {
    TChartSeries* series = Series();
    return series && ParentChart() && MovablePointAt(*series, x, y) != -1 &&
           !PressTakenOverBehindAt(button, x, y);
}

void TDragPointTool::MovePoint(int x, int y) {
    TChartSeries& series = *Series();
    const int i = FHeld.Index();
    if (i >= series.Count()) return;
    // In 3-D the mouse is read at the depth the held point was found at, so the point follows
    // the mouse there: a series with depth values of its own stands each point at its own Z
    // (the series' front is only that of the last point drawn), any other at its front.
    if (ParentChart()->View3D()) {
        const auto* own = dynamic_cast<const TCustom3DSeries*>(&series);
        ParentChart()->Canvas3D()->UnprojectPoint(x, y,
                                                  own ? own->PointZPixel(i) : series.FrontDepth);
    }
    series.BeginUpdate();
    if (FDragStyle != dsY) {
        if (TChartAxis* axis = GetHorizAxis()) {
            GiveRange(*axis);
            series.SetXValueAt(i, axis->ValueAtPixel(x));
        }
    }
    if (FDragStyle != dsX) {
        if (TChartAxis* axis = GetVertAxis()) {
            GiveRange(*axis);
            series.SetYValueAt(i, axis->ValueAtPixel(y));
        }
    }
    series.EndUpdate();
    // The handler is the last thing done, and a copy of it runs: it may free the tool or its
    // series, and nothing of either is touched after it.
    if (const auto handler = OnDragPoint) handler(this, i);
}
