#pragma once
// Least-squares polynomials in extended precision. The fixed vectors and matrices hold up to
// MaxPolyTerms entries indexed from 1 (entry 0 is unused), so that the routines read like the
// textbook formulas they follow. Plain numeric code: no chart, no platform.
#include <array>
#include <span>

constexpr int MaxPolyTerms = 20;
using TPolyVector = std::array<long double, MaxPolyTerms + 1>;
using TPolyMatrix = std::array<TPolyVector, MaxPolyTerms + 1>;

// out[1] = 1 and out[k] = x * out[k - 1] up to k = n (n < 2 gives only out[1]).
void FillPowers(int n, long double x, TPolyVector& out);

// The sum of coefficients[k] * x^(k - 1) for k = 1 .. n.
long double EvaluatePolynomial(int n, const TPolyVector& coefficients, long double x);

// Gauss elimination with partial pivoting of the n x n system a x = b (both are overwritten).
// Returns the determinant; 0 when a pivot falls below tolerance, and then the solution is left
// as it was.
long double SolveLinearSystem(int n, TPolyMatrix& a, TPolyVector& b, long double tolerance,
                              TPolyVector& solution);

// A least-squares polynomial as it was computed: coefficients of the Chebyshev polynomials
// T_0 .. T_(Terms-1) in t = (x - Center) / HalfWidth, which maps the fitted positions onto
// [-1, 1]. In that form the polynomial is evaluated to nearly full precision at any degree;
// written out in powers of x, a fit of twenty terms over positions 0 .. 30 already has terms of
// 1e28 that cancel.
struct TPolynomialFit {
    int Terms = 0;
    long double Center = 0;
    long double HalfWidth = 1;
    TPolyVector Chebyshev{};

    // The polynomial at x (0 for an empty fit).
    long double operator()(long double x) const;
    // The same polynomial in powers of x, lowest first (as EvaluatePolynomial takes them).
    TPolyVector Powers() const;
};

// The polynomial of terms coefficients (1 .. MaxPolyTerms) that fits the points (x[i], y[i])
// best in the least-squares sense. It is computed by an orthogonal (Givens) reduction of the
// Chebyshev basis at the points scaled onto [-1, 1], never by forming the normal equations,
// whose condition squares that of the problem. False when the points do not determine the
// polynomial: fewer distinct positions than terms, or a basis column that the others reproduce
// to twelve digits; also when a position or value is not finite. fit is then left as it was.
bool FitPolynomial(std::span<const long double> x, std::span<const long double> y, int terms,
                   TPolynomialFit& fit);
// The same fit in powers of x, lowest first (coefficients left as they were when false).
bool FitPolynomial(std::span<const long double> x, std::span<const long double> y, int terms,
                   TPolyVector& coefficients);
