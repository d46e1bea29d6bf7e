#pragma once
// What the chart benchmarks share: the least concrete chart (no walls, no titles, no legend) and
// the one application the program needs because a chart is a control (made by the main).
#include "chart/engine/panel/AxisPanel.h"
#include "platform/ui/Application.h"

class TBenchChart : public TCustomAxisPanel {
public:
    using TCustomAxisPanel::TCustomAxisPanel;
    void AdjustChartRectFor3D() override {}
    int WallSizeOfAxis(const TChartAxis*) override { return 0; }
    void DrawTitlesAndLegend(bool) override {}
    void DrawWalls() override {}
    bool IsFreeSeriesColor(TColor, bool, const TChartSeries*) override { return true; }
};

// The application that the benchmark's main owns for the whole run.
inline TApplication& BenchApplication() { return *Application; }
