#include "tests/app/EndToEndExceptions.h"

#include <iterator>
#include <set>

namespace {

using enum TCheckStep;

// Reasons shared by several rows.
constexpr const char* InfiniteLabel =
    "an infinite value reaches the axis labels, whose text \"INF\" does not read back as a "
    "number: non-finite values are not yet left out of ranges and drawing";
constexpr const char* NonFiniteIncrement =
    "a NaN or infinite value raises \"Invalid floating point operation\" in the axis label "
    "increment: non-finite values are not yet left out of ranges and drawing";
constexpr const char* PanelSettings =
    "the panel's settings (View3D and its 3-D options, margins) are not yet published, so the "
    "chart reads back in the default view";
constexpr const char* PaintStores = "the paint stores a value it computes into a published setting";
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
    {"TLinearGauge", PaintWrites, "Face.Gradient.Direction",
     "a vertical gauge's paint turns its face gradient (not prescribed)"},
    {"TLinearGauge", PaintWrites, "MaxValueIndicator.Style",
     "a vertical gauge's paint changes its maximum indicator's style (not prescribed)"},
    {"TDeltaPointSeries", PaintWrites, "", PaintStores},
    {"TAreaSeries", PaintWrites, "Gradient.StartColor", PaintStores},
    {"THorizAreaSeries", PaintWrites, "Gradient.StartColor", PaintStores},
    {"TPieSeries", PaintWrites, "Gradient.EndColor", PaintStores},
    {"TDonutSeries", PaintWrites, "Gradient.EndColor", PaintStores},
    {"TFunnelSeries", PaintWrites, "LeftAxis.Visible", "the paint hides the chart's left axis"},
    {"TVolumePipeSeries", PaintWrites, "LeftAxis.Visible", "the paint hides the chart's left axis"},
    {"TPolarGridSeries", PaintWrites, "BottomAxis.Increment", "the paint sets the axis increment"},
    {"TRadarSeries", PaintWrites, "BottomAxis.Increment", "the paint sets the axis increment"},
    {"TLegendPaletteTool", PaintWrites, "BottomAxis.Increment",
     "its polar grid series' paint sets the axis increment"},
    {"TDataTableTool", PaintWrites, "Top", "the paint stores the table's computed top"},
    {"TExtraLegendTool", PaintWrites, "",
     "the paint stores the extra legend's computed place and style"},
    {"TPageNumTool", PaintWrites, "Text", "the paint stores the page text it shows"},

    // A published value reads back otherwise.
    {"TPerimeterFunction", Stream, "",
     "the outline is computed in pixels of the chart's layout, which a chart just read has not "
     "made yet: its points are degenerate until the source changes after a drawing"},
    {"TPerimeterFunction", Pixels, "", "the outline is degenerate until the source changes"},
    {"TCustomTeeFunction", Stream, "",
     "a y = f(x) series (no source) reads back without points: nothing recalculates it"},
    {"TCustomTeeFunction", Pixels, "", "a y = f(x) series reads back without points"},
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
    {"TBar3DSeries", Pixels, "", "the first paint draws other legend symbols than later ones"},
    {"TBarJoinSeries", Pixels, "", "the first paint draws other legend symbols than later ones"},
    {"TImageBarSeries", Pixels, "", "the first paint draws other legend symbols than later ones"},

    // NaN and infinite values raise out of the paint.
    {"TAreaSeries", NonFinite, "", InfiniteLabel},
    {"TArrowSeries", NonFinite, "", InfiniteLabel},
    {"TBar3DSeries", NonFinite, "", InfiniteLabel},
    {"TBarJoinSeries", NonFinite, "", InfiniteLabel},
    {"TBarSeries", NonFinite, "", InfiniteLabel},
    {"TBezierSeries", NonFinite, "", InfiniteLabel},
    {"TBigCandleSeries", NonFinite, "", InfiniteLabel},
    {"TBoxSeries", NonFinite, "", InfiniteLabel},
    {"TBubble3DSeries", NonFinite, "", InfiniteLabel},
    {"TBubbleSeries", NonFinite, "", InfiniteLabel},
    {"TCandleSeries", NonFinite, "", InfiniteLabel},
    {"TContourSeries", NonFinite, "", InfiniteLabel},
    {"TDarvasSeries", NonFinite, "", InfiniteLabel},
    {"TDeltaPointSeries", NonFinite, "", InfiniteLabel},
    {"TErrorBarSeries", NonFinite, "", InfiniteLabel},
    {"TErrorSeries", NonFinite, "", InfiniteLabel},
    {"TFastLineSeries", NonFinite, "", InfiniteLabel},
    {"THighLowLineSeries", NonFinite, "", InfiniteLabel},
    {"THighLowSeries", NonFinite, "", InfiniteLabel},
    {"THistogramSeries", NonFinite, "", InfiniteLabel},
    {"TImageBarSeries", NonFinite, "", InfiniteLabel},
    {"TImagePointSeries", NonFinite, "", InfiniteLabel},
    {"TIsoSurfaceSeries", NonFinite, "", InfiniteLabel},
    {"TKagiSeries", NonFinite, "", InfiniteLabel},
    {"TLineSeries", NonFinite, "", InfiniteLabel},
    {"TMyPointSeries", NonFinite, "", InfiniteLabel},
    {"TOHLCSeries", NonFinite, "", InfiniteLabel},
    {"TPoint3DSeries", NonFinite, "", InfiniteLabel},
    {"TPointFigureSeries", NonFinite, "", InfiniteLabel},
    {"TPointSeries", NonFinite, "", InfiniteLabel},
    {"TSurfaceSeries", NonFinite, "", InfiniteLabel},
    {"TTowerSeries", NonFinite, "", InfiniteLabel},
    {"TVector3DSeries", NonFinite, "", InfiniteLabel},
    {"TVolumeSeries", NonFinite, "", InfiniteLabel},
    {"TWaterFallSeries", NonFinite, "", InfiniteLabel},
    {"THorizAreaSeries", NonFinite, "", NonFiniteIncrement},
    {"THorizHistogramSeries", NonFinite, "", NonFiniteIncrement},
    {"THorizLineSeries", NonFinite, "", NonFiniteIncrement},
    {"TPyramidSeries", NonFinite, "", NonFiniteIncrement},
    {"TGanttSeries", NonFinite, "",
     "a NaN start raises \"Invalid date and time value\" while the axis labels are made"},

    // A reference to a freed component is kept (the scenario would touch freed memory: it is
    // left out while excused).
    {"TLineSeries", Lifetime, "CustomVertAxis of another chart",
     "a series takes a custom axis of another chart and keeps it after that chart is freed"},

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
