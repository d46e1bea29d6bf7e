/*
 * Finds, by class name in a table, the series class and series count each tool's sample chart
 * needs, falling back to one point series for tools not listed. AddToolSample adds the extra
 * series of the trip series' class, makes the tool on the window, puts it on the chart, names it,
 * and links a series tool to the trip's series and an axis tool to the left axis. Each still empty
 * published series reference of the tool then takes the chart's next series.
 */
#include "tests/app/ToolSamples.h"

#include <gtest/gtest.h>

#include <string>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/ComponentNames.h"
#include "platform/classes/ClassRegistry.h"
#include "tests/chart/series/GalleryRoundTrip.h"

namespace {

struct TToolSample {
    const char* Tool;
    const char* Series;
    int Count;
};
const TToolSample ToolSamples[] = {
    {"TLegendPaletteTool", "TPolarGridSeries", 1},
    {"TGanttTool", "TGanttSeries", 1},
    {"TSurfaceNearestTool", "TSurfaceSeries", 1},
    {"TGridTransposeTool", "TSurfaceSeries", 1},
    {"TSeriesBandTool", "TLineSeries", 2},
    {"TSeriesRegionTool", "TLineSeries", 2},
    // Two series where the tool's form offers only the choice of its series.
    {"TPieTool", "TPieSeries", 2},
    {"TFibonacciTool", "TCandleSeries", 1},
    {"TSeriesAnimationTool", "TBarSeries", 1},
    {"TDragMarksTool", "TBarSeries", 2},
    {"TMarksTipTool", "TBarSeries", 1},
    {"TDataTableTool", "TBarSeries", 1},
    {"TCursorTool", "TLineSeries", 1},
    {"TClipSeriesTool", "TLineSeries", 2},
    {"TSeriesStatsTool", "TLineSeries", 1},
    {"TTransposeSeriesTool", "TLineSeries", 1},
};

TToolSample ToolSampleOf(TClass toolClass) {
    for (const TToolSample& s : ToolSamples)
        if (toolClass->ClassName() == s.Tool) return s;
    // Tools not in the table take one series of any kind.
    return {"", "TPointSeries", 1};
}

}  // namespace

TClass ToolSampleSeriesClass(TClass toolClass) {
    const TClass cls = GetClass(ToolSampleOf(toolClass).Series);
    EXPECT_NE(cls, nullptr) << ToolSampleOf(toolClass).Series << " is not registered";
    // An unregistered name fails the test but still yields a point series, so the caller can go
    // on.
    return cls ? cls : &TPointSeries::StaticClass();
}

TTeeCustomTool* AddToolSample(TGalleryRoundTrip& trip, TClass toolClass) {
    // Starts at 1 because the trip's own series is the first; Count 2 adds one more series of the
    // same class.
    for (int i = 1; i < ToolSampleOf(toolClass).Count; ++i)
        CreateChartSeries(&trip.Window, trip.Chart, &trip.Series->ClassType())->FillSampleValues();
    auto* tool = CreateAs<TTeeCustomTool>(toolClass, &trip.Window);
    tool->SetParentChart(trip.Chart);
    tool->SetName(UniqueComponentName(&trip.Window, "ChartTool"));
    if (auto* seriesTool = dynamic_cast<TTeeCustomToolSeries*>(tool))
        seriesTool->SetSeries(trip.Series);
    if (auto* axisTool = dynamic_cast<TTeeCustomToolAxis*>(tool))
        axisTool->SetAxis(trip.Chart->LeftAxis());
    // References take series 1 onward, in property order, and stop when the chart has no more
    // series.
    int next = 1;
    for (const TPropInfo& prop : toolClass->Properties())
        if (prop.Kind == tkComponent && prop.SetObject && prop.PropClass &&
            prop.PropClass->InheritsFrom(TChartSeries::StaticClass()) && !prop.GetObject(tool) &&
            next < trip.Chart->SeriesCount())
            prop.SetObject(tool, trip.Chart->GetSeries(next++));
    return tool;
}
