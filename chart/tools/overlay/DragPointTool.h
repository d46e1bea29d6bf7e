#pragma once
// Moves a point of its series with the mouse: the press picks the point under the mouse, each
// move rewrites its X and/or Y value to the axis values at the mouse, the release lets go.
#include <functional>
#include <string>

#include "chart/engine/panel/ChartTools.h"
#include "chart/tools/HeldPoint.h"
#include "platform/classes/PropInfo.h"

enum TDragPointStyle { dsX, dsY, dsBoth };
const TEnumInfo& DragPointStyleNames();

class TDragPointTool;
using TDragPointToolEvent = std::function<void(TDragPointTool* sender, int index)>;

class TDragPointTool : public TTeeCustomToolSeries {
    KV_DECLARE_CLASS(TDragPointTool, TTeeCustomToolSeries)
public:
    explicit TDragPointTool(TComponent* owner);

    TDragPointStyle DragStyle() const { return FDragStyle; }
    void SetDragStyle(TDragPointStyle value) { FDragStyle = value; }
    // The point being dragged, -1 when none.
    int DragIndex() const { return FHeld.Index(); }
    // Another series ends a drag of the one held.
    void SetSeries(TChartSeries* value) override;

    TDragPointToolEvent OnDragPoint;

    void ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState shift, int x,
                         int y) override;
    // A press on a point of its series, no tool painted over it there, drags the point.
    bool ActsOnPressAt(TMouseButton button, int x, int y) override;
    // Switched off, the tool gets no release: a drag ends there, else the next move after it is
    // switched on again would go on with it, no button held.
    void SetActive(bool value) override;

    static std::string KindName() { return "Drag Point"; }
    static std::string KindDescription() {
        return "Moves a Series point when dragging it with mouse.";
    }
    static std::string EditorClassName() { return "TDragPointToolEdit"; }

    // From a tool of its class: the base part, then every setting it publishes.
    void Assign(const TPersistent* source) override;
    static void Publish(TPublisher<TDragPointTool>& p);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void MovePoint(int x, int y);

    TDragPointStyle FDragStyle = dsBoth;
    // The point held, followed through the points a drag handler adds, drops or reorders: the
    // drag keeps to it, or ends, and never moves another point.
    THeldPoint FHeld;
};
