// Series marks dragged by the drag marks tool in a 3-D chart of several series, each series at a
// depth of its own: every mark follows the mouse where it is drawn.
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <string>
#include <vector>

#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/TeeFont.h"
#include "chart/tools/overlay/DragMarksTool.h"
#include "tests/chart/tools/HandleWalk.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

constexpr int SeriesCount = 3;

// The mark was moved at the depth the marks were last drawn at (the last series', or a 3-D
// series' last point's): a mark drawn at another depth jumped by the difference, turned views
// farther than straight ones.
TEST(MarkDraggedInDepth, EachSeriesMarkFollowsTheMouseWhereItIsDrawn) {
    TToolsLibrary library;
    for (const TShownView view : {TShownView::Straight3D, TShownView::Turned3D})
        for (const bool inverted : {false, true})
            for (int dragged = 0; dragged < SeriesCount; ++dragged) {
                SCOPED_TRACE(std::string(ShownViewName(view)) + (inverted ? ", inverted" : "") +
                             ", series " + std::to_string(dragged));
                TShownToolChart shown;
                shown.SetView(view);
                shown.Chart->BottomAxis()->SetInverted(inverted);
                shown.Chart->LeftAxis()->SetInverted(inverted);
                std::vector<TChartSeries*> series;
                for (int i = 0; i < SeriesCount; ++i) {
                    TPointSeries* s = i == 0 ? shown.Series : new TPointSeries(&shown.Form);
                    if (i != 0) shown.Chart->AddSeries(s);
                    s->Clear();
                    s->AddXYPoint(20 + 30 * i, 40);
                    s->Marks()->SetVisible(true);
                    series.push_back(s);
                }
                auto* tool = new TDragMarksTool(&shown.Form);
                tool->SetParentChart(shown.Chart);
                TSeriesMarks& marks = *series[size_t(dragged)]->Marks();
                const auto mark = [&] {
                    return BoundsOf(
                        shown.DrawnPixels([&](TColor c) { marks.Font()->SetColor(c); }));
                };
                const QRect before = mark();
                ASSERT_FALSE(before.isEmpty()) << "the mark is not drawn";
                const QPoint by(25, 20);
                shown.Drag(before.center(), before.center() + by);
                const QPoint moved = mark().topLeft() - before.topLeft();
                EXPECT_LE((moved - by).manhattanLength(), 2)
                    << "the mark moved by (" << moved.x() << ", " << moved.y() << ")";
            }
}

}  // namespace
