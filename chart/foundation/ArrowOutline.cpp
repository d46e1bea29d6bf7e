#include "chart/foundation/ArrowOutline.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/RtlMath.h"

bool ComputeArrowOutline(TPoint from, TPoint to, int headWidth, int headHeight, int shaftPercent,
                         TArrowOutline& outline) {
    // In double: the ends of a mark far off the axis range lie near the int limits.
    const double dx = double(to.X) - from.X;
    const double dy = double(from.Y) - to.Y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0) return false;
    const double h = std::min(headHeight, RoundToInt(length));
    const double w = headWidth;
    const double s = w * shaftPercent * 0.005;
    const double cosA = dx / length, sinA = dy / length;
    // Along (u) and across (v) the arrow, back to the screen's axes.
    auto at = [&](double u, double v) {
        return TPoint{RoundToInt(u * cosA + v * sinA), RoundToInt(-u * sinA + v * cosA)};
    };
    const double uT = to.X * cosA - to.Y * sinA;
    const double vT = to.X * sinA + to.Y * cosA;
    const double uF = from.X * cosA - from.Y * sinA;
    const TPoint side1 = at(uT - h, vT - w / 2), side2 = at(uT - h, vT + w / 2);
    outline.Corners = {at(uF, vT + s), at(uF, vT - s),    at(uT - h, vT - s), side1, to,
                       side2,          at(uT - h, vT + s)};
    return true;
}
