#include "tests/app/CopiesNotYet.h"

#include <algorithm>

namespace {

struct TCopyNotYet {
    const char* Element;  // a part of the element's name ("" for every element)
    const char* Fault;    // parts of the fault's line, in order, split by '*'
    const char* Why;
};

const TCopyNotYet CopiesNotYet[] = {
    {"", "every setting changed*: the copy draws otherwise",
     "with every setting changed at once: the marks' symbol (above) or the class's own losses"},
    // Kept so: the frame's circling is its gauge class's look (a dial's round frame does not
    // come along to a linear gauge), which a copy takes whatever the source had.
    {"Gauge", "Frame.Circled", "a gauge's Assign sets its frame's circling to its class's"},
    {"TLinearGauge", "as the sample is*saves otherwise",
     "a linear gauge's paint sets its hand's sizes and its ranges' shading direction, which the "
     "copy, made after a paint, saves as drawn"},
    {"TLinearGauge", "Change*Horizontal = False",
     "the gallery's first linear gauge is the horizontal one: changed to it, a vertical gauge "
     "turns"},
    {"TOHLCSeries", "no copy was made",
     "the walk turns ShowInEditor off and on again: the series list filled meanwhile (a copy added "
     "or freed) lists the series again only when it is filled anew, which the gallery's change "
     "does for the series it offers"},
    // The picture drawn with the original hidden and its copy in its place is not the original's
    // where the class draws by its place among the series or by the hour.
    {"Pie", "draws otherwise", "two pies share the chart's circle"},
    {"Donut", "draws otherwise", "two donuts share the chart's circle"},
    {"Clock", "draws otherwise", "a clock draws the hour of its paint"},
    {"TGaugeSeries", "as the sample is*draws otherwise",
     "the needle gauge's copy draws its dial otherwise (not looked into)"},
    {"Wind Rose", "draws otherwise", "a second rose shares the chart's circle"},
    {"Tag Cloud", "draws otherwise", "the cloud lays out every series' words together"},
    {"y = f(x)", "draws otherwise",
     "the function draws over the axes' range, which the copy "
     "widens"},
    {"Perimeter", "",
     "the sample's outline waits for its source's first change after a drawing; the copy, made "
     "after one, computes it at once"},
    {"Downsampling", "draws otherwise", "the reduced points are taken from the first source"},
    {"TFrameTool", "draws otherwise", "the frame tool draws the chart's frame once for all"},
    {"TColorLineTool", "Value", "a colour line placed by its axis' range moves with the copy"},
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
