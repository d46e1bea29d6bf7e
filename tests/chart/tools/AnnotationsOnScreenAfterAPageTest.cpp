// A chart on the screen drawn into a box of a page (a print preview, a picture exported at
// another size) and then used on the screen: an annotation is taken where the screen shows it, in
// pixels and in percent, and a drag moves it under the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPoint>
#include <string>

#include "chart/engine/panel/Chart.h"
#include "chart/tools/annotation/RectangleTool.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

// A pass into a page once left the chart laid out for the page: the window's next paint showed the
// half-size page picture over its corner, and a box in percent was sought at half its place. Drawn
// or printed into the page from the drawing of another chart (a preview, a chart showing this
// one), the pass counted as part of that chart's and the page's layout stayed: the mouse, before
// any repaint, sought the box at the page's place.
TEST(AnnotationsOnScreenAfterAPage, AreTakenAndDraggedWhereTheScreenShowsThem) {
    TToolsLibrary library;
    const struct {
        const char* Name;
        bool FromAnotherChart;
        bool Printed;
    } ways[] = {{"drawn", false, false},
                {"drawn from another chart's drawing", true, false},
                {"printed from another chart's drawing", true, true}};
    for (const auto& way : ways)
        for (const TTeeUnits units : {muPixels, muPercent}) {
            SCOPED_TRACE(std::string(way.Name) + (units == muPixels ? ", pixels" : ", percent"));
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
            // Drawn into a page at half its size.
            TBitmap page(500, 400);
            const auto intoPage = [&] {
                const TRect half{60, 40, 260, 190};
                if (way.Printed)
                    shown.Chart->PrintOnCanvas(page.Canvas(), half);
                else
                    shown.Chart->Draw(page.Canvas(), half);
            };
            if (way.FromAnotherChart) {
                TChart other(nullptr);
                other.SetBounds(0, 0, 500, 400);
                other.OnAfterDraw = [&](TObject*) { intoPage(); };
                (void)other.RenderToBitmap();
            } else {
                intoPage();
            }
            // The mouse before the window paints again, then the window shows the chart as
            // before, not the page's picture over its corner.
            EXPECT_EQ(shown.Hover(middle), crHandPoint);
            QApplication::processEvents();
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
