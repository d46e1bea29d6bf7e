#include "chart/engine/series/MarkOverlaps.h"

#include <algorithm>
#include <bit>

namespace {

// How many items of sums, and how many boxes of a block, a query goes through one by one
// rather than by the levels or the corners: as many as take less time to read than those take
// to build and to search.
constexpr size_t FewItems = 64;
constexpr size_t FewBoxes = 512;

TDominanceSums::TSums operator-(const TDominanceSums::TSums& a, const TDominanceSums::TSums& b) {
    return TDominanceSums::TSums{a.Count - b.Count, a.First - b.First, a.Second - b.Second};
}

// The sums with one more item.
TDominanceSums::TSums operator+(const TDominanceSums::TSums& a, const TDominanceSums::TItem& item) {
    return TDominanceSums::TSums{a.Count + 1, a.First + item.First, a.Second + item.Second};
}

// The moves of box off one placed box, when they meet.
TMarkOverlaps::TMoves MovesOff(const TRect& box, const TRect& other) {
    const bool meet = std::max(box.Left, other.Left) < std::min(box.Right, other.Right) &&
                      std::max(box.Top, other.Top) < std::min(box.Bottom, other.Bottom);
    if (!meet) return {};
    const int64_t up = int64_t(box.Bottom) - other.Top, down = int64_t(box.Top) - other.Bottom;
    return TMarkOverlaps::TMoves{box.Top < other.Top ? up : down, up, down};
}

void operator+=(TMarkOverlaps::TMoves& a, const TMarkOverlaps::TMoves& b) {
    a.Own += b.Own;
    a.Up += b.Up;
    a.Down += b.Down;
}

}  // namespace

