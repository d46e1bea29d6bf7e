#pragma once
// Where a mark box shows once turned: a box is drawn turned about its centre, so a series that
// places it by a corner or keeps room for it measures it as drawn, not as it lies unturned.
#include "chart/foundation/AngleReduction.h"
#include "chart/foundation/TeeShape.h"
#include "platform/graphics/Geometry.h"

// The bounds, as drawn turned by angle degrees about its centre, of a width x height box laid
// with its left top at the origin (the box itself when it is not turned).
inline TRect TurnedMarkBounds(int width, int height, int angle) {
    const TRect box{0, 0, width, height};
    const int turn = TurnOf(angle);
    return turn == 0 ? box : BoundsOfPoints(RectCornersRotated(box, turn));
}
