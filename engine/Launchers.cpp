#include "engine/Launchers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/CavityOutline.h"
#include "engine/ConditionTrace.h"
#include "engine/EngineMessages.h"
#include "engine/Intersection.h"
#include "engine/MT19937.h"
#include "engine/Radiance.h"
#include "engine/Reflection.h"
#include "platform/rtl/RtlMath.h"

namespace {

template <class F>
inline F Param(long p) {
    return F(Shared.VCParams[p][Shared.CurVC]);
}

// The stop flag the launchers of this thread watch, if any.
thread_local const std::atomic<bool>* LaunchStopFlag = nullptr;

// Tries between two looks at the stop flag: a look costs next to nothing, a try a few hundred
// nanoseconds.
constexpr uint32_t kTriesPerStopLook = 1024;

template <class F>
inline void StartOutside(TTracerRay<F>& ray, F weight) {
    ray.Weight = weight;
    ray.CurSurface = 0;
}

template <class F>
void RandomInDiskOf(F& x, F& y, F r) {
    do {
        x = 2 * MTRandomOf<F>() - 1;
        y = 2 * MTRandomOf<F>() - 1;
    } while (!(x * x + y * y < 1));
    x = r * x;
    y = r * y;
}

// How far off the axis a ray aimed along it starts: off the axis, where the hit tests are
// singular, and strictly inside the aperture, off its rim, however small a pinhole it is.
template <class F>
F OffAxisOf(const TTracerGeometry<F>& g) {
    const F y = g.NodeR[1] * F(1e-6L);
    const F ra = g.NodeR[g.NodeCount];
    return y < ra ? y : ra * F(0.999999L);
}

template <class F>
void LaunchNormalOf(const TTracerGeometry<F>& g, TTracerRay<F>& ray) {
    const F yb = Param<F>(1), rb = Param<F>(2);
    F y;
    RandomInDiskOf(ray.X, y, rb);
    ray.Y = y + yb;
    // Keep the start off the axis and off the aperture rim, where the hit tests are singular.
    if (ray.Y == 0) ray.Y = OffAxisOf(g);
    const F ra = g.NodeR[g.NodeCount];
    if (ray.Y == ra) ray.Y = ra * F(0.999999L);
    ray.Z = g.CavZMax + F(0.1L) * g.CavZRange;  // above the whole cavity
    ray.DX = 0;
    ray.DY = 0;
    ray.DZ = -1;
    StartOutside(ray, F(1));
}

// Beyond this many aperture radii (or this distance) a source is far from the cavity. A ray
// started at the source carries about its distance times the precision into its first hit on a
// cone or cylinder wall: a part in 1e8 of the radius at 1e8 radii in double, the whole cavity at
// 1e16 (1e19 in extended), where every ray misses the wall; and from 1e154 up the squares leave
// double's range. Nearer sources keep their own starts, and their bits.
constexpr long double kFarSourceRadii = 1e8L;
constexpr long double kFarSourceDistance = 1e100L;

template <class F>
bool IsFarSource(const TTracerGeometry<F>& g, F distance) {
    return distance > F(kFarSourceRadii) * g.NodeR[g.NodeCount] || distance > F(kFarSourceDistance);
}

// Starts a ray from a far source on its own line, which crosses the aperture plane at (ax, ay),
// where that line, followed back, leaves the cylinder that holds the cavity: through its top
// (the normal beam's start height) or, for a grazing ray, beside its widest radius. The start is
// then as near as the cavity's own size, whatever the source's distance, and the ray meets the
// cavity as from the source.
constexpr long double kStartApertureRadii = 1e3L;

// Starts the ray on its line to (ax, ay) in the aperture plane, at most `rise` above that plane
// and `reach` across from its aim.
template <class F>
void StartOnLineOf(const TTracerGeometry<F>& g, TTracerRay<F>& ray, F ax, F ay, F rise, F reach) {
    const F za = g.NodeZ[g.NodeCount];
    const F fall = -ray.DZ, across = std::sqrt(ray.DX * ray.DX + ray.DY * ray.DY);
    ray.Z = za + fall * (rise * across > reach * fall ? reach / across : rise / fall);
    // The way back is taken from the height as rounded: a grazing ray rises little over the
    // aperture plane, and the rounding of its height, taken over that little fall, would move
    // its crossing by a good part of the aperture. A ray so grazing that its rise is lost whole
    // starts where it crosses the aperture.
    const F back = ray.Z > za ? (ray.Z - za) / fall : F(0);
    if (back == 0) ray.Z = za;
    ray.X = ax - ray.DX * back;
    ray.Y = ay - ray.DY * back;
}

// Whether the ray's line, followed back from its start, meets no wall: a start there is outside
// the cavity and sees it as from anywhere farther back on the line.
template <class F>
bool NoWallBehindOf(const TTracerGeometry<F>& g, const TTracerRay<F>& ray) {
    TTracerRay<F> back = ray;
    back.DX = -ray.DX;
    back.DY = -ray.DY;
    back.DZ = -ray.DZ;
    back.CurSurface = 0;
    return !FindFirstHitOf(g, back);
}

template <class F>
void StartNearCavityOf(const TTracerGeometry<F>& g, TTracerRay<F>& ray, F ax, F ay) {
    const F za = g.NodeZ[g.NodeCount];
    const F rise = g.CavZMax + F(0.1L) * g.CavZRange - za;
    const F reach = F(1.1L) * g.CavRMax + std::fabs(ax) + std::fabs(ay);
    // X and Y at the start round by their size times the precision, which for a pinhole far
    // smaller than the cavity is more than the pinhole: the line would miss it. So the start
    // keeps within a few thousand aperture radii of its aim where that is outside the cavity:
    // always when nothing of the cavity stands above its aperture plane, and otherwise (a pinhole
    // under a funnel) when the line meets no wall behind it.
    const F nearby = F(kStartApertureRadii) * g.NodeR[g.NodeCount];
    if (rise > nearby || reach > nearby) {
        StartOnLineOf(g, ray, ax, ay, std::min(rise, nearby), std::min(reach, nearby));
        if (za >= g.CavZMax || NoWallBehindOf(g, ray)) return;
    }
    StartOnLineOf(g, ray, ax, ay, rise, reach);
}

template <class F>
void LaunchDirectionalOf(const TTracerGeometry<F>& g, TTracerRay<F>& ray) {
    const F zb = Param<F>(1), rb = Param<F>(2);
    F b = Param<F>(3);
    if (b == 90) b = F(89.999999L);
    const F a = b * F(Pi) / 180;
    const F sn = std::sin(a), cs = std::cos(a);
    ray.DX = 0;
    ray.DY = sn;
    ray.DZ = -cs;
    // The beam's cross-section: the disk of radius RB about (0, 0, ZB) across the direction.
    F u;
    RandomInDiskOf(ray.X, u, rb);
    ray.Z = u * sn + zb;
    ray.Y = u * cs;
    // A beam straight down keeps off the axis, where the hit tests are singular, as the normal
    // beam does.
    if (b == 0 && ray.X == 0 && ray.Y == 0) ray.Y = OffAxisOf(g);
    if (cs > 0 && IsFarSource(g, std::fabs(zb) + rb)) {
        // Straight down, a ray crosses the aperture plane under its start at any height, also one
        // beyond the range, where the tilt times the height would be 0 * INF.
        const F za = g.NodeZ[g.NodeCount];
        StartNearCavityOf(g, ray, ray.X, sn == 0 ? ray.Y : ray.Y + sn * ((ray.Z - za) / cs));
    }
    StartOutside(ray, F(1));
}

// Below this half angle the cone's directions come from 1 - cos, formed without cancellation: a
// point source far up sees the aperture under an angle whose cosine rounds to 1.
constexpr long double kSmallConeHalfAngle = 1e-3L;

template <class F>
void LaunchConicalOf(const TTracerGeometry<F>& g, TTracerRay<F>& ray) {
    F yb = Param<F>(1);
    const F zb = Param<F>(2), w = Param<F>(3);
    // The apex from the axis keeps well inside a pinhole, not at its rim: the cone's rays spread
    // about it, and half of them would pass the rim.
    if (yb == 0) yb = std::min(OffAxisOf(g), g.NodeR[g.NodeCount] * F(1e-3L));
    // mu uniform in [cos(w/2), 1]: directions uniform in solid angle within the cone.
    const F half = w * F(Pi) / 360;
    F mu, st;
    if (std::fabs(half) < F(kSmallConeHalfAngle)) {
        // st = sqrt(om (2 - om)), taken from s rather than from om: for a point beyond about
        // 1e162 mm s^2 leaves double's range, and st would round to 0 with it.
        const F s = std::fabs(std::sin(half / 2));
        const F u = MTRandomOf<F>();
        const F om = 2 * s * s * u;  // 1 - mu
        mu = 1 - om;
        st = 2 * s * std::sqrt(u * (1 - s * s * u));
    } else {
        const F cmin = std::cos(half);
        mu = (cmin - 1) * MTRandomOf<F>() + 1;
        st = std::sqrt(1 - mu * mu);
    }
    const F phi = 2 * F(Pi) * MTRandomOf<F>();
    ray.DX = st * std::cos(phi);
    ray.DY = st * std::sin(phi);
    ray.DZ = -mu;
    // Start where the ray through the apex crosses the top of the cavity. A ray straight down
    // starts under the apex from any height, also one beyond the range (0 * INF otherwise).
    ray.Z = g.CavZMax;
    const F t = (g.CavZMax - zb) / ray.DZ;
    ray.X = st == 0 ? F(0) : ray.DX * t;
    ray.Y = st == 0 ? yb : ray.DY * t + yb;
    StartOutside(ray, F(1));
}

// A length in units no less than half of it: an infinite one (a value a dataset can hold, or one
// beyond double's range in the double tracer) takes the limit, as long as the unit.
template <class F>
F InUnitsOf(F length, F unit) {
    return std::isinf(length) ? std::copysign(F(1), length) : length / unit;
}

// A ray of a detector far from the cavity, from a uniform point of the detector's disk (radius
// rd about (0, yd) at the height h over the aperture plane) to a uniform aim in the aperture.
// Lengths are taken in units of half the detector's distance, so that no square leaves the range
// and a detector at an infinite height, or beside the axis, sends its rays in the limit
// direction. The weight cos^2 / d^2 is taken relative to that of a ray of the length d_ref =
// sqrt(h^2 + yd^2 + rd^2), between 0.7 and 1.5 times the distance, as long as the rays are: every
// ray of the condition shares that factor, the run divides its sums by the sum of the weights,
// and no weight underflows however wide the detector or however low it hangs. With cos = h / d
// it is (d_ref / d)^4.
template <class F>
void LaunchFromFarDetectorOf(const TTracerGeometry<F>& g, TTracerRay<F>& ray, F unit, F yd, F rd,
                             F h) {
    const F hs = InUnitsOf(h, unit), ys = InUnitsOf(yd, unit);
    const F rs = InUnitsOf(rd, unit);
    F px, py;
    RandomInDiskOf(px, py, F(1));
    F ax, ay;
    RandomInDiskOf(ax, ay, g.NodeR[g.NodeCount]);
    const F ex = ax / unit - rs * px, ey = ay / unit - (rs * py + ys);
    const F d2 = hs * hs + ex * ex + ey * ey;
    const F d = std::sqrt(d2);
    ray.DX = ex / d;
    ray.DY = ey / d;
    ray.DZ = -hs / d;
    // A height lost beside the distance still brings the ray down, grazing, as any height does.
    if (ray.DZ == 0) ray.DZ = -std::numeric_limits<F>::denorm_min();
    StartNearCavityOf(g, ray, ax, ay);
    const F ratio = (hs * hs + ys * ys + rs * rs) / d2;
    StartOutside(ray, ratio * ratio);
}

template <class F>
void LaunchIntegratedOf(const TTracerGeometry<F>& g, TTracerRay<F>& ray) {
    // Either sign of RD draws the same disk; its size alone draws the same rays.
    const F yd = Param<F>(1), rd = std::fabs(Param<F>(2));
    F h = Param<F>(3);
    if (h < g.DetectorHeightFloor) h = g.DetectorHeightFloor;
    const long n = g.NodeCount;
    const F ra = g.NodeR[n];
    ray.Z = g.NodeZ[n] + h;
    F v;
    if (h / ra > 2) {
        // A distant detector: aim at a uniform point of the aperture, weight cos^2 / d^2.
        // The reach is taken by halves, as two lengths within the range can sum past it;
        // halving is exact, and so are the units below.
        const F half = std::max(h / 2, std::fabs(yd) / 2 + rd / 2);
        if (IsFarSource(g, 2 * half)) return LaunchFromFarDetectorOf(g, ray, half, yd, rd, h);
        RandomInDiskOf(ray.X, v, rd);
        ray.Y = v + yd;
        F ax, ay;
        RandomInDiskOf(ax, ay, ra);
        const F ex = ax - ray.X, ey = ay - ray.Y;
        const F d2 = ex * ex + ey * ey + h * h;
        const F d = std::sqrt(d2);
        ray.DX = ex / d;
        ray.DY = ey / d;
        ray.DZ = -h / d;
        StartOutside(ray, ray.DZ * ray.DZ / d2);
        return;
    }
    // A near detector: a detector point and a cosine-weighted direction from it, drawn anew
    // together until the pair passes through the aperture. Keeping the point and redrawing only
    // the direction would count every point alike, however little of the aperture it sees; drawn
    // in pairs, each point counts by the aperture's share of its view, as the distant detector's
    // weights count it. The search ends with probability one (PrepareRun refuses a detector that
    // sees too little of the aperture for any run to end); a stop of the run ends it too.
    uint32_t tries = 0;
    do {
        if (++tries % kTriesPerStopLook == 0 && LaunchStopFlag &&
            LaunchStopFlag->load(std::memory_order_relaxed))
            throw TLaunchStopped();
        RandomInDiskOf(ray.X, v, rd);
        ray.Y = v + yd;
        F dx, dy, dz;
        CosineDirectionOf(dx, dy, dz);
        ray.DX = -dx;
        ray.DY = -dy;
        ray.DZ = -dz;
    } while (!InsideApertureOf(g, ray));
    StartOutside(ray, F(1));
}

template <class F>
void LaunchLocalHemisphericalOf(const TTracerGeometry<F>& g, TTracerRay<F>& ray) {
    const int64_t isf = Round(Shared.VCParams[4][Shared.CurVC]);
    if (isf < 0 || isf > TNodeReals::HighBound) RaiseRangeError();
    // The start point is found on the outline in extended precision (once per ray).
    Ray.RayX = 0;
    Ray.RayY = Shared.VCParams[3][Shared.CurVC];
    Ray.RayZ = Shared.VCParams[2][Shared.CurVC];
    Ray.CurSurface = static_cast<uint8_t>(isf);
    ProcessSingularity();
    ray.X = F(Ray.RayX);
    ray.Y = F(Ray.RayY);
    ray.Z = F(Ray.RayZ);
    ray.CurSurface = Ray.CurSurface;
    // Arriving against the normal makes the diffuse reflection send the ray over the wall's
    // hemisphere into the cavity.
    CurrentSurfaceNormalOf(g, ray);
    ray.DX = -ray.NormalX;
    ray.DY = -ray.NormalY;
    ray.DZ = -ray.NormalZ;
    ReflectDiffuseOf(ray);
    ray.Weight = 1;
}

// The routines on the shared area's ray, in extended precision.
template <void (*Launch)(const TTracerGeometry<Real>&, TTracerRay<Real>&)>
void LaunchShared() {
    TTracerRay<Real> ray = TracerRayOf<Real>(Ray);
    Launch(CurrentGeometry(), ray);
    StoreTracerRay(ray, Ray);
}

}  // namespace

