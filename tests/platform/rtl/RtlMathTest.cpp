/*
 * Tests the numeric helpers. Round and Trunc raise EInvalidOp where no int64 holds the result,
 * while RoundToInt clamps instead of raising. IntDiv and IntMod truncate toward zero, and MulDiv
 * rounds halves away from zero. TCheckedArray raises ERangeError for any index outside its
 * inclusive bounds.
 */
#include <gtest/gtest.h>

#include "platform/rtl/CheckedArray.h"
#include "platform/rtl/RtlMath.h"

TEST(RtlMath, RoundHalvesToEvenAndTruncGoesTowardZero) {
    struct Case {
        long double x;
        int64_t round, trunc;
    } cases[] = {{0.5L, 0, 0},    {1.5L, 2, 1},    {2.5L, 2, 2},    {-0.5L, 0, 0},
                 {-2.5L, -2, -2}, {-1.5L, -2, -1}, {2.4999L, 2, 2}, {-3.7L, -4, -3}};
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.x), c.round) << double(c.x);
        EXPECT_EQ(Trunc(c.x), c.trunc) << double(c.x);
    }
    // 1e30 is past the int64 range and NaN has no integer, so both must raise rather than return a
    // wrapped value.
    EXPECT_THROW(Round(1e30L), EInvalidOp);
    EXPECT_THROW(Trunc(std::numeric_limits<long double>::quiet_NaN()), EInvalidOp);
}

// Drawing rounds whatever a chart computes: nothing may fail, and a saturated value plus an
// offset within a surface must still fit an int.
TEST(RtlMath, RoundToIntSaturatesForDrawing) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double x;
        int expected;
    } cases[] = {{2.5, 2},
                 {3.5, 4},
                 {-2.5, -2},
                 {-0.4, 0},
                 {1e9, 1000000000},
                 {RoundToIntLimit - 0.5, RoundToIntLimit},  // halves to even at the limit
                 {RoundToIntLimit - 1.5, RoundToIntLimit - 2},
                 {-(RoundToIntLimit - 0.5), -RoundToIntLimit},
                 {-(RoundToIntLimit - 2.5), -(RoundToIntLimit - 2)},
                 {1e300, RoundToIntLimit},
                 {-1e300, -RoundToIntLimit},
                 {double(INT32_MAX) + 10, RoundToIntLimit},
                 {inf, RoundToIntLimit},
                 {-inf, -RoundToIntLimit},
                 {std::numeric_limits<double>::quiet_NaN(), 0}};
    // Magnitudes past the limit, infinities included, clamp to plus or minus RoundToIntLimit, and
    // NaN gives 0.
    for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.x), c.expected) << c.x;
    EXPECT_GT(RoundToInt(inf) + 30000, 0);  // no overflow with a surface-sized offset
}

TEST(RtlMath, IntegerDivisionTruncates) {
    EXPECT_EQ(IntDiv(-7, 2), -3);
    // The remainder takes the dividend's sign: -7 = 2 * -3 + (-1), and 7 = -2 * -3 + 1.
    EXPECT_EQ(IntMod(-7, 2), -1);
    EXPECT_EQ(IntMod(7, -2), 1);
    EXPECT_THROW(IntDiv(1, 0), EDivByZero);
}

TEST(RtlMath, MulDivRoundsHalvesAwayFromZero) {
    struct Case {
        int32_t a, b, c, expected;
    } cases[] = {
        {1, 1, 2, 1},
        {3, 1, 2, 2},
        {-1, 1, 2, -1},
        {-3, 1, 2, -2},
        {1, -3, 2, -2},
        {5, 1, 4, 1},
        {7, 1, 4, 2},
        {10, 10, 0, -1},
        {96, 72, 96, 72},
        {1 << 30, 8, 2, -1},
        {-(1 << 30), 4, 2, INT32_MIN},
    };
    // a*b/c is formed before rounding: 3/2 = 1.5 gives 2, -3/2 gives -2, 5/4 gives 1 and 7/4 gives
    // 2. A zero divisor gives -1, and so does 2^30*8/2 = 2^32, which is past int32. -(2^30)*4/2 =
    // -2^31 still fits as INT32_MIN.
    for (const auto& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(RtlMath, Sign) {
    EXPECT_EQ(Sign(-0.1), -1);
    EXPECT_EQ(Sign(0.0L), 0);
    EXPECT_EQ(Sign(7), 1);
}

TEST(CheckedArray, IndexOutsideTheBoundsRaises) {
    // Both bounds are inclusive, so <int, 1, 101> holds 101 elements indexed from 1 to 101.
    TCheckedArray<int, 1, 101> a;
    a[1] = 5;
    a[101] = 6;
    EXPECT_EQ(a[1] + a[101], 11);
    EXPECT_THROW(a[0], ERangeError);
    EXPECT_THROW(a[102], ERangeError);

    TCheckedArray<TCheckedArray<double, 0, 201>, 0, 1> b;
    b[1][201] = 2.0;
    EXPECT_EQ(b[1][201], 2.0);
    // An element never written is expected to read as zero.
    EXPECT_EQ(b[0][0], 0.0);
    EXPECT_THROW(b[2][0], ERangeError);
    // Each level checks its own index, so the outer 2 and the inner 202 both raise.
    EXPECT_THROW(b[0][202], ERangeError);
}
