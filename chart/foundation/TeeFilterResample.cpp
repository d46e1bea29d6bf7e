// Separable resampling: per destination column (then row) a list of source indices with
// integer weights (x1024), a horizontal pass into a work bitmap, a vertical pass into Dest.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "chart/foundation/TeeFilter.h"
#include "platform/rtl/RtlMath.h"

namespace {

struct TContribution {
    int Index;
    int Weight;
};

struct TContributions {
    std::vector<int>
        Start;  // per destination index, the first entry in Items; one extra at the end
    std::vector<TContribution> Items;
};

double TriangleKernel(double x) {
    x = std::fabs(x);
    return x < 1 ? 1 - x : 0;
}

double Sinc(double x) {
    x *= std::numbers::pi;
    return std::sin(x) / x;
}

double LanczosKernel(double x) {
    if (x == 0) return 1;
    if (std::fabs(x) >= 3) return 0;
    return Sinc(x) * Sinc(x / 3);
}

// An index past either edge is mirrored back; a wide kernel on a small source can reach past
// the far edge too, so what is still outside after one mirroring is held at the edge.
int Reflect(int j, int size) {
    if (j < 0)
        j = -j;
    else if (j >= size)
        j = 2 * size - j - 1;
    return std::clamp(j, 0, size - 1);
}

// Each weight is the kernel value in units of 1/1024. The kernel sampled at the source pixels
// seldom sums to one (a triangle widened over 17 columns shrunk to 13 sums to 0.9 or 1.1 from one
// column to the next), so a plain picture would come out in lighter and darker bands: the weights
// of each destination pixel are divided by their sum first. Rounded one by one, the weights of a
// strong reduction (hundreds of source pixels per destination pixel, each weighing less than one
// unit) mostly round to 0 and the picture turns dark. The rounding errors are therefore carried so
// that the weights of each destination pixel sum to exactly 1024; where plain rounding already
// keeps that total, its weights are kept as they are.
void BuildContributions(int sourceSize, int destSize, bool fast, TContributions& out) {
    const double support = fast ? 1 : 3;
    const double s = double(destSize - 1) / double(sourceSize - 1);
    const double f = std::min(s, 1.0);
    // Shrinking widens the kernel over the source; enlarging keeps its whole width, else the
    // lobes past the nearest samples go missing and a plain picture comes out in stripes.
    const double b = support / f;
    out.Start.assign(size_t(destSize) + 1, 0);
    out.Items.clear();
    std::vector<double> exact;
    std::vector<int> rounded;
    std::vector<size_t> order;
    for (int i = 0; i < destSize; ++i) {
        out.Start[size_t(i)] = int(out.Items.size());
        const double d = i / s;
        const int first = int(std::floor(d - b));
        const int last = int(std::ceil(d + b));
        exact.clear();
        rounded.clear();
        double total = 0;
        for (int j = first; j <= last; ++j) {
            exact.push_back(fast ? TriangleKernel(f * (d - j)) : LanczosKernel(f * (d - j)));
            total += exact.back();
        }
        // The kernel is positive about its centre and reaches at least one source pixel, so the
        // sum is above zero.
        int roundedTotal = 0;
        for (double& e : exact) {
            e = e / total * 1024;
            rounded.push_back(int(Round(e)));
            roundedTotal += rounded.back();
        }
        int missing = 1024 - roundedTotal;
        if (missing != 0) {
            // The units go to the weights that rounding cut the most (or are taken from those it
            // raised the most).
            order.resize(exact.size());
            for (size_t n = 0; n < order.size(); ++n) order[n] = n;
            const auto cut = [&](size_t n) { return exact[n] - rounded[n]; };
            std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t c) {
                return missing > 0 ? cut(a) > cut(c) : cut(a) < cut(c);
            });
            for (size_t n = 0; missing != 0 && n < order.size(); ++n) {
                rounded[order[n]] += missing > 0 ? 1 : -1;
                missing += missing > 0 ? -1 : 1;
            }
        }
        for (size_t n = 0; n < rounded.size(); ++n)
            if (rounded[n] != 0)
                out.Items.push_back({Reflect(first + int(n), sourceSize), rounded[n]});
    }
    out.Start[size_t(destSize)] = int(out.Items.size());
}

uint8_t Clamp(int sum) { return uint8_t(std::clamp(sum >> 10, 0, 255)); }

}  // namespace

void ResampleBitmap(TBitmap& Source, TBitmap& Dest, bool Fast) {
    const int sw = Source.Width(), sh = Source.Height();
    const int dw = Dest.Width(), dh = Dest.Height();
    if (sw < 2 || sh < 2 || dw < 2 || dh < 2) return;
    Source.SetPixelFormat(pf24bit);
    Dest.SetPixelFormat(pf24bit);
    TBitmap work;
    work.SetPixelFormat(pf24bit);
    work.SetSize(dw, sh);

    TContributions list;
    BuildContributions(sw, dw, Fast, list);
    for (int y = 0; y < sh; ++y) {
        const uint8_t* in = Source.ScanLine(y);
        uint8_t* out = work.ScanLine(y);
        for (int x = 0; x < dw; ++x) {
            int b = 0, g = 0, r = 0;
            for (int k = list.Start[size_t(x)]; k < list.Start[size_t(x) + 1]; ++k) {
                const TContribution& c = list.Items[size_t(k)];
                const uint8_t* p = in + c.Index * 3;
                b += c.Weight * p[0];
                g += c.Weight * p[1];
                r += c.Weight * p[2];
            }
            out[x * 3] = Clamp(b);
            out[x * 3 + 1] = Clamp(g);
            out[x * 3 + 2] = Clamp(r);
        }
    }

    BuildContributions(sh, dh, Fast, list);
    std::vector<const uint8_t*> rows(static_cast<size_t>(sh));
    for (int y = 0; y < sh; ++y) rows[size_t(y)] = work.ScanLine(y);
    for (int y = 0; y < dh; ++y) {
        uint8_t* out = Dest.ScanLine(y);
        for (int x = 0; x < dw * 3; ++x) {
            int sum = 0;
            for (int k = list.Start[size_t(y)]; k < list.Start[size_t(y) + 1]; ++k) {
                const TContribution& c = list.Items[size_t(k)];
                sum += c.Weight * rows[size_t(c.Index)][x];
            }
            out[x] = Clamp(sum);
        }
    }
}
