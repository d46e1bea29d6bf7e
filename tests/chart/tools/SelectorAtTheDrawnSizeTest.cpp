// A legend placed in percent and the selector's handles where the chart is drawn at another size
// than its own: as a picture in a box of a page at half and at twice its size, and inside another
// chart. The legend stands at its percents of the picture drawn, is taken there, and a drag of it
// by the selector stores the percents under the mouse; the handles round the whole chart frame
// the picture drawn, and the bottom-right one, pressed where it shows, resizes the chart.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <string>
#include <vector>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/tools/annotation/SelectorTool.h"
#include "chart/tools/parts/InnerChart.h"
#include "chart/tools/parts/SubChartTool.h"
#include "chart/tools/sources/ChartImage.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "tests/chart/tools/ColourDrawn.h"
#include "tests/chart/tools/HandleWalk.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

constexpr TColor Marked = TColor(0x123456);

// Where the chart is drawn on a page: its own size, half of it and twice it, away from the page's
// corner.
const struct {
    const char* Where;
    TRect Box;
} Places[] = {
    {"own size", TRect{0, 0, 200, 150}},
    {"half size in a box of a page", TRect{60, 40, 160, 115}},
    {"twice the size", TRect{10, 10, 410, 310}},
};

// A 200 x 150 picture of a chart with a point series.
struct TPictureOfAChart {
    TChartImage Picture;
    TChart& Chart = *Picture.Chart();
    TPictureOfAChart() {
        Picture.SetWidth(200);
        Picture.SetHeight(150);
        Chart.SetColor(clWhite);
        auto* series = new TPointSeries(&Chart);
        series->SetParentChart(&Chart);
        series->AddXYPoint(1, 2);
        series->AddXYPoint(2, 3);
    }
};

// The legend shown with its frame in the marked colour, placed at the percents given.
TChartLegend& PlacedInPercent(TChart& chart, int left, int top) {
    TChartLegend& legend = *chart.Legend();
    legend.SetVisible(true);
    legend.Pen()->SetColor(Marked);
    legend.Pen()->SetVisible(true);
    legend.SetPositionUnits(muPercent);
    legend.SetCustomPosition(true);
    legend.SetLeftPercent(left);
    legend.SetTopPercent(top);
    return legend;
}

// Laid out in percent of the chart's own size, the legend stood past a picture at half the size
// (at 60 % of 200 x 150 in a box of 100 x 75) and short of one at twice the size; the mouse took
// it where it would have been at the own size.
TEST(LegendInPercent, StandsAtItsPercentsOfThePictureDrawnAtEverySize) {
    TToolsLibrary library;
    TPictureOfAChart picture;
    PlacedInPercent(picture.Chart, 60, 40);
    for (const auto& place : Places) {
        SCOPED_TRACE(place.Where);
        TBitmap page(500, 400);
        page.Canvas()->StretchDraw(place.Box, &picture.Picture);
        const TRect drawn = ColourDrawn(page, Marked);
        ASSERT_LT(drawn.Left, drawn.Right) << "the legend is not on the page";
        EXPECT_NEAR(drawn.Left, place.Box.Left + place.Box.Width() * 60 / 100, 1);
        EXPECT_NEAR(drawn.Top, place.Box.Top + place.Box.Height() * 40 / 100, 1);
        EXPECT_EQ(picture.Chart
                      .PartAtPoint((drawn.Left + drawn.Right) / 2, (drawn.Top + drawn.Bottom) / 2)
                      .Part,
                  ckLegend);
    }
}

// A chart inside another (a sub-chart at 100, 80, 260 x 200), its legend at 10 % across and
// down: it stands at 10 % of the inner chart where that is drawn, and dragged there by real mouse
// events 52 right and 40 down (20 % of the inner chart each way) it shows at 30 %, which is what
// the chart saves. The legend stood at 10 % of the inner chart from the outer chart's corner.
TEST(LegendInPercent, DraggedByTheSelectorInAnInnerChartStoresThePercentsUnderTheMouse) {
    TShownToolChart shown;
    auto* sub = new TSubChartTool(&shown.Form);
    sub->SetParentChart(shown.Chart);
    TInnerChart* inner = sub->Charts()->AddChart()->Chart();
    inner->SetBounds(100, 80, 260, 200);
    auto* points = new TPointSeries(&shown.Form);
    points->SetParentChart(inner);
    points->AddXYPoint(1, 2);
    points->AddXYPoint(2, 3);
    TChartLegend& legend = PlacedInPercent(*inner, 10, 10);
    auto* selector = new TSelectorTool(&shown.Form);
    selector->SetParentChart(inner);
    const auto frame = [&] {
        return BoundsOf(shown.DrawnPixels([&](TColor c) { legend.Pen()->SetColor(c); }));
    };
    const QRect before = frame();
    ASSERT_FALSE(before.isEmpty()) << "the legend is not drawn";
    EXPECT_NEAR(before.left(), 100 + 26, 1);
    EXPECT_NEAR(before.top(), 80 + 20, 1);
    shown.Drag(before.center(), before.center() + QPoint(52, 40));
    EXPECT_EQ(selector->SelectedShape(), &legend);
    const QRect after = frame();
    EXPECT_NEAR(after.left(), 100 + 78, 1);
    EXPECT_NEAR(after.top(), 80 + 60, 1);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_NEAR(legend.LeftPercent(), 30, 1);
    EXPECT_NEAR(legend.TopPercent(), 30, 1);
}

