/*
 * DecodeUtf8 reads one UTF-8 sequence and checks it as it goes: the lead byte, the length, the
 * continuation bytes, the shortest form and the range. On any failure it steps a single byte and
 * returns the marker plus that byte. IsValidUtf8 walks text with it, and AppendUtf8 writes code
 * points back, marked bytes included. Utf16ToUtf8 joins surrogate pairs and feeds each result to
 * AppendUtf8.
 */
#include "platform/rtl/Utf8.h"

char32_t DecodeUtf8(std::string_view s, size_t& i) {
    // Requires i < s.size(): s[i] is read unchecked.
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len;
    char32_t cp;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        ++i;
        return kMalformedUtf8 + b0;
    }
    if (i + len > s.size()) {
        ++i;
        return kMalformedUtf8 + b0;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kMalformedUtf8 + b0;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // kMin is indexed by length: C0 80 decodes to 0, below 0x80, and is refused as overlong.
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kMalformedUtf8 + b0;
    }
    i += len;
    return cp;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();)
        if (DecodeUtf8(text, i) >= kMalformedUtf8) return false;
    return true;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp >= kMalformedUtf8) {
        // A marked byte goes back as itself, e.g. 0x110000 + 0xFF appends byte 0xFF.
        out += char(cp - kMalformedUtf8);
    } else if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::string Utf16ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t u = units[i];
        if (u >= 0xD800 && u < 0xE000) {
            const bool paired = u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
                                units[i + 1] < 0xE000;
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and ++i consumes the low
            // unit.
            u = paired ? 0x10000 + ((u - 0xD800) << 10) + (units[++i] - 0xDC00) : 0xFFFD;
        }
        AppendUtf8(out, u);
    }
    return out;
}
