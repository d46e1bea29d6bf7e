// A cavity seen from an Integrated detector far above its aperture.
#include <cmath>
#include <limits>
#include <utility>

#include "RunFixture.h"

namespace {

class DistantDetectorTest : public RunTest {};

// Fault: rays launched at a height of 1e39 or more keep that distance to the walls, which the hit
// search takes for "no hit" (engine/Intersection.h:10, NoHit = 3.4e38; the rays start at
// engine/Launchers.cpp:108 and engine/Intersection.cpp:213 moves only rays below the aperture
// plane): every ray escapes, EEiso 0 and radiance temperature 0, in either precision. A black
// cavity is black from any height.
TEST_F(DistantDetectorTest, ABlackCavitySeenFromAFarDetectorIsBlack) {
    for (const bool extended : {false, true})
        for (const Real h : {1e39L, 1e50L}) {
            SCOPED_TRACE(::testing::Message()
                         << "height " << double(h)
                         << (extended ? ", extended tracer" : ", double tracer"));
            RunOptions.Extended = extended;
            SetGeneratrix({{0, 0}, {0, 1}, {2, 1}}, 1, 1);
            SetConditions(3, {{0, 0.3L, h}});
            SetWavelengths({1});
            SetRun(20, 1000);
            ASSERT_EQ(Run(), TRunOutcome::Completed) << Message;
            EXPECT_NEAR(EEiso(1, 0), 1, 1e-12L);
            EXPECT_NEAR(RT(1, 1), 1000, 1e-9L * 1000);
        }
}

// A detector very far up: its height drowned the cavity's size in the ray's coordinates, so that
// the first hits on a cone wall were lost and every ray escaped (in either precision), and from
// 1e154 up its squared height left double's range ("OUT OF APERTURE"). Both tracers, at heights
// beyond double's range and beyond the square of extended's, see what the extended tracer sees
// from a million radii up, where the result no longer depends on the height. The standard error
// of one run is about 8e-4; the runs share their random numbers, so they differ by far less.
TEST_F(DistantDetectorTest, ATallDetectorSeesWhatADetectorAMillionRadiiUpSees) {
    const auto run = [this](bool extended, Real h) {
        RunOptions.Extended = extended;
        // A specular-diffuse cone under a rim: every ray from above meets the cone first.
        SetGeneratrix({{0, 0}, {2, 1}, {2, 0.5L}}, 0.5L, 0.5L);
        FillTempPoints({{0, 1000}, {1, 900}});
        SetConditions(3, {{0.1L, 0.3L, h}});
        SetWavelengths({3});
        SetRun(20000, 1000, 0, 300);
        EXPECT_EQ(Run(), TRunOutcome::Completed) << Message;
        return std::pair{EEiso(1, 0), EE(1, 1)};
    };
    const auto [isoFar, eeFar] = run(true, 1e6L);
    for (const bool extended : {false, true})
        for (const Real h : {1e154L, 1e300L, 1e400L, 1e3000L}) {
            SCOPED_TRACE(::testing::Message()
                         << "height 1e" << int(std::log10(h))
                         << (extended ? ", extended tracer" : ", double tracer"));
            const auto [iso, ee] = run(extended, h);
            EXPECT_NEAR(iso, isoFar, 3e-3L);
            EXPECT_NEAR(ee, eeFar, 3e-3L);
        }
}

// Fault: only the height makes a detector tall; one far beside the axis still starts its rays
// far away on their line, at the detector (engine/Launchers.cpp:137-155) or, when tall, as far
// out sideways as the slope carries them (engine/Launchers.cpp:125-126), and that distance's
// rounding decides the hits: the extended tracer lets every ray escape (EE = the background) or
// fails "OUT OF APERTURE" where the double tracer completes, or the two disagree by 20 standard
// errors on the same rays.
TEST_F(DistantDetectorTest, ADetectorFarBesideTheAxisSeesTheSameInEitherTracer) {
    struct TRow {
        Real height, beside;
    };
    for (const TRow row : {TRow{10, 1e50L}, TRow{1e9L, 1e17L}, TRow{1e9L, 1e50L}}) {
        SCOPED_TRACE(::testing::Message()
                     << "height " << double(row.height) << ", beside " << double(row.beside));
        Real iso[2], ee[2];
        for (const bool extended : {false, true}) {
            RunOptions.Extended = extended;
            SetGeneratrix({{0, 0}, {2, 1}, {2, 0.5L}}, 0.5L, 0.5L);
            FillTempPoints({{0, 1000}, {1, 900}});
            SetConditions(3, {{row.beside, 0.3L, row.height}});
            SetWavelengths({3});
            SetRun(20000, 1000, 0, 300);
            EXPECT_EQ(Run(), TRunOutcome::Completed) << Message;
            iso[extended] = EEiso(1, 0);
            ee[extended] = EE(1, 1);
        }
        EXPECT_NEAR(iso[0], iso[1], 3e-3L);
        EXPECT_NEAR(ee[0], ee[1], 3e-3L);
    }
}

// Fault: in a cavity 1e200 mm across the double tracer squares lengths past its range: a near
// detector's search for a pair that passes the aperture never ends (engine/Launchers.cpp:162-174,
// InsideApertureOf), and a detector a million radii up fails "OUT OF APERTURE", where the
// extended tracer completes both. (The stop after 600 polls, 30 s, only keeps a hang from
// running into the time limit.)
TEST_F(DistantDetectorTest, AHugeCavitySeenFromNearOrFarSeesTheSameInEitherTracer) {
    const Real s = 1e200L;
    for (const Real h : {0.75L * s, 5e5L * s}) {
        SCOPED_TRACE(::testing::Message() << "height " << double(h));
        Real iso[2], ee[2];
        for (const bool extended : {true, false}) {
            RunOptions.Extended = extended;
            Monitor = TRecordingMonitor();
            Monitor.StopAtPump = 600;
            SetGeneratrix({{0, 0}, {2 * s, s}, {2 * s, 0.5L * s}}, 0.5L, 0.5L);
            FillTempPoints({{0, 1000}, {1, 900}});
            SetConditions(3, {{0, 0.15L * s, h}});
            SetWavelengths({3});
            SetRun(20000, 1000, 0, 300);
            EXPECT_EQ(Run(), TRunOutcome::Completed) << Message;
            iso[extended] = EEiso(1, 0);
            ee[extended] = EE(1, 1);
        }
        EXPECT_NEAR(iso[0], iso[1], 3e-3L);
        EXPECT_NEAR(ee[0], ee[1], 3e-3L);
    }
}

// Fault: a far detector's weight relative to its centre's, ((h^2 + yd^2) / d^2)^2 in units of
// the detector's distance (engine/Launchers.cpp:176-177), underflows in double when a wide
// detector hangs low over the aperture: from a radius of about 1e80 mm at 3 mm up every weight
// rounds to 0 and the run reports EEiso 0 (or a few subnormal weights decide it), though every
// ray that enters meets a wall of emissivity 0.5; the extended tracer sees the walls.
TEST_F(DistantDetectorTest, AWideDetectorLowOverTheCavitySeesTheSameInEitherTracer) {
    struct TRow {
        Real radius, height;
    };
    for (const TRow row : {TRow{1e80L, 3}, TRow{1e200L, 3}, TRow{1e300L, 1e9L}}) {
        SCOPED_TRACE(::testing::Message()
                     << "radius " << double(row.radius) << ", height " << double(row.height));
        Real iso[2], ee[2];
        for (const bool extended : {false, true}) {
            RunOptions.Extended = extended;
            SetGeneratrix({{0, 0}, {2, 1}, {2, 0.5L}}, 0.5L, 0.5L);
            FillTempPoints({{0, 1000}, {1, 900}});
            SetConditions(3, {{0, row.radius, row.height}});
            SetWavelengths({3});
            SetRun(2000, 1000, 0, 300);
            EXPECT_EQ(Run(), TRunOutcome::Completed) << Message;
            iso[extended] = EEiso(1, 0);
            ee[extended] = EE(1, 1);
            EXPECT_GE(iso[extended], 0.5L);
            EXPECT_LE(iso[extended], 1);
        }
        EXPECT_NEAR(iso[0], iso[1], 3e-3L);
        EXPECT_NEAR(ee[0], ee[1], 3e-3L);
    }
}

// Fault: a detector beside the axis, or wide, beyond double's range fails the double tracer's
// run "OUT OF APERTURE", where the extended tracer completes: its point is drawn at INF and
// (ax - INF) / INF is NaN (engine/Launchers.cpp:169, 192). At an infinite distance beside the
// axis (a value a saved dataset holds) both tracers fail so, though a detector at an infinite
// height is taken care of. Every ray that enters meets a wall of emissivity 0.5.
TEST_F(DistantDetectorTest, ADetectorBesideTheAxisBeyondDoublesRangeSeesTheSameInEitherTracer) {
    const Real inf = std::numeric_limits<Real>::infinity();
    struct TRow {
        Real beside, radius, height;
    };
    for (const TRow row : {TRow{1e400L, 0.3L, 10}, TRow{1e400L, 0, 1e400L}, TRow{0, 1e400L, 3},
                           TRow{inf, 0.3L, 10}, TRow{-inf, 0, inf}}) {
        SCOPED_TRACE(::testing::Message() << "beside " << row.beside << ", radius " << row.radius
                                          << ", height " << row.height);
        Real iso[2], ee[2];
        for (const bool extended : {false, true}) {
            RunOptions.Extended = extended;
            SetGeneratrix({{0, 0}, {2, 1}, {2, 0.5L}}, 0.5L, 0.5L);
            FillTempPoints({{0, 1000}, {1, 900}});
            SetConditions(3, {{row.beside, row.radius, row.height}});
            SetWavelengths({3});
            SetRun(2000, 1000, 0, 300);
            EXPECT_EQ(Run(), TRunOutcome::Completed) << Message;
            iso[extended] = EEiso(1, 0);
            ee[extended] = EE(1, 1);
            EXPECT_GE(iso[extended], 0.5L);
        }
        EXPECT_NEAR(iso[0], iso[1], 3e-3L);
        EXPECT_NEAR(ee[0], ee[1], 3e-3L);
    }
}

// Fault: a ray of a far detector low beside the axis starts just above the aperture plane
// (engine/Launchers.cpp:96-99), at a rise so small that the rounding of its height moves its
// crossing of the plane by up to a hundredth of the aperture: rays aimed near the rim miss it and
// the run fails "OUT OF APERTURE", in double from about 1e12 mm beside the axis (on one side only
// at first) to 1e16, in extended from about 1e16, where the other tracer, or the same one a
// little nearer, completes. The guard at engine/Launchers.cpp:101 takes only a rise lost whole.
TEST_F(DistantDetectorTest, ADetectorLowAndFarBesideTheAxisSendsItsRaysIntoTheCavity) {
    struct TRow {
        bool extended;
        Real beside, radius;
    };
    for (const TRow row :
         {TRow{false, -1e13L, 0.3L}, TRow{false, 1e14L, 0.3L}, TRow{false, 0, 1e15L},
          TRow{true, 1e16L, 0.3L}, TRow{true, -1e18L, 0.3L}, TRow{true, 0, 1e16L}}) {
        SCOPED_TRACE(::testing::Message()
                     << "beside " << double(row.beside) << ", radius " << double(row.radius)
                     << (row.extended ? ", extended tracer" : ", double tracer"));
        RunOptions.Extended = row.extended;
        SetGeneratrix({{0, 0}, {2, 1}, {2, 0.5L}}, 0.5L, 0.5L);
        FillTempPoints({{0, 1000}, {1, 900}});
        SetConditions(3, {{row.beside, row.radius, 3}});
        SetWavelengths({3});
        SetRun(2000, 1000, 0, 300);
        EXPECT_EQ(Run(), TRunOutcome::Completed) << Message;
        EXPECT_GE(EEiso(1, 0), 0.5L);
    }
}

// Fault: the distance of a detector is taken as |YD| + RD (engine/Launchers.cpp:222). With RD
// negative, which draws the same disk, a detector 1e300 mm wide, or infinitely wide, is no longer
// far and fails "OUT OF APERTURE" in either tracer, and one 1e9 mm wide sees other than its
// mirror (EEiso 0.977 or 0.957 against 0.995). In double, YD and RD of 1e308 each sum to INF
// and every ray's direction is 0 / 0: "OUT OF APERTURE", where the extended tracer completes.
TEST_F(DistantDetectorTest, ADetectorOfNegativeRadiusOrOfHugeOffsetAndRadiusSeesWhatItsMirrorSees) {
    const Real inf = std::numeric_limits<Real>::infinity();
    struct TRow {
        Real beside, radius, height;
    };
    for (const TRow row :
         {TRow{0, 1e9L, 3}, TRow{0, 1e300L, 3}, TRow{0, inf, 3}, TRow{1e308L, 1e308L, 10}}) {
        SCOPED_TRACE(::testing::Message() << "beside " << row.beside << ", radius " << row.radius
                                          << ", height " << row.height);
        const auto run = [&](bool extended, Real radius) {
            RunOptions.Extended = extended;
            SetGeneratrix({{0, 0}, {2, 1}, {2, 0.5L}}, 0.5L, 0.5L);
            FillTempPoints({{0, 1000}, {1, 900}});
            SetConditions(3, {{row.beside, radius, row.height}});
            SetWavelengths({3});
            SetRun(2000, 1000, 0, 300);
            EXPECT_EQ(Run(), TRunOutcome::Completed) << Message;
            return EEiso(1, 0);
        };
        const Real mirror = run(true, row.radius);
        for (const bool extended : {false, true}) {
            EXPECT_NEAR(run(extended, -row.radius), mirror, 3e-3L);
            EXPECT_NEAR(run(extended, row.radius), mirror, 3e-3L);
        }
    }
}

}  // namespace
