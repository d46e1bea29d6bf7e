#include "chart/foundation/FieldLists.h"

#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/FormatSettings.h"

std::string FieldSeparator = ";";

void LoadFieldSeparator() { FieldSeparator.assign(1, ';'); }
void FreeFieldSeparator() { FieldSeparator.clear(); }

int CountFields(std::string_view Text) {
    if (Text.empty()) return 0;
    // With no separator set (after shutdown) the whole text is one field.
    if (FieldSeparator.empty()) return 1;
    int count = 1;
    for (size_t at = Text.find(FieldSeparator); at != std::string_view::npos;
         at = Text.find(FieldSeparator, at + FieldSeparator.size()))
        ++count;
    return count;
}

std::string ExtractField(std::string_view Text, int N) {
    if (Text.empty() || N < 1) return {};
    if (FieldSeparator.empty()) return std::string(Text);
    size_t start = 0;
    for (int field = 1;; ++field) {
        const size_t at = Text.find(FieldSeparator, start);
        if (at == std::string_view::npos) return std::string(Text.substr(start));
        if (field == N) return std::string(Text.substr(start, at - start));
        start = at + FieldSeparator.size();
    }
}

namespace {

// Puts a separator in FieldSeparator for its lifetime, the previous one back on every path.
class TFieldSeparatorGuard {
public:
    explicit TFieldSeparatorGuard(std::string_view separator) : FSaved(FieldSeparator) {
        FieldSeparator = separator;
    }
    ~TFieldSeparatorGuard() { FieldSeparator = std::move(FSaved); }
    TFieldSeparatorGuard(const TFieldSeparatorGuard&) = delete;
    TFieldSeparatorGuard& operator=(const TFieldSeparatorGuard&) = delete;

private:
    std::string FSaved;
};

}  // namespace

int CountFieldsSep(std::string_view Text, std::string_view Separator) {
    TFieldSeparatorGuard guard(Separator);
    return CountFields(Text);
}

std::string ExtractFieldSep(std::string_view Text, int N, std::string_view Separator) {
    TFieldSeparatorGuard guard(Separator);
    return ExtractField(Text, N);
}

std::string SubstituteChar(std::string_view Text, char Old, char New) {
    std::string result;
    result.reserve(Text.size());
    for (char c : Text) {
        if (c != Old)
            result += c;
        else if (New != '\0')
            result += New;
    }
    return result;
}

namespace {

bool IsDigitPlaceholder(char c) { return c == '#' || c == '0'; }

// A blank groups thousands only between two digits of the pattern; anywhere else it is literal
// text, as in '#.0 "x10" E+0'.
bool BetweenDigits(std::string_view text, size_t i) {
    return i > 0 && i + 1 < text.size() && IsDigitPlaceholder(text[i - 1]) &&
           IsDigitPlaceholder(text[i + 1]);
}

// Whether the separator at i groups thousands. A blank or an apostrophe is also the pattern's
// own text (a blank as such, an apostrophe opening a quote), so it groups only between digits.
bool GroupsAt(std::string_view text, size_t i) {
    return (text[i] != ' ' && text[i] != '\'') || BetweenDigits(text, i);
}

// Calls f(i) for each character of a pattern that the formatter reads as part of the number.
// Text in quotes (either kind, closed by the same kind) is not: the formatter writes it out as
// it stands. Nor is the rest of a section after its exponent, where digits, points and commas
// are text too; the next section (after a ';') is a number again. grouping is the pattern's own
// thousand separator: an apostrophe grouping between digits opens no quote.
// opened(i) is called for each quote that opens a text where a grouping could stand (before an
// exponent).
template <typename F, typename Q>
void ForEachNumberChar(std::string_view text, char grouping, F&& f, Q&& opened) {
    char quote = 0;
    bool afterExponent = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == ';') {
            afterExponent = false;
        } else if (!afterExponent && c == grouping && GroupsAt(text, i)) {
            f(i);
        } else if (c == '"' || c == '\'') {
            quote = c;
            if (!afterExponent) opened(i);
        } else if (!afterExponent) {
            if (IsPatternExponentAt(text, i))
                afterExponent = true;
            else
                f(i);
        }
    }
}

template <typename F>
void ForEachNumberChar(std::string_view text, char grouping, F&& f) {
    ForEachNumberChar(text, grouping, f, [](size_t) {});
}

