#pragma once
// A sort over an index range that never touches the items itself, as QuickSortWithCallbacks,
// but stable: items that compare equal keep their order. Sorting a sorted range then exchanges
// nothing, so a list sorted anew at every paint (a pie's slices) stays as it was, its equal
// points included, instead of swapping them at each pass.
#include <algorithm>
#include <numeric>
#include <vector>

template <class TCompare, class TSwap>
void StableSortWithCallbacks(int First, int Last, TCompare&& Compare, TSwap&& Swap) {
    if (Last <= First) return;
    const int n = Last - First + 1;
    // Which item (by its place before the sort) goes to each place: the items stay where they are
    // while they are compared.
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), First);
    std::stable_sort(order.begin(), order.end(),
                     [&Compare](int a, int b) { return Compare(a, b) < 0; });
    // Then each place in turn takes its item by one exchange: where[i] is the place (from First)
    // that now holds the item that began at First + i, held[p] the item place p now holds.
    std::vector<int> where(static_cast<size_t>(n)), held(static_cast<size_t>(n));
    std::iota(where.begin(), where.end(), 0);
    std::iota(held.begin(), held.end(), 0);
    for (int k = 0; k < n; ++k) {
        const int item = order[static_cast<size_t>(k)] - First;
        const int from = where[static_cast<size_t>(item)];
        if (from == k) continue;
        Swap(First + k, First + from);
        const int displaced = held[static_cast<size_t>(k)];
        held[static_cast<size_t>(from)] = displaced;
        where[static_cast<size_t>(displaced)] = from;
        held[static_cast<size_t>(k)] = item;
        where[static_cast<size_t>(item)] = k;
    }
}
