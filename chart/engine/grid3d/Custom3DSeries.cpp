/*
 * Implements the base of series with a third coordinate. Each point's Z is held in its own value
 * list, bound to the chart's depth axis. Points are added through the inherited X/Y path, with Z
 * staged first. Marks, axis use and axis value lookups for the depth axis are routed to that list.
 * Copying carries Z and the claimed depth rows between 3-D series.
 */
#include "chart/engine/grid3d/Custom3DSeries.h"

#include <algorithm>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/View3DOptions.h"

TCustom3DSeries::TCustom3DSeries(TComponent* owner)
    : TChartSeries(owner), FZ(new TChartValueList(this, "Z")) {
    HasOwnDepth = true;
    ClipsToAxisRange = false;
    // With X left unordered, points are not sorted by X as they are added.
    XValues().SetOrder(loNone);
}
TCustom3DSeries::~TCustom3DSeries() = default;

int TCustom3DSeries::AddXYZValues(double x, double y, double z) {
    return AddXYZPoint(x, y, z, {}, clDefault);
}

// Z must be staged before AddXYPoint runs, because that call takes the pending value at the new
// point's index. A refused point yields -1 from there.
int TCustom3DSeries::AddXYZPoint(double x, double y, double z, const std::string& label,
                                 TColor color) {
    // The pending Z goes in at the index the X list chooses.
    FZ->TempValue = z;
    return AddXYPoint(x, y, label, color);
}

int TCustom3DSeries::PointZPixel(int valueIndex) const {
    return FParentChart->DepthAxis()->PixelOfValue((*FZ)[valueIndex]);
}

void TCustom3DSeries::PrepareLegendCanvas(int valueIndex, TColor& backColor, TBrushStyle& style) {
    TChartSeries::PrepareLegendCanvas(valueIndex, backColor, style);
    const auto* chart = dynamic_cast<const TCustomChart*>(FParentChart);
    if (chart && chart->Legend()->Symbol()->Continuous())
        FParentChart->Canvas3D()->Pen()->SetStyle(psClear);
}

void TCustom3DSeries::AssignZOrder() {
    TChartSeries::AssignZOrder();
    // The chart's depth is a row's size times its rows: a count from a file is held to what a
    // picture can show, so that the depth stays a number of pixels (a count near the int limit
    // wrapped it round to a chart without depth).
    constexpr int maxRows = 1000;
    // For example, a stored count of 5000 becomes 1000 rows, and a negative one becomes 0. Without
    // a parent chart nothing is set.
    if (FParentChart) FParentChart->DepthRowCount = std::clamp(FTimesZOrder, 0, maxRows);
}

void TCustom3DSeries::DrawMark(int valueIndex, const std::string& text,
                               TSeriesMarkPosition& position) {
    // A mark with no point (index -1) keeps the depth the marks already had.
    if (valueIndex != -1) Marks()->ZPosition = PointZPixel(valueIndex);
    TChartSeries::DrawMark(valueIndex, text, position);
}

bool TCustom3DSeries::UsesAxis(const TChartAxis* axis) const {
    // The depth axis counts only when the series uses axes at all. Every other axis is left to the
    // base class.
    if (axis && axis->IsDepthAxis && UsesAxes()) return true;
    return TChartSeries::UsesAxis(axis);
}

TChartValueList* TCustom3DSeries::ValueListOfAxis(const TChartAxis* axis) {
    // Depth-axis values come from the Z list, not from X or Y.
    if (axis && axis->IsDepthAxis) return FZ;
    return TChartSeries::ValueListOfAxis(axis);
}

bool TCustom3DSeries::CanCopyFrom(const TChartSeries& source) const {
    // Any series derived from TCustom3DSeries qualifies, whatever its own kind.
    return Is<TCustom3DSeries>(&source);
}

void TCustom3DSeries::Assign(const TPersistent* source) {
    // Z values and depth rows are copied only from another 3-D series. Every source still goes
    // through the base assignment.
    if (auto* other = dynamic_cast<const TCustom3DSeries*>(source)) {
        FZ->Assign(other->FZ);
        FTimesZOrder = other->FTimesZOrder;
    }
    TChartSeries::Assign(source);
}

// For example, an upright depth axis viewed at a rotation of 180 gives true. At exactly 90 or 270
// the axis's own inversion stands. Without a parent chart the result is false.
bool DepthDrawnReversed(const TChartSeries& series) {
    const TCustomAxisPanel* chart = series.ParentChart();
    if (!chart) return false;
    bool reversed = chart->DepthAxis()->Inverted();
    if (const TView3DOptions* view = chart->View3DOptions()) {
        const int rotation = view->Rotation();
        if (rotation > 90 && rotation < 270) reversed = !reversed;
    }
    return reversed;
}
