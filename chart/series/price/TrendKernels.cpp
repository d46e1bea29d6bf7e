/*
 * Trend kernels over plain arrays: directional movement with its ADX, and the parabolic SAR. Each
 * walks the points once, carrying smoothed or extreme values forward, and writes into caller
 * arrays of at least n values. Each returns how many values it wrote.
 */
#include "chart/series/price/TrendKernels.h"

#include <algorithm>
#include <cmath>

TDirectionalCounts DirectionalMovement(const double* high, const double* low, const double* close,
                                       int n, double p, double* up, double* down, double* adx) {
    TDirectionalCounts counts;
    // A period below 2 or above n/2 gives nothing, and the negated test also refuses NaN. For
    // example, n = 10 allows p up to 5.
    if (!(p >= 2) || !(2 * p <= n)) return counts;  // NaN included
    const int rp = int(std::nearbyint(p));
    // For p = 14, the DI values start at point 14 and the ADX values start at point 26.
    const int firstADX = int(std::nearbyint(2 * p - 2));
    counts.DIFirst = rp;
    counts.ADXFirst = firstADX;
    double trueRange = 0, plus = 0, minus = 0, dxSum = 0, average = 0;
    for (int i = 1; i < n; ++i) {
        // The true range is the largest of the bar's own range and its gaps from the previous
        // close.
        const double tr = std::max({high[i] - low[i], std::fabs(high[i] - close[i - 1]),
                                    std::fabs(low[i] - close[i - 1])});
        const double u = high[i] - high[i - 1];
        const double d = low[i - 1] - low[i];
        // Only the larger of the two moves counts, and only when it is positive. A tie gives 0 to
        // both.
        const double plusMove = d >= u ? 0 : std::max(u, 0.0);
        const double minusMove = u >= d ? 0 : std::max(d, 0.0);
        if (i <= rp) {
            // The first smoothed values are the plain sums over points 1 .. rp.
            trueRange += tr;
            plus += plusMove;
            minus += minusMove;
            if (i < rp) continue;
        } else {
            // The running sums drop one p-th of their value and take the new move.
            trueRange = trueRange - trueRange / p + tr;
            plus = plus - plus / p + plusMove;
            minus = minus - minus / p + minusMove;
        }
        // A zero true range gives 0 instead of a division by zero.
        const double plusDI = trueRange == 0 ? 0 : plus / trueRange * 100;
        const double minusDI = trueRange == 0 ? 0 : minus / trueRange * 100;
        up[counts.DICount] = plusDI;
        down[counts.DICount++] = minusDI;
        const double s = plusDI + minusDI;
        // DX is the gap between the two lines as a percentage of their sum, and 0 when both lines
        // are 0.
        const double dx = s == 0 ? 0 : std::fabs(plusDI - minusDI) * 100 / s;
        if (i < firstADX) {
            dxSum += dx;
            continue;
        }
        // The first average is over p - 1 values: the indicator's own start.
        average = i == firstADX ? (dxSum + dx) / (p - 1) : (dx + (p - 1) * average) / p;
        adx[counts.ADXCount++] = average;
    }
    return counts;
}

int ParabolicSAR(const double* high, const double* low, int n, double acceleration, double maxStep,
                 double* out) {
    if (n <= 2) return 0;
    // The walk starts as a rising trend at high[1], with the first bar's high and low as the
    // extremes. Results begin at point 2.
    double sar = high[1];
    bool rising = true;
    double a = acceleration;
    double extremeHigh = high[0], extremeLow = low[0];
    for (int i = 2; i < n; ++i) {
        // The SAR moves the fraction a of its distance to the trend's extreme. For example, a SAR
        // of 10, an extreme of 12 and a = 0.02 give 10.04.
        sar += a * ((rising ? extremeHigh : extremeLow) - sar);
        // When the price crosses the SAR, the trend turns: the SAR jumps to the old extreme, this
        // bar becomes the new extreme, and the acceleration restarts.
        if (rising && low[i] < sar) {
            rising = false;
            sar = extremeHigh;
            extremeLow = low[i];
            a = acceleration;
        } else if (!rising && high[i] > sar) {
            rising = true;
            sar = extremeLow;
            extremeHigh = high[i];
            a = acceleration;
        } else if (rising) {
            if (high[i] > extremeHigh) {
                extremeHigh = high[i];
                // Each new extreme adds one step to the acceleration, up to maxStep. With 0.02 and
                // 0.2, the cap is reached at the ninth new extreme.
                a = std::min(a + acceleration, maxStep);
            }
            // In a rising trend the SAR is kept at or below the two previous lows.
            sar = std::min({sar, low[i - 1], low[i - 2]});
        } else {
            if (low[i] < extremeLow) {
                extremeLow = low[i];
                a = std::min(a + acceleration, maxStep);
            }
            sar = std::max({sar, high[i - 1], high[i - 2]});
        }
        out[i - 2] = sar;
    }
    // One value is written for each point from index 2 onward.
    return n - 2;
}
