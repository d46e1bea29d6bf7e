#include "engine/Reflection.h"

#include <cmath>

#include "engine/EngineMessages.h"
#include "engine/MT19937.h"
#include "engine/Preprocess.h"

// The bounce routines below work on local copies of the ray and the normal and write the ray
// once: reals kept in registers rather than stored and reloaded between every step.

[[noreturn]] void RaiseZeroNorm(long surface) {
    throw EEngineError("Norm = 0; isf = " + std::to_string(surface));
}

namespace {

template <class F>
struct TVec {
    F x, y, z;
};

template <class F>
inline TVec<F> Cross(const TVec<F>& a, const TVec<F>& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// An axis perpendicular to n for a direction that arrives straight against it: n with its
// smallest component (x, then y, then z on ties) replaced by 1, crossed with n.
template <class F>
TVec<F> AuxiliaryAxis(const TVec<F>& n, uint8_t surface) {
    TVec<F> h = n;
    F smallest = 1;
    F* pick = nullptr;
    if (std::fabs(h.x) < smallest) {
        smallest = std::fabs(h.x);
        pick = &h.x;
    }
    if (std::fabs(h.y) < smallest) {
        smallest = std::fabs(h.y);
        pick = &h.y;
    }
    if (std::fabs(h.z) < smallest) {
        smallest = std::fabs(h.z);
        pick = &h.z;
    }
    if (pick)
        *pick = 1;
    else
        ShowEngineMessage("Fignya kakaya-to!");
    TVec<F> t = Cross(h, n);
    NormalizeVectorOn(t.x, t.y, t.z, surface);
    return t;
}

[[gnu::cold]] void ReportZeroNormal(long i) {
    ShowEngineMessage("Norm of normal = 0; isf =" + std::to_string(i));
}

// SurfaceNormal on (n.x, n.y, n.z), which come in as the surface's stored normal; i is in range.
// `surface` is the ray's, which a zero vector names.
template <class F>
inline void NormalAt(const TTracerGeometry<F>& g, long i, F x, F y, TVec<F>& n, uint8_t surface) {
    switch (g.Kind[i]) {
        case SurfCone: {
            // A point on the axis takes the diagonal radial direction.
            if (x == 0 && y == 0) x = y = F(1e-9L);
            const F rho = std::sqrt(x * x + y * y);
            const F sign = g.Sign[i];
            const F radialCos = g.RadialCos[i];
            n.x = sign * x * radialCos / rho;
            n.y = sign * y * radialCos / rho;
            break;
        }
        case SurfCylinder: {
            // The normalisation below divides by the radius.
            const F sign = g.Sign[i];
            n.x = sign * x;
            n.y = sign * y;
            break;
        }
        case SurfDisk:
            n.x = 0;
            n.y = 0;
            break;
        default:
            break;  // no surface: the radial part keeps its previous value
    }
    n.z = g.NormalZ[i];
    if (n.x * n.x + n.y * n.y + n.z * n.z == 0) [[unlikely]] {
        ReportZeroNormal(i);
        return;
    }
    NormalizeVectorOn(n.x, n.y, n.z, surface);
}

inline long CheckedSurface(long i) {
    if (i < TNodeReals::LowBound || i > TNodeReals::HighBound) RaiseRangeError();
    return i;
}

// The normal of the current surface at the ray's point, evaluated from the surface's own normal
// (which stays as preprocessing left it, so that no ray depends on the rays before it) and kept
// with the ray.
template <class F>
inline TVec<F> StoreCurrentNormal(const TTracerGeometry<F>& g, TTracerRay<F>& ray) {
    const long c = CheckedSurface(ray.CurSurface);
    TVec<F> n{g.NormalX[c], g.NormalY[c], g.NormalZ[c]};
    NormalAt(g, c, ray.X, ray.Y, n, ray.CurSurface);
    ray.NormalX = n.x;
    ray.NormalY = n.y;
    ray.NormalZ = n.z;
    return n;
}

// ToSurfaceFrame of l about the normal n stored with the current surface, for the direction d.
template <class F>
inline TVec<F> FrameToGlobal(const TVec<F>& n, const TVec<F>& d, const TVec<F>& l,
                             uint8_t surface) {
    const F cosND = n.x * d.x + n.y * d.y + n.z * d.z;
    TVec<F> t1, t2;
    // Straight against the normal, or along it (a wall met from behind): the direction gives no
    // tangent axis, and along the normal 1 - c^2 would be 0 (or below it by rounding) and the
    // tangents 0 / 0.
    const F near = F(1e-9L);
    if (std::fabs(cosND + 1) < near || std::fabs(cosND - 1) < near) [[unlikely]] {
        t1 = AuxiliaryAxis(n, surface);
        t2 = Cross(n, t1);
    } else if (std::fabs(cosND) < near) [[unlikely]] {  // grazing: already tangent
        t1 = d;
        t2 = Cross(n, d);
    } else {
        const F sn = std::sqrt(1 - cosND * cosND);
        t1 = {(d.x - cosND * n.x) / sn, (d.y - cosND * n.y) / sn, (d.z - cosND * n.z) / sn};
        const TVec<F> nd = Cross(n, d);
        t2 = {nd.x / sn, nd.y / sn, nd.z / sn};
    }
    return {l.x * t1.x + l.y * t2.x + l.z * n.x, l.x * t1.y + l.y * t2.y + l.z * n.y,
            l.x * t1.z + l.y * t2.z + l.z * n.z};
}

// The normal last evaluated at the ray's point.
template <class F>
inline TVec<F> StoredNormal(const TTracerRay<F>& ray) {
    return {ray.NormalX, ray.NormalY, ray.NormalZ};
}

template <class F>
inline void SetDirection(TTracerRay<F>& ray, const TVec<F>& d) {
    ray.DX = d.x;
    ray.DY = d.y;
    ray.DZ = d.z;
}

template <class F>
inline void MirrorAbout(TTracerRay<F>& ray, const TVec<F>& n) {
    TVec<F> d{ray.DX, ray.DY, ray.DZ};
    const F dn2 = 2 * (d.x * n.x + d.y * n.y + d.z * n.z);
    d.x -= dn2 * n.x;
    d.y -= dn2 * n.y;
    d.z -= dn2 * n.z;
    NormalizeVectorOn(d.x, d.y, d.z, ray.CurSurface);
    SetDirection(ray, d);
}

}  // namespace

template <class F>
void CosineDirectionOf(F& x, F& y, F& z) {
    // A uniform point of the unit disk lifted onto the hemisphere is cosine-distributed.
    F r2;
    do {
        x = 2 * MTRandomOf<F>() - 1;
        y = 2 * MTRandomOf<F>() - 1;
        r2 = x * x + y * y;
    } while (!(r2 < 1));
    z = std::sqrt(1 - x * x - y * y);
}

template <class F>
void ReflectDiffuseOf(TTracerRay<F>& ray) {
    TVec<F> l;
    CosineDirectionOf(l.x, l.y, l.z);
    TVec<F> d = FrameToGlobal(StoredNormal(ray), {ray.DX, ray.DY, ray.DZ}, l, ray.CurSurface);
    NormalizeVectorOn(d.x, d.y, d.z, ray.CurSurface);
    SetDirection(ray, d);
}

template <class F>
void ReflectSpecularAtEvaluatedNormalOf(const TTracerGeometry<F>& g, TTracerRay<F>& ray) {
    const long c = CheckedSurface(ray.CurSurface);
    const uint8_t kind = g.Kind[c];
    // On the axis a cylinder's normal is 0 and every evaluation reports it: evaluate again there.
    const bool same = kind == SurfDisk || (kind == SurfCylinder && !(ray.X == 0 && ray.Y == 0));
    if (same)
        MirrorAbout(ray, StoredNormal(ray));
    else
        MirrorAbout(ray, StoreCurrentNormal(g, ray));
}

template <class F>
void CurrentSurfaceNormalOf(const TTracerGeometry<F>& g, TTracerRay<F>& ray) {
    StoreCurrentNormal(g, ray);
}

template void CosineDirectionOf(double&, double&, double&);
template void CosineDirectionOf(Real&, Real&, Real&);
template void ReflectDiffuseOf(TTracerRay<double>&);
template void ReflectDiffuseOf(TTracerRay<Real>&);
template void ReflectSpecularAtEvaluatedNormalOf(const TTracerGeometry<double>&,
                                                 TTracerRay<double>&);
template void ReflectSpecularAtEvaluatedNormalOf(const TTracerGeometry<Real>&, TTracerRay<Real>&);
template void CurrentSurfaceNormalOf(const TTracerGeometry<double>&, TTracerRay<double>&);
template void CurrentSurfaceNormalOf(const TTracerGeometry<Real>&, TTracerRay<Real>&);

// The routines on the shared area's ray, in extended precision.

void SurfaceNormal(long i, Real x, Real y, Real z, Real& nx, Real& ny, Real& nz) {
    (void)z;  // surfaces of revolution: the normal depends on the radial position only
    TVec<Real> n{nx, ny, nz};
    NormalAt(CurrentGeometry(), CheckedSurface(i), x, y, n, Ray.CurSurface);
    nx = n.x;
    ny = n.y;
    nz = n.z;
}

void CurrentSurfaceNormal() {
    TTracerRay<Real> ray = TracerRayOf<Real>(Ray);
    StoreCurrentNormal(CurrentGeometry(), ray);
    StoreTracerRay(ray, Ray);
}

void CosineDirection(Real& x, Real& y, Real& z) { CosineDirectionOf(x, y, z); }

void ToSurfaceFrame(Real& ox, Real& oy, Real& oz, Real lx, Real ly, Real lz) {
    const TTracerRay<Real> ray = TracerRayOf<Real>(Ray);
    const TVec<Real> o =
        FrameToGlobal(StoredNormal(ray), {ray.DX, ray.DY, ray.DZ}, {lx, ly, lz}, ray.CurSurface);
    ox = o.x;
    oy = o.y;
    oz = o.z;
}

void ReflectDiffuse() {
    TTracerRay<Real> ray = TracerRayOf<Real>(Ray);
    ReflectDiffuseOf(ray);
    StoreTracerRay(ray, Ray);
}

void ReflectSpecular() {
    TTracerRay<Real> ray = TracerRayOf<Real>(Ray);
    MirrorAbout(ray, StoreCurrentNormal(CurrentGeometry(), ray));
    StoreTracerRay(ray, Ray);
}

void ReflectSpecularAtEvaluatedNormal() {
    TTracerRay<Real> ray = TracerRayOf<Real>(Ray);
    ReflectSpecularAtEvaluatedNormalOf(CurrentGeometry(), ray);
    StoreTracerRay(ray, Ray);
}
