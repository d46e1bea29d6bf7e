/*
 * Hold makes the tracker a watcher of the series' X values and records the index, and LetGo
 * removes the watcher and resets all state. The watcher callbacks then shift, swap or drop FIndex
 * as the list changes; -1 means nothing is held. FRemade and FWaiting let a held pie other slice
 * be picked up again after the pie deletes and re-adds it.
 */
#include "chart/tools/HeldPoint.h"

#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/ChartValueList.h"
#include "chart/engine/standard/PieSeries.h"
#include "platform/classes/Component.h"

void THeldPoint::Hold(TChartSeries& series, int i) {
    LetGo();
    FIndex = i;
    // Holding -1 only lets go: no list is watched.
    if (i == -1) return;
    FValues = &series.XValues();
    FValues->AddWatcher(this);
    // IsOtherSlice reads FValues, so this must follow the line that sets it.
    FRemade = dynamic_cast<const TPieSeries*>(&series) && IsOtherSlice(i);
}

void THeldPoint::LetGo() {
    FIndex = -1;
    FRemade = false;
    FWaiting = false;
    if (FValues) FValues->RemoveWatcher(this);
    FValues = nullptr;
}

void THeldPoint::SeriesRemoved(const TComponent& series) {
    // Clearing FValues first keeps LetGo from calling RemoveWatcher on the lists of a series being
    // destroyed.
    if (series.ComponentState().Contains(csDestroying)) FValues = nullptr;
    LetGo();
}

bool THeldPoint::IsOtherSlice(int i) const {
    // An index past the list's end reports false instead of reading out of range.
    return FValues && i < FValues->Count() && (*FValues)[i] == TPieSeries::OtherSliceX;
}

void THeldPoint::ValueInserted(int index) {
    if (FWaiting) {
        // While waiting, the first inserted point with the other slice's X value is held and the
        // wait ends; other insertions are ignored.
        if (IsOtherSlice(index)) {
            FIndex = index;
            FWaiting = false;
        }
    } else if (FIndex != -1 && index <= FIndex) {
        // Held at 3, an insertion at 3 or before gives 4 under Follow and -1 under LetGoOnMove.
        FIndex = FMoves == Follow ? FIndex + 1 : -1;
    }
}

void THeldPoint::ValuesDeleted(int index, int quantity) {
    if (FIndex < index) return;
    // The deleted range runs from index to index+quantity-1. Held 7, deleting 2 at 3 gives 5; held
    // 4, the point is gone and the hold waits only if the point was a remade slice.
    if (FIndex - index >= quantity) {
        FIndex -= quantity;
        return;
    }
    FIndex = -1;
    FWaiting = FRemade;
}

void THeldPoint::ValuesRewritten() {
    if (!FValues || FIndex >= FValues->Count()) FIndex = -1;
    // Emptied, the pie has no slices left to group: the slice waited for is gone.
    if (!FValues || FValues->Count() == 0) FWaiting = false;
}

void THeldPoint::ValuesExchanged(int indexA, int indexB) {
    if (FMoves == LetGoOnMove && (FIndex == indexA || FIndex == indexB))
        FIndex = -1;
    else if (FIndex == indexA)
        FIndex = indexB;
    else if (FIndex == indexB)
        FIndex = indexA;
}

void THeldPoint::ValuesRotated() {
    if (FIndex == -1 || !FValues) return;
    if (FMoves == LetGoOnMove)
        FIndex = -1;
    else
        FIndex = (FIndex == 0 ? FValues->Count() : FIndex) - 1;
}
