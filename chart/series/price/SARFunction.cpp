/*
 * Computes the parabolic SAR of an OHLC source into the parent series. The source's highs and lows
 * go through ParabolicSAR, and each result takes the position of the source point it belongs to.
 * Either setter recalculates at once unless the value is unchanged.
 */
#include "chart/series/price/SARFunction.h"

#include "chart/engine/series/ChartSeries.h"
#include "chart/series/price/OHLCSeries.h"
#include "chart/series/price/TrendKernels.h"
#include "platform/classes/Publisher.h"

std::string TxtExtSAR = "SAR";

TSARFunction::TSARFunction(TComponent* owner) : TTeeFunction(owner) { SingleSource = true; }

void TSARFunction::Publish(TPublisher<TSARFunction>& p) {
    using F = TSARFunction;
    p.Float("AccelerationFactor", &F::AccelerationFactor, &F::SetAccelerationFactor).Default(0.02);
    p.Float("MaxStep", &F::MaxStep, &F::SetMaxStep).Default(0.2);
}

void TSARFunction::SetAccelerationFactor(double value) {
    if (value == FAccelerationFactor) return;
    FAccelerationFactor = value;
    Recalculate();
}

void TSARFunction::SetMaxStep(double value) {
    if (value == FMaxStep) return;
    FMaxStep = value;
    Recalculate();
}

bool TSARFunction::AcceptsSource(TComponent* source) const {
    return dynamic_cast<TOHLCSeries*>(source) != nullptr;
}

void TSARFunction::ComputeFromSources(TChartSeries* source) {
    TChartSeries* parent = ParentSeries();
    // The parent is cleared only when an update is not in progress and both series exist.
    if (Updating() || !source || !parent) return;
    parent->Clear();
    auto* prices = dynamic_cast<TOHLCSeries*>(source);
    const int n = source->Count();
    // A source that is not OHLC, or that has fewer than 3 points, leaves the parent empty.
    if (!prices || n <= 2) return;
    FOut.resize(size_t(n));
    const int count = ParabolicSAR(prices->HighValues().Data(), prices->LowValues().Data(), n,
                                   FAccelerationFactor, FMaxStep, FOut.data());
    const TChartValueList& positions = source->NotMandatoryValueList();
    const bool yMandatory = source->YMandatory();
    // Result k belongs to source point k + 2, because the first two points only seed the SAR.
    for (int k = 0; k < count; ++k) AddResultPoint(yMandatory, FOut[size_t(k)], positions[k + 2]);
}
