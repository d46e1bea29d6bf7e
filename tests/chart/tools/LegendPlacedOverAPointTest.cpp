// A legend placed by hand over a point of a series: the legend's last painted pixels take a press,
// the pixel beside them, where the point shows, is the point's.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/tools/overlay/DragPointTool.h"
#include "tests/chart/tools/HandleWalk.h"
#include "tests/chart/tools/ShownToolChart.h"

namespace {

// The legend's bottom right corner laid on the point (90, 90), drawn large, flat and in 3-D. A
// press on the legend's right column of pixels, beside its last item, drags nothing; one on the
// column just past it (the legend once took it too, one pixel wider than painted) drags the point.
TEST(LegendPlacedOverAPoint, ThePixelBesideTheLegendIsThePointsAndItsEdgeTheLegends) {
    for (const TShownView view : {TShownView::Flat, TShownView::Straight3D}) {
        SCOPED_TRACE(ShownViewName(view));
        TShownToolChart s;
        s.SetView(view);
        TPointSeries& series = *s.Series;
        series.Pointer()->SetHorizSize(14);
        series.Pointer()->SetVertSize(14);
        auto* tool = new TDragPointTool(&s.Form);
        tool->SetParentChart(s.Chart);
        tool->SetSeries(&series);
        TChartLegend& legend = *s.Chart->Legend();
        legend.SetVisible(true);
        legend.SetTransparent(false);
        legend.Shadow()->SetVisible(false);
        legend.SetCustomPosition(true);
        (void)s.Picture();
        const QPoint p = s.PointOnScreen(1);
        const TRect placed = legend.ShapeBounds();
        legend.SetLeft(p.x() - (placed.Right - placed.Left) + 1);
        legend.SetTop(p.y() - (placed.Bottom - placed.Top) + 1);
        const QRect painted = BoundsOf(s.DrawnPixels([&](TColor c) {
            legend.SetColor(c);
            legend.Pen()->SetColor(c);
        }));
        ASSERT_FALSE(painted.isEmpty()) << "the legend is not drawn";
        const std::vector<QPoint> point =
            s.DrawnPixels([&](TColor c) { series.SetSeriesColor(c); });
        // The lowest row of the legend's right edge that lies in its last item.
        int y = painted.bottom();
        while (y > painted.top() && legend.ItemAtPoint(painted.right(), y) != 1) --y;
        y -= 2;
        ASSERT_EQ(legend.ItemAtPoint(painted.right(), y), 1) << "no item reaches the right edge";
        const QPoint edge(painted.right(), y), beside = edge + QPoint(1, 0);
        ASSERT_TRUE(std::find(point.begin(), point.end(), beside) != point.end())
            << "the point does not show beside the legend";
        ASSERT_TRUE(std::find(point.begin(), point.end(), edge) == point.end());

        s.Drag(edge, edge + QPoint(-40, 30));
        EXPECT_DOUBLE_EQ(series.XValueAt(1), 90) << "the point under the legend was dragged";
        EXPECT_DOUBLE_EQ(series.YValueAt(1), 90) << "the point under the legend was dragged";
        s.Drag(beside, beside + QPoint(-40, 30));
        EXPECT_NE(series.XValueAt(1), 90) << "the point beside the legend was not dragged";
    }
}

}  // namespace
