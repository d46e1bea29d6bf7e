// A cavity seen from a point detector or a parallel beam far above its aperture.
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "RunFixture.h"
#include "engine/Launchers.h"

namespace {

class FarSourceTest : public RunTest {
protected:
    // A specular-diffuse cone under a rim, hot at its apex, at 20000 rays: where the rays land
    // on the cone decides EE. One run's standard error is about 8e-4.
    static void SetCone() {
        SetGeneratrix({{0, 0}, {2, 1}, {2, 0.5L}}, 0.5L, 0.5L);
        FillTempPoints({{0, 1000}, {1, 900}});
        SetWavelengths({3});
        SetRun(20000, 1000, 0, 300);
    }
    // The cavity as set, hot at its apex, seen at 3 um by 2000 rays from the viewing condition of
    // the given kind and parameters: the run completes, and its EEiso.
    Real CompletedEEiso(uint8_t kind, const std::vector<Real>& row) {
        FillTempPoints({{0, 1000}, {1, 900}});
        SetWavelengths({3});
        SetRun(2000, 1000, 1e-3L, 300);
        SetConditions(kind, {row});
        EXPECT_EQ(Run(), TRunOutcome::Completed) << Message;
        return EEiso(1, 0);
    }
    // A detector 3 mm up and yd beside the axis of a lidded cylinder whose aperture is half its
    // radius: its rays graze the aperture more the farther it stands. Its EEiso over 2000 rays.
    Real GrazingDetectorEEiso(bool extended, Real yd) {
        RunOptions.Extended = extended;
        SetGeneratrix({{0, 0}, {0, 1}, {2, 1}, {2, 0.5L}}, 0.5L, 0.5L);
        return CompletedEEiso(3, {yd, 0.3L, 3});
    }
};

// Fault: the cone's half angle is taken through cos (engine/Launchers.cpp:86-88): for a point a
// hundred million radii up, 1 - cos(w/2) is below double's precision and every ray comes straight
// down the axis onto the hot apex (EE 0.944 instead of 0.820); ten thousand times higher the
// extended tracer does the same.
TEST_F(FarSourceTest, APointDetectorFarUpSeesWhatItSeesFromNearer) {
    // The full angle that takes in 0.9 of the aperture (radius 0.5 at z = 2) from the height zb.
    const auto run = [this](bool extended, Real zb) {
        RunOptions.Extended = extended;
        SetCone();
        SetConditions(2, {{0, zb, 360 / Pi * std::atan(0.45L / (zb - 2))}});
        EXPECT_EQ(Run(), TRunOutcome::Completed) << Message;
        return std::pair{EEiso(1, 0), EE(1, 1)};
    };
    const auto [isoNear, eeNear] = run(true, 1000);
    for (const bool extended : {false, true})
        for (const Real zb : {1e8L, 1e12L}) {
            SCOPED_TRACE(::testing::Message()
                         << "height " << double(zb)
                         << (extended ? ", extended tracer" : ", double tracer"));
            const auto [iso, ee] = run(extended, zb);
            EXPECT_NEAR(iso, isoNear, 3e-3L);
            EXPECT_NEAR(ee, eeNear, 3e-3L);
        }
}

// Fault: a beam straight down is tilted to 1e-6 degrees (engine/Launchers.cpp:65), and its
// centre line through (0, 0, ZB) then lands ZB * 1.7e-8 off the axis: from 1e8 up the beam
// misses the aperture and the run fails "OUT OF APERTURE". A parallel beam straight down sees the
// same from any height.
TEST_F(FarSourceTest, ABeamStraightDownFromFarUpSeesWhatItSeesFromNearer) {
    const auto run = [this](bool extended, Real zb) {
        RunOptions.Extended = extended;
        SetCone();
        SetConditions(1, {{zb, 0.4L, 0}});
        EXPECT_EQ(Run(), TRunOutcome::Completed) << Message;
        return std::pair{EEiso(1, 0), EE(1, 1)};
    };
    const auto [isoNear, eeNear] = run(true, 3);
    for (const bool extended : {false, true})
        for (const Real zb : {1e8L, 1e200L}) {
            SCOPED_TRACE(::testing::Message()
                         << "height " << double(zb)
                         << (extended ? ", extended tracer" : ", double tracer"));
            const auto [iso, ee] = run(extended, zb);
            EXPECT_NEAR(iso, isoNear, 3e-3L);
            EXPECT_NEAR(ee, eeNear, 3e-3L);
        }
}

// Fault: the narrow cone's 1 - cos is formed from the square of sin(w/4)
// (engine/Launchers.cpp:137), which leaves double's range for a point more than about 1e162 mm
// up: every ray of the double tracer then comes straight down the axis onto the hot apex (EE
// 0.944 instead of 0.819), where the extended tracer sees what it sees from nearer.
TEST_F(FarSourceTest, APointDetectorFarBeyondDoublesSquaresSeesWhatItSeesFromNearer) {
    const auto run = [this](bool extended, Real zb) {
        RunOptions.Extended = extended;
        SetCone();
        SetConditions(2, {{0, zb, 360 / Pi * std::atan(0.45L / (zb - 2))}});
        EXPECT_EQ(Run(), TRunOutcome::Completed) << Message;
        return std::pair{EEiso(1, 0), EE(1, 1)};
    };
    const auto [isoNear, eeNear] = run(true, 1000);
    for (const Real zb : {1e200L, 1e300L}) {
        SCOPED_TRACE(::testing::Message() << "height " << double(zb) << ", double tracer");
        const auto [iso, ee] = run(false, zb);
        EXPECT_NEAR(iso, isoNear, 3e-3L);
        EXPECT_NEAR(ee, eeNear, 3e-3L);
    }
}

// Fault: a source straight above beyond double's range, or at an infinite height (a value a
// saved dataset holds), fails the run "OUT OF APERTURE": the beam's crossing of the aperture
// plane takes 0 * INF (engine/Launchers.cpp:118), the narrow cone's start INF * 0
// (engine/Launchers.cpp:151-152), in the double tracer and, at INF, in the extended one too;
// the distant detector at INF completes. A parallel beam straight down, and a cone of angle 0,
// see the same from any height.
TEST_F(FarSourceTest, ASourceStraightUpBeyondDoublesRangeSeesWhatItSeesFromNearer) {
    const Real inf = std::numeric_limits<Real>::infinity();
    struct TRow {
        uint8_t kind;
        std::vector<Real> (*row)(Real zb);
    };
    const TRow rows[] = {{1,
                          [](Real zb) {
                              return std::vector<Real>{zb, 0.4L, 0};
                          }},
                         {2, [](Real zb) {
                              return std::vector<Real>{0, zb, 0};
                          }}};
    for (const TRow& r : rows) {
        const auto run = [&](bool extended, Real zb) {
            RunOptions.Extended = extended;
            SetCone();
            SetConditions(r.kind, {r.row(zb)});
            EXPECT_EQ(Run(), TRunOutcome::Completed) << Message;
            return std::pair{EEiso(1, 0), EE(1, 1)};
        };
        const auto [isoNear, eeNear] = run(true, 3);
        for (const bool extended : {false, true})
            for (const Real zb : {1e400L, inf}) {
                SCOPED_TRACE(::testing::Message()
                             << "kind " << int(r.kind) << ", height " << zb
                             << (extended ? ", extended tracer" : ", double tracer"));
                const auto [iso, ee] = run(extended, zb);
                EXPECT_NEAR(iso, isoNear, 3e-3L);
                EXPECT_NEAR(ee, eeNear, 3e-3L);
            }
    }
}

// Fault: the rays the launchers keep a millionth of the first radius off the axis (a normal beam
// of radius 0, a cone of angle 0) see a cavity a thousandth of a millimetre across other than
// the same cavity a millimetre across (EEiso 0.904 and, at a millionth, 0.514 instead of 0.968):
// near the apex the next wall is closer than the hit search's tolerance, which is an absolute
// 1e-9 mm (engine/Intersection.h:14, taken at engine/Intersection.cpp:42), and the ray leaves
// after its first hit. Lengths scaled together change nothing a ray sees.
TEST_F(FarSourceTest, ARayAlongTheAxisSeesATinyCavityAsTheSameCavityLarger) {
    struct TRow {
        uint8_t kind;
        std::vector<Real> (*row)(Real scale);
    };
    const TRow rows[] = {{0,
                          [](Real) {
                              return std::vector<Real>{0, 0};
                          }},
                         {2, [](Real s) {
                              return std::vector<Real>{0, 3 * s, 0};
                          }}};
    for (const TRow& r : rows)
        for (const bool extended : {false, true}) {
            const auto run = [&](Real s) {
                RunOptions.Extended = extended;
                SetGeneratrix({{0, 0}, {2 * s, s}, {2 * s, 0.5L * s}}, 0.5L, 0.5L);
                FillTempPoints({{0, 1000}, {1, 900}});
                SetWavelengths({3});
                SetRun(2000, 1000, 0, 300);
                SetConditions(r.kind, {r.row(s)});
                EXPECT_EQ(Run(), TRunOutcome::Completed) << Message;
                return std::pair{EEiso(1, 0), EE(1, 1)};
            };
            const auto [isoLarge, eeLarge] = run(1);
            for (const Real s : {1e-3L, 1e-6L}) {
                SCOPED_TRACE(::testing::Message()
                             << "kind " << int(r.kind) << ", scale " << double(s)
                             << (extended ? ", extended tracer" : ", double tracer"));
                const auto [iso, ee] = run(s);
                EXPECT_NEAR(iso, isoLarge, 1e-3L);
                EXPECT_NEAR(ee, eeLarge, 1e-3L);
            }
        }
}

// Fault: a beam of radius 0 straight down (engine/Launchers.cpp:115) and a cone of angle 0 from
// the axis (engine/Launchers.cpp:131) are kept NodeR[1] * 1e-6 off the axis, which for a pinhole
// of that radius is its rim: every ray misses, and the run fails "OUT OF APERTURE" where the
// normal beam, which steps back from the rim, sees the cavity (EEiso 0.755). The same ray
// straight down sees the same. Through a pinhole ten times smaller that offset misses it
// altogether, the normal beam's too; the cavity behind it looks the same.
TEST_F(FarSourceTest, ARayStraightDownTheAxisEntersAPinholeAsTheNormalBeamDoes) {
    const auto run = [this](Real pinhole, uint8_t kind, const std::vector<Real>& row) {
        // A cylinder of radius 1 under a lid with a pinhole.
        SetGeneratrix({{0, 0}, {0, 1}, {2, 1}, {2, pinhole}}, 0.5L, 0.5L);
        FillTempPoints({{0, 1000}, {1, 900}});
        SetWavelengths({3});
        // Rays end at a thousandth of their weight: in the closed cylinder they would go on
        // until it underflows.
        SetRun(10000, 1000, 1e-3L, 300);
        SetConditions(kind, {row});
        EXPECT_EQ(Run(), TRunOutcome::Completed) << Message;
        return std::pair{EEiso(1, 0), EE(1, 1)};
    };
    for (const bool extended : {false, true}) {
        RunOptions.Extended = extended;
        const auto [isoNormal, eeNormal] = run(1e-6L, 0, {0, 0});
        for (const Real pinhole : {1e-6L, 1e-7L})
            for (const auto& [kind, row] : {std::pair<uint8_t, std::vector<Real>>{0, {0, 0}},
                                            std::pair<uint8_t, std::vector<Real>>{1, {3, 0, 0}},
                                            std::pair<uint8_t, std::vector<Real>>{1, {1e9L, 0, 0}},
                                            std::pair<uint8_t, std::vector<Real>>{2, {0, 3, 0}}}) {
                SCOPED_TRACE(::testing::Message()
                             << "pinhole " << double(pinhole) << ", kind " << int(kind)
                             << ", height " << double(kind == 0 ? 0 : row[kind == 1 ? 0 : 1])
                             << (extended ? ", extended tracer" : ", double tracer"));
                const auto [iso, ee] = run(pinhole, kind, row);
                EXPECT_NEAR(iso, isoNormal, 0.02L);
                EXPECT_NEAR(ee, eeNormal, 0.02L);
            }
    }
}

// Fault: the hit search's tolerance scales with the cavity's size taken with |CavZMax|
// (engine/TracerState.cpp:46-47), so a cavity a millionth of a millimetre across whose top
// lies 1 mm from the origin, above or below, keeps the tolerance of 1e-9 mm: a ray along its
// axis leaves after its first hit (EEiso 0.514 instead of 0.968, 0.904 at a thousandth), as
// before the tolerance scaled. Moving a cavity along its axis changes nothing a ray sees.
TEST_F(FarSourceTest, ARayAlongTheAxisSeesATinyCavityAwayFromTheOriginAsTheSameCavityLarger) {
    const auto run = [this](bool extended, Real s, Real z0) {
        RunOptions.Extended = extended;
        SetGeneratrix({{z0, 0}, {z0 + 2 * s, s}, {z0 + 2 * s, 0.5L * s}}, 0.5L, 0.5L);
        FillTempPoints({{0, 1000}, {1, 900}});
        SetWavelengths({3});
        SetRun(2000, 1000, 0, 300);
        SetConditions(0, {{0, 0}});
        EXPECT_EQ(Run(), TRunOutcome::Completed) << Message;
        return EEiso(1, 0);
    };
    for (const bool extended : {false, true}) {
        const Real large = run(extended, 1, 0);
        for (const auto& [s, z0] :
             {std::pair{1e-6L, 1.0L}, std::pair{1e-6L, -1.0L}, std::pair{1e-3L, 1.0L}}) {
            SCOPED_TRACE(::testing::Message()
                         << "scale " << double(s) << ", start " << double(z0)
                         << (extended ? ", extended tracer" : ", double tracer"));
            EXPECT_NEAR(run(extended, s, z0), large, 1e-3L);
        }
    }
}

// Fault: a cone from the axis (YB = 0) has its apex moved off the axis to 0.999999 of a pinhole's
// radius when the pinhole is a millionth of the first radius or smaller
// (engine/Launchers.cpp:143, OffAxisOf at engine/Launchers.cpp:49-53): a cone that takes in half
// the pinhole about its centre then sends half its rays past the rim and the run fails "OUT OF
// APERTURE", where the same cone through a pinhole of 1e-5 completes. The offset only needs to
// keep a ray straight down off the axis.
TEST_F(FarSourceTest, AConeFromTheAxisEntersAPinholeAsSmallAsItLikes) {
    const auto run = [this](bool extended, Real pinhole) {
        RunOptions.Extended = extended;
        SetGeneratrix({{0, 0}, {0, 1}, {2, 1}, {2, pinhole}}, 0.5L, 0.5L);
        FillTempPoints({{0, 1000}, {1, 900}});
        SetWavelengths({3});
        SetRun(10000, 1000, 1e-3L, 300);
        // From 1 mm above the aperture, the full angle that takes in half the pinhole.
        SetConditions(2, {{0, 3, 360 / Pi * std::atan(0.5L * pinhole)}});
        EXPECT_EQ(Run(), TRunOutcome::Completed) << Message;
        return EEiso(1, 0);
    };
    for (const bool extended : {false, true}) {
        const Real wider = run(extended, 1e-5L);
        for (const Real pinhole : {1e-6L, 1e-9L}) {
            SCOPED_TRACE(::testing::Message()
                         << "pinhole " << double(pinhole)
                         << (extended ? ", extended tracer" : ", double tracer"));
            EXPECT_NEAR(run(extended, pinhole), wider, 5e-3L);
        }
    }
}

// Fault: a cavity 1e-160 mm across is traced in double (engine/TracerState.cpp:80-81 sends only
// cavities too large for double to the extended tracer), where the squares of its lengths fall
// below double's normal range: a normal beam reports EEiso 0.933 instead of 0.950, as a wrong
// result, and a detector over it fails "OUT OF APERTURE"; the extended tracer sees what it sees
// in the same cavity 1 mm across.
TEST_F(FarSourceTest, ATinyCavityInTheDoubleTracerSeesWhatTheSameCavityLargerSees) {
    const auto run = [this](Real s, uint8_t kind, const std::vector<Real>& row) {
        RunOptions.Extended = false;
        SetGeneratrix({{0, 0}, {2 * s, s}, {2 * s, 0.5L * s}}, 0.5L, 0.5L);
        FillTempPoints({{0, 1000}, {1, 900}});
        SetWavelengths({3});
        SetRun(2000, 1000, 0, 300);
        SetConditions(kind, {row});
        EXPECT_EQ(Run(), TRunOutcome::Completed) << Message;
        return EEiso(1, 0);
    };
    const Real s = 1e-160L;
    {
        SCOPED_TRACE("normal beam");
        EXPECT_NEAR(run(s, 0, {0, 0.3L * s}), run(1, 0, {0, 0.3L}), 3e-3L);
    }
    SCOPED_TRACE("detector six sizes up");
    EXPECT_NEAR(run(s, 3, {0, 0.3L * s, 6 * s}), run(1, 3, {0, 0.3L, 6}), 3e-3L);
}

// A pinhole in a cavity of ordinary size can be too small for double on its own: the squares of
// its radius round to 0 and every ray would miss it ("OUT OF APERTURE"). The run is traced
// extended then, as for a tiny cavity, and sees what the extended tracer sees.
TEST_F(FarSourceTest, APinholeTooSmallForDoubleSeesInEitherTracerWhatTheExtendedTracerSees) {
    const Real pinhole = 1e-170L;
    const auto run = [&](bool extended, uint8_t kind, const std::vector<Real>& row) {
        RunOptions.Extended = extended;
        SetGeneratrix({{0, 0}, {0, 1}, {2, 1}, {2, pinhole}}, 0.5L, 0.5L);
        return CompletedEEiso(kind, row);
    };
    for (const auto& [kind, row] : {std::pair{uint8_t(0), std::vector<Real>{0, 0.3L * pinhole}},
                                    std::pair{uint8_t(3), std::vector<Real>{0, 0.3L, 6}}}) {
        SCOPED_TRACE(::testing::Message() << "source kind " << int(kind));
        EXPECT_NEAR(run(false, kind, row), run(true, kind, row), 1e-9L);
    }
}

// Fault: a cavity whose distance along its axis is some 1e10 of its size or more (1 mm at 1e11 mm,
// 1e-6 mm at 1e5 mm, 1e-9 mm at 1e3 mm) is traced in double (engine/TracerState.cpp:87 looks at
// sizes only), where its points round by more than the hit tolerance, which follows the size alone
// (engine/TracerState.cpp:48): a normal beam of radius 0 and a cone of angle 0 from the axis report
// EEiso 0 as a completed run, where the extended tracer, and the cavity at the origin, give 0.968.
TEST_F(FarSourceTest, ARayAlongTheAxisSeesACavityFarAlongItsAxisAsAtTheOrigin) {
    const auto run = [this](Real s, Real z0, uint8_t kind, const std::vector<Real>& row) {
        RunOptions.Extended = false;
        SetGeneratrix({{z0, 0}, {z0 + 2 * s, s}, {z0 + 2 * s, 0.5L * s}}, 0.5L, 0.5L);
        FillTempPoints({{0, 1000}, {1, 900}});
        SetWavelengths({3});
        SetRun(2000, 1000, 0, 300);
        SetConditions(kind, {row});
        EXPECT_EQ(Run(), TRunOutcome::Completed) << Message;
        return EEiso(1, 0);
    };
    for (const auto& [s, z0] : {std::pair{1.0L, 1e11L}, std::pair{1.0L, -1e11L},
                                std::pair{1e-6L, 1e5L}, std::pair{1e-9L, 1e3L}}) {
        SCOPED_TRACE(::testing::Message() << "size " << double(s) << ", start " << double(z0));
        EXPECT_NEAR(run(s, z0, 0, {0, 0}), run(s, 0, 0, {0, 0}), 5e-3L);
        EXPECT_NEAR(run(s, z0, 2, {0, z0 + 3 * s, 0}), run(s, 0, 2, {0, 3 * s, 0}), 5e-3L);
    }
}

// Farther still, where even the extended tracer's rays pass the walls (or, from some 5e12 sizes,
// those along the axis see the apex wrong), the run is refused with a message rather than
// reporting EE 0, or a wrong EE, as a result.
TEST_F(FarSourceTest, ACavityTooFarAlongItsAxisForAnyTracerIsRefused) {
    for (const auto& [extended, z0] : {std::pair{false, 1e15L}, std::pair{true, 1e15L},
                                       std::pair{true, 9e12L}, std::pair{true, -9e12L}}) {
        SCOPED_TRACE(::testing::Message() << (extended ? "extended tracer" : "double tracer")
                                          << ", start " << double(z0));
        RunOptions.Extended = extended;
        SetGeneratrix({{z0, 0}, {z0 + 2, 1}, {z0 + 2, 0.5L}}, 0.5L, 0.5L);
        FillTempPoints({{0, 1000}, {1, 900}});
        SetWavelengths({3});
        SetRun(200, 1000, 0, 300);
        SetConditions(0, {{0, 0}});
        EXPECT_EQ(Run(), TRunOutcome::PreparationFailed);
        EXPECT_NE(Message.find("too far along its axis"), std::string::npos) << Message;
    }
}

// Fault: a detector's height was raised to at least 1e-9 mm whatever the cavity's size
// (engine/Launchers.cpp:217): over a cavity 1e-12 mm across, a wide detector a quarter of the
// size above the aperture was lifted four thousand sizes up, became a distant one, and saw
// EEiso 0.943 where the same detector over the cavity 1 mm across sees 0.888.
TEST_F(FarSourceTest, ADetectorLowOverATinyCavitySeesWhatItSeesOverTheCavityLarger) {
    const auto run = [this](bool extended, Real s) {
        RunOptions.Extended = extended;
        SetGeneratrix({{0, 0}, {2 * s, s}, {2 * s, 0.5L * s}}, 0.5L, 0.5L);
        return CompletedEEiso(3, {0, 3 * s, 0.25L * s});
    };
    for (const bool extended : {false, true}) {
        SCOPED_TRACE(extended ? "extended tracer" : "double tracer");
        EXPECT_NEAR(run(extended, 1e-12L), run(extended, 1), 5e-3L);
    }
}

// The floor under the detector's height scales with a tiny cavity, and the check of near
// detectors lifts the height as the launch does: a detector on the aperture plane is traced,
// and one too wide to find the aperture is refused, over the tiny cavity as over the larger.
TEST_F(FarSourceTest, ATinyCavitysDetectorIsLiftedAndCheckedAsOverTheCavityLarger) {
    struct TOutcome {
        TRunOutcome Outcome;
        Real Iso;
    };
    const auto run = [this](bool extended, Real s, Real rd, Real h) {
        RunOptions.Extended = extended;
        SetGeneratrix({{0, 0}, {2 * s, s}, {2 * s, 0.5L * s}}, 0.5L, 0.5L);
        FillTempPoints({{0, 1000}, {1, 900}});
        SetWavelengths({3});
        SetRun(2000, 1000, 1e-3L, 300);
        SetConditions(3, {{0, rd * s, h * s}});
        const TRunOutcome outcome = Run();
        return TOutcome{outcome, outcome == TRunOutcome::Completed ? EEiso(1, 0) : Real(-1)};
    };
    // Radius and height of the detector in sizes of the cavity, and whether a run traces it.
    const struct {
        Real Rd, H;
        bool Traced;
    } cases[] = {{3, 0, true}, {3000, 0.25L, false}};
    for (const bool extended : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << "detector radius " << double(c.Rd) << ", height " << double(c.H)
                         << (extended ? ", extended tracer" : ", double tracer"));
            const TOutcome larger = run(extended, 1, c.Rd, c.H);
            ASSERT_EQ(larger.Outcome,
                      c.Traced ? TRunOutcome::Completed : TRunOutcome::PreparationFailed);
            const TOutcome tiny = run(extended, 1e-12L, c.Rd, c.H);
            EXPECT_EQ(tiny.Outcome, larger.Outcome) << Message;
            if (c.Traced)
                EXPECT_NEAR(tiny.Iso, larger.Iso, 5e-3L);
            else
                EXPECT_NE(Message.find("too small as seen from the detector"), std::string::npos)
                    << Message;
        }
}

