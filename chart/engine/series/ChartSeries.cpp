/*
 * Keeps a series' points aligned across every value list, the optional colour list and the labels.
 * Adding, deleting, exchanging and clearing touch all of them at the same index. The colour list
 * exists only once some point has a colour other than clDefault. Events and linked series are told
 * of changes, and since their handlers may free the series, each call is guarded by a
 * TSeriesFreedCheck and stops once the check reports the series freed. Most changes end by
 * repainting the chart.
 */
#include "chart/engine/series/ChartSeries.h"

#include <algorithm>

#include "chart/engine/functions/TeeFunction.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/DataSourcesList.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/DefaultColors.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/StableSortWithCallbacks.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"

TChartSeries::TChartSeries(TComponent* owner)
    : TCustomChartSeries(owner),
      FX(new TChartValueList(this, "X")),
      FY(new TChartValueList(this, "Y")),
      FMarks(std::make_unique<TSeriesMarks>(this)),
      FPercentFormat(TxtDefaultPercentFormat),
      FValueFormat(TxtDefaultValueFormat),
      FDataSources(std::make_unique<TDataSourcesList>(this)),
      FDependentSeries(std::make_unique<TCustomSeriesList>(this)) {
    // With an ascending X list, AddXYPoint inserts new points in X order rather than at the end.
    FX->SetOrder(loAscending);
}

// --- Adding.

int TChartSeries::AddXYPoint(double x, double y, const std::string& label, TColor color) {
    FX->TempValue = x;
    FY->TempValue = y;
    // A refusal returns before anything is inserted, so every list keeps its length.
    if (OnBeforeAdd && !OnBeforeAdd(*this)) return -1;
    // The X list decides the place, for horizontal series too; the others follow.
    const int index = FX->InsertTempOrdered();
    // Lists from index 1 on (Y and any the type adds) insert their TempValue, so a caller sets
    // those TempValues before it gets here.
    for (int i = 1; i < FValueLists.Count(); ++i) {
        TChartValueList* list = FValueLists.ValueList(i);
        list->InsertValue(index, list->TempValue);
    }
    InsertPointColor(index, color);
    // Labels are inserted once any point has one, so the label indices stay in step with the
    // points.
    if (!label.empty() || FLabels.Count() > 0) FLabels.InsertLabel(index, label);
    // While updating, the announcement is left to the last EndUpdate.
    if (FUpdateCount == 0) NotifyValueAdded(index);
    return index;
}

void TChartSeries::InsertPointColor(int index, TColor color) {
    if (!FColors) {
        if (color == clDefault) return;
        // One entry for every point but the new one, whose entry comes next.
        FColors = std::make_unique<std::vector<TColor>>(size_t(Count() - 1), clDefault);
    }
    FColors->insert(FColors->begin() + index, color);
}

void TChartSeries::NotifyValueAdded(int valueIndex) {
    if (AnnounceValueAdded(valueIndex) && Active()) RepaintChart();
}

bool TChartSeries::AnnounceValueAdded(int valueIndex) {
    const TSeriesFreedCheck freed(*this);
    if (OnAfterAdd) OnAfterAdd(*this, valueIndex);
    // A handler may have freed the series; nothing of it is read after that, and false tells the
    // caller to stop.
    if (freed.Freed()) return false;
    NotifyLinkedSeries(lscAdded, valueIndex);
    return !freed.Freed();
}

int TChartSeries::AddValue(double value, const std::string& label, TColor color) {
    // The next free position: after 3 points the value goes in at position 3, as Y at X = 3 in a
    // vertical series, or as X at Y = 3 in a horizontal one.
    const double position = Count();
    return FYMandatory ? AddXYPoint(position, value, label, color)
                       : AddXYPoint(value, position, label, color);
}
int TChartSeries::AddX(double value, const std::string& label, TColor color) {
    return AddXYPoint(value, Count(), label, color);
}
int TChartSeries::AddY(double value, const std::string& label, TColor color) {
    return AddXYPoint(Count(), value, label, color);
}
int TChartSeries::AddNullPoint(const std::string& label) {
    // A null point is one coloured clNone; its values are stored like any other.
    return AddValue(DefaultNullValue, label, clNone);
}
int TChartSeries::AddNullXYPoint(double x, double y, const std::string& label) {
    return AddXYPoint(x, y, label, clNone);
}
int TChartSeries::AddNullValue(double value) { return AddValue(value, {}, clNone); }

// --- Reading and changing.

void TChartSeries::SetXValueAt(int index, double value) {
    FX->SetValue(index, value);
    RepaintChart();
}
void TChartSeries::SetYValueAt(int index, double value) {
    FY->SetValue(index, value);
    RepaintChart();
}

TColor TChartSeries::StoredPointColor(int index) const {
    // No list, or an index outside it, means the point has no colour of its own.
    if (!FColors || index < 0 || index >= int(FColors->size())) return clDefault;
    return (*FColors)[size_t(index)];
}

TColor TChartSeries::ValueColor(int index) const {
    // A point with an infinite or undefined value is drawn as a point without value.
    if (!HasFiniteValues(index)) return clNone;
    const TColor stored = StoredPointColor(index);
    if (stored != clDefault) return stored;
    if (!FColorEachPoint) return SeriesColor();
    return FParentChart ? FParentChart->PaletteColor(index) : DefaultColorAt(index);
}

