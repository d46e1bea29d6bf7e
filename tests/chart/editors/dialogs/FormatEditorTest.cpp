// The format dialog driven as the user drives it: opened on a pattern, clicked, closed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "chart/editors/dialogs/FormatEditor.h"
#include "chart/foundation/FieldLists.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/platform/ui/UserInput.h"

namespace {

struct FormatEditorTest : ::testing::Test {
    TFormatSettingsGuard pin{TFormatSettings{}};
    TForm owner{nullptr};

    static void Click(TControl* c) { TUserInput().Click(c, QPoint(6, c->Height() / 2)); }

    std::string Run(const std::string& pattern, bool isDateTime,
                    std::function<void(TFormatEditor&)> act) {
        TModalRunner<TFormatEditor> runner(&owner, std::move(act));
        std::string result = TFormatEditor::ShowFormatDialog(&owner, pattern, isDateTime);
        EXPECT_TRUE(runner.Ran());
        return result;
    }
};

TEST_F(FormatEditorTest, OkRebuildsWhatTheControlsShow) {
    EXPECT_EQ(Run("#,##0.###", true,
                  [](TFormatEditor& d) {
                      EXPECT_TRUE(d.RBInteger->Checked());
                      EXPECT_TRUE(d.CBThousands->Checked());
                      EXPECT_EQ(d.UpDown1->Position(), 3);
                      EXPECT_FALSE(d.CBFixedDecimals->Checked());
                      EXPECT_EQ(d.UpDown2->Position(), 1);
                      Click(d.Button1);
                  }),
              "#,##0.###");
    // "Fixed" clicked: the decimals become required digits.
    EXPECT_EQ(Run("#,##0.###", false,
                  [](TFormatEditor& d) {
                      Click(d.CBFixedDecimals);
                      Click(d.Button1);
                  }),
              "#,##0.000");
}

// Numbers typed into "Decimals" and "Fixed" are the ones the pattern is built with.
TEST_F(FormatEditorTest, TypedDecimalsAndFixedDigitsMakeThePattern) {
    const struct {
        const char* decimals;
        const char* fixed;
        const char* pattern;
    } cases[] = {{"1", "1", "#,##0.#"},
                 {"3", "3", "#,000.###"},
                 {"0", "2", "#,#00"},
                 // Past the range: its end.
                 {"25", "99", "00000000000000000,000.####################"}};
    for (const auto& c : cases)
        EXPECT_EQ(Run("#,##0.###", false,
                      [&](TFormatEditor& d) {
                          TUserInput::Type(d.Edit1, c.decimals);
                          TUserInput::Type(d.Edit2, c.fixed);
                          Click(d.Button1);
                      }),
                  c.pattern)
            << c.decimals << " " << c.fixed;
}

// The dialog works in the user's separators, as the editors that open it show patterns and map
// them to the invariant ones to store. With no fixed digits and thousands, the grouping is the
// user's too: under a comma-decimal locale a ',' there would store as three decimals. Tried in
// the comma-decimal locale and its mirror; the dialog reopens on its pattern with the choices made.
TEST_F(FormatEditorTest, NoFixedDigitsWithThousandsGroupInTheUsersSeparators) {
    const struct {
        char decimal, thousand;
        const char* opened;
        const char* built;
        const char* shown;  // 1234.5 under the stored pattern
    } cases[] = {{',', '.', "#.##0,###", "#.###,000", "1.234,500"},
                 {'.', ',', "#,##0.###", "#,###.000", "1,234.500"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        TFormatSettings locale;
        locale.DecimalSeparator = c.decimal;
        locale.ThousandSeparator = c.thousand;
        TFormatSettingsGuard pinLocale(locale);
        const std::string built = Run(c.opened, false, [](TFormatEditor& d) {
            TUserInput::Type(d.Edit2, "0");
            Click(d.CBFixedDecimals);
            Click(d.Button1);
        });
        EXPECT_EQ(built, c.built);
        EXPECT_EQ(FormatFloat(ToInvariantSeparators(built), 1234.5), c.shown);
        Run(built, false, [](TFormatEditor& d) {
            EXPECT_TRUE(d.CBThousands->Checked());
            EXPECT_EQ(d.UpDown1->Position(), 3);
            EXPECT_TRUE(d.CBFixedDecimals->Checked());
            EXPECT_EQ(d.UpDown2->Position(), 0);
            Click(d.Button2);
        });
    }
}

// The custom patterns offered are in the user's separators, as the dialog's own number patterns
// are: "#.#" picked by keys and stored as the editors store it shows 1234.5 with one decimal in
// the user's decimal separator, and "0.0%" 0.5 with one decimal before its sign, under a
// comma-decimal locale as under its mirror.
TEST_F(FormatEditorTest, ACustomPatternPickedFromTheListShowsInTheUsersSeparators) {
    const struct {
        char decimal, thousand;
        int item;
        double value;
        const char* shown;
    } cases[] = {{',', '.', 0, 1234.5, "1234,5"},
                 {'.', ',', 0, 1234.5, "1234.5"},
                 {',', '.', 1, 0.5, "0,5%"},
                 {'.', ',', 1, 0.5, "0.5%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.decimal) + " item " + std::to_string(c.item));
        TFormatSettings locale;
        locale.DecimalSeparator = c.decimal;
        locale.ThousandSeparator = c.thousand;
        TFormatSettingsGuard pinLocale(locale);
        const std::string built = Run("0", false, [&](TFormatEditor& d) {
            ASSERT_TRUE(TUserInput::Activate(&d));
            Click(d.RBCustom);
            ASSERT_TRUE(d.CBCustom->Enabled());
            ASSERT_TRUE(TUserInput::TabTo(d.CBCustom));
            if (d.CBCustom->ItemIndex() < 0) TUserInput::Key(d.CBCustom, Qt::Key_Down);
            for (int i = 0; i < 6 && d.CBCustom->ItemIndex() > c.item; ++i)
                TUserInput::Key(d.CBCustom, Qt::Key_Up);
            for (int i = 0; i < 6 && d.CBCustom->ItemIndex() < c.item; ++i)
                TUserInput::Key(d.CBCustom, Qt::Key_Down);
            ASSERT_EQ(d.CBCustom->ItemIndex(), c.item);
            Click(d.Button1);
        });
        EXPECT_EQ(FormatFloat(ToInvariantSeparators(built), c.value), c.shown) << "built " << built;
    }
}

// Under a locale that groups with a blank, a pattern whose blank stands beside its sign, as in
// "0 %" or the series' default percent format, opens and closes with OK as it was: the blank is
// the pattern's text, not grouping: taken for grouping, OK would give "# ##0%" and 12 would show
// "12%".
TEST_F(FormatEditorTest, ABlankBesideTheSignStaysUnderABlankGroupingLocale) {
    TFormatSettings locale;
    locale.DecimalSeparator = ',';
    locale.ThousandSeparator = ' ';
    TFormatSettingsGuard pinLocale(locale);
    const struct {
        const char* opened;
        const char* shown;  // 12 under the stored pattern
    } cases[] = {{"0 %", "12 %"}, {"0,0 %", "12,0 %"}, {"$ 0,00", "$ 12,00"}, {"##0,## %", "12 %"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        EXPECT_EQ(FormatFloat(ToInvariantSeparators(c.opened), 12), c.shown);
        const std::string built = Run(c.opened, false, [](TFormatEditor& d) { Click(d.Button1); });
        EXPECT_EQ(built, c.opened);
        EXPECT_EQ(FormatFloat(ToInvariantSeparators(built), 12), c.shown);
    }
}

// A stored pattern with text after its exponent ("1.5, 2 0" is text there, written as it
// stands) opens in the user's separators with that text as stored, comes back from OK as shown,
// and stores as it was; its second section, a number again, is in the user's separators. Under
// an apostrophe-grouping locale a ',' of the text made an apostrophe would open a quote and
// swallow the second section; under a blank-grouping one "2 0" would store as "2,0".
TEST_F(FormatEditorTest, TextAfterTheExponentOpensAndStoresAsItStands) {
    const std::string stored = "0.0E+0 1.5, 2 0;(#,##0.00)";
    const struct {
        char decimal, thousand;
        const char* shown;     // in the dialog
        const char* negative;  // -1234 under the stored pattern
    } cases[] = {{',', '.', "0,0E+0 1.5, 2 0;(#.##0,00)", "(1.234,00)"},
                 {'.', ',', "0.0E+0 1.5, 2 0;(#,##0.00)", "(1,234.00)"},
                 {',', ' ', "0,0E+0 1.5, 2 0;(# ##0,00)", "(1 234,00)"},
                 {'.', '\'', "0.0E+0 1.5, 2 0;(#'##0.00)", "(1'234.00)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.thousand) + c.decimal);
        TFormatSettings locale;
        locale.DecimalSeparator = c.decimal;
        locale.ThousandSeparator = c.thousand;
        TFormatSettingsGuard pinLocale(locale);
        const std::string built = Run(ToLocalSeparators(stored), false, [&](TFormatEditor& d) {
            EXPECT_TRUE(d.RBCustom->Checked());
            EXPECT_EQ(d.CBCustom->Text(), c.shown);
            Click(d.Button1);
        });
        EXPECT_EQ(built, c.shown);
        EXPECT_EQ(ToInvariantSeparators(built), stored);
        EXPECT_EQ(FormatFloat(stored, 1234), std::string("1") + c.decimal + "2E+3 1.5, 2 0");
        EXPECT_EQ(FormatFloat(stored, -1234), c.negative);
    }
}

TEST_F(FormatEditorTest, CancelGivesThePatternBack) {
    EXPECT_EQ(Run("0.0%", false,
                  [](TFormatEditor& d) {
                      Click(d.CBPercent);
                      Click(d.Button2);
                  }),
              "0.0%");
}

TEST_F(FormatEditorTest, PercentClearsAndDisablesThousandsAndCurrency) {
    Run("$#,##0", false, [](TFormatEditor& d) {
        EXPECT_TRUE(d.CBThousands->Checked());
        EXPECT_TRUE(d.CBCurrency->Checked());
        Click(d.CBPercent);
        EXPECT_FALSE(d.CBThousands->Checked());
        EXPECT_FALSE(d.CBCurrency->Checked());
        EXPECT_FALSE(d.CBThousands->Enabled());
        EXPECT_FALSE(d.CBCurrency->Enabled());
        EXPECT_EQ(d.BuildFormat(), "0%");
        Click(d.Button2);
    });
}

TEST_F(FormatEditorTest, CustomAndDatePatternsOpenInTheirCombos) {
    EXPECT_EQ(Run("00e-0", false,
                  [](TFormatEditor& d) {
                      EXPECT_TRUE(d.RBCustom->Checked());
                      EXPECT_TRUE(d.CBCustom->Enabled());
                      EXPECT_EQ(d.CBCustom->Text(), "00e-0");
                      EXPECT_EQ(d.CBCustom->Items()->Count(), 3);
                      EXPECT_FALSE(d.RBInteger->Checked());
                      Click(d.Button1);
                  }),
              "00e-0");
    // A date pattern opens as a date even where the date choice is hidden.
    EXPECT_EQ(Run("mmm", false,
                  [](TFormatEditor& d) {
                      EXPECT_FALSE(d.RBDate->Visible());
                      EXPECT_TRUE(d.RBDate->Checked());
                      Click(d.Button1);
                  }),
              "mmm");
    // A custom pattern's number parts but its fixed digits wait in the number controls for a
    // click on Number.
    EXPECT_EQ(Run("#,##0.00 kg", false,
                  [](TFormatEditor& d) {
                      EXPECT_TRUE(d.RBCustom->Checked());
                      EXPECT_FALSE(d.RBInteger->Checked());
                      Click(d.RBInteger);
                      EXPECT_FALSE(d.RBCustom->Checked());
                      EXPECT_FALSE(d.CBCustom->Enabled());
                      Click(d.Button1);
                  }),
              "#,###.00");
    // Points and zeros in quoted text or after the exponent are text, not decimals.
    for (const char* pattern : {"0E+0 (0.00)", "0 'x.00'"})
        EXPECT_EQ(Run(pattern, false,
                      [](TFormatEditor& d) {
                          EXPECT_TRUE(d.RBCustom->Checked());
                          Click(d.RBInteger);
                          Click(d.Button1);
                      }),
                  "#")
            << pattern;
    // Choosing Number again builds from the number controls.
    EXPECT_EQ(Run("mmm", true,
                  [](TFormatEditor& d) {
                      Click(d.RBInteger);
                      EXPECT_FALSE(d.RBDate->Checked());
                      EXPECT_FALSE(d.CBDate->Enabled());
                      Click(d.Button1);
                  }),
              "#");
}

TEST_F(FormatEditorTest, GeographicChoiceStartsOnTheFirstPreset) {
    EXPECT_EQ(Run("0.00", false,
                  [](TFormatEditor& d) {
                      Click(d.RBGeo);
                      EXPECT_FALSE(d.RBInteger->Checked());
                      Click(d.Button1);
                  }),
              "ddd\u00B0 mm' ss\".zzz");
}

// Opened on a pattern of the lower kinds, the dialog gives the focus to that kind's combo; the
// access keys of the number's labels focus their edits.
TEST_F(FormatEditorTest, TheFocusStartsOnThePatternsComboAndLabelsFocusTheirEdits) {
    const struct {
        const char* pattern;
        TComboBox* TFormatEditor::*combo;
    } cases[] = {{"mmm", &TFormatEditor::CBDate},
                 {"ddd\u00B0 mm' ss\".zzz", &TFormatEditor::CBGeo},
                 {"00e-0", &TFormatEditor::CBCustom}};
    for (const auto& c : cases) {
        Run(c.pattern, true, [&](TFormatEditor& d) {
            TUserInput::Activate(d.Widget());
            EXPECT_TRUE(QTest::qWaitFor([&] { return (d.*c.combo)->Focused(); })) << c.pattern;
            Click(d.Button1);
        });
    }
    Run("0.00", true, [&](TFormatEditor& d) {
        TUserInput::Activate(d.Widget());
        TUserInput::Key(&d, Qt::Key_E, {}, Qt::AltModifier);
        EXPECT_TRUE(d.Edit1->Focused());
        TUserInput::Key(&d, Qt::Key_F, {}, Qt::AltModifier);
        EXPECT_TRUE(d.Edit2->Focused());
        Click(d.Button1);
    });
}

// Opened and closed with OK untouched, a number pattern labels as before: one the number choices
// cannot write ("#,##0.0#" would come back "#,##0.00") opens as custom.
TEST_F(FormatEditorTest, OkOnAnUntouchedNumberPatternKeepsItsLabels) {
    for (const char* opened : {"#,##0.0#", "0.#0", "0#"}) {
        const std::string built = Run(opened, false, [](TFormatEditor& d) { Click(d.Button1); });
        for (double v : {1.5, 5.0, 1234.25})
            EXPECT_EQ(FormatFloat(built, v), FormatFloat(opened, v))
                << opened << " gave " << built << " at " << v;
    }
}

// A '%' or currency sign in quotes is the pattern's text: the dialog opens it with Percent and
// Currency clear, and Number then builds a plain number (5 shows "5", not "5%" or "$5").
TEST_F(FormatEditorTest, APercentOrCurrencySignInQuotesIsTheText) {
    for (const char* opened : {"0 \"%\"", "0 '$'"}) {
        const std::string built = Run(opened, false, [](TFormatEditor& d) {
            EXPECT_FALSE(d.CBPercent->Checked());
            EXPECT_FALSE(d.CBCurrency->Checked());
            Click(d.RBInteger);
            Click(d.Button1);
        });
        EXPECT_EQ(FormatFloat(built, 5), "5") << opened << " gave " << built;
    }
}

// Under an apostrophe-grouping locale a stored pattern whose quoted text starts with a digit
// right after the number ("0'00 kg'": 12 shows "1200 kg") opens and closes with OK labelling the
// same: shown as stored, its opening quote would stand between two digits and read back as
// grouping ("0,00 kg'", which shows "012 kg").
TEST_F(FormatEditorTest, QuotedTextAfterTheNumberStaysQuotedUnderAnApostropheLocale) {
    TFormatSettings locale;
    locale.DecimalSeparator = '.';
    locale.ThousandSeparator = '\'';
    TFormatSettingsGuard pinLocale(locale);
    const std::string stored = "0'00 kg'";
    const std::string built =
        Run(ToLocalSeparators(stored), false, [](TFormatEditor& d) { Click(d.Button1); });
    EXPECT_EQ(FormatFloat(ToInvariantSeparators(built), 12), "1200 kg") << built;
    EXPECT_EQ(FormatFloat(stored, 12), "1200 kg");
}

}  // namespace
