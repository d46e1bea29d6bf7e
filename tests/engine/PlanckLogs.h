#pragma once
// Planck's law worked out by hand in logarithms, for radiances far beyond double's range (and
// long double's) that a run must still store right.
#include <algorithm>
#include <cmath>

#include "engine/Radiance.h"

// Planck's law without its constants: ln B = -x - ln(1 - e^-x), x = c2 / (L T), lambda in
// micrometres; it holds at any x.
inline Real LnPlanck(Real lambda, Real t) {
    const Real x = RadiationC2 / (lambda * 1e-6L * t);
    return -x - std::log(-std::expm1(-x));
}

// The temperature whose radiance is e^lnB: x = ln(1 + e^-lnB), formed on either side of 0.
inline Real TemperatureOfLnPlanck(Real lambda, Real lnB) {
    const Real x = lnB > 0 ? std::log1p(std::exp(-lnB)) : -lnB + std::log1p(std::exp(lnB));
    return RadiationC2 / (lambda * 1e-6L * x);
}

// ln(e B(wall) + (1 - e) B(room)): what a mirror of emissivity e at the wall's temperature sends
// out, the room's radiance mirrored in it.
inline Real LnMirroredRadiance(Real lambda, Real e, Real wall, Real room) {
    const Real lnWall = std::log(e) + LnPlanck(lambda, wall);
    if (e >= 1) return lnWall;
    const Real lnRoom = std::log(1 - e) + LnPlanck(lambda, room);
    const Real top = std::max(lnWall, lnRoom);
    return top + std::log(std::exp(lnWall - top) + std::exp(lnRoom - top));
}
