#pragma once
// Rectangles in the checks of what was drawn: whether one lies whole inside another, and the text
// a failure names a rectangle by.
#include <string>

#include "platform/graphics/Geometry.h"

inline bool RectInside(const TRect& inner, const TRect& outer) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

inline std::string RectText(const TRect& r) {
    return "(" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ")-(" +
           std::to_string(r.Right) + ", " + std::to_string(r.Bottom) + ")";
}
