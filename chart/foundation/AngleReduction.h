#pragma once
// Angles in degrees brought into one turn in a single step, whatever their size: subtracting one
// turn at a time takes seconds on 1e12 and never ends on 1e300 or an infinity.
#include <cmath>

// An angle above 360 brought into (0, 360], where subtracting 360 while above 360 would end;
// any other angle as it is. A non-finite angle stays non-finite: its users draw nothing with it.
inline double AngleNotAbove360(double angle) {
    if (!(angle > 360) || !std::isfinite(angle)) return angle;
    const double rest = std::fmod(angle, 360.0);
    return rest == 0 ? 360 : rest;
}

// A whole angle brought into [0, 360): a turn counted backwards (-90, as a stored chart may hold
// it) is the same turn counted forwards (270).
inline int TurnOf(int angle) { return (angle % 360 + 360) % 360; }

// An angle brought into [0, 360); a non-finite one stays non-finite.
inline double AngleInOneTurn(double angle) {
    if (!std::isfinite(angle)) return angle;
    const double rest = std::fmod(angle, 360.0);
    if (rest >= 0) return rest;
    const double up = rest + 360;
    return up >= 360 ? 0 : up;  // a tiny negative rest rounds up to a whole turn
}
