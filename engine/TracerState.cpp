#include "engine/TracerState.h"

#include <algorithm>
#include <cmath>

#include "engine/Intersection.h"
#include "engine/Preprocess.h"

namespace {
// The floor under a detector's height: above the aperture plane, for cavities a millimetre
// across and more.
constexpr Real kDetectorHeightFloor = 1e-9L;

// A length chosen for cavities a millimetre across and more, taken in proportion to a smaller
// cavity's span (the larger of its widest radius and its length), so that a ray sees a tiny
// cavity as it sees the same cavity larger.
template <class F>
F ScaledToCavity(F length, F span) {
    return span > 0 && span < 1 ? length * span : length;
}
}  // namespace

template <class F>
void TTracerGeometry<F>::Load(const TSharedData& s) {
    NodeCount = s.NodeCount;
    ViewIndex = s.CurViewIndex;
    for (long i = 0; i < kNodes; ++i) {
        NodeZ[i] = F(s.NodeZ.Data()[i]);
        NodeR[i] = F(s.NodeR.Data()[i]);
        NodeXi[i] = F(s.NodeXi.Data()[i]);
        Emissivity[i] = F(s.SurfEmissivity.Data()[i]);
        Reflectivity[i] = F(s.SurfReflectivity.Data()[i]);
        Diffusity[i] = F(s.SurfDiffusity.Data()[i]);
        Kind[i] = s.SurfKind.Data()[i];
        Sign[i] = F(s.SurfSign.Data()[i]);
        NormalX[i] = F(s.SurfNormalX.Data()[i]);
        NormalY[i] = F(s.SurfNormalY.Data()[i]);
        NormalZ[i] = F(s.SurfNormalZ.Data()[i]);
        RadialCos[i] = F(s.SurfRadialCos.Data()[i]);
        Slope2[i] = F(s.SurfSlope2.Data()[i]);
        Z0[i] = F(s.SurfZ0.Data()[i]);
        Length[i] = F(s.SurfLength.Data()[i]);
    }
    TempPointCount = s.TempPointCount;
    for (long j = 0; j < kTemps; ++j) {
        TempXi[j] = F(s.TempPointXi.Data()[j]);
        TempT[j] = s.TempPointT.Data()[j];
    }
    Tref = s.CurTref;
    Tbg = s.CurTbg;
    Threshold = F(s.CurThreshold);
    CavZMax = F(s.CavZMax);
    CavZRange = F(s.CavZRange);
    // The widest radius and the span are found in extended precision: rounding is monotone, so
    // the widest radius in the tracer's precision is the same, and the floor below is the same
    // in both tracers.
    Real rMax = 0;
    for (long i = 0; i <= NodeCount + 1 && i < kNodes; ++i)
        rMax = std::max(rMax, s.NodeR.Data()[i]);
    CavRMax = F(rMax);
    const Real span = std::max(rMax, s.CavZRange);
    // The tolerance holds for cavities a millimetre across and more, well above the rounding of
    // their points. A smaller cavity takes it in proportion to its own extent, wherever it lies
    // on its axis: held fixed, it would pass over the walls near an apex, which a smaller cavity
    // brings closer than the tolerance. A long thin cavity takes it from its width, not its
    // length: a ray crosses it from wall to wall within its width, and a tolerance as wide as
    // the tube would pass over the wall across.
    RootTolerance = ScaledToCavity(F(HitTolerance), F(std::min(span, rMax)));
    // Fixed, the floor would lift a detector low over a tiny cavity thousands of its sizes up,
    // where it no longer sees the cavity as from its own height. It is scaled in extended
    // precision, so that the double launch lifts a detector exactly where the check of near
    // detectors (which reads the extended geometry) takes it lifted.
    DetectorHeightFloor = F(ScaledToCavity(kDetectorHeightFloor, span));
}

template struct TTracerGeometry<double>;
template struct TTracerGeometry<Real>;

