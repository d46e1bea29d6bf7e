// The format dialog's number choices at every size it offers, under a locale whose decimal
// separator is the comma: the pattern built shows the decimals chosen, and comes apart again
// into the same choices when the dialog reopens on it.
#include <gtest/gtest.h>

#include <string>

#include "chart/editors/dialogs/FormatPattern.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/FormatSettings.h"

namespace {

// The user picks 1 to 20 fixed decimals, with and without thousands, and reads 1234.5 back in
// the labels: the comma-decimal locale's "1234,50" (or "1.234,50"), not the number rounded to a
// whole and grouped. The pattern's own syntax takes "," for grouping and "." for decimals.
TEST(FormatPatternEverySize, DISABLED_CommaDecimalLocaleShowsTheDecimalsChosen) {
    TFormatSettings s;
    s.DecimalSeparator = ',';
    s.ThousandSeparator = '.';
    TFormatSettingsGuard pin(s);
    for (bool thousands : {false, true})
        for (int d = 1; d <= 20; ++d) {
            TFormatChoices c;
            c.Thousands = thousands;
            c.Decimals = d;
            c.FixedDecimals = true;
            c.FixedDigits = 1;
            const std::string pattern = BuildFormat(c);
            SCOPED_TRACE(pattern);
            const std::string want =
                std::string(thousands ? "1.234" : "1234") + ",5" + std::string(size_t(d - 1), '0');
            EXPECT_EQ(FormatFloat(pattern, 1234.5), want);
            const TFormatChoices back = DecomposeFormat(pattern);
            EXPECT_EQ(back.Kind, fkNumber);
            EXPECT_EQ(back.Thousands, thousands);
            EXPECT_EQ(back.Decimals, d);
        }
}

}  // namespace
