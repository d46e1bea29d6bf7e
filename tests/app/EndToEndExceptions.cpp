#include "tests/app/EndToEndExceptions.h"

#include <iterator>
#include <set>
#include <string_view>

namespace {

using enum TCheckStep;

const char* const BoxStatistics =
    "Median Quartile1 Quartile3 InnerFence1 InnerFence3 OuterFence1 OuterFence3 AdjacentPoint1 "
    "AdjacentPoint3";

const TCheckException CheckExceptions[] = {
    // A setting changed alone, or set back to its class's value, reads back otherwise.
    // The colours a map's polygons show come from its palette, which the map builds anew when
    // it is drawn; the chart read back has not been drawn. Nothing saved is lost.
    {"TMapSeries", Setting, "PaletteStyle UseColorRange UsePaletteMin",
     "the polygons' shown colours follow the palette the drawing builds"},
    // Prescribed: the box's statistics are stored only while UseCustomValues gives them;
    // otherwise they are computed from the samples at each drawing.
    {"TBoxSeries", Setting, BoxStatistics, "prescribed: computed, stored only when given"},
    {"THorizBoxSeries", Setting, BoxStatistics, "prescribed: computed, stored only when given"},
    // Prescribed: at each computation the lower band takes the upper band's series colour (and,
    // when both are line series of one class, its whole pen).
    {"TBollingerFunction", Setting, "LowBandPen.Color",
     "prescribed: the lower band takes the upper band's colour at each computation"},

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

// One of the names the row lists, separated by blanks.
bool AnyPropertyMatches(const std::string& path, std::string_view properties) {
    while (!properties.empty()) {
        const size_t blank = properties.find(' ');
        if (PropertyMatches(path, std::string(properties.substr(0, blank)))) return true;
        properties.remove_prefix(blank == std::string_view::npos ? properties.size() : blank + 1);
    }
    return false;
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
            (!*e.Property || AnyPropertyMatches(property, e.Property))) {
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
