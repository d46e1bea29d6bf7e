/*
 * Checks two index-range helpers against tables of cases: VisibleRange maps axis limits onto
 * indices of the X values, and PageRange maps a page number onto the indices on that page.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "chart/engine/series/ChartValueList.h"
#include "chart/engine/series/PointRanges.h"

namespace {

TEST(PointRangesTest, VisibleRangeByAxisLimits) {
    struct Case {
        double Min, Max;
        bool ReachesEdge;
        TPointRange Want;
    };
    // With X values 0 to 9, limits 2.5..6.5 cover 3..6, and reaching the edge adds the next point
    // (3..7); limits wholly above give -1..-1, wholly below give 0..0.
    const Case cases[] = {
        {2.5, 6.5, false, {3, 6}}, {2.5, 6.5, true, {3, 7}},  {-5, 20, false, {0, 9}},
        {3, 6, false, {3, 6}},     {12, 20, false, {-1, -1}}, {-5, -1, false, {0, 0}},
        {-5, -1, true, {0, 0}},    {8.5, 30, false, {9, 9}},
    };
    TChartValueList x(nullptr, "X");
    for (int i = 0; i < 10; ++i) x.AddValue(i);
    for (const Case& c : cases)
        EXPECT_EQ(VisibleRange(x, c.Min, c.Max, c.ReachesEdge), c.Want)
            << c.Min << ".." << c.Max << " " << c.ReachesEdge;
    TChartValueList empty(nullptr, "X");
    EXPECT_EQ(VisibleRange(empty, 0, 1, false), TPointRange{});
}

TEST(PointRangesTest, PageRanges) {
    struct Case {
        int Count, PerPage, Page;
        TPointRange Want;
    };
    // Twelve points at five a page put page 3 at 10..11; zero per page gives every point; no
    // points gives -1..-1.
    const Case cases[] = {
        {12, 5, 3, {10, 11}}, {12, 5, 1, {0, 4}}, {12, 5, 7, {5, 9}}, {0, 5, 1, {-1, -1}},
        {12, 0, 2, {0, 11}},  {10, 5, 2, {5, 9}}, {3, 5, 1, {0, 2}},  {3, 5, 4, {0, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageRange(c.Count, c.PerPage, c.Page), c.Want)
            << c.Count << " " << c.PerPage << " " << c.Page;
}

}  // namespace
