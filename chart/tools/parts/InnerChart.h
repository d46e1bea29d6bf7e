#pragma once
// A complete chart placed inside another chart by a sub-chart tool: it never has a window of its
// own; the tool draws it onto the outer chart's canvas at its bounds (pixel positions in the outer
// chart) and hands it the mouse events that fall there. A new one shows no legend, titles,
// margins or bevel, over a transparent background.
#include "chart/engine/panel/Chart.h"

class TSubChart;
class TSubChartTool;

class TInnerChart : public TChart {
    KV_DECLARE_CLASS(TInnerChart, TChart)
public:
    explicit TInnerChart(TComponent* owner);
    ~TInnerChart() override;

    // Shows the legend and titles, takes the panel colour, margins and bevel again, as a plain
    // chart starts: the published defaults that a stored inner chart is read over.
    void ResetToPublishedDefaults();

    TSubChart* Item() const { return FItem; }
    void SetItem(TSubChart* item) { FItem = item; }
    TSubChartTool* Tool() const;

    // Asks the outer chart to repaint: that is where this chart shows.
    void Invalidate() override;
    void SetBounds(int left, int top, int width, int height) override;

    // Its parent component is the tool; given a sub-chart tool while linked to an item, the
    // tool becomes the item's and this chart its inner chart.
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* value) override;

    // The outer chart's mouse events, at the pixels of the surface this chart was drawn on,
    // where its axes and series lie; the tools take their places there (DrawnPlace.h).
    void ForwardMouse(TChartMouseEvent kind, TMouseButton button, TShiftState shift, int x, int y);
    // The mouse left the place this chart is drawn at (or the outer chart), as it leaves a
    // window: the tools hear it, the cursor and panning end.
    void ForwardMouseLeave() { MouseLeave(); }
    // The outer chart's window lost the press this chart took: its release went elsewhere.
    void ForwardMouseHoldLost() { MouseHoldLost(); }
    // The outer chart's wheel turned by delta (120 a notch, positive away from the user) at a
    // point of the surface this chart was drawn on: handled as a chart with a window of its own
    // handles it, first as a wheel turn with its delta, then, when nothing took that, as a wheel
    // step up or down. The keys held are not known here. True when the chart took the turn: a
    // handler or a tool of it claimed it, or it scrolls by the wheel; a chart that takes no
    // wheel leaves it to the chart holding it, as a window leaves it to the one holding it.
    bool ForwardWheel(int delta, int x, int y);
    // Whether the last forwarded event was taken: claimed by a handler, by a tool (the press
    // too, until its release), or a zoom or pan drag is under way.
    bool MouseTaken() const;
    // Whether the last move forwarded showed a cursor of a part under the pointer (a series'
    // point, a tool that asks for its cursor without taking the move): its own was replaced.
    bool ShowsCursorOfAPart() const { return Cursor() != SavedCursor(); }

private:
    TSubChart* FItem = nullptr;
};
