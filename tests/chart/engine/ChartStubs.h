/*
 * TTestChart adds itself to its own panel's listeners when built and removes itself when
 * destroyed, so HandleTeeEvent gathers the chart's notices into Events as text. Its 3-D layout,
 * titles and walls hooks draw nothing, and every axis reports WallSize as its wall. The series and
 * tool types hold no state beyond what their constructors set, except the series tool's list of
 * draw kinds. Tests call RegisterTestChartClasses before building charts from these classes.
 */
#pragma once
// A chart, series types and two tools for tests of the engine's model: the chart takes a colour
// as free when no other series shows it, and records what it tells its listeners.
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/DefaultColors.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/classes/ClassRegistry.h"

class TTestChart : public TCustomAxisPanel, public IPanelListener {
    KV_DECLARE_CLASS(TTestChart, TCustomAxisPanel)
public:
    // Added here and removed in the destructor, so the chart never stays in its own listener list
    // once it is gone.
    explicit TTestChart(TComponent* owner) : TCustomAxisPanel(owner) { Listeners().Add(this); }
    ~TTestChart() override { Listeners().Remove(this); }

    void AdjustChartRectFor3D() override {}
    int WallSizeOfAxis(const TChartAxis*) override { return WallSize; }
    void DrawTitlesAndLegend(bool) override {}
    void DrawWalls() override {}
    // The middle argument is ignored. A colour is taken only when a series other than the asking
    // one has it as its series colour, so a series never blocks its own colour.
    bool IsFreeSeriesColor(TColor color, bool, const TChartSeries* series) override {
        for (int i = 0; i < SeriesCount(); ++i)
            if (GetSeries(i) != series && GetSeries(i)->SeriesColor() == color) return false;
        return true;
    }
    void HandleTeeEvent(TTeeEvent* event) override {
        // A series event is written as "series " plus its kind as a number (kind 2 gives "series
        // 2"), a page change as "page". Any other event is dropped.
        if (auto* e = dynamic_cast<TTeeSeriesEvent*>(event))
            Events.push_back("series " + std::to_string(int(e->Event)));
        else if (dynamic_cast<TChartChangePage*>(event))
            Events.push_back("page");
    }
    void LeaveMouse() { MouseLeave(); }
    std::vector<std::string> Events;
    int WallSize = 0;
};

class TTestSeries : public TChartSeries {
    KV_DECLARE_CLASS(TTestSeries, TChartSeries)
public:
    explicit TTestSeries(TComponent* owner) : TChartSeries(owner) {}
};

// Draws each point as a square of seven pixels in its colour, centred on the point.
class TTestSquareSeries : public TTestSeries {
public:
    using TTestSeries::TTestSeries;
    void DrawValue(int i) override {
        TCanvas3D* canvas = ParentChart()->Canvas3D();
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Brush()->SetColor(ValueColor(i));
        const int x = PointXPixel(i);
        const int y = PointYPixel(i);
        // Right and bottom edges are exclusive, so x-3 through x+3 gives seven columns with the
        // point in the middle.
        canvas->FillRectangle(TRect{x - 3, y - 3, x + 4, y + 4});
    }
};

class TTestHorizSeries : public TChartSeries {
    KV_DECLARE_CLASS(TTestHorizSeries, TChartSeries)
public:
    explicit TTestHorizSeries(TComponent* owner) : TChartSeries(owner) {
        // X is made mandatory and not kept in order, while Y is kept ascending, so points are
        // sorted by their Y values.
        MakeXMandatory();
        XValues().SetOrder(loNone);
        YValues().SetOrder(loAscending);
    }
};

class TTestSeriesTool : public TTeeCustomToolSeries {
    KV_DECLARE_CLASS(TTestSeriesTool, TTeeCustomToolSeries)
public:
    explicit TTestSeriesTool(TComponent* owner) : TTeeCustomToolSeries(owner) {}
    // Keeps every draw event kind, in the order the chart raises them.
    void ChartDrawEvent(TChartToolEvent kind) override { Kinds.push_back(int(kind)); }
    std::vector<int> Kinds;
};

class TTestAxisTool : public TTeeCustomToolAxis {
    KV_DECLARE_CLASS(TTestAxisTool, TTeeCustomToolAxis)
public:
    explicit TTestAxisTool(TComponent* owner) : TTeeCustomToolAxis(owner) {}
};

inline void RegisterTestChartClasses() {
    // Texts and default colours are reset before the classes are registered.
    LoadCoreTexts();
    ResetDefaultColors();
    RegisterClasses({&TTestChart::StaticClass(), &TTestSeries::StaticClass(),
                     &TTestHorizSeries::StaticClass(), &TTestSeriesTool::StaticClass(),
                     &TTestAxisTool::StaticClass()});
}
