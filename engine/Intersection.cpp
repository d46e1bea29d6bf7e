#include "engine/Intersection.h"

#include <cmath>
#include <limits>

#include "engine/Preprocess.h"

namespace {

// The search's own mark for "no root": not a distance, so that a ray from as far as 3.4e38 and
// beyond (a distant detector) still finds the walls. NoHit stands for it only where the search
// reports out.
template <class F>
inline constexpr F NoRoot = std::numeric_limits<F>::infinity();

// Within this many tolerances of the axis, the tolerance on the wall a ray starts on is this
// part of the ray's distance from the axis.
constexpr Real kNearAxisTolerances = 1e6L;

// What the hit search needs of the ray and of the surface it starts on, read once per search.
// The sums are the very subexpressions of the per-surface formulas (same operands, same order),
// so computing them once changes no bit.
template <class F>
struct TRayTerms {
    F X, Y, Z, DX, DY, DZ;
    F XD_YD;   // X DX + Y DY
    F XX_YY;   // X X + Y Y
    F DZ2;     // DZ DZ
    F TMin;    // the nearest root that counts on the surface the ray starts on
    F TOther;  // the nearest root that counts on any other surface
    long c;    // the surface the ray starts on
    uint8_t cKind;
    F cZ0, cSlope2, cR;
};

template <class F>
inline TRayTerms<F> RayTerms(const TTracerGeometry<F>& g, const TTracerRay<F>& ray, long c) {
    TRayTerms<F> r;
    r.X = ray.X, r.Y = ray.Y, r.Z = ray.Z;
    r.DX = ray.DX, r.DY = ray.DY, r.DZ = ray.DZ;
    r.XD_YD = r.X * r.DX + r.Y * r.DY;
    r.XX_YY = r.X * r.X + r.Y * r.Y;
    r.DZ2 = r.DZ * r.DZ;
    // A root at the very point is the wall the ray starts on. A ray from outside starts on no
    // wall: one that enters in the plane of a wall (a flat disc seen from its own plane) meets it
    // there.
    r.TMin = c == 0 ? F(0) : g.RootTolerance;
    // Near the axis a wall's chord across it is as short as the point's distance from the axis:
    // a narrow well under a wide cavity holds chords far below the cavity's tolerance, and the
    // ray would pass its walls. There the tolerance follows that distance, far below the chords.
    const F nearAxis = g.RootTolerance * F(kNearAxisTolerances);
    if (c != 0 && r.XX_YY < nearAxis * nearAxis)
        r.TMin = std::sqrt(r.XX_YY) * F(1 / kNearAxisTolerances);
    // Another wall's root is no root at the ray's own point unless the point is a corner, which
    // it is only to within the rounding of its coordinates: any root ahead counts. A point under
    // a lid, or beside a wall, however close to it, meets it; the tolerance would let the ray
    // through, out of the cavity.
    r.TOther = c == 0 ? F(0) : std::numeric_limits<F>::denorm_min();
    r.c = c;
    r.cKind = g.Kind[c];
    r.cZ0 = g.Z0[c];
    r.cSlope2 = g.Slope2[c];
    r.cR = g.NodeR[c];
    return r;
}

// A root counts only ahead of the point and on the segment; otherwise it is NoRoot.
template <class F>
inline F AcceptAxial(const TTracerGeometry<F>& g, const TRayTerms<F>& r, long i, F t) {
    if (t >= (i == r.c ? r.TMin : r.TOther) &&
        InSegmentRange(g.NodeZ[i - 1], g.NodeZ[i], r.Z + t * r.DZ))
        return t;
    return NoRoot<F>;
}

// The roots of a t^2 + 2 h t + c = 0 from h and the quarter discriminant h^2 - a c (> 0).
template <class F>
inline F NearerOfTwo(const TTracerGeometry<F>& g, const TRayTerms<F>& r, long i, F a, F h,
                     F quarterDisc) {
    const F root = std::sqrt(quarterDisc);
    const F t1 = AcceptAxial(g, r, i, (-h - root) / a);
    const F t2 = AcceptAxial(g, r, i, (-h + root) / a);
    return t1 < t2 ? t1 : t2;
}

// Distance to surface i along the ray, or NoRoot (also when the surface cannot be met at all: a
// parallel ray, no real root, a kind that is no surface). A disk farther than `bound` is NoRoot
// without its radius being computed: such a root never wins the search.
template <class F>
[[gnu::always_inline]] inline F SurfaceDistance(const TTracerGeometry<F>& g, const TRayTerms<F>& r,
                                                long i, F bound) {
    switch (g.Kind[i]) {
        case SurfCone: {
            // x^2 + y^2 = s2 (z - z0)^2 along the ray: a t^2 + 2 h t + c = 0.
            const F s2 = g.Slope2[i];
            const F w = r.Z - g.Z0[i];
            const F a = 1 - r.DZ2 * (s2 + 1);
            if (a == 0) break;
            const F h = r.XD_YD - r.DZ * s2 * w;
            // Starting on this very cone: the root at the point is 0, the other is -2h/a.
            if (r.cZ0 == g.Z0[i] && r.cKind == SurfCone && r.cSlope2 == s2)
                return AcceptAxial(g, r, i, -(2 * h) / a);
            // h^2 - a c with its large terms cancelled by hand (the direction is a unit
            // vector): s2 |D w - P DZ|^2 - (X DY - Y DX)^2, D and P the ray's direction and
            // point across the axis. Formed as written, a nearly flat cone (a slope of 1e9 and
            // more) loses the whole discriminant to cancellation.
            const F u = r.DX * w - r.X * r.DZ;
            const F v = r.DY * w - r.Y * r.DZ;
            const F cross = r.X * r.DY - r.Y * r.DX;
            const F disc = s2 * (u * u + v * v) - cross * cross;
            if (disc < 0) break;
            if (disc == 0) return AcceptAxial(g, r, i, -h / a);
            return NearerOfTwo(g, r, i, a, h, disc);
        }
        case SurfCylinder: {
            const F a = 1 - r.DZ2;
            if (a == 0) break;
            const F h = r.XD_YD;
            const F R = g.NodeR[i];
            if (r.cR == R && r.cKind == SurfCylinder) return AcceptAxial(g, r, i, -(2 * h) / a);
            const F cc = r.XX_YY - R * R;
            const F disc = h * h - a * cc;
            if (disc < 0) break;
            return NearerOfTwo(g, r, i, a, h, disc);
        }
        case SurfDisk: {
            // A ray never meets the disk it starts on.
            if (r.DZ == 0 || i == r.c) break;
            const F t = -(r.Z - g.NodeZ[i]) / r.DZ;
            if (t < r.TOther || t > bound) return NoRoot<F>;
            const F hx = r.X + r.DX * t;
            const F hy = r.Y + r.DY * t;
            const F rho = std::sqrt(hx * hx + hy * hy);
            return InSegmentRange(g.NodeR[i - 1], g.NodeR[i], rho) ? t : NoRoot<F>;
        }
        default:
            break;
    }
    return NoRoot<F>;
}

// Best distance and surface over surfaces 1..last; ties keep the lower surface number.
//
// Every accepted root of a cone or cylinder lies on the segment's z range (lo, hi] at the height
// Z + t DZ, and that height moves monotonically with t, also after rounding. So the segments are
// visited from the ray's height onwards in the direction it travels: a segment wholly behind the
// ray gives nothing, and once a root is accepted at height zBest, a segment that lies wholly
// beyond zBest can only give roots at least as far, which never win. Disks are not judged by
// their height (their root is not checked against it) but by the root itself.
template <class F>
F SearchSurfaces(const TTracerGeometry<F>& g, const TTracerRay<F>& ray, long last, long& best) {
    // The unchecked reads below rely on last + 1 staying inside the surface arrays.
    if (last < 0 || last > TNodeReals::HighBound) RaiseRangeError();
    const long c = ray.CurSurface;
    if (c > TNodeReals::HighBound) RaiseRangeError();
    const F noHit = NoRoot<F>;
    F bestT = noHit;
    best = 0;
    const TRayTerms<F> r = RayTerms(g, ray, c);
    const F Z = r.Z, DZ = r.DZ;
    const F* nodeZ = g.NodeZ;
    const uint8_t* kind = g.Kind;
    const bool fromOutside = c == 0;
    // Downwards the surfaces are visited from the last one: a tie found later is a lower surface
    // and wins.
    const bool down = DZ < 0;
    const long step = down ? -1 : 1;
    F zBest = down ? -noHit : noHit;
    for (long n = 0, i = down ? last : 1; n < last; ++n, i += step) {
        const F a = nodeZ[i - 1], b = nodeZ[i];
        const F lo = a < b ? a : b, hi = a < b ? b : a;
        if (DZ > 0) {
            if (hi < Z || (lo >= zBest && kind[i] != SurfDisk)) continue;
        } else if (down) {
            // A disk in the plane the ray enters through is ahead of it (at distance 0).
            if ((lo >= Z && !(fromOutside && lo == Z && kind[i] == SurfDisk)) ||
                (hi < zBest && kind[i] != SurfDisk))
                continue;
        } else if (!(lo < Z && Z <= hi)) {  // level: only segments that hold the ray's height
            continue;
        }
        const F t = SurfaceDistance(g, r, i, bestT);
        if (t < bestT || (down && t == bestT && t < noHit)) {
            bestT = t;
            best = i;
            zBest = Z + bestT * DZ;
        }
    }
    return bestT;
}

template <class F>
inline void MoveRay(TTracerRay<F>& ray, F t) {
    ray.X += t * ray.DX;
    ray.Y += t * ray.DY;
    ray.Z += t * ray.DZ;
}

}  // namespace

