/*
 * Registers the chart tools, their editors, the classes kept in tool streams, a filter, the URL
 * read cache and hook, the chart image format and the Excel data source on startup, and removes
 * them on shutdown. StartCount makes the calls nest. Only the first startup registers, and only
 * the shutdown that brings the count back to zero unregisters. Shutdown undoes the startup steps
 * in nearly reverse order, ending with the tool classes.
 */
#include "chart/tools/ChartToolsStartup.h"

#include "chart/editors/pages/PagingPage.h"
#include "chart/engine/series/SeriesSource.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/foundation/TeeFilter.h"
#include "chart/foundation/TeeHtml.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/BannerTool.h"
#include "chart/tools/annotation/LinkTool.h"
#include "chart/tools/annotation/MagnifyTool.h"
#include "chart/tools/annotation/PageNumTool.h"
#include "chart/tools/annotation/RectangleTool.h"
#include "chart/tools/annotation/SelectorTool.h"
#include "chart/tools/axis/AxisArrowTool.h"
#include "chart/tools/axis/AxisScrollTool.h"
#include "chart/tools/axis/ColorBandTool.h"
#include "chart/tools/axis/ColorLineTool.h"
#include "chart/tools/axis/GridBandTool.h"
#include "chart/tools/data/DataTableTool.h"
#include "chart/tools/data/GridTransposeTool.h"
#include "chart/tools/data/SeriesStatsTool.h"
#include "chart/tools/data/TransposeSeriesTool.h"
#include "chart/tools/fill/SeriesBandTool.h"
#include "chart/tools/fill/SeriesRegionTool.h"
#include "chart/tools/financial/FibonacciTool.h"
#include "chart/tools/legend/ExtraLegendTool.h"
#include "chart/tools/legend/LegendPaletteTool.h"
#include "chart/tools/legend/LegendScrollBar.h"
#include "chart/tools/media/VideoPlayerTool.h"
#include "chart/tools/media/VideoTool.h"
#include "chart/tools/overlay/CursorTool.h"
#include "chart/tools/overlay/DragMarksTool.h"
#include "chart/tools/overlay/DragPointTool.h"
#include "chart/tools/overlay/DrawLineTool.h"
#include "chart/tools/overlay/GanttTool.h"
#include "chart/tools/overlay/LightFilter.h"
#include "chart/tools/overlay/LightTool.h"
#include "chart/tools/overlay/MarksTipTool.h"
#include "chart/tools/overlay/NearestTool.h"
#include "chart/tools/overlay/PieTool.h"
#include "chart/tools/overlay/SurfaceNearestTool.h"
#include "chart/tools/parts/InnerChart.h"
#include "chart/tools/parts/SubChartTool.h"
#include "chart/tools/sources/ChartImage.h"
#include "chart/tools/sources/ExcelSource.h"
#include "chart/tools/sources/UrlStreamCache.h"
#include "chart/tools/view/AntiAliasTool.h"
#include "chart/tools/view/ChartImageTool.h"
#include "chart/tools/view/ClipSeriesTool.h"
#include "chart/tools/view/FaderTool.h"
#include "chart/tools/view/FrameTool.h"
#include "chart/tools/view/FullScreenTool.h"
#include "chart/tools/view/RotateTool.h"
#include "chart/tools/view/SeriesAnimationTool.h"
#include "chart/tools/view/Text3DTool.h"
#include "platform/classes/ClassRegistry.h"

namespace {

// The number of startups not yet matched by a shutdown.
int StartCount = 0;

// Classes the tools keep inside their streams, read back by class name.
std::vector<TClass> ToolStreamClasses() { return {&TInnerChart::StaticClass()}; }

}  // namespace

