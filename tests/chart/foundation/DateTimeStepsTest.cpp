/*
 * Tests the date-time step table and the routines built on it. Every value is measured in days, so
 * one hour is 1/24. NextDateTimeStep and FindDateTimeStep search the table, DateTimeFormatFor
 * picks a label format, AlignDateTimeToStep snaps a value to a step, and AdvanceValueByStep walks
 * a value either on the calendar or by plain amounts. The format test changes the global format
 * settings inside a guard.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "chart/foundation/DateTimeSteps.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"

namespace {

// One hour as a fraction of a day, the unit of every entry in the table.
constexpr double kHour = 1.0 / 24;

TEST(DateTimeStepsTest, TableRunsUpwardFromAMicrosecondToAYear) {
    // Index 0 is one microsecond, because multiplying by the microseconds in a day, 86400e6, gives
    // 1; index 2 is one second in the same way.
    EXPECT_DOUBLE_EQ(DateTimeSteps[0] * 86400e6, 1);
    EXPECT_DOUBLE_EQ(DateTimeSteps[2] * 86400, 1);
    EXPECT_DOUBLE_EQ(DateTimeSteps[12], kHour);
    EXPECT_EQ(DateTimeSteps[dtOneDay], 1);
    EXPECT_EQ(DateTimeSteps[dtHalfMonth], 15);
    EXPECT_EQ(DateTimeSteps[dtSixMonths], 182);
    EXPECT_EQ(DateTimeSteps[dtOneYear], 365);
    for (int k = 1; k < DateTimeStepCount; ++k) EXPECT_LT(DateTimeSteps[k - 1], DateTimeSteps[k]);
}

TEST(DateTimeStepsTest, NextAndFindStep) {
    struct Case {
        double increment, next;
    } next[] = {
        {kHour, 2 * kHour},
        {200, 365},
        {182, 365},
        {1, 2},
        {1.5, 2},
        {3.5, 7},
        {DateTimeSteps[2], DateTimeSteps[3]},
        {1e-12, DateTimeSteps[0]},
    };
    // The result is the smallest entry strictly above the increment: 182 and 200 both give 365, 1
    // and 1.5 give 2, and 1e-12 gives the first entry.
    for (const Case& c : next)
        EXPECT_DOUBLE_EQ(NextDateTimeStep(c.increment), c.next) << c.increment;

    struct Find {
        double value;
        int kind;
    } finds[] = {{1.0, dtOneDay},         {365, dtOneYear}, {7, dtOneWeek}, {15 / 1440.0, 10},
                 {2 * kHour + 1e-12, 13}, {1.5, dtNone},    {0, dtNone}};
    // An entry equal to the value gives its index, and 2 hours plus 1e-12 still finds index 13;
    // 1.5 and 0 match no entry and give dtNone.
    for (const Find& f : finds) EXPECT_EQ(FindDateTimeStep(f.value), f.kind) << f.value;
}

TEST(DateTimeStepsTest, FormatForIncrement) {
    TFormatSettingsGuard guard;
    FormatSettings().ShortDateFormat = "dd.MM.yy";
    FormatSettings().ShortTimeFormat = "hh:nn";
    // As these two calls show, an increment above one day gets the short date format, and one day
    // gets the short time format.
    EXPECT_EQ(DateTimeFormatFor(1.5), "dd.MM.yy");
    EXPECT_EQ(DateTimeFormatFor(1.0), "hh:nn");
}

TEST(DateTimeStepsTest, AlignToStep) {
    // 20 May at 18:00, since 0.75 of a day is 18 hours.
    const double may20 = EncodeDate(2025, 5, 20) + 0.75;
    struct Case {
        int kind;
        double value, aligned;
    } cases[] = {
        {dtOneDay, 10.5, 10},  // halves to even
        {dtOneDay, 11.5, 12},
        {dtTwoDays, 5, 4},
        {dtThreeDays, 8, 9},
        {dtHalfMonth, may20, EncodeDate(2025, 5, 15)},
        {dtHalfMonth, EncodeDate(2025, 5, 14) + 0.5, EncodeDate(2025, 5, 1)},
        {dtOneMonth, may20, EncodeDate(2025, 5, 1)},
        {dtSixMonths, may20, EncodeDate(2025, 5, 1)},
        {dtOneYear, may20, EncodeDate(2025, 1, 1)},
        {5, may20, may20},  // not a calendar kind
        {dtOneYear, 0, 0},  // zero stays
    };
    // Day kinds round to a multiple of their length with ties to even: 5 over 2 is 2.5, which
    // rounds to 2, giving 4. Half months drop to day 15 or day 1. Larger month kinds drop to the
    // first of the month, and years to 1 January.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(AlignDateTimeToStep(c.kind, c.value), c.aligned)
            << c.kind << " " << c.value;
    // Whatever the value, including a negative one, a week lands 2 past a multiple of 7 and within
    // half a week of the value.
    for (double v : {45000.3, 45001.0, 45004.9, -20.0}) {
        const double week = AlignDateTimeToStep(dtOneWeek, v);
        EXPECT_EQ(std::fmod(week - 2, 7.0), 0.0) << v;
        EXPECT_LE(std::fabs(week - v), 3.5) << v;
    }
}

TEST(DateTimeStepsTest, AdvanceOnTheCalendar) {
    struct Case {
        bool up;
        int kind;
        TDateTime from, to;
    } cases[] = {
        {false, dtOneMonth, EncodeDate(2025, 3, 1), EncodeDate(2025, 2, 1)},
        {false, dtOneMonth, EncodeDate(2025, 1, 1), EncodeDate(2024, 12, 1)},
        {false, dtHalfMonth, EncodeDate(2025, 5, 20), EncodeDate(2025, 5, 15)},
        {false, dtHalfMonth, EncodeDate(2025, 5, 10), EncodeDate(2025, 5, 1)},
        {false, dtHalfMonth, EncodeDate(2025, 5, 1), EncodeDate(2025, 4, 15)},
        {true, dtHalfMonth, EncodeDate(2025, 5, 10), EncodeDate(2025, 5, 15)},
        {true, dtHalfMonth, EncodeDate(2025, 12, 15), EncodeDate(2026, 1, 1)},
        {true, dtOneMonth, EncodeDate(2025, 12, 31), EncodeDate(2026, 1, 1)},
        {true, dtThreeMonths, EncodeDate(2025, 11, 5) + 0.5, EncodeDate(2026, 2, 1)},
        {false, dtFourMonths, EncodeDate(2025, 4, 9), EncodeDate(2024, 12, 1)},
        {false, dtSixMonths, EncodeDate(2025, 7, 1), EncodeDate(2025, 1, 1)},
        {true, dtOneYear, EncodeDate(2025, 3, 10), EncodeDate(2026, 3, 10)},
        {false, dtOneYear, EncodeDate(2025, 3, 10), EncodeDate(2024, 3, 10)},
        // A leap day lands on the last day of February instead of an invalid date.
        {true, dtOneYear, EncodeDate(2024, 2, 29), EncodeDate(2025, 2, 28)},
        {true, dtOneDay, EncodeDate(2025, 3, 10), EncodeDate(2025, 3, 10) + 1},
    };
    // A month kind snaps to the start of its period, so three months up from 5 November at noon
    // gives 1 February. A year keeps its day, except that 29 February falls back to the 28th.
    for (const Case& c : cases) {
        double value = c.from;
        AdvanceValueByStep(true, c.up, value, c.kind, DateTimeSteps[c.kind]);
        EXPECT_DOUBLE_EQ(value, c.to) << (c.up ? "up " : "down ") << c.kind << " from " << c.from;
    }
    // A year step repeats until the amount is covered.
    double value = EncodeDate(2020, 6, 1);
    // An amount of 3 * 365 with the year kind moves three calendar years, so 1 June 2020 becomes 1
    // June 2023.
    AdvanceValueByStep(true, true, value, dtOneYear, 3 * 365);
    EXPECT_DOUBLE_EQ(value, EncodeDate(2023, 6, 1));
}

TEST(DateTimeStepsTest, AdvancePlainStepsAreRoundedToFifteenDigits) {
    double value = 0;
    // With the first argument false, the value moves by the amount and is rounded to fifteen
    // digits after each step.
    for (int i = 0; i < 10; ++i) AdvanceValueByStep(false, true, value, 0, 0.1);
    EXPECT_EQ(value, 1.0);  // ten plain additions of 0.1 would miss 1.0
    AdvanceValueByStep(false, false, value, 0, 0.3);
    EXPECT_EQ(value, 0.7);
}

// A range of 2e308 steps by an infinite amount: the walk goes on to an infinite value instead of
// raising on the text of one.
TEST(DateTimeStepsTest, AdvancePlainStepsByOrToInfinity) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double Value, Amount;
        bool Up;
        double Expected;
    } cases[] = {{1e308, inf, false, -inf},
                 {-inf, 1, false, -inf},
                 {inf, 2.5, true, inf},
                 {1e308, 1e308, true, inf}};
    // 1e308 minus infinity gives -inf, the infinities stay as they are, and 1e308 plus 1e308
    // overflows to +inf; no case throws.
    for (const auto& c : cases) {
        double value = c.Value;
        EXPECT_NO_THROW(AdvanceValueByStep(false, c.Up, value, 0, c.Amount)) << c.Value;
        EXPECT_EQ(value, c.Expected) << c.Value << (c.Up ? " + " : " - ") << c.Amount;
    }
}

}  // namespace
