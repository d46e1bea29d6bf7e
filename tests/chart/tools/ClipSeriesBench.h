#pragma once
// The clip series tool's bench: a chart that does not clip its points, with a line from inside
// its axes to far above them, drawn without and then with a clip tool for that line.
#include <cstdint>
#include <utility>
#include <vector>

#include "chart/engine/standard/LineSeries.h"
#include "chart/tools/view/ClipSeriesTool.h"
#include "tests/chart/tools/ToolBench.h"

struct TClipSeriesBench {
    TToolBench bench;
    TLineSeries* series = AddLine({{40, 50}, {60, 180}});
    TClipSeriesTool* tool = nullptr;
    std::vector<uint8_t> unclipped;  // the front pixels before the tool
    std::vector<uint8_t> clipped;    // ... once the tool clips the line

    TLineSeries* AddLine(const std::vector<std::pair<double, double>>& points) {
        auto* line = new TLineSeries(&bench.Form());
        bench.Chart().AddSeries(line);
        for (const auto& [x, y] : points) line->AddXYPoint(x, y);
        return line;
    }
    void Clip() {
        bench.Chart().SetClipPoints(false);
        bench.Render();
        unclipped = bench.FrontPixels();
        tool = bench.AddTool<TClipSeriesTool>();
        tool->SetSeries(series);
        bench.Render();
        clipped = bench.FrontPixels();
    }
};
