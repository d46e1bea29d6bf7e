#pragma once
// A framed shape that sits where the chart lays it out, or at a position of its own: setting
// Left or Top switches CustomPosition on. Titles and the legend build on it.
#include "chart/foundation/TeeShape.h"

class TTeeCustomShapePosition : public TTeeCustomShape {
    KV_DECLARE_CLASS(TTeeCustomShapePosition, TTeeCustomShape)
public:
    explicit TTeeCustomShapePosition(TCustomTeePanel* panel = nullptr);

    bool CustomPosition() const { return FCustomPosition; }
    void SetCustomPosition(bool value);
    bool IsCustomPositionStored() const { return FCustomPosition != FDefaultCustomPosition; }
    // The bounds' left and top in the chart's own pixels, counted from the corner of the
    // rectangle the chart was last drawn in (a box of a page, a chart inside another): a place
    // kept in a file means the same wherever the chart is drawn. Setting one switches
    // CustomPosition on without a repaint of its own; the coordinate repaints when it changes.
    int Left() const;
    void SetLeft(int value);
    int Top() const;
    void SetTop(int value);
    // Moves the bounds to the corner of the rectangle the chart is being drawn in, before the
    // shape is laid out or drawn there: the bounds are then where the shape shows, where the
    // mouse finds it, and Left and Top stay the chart's own.
    void PlaceAtDrawingCorner();

    // CustomPosition, and Left and Top when it is on, then the shape's settings.
    void Assign(const TPersistent* source) override;

protected:
    // For descendants placed by their own position by default.
    void SetDefaultCustomPosition(bool value) {
        FDefaultCustomPosition = value;
        FCustomPosition = value;
    }

private:
    // The left edge, else the top one.
    void SetCoordinate(bool left, int value);

    bool FCustomPosition = false;
    bool FDefaultCustomPosition = false;
    // The corner of the drawing rectangle the bounds are placed from.
    TPoint FDrawnCorner{0, 0};
};

// The positioned shape with its settings published: the box of annotations and of the tools
// and series that reuse them.
class TTeeShapePosition : public TTeeCustomShapePosition {
    KV_DECLARE_CLASS(TTeeShapePosition, TTeeCustomShapePosition)
public:
    using TTeeCustomShapePosition::TTeeCustomShapePosition;
    TChartPen* Frame() const { return Pen(); }
    void SetFrame(const TChartPen* value) { SetPen(value); }
    static void Publish(TPublisher<TTeeShapePosition>& p);
};
