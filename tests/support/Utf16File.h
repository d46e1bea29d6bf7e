#pragma once
// A text file as an editor saves it in "Unicode": UTF-16 behind its byte-order mark, in either
// byte order (characters of the basic plane only).
#include <string>
#include <string_view>

#include "platform/rtl/Utf8.h"

inline std::string Utf16File(std::string_view utf8, bool littleEndian) {
    std::string out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = DecodeUtf8(utf8, i);
        const char lo = char(c & 0xFF), hi = char(c >> 8);
        out += littleEndian ? std::string{lo, hi} : std::string{hi, lo};
    }
    return out;
}
