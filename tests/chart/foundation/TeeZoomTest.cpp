/*
 * Checks TTeeZoom in two ways. A fresh one holds its defaults, and none of its published
 * properties asks to be written, so a default zoom stores nothing. Assign copies every setting
 * from another TTeeZoom, including the pen, and leaves the settings as they were when the source
 * is of another class.
 */
#include <gtest/gtest.h>

#include "chart/foundation/TeeZoom.h"
#include "platform/classes/PropInfo.h"

namespace {

TEST(TeeZoomTest, DefaultsAreNotWritten) {
    TTeeZoom zoom;
    EXPECT_TRUE(zoom.Allow());
    EXPECT_EQ(zoom.AnimatedSteps(), 8);
    EXPECT_EQ(zoom.Direction(), tzdBoth);
    EXPECT_EQ(zoom.MinimumPixels(), 16);
    EXPECT_EQ(zoom.MouseButton(), mbLeft);
    // Each property that reports ShouldWrite true fails on its own, and its name is streamed into
    // the message.
    for (const TPropInfo& prop : zoom.ClassType().Properties())
        EXPECT_FALSE(prop.ShouldWrite(&zoom)) << prop.Name;
    EXPECT_EQ(zoom.Pen()->Color(), clWhite);
    EXPECT_EQ(zoom.Brush()->Style(), bsClear);
}

// A chart copied zooms as the original: the least drag and the upper-left drag come along too.
TEST(TeeZoomTest, AssignCopiesEverySetting) {
    TTeeZoom source;
    source.SetAllow(false);
    source.SetAnimated(true);
    source.SetAnimatedSteps(3);
    source.SetDirection(tzdVertical);
    source.SetKeyShift(TShiftState{ssCtrl});
    source.SetMouseButton(mbRight);
    source.SetMinimumPixels(4);
    source.SetUpLeftZooms(true);
    source.Pen()->SetColor(clRed);

    TTeeZoom dest;
    // Gives dest a brush of its own, so the null check below shows Assign drops it to match a
    // source that never created one.
    dest.Brush()->SetColor(clBlue);
    dest.Assign(&source);
    EXPECT_FALSE(dest.Allow());
    EXPECT_TRUE(dest.Animated());
    EXPECT_EQ(dest.AnimatedSteps(), 3);
    EXPECT_EQ(dest.Direction(), tzdVertical);
    EXPECT_EQ(dest.KeyShift(), TShiftState{ssCtrl});
    EXPECT_EQ(dest.MouseButton(), mbRight);
    EXPECT_EQ(dest.MinimumPixels(), 4);
    EXPECT_TRUE(dest.UpLeftZooms());
    // ASSERT stops the test here rather than dereferencing a null pen on the next line.
    ASSERT_NE(dest.PenIfAny(), nullptr);
    EXPECT_EQ(dest.PenIfAny()->Color(), clRed);
    EXPECT_EQ(dest.BrushIfAny(), nullptr);  // the source had none

    // Any other source is ignored.
    TZoomPanning drag;
    // Allow stays false from the earlier Assign, which shows a TZoomPanning source changed
    // nothing.
    dest.Assign(&drag);
    EXPECT_FALSE(dest.Allow());
}

}  // namespace
