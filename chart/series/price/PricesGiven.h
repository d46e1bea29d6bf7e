#pragma once
// The prices a reversal chart (kagi, renko) is built from.
#include <vector>

class TChartSeries;

// The series' values less its null points: a null point is a price missing, not a price of 0.
std::vector<double> PricesGiven(const TChartSeries& series);
