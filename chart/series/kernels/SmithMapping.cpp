#include "chart/series/kernels/SmithMapping.h"

#include <cmath>

std::optional<TReflection> SmithReflection(double resistance, double reactance) {
    const double e = resistance * resistance + reactance * reactance;
    const double d = e + 2 * resistance + 1;
    if (std::isnan(d)) return std::nullopt;
    if (std::isfinite(d)) {
        if (!(d > 0)) return std::nullopt;
        const double k = 1 / d;
        return TReflection{(e - 1) * k, 2 * reactance * k};
    }
    // Past about 1.3e154 the squares overflow, and the quotient above would read 0 / 0 (the
    // centre). The same quotient (z - 1) / (z + 1) is then divided with the larger part of the
    // denominator taken out first, which keeps every term in range: large r goes to the right
    // end, as it should.
    const double a = resistance - 1, c = resistance + 1, x = reactance;
    TReflection g;
    if (std::fabs(c) >= std::fabs(x)) {
        const double t = x / c, den = c + x * t;
        g = {(a + x * t) / den, (x - a * t) / den};
    } else {
        const double t = c / x, den = c * t + x;
        g = {(a * t + x) / den, (x * t - a) / den};
    }
    if (!std::isfinite(g.Re) || !std::isfinite(g.Im)) return std::nullopt;
    return g;
}
