// Checks of the engine against physical truths that any correct tracer must reproduce.
#include <algorithm>
#include <cmath>

#include "PlanckLogs.h"
#include "RunFixture.h"

namespace {

class PhysicsTest : public RunTest {
protected:
    // EEiso of viewing condition 1 from rays traced one by one from `seed`, with its standard
    // error: the ratio of the rays' sums to their start weights (1 but for a distant detector),
    // whose variance is that of x - R w over the square of the weights' sum.
    struct TEstimate {
        Real Mean = 0, Sigma = 0;
    };
    static ::testing::AssertionResult Estimate(int rays, uint32_t seed, TEstimate& e) {
        std::string message;
        if (!PrepareRun(message)) return ::testing::AssertionFailure() << message;
        MTSeed(seed);
        Shared.CurVC = 1;
        Real sx = 0, sw = 0, sxx = 0, sxw = 0, sww = 0;
        for (int r = 0; r < rays; ++r) {
            if (!TraceRay(message)) return ::testing::AssertionFailure() << message;
            const Real x = Ray.RaySums[0][0], w = Ray.RayWeight;
            sx += x, sw += w, sxx += x * x, sxw += x * w, sww += w * w;
        }
        e.Mean = sx / sw;
        e.Sigma = std::sqrt((sxx - 2 * e.Mean * sxw + e.Mean * e.Mean * sww) / (sw * sw));
        return ::testing::AssertionSuccess();
    }
};

// A cylinder of radius 1 and depth 2, open at the top, every wall diffuse of emissivity 0.5.
const std::vector<TNode> kOpenCylinder = {{0, 0}, {0, 1}, {2, 1}};

// A cylinder of radius 1 and depth 4 with a flat bottom and an aperture of radius 0.5.
const std::vector<TNode> kStepCylinder = {{0, 0}, {0, 1}, {4, 1}, {4, 0.5L}};

TEST_F(PhysicsTest, BlackCavityIsABlackBodyForEveryKindOfCondition) {
    struct Case {
        uint8_t kind;
        std::vector<std::vector<Real>> conditions;
    };
    const Case cases[] = {
        {0, {{0, 0.4L}, {0.2L, 0.1L}}},
        {1, {{5, 0.2L, 10}, {4.5L, 0.1L, 0}}},
        {2, {{0, 6, 10}, {0.1L, 5, 20}}},
        {3, {{0, 0.2L, 3}, {0.1L, 0.3L, 0.5L}}},  // a distant and a near detector
        {4, {{0.5L, 2, 1, 2}, {0, 0, 0.5L, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        SetGeneratrix(kStepCylinder, 1, 0.7L);
        SetConditions(c.kind, c.conditions);
        SetWavelengths({0.5L, 5});
        SetRun(500, 1000);
        ASSERT_EQ(Run(), TRunOutcome::Completed) << Message;
        for (long v = 1; v <= 2; ++v) {
            for (long k = 0; k <= 2; ++k) {
                EXPECT_EQ(EEiso(v, k), 1) << "condition " << v << " wavelength " << k;
                EXPECT_EQ(EE(v, k), 1) << "condition " << v << " wavelength " << k;
            }
            EXPECT_EQ(RT(v, 0), 1000);
            EXPECT_EQ(Shared.RTResults[v][0][1], 0);  // only the non-isothermal row is written
        }
    }
}

TEST_F(PhysicsTest, FlatSpecularBottomSeenAlongTheAxisGivesItsEmissivity) {
    // Every ray meets the bottom once, is mirrored straight back out and picks up the background.
    struct Case {
        Real tbg, expectedEE;
    };
    const Case cases[] = {{0, 0.375L}, {1000, 1}};  // background at Tref fills up the rest
    for (const Case& c : cases) {
        SetMirrorBottomSeenAlongTheAxis(0.375L, {}, {0.5L, 2}, 2000, 1000, c.tbg);
        ASSERT_EQ(Run(), TRunOutcome::Completed) << Message;
        for (long k = 0; k <= 2; ++k) {
            EXPECT_EQ(EEiso(1, k), 0.375L) << k;
            EXPECT_EQ(EE(1, k), c.expectedEE) << k;
        }
    }
}

// A flat disc (one cavity row: start node on the axis, the rim in the same plane) is the simplest
// cavity of all: every ray that enters meets the disc once and leaves, so every kind of viewing
// condition gives the disc's own emissivity, specular or diffuse. The Normal and Right Conical
// launchers start their rays in the disc's plane (the cavity has no depth), and a Directional beam
// centred in that plane is taken back to it: the disc lies at distance 0 ahead of those rays.
TEST_F(PhysicsTest, FlatDiscGivesItsEmissivityForEveryKindOfCondition) {
    struct Case {
        uint8_t kind;
        std::vector<Real> condition;
    };
    const Case cases[] = {
        {0, {0, 0.5L}},         // a beam along the axis
        {0, {0.3L, 0.2L}},      // off the axis
        {1, {0, 0.3L, 20}},     // a tilted beam centred in the disc's plane
        {1, {0.5L, 0.3L, 20}},  // the same beam centred above it
        {2, {0, 5, 10}},        // rays from an apex on the axis
        {3, {0, 0.3L, 3}},      // a distant detector
        {3, {0, 0.3L, 0.5L}},   // a near one
        {4, {0.5L, 0, 0.5L, 1}},
    };
    const Real e = 0.4L;
    for (const Case& c : cases) {
        for (const Real diffusity : {Real(0), Real(1)}) {
            SCOPED_TRACE("kind " + std::to_string(c.kind) + ", first parameter " +
                         std::to_string(double(c.condition[0])) + ", diffusity " +
                         std::to_string(double(diffusity)));
            SetGeneratrix({{0, 0}, {0, 1}}, e, diffusity);
            SetConditions(c.kind, {c.condition});
            SetWavelengths({1, 10});
            SetRun(500, 1000);
            ASSERT_EQ(Run(), TRunOutcome::Completed) << Message;
            for (long k = 0; k <= 2; ++k) {
                EXPECT_NEAR(EEiso(1, k), e, 1e-12L) << "wavelength " << k;
                EXPECT_NEAR(EE(1, k), e, 1e-12L) << "wavelength " << k;
            }
        }
    }
}

// A wall that is nearly flat (a cone whose ends differ in z by a hair) sees what the flat disk it
// almost is sees: the bottom of the step cylinder, or the annular rim around its aperture, tilted
// by 1e-6, 1e-9 or 1e-12 over its radius. The cone's slope is then 1e9 and more, and a
// discriminant formed as b^2 - 4ac loses everything to cancellation (every ray passes through the
// bottom, EE 0). In double and in extended precision alike.
TEST_F(PhysicsTest, ANearlyFlatConeSeesWhatTheFlatDiskSees) {
    const int rays = 20000;
    const auto run = [&](const std::vector<TNode>& nodes) {
        SetGeneratrix(nodes, 0.3L, 0.5L);
        SetConditions(0, {{0, 0.4L}});
        SetWavelengths({1});
        SetRun(rays, 1000);
        EXPECT_EQ(Run(), TRunOutcome::Completed) << Message;
        return EEiso(1, 0);
    };
    for (const bool extended : {false, true}) {
        RunOptions.Extended = extended;
        const Real flat = run(kStepCylinder);
        // Each ray's sum lies in 0..1: its standard deviation is at most 0.5.
        const Real tolerance = 5 * std::sqrt(2.0L) * 0.5L / std::sqrt(Real(rays));
        const struct {
            Real value;
            const char* text;
        } tilts[] = {{1e-6L, "1e-6"}, {1e-9L, "1e-9"}, {1e-12L, "1e-12"}, {-1e-12L, "-1e-12"}};
        for (const auto& [tilt, text] : tilts) {
            SCOPED_TRACE(std::string(extended ? "extended" : "double") + ", tilt " + text);
            EXPECT_NEAR(run({{0, 0}, {tilt, 1}, {4, 1}, {4, 0.5L}}), flat, tolerance) << "bottom";
            EXPECT_NEAR(run({{0, 0}, {0, 1}, {4, 1}, {4 + tilt, 0.5L}}), flat, tolerance) << "rim";
        }
    }
}

// A specular cone of half-angle theta, open at the top, seen along its axis: every ray stays in
// its meridional plane, where the cone is a wedge of angle 2 theta. Unfolding the wedge, the ray
// goes straight on and meets the unfolded walls at the angles theta, 3 theta, 5 theta, ... below
// 180 degrees (seen from the apex), so every ray is reflected exactly that many times, wherever
// it enters, and gives 1 - (1 - e)^N. The beam stays narrow enough that every one of those
// crossings lies within the wall's length.
TEST_F(PhysicsTest, SpecularConeReflectsEveryAxialRayTheSameNumberOfTimes) {
    struct Case {
        Real thetaDegrees;
        int reflections;
    };
    const Case cases[] = {{40, 2}, {20, 4}, {13, 7}};
    const Real e = 0.3L;
    for (const Case& c : cases) {
        // Traced in double, and in extended precision.
        for (const bool extended : {false, true}) {
            SCOPED_TRACE(double(c.thetaDegrees));
            SCOPED_TRACE(extended ? "extended" : "double");
            RunOptions.Extended = extended;
            const Real depth = 1, rim = depth * std::tan(c.thetaDegrees * Pi / 180);
            SetGeneratrix({{0, 0}, {depth, rim}}, e, 0);
            SetConditions(0, {{0, 0.3L * rim}});
            SetWavelengths({1});
            SetRun(5000, 1000);
            ASSERT_EQ(Run(), TRunOutcome::Completed) << Message;
            const Real expected = 1 - std::pow(1 - e, c.reflections);
            for (long k = 0; k <= 1; ++k) {
                EXPECT_NEAR(EEiso(1, k), expected, 1e-14L) << k;
                EXPECT_NEAR(EE(1, k), expected, 1e-14L) << k;
            }
        }
    }
}

TEST_F(PhysicsTest, WallsAtTheReferenceTemperatureGiveTheIsothermalResult) {
    struct Case {
        const char* name;
        std::vector<std::pair<Real, Real>> points;
        Real tref;
        std::vector<Real> lambdas;
    };
    const Case cases[] = {
        {"two points at Tref", {{0, 700}, {1, 700}}, 700, {0.3L, 1, 8, 40}},
        {"no temperature points", {}, 700, {0.3L, 1, 8, 40}},
        // exp(c2 / (lambda T)) is far beyond the extended range here.
        {"1 K at 0.01 um", {}, 1, {0.01L, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetGeneratrix(kStepCylinder, 0.6L, 0.5L);
        SetSurface(1, 0.3L, 0.2L);
        FillTempPoints(c.points);
        SetConditions(0, {{0, 0.4L}});
        SetWavelengths(c.lambdas);
        SetRun(3000, c.tref);
        ASSERT_EQ(Run(), TRunOutcome::Completed) << Message;
        for (long k = 0; k <= static_cast<long>(c.lambdas.size()); ++k) {
            EXPECT_GT(EEiso(1, k), 0.3L);
            EXPECT_EQ(EE(1, k), EEiso(1, k)) << "wavelength " << k;
            EXPECT_TRUE(std::isfinite(RT(1, k)) && RT(1, k) > 0) << "wavelength " << k;
        }
    }
}

// A cold cavity in a warm room (a 77 K source under a 300 K background): the flat specular bottom
// seen along the axis reflects the background straight back, so the radiance leaving it is
// e B(Tref) + (1 - e) B(Tbg), and the radiance temperature is the temperature of that radiance,
// just below the room's. Likewise walls held at 300 K by their temperature points under a 77 K
// reference, without a background: e B(300 K). At 0.01 um EE, the radiance relative to B(77 K),
// is beyond the extended range (about e^13900): the radiance temperature must not be taken
// from it.
TEST_F(PhysicsTest, ColdCavityInAWarmRoomShowsTheRoomsRadianceTemperature) {
    const Real e = 0.375L, tref = 77, warm = 300;
    const std::vector<Real> lambdas = {0.01L, 0.1L, 1, 10};
    const struct {
        const char* name;
        Real tbg;
        std::vector<std::pair<Real, Real>> points;
        Real wallShare, roomShare;  // of B(Tref) and of B(300 K) in the radiance
    } cases[] = {
        {"warm background", warm, {}, e, 1 - e},
        {"warm walls", 0, {{0, warm}}, 0, e},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetMirrorBottomSeenAlongTheAxis(e, c.points, lambdas, 200, tref, c.tbg);
        ASSERT_EQ(Run(), TRunOutcome::Completed) << Message;
        for (size_t k = 1; k <= lambdas.size(); ++k) {
            // Planck's law without its constants, 1 / (exp(c2 / (lambda T)) - 1), in long double:
            // small enough here for the range, the 77 K term vanishing beside the warm one.
            const Real L = lambdas[k - 1] * 1e-6L;
            const auto planck = [&](Real t) { return 1 / std::expm1(RadiationC2 / (L * t)); };
            const Real mixed = c.wallShare * planck(tref) + c.roomShare * planck(warm);
            const Real expected = RadiationC2 / (L * std::log1p(1 / mixed));
            EXPECT_NEAR(RT(1, long(k)), expected, 1e-9L * expected)
                << "wavelength " << double(lambdas[k - 1]);
            EXPECT_GT(RT(1, long(k)), tref);
            EXPECT_LT(RT(1, long(k)), warm);
        }
    }
}

// The mirror of the cold cavity in a warm room: a hot reference over cold walls. At 0.01 um the
// radiance of a wall at 77 K is about e^-18700, below the extended range even relative to B(300 K)
// (e^-13900), and a wall at 1 K is below it up to 1 um. EE is then 0, the ratio rounded, but the
// radiance temperature is still that of the radiance leaving the bottom: black walls show their
// own temperature, and a specular bottom of emissivity 0.5 the temperature of the mean of its
// radiance and the room's it mirrors, the room warmer or colder than the walls.
TEST_F(PhysicsTest, HotReferenceOverColdWallsShowsTheWallsRadianceTemperature) {
    const std::vector<Real> lambdas = {0.01L, 0.1L, 1};
    const struct {
        const char* name;
        Real tref, e, wall, room;  // a room at 0: no background
    } cases[] = {
        {"black walls at 77 K under 300 K", 300, 1, 77, 0},
        {"black walls at 77 K under 3000 K", 3000, 1, 77, 0},
        {"black walls at 1 K under 77 K", 77, 1, 1, 0},
        {"black walls at 1 K under 300 K", 300, 1, 1, 0},
        {"black walls at 1 K under 3000 K", 3000, 1, 1, 0},
        {"mirror bottom at 77 K seeing a 77 K room under 300 K", 300, 0.5L, 77, 77},
        {"mirror bottom at 77 K seeing a 1 K room under 300 K", 300, 0.5L, 77, 1},
        {"mirror bottom at 1 K seeing a 77 K room under 300 K", 300, 0.5L, 1, 77},
        // The walls at the reference temperature, whose ratio of 1 is raised with the room's.
        {"mirror bottom at 300 K seeing a 1 K room under 300 K", 300, 0.5L, 300, 1},
    };
    for (const bool extended : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (extended ? ", extended tracer" : ", double tracer"));
            RunOptions.Extended = extended;
            SetMirrorBottomSeenAlongTheAxis(c.e, {{0, c.wall}}, lambdas, 50, c.tref, c.room);
            ASSERT_EQ(Run(), TRunOutcome::Completed) << Message;
            for (size_t k = 1; k <= lambdas.size(); ++k) {
                SCOPED_TRACE("wavelength " + std::to_string(double(lambdas[k - 1])));
                const Real lambda = lambdas[k - 1];
                const Real lnMixed = LnMirroredRadiance(lambda, c.e, c.wall, c.room);
                const Real expected = TemperatureOfLnPlanck(lambda, lnMixed);
                EXPECT_NEAR(RT(1, long(k)), expected, 1e-9L * expected);
                // EE, the radiance relative to B(Tref), where the extended range holds it.
                const Real lnEE = lnMixed - LnPlanck(lambda, c.tref);
                if (lnEE > -11000) {
                    EXPECT_NEAR(std::log(EE(1, long(k))), lnEE, 1e-9L * std::max<Real>(1, -lnEE));
                } else if (lnEE < -11500) {
                    EXPECT_EQ(EE(1, long(k)), 0);
                }
            }
        }
}

// A black bottom sees nothing but itself, whatever else the run holds: its radiance temperature
// is its own even where a hot room elsewhere in the run stretches the radiances picked up wider
// than the extended range (1 K beside 3000 K at 0.01 and 0.1 um), under a hot reference and
// under a reference at the bottom's own temperature, with either tracer; and so for a hot bottom
// beside a cold room.
TEST_F(PhysicsTest, ABlackBottomShowsItsOwnTemperatureBesideAHotRoom) {
    const std::vector<Real> lambdas = {0.01L, 0.1L, 1};
    const struct {
        const char* name;
        Real tref, wall, room;
    } cases[] = {
        {"1 K bottom, 3000 K room, under 300 K", 300, 1, 3000},
        {"1 K bottom, 3000 K room, under 1 K", 1, 1, 3000},
        {"77 K bottom, 3000 K room, under 3000 K", 3000, 77, 3000},
        {"3000 K bottom, 1 K room, under 1 K", 1, 3000, 1},
        {"3000 K bottom, 1 K room, under 300 K", 300, 3000, 1},
    };
    for (const bool extended : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (extended ? ", extended tracer" : ", double tracer"));
            RunOptions.Extended = extended;
            SetMirrorBottomSeenAlongTheAxis(1, {{0, c.wall}}, lambdas, 50, c.tref, c.room);
            ASSERT_EQ(Run(), TRunOutcome::Completed) << Message;
            for (size_t k = 1; k <= lambdas.size(); ++k)
                EXPECT_NEAR(RT(1, long(k)), c.wall, 1e-9L * c.wall)
                    << "wavelength " << double(lambdas[k - 1]);
        }
}

// Diffuse walls of emissivity e inside a sphere with a spherical-cap hole: the radiation a wall
// point reflects reaches the hole with the hole's share f of the sphere's area, so the effective
// emissivity is e / (1 - (1 - e)(1 - f)) wherever the first hit lands.
TEST_F(PhysicsTest, DiffuseSphereMatchesTheClosedForm) {
    const Real thetaMax = 120 * Pi / 180;  // the rim; the cap beyond it is the hole
    const std::vector<TNode> nodes = SphereNodes(100, 120);
    const Real e = 0.5L;
    const Real f = (1 + std::cos(thetaMax)) / 2;
    const Real expected = e / (1 - (1 - e) * (1 - f));

    SetGeneratrix(nodes, e, 1);
    SetConditions(0, {{0, 0.3L}});
    SetWavelengths({});
    SetRun(1, 1000);
    std::string message;
    ASSERT_TRUE(PrepareRun(message)) << message;
    const uint32_t seed = 31337;
    MTSeed(seed);
    Shared.CurVC = 1;
    const int rays = 30000;
    Real sum = 0, sum2 = 0;
    for (int r = 0; r < rays; ++r) {
        ASSERT_TRUE(TraceRay(message)) << message;
        const Real x = Ray.RaySums[0][0];
        sum += x;
        sum2 += x * x;
    }
    const Real mean = sum / rays;
    const Real sigma = std::sqrt((sum2 / rays - mean * mean) / rays);
    // Five standard errors of the estimate, plus an allowance for the 100-segment profile, whose
    // chords lie up to R (dtheta)^2 / 8 (about 6e-5 R) inside the sphere and so change slightly
    // how much of the hole each wall point sees.
    EXPECT_NEAR(mean, expected, 5 * sigma + 3e-4L)
        << "seed " << seed << ", sigma " << double(sigma);

    // The same number of rays through the run loop on eight threads, from streams of their own.
    RunOptions.Threads = 8;
    RunOptions.Seed = seed;
    SetRun(rays, 1000);
    ASSERT_EQ(Run(), TRunOutcome::Completed) << Message;
    EXPECT_NEAR(EEiso(1, 0), expected, 5 * sigma + 3e-4L)
        << "seed " << seed << ", sigma " << double(sigma);
}

// A detector of radius 3 above the open cylinder. Near the aperture (H / Ra <= 2) each ray's
// detector point is drawn with its direction, so each point counts by how much of the aperture it
// sees, as the distant detector's aiming with weights cos^2 / d^2 counts it: at H = 1 the result
// is the flux-weighted 0.8157 (an independent tracer), and at H = 2, the last near detector, it
// agrees with the first distant one just above.
TEST_F(PhysicsTest, NearDetectorAgreesWithTheDistantDetectorsAiming) {
    const uint32_t seed = 4242;
    const int rays = 40000;
    auto estimate = [&](Real h) {
        SetGeneratrix(kOpenCylinder, 0.5L, 1);
        SetConditions(3, {{0, 3, h}});
        SetWavelengths({});
        SetRun(1, 1000);
        TEstimate e;
        EXPECT_TRUE(Estimate(rays, seed, e));
        return e;
    };
    const TEstimate h1 = estimate(1);
    EXPECT_NEAR(h1.Mean, 0.8157L, 4 * h1.Sigma + 5e-4L)
        << "seed " << seed << ", sigma " << double(h1.Sigma);

    const TEstimate nearest = estimate(2), distant = estimate(2 + 1e-7L);
    const Real sigma = std::hypot(nearest.Sigma, distant.Sigma);
    EXPECT_NEAR(nearest.Mean, distant.Mean, 4 * sigma)
        << "seed " << seed << ", sigma " << double(sigma) << ", near " << double(nearest.Mean)
        << ", distant " << double(distant.Mean);
}

// A Directional beam centred in the aperture plane: at b = 0 (taken as 1e-6 degrees) half its
// disk starts a hair below the plane, through which it came. It runs to its end and sees what a
// Normal beam of the same radius sees.
TEST_F(PhysicsTest, DirectionalBeamCentredInTheApertureAgreesWithANormalBeam) {
    const uint32_t seed = 777;
    const int rays = 40000;
    TEstimate e[2];
    const std::vector<Real> conditions[2] = {{0, 0.5L}, {2, 0.5L, 0}};
    for (uint8_t kind : {0, 1}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        SetGeneratrix(kOpenCylinder, 0.5L, 1);
        SetConditions(kind, {conditions[kind]});
        SetWavelengths({});
        SetRun(1, 1000);
        ASSERT_TRUE(Estimate(rays, seed + kind, e[kind]));
    }
    const Real sigma = std::hypot(e[0].Sigma, e[1].Sigma);
    EXPECT_NEAR(e[0].Mean, e[1].Mean, 4 * sigma) << "seed " << seed << ", sigma " << double(sigma);

    // The same through the run loop, to its end.
    SetRun(2000, 1000);
    ASSERT_EQ(Run(), TRunOutcome::Completed) << Message;
    EXPECT_NEAR(EEiso(1, 0), e[0].Mean, 4 * sigma + 5 * e[0].Sigma * std::sqrt(20.0L));
}

// Walls at a reference with no exact double (4.2 K, 0.3 K, 20.3 K) give the isothermal result
// with the double tracer too, however the walls take it (the reference, one point, both ends of
// a gradient): a wall temperature rounded to double and set against the extended reference is
// 1.4e-11 off at 0.01 um and 4.2 K, and more the colder.
TEST_F(PhysicsTest, WallsAtAColdReferenceGiveTheIsothermalResultWithTheDoubleTracer) {
    const std::vector<Real> lambdas = {0.01L, 0.1L};
    for (const Real t : {4.2L, 0.3L, 20.3L})
        for (const int points : {0, 1, 2}) {
            SCOPED_TRACE(::testing::Message()
                         << double(t) << " K, " << points << " temperature points");
            SetGeneratrix(kOpenCylinder, 0.5L, 1);
            std::vector<std::pair<Real, Real>> at = {{0, t}, {1, t}};
            at.resize(points);
            FillTempPoints(at);
            SetConditions(0, {{0, 0.9L}});
            SetWavelengths(lambdas);
            SetRun(500, t);
            ASSERT_EQ(Run(), TRunOutcome::Completed) << Message;
            for (long k = 1; k <= 2; ++k)
                EXPECT_NEAR(EE(1, k), EEiso(1, k), 1e-12L * EEiso(1, k))
                    << "wavelength " << double(lambdas[k - 1]);
        }
}

// A black wall shows its own radiance temperature beside a reference far colder or far hotter.
// c2 / (lambda Tref) is huge beside the wall's exponent under a far colder reference, and its
// logarithm's sum cancels down to nothing beside a far hotter wall: formed together they gave
// 2075714 K for a 300 K wall under 1e-20 K at 0.01 um, and INF for a 1e40 K wall.
TEST_F(PhysicsTest, ABlackWallShowsItsOwnTemperatureUnderAFarColderOrHotterReference) {
    const std::vector<Real> lambdas = {0.01L, 1, 1000};
    const struct {
        Real tref, wall;
    } cases[] = {{1e-12L, 300}, {1e-20L, 300}, {1e-300L, 300},
                 {300, 1e20L},  {300, 1e40L},  {300, 1e300L}};
    for (const bool extended : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << "Tref " << double(c.tref) << " K, wall " << double(c.wall) << " K"
                         << (extended ? ", extended tracer" : ", double tracer"));
            RunOptions.Extended = extended;
            SetGeneratrix(kOpenCylinder, 1, 1);
            FillTempPoints({{0, c.wall}});
            SetConditions(0, {{0, 0.9L}});
            SetWavelengths(lambdas);
            SetRun(20, c.tref);
            ASSERT_EQ(Run(), TRunOutcome::Completed) << Message;
            for (long k = 1; k <= 3; ++k)
                EXPECT_NEAR(RT(1, k), c.wall, 1e-9L * c.wall)
                    << "wavelength " << double(lambdas[k - 1]);
        }
}

// A black wall at 77 K under a reference of 1e100 K and more shows 77 K: its ratio (e^-868 at
// 1 um) lies below double's range, so the wavelength must not go to the double lanes.
TEST_F(PhysicsTest, ABlackWallShowsItsOwnTemperatureUnderAFarHotterReference) {
    const std::vector<Real> lambdas = {0.3L, 1, 3};
    for (const Real tref : {1e300L, 1e200L, 1e100L}) {
        SCOPED_TRACE(::testing::Message() << "Tref " << double(tref) << " K");
        SetGeneratrix(kOpenCylinder, 1, 1);
        FillTempPoints({{0, 77}});
        SetConditions(0, {{0, 0.9L}});
        SetWavelengths(lambdas);
        SetRun(20, tref);
        ASSERT_EQ(Run(), TRunOutcome::Completed) << Message;
        for (long k = 1; k <= 3; ++k)
            EXPECT_NEAR(RT(1, k), 77, 77e-9L) << "wavelength " << double(lambdas[k - 1]);
    }
}

}  // namespace
