// Ten million points through the statistics and the down-sampling: the kernels alone and the
// functions on a series. Each should cost a few nanoseconds a point, linear in the count (the
// items per second give the nanoseconds per point).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/support/BenchChart.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/series/kernels/DownSampling.h"
#include "chart/series/kernels/Moments.h"
#include "chart/series/kernels/TrendSums.h"
#include "chart/series/stats/DownSamplingFunction.h"
#include "chart/series/stats/StatisticFunctions.h"

namespace {

// Two vectors of this many doubles make up the record, about 80 MB each.
constexpr int Points = 10'000'000;

// A wandering signal with a fixed pseudo-random wobble, the same every run.
struct TRecord {
    std::vector<double> X, Y;
    // Both vectors are sized up front, so the loop writes by index.
    TRecord() : X(Points), Y(Points) {
        uint32_t r = 12345;
        double y = 0;
        for (int i = 0; i < Points; ++i) {
            // A linear congruential step. Unsigned 32-bit arithmetic wraps, so the result is taken
            // modulo 2^32 with no overflow.
            r = r * 1664525u + 1013904223u;
            // The top 24 bits, 0 to 16777215, divided by 2^24 give a value in [0, 1). Minus 0.5
            // makes a step in [-0.5, 0.5), so y is a random walk.
            y += (double(r >> 8) / 16777216.0 - 0.5);
            X[size_t(i)] = i;
            // The sine repeats about every 628,000 points, about 16 times over the ten million,
            // and the walk is added on top.
            Y[size_t(i)] = 100 * std::sin(i * 1e-5) + y;
        }
    }
};
// A function-local static, built on the first call and shared by every benchmark, so the ten
// million points are generated once. C++ guarantees its initialization runs once.
const TRecord& Record() {
    static const TRecord record;
    return record;
}

void BM_StdDeviationKernel(benchmark::State& state) {
    const TRecord& r = Record();
    for (auto _ : state) {
        // Made fresh in each iteration, so every pass adds the whole record from empty.
        TMoments m;
        for (double v : r.Y) m.Add(v);
        benchmark::DoNotOptimize(m.StdDeviation(false));
    }
    state.SetItemsProcessed(state.iterations() * Points);
}
BENCHMARK(BM_StdDeviationKernel)->Unit(benchmark::kMillisecond);

void BM_VarianceKernel(benchmark::State& state) {
    const TRecord& r = Record();
    // The kernel reads the raw array by pointer and count, with no per-point call, unlike the
    // accumulator above.
    for (auto _ : state) benchmark::DoNotOptimize(PopulationVariance(r.Y.data(), Points));
    state.SetItemsProcessed(state.iterations() * Points);
}
BENCHMARK(BM_VarianceKernel)->Unit(benchmark::kMillisecond);

void BM_TrendKernel(benchmark::State& state) {
    const TRecord& r = Record();
    for (auto _ : state) {
        // Fresh each iteration, so the fitted line covers exactly the ten million points.
        TTrendSums sums;
        for (size_t i = 0; i < r.X.size(); ++i) sums.Add(r.X[i], r.Y[i]);
        benchmark::DoNotOptimize(sums.Line().Slope);
    }
    state.SetItemsProcessed(state.iterations() * Points);
}
BENCHMARK(BM_TrendKernel)->Unit(benchmark::kMillisecond);

void BM_DownSampleGroupsTo1000(benchmark::State& state) {
    const TRecord& r = Record();
    // Declared outside the loop, so its size from the last iteration can be reported after it.
    std::vector<TSampledPoint> out;
    // 1,000 points: groups of n / (1000 / 4) points, four points each.
    const TGrouping grouping{Points / 250, 0};
    for (auto _ : state) {
        ReduceGroups(dsMinMaxFirstLast, r.X, r.Y, {}, 0, grouping, out);
        benchmark::DoNotOptimize(out.size());
    }
    // The number of points kept by the last reduction.
    state.counters["kept"] = double(out.size());
    state.SetItemsProcessed(state.iterations() * Points);
}
BENCHMARK(BM_DownSampleGroupsTo1000)->Unit(benchmark::kMillisecond);

void BM_DouglasPeucker(benchmark::State& state) {
    const TRecord& r = Record();
    std::vector<TSampledPoint> out;
    for (auto _ : state) {
        // The benchmark argument is the distance passed to the simplification, 30 or 300.
        DouglasPeucker(r.X, r.Y, double(state.range(0)), out);
        benchmark::DoNotOptimize(out.size());
    }
    state.counters["kept"] = double(out.size());
    state.SetItemsProcessed(state.iterations() * Points);
}
// The distance that keeps about a thousand points of this record, and a coarser one.
BENCHMARK(BM_DouglasPeucker)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

// The functions on a line series of the record.
struct TStatsScene {
    // First again, so the application exists before the form, chart and series members are made.
    TApplication& Application = BenchApplication();
    TComponent Form{nullptr};
    TBenchChart* Chart = new TBenchChart(&Form);
    TLineSeries* Source = new TLineSeries(&Form);
    TLineSeries* Result = new TLineSeries(&Form);
    TStatsScene() {
        LoadCoreTexts();
        LoadExtendedTexts();
        Chart->AddSeries(Source);
        Chart->AddSeries(Result);
        const TRecord& r = Record();
        TSeriesUpdate update(*Source);
        // The ten million record points are copied into the source here, in the scene's
        // constructor, outside any timed loop.
        for (int i = 0; i < Points; ++i) Source->AddXYPoint(r.X[size_t(i)], r.Y[size_t(i)]);
    }
};

void BM_StdDeviationFunction(benchmark::State& state) {
    // Each function benchmark builds its own scene, adding the ten million points before timing
    // starts.
    TStatsScene scene;
    scene.Result->SetFunction(new TStdDeviationFunction(&scene.Form));
    scene.Result->SetDataSource(scene.Source);
    for (auto _ : state) {
        scene.Result->RefreshFromSource();
        benchmark::DoNotOptimize(scene.Result->Count());
    }
    state.SetItemsProcessed(state.iterations() * Points);
}
BENCHMARK(BM_StdDeviationFunction)->Unit(benchmark::kMillisecond);

void BM_DownSamplingFunctionTo1000(benchmark::State& state) {
    TStatsScene scene;
    auto* f = new TDownSamplingFunction(&scene.Form);
    f->SetDownSampleMethod(dsMinMaxFirstLast);
    // Asks for 1,000 points with the same method as the kernel benchmark above, so the two can be
    // compared.
    f->SetDisplayedPointCount(1000);
    scene.Result->SetFunction(f);
    scene.Result->SetDataSource(scene.Source);
    for (auto _ : state) {
        scene.Result->RefreshFromSource();
        benchmark::DoNotOptimize(scene.Result->Count());
    }
    // The result's point count after the last refresh.
    state.counters["kept"] = double(scene.Result->Count());
    state.SetItemsProcessed(state.iterations() * Points);
}
BENCHMARK(BM_DownSamplingFunctionTo1000)->Unit(benchmark::kMillisecond);

}  // namespace
