#include "platform/graphics/SectorRows.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/graphics/ShapeRows.h"

namespace {

constexpr double FullTurn = 2 * std::numbers::pi;

// The counter-clockwise turn from angle a to angle b in [0, 2 pi); 2 pi when they are equal.
double TurnBetween(double a, double b) {
    const double s = std::fmod(b - a + 2 * FullTurn, FullTurn);
    return s == 0 ? FullTurn : s;
}

}  // namespace

TSectorTurn::TSectorTurn(const TRect& box, TPoint start, TPoint end)
    : Cx((double(box.Left) + box.Right) / 2),
      Cy((double(box.Top) + box.Bottom) / 2),
      A((double(box.Right) - box.Left) / 2),
      B((double(box.Bottom) - box.Top) / 2) {
    // Angles as seen on screen, with y down.
    A0 = std::atan2(-(start.Y - Cy), start.X - Cx);
    A1 = std::atan2(-(end.Y - Cy), end.X - Cx);
    Sweep = TurnBetween(A0, A1);
    Whole = Sweep >= FullTurn;
    Narrow = Sweep <= std::numbers::pi;
    // Side tests against the two radials instead of an angle per cell (axes with y up).
    Su = std::cos(A0);
    Sv = std::sin(A0);
    Eu = std::cos(A1);
    Ev = std::sin(A1);
}

void TSectorRows::Build(const TRect& bounds, const TRect& box, TPoint start, TPoint end,
                        int depth) {
    const TSectorTurn turn(box, start, end);
    FSpans.clear();
    int top = bounds.Top, bottom = bounds.Bottom;
    if (!turn.Whole && turn.A > 0 && turn.B > 0) {
        // The rows the sector reaches: those of its corners on the ellipse and of the centre,
        // and the ellipse's top or bottom where the turn passes them; a margin covers rounding.
        double low = turn.Cy, high = turn.Cy;
        auto reach = [&](double y) {
            low = std::min(low, y);
            high = std::max(high, y);
        };
        for (const auto& [c, s] : {std::pair{turn.Su, turn.Sv}, std::pair{turn.Eu, turn.Ev}}) {
            reach(turn.Cy -
                  s / std::sqrt((c / turn.A) * (c / turn.A) + (s / turn.B) * (s / turn.B)));
        }
        if (TurnBetween(turn.A0, std::numbers::pi / 2) <= turn.Sweep) reach(turn.Cy - turn.B);
        if (TurnBetween(turn.A0, -std::numbers::pi / 2) <= turn.Sweep) reach(turn.Cy + turn.B);
        top = std::max(top, ClampRow(std::floor(low)) - 2);
        bottom = std::min(bottom, ClampRow(std::ceil(high)) + 2);
    }
    FTop = top;
    FBottom = std::max(top, bottom);
    const size_t rows = size_t(FBottom - FTop);
    FRowStart.assign(rows + 1, 0);
    int next = FTop;  // the first row whose start is not set yet
    EllipseRows(box, FTop, FBottom, [&](int y, double lo, double hi) {
        for (; next <= y; ++next) FRowStart[size_t(next - FTop)] = FSpans.size();
        if (!(lo < hi)) return;
        int x0, x1;
        CentreCells(lo, hi, x0, x1);
        x0 = std::max(bounds.Left, x0);
        x1 = std::min(bounds.Right, x1);
        if (x0 < x1) AddRow(turn, y, x0, x1);
    });
    for (; next <= FBottom; ++next) FRowStart[size_t(next - FTop)] = FSpans.size();
    MarkInterior(depth);
}

