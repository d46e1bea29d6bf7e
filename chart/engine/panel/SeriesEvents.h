#pragma once
// What a chart tells its listeners about its series, its axes and its pages.
#include "chart/foundation/TeePanel.h"

class TChartAxis;
class TCustomChartSeries;

// The kinds of series events, numbered as listeners expect them.
enum TChartSeriesEvent {
    seAdd = 0,
    seRemove = 1,
    seChangeTitle = 2,
    seChangeColor = 3,
    seSwap = 4,  // the order of two series: no series
    seChangeActive = 5,
    seDataChanged = 6,
    seChangeShown = 7  // listed by the editors or no longer (ShowInEditor)
};

class TTeeSeriesEvent : public TTeeEvent {
public:
    TChartSeriesEvent Event = seAdd;
    TCustomChartSeries* Series = nullptr;
};

// The current page or the page size changed.
class TChartChangePage : public TTeeEvent {};

// An axis of the chart is being freed (a custom axis, by the program or the axis page): a listener
// that keeps it lets go. Not told while the chart itself is being freed.
class TChartAxisFreeing : public TTeeEvent {
public:
    const TChartAxis* Axis = nullptr;
};
