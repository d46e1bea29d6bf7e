#include "tests/app/CopiesNotYet.h"

#include <algorithm>

namespace {

struct TCopyNotYet {
    const char* Element;  // a part of the element's name ("" for every element)
    const char* Fault;    // parts of the fault's line, in order, split by '*'
    const char* Why;
};

const TCopyNotYet CopiesNotYet[] = {
    // Kept so: the frame's circling is its gauge class's look (a dial's round frame does not
    // come along to a linear gauge), which a copy takes whatever the source had.
    {"Gauge", "every setting changed*: the copy draws otherwise",
     "a gauge's Assign sets its frame's circling to its class's: the copy draws the frame its "
     "class draws"},
    {"Gauge", "Frame.Circled", "a gauge's Assign sets its frame's circling to its class's"},
    {"TLinearGauge", "as the sample is*saves otherwise",
     "a linear gauge's paint sets its hand's sizes and its ranges' shading direction, which the "
     "copy, made after a paint, saves as drawn"},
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
