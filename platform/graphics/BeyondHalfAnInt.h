#pragma once
// A box placed in pixels wholly beyond half an int's reach (as a file can place one) is off every
// picture. What lies in it (texts, symbols, buttons, a title) is placed by int sums from its
// corner, which could wrap round to the other end there: such a box is not drawn.
#include <algorithm>
#include <climits>

#include "platform/graphics/Geometry.h"

inline bool BeyondHalfAnInt(const TRect& r) {
    return std::min(r.Left, r.Right) > INT_MAX / 2 || std::min(r.Top, r.Bottom) > INT_MAX / 2 ||
           std::max(r.Left, r.Right) < INT_MIN / 2 || std::max(r.Top, r.Bottom) < INT_MIN / 2;
}
