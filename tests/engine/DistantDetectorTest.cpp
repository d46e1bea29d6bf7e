// A cavity seen from an Integrated detector far above its aperture.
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

}  // namespace
