/*
 * Computes the corners of a cone's two rims from the box it fills. The constructor derives the
 * centre and half-sizes across and in depth, and scales the narrow rim's radii by conePercent.
 * Corner then places corner k on an ellipse around that centre. Mirrored records whether the box
 * reversals and radius signs together flip the winding.
 */
#include "chart/foundation/ConeRims.h"

#include <cmath>
#include <numbers>

#include "platform/rtl/RtlMath.h"

TConeRims::TConeRims(bool vertical, int left, int top, int right, int bottom, int z0, int z1,
                     int conePercent, int sides)
    : FVertical(vertical),
      FLeft(left),
      FTop(top),
      FRight(right),
      FBottom(bottom),
      FSides(sides),
      FRZ((z1 - z0) / 2),
      FCZ((z0 + z1) / 2),
      FR(vertical ? (right - left) / 2 : (bottom - top) / 2),
      FC(vertical ? (left + right) / 2 : (top + bottom) / 2),
      FNarrowR(RoundToInt(FR * conePercent * 0.01)),
      FNarrowRZ(RoundToInt(FRZ * conePercent * 0.01)),
      FMirrored(((vertical ? top > bottom : left > right) != (FR < 0)) != (FRZ < 0)) {}

TPointXYZ TConeRims::Corner(int k, int r, int rz, int end) const {
    // The first corner lies a quarter turn (upright) or more round from the front.
    const double step = 2 * std::numbers::pi / FSides;
    // For example, an upright cone with 16 sides steps 22.5 degrees per corner, so corner 3 lies
    // at angle 0: it sits at FC across and at FCZ minus rz, the nearest depth.
    const double a = (k + 1 - (FVertical ? 4 : 5)) * step;
    const int across = RoundToInt(std::sin(a) * r) + FC;
    const int z = FCZ - RoundToInt(std::cos(a) * rz);
    return FVertical ? TPointXYZ{across, end, z} : TPointXYZ{end, across, z};
}