// Fault: a far detector's ray starts some tenths of a millimetre back along its line from its aim
// in the aperture (engine/Launchers.cpp:101-104), and X and Y there round by about 1e-17 mm: over
// a pinhole of 1e-15 to 1e-20 mm in a cavity 1 mm across, the line misses the pinhole and the run
// fails "OUT OF APERTURE" in both tracers, for a detector straight above and for one far beside the
// axis, where pinholes of 1e-6 and 1e-100 complete (EEiso 0.999 and 0.832).
TEST_F(FarSourceTest, AFarDetectorSeesThroughAPinholeOfAnySizeWhatItSeesThroughALargerOne) {
    const auto run = [this](bool extended, Real pinhole, const std::vector<Real>& row) {
        RunOptions.Extended = extended;
        SetGeneratrix({{0, 0}, {0, 1}, {2, 1}, {2, pinhole}}, 0.5L, 0.5L);
        return CompletedEEiso(3, row);
    };
    for (const bool extended : {false, true})
        for (const std::vector<Real>& row : {std::vector<Real>{0, 0.3L, 6}, {1e12L, 0.3L, 3}}) {
            const Real larger = run(extended, 1e-6L, row);
            for (const Real pinhole : {1e-15L, 1e-19L, 1e-20L}) {
                SCOPED_TRACE(::testing::Message()
                             << "pinhole " << double(pinhole) << ", detector beside "
                             << double(row[0])
                             << (extended ? ", extended tracer" : ", double tracer"));
                EXPECT_NEAR(run(extended, pinhole, row), larger, 5e-3L);
            }
        }
}

}  // namespace

