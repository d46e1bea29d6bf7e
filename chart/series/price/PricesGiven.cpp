/*
 * Copies a series' Y values in point order and skips its null points.
 */
#include "chart/series/price/PricesGiven.h"

#include "chart/engine/series/ChartSeries.h"

std::vector<double> PricesGiven(const TChartSeries& series) {
    std::vector<double> prices;
    prices.reserve(size_t(series.Count()));
    for (int i = 0; i < series.Count(); ++i)
        if (!series.IsNullValue(i)) prices.push_back(series.YValues()[i]);
    return prices;
}
