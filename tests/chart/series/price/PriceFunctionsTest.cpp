// The price functions computed into a series of a chart, one table of hand-checked cases per
// family: every alignment of the window, null points, a period of one point, a period longer
// than the data and one that rounds to no point at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/standard/FastLineSeries.h"
#include "chart/series/price/ADXFunction.h"
#include "chart/series/price/BollingerFunction.h"
#include "chart/series/price/CCIFunction.h"
#include "chart/series/price/MACDFunction.h"
#include "chart/series/price/MomentumFunctions.h"
#include "chart/series/price/MovingAverageFunctions.h"
#include "chart/series/price/PVOFunction.h"
#include "chart/series/price/SARFunction.h"
#include "chart/series/price/VolumeIndicatorFunctions.h"
#include "chart/series/price/VolumeSeries.h"
#include "platform/graphics/Bitmap.h"
#include "tests/chart/series/ChartText.h"
#include "tests/chart/series/SeriesLibraryStartup.h"
#include "tests/chart/series/price/PriceFunctionScene.h"

namespace {

using TMake = std::function<TTeeFunction*(TComponent*)>;

// One row of a case table. Prepare, when set, runs on the scene after the quotes are added and
// before the function is attached, so it can mark points or add series the function then reads.
struct TPriceCase {
    const char* Name;
    TMake Make;
    std::vector<TPricePoint> Expected;
    std::function<void(TPriceScene&)> Prepare = nullptr;
};

// A function of class F with the period, the alignment and any further settings.
template <class F>
TMake Made(double period, TFunctionPeriodAlign align = paLast,
           std::function<void(F&)> more = nullptr) {
    // The lambda captures period, alignment and settings by value, so a table can hold it and each
    // case builds a new function owned by its own scene. The settings in more run after the period
    // and alignment, so they can override what those two set.
    return [=](TComponent* owner) {
        F* f = new F(owner);
        f->SetPeriod(period);
        f->SetPeriodAlign(align);
        if (more) more(*f);
        return f;
    };
}

// Each case gets a new scene, so a null mark, an extra series or a function from one case never
// reaches the next. Empty dates leave AddQuotes placing quote i at X = i + 1.
void RunPriceCases(const std::vector<TQuote>& quotes, const std::vector<double>& dates,
                   const std::vector<TPriceCase>& cases) {
    for (const TPriceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPriceScene scene;
        scene.AddQuotes(quotes, dates);
        if (c.Prepare) c.Prepare(scene);
        // Compute attaches the function and then the data source, so the result is filled by the
        // time it is read on the next line.
        scene.Compute(c.Make(&scene.Form));
        ExpectPricePoints(PricePoints(*scene.Result), c.Expected);
    }
}

// All four prices equal the close, so functions that read opens, highs or lows see the same values
// as those that read closes.
std::vector<TQuote> Flat(const std::vector<double>& closes) {
    std::vector<TQuote> quotes;
    for (double c : closes) quotes.push_back({c, c, c, c});
    return quotes;
}

// Closes 10, 12, 11, 14, 13 at dates 1 .. 5, with opens, highs and lows around them.
const std::vector<TQuote>& Candles() {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<TQuote> quotes{
        {9, 11, 8, 10}, {13, 13, 11, 12}, {10, 12, 10, 11}, {12, 15, 11, 14}, {14, 15, 12, 13}};
    return quotes;
}

// The library startup member lives for each test, from before its body until after it.
struct PriceFunctionsTest : ::testing::Test {
    TSeriesLibraryStartup library;
};

TEST_F(PriceFunctionsTest, MovingAverages) {
    using MA = TMovingAverageFunction;
    using Blend = TExpAverageFunction;
    using EMA = TExpMovAveFunction;
    // Index 2 is the point at X 30 with value 3. Colour clNone marks it null: the plain average
    // still counts its value, while the exponential average with IgnoreNulls(false) leaves X 30
    // out of its result.
    const auto nullAt30 = [](TPriceScene& s) { s.Prices->SetPointColor(2, clNone); };
    // Weighted by X, period 2, at X 20: (1·10 + 2·20)/(10 + 20) = 5/3. Weighted by index, period
    // 3, at X 30: (1·1 + 2·2 + 3·3)/6 = 14/6. The blend of weight 0.2 at X 30 is 0.2·3 + 0.8·2 =
    // 2.2, mixing the current close with the previous close, not with the previous result. The
    // exponential average of 3 steps by half each time: 1.5 + 0.5·(3 − 1.5) = 2.25. With X 30
    // skipped, X 40 gives 1.5 + 0.5·(4 − 1.5) = 2.75.
    const std::vector<TPriceCase> cases{
        {"3 points, last", Made<MA>(3), {{30, 2}, {40, 3}, {50, 4}}},
        {"3 points, first", Made<MA>(3, paFirst), {{10, 2}, {20, 3}, {30, 4}}},
        {"3 points, centre", Made<MA>(3, paCenter), {{20, 2}, {30, 3}, {40, 4}}},
        {"1 point copies", Made<MA>(1), {{10, 1}, {20, 2}, {30, 3}, {40, 4}, {50, 5}}},
        {"more points than the data", Made<MA>(6), {}},
        {"a period that rounds to no point", Made<MA>(0.4), {}},
        {"weighted by X",
         Made<MA>(2, paLast, [](MA& f) { f.SetWeighted(true); }),
         {{20, 5.0 / 3}, {30, 2.6}, {40, 25.0 / 7}, {50, 41.0 / 9}}},
        {"weighted by index",
         Made<MA>(3, paLast, [](MA& f) { f.SetWeightedIndex(true); }),
         {{30, 14.0 / 6}, {40, 20.0 / 6}, {50, 26.0 / 6}}},
        {"a null point counts with its value", Made<MA>(3), {{30, 2}, {40, 3}, {50, 4}}, nullAt30},
        {"two-point blend 0.2",
         Made<Blend>(1),
         {{10, 1}, {20, 1.2}, {30, 2.2}, {40, 3.2}, {50, 4.2}}},
        {"two-point blend 0 shifts by a point",
         Made<Blend>(1, paLast, [](Blend& f) { f.SetWeight(0); }),
         {{10, 1}, {20, 1}, {30, 2}, {40, 3}, {50, 4}}},
        {"two-point blend 0.5 of 2 points, first",
         Made<Blend>(2, paFirst, [](Blend& f) { f.SetWeight(0.5); }),
         {{10, 1.5}, {20, 2.5}, {30, 3.5}, {40, 4.5}}},
        {"exponential of 3",
         Made<EMA>(3),
         {{10, 1}, {20, 1.5}, {30, 2.25}, {40, 3.125}, {50, 4.0625}}},
        {"exponential of 1 copies", Made<EMA>(1), {{10, 1}, {20, 2}, {30, 3}, {40, 4}, {50, 5}}},
        {"exponential of period 0", Made<EMA>(0), {}},
        {"exponential, nulls taking part",
         Made<EMA>(3),
         {{10, 1}, {20, 1.5}, {30, 2.25}, {40, 3.125}, {50, 4.0625}},
         nullAt30},
        {"exponential, nulls skipped",
         Made<EMA>(3, paLast, [](EMA& f) { f.SetIgnoreNulls(false); }),
         {{10, 1}, {20, 1.5}, {40, 2.75}, {50, 3.875}},
         nullAt30},
    };
    // Dates 10 to 50 make the alignment visible. A window of three ending at 30 lands at 30 when
    // aligned last, at 10 when first and at 20 when centred.
    RunPriceCases(Flat({1, 2, 3, 4, 5}), {10, 20, 30, 40, 50}, cases);

    TPriceScene scene;
    scene.AddCloses({1, 2});
    // Compute returns the function it attached, so its defaults can be read straight away.
    EXPECT_TRUE(scene.Compute(new EMA(&scene.Form))->IgnoreNulls());
    EXPECT_EQ(scene.Result->Function()->Period(), 10);
    // With the default period of 10 the factor is 2/11, so the second point is 1 + 2/11·(2 − 1).
    ExpectPricePoints(PricePoints(*scene.Result), {{1, 1}, {2, 1 + 2.0 / 11}});
}

TEST_F(PriceFunctionsTest, ARefusedWeightKeepsTheOldOne) {
    TPriceScene scene;
    scene.AddCloses({1, 2, 3});
    auto* blend = scene.Compute(new TExpAverageFunction(&scene.Form));
    // The weight is set to 0.5 before the snapshot, so the refused values are compared against
    // results computed with 0.5.
    blend->SetWeight(0.5);
    const auto before = PricePoints(*scene.Result);
    // These cover one value above 1, one below 0, and NaN, which fails any range comparison.
    for (double refused : {1.5, -0.1, std::nan("")}) {
        try {
            blend->SetWeight(refused);
            ADD_FAILURE() << refused << " was taken";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "ExpAverage Weight must be between 0 and 1");
        }
        // After each refusal the weight stays 0.5.
        EXPECT_EQ(blend->Weight(), 0.5);
    }
    // Results computed before the refusals must be unchanged after them.
    ExpectPricePoints(PricePoints(*scene.Result), before);
    EXPECT_THROW(blend->SetPeriod(-1), ChartException);
    // A negative period is refused too, and the blend keeps its period of 1.
    EXPECT_EQ(blend->Period(), 1);
}

