/*
 * Each public entry forwards to one of two shared inline loops, so a version built per vector
 * target and the portable version run the same arithmetic and differ only in how many lanes the
 * compiler packs. On GCC for x86-64 the first pair is cloned per target, while the Portable pair
 * is always built for the default target.
 */
#include "engine/Expm1Kernel.h"

// GCC builds one version of a function per target and lets the loader pick; elsewhere the
// portable version is all there is.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define KV_WIDEST_VECTORS [[gnu::target_clones("avx512f", "avx2", "default")]]
#else
#define KV_WIDEST_VECTORS
#endif

namespace {

// The __restrict promises let the compiler vectorise, so out must not overlap lambdaM or e.
inline void RadianceRatiosLoop(const double* __restrict lambdaM, const double* __restrict e,
                               double c2, double T, int n, double* __restrict out) {
    for (int j = 0; j < n; ++j) out[j] = e[j] / Expm1Kernel(c2 / (lambdaM[j] * T));
}

// sums must not overlap ratios, or the vectorised loop reads sums it has already changed.
inline void AddScaledLoop(const double* __restrict ratios, double w, int n,
                          double* __restrict sums) {
    for (int j = 0; j < n; ++j) sums[j] += ratios[j] * w;
}

}  // namespace

KV_WIDEST_VECTORS void FastRadianceRatios(const double* lambdaM, const double* e, double c2,
                                          double T, int n, double* out) {
    RadianceRatiosLoop(lambdaM, e, c2, T, n, out);
}

KV_WIDEST_VECTORS void AddScaledRatios(const double* ratios, double w, int n, double* sums) {
    AddScaledLoop(ratios, w, n, sums);
}

void FastRadianceRatiosPortable(const double* lambdaM, const double* e, double c2, double T, int n,
                                double* out) {
    RadianceRatiosLoop(lambdaM, e, c2, T, n, out);
}

void AddScaledRatiosPortable(const double* ratios, double w, int n, double* sums) {
    AddScaledLoop(ratios, w, n, sums);
}
