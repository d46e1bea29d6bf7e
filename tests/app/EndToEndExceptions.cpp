#include "tests/app/EndToEndExceptions.h"

#include <iterator>
#include <set>

namespace {

using enum TCheckStep;

const TCheckException CheckExceptions[] = {
    // Prescribed: the linear gauge's paint sets its hand's size from the value and its colour
    // ranges' gradient direction from the orientation. These rows stay.
    {"TLinearGauge", PaintWrites, "Hand.HorizSize",
     "prescribed: the hand's size follows the value"},
    {"TLinearGauge", PaintWrites, "Hand.VertSize", "prescribed: the hand's size follows the value"},
    {"TLinearGauge", PaintWrites, "GreenLine.Gradient.Direction",
     "prescribed: a range's gradient runs along the gauge"},
    {"TLinearGauge", PaintWrites, "RedLine.Gradient.Direction",
     "prescribed: a range's gradient runs along the gauge"},

    // A setting changed alone, or set back to its class's value, reads back otherwise.
    {"TMapSeries", Setting, "",
     "a polygon's brush style, Transparent and gradient read back otherwise (the map's "
     "points are not in the stream; what re-sets the polygons while the map is read is not yet "
     "found)"},
    {"TOrgSeries", Setting, "",
     "its items go with its points, and reading the points makes them anew; the boxes' sizes "
     "are laid out by the paint"},
    {"TBoxSeries", Setting, "", "its statistics are computed from the points as they are read"},
    {"THorizBoxSeries", Setting, "",
     "its statistics are computed from the points as they are read"},
    {"TBollingerFunction", Setting, "LowBandPen.Color",
     "the lower band takes the upper band's pen at each computation"},
    {"TNumericMarker", Setting, "",
     "its size is laid out by the paint, and the chart read back is not painted"},
    {"TContourSeries", Setting, "XValues.Order",
     "a grid's Clear puts its X values in grid order, "
     "and reading the points clears the series"},
    {"TColorGridSeries", Setting, "XValues.Order",
     "a grid's Clear puts its X values in grid order, and reading the points clears the series"},
    {"TTowerSeries", Setting, "XValues.Order",
     "a grid's Clear puts its X values in grid order, "
     "and reading the points clears the series"},

    // NaN and infinite values raise out of the paint.

    // The editor does not follow the user, or shows another value when opened again.
    // Forms whose shown page has only controls that open a dialog or act through a push button,
    // which the walk does not press (their own tests drive them).
    {"TChartImageTool", Edit, "", "its form has a pen button (a dialog) and the picture only"},
    {"TGridTransposeTool", Edit, "", "its form acts through its \"Transpose now\" button"},
    {"TTransposeSeriesTool", Edit, "", "its form acts through its \"Transpose now\" button"},
    {"TKagiSeries", Edit, "", "its first page has pen buttons only, each opening a dialog"},
    {"TSubChartTool", Edit, "",
     "its first page has the chart list and Add and Delete buttons (a name dialog)"},
};

std::set<const TCheckException*>& UsedExceptions() {
    static std::set<const TCheckException*> used;
    return used;
}

bool PropertyMatches(const std::string& path, const std::string& property) {
    if (property.empty() || path == property) return true;
    return path.size() > property.size() &&
           path.compare(path.size() - property.size(), property.size(), property) == 0 &&
           path[path.size() - property.size() - 1] == '.';
}

}  // namespace

const char* CheckStepName(TCheckStep step) {
    switch (step) {
        case PaintWrites:
            return "paint writes";
        case Stream:
            return "stream";
        case Pixels:
            return "pixels";
        case NonFinite:
            return "non-finite values";
        case Edit:
            return "edit";
        case Lifetime:
            return "lifetime";
        case Setting:
            return "setting alone";
    }
    return "?";
}

const TCheckException* FindCheckException(const std::string& className, TCheckStep step,
                                          const std::string& property) {
    for (const TCheckException& e : CheckExceptions)
        if (e.Step == step && className == e.Class &&
            (!*e.Property || PropertyMatches(property, e.Property))) {
            UsedExceptions().insert(&e);
            return &e;
        }
    return nullptr;
}

std::string CheckExceptionsText() {
    std::string text;
    for (const TCheckException& e : CheckExceptions)
        text += std::string("  ") + e.Class + " [" + CheckStepName(e.Step) + "]" +
                (*e.Property ? std::string(" ") + e.Property : std::string()) + ": " + e.Why + "\n";
    return text;
}

std::string UnusedCheckExceptionsText(bool lifetime) {
    std::string text;
    for (const TCheckException& e : CheckExceptions)
        if (!UsedExceptions().count(&e) && (e.Step == Lifetime) == lifetime)
            text += std::string("  ") + e.Class + " [" + CheckStepName(e.Step) + "]" +
                    (*e.Property ? std::string(" ") + e.Property : std::string()) + "\n";
    return text;
}
