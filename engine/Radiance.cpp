#include "engine/Radiance.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "engine/Expm1Kernel.h"
#include "engine/ScaledSum.h"

thread_local TRadianceRatios RadianceRatios;

namespace {

// PointXi given the segment's length, which is all of it that does not depend on the point.
template <class F, class TNodes>
inline F XiOnSegment(const TNodes& nodeR, const TNodes& nodeZ, const TNodes& nodeXi, long i, F L,
                     F x, F y, F z) {
    const F rho = std::sqrt(x * x + y * y);
    const F dr0 = rho - nodeR[i - 1];
    const F dz0 = z - nodeZ[i - 1];
    const F d = std::sqrt(dr0 * dr0 + dz0 * dz0);
    F xi = nodeXi[i - 1] + (nodeXi[i] - nodeXi[i - 1]) * d / L;
    if (xi < 0) xi = 0;
    if (xi > 1) xi = 1;
    return xi;
}

}  // namespace

Real PointXi(long i, Real x, Real y, Real z) {
    const TSharedData& s = Shared;
    const Real dR = s.NodeR[i] - s.NodeR[i - 1];
    const Real dZ = s.NodeZ[i] - s.NodeZ[i - 1];
    return XiOnSegment(s.NodeR, s.NodeZ, s.NodeXi, i, std::sqrt(dR * dR + dZ * dZ), x, y, z);
}

template <class F>
void HitTemperatureOf(const TTracerGeometry<F>& g, TTracerRay<F>& ray) {
    const long count = g.TempPointCount;
    if (count == 0) {
        ray.HitT = g.Tref;
        return;
    }
    if (count == 1) {
        ray.HitT = g.TempT[0];
        return;
    }
    if (count > TTempReals::HighBound) RaiseRangeError();
    const long c = ray.CurSurface;
    if (c < 1 || c > TNodeReals::HighBound) RaiseRangeError();
    // The walls were preprocessed for the run: their lengths are known (the same expression as
    // PointXi's, so the same value).
    const F xi = XiOnSegment(g.NodeR, g.NodeZ, g.NodeXi, c, g.Length[c], ray.X, ray.Y, ray.Z);
    const F* pxi = g.TempXi;
    const Real* pt = g.TempT;
    // The pair is chosen in double precision, both ends included.
    const double xid = static_cast<double>(xi);
    for (long j = 1; j < count; ++j) {
        if (static_cast<double>(pxi[j - 1]) <= xid && xid <= static_cast<double>(pxi[j])) {
            ray.HitXiFraction = (xi - pxi[j - 1]) / (pxi[j] - pxi[j - 1]);
            ray.HitT = pt[j - 1] + (pt[j] - pt[j - 1]) * Real(ray.HitXiFraction);
            return;
        }
    }
    // Outside the points: the nearer end point's temperature.
    ray.HitT = xid < static_cast<double>(pxi[0]) ? pt[0] : pt[count - 1];
}

template void HitTemperatureOf(const TTracerGeometry<double>&, TTracerRay<double>&);
template void HitTemperatureOf(const TTracerGeometry<Real>&, TTracerRay<Real>&);

void HitTemperature() {
    TTracerRay<Real> ray = TracerRayOf<Real>(Ray);
    HitTemperatureOf(CurrentGeometry(), ray);
    StoreTracerRay(ray, Ray);
}

Real RelativeRadiance(Real T, Real lambda) {
    if (lambda == 0) return T * T * T * T;
    const Real x = RadiationC2 / (lambda * 1e-6L * T);
    if (x > 500) return std::exp(-x);
    return 1 / std::expm1(x);
}

