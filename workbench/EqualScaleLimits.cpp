/*
 * Finds axis limits under which one profile unit spans the same number of pixels on both axes. The
 * vertical range fits the height first, and whichever axis has room left is widened.
 */
#include "workbench/EqualScaleLimits.h"

std::optional<TEqualScaleLimits> EqualScaleLimits(const TProfileBounds& b, int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const long double w = width, h = height;
    const long double mZ = 0.02L * b.ZRange, mY = 0.02L * b.YRange;
    // Units per pixel when the profile's height fills the plot's height.
    const long double s = b.YRange / h;
    if (s == 0) return std::nullopt;
    TEqualScaleLimits limits;
    // The profile's width in pixels at the vertical scale decides the branch. For example, YRange
    // 10 over 100 px gives s = 0.1, so a ZRange of 20 needs 200 px and a 300-px area takes this
    // branch.
    if (b.ZRange / s < w) {
        limits.Horizontal = {b.ZMin - mZ, b.ZMin + w * s};
        limits.Vertical = {b.YMin - mY, b.YMax + mY};
    } else {
        const long double k = (h / w) * b.ZRange / b.YRange;
        limits.Horizontal = {b.ZMin - mZ, b.ZMax + mZ};
        limits.Vertical = {k * b.YMin - mY, k * b.YMax + mY};
    }
    return limits;
}