void TSectorRows::AddRow(const TSectorTurn& turn, int y, int x0, int x1) {
    if (turn.Whole) return FSpans.push_back(TSpan{x0, x1});
    // The cells of [x0, x1) that pass a test whose outcome changes at most once along the row.
    auto passing = [&](auto test) {
        const bool first = test(x0), last = test(x1 - 1);
        if (first == last) return first ? TSpan{x0, x1} : TSpan{x0, x0};
        int lo = x0, hi = x1 - 1;  // test(lo) == first, test(hi) == last
        while (hi - lo > 1) {
            const int mid = lo + (hi - lo) / 2;
            (test(mid) == first ? lo : hi) = mid;
        }
        return first ? TSpan{x0, hi} : TSpan{hi, x1};
    };
    auto common = [](TSpan a, TSpan b) {
        return TSpan{std::max(a.X0, b.X0), std::min(a.X1, b.X1)};
    };
    if (turn.Narrow) {
        const TSpan kept = common(passing([&](int x) { return turn.FromStart(x, y) >= 0; }),
                                  passing([&](int x) { return turn.ToEnd(x, y) >= 0; }));
        if (kept.X0 < kept.X1) FSpans.push_back(kept);
        return;
    }
    // A wide turn keeps all but the cells outside both radials.
    const TSpan cut = common(passing([&](int x) { return turn.FromStart(x, y) < 0; }),
                             passing([&](int x) { return turn.ToEnd(x, y) < 0; }));
    if (cut.X0 >= cut.X1) return FSpans.push_back(TSpan{x0, x1});
    if (x0 < cut.X0) FSpans.push_back(TSpan{x0, cut.X0});
    if (cut.X1 < x1) FSpans.push_back(TSpan{cut.X1, x1});
}

TSectorRows::TRowSpans TSectorRows::Row(int y) const {
    const size_t r = size_t(y - FTop);
    return TRowSpans{FSpans.data() + FRowStart[r], FSpans.data() + FRowStart[r + 1]};
}

void TSectorRows::MarkInterior(int depth) {
    const size_t rows = size_t(FBottom - FTop);
    FInterior.clear();
    FInteriorStart.assign(rows + 1, 0);
    if (depth < 0) return;
    if (depth == 0) {
        FInterior = FSpans;
        FInteriorStart = FRowStart;
        return;
    }
    // Each row's cells with `depth` cells of the sector either side.
    FEroded.clear();
    FErodedStart.assign(rows + 1, 0);
    for (size_t r = 0; r < rows; ++r) {
        FErodedStart[r] = FEroded.size();
        for (const TSpan& s : Row(FTop + int(r)))
            if (s.X1 - s.X0 > 2 * depth) FEroded.push_back(TSpan{s.X0 + depth, s.X1 - depth});
    }
    FErodedStart[rows] = FEroded.size();
    // A cell is interior when the rows `depth` above and below hold it too: as they are for a
    // one-cell pen (the four neighbours), eroded across for a wider one (the square around).
    const std::vector<TSpan>& upDown = depth == 1 ? FSpans : FEroded;
    const std::vector<size_t>& upDownStart = depth == 1 ? FRowStart : FErodedStart;
    auto cutBy = [&](size_t r) {
        FCut.clear();
        const TSpan* a = FWork.data();
        const TSpan* aEnd = a + FWork.size();
        const TSpan* b = upDown.data() + upDownStart[r];
        const TSpan* bEnd = upDown.data() + upDownStart[r + 1];
        while (a != aEnd && b != bEnd) {
            const int x0 = std::max(a->X0, b->X0), x1 = std::min(a->X1, b->X1);
            if (x0 < x1) FCut.push_back(TSpan{x0, x1});
            (a->X1 < b->X1 ? a : b)++;
        }
        FWork.swap(FCut);
    };
    const size_t d = size_t(depth);
    for (size_t r = 0; r < rows; ++r) {
        FInteriorStart[r] = FInterior.size();
        if (r < d || r + d >= rows) continue;  // rows beyond hold no cell
        FWork.assign(FEroded.begin() + ptrdiff_t(FErodedStart[r]),
                     FEroded.begin() + ptrdiff_t(FErodedStart[r + 1]));
        for (size_t k = 1; k <= d && !FWork.empty(); ++k) {
            cutBy(r - k);
            cutBy(r + k);
        }
        FInterior.insert(FInterior.end(), FWork.begin(), FWork.end());
    }
    FInteriorStart[rows] = FInterior.size();
}