void TDominanceSums::Build(std::vector<TItem>& items, TScratch& scratch) {
    std::sort(items.begin(), items.end(), [](const TItem& a, const TItem& b) { return a.X < b.X; });
    FItems.assign(items.begin(), items.end());
    const size_t n = FItems.size();
    FByX.resize(n + 1);
    FByX[0] = TWeightSums{0, 0};
    for (size_t i = 0; i < n; ++i)
        FByX[i + 1] =
            TWeightSums{FByX[i].First + FItems[i].First, FByX[i].Second + FItems[i].Second};
    // Ranks by y: the items with y <= Y are those ranked below the number of them. The sort
    // keys hold y (shifted to order as unsigned) above the item's place.
    scratch.ByY.resize(n);
    for (size_t i = 0; i < n; ++i)
        scratch.ByY[i] = uint64_t(uint32_t(FItems[i].Y) ^ 0x8000'0000u) << 32 | i;
    std::sort(scratch.ByY.begin(), scratch.ByY.end());
    FYs.resize(n);
    FByY.resize(n + 1);
    FByY[0] = TWeightSums{0, 0};
    FRanks.resize(n);
    for (size_t r = 0; r < n; ++r) {
        const TItem& item = FItems[uint32_t(scratch.ByY[r])];
        FYs[r] = item.Y;
        FByY[r + 1] = TWeightSums{FByY[r].First + item.First, FByY[r].Second + item.Second};
        FRanks[uint32_t(scratch.ByY[r])] = uint32_t(r);
    }
    FLevels = 0;
    while ((size_t(1) << FLevels) < n) ++FLevels;
    FLow.Size = FHigh.Size = 0;
}

void TDominanceSums::TLevels::Build(const TItem* items, const uint32_t* ranks, size_t count,
                                    int levels, TScratch& scratch) {
    const size_t n = count;
    Size = n;
    scratch.Ranks.assign(ranks, ranks + n);
    scratch.Weights.resize(n);
    for (size_t i = 0; i < n; ++i) scratch.Weights[i] = {items[i].First, items[i].Second};
    scratch.NextRanks.resize(n);
    scratch.NextWeights.resize(n);
    if (const size_t entries = size_t(levels) * (n + 1); entries > ZerosCapacity) {
        Zeros.reset(new TZeros[entries]);
        ZerosCapacity = entries;
    }
    ZeroCount.resize(size_t(levels));
    for (int l = 0; l < levels; ++l) {
        const int bit = levels - 1 - l;
        TZeros* zeros = &Zeros[size_t(l) * (n + 1)];
        zeros[0] = TZeros{0, 0, 0};
        for (size_t i = 0; i < n; ++i) {
            zeros[i + 1] = zeros[i];
            if (!((scratch.Ranks[i] >> bit) & 1)) {
                ++zeros[i + 1].Count;
                zeros[i + 1].First += scratch.Weights[i].first;
                zeros[i + 1].Second += scratch.Weights[i].second;
            }
        }
        // The next level: this one's zeros, then its ones, each kept in order.
        const uint32_t zeroCount = zeros[n].Count;
        ZeroCount[size_t(l)] = zeroCount;
        size_t z = 0, o = zeroCount;
        for (size_t i = 0; i < n; ++i) {
            const size_t to = (scratch.Ranks[i] >> bit) & 1 ? o++ : z++;
            scratch.NextRanks[to] = scratch.Ranks[i];
            scratch.NextWeights[to] = scratch.Weights[i];
        }
        scratch.Ranks.swap(scratch.NextRanks);
        scratch.Weights.swap(scratch.NextWeights);
    }
}

TDominanceSums::TSums TDominanceSums::TLevels::Below(size_t s, size_t e, size_t c,
                                                     int levels) const {
    // At each level, where c's bit is 1, the items whose bit is 0 are below it and counted; the
    // search goes on with those that share c's bits so far.
    const size_t n = Size;
    TSums sums;
    for (int l = 0; l < levels && s < e; ++l) {
        const TZeros& zs = Zeros[size_t(l) * (n + 1) + s];
        const TZeros& ze = Zeros[size_t(l) * (n + 1) + e];
        if ((c >> (levels - 1 - l)) & 1) {
            sums.Count += int64_t(ze.Count) - int64_t(zs.Count);
            sums.First += ze.First - zs.First;
            sums.Second += ze.Second - zs.Second;
            s = ZeroCount[size_t(l)] + (s - zs.Count);
            e = ZeroCount[size_t(l)] + (e - ze.Count);
        } else {
            s = zs.Count;
            e = ze.Count;
        }
    }
    return sums;
}

void TDominanceSums::TLevels::Clear() {
    Size = 0;
    Zeros.reset();
    ZerosCapacity = 0;
    ZeroCount = {};
}

TDominanceSums::TSums TDominanceSums::AtMost(int64_t x, int64_t y, TScratch& scratch) {
    const size_t n = FItems.size();
    if (n == 0 || x < FItems.front().X || y < FYs.front()) return TSums{};
    const bool allX = x >= FItems.back().X, allY = y >= FYs.back();
    const size_t k =
        allX ? n
             : size_t(std::upper_bound(FItems.begin(), FItems.end(), x,
                                       [](int64_t v, const TItem& item) { return v < item.X; }) -
                      FItems.begin());
    if (allY) return Sums(k, FByX[k]);
    const size_t c = size_t(std::upper_bound(FYs.begin(), FYs.end(), y) - FYs.begin());
    if (allX) return Sums(c, FByY[c]);
    // The items on the side of x that has fewer: a few are read one by one, more through the
    // levels over that end, built out to a power of two that holds them.
    auto atMostY = [&](size_t from, size_t to) {
        TSums sums;
        for (size_t i = from; i < to; ++i)
            if (FItems[i].Y <= y) sums = sums + FItems[i];
        return sums;
    };
    auto reach = [&](size_t count) { return std::min(n, std::bit_ceil(count)); };
    if (k <= n - k) {
        if (k <= FewItems) return atMostY(0, k);
        if (FLow.Size < k) {
            const size_t size = reach(k);
            FLow.Build(FItems.data(), FRanks.data(), size, FLevels, scratch);
        }
        return FLow.Below(0, k, c, FLevels);
    }
    if (n - k <= FewItems) return Sums(c, FByY[c]) - atMostY(k, n);
    if (FHigh.Size < n - k) {
        const size_t size = reach(n - k);
        FHigh.Build(FItems.data() + (n - size), FRanks.data() + (n - size), size, FLevels, scratch);
    }
    const size_t first = n - FHigh.Size;
    return Sums(c, FByY[c]) - FHigh.Below(k - first, n - first, c, FLevels);
}

void TDominanceSums::Clear() {
    FItems = {};
    FYs = {};
    FByX = {};
    FByY = {};
    FRanks = {};
    FLow.Clear();
    FHigh.Clear();
}

void TMarkOverlaps::Add(const TRect& box) {
    // A box without inside meets nothing.
    if (box.Left >= box.Right || box.Top >= box.Bottom) return;
    // The blocks keep their storage while they empty and fill again: after the first few
    // additions of each size, adding allocates nothing.
    FCarry.clear();
    FCarry.push_back(box);
    TRect extent = box;
    size_t k = 0;
    for (; k < FBlocks.size() && !FBlocks[k].Boxes.empty(); ++k) {
        TBlock& full = FBlocks[k];
        FCarry.insert(FCarry.end(), full.Boxes.begin(), full.Boxes.end());
        extent = TRect{
            std::min(extent.Left, full.Extent.Left), std::min(extent.Top, full.Extent.Top),
            std::max(extent.Right, full.Extent.Right), std::max(extent.Bottom, full.Extent.Bottom)};
        full.Boxes.clear();
    }
    if (k == FBlocks.size()) FBlocks.emplace_back();
    TBlock& block = FBlocks[k];
    block.Boxes.swap(FCarry);  // the block's former storage is the next carry's
    block.Extent = extent;
    block.HasCorners = false;
}

void TMarkOverlaps::BuildCorners(TBlock& block) {
    auto build = [&](TDominanceSums& sums, auto corner) {
        FCorners.clear();
        for (const TRect& b : block.Boxes) FCorners.push_back(corner(b));
        sums.Build(FCorners, FScratch);
    };
    using TItem = TDominanceSums::TItem;
    build(block.LeftTop, [](const TRect& b) { return TItem{b.Left, b.Top, b.Top, b.Bottom}; });
    build(block.RightTop, [](const TRect& b) { return TItem{b.Right, b.Top, b.Top, b.Bottom}; });
    build(block.LeftBottom, [](const TRect& b) {
        return TItem{b.Left, b.Bottom, b.Bottom, b.Top};
    });
    build(block.RightBottom, [](const TRect& b) {
        return TItem{b.Right, b.Bottom, b.Bottom, b.Top};
    });
    block.HasCorners = true;
}

TMarkOverlaps::TMoves TMarkOverlaps::BlockMoves(TBlock& block, const TRect& box) {
    const TRect& e = block.Extent;
    if (e.Left >= box.Right || e.Right <= box.Left || e.Top >= box.Bottom || e.Bottom <= box.Top)
        return {};
    if (block.Boxes.size() <= FewBoxes) {
        TMoves sum;
        for (const TRect& other : block.Boxes) sum += MovesOff(box, other);
        return sum;
    }
    if (!block.HasCorners) BuildCorners(block);
    const int64_t l = box.Left, t = box.Top, r = box.Right, b = box.Bottom;
    // The boxes across the new one horizontally (left < r and right > l), among those whose
    // key (top or bottom) is at most y: those with left < r, less those lying wholly to the
    // left (right <= l, which have left < r too).
    auto across = [&](TDominanceSums& byLeft, TDominanceSums& byRight, int64_t y) {
        return byLeft.AtMost(r - 1, y, FScratch) - byRight.AtMost(l, y, FScratch);
    };
    // Tops below the new top and above its bottom: each moves the new box up by b - top.
    const TDominanceSums::TSums topAtMostT = across(block.LeftTop, block.RightTop, t);
    const TDominanceSums::TSums below = across(block.LeftTop, block.RightTop, b - 1) - topAtMostT;
    // Tops at or above the new top with bottoms below it: each moves it down by t - bottom.
    const TDominanceSums::TSums bottomAtMostT = across(block.LeftBottom, block.RightBottom, t);
    const int64_t aboveCount = topAtMostT.Count - bottomAtMostT.Count;
    const int64_t aboveTops = topAtMostT.First - bottomAtMostT.Second;
    const int64_t aboveBottoms = topAtMostT.Second - bottomAtMostT.First;
    const int64_t met = below.Count + aboveCount;
    return TMoves{below.Count * b - below.First + aboveCount * t - aboveBottoms,
                  met * b - below.First - aboveTops, met * t - below.Second - aboveBottoms};
}

TMarkOverlaps::TMoves TMarkOverlaps::Moves(const TRect& box) {
    if (box.Left >= box.Right || box.Top >= box.Bottom) return {};
    TMoves sum;
    for (TBlock& block : FBlocks)
        if (!block.Boxes.empty()) sum += BlockMoves(block, box);
    return sum;
}

void TMarkOverlaps::Clear() {
    std::vector<TBlock>().swap(FBlocks);
    FCarry = {};
    FCorners = {};
    FScratch = {};
}
