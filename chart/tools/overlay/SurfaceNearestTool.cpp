#include "chart/tools/overlay/SurfaceNearestTool.h"

#include <algorithm>
#include <limits>

#include "chart/engine/grid3d/SurfaceSeries.h"
#include "chart/engine/panel/AxisPanel.h"
#include "platform/classes/Publisher.h"

TSurfaceNearestTool::TSurfaceNearestTool(TComponent* owner) : TTeeCustomToolSeries(owner) {}

// The highlight is no colour of the series' own: a tool freed while a cell shows gives the points
// their colours back, as they were left highlighted for good (and saved so with the chart).
TSurfaceNearestTool::~TSurfaceNearestTool() { RestoreColors(); }

TSurfaceSeries* TSurfaceNearestTool::Surface() const {
    return dynamic_cast<TSurfaceSeries*>(Series());
}

void TSurfaceNearestTool::SetSeries(TChartSeries* value) {
    if (value != Series()) {
        RestoreColors();
        FCell = -1;
    }
    TTeeCustomToolSeries::SetSeries(dynamic_cast<TSurfaceSeries*>(value));
}

void TSurfaceNearestTool::Notification(TComponent* component, TOperation operation) {
    // A series being freed is not recoloured: its values are gone already.
    if (operation == opRemove && component && component == Series()) {
        FSavedColors.clear();
        FCell = -1;
    }
    TTeeCustomToolSeries::Notification(component, operation);
}

void TSurfaceNearestTool::RestoreColors() {
    if (FSavedColors.empty()) return;
    // Points added since the last highlight were never recoloured; points removed take their
    // saved colours along.
    if (TChartSeries* series = Series()) {
        const int n = std::min(series->Count(), int(FSavedColors.size()));
        for (int i = 0; i < n; ++i) series->SetPointColor(i, FSavedColors[size_t(i)]);
    }
    FSavedColors.clear();
}

void TSurfaceNearestTool::SaveColors() {
    // Once per highlight, then for the points added since; removed ones are forgotten.
    const TSurfaceSeries& surface = *Surface();
    const int count = surface.Count();
    if (int(FSavedColors.size()) > count) FSavedColors.resize(size_t(count));
    for (int i = int(FSavedColors.size()); i < count; ++i)
        FSavedColors.push_back(surface.StoredPointColor(i));
}

void TSurfaceNearestTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton button,
                                          TShiftState shift, int x, int y) {
    TTeeCustomToolSeries::ChartMouseEvent(kind, button, shift, x, y);
    TSurfaceSeries* surface = Surface();
    if (kind != cmeMove || !surface) return;
    const int cell = surface->ShownValueIndexAt(x, y);
    if (cell == FCell) return;
    FCell = cell;
    Select(cell);
}

void TSurfaceNearestTool::ChartDrawEvent(TChartToolEvent event) {
    TTeeCustomToolSeries::ChartDrawEvent(event);
    // The mouse can only leave the chart from the surface's edge: the cell there stayed
    // highlighted, and a chart saved then kept the highlight as its points' colours.
    if (event != cteMouseLeave || FCell == -1 || !Surface()) return;
    FCell = -1;
    Select(-1);
}

void TSurfaceNearestTool::Select(int cell) {
    RecolorQuietly(cell);
    if (TCustomAxisPanel* chart = ParentChart()) chart->Invalidate();
    if (OnSelectCell) OnSelectCell(this);
}

// Recoloured point by point with no repaint between.
void TSurfaceNearestTool::RecolorQuietly(int cell) {
    TCustomAxisPanel* chart = ParentChart();
    const bool autoRepaint = chart && chart->AutoRepaint();
    if (chart) chart->SetAutoRepaint(false);
    Recolor(cell);
    if (chart) chart->SetAutoRepaint(autoRepaint);
}

void TSurfaceNearestTool::Recolor(int cell) {
    if (cell == -1) return RestoreColors();
    TSurfaceSeries& surface = *Surface();
    SaveColors();
    // A cell is named by its corner of the higher row and column: its lower row (column) is the
    // grid line before the point's, one grid step below, whatever the step.
    const double x = surface.XValueAt(cell), z = surface.ZValues()[cell];
    double x0 = -std::numeric_limits<double>::infinity(), z0 = x0;
    for (int i = 0; i < surface.Count(); ++i) {
        if (const double xi = surface.XValueAt(i); xi < x) x0 = std::max(x0, xi);
        if (const double zi = surface.ZValues()[i]; zi < z) z0 = std::max(z0, zi);
    }
    for (int i = 0; i < surface.Count(); ++i) {
        const bool onRow = surface.XValueAt(i) == x0;
        const bool onColumn = surface.ZValues()[i] == z0;
        const TColor color = onRow && onColumn ? FCellColor
                             : onRow           ? FRowColor
                             : onColumn        ? FColumnColor
                                               : FSavedColors[size_t(i)];
        surface.SetPointColor(i, color);
    }
}

// A copy or a saved file takes the points' own colours, not the highlight; the cell stays
// highlighted on the screen.
void TSurfaceNearestTool::SeriesCopyRead(const TChartSeries& series, bool reading) {
    if (FCell == -1 || &series != Series() || !Surface()) return;
    RecolorQuietly(reading ? -1 : FCell);
}

void TSurfaceNearestTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TSurfaceNearestTool*>(source)) {
        FCellColor = other->FCellColor;
        FColumnColor = other->FColumnColor;
        FRowColor = other->FRowColor;
    }
    TTeeCustomToolSeries::Assign(source);
}

void TSurfaceNearestTool::Publish(TPublisher<TSurfaceNearestTool>& p) {
    using T = TSurfaceNearestTool;
    p.Color("CellColor", &T::CellColor, &T::SetCellColor).Default(clRed);
    p.Color("ColumnColor", &T::ColumnColor, &T::SetColumnColor).Default(clGreen);
    p.Color("RowColor", &T::RowColor, &T::SetRowColor).Default(clBlue);
}
