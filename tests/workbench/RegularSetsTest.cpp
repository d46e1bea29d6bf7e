// The regular wavelength and viewing-condition sets and the surface ranges: every message in the
// dialogs' order, and the values the sets hold.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <string>
#include <vector>

#include "workbench/RegularViewingConditions.h"
#include "workbench/RegularWavelengths.h"
#include "workbench/SurfaceRange.h"

namespace {

using Spacing = TWavelengthSpacing;

// 1 to 2 by 0.25 gives five values, and 1 to 2 in 3 values steps by (2 − 1) / 2 = 0.5; the spaces
// around " 1 " are accepted.
TEST(RegularWavelengths, Sets) {
    const struct {
        const char *lo, *hi;
        Spacing spacing;
        const char* specify;
        std::vector<double> values;
    } cases[] = {
        {"1", "2", Spacing::Step, "0.25", {1, 1.25, 1.5, 1.75, 2}},
        {"1", "2", Spacing::Number, "3", {1, 1.5, 2}},
        {" 1 ", "2", Spacing::Number, "2", {1, 2}},
    };
    for (const auto& c : cases) {
        std::vector<double> values;
        std::string message;
        ASSERT_TRUE(RegularWavelengths(c.lo, c.hi, c.spacing, c.specify, values, message));
        ASSERT_EQ(values.size(), c.values.size());
        for (size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], c.values[i], 1e-12);
    }
    std::vector<double> values;
    std::string message;
    // 0.01 to 1000 by 5 runs 0.01, 5.01, …, 995.01; the next, 1000.01, lies past Max, so the set
    // holds (995.01 − 0.01) / 5 + 1 = 200 values and ends short of Max.
    ASSERT_TRUE(RegularWavelengths("0.01", "1000", Spacing::Step, "5", values, message));
    ASSERT_EQ(values.size(), 200u);
    EXPECT_NEAR(values.back(), 995.01, 1e-9);
}

// Whatever the sizes of the range and the step, no value is stored past Max (the run refuses a
// dataset holding one), the values ascend, and the last one is Max when the steps reach Max
// within the tolerance: exactly, a hair short and a hair past (by a part in 1e9 of the range), and
// past by under a millionth of a micrometre. Ranges and steps of every size, from a hundred-
// millionth of a micrometre to the whole range, and the same ranges in numbers of values.
TEST(RegularWavelengths, NoValuePastMaxAtAnySize) {
    // 999 + 1.0000005 and 0.01 + 999.9900005 each land 5e-7 past 1000 and must end on 1000; a step
    // of 1e300 leaves only Min; steps of 1e-7 over 5e-7 give six values.
    const struct {
        const char *lo, *hi, *step;
        std::vector<double> values;  // none: only the rules are checked
    } named[] = {
        {"999", "1000", "1.0000005", {999, 1000}},
        {"0.01", "1000", "999.9900005", {0.01, 1000}},
        {"0.01", "1000", "1e300", {0.01}},
        {"0.01",
         "0.0100005",
         "0.0000001",
         {0.01, 0.0100001, 0.0100002, 0.0100003, 0.0100004, 0.0100005}},
    };
    // Checks the rules every set keeps: accepted, starting exactly on Min, strictly ascending,
    // never past Max, and exactly on Max when reachesMax is set; the values go back for the
    // caller's own checks.
    const auto check = [](const std::string& lo, const std::string& hi, const std::string& step,
                          Spacing spacing, bool reachesMax) {
        SCOPED_TRACE(lo + ".." + hi + (spacing == Spacing::Step ? " by " : " in ") + step);
        std::vector<double> values;
        std::string message;
        EXPECT_TRUE(RegularWavelengths(lo, hi, spacing, step, values, message)) << message;
        // Returns at once so that front() and back() never read an empty vector.
        if (values.empty()) {
            ADD_FAILURE() << "no values";
            return values;
        }
        EXPECT_EQ(values.front(), std::stod(lo));
        for (size_t i = 1; i < values.size(); ++i) EXPECT_LT(values[i - 1], values[i]) << i;
        EXPECT_LE(values.back(), std::stod(hi));
        if (reachesMax) {
            EXPECT_EQ(values.back(), std::stod(hi));
        }
        return values;
    };
    // false here because the 1e300 step never reaches Max; the expected lists check the ends
    // instead.
    for (const auto& c : named) {
        const std::vector<double> values = check(c.lo, c.hi, c.step, Spacing::Step, false);
        ASSERT_EQ(values.size(), c.values.size()) << c.lo << ".." << c.hi << " by " << c.step;
        for (size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], c.values[i], 1e-12);
    }
    char text[3][40];
    // A grid of starts, spans and step counts; a span that would take Max past 1000, the top of
    // the wavelength range, is skipped.
    for (double lo : {0.01, 0.5, 123.456, 999.0})
        for (double nominalSpan : {1e-8, 3e-6, 1e-3, 1.0, 500.0, 999.99})
            for (int count : {1, 2, 7, 199, 200}) {
                const double hi = lo + nominalSpan;
                if (hi > 1000) continue;
                const double span = hi - lo;  // exact: the range as the texts give it
                // %.17g writes enough digits for stod to give back the same double, so the texts
                // hold exactly the lo and hi computed here.
                std::snprintf(text[0], sizeof text[0], "%.17g", lo);
                std::snprintf(text[1], sizeof text[1], "%.17g", hi);
                std::snprintf(text[2], sizeof text[2], "%d", count + 1);
                check(text[0], text[1], text[2], Spacing::Number, true);
                // The step as computed, a part in 1e9 short and a part in 1e9 long; lo 0.01 with a
                // span of 1 and count 2 gives steps near 0.5, 0.4999999995 and 0.5000000005.
                for (double stretch : {1.0, 1 - 1e-9, 1 + 1e-9}) {
                    const double step = span / count * stretch;
                    std::snprintf(text[2], sizeof text[2], "%.17g", step);
                    // A hair past Max is Max; the exact step ends within its rounding of it.
                    const std::vector<double> values =
                        check(text[0], text[1], text[2], Spacing::Step, stretch > 1);
                    // Short or long, the set must keep count + 1 values: the short step adds none
                    // before Max, and the long one loses none at the end.
                    if (values.size() != size_t(count + 1)) {
                        ADD_FAILURE() << values.size() << " values for " << count << " steps";
                    } else if (stretch == 1) {
                        // The exact step need not land on Max bit for bit, so the tolerance is a
                        // billionth of the span plus the rounding near hi; hi 1000 with a span of
                        // 1e-8 allows about 1e-12.
                        EXPECT_NEAR(values.back(), hi, span * 1e-9 + hi * 1e-15);
                    }
                }
                // Past Max by less than the tolerance, at a step that leaves room for it.
                if (span / count > 2e-6) {
                    // count steps of (span + 5e-7) / count overshoot Max by 5e-7, under the
                    // millionth tolerance, so the last value must be Max; a span of 1 and count 2
                    // give steps of 0.50000025.
                    std::snprintf(text[2], sizeof text[2], "%.17g", (span + 5e-7) / count);
                    check(text[0], text[1], text[2], Spacing::Step, true);
                }
            }
}