template <class F>
bool FindFirstHitOf(const TTracerGeometry<F>& g, TTracerRay<F>& ray) {
    long best;
    const F bestT = SearchSurfaces(g, ray, g.NodeCount, best);
    if (!(bestT < NoRoot<F>)) return false;
    ray.CurSurface = static_cast<uint8_t>(best);
    MoveRay(ray, bestT);
    return true;
}

template <class F>
void FindNextHitOf(const TTracerGeometry<F>& g, TTracerRay<F>& ray) {
    long best;
    const F bestT = SearchSurfaces(g, ray, g.NodeCount + 1, best);
    ray.CurSurface = static_cast<uint8_t>(best);
    MoveRay(ray, best == 0 ? F(NoHit) : bestT);
}

template <class F>
bool InsideApertureOf(const TTracerGeometry<F>& g, const TTracerRay<F>& ray) {
    const long n = g.NodeCount;
    const F za = g.NodeZ[n];
    const F ra = g.NodeR[n];
    if (ray.DZ == 0) return false;
    // The crossing parameter of the aperture plane. A point below the plane (part of a tilted
    // beam's disk centred in it) has crossed the plane already on its way in: its crossing lies
    // behind it and counts as well.
    const F t = (za - ray.Z) / ray.DZ;
    if (t < 0 && ray.Z >= za) return false;
    const F x = ray.X + ray.DX * t;
    const F y = ray.Y + ray.DY * t;
    return x * x + y * y < ra * ra;
}

