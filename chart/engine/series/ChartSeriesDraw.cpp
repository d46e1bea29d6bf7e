// How a series lets the chart's drawing pass draw it: the order of its points and of the series
// sharing its depth row, the draw events around its points, and where a point lies on screen.
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/Canvas3D.h"

bool TChartSeries::DrawsValuesForward() const {
    const TChartAxis* across = FYMandatory ? FResolvedHorizAxis : FResolvedVertAxis;
    const bool forward = !(across && across->Inverted());
    // A turned view reverses the points of a vertical series only: a horizontal one runs up
    // its vertical axis, which the turn leaves as it was.
    return FYMandatory && FParentChart && FParentChart->ViewTurnedRound ? !forward : forward;
}

bool TChartSeries::DrawsSeriesForward(int /*valueIndex*/) const {
    return !(FParentChart && FParentChart->ViewTurnedRound);
}

void TChartSeries::ListSeriesOrder(int first, int count, int /*valueIndex*/,
                                   std::vector<int>& order) const {
    order.clear();
    for (int i = first; i < count; ++i) order.push_back(i);
}

void TChartSeries::ListValueOrder(int first, int last, std::vector<int>& order) const {
    order.clear();
    for (int i = first; i <= last; ++i) order.push_back(i);
}

void TChartSeries::DrawAllValues() {
    if (FirstInView < 0) return;
    TCanvas3D* canvas = FParentChart ? FParentChart->Canvas3D() : nullptr;
    auto drawOne = [&](int i) {
        if (canvas) canvas->BeginNamedPart(std::to_string(i));
        DrawValue(i);
        if (canvas) canvas->EndNamedPart();
    };
    if (DrawsValuesForward())
        for (int i = FirstInView; i <= LastInView; ++i) drawOne(i);
    else
        for (int i = LastInView; i >= FirstInView; --i) drawOne(i);
}

// Series share a row when they are drawn at the same depth. Once the rows are counted back
// from the rearmost, the depth index of a series with a row of its own no longer names the row
// the others are numbered by; the row drawn does, so a series given the row of an earlier one
// is drawn point by point with that one, never with a series in front of it.
bool TChartSeries::DrawsInTurnWithDepthRow() const {
    return FParentChart && FParentChart->View3D() && HasZOrderSiblings();
}

bool TChartSeries::HasZOrderSiblings() const {
    if (!FParentChart || !FParentChart->ZOrderingEnabled()) return false;
    const int row = DrawDepthIndex;
    for (int i = 0; i < FParentChart->SeriesCount(); ++i) {
        const TChartSeries* s = FParentChart->GetSeries(i);
        if (s != this && s->Active() && !s->HasOwnDepth && s->DrawDepthIndex == row) return true;
    }
    return false;
}

namespace {

// The draw event to every active tool of the chart that works on this series. A tool may free
// another (or itself) during its event: each one is reached only while it is still in the
// chart's list, never through a pointer to a freed tool.
void TellSeriesTools(TCustomAxisPanel* chart, const TChartSeries* series,
                     TChartSeriesToolEvent kind) {
    if (!chart) return;
    const std::vector<TTeeCustomTool*> tools(chart->Tools().begin(), chart->Tools().end());
    for (TTeeCustomTool* t : tools) {
        if (chart->Tools().IndexOf(t) < 0) continue;
        if (auto* st = dynamic_cast<TTeeCustomToolSeries*>(t);
            st && st->Active() && st->Series() == series)
            st->SeriesDrawEvent(kind);
    }
}

}  // namespace

void TChartSeries::DoBeforeDrawValues() {
    TellSeriesTools(FParentChart, this, csteBeforeDrawValues);
    if (BeforeDrawValues) BeforeDrawValues(this);
}

void TChartSeries::DoAfterDrawValues() {
    TellSeriesTools(FParentChart, this, csteAfterDrawValues);
    if (AfterDrawValues) AfterDrawValues(this);
}

void TChartSeries::ValueScreenPoint(int valueIndex, int& x, int& y) const {
    x = PointXPixel(valueIndex);
    y = PointYPixel(valueIndex);
}

bool TChartSeries::IsValueInChartRect(int valueIndex) const {
    int x = 0, y = 0;
    ValueScreenPoint(valueIndex, x, y);
    return FParentChart && FParentChart->ChartRect().Contains(x, y);
}
