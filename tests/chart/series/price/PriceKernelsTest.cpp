// The numeric kernels of the price functions against hand-worked cases: each case computes a
// list of results, compared value by value within a few units in the last place.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "chart/series/price/AverageSpreadKernels.h"
#include "chart/series/price/BollingerKernel.h"
#include "chart/series/price/MovingAverageKernels.h"
#include "chart/series/price/OscillatorKernels.h"
#include "chart/series/price/TrendKernels.h"
#include "chart/series/price/VolumeKernels.h"

namespace {

using TValues = std::vector<double>;

// A named kernel case. Run is deferred so the kernel is only called inside the SCOPED_TRACE of its
// name, and any failure reports which case it came from.
struct TKernelCase {
    const char* Name;
    std::function<TValues()> Run;
    TValues Expected;
};

// Sizes are asserted first, so the value loop never reads past Expected. ASSERT_EQ returns from
// this function, so one size mismatch also skips every later case. Each value gets a tolerance of
// 1e-12 × (1 + |expected|). That is absolute near zero and relative for large values; an expected
// 400 allows about 4.01e-10.
void ExpectKernelCases(const std::vector<TKernelCase>& cases) {
    for (const TKernelCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TValues got = c.Run();
        ASSERT_EQ(got.size(), c.Expected.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.Expected[i], 1e-12 * (1 + std::abs(c.Expected[i]))) << i;
    }
}

// The exponential average as (index, value) pairs flattened: index, value, index, value ...
TValues EmaPairs(TValues v, std::vector<unsigned char> nulls, double period, bool ignoreNulls) {
    // The index and value buffers are sized to n and the kernel fills the first count entries. An
    // empty null list is passed as nullptr, which means the kernel gets no null flags at all.
    const int n = int(v.size());
    std::vector<int> at(v.size());
    TValues out(v.size());
    const int count = ExpMovingAverage(v.data(), nulls.empty() ? nullptr : nulls.data(), n, period,
                                       ignoreNulls, at.data(), out.data());
    TValues pairs;
    // Flattening lets one TValues comparison check both which indices got a value and what the
    // value is.
    for (int i = 0; i < count; ++i) pairs.insert(pairs.end(), {double(at[i]), out[i]});
    return pairs;
}

TEST(PriceKernels, MovingAverages) {
    // The arrays are static so the capture-less lambdas below can use them.
    static const double v[] = {1, 2, 3, 4, 5};
    static const double x[] = {1, 2, 3};
    static const double zeroSum[] = {-1, 1};
    ExpectKernelCases({
        {"plain window",
         [] {
             // The window includes both ends: (1+2+3)/3 = 2 and (3+4+5)/3 = 4. A start past the
             // end gives 0 rather than a division by zero.
             return TValues{WindowAverage(v, 0, 2), WindowAverage(v, 2, 4)};
         },
         {2, 4}},
        {"empty window is 0", [] { return TValues{WindowAverage(v, 3, 2)}; }, {0}},
        {"weighted by index", [] { return TValues{IndexWeightedAverage(v, 0, 2)}; }, {14.0 / 6}},
        {"weighted by position",
         [] { return TValues{PositionWeightedAverage(v, x, 0, 2)}; },
         {14.0 / 6}},
        {"positions summing to 0",
         [] { return TValues{PositionWeightedAverage(v, zeroSum, 0, 1)}; },
         {0}},
        {"two-point blend",
         [] {
             // The expected values fit v[i-1] + t × (v[i] − v[i-1]): 1 + 0.2 × 1 = 1.2, t = 1
             // gives v[1], t = 0 gives v[0]. At index 0 the result is v[0].
             return TValues{TwoPointBlend(v, 0, 0.2), TwoPointBlend(v, 1, 0.2),
                            TwoPointBlend(v, 1, 1), TwoPointBlend(v, 1, 0)};
         },
         {1, 1.2, 2, 1}},
        {"exponential, period 3",
         [] {
             // The expected values fit a step of 2/(3+1) = 0.5 seeded with the first value: 1,
             // then 1.5, then 1.5 + 0.5 × 1.5 = 2.25, then 2.25 + 0.5 × 1.75 = 3.125.
             return EmaPairs({1, 2, 3, 4}, {}, 3, true);
         },
         {0, 1, 1, 1.5, 2, 2.25, 3, 3.125}},
        {"exponential, period 1 copies",
         [] {
             // Period 1 gives a step of 1, so each output equals its input.
             return EmaPairs({4, 1, 7}, {}, 1, true);
         },
         {0, 4, 1, 1, 2, 7}},
        {"exponential of one point", [] { return EmaPairs({4}, {}, 3, true); }, {}},
        {"exponential of period 0",
         [] {
             // Fewer than two points, or period 0, yields no pairs at all, not a zero.
             return EmaPairs({4, 5}, {}, 0, true);
         },
         {}},
        {"nulls taking part",
         [] {
             // With the flag true, the null-flagged 100 enters the average: 2 + 0.5 × 98 = 51,
             // then 51 + 0.5 × (4 − 51) = 27.5.
             return EmaPairs({2, 100, 4}, {0, 1, 0}, 3, true);
         },
         {0, 2, 1, 51, 2, 27.5}},
        {"nulls skipped",
         [] {
             // With the flag false, the null point gives no pair and is passed over: 2 + 0.5 × (4
             // − 2) = 3 at index 2.
             return EmaPairs({2, 100, 4}, {0, 1, 0}, 3, false);
         },
         {0, 2, 2, 3}},
        {"leading null skipped",
         [] {
             // A null first point moves the seed to index 1 (value 1); then 1 + 0.5 × (3 − 1) = 2.
             return EmaPairs({5, 1, 3}, {1, 0, 0}, 3, false);
         },
         {1, 1, 2, 2}},
        {"every point null seeds at the last",
         [] {
             // When every point is null, the case still expects one pair, holding the last point's
             // index and value.
             return EmaPairs({5, 1}, {1, 1}, 3, false);
         },
         {1, 1}},
    });
}

TEST(PriceKernels, Oscillators) {
    static const double v[] = {1, 4, 9};
    static const double zeroFirst[] = {0, 5};
    static const double perf[] = {4, 5, 2};
    static const double close[] = {5, 6, 7}, low[] = {4, 5, 6}, high[] = {6, 8, 7};
    static const double flat[] = {3, 3, 3};
    static const double risingCloses[] = {1, 2, 1.5};
    static const double ocClose[] = {10, 8, 12}, ocOpen[] = {9, 9, 11};
    ExpectKernelCases({
        {"momentum",
         [] {
             // Last minus first of the window: 9 − 1 = 8. A one-point window gives 0.
             return TValues{Momentum(v, 0, 2), Momentum(v, 1, 1)};
         },
         {8, 0}},
        {"momentum division",
         [] {
             // 100 × 4 / 1 = 400. A first value of 0 gives 0 instead of dividing by it.
             return TValues{MomentumDivision(v, 0, 1), MomentumDivision(zeroFirst, 0, 1)};
         },
         {400, 0}},
        {"performance against the first point",
         [] {
             // Percent change from point 0: (5 − 4)/4 = 25 %, (2 − 4)/4 = −50 %. A zero first
             // point gives 0.
             return TValues{Performance(perf, 0), Performance(perf, 1), Performance(perf, 2),
                            Performance(zeroFirst, 1)};
         },
         {0, 25, -50, 0}},
        {"stochastic", [] { return TValues{Stochastic(close, low, high, 0, 2)}; }, {75}},
        {"stochastic of constant prices",
         [] { return TValues{Stochastic(flat, flat, flat, 0, 2)}; },
         {0}},
        {"RSI, close style",
         [] { return TValues{RelativeStrength(risingCloses, risingCloses, 0, 2, rsiClose)}; },
         {200.0 / 3}},
        {"RSI of constant closes",
         [] { return TValues{RelativeStrength(flat, flat, 0, 2, rsiClose)}; },
         {100}},
        {"RSI, open-close style sums closes",
         [] { return TValues{RelativeStrength(ocClose, ocOpen, 0, 2, rsiOpenClose)}; },
         {100 - 100 / 3.75}},
        {"RSI, every candle rising",
         [] { return TValues{RelativeStrength(ocClose, flat, 0, 0, rsiOpenClose)}; },
         {100}},
    });
}

// An unknown price anywhere in the window leaves the window's result unknown (a gap), wherever it
// stands: the stochastic's lowest low and highest high, and the open-close strength, once took it
// only at the window's first point and otherwise passed over it.
TEST(PriceKernels, AnUnknownPriceInTheWindowGivesNoValue) {
    // quiet_NaN stands for an unknown price in these cases.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The lists are declared afresh in each pass, so exactly one list holds a NaN, at one point.
    // Lists 0 and 1 (low, high) go through the stochastic; lists 2 and 3 (close, open) go through
    // the open-close strength.
    for (int at = 0; at < 3; ++at) {
        for (int which = 0; which < 4; ++which) {
            SCOPED_TRACE(::testing::Message() << "point " << at << ", list " << which);
            double close[] = {5, 6, 7}, open[] = {4, 5, 6}, low[] = {4, 5, 6}, high[] = {6, 8, 7};
            double* lists[] = {low, high, close, open};
            lists[which][at] = nan;
            // Every candle rises: the strength is 100 without the unknown price.
            const double got = which < 2 ? Stochastic(close, low, high, 0, 2)
                                         : RelativeStrength(close, open, 0, 2, rsiOpenClose);
            // Stochastic: close 7, lowest low 4, highest high 8, so 100 × 3/4 = 75. RSI close
            // style: gains 1, losses 0.5, so 100 − 100/(1 + 2) = 200/3. Open-close style: rising
            // closes 10 + 12 = 22 against falling close 8, so 100 − 100/(1 + 2.75).
            EXPECT_TRUE(std::isnan(got)) << got;
        }
    }
}

// The same list is passed as high, low and close, so each typical price equals the value. 0.015 is
// the scaling constant. `typical` is a buffer the kernel writes into.
TValues CciPairs(TValues values, int p) {
    const int n = int(values.size());
    TValues typical(values.size()), out(values.size());
    std::vector<int> at(values.size());
    const double* d = values.data();
    const int count =
        CommodityChannelIndex(d, d, d, n, p, 0.015, typical.data(), at.data(), out.data());
    TValues pairs;
    for (int i = 0; i < count; ++i) pairs.insert(pairs.end(), {double(at[i]), out[i]});
    return pairs;
}

TEST(PriceKernels, CommodityChannelIndex) {
    ExpectKernelCases({
        {"period 2",
         [] {
             // At index 1 the mean of 1 and 3 is 2 and the mean deviation is 1, so (3 − 2)/(0.015
             // × 1) = 200/3. At index 2 the mean is 2.5 and the deviation 0.5, which gives −200/3.
             return CciPairs({1, 3, 2}, 2);
         },
         {1, 200 / 3.0, 2, -200 / 3.0}},
        {"constant prices add nothing",
         [] {
             // A mean deviation of 0 yields no output at that point rather than a division by
             // zero.
             return CciPairs({3, 3, 3}, 2);
         },
         {}},
        {"period longer than the data",
         [] {
             return CciPairs({1, 3}, 3);
         },
         {}},
        {"period 0",
         [] {
             return CciPairs({1, 3}, 0);
         },
         {}},
    });
}

// Each list is sized to the point count for the kernel, then cut to the counts it reports.
struct TTrendRun {
    TValues Up, Down, ADX;
    TDirectionalCounts Counts;
};

TTrendRun RunDirectional(const TValues& high, const TValues& low, const TValues& close, double p) {
    TTrendRun r;
    const size_t n = high.size();
    r.Up.resize(n);
    r.Down.resize(n);
    r.ADX.resize(n);
    r.Counts = DirectionalMovement(high.data(), low.data(), close.data(), int(n), p, r.Up.data(),
                                   r.Down.data(), r.ADX.data());
    // DICount bounds both DI lists; the ADX list has its own count and first index.
    r.Up.resize(size_t(r.Counts.DICount));
    r.Down.resize(size_t(r.Counts.DICount));
    r.ADX.resize(size_t(r.Counts.ADXCount));
    return r;
}

// The output is sized to the input, then cut to the count ParabolicSAR returns.
TValues RunSAR(const TValues& high, const TValues& low, double accel = 0.02, double max = 0.2) {
    TValues out(high.size());
    out.resize(
        size_t(ParabolicSAR(high.data(), low.data(), int(high.size()), accel, max, out.data())));
    return out;
}

TEST(PriceKernels, DirectionalMovement) {
    // Hand-worked: true ranges 3, 2, 4.5; +DM 2, 0, 0; -DM 0, 0, 2.
    const TTrendRun r = RunDirectional({10, 12, 11, 11.5}, {8, 9, 9, 7}, {9, 11, 10, 12}, 2);
    // With period 2 the first DI and the first ADX both fall at point 2.
    EXPECT_EQ(r.Counts.DIFirst, 2);
    EXPECT_EQ(r.Counts.ADXFirst, 2);
    // Smoothed +DM over smoothed true range, × 100: 2/5 → 40. Next, the true range 5 − 5/2 + 4.5 =
    // 7 and +DM 2 − 1 + 0 = 1 give 100/7; −DM 0 − 0 + 2 = 2 gives 200/7.
    ExpectKernelCases({
        {"+DI", [&] { return r.Up; }, {40, 100.0 / 7}},
        {"-DI", [&] { return r.Down; }, {0, 200.0 / 7}},
        // The first ADX is one DX (100) over p - 1 = 1 value; then (33.3 + 100) / 2.
        {"ADX", [&] { return r.ADX; }, {100, (100.0 / 3 + 100) / 2}},
    });

    // 28 points of period 14: 14 DI values from point 14 on, 2 ADX values at points 26 and 27.
    TValues high, low, close;
    for (int i = 0; i < 28; ++i) {
        high.push_back(10 + i % 5);
        low.push_back(5 + i % 3);
        close.push_back(7 + i % 4);
    }
    const TTrendRun full = RunDirectional(high, low, close, 14);
    EXPECT_EQ(full.Counts.DICount, 14);
    EXPECT_EQ(full.Counts.ADXFirst, 26);
    EXPECT_EQ(full.Counts.ADXCount, 2);
    // Dropping the last point leaves 27 points, fewer than 2 × 14, so no DI is produced.
    high.pop_back(), low.pop_back(), close.pop_back();
    EXPECT_EQ(RunDirectional(high, low, close, 14).Counts.DICount, 0) << "2 x period > points";
    EXPECT_EQ(RunDirectional(high, low, close, 1.5).Counts.DICount, 0) << "period below 2";
    // A NaN or infinite period yields no values of either kind.
    for (double none : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        const TTrendRun r = RunDirectional(high, low, close, none);
        EXPECT_EQ(r.Counts.DICount + r.Counts.ADXCount, 0) << none;
    }

    // Prices without any range: the smoothed true range stays 0 and both DI are 0.
    const TTrendRun flat = RunDirectional({5, 5, 5, 5}, {5, 5, 5, 5}, {5, 5, 5, 5}, 2);
    ExpectKernelCases({{"flat +DI", [&] { return flat.Up; }, {0, 0}},
                       {"flat ADX", [&] { return flat.ADX; }, {0, 0}}});
}

TEST(PriceKernels, ParabolicSAR) {
    ExpectKernelCases({
        {"two points seed only",
         [] {
             return RunSAR({10, 11}, {9, 10});
         },
         {}},
        {"rising: the lows of the two points before bound it",
         [] {
             // The expected 9.12 is 9 + 0.04 × (12 − 9): a step of 0.02 raised once by the new
             // high of 12.
             return RunSAR({10, 11, 12, 13}, {9, 10, 11, 12});
         },
         {9, 9.12}},
        {"broken on the first computed point: reverses to the first high",
         [] {
             // At the third point the low of 5 falls below the SAR of 9, so the direction turns.
             return RunSAR({10, 11, 10}, {9, 10, 5});
         },
         {10}},
        {"falling: the highs of the two points before bound it",
         [] {
             return RunSAR({10, 11, 10, 8}, {9, 10, 5, 4});
         },
         {10, 11}},
        {"acceleration held at the maximum step",
         [] {
             // With accel 0.1 the step would reach 0.2, but it is held at 0.15: 9 + 0.15 × 3 =
             // 9.45.
             return RunSAR({10, 11, 12, 13}, {9, 10, 11, 12}, 0.1, 0.15);
         },
         {9, 9.45}},
    });
}

// Pairs come out as upper, lower, upper, lower, one pair per output.
TValues Bands(TValues v, double period, bool exponential, double deviation) {
    TValues upper(v.size()), lower(v.size());
    const int count = BollingerBands(v.data(), int(v.size()), period, exponential, deviation,
                                     upper.data(), lower.data());
    TValues both;
    for (int i = 0; i < count; ++i) both.insert(both.end(), {upper[i], lower[i]});
    return both;
}

// kind picks the kernel: 0 is the MACD line, 1 the percentage oscillator as a difference, and 2
// the same oscillator as a percentage.
TValues Spread(TValues v, double fast, double slow, int kind) {
    TValues out(v.size());
    const int n = int(v.size());
    const int count = kind == 0
                          ? MacdLine(v.data(), n, fast, slow, out.data())
                          : PercentageOscillator(v.data(), n, fast, slow, kind == 2, out.data());
    out.resize(size_t(count));
    return out;
}

TEST(PriceKernels, BandsAndAverageSpreads) {
    // The expected variances fit (period × Σx² − (Σx)²) / period². For 1, 2, 3 with period 3 that
    // is (42 − 36)/9 = 6/9. With period 2.4 over two points: (2.4 × 5 − 9)/5.76 = 3/5.76 and (2.4
    // × 13 − 25)/5.76 = 6.2/5.76.
    const double s = std::sqrt(6.0 / 9);
    ExpectKernelCases({
        {"bands over a plain average",
         [] {
             return Bands({1, 2, 3}, 3, false, 2);
         },
         {2 + 2 * s, 2 - 2 * s}},
        {"bands over the exponential average",
         [] {
             // 2.25 is the exponential average of 1, 2, 3 at period 3, as in the moving average
             // cases.
             return Bands({1, 2, 3}, 3, true, 2);
         },
         {2.25 + 2 * s, 2.25 - 2 * s}},
        {"deviation 0: both bands are the average",
         [] {
             return Bands({1, 2, 3, 6}, 2, false, 0);
         },
         {1.5, 1.5, 2.5, 2.5, 4.5, 4.5}},
        {"period 0",
         [] {
             return Bands({1, 2, 3}, 0, false, 2);
         },
         {}},
        {"period longer than the data",
         [] {
             return Bands({1, 2}, 3, false, 2);
         },
         {}},
        {"a period between whole numbers: windows of the rounded count, spread over the period",
         [] {
             return Bands({1, 2, 3}, 2.4, false, 1);
         },
         {1.5 + std::sqrt(3 / 5.76), 1.5 - std::sqrt(3 / 5.76), 2.5 + std::sqrt(6.2 / 5.76),
          2.5 - std::sqrt(6.2 / 5.76)}},
        {"one point, plain", [] { return Bands({5}, 1, false, 2); }, {5, 5}},
        {"one point, exponential: no average to read", [] { return Bands({5}, 1, true, 2); }, {}},
        {"MACD line starts at 0",
         [] {
             // Fast period 1 copies the values; slow period 3 gives 1, 1.5, 2.25; the differences
             // are 0, 0.5, 0.75.
             return Spread({1, 2, 3}, 1, 3, 0);
         },
         {0, 0.5, 0.75}},
        {"MACD of one point", [] { return Spread({1}, 1, 3, 0); }, {}},
        {"MACD with a slow period of 0",
         [] {
             return Spread({1, 2}, 1, 0, 0);
         },
         {}},
        {"PVO difference",
         [] {
             // The difference kind gives 100 × (fast − slow): 50 and 75.
             return Spread({1, 2, 3}, 1, 3, 1);
         },
         {0, 50, 75}},
        {"PVO percentage",
         [] {
             // The percentage kind divides by the fast average: 100 × 0.5/2 = 25 and 100 × 0.75/3
             // = 25.
             return Spread({1, 2, 3}, 1, 3, 2);
         },
         {0, 25, 25}},
        {"PVO with equal periods",
         [] {
             return Spread({1, 7, 3}, 4, 4, 2);
         },
         {0, 0, 0}},
        {"PVO where the fast average is 0 gives the slow one",
         [] {
             // The fast average is 0 and the slow one is 2 + 0.5 × (0 − 2) = 1, so the case
             // expects 100 × 1.
             return Spread({2, 0}, 1, 3, 2);
         },
         {0, 100}},
    });
}

TEST(PriceKernels, VolumeIndicators) {
    static const double high[] = {10, 10, 12, 6}, low[] = {8, 10, 8, 4}, close[] = {9, 10, 12, 4};
    static const double volume[] = {2, 3};
    static const double open[] = {1, 2, 3, 4}, closes[] = {2, 1, 4, 3}, volumes[] = {10, 20, 30};
    // CLV writes four values for the four candles. vol and volumeCount select an optional volume
    // list, which may be shorter.
    auto clv = [](const double* vol, int volumeCount, bool accumulate) {
        TValues out(4);
        CloseLocationValue(high, low, close, 4, vol, volumeCount, accumulate, out.data());
        return out;
    };
    // ((c − l) − (h − c))/(h − l): 9 in 8..10 gives 0; a doji with h = l gives 1; a close at the
    // high gives 1 and at the low −1. Accumulated, the running sum is 0, 1, 2, 1. With two
    // volumes, the first two values are scaled (0 × 2, 1 × 3) and the rest are left as they are.
    ExpectKernelCases({
        {"CLV: middle, doji, at the high, at the low",
         [&] { return clv(nullptr, 0, false); },
         {0, 1, 1, -1}},
        {"CLV accumulated", [&] { return clv(nullptr, 0, true); }, {0, 1, 2, 1}},
        {"CLV by a shorter volume series", [&] { return clv(volume, 2, false); }, {0, 3, 1, -1}},
        {"OBV against each candle's own open",
         [] {
             // Each candle is compared with its own open: up +10, down −20 → −10, up +30 → 20.
             TValues out(3);
             OnBalanceVolume(open, closes, volumes, 3, out.data());
             return out;
         },
         {10, -10, 20}},
        {"OBV: a falling first candle keeps its volume",
         [] {
             TValues out(1);
             // Open and close are swapped so the single candle falls, yet its running total is
             // +10.
             OnBalanceVolume(closes, open, volumes, 1, out.data());
             return out;
         },
         {10}},
    });
}

}  // namespace
