#pragma once
// Pixel sizes a file or a caller can give any integer: beyond the largest pixel coordinate of an
// axis they draw nothing more, and summed with positions and other sizes they would wrap round.
#include <algorithm>

#include "chart/engine/axes/ChartAxis.h"

inline int BoundedPixelSize(int value) {
    return std::clamp(value, -AxisPixelLimit, AxisPixelLimit);
}
