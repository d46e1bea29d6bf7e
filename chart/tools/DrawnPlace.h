#pragma once
// Where a tool draws what it places in its chart's own pixels (a box, a bar, a frame, a text, an
// inner chart's bounds), counted from the chart's top-left corner as the mouse is. A chart is
// not always drawn at its own place: a picture of it in a box of a page, a printed page, a chart
// inside another chart draw it at the pass's rectangle (DrawingRect), whose corner these add.
#include "platform/graphics/Geometry.h"

class TCustomTeePanel;

// The top-left corner of the rectangle the chart is being drawn in.
TPoint DrawnOrigin(const TCustomTeePanel& chart);
// A place in the chart's own pixels, moved to where the chart is being drawn.
TPoint PlacedWhereDrawn(const TCustomTeePanel& chart, const TPoint& at);
TRect PlacedWhereDrawn(const TCustomTeePanel& chart, const TRect& place);
// A place moved by a number of pixels each way; from a file it may lie anywhere, and it stays at
// the far end instead of wrapping round.
TRect MovedBy(const TRect& place, const TPoint& by);
