#include "chart/engine/series/MarkOverlaps.h"

#include <algorithm>

namespace {

size_t LowBit(size_t j) { return j & (~j + 1); }

TDominanceSums::TSums operator-(const TDominanceSums::TSums& a, const TDominanceSums::TSums& b) {
    return TDominanceSums::TSums{a.Count - b.Count, a.First - b.First, a.Second - b.Second};
}

}  // namespace

void TDominanceSums::Add(int64_t x, int64_t y, int64_t first, int64_t second) {
    // The blocks keep their storage while they empty and fill again: after the first few
    // additions of each size, adding allocates nothing.
    FCarry.clear();
    FCarry.push_back(TItem{x, y, first, second});
    size_t k = 0;
    for (; k < FBlocks.size() && !FBlocks[k].Items.empty(); ++k) {
        FMerged.clear();
        std::merge(FCarry.begin(), FCarry.end(), FBlocks[k].Items.begin(), FBlocks[k].Items.end(),
                   std::back_inserter(FMerged),
                   [](const TItem& a, const TItem& b) { return a.X < b.X; });
        FCarry.swap(FMerged);
        FBlocks[k].Items.clear();
    }
    if (k == FBlocks.size()) FBlocks.emplace_back();
    FBlocks[k].Items.assign(FCarry.begin(), FCarry.end());
    Build(FBlocks[k]);
}

void TDominanceSums::Clear() {
    FBlocks = {};
    FCarry = {};
    FMerged = {};
}

void TDominanceSums::Build(TBlock& block) {
    const size_t n = block.Items.size();
    block.NodeStart.assign(n + 2, 0);
    for (size_t j = 1; j <= n; ++j) block.NodeStart[j + 1] = block.NodeStart[j] + LowBit(j);
    block.Runs.resize(block.NodeStart[n + 1]);
    for (size_t j = 1; j <= n; ++j) {
        TRunning* run = &block.Runs[block.NodeStart[j]];
        const size_t count = LowBit(j);
        for (size_t i = 0; i < count; ++i) {
            const TItem& item = block.Items[j - count + i];
            run[i] = TRunning{item.Y, item.First, item.Second};
        }
        std::sort(run, run + count, [](const TRunning& a, const TRunning& b) { return a.Y < b.Y; });
        for (size_t i = 1; i < count; ++i) {
            run[i].First += run[i - 1].First;
            run[i].Second += run[i - 1].Second;
        }
    }
}

TDominanceSums::TSums TDominanceSums::AtMost(int64_t x, int64_t y) const {
    TSums sums;
    for (const TBlock& block : FBlocks) {
        if (block.Items.empty()) continue;
        size_t j =
            size_t(std::upper_bound(block.Items.begin(), block.Items.end(), x,
                                    [](int64_t v, const TItem& item) { return v < item.X; }) -
                   block.Items.begin());
        for (; j > 0; j -= LowBit(j)) {
            const TRunning* first = &block.Runs[block.NodeStart[j]];
            const TRunning* last = first + LowBit(j);
            const TRunning* end = std::upper_bound(
                first, last, y, [](int64_t v, const TRunning& r) { return v < r.Y; });
            if (end == first) continue;
            sums.Count += end - first;
            sums.First += end[-1].First;
            sums.Second += end[-1].Second;
        }
    }
    return sums;
}

void TMarkOverlaps::Add(const TRect& box) {
    // A box without inside meets nothing.
    if (box.Left >= box.Right || box.Top >= box.Bottom) return;
    FLeftTop.Add(box.Left, box.Top, box.Top, box.Bottom);
    FRightTop.Add(box.Right, box.Top, box.Top, box.Bottom);
    FLeftBottom.Add(box.Left, box.Bottom, box.Bottom, 0);
    FRightBottom.Add(box.Right, box.Bottom, box.Bottom, 0);
}

int64_t TMarkOverlaps::Overlap(const TRect& box) const {
    if (box.Left >= box.Right || box.Top >= box.Bottom) return 0;
    const int64_t l = box.Left, t = box.Top, r = box.Right, b = box.Bottom;
    // The placed boxes across the new one horizontally (left < r and right > l), among those
    // whose key (top or bottom) is at most y: those with left < r, less those lying wholly to
    // the left (right <= l, which have left < r too).
    auto across = [&](const TDominanceSums& byLeft, const TDominanceSums& byRight, int64_t y) {
        return byLeft.AtMost(r - 1, y) - byRight.AtMost(l, y);
    };
    // Tops below the new top and above its bottom: each overlaps by b - top.
    const TDominanceSums::TSums topAtMostT = across(FLeftTop, FRightTop, t);
    const TDominanceSums::TSums below = across(FLeftTop, FRightTop, b - 1) - topAtMostT;
    // Tops at or above the new top with bottoms below it: each overlaps by t - bottom.
    const TDominanceSums::TSums bottomAtMostT = across(FLeftBottom, FRightBottom, t);
    const int64_t aboveCount = topAtMostT.Count - bottomAtMostT.Count;
    const int64_t aboveBottoms = topAtMostT.Second - bottomAtMostT.First;
    return below.Count * b - below.First + aboveCount * t - aboveBottoms;
}

void TMarkOverlaps::Clear() {
    FLeftTop.Clear();
    FRightTop.Clear();
    FLeftBottom.Clear();
    FRightBottom.Clear();
}
