#pragma once
// The point a drag holds, followed through the points added, deleted or reordered while the mouse
// is down (a drag handler dropping a finished point, a refill): the drag keeps to the same point,
// and ends where the point went or the points were rewritten, so that no other point moves. It
// listens to the X values of the series, which every point has and which every change of the
// points reaches, whatever the series' update state.
#include "chart/engine/series/ValueListWatcher.h"

class TChartSeries;
class TChartValueList;
class TComponent;

class THeldPoint final : TValueListWatcher {
public:
    // What the hold does when points are inserted before the held one or reordered: follows it,
    // or lets it go, for what is kept by index and does not move with the points (the marks'
    // custom places), so that nothing is held then that can no longer be told.
    enum TMoves { Follow, LetGoOnMove };
    explicit THeldPoint(TMoves moves = Follow) : FMoves(moves) {}
    THeldPoint(const THeldPoint&) = delete;
    THeldPoint& operator=(const THeldPoint&) = delete;
    // Freed during a drag (its tool freed by its own handler): the series no longer calls it.
    ~THeldPoint() { LetGo(); }

    // The point's current index, -1 when none is held.
    int Index() const { return FIndex; }
    // Holds point i of the series from now on (-1: none).
    void Hold(TChartSeries& series, int i);
    void LetGo();
    // The series' free notice (opRemove) reached the tool. A series being freed has freed its
    // lists already: the drag is only forgotten. One that merely leaves its owner keeps them, and
    // they must no longer call the tracker.
    void SeriesRemoved(const TComponent& series);

private:
    void ValueInserted(int index) override;
    void ValuesDeleted(int index, int quantity) override;
    void ValueSet(int) override {}
    void ValuesExchanged(int indexA, int indexB) override;
    void ValuesRotated() override;
    // Emptied, the points are gone; numbered anew (a pie does so at every drawing), each point
    // stays where it was.
    void ValuesRewritten() override;
    // Point i carries the pie's mark of its other slice.
    bool IsOtherSlice(int i) const;

    int FIndex = -1;
    TMoves FMoves;
    // The held point is a pie's other slice, which the pie deletes and adds again at every
    // drawing (the window repaints during a drag): its deletion leaves the hold waiting, and the
    // slice added again is held at its new place. The pie carries the slice's mark over itself.
    bool FRemade = false;
    bool FWaiting = false;
    // The values listened to, null when none.
    TChartValueList* FValues = nullptr;
};
