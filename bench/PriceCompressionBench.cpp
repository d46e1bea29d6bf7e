// A million daily quotes compressed into weekly bars through the compression function, and the
// group keys alone: both should be linear in the quote count.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/support/BenchChart.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/series/kernels/OHLCCompression.h"
#include "chart/series/price/CompressFunction.h"
#include "chart/series/price/OHLCSeries.h"

namespace {

// Also the count that the items-per-second figures multiply by, since each scene adds exactly this
// many quotes, one per day.
constexpr int Quotes = 1'000'000;
// 1 January 1900 on: a million days stay within the dates that decode.
constexpr double FirstDay = 2;

// Built inside each benchmark before its timed loop, so adding the million quotes is never timed.
// The chart and both series get Form as their owner.
struct TCompressionScene {
    TApplication& Application = BenchApplication();
    TComponent Form{nullptr};
    TBenchChart* Chart = new TBenchChart(&Form);
    TOHLCSeries* Prices = new TOHLCSeries(&Form);
    TOHLCSeries* Bars = new TOHLCSeries(&Form);
    TCompressionScene() {
        LoadCoreTexts();
        LoadExtendedTexts();
        Chart->AddSeries(Prices);
        Chart->AddSeries(Bars);
        TSeriesUpdate update(*Prices);
        for (int i = 0; i < Quotes; ++i) {
            // The product is taken in 64 bits because i times 7919 passes the 32-bit range near i
            // = 271,000. For i = 1, open = 919, high 924, low 914, close 920.
            const double open = double((int64_t(i) * 7919) % 1000);
            Prices->AddQuote(FirstDay + i, open, open + 5, open - 5, open + 1);
        }
    }
};

void BM_CompressWeekly(benchmark::State& state) {
    TCompressionScene scene;
    auto* f = new TCompressFunction(&scene.Form);
    scene.Bars->SetFunction(f);
    scene.Bars->SetDataSource(scene.Prices);
    for (auto _ : state) {
        // Each iteration recomputes the whole bar series from all Quotes prices, which is why
        // every iteration counts Quotes items.
        scene.Bars->RefreshFromSource();
        benchmark::DoNotOptimize(scene.Bars->Count());
    }
    state.SetItemsProcessed(state.iterations() * Quotes);
}
BENCHMARK(BM_CompressWeekly)->Unit(benchmark::kMillisecond);

void BM_CompressionKeysMonthly(benchmark::State& state) {
    std::vector<TDateTime> dates(Quotes);
    // The same dates the scene gives its quotes, one per day from FirstDay.
    for (int i = 0; i < Quotes; ++i) dates[size_t(i)] = FirstDay + i;
    for (auto _ : state) {
        // Only the grouping is timed, with no chart or series, so the time of the grouping can be
        // set apart from the whole compression above.
        const std::vector<bool> starts = CompressionGroupStarts(dates, ocMonth, 0);
        benchmark::DoNotOptimize(starts.size());
    }
    state.SetItemsProcessed(state.iterations() * Quotes);
}
BENCHMARK(BM_CompressionKeysMonthly)->Unit(benchmark::kMillisecond);

}  // namespace
