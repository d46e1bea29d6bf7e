// Radiances at the edges of the arithmetic: what a run stores against Planck's law worked out by
// hand, where the ratios, their weights and their tails come near the ends of the range.
#include <cmath>

#include "PlanckLogs.h"
#include "RunFixture.h"

namespace {

class RadianceExtremesTest : public RunTest {};

// A ratio near e^-700 in a double lane, times a small weight (emissivity 1e-15, or 1 / H^2 of a
// far detector), falls below double's normal range; so does an extended lane's ratio of 1e-289 (a
// 10 K room makes the wavelength extended) times 1e-30. A ratio near e^700 times the weight of a
// near distant detector of a millimetre cavity (about 1e5) overflows. A wall seen once by every
// ray: EE is e B(wall) / B(Tref), the radiance temperature that of e B(wall) (the room adds
// nothing that shows), whatever weight the ray carries.
TEST_F(RadianceExtremesTest, AFaintFarOrNearSeenWallKeepsItsRadianceInTheDoubleTracer) {
    const Real lambda = 1;
    const struct {
        const char* name;
        Real tref, wall, room, e, size;  // size: the disc's radius
        uint8_t kind;
        std::vector<Real> condition;
    } cases[] = {
        {"emissivity 1e-15, beam", 3000, 20.6L, 0, 1e-15L, 1, 0, {0, 0.5L}},
        {"emissivity 1e-25, beam", 3000, 20.6L, 0, 1e-25L, 1, 0, {0, 0.5L}},
        {"black, detector at 1e8", 3000, 20.6L, 0, 1, 1, 3, {0, 0.3L, 1e8L}},
        {"black, detector at 1e12", 3000, 20.6L, 0, 1, 1, 3, {0, 0.3L, 1e12L}},
        {"emissivity 1e-30 in a 10 K room", 3000, 21.5L, 10, 1e-30L, 1, 0, {0, 0.5L}},
        {"hot wall, detector at 3 mm", 20.557L, 14388, 0, 1, 1e-3L, 3, {0, 3e-4L, 3e-3L}},
    };
    for (const bool extended : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (extended ? ", extended tracer" : ", double tracer"));
            RunOptions.Extended = extended;
            SetGeneratrix({{0, 0}, {0, c.size}}, c.e, 1);  // a flat disc: one hit per ray
            FillTempPoints({{0, c.wall}});
            SetConditions(c.kind, {c.condition});
            SetWavelengths({lambda});
            SetRun(20, c.tref, 0, c.room);
            ASSERT_EQ(Run(), TRunOutcome::Completed) << Message;
            const Real lnB = std::log(c.e) + LnPlanck(lambda, c.wall);
            EXPECT_NEAR(EE(1, 1) / std::exp(lnB - LnPlanck(lambda, c.tref)), 1, 1e-11L);
            const Real rt = TemperatureOfLnPlanck(lambda, lnB);
            EXPECT_NEAR(RT(1, 1), rt, 1e-9L * rt);
        }
}

// Faults: the ratio's tails (1 - e^-X) / (1 - e^-x), about e^676 for a 1e300 K wall or room at
// 0.01 um and e^-676 under a 1e300 K reference, are left out of the range decisions, so the ratio
// overflows (radiance temperature INF) or underflows (0): a black wall at 1e300 K under 132 K is
// left unscaled (engine/Radiance.cpp:136, overflowing at :248), a black wall at 131 K under
// 1e300 K too (underflowing at :254), and a room of 1e300 K reflected by a bottom at 266 K that
// set its block's scale first does not raise it (engine/Radiance.cpp:259, overflowing at :260).
TEST_F(RadianceExtremesTest, AWallOrRoomFarFromTheReferenceShowsItsRadianceTemperature) {
    const Real lambda = 0.01L;
    const struct {
        const char* name;
        Real tref, e, wall, room;  // a room at 0: no background
    } cases[] = {
        {"black wall at 1e300 K under 132 K", 132, 1, 1e300L, 0},
        {"black wall at 131 K under 1e300 K", 1e300L, 1, 131, 0},
        {"mirror bottom at 266 K seeing a 1e300 K room under 77 K", 77, 0.5L, 266, 1e300L},
        {"mirror bottom at 270 K seeing a 1e300 K room under 1 K", 1, 0.5L, 270, 1e300L},
        {"mirror bottom at 266 K seeing a 1e200 K room under 77 K", 77, 0.5L, 266, 1e200L},
    };
    for (const bool extended : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (extended ? ", extended tracer" : ", double tracer"));
            RunOptions.Extended = extended;
            SetMirrorBottomSeenAlongTheAxis(c.e, {{0, c.wall}}, {lambda}, 20, c.tref, c.room);
            ASSERT_EQ(Run(), TRunOutcome::Completed) << Message;
            const Real rt =
                TemperatureOfLnPlanck(lambda, LnMirroredRadiance(lambda, c.e, c.wall, c.room));
            EXPECT_NEAR(RT(1, 1), rt, 1e-9L * rt);
        }
}

// A detector just above a millimetre cavity weighs about 1e5, so a ray's many faint hits, each a
// ratio near e^700 times a weight that alone fits double, sum past double's range unless the
// double lanes count the ray's weights. The extended tracer, on the same rays, stores EE and the
// radiance temperature finite; the double tracer must agree.
TEST_F(RadianceExtremesTest, ADeepFaintCavitySeenFromJustAboveKeepsItsRadiance) {
    Real ee[2], rt[2];
    for (const bool extended : {false, true}) {
        SCOPED_TRACE(extended ? "extended tracer" : "double tracer");
        RunOptions.Extended = extended;
        SetGeneratrix({{0, 0}, {0, 1e-3L}, {0.2L, 1e-3L}}, 0.002L, 1);
        FillTempPoints({{0, 14388}});
        SetConditions(3, {{0, 3e-4L, 3e-3L}});
        SetWavelengths({1});
        SetRun(20, 20.557L);
        ASSERT_EQ(Run(), TRunOutcome::Completed) << Message;
        ee[extended] = EE(1, 1);
        rt[extended] = RT(1, 1);
    }
    ASSERT_TRUE(std::isfinite(ee[1]) && std::isfinite(rt[1]));
    EXPECT_NEAR(ee[0] / ee[1], 1, 1e-9L);
    EXPECT_NEAR(rt[0] / rt[1], 1, 1e-9L);
}

}  // namespace
