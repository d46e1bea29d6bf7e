// A chart on the screen drawn into a box of a page (a print preview, a picture exported at
// another size) and then used on the screen: an annotation is taken where the screen shows it, in
// pixels and in percent, and a drag moves it under the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPoint>
#include <string>

#include "chart/tools/annotation/RectangleTool.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

// A pass into a page once left the chart laid out for the page: the window's next paint showed the
// half-size page picture over its corner, and a box in percent was sought at half its place.
TEST(AnnotationsOnScreenAfterAPage, AreTakenAndDraggedWhereTheScreenShowsThem) {
    TToolsLibrary library;
    for (const TTeeUnits units : {muPixels, muPercent}) {
        SCOPED_TRACE(units == muPixels ? "pixels" : "percent");
        TShownToolChart shown;
        auto* box = new TRectangleTool(&shown.Form);
        box->SetParentChart(shown.Chart);
        box->SetPositionUnits(units);
        box->SetLeft(units == muPixels ? 80 : 20);
        box->SetTop(units == muPixels ? 60 : 20);
        box->SetWidth(40);
        box->SetHeight(30);
        const QImage shownBefore = shown.Picture();
        const TRect before = box->ShapeBounds();
        ASSERT_NEAR(before.Left, 80, 1);
        const QPoint middle{before.Left + 20, before.Top + 15};
        ASSERT_EQ(shown.Hover(middle), crHandPoint);
        // Drawn into a page at half its size, then the window shows the chart again.
        TBitmap page(500, 400);
        shown.Chart->Draw(page.Canvas(), TRect{60, 40, 260, 190});
        QApplication::processEvents();
        // The window shows the chart as before, not the page's picture over its corner.
        EXPECT_TRUE(shown.Picture() == shownBefore);
        EXPECT_EQ(shown.Hover(middle), crHandPoint);
        shown.Drag(middle, middle + QPoint(40, 30));
        (void)shown.Picture();
        const TRect after = box->ShapeBounds();
        EXPECT_NEAR(after.Left - before.Left, 40, 2);
        EXPECT_NEAR(after.Top - before.Top, 30, 2);
    }
}

}  // namespace
