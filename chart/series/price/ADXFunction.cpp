/*
 * Computes the ADX indicator of an OHLC source: the ADX goes into the parent series, and the up
 * and down directional lines go into two internal fast-line series, green and red. The period is
 * 14 by default. Notification clears the pointer of a line that is removed, so every use of FUp
 * and FDown checks it for null. ComputeFromSources clears everything and refills it from
 * DirectionalMovement's arrays and counts.
 */
#include "chart/series/price/ADXFunction.h"

#include <utility>

#include "chart/engine/standard/FastLineSeries.h"
#include "chart/series/price/InternalSeries.h"
#include "chart/series/price/OHLCSeries.h"
#include "chart/series/price/TrendKernels.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"

TADXFunction::TADXFunction(TComponent* owner) : TTeeFunction(owner) {
    SingleSource = true;
    HideSourceList = true;
    SetPeriodQuietly(14);
    FDefaultPeriod = 14;
    FDown = MakeInternalSeries<TFastLineSeries>(this, clRed);
    FUp = MakeInternalSeries<TFastLineSeries>(this, clGreen);
}

TADXFunction::~TADXFunction() = default;

void TADXFunction::Publish(TPublisher<TADXFunction>& p) {
    using F = TADXFunction;
    p.Object("UpLinePen", &F::UpLinePen, &F::SetUpLinePen);
    p.Object("DownLinePen", &F::DownLinePen, &F::SetDownLinePen);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "UpLinePen", "Color", clGreen);
    NestedDefault(p, "DownLinePen", "Color", clRed);
}

TChartPen* TADXFunction::UpLinePen() const { return FUp ? FUp->Pen() : nullptr; }
void TADXFunction::SetUpLinePen(const TChartPen* value) {
    if (FUp) FUp->SetPen(value);
}
TChartPen* TADXFunction::DownLinePen() const { return FDown ? FDown->Pen() : nullptr; }
void TADXFunction::SetDownLinePen(const TChartPen* value) {
    if (FDown) FDown->SetPen(value);
}

void TADXFunction::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove) {
        // A removed line is forgotten here; the pen accessors then return null or do nothing.
        if (component == FUp) FUp = nullptr;
        if (component == FDown) FDown = nullptr;
    }
    TTeeFunction::Notification(component, operation);
}

bool TADXFunction::AcceptsSource(TComponent* source) const {
    return dynamic_cast<TOHLCSeries*>(source) != nullptr;
}

void TADXFunction::ParentActiveChanged() { FollowParentActive(ParentSeries(), {FUp, FDown}); }

void TADXFunction::SeriesCleared() {
    if (FUp) FUp->Clear();
    if (FDown) FDown->Clear();
}

void TADXFunction::ComputeFromSources(TChartSeries* source) {
    TChartSeries* parent = ParentSeries();
    // Skipped while updating and for periods below 2.
    if (Updating() || !source || !parent || Period() < 2) return;
    parent->Clear();
    for (TFastLineSeries* line : {FUp, FDown})
        if (line) {
            line->Clear();
            FollowParentSeries(*line, *parent);
        }
    auto* prices = dynamic_cast<TOHLCSeries*>(source);
    const int n = source->Count();
    // At least twice the period of points is needed; with period 14, a source of 28 points is
    // computed and one of 27 leaves all three series empty.
    if (!prices || 2 * Period() > n) return;
    FUpValues.resize(size_t(n));
    FDownValues.resize(size_t(n));
    FADX.resize(size_t(n));
    const TDirectionalCounts counts = DirectionalMovement(
        prices->HighValues().Data(), prices->LowValues().Data(), prices->CloseValues().Data(), n,
        Period(), FUpValues.data(), FDownValues.data(), FADX.data());
    const TChartValueList& x = source->XValues();
    // Each line announces its points once, as the parent does.
    for (auto [line, values] : {std::pair{FUp, &FUpValues}, std::pair{FDown, &FDownValues}}) {
        if (!line) continue;
        TSeriesUpdate update(*line);
        // DIFirst and ADXFirst give the source index at which each output starts, so every point
        // takes the X value of the bar it belongs to.
        for (int k = 0; k < counts.DICount; ++k)
            line->AddXYPoint(x[counts.DIFirst + k], (*values)[size_t(k)]);
    }
    for (int k = 0; k < counts.ADXCount; ++k)
        parent->AddXYPoint(x[counts.ADXFirst + k], FADX[size_t(k)]);
}
