/*
 * Checks the screen's cursor guard, clipboard text and the single-instance lock file under the
 * offscreen application.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCursor>
#include <QGuiApplication>

#include "platform/ui/Clipboard.h"
#include "platform/ui/InstanceLock.h"
#include "platform/ui/Screen.h"
#include "tests/support/OffscreenApplication.h"

namespace {

TEST(Screen, CursorGuardRestoresOnEveryPath) {
    EXPECT_EQ(Screen()->PixelsPerInch(), 96);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    try {
        // Guards nest: the inner one puts back the hour glass when it ends, and unwinding from the
        // throw ends the outer one, leaving no override cursor at all.
        TCursorGuard busy(crHourGlass);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            TCursorGuard hand(crHandPoint);
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
        }
        EXPECT_EQ(Screen()->Cursor(), crHourGlass);
        throw EAbort("");
    } catch (const EAbort&) {
    }
    EXPECT_EQ(Screen()->Cursor(), crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Clipboard, TextRoundTrip) {
    Clipboard()->SetAsText("Wavelength\t0.65");
    EXPECT_EQ(Clipboard()->AsText(), "Wavelength\t0.65");
}

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstLetsGo) {
    // A folder named per process id keeps separate test processes from sharing one lock file.
    std::string folder = testing::TempDir() + "ui_lock_" + std::to_string(getpid());
    ASSERT_EQ(system(("mkdir -p " + folder).c_str()), 0);
    TInstanceLock first, second;
    ASSERT_TRUE(first.Acquire(folder));
    EXPECT_FALSE(second.Acquire(folder));  // another open of the same file
    EXPECT_FALSE(second.Held());
    EXPECT_TRUE(second.HeldElsewhere());
    first.Release();
    EXPECT_TRUE(second.Acquire(folder));
    // A file that cannot be opened is no lock held by anyone.
    TInstanceLock nowhere;
    // A lock in a folder that does not exist fails to open, and that counts as held neither here
    // nor elsewhere.
    EXPECT_FALSE(nowhere.Acquire(folder + "/missing"));
    EXPECT_FALSE(nowhere.HeldElsewhere());
    // The file is named after the program the test program gave.
    EXPECT_EQ(access((folder + "/.kavri320-tests.lock").c_str(), F_OK), 0);
    EXPECT_EQ(AlreadyRunningText(), "kavri320-tests is already running");
}

}  // namespace
