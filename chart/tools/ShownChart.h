#pragma once
// The window a chart shows in. A chart inside another has no window of its own: what it shows
// at the mouse (a tool's hint, a series' menu) shows in the window of the chart holding it,
// through every level of nesting, at the mouse's point there, which is where the inner chart
// hears the mouse.
#include <string>

#include "platform/graphics/Geometry.h"

class TCustomTeePanel;

// The chart whose window shows chart: itself, or the outermost chart holding it.
TCustomTeePanel& ShownChart(TCustomTeePanel& chart);
// The point of the screen under the mouse's point (x, y) of chart.
TPoint ShownOnScreen(TCustomTeePanel& chart, int x, int y);
// Shows text as the application's hint for chart, at the mouse's point (x, y).
void ShowChartHint(TCustomTeePanel& chart, const std::string& text, int x, int y);
