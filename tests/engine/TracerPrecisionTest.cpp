// The run traces in double; the same run traced in extended precision is the reference. The two
// must agree within the runs' statistical error at every wavelength, on cavities that exercise
// the cylinder, the cone, the many-segment sphere, specular and diffuse walls, a varying wall
// temperature and the background. Both runs draw the same random numbers, so most rays follow
// the same path in both and their difference is far below one standard error unless the double
// tracer is biased; a tolerance of four standard errors of one run still catches any bias of
// that size.
#include <cmath>

#include "RunFixture.h"

namespace {

class TracerPrecisionTest : public RunTest {
protected:
    struct TCase {
        const char* name;
        TCavity cavity;
        uint8_t kind;
        std::vector<Real> params;
        Real tbg;
    };
    static constexpr int kWavelengths = 3;  // plus the total at k = 0

    static void SetUpRun(const TCase& c, Real rays) {
        ResetSharedData();
        SetGeneratrix(c.cavity.Nodes, c.cavity.Emissivity, c.cavity.Diffusity);
        FillTempPoints({{0, 1000}, {0.5L, 850}, {1, 1100}});
        SetConditions(c.kind, {c.params});
        SetWavelengths({0.5L, 3, 20});
        SetRun(rays, 1000, 0, c.tbg);
    }

    // The standard error of one run of `rays` rays, per result (EEiso at [0], EE at [1 + k]),
    // from the spread of single rays of the double tracer (every launch here starts with weight
    // 1, so a result is the mean of its rays' sums).
    static std::vector<Real> StandardErrors(const TCase& c, Real rays) {
        SetUpRun(c, rays);
        std::string message;
        EXPECT_TRUE(PrepareRun(message)) << message;
        Shared.CurVC = 1;
        const int sample = 10000;
        std::vector<Real> sum(kWavelengths + 2), sum2(kWavelengths + 2);
        for (int r = 0; r < sample; ++r) {
            EXPECT_TRUE(TraceRay(message)) << message;
            EXPECT_EQ(Ray.RayWeight, 1);
            for (int q = 0; q <= kWavelengths + 1; ++q) {
                const Real x = q == 0 ? Ray.RaySums[0][0] : Ray.RaySums[1][q - 1];
                sum[q] += x;
                sum2[q] += x * x;
            }
        }
        std::vector<Real> errors;
        for (int q = 0; q <= kWavelengths + 1; ++q) {
            const Real mean = sum[q] / sample;
            errors.push_back(std::sqrt((sum2[q] / sample - mean * mean) / rays));
        }
        return errors;
    }

    std::vector<Real> RunResults(const TCase& c, Real rays, bool extended) {
        SetUpRun(c, rays);
        RunOptions.Extended = extended;
        EXPECT_EQ(Run(), TRunOutcome::Completed) << Message;
        RunOptions.Extended = false;
        std::vector<Real> results{EEiso(1, 0)};
        for (long k = 0; k <= kWavelengths; ++k) results.push_back(EE(1, k));
        return results;
    }
};

TEST_F(TracerPrecisionTest, DoubleAndExtendedRunsAgreeWithinTheirStatisticalError) {
    // Rays per run: a few seconds for the six runs on two cores. The standard errors are about
    // 2e-4 to 1e-3 of results near 1; see the test's output.
    const Real rays = 100000;
    RunOptions.Threads = 0;  // every core
    const TCase cases[] = {
        {"diffuse cylinder, normal beam", DiffuseCylinder(), 0, {0, 0.4L}, 300},
        {"specular-diffuse cone, directional beam", ConeBottom(), 1, {6, 0.25L, 10}, 0},
        {"sphere of 100 segments, conical beam", Sphere100(), 2, {0, 2.5L, 20}, 500},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Real> sigma = StandardErrors(c, rays);
        const std::vector<Real> fast = RunResults(c, rays, false);
        const std::vector<Real> reference = RunResults(c, rays, true);
        for (size_t q = 0; q < fast.size(); ++q) {
            SCOPED_TRACE(q == 0 ? std::string("EEiso") : "EE k = " + std::to_string(q - 1));
            ASSERT_GT(sigma[q], 0);
            const Real deviation = (fast[q] - reference[q]) / sigma[q];
            std::printf("%s, result %zu: double %.9Lf, extended %.9Lf, sigma %.2Le, %+.3Lf sigma\n",
                        c.name, q, fast[q], reference[q], sigma[q], deviation);
            EXPECT_LT(std::fabs(deviation), 4);
            // The runs are of the same rays: they differ, but not by much.
            EXPECT_NE(fast[q], reference[q]);
        }
    }
}

}  // namespace
