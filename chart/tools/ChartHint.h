#pragma once
// A tool's hint over a chart. A chart inside another has no window of its own: its hint shows in
// the window of the chart holding it (through every level of nesting), at the mouse's point
// there, which is where the inner chart hears the mouse.
#include <string>

class TCustomTeePanel;

// The chart whose window shows chart: itself, or the outermost chart holding it.
TCustomTeePanel& ShownChart(TCustomTeePanel& chart);
// Shows text as the application's hint for chart, at the mouse's point (x, y).
void ShowChartHint(TCustomTeePanel& chart, const std::string& text, int x, int y);
