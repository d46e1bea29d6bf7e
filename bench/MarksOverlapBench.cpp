// The marks of many bars and slices lifted off the earlier ones (AutoMarkPosition): a whole
// drawing of a bar series and of a pie with every mark shown, against the same drawing without
// the lift, the overlap sums alone and the lift alone. The lift should add a share of a frame
// that grows with the logarithm of the number of marks, not with their number.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "bench/support/BenchChart.h"
#include "chart/engine/series/MarkOverlaps.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/foundation/DefaultColors.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/graphics/Bitmap.h"

namespace {

constexpr int MarksWidth = 1000;
constexpr int MarksHeight = 700;

// Arg 1 of the frames.
enum class TMarks { Unlifted, Lifted, Hidden };

template <class Series>
struct TMarksScene {
    TApplication& Application = BenchApplication();
    TMarksScene(int count, TMarks marks) {
        LoadCoreTexts();
        ResetDefaultColors();
        Chart->SetBounds(0, 0, MarksWidth, MarksHeight);
        Chart->SetView3D(false);
        Chart->SetBufferedDisplay(false);
        Target.SetPixelFormat(pf32bit);
        Chart->AddSeries(TheSeries);
        TheSeries->Marks()->SetVisible(marks != TMarks::Hidden);
        TheSeries->SetAutoMarkPosition(marks == TMarks::Lifted);
        std::mt19937 random(23);
        for (int i = 0; i < count; ++i) TheSeries->AddY(double(1 + random() % 1000));
    }
    void Draw() { Chart->Draw(Target.Canvas(), TRect{0, 0, MarksWidth, MarksHeight}); }

    TComponent Form{nullptr};
    TBenchChart* Chart = new TBenchChart(&Form);
    Series* TheSeries = new Series(&Form);
    TBitmap Target{MarksWidth, MarksHeight};
};

// Arg 0: the number of bars; arg 1: 1 with the lift, 0 without, 2 without marks.
void BM_BarMarksFrame(benchmark::State& state) {
    TMarksScene<TBarSeries> scene(int(state.range(0)), TMarks(state.range(1)));
    for (auto _ : state) scene.Draw();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BarMarksFrame)
    ->Args({1'000, 0})
    ->Args({1'000, 1})
    ->Args({10'000, 0})
    ->Args({10'000, 1})
    ->Args({40'000, 0})
    ->Args({40'000, 1})
    ->Unit(benchmark::kMillisecond);

void BM_PieMarksFrame(benchmark::State& state) {
    TMarksScene<TPieSeries> scene(int(state.range(0)), TMarks(state.range(1)));
    for (auto _ : state) scene.Draw();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PieMarksFrame)
    ->Args({2'000, 2})
    ->Args({2'000, 0})
    ->Args({2'000, 1})
    ->Args({20'000, 2})
    ->Args({20'000, 0})
    ->Args({20'000, 1})
    ->Unit(benchmark::kMillisecond);

// The sums alone: boxes of 40 x 15 pixels at random over a strip, each asked, then added.
void BM_MarkOverlapSums(benchmark::State& state) {
    const int count = int(state.range(0));
    std::mt19937 random(29);
    std::vector<TRect> boxes;
    for (int i = 0; i < count; ++i) {
        const int x = int(random() % 1000), y = int(random() % 700);
        boxes.push_back(TRect{x, y, x + 40, y + 15});
    }
    for (auto _ : state) {
        TMarkOverlaps overlaps;
        int64_t total = 0;
        for (const TRect& box : boxes) {
            total += overlaps.Overlap(box);
            overlaps.Add(box);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MarkOverlapSums)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(40'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

// The lift alone as a bar series makes it: boxes of 20 to 40 x 13 pixels over bars left to right
// at random heights across 1000 x 700 pixels, each moved by its sum before it is placed. The
// time per mark should stay nearly the same from a thousand marks to a hundred thousand.
void BM_MarkLift(benchmark::State& state) {
    const int count = int(state.range(0));
    std::mt19937 random(31);
    std::vector<TRect> boxes;
    for (int i = 0; i < count; ++i) {
        const int x = int(int64_t(i) * 1000 / count), y = int(random() % 700);
        boxes.push_back(TRect{x - 10, y, x + 10 + int(random() % 21), y + 13});
    }
    for (auto _ : state) {
        TMarkOverlaps overlaps;
        for (TRect box : boxes) {
            const int lift = int(overlaps.Overlap(box));
            box.Top -= lift;
            box.Bottom -= lift;
            overlaps.Add(box);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MarkLift)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(40'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
