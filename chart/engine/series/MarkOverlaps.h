#pragma once
// How far a mark box overlaps the boxes placed before it, summed, without comparing it with each
// of them: the lift that keeps a bar's or a slice's mark off the earlier marks costs a few
// logarithms a box instead of a pass over every earlier box.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/graphics/Geometry.h"

// Sums over a fixed set of points (x, y) with x <= X and y <= Y: their number and the sums of
// their first and second weights. The points are kept by x over the bits of their rank by y,
// level by level, with running sums (a wavelet matrix): a query costs two searches and a step a
// level. A query beyond every point in x or in y is answered from running sums by y or by x
// alone, and the levels are built as far as the queries need them.
class TDominanceSums {
public:
    struct TSums {
        int64_t Count = 0, First = 0, Second = 0;
    };
    // A point and its weights, in pixels.
    struct TItem {
        int32_t X, Y, First, Second;
    };
    // Working storage of the builds, shared by the sums of one owner.
    struct TScratch {
        std::vector<uint64_t> ByY;  // y, then the item's place
        std::vector<uint32_t> Ranks, NextRanks;
        std::vector<std::pair<int64_t, int64_t>> Weights, NextWeights;
    };
    // The points of items, in place of the former ones (items is reordered).
    void Build(std::vector<TItem>& items, TScratch& scratch);
    TSums AtMost(int64_t x, int64_t y, TScratch& scratch);
    // Forgets the points and frees their storage.
    void Clear();

private:
    // The levels over a run of the items by x: for a run [s, e) of it, the items ranked below c.
    // Level l holds the run ordered by the rank bits above it (zeros first, each kept in its
    // order). Its entry i (at l * (n + 1) + i) counts and sums the items before i whose bit l
    // from the top is 0, together so that a step of a query reads one place.
    struct TLevels {
        size_t Size = 0;  // the items of the run
        struct TZeros {
            uint32_t Count;
            int64_t First, Second;
        };
        // Every entry is written by the build before it is read: the storage is left
        // uninitialised when it grows (most of the build's time went to clearing it first).
        std::unique_ptr<TZeros[]> Zeros;
        size_t ZerosCapacity = 0;
        std::vector<uint32_t> ZeroCount;  // of each level
        void Build(const TItem* items, const uint32_t* ranks, size_t count, int levels,
                   TScratch& scratch);
        TSums Below(size_t s, size_t e, size_t c, int levels) const;
        void Clear();
    };

    std::vector<TItem> FItems;  // by x
    std::vector<int32_t> FYs;   // the items' y ascending
    // The weights of the first i items by x, and by y, summed.
    struct TWeightSums {
        int64_t First, Second;
    };
    std::vector<TWeightSums> FByX, FByY;
    static TSums Sums(size_t count, const TWeightSums& w) {
        return TSums{int64_t(count), w.First, w.Second};
    }
    std::vector<uint32_t> FRanks;  // of the items by y, in their order
    int FLevels = 0;               // the bits of a rank
    // The levels over the first and over the last items by x, as many as the queries so far
    // needed (a power of two): a query reads the fewer items on its side of x. The marks that
    // reach past a new box from a block are mostly its last few, which then cost little.
    TLevels FLow, FHigh;
};

// The boxes placed so far. Overlap gives what the marks' anti-overlap moves a new box by, summed
// over every placed box it intersects (their interiors share a pixel): its bottom less their top
// when its top lies above theirs, else its top less their bottom.
class TMarkOverlaps {
public:
    // The moves off the placed boxes a new box meets, summed over them: each box's own way
    // (as Overlap), up off every one (its bottom less their top) and down off every one (its
    // top less their bottom). A box that cannot go its own way may still fit going the other.
    struct TMoves {
        int64_t Own = 0, Up = 0, Down = 0;
    };
    void Add(const TRect& box);
    int64_t Overlap(const TRect& box) { return Moves(box).Own; }
    TMoves Moves(const TRect& box);
    void Clear();

private:
    // The boxes are kept in blocks of 1, 2, 4, ... boxes (a new box merges with the full blocks
    // below the first empty one into that one), each with the extent of its boxes: a block
    // wholly beside, above or below a new box (the marks of bars far to its left, marks lifted
    // far above) adds nothing and costs one comparison. A small block compares its boxes one
    // by one; a larger one sums their overlaps through the boxes' corners, built at the first
    // box that reaches into the block. A box costs O(log^2 n) in all.
    struct TBlock {
        std::vector<TRect> Boxes;
        TRect Extent;  // the least left and top and the greatest right and bottom of the boxes
        bool HasCorners = false;
        // (left, top) and (right, top) weighted by the top and the bottom; (left, bottom) and
        // (right, bottom) by the bottom and the top.
        TDominanceSums LeftTop, RightTop, LeftBottom, RightBottom;
    };
    TMoves BlockMoves(TBlock& block, const TRect& box);
    void BuildCorners(TBlock& block);

    std::vector<TBlock> FBlocks;  // block k holds 2^k boxes, or none
    std::vector<TRect> FCarry;    // the merge of an addition
    std::vector<TDominanceSums::TItem> FCorners;
    TDominanceSums::TScratch FScratch;
};