// The candles have closes 10, 12, 11, 14, 13, placed at X 1 to 5.
TEST_F(PriceFunctionsTest, Oscillators) {
    using RSI = TRSIFunction;
    const auto closeStyle = [](RSI& f) { f.SetStyle(rsiClose); };
    // Momentum of 2 is close minus previous close (12 − 10 = 2); division gives 12/10·100 = 120.
    // The stochastic of 3 at X 3 is (11 − 8)/(13 − 8)·100 = 60. RSI of 3 by closes at X 3 has a
    // rise of 2 and a fall of 1, giving 100·2/3. The default RSI of 2 at X 2 adds the close 10 of
    // a rising candle and 12 of a falling one: 100·10/22 = 500/11. Channel index at X 5 has equal
    // typical prices 40/3 and 40/3, so no point.
    const std::vector<TPriceCase> cases{
        {"momentum of 2", Made<TMomentumFunction>(2), {{2, 2}, {3, -1}, {4, 3}, {5, -1}}},
        {"momentum of 3, centre", Made<TMomentumFunction>(3, paCenter), {{2, 1}, {3, 2}, {4, 2}}},
        {"momentum of 3, first", Made<TMomentumFunction>(3, paFirst), {{1, 1}, {2, 2}, {3, 2}}},
        {"momentum of 1 is 0",
         Made<TMomentumFunction>(1),
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
        {"momentum longer than the data", Made<TMomentumFunction>(6), {}},
        {"momentum of a period typed as 0", Made<TMomentumFunction>(0), {}},
        {"momentum division of 2",
         Made<TMomentumDivFunction>(2),
         {{2, 120}, {3, 1100.0 / 12}, {4, 1400.0 / 11}, {5, 1300.0 / 14}}},
        {"performance of 1 against the first close",
         Made<TPerformanceFunction>(1),
         {{1, 0}, {2, 20}, {3, 10}, {4, 40}, {5, 30}}},
        {"performance of 2, first",
         Made<TPerformanceFunction>(2, paFirst),
         {{1, 20}, {2, 10}, {3, 40}, {4, 30}}},
        {"stochastic of 3 over highs and lows",
         Made<TStochasticFunction>(3),
         {{3, 60}, {4, 80}, {5, 60}}},
        {"RSI of 3 by closes",
         Made<RSI>(3, paLast, closeStyle),
         {{3, 200.0 / 3}, {4, 75}, {5, 75}}},
        {"RSI of 2 sums the closes of rising and falling candles",
         Made<RSI>(2),
         {{2, 500.0 / 11}, {3, 1100.0 / 23}, {4, 100}, {5, 1400.0 / 27}}},
        {"RSI of 2, centre",
         Made<RSI>(2, paCenter, closeStyle),
         {{1.5, 100}, {2.5, 0}, {3.5, 100}, {4.5, 0}}},
        {"channel index of 2: a window without deviation gives no point",
         Made<TCCIFunction>(2),
         {{2, 200.0 / 3}, {3, -200.0 / 3}, {4, 200.0 / 3}}},
        {"channel index longer than the data", Made<TCCIFunction>(6), {}},
        {"channel index with constant 0 (taken as 1)",
         Made<TCCIFunction>(2, paLast, [](TCCIFunction& f) { f.SetConstant(0); }),
         {{2, 1}, {3, -1}, {4, 1}}},
    };
    // Without dates, X runs from 1 to 5.
    RunPriceCases(Candles(), {}, cases);

    // Constant prices: the stochastic is 0, the RSI 100, the channel index has no point.
    RunPriceCases(Flat({3, 3, 3, 3}), {},
                  {{"stochastic", Made<TStochasticFunction>(2), {{2, 0}, {3, 0}, {4, 0}}},
                   {"RSI", Made<RSI>(2, paLast, closeStyle), {{2, 100}, {3, 100}, {4, 100}}},
                   {"channel index", Made<TCCIFunction>(2), {}}});
}

TEST_F(PriceFunctionsTest, DirectionalMovementAndParabolicSAR) {
    const std::vector<TQuote> quotes{
        {9, 10, 8, 9}, {11, 12, 9, 11}, {10, 11, 9, 10}, {12, 11.5, 7, 12}};
    TPriceScene scene;
    scene.AddQuotes(quotes, {10, 20, 30, 40});
    auto* adx = scene.Compute(new TADXFunction(&scene.Form));
    adx->SetPeriod(2);
    // Hand-worked: true ranges 3, 2, 4.5; the first ADX is one DX over 2 - 1 values.
    ExpectPricePoints(PricePoints(*scene.Result), {{30, 100}, {40, (100.0 / 3 + 100) / 2}});
    // The first up value is 40, from a move of 2 over true ranges 3 + 2. Later values are
    // smoothed: true range 5 − 5/2 + 4.5 = 7 and up move 2 − 2/2 + 0 = 1 give 100/7. The down move
    // of 2 on the last bar gives 200/7.
    ExpectPricePoints(PricePoints(*adx->UpLine()), {{30, 40}, {40, 100.0 / 7}});
    ExpectPricePoints(PricePoints(*adx->DownLine()), {{30, 0}, {40, 200.0 / 7}});
    // Period 3 needs six points where there are four.
    for (double none : {3.0, 1.0}) {
        SCOPED_TRACE(none);  // 2 x period above the points; a period below 2
        adx->SetPeriod(none);
        EXPECT_EQ(scene.Result->Count(), 0);
        EXPECT_EQ(adx->UpLine()->Count(), 0);
        EXPECT_EQ(adx->DownLine()->Count(), 0);
        // Setting the period back must refill the lines, so an empty result does not stick.
        adx->SetPeriod(2);
        EXPECT_EQ(adx->UpLine()->Count(), 2);
    }

    // Highs rise by 1 each bar and lows start at 9. At X 4, 9.12 is 9 + 0.04·(12 − 9); with the
    // larger factor, 9.45 is 9 + 0.15·3, the step held at the maximum of 0.15.
    RunPriceCases({{10, 10, 9, 10}, {11, 11, 10, 11}, {12, 12, 11, 12}, {13, 13, 12, 13}}, {},
                  {{"SAR of a rise", Made<TSARFunction>(0), {{3, 9}, {4, 9.12}}},
                   {"SAR held at its maximum step",
                    Made<TSARFunction>(0, paLast,
                                       [](TSARFunction& f) {
                                           f.SetAccelerationFactor(0.1);
                                           f.SetMaxStep(0.15);
                                       }),
                    {{3, 9}, {4, 9.45}}}});
    // The third bar's low of 5 falls under a rising SAR, which turns the series to a falling one.
    RunPriceCases({{10, 10, 9, 10}, {11, 11, 10, 11}, {5, 10, 5, 6}, {5, 8, 4, 5}}, {},
                  {{"SAR reverses to the first high, then stays above the highs",
                    Made<TSARFunction>(0),
                    {{3, 10}, {4, 11}}}});
    // The first SAR point in the cases above is at the third quote, so two quotes give none.
    RunPriceCases({{10, 10, 9, 10}, {11, 11, 10, 11}}, {},
                  {{"SAR of two points", Made<TSARFunction>(0), {}}});
}

TEST_F(PriceFunctionsTest, ADXOf28PointsAndFlatPrices) {
    TPriceScene scene;
    // Open is fixed, while highs, lows and closes repeat on cycles of 5, 3 and 4, so ranges and
    // moves vary from bar to bar. X equals the index i.
    for (int i = 0; i < 28; ++i) scene.Prices->AddQuote(i, 7, 10 + i % 5, 5 + i % 3, 7 + i % 4);
    auto* adx = scene.Compute(new TADXFunction(&scene.Form));
    EXPECT_EQ(adx->Period(), 14);
    // The directional lines start after one period: 28 − 14 = 14 points.
    EXPECT_EQ(adx->UpLine()->Count(), 14);
    EXPECT_EQ(adx->DownLine()->Count(), 14);
    ASSERT_EQ(scene.Result->Count(), 2);
    // The ADX needs a further period of directional values, so it starts at index 26, and 28
    // points give only X 26 and 27.
    EXPECT_EQ(scene.Result->XValues()[0], 26);
    EXPECT_EQ(scene.Result->XValues()[1], 27);

    TPriceScene flat;
    flat.AddCloses({5, 5, 5, 5});
    auto* still = flat.Compute(new TADXFunction(&flat.Form));
    still->SetPeriod(2);
    // With no movement the ADX is 0 rather than missing, unlike the channel index on flat prices.
    ExpectPricePoints(PricePoints(*flat.Result), {{3, 0}, {4, 0}});
    ExpectPricePoints(PricePoints(*still->UpLine()), {{3, 0}, {4, 0}});
}

// A period is a number of points or a range: NaN and the infinities are refused from code, and
// a chart file that holds one keeps the function's own period, so no window of no size is read.
TEST_F(PriceFunctionsTest, NonFinitePeriodsAreRefused) {
    // Held for the whole test, so it is in force during every ReadChartText below.
    const TKnownClassGuard lines(&TLineSeries::StaticClass());
    TPriceScene scene;
    for (int i = 0; i < 28; ++i) scene.Prices->AddQuote(i, 7, 10 + i % 5, 5 + i % 3, 7 + i % 4);
    auto* adx = scene.Compute(new TADXFunction(&scene.Form));
    // NaN and both infinities.
    const double none[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
    for (double v : none) {
        SCOPED_TRACE(v);
        EXPECT_THROW(adx->SetPeriod(v), ChartException);
        // Each refused value leaves the default period of 14.
        EXPECT_EQ(adx->Period(), 14);
    }
    EXPECT_EQ(scene.Result->Count(), 2);
    // The saved chart now has period 13. A copy read with a non-finite period showing 14 therefore
    // proves that the function's default is kept, not the value from the saved chart.
    adx->SetPeriod(13);
    for (const char* text : {"NAN", "INF", "-INF"}) {
        SCOPED_TRACE(text);
        TComponent owner{nullptr};
        TChart copy(&owner);
        ReadChartText(copy, WithProperty(ChartText(*scene.Chart), "Period", text));
        ASSERT_GE(copy.SeriesCount(), 2);  // and the function's two lines
        // The scene adds Prices and then Result, so Result is at index 1.
        TChartSeries* result = copy.GetSeries(1);
        ASSERT_EQ(result->Name(), "Result");
        ASSERT_NE(result->Function(), nullptr);
        // Two points at period 14 from the 28 quotes match the ADX count at that period checked
        // above.
        EXPECT_EQ(result->Function()->Period(), 14);
        EXPECT_EQ(result->Count(), 2);
    }
    // The MACD's fast period and the volume oscillator's slow one are periods too.
    auto* macd = new TMACDFunction(&scene.Form);
    // Each non-finite fast period is refused, and the default of 12 remains.
    for (double v : none) EXPECT_THROW(macd->SetPeriod2(v), ChartException) << v;
    EXPECT_EQ(macd->Period2(), 12);
    auto* pvo = new TPVOFunction(&scene.Form);
    // The volume oscillator's slow period refuses a negative value and keeps 26.
    EXPECT_THROW(pvo->SetPeriod2(-3), ChartException);
    EXPECT_EQ(pvo->Period2(), 26);
}

TEST_F(PriceFunctionsTest, MACDAndBollingerBands) {
    TPriceScene scene;
    scene.AddCloses({1, 2, 3});
    scene.Result->SetSeriesColor(clWhite);
    auto* macd = scene.Compute(new TMACDFunction(&scene.Form));
    EXPECT_EQ(macd->Period(), 26);
    EXPECT_EQ(macd->Period2(), 12);
    EXPECT_EQ(macd->Period3(), 9);
    macd->SetPeriod(3);
    macd->SetPeriod2(1);
    macd->SetPeriod3(3);
    // The fast average of 1 is the close itself. The slow exponential average of 3 is 1, 1.5,
    // 2.25, so the differences are 0, 0.5, 0.75.
    ExpectPricePoints(PricePoints(*scene.Result), {{1, 0}, {2, 0.5}, {3, 0.75}});
    // The signal is an exponential average of 3 over the MACD line: 0.25 + 0.5·(0.75 − 0.25) =
    // 0.5.
    ExpectPricePoints(PricePoints(*macd->Signal()), {{1, 0}, {2, 0.25}, {3, 0.5}});
    // Histogram is the MACD line minus the signal: 0.5 − 0.25 = 0.25.
    ExpectPricePoints(PricePoints(*macd->Histogram()), {{1, 0}, {2, 0.25}, {3, 0.25}});
    EXPECT_EQ(scene.Result->SeriesColor(), clBlue) << "a white MACD line turns blue";
    macd->SetPeriod2(0.2);
    EXPECT_EQ(macd->Period2(), 1) << "the fast period is at least 1";
    // A slow period of 0 empties the MACD line and the signal with it.
    macd->SetPeriod(0);
    EXPECT_EQ(scene.Result->Count(), 0) << "no slow average, no line";
    EXPECT_EQ(macd->Signal()->Count(), 0);

    using BB = TBollingerFunction;
    // This is the population deviation of 1, 2, 3: squared distances 1, 0, 1 from the mean 2,
    // divided by 3. The exponential case keeps this same s and moves only the centre to 2.25.
    const double s = std::sqrt(6.0 / 9);
    const auto plain = [](BB& f) { f.SetExponential(false); };
    const std::vector<TPriceCase> bands{
        {"plain average of 3", Made<BB>(3, paLast, plain), {{3, 2 + 2 * s}}},
        {"exponential average of 3", Made<BB>(3), {{3, 2.25 + 2 * s}}},
        {"deviation 0 gives the average",
         Made<BB>(2, paLast,
                  [](BB& f) {
                      f.SetExponential(false);
                      f.SetDeviation(0);
                  }),
         {{2, 1.5}, {3, 2.5}}},
        {"period 0", Made<BB>(0), {}},
        {"longer than the data", Made<BB>(4), {}},
    };
    // Closes 1, 2, 3 at X 1 to 3.
    RunPriceCases(Flat({1, 2, 3}), {}, bands);

    TPriceScene band;
    band.AddCloses({1, 2, 3});
    auto* bollinger = band.Compute(new BB(&band.Form));
    bollinger->SetPeriod(3);
    // The lower band is the exponential average 2.25 minus twice the same deviation.
    ExpectPricePoints(PricePoints(*bollinger->LowBand()), {{3, 2.25 - 2 * s}});
    EXPECT_EQ(bollinger->LowBand()->SeriesColor(), band.Result->SeriesColor());

    // One point and an exponential average of one point: there is no average to read.
    TPriceScene single;
    single.AddCloses({4});
    auto* one = single.Compute(new BB(&single.Form));
    one->SetPeriod(1);
    // One point with an exponential average of one point gives no result and no lower band.
    EXPECT_EQ(single.Result->Count(), 0);
    EXPECT_EQ(one->LowBand()->Count(), 0);
    one->SetExponential(false);
    // Switching to the plain average recomputes, giving the single close with a deviation of 0.
    ExpectPricePoints(PricePoints(*single.Result), {{1, 4}});
}

// Prices far from 0 (an index, a volume) keep their spread: the bands of x + 0 .. 9 over ten
// points lie at the mean plus and minus twice sqrt(8.25) however large x is.
TEST_F(PriceFunctionsTest, BollingerBandsOfFarPrices) {
    // The values 0 to 9 have mean 4.5 and squared distances summing to 82.5, so 82.5/10 = 8.25.
    // The upper and lower bands are each this spread from the centre, so the width between them is
    // twice the spread.
    const double spread = 2 * std::sqrt(8.25);
    for (double offset : {0.0, 1e7, 1e8, 1e10}) {
        SCOPED_TRACE(offset);
        std::vector<double> closes;
        for (int i = 0; i < 10; ++i) closes.push_back(offset + i);
        for (bool exponential : {false, true}) {
            TPriceScene scene;
            scene.AddCloses(closes);
            auto* f = scene.Compute(new TBollingerFunction(&scene.Form));
            f->SetExponential(exponential);
            // With ten closes, the default period yields exactly one point.
            ASSERT_EQ(scene.Result->Count(), 1);
            ASSERT_EQ(f->LowBand()->Count(), 1);
            const double width = scene.Result->YValues()[0] - f->LowBand()->YValues()[0];
            // The tolerance is absolute, so even at an offset of 1e10 the width must hold to
            // within 1e-6.
            EXPECT_NEAR(width, 2 * spread, 1e-6) << (exponential ? "exponential" : "plain");
        }
    }
}

// The lines a function keeps in series of its own (the lower band, the directional lines, the
// signal line and histogram) are listed neither in the legend nor in the editor, so the user
// hides the whole indicator by hiding its series: they go with it at once, come back with it
// drawn from the prices of then, and stay hidden in a chart read back with the series hidden.
TEST_F(PriceFunctionsTest, HidingAFunctionSeriesHidesTheLinesItDraws) {
    const TKnownClassGuard lines(&TLineSeries::StaticClass());
    // Every picture uses the same size, a 2D view and no legend, so pixel counts from different
    // charts can be compared. The bitmap is returned in a unique_ptr so it outlives the lambda.
    const auto draw = [](TCustomChart& chart) {
        chart.SetBounds(0, 0, 400, 300);
        chart.SetView3D(false);
        chart.Legend()->SetVisible(false);
        chart.Axes().SetFastPixelMode(true);
        auto picture = std::make_unique<TBitmap>(400, 300);
        chart.Draw(picture->Canvas(), TRect{0, 0, 400, 300});
        return picture;
    };
    // Counts the pixels that match any of the given colours.
    const auto pixelsOf = [](TBitmap& picture, std::initializer_list<TColor> colours) {
        int n = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                n += std::count(colours.begin(), colours.end(), picture.Canvas()->Pixel(x, y));
        return n;
    };
    const auto samePicture = [](TBitmap& a, TBitmap& b) {
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                if (a.Canvas()->Pixel(x, y) != b.Canvas()->Pixel(x, y)) return false;
        return true;
    };
    std::vector<TQuote> quotes;
    for (int i = 0; i < 40; ++i) {
        // Closes wander on cycles of 11 and 3 and, from i = 31, climb by 3 per point, so the later
        // quotes change every indicator.
        const double close = 50 + (i * 7 % 11) - (i % 3) + (i > 30 ? 3 * (i - 30) : 0);
        quotes.push_back({close - 1, close + 2, close - 2, close});
    }
    const std::vector<TQuote> first(quotes.begin(), quotes.begin() + 30);
    const std::vector<TQuote> later(quotes.begin() + 30, quotes.end());
    struct Case {
        const char* Name;
        TMake Make;
        std::initializer_list<TColor> OwnLines;  // the colours of the lines in series of its own
    };
    const Case cases[]{
        {"Bollinger lower band", [](TComponent* o) { return new TBollingerFunction(o); }, {clBlue}},
        {"ADX directional lines", Made<TADXFunction>(3), {clGreen, clRed}},
        {"MACD signal line and histogram",
         Made<TMACDFunction>(10, paLast, [](TMACDFunction& f) { f.SetPeriod2(4); }),
         {clGreen, clRed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TPriceScene scene;
        scene.AddQuotes(first);
        // The prices are hidden, so only the function's lines are drawn.
        scene.Prices->SetActive(false);
        // The lower band takes its series' colour, which is why the Bollinger case counts blue.
        scene.Result->SetSeriesColor(clBlue);
        scene.Compute(c.Make(&scene.Form));
        const int shown = pixelsOf(*draw(*scene.Chart), c.OwnLines);
        // A zero count here would make the hidden checks below pass for no reason.
        ASSERT_GT(shown, 0);

        // Read back as saved, shown (a check that the lines are read at all) and hidden.
        for (bool active : {true, false}) {
            scene.Result->SetActive(active);
            TComponent owner{nullptr};
            TChart copy(&owner);
            ReadChartText(copy, ChartText(*scene.Chart));
            const int read = pixelsOf(*draw(copy), c.OwnLines);
            EXPECT_EQ(read > 0, active) << (active ? "shown: " : "hidden: ") << read;
        }

        EXPECT_EQ(pixelsOf(*draw(*scene.Chart), c.OwnLines), 0) << "of " << shown << " shown";
        // Prices that come while hidden are drawn once shown again, as if never hidden.
        scene.Prices->BeginUpdate();
        scene.AddQuotes(later, {31, 32, 33, 34, 35, 36, 37, 38, 39, 40});
        scene.Prices->EndUpdate();
        // Showing the series again must redraw its own lines from all 40 prices.
        scene.Result->SetActive(true);
        TPriceScene fresh;
        fresh.AddQuotes(quotes);
        fresh.Prices->SetActive(false);
        fresh.Result->SetSeriesColor(clBlue);
        fresh.Compute(c.Make(&fresh.Form));
        // The fresh chart never hid anything, so identical pixels mean the hidden period left no
        // trace.
        EXPECT_TRUE(samePicture(*draw(*scene.Chart), *draw(*fresh.Chart)));
    }
}

TEST_F(PriceFunctionsTest, VolumeIndicators) {
    const std::vector<TQuote> quotes{{9, 10, 8, 9}, {10, 10, 10, 10}, {8, 12, 8, 12}, {6, 6, 4, 4}};
    // Only two volume points for four quotes. The series is owned by Form under the name Volume,
    // which is how volumeOf finds it.
    const auto withVolume = [](TPriceScene& s) {
        auto* volume = new TLineSeries(&s.Form);
        volume->SetName("Volume");
        s.Chart->AddSeries(volume);
        volume->AddY(2);
        volume->AddY(3);
    };
    const auto volumeOf = [](TPriceScene& s) {
        return static_cast<TChartSeries*>(s.Form.FindComponent("Volume"));
    };
    // The close location is ((C − L) − (H − C))/(H − L): bar 1 gives 0, bar 3 gives 4/4 = 1, and
    // bar 4 gives −2/2 = −1. Bar 2 has no range and counts 1 here. Accumulated, these give 0, 1,
    // 2, 1.
    RunPriceCases(quotes, {},
                  {{"CLV accumulated", Made<TCLVFunction>(1), {{1, 0}, {2, 1}, {3, 2}, {4, 1}}},
                   {"CLV of each bar",
                    Made<TCLVFunction>(1, paLast, [](TCLVFunction& f) { f.SetAccumulate(false); }),
                    {{1, 0}, {2, 1}, {3, 1}, {4, -1}}},
                   {"OBV without volume", Made<TOBVFunction>(1), {}}});

    TPriceScene scene;
    scene.AddQuotes(quotes);
    withVolume(scene);
    auto* clv = scene.Compute(new TCLVFunction(&scene.Form));
    clv->SetAccumulate(false);
    clv->SetVolume(volumeOf(scene));
    // The first two values are multiplied by volumes 2 and 3 (1·3 = 3). Past the end of the volume
    // series the plain values remain.
    ExpectPricePoints(PricePoints(*scene.Result), {{1, 0}, {2, 3}, {3, 1}, {4, -1}});

    TPriceScene obvScene;
    obvScene.AddQuotes({{1, 2, 1, 2}, {2, 2, 1, 1}, {3, 4, 3, 4}});
    withVolume(obvScene);
    auto* obv = obvScene.Compute(new TOBVFunction(&obvScene.Form));
    obv->SetVolume(volumeOf(obvScene));
    // A volume series shorter than the prices ends the result.
    ExpectPricePoints(PricePoints(*obvScene.Result), {{1, 2}, {2, -1}});
    // Freeing the volume series sets Volume to none, and the result goes.
    TObject::Free(volumeOf(obvScene));
    EXPECT_EQ(obv->Volume(), nullptr);
    EXPECT_EQ(obvScene.Result->Count(), 0);

    using PVO = TPVOFunction;
    // Period is the fast average and Period2 the slow one. The percentage divides by the fast
    // average: (2 − 1.5)/2·100 = 25 and (3 − 2.25)/3·100 = 25. The difference form is scaled by
    // 100: 0.5 gives 50.
    RunPriceCases(Flat({1, 2, 3}), {},
                  {{"PVO in percent",
                    Made<PVO>(1, paLast, [](PVO& f) { f.SetPeriod2(3); }),
                    {{1, 0}, {2, 25}, {3, 25}}},
                   {"PVO as a difference",
                    Made<PVO>(1, paLast,
                              [](PVO& f) {
                                  f.SetPeriod2(3);
                                  f.SetPercentage(false);
                              }),
                    {{1, 0}, {2, 50}, {3, 75}}},
                   {"PVO of equal periods",
                    Made<PVO>(4, paLast, [](PVO& f) { f.SetPeriod2(4); }),
                    {{1, 0}, {2, 0}, {3, 0}}},
                   {"PVO of period 0", Made<PVO>(0), {}}});
    // Closes 2 then 0 give a fast average of 0 at the second point.
    RunPriceCases(Flat({2, 0}), {},
                  {{"PVO where the fast average is 0 gives the slow one",
                    Made<PVO>(1, paLast, [](PVO& f) { f.SetPeriod2(3); }),
                    {{1, 0}, {2, 100}}}});
}

TEST_F(PriceFunctionsTest, PriceOnlyFunctionsRefuseOtherSources) {
    TPriceScene scene;
    TTeeFunction* functions[] = {new TRSIFunction(&scene.Form), new TCCIFunction(&scene.Form),
                                 new TADXFunction(&scene.Form), new TSARFunction(&scene.Form),
                                 new TCLVFunction(&scene.Form), new TOBVFunction(&scene.Form)};
    for (TTeeFunction* f : functions) {
        SCOPED_TRACE(f->ClassName());
        // Each of these functions accepts the price series but refuses the line series.
        EXPECT_TRUE(f->AcceptsSource(scene.Prices));
        EXPECT_FALSE(f->AcceptsSource(scene.Result));
    }
    TTeeFunction* any[] = {new TMomentumFunction(&scene.Form), new TStochasticFunction(&scene.Form),
                           new TMACDFunction(&scene.Form), new TPVOFunction(&scene.Form)};
    // These functions accept a line series as a source as well.
    for (TTeeFunction* f : any) EXPECT_TRUE(f->AcceptsSource(scene.Result)) << f->ClassName();

    // The series refuses such a source; reached anyway, the computation raises the
    // invalid-cast error.
    auto* line = new TLineSeries(&scene.Form);
    scene.Chart->AddSeries(line);
    line->AddY(1);
    auto* clv = new TCLVFunction(&scene.Form);
    auto* result = new TLineSeries(&scene.Form);
    scene.Chart->AddSeries(result);
    result->SetFunction(clv);
    EXPECT_THROW(result->SetDataSource(line), ChartException);
    // The refused source is not kept.
    EXPECT_EQ(result->DataSource(), nullptr);
    // Calling the computation directly, without going through the series, throws EInvalidCast for
    // a line series.
    EXPECT_THROW(clv->ComputeFromSources(line), EInvalidCast);
}

}  // namespace

namespace {

// A chart saved and opened again is the chart: the Bollinger lower band takes the colour of its
// series at each calculation there as it did before, so a series recoloured after opening draws
// both bands in the new colour, as the chart it was saved from does. A band given a pen of its
// own keeps it there too.
TEST_F(PriceFunctionsTest, AChartReadBackColoursTheLowerBandAsTheSavedOneDoes) {
    const TKnownClassGuard lines(&TLineSeries::StaticClass());
    const auto colourPixels = [](TCustomChart& chart, TColor colour) {
        chart.SetBounds(0, 0, 400, 300);
        chart.SetView3D(false);
        chart.Legend()->SetVisible(false);
        TBitmap picture(400, 300);
        chart.Draw(picture.Canvas(), TRect{0, 0, 400, 300});
        int n = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) n += picture.Canvas()->Pixel(x, y) == colour;
        return n;
    };
    // One pass with no pen of its own, where the lower band follows the series colour, and one
    // with a green pen.
    for (const TColor ownPen : {clNone, clGreen}) {
        SCOPED_TRACE(ownPen == clNone ? "the band follows its series" : "a pen of its own");
        TPriceScene scene;
        std::vector<TQuote> quotes;
        for (int i = 0; i < 30; ++i) {
            const double close = 50 + (i * 7 % 11) - (i % 3);
            quotes.push_back({close - 1, close + 2, close - 2, close});
        }
        scene.AddQuotes(quotes);
        // Prices are hidden, so the blue and red counts come only from the bands.
        scene.Prices->SetActive(false);
        scene.Result->SetSeriesColor(clBlue);
        auto* original = scene.Compute(new TBollingerFunction(&scene.Form));
        if (ownPen != clNone) original->LowBandPen()->SetColor(ownPen);
        TComponent owner{nullptr};
        TChart copy(&owner);
        ReadChartText(copy, ChartText(*scene.Chart));
        // Straight after reading, the copy must draw as much blue as the chart it was read from.
        ASSERT_EQ(colourPixels(copy, clBlue), colourPixels(*scene.Chart, clBlue));

        // The user gives the series another colour, then another deviation.
        TChartSeries* read = nullptr;
        TBollingerFunction* readBands = nullptr;
        // The search goes by function rather than by index, so it does not depend on the order in
        // which series are read.
        for (int i = 0; i < copy.SeriesList().Count() && !readBands; ++i) {
            read = copy.SeriesList()[i];
            readBands = dynamic_cast<TBollingerFunction*>(read->Function());
        }
        ASSERT_NE(readBands, nullptr);
        // The same recolouring and deviation change are applied to both charts. The deviation
        // change makes both recalculate, so any band still coloured blue would show up.
        for (auto [series, bands] :
             {std::pair<TChartSeries*, TBollingerFunction*>{scene.Result, original},
              {read, readBands}}) {
            series->SetSeriesColor(clRed);
            bands->SetDeviation(1.5);
        }
        const int saved = colourPixels(*scene.Chart, clBlue);
        // In the pass with its own pen, the lower band is green, so blue is 0 there as well.
        EXPECT_EQ(saved, 0) << "the chart saved draws the upper band in the new colour";
        EXPECT_EQ(colourPixels(copy, clBlue), saved) << "the lower band of the chart read back";
        EXPECT_EQ(colourPixels(copy, clRed), colourPixels(*scene.Chart, clRed));
        if (ownPen != clNone) {
            EXPECT_GT(colourPixels(*scene.Chart, ownPen), 0);
            // A band with its own pen keeps it in the copy.
            EXPECT_EQ(colourPixels(copy, ownPen), colourPixels(*scene.Chart, ownPen));
        }
    }
}

}  // namespace
