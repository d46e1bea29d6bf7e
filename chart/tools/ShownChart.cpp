#include "chart/tools/ShownChart.h"

#include "chart/engine/panel/AxisPanel.h"
#include "chart/tools/parts/InnerChart.h"
#include "chart/tools/parts/SubChartTool.h"
#include "platform/ui/Application.h"

TCustomTeePanel& ShownChart(TCustomTeePanel& chart) {
    TCustomTeePanel* shown = &chart;
    // An inner chart's tool is the link to the chart it is drawn in; nesting is bounded, as a
    // chart is never drawn inside itself.
    while (auto* inner = dynamic_cast<TInnerChart*>(shown)) {
        TSubChartTool* tool = inner->Tool();
        if (!tool || !tool->ParentChart()) break;
        shown = tool->ParentChart();
    }
    return *shown;
}

TPoint ShownOnScreen(TCustomTeePanel& chart, int x, int y) {
    return ShownChart(chart).ClientToScreen(TPoint{x, y});
}

void ShowChartHint(TCustomTeePanel& chart, const std::string& text, int x, int y) {
    if (!Application) return;
    TCustomTeePanel& shown = ShownChart(chart);
    const TPoint origin = shown.ClientToScreen(TPoint{0, 0});
    Application->ActivateHint(
        &shown, text, TPoint{x, y},
        TRect{origin.X, origin.Y, origin.X + shown.Width(), origin.Y + shown.Height()});
}