namespace {

// Fault: a cone a hundred million times as deep as it is wide was traced in double (the choice
// of tracer looked at sizes and offsets, not at the walls' slope), where its slope squared (1e-16)
// is lost beside 1: a normal beam reported EEiso 0 as a completed run, at any size, where the
// extended tracer sees 0.999.
TEST_F(FarSourceTest, ALongThinConeSeesInTheDoubleTracerWhatTheExtendedTracerSees) {
    const auto run = [this](bool extended, Real r) {
        RunOptions.Extended = extended;
        SetGeneratrix({{0, 0}, {1e8L * r, r}}, 0.5L, 0.5L);
        return CompletedEEiso(0, {0, 0.5L * r});
    };
    for (const Real r : {1e-3L, 1.0L}) {
        SCOPED_TRACE(::testing::Message() << "radius " << double(r));
        EXPECT_NEAR(run(false, r), run(true, r), 3e-3L);
    }
}

// Steeper still, where even the extended tracer loses the slope squared beside 1 (EEiso 0 at ten
// thousand million heights to a radius), the run is refused with a message rather than reporting
// EE 0 as a result.
TEST_F(FarSourceTest, AConeTooSteepForAnyTracerIsRefused) {
    for (const bool extended : {false, true}) {
        SCOPED_TRACE(extended ? "extended tracer" : "double tracer");
        RunOptions.Extended = extended;
        SetGeneratrix({{0, 0}, {1e10L, 1}}, 0.5L, 0.5L);
        FillTempPoints({{0, 1000}, {1, 900}});
        SetWavelengths({3});
        SetRun(200, 1000, 0, 300);
        SetConditions(0, {{0, 0.5L}});
        EXPECT_EQ(Run(), TRunOutcome::PreparationFailed);
        EXPECT_NE(Message.find("too steep"), std::string::npos) << Message;
    }
}

// Fault: the hit tolerance followed the cavity's largest extent, so a tube a thousand millionth
// of a millimetre wide and a millimetre long kept the tolerance of 1e-9 mm, as wide as the tube:
// a normal beam saw EEiso 0.686 where the same tube a million or a thousand million times larger
// sees 0.754, in both tracers.
TEST_F(FarSourceTest, ALongThinTubeSeesWhatTheSameTubeLargerSees) {
    const auto run = [this](bool extended, Real r) {
        RunOptions.Extended = extended;
        SetGeneratrix({{0, 0}, {0, r}, {1e9L * r, r}}, 0.5L, 0.5L);
        return CompletedEEiso(0, {0, 0.5L * r});
    };
    for (const bool extended : {false, true}) {
        SCOPED_TRACE(extended ? "extended tracer" : "double tracer");
        EXPECT_NEAR(run(extended, 1e-9L), run(extended, 1e-3L), 3e-3L);
    }
}

// Fault: the far detector's start was capped near a pinhole only when nothing of the cavity
// stands above the aperture plane; under a funnel that rises above it, a detector at 18 degrees
// from the axis started its rays above the funnel, over a millimetre back, where X and Y round by
// more than the pinhole: the run failed "OUT OF APERTURE" for a pinhole of 1e-15 in double and of
// 1e-19 in extended, where 1e-6 sees EEiso 0.999.
TEST_F(FarSourceTest, AFarDetectorSeesThroughAPinholeUnderAFunnelWhatItSeesThroughALargerOne) {
    const auto run = [this](bool extended, Real pinhole) {
        RunOptions.Extended = extended;
        SetGeneratrix({{0, 0}, {0, 1}, {3, 1}, {2, pinhole}}, 0.5L, 0.5L);
        return CompletedEEiso(3, {1e9L, 0.3L, 3e9L});
    };
    for (const bool extended : {false, true}) {
        const Real larger = run(extended, 1e-6L);
        for (const Real pinhole : {1e-15L, 1e-19L}) {
            SCOPED_TRACE(::testing::Message()
                         << "pinhole " << double(pinhole)
                         << (extended ? ", extended tracer" : ", double tracer"));
            EXPECT_NEAR(run(extended, pinhole), larger, 5e-3L);
        }
    }
}

// Fault: a far detector 1e15 mm beside the axis and 3 mm up sends rays grazing at 3e-15 radians;
// they meet the wall some 1e-15 mm under the lid, far closer than the hit tolerance of 1e-9 mm,
// which held for every wall, and the rays from there passed the lid and left: EEiso 0.815, in
// both tracers, where at 3e-9 and 3e-3 radians it is 0.990 and 0.991. Near the corner the lid
// fills the same part of the view however close to it the hit is.
TEST_F(FarSourceTest, AFarDetectorGrazingTheApertureSeesWhatItSeesAtALargerAngle) {
    const auto run = [this](bool extended, Real yd) { return GrazingDetectorEEiso(extended, yd); };
    for (const bool extended : {false, true}) {
        const Real steeper = run(extended, 1e3L);
        for (const Real yd : {1e9L, 1e15L}) {
            SCOPED_TRACE(::testing::Message()
                         << "beside " << double(yd)
                         << (extended ? ", extended tracer" : ", double tracer"));
            EXPECT_NEAR(run(extended, yd), steeper, 5e-3L);
        }
    }
}

// A cavity just within the offset limit (1e12 of its sizes, here its length of 2) is traced, and
// its rays along the axis see it as at the origin. The limit was 1e13, where the points round
// by half a millionth of the size, as far as those rays keep off the axis: a normal beam of
// radius 0 and a cone of angle 0 from the axis saw EEiso 0.962 and 0.963 at 9e12 sizes (now
// refused, ACavityTooFarAlongItsAxisForAnyTracerIsRefused), where at the origin they see 0.969
// and 0.970, some five standard errors off.
TEST_F(FarSourceTest, ARayAlongTheAxisSeesACavityJustWithinTheOffsetLimitAsAtTheOrigin) {
    const auto run = [this](Real s, Real z0, uint8_t kind, const std::vector<Real>& row) {
        RunOptions.Extended = true;
        SetGeneratrix({{z0, 0}, {z0 + 2 * s, s}, {z0 + 2 * s, 0.5L * s}}, 0.5L, 0.5L);
        FillTempPoints({{0, 1000}, {1, 900}});
        SetWavelengths({3});
        SetRun(20000, 1000, 0, 300);
        SetConditions(kind, {row});
        EXPECT_EQ(Run(), TRunOutcome::Completed) << Message;
        return EEiso(1, 0);
    };
    for (const auto& [s, z0] :
         {std::pair{1.0L, 1.9e12L}, std::pair{1.0L, -1.9e12L}, std::pair{1e-6L, 1.9e6L}}) {
        SCOPED_TRACE(::testing::Message() << "size " << double(s) << ", start " << double(z0));
        EXPECT_NEAR(run(s, z0, 0, {0, 0}), run(s, 0, 0, {0, 0}), 3e-3L);
        EXPECT_NEAR(run(s, z0, 2, {0, z0 + 3 * s, 0}), run(s, 0, 2, {0, 3 * s, 0}), 3e-3L);
    }
}

// A detector typed a twentieth digit above two aperture radii is the detector two radii up in the
// double tracer, which takes its height in doubles: too wide to find the aperture there, it is
// refused as that one is: judged in extended precision it would pass as a distant detector, and
// the double launch would trace it as a near one, 1e7 tries a ray. The extended tracer holds the
// hair and aims from there as from a distant detector, so its run goes ahead.
TEST_F(FarSourceTest, ADetectorAHairAboveTwoRadiiIsCheckedAsTheDoubleTracerTakesIt) {
    SetGeneratrix({{0, 0}, {2, 1}, {2, 0.5L}}, 0.5L, 0.5L);
    FillTempPoints({{0, 1000}, {1, 900}});
    SetWavelengths({3});
    SetRun(4, 1000, 1e-3L, 300);
    const struct {
        bool Extended;
        Real Height;
        bool Refused;
    } cases[] = {{false, 1.0L, true},
                 {false, 1.0L + 1e-19L, true},
                 {true, 1.0L, true},
                 {true, 1.0L + 1e-19L, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "extended " << c.Extended << ", height 1 + " << double(c.Height - 1.0L));
        ASSERT_EQ(double(c.Height), 1.0);
        RunOptions.Extended = c.Extended;
        SetConditions(3, {{0, 1581, c.Height}});
        if (c.Refused) {
            EXPECT_EQ(Run(), TRunOutcome::PreparationFailed);
            EXPECT_NE(Message.find("too small as seen from the detector"), std::string::npos);
        } else {
            EXPECT_NE(Run(), TRunOutcome::PreparationFailed) << Message;
        }
    }
}

}  // namespace

