/*
 * Tests the shared default colour list and two sorts that see their data only through callbacks.
 * DefaultColorAt wraps the index round the list, SetDefaultColors refuses an empty list, and after
 * FreeDefaultColors every index gives clNone; the colour test ends by resetting the list so later
 * tests see the twenty defaults. Each sort takes an inclusive index range, a compare callback
 * returning a difference and an exchange callback, and must match std::sort and std::stable_sort.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "chart/foundation/DefaultColors.h"
#include "chart/foundation/QuickSortWithCallbacks.h"
#include "chart/foundation/StableSortWithCallbacks.h"

namespace {

TEST(DefaultColorsTest, TwentyColoursInTurn) {
    ResetDefaultColors();
    ASSERT_EQ(DefaultColors.size(), 20u);
    EXPECT_EQ(DefaultColorAt(0), clRed);
    EXPECT_EQ(DefaultColorAt(15), clBlack);
    EXPECT_EQ(DefaultColorAt(19), clMedGray);
    // Index 21 wraps to 21 mod 20 = 1.
    EXPECT_EQ(DefaultColorAt(21), clGreen);

    const TColor two[] = {clAqua, clNavy};
    SetDefaultColors(two);
    // With two colours, index 3 wraps to 3 mod 2 = 1, clNavy; index 4 below gives 0, clAqua.
    EXPECT_EQ(DefaultColorAt(3), clNavy);
    SetDefaultColors({});  // refused: the list stays
    EXPECT_EQ(DefaultColorAt(4), clAqua);

    FreeDefaultColors();
    EXPECT_EQ(DefaultColorAt(4), clNone);
    ResetDefaultColors();
}

// Sorts through the callbacks only and must agree with std::sort on data full of duplicates.
TEST(QuickSortWithCallbacksTest, AgreesWithStdSort) {
    // Values from 0 to 9 fill every larger range with duplicates.
    for (unsigned seed : {1u, 2u, 3u, 42u}) {
        std::mt19937 random(seed);
        for (int count : {1, 2, 3, 7, 100, 1000}) {
            std::vector<int> items(static_cast<size_t>(count));
            for (int& v : items) v = int(random() % 10);
            std::vector<int> expected = items;
            std::sort(expected.begin(), expected.end());
            // The range is inclusive, so the last index is count - 1; values below 10 keep the
            // difference from overflowing.
            QuickSortWithCallbacks(
                0, count - 1, [&](int a, int b) { return items[size_t(a)] - items[size_t(b)]; },
                [&](int a, int b) { std::swap(items[size_t(a)], items[size_t(b)]); });
            EXPECT_EQ(items, expected) << "seed " << seed << " count " << count;
        }
    }
}

TEST(QuickSortWithCallbacksTest, SortsOnlyTheGivenRange) {
    std::vector<int> items = {9, 5, 3, 4, 1, 0};
    QuickSortWithCallbacks(
        1, 4, [&](int a, int b) { return items[size_t(a)] - items[size_t(b)]; },
        [&](int a, int b) { std::swap(items[size_t(a)], items[size_t(b)]); });
    // Only places 1 to 4 move: {5,3,4,1} becomes {1,3,4,5} while 9 and 0 stay at the ends.
    EXPECT_EQ(items, (std::vector<int>{9, 1, 3, 4, 5, 0}));
    // An empty range calls nothing.
    QuickSortWithCallbacks(
        3, 2,
        [](int, int) -> int {
            ADD_FAILURE();
            return 0;
        },
        [](int, int) { ADD_FAILURE(); });
}

// The stable sort through the callbacks: the items, each with the place it began at, come out as
// std::stable_sort leaves them over the given range, and sorting them again exchanges nothing.
TEST(StableSortWithCallbacksTest, KeepsEqualItemsInOrderAndASortedRangeAsItIs) {
    for (unsigned seed : {1u, 2u, 42u})
        for (int count : {1, 2, 3, 7, 100, 1000}) {
            // The generator is reseeded for each count, so every count starts from the same
            // stream.
            std::mt19937 random(seed);
            std::vector<std::pair<int, int>> items;  // value, first place
            // Two extra items give one place on each side of the range 1..count; std::stable_sort
            // below skips the same two ends, so they must come out unmoved.
            for (int i = 0; i < count + 2; ++i) items.push_back({int(random() % 10), i});
            std::vector<std::pair<int, int>> expected = items;
            auto byValue = [](const auto& a, const auto& b) { return a.first < b.first; };
            std::stable_sort(expected.begin() + 1, expected.end() - 1, byValue);
            int exchanges = 0;
            auto sort = [&] {
                StableSortWithCallbacks(
                    1, count,
                    [&](int a, int b) { return items[size_t(a)].first - items[size_t(b)].first; },
                    [&](int a, int b) {
                        std::swap(items[size_t(a)], items[size_t(b)]);
                        ++exchanges;
                    });
            };
            sort();
            EXPECT_EQ(items, expected) << "seed " << seed << " count " << count;
            // At most one exchange per item in the range.
            EXPECT_LE(exchanges, count);
            exchanges = 0;
            // Sorting data already in order must exchange nothing.
            sort();
            EXPECT_EQ(exchanges, 0) << "seed " << seed << " count " << count;
        }
}

}  // namespace
