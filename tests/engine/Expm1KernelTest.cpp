#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "engine/Expm1Kernel.h"

namespace {

// Relative error of the kernel against the extended library value, in double ulps.
double UlpError(double x) {
    const long double exact = expm1l(static_cast<long double>(x));
    return static_cast<double>(std::fabs((Expm1Kernel(x) - exact) / exact) / DBL_EPSILON);
}

TEST(Expm1Kernel, WithinTwoUlpsOverItsDomain) {
    std::vector<double> xs;
    // Magnitudes from the smallest normal up, both signs, and every reduction interval's ends.
    for (double m = 1e-300; m < 709; m *= 1.013) {
        xs.push_back(m);
        if (m <= 708) xs.push_back(-m);
    }
    for (int k = -1021; k <= 1023; ++k) {
        const double edge = (k + 0.5) * 0.69314718055994530942;
        for (double x : {std::nextafter(edge, -1e9), edge, std::nextafter(edge, 1e9)})
            if (x >= -708 && x <= 709) xs.push_back(x);
    }
    double worst = 0, worstX = 0;
    for (double x : xs) {
        const double e = UlpError(x);
        if (e > worst) worst = e, worstX = x;
    }
    EXPECT_LE(worst, 2.0) << "at x = " << worstX;
}

TEST(Expm1Kernel, ExactWhereTheResultIsTheArgument) {
    EXPECT_EQ(Expm1Kernel(0), 0);
    EXPECT_EQ(Expm1Kernel(1e-300), 1e-300);
    EXPECT_EQ(Expm1Kernel(-1e-300), -1e-300);
    EXPECT_EQ(Expm1Kernel(-708), -1);
}

// The vectorised loop computes what the scalar kernel does, lane by lane.
TEST(Expm1Kernel, RatioLoopMatchesTheKernel) {
    const double lambdaM[] = {1e-8, 5e-7, 1e-5, 1e-3, 2e-6, 3e-6, 7e-7};
    double e[7], out[7];
    for (int j = 0; j < 7; ++j) e[j] = Expm1Kernel(0.014387752 / (lambdaM[j] * 3000));
    FastRadianceRatios(lambdaM, e, 0.014387752, 2500, 7, out);
    for (int j = 0; j < 7; ++j)
        EXPECT_EQ(out[j], e[j] / Expm1Kernel(0.014387752 / (lambdaM[j] * 2500))) << j;
    FastRadianceRatios(lambdaM, e, 0.014387752, 3000, 7, out);
    for (int j = 0; j < 7; ++j) EXPECT_EQ(out[j], 1) << j;
}

// Double ulps between a and b (of the same sign, both finite).
double UlpsApart(double a, double b) {
    if (a == b) return 0;
    const double big = std::fabs(a) > std::fabs(b) ? a : b;
    return std::fabs(a - b) / (std::nextafter(std::fabs(big), INFINITY) - std::fabs(big));
}

// The loops run in the version built for the widest vectors this processor has; the portable
// version is what every x86-64 runs. Lengths that leave every remainder of a vector of 2, 4 and
// 8 lanes, and the 201 wavelengths of a full run, over exponents from tiny to the kernel's limit.
TEST(Expm1Kernel, WidestVersionAgreesWithThePortableOne) {
    const double c2 = 0.014387752;
    std::vector<double> lambdaM, e, ratios;
    for (int j = 0; j < 201; ++j) {
        lambdaM.push_back(2.1e-8 * std::pow(1.05, j));  // exponents from about 700 down to 0.01
        e.push_back(Expm1Kernel(c2 / (lambdaM.back() * 1000)));
        ratios.push_back(0.5 + 0.01 * j);
    }
    std::vector<int> lengths;
    for (int n = 0; n <= 17; ++n) lengths.push_back(n);
    lengths.push_back(201);
    for (int n : lengths) {
        SCOPED_TRACE(n);
        for (double T : {977.0, 1000.0, 1234.5}) {
            std::vector<double> widest(n + 1, -7), portable(n + 1, -7);
            FastRadianceRatios(lambdaM.data(), e.data(), c2, T, n, widest.data());
            FastRadianceRatiosPortable(lambdaM.data(), e.data(), c2, T, n, portable.data());
            for (int j = 0; j < n; ++j) EXPECT_LE(UlpsApart(widest[j], portable[j]), 2) << j;
            // Nothing past the n lanes is written.
            EXPECT_EQ(widest[n], -7);
        }
        std::vector<double> widest(n + 1, 1), portable(n + 1, 1);
        for (double w : {0.8, 0.3, 1e-3}) {
            AddScaledRatios(ratios.data(), w, n, widest.data());
            AddScaledRatiosPortable(ratios.data(), w, n, portable.data());
        }
        for (int j = 0; j < n; ++j) {
            EXPECT_LE(UlpsApart(widest[j], portable[j]), 2) << j;
            // 1 + r (0.8 + 0.3 + 0.001), computed apart from the loops.
            EXPECT_NEAR(widest[j], 1 + ratios[j] * 1.101, 1e-15 * widest[j]) << j;
        }
        EXPECT_EQ(widest[n], 1);
    }
}

}  // namespace
