// The rectangle tool through mouse sequences on the bench: its first box, the part of the box
// under the mouse (edges within 4 pixels, corners first), dragging it, resizing it by every
// edge and corner down to 4 pixels, resizing in percent units that only moves it, the right
// button left alone, and the bitmap of the chart under the box.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/tools/annotation/RectangleTool.h"
#include "platform/classes/Cursors.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

// Each test gets its own bench with one rectangle tool, rendered once before the test body runs,
// so every case starts from the tool's first box.
struct RectangleToolTest : ::testing::Test {
    TToolBench bench;
    TRectangleTool* box = bench.AddTool<TRectangleTool>();
    RectangleToolTest() { bench.Render(); }
};

TEST_F(RectangleToolTest, ANewOneIsASeeThroughSquareOf50At10WithoutShadow) {
    // The box spans 50 pixels each way because both ends count: 59 - 10 + 1 = 50.
    EXPECT_EQ(box->ShapeBounds(), (TRect{10, 10, 59, 59}));
    EXPECT_EQ(box->Shape()->Transparency(), 75);
    EXPECT_EQ(box->Shape()->Shadow()->HorizSize(), 0);
    EXPECT_EQ(box->Shape()->Shadow()->VertSize(), 0);
    EXPECT_TRUE(box->Shape()->CustomPosition());
    EXPECT_FALSE(box->Shape()->IsCustomPositionStored());
    EXPECT_FALSE(box->AutoSize());
    EXPECT_EQ(box->Cursor(), crHandPoint);
    EXPECT_EQ(box->PositionUnits(), muPixels);
}

TEST_F(RectangleToolTest, ThePartUnderTheMouse) {
    const struct {
        int X, Y;
        TRectanglePart Part;
    } cases[] = {
        {12, 12, rpLeftTop}, {12, 57, rpLeftBottom}, {13, 30, rpLeft},  {14, 30, rpNone},
        {30, 11, rpTop},     {57, 12, rpRightTop},   {58, 30, rpRight}, {57, 57, rpRightBottom},
        {30, 58, rpBottom},  {30, 30, rpNone},       {9, 30, rpNone},   {60, 60, rpNone},
    };
    // The left edge is at 10, so x = 13 (3 pixels in) hits the edge and x = 14 (4 in) does not;
    // (12, 12) lies in both the left and top bands and reports the corner.
    for (const auto& c : cases) EXPECT_EQ(box->HitPart(c.X, c.Y), c.Part) << c.X << "," << c.Y;
}

TEST_F(RectangleToolTest, DraggingTheInsideMovesTheBoxKeepingItsSize) {
    int dragging = 0, dragged = 0;
    box->OnDragging = [&](TObject*) { ++dragging; };
    box->OnDragged = [&](TObject*) { ++dragged; };
    // The drag moves the box by (20, 30), so 10 becomes 30 and 40, and 59 becomes 79 and 89.
    bench.Drag(30, 30, 50, 60);
    EXPECT_EQ(box->ShapeBounds(), (TRect{30, 40, 79, 89}));
    EXPECT_GT(dragging, 0);
    EXPECT_EQ(dragged, 1);
    // The press was the tool's: the chart did not zoom into the dragged rectangle.
    EXPECT_EQ(bench.Bottom().Minimum(), 0);
    EXPECT_EQ(bench.Bottom().Maximum(), 100);
}

TEST_F(RectangleToolTest, ResizingByEachPartStopsAtFourPixels) {
    const struct {
        const char* What;
        int PressX, PressY;
        int ToX, ToY;
        TRect Box;
    } cases[] = {
        {"right edge out", 58, 30, 100, 30, {10, 10, 101, 59}},
        {"right edge past the left", 58, 30, 0, 30, {10, 10, 13, 59}},
        {"left edge past the right", 11, 30, 200, 30, {56, 10, 59, 59}},
        {"top edge down", 30, 11, 30, 20, {10, 19, 59, 59}},
        {"bottom edge past the top", 30, 58, 30, -40, {10, 10, 59, 13}},
        {"right-bottom corner", 57, 57, 81, 91, {10, 10, 83, 93}},
        {"left-top corner", 12, 12, 2, 4, {0, 2, 59, 59}},
    };
    // The cases share the fixture's tool, so each one first resets the box to its first bounds and
    // counts resize events from zero.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        box->Shape()->SetShapeBounds(TRect{10, 10, 59, 59});
        int resized = 0;
        box->OnResized = [&](TObject*) { ++resized; };
        // Worked case: the right edge pressed at 58 and dragged to 0 moves by -58, but the right
        // side stops at 13, the left 10 plus 3, which leaves a box 4 pixels wide. The left-top
        // corner dragged by (-10, -8) goes from 10, 10 to 0, 2.
        bench.Drag(c.PressX, c.PressY, c.ToX, c.ToY);
        EXPECT_EQ(box->ShapeBounds(), c.Box);
        EXPECT_EQ(resized, 1);
    }
}