// Writes the text quoted by the apostrophe at open so that the quote cannot read as an apostrophe
// grouping between two digits ("0'00 kg'" would store as "0,00 kg'"): in double quotes, or, when
// it holds one, with its first character in double quotes and the rest in apostrophes.
void RequoteAfterDigit(std::string& out, std::string_view text, size_t open) {
    const size_t close = text.find('\'', open + 1);
    const std::string_view quoted =
        text.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
    if (quoted.find('"') == std::string_view::npos) {
        out += '"';
        out += quoted;
        if (close != std::string_view::npos) out += '"';
    } else {
        out += '"';
        out += quoted[0];
        out += "\"'";
        out += quoted.substr(1);
        if (close != std::string_view::npos) out += '\'';
    }
}

// Whether c, bare between two digits, would read as the grouping thousandTo although it was the
// pattern's own text: a blank, or an apostrophe opening a quote, under a grouping of that kind.
bool ReadsAsGrouping(std::string_view text, size_t i, char thousandTo) {
    return (thousandTo == ' ' || thousandTo == '\'') && text[i] == thousandTo &&
           BetweenDigits(text, i);
}

// Exchanges the two separators in one pass, so that a ',' made from a '.' is not turned back.
// Under a blank or apostrophe grouping, a blank between two digits or a quoted text that opens
// with an apostrophe between two digits is written in double quotes, so that it is not read back
// as grouping.
std::string MapSeparators(std::string_view text, char thousandFrom, char thousandTo,
                          char decimalFrom, char decimalTo) {
    std::string result(text);
    size_t requote = std::string_view::npos;
    const auto noteText = [&](size_t i) {
        if (requote == std::string_view::npos && ReadsAsGrouping(text, i, thousandTo)) requote = i;
    };
    ForEachNumberChar(
        text, thousandFrom,
        [&](size_t i) {
            char& c = result[i];
            if (c == thousandFrom && GroupsAt(text, i))
                c = thousandTo;
            else if (c == decimalFrom)
                c = decimalTo;
            else
                noteText(i);
        },
        noteText);
    if (requote == std::string_view::npos) return result;
    // Rare: the text is written again from the first such blank or quote on, which may be
    // followed by more number.
    std::string out = result.substr(0, requote);
    size_t rest = requote + 1;
    if (text[requote] == ' ') {
        out += "\" \"";
    } else {
        RequoteAfterDigit(out, result, requote);
        rest = text.find('\'', requote + 1);
        if (rest == std::string_view::npos) return out;
        ++rest;
    }
    out += MapSeparators(text.substr(rest), thousandFrom, thousandTo, decimalFrom, decimalTo);
    return out;
}

}  // namespace

std::string ToLocalSeparators(std::string_view Format) {
    const TFormatSettings& s = FormatSettings();
    if (s.ThousandSeparator == s.DecimalSeparator) return std::string(Format);
    return MapSeparators(Format, ',', s.ThousandSeparator, '.', s.DecimalSeparator);
}

std::string ToInvariantSeparators(std::string_view Format) {
    const TFormatSettings& s = FormatSettings();
    if (s.ThousandSeparator == s.DecimalSeparator) return std::string(Format);
    return MapSeparators(Format, s.ThousandSeparator, ',', s.DecimalSeparator, '.');
}

size_t FindThousandSeparator(std::string_view Format, char Separator) {
    size_t found = std::string_view::npos;
    ForEachNumberChar(Format, Separator, [&](size_t i) {
        if (found == std::string_view::npos && Format[i] == Separator && GroupsAt(Format, i))
            found = i;
    });
    return found;
}

size_t FindInNumberPattern(std::string_view Format, std::string_view What, char Grouping) {
    size_t found = std::string_view::npos;
    if (What.empty()) return found;
    ForEachNumberChar(Format, Grouping, [&](size_t i) {
        if (found == std::string_view::npos && Format.substr(i).starts_with(What)) found = i;
    });
    return found;
}

size_t FindDecimalSeparator(std::string_view Format, char Separator, char Grouping) {
    return FindInNumberPattern(Format, std::string_view(&Separator, 1), Grouping);
}

std::string IntToText(int64_t Value) { return std::to_string(Value); }