template <class F>
void EnterThroughApertureOf(const TTracerGeometry<F>& g, TTracerRay<F>& ray) {
    const F za = g.NodeZ[g.NodeCount];
    if (!(ray.Z < za)) return;
    MoveRay(ray, (za - ray.Z) / ray.DZ);
    ray.Z = za;
}

template bool FindFirstHitOf(const TTracerGeometry<double>&, TTracerRay<double>&);
template bool FindFirstHitOf(const TTracerGeometry<Real>&, TTracerRay<Real>&);
template void FindNextHitOf(const TTracerGeometry<double>&, TTracerRay<double>&);
template void FindNextHitOf(const TTracerGeometry<Real>&, TTracerRay<Real>&);
template bool InsideApertureOf(const TTracerGeometry<double>&, const TTracerRay<double>&);
template bool InsideApertureOf(const TTracerGeometry<Real>&, const TTracerRay<Real>&);
template void EnterThroughApertureOf(const TTracerGeometry<double>&, TTracerRay<double>&);
template void EnterThroughApertureOf(const TTracerGeometry<Real>&, TTracerRay<Real>&);

Real DistanceToSurface(long i) {
    if (i < 1 || i > TNodeReals::HighBound || Ray.CurSurface > TNodeReals::HighBound)
        RaiseRangeError();
    const TTracerGeometry<Real>& g = CurrentGeometry();
    const TTracerRay<Real> ray = TracerRayOf<Real>(Ray);
    const Real t = SurfaceDistance(g, RayTerms(g, ray, Ray.CurSurface), i, NoRoot<Real>);
    return t < NoRoot<Real> ? t : NoHit;
}

bool FindFirstHit() {
    TTracerRay<Real> ray = TracerRayOf<Real>(Ray);
    const bool hit = FindFirstHitOf(CurrentGeometry(), ray);
    StoreTracerRay(ray, Ray);
    return hit;
}

void FindNextHit() {
    TTracerRay<Real> ray = TracerRayOf<Real>(Ray);
    FindNextHitOf(CurrentGeometry(), ray);
    StoreTracerRay(ray, Ray);
}

bool InsideAperture() { return InsideApertureOf(CurrentGeometry(), TracerRayOf<Real>(Ray)); }