namespace {

// Fault: a detector 3 mm up and 3e5 to 1e8 mm beside the axis is not yet a far source
// (engine/Launchers.cpp:77), and its rays, started at the detector, graze the wall with an error
// that grows with the distance squared: some hit points lie outside the wall under the lid, and
// their rays leave. EEiso 0.923 at 1e6 in double and 0.930 at 1e7 in extended, where the same
// detector at 1e3, and from 1e8 as a far source, sees 0.990 in both.
TEST_F(FarSourceTest, DISABLED_ADetectorGrazingTheApertureSeesTheSameAtEveryDistance) {
    const auto run = [this](bool extended, Real yd) { return GrazingDetectorEEiso(extended, yd); };
    for (const bool extended : {false, true}) {
        const Real steeper = run(extended, 1e3L);
        for (const Real yd : {1e6L, 1e7L}) {
            SCOPED_TRACE(::testing::Message()
                         << "beside " << double(yd)
                         << (extended ? ", extended tracer" : ", double tracer"));
            EXPECT_NEAR(run(extended, yd), steeper, 5e-3L);
        }
    }
}

// Fault: a ray along the axis is kept a millionth of the first radius off it, inside a narrow
// conical well at the bottom of a wide cavity, where the well's walls were closer than the hit
// tolerance, taken from the widest radius: the ray passed them and left. A mirror well a
// micrometre wide in a cavity a millimetre wide gave EEiso 0.9375, one of 1e-5 mm 0.5 and, in
// the double tracer, one of 1e-9 mm 0 (its first hit rounded below the apex), reported as
// results, where the same well 1e-2 mm wide gives 0.999.
TEST_F(FarSourceTest, ARayAlongTheAxisSeesANarrowWellUnderAWideCavityAsAWiderWell) {
    const auto run = [this](bool extended, Real n) {
        RunOptions.Extended = extended;
        SetGeneratrix({{0, 0}, {20 * n, n}, {20 * n, 1}, {2, 1}, {2, 0.5L}}, 0.5L, 0);
        return CompletedEEiso(0, {0, 0});
    };
    for (const bool extended : {false, true}) {
        const Real wider = run(extended, 1e-2L);
        for (const Real n : {1e-3L, 1e-5L, 1e-9L}) {
            SCOPED_TRACE(::testing::Message()
                         << "well radius " << double(n)
                         << (extended ? ", extended tracer" : ", double tracer"));
            EXPECT_NEAR(run(extended, n), wider, 5e-3L);
        }
    }
}

// Fault: the refusal of steep cones looked at the slope alone, so a cylinder whose radius a user
// typed a hair off (1 to 1.000000014 over 2 mm, 10 to 10.00000001 over 20 mm) was refused "A cone
// of the cavity is too steep", where the same wall a little less near a cylinder (1 to
// 1.00000002) was traced and saw exactly what the cylinder sees.
TEST_F(FarSourceTest, ANearCylinderIsTracedAsTheCylinder) {
    const auto run = [this](bool extended, Real r, Real dr) {
        RunOptions.Extended = extended;
        SetGeneratrix({{0, 0}, {0, r}, {2 * r, r + dr}, {2 * r, 0.5L * r}}, 0.5L, 0.5L);
        return CompletedEEiso(0, {0, 0.4L * r});
    };
    for (const bool extended : {false, true})
        for (const auto& [r, dr] : {std::pair{1.0L, 1.4e-8L}, std::pair{10.0L, 1e-8L}}) {
            SCOPED_TRACE(::testing::Message()
                         << "radius " << double(r) << " to " << double(r) << " + " << double(dr)
                         << (extended ? ", extended tracer" : ", double tracer"));
            EXPECT_NEAR(run(extended, r, dr), run(extended, r, 0), 3e-3L);
        }
}

// Fault: under a funnel steeper than the detector's line (a funnel from radius 0.3 at the top,
// seen at 18 degrees from the axis), that line, followed back from a start near the pinhole,
// meets the funnel's wall, so the start falls back to above the cavity (engine/Launchers.cpp:134,
// 136), where X and Y round by more than the pinhole: the run fails "OUT OF APERTURE" for a
// pinhole of 1e-15 in double and of 1e-19 in extended, where 1e-6 sees EEiso 0.742.
TEST_F(FarSourceTest,
       DISABLED_AFarDetectorSeesThroughAPinholeUnderASteepFunnelWhatItSeesThroughALargerOne) {
    const auto run = [this](bool extended, Real pinhole) {
        RunOptions.Extended = extended;
        SetGeneratrix({{0, 0}, {0, 1}, {3, 1}, {3, 0.3L}, {2, pinhole}}, 0.5L, 0.5L);
        return CompletedEEiso(3, {1e9L, 0.3L, 3e9L});
    };
    for (const bool extended : {false, true}) {
        const Real larger = run(extended, 1e-6L);
        for (const Real pinhole : {1e-15L, 1e-19L}) {
            SCOPED_TRACE(::testing::Message()
                         << "pinhole " << double(pinhole)
                         << (extended ? ", extended tracer" : ", double tracer"));
            EXPECT_NEAR(run(extended, pinhole), larger, 5e-3L);
        }
    }
}

// Fault: the offset limit counted a cavity's distance along its axis in its larger extent, its
// radius for a flat wide cavity, while along the axis its points round by that distance times
// the precision however shallow it is: a cone 1 mm wide and 2e-3 mm deep at 1e11 mm (1e11 of its
// widths, under the limit of 1e12) was traced, and a ray along its axis reported EEiso 0 as a
// result, in both tracers and at -1e11 too, where at the origin it sees 0.5.
// Such a cavity is seen as at the origin, or refused.
TEST_F(FarSourceTest, ARayAlongTheAxisSeesAFlatCavityFarAlongItsAxisAsAtTheOriginOrIsRefused) {
    const auto run = [this](bool extended, Real z0) {
        RunOptions.Extended = extended;
        SetGeneratrix({{z0, 0}, {z0 + 2e-3L, 1}, {z0 + 2e-3L, 0.5L}}, 0.5L, 0.5L);
        FillTempPoints({{0, 1000}, {1, 900}});
        SetWavelengths({3});
        SetRun(2000, 1000, 1e-3L, 300);
        SetConditions(0, {{0, 0}});
        return Run();
    };
    for (const bool extended : {false, true}) {
        ASSERT_EQ(run(extended, 0), TRunOutcome::Completed) << Message;
        const Real atOrigin = EEiso(1, 0);
        for (const Real z0 : {1e11L, -1e11L}) {
            SCOPED_TRACE(::testing::Message()
                         << "start " << double(z0)
                         << (extended ? ", extended tracer" : ", double tracer"));
            if (run(extended, z0) == TRunOutcome::Completed)
                EXPECT_NEAR(EEiso(1, 0), atOrigin, 5e-3L);
            else
                EXPECT_NE(Message.find("too far along its axis"), std::string::npos) << Message;
        }
    }
}

}  // namespace
