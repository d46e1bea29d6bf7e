#include <gtest/gtest.h>

#include "chart/foundation/FieldLists.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/FormatSettings.h"

namespace {

TEST(FieldListsTest, ExtractAndCountFields) {
    struct Case {
        const char* text;
        int n;
        const char* field;
    } cases[] =
        {
            {"a;b;c", 1, "a"}, {"a;b;c", 2, "b"}, {"a;b;c", 3, "c"},
            {"a;b;c", 5, "c"},  // past the last field: the last field
            {"", 1, ""},       {"a", 0, ""},      {"a", -1, ""},
            {"a;;c", 2, ""},   {";x", 1, ""},     {"a;b;;", 4, ""},
            {"a;b;;", 9, ""},
        };
    for (const Case& c : cases)
        EXPECT_EQ(ExtractField(c.text, c.n), c.field) << c.text << " #" << c.n;

    struct Count {
        const char* text;
        int count;
    } counts[] = {{"", 0}, {"a", 1}, {"a;b;;", 4}, {";", 2}};
    for (const Count& c : counts) EXPECT_EQ(CountFields(c.text), c.count) << c.text;
}

TEST(FieldListsTest, OtherSeparatorsForOneCallOnly) {
    EXPECT_EQ(CountFieldsSep("x, y, z", ", "), 3);
    EXPECT_EQ(ExtractFieldSep("x, y, z", 2, ", "), "y");
    EXPECT_EQ(ExtractFieldSep("a;b|c", 2, "|"), "c");
    EXPECT_EQ(FieldSeparator, ";");
    EXPECT_EQ(ExtractField("a;b|c", 2), "b|c");
}

TEST(FieldListsTest, WithoutSeparatorTheTextIsOneField) {
    FreeFieldSeparator();
    EXPECT_EQ(CountFields("a;b"), 1);
    EXPECT_EQ(ExtractField("a;b", 2), "a;b");
    LoadFieldSeparator();
    EXPECT_EQ(CountFields("a;b"), 2);
}

TEST(FieldListsTest, SubstituteChar) {
    EXPECT_EQ(SubstituteChar("a.b.c", '.', ','), "a,b,c");
    EXPECT_EQ(SubstituteChar("a\rb\r", '\r', '\0'), "ab");
    EXPECT_EQ(SubstituteChar("", 'x', 'y'), "");
}

TEST(FieldListsTest, SeparatorConversions) {
    TFormatSettingsGuard guard;
    FormatSettings().ThousandSeparator = '.';
    FormatSettings().DecimalSeparator = ',';
    EXPECT_EQ(ToLocalSeparators("#,##0.00"), "#.##0,00");
    EXPECT_EQ(ToInvariantSeparators("#.##0,00"), "#,##0.00");
    FormatSettings().ThousandSeparator = ' ';
    EXPECT_EQ(ToLocalSeparators("#,##0.00"), "# ##0,00");
    // A blank groups only between digits; elsewhere it is the pattern's own text.
    EXPECT_EQ(ToInvariantSeparators("# ##0,00"), "#,##0.00");
    EXPECT_EQ(ToInvariantSeparators("#,0 \"x10\" E+0"), "#.0 \"x10\" E+0");
    EXPECT_EQ(ToInvariantSeparators(" 0 % # "), " 0 % # ");
    // Quoted text, in either kind of quote, is the pattern's own text both ways; the other
    // kind of quote inside it is a plain character, and an unclosed quote runs to the end.
    const struct {
        char thousand, decimal;
        const char* local;
        const char* invariant;
    } quoted[] = {
        {' ', ',', "# ##0' 0 0'", "#,##0' 0 0'"},
        {' ', ',', "# ##0\" 0 0\"", "#,##0\" 0 0\""},
        {' ', '.', "0\"'0 0\" 0 0", "0\"'0 0\" 0,0"},
        {' ', ',', "0' 0 0", "0' 0 0"},
        {'.', ',', "#.##0,0' a.b,c'", "#,##0.0' a.b,c'"},
        {'.', ',', "0,0\"'x.y,z'\"", "0.0\"'x.y,z'\""},
    };
    for (const auto& c : quoted) {
        SCOPED_TRACE(c.local);
        FormatSettings().ThousandSeparator = c.thousand;
        FormatSettings().DecimalSeparator = c.decimal;
        EXPECT_EQ(ToInvariantSeparators(c.local), c.invariant);
        EXPECT_EQ(ToLocalSeparators(c.invariant), c.local);
    }
    FormatSettings().DecimalSeparator = ',';
    FormatSettings().ThousandSeparator = ',';  // equal separators: no conversion
    EXPECT_EQ(ToLocalSeparators("#,##0.00"), "#,##0.00");
    EXPECT_EQ(ToInvariantSeparators("1,5"), "1,5");
}

// Text after the exponent is written out as it stands by the formatter (its digits, points and
// commas are text there), so the conversion of a typed pattern leaves it as typed:
// "0,00E+00 ±0,5" typed under a comma-decimal locale labels 1234 as "1,23E+03 ±0,5".
TEST(FieldListsTest, TextAfterTheExponentOfATypedPatternShowsAsTyped) {
    const struct {
        char thousand, decimal;
        const char* typed;
        const char* shown;
    } cases[] = {
        {'.', ',', "0,00E+00 \u00B10,5", "1,23E+03 \u00B10,5"},
        {' ', ',', "0,0E+0 0 0", "1,2E+3 0 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TFormatSettings locale;
        locale.ThousandSeparator = c.thousand;
        locale.DecimalSeparator = c.decimal;
        const TFormatSettingsGuard pinLocale(locale);
        EXPECT_EQ(FormatFloat(ToInvariantSeparators(c.typed), 1234), c.shown);
    }
}

// A locale grouping with an apostrophe (1'234.50): the apostrophe between digits is its
// grouping, not the opening of quoted text. A stored quote that opens right after a digit with a
// digit ("0'00 kg'") is shown so that it still reads as a quote when stored again, also when its
// text holds a double quote or a number follows it.
TEST(FieldListsTest, AnApostropheGroupingLocaleShowsAndStoresItsPatterns) {
    TFormatSettings locale;
    locale.ThousandSeparator = '\'';
    locale.DecimalSeparator = '.';
    const TFormatSettingsGuard pinLocale(locale);
    const std::string shown = ToLocalSeparators("#,##0.00");
    EXPECT_EQ(FormatFloat(ToInvariantSeparators(shown), 1234.5), "1'234.50") << shown;
    for (const char* stored : {"0'00 kg'", "0'0\" x'", "0'00", "#,##0'0 m';(#,##0.0'0 m')"}) {
        const std::string local = ToLocalSeparators(stored);
        for (double v : {1234.5, -1234.5})
            EXPECT_EQ(FormatFloat(ToInvariantSeparators(local), v), FormatFloat(stored, v))
                << stored << " shown as " << local;
    }
}

// A stored blank between digits is text; shown bare under a blank grouping it would be stored
// again as grouping ("00 00" as "00,00").
TEST(FieldListsTest, AStoredBlankBetweenDigitsStaysTextUnderABlankGroupingLocale) {
    TFormatSettings locale;
    locale.ThousandSeparator = ' ';
    locale.DecimalSeparator = ',';
    const TFormatSettingsGuard pinLocale(locale);
    for (const char* stored : {"00 00", "# ##0.0", "0 0 kg", "0 0,000.0;(0 0)"}) {
        const std::string local = ToLocalSeparators(stored);
        for (double v : {12345.5, -1234567.0})
            EXPECT_EQ(FormatFloat(ToInvariantSeparators(local), v), FormatFloat(stored, v))
                << stored << " shown as " << local;
    }
}

TEST(FieldListsTest, IntToText) {
    EXPECT_EQ(IntToText(0), "0");
    EXPECT_EQ(IntToText(-1234567), "-1234567");
    EXPECT_EQ(IntToText(2147483647), "2147483647");
}

}  // namespace
