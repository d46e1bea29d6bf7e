/*
 * Sums, through a structured binding, each pair's first times its second.
 */
#include <utility>
#include <vector>

int SlotSum(const std::vector<std::pair<int, int>>& slots) {
    int sum = 0;
    for (const auto& [first, second] : slots) sum += first * second;
    return sum;
}
