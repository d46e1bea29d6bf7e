// The statistics, trend, fitting, down-sampling, crossing, outline, histogram and subset
// functions on a chart: what each puts into its series for small inputs worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "chart/engine/functions/BasicFunctions.h"
#include "chart/engine/functions/TeeFunction.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/LineSeriesClasses.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/export/ChartStream.h"
#include "chart/series/stats/CrossPointsFunction.h"
#include "chart/series/stats/CurveFittingFunction.h"
#include "chart/series/stats/DownSamplingFunction.h"
#include "chart/series/stats/HistogramFunction.h"
#include "chart/series/stats/StatisticFunctions.h"
#include "chart/series/stats/SubsetFunction.h"
#include "chart/series/stats/TrendFunction.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Streams.h"
#include "tests/chart/series/PriceChartFixture.h"

namespace {

using TXY = std::pair<double, double>;

class StatsChartTest : public PriceChartFixture {
protected:
    // A line series of (x, y) points in the chart.
    TLineSeries* Source(const std::vector<TXY>& points) {
        auto* s = Add<TLineSeries>();
        for (const auto& [x, y] : points) s->AddXYPoint(x, y);
        return s;
    }
    // A line series of the values at x = 0, 1, 2 ...
    TLineSeries* Values(const std::vector<double>& values) {
        std::vector<TXY> points;
        for (size_t i = 0; i < values.size(); ++i) points.push_back({double(i), values[i]});
        return Source(points);
    }
    // A new series of class T computing f from the sources.
    template <class T = TLineSeries>
    T* Result(TTeeFunction* f, std::initializer_list<TChartSeries*> sources) {
        auto* r = Add<T>();
        r->SetFunction(f);
        bool first = true;
        for (TChartSeries* s : sources) {
            r->ValidateAndAddSource(s, first);
            first = false;
        }
        return r;
    }
    // The corners of a series' drawn line, each once.
    std::vector<TPoint> DrawnCorners(TChartSeries& s) {
        DrawPoints(s);
        std::vector<TPoint> out;
        for (const TCanvas3DCall& c : Canvas->Calls()) {
            if (c.Op != "MoveTo" && c.Op != "LineTo") continue;
            const TPoint p{c.Args[0], c.Args[1]};
            if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
        }
        return out;
    }
    // That the outline is drawn with the given number of corners, each on a drawn point of the
    // source (within a pixel).
    void ExpectOutlineOnDrawnPoints(TChartSeries& outline, TChartSeries& source, size_t count) {
        const std::vector<TPoint> drawn = DrawnCorners(source), corners = DrawnCorners(outline);
        EXPECT_EQ(corners.size(), count);
        for (const TPoint& p : corners)
            EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                                    [&p](const TPoint& q) {
                                        return std::abs(p.X - q.X) <= 1 && std::abs(p.Y - q.Y) <= 1;
                                    }))
                << p.X << "," << p.Y;
    }
    static std::vector<TXY> Points(const TChartSeries& s) {
        std::vector<TXY> out;
        for (int i = 0; i < s.Count(); ++i) out.push_back({s.XValues()[i], s.YValues()[i]});
        return out;
    }
    // The crossings of (0, 0)-(4, 4) and (0, 3)-(4, 1), their positions scaled by
    // 2^positionExponent and their values by 2^valueExponent, scaled back.
    std::vector<TXY> ScaledCrossings(int positionExponent, int valueExponent) {
        const double sx = std::ldexp(1.0, positionExponent), sy = std::ldexp(1.0, valueExponent);
        TLineSeries* r =
            Result(new TCrossPointsFunction(&Form),
                   {Source({{0, 0}, {4 * sx, 4 * sy}}), Source({{0, 3 * sy}, {4 * sx, sy}})});
        std::vector<TXY> out;
        for (const auto& [x, y] : Points(*r)) out.push_back({x / sx, y / sy});
        return out;
    }
    static std::vector<double> Ys(const TChartSeries& s) {
        std::vector<double> out;
        for (int i = 0; i < s.Count(); ++i) out.push_back(s.YValues()[i]);
        return out;
    }
};

// --- Spread, count and running total.

