// A title placed by hand over a point of a series, opaque: the user sees the title there, not the
// point, and the click on it takes the title. What the user does there acts on what is seen: a
// drag of the point tool started on the title moves no point.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>

#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/tools/overlay/DragPointTool.h"
#include "tests/chart/tools/ShownToolChart.h"

namespace {

// The title, opaque, laid over the point (90, 90), flat and in 3-D. Returns where the point's
// centre is drawn, now under the title.
QPoint TitleOverThePoint(TShownToolChart& s, TShownView view) {
    s.SetView(view);
    TPointSeries& series = *s.Series;
    series.Pointer()->SetHorizSize(6);
    series.Pointer()->SetVertSize(6);
    EXPECT_FALSE(s.DrawnPixels([&](TColor c) { series.SetSeriesColor(c); }).empty());
    // In 3-D the point is drawn, and found, at the series' front.
    const int px = series.PointXPixel(1), py = series.PointYPixel(1);
    const TPoint p = s.Chart->View3D()
                         ? s.Chart->Canvas3D()->ProjectPoint(px, py, series.FrontDepth)
                         : TPoint{px, py};
    const QPoint at(p.X, p.Y);
    // Uncovered, the point is found there.
    EXPECT_EQ(s.Series->ShownValueIndexAt(at.x(), at.y()), 1);
    TChartTitle& title = *s.Chart->Title();
    title.Text()->Clear();
    title.Text()->Add("A title placed by hand");
    title.SetVisible(true);
    title.SetTransparent(false);
    title.SetCustomPosition(true);
    title.SetLeft(at.x() - 60);
    title.SetTop(at.y() - 6);
    // The user sees the title before reaching for it (its box is where it was drawn).
    s.Picture();
    return at;
}

TEST(TitlePlacedOverAPoint, ADragOnATitlePlacedByHandOverAPointLeavesThePoint) {
    for (const TShownView view : {TShownView::Flat, TShownView::Straight3D, TShownView::Turned3D}) {
        SCOPED_TRACE(ShownViewName(view));
        TShownToolChart s;
        auto* tool = new TDragPointTool(&s.Form);
        tool->SetParentChart(s.Chart);
        tool->SetSeries(s.Series);
        const QPoint at = TitleOverThePoint(s, view);
        const TRect b = s.Chart->Title()->ShapeBounds();
        ASSERT_TRUE(at.x() > b.Left && at.x() < b.Right && at.y() > b.Top && at.y() < b.Bottom);
        ASSERT_EQ(s.Chart->PartAtPoint(at.x(), at.y()).Part, ckTitle);

        s.Drag(at, at + QPoint(-40, 30));
        EXPECT_DOUBLE_EQ(s.Series->XValueAt(1), 90) << "the point under the title was dragged";
        EXPECT_DOUBLE_EQ(s.Series->YValueAt(1), 90) << "the point under the title was dragged";
    }
}

}  // namespace
