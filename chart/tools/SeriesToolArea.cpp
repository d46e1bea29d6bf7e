/*
 * Gives the rectangle a series tool works in: the chart rectangle when the tool has no series,
 * else the span between its axes' start and end positions. ClipToSeriesToolArea clips the 3D
 * canvas to that rectangle across the chart's full depth, and returns false without clipping when
 * the chart disallows it.
 */
#include "chart/tools/SeriesToolArea.h"

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/foundation/Canvas3D.h"

TRect SeriesToolArea(const TTeeCustomToolSeries& tool) {
    TCustomAxisPanel& chart = *tool.ParentChart();
    if (!tool.Series()) return chart.ChartRect();
    const TChartAxis* h = tool.GetHorizAxis();
    const TChartAxis* v = tool.GetVertAxis();
    // The horizontal axis gives left and right, and the vertical axis gives top and bottom.
    return TRect{h->StartPos(), v->StartPos(), h->EndPos(), v->EndPos()};
}

bool ClipToSeriesToolArea(const TTeeCustomToolSeries& tool) {
    TCustomAxisPanel& chart = *tool.ParentChart();
    if (!chart.ClipAllowed()) return false;
    chart.Canvas3D()->ClipToCube(SeriesToolArea(tool), 0, chart.Width3D());
    return true;
}
