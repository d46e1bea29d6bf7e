/*
 * Lets the mouse drag series marks. A press on a shown mark records its series in FDragSeries, its
 * point in FHeld and the mouse position. Each later move shifts that mark's custom position by the
 * mouse's change since the previous event and repaints the chart. A release ends the drag, firing
 * OnDraggedMark only if the mark actually moved. With no series of its own the tool drags the
 * marks of any series, so FDragSeries may differ from Series() and keeps its own free notification
 * link, which clears the pointer when that series is freed.
 */
#include "chart/tools/overlay/DragMarksTool.h"

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesMarks.h"
#include "platform/classes/Cursors.h"

TDragMarksTool::TDragMarksTool(TComponent* owner) : TTeeCustomToolSeries(owner) {}

void TDragMarksTool::SetSeries(TChartSeries* value) {
    // The base call may drop the link of the series given up; if that series is still the one
    // being dragged, the link is asked for again.
    TTeeCustomToolSeries::SetSeries(value);
    if (FDragSeries) FDragSeries->FreeNotification(this);
}

void TDragMarksTool::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove && component && component == FDragSeries) {
        // FHeld lets go of the point of the freed series, and the null pointer makes later moves
        // stop dragging.
        FHeld.SeriesRemoved(*component);
        FDragSeries = nullptr;
    }
    TTeeCustomToolSeries::Notification(component, operation);
}

int TDragMarksTool::MarkUnder(int x, int y, TChartSeries*& series) const {
    series = nullptr;
    const auto markOf = [x, y](TChartSeries* s) {
        return s->Active() && s->Marks()->Visible() ? s->Marks()->MarkAtPoint(x, y) : -1;
    };
    // With a series of its own, only that series' marks count, even where another series' mark
    // lies on top.
    if (Series()) {
        const int index = markOf(Series());
        if (index != -1) series = Series();
        return index;
    }
    TCustomAxisPanel* chart = ParentChart();
    if (!chart) return -1;
    // With no series of its own, the search runs from the last series in the chart's list, so a
    // later series wins over earlier ones at the same point; inactive series and hidden marks give
    // -1 and are skipped.
    for (int i = chart->SeriesCount() - 1; i >= 0; --i) {
        const int index = markOf(chart->GetSeries(i));
        if (index != -1) {
            series = chart->GetSeries(i);
            return index;
        }
    }
    return -1;
}

void TDragMarksTool::SetActive(bool value) {
    if (!value) {
        FHeld.LetGo();
        // Resetting FDragged as well means a drag cut short here never reports a finished move.
        FDragged = false;
    }
    TTeeCustomToolSeries::SetActive(value);
}

int TDragMarksTool::MarkShownUnder(TMouseButton button, int x, int y, TChartSeries*& series) {
    const int index = MarkUnder(x, y, series);
    if (!series || !PressTakenOverBehindAt(button, x, y)) return index;
    series = nullptr;
    return -1;
}

bool TDragMarksTool::ActsOnPressAt(TMouseButton button, int x, int y) {
    TChartSeries* series = nullptr;
    MarkShownUnder(button, x, y, series);
    return series != nullptr;
}

void TDragMarksTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState shift,
                                     int x, int y) {
    TTeeCustomToolSeries::ChartMouseEvent(kind, button, shift, x, y);
    TCustomAxisPanel* chart = ParentChart();
    if (!chart) return;
    switch (kind) {
        case cmeDown: {
            TChartSeries* series = nullptr;
            const int index = MarkShownUnder(button, x, y, series);
            if (!series) return;
            // The previous dragged series loses its link only if it is not the tool's own series,
            // which keeps its link; for example, with no tool series, dragging a mark of A and
            // then one of B drops A's link.
            if (FDragSeries && FDragSeries != Series()) FDragSeries->RemoveFreeNotification(this);
            FDragSeries = series;
            FDragSeries->FreeNotification(this);
            FHeld.Hold(*FDragSeries, index);
            // A press with no move afterwards counts as no drag, so its release fires nothing.
            FDragged = false;
            FMouse = TPoint{x, y};
            chart->SetCancelMouse(true);
            break;
        }
        case cmeMove:
            // With nothing held, a move only shows the hand over a mark a left press could take.
            if (FHeld.Index() == -1 || !FDragSeries) {
                // The hand promises what a left press would do.
                TChartSeries* series = nullptr;
                MarkShownUnder(mbLeft, x, y, series);
                if (series) {
                    chart->SetCursor(crHandPoint);
                    chart->SetCancelMouse(true);
                }
                return;
            }
            // With no stored position for the held index, the move changes nothing.
            if (TSeriesMarkPosition* p =
                    FDragSeries->Marks()->Positions().Position(FHeld.Index())) {
                p->Custom = true;
                // For example, a press at (100,50) and a move to (104,47) shift the mark by
                // (4,-3); FMouse is then updated, so the next shift is measured from (104,47), not
                // from the press.
                FDragSeries->Marks()->MoveShownBy(*p, TPoint{x - FMouse.X, y - FMouse.Y});
                FMouse = TPoint{x, y};
                FDragged = true;
                chart->SetCancelMouse(true);
                chart->Invalidate();
                // The handlers are the last thing done, and a copy of each runs: one may free
                // the tool, and nothing of it is touched after.
                if (const auto handler = OnDraggingMark)
                    handler(this, FHeld.Index(), button, shift, x, y);
            }
            break;
        case cmeUp: {
            // The index and flag are copied first, because letting go clears them before the
            // handler runs.
            const int index = FHeld.Index();
            const bool dragged = FDragged;
            FHeld.LetGo();
            FDragged = false;
            if (index != -1 && dragged)
                if (const auto handler = OnDraggedMark) handler(this, index, button, shift, x, y);
            break;
        }
    }
}
