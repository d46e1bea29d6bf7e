#include "platform/rtl/Cp1252.h"

#include <array>
#include <cstdio>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf8.h"

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// The byte of a code point, or -1 when the page has none.
int ByteOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return int(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp) return 0x80 + i;
    return -1;
}

// Converts until the first failure; returns the byte offset of the offending sequence, or npos.
// `bad` is the character the page lacks, or 0 when the text is not valid UTF-8 there.
size_t Convert(std::string_view text, std::string& out, char32_t& bad) {
    out.clear();
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (b0 < 0x80) {
            out += char(b0);
            ++i;
            continue;
        }
        const size_t at = i;
        const char32_t cp = DecodeUtf8(text, i);
        const int byte = cp >= kMalformedUtf8 ? -1 : ByteOf(cp);
        if (byte < 0) {
            bad = cp >= kMalformedUtf8 ? 0 : cp;
            return at;
        }
        out += char(byte);
    }
    return std::string_view::npos;
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

enum class TTextMark { None, Utf8, Utf16Little, Utf16Big, Utf32Little, Utf32Big };

// Whether bytes are whole UTF-32 little-endian units, each a character.
bool IsUtf32Little(std::string_view bytes) {
    if (bytes.size() % 4) return false;
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const auto b = [&](size_t k) { return char32_t(static_cast<unsigned char>(bytes[i + k])); };
        const char32_t cp = b(3) << 24 | b(2) << 16 | b(1) << 8 | b(0);
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    }
    return true;
}

// The UTF-32 little-endian mark begins with the UTF-16 one followed by U+0000, so it is looked for
// first; where what follows can be no UTF-32, the file is UTF-16 whose text begins with U+0000.
TTextMark MarkOf(std::string_view bytes) {
    using namespace std::string_view_literals;
    if (bytes.starts_with(kUtf8Mark)) return TTextMark::Utf8;
    if (bytes.starts_with("\xFF\xFE\0\0"sv) && IsUtf32Little(bytes.substr(4)))
        return TTextMark::Utf32Little;
    if (bytes.starts_with("\0\0\xFE\xFF"sv)) return TTextMark::Utf32Big;
    if (bytes.starts_with("\xFF\xFE"sv)) return TTextMark::Utf16Little;
    if (bytes.starts_with("\xFE\xFF"sv)) return TTextMark::Utf16Big;
    return TTextMark::None;
}

std::string MarkedUtf16ToUtf8(std::string_view bytes, bool little) {
    std::u16string units(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i) {
        const auto lo = static_cast<unsigned char>(bytes[2 * i + (little ? 0 : 1)]);
        const auto hi = static_cast<unsigned char>(bytes[2 * i + (little ? 1 : 0)]);
        units[i] = char16_t(hi << 8 | lo);
    }
    std::string out = Utf16ToUtf8(units);
    if (bytes.size() % 2) AppendUtf8(out, 0xFFFD);  // a file cut inside its last character
    return out;
}

std::string Utf32ToUtf8(std::string_view bytes, bool little) {
    std::string out;
    out.reserve(bytes.size() / 2);
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        char32_t cp = 0;
        for (size_t k = 0; k < 4; ++k)
            cp = cp << 8 | static_cast<unsigned char>(bytes[i + (little ? 3 - k : k)]);
        // A surrogate or a number beyond Unicode is no character.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        AppendUtf8(out, cp);
    }
    if (bytes.size() % 4) AppendUtf8(out, 0xFFFD);  // a file cut inside its last character
    return out;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {  // copy a run of ASCII at once
            const size_t start = i;
            while (i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) < 0x80) ++i;
            out.append(bytes.substr(start, i - start + 1));
            continue;
        }
        AppendUtf8(out, b < 0xA0 ? char32_t(kHigh[b - 0x80]) : char32_t(b));
    }
    return out;
}

std::string TextFileToUtf8(std::string_view bytes, TUnmarkedText unmarked) {
    const TTextMark mark = MarkOf(bytes);
    switch (mark) {
        case TTextMark::Utf8:
            bytes.remove_prefix(kUtf8Mark.size());
            // A mark before bytes that are no UTF-8 is a mislabelled code-page file.
            return IsValidUtf8(bytes) ? std::string(bytes) : Cp1252ToUtf8(bytes);
        case TTextMark::Utf32Little:
        case TTextMark::Utf32Big:
            return Utf32ToUtf8(bytes.substr(4), mark == TTextMark::Utf32Little);
        case TTextMark::Utf16Little:
        case TTextMark::Utf16Big:
            return MarkedUtf16ToUtf8(bytes.substr(2), mark == TTextMark::Utf16Little);
        case TTextMark::None:
            break;
    }
    if (unmarked == TUnmarkedText::Unchanged) return std::string(bytes);
    // Without a mark the two readings cannot be told apart, and the program's own files, written
    // in the code page, must read back as saved.
    return Cp1252ToUtf8(bytes);
}

std::string Utf8ToTextFile(std::string_view text) {
    std::string bytes = Utf8ToCp1252(text);
    // Code-page letters whose bytes look like a mark would be read as one; the text behind a
    // UTF-8 mark reads back whole. Every other text keeps the code page's bytes.
    if (MarkOf(bytes) != TTextMark::None) bytes = std::string(kUtf8Mark) + std::string(text);
    return bytes;
}

bool Utf8ToCp1252(std::string_view text, std::string& out) {
    char32_t bad = 0;
    return Convert(text, out, bad) == std::string_view::npos;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    char32_t bad = 0;
    const size_t at = Convert(text, out, bad);
    if (at == std::string_view::npos) return out;
    char msg[96];
    if (bad)
        std::snprintf(msg, sizeof msg, "Character U+%04X cannot be written in Windows-1252",
                      unsigned(bad));
    else
        std::snprintf(msg, sizeof msg, "Invalid UTF-8 text at byte %zu", at + 1);
    throw EConvertError(msg);
}

bool CanEncodeCp1252(std::string_view text) {
    std::string out;
    return Utf8ToCp1252(text, out);
}

std::string WithCp1252Characters(std::string_view text, char with) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        const char32_t cp = DecodeUtf8(text, i);
        if (cp < kMalformedUtf8 && ByteOf(cp) >= 0)
            out.append(text.substr(at, i - at));
        else
            out += with;
    }
    return out;
}
