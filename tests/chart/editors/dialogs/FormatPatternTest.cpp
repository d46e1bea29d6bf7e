// The format dialog's patterns taken apart and built again, under two locales.
#include <gtest/gtest.h>

#include "chart/editors/dialogs/FormatPattern.h"
#include "platform/rtl/FormatSettings.h"

namespace {

// Builds settings that differ only in the two separators; every other setting keeps its default.
TFormatSettings Locale(char decimal, char thousands) {
    TFormatSettings s;
    s.DecimalSeparator = decimal;
    s.ThousandSeparator = thousands;
    return s;
}

// Each row is a pattern and the choices it must come apart into. Building from those choices must
// give back the same text. For example, "#,##0.###" means thousands on, up to three optional
// decimals (FixedDecimals false) and one fixed integer digit; "#" means no fixed digit at all.
TEST(FormatPattern, NumberPatternsComeApartAndBackTogether) {
    // Dot decimal and comma thousands, so the patterns below are written in these separators.
    TFormatSettingsGuard pin(Locale('.', ','));
    const struct {
        const char* pattern;
        bool percent, currency, thousands;
        int decimals;
        bool fixedDecimals;
        int fixedDigits;
    } cases[] = {
        {"#,##0.###", false, false, true, 3, false, 1}, {"0.0%", true, false, false, 1, true, 1},
        {"$#,##0.00", false, true, true, 2, true, 1},   {"000", false, false, false, 0, false, 3},
        {"#", false, false, false, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        TFormatChoices f = DecomposeFormat(c.pattern);
        EXPECT_EQ(f.Kind, fkNumber);
        EXPECT_EQ(f.Percent, c.percent);
        EXPECT_EQ(f.Currency, c.currency);
        EXPECT_EQ(f.Thousands, c.thousands);
        EXPECT_EQ(f.Decimals, c.decimals);
        EXPECT_EQ(f.FixedDecimals, c.fixedDecimals);
        EXPECT_EQ(f.FixedDigits, c.fixedDigits);
        // The round trip: building from the decomposed choices must reproduce the exact text.
        EXPECT_EQ(BuildFormat(f), c.pattern);
    }
}

// The integer part takes the larger of its four grouped places and the fixed digits. The rightmost
// fixed places are '0' and the rest are '#': 5 fixed gives "00,000", 3 gives "#,000" and 0 gives
// "#,###". Without thousands, 4 fixed gives "0000" and 0 gives a single "#".
TEST(FormatPattern, IntegerPartFollowsFixedDigitsAndThousands) {
    TFormatSettingsGuard pin(Locale('.', ','));
    const struct {
        int fixed;
        bool thousands;
        int decimals;
        bool fixedDecimals;
        const char* expected;
    } cases[] = {
        {5, true, 0, false, "00,000"}, {2, true, 0, false, "#,#00"},   {0, true, 0, false, "#,###"},
        {3, true, 0, false, "#,000"},  {4, false, 2, true, "0000.00"}, {0, false, 2, false, "#.##"},
    };
    // Only these four fields are set; the rest keep their defaults, which build a plain number.
    for (const auto& c : cases) {
        TFormatChoices f;
        f.FixedDigits = c.fixed;
        f.Thousands = c.thousands;
        f.Decimals = c.decimals;
        f.FixedDecimals = c.fixedDecimals;
        EXPECT_EQ(BuildFormat(f), c.expected) << c.fixed << " " << c.thousands;
    }
}

// Under the comma-decimal locale '.' is read as grouping and ',' as the decimal point. So
// "#.##0,00" means thousands on and two fixed decimals, and five fixed digits rebuild as
// "00.000,00".
TEST(FormatPattern, LocaleSeparatorsAreTheOnesTakenApart) {
    TFormatSettingsGuard pin(Locale(',', '.'));
    TFormatChoices f = DecomposeFormat("#.##0,00");
    EXPECT_EQ(f.Kind, fkNumber);
    EXPECT_TRUE(f.Thousands);
    EXPECT_EQ(f.Decimals, 2);
    EXPECT_TRUE(f.FixedDecimals);
    EXPECT_EQ(BuildFormat(f), "#.##0,00");
    f.FixedDigits = 5;
    EXPECT_EQ(BuildFormat(f), "00.000,00");
}

// Patterns that are not plain numbers keep their whole text in Text, and building returns it
// unchanged. The kind is still told apart: exponent forms are custom, month and day tokens are
// date-time, and the degree forms are geographic.
TEST(FormatPattern, OtherPatternsKeepTheirText) {
    TFormatSettingsGuard pin(Locale('.', ','));
    const struct {
        const char* pattern;
        TFormatKind kind;
    } cases[] = {
        {"00e-0", fkCustom}, {"#.# x10E-#", fkCustom},    {"mmm", fkDateTime},
        {"MM", fkDateTime},  {"ddd mm ss", fkGeographic}, {"ddd\u00B0", fkGeographic},
    };
    for (const auto& c : cases) {
        TFormatChoices f = DecomposeFormat(c.pattern);
        EXPECT_EQ(f.Kind, c.kind) << c.pattern;
        EXPECT_EQ(f.Text, c.pattern);
        EXPECT_EQ(BuildFormat(f), c.pattern);
    }
}

// The locale's short date and short time formats are added only when they are not already listed.
// Here "dd-mm-yyyy" is already present and stays in its place, and "hh:nn" is appended, for seven
// entries.
TEST(FormatPattern, DateListEndsWithTheLocaleFormatsOnce) {
    TFormatSettings s = Locale('.', ',');
    s.ShortDateFormat = "dd-mm-yyyy";  // already listed
    s.ShortTimeFormat = "hh:nn";
    TFormatSettingsGuard pin(s);
    EXPECT_EQ(DateFormatPresets(), (std::vector<std::string>{"mm-yyyy", "mm-dd-yy", "dd-mm-yyyy",
                                                             "mmm", "ddd", "MM", "hh:nn"}));
    EXPECT_EQ(GeographicFormatPresets().size(), 8u);
}

}  // namespace
