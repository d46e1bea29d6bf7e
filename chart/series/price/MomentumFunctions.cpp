/*
 * Wraps the oscillator kernels as per-window calculations. Each Calculate resolves its range with
 * ResolveWholeRange, returns 0 when last is below 0, and hands the source's value arrays to one
 * kernel. Stochastic also reads the Low and High lists by name. The relative strength reads Close
 * and Open, and it accepts only OHLC series as sources.
 */
#include "chart/series/price/MomentumFunctions.h"

#include "chart/engine/series/ChartSeries.h"
#include "chart/series/price/OHLCSeries.h"
#include "platform/classes/Publisher.h"

double TMomentumFunction::Calculate(TChartSeries& source, int first, int last) {
    ResolveWholeRange(source, first, last);
    if (last < 0) return 0;
    // With 100 at first and 104 at last the result is 4.
    return Momentum(SourceValueList(source).Data(), first, last);
}

double TMomentumDivFunction::Calculate(TChartSeries& source, int first, int last) {
    ResolveWholeRange(source, first, last);
    if (last < 0) return 0;
    // 100 at first and 104 at last give 104 x 100 / 100 = 104.
    return MomentumDivision(SourceValueList(source).Data(), first, last);
}

double TPerformanceFunction::Calculate(TChartSeries& source, int first, int last) {
    ResolveWholeRange(source, first, last);
    if (last < 0) return 0;
    // Measured from the source's very first point, whatever first is.
    return Performance(SourceValueList(source).Data(), last);
}

// --- Stochastic.

TStochasticFunction::TStochasticFunction(TComponent* owner) : TPriceMovingFunction(owner) {
    HideSourceList = true;
}

double TStochasticFunction::Calculate(TChartSeries& source, int first, int last) {
    ResolveWholeRange(source, first, last);
    if (last < 0) return 0;
    return Stochastic(SourceValueList(source).Data(), source.ValueListByName("Low").Data(),
                      source.ValueListByName("High").Data(), first, last);
}

// --- Relative strength.

const TEnumInfo& RSIStyleNames() {
    // The names follow the enum's order, rsiOpenClose then rsiClose.
    static const TEnumInfo names{"rsiOpenClose", "rsiClose"};
    return names;
}

TRSIFunction::TRSIFunction(TComponent* owner) : TPriceMovingFunction(owner) {
    HideSourceList = true;
}

void TRSIFunction::Publish(TPublisher<TRSIFunction>& p) {
    using F = TRSIFunction;
    p.Enumeration("Style", RSIStyleNames(), &F::Style, &F::SetStyle).Default(rsiOpenClose);
}

void TRSIFunction::SetStyle(TRSIStyle value) {
    // Recalculates only when the style actually changes.
    if (value == FStyle) return;
    FStyle = value;
    Recalculate();
}

bool TRSIFunction::AcceptsSource(TComponent* source) const {
    return dynamic_cast<TOHLCSeries*>(source) != nullptr;
}

double TRSIFunction::Calculate(TChartSeries& source, int first, int last) {
    ResolveWholeRange(source, first, last);
    if (last < 0) return 0;
    return RelativeStrength(source.ValueListByName("Close").Data(),
                            source.ValueListByName("Open").Data(), first, last, FStyle);
}
