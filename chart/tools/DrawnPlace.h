#pragma once
// Where a tool draws what it places in its chart's own pixels (a box, a bar, a frame, a text, an
// inner chart's bounds), counted from the chart's top-left corner as the mouse is. A chart is
// not always drawn at its own place: a picture of it in a box of a page, a printed page, a chart
// inside another chart draw it at the pass's rectangle (DrawingRect), whose corner these add.
// The chart hears the mouse where it is drawn, as its axes and series lie there: a place in its
// own pixels is taken where it is drawn, and a place the mouse gives is kept back in own pixels.
#include "platform/graphics/Geometry.h"

class TCustomTeePanel;

// The top-left corner of the rectangle the chart is being drawn in.
TPoint DrawnOrigin(const TCustomTeePanel& chart);
// A place in the chart's own pixels, moved to where the chart is being drawn.
TPoint PlacedWhereDrawn(const TCustomTeePanel& chart, const TPoint& at);
TRect PlacedWhereDrawn(const TCustomTeePanel& chart, const TRect& place);
// The mouse's point, as the chart hears it, in the chart's own pixels.
TPoint InOwnPixels(const TCustomTeePanel& chart, int x, int y);
// The size the chart is drawn at (a picture of it may be drawn smaller); before it is first
// drawn, its own.
TSize DrawnSize(const TCustomTeePanel& chart);
// The rectangle the chart is drawn in, counted from the chart's own top-left corner as its own
// rectangle is: what a place in a corner or the middle of the chart is laid out in.
TRect DrawnBounds(const TCustomTeePanel& chart);
// A place moved by a number of pixels each way; from a file it may lie anywhere, and it stays at
// the far end instead of wrapping round.
TRect MovedBy(const TRect& place, const TPoint& by);
