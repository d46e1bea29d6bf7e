/*
 * Answers hit tests by rasterising the shape into a mask of the single pixel under test and
 * reading that pixel. Fills and strokes wider than one pixel use the mask's own fill and stroke
 * routines. A one-pixel pen instead walks the line's pixels and checks each pixel's place against
 * the pen's dash pattern.
 */
#include "platform/graphics/PaintedPixels.h"

#include <algorithm>
#include <cstdint>

#include "platform/graphics/PenDashes.h"
#include "platform/graphics/ShapeMask.h"
#include "platform/graphics/ShapeRows.h"

namespace {

// The pixel alone: a grid of one cell, and the one-pixel line's steps through its column or row.
TRect CellOf(TPoint p) { return Rect(p.X, p.Y, p.X + 1, p.Y + 1); }

}  // namespace

// A clear pen or fewer than two points paints nothing. A width of 0 or less counts as 1.
bool StrokePaints(const TPen& pen, std::span<const TPoint> points, bool closed, bool opaque,
                  TPoint p) {
    if (pen.Style() == psClear || points.size() < 2) return false;
    const int width = std::max(1, pen.Width());
    if (width > 1) {
        TShapeMask mask;
        mask.Reset(CellOf(p));
        mask.AddStroke(points, closed, width, static_cast<TLineCap>(pen.EndCap()),
                       static_cast<TLineJoin>(pen.Join()));
        return mask.At(p.X, p.Y) != TShapeMask::Outside;
    }
    const TPenDashes dashes(pen);
    // Gaps count only when the background is opaque and the dashes give their gaps the background
    // colour. Otherwise only the places where the dash is on count. The walk is kept to p's pixel,
    // and once painted is true it stays true.
    const bool gapsPainted = opaque && dashes.GapsTakeBackground();
    bool painted = false;
    PolylinePixels(points, closed, CellOf(p), [&](int x, int y, int64_t place) {
        painted = painted || (x == p.X && y == p.Y && (gapsPainted || dashes.On(place)));
    });
    return painted;
}

bool PolygonPaints(std::span<const TPoint> points, TPoint p) {
    TShapeMask mask;
    mask.Reset(CellOf(p));
    mask.AddPolygon(points);
    return mask.At(p.X, p.Y) != TShapeMask::Outside;
}

bool EllipsePaints(const TRect& box, TPoint p) {
    TShapeMask mask;
    mask.Reset(CellOf(p));
    mask.AddEllipse(NormalizedRect(box));
    return mask.At(p.X, p.Y) != TShapeMask::Outside;
}

bool RoundRectPaints(const TRect& box, int ellipseWidth, int ellipseHeight, TPoint p) {
    TShapeMask mask;
    mask.Reset(CellOf(p));
    // CornerEllipse turns the corner sizes, of either sign, into the quarter-ellipse size the fill
    // uses.
    const TSize corner = CornerEllipse(Rect(0, 0, ellipseWidth, ellipseHeight));
    mask.AddRoundRect(NormalizedRect(box), corner.cx, corner.cy);
    return mask.At(p.X, p.Y) != TShapeMask::Outside;
}
