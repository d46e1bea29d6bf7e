/*
 * Drops one final CRLF, then every line feed: "a\r\nb\r\n" becomes "a\rb".
 */
#include "chart/editors/forms/MemoText.h"

#include <string_view>

std::string TextOfMemo(const std::string& memoText) {
    std::string_view text = memoText;
    if (text.ends_with("\r\n")) text.remove_suffix(2);
    std::string result;
    for (char c : text)
        if (c != '\n') result.push_back(c);
    return result;
}
