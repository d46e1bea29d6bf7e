#pragma once
// Where a mark box shows once turned: a box is drawn turned about its centre, so a series that
// places it by a corner or keeps room for it measures it as drawn, not as it lies unturned.
#include <algorithm>

#include "chart/foundation/AngleReduction.h"
#include "chart/foundation/ShapeDrawnParts.h"
#include "platform/graphics/Geometry.h"

// The bounds, as drawn turned by angle degrees about its centre, of a width x height box laid
// with its left top at the origin (the box itself when it is not turned).
inline TRect TurnedMarkBounds(int width, int height, int angle) {
    const TRect box{0, 0, width, height};
    const int turn = TurnOf(angle);
    return turn == 0 ? box : BoundsOfPoints(RectCornersRotated(box, turn));
}

// The bounds of the same box as drawn in `look`: turned, its frame's pen reaching half its width
// beyond the turned edges, and its shadow cast by its sizes on the screen, on the one side it
// falls. A room that keeps a mark whole keeps each side's own reach: split evenly, a shadow cast
// up stood past the chart's top. A look that draws no frame or shadow (a see-through one) is
// measured by its box alone.
inline TRect DrawnMarkBounds(int width, int height, int angle, const TTeeCustomShape& look) {
    TRect r = TurnedMarkBounds(width, height, angle);
    const TShapeDrawnParts parts = DrawnPartsOf(look);
    const int reach = (parts.PenWidth + 1) / 2;
    r = TRect{r.Left - reach, r.Top - reach, r.Right + reach, r.Bottom + reach};
    if (!parts.Shadow) return r;
    const int h = parts.ShadowX, v = parts.ShadowY;
    return TRect{std::min(r.Left, r.Left + h), std::min(r.Top, r.Top + v),
                 std::max(r.Right, r.Right + h), std::max(r.Bottom, r.Bottom + v)};
}
