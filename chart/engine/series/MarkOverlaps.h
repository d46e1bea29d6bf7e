#pragma once
// How far a mark box overlaps the boxes placed before it, summed, without comparing it with each
// of them: the lift that keeps a bar's or a slice's mark off the earlier marks costs a few
// logarithms a box instead of a pass over every earlier box.
#include <cstdint>
#include <vector>

#include "platform/graphics/Geometry.h"

// Sums over the points (x, y) added so far with x <= X and y <= Y: their number and the sums of
// their first and second weights. Points come one by one between the queries. They are kept in
// blocks of 1, 2, 4, ... points (a new point merges with the full blocks below the first empty
// one into that one), each block a Fenwick tree over its points' x order whose nodes hold
// their points by y with running sums: a query costs O(log^3 n), n additions O(n log^2 n).
class TDominanceSums {
public:
    struct TSums {
        int64_t Count = 0, First = 0, Second = 0;
    };
    void Add(int64_t x, int64_t y, int64_t first, int64_t second);
    TSums AtMost(int64_t x, int64_t y) const;
    // Forgets the points and frees their storage.
    void Clear();

private:
    struct TItem {
        int64_t X, Y, First, Second;
    };
    // The sums of a node's points up to this one, in y order.
    struct TRunning {
        int64_t Y, First, Second;
    };
    struct TBlock {
        std::vector<TItem> Items;  // by x
        // Node j (1-based) holds the items of x ranks j - lowbit(j) + 1 .. j, from NodeStart[j].
        std::vector<size_t> NodeStart;
        std::vector<TRunning> Runs;
    };
    static void Build(TBlock& block);
    std::vector<TBlock> FBlocks;         // block k holds 2^k items, or none
    std::vector<TItem> FCarry, FMerged;  // the merge of an addition
};

// The boxes placed so far. Overlap gives what the marks' anti-overlap moves a new box by, summed
// over every placed box it intersects (their interiors share a pixel): its bottom less their top
// when its top lies above theirs, else its top less their bottom.
class TMarkOverlaps {
public:
    void Add(const TRect& box);
    int64_t Overlap(const TRect& box) const;
    void Clear();

private:
    // The placed boxes as points: (left, top), (right, top), (left, bottom) and (right,
    // bottom), weighted by their top and bottom.
    TDominanceSums FLeftTop, FRightTop, FLeftBottom, FRightBottom;
};