namespace {
// Below this exponent exp(x) fits an extended real with room to spare.
constexpr Real kExpLimit = 11000;
// Up to this exponent the double kernel holds expm1 and every ratio of two such values.
constexpr Real kFastLimit = 700;

// Up to this logarithm a double lane's ratio leaves room for a ray's sum of them, and down to its
// negative the ratio stays a normal double (the weight is accounted for by the ray's sum).
constexpr Real kFastRatioLimit = 700;
// The logarithm of the smallest product of a double lane's ratio and a weight that keeps every
// bit (double's least normal number is about e^-708.4), and of the largest ratio times the sum of
// a ray's weights in the double lanes that leaves room for the ray's sum (the launch weight is not
// bounded: a detector just above a small cavity weighs far more than 1).
constexpr Real kLnFastProductLow = -700;
constexpr Real kLnFastProductHigh = 705;

// 1 - exp(-x); it rounds to 1 well before x = 50.
inline Real Tail(Real x) { return x > 50 ? Real(1) : -std::expm1(-x); }

// ln(exp(x) - 1) for x >= 0, without forming exp(x); -INF at 0.
inline Real LnExpm1(Real x) {
    return x > 1 ? x + std::log(-std::expm1(-x)) : std::log(std::expm1(x));
}

// The temperatures of a run, taken in one pass over its temperature points (Prepare looks at
// them for every ray). The wall temperatures interpolate between the temperature points and take
// the end points' beyond them; without points the walls are at the reference temperature.
struct TRunTemperatures {
    Real Lowest;            // of the reference, the background and the temperature points
    Real Coldest, Hottest;  // of the walls and the background: the radiances a ray picks up
};

TRunTemperatures RunTemperatures(const TSharedData& s) {
    const long count = std::min<long>(s.TempPointCount, TTempReals::HighBound);
    const Real* pt = s.TempPointT.Data();
    Real cold = count > 0 ? pt[0] : s.CurTref;
    Real hot = cold;
    for (long j = 1; j < count; ++j) {
        if (pt[j] < cold) cold = pt[j];
        if (pt[j] > hot) hot = pt[j];
    }
    if (s.CurTbg > 0) {
        if (s.CurTbg < cold) cold = s.CurTbg;
        if (s.CurTbg > hot) hot = s.CurTbg;
    }
    return {std::min(cold, s.CurTref), cold, hot};
}

// Whether the ratios at wavelength lambda (micrometres) of the radiances a ray picks up may pass
// e^kExpLimit either way: above it where the hottest wall or background is far above a cold
// reference, below it where the coldest is far below a hot one. The whole logarithm of the
// ratio counts, not the exponents alone: near 0 the tails 1 - e^-x weigh up to e^700 (a wall or
// reference of 1e300 K at 0.01 um).
bool SpansBeyondRange(Real lambda, Real tref, const TRunTemperatures& t) {
    if (lambda == 0) return false;
    // The exponents formed as the ratios form them: lambda in metres first.
    const Real lambdaM = lambda * 1e-6L;
    const Real lnRef = LnExpm1(RadiationC2 / (lambdaM * tref));
    return lnRef - LnExpm1(RadiationC2 / (lambdaM * t.Hottest)) > kExpLimit ||
           lnRef - LnExpm1(RadiationC2 / (lambdaM * t.Coldest)) < -kExpLimit;
}
}  // namespace

void TRadianceRatios::SetAllExtended(bool all) {
    FAllExtended = all;
    FTref = -1;  // the next Prepare splits again
}

void TRadianceRatios::Prepare() {
    const TSharedData& s = Shared;
    const int count = s.WavelengthCount + 1;
    const TRunTemperatures t = RunTemperatures(s);
    const Real tmin = t.Lowest;
    bool same = FTref == s.CurTref && FCount == count && FTmin == tmin && FThot == t.Hottest &&
                FTcold == t.Coldest;
    for (int k = 0; same && k < count; ++k) same = FLambda[k] == s.CurWavelengths[k];
    if (same) return;

    FTref = s.CurTref;
    FThot = t.Hottest;
    FTcold = t.Coldest;
    FCount = count;
    FScaledCount = 0;
    for (int k = 0; k < count; ++k) {
        const Real lambda = s.CurWavelengths[k];
        FLambda[k] = lambda;
        FScaled[k] = SpansBeyondRange(lambda, FTref, t);
        FScaledCount += FScaled[k];
        FScaleTaken[k] = false;
        FLogScale[k] = 0;
        if (lambda == 0) continue;
        FLambdaM[k] = lambda * 1e-6L;
        FX[k] = RadiationC2 / (FLambdaM[k] * FTref);
        FExpm1[k] = FX[k] <= kExpLimit ? std::expm1(FX[k]) : 0;
        // A scale takes the exponential form, which alone applies it.
        FDirect[k] = FX[k] <= kExpLimit && !FScaled[k];
        FTail[k] = Tail(FX[k]);
        FLnTail[k] = std::log(FTail[k]);
    }
    Split(tmin);
}

