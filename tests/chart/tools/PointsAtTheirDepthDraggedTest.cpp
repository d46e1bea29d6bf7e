// A point of a 3-D point series dragged in a shown, active window: each point stands at its own
// depth, and the point ends where the mouse lets it go, whichever point was drawn last.
#include <gtest/gtest.h>

#include <QPoint>
#include <cstdlib>
#include <functional>
#include <string>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/Point3DSeries.h"
#include "chart/engine/grid3d/Vector3DSeries.h"
#include "chart/engine/panel/Chart.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/tools/overlay/DragPointTool.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

// Where point i of the series shows: at its own depth.
QPoint ShownAtItsDepth(TChart& chart, TCustom3DSeries& s, int i) {
    const TPoint p =
        chart.Canvas3D()->ProjectPoint(s.PointXPixel(i), s.PointYPixel(i), s.PointZPixel(i));
    return QPoint(p.X, p.Y);
}

}  // namespace

// The near point (depth 10) is dragged while the far one (depth 90) is drawn after it; the depth
// axis plain and inverted, in 3-D straight on and turned. Each series with a depth per point: 3-D
// points, bubbles (drawn back from their Z) and vectors (held at their start).
TEST(PointsAtTheirDepthDragged, ThePointDraggedEndsUnderTheMouse) {
    TToolsLibrary library;
    TShownToolChart shown;
    TChart& chart = *shown.Chart;
    shown.Series->SetActive(false);
    chart.DepthAxis()->SetLimits(0, 100);
    const struct {
        const char* Name;
        std::function<TCustom3DSeries*(TComponent& owner)> Make;
        std::function<void(TCustom3DSeries& s)> Fill;
    } kinds[] = {
        {"points", [](TComponent& owner) { return new TPoint3DSeries(&owner); },
         [](TCustom3DSeries& s) {
             s.AddXYZValues(30, 30, 10);
             s.AddXYZValues(70, 70, 90);
         }},
        {"bubbles", [](TComponent& owner) { return new TBubble3DSeries(&owner); },
         [](TCustom3DSeries& s) {
             auto& b = static_cast<TBubble3DSeries&>(s);
             b.AddBubble(30, 30, 10, 4);
             b.AddBubble(70, 70, 90, 4);
         }},
        {"vectors", [](TComponent& owner) { return new TVector3DSeries(&owner); },
         [](TCustom3DSeries& s) {
             auto& v = static_cast<TVector3DSeries&>(s);
             v.AddVector(30, 30, 10, 40, 20, 10);
             v.AddVector(70, 70, 90, 80, 60, 90);
         }},
    };
    for (const auto& kind : kinds) {
        TCustom3DSeries* series = kind.Make(shown.Form);
        chart.AddSeries(series);
        auto* tool = new TDragPointTool(&shown.Form);
        tool->SetParentChart(&chart);
        tool->SetSeries(series);
        for (const bool depthInverted : {false, true})
            for (const TShownView view : {TShownView::Straight3D, TShownView::Turned3D}) {
                SCOPED_TRACE(std::string(kind.Name) + ", " + ShownViewName(view) +
                             (depthInverted ? ", depth inverted" : ""));
                series->Clear();
                kind.Fill(*series);
                chart.DepthAxis()->SetInverted(depthInverted);
                shown.SetView(view);
                shown.Picture();
                const QPoint from = ShownAtItsDepth(chart, *series, 0);
                const QPoint to = from + QPoint(60, -40);
                shown.Drag(from, to);
                shown.Picture();
                const QPoint ended = ShownAtItsDepth(chart, *series, 0);
                EXPECT_LE(std::abs(ended.x() - to.x()), 2) << ended.x() << " for " << to.x();
                EXPECT_LE(std::abs(ended.y() - to.y()), 2) << ended.y() << " for " << to.y();
            }
        tool->SetActive(false);
        series->SetActive(false);
    }
}
