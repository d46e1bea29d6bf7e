#include "platform/graphics/PaintedPixels.h"

#include <algorithm>
#include <cstdint>

#include "platform/graphics/Pen.h"
#include "platform/graphics/ShapeMask.h"
#include "platform/graphics/ShapeRows.h"

namespace {

// The pixel alone: a grid of one cell, and the one-pixel line's steps through its column or row.
TRect CellOf(TPoint p) { return Rect(p.X, p.Y, p.X + 1, p.Y + 1); }

}  // namespace

bool StrokePaints(const TPen& pen, std::span<const TPoint> points, bool closed, TPoint p) {
    const size_t n = points.size();
    if (n < 2) return false;
    const int width = std::max(1, pen.Width());
    if (width > 1) {
        TShapeMask mask;
        mask.Reset(CellOf(p));
        mask.AddStroke(points, closed, width, static_cast<TLineCap>(pen.EndCap()),
                       static_cast<TLineJoin>(pen.Join()));
        return mask.At(p.X, p.Y) != TShapeMask::Outside;
    }
    bool painted = false;
    const size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments && !painted; ++i)
        LinePixels(points[i], points[(i + 1) % n], CellOf(p),
                   [&](int x, int y, int64_t) { painted = painted || (x == p.X && y == p.Y); });
    return painted;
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
    mask.AddRoundRect(NormalizedRect(box), std::max(0, ellipseWidth), std::max(0, ellipseHeight));
    return mask.At(p.X, p.Y) != TShapeMask::Outside;
}