TLaunchStop::TLaunchStop(const std::atomic<bool>& stop) : FFormer(LaunchStopFlag) {
    LaunchStopFlag = &stop;
}

TLaunchStop::~TLaunchStop() { LaunchStopFlag = FFormer; }

template <class F>
void LaunchOf(const TTracerGeometry<F>& g, TTracerRay<F>& ray) {
    switch (g.ViewIndex) {
        case 0:
            return LaunchNormalOf(g, ray);
        case 1:
            return LaunchDirectionalOf(g, ray);
        case 2:
            return LaunchConicalOf(g, ray);
        case 3:
            return LaunchIntegratedOf(g, ray);
        case 4:
            return LaunchLocalHemisphericalOf(g, ray);
        default:
            RaiseRangeError();
    }
}

template void LaunchOf(const TTracerGeometry<double>&, TTracerRay<double>&);
template void LaunchOf(const TTracerGeometry<Real>&, TTracerRay<Real>&);

void RandomInDisk(Real& x, Real& y, Real r) { RandomInDiskOf(x, y, r); }

void LaunchNormal() { LaunchShared<LaunchNormalOf<Real>>(); }
void LaunchDirectional() { LaunchShared<LaunchDirectionalOf<Real>>(); }
void LaunchConical() { LaunchShared<LaunchConicalOf<Real>>(); }
void LaunchIntegrated() { LaunchShared<LaunchIntegratedOf<Real>>(); }
void LaunchLocalHemispherical() { LaunchShared<LaunchLocalHemisphericalOf<Real>>(); }

