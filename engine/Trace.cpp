#include "engine/Trace.h"

#include "engine/ConditionTrace.h"
#include "engine/Intersection.h"
#include "engine/Launchers.h"
#include "engine/MT19937.h"
#include "engine/Radiance.h"
#include "engine/Reflection.h"
#include "engine/TracerState.h"

namespace {

constexpr uint8_t kLocalHemispherical = 4;

template <class F>
thread_local TRaySpectrum<F> RaySpectrum;

// What the wall hit at the ray's point gives, then the ray's reflection off it: emission of the
// wall at its temperature weighted by what is left of the ray, the weight loss, and a diffuse or
// specular new direction drawn against the wall's diffusity. The isothermal sum gains the same
// amount at every wavelength, so it is kept once (`iso`) and spread over the wavelengths when the
// ray ends: the same additions in the same order give the same value at every k. The radiance
// ratios are taken after the reflection: nothing of either feeds the other and the reflection
// leads to the next hit search, so the processor can overlap the slow exponentials with it. A wall
// that emits nothing (emissivity 0) adds nothing and asks for no ratios: a hot mirror must not
// set the scale of a wavelength whose sums hold only what colder walls emit.
template <class F>
inline void Bounce(const TTracerGeometry<F>& g, TTracerRay<F>& ray, F& w, F& iso,
                   TRaySpectrum<F>& spectrum) {
    const long c = ray.CurSurface;
    CurrentSurfaceNormalOf(g, ray);
    HitTemperatureOf(g, ray);
    const F e = g.Emissivity[c];
    const F ew = e * w;
    w = w * g.Reflectivity[c];
    if (MTRandomOf<F>() <= g.Diffusity[c])
        ReflectDiffuseOf(ray);
    else
        ReflectSpecularAtEvaluatedNormalOf(g, ray);
    iso += ew;
    if (ew != 0) spectrum.Add(RadianceRatios.At(ray.HitT), ew);
}

template <class F>
bool TraceRayOf(const TTracerGeometry<F>& g, std::string& message) {
    if (!message.empty()) message.clear();
    if (Shared.WavelengthCount > TSpectrum::HighBound) RaiseRangeError();
    const int count = Shared.WavelengthCount + 1;
    TRaySpectrum<F>& spectrum = RaySpectrum<F>;
    spectrum.Start(count);
    RadianceRatios.Prepare();

    TTracerRay<F> ray = TracerRayOf<F>(Ray);
    LaunchOf(g, ray);
    const bool fromWall = g.ViewIndex == kLocalHemispherical;
    if (!fromWall && !InsideApertureOf(g, ray)) {
        StoreTracerRay(ray, Ray);
        message = SOutOfAperture;
        return false;
    }
    if (!fromWall) EnterThroughApertureOf(g, ray);

    F w = ray.Weight;
    F iso = 0;
    if (fromWall) {
        // The start point is the first hit, the ray arriving against its launched direction.
        ray.DX = -ray.DX;
        ray.DY = -ray.DY;
        ray.DZ = -ray.DZ;
        Bounce(g, ray, w, iso, spectrum);
    }
    while (w / ray.Weight > g.Threshold) {
        if (!FindFirstHitOf(g, ray)) {
            // Escaped through the aperture: it brings the background's radiance.
            if (g.Tbg > 0) spectrum.Add(RadianceRatios.At(g.Tbg, 1), w);
            break;
        }
        Bounce(g, ray, w, iso, spectrum);
    }
    StoreTracerRay(ray, Ray);
    Real* isoSums = Ray.RaySums[0].Data();
    for (int k = 0; k < count; ++k) isoSums[k] = iso;
    spectrum.Finish(Ray.RaySums[1].Data(), Ray.RaySumLogScale.Data());
    return true;
}

}  // namespace

bool RunTracedInDouble() { return !RunOptions.Extended && DoubleHoldsRunGeometry(); }

bool TraceRay(std::string& message) {
    if (!RunTracedInDouble()) return TraceRayOf(RunGeometry<Real>(), message);
    return TraceRayOf(RunGeometry<double>(), message);
}

bool TraceFirstBounce(Real& x0, Real& y0, Real& z0, Real& x1, Real& y1, Real& z1,
                      std::string& message) {
    TSharedData& s = Shared;
    message.clear();
    try {
        s.RayLauncher();
    } catch (const EEngineError& e) {
        message = e.Message();  // a degenerate geometry met by the launch
        return false;
    }
    x0 = Ray.RayX;
    y0 = Ray.RayY;
    z0 = Ray.RayZ;
    if (s.CurViewIndex != kLocalHemispherical) {
        if (!InsideAperture()) {
            message = SOutOfAperture;
            return false;
        }
        TTracerRay<Real> ray = TracerRayOf<Real>(Ray);
        EnterThroughApertureOf(CurrentGeometry(), ray);
        StoreTracerRay(ray, Ray);
        if (!FindFirstHit()) {
            message = SNoFirstBounce;
            return false;
        }
    } else {
        FindNextHit();
    }
    x1 = Ray.RayX;
    y1 = Ray.RayY;
    z1 = Ray.RayZ;
    return true;
}
