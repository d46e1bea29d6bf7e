// Series marks dragged by the drag marks tool in a 3-D chart of several series, each series at a
// depth of its own: every mark follows the mouse where it is drawn.
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "chart/engine/grid3d/Point3DSeries.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/TeeFont.h"
#include "chart/tools/overlay/DragMarksTool.h"
#include "tests/chart/tools/HandleWalk.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

constexpr int SeriesCount = 3;

// Several series, each at a depth of its own, each mark dragged flat and turned, each axis
// inverted or not: the mark moves by the mouse's way, the depth it moves at being its series'.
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

// The marks' pixels in groups apart along x (more than 12 pixels between groups), left to right.
std::vector<QRect> MarksApart(std::vector<QPoint> pixels) {
    std::sort(pixels.begin(), pixels.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); });
    std::vector<QRect> marks;
    std::vector<QPoint> group;
    for (size_t i = 0; i < pixels.size(); ++i) {
        group.push_back(pixels[i]);
        if (i + 1 == pixels.size() || pixels[i + 1].x() - pixels[i].x() > 12) {
            marks.push_back(BoundsOf(group));
            group.clear();
        }
    }
    return marks;
}

// A 3-D point series draws each point at a depth of its own, its mark with it: the mark of any
// point but the last moved at the last one's depth.
// Each point's mark of a 3-D point series dragged by the mouse, in the views `see` sets.
void DragEachPointsMark(const std::function<void(TChart&)>& see) {
    for (const bool inverted : {false, true})
        for (int dragged = 0; dragged < 3; ++dragged) {
            SCOPED_TRACE(std::string(inverted ? "inverted" : "") + ", point " +
                         std::to_string(dragged));
            TShownToolChart shown;
            see(*shown.Chart);
            // Deep and in strong perspective: a point's depth shows in how far its mark moves.
            shown.Chart->SetChart3DPercent(60);
            shown.Chart->View3DOptions()->SetPerspective(60);
            shown.Chart->BottomAxis()->SetInverted(inverted);
            shown.Chart->DepthAxis()->SetInverted(inverted);
            shown.Series->SetActive(false);
            auto* series = new TPoint3DSeries(&shown.Form);
            shown.Chart->AddSeries(series);
            for (int i = 0; i < 3; ++i) series->AddXYZValues(15 + 35 * i, 40, 10 * i);
            shown.Chart->DepthAxis()->SetLimits(0, 20);
            series->Marks()->SetVisible(true);
            auto* tool = new TDragMarksTool(&shown.Form);
            tool->SetParentChart(shown.Chart);
            const auto marks = [&] {
                return MarksApart(
                    shown.DrawnPixels([&](TColor c) { series->Marks()->Font()->SetColor(c); }));
            };
            const std::vector<QRect> before = marks();
            ASSERT_EQ(before.size(), 3u);
            const size_t at = size_t(inverted ? 2 - dragged : dragged);
            const QPoint by(0, 60);
            shown.Drag(before[at].center(), before[at].center() + by);
            const std::vector<QRect> after = marks();
            ASSERT_EQ(after.size(), 3u);
            const QPoint moved = after[at].topLeft() - before[at].topLeft();
            EXPECT_LE((moved - by).manhattanLength(), 2)
                << "the mark moved by (" << moved.x() << ", " << moved.y() << ")";
        }
}

TEST(MarkDraggedInDepth, EachPointsMarkOfASeriesInDepthFollowsTheMouse) {
    TToolsLibrary library;
    for (const TShownView view : {TShownView::Straight3D, TShownView::Turned3D}) {
        SCOPED_TRACE(ShownViewName(view));
        DragEachPointsMark([&](TChart& chart) {
            chart.SetView3D(true);
            chart.View3DOptions()->SetOrthogonal(view != TShownView::Turned3D);
            chart.View3DOptions()->SetRotation(view == TShownView::Turned3D ? 330 : 345);
            chart.View3DOptions()->SetElevation(view == TShownView::Turned3D ? 340 : 345);
        });
    }
}

// The same drags seen from behind, from below, tilted, straight in perspective and zoomed.
TEST(MarkDraggedInDepth, EachPointsMarkFollowsTheMouseInEveryView) {
    TToolsLibrary library;
    const struct {
        const char* Name;
        int Rotation, Elevation, Tilt, Zoom;
    } views[] = {{"straight, perspective", 345, 345, 0, 100},
                 {"behind", 200, 340, 0, 100},
                 {"below", 345, 200, 0, 100},
                 {"tilted 30", 330, 340, 30, 100},
                 {"tilted 180", 345, 345, 180, 100},
                 {"zoomed 150", 330, 340, 0, 150}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.Name);
        DragEachPointsMark([&](TChart& chart) {
            chart.SetView3D(true);
            chart.View3DOptions()->SetOrthogonal(false);
            chart.View3DOptions()->SetRotation(v.Rotation);
            chart.View3DOptions()->SetElevation(v.Elevation);
            chart.View3DOptions()->SetTilt(v.Tilt);
            chart.View3DOptions()->SetZoom(v.Zoom);
        });
    }
}

}  // namespace
