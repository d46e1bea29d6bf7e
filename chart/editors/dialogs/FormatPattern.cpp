#include "chart/editors/dialogs/FormatPattern.h"

#include <algorithm>
#include <initializer_list>

#include "chart/foundation/FieldLists.h"
#include "platform/rtl/FormatSettings.h"

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// Removes what where it first stands in the number pattern (not in quoted text, not after an
// exponent: there it is the pattern's own text); true when it stood there.
bool RemoveFirstInNumber(std::string& text, const std::string& what, char grouping) {
    const size_t at = FindInNumberPattern(text, what, grouping);
    if (at == std::string::npos) return false;
    text.erase(at, what.size());
    return true;
}

std::vector<std::string> InUsersSeparators(std::initializer_list<const char*> patterns) {
    std::vector<std::string> list;
    list.reserve(patterns.size());
    for (const char* pattern : patterns) list.push_back(ToLocalSeparators(pattern));
    return list;
}

}  // namespace

std::vector<std::string> DateFormatPresets() {
    std::vector<std::string> list{"mm-yyyy", "mm-dd-yy", "dd-mm-yyyy", "mmm", "ddd", "MM"};
    for (const std::string& f :
         {FormatSettings().ShortDateFormat, FormatSettings().ShortTimeFormat})
        if (!Contains(list, f)) list.push_back(f);
    return list;
}

const std::vector<std::string>& GeographicFormatPresets() {
    // The degree sign, written as UTF-8 in memory.
    static const std::vector<std::string> list{"ddd\u00B0 mm' ss\".zzz",
                                               "ddd mm' ss\".zzz",
                                               "ddd deg mm' ss\".zzz",
                                               "ddd mm ss.zzz",
                                               "ddd mm ss",
                                               "ddd mm",
                                               "ddd\u00B0",
                                               "ddd"};
    return list;
}

std::vector<std::string> ValueFormatPresets() {
    return InUsersSeparators({"#,##0.###", "0", "0.0", "0.#", "#.#", "#,##0.00;(#,##0.00)", "00e-0",
                              "#.0 \"x10\" E+0", "#.# x10E-#"});
}

std::vector<std::string> CustomFormatPresets() { return InUsersSeparators({"#.#", "0.0%"}); }

const std::string& LocaleCurrencyString() {
    static const std::string currency = "$";
    return currency;
}

TFormatChoices DecomposeFormat(const std::string& pattern) {
    TFormatChoices c;
    if (Contains(DateFormatPresets(), pattern)) {
        c.Kind = fkDateTime;
        c.Text = pattern;
        return c;
    }
    if (Contains(GeographicFormatPresets(), pattern)) {
        c.Kind = fkGeographic;
        c.Text = pattern;
        return c;
    }
    const TFormatSettings& fs = FormatSettings();
    std::string copy = pattern;
    c.Percent = RemoveFirstInNumber(copy, "%", fs.ThousandSeparator);
    c.Currency = RemoveFirstInNumber(copy, LocaleCurrencyString(), fs.ThousandSeparator);
    // The grouping and the decimals are found by the rule the stored patterns are mapped by, so
    // that a blank beside the sign ("0 %" under a blank-grouping locale), quoted text and the
    // text after an exponent stay the pattern's text.
    const size_t grouping = FindThousandSeparator(copy, fs.ThousandSeparator);
    c.Thousands = grouping != std::string::npos;
    if (c.Thousands) copy.erase(grouping, 1);
    const size_t dot = FindDecimalSeparator(copy, fs.DecimalSeparator, fs.ThousandSeparator);
    if (dot != std::string::npos) {
        size_t end = dot + 1;
        while (end < copy.size() && (copy[end] == '#' || copy[end] == '0')) ++end;
        c.Decimals = int(end - dot - 1);
        c.FixedDecimals = c.Decimals >= 1 && copy[dot + 1] == '0';
        copy.erase(dot, end - dot);
    }
    // A custom pattern keeps the number parts taken from it (not its fixed digits), so that
    // choosing Number starts from them.
    if (copy.find_first_not_of("#0") != std::string::npos) {
        c.Kind = fkCustom;
        c.Text = pattern;
        return c;
    }
    c.FixedDigits = int(std::count(copy.begin(), copy.end(), '0'));
    // A number the choices cannot write back as it stands ("#,##0.0#", "0#") opens as custom
    // too, so that OK on it untouched keeps its labels.
    c.Kind = fkNumber;
    if (BuildFormat(c) != pattern) {
        c.Kind = fkCustom;
        c.Text = pattern;
    }
    return c;
}

std::string BuildFormat(const TFormatChoices& c) {
    if (c.Kind != fkNumber) return c.Text;
    const TFormatSettings& fs = FormatSettings();
    const std::string thousands(1, fs.ThousandSeparator);
    std::string s = c.Currency ? LocaleCurrencyString() : std::string();
    const int f = c.FixedDigits;
    // The pattern is in the user's separators, as the editors show it and as they store it
    // after mapping to the invariant ones: a grouping written as a literal ',' would read as the
    // decimals under a comma-decimal locale.
    if (f <= 0)
        s += c.Thousands ? "#" + thousands + "###" : "#";
    else if (!c.Thousands)
        s += std::string(size_t(f), '0');
    else if (f <= 3)
        s += "#" + thousands + std::string(size_t(3 - f), '#') + std::string(size_t(f), '0');
    else
        s += std::string(size_t(f - 3), '0') + thousands + "000";
    if (c.Decimals > 0)
        s += fs.DecimalSeparator + std::string(size_t(c.Decimals), c.FixedDecimals ? '0' : '#');
    if (c.Percent) s += "%";
    return s;
}
