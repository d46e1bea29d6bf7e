/*
 * Stops the window pass when the period is below one point, and turns the engine's whole-range
 * call into a range covering every point of the source.
 */
#include "chart/series/price/PriceMovingFunction.h"

#include <cmath>

#include "chart/engine/series/ChartSeries.h"

void TPriceMovingFunction::ComputeFromSeries(TChartSeries& source, TChartValueList& positions) {
    // Because the test is negated, a NaN period also returns. For example, a period of 0.4 rounds
    // to 0 and gives no points.
    if (!(std::nearbyint(Period()) >= 1)) return;  // NaN included
    TTeeMovingFunction::ComputeFromSeries(source, positions);
}

void TPriceMovingFunction::ResolveWholeRange(const TChartSeries& source, int& first, int& last) {
    if (first != -1) return;
    first = 0;
    last = source.Count() - 1;
}
