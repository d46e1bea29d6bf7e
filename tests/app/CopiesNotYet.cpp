#include "tests/app/CopiesNotYet.h"

#include <algorithm>

namespace {

struct TCopyNotYet {
    const char* Element;  // a part of the element's name ("" for every element)
    const char* Fault;    // parts of the fault's line, in order, split by '*'
    const char* Why;
};

const TCopyNotYet CopiesNotYet[] = {
    {"TLinearGauge", "as the sample is*saves otherwise",
     "a linear gauge's paint sets its hand's sizes and its ranges' shading direction, which the "
     "copy, made after a paint, saves as drawn"},
    {"TLinearGauge", "every setting changed, the gallery's Change*: the copy draws otherwise",
     "the gallery's first linear gauge is the horizontal one: changed to it, a vertical gauge "
     "turns"},
    {"TLinearGauge", "Change*Horizontal = False",
     "the gallery's first linear gauge is the horizontal one: changed to it, a vertical gauge "
     "turns"},
};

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
