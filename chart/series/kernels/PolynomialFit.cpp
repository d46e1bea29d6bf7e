#include "chart/series/kernels/PolynomialFit.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

void FillPowers(int n, long double x, TPolyVector& out) {
    out[1] = 1;
    for (int k = 2; k <= n; ++k) out[size_t(k)] = x * out[size_t(k - 1)];
}

long double EvaluatePolynomial(int n, const TPolyVector& coefficients, long double x) {
    // Horner's rule: the same sum with one rounding per term.
    long double sum = 0;
    for (int k = n; k >= 1; --k) sum = sum * x + coefficients[size_t(k)];
    return sum;
}

long double SolveLinearSystem(int n, TPolyMatrix& a, TPolyVector& b, long double tolerance,
                              TPolyVector& solution) {
    assert(n >= 1 && n <= MaxPolyTerms);
    int swaps = 0;
    // Forward elimination, each column's largest remaining entry as the pivot.
    for (int i = 1; i < n; ++i) {
        int r = i;
        for (int k = i + 1; k <= n; ++k)
            if (std::fabs(a[k][i]) > std::fabs(a[r][i])) r = k;
        if (r != i) {
            for (int j = i; j <= n; ++j) std::swap(a[i][j], a[r][j]);
            std::swap(b[i], b[r]);
            ++swaps;
        }
        if (std::fabs(a[i][i]) < tolerance) return 0;
        for (int k = i + 1; k <= n; ++k) {
            const long double f = a[k][i] / a[i][i];
            for (int j = i + 1; j <= n; ++j) a[k][j] -= f * a[i][j];
            b[k] -= f * b[i];
        }
    }
    if (std::fabs(a[n][n]) < tolerance) return 0;
    // Back substitution; the determinant is the product of the pivots.
    long double determinant = swaps % 2 ? -1 : 1;
    for (int j = n; j >= 1; --j) {
        long double sum = b[j];
        for (int m = j + 1; m <= n; ++m) sum -= a[j][m] * solution[m];
        solution[j] = sum / a[j][j];
        determinant *= a[j][j];
    }
    return determinant;
}

namespace {

// A basis column whose part outside the span of the earlier ones is below this share of its
// length counts as dependent on them: the points do not determine the polynomial. Rounding in
// extended precision leaves a dependent column some 1e-17 of its length, well below.
constexpr long double DependenceLimit = 1e-12L;

// T_0(t) .. T_(terms-1)(t) into row[1 .. terms].
void FillChebyshev(int terms, long double t, TPolyVector& row) {
    row[1] = 1;
    if (terms > 1) row[2] = t;
    for (int k = 3; k <= terms; ++k)
        row[size_t(k)] = 2 * t * row[size_t(k - 1)] - row[size_t(k - 2)];
}

}  // namespace

long double TPolynomialFit::operator()(long double x) const {
    if (Terms < 1) return 0;
    // Clenshaw's recurrence: the sum of Chebyshev[k] T_(k-1)(t) without forming the T_k.
    const long double t = (x - Center) / HalfWidth;
    long double b1 = 0, b2 = 0;
    for (int k = Terms; k >= 2; --k) {
        const long double b = 2 * t * b1 - b2 + Chebyshev[size_t(k)];
        b2 = b1;
        b1 = b;
    }
    return t * b1 - b2 + Chebyshev[1];
}

TPolyVector TPolynomialFit::Powers() const {
    // T_k(t(x)) in powers of x by T_(k+1) = 2 t T_k - T_(k-1), with t = x / h - c / h.
    TPolyVector sum{}, previous{}, current{}, next{};
    if (Terms < 1) return sum;
    const long double a = 1 / HalfWidth, b = -Center / HalfWidth;
    previous[1] = 1;
    sum[1] = Chebyshev[1];
    if (Terms < 2) return sum;
    current[1] = b;
    current[2] = a;
    for (int j = 1; j <= 2; ++j) sum[size_t(j)] += Chebyshev[2] * current[size_t(j)];
    for (int k = 3; k <= Terms; ++k) {
        next = TPolyVector{};
        for (int j = 1; j < k; ++j) {
            next[size_t(j)] += 2 * b * current[size_t(j)];
            next[size_t(j + 1)] += 2 * a * current[size_t(j)];
        }
        for (int j = 1; j <= k; ++j) {
            next[size_t(j)] -= previous[size_t(j)];
            sum[size_t(j)] += Chebyshev[size_t(k)] * next[size_t(j)];
        }
        previous = current;
        current = next;
    }
    return sum;
}

bool FitPolynomial(std::span<const long double> x, std::span<const long double> y, int terms,
                   TPolynomialFit& result) {
    assert(terms >= 1 && terms <= MaxPolyTerms && x.size() == y.size());
    if (x.empty()) return false;
    const auto [low, high] = std::minmax_element(x.begin(), x.end());
    if (!std::isfinite(*low) || !std::isfinite(*high)) return false;
    TPolynomialFit fit;
    fit.Terms = terms;
    fit.Center = *low / 2 + *high / 2;
    fit.HalfWidth = *high / 2 - *low / 2;
    // One position only: t is 0 everywhere, and only the constant can be determined.
    if (!(fit.HalfWidth > 0)) fit.HalfWidth = 1;

    // R (upper triangular) and Q'y of the basis matrix, one point at a time: each row is
    // rotated into R, so nothing grows with the number of points.
    TPolyMatrix r{};
    TPolyVector qy{}, lengths{}, row{};
    for (size_t i = 0; i < x.size(); ++i) {
        FillChebyshev(terms, (x[i] - fit.Center) / fit.HalfWidth, row);
        for (int k = 1; k <= terms; ++k) lengths[size_t(k)] += row[size_t(k)] * row[size_t(k)];
        long double value = y[i];
        for (int k = 1; k <= terms; ++k) {
            if (row[size_t(k)] == 0) continue;
            const long double rkk = r[size_t(k)][size_t(k)];
            const long double rho = std::sqrt(rkk * rkk + row[size_t(k)] * row[size_t(k)]);
            const long double c = rkk / rho, s = row[size_t(k)] / rho;
            r[size_t(k)][size_t(k)] = rho;
            for (int j = k + 1; j <= terms; ++j) {
                const long double above = r[size_t(k)][size_t(j)];
                r[size_t(k)][size_t(j)] = c * above + s * row[size_t(j)];
                row[size_t(j)] = c * row[size_t(j)] - s * above;
            }
            const long double above = qy[size_t(k)];
            qy[size_t(k)] = c * above + s * value;
            value = c * value - s * above;
        }
    }
    for (int k = 1; k <= terms; ++k)
        if (!(std::fabs(r[size_t(k)][size_t(k)]) > DependenceLimit * std::sqrt(lengths[size_t(k)])))
            return false;
    for (int k = terms; k >= 1; --k) {
        long double sum = qy[size_t(k)];
        for (int j = k + 1; j <= terms; ++j)
            sum -= r[size_t(k)][size_t(j)] * fit.Chebyshev[size_t(j)];
        fit.Chebyshev[size_t(k)] = sum / r[size_t(k)][size_t(k)];
        if (!std::isfinite(fit.Chebyshev[size_t(k)])) return false;
    }
    result = fit;
    return true;
}

bool FitPolynomial(std::span<const long double> x, std::span<const long double> y, int terms,
                   TPolyVector& coefficients) {
    TPolynomialFit fit;
    if (!FitPolynomial(x, y, terms, fit)) return false;
    coefficients = fit.Powers();
    return true;
}