// One line a class, in the gallery's order; a tool still to come keeps its place as a comment.
// clang-format off
std::vector<TClass> ChartToolClasses() {
    // Startup registers the tool classes in this list's order, one call per class, and shutdown
    // unregisters them the same way.
    return {
        &TCursorTool::StaticClass(),
        &TDragMarksTool::StaticClass(),
        &TAxisArrowTool::StaticClass(),
        &TDrawLineTool::StaticClass(),
        &TNearestTool::StaticClass(),
        &TColorBandTool::StaticClass(),
        &TColorLineTool::StaticClass(),
        &TRotateTool::StaticClass(),
        &TChartImageTool::StaticClass(),
        &TMarksTipTool::StaticClass(),
        &TAnnotationTool::StaticClass(),
        &TSeriesAnimationTool::StaticClass(),
        &TGridBandTool::StaticClass(),
        &TAxisScrollTool::StaticClass(),
        &TRectangleTool::StaticClass(),
        &TClipSeriesTool::StaticClass(),
        &TFullScreenTool::StaticClass(),
        &TAntiAliasTool::StaticClass(),
        &TDragPointTool::StaticClass(),
        &TPieTool::StaticClass(),
        &TGanttTool::StaticClass(),
        &TSelectorTool::StaticClass(),
        &TVideoTool::StaticClass(),
        &TVideoPlayerTool::StaticClass(),
        &TSubChartTool::StaticClass(),
        &TFrameTool::StaticClass(),
        &TText3DTool::StaticClass(),
        &TFaderTool::StaticClass(),
        &TFibonacciTool::StaticClass(),
        &TPageNumTool::StaticClass(),
        &TLegendScrollBar::StaticClass(),
        &TDataTableTool::StaticClass(),
        &TExtraLegendTool::StaticClass(),
        &TLegendPaletteTool::StaticClass(),
        &TSeriesStatsTool::StaticClass(),
        &TGridTransposeTool::StaticClass(),
        &TTransposeSeriesTool::StaticClass(),
        &TSeriesBandTool::StaticClass(),
        &TSeriesRegionTool::StaticClass(),
        &TBannerTool::StaticClass(),
        &TLinkTool::StaticClass(),
        &TMagnifyTool::StaticClass(),
        &TLightTool::StaticClass(),
        &TSurfaceNearestTool::StaticClass(),
    };
}
// clang-format on

void ChartToolsUnitStartup() {
    // Post-increment: the first call sees 0 and goes on, and every later call only counts. Two
    // startups leave 2, with the registration done once.
    if (StartCount++ > 0) return;
    for (TClass toolClass : ChartToolClasses()) RegisterToolClasses({toolClass});
    for (TClass editorClass : ChartToolEditorClasses()) RegisterClass(editorClass);
    for (TClass streamed : ToolStreamClasses()) RegisterClass(streamed);
    // Set for as long as the tools are started; shutdown sets it back to null.
    PageNumToolClass = &TPageNumTool::StaticClass();
    RegisterFilterClasses({&TLightFilter::StaticClass()});
    // The cache starts before the read hook points at ReadUrlCached. On shutdown the hook is
    // cleared before the cache shuts down, so the hook never points at a stopped cache.
    UrlStreamCacheStartup();
    SetUrlReadHook(&ReadUrlCached);
    RegisterChartImageFormat();
    RegisterClass(&TTeeExcelSource::StaticClass());
    // The Excel source is both registered as a class and appended to the source list; shutdown
    // removes it from both.
    RegisteredSourceClasses().push_back(&TTeeExcelSource::StaticClass());
}

void ChartToolsUnitShutdown() {
    // A shutdown with no startup left to match does nothing, so the count never drops below zero.
    // Only the call taking it from 1 to 0 goes on.
    if (StartCount == 0 || --StartCount > 0) return;
    // std::erase removes every occurrence of the Excel source from the list, including one added
    // twice.
    std::erase(RegisteredSourceClasses(), &TTeeExcelSource::StaticClass());
    UnRegisterClass(&TTeeExcelSource::StaticClass());
    UnregisterChartImageFormat();
    SetUrlReadHook(nullptr);
    UrlStreamCacheShutdown();
    for (TClass streamed : ToolStreamClasses()) UnRegisterClass(streamed);
    PageNumToolClass = nullptr;
    UnregisterFilterClasses({&TLightFilter::StaticClass()});
    for (TClass editorClass : ChartToolEditorClasses()) UnRegisterClass(editorClass);
    for (TClass toolClass : ChartToolClasses()) UnregisterToolClasses({toolClass});
}
