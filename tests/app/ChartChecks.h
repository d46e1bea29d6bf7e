#pragma once
// What the end-to-end check of the registered classes asks of a chart: its published values with
// the points, its stream as text, its picture, and a paint that ends within a bound.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/app/PublishedComparison.h"

class TCustomChart;

// Every published value of the chart, its series (with their points, labels, colours and
// sources), functions and tools.
TPublishedDump ChartValues(TCustomChart& chart);

// The chart with its points as a text stream.
std::string ChartStreamText(TCustomChart& chart);

// The lines of after that before lacks and the other way round, each with its property name
// ("Hand.HorizSize" of "    Hand.HorizSize = 12").
struct TStreamLineChange {
    std::string Property;
    std::string Line;
};
std::vector<TStreamLineChange> ChangedStreamLines(const std::string& before,
                                                  const std::string& after);

// The chart drawn on a 24-bit bitmap of that size, rows top down; the paint is bounded (unless
// told otherwise: a walk of many paints on a loaded machine leaves an endless one to its test's
// time limit, the last element it names being the one painted).
inline constexpr int ChartCheckWidth = 400, ChartCheckHeight = 250;
std::vector<uint8_t> ChartPixels(TCustomChart& chart, const std::string& what, bool bounded = true);

// A click as the window system delivers it in the middle of the chart, with a small drag on the
// way (a press, a move, the release), in its window, shown and made active first.
void ClickChart(TCustomChart& chart);

// The paint, run while a watchdog waits: a paint that does not end within the bound stops the
// program with a message naming what was painted (a loop without end fails instead of hanging).
// An exception raised by the paint is returned as its message (empty: none).
std::string BoundedPaint(const std::string& what, const std::function<void()>& paint);
double PaintBoundSeconds();
