// A pie's mark turned at a slant, upright or upside down, dragged by the drag marks tool with real
// mouse events at its text where it shows, flat and in a turned 3-D view: it follows the mouse.
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <string>
#include <vector>

#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/foundation/TeeFont.h"
#include "chart/tools/overlay/DragMarksTool.h"
#include "tests/chart/tools/HandleWalk.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

TEST(TurnedPieMarkDragged, EachSlicesTurnedMarkFollowsTheMouse) {
    // One library serves all twenty cases (two views, five angles, two slices), while each case
    // builds its own shown chart, pie and drag tool, so no drag carries over into the next case.
    TToolsLibrary library;
    for (const TShownView view : {TShownView::Flat, TShownView::Turned3D})
        for (const int angle : {45, 90, 135, 180, 315})
            for (const int slice : {0, 2}) {
                SCOPED_TRACE(std::string(ShownViewName(view)) + ", marks turned " +
                             std::to_string(angle) + ", slice " + std::to_string(slice));
                TShownToolChart shown;
                shown.SetView(view);
                // The shown chart's own series is switched off so that only the pie and its marks
                // are drawn.
                shown.Series->SetActive(false);
                auto* pie = new TPieSeries(&shown.Form);
                shown.Chart->AddSeries(pie);
                for (const double v : {30.0, 20.0, 25.0, 15.0}) pie->AddValue(v, "slice label");
                pie->Marks()->SetVisible(true);
                pie->Marks()->SetAngle(angle);
                (new TDragMarksTool(&shown.Form))->SetParentChart(shown.Chart);
                // Finds the mark as drawn: the rectangle bounding the pixels DrawnPixels reports
                // when it is given a setter for this slice's mark font colour, so the box follows
                // the text however it is turned.
                const auto mark = [&] {
                    return BoundsOf(shown.DrawnPixels(
                        [&](TColor c) { pie->Marks()->Item(slice).Font()->SetColor(c); }));
                };
                const QRect before = mark();
                ASSERT_FALSE(before.isEmpty());
                const QPoint by(25, 20);
                shown.Drag(before.center(), before.center() + by);
                const QRect after = mark();
                const QPoint moved = after.center() - before.center();
                // The centre may be off by up to 3 pixels over both axes together: a move of (26,
                // 21) is off by |1|+|1| = 2 and passes, while (29, 20) is off by 4 and fails.
                EXPECT_LE((moved - by).manhattanLength(), 3)
                    << "moved by (" << moved.x() << ", " << moved.y() << ") for (25, 20)";
            }
}

}  // namespace
