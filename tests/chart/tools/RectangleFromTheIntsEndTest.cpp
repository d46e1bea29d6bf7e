// A rectangle tool whose box an application stretched from near an int's end to a place on the
// chart (its near edge moved alone, as a shape's Left and Top do): the box covers the chart up to
// the edge that lies on it, and the user moves and resizes it there with the mouse.
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "chart/export/ChartStream.h"
#include "chart/foundation/ChartPen.h"
#include "chart/tools/annotation/RectangleTool.h"
#include "chart/tools/annotation/TextShape.h"
#include "platform/rtl/SaturatedInt.h"
#include "platform/rtl/Streams.h"
#include "tests/chart/tools/HandleWalk.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

// A box as the failures show it: its corners.
std::string Corners(const QRect& r) {
    return "(" + std::to_string(r.left()) + ", " + std::to_string(r.top()) + ") to (" +
           std::to_string(r.right()) + ", " + std::to_string(r.bottom()) + ")";
}

// Where a box of these edges shows in the 400 x 300 chart: its frame's right and bottom lines
// lie a pixel inside its far edges (as a new box's do), the rest is cut at the chart's sides.
QRect Shows(const TRect& box) {
    const auto within = [](int64_t v, int most) { return int(std::clamp<int64_t>(v, 0, most)); };
    return QRect(QPoint(within(box.Left, 399), within(box.Top, 299)),
                 QPoint(within(int64_t(box.Right) - 1, 399), within(int64_t(box.Bottom) - 1, 299)));
}

TRect Moved(const TRect& box, QPoint by) {
    const auto to = [](int v, int d) { return SaturatedInt(int64_t(v) + d); };
    return TRect{to(box.Left, by.x()), to(box.Top, by.y()), to(box.Right, by.x()),
                 to(box.Bottom, by.y())};
}

// The box's far edges lie at 10 and 59 of the chart's pixels, as a new tool's do; one of its
// edges is moved to near an int's end. The wide sums of its width and height wrapped round: the
// box drew nothing, and a drag spread it over the whole chart.
TEST(RectangleFromTheIntsEnd, CoversTheChartUpToItsEdgeOnItAndMovesAndResizesByTheMouse) {
    TToolsLibrary library;
    const struct {
        const char* Name;
        TRect Box;
        // The drawn box expected in the 400 x 300 chart (its frame's right and bottom lines lie
        // a pixel inside its far edges, as a new box's do); the drag that moves it inward.
        QRect Drawn;
        QPoint By;
    } cases[] = {
        {"left", {INT_MIN + 2, 10, 59, 59}, QRect(QPoint(0, 10), QPoint(58, 58)), {10, 6}},
        {"top", {10, INT_MIN + 2, 59, 59}, QRect(QPoint(10, 0), QPoint(58, 58)), {10, 6}},
        {"right", {40, 10, INT_MAX - 2, 59}, QRect(QPoint(40, 10), QPoint(399, 58)), {-10, 6}},
        {"bottom", {10, 40, 59, INT_MAX - 2}, QRect(QPoint(10, 40), QPoint(58, 299)), {10, -6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TShownToolChart shown;
        auto* tool = new TRectangleTool(&shown.Form);
        tool->SetParentChart(shown.Chart);
        tool->Shape()->SetTransparency(0);
        tool->Shape()->SetShapeBounds(c.Box);
        const auto drawn = [&] {
            return BoundsOf(shown.DrawnPixels([&](TColor colour) {
                tool->Shape()->SetColor(colour);
                tool->Shape()->Pen()->SetColor(colour);
            }));
        };
        const QRect before = drawn();
        EXPECT_EQ(Corners(before), Corners(c.Drawn));
        if (before != c.Drawn) continue;

        // Moved by the mouse from inside, it keeps its size: its edges all move by the drag.
        const QPoint inside = c.Drawn.center();
        shown.Drag(inside, inside + c.By);
        EXPECT_EQ(Corners(drawn()), Corners(Shows(Moved(c.Box, c.By))));
        EXPECT_EQ(tool->ShapeBounds(), Moved(c.Box, c.By));

        // Its corner on the chart, dragged outward, moves its two edges there alone.
        const TRect held = tool->ShapeBounds();
        const QRect moved = Shows(held);
        const bool right = c.By.x() > 0, bottom = c.By.y() > 0;
        const QPoint corner(right ? moved.right() : moved.left(),
                            bottom ? moved.bottom() : moved.top());
        const QPoint outward(right ? 12 : -12, bottom ? 8 : -8);
        shown.Drag(corner, corner + outward);
        TRect grown = held;
        (right ? grown.Right : grown.Left) += outward.x();
        (bottom ? grown.Bottom : grown.Top) += outward.y();
        EXPECT_EQ(tool->ShapeBounds(), grown);
        EXPECT_EQ(Corners(drawn()), Corners(Shows(grown)));
    }
}

// The same boxes saved in the chart's file, as text and native, and read into another shown
// chart: the box read back covers the same pixels. The file holds the box's Left and Top and its
// Width and Height, and a size is read back stopped at the largest shape size: a box stretched
// from near INT_MIN to the chart was saved with its far place and a width stopped at the int's
// end, and read back it drew nothing at all.
TEST(RectangleFromTheIntsEnd, SavedAndReadBackItCoversTheSamePixels) {
    TToolsLibrary library;
    const struct {
        const char* Name;
        TRect Box;
    } cases[] = {{"left", {INT_MIN + 2, 10, 59, 59}},
                 {"top", {10, INT_MIN + 2, 59, 59}},
                 {"right", {40, 10, INT_MAX - 2, 59}},
                 {"bottom", {10, 40, 59, INT_MAX - 2}},
                 {"left and right", {INT_MIN + 2, 10, INT_MAX - 2, 59}},
                 {"every side", {INT_MIN + 2, INT_MIN + 2, INT_MAX - 2, INT_MAX - 2}}};
    for (const auto& c : cases)
        for (const bool asText : {true, false}) {
            SCOPED_TRACE(std::string(c.Name) + (asText ? " text" : " native"));
            TMemoryStream stream;
            {
                TShownToolChart saved;
                auto* tool = new TRectangleTool(&saved.Form);
                tool->SetParentChart(saved.Chart);
                tool->Shape()->SetTransparency(0);
                tool->Shape()->SetShapeBounds(c.Box);
                saved.Picture();
                WriteChartStream(*saved.Chart, stream, true, asText);
            }
            stream.SetPosition(0);
            TShownToolChart shown;
            ReadChartStream(*shown.Chart, stream);
            TRectangleTool* read = nullptr;
            for (int i = 0; i < shown.Chart->Tools().Count() && !read; ++i)
                read = dynamic_cast<TRectangleTool*>(shown.Chart->Tools()[i]);
            ASSERT_NE(read, nullptr);
            const QRect drawn = BoundsOf(shown.DrawnPixels([&](TColor colour) {
                read->Shape()->SetColor(colour);
                read->Shape()->Pen()->SetColor(colour);
            }));
            EXPECT_EQ(Corners(drawn), Corners(Shows(c.Box)));
        }
}

}  // namespace
