#pragma once
// Names for the unnamed series of a chart while it is written.
#include <vector>

class TComponent;
class TChartSeries;
class TCustomAxisPanel;

// A stored series without a name could not be found again by what refers to it (a function's
// source, a tool's series, a group), so the reference was lost at save. While the chart is
// written, each such series carries a name free in its owner, in the stream's root and among the
// chart's series: the one its legend shows (the series' number) when free. The chart gets its
// unnamed series back on every path; the chart read back has them named.
class TNamedStoredSeries {
public:
    TNamedStoredSeries(TCustomAxisPanel& chart, const TComponent& root);
    ~TNamedStoredSeries();
    TNamedStoredSeries(const TNamedStoredSeries&) = delete;
    TNamedStoredSeries& operator=(const TNamedStoredSeries&) = delete;

private:
    bool Name(TChartSeries& series, int number);

    TCustomAxisPanel& FChart;
    const TComponent& FRoot;
    std::vector<TChartSeries*> FNamed;
};
