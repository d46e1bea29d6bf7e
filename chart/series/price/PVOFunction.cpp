/*
 * Computes the percentage volume oscillator into the parent. ComputeFromSources passes the
 * source's mandatory values, the fast Period, the slow Period2 and the Percentage flag to
 * PercentageOscillator. It then adds each result to the parent at the matching source position.
 */
#include "chart/series/price/PVOFunction.h"

#include <cmath>

#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/series/price/AverageSpreadKernels.h"
#include "platform/classes/Publisher.h"

TPVOFunction::TPVOFunction(TComponent* owner) : TTeeFunction(owner) {
    SingleSource = true;
    HideSourceList = true;
    SetPeriodQuietly(12);
    FDefaultPeriod = 12;
}

void TPVOFunction::Publish(TPublisher<TPVOFunction>& p) {
    using F = TPVOFunction;
    p.Integer("Period2", &F::Period2, &F::SetPeriod2).Default(26);
    p.Boolean("Percentage", &F::Percentage, &F::SetPercentage).Default(true);
}

// The slow period is stored as a double and read back rounded to the nearest integer.
int TPVOFunction::Period2() const { return int(std::nearbyint(FSlowPeriod)); }

void TPVOFunction::SetPeriod2(int value) {
    // The slow average's period, refused below 0 as every function's period is.
    if (value < 0) throw ChartException(TxtFunctionPeriodShouldBe0);
    FSlowPeriod = value;
    Recalculate();
}

void TPVOFunction::SetPercentage(bool value) {
    FPercentage = value;
    Recalculate();
}

void TPVOFunction::ComputeFromSources(TChartSeries* source) {
    TChartSeries* parent = ParentSeries();
    if (Updating() || !source || !parent) return;
    parent->Clear();
    const int n = source->Count();
    FOut.resize(size_t(n));
    const int count = PercentageOscillator(source->MandatoryValueList().Data(), n, Period(),
                                           FSlowPeriod, FPercentage, FOut.data());
    const TChartValueList& positions = source->NotMandatoryValueList();
    // Result i is placed at the X of source point i, counting from the first point.
    for (int i = 0; i < count; ++i) parent->AddXYPoint(positions[i], FOut[size_t(i)]);
}
