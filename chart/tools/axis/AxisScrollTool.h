#pragma once
// Lets the user drag an axis line: the axis range follows the mouse, and so do the other axes
// of the same orientation that a series uses together with the dragged one.
#include <string>

#include "chart/engine/panel/ChartTools.h"

class TAxisScrollTool : public TTeeCustomToolAxis {
    KV_DECLARE_CLASS(TAxisScrollTool, TTeeCustomToolAxis)
public:
    explicit TAxisScrollTool(TComponent* owner);
    ~TAxisScrollTool() override;

    bool ScrollInverted() const { return FScrollInverted; }
    void SetScrollInverted(bool value) { FScrollInverted = value; }

    // The tool's axis when it is shown and holds the point; without an axis, the first shown
    // axis of the chart that holds it; else none.
    TChartAxis* AxisAtPoint(int x, int y) const;
    // Scrolls the axis range by the values of pixels pixels (of the axis laid out flat).
    static void ScrollByPixels(TChartAxis& axis, double pixels);
    // The mouse's move from one point to another along the axis as drawn, in pixels of the axis
    // laid out flat (positive towards its end): seen turned, its line is drawn shortened and
    // slanted, and a value taken on it follows the mouse along that line.
    double MoveAlong(const TChartAxis& axis, TPoint from, TPoint to) const;
    // The axis being dragged, none between drags.
    TChartAxis* DraggedAxis() const { return FDragged; }

    void ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState shift, int x,
                         int y) override;
    // Switched off, the tool gets no release: a drag ends there, else the next move after it is
    // switched on again would go on with it, no button held.
    void SetActive(bool value) override;

    static std::string KindName() { return "Axis Scroll"; }
    static std::string KindDescription() {
        return "Allows the scrolling of Axes by mouse dragging";
    }
    static std::string EditorClassName() { return "TAxisScrollEditor"; }

    // From a tool of its class: the base part, then every setting it publishes.
    void Assign(const TPersistent* source) override;
    static void Publish(TPublisher<TAxisScrollTool>& p);

private:
    bool FScrollInverted = false;
    TChartAxis* FDragged = nullptr;
    TPoint FLast{0, 0};
};