TEST_F(StatsChartTest, WholeRangeStatisticsByHand) {
    struct Case {
        const char* name;
        TTeeFunction* f;
        std::vector<double> values;
        double want;
    };
    auto* deviation = new TStdDeviationFunction(&Form);
    auto* completeDeviation = new TStdDeviationFunction(&Form);
    completeDeviation->SetComplete(true);
    auto* rms = new TRMSFunction(&Form);
    auto* completeRms = new TRMSFunction(&Form);
    completeRms->SetComplete(true);
    const Case cases[] = {
        {"deviation of 1 and 3", deviation, {1, 3}, std::sqrt(2.0)},
        {"complete deviation of 1 and 3", completeDeviation, {1, 3}, 1},
        {"deviation of equal values", new TStdDeviationFunction(&Form), {4, 4}, 0},
        {"rms of one point", rms, {5}, 0},
        {"rms of 3 and 4", new TRMSFunction(&Form), {3, 4}, 5},
        {"complete rms of 3 and 4", completeRms, {3, 4}, std::sqrt(12.5)},
        {"variance of 1, 2, 3", new TVarianceFunction(&Form), {1, 2, 3}, 2.0 / 3},
        {"count", new TCountTeeFunction(&Form), {7, 8, 9}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLineSeries* source = Values(c.values);
        TLineSeries* result = Result(c.f, {source});
        // Period 0 on a line: a level line across the source.
        ASSERT_EQ(result->Count(), 2);
        EXPECT_NEAR(result->YValues()[0], c.want, 1e-14);
        EXPECT_NEAR(c.f->Calculate(*source, -1, -1), c.want, 1e-14);
    }
}

TEST_F(StatsChartTest, CountOverPeriodsCountsNullsAndCumulativeRunsUp) {
    TLineSeries* source = Values({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    source->AddNullXYPoint(10, 0);
    source->AddNullXYPoint(11, 0);
    source->SetYValueAt(2, 0);
    auto* count = new TCountTeeFunction(&Form);
    count->SetPeriod(5);
    TLineSeries* counted = Result(count, {source});
    EXPECT_EQ(Ys(*counted), (std::vector<double>{5, 5}));

    TLineSeries* sums = Result(new TCumulative(&Form), {Values({1, 2, 3})});
    EXPECT_EQ(Points(*sums), (std::vector<TXY>{{0, 1}, {1, 3}, {2, 6}}));
}

TEST_F(StatsChartTest, AcrossSourcesOfDifferentLengths) {
    TLineSeries* a = Values({1, 10, 5});
    TLineSeries* b = Values({3, 20});
    TLineSeries* c = Values({5});
    struct Case {
        const char* name;
        TTeeFunction* f;
        std::vector<double> want;
    };
    const Case cases[] = {
        {"deviation", new TStdDeviationFunction(&Form), {2, std::sqrt(50.0), 0}},
        {"rms", new TRMSFunction(&Form), {std::sqrt(35 / 2.0), std::sqrt(500.0), 0}},
        {"variance", new TVarianceFunction(&Form), {8.0 / 3, 25, 0}},
        {"count", new TCountTeeFunction(&Form), {3, 2, 1}},
        {"cumulative", new TCumulative(&Form), {9, 39, 44}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TLineSeries* r = Result(k.f, {a, b, c});
        const std::vector<double> got = Ys(*r);
        ASSERT_EQ(got.size(), k.want.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], k.want[i], 1e-12) << i;
    }
}

// --- Trends.

TEST_F(StatsChartTest, TrendsThroughExactData) {
    TLineSeries* line = Source({{0, 1}, {1, 3}, {2, 5}, {4, 9}});
    EXPECT_EQ(Points(*Result(new TTrendFunction(&Form), {line})),
              (std::vector<TXY>{{0, 1}, {4, 9}}));
    // A bar takes a single value: r itself.
    TBarSeries* r = Result<TBarSeries>(new TCorrelationFunction(&Form), {line});
    ASSERT_EQ(r->Count(), 1);
    EXPECT_NEAR(r->YValues()[0], 1, 1e-15);
    // A line gets r across the positions.
    EXPECT_EQ(Ys(*Result(new TCorrelationFunction(&Form), {line})).size(), 2u);

    // Every point at one position: the trend is y = x.
    TLineSeries* upright = Source({{3, 1}, {3, 7}});
    EXPECT_EQ(Points(*Result(new TTrendFunction(&Form), {upright})),
              (std::vector<TXY>{{3, 3}, {3, 3}}));
}

TEST_F(StatsChartTest, ExponentialTrendCountsValuesWithoutALogarithmAsOne) {
    // Exact data: the trend passes through every point.
    std::vector<TXY> points;
    for (double x : {0.0, 1.0, 2.0, 3.0}) points.push_back({x, 3 * std::exp(0.5 * x)});
    TLineSeries* exact = Result(new TExpTrendFunction(&Form), {Source(points)});
    ASSERT_EQ(exact->Count(), 2);
    EXPECT_NEAR(exact->YValues()[0], 3, 1e-12);
    EXPECT_NEAR(exact->YValues()[1], 3 * std::exp(1.5), 1e-10);
    // A 0 and a negative value weigh as ln = 0: the fit of ln y = 0, 0, ln 4, ln 8 at x = 0..3,
    // not the line through 1, 4 and 8 alone.
    for (double low : {0.0, -2.0}) {
        TLineSeries* r =
            Result(new TExpTrendFunction(&Form), {Source({{0, 1}, {1, low}, {2, 4}, {3, 8}})});
        ASSERT_EQ(r->Count(), 2) << low;
        EXPECT_EQ(r->XValues()[1], 3);
        EXPECT_NEAR(r->YValues()[0], 0.757858283255, 1e-9) << low;
        EXPECT_NEAR(r->YValues()[1], 7.464263932294, 1e-9) << low;
    }
}

// A value that is no number or infinite is left out: each trend and the correlation of the data
// are those of the same data without it, and data left with one finite value have no correlation.
TEST_F(StatsChartTest, TrendsAndCorrelationLeaveNonFiniteValuesOut) {
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    const std::vector<TXY> finite = {{0, 1}, {1, 3}, {3, 2}, {4, 9}};
    for (const TXY& odd : {TXY{2, nan}, TXY{2, inf}, TXY{2, -inf}, TXY{nan, 5}, TXY{inf, 5}}) {
        SCOPED_TRACE(std::to_string(odd.first) + ", " + std::to_string(odd.second));
        std::vector<TXY> held = finite;
        held.insert(held.begin() + 2, odd);
        auto same = [&](auto makeFunction) {
            TBarSeries* expected = Result<TBarSeries>(makeFunction(), {Source(finite)});
            TBarSeries* got = Result<TBarSeries>(makeFunction(), {Source(held)});
            EXPECT_EQ(Ys(*got), Ys(*expected));
        };
        same([this] { return new TCorrelationFunction(&Form); });
        // A trend ends at the range's first and last positions, whatever they hold.
        if (!std::isfinite(odd.first)) continue;
        same([this] { return new TTrendFunction(&Form); });
        same([this] { return new TExpTrendFunction(&Form); });
    }
    // r of the finite values is below 1, as the data show.
    TBarSeries* r = Result<TBarSeries>(new TCorrelationFunction(&Form),
                                       {Source({{0, 1}, {1, 3}, {2, nan}, {3, 2}, {4, 9}})});
    ASSERT_EQ(r->Count(), 1);
    EXPECT_LT(r->YValues()[0], 0.9);
    // One finite value among several: no correlation, rather than a perfect one.
    for (TChartSeries* source : {Values({nan, 4, inf}), Values({nan, -inf})}) {
        EXPECT_EQ(Result<TBarSeries>(new TCorrelationFunction(&Form), {source})->Count(), 0);
        EXPECT_EQ(Result(new TCorrelationFunction(&Form), {source})->Count(), 0);
        EXPECT_EQ(Result(new TTrendFunction(&Form), {source})->Count(), 0);
    }
}

TEST_F(StatsChartTest, TrendPerPeriodSkipsAPeriodOfOnePoint) {
    auto* f = new TTrendFunction(&Form);
    f->SetPeriod(2);
    TLineSeries* r = Result(f, {Values({1, 2, 4, 8, 16})});
    EXPECT_EQ(Points(*r), (std::vector<TXY>{{0, 1}, {1, 2}, {2, 4}, {3, 8}}));
}

// --- Polynomial fitting.

TEST_F(StatsChartTest, FittingReproducesLinesAndMeans) {
    TLineSeries* line = Source({{10, 1}, {11, 4}, {13, 10}, {14, 13}, {17, 22}});
    auto* two = new TCurveFittingFunction(&Form);
    two->SetPolyDegree(2);
    TLineSeries* r = Result(two, {line});
    ASSERT_EQ(r->Count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(r->YValues()[i], line->YValues()[i], 1e-12) << i;
    two->SetPolyDegree(1);
    for (double y : Ys(*r)) EXPECT_NEAR(y, 10, 1e-12);
}

TEST_F(StatsChartTest, FittingFactorRangesAndExtrapolation) {
    std::vector<TXY> points;
    for (int i = 0; i < 10; ++i) points.push_back({double(i), i < 4 ? double(i * i) : 100.0});
    TLineSeries* source = Source(points);
    auto* f = new TCurveFittingFunction(&Form);
    f->SetPolyDegree(3);
    f->SetFactor(4);
    TLineSeries* r = Result(f, {source});
    EXPECT_EQ(r->Count(), 37);
    // Fitted on the parabola's points only: the curve follows x^2 beyond them.
    f->BeginUpdate();
    f->SetFactor(1);
    f->SetLastCalcPoint(3);
    f->EndUpdate();
    ASSERT_EQ(r->Count(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(r->YValues()[i], i * i, 1e-9) << i;
    // The drawn range keeps within the source.
    f->SetLastPoint(100);
    EXPECT_EQ(r->Count(), 10);
    f->SetFirstPoint(7);
    EXPECT_EQ(r->Count(), 3);
    f->SetFirstPoint(50);  // brought back to the last point
    EXPECT_EQ(r->Count(), 1);
}

TEST_F(StatsChartTest, FittingFailuresRaiseTheirMessages) {
    auto* f = new TCurveFittingFunction(&Form);
    TLineSeries* r = Result(f, {Values({1, 4, 9, 16, 25, 36})});
    EXPECT_EQ(r->Count(), 6);
    for (int degree : {0, 21}) {
        try {
            f->SetPolyDegree(degree);
            ADD_FAILURE() << degree;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Polynomial degree must be between 1 and 20");
        }
    }
    EXPECT_EQ(f->PolyDegree(), 5);
    // Two fitted points for three coefficients.
    f->BeginUpdate();
    f->SetPolyDegree(3);
    f->SetFirstCalcPoint(2);
    f->SetLastCalcPoint(3);
    try {
        f->EndUpdate();
        ADD_FAILURE() << "a singular fit";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Cannot process fitting");
    }
    EXPECT_EQ(r->Count(), 0);
}

// A chart saved with a fit that cannot be computed reads back, in both stream forms, with the
// fit's settings and its empty series; the failure shows again where the fit is computed.
TEST_F(StatsChartTest, ASingularFitReadsBack) {
    RegisterLineSeriesClasses();  // the stream names the line series it reads
    TLineSeries* source = Values({1, 4, 9, 16, 25, 36});
    source->SetName("Source1");
    auto* f = new TCurveFittingFunction(&Form);
    f->SetName("Fitting1");
    f->SetPolyDegree(3);
    f->SetFirstCalcPoint(2);  // two fitted points for three coefficients
    f->SetLastCalcPoint(3);
    f->SetFactor(2);
    EXPECT_THROW(Result(f, {source}), Exception);
    TChartSeries* fit = Chart->GetSeries(1);
    fit->SetName("Fit1");
    ASSERT_EQ(fit->DataSource(), source);
    for (bool asText : {false, true}) {
        SCOPED_TRACE(asText ? "text" : "binary");
        TMemoryStream s;
        WriteChartStream(*Chart, s, true, asText);
        s.SetPosition(0);
        TComponent owner{nullptr};
        TChart copy(&owner);
        ASSERT_NO_THROW(ReadChartStream(copy, s));
        ASSERT_EQ(copy.SeriesCount(), 2);
        EXPECT_EQ(copy.GetSeries(0)->Count(), 6);
        auto* read = dynamic_cast<TCurveFittingFunction*>(copy.GetSeries(1)->Function());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->PolyDegree(), 3);
        EXPECT_EQ(read->FirstCalcPoint(), 2);
        EXPECT_EQ(read->LastCalcPoint(), 3);
        EXPECT_EQ(read->Factor(), 2);
        EXPECT_EQ(copy.GetSeries(1)->Count(), 0);
        try {
            read->Recalculate();
            ADD_FAILURE() << "a singular fit";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Cannot process fitting");
        }
    }
}

// The least-squares polynomial another way than the function's: the Legendre basis at the
// positions scaled onto [-1, 1], reduced by Householder reflections, in extended precision.
class TLegendreFit {
public:
    TLegendreFit(const std::vector<TXY>& points, int terms) : FTerms(size_t(terms)) {
        const size_t n = points.size();
        FLow = FHigh = points[0].first;
        for (const auto& [x, y] : points) {
            FLow = std::min(FLow, x);
            FHigh = std::max(FHigh, x);
        }
        std::vector<std::vector<long double>> a(n);  // rows: the basis at each point
        std::vector<long double> b(n);
        for (size_t i = 0; i < n; ++i) {
            a[i] = Basis(points[i].first);
            b[i] = points[i].second;
        }
        for (size_t k = 0; k < FTerms; ++k) {
            long double norm = 0;
            for (size_t i = k; i < n; ++i) norm += a[i][k] * a[i][k];
            norm = std::sqrt(norm);
            const long double alpha = a[k][k] > 0 ? -norm : norm;
            std::vector<long double> v(n, 0);
            v[k] = a[k][k] - alpha;
            for (size_t i = k + 1; i < n; ++i) v[i] = a[i][k];
            long double vv = 0;
            for (size_t i = k; i < n; ++i) vv += v[i] * v[i];
            if (vv == 0) continue;
            for (size_t j = k; j < FTerms; ++j) {
                long double dot = 0;
                for (size_t i = k; i < n; ++i) dot += v[i] * a[i][j];
                for (size_t i = k; i < n; ++i) a[i][j] -= 2 * dot / vv * v[i];
            }
            long double dot = 0;
            for (size_t i = k; i < n; ++i) dot += v[i] * b[i];
            for (size_t i = k; i < n; ++i) b[i] -= 2 * dot / vv * v[i];
        }
        FCoefficients.assign(FTerms, 0);
        for (size_t k = FTerms; k-- > 0;) {
            long double sum = b[k];
            for (size_t j = k + 1; j < FTerms; ++j) sum -= a[k][j] * FCoefficients[j];
            FCoefficients[k] = sum / a[k][k];
        }
    }
    long double operator()(double x) const {
        const std::vector<long double> p = Basis(x);
        long double sum = 0;
        for (size_t k = 0; k < FTerms; ++k) sum += FCoefficients[k] * p[k];
        return sum;
    }

private:
    // P_0 .. P_(terms-1) at x: (k + 1) P_(k+1) = (2k + 1) t P_k - k P_(k-1).
    std::vector<long double> Basis(double x) const {
        const long double t =
            FHigh > FLow ? (2 * (long double)x - FLow - FHigh) / ((long double)FHigh - FLow) : 0;
        std::vector<long double> p(FTerms);
        p[0] = 1;
        if (FTerms > 1) p[1] = t;
        for (size_t k = 1; k + 1 < FTerms; ++k)
            p[k + 1] = ((2 * k + 1) * t * p[k] - k * p[k - 1]) / (k + 1);
        return p;
    }
    size_t FTerms;
    double FLow = 0, FHigh = 0;
    std::vector<long double> FCoefficients;
};

// Every degree the form offers, 1 to 20 coefficients, on smooth, noisy and far-off data and on
// as few points as coefficients, drawn three points per interval: the curve agrees with another
// solve to 1e-9 of the data's size. Where the points repeat too few positions the fit is
// refused.
TEST_F(StatsChartTest, FittingOfEveryDegreeAgreesWithAnIndependentSolve) {
    // A fixed scatter in -0.25 .. 0.25.
    auto noise = [](int i) { return ((i * 7919) % 101 - 50) / 200.0; };
    struct Kind {
        const char* Name;
        std::vector<TXY> (*Points)(int terms, double (*noise)(int));
    };
    const Kind kinds[] = {
        {"y = sqrt(x), x = 1 .. 30",
         [](int, double (*)(int)) {
             std::vector<TXY> p;
             for (int x = 1; x <= 30; ++x) p.push_back({double(x), std::sqrt(double(x))});
             return p;
         }},
        {"noisy wave",
         [](int, double (*n)(int)) {
             std::vector<TXY> p;
             for (int i = 0; i < 40; ++i) p.push_back({i * 0.25, 3 + std::sin(i * 0.3) + n(i)});
             return p;
         }},
        {"x = 1e6 .. 1e6 + 30",
         [](int, double (*n)(int)) {
             std::vector<TXY> p;
             for (int i = 0; i <= 60; ++i) p.push_back({1e6 + i * 0.5, i * 0.1 + n(i)});
             return p;
         }},
        {"as many points as coefficients",
         [](int terms, double (*n)(int)) {
             std::vector<TXY> p;
             for (int i = 0; i < terms; ++i) p.push_back({i * 1.5, 10 + n(i)});
             return p;
         }},
    };
    for (const Kind& kind : kinds)
        for (int terms = 1; terms <= MaxPolyTerms; ++terms) {
            SCOPED_TRACE(::testing::Message() << kind.Name << ", " << terms << " coefficients");
            const std::vector<TXY> points = kind.Points(terms, noise);
            auto* f = new TCurveFittingFunction(&Form);
            f->SetPolyDegree(terms);
            f->SetFactor(3);
            TLineSeries* r = Result(f, {Source(points)});
            ASSERT_EQ(r->Count(), 3 * int(points.size()) - 2);
            const TLegendreFit want(points, terms);
            long double scale = 0;
            for (const auto& [x, y] : points) scale = std::max(scale, std::fabs((long double)y));
            for (int i = 0; i < r->Count(); ++i)
                scale = std::max(scale, std::fabs(want(r->XValues()[i])));
            for (int i = 0; i < r->Count(); ++i)
                ASSERT_LE(std::fabs(r->YValues()[i] - want(r->XValues()[i])), 1e-9L * scale)
                    << "point " << i << " at " << r->XValues()[i];
        }

    // Five positions, each three times: up to five coefficients are determined, more are not
    // (and past fifteen, the number of points, nothing is fitted at all).
    std::vector<TXY> repeated;
    for (int i = 0; i < 15; ++i) repeated.push_back({double(i % 5), noise(i)});
    auto* f = new TCurveFittingFunction(&Form);
    TLineSeries* r = Result(f, {Source(repeated)});
    for (int terms = 1; terms <= MaxPolyTerms; ++terms) {
        SCOPED_TRACE(::testing::Message() << "repeated positions, " << terms << " coefficients");
        try {
            f->SetPolyDegree(terms);
            ASSERT_TRUE(terms <= 5 || terms > 15);
        } catch (const Exception& e) {
            EXPECT_TRUE(terms > 5 && terms <= 15);
            EXPECT_EQ(e.Message(), "Cannot process fitting");
        }
        if (terms > 5) {
            EXPECT_EQ(r->Count(), 0);
            continue;
        }
        ASSERT_EQ(r->Count(), 15);
        const TLegendreFit want(repeated, terms);
        for (int i = 0; i < 15; ++i)
            EXPECT_NEAR(r->YValues()[i], double(want(r->XValues()[i])), 1e-9) << i;
    }
}

// A case checked against values computed beforehand in 100-digit arithmetic (an orthogonal
// reduction of the 30 x 20 system of powers): y = sqrt(x) at x = 1 .. 30, twenty
// coefficients, drawn at the points.
TEST_F(StatsChartTest, FittingOfTwentyCoefficientsMatchesAPreciseSolve) {
    std::vector<TXY> points;
    for (int x = 1; x <= 30; ++x) points.push_back({double(x), std::sqrt(double(x))});
    auto* f = new TCurveFittingFunction(&Form);
    f->SetPolyDegree(20);
    TLineSeries* r = Result(f, {Source(points)});
    ASSERT_EQ(r->Count(), 30);
    const std::pair<int, double> want[] = {{0, 1.0000000013584168},  {4, 2.2360688349054836},
                                           {9, 3.1622774882730439},  {14, 3.8729838008121575},
                                           {19, 4.4721362253373171}, {24, 4.9999995039989809},
                                           {28, 5.3851647940824729}, {29, 5.4772255760347361}};
    for (const auto& [i, y] : want) EXPECT_NEAR(r->YValues()[i], y, 1e-10) << "x = " << i + 1;
}

TEST_F(StatsChartTest, FittingFarFromZeroStaysAccurate) {
    // x in 1e6 .. 1e6 + 10, a quartic in (x - 1e6) fitted with five coefficients.
    std::vector<TXY> points;
    for (int i = 0; i <= 40; ++i) {
        const double d = i * 0.25;
        points.push_back(
            {1e6 + d, 2 - 3 * d + 0.5 * d * d - 0.01 * d * d * d + 1e-3 * d * d * d * d});
    }
    TLineSeries* source = Source(points);
    TLineSeries* r = Result(new TCurveFittingFunction(&Form), {source});
    ASSERT_EQ(r->Count(), 41);
    for (int i = 0; i <= 40; ++i) EXPECT_NEAR(r->YValues()[i], source->YValues()[i], 1e-6) << i;
}

// One value that is no number or infinite among points on y = 2x + 1 is left out, as the
// trend leaves it out: it made every coefficient NaN, and no curve was drawn at all.
TEST_F(StatsChartTest, FittingLeavesNonFiniteValuesOut) {
    for (double unknown : {std::numeric_limits<double>::quiet_NaN(), HUGE_VAL, -HUGE_VAL}) {
        SCOPED_TRACE(unknown);
        std::vector<double> values;
        for (int i = 0; i < 10; ++i) values.push_back(i == 4 ? unknown : 2 * i + 1);
        auto* fit = new TCurveFittingFunction(&Form);
        fit->SetPolyDegree(2);
        TLineSeries* r = Result(fit, {Values(values)});
        ASSERT_EQ(r->Count(), 10);
        for (int i = 0; i < 10; ++i) EXPECT_NEAR(r->YValues()[i], 2 * i + 1, 1e-9) << i;
    }
}

// --- Down-sampling.

TEST_F(StatsChartTest, DownSamplingAfterAZoomUsesTheVisiblePointsOnly) {
    std::vector<TXY> points;
    for (int i = 0; i < 600; ++i) points.push_back({double(i), 130 + 100 * std::sin(i * 0.05)});
    TLineSeries* source = Source(points);
    auto* f = new TDownSamplingFunction(&Form);
    f->SetDownSampleMethod(dsMax);
    f->SetTolerance(10);
    TLineSeries* r = Result(f, {source});
    Draw();
    f->Recalculate();
    EXPECT_EQ(r->Count(), 60);
    Chart->BottomAxis()->SetLimits(100, 199.5);
    f->Recalculate();
    // The points in view, with the one the line draws to at the right edge: 100 .. 200.
    EXPECT_EQ(source->FirstInView, 100);
    EXPECT_EQ(source->LastInView, 200);
    EXPECT_EQ(r->Count(), 11);
    for (int i = 0; i < r->Count(); ++i) {
        EXPECT_GE(r->XValues()[i], 100);
        EXPECT_LE(r->XValues()[i], 200);
    }
}

TEST_F(StatsChartTest, DownSamplingKeepsNullsAsGaps) {
    TLineSeries* source = Values({1, 2, 3, 4});
    source->AddNullXYPoint(4, 0);
    source->AddNullXYPoint(5, 0);
    source->AddXYPoint(6, 7);
    source->AddXYPoint(7, 8);
    auto* f = new TDownSamplingFunction(&Form);
    f->SetDownSampleMethod(dsMinMaxFirstLastNull);
    f->SetDisplayedPointCount(8);  // groups of four
    TLineSeries* r = Result(f, {source});
    f->Recalculate();
    // The second group: its first null, then 6 and 7 (the null at 5 is skipped).
    EXPECT_EQ(Points(*r), (std::vector<TXY>{{0, 1}, {3, 4}, {4, 0}, {6, 7}, {7, 8}}));
    EXPECT_TRUE(r->IsNullValue(2));
    EXPECT_FALSE(r->IsNullValue(1));
}

// --- Crossings and outlines.

TEST_F(StatsChartTest, CrossPointsTable) {
    struct Case {
        const char* name;
        std::vector<TXY> a, b, want;
    };
    const Case cases[] = {
        {"one crossing", {{0, 0}, {4, 4}}, {{0, 3}, {4, 1}}, {{2, 2}}},
        {"parallel", {{0, 0}, {4, 4}}, {{0, 1}, {4, 5}}, {}},
        {"collinear", {{0, 0}, {4, 4}}, {{1, 1}, {3, 3}}, {}},
        {"through a vertical step", {{0, 0}, {2, 0}, {2, 4}, {4, 4}}, {{0, 1}, {4, 3}}, {{2, 2}}},
        {"twice", {{0, 0}, {1, 2}, {2, 0}}, {{0, 1}, {2, 1}}, {{0.5, 1}, {1.5, 1}}},
        {"between fractional values", {{0, 0.25}, {1, 0.75}}, {{0, 0.75}, {1, 0.25}}, {{0.5, 0.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLineSeries* r = Result(new TCrossPointsFunction(&Form), {Source(c.a), Source(c.b)});
        const std::vector<TXY> got = Points(*r);
        ASSERT_EQ(got.size(), c.want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].first, c.want[i].first, 1e-12);
            EXPECT_NEAR(got[i].second, c.want[i].second, 1e-12);
        }
    }
}

TEST_F(StatsChartTest, PerimeterClosesTheHullOnScreen) {
    // The fixture's axes make a value its pixel offset, so the outline comes back exactly.
    struct Case {
        const char* name;
        std::vector<TXY> points, want;
    };
    const Case cases[] = {
        {"one point", {{10, 20}}, {{10, 20}, {10, 20}}},
        {"three points in their order",
         {{10, 20}, {50, 200}, {300, 40}},
         {{10, 20}, {50, 200}, {300, 40}, {10, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLineSeries* r = Result(new TPerimeterFunction(&Form), {Source(c.points)});
        Draw();
        r->Function()->Recalculate();
        EXPECT_EQ(Points(*r), c.want);
    }
    // A square with a point inside: the inside point is not on the outline.
    TLineSeries* r = Result(new TPerimeterFunction(&Form),
                            {Source({{100, 100}, {200, 100}, {150, 150}, {200, 200}, {100, 200}})});
    Draw();
    r->Function()->Recalculate();
    ASSERT_EQ(r->Count(), 5);
    for (const TXY& p : Points(*r)) EXPECT_NE(p, TXY(150, 150));
    EXPECT_EQ(Points(*r).front(), Points(*r).back());
}

// A user who adds an outline to a chart not drawn yet sees it on the chart's first drawing, on
// an inverted axis as well, and a chart saved after that drawing keeps the outline: its series
// waits for no change of its source.
TEST_F(StatsChartTest, PerimeterShowsAtTheChartsFirstDrawing) {
    RegisterLineSeriesClasses();  // the stream names the line series it reads
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "upright");
        TComponent owner(nullptr);
        auto* chart = new TChart(&owner);
        chart->SetBounds(0, 0, 300, 200);
        chart->SetView3D(false);
        chart->Legend()->SetVisible(false);
        chart->BottomAxis()->SetInverted(inverted);
        auto* source = new TLineSeries(&owner);
        source->SetName("Source");
        chart->AddSeries(source);
        source->SetSeriesColor(clBlue);
        for (const TXY& p : std::vector<TXY>{{1, 1}, {5, 1}, {3, 2}, {5, 6}, {1, 6}})
            source->AddXYPoint(p.first, p.second);
        auto* outline = new TLineSeries(&owner);
        outline->SetName("Outline");
        chart->AddSeries(outline);
        outline->SetSeriesColor(clRed);
        outline->SetFunction(new TPerimeterFunction(&owner));
        outline->ValidateAndAddSource(source, true);
        TBitmap drawn(300, 200);
        drawn.SetPixelFormat(pf24bit);
        chart->Draw(drawn.Canvas(), TRect{0, 0, 300, 200});
        int red = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x) red += drawn.Canvas()->Pixel(x, y) == clRed;
        EXPECT_GT(red, 150) << "the outline is drawn";
        // The saved chart holds the closed outline of the four corners.
        TMemoryStream saved;
        WriteChartStream(*chart, saved, true, false);
        saved.SetPosition(0);
        TComponent readOwner(nullptr);
        auto* read = new TChart(&readOwner);
        ReadChartStream(*read, saved);
        ASSERT_EQ(read->SeriesCount(), 2);
        EXPECT_EQ(read->GetSeries(1)->Count(), 5);
    }
}

// Two lines that cross at a point they share: the crossing is listed once, not once for each
// pair of segments that meet there.
TEST_F(StatsChartTest, CrossPointsListACrossingAtASharedPointOnce) {
    struct Case {
        const char* name;
        std::vector<TXY> a, b, want;
    };
    const Case cases[] = {
        {"through a shared point", {{0, 0}, {1, 1}, {2, 2}}, {{0, 2}, {1, 1}, {2, 0}}, {{1, 1}}},
        {"shared point then a second crossing",
         {{0, 0}, {1, 1}, {2, 2}, {3, 0}},
         {{0, 2}, {1, 1}, {3, 1}},
         {{1, 1}, {2.5, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLineSeries* r = Result(new TCrossPointsFunction(&Form), {Source(c.a), Source(c.b)});
        EXPECT_EQ(Points(*r), c.want);
    }
}

// A line that ends on the other touches it, from above as from below.
TEST_F(StatsChartTest, CrossPointsCountATouchFromEitherSide) {
    const std::vector<TXY> diagonal{{0, 0}, {4, 4}};
    for (const std::vector<TXY>& b :
         {std::vector<TXY>{{1, 0}, {2, 2}}, std::vector<TXY>{{0, 2}, {2, 2}}}) {
        SCOPED_TRACE(b.front().second);
        TLineSeries* r = Result(new TCrossPointsFunction(&Form), {Source(diagonal), Source(b)});
        EXPECT_EQ(Points(*r), (std::vector<TXY>{{2, 2}}));
    }
}

// A position that is no number (as a file can hold, kept where it was read) hides none of
// the crossings after it.
TEST_F(StatsChartTest, CrossPointsPastAPositionThatIsNoNumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TLineSeries* a = Source({});
    a->XValues().SetOrder(loNone);
    for (const TXY& p : std::vector<TXY>{{0, 0}, {1, 0}, {nan, 0}, {3, 0}, {4, 4}})
        a->AddXYPoint(p.first, p.second);
    TLineSeries* r = Result(new TCrossPointsFunction(&Form), {a, Source({{0, 2}, {4, 2}})});
    EXPECT_EQ(Points(*r), (std::vector<TXY>{{3.5, 2}}));
}

// A point with a value that is no number has no place on the screen: the outline goes round
// the other points only, not through a corner of the chart.
TEST_F(StatsChartTest, PerimeterLeavesOutPointsThatAreNoNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<TXY> finite{{10, 20}, {300, 40}, {50, 200}};
    for (const TXY& bad : {TXY{nan, 50}, TXY{100, nan}}) {
        TLineSeries* source = Source(finite);
        source->XValues().SetOrder(loNone);
        source->AddXYPoint(bad.first, bad.second);
        TLineSeries* r = Result(new TPerimeterFunction(&Form), {source});
        Draw();
        r->Function()->Recalculate();
        SCOPED_TRACE(std::isnan(bad.first) ? "position" : "value");
        const std::vector<TXY> got = Points(*r);
        EXPECT_EQ(got.size(), 4u);
        for (const TXY& p : got)
            EXPECT_NE(std::find(finite.begin(), finite.end(), p), finite.end())
                << p.first << " " << p.second;
    }
}

// An outline on axes other than its source's is read back off the drawn points through its own
// axes: when the layout of the source's axis alone changes, the outline must still go round the
// points as they are drawn, not where the last layout put them.
TEST_F(StatsChartTest, PerimeterOnAnotherAxisFollowsTheSourceWhenTheSourcesAxisMoves) {
    const struct {
        const char* name;
        std::function<void(TChartAxis&)> change;
    } cases[] = {
        {"the source's axis inverted", [](TChartAxis& axis) { axis.SetInverted(true); }},
        {"the source's axis scrolled", [](TChartAxis& axis) { axis.SetLimits(-60, 200); }},
        {"an offset typed at the source's axis' low end",
         [](TChartAxis& axis) { axis.SetMinimumOffset(60); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Chart->LeftAxis()->SetInverted(false);
        Chart->LeftAxis()->SetMinimumOffset(0);
        Chart->LeftAxis()->SetLimits(0, 260);
        Chart->RightAxis()->SetLimits(0, 260);
        TLineSeries* source = Source({{100, 40}, {500, 60}, {300, 220}, {300, 100}});
        TLineSeries* r = Result(new TPerimeterFunction(&Form), {source});
        r->SetVertAxis(aRightAxis);
        Draw();
        c.change(*Chart->LeftAxis());
        Draw();
        ExpectOutlineOnDrawnPoints(*r, *source, 3);
        for (TChartSeries* s : std::initializer_list<TChartSeries*>{source, r}) TObject::Free(s);
    }
}

// --- Histogram and subset.

TEST_F(StatsChartTest, HistogramOfConstantDataAndOfNulls) {
    auto* f = new THistogramFunction(&Form);
    f->SetNumBins(4);
    TLineSeries* r = Result(f, {Values({7, 7, 7, 7, 7})});
    EXPECT_EQ(Points(*r), (std::vector<TXY>{{5.125, 0}, {6.375, 0}, {7.625, 5}, {8.875, 0}}));

    TLineSeries* withNull = Values({1, 2, 3});
    withNull->AddNullXYPoint(3, 9);  // widens the range to 1 .. 9 all the same
    f->SetNumBins(2);
    f->SetIncludeNulls(false);
    TLineSeries* h = Result(f, {withNull});
    EXPECT_EQ(Points(*h), (std::vector<TXY>{{3, 3}, {7, 0}}));
    f->SetIncludeNulls(true);
    EXPECT_EQ(Ys(*h), (std::vector<double>{3, 1}));
}

TEST_F(StatsChartTest, SubsetKeepsPositionsBetweenItsLimits) {
    TLineSeries* source = Values({5, 6, 7, 8, 9});
    auto* f = new TSubsetTeeFunction(&Form);
    TLineSeries* r = Result(f, {source});
    EXPECT_EQ(Points(*r), (std::vector<TXY>{{0, 5}}));
    f->SetEndValue(3);
    f->SetStartValue(1);
    EXPECT_EQ(Points(*r), (std::vector<TXY>{{1, 6}, {2, 7}, {3, 8}}));
    // A value source the source lacks: nothing to copy.
    r->MandatoryValueList().SetValueSource("Open");
    f->Recalculate();
    EXPECT_EQ(r->Count(), 0);
}

}  // namespace

namespace {

// Mirrored, the zoom counts as it does upright: a horizontal series zoomed on its vertical axis,
// that axis inverted or not, is down-sampled from the points in view only.
TEST_F(StatsChartTest, DownSamplingAHorizontalSeriesUsesThePointsInViewOnly) {
    for (bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "vertical axis inverted" : "vertical axis not inverted");
        auto* source = Add<THorizLineSeries>();
        for (int i = 0; i < 600; ++i) source->AddXYPoint(130 + 100 * std::sin(i * 0.05), i);
        auto* f = new TDownSamplingFunction(&Form);
        f->SetDownSampleMethod(dsMax);
        f->SetTolerance(10);
        auto* r = Result<THorizLineSeries>(f, {source});
        Chart->LeftAxis()->SetInverted(inverted);
        Chart->LeftAxis()->SetLimits(0, 600);
        Draw();
        f->Recalculate();
        EXPECT_EQ(r->Count(), 60);
        Chart->LeftAxis()->SetLimits(100, 199.5);
        Draw();
        f->Recalculate();
        // The points in view, with the one the line draws to at the edge: 100 .. 200.
        EXPECT_EQ(r->Count(), 11);
        for (int i = 0; i < r->Count(); ++i) {
            EXPECT_GE(r->YValues()[i], 100);
            EXPECT_LE(r->YValues()[i], 200);
        }
        TObject::Free(r);
        TObject::Free(source);
    }
}

}  // namespace

namespace {

// Horizontal lines run up the chart: the value across, the position up. Their crossing is where
// the drawn lines meet, and the horizontal line showing it puts it there, not at the point
// mirrored over the diagonal.
TEST_F(StatsChartTest, CrossPointsOfHorizontalLinesStandWhereTheLinesMeet) {
    auto horizontal = [this](const std::vector<TXY>& points) {
        auto* s = Add<THorizLineSeries>();
        for (const auto& [x, y] : points) s->AddXYPoint(x, y);
        return s;
    };
    // Across 2y and across 6 - y meet at y = 2, across 4.
    THorizLineSeries* a = horizontal({{0, 0}, {8, 4}});
    THorizLineSeries* b = horizontal({{6, 0}, {2, 4}});
    auto* r = Add<THorizLineSeries>();
    r->SetFunction(new TCrossPointsFunction(&Form));
    r->ValidateAndAddSource(a, true);
    r->ValidateAndAddSource(b, false);
    ASSERT_EQ(r->Count(), 1);
    EXPECT_NEAR(r->XValues()[0], 4, 1e-12);
    EXPECT_NEAR(r->YValues()[0], 2, 1e-12);
}

}  // namespace

namespace {

// Two lines that cross, run together and part where one of them ends: the crossings a user gets
// do not depend on which of the two lines the function was given first.
TEST_F(StatsChartTest, CrossPointsDoNotDependOnWhichLineComesFirst) {
    const std::vector<TXY> ending{{0, 0}, {2, 2}, {4, 2}};
    const std::vector<TXY> going{{0, 4}, {2, 2}, {4, 2}, {6, 4}};
    TLineSeries* ab = Result(new TCrossPointsFunction(&Form), {Source(ending), Source(going)});
    TLineSeries* ba = Result(new TCrossPointsFunction(&Form), {Source(going), Source(ending)});
    EXPECT_EQ(Points(*ab), Points(*ba));
}

}  // namespace

namespace {

using TCrossSegment = std::pair<TXY, TXY>;

double CrossTestSide(const TXY& p, const TXY& a, const TXY& b) {
    return (p.first - a.first) * (b.second - a.second) -
           (p.second - a.second) * (b.first - a.first);
}

// Every point where a segment of one line meets a segment of the other, every pair of segments
// tried one by one; segments along one line left out (a run the two lines share is no crossing).
std::vector<TXY> EveryMeeting(const std::vector<TXY>& a, const std::vector<TXY>& b) {
    auto segments = [](const std::vector<TXY>& line) {
        std::vector<TCrossSegment> out;
        for (size_t i = 0; i + 1 < line.size(); ++i) out.push_back({line[i], line[i + 1]});
        return out;
    };
    std::vector<TXY> out;
    for (const TCrossSegment& s : segments(a))
        for (const TCrossSegment& t : segments(b)) {
            const double d1 = CrossTestSide(t.first, s.first, s.second),
                         d2 = CrossTestSide(t.second, s.first, s.second);
            const double d3 = CrossTestSide(s.first, t.first, t.second),
                         d4 = CrossTestSide(s.second, t.first, t.second);
            if ((d1 == 0 && d2 == 0) || (d3 == 0 && d4 == 0)) continue;
            if (d1 * d2 > 0 || d3 * d4 > 0) continue;
            if (d1 == 0)
                out.push_back(t.first);
            else if (d2 == 0)
                out.push_back(t.second);
            else if (d3 == 0)
                out.push_back(s.first);
            else if (d4 == 0)
                out.push_back(s.second);
            else {
                const double u = d3 / (d3 - d4);
                out.push_back({s.first.first + u * (s.second.first - s.first.first),
                               s.first.second + u * (s.second.second - s.first.second)});
            }
        }
    return out;
}

// Points to a 2^-20th, sorted, each once. A binary grid: a crossing of lines through small whole
// numbers can fall half-way between two millionths (39/128 does), never half-way on this grid.
std::vector<TXY> RoundedPlaces(std::vector<TXY> points) {
    auto rounded = [](double v) { return std::ldexp(std::round(std::ldexp(v, 20)), -20); };
    for (TXY& p : points) p = {rounded(p.first), rounded(p.second)};
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

std::string ShowPlaces(const char* name, const std::vector<TXY>& points) {
    std::string text = std::string("\n") + name + ":";
    for (const TXY& p : points)
        text += " (" + std::to_string(p.first) + "," + std::to_string(p.second) + ")";
    return text;
}

// The same numbers at every run.
class TCrossTestDice {
public:
    unsigned Next(unsigned n) {
        FSeed = FSeed * 1103515245u + 12345u;
        return (FSeed >> 16) % n;
    }

private:
    unsigned FSeed = 12345;
};

// Crossings of lines with upright steps (two points at one position), checked against every
// pair of segments tried one by one: each place where the drawn lines cross or touch is listed,
// whichever line comes first.
TEST_F(StatsChartTest, CrossPointsOfLinesWithUprightStepsAreEveryPlaceTheyMeet) {
    TCrossTestDice dice;
    // A line over positions 0..4 that steps up or down at some of them.
    auto line = [&] {
        std::vector<TXY> out;
        for (int x = 0; x <= 4; ++x) {
            out.push_back({double(x), double(dice.Next(5))});
            if (dice.Next(3) == 0) out.push_back({double(x), double(dice.Next(5))});
        }
        return out;
    };
    int wrong = 0;
    for (int round = 0; round < 300 && wrong < 3; ++round) {
        const std::vector<TXY> a = line(), b = line();
        const std::vector<TXY> want = RoundedPlaces(EveryMeeting(a, b));
        TLineSeries* sa = Source(a);
        TLineSeries* sb = Source(b);
        TLineSeries* ab = Result(new TCrossPointsFunction(&Form), {sa, sb});
        TLineSeries* ba = Result(new TCrossPointsFunction(&Form), {sb, sa});
        const std::vector<TXY> gotAB = RoundedPlaces(Points(*ab)),
                               gotBA = RoundedPlaces(Points(*ba));
        if (gotAB != want || gotBA != want) {
            ++wrong;
            ADD_FAILURE() << ShowPlaces("a", a) << ShowPlaces("b", b)
                          << ShowPlaces("every meeting", want) << ShowPlaces("a first", gotAB)
                          << ShowPlaces("b first", gotBA);
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Lines as a user may hold them: long, their positions descending or in no order (the line
// goes back and forth), or running up the chart. Each place the drawn lines meet is listed once,
// the same whichever line comes first, as every pair of segments tried one by one finds them.
TEST_F(StatsChartTest, CrossPointsOfLinesInAnyOrderAreEveryPlaceTheyMeetOnce) {
    struct Case {
        const char* name;
        int points, rounds;
        TChartListOrder order;
        bool horizontal;
    };
    const Case cases[] = {
        {"no point", 0, 3, loAscending, false},
        {"one point", 1, 3, loAscending, false},
        {"two points", 2, 30, loAscending, false},
        {"many points", 400, 3, loAscending, false},
        {"descending", 12, 60, loDescending, false},
        {"in no order", 12, 60, loNone, false},
        {"many points in no order", 150, 3, loNone, false},
        {"running up", 12, 60, loAscending, true},
        {"running up, descending", 12, 60, loDescending, true},
    };
    TCrossTestDice dice;
    // The points along the series, as its line joins them: position, then value.
    auto along = [](const TChartSeries& s) {
        std::vector<TXY> out;
        for (int i = 0; i < s.Count(); ++i)
            out.push_back({s.NotMandatoryValueList()[i], s.MandatoryValueList()[i]});
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto series = [&]() -> TChartSeries* {
            if (c.horizontal) return Add<THorizLineSeries>();
            return Add<TLineSeries>();
        };
        auto line = [&] {
            TChartSeries* s = series();
            s->NotMandatoryValueList().SetOrder(c.order);
            // Positions drawn from fewer places than points: some lines step at a position.
            std::vector<TXY> points;
            for (int i = 0; i < c.points; ++i) {
                const double position = dice.Next(unsigned(c.points / 2 + 1));
                points.push_back({position, double(dice.Next(5))});
            }
            // A horizontal series keeps its points in the order they come: they come in order.
            if (c.order != loNone)
                std::stable_sort(points.begin(), points.end(), [&c](const TXY& p, const TXY& q) {
                    return c.order == loAscending ? p.first < q.first : p.first > q.first;
                });
            for (const auto& [position, value] : points)
                if (c.horizontal)
                    s->AddXYPoint(value, position);
                else
                    s->AddXYPoint(position, value);
            return s;
        };
        int wrong = 0;
        for (int round = 0; round < c.rounds && wrong < 3; ++round) {
            TChartSeries* sa = line();
            TChartSeries* sb = line();
            const std::vector<TXY> want = RoundedPlaces(EveryMeeting(along(*sa), along(*sb)));
            std::vector<TXY> got[2];
            for (const bool swapped : {false, true}) {
                TChartSeries* r = series();
                r->SetFunction(new TCrossPointsFunction(&Form));
                r->ValidateAndAddSource(swapped ? sb : sa, true);
                r->ValidateAndAddSource(swapped ? sa : sb, false);
                got[swapped] = along(*r);
            }
            const bool once = RoundedPlaces(got[0]).size() == got[0].size();
            if (RoundedPlaces(got[0]) != want || got[1] != got[0] || !once) {
                ++wrong;
                ADD_FAILURE() << ShowPlaces("a", along(*sa)) << ShowPlaces("b", along(*sb))
                              << ShowPlaces("every meeting", want) << ShowPlaces("a first", got[0])
                              << ShowPlaces("b first", got[1]);
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace

namespace {

// Each place a within tolerance of the place of want at the same index, as many places.
void ExpectPlacesNear(const std::vector<TXY>& got, const std::vector<TXY>& want, double tolerance) {
    EXPECT_EQ(got.size(), want.size()) << ShowPlaces("got", got);
    for (size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
        EXPECT_NEAR(got[i].first, want[i].first, tolerance);
        EXPECT_NEAR(got[i].second, want[i].second, tolerance);
    }
}

// Lines of small values, or of values small beside their positions, cross where the same lines
// at unit scale do, scaled.
TEST_F(StatsChartTest, CrossPointsOfLinesStandWhereTheyCrossAtEveryScale) {
    struct Case {
        const char* name;
        int positionExponent, valueExponent;
    };
    const Case cases[] = {
        {"unit", 0, 0},
        {"values of a billionth of a billionth", 0, -60},
        {"positions in gigahertz, values in nanowatts", 30, -30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPlacesNear(ScaledCrossings(c.positionExponent, c.valueExponent), {{2, 2}}, 1e-12);
    }
}

// Lines near the ends of the number range that cross at a place a number tells are found there.
TEST_F(StatsChartTest, CrossPointsOfLinesNearTheEndsOfTheNumberRangeAreFound) {
    struct Case {
        const char* name;
        int positionExponent, valueExponent;
    };
    const Case cases[] = {
        {"large positions and values", 500, 1000},
        {"positions and values near the smallest number", -1000, -1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPlacesNear(ScaledCrossings(c.positionExponent, c.valueExponent), {{2, 2}}, 1e-12);
    }
}

// A null point is no point of its line: a line drawn with a gap there, or joined over it, meets
// nothing in the gap; only a line drawn through the null point meets what passes there.
TEST_F(StatsChartTest, CrossPointsMeetANullPointOnlyWhereTheLineIsDrawnThroughIt) {
    struct Case {
        const char* name;
        TTreatNullsStyle nulls;
        std::vector<TXY> want;
    };
    const Case cases[] = {
        {"gap", tnDontPaint, {}},
        {"joined over", tnSkip, {}},
        {"drawn through", tnIgnore, {{4.0 / 3, 2}, {8.0 / 3, 2}}},
    };
    for (const Case& c : cases)
        for (const bool nullFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (nullFirst ? ", in the first" : ", in the second"));
            TLineSeries* withNull = Source({{0, 3}, {1, 3}});
            withNull->AddNullXYPoint(2, 0);
            withNull->AddXYPoint(3, 3);
            withNull->AddXYPoint(4, 3);
            withNull->SetTreatNulls(c.nulls);
            TLineSeries* level = Source({{0, 2}, {4, 2}});
            TLineSeries* r = nullFirst ? Result(new TCrossPointsFunction(&Form), {withNull, level})
                                       : Result(new TCrossPointsFunction(&Form), {level, withNull});
            ExpectPlacesNear(Points(*r), c.want, 1e-12);
        }
}

// The crossing of two drawn lines is where they meet on the chart, whichever way each source
// and the series showing the crossings run: (0, 0)-(4, 2) and (0, 3)-(4, 1) meet at (3, 1.5).
TEST_F(StatsChartTest, CrossPointsStandWhereTheDrawnLinesMeetWhicheverWayEachSeriesRuns) {
    auto series = [this](bool horizontal) -> TChartSeries* {
        if (horizontal) return Add<THorizLineSeries>();
        return Add<TLineSeries>();
    };
    for (const bool firstUp : {false, true})
        for (const bool secondUp : {false, true})
            for (const bool resultUp : {false, true}) {
                SCOPED_TRACE(std::string("first ") + (firstUp ? "up" : "across") + ", second " +
                             (secondUp ? "up" : "across") + ", shown " +
                             (resultUp ? "up" : "across"));
                TChartSeries* a = series(firstUp);
                a->AddXYPoint(0, 0);
                a->AddXYPoint(4, 2);
                TChartSeries* b = series(secondUp);
                b->AddXYPoint(4, 1);
                b->AddXYPoint(0, 3);
                TChartSeries* r = series(resultUp);
                r->SetFunction(new TCrossPointsFunction(&Form));
                r->ValidateAndAddSource(a, true);
                r->ValidateAndAddSource(b, false);
                ExpectPlacesNear(Points(*r), {{3, 1.5}}, 1e-12);
            }
}

// A response over a wide span of positions crosses a level line twice near its start: both
// crossings are listed, as a zoom shows them apart.
TEST_F(StatsChartTest, CrossPointsOfLinesOverAWideSpanListEachCrossing) {
    TLineSeries* response = Source({{1, -10}, {4, 0}, {16, -10}, {1e10, -10}});
    TLineSeries* level = Source({{1, -3}, {1e10, -3}});
    TLineSeries* r = Result(new TCrossPointsFunction(&Form), {response, level});
    ExpectPlacesNear(Points(*r), {{3.1, -3}, {7.6, -3}}, 1e-9);
}

// On a logarithmic axis the lines are drawn straight between their points' pixels: the mark of
// their crossing is drawn where the drawn lines cross.
TEST_F(StatsChartTest, CrossPointsOnALogarithmicAxisAreDrawnWhereTheLinesCross) {
    struct Case {
        const char* name;
        bool positions;
        std::vector<TXY> a, b;
    };
    const Case cases[] = {
        {"logarithmic values", false, {{100, 1}, {500, 1000}}, {{100, 1000}, {500, 1}}},
        {"logarithmic positions", true, {{1, 20}, {1000, 240}}, {{1, 240}, {1000, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TChartAxis* axis = c.positions ? Chart->BottomAxis() : Chart->LeftAxis();
        axis->SetLimits(1, 1000);
        axis->SetLogarithmic(true);
        TLineSeries* a = Source(c.a);
        TLineSeries* b = Source(c.b);
        TLineSeries* r = Result(new TCrossPointsFunction(&Form), {a, b});
        Draw();
        // Where the two drawn segments cross, in pixels.
        const double ax = a->PointXPixel(0), ay = a->PointYPixel(0);
        const double adx = a->PointXPixel(1) - ax, ady = a->PointYPixel(1) - ay;
        const double bx = b->PointXPixel(0), by = b->PointYPixel(0);
        const double bdx = b->PointXPixel(1) - bx, bdy = b->PointYPixel(1) - by;
        const double t = ((bx - ax) * bdy - (by - ay) * bdx) / (adx * bdy - ady * bdx);
        EXPECT_EQ(r->Count(), 1);
        if (r->Count() == 1) {
            EXPECT_NEAR(r->PointXPixel(0), ax + t * adx, 1.5);
            EXPECT_NEAR(r->PointYPixel(0), ay + t * ady, 1.5);
        }
        axis->SetLogarithmic(false);
        axis->SetLimits(0, c.positions ? 600 : 260);
        for (TChartSeries* s : {static_cast<TChartSeries*>(r), static_cast<TChartSeries*>(a),
                                static_cast<TChartSeries*>(b)})
            TObject::Free(s);
    }
}

// The crossings are computed along the axes as drawn: turning an axis logarithmic or back, or
// moving the series to an axis of the other kind, computes them again, so that the mark stays
// where the drawn lines cross.
TEST_F(StatsChartTest, CrossPointsFollowTheAxesTurnedLogarithmicOrBack) {
    TChartAxis* left = Chart->LeftAxis();
    TChartAxis* bottom = Chart->BottomAxis();
    Chart->RightAxis()->SetLimits(1, 1000);
    Chart->RightAxis()->SetLogarithmic(true);
    struct Case {
        const char* name;
        std::vector<TXY> a, b;
        std::function<void(const std::vector<TChartSeries*>&)> change;
    };
    auto turn = [](TChartAxis* axis) {
        return [axis](const std::vector<TChartSeries*>&) {
            axis->SetLogarithmic(!axis->Logarithmic());
        };
    };
    const Case cases[] = {
        {"values", {{100, 1}, {500, 1000}}, {{100, 1000}, {500, 1}}, turn(left)},
        {"positions", {{1, 20}, {1000, 240}}, {{1, 240}, {1000, 20}}, turn(bottom)},
        {"moved to the other vertical axis",
         {{100, 1}, {500, 1000}},
         {{100, 1000}, {500, 1}},
         [](const std::vector<TChartSeries*>& all) {
             for (TChartSeries* s : all)
                 s->SetVertAxis(s->VertAxis() == aLeftAxis ? aRightAxis : aLeftAxis);
         }},
    };
    // The first segment a series' line draws, in pixels.
    auto drawnSegment = [this](TChartSeries& s) {
        DrawPoints(s);
        const std::vector<TCanvas3DCall>& calls = Canvas->Calls();
        for (size_t i = 0; i + 1 < calls.size(); ++i)
            if (calls[i].Op == "MoveTo" && calls[i + 1].Op == "LineTo")
                return std::vector<double>{double(calls[i].Args[0]), double(calls[i].Args[1]),
                                           double(calls[i + 1].Args[0]),
                                           double(calls[i + 1].Args[1])};
        return std::vector<double>{};
    };
    for (const Case& c : cases)
        for (const bool computedChanged : {false, true}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(computedChanged ? "computed changed" : "computed as it was");
            left->SetLimits(1, 1000);
            bottom->SetLimits(1, 1000);
            TLineSeries* a = Source(c.a);
            TLineSeries* b = Source(c.b);
            auto* r = Result<TPointSeries>(new TCrossPointsFunction(&Form), {a, b});
            const std::vector<TChartSeries*> all{a, b, r};
            // Computed once in the changed state, so that the steps go both ways from there.
            if (computedChanged) {
                c.change(all);
                r->Function()->Recalculate();
            }
            Draw();
            for (const char* step : {"changed", "changed back"}) {
                SCOPED_TRACE(step);
                c.change(all);
                const std::vector<double> p = drawnSegment(*a), q = drawnSegment(*b);
                ASSERT_EQ(p.size(), 4u);
                ASSERT_EQ(q.size(), 4u);
                const double pdx = p[2] - p[0], pdy = p[3] - p[1];
                const double qdx = q[2] - q[0], qdy = q[3] - q[1];
                const double t =
                    ((q[0] - p[0]) * qdy - (q[1] - p[1]) * qdx) / (pdx * qdy - pdy * qdx);
                DrawPoints(*r);
                const std::vector<TCanvas3DCall> marks = CallsOf("Rectangle");
                ASSERT_EQ(marks.size(), 1u);
                const std::vector<int>& m = marks[0].Args;
                EXPECT_NEAR((m[0] + m[2]) / 2.0, p[0] + t * pdx, 2);
                EXPECT_NEAR((m[1] + m[3]) / 2.0, p[1] + t * pdy, 2);
            }
            for (TChartSeries* s : all) TObject::Free(s);
        }
    left->SetLimits(0, 260);
    bottom->SetLimits(0, 600);
}

// Where the two drawn lines of a and b cross, and the centre of the one mark r draws, in pixels.
struct TDrawnCrossing {
    double LinesX, LinesY, MarkX, MarkY;
};

class CrossPointsDrawnTest : public StatsChartTest {
protected:
    // The first segment a series' line draws, in pixels.
    std::vector<double> DrawnSegment(TChartSeries& s) {
        DrawPoints(s);
        const std::vector<TCanvas3DCall>& calls = Canvas->Calls();
        for (size_t i = 0; i + 1 < calls.size(); ++i)
            if (calls[i].Op == "MoveTo" && calls[i + 1].Op == "LineTo")
                return {double(calls[i].Args[0]), double(calls[i].Args[1]),
                        double(calls[i + 1].Args[0]), double(calls[i + 1].Args[1])};
        return {};
    }
    TDrawnCrossing Crossing(TChartSeries& a, TChartSeries& b, TChartSeries& r) {
        const std::vector<double> p = DrawnSegment(a), q = DrawnSegment(b);
        EXPECT_EQ(p.size(), 4u);
        EXPECT_EQ(q.size(), 4u);
        if (p.size() != 4 || q.size() != 4) return {};
        const double pdx = p[2] - p[0], pdy = p[3] - p[1];
        const double qdx = q[2] - q[0], qdy = q[3] - q[1];
        const double t = ((q[0] - p[0]) * qdy - (q[1] - p[1]) * qdx) / (pdx * qdy - pdy * qdx);
        DrawPoints(r);
        const std::vector<TCanvas3DCall> marks = CallsOf("Rectangle");
        EXPECT_EQ(marks.size(), 1u);
        if (marks.size() != 1) return {};
        const std::vector<int>& m = marks[0].Args;
        return {p[0] + t * pdx, p[1] + t * pdy, (m[0] + m[2]) / 2.0, (m[1] + m[3]) / 2.0};
    }
};

// Axes given the settings of another chart's axes (Assign) that turn logarithmic recompute the
// cross points as a switch by hand does, so the mark stays where the drawn lines cross.
TEST_F(CrossPointsDrawnTest, CrossPointsFollowAnAxisThatTakesAnotherChartsSettings) {
    for (const bool wholeChart : {false, true}) {
        SCOPED_TRACE(wholeChart ? "the chart assigned" : "the axis assigned");
        Chart->LeftAxis()->SetLimits(1, 1000);
        Chart->BottomAxis()->SetLimits(1, 1000);
        TLineSeries* a = Source({{100, 1}, {500, 1000}});
        TLineSeries* b = Source({{100, 100}, {500, 10}});
        auto* r = Result<TPointSeries>(new TCrossPointsFunction(&Form), {a, b});
        Draw();
        // Another chart laid out as this one, its left axis logarithmic.
        TChart other(nullptr);
        other.SetAxisVisible(false);
        other.SetView3D(false);
        other.Legend()->SetVisible(false);
        other.Title()->SetVisible(false);
        other.SetUseCustomChartRect(true);
        other.SetCustomChartRect(Chart->CustomChartRect());
        other.BottomAxis()->SetLimits(1, 1000);
        other.LeftAxis()->SetLimits(1, 1000);
        other.LeftAxis()->SetLogarithmic(true);
        if (wholeChart)
            Chart->Assign(&other);
        else
            Chart->LeftAxis()->Assign(other.LeftAxis());
        ASSERT_TRUE(Chart->LeftAxis()->Logarithmic());
        const TDrawnCrossing c = Crossing(*a, *b, *r);
        EXPECT_NEAR(c.MarkX, c.LinesX, 2);
        EXPECT_NEAR(c.MarkY, c.LinesY, 2);
        for (TChartSeries* s : {static_cast<TChartSeries*>(a), static_cast<TChartSeries*>(b),
                                static_cast<TChartSeries*>(r)})
            TObject::Free(s);
        Chart->LeftAxis()->SetLogarithmic(false);
    }
}

// The lines cross where they are drawn, on the sources' axes: with the result alone on another
// vertical axis of the other kind (logarithmic while the sources' is linear, or the reverse), the
// mark still stands at the lines' crossing's position along the bottom axis all three share.
TEST_F(CrossPointsDrawnTest, CrossPointsOnAnotherAxisStandWhereTheSourcesLinesCross) {
    TChartAxis* left = Chart->LeftAxis();
    TChartAxis* right = Chart->RightAxis();
    for (const bool sourcesLogarithmic : {false, true}) {
        SCOPED_TRACE(sourcesLogarithmic ? "sources logarithmic" : "result logarithmic");
        left->SetLimits(1, 1000);
        right->SetLimits(1, 1000);
        Chart->BottomAxis()->SetLimits(1, 1000);
        left->SetLogarithmic(sourcesLogarithmic);
        right->SetLogarithmic(!sourcesLogarithmic);
        TLineSeries* a = Source({{100, 1}, {500, 1000}});
        TLineSeries* b = Source({{100, 100}, {500, 10}});
        auto* r = Result<TPointSeries>(new TCrossPointsFunction(&Form), {a, b});
        r->SetVertAxis(aRightAxis);
        const TDrawnCrossing c = Crossing(*a, *b, *r);
        // The bottom axis is shared: the mark's position is the lines' crossing's position.
        EXPECT_NEAR(c.MarkX, c.LinesX, 2);
        for (TChartSeries* s : {static_cast<TChartSeries*>(a), static_cast<TChartSeries*>(b),
                                static_cast<TChartSeries*>(r)})
            TObject::Free(s);
    }
    left->SetLogarithmic(false);
    right->SetLogarithmic(false);
    left->SetLimits(0, 260);
    Chart->BottomAxis()->SetLimits(0, 600);
}

// The crossing follows the sources' axes, not the result's: turning the sources' axis
// logarithmic, or moving the sources to an axis of the other kind, computes it again while the
// result stays where it is, for sources drawn across or up; two sources each on its own axis of
// one kind and one range cross where both are drawn.
TEST_F(CrossPointsDrawnTest, CrossPointsFollowTheSourcesAxesWhereverTheResultIs) {
    TChartAxis* left = Chart->LeftAxis();
    TChartAxis* right = Chart->RightAxis();
    TChartAxis* bottom = Chart->BottomAxis();
    TChartAxis* top = Chart->TopAxis();
    auto turn = [](std::initializer_list<TChartAxis*> axes) {
        return [axes = std::vector<TChartAxis*>(axes)](TChartSeries&, TChartSeries&) {
            for (TChartAxis* axis : axes) axis->SetLogarithmic(!axis->Logarithmic());
        };
    };
    struct Case {
        const char* name;
        bool up;  // the sources drawn up the chart, their values along the bottom axis
        std::function<void(TChartSeries& b, TChartSeries& r)> place;
        std::function<void(TChartSeries& a, TChartSeries& b)> change;
    };
    const Case cases[] = {
        {"sources' axis turned logarithmic", false,
         [](TChartSeries&, TChartSeries& r) { r.SetVertAxis(aRightAxis); }, turn({left})},
        {"sources moved to an axis of the other kind", false,
         [right](TChartSeries&, TChartSeries&) { right->SetLogarithmic(true); },
         [](TChartSeries& a, TChartSeries& b) {
             for (TChartSeries* s : {&a, &b})
                 s->SetVertAxis(s->VertAxis() == aLeftAxis ? aRightAxis : aLeftAxis);
         }},
        {"each source on its own axis, both turned logarithmic", false,
         [](TChartSeries& b, TChartSeries&) { b.SetVertAxis(aRightAxis); }, turn({left, right})},
        {"sources drawn up, their axis turned logarithmic", true,
         [](TChartSeries&, TChartSeries& r) { r.SetHorizAxis(aTopAxis); }, turn({bottom})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (TChartAxis* axis : {left, right, bottom, top}) axis->SetLimits(1, 1000);
        auto source = [this, &c](const std::vector<TXY>& points) {
            TChartSeries* s = c.up ? static_cast<TChartSeries*>(Add<THorizLineSeries>())
                                   : static_cast<TChartSeries*>(Add<TLineSeries>());
            for (const auto& [value, position] : points)
                c.up ? s->AddXYPoint(value, position) : s->AddXYPoint(position, value);
            return s;
        };
        TChartSeries* a = source({{1, 100}, {1000, 500}});
        TChartSeries* b = source({{100, 100}, {10, 500}});
        auto* r = Result<TPointSeries>(new TCrossPointsFunction(&Form), {a, b});
        c.place(*b, *r);
        Draw();
        for (const char* step : {"changed", "changed back"}) {
            SCOPED_TRACE(step);
            c.change(*a, *b);
            const TDrawnCrossing crossing = Crossing(*a, *b, *r);
            // Along the positions all three share, the mark stands where the lines cross; along
            // the values too where the result's axis maps them as the lines' does.
            const double position[] = {crossing.MarkX - crossing.LinesX,
                                       crossing.MarkY - crossing.LinesY};
            EXPECT_NEAR(position[c.up ? 1 : 0], 0, 2);
            const auto valueAxis = [&c](const TChartSeries& s) {
                return c.up ? s.ResolvedHorizAxis() : s.ResolvedVertAxis();
            };
            if (valueAxis(*r)->Logarithmic() == valueAxis(*a)->Logarithmic()) {
                EXPECT_NEAR(position[c.up ? 0 : 1], 0, 2);
            }
        }
        for (TChartSeries* s : {a, b, static_cast<TChartSeries*>(r)}) TObject::Free(s);
        for (TChartAxis* axis : {left, right, bottom, top}) axis->SetLogarithmic(false);
    }
    left->SetLimits(0, 260);
    bottom->SetLimits(0, 600);
}

// Where a (100, 1)-(500, 1000) and b (100, 100)-(500, 10) cross on a logarithmic value axis: half
// way, at 300, where the linear computation would put it near 136.
constexpr double LogCrossingPosition = 300;

// Both sources moved to another chart whose value axis is logarithmic: the result, left in this
// chart, marks the position where the moved lines now cross.
TEST_F(StatsChartTest, CrossPointsFollowSourcesMovedToAChartWithALogarithmicAxis) {
    Chart->BottomAxis()->SetLimits(1, 1000);
    Chart->LeftAxis()->SetLimits(1, 1000);
    TLineSeries* a = Source({{100, 1}, {500, 1000}});
    TLineSeries* b = Source({{100, 100}, {500, 10}});
    auto* r = Result<TPointSeries>(new TCrossPointsFunction(&Form), {a, b});
    {
        TChart other(nullptr);
        other.BottomAxis()->SetLimits(1, 1000);
        other.LeftAxis()->SetLimits(1, 1000);
        other.LeftAxis()->SetLogarithmic(true);
        a->SetParentChart(&other);
        b->SetParentChart(&other);
        DrawPoints(*r);
        const std::vector<TCanvas3DCall> marks = CallsOf("Rectangle");
        EXPECT_EQ(marks.size(), 1u);
        if (marks.size() == 1) {
            EXPECT_NEAR((marks[0].Args[0] + marks[0].Args[2]) / 2.0,
                        Chart->BottomAxis()->PixelOfValue(LogCrossingPosition), 2);
        }
        TObject::Free(a);
        TObject::Free(b);
    }
    TObject::Free(r);
    Chart->BottomAxis()->SetLimits(0, 600);
    Chart->LeftAxis()->SetLimits(0, 260);
}

// A point with no logarithm on a logarithmic axis is drawn at the axis' end: the line dips to
// the plot's edge there and crosses a line above the edge twice, and both crossings are marked.
// Leaving the vertex out and joining its neighbours would give a line that is not the one drawn,
// with no crossing.
TEST_F(StatsChartTest, CrossPointsOfALineDrawnDownToALogarithmicAxisEnd) {
    Chart->BottomAxis()->SetLimits(1, 1000);
    Chart->LeftAxis()->SetLimits(1, 1000);
    Chart->LeftAxis()->SetLogarithmic(true);
    TLineSeries* a = Source({{100, 100}, {300, 0}, {500, 100}});
    TLineSeries* b = Source({{100, 10}, {500, 10}});
    auto* r = Result<TPointSeries>(new TCrossPointsFunction(&Form), {a, b});
    DrawPoints(*a);
    // The line goes down to the plot's bottom edge and back up.
    EXPECT_EQ(CallsOf("LineTo").size(), 2u);
    DrawPoints(*r);
    EXPECT_EQ(CallsOf("Rectangle").size(), 2u);
    for (TChartSeries* s : {static_cast<TChartSeries*>(r), static_cast<TChartSeries*>(a),
                            static_cast<TChartSeries*>(b)})
        TObject::Free(s);
    Chart->LeftAxis()->SetLogarithmic(false);
    Chart->BottomAxis()->SetLimits(0, 600);
    Chart->LeftAxis()->SetLimits(0, 260);
}

// The axis turned logarithmic while a source or the result is being filled (between BeginUpdate
// and EndUpdate): once the filling ends, the mark stands where the lines cross.
TEST_F(StatsChartTest, CrossPointsFollowAnAxisTurnedLogarithmicDuringAnUpdate) {
    Chart->BottomAxis()->SetLimits(1, 1000);
    Chart->LeftAxis()->SetLimits(1, 1000);
    for (const bool resultUpdating : {false, true}) {
        SCOPED_TRACE(resultUpdating ? "the result updating" : "a source updating");
        TLineSeries* a = Source({{100, 1}, {500, 1000}});
        TLineSeries* b = Source({{100, 100}, {500, 10}});
        auto* r = Result<TPointSeries>(new TCrossPointsFunction(&Form), {a, b});
        TChartSeries* updating = resultUpdating ? static_cast<TChartSeries*>(r) : a;
        updating->BeginUpdate();
        Chart->LeftAxis()->SetLogarithmic(true);
        updating->EndUpdate();
        DrawPoints(*r);
        const std::vector<TCanvas3DCall> marks = CallsOf("Rectangle");
        EXPECT_EQ(marks.size(), 1u);
        if (marks.size() == 1) {
            EXPECT_NEAR((marks[0].Args[0] + marks[0].Args[2]) / 2.0,
                        Chart->BottomAxis()->PixelOfValue(LogCrossingPosition), 2);
        }
        for (TChartSeries* s : {static_cast<TChartSeries*>(r), static_cast<TChartSeries*>(a),
                                static_cast<TChartSeries*>(b)})
            TObject::Free(s);
        Chart->LeftAxis()->SetLogarithmic(false);
    }
    Chart->BottomAxis()->SetLimits(0, 600);
    Chart->LeftAxis()->SetLimits(0, 260);
}

// The average given another source while it is being filled (between BeginUpdate and EndUpdate):
// once the filling ends, its mark stands at the new source's mean.
TEST_F(StatsChartTest, AnAverageFollowsASourceChangedWhileItUpdates) {
    TLineSeries* a = Values({10, 20, 30});
    TLineSeries* b = Values({40, 50, 60});
    auto* r = Result<TPointSeries>(new TAverageTeeFunction(&Form), {a});
    r->BeginUpdate();
    r->SetDataSource(b);
    r->EndUpdate();
    DrawPoints(*r);
    const std::vector<TCanvas3DCall> marks = CallsOf("Rectangle");
    ASSERT_FALSE(marks.empty());
    for (const TCanvas3DCall& m : marks)
        EXPECT_NEAR((m.Args[1] + m.Args[3]) / 2.0, Chart->LeftAxis()->PixelOfValue(50), 2);
}

// The outline goes round the points the chart draws: a null point, drawn nowhere, is not a
// corner of it.
TEST_F(StatsChartTest, PerimeterGoesRoundTheDrawnPointsOnly) {
    TLineSeries* source = Source({{100, 100}, {200, 100}, {200, 200}, {100, 200}});
    source->AddNullXYPoint(400, 0);
    TLineSeries* r = Result(new TPerimeterFunction(&Form), {source});
    Draw();
    r->Function()->Recalculate();
    ASSERT_EQ(r->Count(), 5);
    for (const TXY& p : Points(*r)) EXPECT_NE(p, TXY(400, 0));
}

// --- Lines drawn down to a logarithmic axis' end, its range found from the values.

// Where a drawn line meets a pixel line, and where the marks of the crossings stand, along it:
// across the chart (up: the sources drawn up it) the pixel row y = level, and the columns found.
class CrossPointsAtAxisEndTest : public StatsChartTest {
protected:
    // Along the pixel line, where the drawn line of s meets it.
    std::vector<double> DrawnCrossingsOfLevel(TChartSeries& s, bool up, double level) {
        DrawPoints(s);
        std::vector<double> along;
        auto at = [up](const TCanvas3DCall& c) {
            return up ? TPoint{c.Args[1], c.Args[0]} : TPoint{c.Args[0], c.Args[1]};
        };
        TPoint pen{0, 0};
        for (const TCanvas3DCall& c : Canvas->Calls()) {
            if (c.Op == "MoveTo") pen = at(c);
            if (c.Op != "LineTo") continue;
            const TPoint to = at(c);
            if ((pen.Y - level) * (to.Y - level) < 0)
                along.push_back(pen.X + (level - pen.Y) * (to.X - pen.X) / double(to.Y - pen.Y));
            pen = to;
        }
        std::sort(along.begin(), along.end());
        return along;
    }
    // Along the pixel line, the centres of the marks r draws.
    std::vector<double> MarksAlong(TChartSeries& r, bool up) {
        DrawPoints(r);
        std::vector<double> along;
        for (const TCanvas3DCall& m : CallsOf("Rectangle"))
            along.push_back(up ? (m.Args[1] + m.Args[3]) / 2.0 : (m.Args[0] + m.Args[2]) / 2.0);
        std::sort(along.begin(), along.end());
        return along;
    }
};

// A line through a zero turned logarithmic along its values (limits from 0, or a range the
// values give): the line is drawn down to the axis' low end (0.1) and crosses the level 10
// twice; both crossings are marked where the drawn lines cross, across the chart or up it.
TEST_F(CrossPointsAtAxisEndTest, ALineThroughZeroCrossesWhereDrawnOnceItsAxisTurnsLogarithmic) {
    const struct {
        const char* name;
        bool up, automatic;
    } cases[] = {
        {"values across, range from the values", false, true},
        {"values across, limits from 0", false, false},
        {"values up, limits from 0", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TChartAxis* values = c.up ? Chart->BottomAxis() : Chart->LeftAxis();
        TChartAxis* positions = c.up ? Chart->LeftAxis() : Chart->BottomAxis();
        positions->SetLimits(0, 600);
        values->SetLimits(0, c.up ? 600 : 260);
        if (c.automatic) values->SetAutomatic(true);
        auto source = [this, &c](const std::vector<TXY>& points) {
            TChartSeries* s = c.up ? static_cast<TChartSeries*>(Add<THorizLineSeries>())
                                   : static_cast<TChartSeries*>(Add<TLineSeries>());
            for (const auto& [position, value] : points)
                c.up ? s->AddXYPoint(value, position) : s->AddXYPoint(position, value);
            return s;
        };
        TChartSeries* a = source({{100, 100}, {300, 0}, {500, 100}});
        TChartSeries* b = source({{100, 10}, {500, 10}});
        auto* r = Result<TPointSeries>(new TCrossPointsFunction(&Form), {a, b});
        Draw();
        values->SetLogarithmic(true);
        Draw();
        const std::vector<double> drawn = DrawnCrossingsOfLevel(*a, c.up, values->PixelOfValue(10));
        const std::vector<double> marks = MarksAlong(*r, c.up);
        EXPECT_EQ(drawn.size(), 2u);
        EXPECT_EQ(marks.size(), drawn.size());
        for (size_t i = 0; i < std::min(marks.size(), drawn.size()); ++i)
            EXPECT_NEAR(marks[i], drawn[i], 2);
        for (TChartSeries* s : {a, b, static_cast<TChartSeries*>(r)}) TObject::Free(s);
        values->SetLogarithmic(false);
    }
}

// The same line on a logarithmic axis whose range the values give, its low point lowered to zero
// after a drawing: the axis' low end moves to 0.1 with the new values, and the marks stand where
// the line, drawn down to that end, crosses the level.
TEST_F(CrossPointsAtAxisEndTest, ALineLoweredToZeroCrossesWhereDrawnOnALogarithmicAxis) {
    Chart->BottomAxis()->SetLimits(0, 600);
    Chart->LeftAxis()->SetAutomatic(true);
    Chart->LeftAxis()->SetLogarithmic(true);
    TLineSeries* a = Source({{100, 100}, {300, 5}, {500, 100}});
    TLineSeries* b = Source({{100, 10}, {500, 10}});
    auto* r = Result<TPointSeries>(new TCrossPointsFunction(&Form), {a, b});
    Draw();
    a->BeginUpdate();
    a->Clear();
    for (const auto& [x, y] : std::vector<TXY>{{100, 100}, {300, 0}, {500, 100}})
        a->AddXYPoint(x, y);
    a->EndUpdate();
    Draw();
    std::vector<double> drawn =
        DrawnCrossingsOfLevel(*a, false, Chart->LeftAxis()->PixelOfValue(10));
    ASSERT_EQ(drawn.size(), 2u);
    const std::vector<double> marks = MarksAlong(*r, false);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_NEAR(marks[0], drawn[0], 2);
    EXPECT_NEAR(marks[1], drawn[1], 2);
}

// The same line on a logarithmic axis with limits from 0, zoomed in to values from 2: the line is
// drawn down to the zoomed axis' low end, and the marks follow it there (and back on an undone
// zoom).
TEST_F(CrossPointsAtAxisEndTest, ALineThroughZeroCrossesWhereDrawnAfterAZoom) {
    Chart->BottomAxis()->SetLimits(0, 600);
    Chart->LeftAxis()->SetLimits(0, 260);
    Chart->LeftAxis()->SetLogarithmic(true);
    TLineSeries* a = Source({{100, 100}, {300, 0}, {500, 100}});
    TLineSeries* b = Source({{100, 10}, {500, 10}});
    auto* r = Result<TPointSeries>(new TCrossPointsFunction(&Form), {a, b});
    Draw();
    auto expectMarksOnTheDrawnCrossings = [&] {
        Draw();
        const std::vector<double> drawn =
            DrawnCrossingsOfLevel(*a, false, Chart->LeftAxis()->PixelOfValue(10));
        const std::vector<double> marks = MarksAlong(*r, false);
        ASSERT_EQ(drawn.size(), 2u);
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_NEAR(marks[0], drawn[0], 2);
        EXPECT_NEAR(marks[1], drawn[1], 2);
    };
    {
        SCOPED_TRACE("zoomed");
        Chart->ZoomValues(0, 600, 0, 600, 2, 200, 2, 200);
        expectMarksOnTheDrawnCrossings();
    }
    {
        SCOPED_TRACE("zoom undone");
        Chart->UndoZoom();
        expectMarksOnTheDrawnCrossings();
    }
}

// The room at a logarithmic axis' low end changes while the sources stay as they are (another
// series' marks made larger or hidden, an offset typed for the low end): the line through zero
// is drawn down to the moved end, and the marks must follow it although neither a source nor the
// axis' limits changed.
TEST_F(CrossPointsAtAxisEndTest, MarksFollowTheAxisEndWhenItsRoomChanges) {
    const struct {
        const char* name;
        int otherSize;
        std::function<void(TPointSeries&)> change;
    } cases[] = {
        {"another series' marks made larger", 2,
         [](TPointSeries& other) {
             other.Pointer()->SetHorizSize(40);
             other.Pointer()->SetVertSize(40);
         }},
        {"another series with large marks hidden", 40,
         [](TPointSeries& other) { other.SetActive(false); }},
        {"an offset typed for the low end", 2,
         [this](TPointSeries&) { Chart->LeftAxis()->SetMinimumOffset(60); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Chart->BottomAxis()->SetLimits(0, 600);
        Chart->LeftAxis()->SetAutomatic(true);
        Chart->LeftAxis()->SetLogarithmic(true);
        Chart->LeftAxis()->SetMinimumOffset(0);
        TLineSeries* a = Source({{100, 100}, {300, 0}, {500, 100}});
        TLineSeries* b = Source({{100, 10}, {500, 10}});
        auto* other = Add<TPointSeries>();
        other->AddXYPoint(200, 50);
        other->Pointer()->SetHorizSize(c.otherSize);
        other->Pointer()->SetVertSize(c.otherSize);
        auto* r = Result<TPointSeries>(new TCrossPointsFunction(&Form), {a, b});
        Draw();
        c.change(*other);
        Draw();
        const std::vector<double> drawn =
            DrawnCrossingsOfLevel(*a, false, Chart->LeftAxis()->PixelOfValue(10));
        const std::vector<double> marks = MarksAlong(*r, false);
        EXPECT_EQ(drawn.size(), 2u);
        EXPECT_EQ(marks.size(), drawn.size());
        for (size_t i = 0; i < std::min(marks.size(), drawn.size()); ++i)
            EXPECT_NEAR(marks[i], drawn[i], 2);
        for (TChartSeries* s : std::initializer_list<TChartSeries*>{a, b, other, r})
            TObject::Free(s);
    }
}

// The chart made lower: the room the marks take at the logarithmic axis' low end stands for
// more of the axis, so the line through zero is drawn down to another end, and the marks must
// follow it on a resize alone.
TEST_F(CrossPointsAtAxisEndTest, MarksStayOnTheDrawnCrossingsWhenTheChartIsMadeLower) {
    Chart->BottomAxis()->SetLimits(0, 600);
    Chart->LeftAxis()->SetAutomatic(true);
    Chart->LeftAxis()->SetLogarithmic(true);
    TLineSeries* a = Source({{100, 100}, {300, 0}, {500, 100}});
    TLineSeries* b = Source({{100, 10}, {500, 10}});
    auto* r = Result<TPointSeries>(new TCrossPointsFunction(&Form), {a, b});
    Chart->SetUseCustomChartRect(false);
    Draw();
    const TRect lower{0, 0, 800, 90};
    Chart->SetBounds(lower.Left, lower.Top, lower.Right, lower.Bottom);
    // The series alone as a drawing of the lower chart draws it.
    auto drawAlone = [&](TChartSeries& s) {
        Chart->Draw(Target.Canvas(), lower);
        Chart->Draw(Target.Canvas(), lower);
        Canvas->ClearCalls();
        s.ComputeVisibleRange();
        s.DrawAllValues();
    };
    drawAlone(*a);
    const double level = Chart->LeftAxis()->PixelOfValue(10);
    std::vector<double> drawn;
    TPoint pen{0, 0};
    for (const TCanvas3DCall& call : Canvas->Calls()) {
        const TPoint to{call.Args[0], call.Args[1]};
        if (call.Op == "LineTo" && (pen.Y - level) * (to.Y - level) < 0)
            drawn.push_back(pen.X + (level - pen.Y) * (to.X - pen.X) / double(to.Y - pen.Y));
        if (call.Op == "MoveTo" || call.Op == "LineTo") pen = to;
    }
    std::sort(drawn.begin(), drawn.end());
    drawAlone(*r);
    std::vector<double> marks;
    for (const TCanvas3DCall& m : CallsOf("Rectangle"))
        marks.push_back((m.Args[0] + m.Args[2]) / 2.0);
    std::sort(marks.begin(), marks.end());
    ASSERT_EQ(drawn.size(), 2u);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_NEAR(marks[0], drawn[0], 2);
    EXPECT_NEAR(marks[1], drawn[1], 2);
}

// An outline moved to an axis that takes its range from what it holds (the right axis, as a new
// axis is: automatic) goes round the source's drawn points. Read back through that axis before it
// has any range, every corner would get the value 0: a flat line no later drawing mends.
TEST_F(StatsChartTest, AnOutlineOnAnAutomaticAxisGoesRoundTheSourcesDrawnPoints) {
    Chart->LeftAxis()->SetAutomatic(true);
    TLineSeries* source = Source({{100, 40}, {500, 60}, {300, 220}, {300, 100}});
    TLineSeries* r = Result(new TPerimeterFunction(&Form), {source});
    r->SetVertAxis(aRightAxis);
    Draw();
    Draw();
    ExpectOutlineOnDrawnPoints(*r, *source, 3);
}

}  // namespace
