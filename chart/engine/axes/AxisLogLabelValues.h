#pragma once
// The values a logarithmic axis writes its labels at, shared by the walk that draws them and the
// measure of the band they need.
#include <cmath>
#include <tuple>
#include <utility>

// A walk visits at most this many values: a base just above 1, or below 1, would otherwise give
// millions of labels.
inline constexpr int MaxLogLabels = 10000;

// Visits the values between the minimum and the maximum, up from `first` (the power of the base
// nearest the minimum): every `stride` powers of the base, on whole multiples of the stride; where
// no such power lies on the axis, its lowest power; where none at all does, fractions of `first`
// (a tenth of it apart for base 10). Returns the first value past the maximum.
template <class Visit>
double VisitLogLabelValues(double first, double minimum, double maximum, double base, int stride,
                           Visit&& visit) {
    auto walk = [&](double from, auto next) {
        int visited = 0;
        double value = from;
        for (int i = 0; i < MaxLogLabels && value <= maximum; ++i) {
            if (value >= minimum) {
                visit(value);
                ++visited;
            }
            value = next(value);
        }
        return std::pair{visited, value};
    };
    int visited = 0;
    double past = first;
    if (base > 1) {
        double from = first;
        if (stride > 1) {
            const double power = std::round(std::log(first) / std::log(base));
            from = first * std::pow(base, std::ceil(power / stride) * stride - power);
            if (from > maximum) from = first;
        }
        const double factor = std::pow(base, stride);
        std::tie(visited, past) = walk(from, [factor](double v) { return v * factor; });
    }
    if (visited == 0)
        past = walk(first, [step = first / base](double v) { return v + step; }).second;
    return past;
}
