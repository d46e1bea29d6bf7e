#include "chart/tools/HeldPoint.h"

#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/ChartValueList.h"
#include "platform/classes/Component.h"

void THeldPoint::Hold(TChartSeries& series, int i) {
    LetGo();
    FIndex = i;
    if (i == -1) return;
    FValues = &series.XValues();
    FValues->AddWatcher(this);
}

void THeldPoint::LetGo() {
    FIndex = -1;
    if (FValues) FValues->RemoveWatcher(this);
    FValues = nullptr;
}

void THeldPoint::SeriesRemoved(const TComponent& series) {
    if (series.ComponentState().Contains(csDestroying)) FValues = nullptr;
    LetGo();
}

void THeldPoint::ValuesDeleted(int index, int quantity) {
    if (FIndex < index) return;
    FIndex = FIndex - index < quantity ? -1 : FIndex - quantity;
}

void THeldPoint::ValuesRewritten() {
    if (!FValues || FIndex >= FValues->Count()) FIndex = -1;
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
