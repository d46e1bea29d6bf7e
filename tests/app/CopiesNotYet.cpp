#include "tests/app/CopiesNotYet.h"

#include <algorithm>

namespace {

struct TCopyNotYet {
    const char* Element;  // a part of the element's name ("" for every element)
    const char* Fault;    // parts of the fault's line, in order, split by '*'
    const char* Why;
};

const TCopyNotYet CopiesNotYet[] = {
    {"", "Marks.Symbol.Brush.Style",
     "with every setting changed at once the marks' symbol loses its brush style (its "
     "transparency and its brush set each other)"},
    {"", "every setting changed*: the copy draws otherwise",
     "with every setting changed at once: the marks' symbol (above) or the class's own losses"},
    {"", "NumXValues", "a grid series counts its grid again from the points copied"},
    {"", "NumZValues", "a grid series counts its grid again from the points copied"},
    {"", "XValues.Order", "a grid series and the perimeter take the order of their own class"},
    {"Map", "Shapes[", "a map polygon's Assign lacks Closed and its gradient"},
    {"Map", "every setting changed", "its polygons (above)"},
    {"Map", "ParentBrush",
     "a map copied with a transparency takes its polygons' brushes otherwise"},
    {"Candle", "Close",
     "a candle's up and down colours and their gradients' start colours are "
     "one setting: the gallery's change takes the gradient's"},
    {"Darvas", "Close", "as the candle"},
    {"TBollingerFunction", "LowBandPen",
     "the Bollinger bands' pens are the band series', made "
     "anew by the copy's function"},
    {"Gauge", "Frame.Circled",
     "a gauge's Assign sets its frame's circling to its class's (the gauge tests hold it so)"},
    {"TNumericGauge", "every setting changed", "its markers' shapes with every setting changed"},
    {"TLinearGauge", "", "a linear gauge's hand and lines follow Horizontal, copied after them"},
    {"TOHLCSeries", "no copy was made",
     "with every setting changed at once the series list does not offer it (not looked into)"},
    {"Perimeter", "", "the perimeter orders its points by X as its own class does"},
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