TEST_F(RectangleToolTest, InPercentUnitsAResizeOnlyMovesTheBox) {
    box->SetPositionUnits(muPercent);
    box->SetLeft(10);
    box->SetTop(10);
    // 10 % of the panel's 401 x 301 pixels.
    ASSERT_EQ(box->ShapeBounds(), (TRect{40, 30, 89, 79}));
    // The press at x = 41 is one pixel inside the left edge, which is a resize part. The 40-pixel
    // drag moves the whole box instead, and 40 of 401 pixels adds 10 to the percent Left.
    bench.Drag(41, 50, 81, 50);
    EXPECT_EQ(box->Left(), 20);
    EXPECT_EQ(box->Top(), 10);
    EXPECT_EQ(box->ShapeBounds(), (TRect{80, 30, 129, 79}));
}

TEST_F(RectangleToolTest, WithoutResizingAnEdgeDragsTheBox) {
    // With resizing off, a press on the right edge at 58 drags the box by (10, 10) instead.
    box->SetAllowResize(false);
    bench.Drag(58, 30, 68, 40);
    EXPECT_EQ(box->ShapeBounds(), (TRect{20, 20, 69, 69}));
    box->SetAllowDrag(false);
    // With dragging off as well, a press inside the box leaves it where it was.
    bench.Drag(30, 30, 60, 60);
    EXPECT_EQ(box->ShapeBounds(), (TRect{20, 20, 69, 69}));
}

TEST_F(RectangleToolTest, TheRightButtonNeitherDragsNorResizes) {
    bench.Drag(30, 30, 80, 80, mbRight);
    bench.Drag(58, 30, 120, 30, mbRight);
    // Neither a drag inside the box nor one on its edge changes anything when the right button is
    // used.
    EXPECT_EQ(box->ShapeBounds(), (TRect{10, 10, 59, 59}));
}

TEST_F(RectangleToolTest, TheCursorShowsThePartUnderTheMouse) {
    const struct {
        int X, Y;
        TCursor Cursor;
    } cases[] = {{30, 11, crSizeNS},   {30, 58, crSizeNS},   {12, 12, crSizeNWSE},
                 {57, 57, crSizeNWSE}, {12, 57, crSizeNESW}, {57, 12, crSizeNESW},
                 {11, 30, crSizeWE},   {58, 30, crSizeWE},   {30, 30, crHandPoint}};
    for (const auto& c : cases) {
        bench.Move(c.X, c.Y);
        // The cursor is read from the chart, which shows the shape the tool set for the part under
        // the mouse.
        EXPECT_EQ(bench.Chart().Cursor(), c.Cursor) << c.X << "," << c.Y;
    }
}

TEST_F(RectangleToolTest, TheChartBitmapIsTheBufferUnderTheBox) {
    auto* canvas = dynamic_cast<TTeeCanvas3D*>(bench.Chart().Canvas3D());
    ASSERT_NE(canvas, nullptr);
    box->Shape()->SetShapeBounds(TRect{30, 40, 99, 79});
    bench.Render();
    const std::unique_ptr<TBitmap> copy = box->ChartBitmap(false);
    // Bounds 30..99 by 40..79 give 99 - 30 + 1 = 70 columns and 79 - 40 + 1 = 40 rows.
    ASSERT_EQ(copy->Width(), 70);
    ASSERT_EQ(copy->Height(), 40);
    TBitmap* buffer = canvas->BufferBitmap();
    ASSERT_NE(buffer, nullptr);
    // Copy pixel (x, y) must equal buffer pixel (30 + x, 40 + y), which is the offset of the box's
    // left-top corner.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 70; ++x)
            ASSERT_EQ(copy->Canvas()->Pixel(x, y), buffer->Canvas()->Pixel(30 + x, 40 + y))
                << x << "," << y;
}

TEST_F(RectangleToolTest, ARenderedChartBitmapLeavesTheToolOutAndActiveAfterAFailure) {
    box->Shape()->SetColor(clRed);
    box->Shape()->SetTransparency(0);
    const std::unique_ptr<TBitmap> copy = box->ChartBitmap(true);
    EXPECT_TRUE(box->Active());
    // (25, 25) lies inside the opaque red box at 10..59, so a colour other than red there shows
    // the copy was drawn without the tool.
    EXPECT_NE(copy->Canvas()->Pixel(25, 25), clRed);
    // A drawing that fails on the way.
    auto* failing = bench.AddTool<TAnnotationTool>();
    failing->OnBeforeDraw = [](TObject*) { throw std::runtime_error("drawing failed"); };
    // The exception from the other tool's drawing reaches the caller, and the box tool is still
    // active afterwards.
    EXPECT_THROW(box->ChartBitmap(true), std::runtime_error);
    EXPECT_TRUE(box->Active());
}

}  // namespace
