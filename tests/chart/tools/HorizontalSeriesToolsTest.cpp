// The mouse tools on the mirror of the usual series, a horizontal one (values along the bottom
// axis, places up the left one), in a shown window with real mouse events, seen flat, in 3-D and
// turned: a mark dragged follows the mouse.
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <vector>

#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/foundation/TeeFont.h"
#include "chart/tools/overlay/DragMarksTool.h"
#include "tests/chart/tools/HandleWalk.h"
#include "tests/chart/tools/ShownToolChart.h"

namespace {

constexpr TShownView HorizontalSeriesViews[] = {TShownView::Flat, TShownView::Straight3D,
                                                TShownView::Turned3D};

TEST(HorizontalSeriesTools, AMarkOfAHorizontalBarDraggedFollowsTheMouse) {
    for (const TShownView view : HorizontalSeriesViews) {
        SCOPED_TRACE(ShownViewName(view));
        TShownToolChart shown;
        shown.Series->SetActive(false);
        shown.SetView(view);
        auto* bars = new THorizBarSeries(&shown.Form);
        shown.Chart->AddSeries(bars);
        bars->AddXYPoint(40, 30);
        bars->SetSeriesColor(TColor(0x2040E0));
        bars->Marks()->SetVisible(true);
        auto* tool = new TDragMarksTool(&shown.Form);
        tool->SetParentChart(shown.Chart);
        // The bar's mark: the pixels its text draws.
        const auto firstMark = [&] {
            return shown.DrawnPixels([&](TColor color) { bars->Marks()->Font()->SetColor(color); });
        };
        const std::vector<QPoint> drawn = firstMark();
        ASSERT_FALSE(drawn.empty()) << "the mark is not drawn";
        const QRect before = BoundsOf(drawn);
        const QPoint by(-30, 20);
        shown.Drag(before.center(), before.center() + by);
        const QRect after = BoundsOf(firstMark());
        const QPoint moved = after.topLeft() - before.topLeft();
        EXPECT_LE((moved - by).manhattanLength(), 2)
            << "moved by (" << moved.x() << ", " << moved.y() << ")";
    }
}

}  // namespace
