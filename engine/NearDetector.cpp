#include "engine/NearDetector.h"

#include <algorithm>
#include <cmath>

#include "engine/TracerState.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"

namespace {

// The view factor from a point facing a disk of radius a at height h, d off its axis:
// (1 - n / q) / 2 with n = h^2 + d^2 - a^2 and q = sqrt((h^2 + d^2 + a^2)^2 - 4 a^2 d^2). Where
// n > 0 that difference cancels, so it is taken as 2 a^2 h^2 / (q (q + n)), since q^2 - n^2 is
// 4 a^2 h^2. Extended reals hold the squares of any double.
Real PointViewFactor(Real a, Real h, Real d) {
    const Real a2 = a * a, h2 = h * h, d2 = d * d;
    const Real s = h2 + d2 + a2;
    const Real n = s - 2 * a2;
    const Real q = std::sqrt(s * s - 4 * a2 * d2);
    if (n <= 0) return (1 - n / q) / 2;
    return 2 * a2 * h2 / (q * (q + n));
}

}  // namespace

Real NearDetectorPassChance(Real yd, Real rd, Real h, Real ra) {
    rd = std::fabs(rd);
    const Real nearest = std::max(Real(0), std::fabs(yd) - rd);
    const Real seen = PointViewFactor(ra, h, nearest);
    if (rd <= ra) return seen;
    const Real areas = ra / rd;
    return std::min(seen, areas * areas);
}

namespace {

// The detector's height as the launch in precision F takes it, and whether that launch aims
// from it as from a distant detector.
template <class F>
bool DistantAsLaunched(Real height, Real lowest, Real aperture, Real& taken) {
    F h = F(height);
    if (h < F(lowest)) h = F(lowest);
    taken = h;
    return h / F(aperture) > 2;
}

}  // namespace

bool CheckNearDetectors(std::string& message, bool inDouble) {
    const TSharedData& s = Shared;
    if (s.CurViewIndex != 3) return true;
    const Real ra = s.NodeR[s.NodeCount];
    const Real lowest = CurrentGeometry().DetectorHeightFloor;
    for (long v = 1; v <= s.VCCount; ++v) {
        Real h = 0;
        const bool distant = inDouble ? DistantAsLaunched<double>(s.VCParams[3][v], lowest, ra, h)
                                      : DistantAsLaunched<Real>(s.VCParams[3][v], lowest, ra, h);
        if (distant) continue;  // a distant detector aims
        const Real chance = NearDetectorPassChance(s.VCParams[1][v], s.VCParams[2][v], h, ra);
        if (chance >= NearDetectorPassFloor) continue;
        message = "The aperture is too small as seen from the detector of viewing condition # " +
                  IntToStr(v) + ": a ray passes through it once in " +
                  FloatToStrF(1 / chance, ffExponent, 3, 0) +
                  " tries at best, and a run allows 1,000,000 at most";
        return false;
    }
    return true;
}
