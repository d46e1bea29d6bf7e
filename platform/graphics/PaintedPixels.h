#pragma once
// Which pixels the canvas paints for a shape: a press on a drawn part is taken on the pixels
// painted for it, not on a pixel beside them that lies as near its outline.
#include <span>

#include "platform/graphics/Geometry.h"

class TPen;

// Whether the pen, stroked along points (back to the first when closed) as the canvas strokes it
// at the same width, ends and joins, paints the pixel p. A one-pixel pen's dashes and dots count,
// and the gaps between them only when the canvas paints them: a dashed pen's gaps take the
// background colour on an opaque background; elsewhere what lies under the line shows there.
bool StrokePaints(const TPen& pen, std::span<const TPoint> points, bool closed, bool opaque,
                  TPoint p);

// Whether the polygon the canvas fills along points (alternate filling), or a region made of it
// clips, covers the pixel p: the pixels whose centres lie inside.
bool PolygonPaints(std::span<const TPoint> points, TPoint p);

// Whether the ellipse the canvas fills in box (its right and bottom edges outside it) covers the
// pixel p.
bool EllipsePaints(const TRect& box, TPoint p);

// Whether the rectangle the canvas fills in box (its right and bottom edges outside it), its
// corners rounded by quarters of an ellipseWidth x ellipseHeight ellipse (of either sign, as the
// canvas takes them), covers the pixel p.
bool RoundRectPaints(const TRect& box, int ellipseWidth, int ellipseHeight, TPoint p);
