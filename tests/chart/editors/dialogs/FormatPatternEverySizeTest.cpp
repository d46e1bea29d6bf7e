// The format dialog's number choices at every size it offers, under the comma-decimal locale and
// its mirror: the pattern the dialog gives is in the user's separators, as the editor shows it;
// stored with the invariant ones, as every page stores it, it shows the decimals chosen, and it
// comes apart again into the same choices when the dialog reopens on it.
#include <gtest/gtest.h>

#include <string>

#include "chart/editors/dialogs/FormatPattern.h"
#include "chart/foundation/FieldLists.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/FormatSettings.h"

namespace {

TEST(FormatPatternEverySize, CommaDecimalLocaleShowsTheDecimalsChosen) {
    for (char decimal : {',', '.'}) {
        const char thousand = decimal == ',' ? '.' : ',';
        TFormatSettings s;
        s.DecimalSeparator = decimal;
        s.ThousandSeparator = thousand;
        TFormatSettingsGuard pin(s);
        for (bool thousands : {false, true})
            for (int fixed : {0, 1})
                for (int d = 1; d <= 20; ++d) {
                    TFormatChoices c;
                    c.Thousands = thousands;
                    c.Decimals = d;
                    c.FixedDecimals = true;
                    c.FixedDigits = fixed;
                    const std::string pattern = BuildFormat(c);
                    SCOPED_TRACE(std::string(1, decimal) + " " + pattern);
                    const std::string want =
                        (thousands ? std::string("1") + thousand + "234" : std::string("1234")) +
                        decimal + "5" + std::string(size_t(d - 1), '0');
                    EXPECT_EQ(FormatFloat(ToInvariantSeparators(pattern), 1234.5), want);
                    const TFormatChoices back = DecomposeFormat(pattern);
                    EXPECT_EQ(back.Kind, fkNumber);
                    EXPECT_EQ(back.Thousands, thousands);
                    EXPECT_EQ(back.Decimals, d);
                    EXPECT_EQ(back.FixedDigits, fixed);
                }
    }
}

}  // namespace
