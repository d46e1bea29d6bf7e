#include "tests/app/CopiesNotYet.h"

#include <algorithm>
#include <vector>

namespace {

struct TCopyNotYet {
    const char* Element;  // a part of the element's name ("" for every element)
    const char* Fault;    // parts of the fault's line, in order, split by '*'
    const char* Why;
};

// None at present: a copy that loses a setting is mended in the class's Assign; a row here names
// one found and not yet mended, with why.
const std::vector<TCopyNotYet> CopiesNotYet = {};

}  // namespace

std::string CopyNotYetMended(const std::string& element, const std::string& fault) {
    auto parts = [&fault](const std::string& pattern) {
        size_t at = 0;
        for (size_t start = 0; start <= pattern.size();) {
            const size_t star = std::min(pattern.find('*', start), pattern.size());
            at = fault.find(pattern.substr(start, star - start), at);
            if (at == std::string::npos) return false;
            start = star + 1;
        }
        return true;
    };
    for (const TCopyNotYet& row : CopiesNotYet)
        if (element.find(row.Element) != std::string::npos && parts(row.Fault)) return row.Why;
    return {};
}
