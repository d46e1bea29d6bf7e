#pragma once
// A rectangle moved by a number of pixels each way. A place read from a file may lie anywhere an
// int does: moved, it stops at the int's far end instead of wrapping round across the picture.
#include <cstdint>

#include "platform/graphics/Geometry.h"
#include "platform/rtl/SaturatedInt.h"

inline TRect SaturatedMove(const TRect& r, int64_t dx, int64_t dy) {
    return TRect{SaturatedInt(r.Left + dx), SaturatedInt(r.Top + dy), SaturatedInt(r.Right + dx),
                 SaturatedInt(r.Bottom + dy)};
}