// Nothing selected, the selector frames the whole chart: drawn at another size, its handles were
// put round the chart's own size, the bottom-right ones off a picture at half the size and in the
// middle of one at twice the size.
TEST(SelectorHandles, FrameThePictureOfTheChartAtEverySize) {
    TToolsLibrary library;
    TPictureOfAChart picture;
    picture.Chart.Legend()->SetVisible(false);
    auto* selector = new TSelectorTool(&picture.Chart);
    selector->SetParentChart(&picture.Chart);
    selector->Pen()->SetColor(Marked);
    selector->Brush()->SetColor(Marked);
    for (const auto& place : Places) {
        SCOPED_TRACE(place.Where);
        TBitmap page(500, 400);
        page.Canvas()->StretchDraw(place.Box, &picture.Picture);
        const TRect drawn = ColourDrawn(page, Marked);
        EXPECT_NEAR(drawn.Left, place.Box.Left, 1);
        EXPECT_NEAR(drawn.Top, place.Box.Top, 1);
        EXPECT_NEAR(drawn.Right, place.Box.Right, 1);
        EXPECT_NEAR(drawn.Bottom, place.Box.Bottom, 1);
    }
}

// The bottom-right handle round the whole chart, pressed by real mouse events at a pixel where it
// shows and dragged, resizes the chart to the mouse, in every view and with each axis inverted.
TEST(SelectorHandles, TheBottomRightHandlePressedWhereItShowsResizesTheChart) {
    for (const TShownView view : Views)
        for (const int inverted : {0, 1, 2}) {
            SCOPED_TRACE(std::string(ShownViewName(view)) + ", inverted " +
                         std::to_string(inverted));
            TShownToolChart shown;
            shown.SetView(view);
            shown.Chart->BottomAxis()->SetInverted(inverted == 1);
            shown.Chart->LeftAxis()->SetInverted(inverted == 2);
            auto* selector = new TSelectorTool(&shown.Form);
            selector->SetParentChart(shown.Chart);
            selector->SetAllowResizeChart(true);
            const std::vector<QPoint> handles =
                shown.DrawnPixels([&](TColor c) { selector->Brush()->SetColor(c); });
            // The handle nearest the chart's bottom-right corner: its pixels lie within a
            // handle's size of the corner.
            QPoint corner(-1, -1);
            for (const QPoint p : handles)
                if (p.x() + p.y() > corner.x() + corner.y()) corner = p;
            ASSERT_GE(corner.x(), 400 - 2 * selector->HandleSize() - 1) << "no handle there";
            ASSERT_GE(corner.y(), 300 - 2 * selector->HandleSize() - 1) << "no handle there";
            shown.Drag(corner, QPoint(300, 220));
            EXPECT_EQ(shown.Chart->Width(), 300);
            EXPECT_EQ(shown.Chart->Height(), 220);
        }
}

}  // namespace

// A chart declaring more pixels than a picture keeps (40000 x 20000 read from a file) is drawn
// smaller, in its proportions: its handles frame what is drawn, and the bottom-right one there
// takes the press that resizes the chart. The resize was sought at the size the chart declares,
// where nothing of it shows.
TEST(SelectorHandles, OnAChartDrawnSmallerThanItDeclaresTheCornerDrawnResizesIt) {
    TToolBench bench;
    TToolChart& chart = bench.Chart();
    chart.SetBounds(0, 0, 9000, 4000);
    auto* selector = bench.AddTool<TSelectorTool>();
    selector->SetAllowResizeChart(true);
    selector->Brush()->SetColor(Marked);
    bench.Render();
    const TRect drawn = chart.BoundedPanelRect();
    ASSERT_LT(drawn.Right, 9000);
    // The handle's middle, a handle's size in from the drawn corner, shows the handle's fill.
    const TPoint corner{drawn.Right - selector->HandleSize(),
                        drawn.Bottom - selector->HandleSize()};
    EXPECT_EQ(bench.FrontPixel(corner.X, corner.Y), Marked);
    bench.Drag(corner.X, corner.Y, 600, 400);
    EXPECT_EQ(chart.Width(), 600);
    EXPECT_EQ(chart.Height(), 400);
}
