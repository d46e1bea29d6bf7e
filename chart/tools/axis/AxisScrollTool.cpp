/*
 * Lets a drag on an axis scroll its range. A press finds the axis under the mouse and remembers it
 * with the point; each move turns the mouse's step along the drawn axis into flat pixels through
 * MoveAlong, sets its sign, and shifts that axis and the axes shared with it through
 * ScrollByPixels. A release, or turning the tool off, ends the drag.
 */
#include "chart/tools/axis/AxisScrollTool.h"

#include <algorithm>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/tools/axis/AxisRangeShift.h"
#include "platform/classes/Cursors.h"
#include "platform/classes/PropAccess.h"
#include "platform/classes/Publisher.h"

TAxisScrollTool::TAxisScrollTool(TComponent* owner) : TTeeCustomToolAxis(owner) {}

TAxisScrollTool::~TAxisScrollTool() = default;

void TAxisScrollTool::Assign(const TPersistent* source) {
    TTeeCustomToolAxis::Assign(source);
    if (dynamic_cast<const TAxisScrollTool*>(source)) AssignPublished(this, source);
}

void TAxisScrollTool::Publish(TPublisher<TAxisScrollTool>& p) {
    p.Boolean("ScrollInverted", &TAxisScrollTool::ScrollInverted,
              &TAxisScrollTool::SetScrollInverted)
        .Default(false);
}

TChartAxis* TAxisScrollTool::AxisAtPoint(int x, int y) const {
    TCustomAxisPanel* chart = ParentChart();
    if (!chart) return nullptr;
    if (TChartAxis* axis = Axis())
        return axis->Visible() && axis->ContainsPoint(x, y) ? axis : nullptr;
    for (TChartAxis* axis : chart->Axes().List())
        if (axis->Visible() && axis->ContainsPoint(x, y)) return axis;
    return nullptr;
}

void TAxisScrollTool::ScrollByPixels(TChartAxis& axis, double pixels) {
    const int length = axis.AxisSize();
    // A zero length would divide by zero in ShiftedAxisLimits. Example: 40 pixels on a 400-pixel
    // axis showing 0..100 gives 10..110.
    if (length == 0) return;
    double low = 0, high = 0;
    ShiftedAxisLimits(axis, pixels, length, low, high);
    axis.SetLimits(low, high);
}

double TAxisScrollTool::MoveAlong(const TChartAxis& axis, TPoint from, TPoint to) const {
    const TPoint move{to.X - from.X, to.Y - from.Y};
    const double flat = axis.Horizontal() ? move.X : move.Y;
    TCustomAxisPanel* chart = ParentChart();
    // In 2-D, or on a depth axis, the flat step along the axis is the answer.
    if (!chart || !chart->View3D() || axis.IsDepthAxis) return flat;
    TCanvas3D& canvas = *chart->Canvas3D();
    const int z = axis.OtherSide() ? chart->Width3D() : 0;
    const int at = axis.AxisPosition();
    const auto drawn = [&](int along) {
        return axis.Horizontal() ? canvas.ProjectPoint(along, at, z)
                                 : canvas.ProjectPoint(at, along, z);
    };
    const TPoint start = drawn(axis.StartPos()), end = drawn(axis.EndPos());
    const double dx = end.X - start.X, dy = end.Y - start.Y;
    const double drawnLength2 = dx * dx + dy * dy;
    if (drawnLength2 < 1) return flat;  // seen end on: nothing to follow along
    // The share of the drawn line the mouse moved along, over the axis' flat length.
    return (move.X * dx + move.Y * dy) / drawnLength2 * (axis.EndPos() - axis.StartPos());
}

void TAxisScrollTool::SetActive(bool value) {
    // Dropped before the base call, so a move after reactivation cannot carry on a drag begun
    // earlier.
    if (!value) FDragged = nullptr;
    TTeeCustomToolAxis::SetActive(value);
}

void TAxisScrollTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton, TShiftState, int x,
                                      int y) {
    TCustomAxisPanel* chart = ParentChart();
    if (!chart) return;
    switch (kind) {
        case cmeDown:
            FDragged = AxisAtPoint(x, y);
            // The point is kept even when no axis was hit; a move with no axis never reads it.
            FLast = TPoint{x, y};
            // A press that takes an axis is the drag's alone: the chart does not also zoom.
            if (FDragged) chart->SetCancelMouse(true);
            return;
        case cmeMove: {
            // The chart may have freed the axis since the press.
            if (FDragged && !chart->OwnsAxis(FDragged)) FDragged = nullptr;
            if (!FDragged) {
                if (AxisAtPoint(x, y)) {
                    chart->SetCursor(crHandPoint);
                    chart->SetCancelMouse(true);
                }
                return;
            }
            TChartAxis& axis = *FDragged;
            // Signs: on a plain horizontal axis a drag right gives negative pixels, showing
            // smaller values; on a vertical one the last flip makes a drag down (screen y grows)
            // positive. Either way the drawn values follow the mouse; Inverted and ScrollInverted
            // each flip it.
            double pixels = -MoveAlong(axis, FLast, TPoint{x, y});
            if (axis.Inverted()) pixels = -pixels;
            if (axis.Horizontal() == FScrollInverted) pixels = -pixels;
            // The dragged axis, then every other axis of its orientation that a series uses
            // together with it, each once.
            std::vector<TChartAxis*> moved{&axis};
            for (int i = 0; i < chart->SeriesCount(); ++i) {
                const TChartSeries* s = chart->GetSeries(i);
                if (!s->UsesAxis(&axis)) continue;
                for (TChartAxis* other : chart->Axes().List())
                    if (other->Horizontal() == axis.Horizontal() && s->UsesAxis(other) &&
                        std::find(moved.begin(), moved.end(), other) == moved.end())
                        moved.push_back(other);
            }
            // Each axis moves by the same pixel count over its own length, so an axis of another
            // length moves by a different share of its range.
            for (TChartAxis* a : moved) ScrollByPixels(*a, pixels);
            // Steps are measured from the last move, not the press, so each shift adds to the one
            // before.
            FLast = TPoint{x, y};
            chart->SetCancelMouse(true);
            return;
        }
        case cmeUp:
            FDragged = nullptr;
            return;
    }
}
