#pragma once
// What the tracer works on, in the precision it traces in: the surfaces, wall properties and
// temperature points of the run, converted once from the shared area (which keeps its extended
// values), and the ray being traced. The run traces in double; extended reals give the reference
// the double tracer is measured against, and the routines that tests and the targeting view call
// one at a time work in extended precision on the shared area's ray.
#include <cstdint>
#include <string>

#include "engine/Global.h"

template <class F>
struct TTracerGeometry {
    static constexpr long kNodes = TNodeReals::Length;
    static constexpr long kTemps = TTempReals::Length;

    uint8_t NodeCount = 0;
    uint8_t ViewIndex = 0;
    F NodeZ[kNodes] = {}, NodeR[kNodes] = {}, NodeXi[kNodes] = {};
    F Emissivity[kNodes] = {}, Reflectivity[kNodes] = {}, Diffusity[kNodes] = {};
    uint8_t Kind[kNodes] = {};
    F Sign[kNodes] = {};
    F NormalX[kNodes] = {}, NormalY[kNodes] = {}, NormalZ[kNodes] = {};
    F RadialCos[kNodes] = {}, Slope2[kNodes] = {}, Z0[kNodes] = {}, Length[kNodes] = {};
    // Temperature points 1..TempPointCount at [0..TempPointCount-1]. The temperatures stay
    // extended in either precision: the radiance ratios set them against the extended reference,
    // and a wall at the reference must give exactly 1 there, whatever double makes of 4.2 K.
    uint8_t TempPointCount = 0;
    F TempXi[kTemps] = {};
    Real TempT[kTemps] = {};
    Real Tref = 0, Tbg = 0;
    F Threshold = 0;
    F CavZMax = 0, CavZRange = 0;
    // The widest radius of the generatrix: with CavZMax and the aperture plane it bounds the
    // cylinder that holds the cavity.
    F CavRMax = 0;
    // Roots nearer than this to a ray's point on a wall are that point (see Intersection.h).
    F RootTolerance = 0;
    // The least height over the aperture plane at which an Integrated condition's detector
    // hangs: its launch lifts a lower one there, and the check of near detectors takes its height
    // the same way, so that what the check accepts is what the launch traces.
    F DetectorHeightFloor = 0;

    // Takes every value from the shared area as it is now.
    void Load(const TSharedData& s);
};

// The ray being traced: TRayState's fields in the tracer's precision.
template <class F>
struct TTracerRay {
    F X = 0, Y = 0, Z = 0;
    F DX = 0, DY = 0, DZ = 0;
    F Weight = 0;
    uint8_t CurSurface = 0;
    F NormalX = 0, NormalY = 0, NormalZ = 0;
    Real HitT = 0;  // extended in either precision, as the geometry's temperatures
    F HitXiFraction = 0;
};

// The ray of the shared area (Ray) converted into the tracer's precision, and back.
template <class F>
TTracerRay<F> TracerRayOf(const TRayState& r) {
    TTracerRay<F> t;
    t.X = F(r.RayX), t.Y = F(r.RayY), t.Z = F(r.RayZ);
    t.DX = F(r.RayDX), t.DY = F(r.RayDY), t.DZ = F(r.RayDZ);
    t.Weight = F(r.RayWeight);
    t.CurSurface = r.CurSurface;
    t.NormalX = F(r.NormalX), t.NormalY = F(r.NormalY), t.NormalZ = F(r.NormalZ);
    t.HitT = r.CurHitT;
    t.HitXiFraction = F(r.HitXiFraction);
    return t;
}

template <class F>
void StoreTracerRay(const TTracerRay<F>& t, TRayState& r) {
    r.RayX = t.X, r.RayY = t.Y, r.RayZ = t.Z;
    r.RayDX = t.DX, r.RayDY = t.DY, r.RayDZ = t.DZ;
    r.RayWeight = t.Weight;
    r.CurSurface = t.CurSurface;
    r.NormalX = t.NormalX, r.NormalY = t.NormalY, r.NormalZ = t.NormalZ;
    r.CurHitT = t.HitT;
    r.HitXiFraction = t.HitXiFraction;
}

// The geometry of the run, loaded by PrepareRun (both precisions) and only read while rays are
// traced.
template <class F>
TTracerGeometry<F>& RunGeometry();
template <>
TTracerGeometry<double>& RunGeometry<double>();
template <>
TTracerGeometry<Real>& RunGeometry<Real>();

// The geometry of the shared area as it is now, reloaded at every call: for the routines called
// one at a time, which see every change a caller made to the area (this thread's own copy).
const TTracerGeometry<Real>& CurrentGeometry();

// Loads the run's geometry in both precisions from the shared area.
void LoadRunGeometry();

// False when the run's cavity is too large or too small for the double tracer (the hit search
// squares its lengths, which then leave double's range), lies too far along its axis for its
// size (its points round by more than the hit tolerance) or has a cone too steep for double
// (its slope squared is lost beside 1). Such a run is traced in extended precision.
bool DoubleHoldsRunGeometry();

// False, with a message, when the run's cavity lies so far along its axis, for its size, or has a
// cone so steep, that even the extended tracer cannot tell its walls apart. Call after
// LoadRunGeometry.
bool CheckRunGeometryTraceable(std::string& message);
