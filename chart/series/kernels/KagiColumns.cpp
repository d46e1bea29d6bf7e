/*
 * Walks the prices once, keeping the last and previous stroke ends and the reference level. Each
 * price either extends the current column, opens the next one on a reversal, or is ignored. Lines
 * are recorded only with listLines; the count is always kept.
 */
#include "chart/series/kernels/KagiColumns.h"

#include <cmath>

namespace {

// A large enough move from last against the stroke that came from prev.
bool IsKagiReversal(TKagiReversal reversal, double last, double prev, double x) {
    // A share of the price as far from zero as it stands: prices below zero turn as often as
    // the same moves above it.
    const double amount = reversal.Absolute ? reversal.Amount : std::fabs(last) * reversal.Amount;
    const double d = x - last;
    // The move must exceed the amount and point against the stroke: with a relative amount of 0.03
    // and a rise to 100, 96 reverses and 98 does not.
    return std::fabs(d) > amount && d * (last - prev) < 0;
}

}  // namespace

TKagiColumns KagiColumns(std::span<const double> y, TKagiReversal reversal, bool listLines) {
    TKagiColumns r;
    if (y.size() < 2) return r;
    size_t i = 1;
    while (i < y.size() && y[i] == y[0]) ++i;
    if (i == y.size()) return r;
    bool thick = y[i] > y[0];
    auto line = [&](TKagiLineKind kind, int column, double from, double to) {
        if (listLines) r.Lines.push_back(TKagiLine{kind, column, from, to, thick});
    };
    line(klStroke, 0, y[0], y[i]);
    double last = y[i];
    double prev = y[0];
    double reference = y[0];
    r.Count = 1;
    for (size_t j = i + 1; j < y.size(); ++j) {
        const double x = y[j];
        if (IsKagiReversal(reversal, last, prev, x)) {
            const int column = r.Count;
            line(klStep, column, last, last);
            double start = last;
            const bool up = x > last;
            // Crossing the reference splits the new stroke there, so only the part beyond it takes
            // the new thickness.
            if (up && x > reference) {
                line(klStroke, column, last, reference);
                if (!thick) line(klBuy, column, reference, reference);
                thick = true;
                start = reference;
            } else if (!up && x < reference) {
                line(klStroke, column, last, reference);
                if (thick) line(klSell, column, reference, reference);
                thick = false;
                start = reference;
            }
            line(klStroke, column, start, x);
            prev = last;
            last = x;
            reference = x;
            ++r.Count;
        } else if ((x - last) * (last - prev) > 0) {
            line(klStroke, r.Count - 1, last, x);
            prev = last;
            last = x;
        }
    }
    return r;
}
