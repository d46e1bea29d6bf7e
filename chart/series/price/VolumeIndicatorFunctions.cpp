/*
 * Implements the volume-weighted indicator functions. A shared base accepts only OHLC price series
 * as sources and watches a second series that supplies the volumes. Each function's
 * ComputeFromSources clears the parent series, passes the price and volume arrays to a kernel that
 * writes into the reused FOut buffer, and then adds one point per result at the price series'
 * dates. Setting Volume or Accumulate triggers Recalculate. Losing the volume series also triggers
 * it, unless the chart holding the parent is being destroyed.
 */
#include "chart/series/price/VolumeIndicatorFunctions.h"

#include <algorithm>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/series/price/OHLCSeries.h"
#include "chart/series/price/VolumeKernels.h"
#include "platform/classes/Publisher.h"

// --- Volume.

TVolumeIndicatorFunction::TVolumeIndicatorFunction(TComponent* owner) : TTeeFunction(owner) {
    SingleSource = true;
    HideSourceList = true;
    SetPeriodQuietly(1);
    FDefaultPeriod = 1;
}

TVolumeIndicatorFunction::~TVolumeIndicatorFunction() = default;

void TVolumeIndicatorFunction::SetVolume(TChartSeries* value) {
    if (value == FVolume) return;
    // Free notification moves from the old series to the new one, so that Notification hears when
    // the watched series is removed and can clear FVolume instead of keeping a dangling pointer.
    if (FVolume) RemoveFreeNotification(FVolume);
    FVolume = value;
    if (FVolume) FreeNotification(FVolume);
    Recalculate();
}

void TVolumeIndicatorFunction::Notification(TComponent* component, TOperation operation) {
    // The non-null test keeps a null component from matching an unset FVolume.
    if (operation == opRemove && component && component == FVolume) {
        FVolume = nullptr;
        // A chart freeing its series is no time to compute: the results go with it.
        TChartSeries* parent = ParentSeries();
        TComponent* chart = parent ? parent->ParentChart() : nullptr;
        const bool closing = chart && chart->ComponentState().Contains(csDestroying);
        if (!closing) Recalculate();
    }
    // The base class is told of every notification, including this one, after FVolume has been
    // handled.
    TTeeFunction::Notification(component, operation);
}

bool TVolumeIndicatorFunction::AcceptsSource(TComponent* source) const {
    return dynamic_cast<TOHLCSeries*>(source) != nullptr;
}

// --- Close location value.

void TCLVFunction::Publish(TPublisher<TCLVFunction>& p) {
    using F = TCLVFunction;
    p.Component("Volume", &F::Volume, &F::SetVolume);
    p.Boolean("Accumulate", &F::Accumulate, &F::SetAccumulate).Default(true);
}

void TCLVFunction::SetAccumulate(bool value) {
    if (value == FAccumulate) return;
    FAccumulate = value;
    Recalculate();
}

void TCLVFunction::ComputeFromSources(TChartSeries* source) {
    TChartSeries* parent = ParentSeries();
    // These guards come before Clear, so while updating, or without a source or a parent, the
    // parent keeps its previous points.
    if (Updating() || !source || !parent) return;
    parent->Clear();
    TOHLCSeries* prices = As<TOHLCSeries>(source);
    const int n = prices->Count();
    FOut.resize(size_t(n));
    TChartSeries* volume = Volume();
    // With no volume series the kernel gets a null array and a count of zero. The volume count
    // travels separately because it may differ from n.
    CloseLocationValue(prices->HighValues().Data(), prices->LowValues().Data(),
                       prices->CloseValues().Data(), n,
                       volume ? volume->MandatoryValueList().Data() : nullptr,
                       volume ? volume->Count() : 0, FAccumulate, FOut.data());
    const TChartValueList& dates = prices->DateValues();
    for (int i = 0; i < n; ++i) parent->AddXYPoint(dates[i], FOut[size_t(i)]);
}

// --- On-balance volume.

void TOBVFunction::Publish(TPublisher<TOBVFunction>& p) {
    using F = TOBVFunction;
    p.Component("Volume", &F::Volume, &F::SetVolume);
}

void TOBVFunction::ComputeFromSources(TChartSeries* source) {
    TChartSeries* parent = ParentSeries();
    if (Updating() || !source || !parent) return;
    parent->Clear();
    TOHLCSeries* prices = As<TOHLCSeries>(source);
    TChartSeries* volume = Volume();
    // Unlike the close location value, this function needs volumes: without them the parent stays
    // cleared and empty.
    if (!volume) return;
    // Only points present in both series are computed; 100 prices and 80 volumes give 80 results.
    const int n = std::min(prices->Count(), volume->Count());
    FOut.resize(size_t(n));
    OnBalanceVolume(prices->OpenValues().Data(), prices->CloseValues().Data(),
                    volume->MandatoryValueList().Data(), n, FOut.data());
    const TChartValueList& dates = prices->DateValues();
    for (int i = 0; i < n; ++i) parent->AddXYPoint(dates[i], FOut[size_t(i)]);
}