void TRadianceRatios::ResetScales() {
    if (FScaledCount == 0) return;
    for (int k = 0; k < FCount; ++k) {
        FScaleTaken[k] = false;
        FLogScale[k] = 0;
    }
    ++FSplitCount;
    for (Real& t : FCachedT) t = -1;
}

// Puts the ratio e^(X + lnRatio) of wavelength k, X = FX[k], at e^(kExpLimit / 2): room for hotter
// hits up to e^kExpLimit before the next raise, and for colder ones down to the bottom of the
// range. The ratios cached at the former scale are dropped, and the new split count tells a ray's
// sums to take theirs along.
void TRadianceRatios::TakeScale(int k, Real lnRatio) {
    FLogScale[k] = lnRatio - kExpLimit / 2;
    FScaleTaken[k] = true;
    ++FSplitCount;
    for (Real& t : FCachedT) t = -1;
}

// Whether the ratios at wavelength k of the temperatures from cold to hot stay where a double
// lane holds them: its kernel takes every exponent, and the ratios neither overflow nor underflow
// (a wall far colder than a hot reference, or far hotter than a cold one, does not fit).
// lnLow and lnHigh get the logarithms of the lowest and highest of those ratios.
bool TRadianceRatios::FitsDouble(int k, Real tmin, Real cold, Real hot, Real& lnLow,
                                 Real& lnHigh) const {
    if (FAllExtended || FLambda[k] == 0 || !(tmin > 0)) return false;
    if (RadiationC2 / (FLambdaM[k] * tmin) > kFastLimit) return false;
    const Real lnRef = LnExpm1(FX[k]);
    lnHigh = lnRef - LnExpm1(RadiationC2 / (FLambdaM[k] * hot));
    lnLow = lnRef - LnExpm1(RadiationC2 / (FLambdaM[k] * cold));
    return lnHigh <= kFastRatioLimit && lnLow >= -kFastRatioLimit;
}

// Which wavelengths go through the double kernel down to temperature tmin.
void TRadianceRatios::Split(Real tmin) {
    FTmin = tmin;
    ++FSplitCount;
    FFastCount = FWideCount = 0;
    const double tref = static_cast<double>(FTref);
    const double c2 = static_cast<double>(RadiationC2);
    const Real cold = std::min(FTcold, tmin);
    Real lnLowest = 0, lnHighest = 0;
    for (int k = 0; k < FCount; ++k) {
        Real lnLow, lnHigh;
        const bool fast = FitsDouble(k, tmin, cold, FThot, lnLow, lnHigh);
        if (!fast) {
            FWideIndex[FWideCount++] = static_cast<uint8_t>(k);
            continue;
        }
        const double lambdaM = static_cast<double>(FLambdaM[k]);
        FFastLambdaM[FFastCount] = lambdaM;
        // Formed exactly as the kernel loop forms x, so that T = Tref gives a ratio of 1.
        FFastE[FFastCount] = Expm1Kernel(c2 / (lambdaM * tref));
        FFastIndex[FFastCount++] = static_cast<uint8_t>(k);
        lnLowest = std::min(lnLowest, lnLow);
        lnHighest = std::max(lnHighest, lnHigh);
    }
    FFastWeightLow = static_cast<double>(std::exp(kLnFastProductLow - lnLowest));
    FFastWeightHigh = static_cast<double>(std::exp(kLnFastProductHigh - lnHighest));
    for (Real& t : FCachedT) t = -1;
}

