#pragma once
// The wall temperature along the generatrix and the relative spectral radiance of Planck's law
// (without its constant factors: only ratios at one wavelength, or of fourth powers for the
// total, enter the results).
#include <cstdint>

#include "engine/Global.h"
#include "engine/TracerState.h"

// Second radiation constant, m K.
inline constexpr Real RadiationC2 = 0.014387752L;

// Relative arc length Xi of the point (x, y, z) of surface i >= 1, clamped to 0..1.
Real PointXi(long i, Real x, Real y, Real z);

// CurHitT := wall temperature at the ray's point on CurSurface, interpolated linearly in Xi
// between the temperature points. No points: the cavity is isothermal at CurTref. A point before
// the first or after the last temperature point takes that end point's temperature. The surfaces
// must be preprocessed (it takes the segment lengths from there).
void HitTemperature();
// HitTemperature in the tracer's precision: sets the ray's HitT (and HitXiFraction).
template <class F>
void HitTemperatureOf(const TTracerGeometry<F>& g, TTracerRay<F>& ray);

// Planck's radiance at temperature T (K) and wavelength lambda (micrometres) without constant
// factors: 1 / (exp(x) - 1) with x = c2 / (lambda T), Wien's exp(-x) above x = 500 so that nothing
// overflows; T^4 for lambda = 0 (the total).
Real RelativeRadiance(Real T, Real lambda);

// The radiance ratios at one temperature, per wavelength k = 0..Count-1 either in double
// (Fast[j] for wavelength FastIndex[j]) or, where double cannot hold the ratio over the run's
// temperatures, in extended precision (Wide[j] for wavelength WideIndex[j]).
struct TRatioView {
    const double* Fast;
    const uint8_t* FastIndex;
    int FastCount;
    const Real* Wide;
    const uint8_t* WideIndex;
    int WideCount;
    uint32_t Split;  // changes whenever the wavelengths are split anew or a scale is raised
    // The weights between which a double lane's ratio times the weight is a normal double, and
    // the most a ray's weights in the double lanes may add up to and leave room for its sums; a
    // weight outside takes the ratios to extended precision.
    double FastWeightLow = 0, FastWeightHigh = 1e308;
    // By wavelength: the natural logarithm of the factor its ratios stand scaled down by, less
    // the reference's exponent c2 / (lambda Tref), which can be far too large to keep the walls'
    // exponents beside it (only extended lanes are ever scaled, and a scaled one's is never 0);
    // null where the run scales none.
    const Real* LogScale = nullptr;
};

// What one ray picks up at every wavelength: ratio[k] * w summed over its hits, kept in the
// order of the view's lanes so that the double lanes add as one vector operation, and written
// out by wavelength when the ray ends. Every term sums in the tracer's precision (a ray's few
// dozen terms lose nothing that shows against its Monte Carlo error), as the isothermal sum
// does, so that walls at the reference temperature (every ratio 1) give exactly the isothermal
// result; only a product of ratio and weight beyond double's normal range sums in extended
// precision.
// A scale raised during the ray takes the hits summed before it along (see ScaledSum.h).
template <class F>
class TRaySpectrum {
public:
    void Start(int count);
    void Add(const TRatioView& v, F w);
    // sums[k] e^logScales[k] for k = 0..count-1: what the ray picked up at wavelength k.
    void Finish(Real* sums, Real* logScales) const;

private:
    void Flush();
    Real FastSum(int j) const;  // fast lane j's sum, with what it could not hold

    int FCount = 0;
    bool FStarted = false;  // a split has been taken over
    bool FScaled = false;   // and it scales some wavelengths
    uint32_t FSplit = 0;
    // The lanes of the split the sums follow, copied: a new split rewrites the view's arrays.
    uint8_t FFastIndex[TSpectrum::Length] = {};
    uint8_t FWideIndex[TSpectrum::Length] = {};
    Real FWideScale[TSpectrum::Length] = {};  // the log scale of each extended lane's sum
    int FFastCount = 0, FWideCount = 0;
    bool FFlushed = false;  // the split changed during the ray: earlier hits are in FByWavelength
    double FFastWeightSum = 0;  // the weights summed in FFast (the double tracer's)
    alignas(64) F FFast[TSpectrum::Length] = {};
    F FWide[TSpectrum::Length] = {};
    // The products of ratio and weight that F cannot hold (the fast lanes' only once one came).
    bool FFastBeyondUsed = false;
    Real FFastBeyond[TSpectrum::Length] = {};
    Real FWideBeyond[TSpectrum::Length] = {};
    Real FByWavelength[TSpectrum::Length] = {};
    Real FByWavelengthScale[TSpectrum::Length] = {};
};

