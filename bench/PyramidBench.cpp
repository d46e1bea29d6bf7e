// A pyramid of n slices drawn onto a bitmap, for n from 1,000 to 64,000: the cost per slice
// stays flat when the drawing is linear in the point count (the sums below each slice are
// taken once per drawing, not once per slice).
#include <benchmark/benchmark.h>

#include "bench/support/BenchChart.h"
#include "chart/foundation/DefaultColors.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/series/shares/PyramidSeries.h"
#include "platform/graphics/Bitmap.h"

namespace {

constexpr int Width = 600;
constexpr int Height = 800;

void BM_PyramidFrame(benchmark::State& state) {
    TApplication& application = BenchApplication();
    (void)application;
    LoadCoreTexts();
    ResetDefaultColors();
    TComponent form{nullptr};
    auto* chart = new TBenchChart(&form);
    chart->SetBounds(0, 0, Width, Height);
    chart->SetView3D(false);
    chart->SetBufferedDisplay(false);
    auto* series = new TPyramidSeries(&form);
    chart->AddSeries(series);
    const int n = int(state.range(0));
    series->BeginUpdate();
    for (int i = 0; i < n; ++i) series->AddY(1 + i % 5);
    series->EndUpdate();
    TBitmap target{Width, Height};
    for (auto _ : state) chart->Draw(target.Canvas(), TRect{0, 0, Width, Height});
    state.SetComplexityN(n);
    state.counters["time/slice"] = benchmark::Counter(
        double(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PyramidFrame)
    ->RangeMultiplier(4)
    ->Range(1000, 64000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
