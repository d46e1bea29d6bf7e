/*
 * Subtracts the mean before squaring, in long double, so values sharing a large offset keep their
 * digits.
 */
#include "chart/series/kernels/Moments.h"

double PopulationVariance(const double* values, int n) {
    if (n <= 0) return 0;
    long double sum = 0;
    for (int i = 0; i < n; ++i) sum += values[i];
    const long double mean = sum / n;
    long double squares = 0;
    for (int i = 0; i < n; ++i) {
        const long double d = values[i] - mean;
        squares += d * d;
    }
    return double(squares / n);
}
