#pragma once
// Lets the user drag the marks of a series (or of every series) to new places with the mouse.
// A dragged mark keeps its new place as a custom position of its series' marks.
#include <functional>

#include "chart/engine/panel/ChartTools.h"
#include "chart/tools/HeldPoint.h"

class TDragMarksTool;

using TDragMarkEvent = std::function<void(TDragMarksTool* sender, int index, TMouseButton button,
                                          TShiftState shift, int x, int y)>;

class TDragMarksTool : public TTeeCustomToolSeries {
    KV_DECLARE_CLASS(TDragMarksTool, TTeeCustomToolSeries)
public:
    explicit TDragMarksTool(TComponent* owner);

    // The mark being dragged: its series and point, -1 when none.
    TChartSeries* DraggedSeries() const { return FDragSeries; }
    int DraggedIndex() const { return FHeld.Index(); }
    // The one free notification link with a series serves both: a series given up as the
    // tool's own stays watched while its mark is the one dragged.
    void SetSeries(TChartSeries* value) override;

    void ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState shift, int x,
                         int y) override;
    // A press on a mark it drags, no tool painted over it there, is the tool's.
    bool ActsOnPressAt(TMouseButton button, int x, int y) override;
    // Switched off, the tool gets no release: a drag ends there, else the next move after it is
    // switched on again would go on with it, no button held.
    void SetActive(bool value) override;

    static std::string KindName() { return "Drag Marks"; }
    static std::string KindDescription() {
        return "Moves Series marks when dragging them with mouse.";
    }
    static std::string EditorClassName() { return "TDragMarksToolEditor"; }

    TDragMarkEvent OnDraggedMark;
    TDragMarkEvent OnDraggingMark;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    // The mark under the point: of the tool's series when active, else of the chart's series
    // from the last to the first; the series is none when no mark is there.
    int MarkUnder(int x, int y, TChartSeries*& series) const;
    // The same where the mark shows: none where a tool painted over the marks hides it or takes
    // a press of the button there.
    int MarkShownUnder(TMouseButton button, int x, int y, TChartSeries*& series);

    TChartSeries* FDragSeries = nullptr;
    // The dragged mark's point, followed through the points a handler drops; a point inserted
    // before it or the points reordered end the drag, as the marks' places stay by index then.
    THeldPoint FHeld{THeldPoint::LetGoOnMove};
    bool FDragged = false;
    TPoint FMouse;
};