void TChartSeries::SetPointColor(int index, TColor color) {
    if (!FColors) {
        if (color == clDefault) return;
        // A point colour other than clDefault creates the list with clDefault for every existing
        // point. An index outside the list changes nothing but still repaints.
        FColors = std::make_unique<std::vector<TColor>>(size_t(Count()), clDefault);
    }
    if (index >= 0 && index < int(FColors->size())) (*FColors)[size_t(index)] = color;
    RepaintChart();
}

void TChartSeries::SetPointLabel(int index, const std::string& text) {
    FLabels.SetLabel(index, text);
    RepaintChart();
}

// --- Deleting and clearing.

void TChartSeries::Delete(int valueIndex) {
    if (valueIndex < 0 || valueIndex >= Count())
        throw ChartException(
            Format(TxtSeriesDeleteValueIndexOutOfBounds, {valueIndex, Count() - 1}));
    // Marks' positions and items are deleted too, so later points keep their own marks after the
    // shift.
    for (TChartValueList* list : FValueLists) list->DeleteValue(valueIndex);
    if (FColors) FColors->erase(FColors->begin() + valueIndex);
    FLabels.DeleteLabel(valueIndex);
    FMarks->Positions().Delete(valueIndex);
    FMarks->Items().Delete(valueIndex);
    NotifyLinkedSeries(lscDeleted, valueIndex);
    if (Active()) RepaintChart();
}

void TChartSeries::DeleteRange(int start, int quantity, bool removeGap) {
    if (start < 0 || start >= Count() || quantity <= 0) return;
    // Clamped here once, so that every list, colour and label loses the same points.
    quantity = std::min(quantity, Count() - start);
    for (TChartValueList* list : FValueLists) list->DeleteRange(start, quantity);
    if (FColors) {
        FColors->erase(FColors->begin() + start, FColors->begin() + start + quantity);
        // Once every point is gone, the colour list goes too, so HasPointColors turns false.
        if (FColors->empty()) FColors.reset();
    }
    FLabels.DeleteRange(start, quantity);
    // The per-point looks stay where they are.
    FMarks->Positions().DeleteRange(start, quantity);
    // The index -1 stands for a range, on which dependent series reload.
    NotifyLinkedSeries(lscDeleted, -1);
    if (Active()) RepaintChart();
    if (removeGap) NotMandatoryValueList().FillSequence();
}

void TChartSeries::ClearValueStorage() {
    for (TChartValueList* list : FValueLists) list->Clear();
    FColors.reset();
    FLabels.Clear();
    FMarks->Clear();
}

void TChartSeries::Clear() {
    FirstInView = LastInView = -1;
    ClearValueStorage();
    // The function is told before OnClearValues, and the freed check guards every step after the
    // handler.
    if (FFunction) FFunction->SeriesCleared();
    const TSeriesFreedCheck freed(*this);
    if (OnClearValues) OnClearValues(*this);
    if (freed.Freed()) return;
    NotifyLinkedSeries(lscCleared, 0);
    if (freed.Freed()) return;
    // No repaint while the series is being destroyed.
    if (Active() && !ComponentState().Contains(csDestroying)) RepaintChart();
}

// --- Ordering.

void TChartSeries::ExchangePoints(int indexA, int indexB) {
    for (TChartValueList* list : FValueLists) list->ExchangeValues(indexA, indexB);
    if (FColors) std::swap((*FColors)[size_t(indexA)], (*FColors)[size_t(indexB)]);
    FLabels.Exchange(indexA, indexB);
}

void TChartSeries::SortByLabels(TChartListOrder order) {
    if (order == loNone) return;
    const int sign = order == loDescending ? -1 : 1;
    // Points of the same label keep their order: sorting a sorted series changes nothing.
    StableSortWithCallbacks(
        0, Count() - 1,
        [this, sign](int a, int b) {
            const std::string la = FLabels.Label(a), lb = FLabels.Label(b);
            // The comparator yields -1, 0 or 1, and the sign turns it round for descending order.
            return sign * (la < lb ? -1 : (la == lb ? 0 : 1));
        },
        [this](int a, int b) { ExchangePoints(a, b); });
    // After sorting, positions are renumbered 0, 1, 2 …, so the points are laid out in label
    // order.
    NotMandatoryValueList().FillSequence();
    RepaintChart();
}

void TChartSeries::ApplyValueOrder() {
    TChartValueList& mandatory = MandatoryValueList();
    if (mandatory.Order() == loNone) return;
    mandatory.Sort();
    TChartValueList& positions = NotMandatoryValueList();
    // Positions are renumbered only when they are not read from a source field.
    if (positions.ValueSource().empty()) positions.FillSequence();
    RepaintChart();
}

TChartValueList& TChartSeries::ValueListByName(const std::string& name) {
    // The search starts at 2 to skip X and Y; without a match the mandatory list answers.
    for (int i = 2; i < FValueLists.Count(); ++i)
        if (SameText(FValueLists.ValueList(i)->Name(), name)) return *FValueLists.ValueList(i);
    return MandatoryValueList();
}
