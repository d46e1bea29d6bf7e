// The chart grid's 3-D mode: the first series with Z values as a table with a column for each
// of its distinct X values and a data row for each of its distinct Z values, both ascending, each
// cell showing the Y of the first point (in point order) at that X and Z.
//
// The header row shows each column's X and the index column each row's Z, so every point has a
// cell under its own X and Z whatever steps the values take (1, 2, 0.5, or none regular) and
// however large they are.
#include <algorithm>
#include <cmath>

#include "chart/editors/grid/ChartGridModel.h"
#include "chart/engine/grid3d/Custom3DSeries.h"
#include "chart/engine/panel/AxisPanel.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/StrUtils.h"

namespace {

// The distinct values of a list, ascending; a value that is not a number has no place.
void DistinctValues(const TChartValueList& list, std::vector<double>& out) {
    out.assign(list.Data(), list.Data() + list.Count());
    std::erase_if(out, [](double v) { return std::isnan(v); });
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    out.shrink_to_fit();
}

// The place of a value among the distinct values (it is one of them unless not a number).
int PlaceOf(const std::vector<double>& values, double v) {
    const auto at = std::lower_bound(values.begin(), values.end(), v);
    return at != values.end() && *at == v ? int(at - values.begin()) : -1;
}

}  // namespace

void TChartGridModel::Recalc3D() {
    ShowLabels = false;
    ShowColors = false;
    FZSeries = nullptr;
    for (const auto& s : FListed)
        if (dynamic_cast<TCustom3DSeries*>(s.Series)) {
            FZSeries = s.Series;
            break;
        }
    FCellPoints.clear();
    FColumnX.clear();
    FRowZ.clear();
    FCellsX = FCellsZ = 0;
    if (!FZSeries) return;  // the counts stay as they are
    auto& series = static_cast<TCustom3DSeries&>(*FZSeries);
    const TChartValueList& xs = series.XValues();
    const TChartValueList& zs = series.ZValues();
    DistinctValues(xs, FColumnX);
    DistinctValues(zs, FRowZ);
    FCellsX = int(FColumnX.size());
    FCellsZ = int(FRowZ.size());
    FColCount = 1 + FCellsX;
    FRowCount = 2 + FCellsZ;
    // Only the cells that hold a point are kept, by their place in the table (row by row):
    // scattered points would make a table of millions of empty cells.
    FCellPoints.reserve(size_t(series.Count()));
    for (int i = 0; i < series.Count(); ++i) {
        const int x = PlaceOf(FColumnX, xs[i]), z = PlaceOf(FRowZ, zs[i]);
        if (x < 0 || z < 0) continue;
        FCellPoints.push_back({int64_t(z) * FCellsX + x, i});
    }
    // The first point (in point order) at a place is the cell's.
    std::stable_sort(FCellPoints.begin(), FCellPoints.end(),
                     [](const TGridCell& a, const TGridCell& b) { return a.Place < b.Place; });
    FCellPoints.erase(
        std::unique(FCellPoints.begin(), FCellPoints.end(),
                    [](const TGridCell& a, const TGridCell& b) { return a.Place == b.Place; }),
        FCellPoints.end());
    FCellPoints.shrink_to_fit();
}

int TChartGridModel::FindGridPoint(int col, int row) const {
    const int r = row - FirstDataRow();
    if (!FZSeries || col < 1 || col > FCellsX || r < 0 || r >= FCellsZ) return -1;
    const int64_t place = int64_t(r) * FCellsX + (col - 1);
    const auto at =
        std::lower_bound(FCellPoints.begin(), FCellPoints.end(), place,
                         [](const TGridCell& cell, int64_t wanted) { return cell.Place < wanted; });
    return at != FCellPoints.end() && at->Place == place ? at->Point : -1;
}

void TChartGridModel::CellText3D(int col, int row, std::string& out) const {
    const int f = FirstDataRow();
    if (col == 0) {
        if (row >= f && row - f < FCellsZ)
            out = FloatToStr(FRowZ[size_t(row - f)]);
        else if (row == f - 1)
            out.assign(1, '#');
        return;
    }
    if (row == f - 1) {
        if (FZSeries && col <= FCellsX) out = FloatToStr(FColumnX[size_t(col - 1)]);
        return;
    }
    const int point = FindGridPoint(col, row);
    if (point >= 0) ValueText(*FZSeries, FZSeries->MandatoryValueList(), point, out);
}

// A cell without a point has nowhere to go: nothing is stored.
TChartGridModel::TStoreResult TChartGridModel::StoreText3D(int col, int row,
                                                           const std::string& text) {
    const int point = FindGridPoint(col, row);
    if (point < 0) return srNoSeries;
    TChartValueList& list = FZSeries->MandatoryValueList();
    const std::string trimmed = Trim(text);
    double value = 0;
    if (trimmed.empty()) return srStored;
    if (!ParseValue(list, trimmed, value)) return srRejected;
    FZSeries->DataEnteredByHand = true;
    if (FZSeries->StoredPointColor(point) == clNone) FZSeries->SetPointColor(point, clDefault);
    SetValueAndSignal(*FZSeries, list, point, value);
    return srStored;
}
