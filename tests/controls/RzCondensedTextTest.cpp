// Condensed captions: the bisected cut against a letter-by-letter search on a table of cases, no
// multi-byte letter ever split, and the few measurements a long caption takes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/RzCondensedText.h"

namespace {

// A proportional stand-in for a font: ASCII letters 5 wide, every other letter 9; counts calls.
struct TCountingMeasure {
    int Calls = 0;
    int operator()(const std::string& s) {
        ++Calls;
        int w = 0;
        for (unsigned char c : s) w += c < 0x80 ? 5 : (c & 0xC0) != 0x80 ? 9 : 0;
        return w;
    }
};

// The text without its last letter (all the bytes of it).
void DropLastLetter(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty()) text.pop_back();
}

// The search the bisection replaces: one letter dropped at a time until the rest fits.
std::string LinearAtEnd(const std::string& text, int width, TCountingMeasure& m) {
    if (m(text) <= width) return text;
    std::string head = text;
    while (!head.empty() && m(head + "...") > width) DropLastLetter(head);
    return head + "...";
}

std::string LinearWithinPath(const std::string& text, int width, TCountingMeasure& m) {
    if (m(text) <= width) return text;
    const size_t slash = text.find_last_of("\\/");
    if (slash == std::string::npos || slash == 0) return LinearAtEnd(text, width, m);
    const std::string after = "..." + text.substr(slash);
    std::string head = text.substr(0, slash);
    while (!head.empty() && m(head + after) > width) DropLastLetter(head);
    if (head.empty()) return LinearAtEnd(after, width, m);
    return head + after;
}

// Whether text is whole UTF-8 letters: every lead byte followed by its continuation bytes.
bool WholeLetters(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

TEST(RzCondensedText, TheCutMatchesTheLetterByLetterSearchAndKeepsLettersWhole) {
    const char* texts[] = {
        "Caption",
        "\u00E9t\u00E9 \u00E0 la plage",
        "\u20AC\u20AC\u20AC\u20AC\u20AC 100",
        "a\U0001F600b\U0001F600c\U0001F600d",
        "C:\\Program Files\\Kavri\\\u00E9t\u00E9\\results.txt",
        "/home/\u00F8ystein/data/cavit\u00E9s/c\u00F4ne.dat",
        "\\\u00E9\u00E9\u00E9",
    };
    for (const std::string text : texts) {
        for (int width = 0; width <= 260; width += 3) {
            SCOPED_TRACE(text + " in " + std::to_string(width));
            TCountingMeasure bisected, linear;
            const std::string atEnd = CondenseAtEnd(text, width, std::ref(bisected));
            EXPECT_EQ(atEnd, LinearAtEnd(text, width, linear));
            const std::string inPath = CondenseWithinPath(text, width, std::ref(bisected));
            EXPECT_EQ(inPath, LinearWithinPath(text, width, linear));
            EXPECT_TRUE(WholeLetters(atEnd));
            EXPECT_TRUE(WholeLetters(inPath));
        }
    }
}

// A caption of 32,000 letters is measured a few times for each halving of the letters, not once
// for every letter it loses.
TEST(RzCondensedText, ALongCaptionTakesAFewMeasurements) {
    std::string text;
    for (int i = 0; i < 16000; ++i) text += "a\u00E9";
    const std::string path = "C:\\" + text + "\\file.txt";
    for (bool inPath : {false, true}) {
        SCOPED_TRACE(inPath ? "within path" : "at end");
        TCountingMeasure m;
        const std::string shown = inPath ? CondenseWithinPath(path, 700, std::ref(m))
                                         : CondenseAtEnd(text, 700, std::ref(m));
        EXPECT_LE(m(shown), 700);
        EXPECT_LE(m.Calls, 2 + 17);  // the whole text, then log2(32,001) halvings, then the check
        EXPECT_TRUE(WholeLetters(shown));
    }
}

}  // namespace