// Every wall hit at a new temperature comes here, once per extended wavelength: the
// per-wavelength parts that do not depend on T are taken from Prepare. x is formed exactly as FX
// is (lambda * 1e-6 * T groups as (lambda * 1e-6) * T), so that T = Tref gives x = FX and a
// ratio of exactly 1.
void TRadianceRatios::FillWide(Real T, Real* ratios) {
    for (int j = 0; j < FWideCount; ++j) {
        const int k = FWideIndex[j];
        if (FLambda[k] == 0) {
            const Real q = T / FTref;
            ratios[j] = q * q * q * q;
            continue;
        }
        const Real x = RadiationC2 / (FLambdaM[k] * T);
        if (x <= kExpLimit && FDirect[k]) {
            ratios[j] = FExpm1[k] / std::expm1(x);
        } else {
            // (e^X - 1) / (e^x - 1) = e^(X - x) (1 - e^-X) / (1 - e^-x). A scaled wavelength's
            // stands scaled down (or up, below 0) by e^(X + FLogScale): X is never formed beside
            // x, which it would round away where the reference is far colder than the wall.
            if (!FScaled[k]) {
                ratios[j] = std::exp(FX[k] - x) * FTail[k] / Tail(x);
                continue;
            }
            // Its first hit, or one far above its scale, sets the scale. The ratio is placed by
            // its logarithm (less X): where a tail is not 1 its quotient can be as far from 1 as
            // e^700 either way, beyond what the exponent alone shows.
            const Real tail = Tail(x);
            const Real lnRatio =
                -x + (FTail[k] == 1 && tail == 1 ? Real(0) : FLnTail[k] - std::log(tail));
            if (!FScaleTaken[k] || lnRatio - FLogScale[k] > kExpLimit) TakeScale(k, lnRatio);
            ratios[j] = std::exp(lnRatio - FLogScale[k]);
        }
    }
}

TRatioView TRadianceRatios::At(Real T, int slot) {
    if (T < FTmin) Split(T);
    if (T != FCachedT[slot]) {
        FastRadianceRatios(FFastLambdaM, FFastE, static_cast<double>(RadiationC2),
                           static_cast<double>(T), FFastCount, FFast[slot]);
        FillWide(T, FWide[slot]);
        FCachedT[slot] = T;
    }
    TRatioView v{FFast[slot], FFastIndex,  FFastCount,     FWide[slot],    FWideIndex,
                 FWideCount,  FSplitCount, FFastWeightLow, FFastWeightHigh};
    if (FScaledCount > 0) v.LogScale = FLogScale;
    return v;
}

template <class F>
void TRaySpectrum<F>::Start(int count) {
    FCount = count;
    FFlushed = false;
    FStarted = false;
    FScaled = false;
    FFastCount = FWideCount = 0;
}

template <class F>
Real TRaySpectrum<F>::FastSum(int j) const {
    return FFastBeyondUsed ? Real(FFast[j]) + FFastBeyond[j] : Real(FFast[j]);
}

// The hits summed so far, by wavelength with their scales: the lanes of a new split do not match
// the old ones, and a raised scale is not the one the lanes were summed at.
template <class F>
void TRaySpectrum<F>::Flush() {
    if (!FFlushed)
        for (int k = 0; k < FCount; ++k) FByWavelength[k] = FByWavelengthScale[k] = 0;
    FFlushed = true;
    for (int j = 0; j < FFastCount; ++j) {
        const int k = FFastIndex[j];
        AddScaled(FByWavelength[k], FByWavelengthScale[k], FastSum(j), 0);
    }
    for (int j = 0; j < FWideCount; ++j) {
        const int k = FWideIndex[j];
        AddScaled(FByWavelength[k], FByWavelengthScale[k], Real(FWide[j]) + FWideBeyond[j],
                  FWideScale[j]);
    }
}