TEST(RegularWavelengths, EveryMessage) {
    const std::string range = "Wavelength must be from 0.01 \u00B5m to 1000 \u00B5m";
    // Too many values is reported as 202, one past the 201 limit, whatever the step would give:
    // 0.01 to 1000 by 4 would make 250 values, and a zero or negative step no finite count.
    const struct {
        const char *lo, *hi;
        Spacing spacing;
        // Under Number spacing a count that is fractional, above 201 or below 2 gets the one
        // invalid-value message, as a step that is not a number does under Step spacing.
        const char* specify;
        std::string message;
    } cases[] = {
        {"a", "2", Spacing::Step, "1", "Invalid value for Min. Wavelength"},
        {"0.001", "2", Spacing::Step, "1", "Min. " + range},
        {"1", "", Spacing::Step, "1", "Invalid value for Max.Wavelength"},
        {"1", "1000.5", Spacing::Step, "1", "Max. " + range},
        {"2", "2", Spacing::Step, "1", "Max. Wavelength must be greater than Min. Wavelength"},
        {"1", "2", Spacing::Number, "2.5", "Invalid value for Number of Wavelengths"},
        {"1", "2", Spacing::Number, "202", "Invalid value for Number of Wavelengths"},
        {"1", "2", Spacing::Number, "1", "Invalid value for Number of Wavelengths"},
        {"1", "2", Spacing::Number, "0", "Invalid value for Number of Wavelengths"},
        {"1", "2", Spacing::Step, "x", "Invalid value for Step"},
        {"0.01", "1000", Spacing::Step, "4",
         "Number of Wavelengths (202) cannot be greater than 201\rPlease decrease step."},
        {"1", "2", Spacing::Step, "0",
         "Number of Wavelengths (202) cannot be greater than 201\rPlease decrease step."},
        {"1", "2", Spacing::Step, "-1",
         "Number of Wavelengths (202) cannot be greater than 201\rPlease decrease step."},
    };
    for (const auto& c : cases) {
        std::vector<double> values;
        std::string message;
        EXPECT_FALSE(RegularWavelengths(c.lo, c.hi, c.spacing, c.specify, values, message));
        EXPECT_EQ(message, c.message) << c.lo << " " << c.hi << " " << c.specify;
        EXPECT_TRUE(values.empty());
    }
    EXPECT_EQ(WavelengthDuplicationText(1.5),
              "Record duplication: Wavelength = 1.5 \u00B5m\rSkipped.");
}

