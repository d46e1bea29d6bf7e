// Which number formats of a workbook show dates: the readers of both file formats ask this, and
// so does the .xls reader built alone for fuzzing, hence a file of its own.
#include <cctype>
#include <string>
#include <string_view>

#include "chart/tools/sources/Workbook.h"
#include "platform/rtl/StrUtils.h"

bool IsDateFormatId(int id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58);
}

bool IsDateFormatCode(std::string_view code) {
    bool quoted = false;
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = char(std::tolower(static_cast<unsigned char>(code[i])));
        if (quoted) {
            quoted = c != '"';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;  // the next character is shown as it is (or fills)
        } else if (c == '[') {
            // A colour, a condition, or an elapsed duration ([h]): no date.
            const size_t close = code.find(']', i);
            if (close == std::string_view::npos) return false;
            i = close;
        } else if (c == 'g' && UpperCase(std::string(code.substr(i, 7))) == "GENERAL") {
            i += 6;
        } else if (c == 'd' || c == 'm' || c == 'y' || c == 'h' || c == 's') {
            return true;
        }
    }
    return false;
}
