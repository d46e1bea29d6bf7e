#pragma once
// Which pixels the canvas paints for a shape: a press on a drawn part is taken on the pixels
// painted for it, not on a pixel beside them that lies as near its outline.
#include <span>

#include "platform/graphics/Geometry.h"

class TPen;

// Whether the pen, stroked along points (back to the first when closed) as the canvas strokes it
// at the same width, ends and joins, paints the pixel p. The line counts whole: a dashed pen's
// gaps are the line's too.
bool StrokePaints(const TPen& pen, std::span<const TPoint> points, bool closed, TPoint p);

// Whether the ellipse the canvas fills in box (its right and bottom edges outside it) covers the
// pixel p.
bool EllipsePaints(const TRect& box, TPoint p);

// Whether the rectangle the canvas fills in box (its right and bottom edges outside it), its
// corners rounded by quarters of an ellipseWidth x ellipseHeight ellipse, covers the pixel p.
bool RoundRectPaints(const TRect& box, int ellipseWidth, int ellipseHeight, TPoint p);
