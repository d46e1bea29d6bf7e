// The paint watchdog of the end-to-end check: a paint without end stops the program with the
// name of what was painted instead of hanging the run, and an exception leaving a paint is
// reported, not lost.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>

#include "tests/app/ChartChecks.h"

namespace {

TEST(PaintWatchdog, APaintWithoutEndStopsTheProgramWithItsName) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("KV_PAINT_BOUND_SECONDS", "0.2", 1);
            std::atomic<bool> forever{true};
            BoundedPaint("a sample that loops", [&] {
                while (forever.load()) {
                }
            });
        },
        ::testing::ExitedWithCode(3), "painting a sample that loops took more than 0.2 s");
}

TEST(PaintWatchdog, AnExceptionLeavingThePaintIsReturned) {
    EXPECT_EQ(BoundedPaint("a sample", [] { throw std::runtime_error("Invalid value"); }),
              "Invalid value");
    EXPECT_EQ(BoundedPaint("a sample", [] {}), "");
}

}  // namespace
