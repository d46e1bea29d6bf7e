#pragma once
// The hit search: from the ray's point and unit direction, the nearest wall the ray meets, and
// whether the ray passes through the aperture disk. One call per bounce. The ...Of routines work
// in the tracer's precision on its own geometry and ray; the others on the shared area's ray, in
// extended precision.
#include "engine/Global.h"
#include "engine/TracerState.h"

// What the search reports for "no hit": DistanceToSurface's result, and how far FindNextHit moves
// a ray with nothing ahead. The search itself does not take it for a distance, so a wall 3.4e38
// or more away is still found.
inline constexpr Real NoHit = 3.4e38L;
// Roots closer than this to the ray's point are the point itself, in a cavity a millimetre across
// or more; a smaller cavity takes it in proportion to its size (TTracerGeometry::RootTolerance).
inline constexpr Real HitTolerance = 1e-9L;

// min(a, b) < v <= max(a, b).
template <class F>
inline bool InSegmentRange(F a, F b, F v) {
    return a < b ? (a < v && v <= b) : (b < v && v <= a);
}

// Distance along the ray from its point to surface i (1..NodeCount+1), as the hit search judges
// it: NoHit when no root is ahead on the segment.
Real DistanceToSurface(long i);

// Nearest wall among surfaces 1..NodeCount (the aperture disk is not a wall). On a hit sets
// CurSurface and moves the ray's point there; otherwise changes nothing and returns false: the
// ray has left through the aperture.
bool FindFirstHit();
// The same search over surfaces 1..NodeCount+1; always sets CurSurface (0 when nothing is ahead)
// and moves the point by the best distance, NoHit when nothing was found.
void FindNextHit();
// Whether the ray crosses the aperture plane strictly inside the rim: going on from its point, or,
// for a point below the plane, where it came through on its way there.
bool InsideAperture();

template <class F>
bool FindFirstHitOf(const TTracerGeometry<F>& g, TTracerRay<F>& ray);
template <class F>
void FindNextHitOf(const TTracerGeometry<F>& g, TTracerRay<F>& ray);
template <class F>
bool InsideApertureOf(const TTracerGeometry<F>& g, const TTracerRay<F>& ray);
// A ray launched below the aperture plane is taken back to where it came through the plane, so
// that no wall between there and its point is passed over (DZ must not be 0).
template <class F>
void EnterThroughApertureOf(const TTracerGeometry<F>& g, TTracerRay<F>& ray);