// Held at one value: empty max and count, and false for not varying.
TRegularParameter Fixed(const char* name, const char* value) {
    return {name, value, "", "", false};
}
// Run from lo to hi in n values, with true for varying.
TRegularParameter Varying(const char* name, const char* lo, const char* hi, const char* n) {
    return {name, lo, hi, n, true};
}

// b from 0 to 60 in 4 values steps by 60 / 3 = 20, giving 0, 20, 40, 60 in the third column; the
// fixed ZB and RB repeat in the first two columns of each row, in the order given.
TEST(RegularViewingConditions, DirectionalAngleVarying) {
    EXPECT_EQ(DefaultRegularVariable(0), 0);
    EXPECT_EQ(DefaultRegularVariable(1), 2);
    std::vector<std::array<double, 3>> rows;
    std::string message;
    ASSERT_TRUE(RegularViewingConditions(
        {Fixed("ZB", "1"), Fixed("RB", "0.5"), Varying("b (\u00B0)", "0", "60", "4")}, rows,
        message));
    ASSERT_EQ(rows.size(), 4u);
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(rows[j][0], 1);
        EXPECT_EQ(rows[j][1], 0.5);
        EXPECT_NEAR(rows[j][2], 20.0 * j, 1e-12);
    }
}

// The bounds are DBL_MIN and DBL_MAX as the messages print them; zero is the one value allowed
// below DBL_MIN.
constexpr const char* kYBMinRange =
    "YB min. must be 0 or, in absolute value, from 2.2250738585072E-308 to 1.79769313486232E308";
constexpr const char* kYBMaxRange =
    "YB max. must be 0 or, in absolute value, from 2.2250738585072E-308 to 1.79769313486232E308";
constexpr const char* kRBMinRange =
    "RB min. must be 0 or, in absolute value, from 2.2250738585072E-308 to 1.79769313486232E308";

TEST(RegularViewingConditions, EveryMessage) {
    const struct {
        // A fixed parameter's value is named as its min. in the messages, as RB shows.
        std::vector<TRegularParameter> params;
        // 1e-310 lies below DBL_MIN without being zero, and -1e-330 below even the smallest
        // subnormal, so both are refused like the infinities 1e400 and -1e4000.
        const char* message;
    } cases[] = {
        {{Varying("YB", "", "1", "2"), Fixed("RB", "0")}, "Invalid value for YB min."},
        {{Varying("YB", "0", "1", "2"), Fixed("RB", "x")}, "Invalid value for RB min."},
        {{Varying("YB", "0", "?", "2"), Fixed("RB", "0")}, "Invalid value for YB max."},
        {{Varying("YB", "1", "1", "2"), Fixed("RB", "0")}, "YB min. must be less then YB max."},
        {{Varying("YB", "0", "1", "two"), Fixed("RB", "0")}, "Invalid number of values for YB"},
        {{Varying("YB", "0", "1", "1"), Fixed("RB", "0")},
         "Number of values for YB must be greater than 1"},
        {{Varying("YB", "0", "1", "202"), Fixed("RB", "0")},
         "Number of values for YB cannot be greater than 201"},
        // What the double fields cannot hold: infinities and values lost to underflow.
        {{Varying("YB", "1e400", "1e401", "2"), Fixed("RB", "0")}, kYBMinRange},
        {{Varying("YB", "-1e4000", "0", "2"), Fixed("RB", "0")}, kYBMinRange},
        {{Varying("YB", "1e300", "1e400", "3"), Fixed("RB", "0")}, kYBMaxRange},
        {{Varying("YB", "0", "1e-400", "2"), Fixed("RB", "0")}, kYBMaxRange},
        {{Varying("YB", "0", "1e-310", "2"), Fixed("RB", "0")}, kYBMaxRange},
        {{Varying("YB", "0", "1", "2"), Fixed("RB", "-1e-330")}, kRBMinRange},
    };
    for (const auto& c : cases) {
        std::vector<std::array<double, 3>> rows;
        std::string message;
        EXPECT_FALSE(RegularViewingConditions(c.params, rows, message));
        EXPECT_EQ(message, c.message);
        EXPECT_TRUE(rows.empty());
    }
}

// The extremes the fields hold are taken, each row distinct.
TEST(RegularViewingConditions, TheWholeRangeOfTheFields) {
    std::vector<std::array<double, 3>> rows;
    std::string message;
    // Max − Min here is twice DBL_MAX, more than a double holds, yet the three values must come
    // out exactly −DBL_MAX, 0 and DBL_MAX; RB at DBL_MIN checks the bottom of the range.
    ASSERT_TRUE(RegularViewingConditions(
        {Varying("YB", "-1.7976931348623157e308", "1.7976931348623157e308", "3"),
         Fixed("RB", "2.2250738585072014e-308")},
        rows, message))
        << message;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], -DBL_MAX);
    EXPECT_EQ(rows[1][0], 0);
    EXPECT_EQ(rows[2][0], DBL_MAX);
    EXPECT_EQ(rows[0][1], DBL_MIN);
}

