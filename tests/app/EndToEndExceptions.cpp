#include "tests/app/EndToEndExceptions.h"

#include <iterator>
#include <set>

namespace {

using enum TCheckStep;

// Reasons shared by several rows.
constexpr const char* PanelSettings =
    "the panel's settings (View3D and its 3-D options, margins) are not yet published, so the "
    "chart reads back in the default view";
constexpr const char* DefaultMismatch =
    "the published default differs from the constructor's value, so a value equal to the "
    "published default is not written and reads back as the constructor's";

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

    // Drawing changes what is saved.
    {"TPageNumTool", PaintWrites, "Text", "the paint stores the page text it shows"},

    // A published value reads back otherwise.
    {"TAnnotationTool", Stream, "Width",
     "the shape's size computed by the original's paint differs from the copy's (1)"},
    {"TAnnotationTool", Stream, "Height",
     "the shape's size computed by the original's paint differs from the copy's (1)"},
    {"TLinkTool", Stream, "Width", "the shape's size computed by the paint is not the copy's"},
    {"TLinkTool", Stream, "Height", "the shape's size computed by the paint is not the copy's"},
    {"TPageNumTool", Stream, "Width", "the shape's size computed by the paint is not the copy's"},
    {"TPageNumTool", Stream, "Height", "the shape's size computed by the paint is not the copy's"},
    {"TContourSeries", Stream, "ColorEachPoint", DefaultMismatch},
    {"TMomentumFunction", Stream, "PeriodStyle", DefaultMismatch},
    {"TMomentumDivFunction", Stream, "PeriodStyle", DefaultMismatch},
    {"TPerformanceFunction", Stream, "PeriodStyle", DefaultMismatch},
    {"TRSIFunction", Stream, "PeriodStyle", DefaultMismatch},
    {"TStochasticFunction", Stream, "PeriodStyle", DefaultMismatch},
    {"TMapSeries", Stream, "Color", "the polygons' colours read back white"},
    {"TMapSeries", Pixels, "", "the polygons' colours read back white"},

    // The chart read back draws otherwise.
    {"TGaugeSeries", Pixels, "", PanelSettings},
    {"TPolarGridSeries", Pixels, "", PanelSettings},
    {"TSurfaceSeries", Pixels, "", PanelSettings},
    {"TSurfaceNearestTool", Pixels, "", PanelSettings},
    {"TGridTransposeTool", Pixels, "", PanelSettings},
    {"TTriSurfaceSeries", Pixels, "", PanelSettings},
    {"TWaterFallSeries", Pixels, "", PanelSettings},
    {"TTagCloudSeries", Pixels, "", PanelSettings},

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
    {"TMomentumFunction", Edit, "", DefaultMismatch},
    {"TMomentumDivFunction", Edit, "", DefaultMismatch},
    {"TPerformanceFunction", Edit, "", DefaultMismatch},
    {"TRSIFunction", Edit, "", DefaultMismatch},
    {"TStochasticFunction", Edit, "", DefaultMismatch},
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