TRayLauncher LauncherOfKind(long kind) {
    static const TCheckedArray<TRayLauncher, 0, 4> launchers = [] {
        TCheckedArray<TRayLauncher, 0, 4> a;
        a[0] = LaunchNormal;
        a[1] = LaunchDirectional;
        a[2] = LaunchConical;
        a[3] = LaunchIntegrated;
        a[4] = LaunchLocalHemispherical;
        return a;
    }();
    return launchers[kind];
}

void ProcessSingularity() {
    TSharedData& s = Shared;
    Real xi = PointXi(Ray.CurSurface, Ray.RayX, Ray.RayY, Ray.RayZ);
    if (xi / s.NodeXi[1] < 1e-6L) {
        xi += 1e-6L * s.NodeXi[1];  // at the start node: onto surface 1
    } else {
        bool onNode = false;
        for (long i = 1; i <= s.NodeCount; ++i) {
            const Real span = s.NodeXi[i] - s.NodeXi[i - 1];
            if (std::fabs((xi - s.NodeXi[i]) / span) < 1e-6L) {
                xi -= 1e-6L * span;  // back onto surface i
                onNode = true;
                break;
            }
        }
        if (!onNode) return;
    }

    Real z, y;
    int32_t surface = 0;
    if (!OutlinePointAtXi(xi, z, y, surface)) {
        ShowEngineMessage("Singularity processing failed\r" + XiOutsideMessage(xi));
        return;
    }
    if (surface < 0 || surface > TNodeReals::HighBound) RaiseRangeError();
    Ray.CurSurface = static_cast<uint8_t>(surface);
    Ray.RayZ = z;
    // Keep the old point's azimuth.
    Real angle;
    if (Ray.RayX != 0)
        angle = std::atan2(Ray.RayY, Ray.RayX);
    else
        angle = Ray.RayY >= 0 ? Pi / 2 : -Pi / 2;
    if (angle < 0) angle += 2 * Pi;
    Ray.RayX = y * std::cos(angle);
    Ray.RayY = y * std::sin(angle);
}