// The ends of 0 to 1 in 3 points are drawn in by 1e-12 and the middle lies halfway; total is the
// points asked plus the fourth argument, 3 + 0 = 3, then 2 + 200 = 202, one past 201, which
// refuses and empties xi.
TEST(RegularViewingConditions, LocalHemisphericalPoints) {
    std::vector<double> xi;
    int total = 0;
    std::string message;
    ASSERT_TRUE(RegularLocalHemispherical(0, 1, 3, 0, xi, total, message));
    ASSERT_EQ(xi.size(), 3u);
    EXPECT_EQ(xi[0], 1e-12);
    EXPECT_EQ(xi[1], 0.5);
    EXPECT_EQ(xi[2], 1 - 1e-12);
    EXPECT_EQ(total, 3);
    EXPECT_FALSE(RegularLocalHemispherical(0, 1, 2, 200, xi, total, message));
    EXPECT_EQ(message, "Too many points\rOnly 201 allowed");
    EXPECT_EQ(total, 202);
    EXPECT_TRUE(xi.empty());
    EXPECT_FALSE(RegularLocalHemispherical(0.5, 0.5, 2, 0, xi, total, message));
    EXPECT_EQ(message, "Xi Starting Value must be less than Xi Ending Value");
}

TEST(RegularViewingConditions, BoundaryTexts) {
    EXPECT_EQ(BoundaryText(0.5), "   0.500000");
    EXPECT_EQ(BoundaryText(0), "   0.000000");
    EXPECT_EQ(BoundaryText(12.25), "  12.250000");
    EXPECT_EQ(BoundaryText(1234.5), "1234.500000");
    EXPECT_EQ(BoundaryText(-0.5), "-0000.500000");  // nothing changes after a minus sign
}

// With 3 and 5 as the third and fourth arguments, riFirstToCurrent gives 1..3, riCurrentToLast
// 3..5 and riAll 1..5; riFromTo keeps its range, the single 4..4 included.
TEST(SurfaceRange, ItemsAndRefusals) {
    const struct {
        TRangeItem item;
        int from, to;
        int wantFrom, wantTo;
    } cases[] = {
        {riFirstToCurrent, 0, 0, 1, 3}, {riCurrentToLast, 0, 0, 3, 5}, {riAll, 0, 0, 1, 5},
        {riFromTo, 2, 4, 2, 4},         {riFromTo, 4, 4, 4, 4},
    };
    for (const auto& c : cases) {
        TSurfaceRange r;
        std::string message;
        ASSERT_TRUE(ResolveSurfaceRange(c.item, 3, 5, c.from, c.to, true, r, message));
        EXPECT_EQ(r.From, c.wantFrom);
        EXPECT_EQ(r.To, c.wantTo);
    }
    TSurfaceRange r;
    std::string message;
    // From above To is refused; the bool before the result picks nodes or surfaces in the message.
    EXPECT_FALSE(ResolveSurfaceRange(riFromTo, 3, 5, 4, 2, true, r, message));
    EXPECT_EQ(message, "Incorrect node numbers: from 4 to 2");
    EXPECT_FALSE(ResolveSurfaceRange(riFromTo, 3, 5, 4, 2, false, r, message));
    EXPECT_EQ(message, "Incorrect surface numbers: from 4 to 2");
    EXPECT_EQ(SurfaceCountText("Cone", 1), "Cone: 1 surface");
    EXPECT_EQ(SurfaceCountText("Cone", 2), "Cone: 2 surfaces");
}

// Both ends, 0 and 1, are accepted with an empty message; 1.0001 and -0.1 fall outside, and text
// that is not a number, empty included, is invalid; the label given names the value in each
// message.
TEST(SurfaceRange, UnitValues) {
    const struct {
        const char* text;
        bool ok;
        const char* message;
    } cases[] = {
        {"1", true, ""},
        {"0", true, ""},
        {"1.0001", false, "Emissivity must be from 0 to 1"},
        {"-0.1", false, "Emissivity must be from 0 to 1"},
        {"abc", false, "Invalid value for Emissivity"},
        {"", false, "Invalid value for Emissivity"},
    };
    for (const auto& c : cases) {
        double v = 0;
        std::string message;
        EXPECT_EQ(ReadUnitValue(c.text, "Emissivity", v, message), c.ok) << c.text;
        EXPECT_EQ(message, c.message);
    }
}

}  // namespace
