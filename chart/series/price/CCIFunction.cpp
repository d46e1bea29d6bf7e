/*
 * Computes the commodity channel index of an OHLC source into the parent series.
 * ComputeFromSources clears the parent, rounds the period and hands the close, high and low arrays
 * to CommodityChannelIndex. That call fills FTypical with working values, FOut with results and
 * FAt with the source index of each result. Each result is then added at that source point's
 * position.
 */
#include "chart/series/price/CCIFunction.h"

#include <cmath>

#include "chart/engine/series/ChartSeries.h"
#include "chart/series/price/OHLCSeries.h"
#include "chart/series/price/OscillatorKernels.h"
#include "platform/classes/Publisher.h"

TCCIFunction::TCCIFunction(TComponent* owner) : TTeeFunction(owner) {
    SingleSource = true;
    HideSourceList = true;
    SetPeriodQuietly(20);
    FDefaultPeriod = 20;
}

void TCCIFunction::Publish(TPublisher<TCCIFunction>& p) {
    using F = TCCIFunction;
    p.Float("Constant", &F::Constant, &F::SetConstant).Default(0.015);
}

void TCCIFunction::SetConstant(double value) {
    if (value == FConstant) return;
    FConstant = value;
    Recalculate();
}

bool TCCIFunction::AcceptsSource(TComponent* source) const {
    return dynamic_cast<TOHLCSeries*>(source) != nullptr;
}

void TCCIFunction::ComputeFromSources(TChartSeries* source) {
    TChartSeries* parent = ParentSeries();
    if (Updating() || !source || !parent) return;
    parent->Clear();
    auto* prices = dynamic_cast<TOHLCSeries*>(source);
    const int n = source->Count();
    // The period is capped at the largest int before rounding, so the int cast below stays in
    // range; 20.4 gives 20, and 0.4 gives 0, which adds no point.
    const double rounded = std::nearbyint(std::fmin(Period(), 2147483647.0));
    if (!prices || rounded < 1 || n < rounded) return;
    FTypical.resize(size_t(n));
    FOut.resize(size_t(n));
    FAt.resize(size_t(n));
    const int count = CommodityChannelIndex(
        prices->CloseValues().Data(), prices->HighValues().Data(), prices->LowValues().Data(), n,
        int(rounded), FConstant, FTypical.data(), FAt.data(), FOut.data());
    // FAt maps each result to its source index, so the results need not be one per source point
    // from the first onward.
    const TChartValueList& positions = source->NotMandatoryValueList();
    for (int i = 0; i < count; ++i) parent->AddXYPoint(positions[FAt[size_t(i)]], FOut[size_t(i)]);
}