// RelativeRadiance(T, CurWavelengths[k]) / RelativeRadiance(CurTref, CurWavelengths[k]) for
// k = 0..WavelengthCount, without forming either radiance, so that no wavelength from 0.01 to
// 1000 µm and no temperature above 0 over- or underflows where the ratio itself is representable.
// A temperature equal to CurTref gives exactly 1 at a wavelength that is not scaled (below). The
// tracer sums these ratios.
//
// Where the ratios of a run's temperatures (reference, temperature points, background) at a
// wavelength span more than e^11000 either way from 1 (a short wavelength under a cold reference
// beside a hot wall or background, or under a hot one beside cold walls) no one factor serves
// every sum: what a viewing condition picks up may be the cold walls alone or the hot room alone.
// Such a wavelength's ratios are scaled down by a factor taken from the hits themselves: the
// first hit of a block of rays puts its ratio at e^5500, and a hit more than e^11000 above the
// scale raises it so again (TRatioView::LogScale); the sums carry their scale, so the radiance
// temperature is formed from the logarithm of the scaled sum plus the scale. The scale is kept
// less c2 / (lambda Tref), so that a wall's exponent is not lost beside a far colder reference's.
//
// Where the exponent c2 / (lambda T) stays within the double kernel's domain for every
// temperature of the run (the lowest of Tref, the temperature points and the background decides
// it, once per run) and the ratios of the hottest and coldest of them stay well inside double's
// range, the ratio is evaluated in double by Expm1Kernel, the same bits on every
// processor and about 1e-13 relatively from the extended value at worst; the total and the
// other wavelengths (very short ones at low temperature) keep the extended computation.
class TRadianceRatios {
public:
    // Rebuilds the reference values when CurTref, the wavelengths or the run's lowest
    // temperature changed since the last call.
    void Prepare();
    // The ratios at temperature T. Each slot keeps its last temperature's ratios, so an
    // isothermal wall costs nothing after its first hit; the tracer keeps the walls in slot 0 and
    // the background in slot 1. A T below the run's temperatures widens the split first. A
    // scaled wavelength takes or raises its scale here: ask only for a hit that adds to a sum.
    TRatioView At(Real T, int slot = 0);
    // Forgets the scales taken, so that the next hit takes them anew: each block of rays starts
    // so, and its sums do not depend on the blocks its thread traced before.
    void ResetScales();
    int Count() const { return FCount; }
    // Every wavelength through the extended computation (the reference the double path is
    // measured against).
    void SetAllExtended(bool all);

private:
    void Split(Real tmin);
    bool FitsDouble(int k, Real tmin, Real cold, Real hot, Real& lnLow, Real& lnHigh) const;
    void FillWide(Real T, Real* ratios);
    void TakeScale(int k, Real lnRatio);

    bool FAllExtended = false;
    uint32_t FSplitCount = 0;
    Real FTref = -1;
    Real FTmin = -1;  // the lowest temperature the split was made for
    // The run's temperatures the wavelengths to scale were chosen for: the hottest and the
    // coldest of the walls and background.
    Real FThot = -1, FTcold = -1;
    int FCount = 0;
    Real FLambda[TSpectrum::Length] = {};
    // The double lanes: lambda in metres, expm1 at Tref, the wavelength's index.
    int FFastCount = 0;
    double FFastLambdaM[TSpectrum::Length] = {};
    double FFastE[TSpectrum::Length] = {};
    uint8_t FFastIndex[TSpectrum::Length] = {};
    double FFastWeightLow = 0, FFastWeightHigh = 0;  // see TRatioView
    // The extended lanes.
    int FWideCount = 0;
    uint8_t FWideIndex[TSpectrum::Length] = {};
    Real FLambdaM[TSpectrum::Length] = {};  // lambda in metres, lambda * 1e-6
    bool FDirect[TSpectrum::Length] = {};   // FX fits an exponential: the plain quotient
    Real FX[TSpectrum::Length] = {};        // c2 / (lambda Tref)
    Real FExpm1[TSpectrum::Length] = {};    // expm1(FX), where it fits
    Real FTail[TSpectrum::Length] = {};     // 1 - exp(-FX)
    Real FLnTail[TSpectrum::Length] = {};   // its logarithm
    // The wavelengths whose ratios are scaled, their scales and whether a hit has set them.
    int FScaledCount = 0;
    bool FScaled[TSpectrum::Length] = {};
    bool FScaleTaken[TSpectrum::Length] = {};
    Real FLogScale[TSpectrum::Length] = {};
    static constexpr int kSlots = 2;
    Real FCachedT[kSlots] = {-1, -1};
    alignas(64) double FFast[kSlots][TSpectrum::Length] = {};
    Real FWide[kSlots][TSpectrum::Length] = {};
};

extern thread_local TRadianceRatios RadianceRatios;
