#include "engine/TracerState.h"

#include <algorithm>
#include <cmath>

#include "engine/Intersection.h"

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
    CavRMax = 0;
    for (long i = 0; i <= NodeCount + 1 && i < kNodes; ++i)
        if (NodeR[i] > CavRMax) CavRMax = NodeR[i];
    // The tolerance holds for cavities a millimetre across and more, well above the rounding of
    // their points. A smaller cavity takes it in proportion to its own extent, wherever it lies
    // on its axis: held fixed, it would pass over the walls near an apex, which a smaller cavity
    // brings closer than the tolerance, and a ray would see the cavity other than the same
    // cavity larger.
    const F size = std::max(CavRMax, CavZRange);
    RootTolerance = F(HitTolerance) * (size > 0 && size < 1 ? size : F(1));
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
// and report an effective emissivity of 0 as a result.
constexpr Real kDoubleOffsetSizes = 1e6L;
constexpr Real kExtendedOffsetSizes = 1e13L;
bool RunOffsetTraceable = true;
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
                     offset <= kDoubleOffsetSizes * span;
    RunOffsetTraceable = offset <= kExtendedOffsetSizes * span;
}

bool CheckRunGeometryOffset(std::string& message) {
    if (RunOffsetTraceable) return true;
    message =
        "The cavity lies too far along its axis for its size: its points would round by more "
        "than the rays can tell apart. Move the cavity nearer the origin";
    return false;
}

bool DoubleHoldsRunGeometry() { return DoubleHoldsRun; }
