#pragma once
// The extremes of a list of values that leave out NaN and infinities: a point without a finite
// value has no place on a scale, and one such value would otherwise carry the whole scale away.
#include <cmath>

struct TFiniteRange {
    double Minimum = 0;
    double Maximum = 0;
    bool Found = false;  // false when no value is finite: the extremes are then 0
};

// values[0 .. count - 1], any list indexed by int.
template <class List>
TFiniteRange FiniteRangeOf(const List& values, int count) {
    TFiniteRange r;
    for (int i = 0; i < count; ++i) {
        const double v = values[i];
        if (!std::isfinite(v)) continue;
        if (!r.Found || v < r.Minimum) r.Minimum = v;
        if (!r.Found || v > r.Maximum) r.Maximum = v;
        r.Found = true;
    }
    return r;
}
