#pragma once
// An annotation shown as a see-through box that the user moves by dragging its inside and
// resizes by dragging its edges and corners. It hands out a bitmap of the chart under the box.
#include <memory>

#include "chart/tools/annotation/AnnotationTool.h"

class TBitmap;

// The parts of the box a press may grab for resizing.
enum TRectanglePart {
    rpNone = -1,
    rpLeft = 0,
    rpTop = 1,
    rpRight = 2,
    rpBottom = 3,
    rpLeftTop = 4,
    rpLeftBottom = 5,
    rpRightTop = 6,
    rpRightBottom = 7
};

class TRectangleTool : public TAnnotationTool {
    KV_DECLARE_CLASS(TRectangleTool, TAnnotationTool)
public:
    explicit TRectangleTool(TComponent* owner);

    bool AllowDrag() const { return FAllowDrag; }
    void SetAllowDrag(bool value) { FAllowDrag = value; }
    bool AllowResize() const { return FAllowResize; }
    void SetAllowResize(bool value) { FAllowResize = value; }

    // The part under the point, as the chart hears the mouse: an edge or corner within 4 pixels,
    // corners first; rpNone outside the box or inside it away from the edges.
    TRectanglePart HitPart(int x, int y);
    // A new bitmap of the box's size with the chart under the box: rendered anew without the
    // tool (fullRedraw), else copied from the chart's buffer bitmap or, for a chart drawn
    // unbuffered, from the surface it was drawn on, where the chart was drawn.
    std::unique_ptr<TBitmap> ChartBitmap(bool fullRedraw);
    // The same for a part of the chart given as a box (edges included, in the chart's own
    // pixels) instead of the tool's.
    std::unique_ptr<TBitmap> ChartBitmap(bool fullRedraw, const TRect& box);

    void ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState shift, int x,
                         int y) override;
    // Switched off, the tool gets no release: a drag ends there, else the next move after it is
    // switched on again would go on with it, no button held.
    void SetActive(bool value) override;
    // A left press inside the box drags it, or on an edge resizes it, as allowed: where it shows,
    // that press is the box's.
    bool TakesPressAt(TMouseButton button, int x, int y) override;

    static std::string KindName() { return "Rectangle"; }
    static std::string KindDescription() {
        return "Displays custom text at any location inside Chart within a resizable box.";
    }

    // AllowDrag and AllowResize, then the annotation's settings.
    void Assign(const TPersistent* source) override;
    static void Publish(TPublisher<TRectangleTool>& p);

    TNotifyEvent OnDragged;
    TNotifyEvent OnDragging;
    TNotifyEvent OnResized;
    TNotifyEvent OnResizing;

protected:
    // Whether a press of the button at (x, y), on the box, belongs to another tool: to one
    // painted over the box that hides it there or takes the press (PressTakenOverAt). The box
    // is then neither dragged nor resized from there, nor offers its cursor.
    virtual bool PressLeftToOthersAt(TMouseButton button, int x, int y) {
        return PressTakenOverAt(button, x, y);
    }

private:
    // These take the point in the chart's own pixels, as the box is kept.
    TRectanglePart PartAt(int x, int y);
    void MouseDown(TMouseButton button, int x, int y);
    void MouseMove(int x, int y);
    void ResizeTo(int x, int y);
    void ShowCursorAt(int x, int y);

    bool FAllowDrag = true;
    bool FAllowResize = true;
    // Where the press was, less the grabbed edge's place while resizing.
    TPoint FGrab;
    // The box when a drag of its inside began.
    TRect FGrabbedBox;
    bool FDragging = false;
    TRectanglePart FResizing = rpNone;
};