namespace {
TTracerGeometry<double> RunGeometryDouble;
TTracerGeometry<Real> RunGeometryExtended;
bool DoubleHoldsRun = true;
// Lengths from the first to the second keep their squares, and sums and products of a few of
// them, within double's normal range.
constexpr Real kDoubleLengthLow = 1e-150L;
constexpr Real kDoubleLengthLimit = 1e150L;
// A cavity's points round by their distance from the origin times the precision. Up to this many
// of its own sizes from the origin, double rounds them by far less than the hit tolerance; beyond
// it the run is traced extended, and beyond the second not at all: the rays would pass its walls
// and report an effective emissivity of 0 as a result. Extended rounds them at the second by a
// tenth of the millionth of a size that keeps a ray along the axis off it; a few times farther
// the rounding is as large, and such rays see the apex wrong.
constexpr Real kDoubleOffsetSizes = 1e6L;
constexpr Real kExtendedOffsetSizes = 1e12L;
bool RunOffsetTraceable = true;
// The cone's terms take its slope squared beside 1 (1 + s2): a cone steeper than the first (its
// radius changing by less than a millionth of its height) keeps too little of it in double, and
// a ray down a long thin cone would meet no wall, so it is traced extended; beyond the second
// (some 1.4e8 heights to a radius) extended loses it too, and the run is not traced at all.
constexpr Real kDoubleSteepestSlope2 = 1e-12L;
constexpr Real kExtendedSteepestSlope2 = 5e-17L;
bool RunSlopesTraceable = true;
// A cone whose radius changes by less than this part of its radius is a cylinder to the rays.
// Losing its slope squared beside 1 costs only what it costs a cylinder: a ray parallel to the
// axis meets neither. The rays it would have met run between its two radii, a band of this part
// of its width; a long thin cone, whose radius changes by a part of 1, keeps them in its bore.
constexpr Real kNearCylinderRadiusChange = 1e-6L;

bool HasConeSteeperThan(const TTracerGeometry<Real>& g, Real slope2) {
    for (long i = 1; i <= g.NodeCount + 1 && i < g.kNodes; ++i) {
        if (g.Kind[i] != SurfCone || g.Slope2[i] >= slope2) continue;
        const Real dR = std::fabs(g.NodeR[i] - g.NodeR[i - 1]);
        if (dR > kNearCylinderRadiusChange * std::max(g.NodeR[i], g.NodeR[i - 1])) return true;
    }
    return false;
}

// Whether every cone on the axis passes `pred(height, radius change, offset)`. A first radius of
// 0 keeps a ray along the axis on it, where no height is to be told apart.
template <class Pred>
bool EveryConeOnTheAxis(const TTracerGeometry<Real>& g, Pred pred) {
    if (!(g.NodeR[1] > 0)) return true;
    for (long i = 1; i <= g.NodeCount + 1 && i < g.kNodes; ++i) {
        if (g.Kind[i] != SurfCone || (g.NodeR[i] != 0 && g.NodeR[i - 1] != 0)) continue;
        const Real dZ = std::fabs(g.NodeZ[i] - g.NodeZ[i - 1]);
        const Real dR = std::fabs(g.NodeR[i] - g.NodeR[i - 1]);
        if (!pred(dZ, dR, std::max(std::fabs(g.NodeZ[i]), std::fabs(g.NodeZ[i - 1])))) return false;
    }
    return true;
}

// Whether the points of the cavity lie within this many of their sizes from the origin, a size
// being what the rays must tell apart there. For the cavity as a whole it is its larger extent.
// A ray along the axis runs a millionth of the first radius off it, and meets a cone on the axis
// at that radius times the cone's height per radius above its apex: a flat wide cone brings
// that height far below its width, and the rounding of its own points along the axis must stay
// below it as that of a cavity as tall as wide stays below the offset.
bool OffsetWithin(const TTracerGeometry<Real>& g, Real span, Real offset, Real sizes) {
    return offset <= sizes * span && EveryConeOnTheAxis(g, [&](Real dZ, Real dR, Real coneOffset) {
               return coneOffset <= sizes * (g.NodeR[1] * dZ / dR);
           });
}

// Whether a ray along the axis, from above the cavity, tells apart the walls of a cone on the
// axis: it meets such a cone at a millionth of the first radius over the slope above its apex,
// and its point there rounds by the length it came times the precision over the slope squared
// (the cone's terms take the slope squared beside 1). Within this many of their sizes, a size
// being the first radius times the slope, the rounding stays below that height as it does for a
// cavity as wide as tall within the offset limit. A narrow well under a wide cavity lies beyond
// it in double, where such a ray passed below the well's apex and met nothing.
bool AxisConesWithin(const TTracerGeometry<Real>& g, Real span, Real sizes) {
    return EveryConeOnTheAxis(
        g, [&](Real dZ, Real dR, Real) { return span <= sizes * (g.NodeR[1] * dR / dZ); });
}

thread_local TTracerGeometry<Real> CurrentGeometryExtended;
}  // namespace

template <>
TTracerGeometry<double>& RunGeometry<double>() {
    return RunGeometryDouble;
}
template <>
TTracerGeometry<Real>& RunGeometry<Real>() {
    return RunGeometryExtended;
}

const TTracerGeometry<Real>& CurrentGeometry() {
    CurrentGeometryExtended.Load(Shared);
    return CurrentGeometryExtended;
}

void LoadRunGeometry() {
    RunGeometryDouble.Load(Shared);
    RunGeometryExtended.Load(Shared);
    const TTracerGeometry<Real>& g = RunGeometryExtended;
    const Real size = std::max({g.CavRMax, std::fabs(g.CavZMax), g.CavZRange});
    // A cavity, or an aperture, too small for double is traced extended, as a too large one is:
    // the squares of its lengths would leave double's normal range and lose its shape.
    const Real extent = std::min(std::max(g.CavRMax, g.CavZRange), g.NodeR[g.NodeCount]);
    const Real span = std::max(g.CavRMax, g.CavZRange);
    const Real offset = std::max(std::fabs(Shared.CavZMin), std::fabs(Shared.CavZMax));
    DoubleHoldsRun = size <= kDoubleLengthLimit && extent >= kDoubleLengthLow &&
                     OffsetWithin(g, span, offset, kDoubleOffsetSizes) &&
                     AxisConesWithin(g, span, kDoubleOffsetSizes) &&
                     !HasConeSteeperThan(g, kDoubleSteepestSlope2);
    RunOffsetTraceable = OffsetWithin(g, span, offset, kExtendedOffsetSizes);
    RunSlopesTraceable = !HasConeSteeperThan(g, kExtendedSteepestSlope2);
}

bool CheckRunGeometryTraceable(std::string& message) {
    if (!RunOffsetTraceable) {
        message =
            "The cavity lies too far along its axis for its size: its points would round by "
            "more than the rays can tell apart. Move the cavity nearer the origin";
        return false;
    }
    if (!RunSlopesTraceable) {
        message =
            "A cone of the cavity is too steep: its radius changes by too little along its "
            "height for the rays to tell it from a cylinder. Make it a cylinder, or less steep";
        return false;
    }
    return true;
}

bool DoubleHoldsRunGeometry() { return DoubleHoldsRun; }