template <class F>
void TRaySpectrum<F>::Add(const TRatioView& v, F w) {
    if (!FStarted || v.Split != FSplit) [[unlikely]] {
        if (FStarted) Flush();
        FStarted = true;
        FSplit = v.Split;
        FScaled = v.LogScale != nullptr;
        FFastCount = v.FastCount;
        FWideCount = v.WideCount;
        FFastBeyondUsed = false;
        FFastWeightSum = 0;
        for (int j = 0; j < FFastCount; ++j) {
            FFastIndex[j] = v.FastIndex[j];
            FFast[j] = 0;
        }
        for (int j = 0; j < FWideCount; ++j) {
            FWideIndex[j] = v.WideIndex[j];
            FWideScale[j] = v.LogScale ? v.LogScale[FWideIndex[j]] : 0;
            FWide[j] = FWideBeyond[j] = 0;
        }
    }
    if constexpr (std::is_same_v<F, double>) {
        // The band bounds the sum of the weights, not each one: many hits inside it could
        // still carry the lanes' sums past double's range.
        const double weightSum = FFastWeightSum + w;
        if (v.FastWeightLow <= w && weightSum <= v.FastWeightHigh) [[likely]] {
            FFastWeightSum = weightSum;
            AddScaledRatios(v.Fast, w, FFastCount, FFast);
        } else {
            // A faint or far-seen wall, or a heavy weight (or many): the products or their sum
            // would leave double's normal range (losing bits below it, overflowing above).
            if (!FFastBeyondUsed)
                for (int j = 0; j < FFastCount; ++j) FFastBeyond[j] = 0;
            FFastBeyondUsed = true;
            for (int j = 0; j < FFastCount; ++j) FFastBeyond[j] += Real(v.Fast[j]) * Real(w);
        }
    } else {
        for (int j = 0; j < FFastCount; ++j) FFast[j] += Real(v.Fast[j]) * w;
    }
    for (int j = 0; j < FWideCount; ++j) {
        const Real r = v.Wide[j];
        if constexpr (std::is_same_v<F, double>) {
            // Well inside double's range, with room for the sum, and so is its product with the
            // weight; otherwise the product is taken in extended precision.
            if (r < 1e300L && (r > 1e-290L || r == 0)) {
                const double p = double(r) * w;
                if (p < 1e300 && (p > 1e-290 || r == 0)) {
                    FWide[j] += p;
                    continue;
                }
            }
            FWideBeyond[j] += r * Real(w);
        } else {
            FWide[j] += r * w;
        }
    }
}

template <class F>
void TRaySpectrum<F>::Finish(Real* sums, Real* logScales) const {
    if (!FFlushed && !FScaled) {
        // Every ray of a run whose ratios all stay in range: nothing to scale.
        for (int k = 0; k < FCount; ++k) sums[k] = 0;
        std::memset(logScales, 0, sizeof(Real) * static_cast<size_t>(FCount));
        for (int j = 0; j < FFastCount; ++j) sums[FFastIndex[j]] += Real(FFast[j]);
        if (FFastBeyondUsed)
            for (int j = 0; j < FFastCount; ++j) sums[FFastIndex[j]] += FFastBeyond[j];
        for (int j = 0; j < FWideCount; ++j) sums[FWideIndex[j]] += Real(FWide[j]) + FWideBeyond[j];
        return;
    }
    for (int k = 0; k < FCount; ++k) {
        sums[k] = FFlushed ? FByWavelength[k] : 0;
        logScales[k] = FFlushed ? FByWavelengthScale[k] : 0;
    }
    for (int j = 0; j < FFastCount; ++j) {
        const int k = FFastIndex[j];
        AddScaled(sums[k], logScales[k], FastSum(j), 0);
    }
    for (int j = 0; j < FWideCount; ++j) {
        const int k = FWideIndex[j];
        AddScaled(sums[k], logScales[k], Real(FWide[j]) + FWideBeyond[j], FWideScale[j]);
    }
}

template class TRaySpectrum<double>;
template class TRaySpectrum<Real>;
