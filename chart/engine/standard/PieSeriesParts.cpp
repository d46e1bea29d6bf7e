/*
 * These are the helpers a pie series owns. Slice value lists hold one integer per point index,
 * read as 0 where nothing is stored, grown with zeros when written past their end, and repainting
 * the owner only when a value changes. TPieOtherSlice keeps the settings for grouping small
 * values, and creates its legend only on first use, hidden and bound to the owning series.
 * TPieMarks holds the leg length and the vertical centring of the marks. Setters repaint the owner
 * only when the value changes, but Assign repaints every time.
 */
#include "chart/engine/standard/PieSeriesParts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/classes/AssignIfChanged.h"
#include "platform/classes/Publisher.h"

const TEnumInfo& PieOtherStyleNames() {
    static const TEnumInfo names{"poNone", "poBelowPercent", "poBelowValue"};
    return names;
}

// --- Slice lists.

int TSliceValueList::Value(int index) const {
    return index >= 0 && index < Count() ? FItems[size_t(index)] : 0;
}

void TSliceValueList::PutValue(int index, int value) {
    if (index < 0) return;
    // Writing past the end fills the gap with zeros first, so writing index 5 into an empty list
    // leaves five zeros before the value.
    GrowTo(index + 1);
    if (FItems[size_t(index)] == value) return;
    FItems[size_t(index)] = value;
    if (FOwner) FOwner->Repaint();
}

void TSliceValueList::Delete(int index) {
    if (index >= 0 && index < Count()) FItems.erase(FItems.begin() + index);
}

void TSliceValueList::DeleteRange(int start, int quantity) {
    if (start < 0 || start >= Count() || quantity <= 0) return;
    // The end is clamped to the list, so an overlong quantity removes up to the end.
    FItems.erase(FItems.begin() + start, FItems.begin() + std::min(start + quantity, Count()));
}

void TSliceValueList::GrowTo(int count) {
    if (count > Count()) FItems.resize(size_t(count), 0);
}

// Both indices must already be in the list, because it is not grown here.
void TSliceValueList::Exchange(int a, int b) { std::swap(FItems[size_t(a)], FItems[size_t(b)]); }

// --- The other slice.

TPieOtherSlice::TPieOtherSlice(TPieSeries* owner) : FOwner(owner) {}
TPieOtherSlice::~TPieOtherSlice() = default;

void TPieOtherSlice::Publish(TPublisher<TPieOtherSlice>& p) {
    using S = TPieOtherSlice;
    p.Color("Color", &S::Color, &S::SetColor).Default(clDefault);
    // The legend is written only once it exists, since reading it through LegendIfAny creates
    // nothing.
    p.Object(
         "Legend", [](const S& s) { return s.LegendIfAny(); }, &S::SetLegend)
        .Stored([](const S& s) { return s.FLegend != nullptr; });
    p.Enumeration("Style", PieOtherStyleNames(), &S::Style, &S::SetStyle).Default(poNone);
    // An empty text is not stored, since Text() then falls back to the library's default word.
    p.String(
         "Text", [](const S& s) { return s.FText; }, &S::SetText)
        .Stored([](const S& s) { return !s.FText.empty(); });
    p.Float("Value", &S::Value, &S::SetValue).Default(0);
}

void TPieOtherSlice::Changed() {
    if (FOwner) FOwner->Repaint();
}

void TPieOtherSlice::SetColor(TColor value) {
    if (AssignIfChanged(FColor, value)) Changed();
}
void TPieOtherSlice::SetStyle(TPieOtherStyle value) {
    if (AssignIfChanged(FStyle, value)) Changed();
}
void TPieOtherSlice::SetText(const std::string& value) {
    if (AssignIfChanged(FText, value)) Changed();
}
void TPieOtherSlice::SetValue(double value) {
    // A file may hold an undefined or infinite limit, which no slice can be grouped by: it stays.
    if (std::isfinite(value) && AssignIfChanged(FValue, value)) Changed();
}

std::string TPieOtherSlice::Text() const { return FText.empty() ? TxtOther : FText; }

TChartLegend* TPieOtherSlice::Legend() {
    // The legend is made on first use, hidden, and bound to the owning series so it lists that
    // series' points.
    if (!FLegend) {
        TCustomAxisPanel* chart = FOwner ? FOwner->ParentChart() : nullptr;
        FLegend = std::make_unique<TChartLegend>(chart, dynamic_cast<ILegendChart*>(chart));
        FLegend->SetVisible(false);
        FLegend->SetSeries(FOwner);
    }
    return FLegend.get();
}

void TPieOtherSlice::SetLegend(const TChartLegend* value) {
    // A null source removes the legend, so a later LegendIfAny finds none.
    if (!value) {
        FLegend.reset();
        return;
    }
    Legend()->Assign(value);
    // The owner is bound again after Assign, since the copied settings may name another series.
    FLegend->SetSeries(FOwner);
}

void TPieOtherSlice::ChartChanged() {
    if (!FLegend) return;
    // A legend belongs to one chart: a new one for the new chart takes the settings.
    std::unique_ptr<TChartLegend> old = std::move(FLegend);
    // Without a chart no new legend is made, so the old one's settings are dropped with it.
    if (FOwner && FOwner->ParentChart()) {
        Legend()->Assign(old.get());
        FLegend->SetSeries(FOwner);
    }
}

void TPieOtherSlice::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TPieOtherSlice*>(source);
    if (!other) return TPersistent::Assign(source);
    // Fields are copied directly to avoid one repaint each, and Changed repaints once at the end.
    FColor = other->FColor;
    SetLegend(other->FLegend.get());
    FStyle = other->FStyle;
    FText = other->FText;
    FValue = other->FValue;
    Changed();
}

// --- Marks.

void TPieMarks::Publish(TPublisher<TPieMarks>& p) {
    p.Integer("LegSize", &TPieMarks::LegSize, &TPieMarks::SetLegSize).Default(0);
    p.Boolean("VertCenter", &TPieMarks::VertCenter, &TPieMarks::SetVertCenter).Default(false);
}

void TPieMarks::SetLegSize(int value) {
    if (AssignIfChanged(FLegSize, value) && FOwner) FOwner->Repaint();
}
void TPieMarks::SetVertCenter(bool value) {
    if (AssignIfChanged(FVertCenter, value) && FOwner) FOwner->Repaint();
}

void TPieMarks::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TPieMarks*>(source);
    if (!other) return TPersistent::Assign(source);
    FLegSize = other->FLegSize;
    FVertCenter = other->FVertCenter;
    // The fields are copied without a change check, so the owner is repainted on every Assign.
    if (FOwner) FOwner->Repaint();
}
