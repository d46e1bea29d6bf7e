// Sums kept as value e^logScale add up to what the terms stand for, at any distance between
// their scales: the ray's, the block's and the viewing condition's sums of radiance ratios that
// span more than the extended range are all formed so.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ScaledSum.h"

namespace {

TEST(ScaledSum, AddsWhatTheTermsStandForAtTheLargerScale) {
    const Real ln4 = std::log(4.0L);
    const struct {
        const char* name;
        Real sum, scale, add, addScale;
        Real expected, expectedScale;
    } cases[] = {
        {"equal scales add plainly", 1.5L, 7, 2.25L, 7, 3.75L, 7},
        {"an empty sum takes the term's scale", 0, 0, 2, -1e6L, 2, -1e6L},
        {"an empty term changes nothing", 3, 5, 0, 1e6L, 3, 5},
        {"a term at a higher scale takes the sum along", 2, 10, 3, 10 + ln4, 3.5L, 10 + ln4},
        {"a term at a lower scale joins the sum", 3, 10 + ln4, 2, 10, 3.5L, 10 + ln4},
        {"far below: nothing, and no overflow", 1, 0, 1, -20000, 1, 0},
        {"far above: the sum is nothing beside it", 1, -20000, 1, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Real sum = c.sum, scale = c.scale;
        AddScaled(sum, scale, c.add, c.addScale);
        EXPECT_EQ(scale, c.expectedScale);
        EXPECT_NEAR(sum, c.expected, 1e-15L * c.expected);
    }
}

}  // namespace
