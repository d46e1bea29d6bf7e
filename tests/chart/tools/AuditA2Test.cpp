// Faults found by attacking the cursor, draw line and selector tools with the mouse on the
// bench: a scroll that puts a placed cursor at a particular pixel, hidden and percent-placed
// annotations under the selector, lines drawn on a turned 3-D chart.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/SelectorTool.h"
#include "chart/tools/annotation/TextShape.h"
#include "chart/tools/overlay/CursorTool.h"
#include "chart/tools/overlay/DrawLine.h"
#include "chart/tools/overlay/DrawLineTool.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

// A cursor dragged to a value stays at that value whatever the axis shows meanwhile: scrolled
// away so that its line falls on the pixel just left of the chart and back, it is drawn where
// it was.
TEST(AuditA2, AScrolledCursorComesBackWhereItWas) {
    TToolBench bench;
    auto* cursor = bench.AddTool<TCursorTool>();
    cursor->SetStyle(cssVertical);
    bench.Render();
    const int mid = (bench.Chart().ChartRect().Top + bench.Chart().ChartRect().Bottom) / 2;
    bench.Drag(cursor->XPixel(), mid, bench.XPixel(10), mid);
    bench.Render();
    const std::vector<uint8_t> before = bench.FrontPixels();
    // A scroll that puts the cursor's value at the pixel -1, just left of the chart: the left
    // end of the axis a pixel's worth of values past it.
    const double value = cursor->XValue();
    const double perPixel = 100.0 / (bench.Bottom().EndPos() - bench.Bottom().StartPos());
    const double from0 = value + (1 + bench.Bottom().StartPos()) * perPixel;
    bool found = false;
    for (int i = -20; i <= 20 && !found; ++i) {
        bench.Bottom().SetLimits(from0 + i * perPixel / 10, from0 + i * perPixel / 10 + 100);
        bench.Render();
        found = bench.XPixel(value) == -1;
    }
    ASSERT_TRUE(found);
    ASSERT_EQ(bench.XPixel(value), -1);
    bench.Bottom().SetLimits(0, 100);
    bench.Render();
    EXPECT_TRUE(bench.FrontPixels() == before)
        << "the cursor now stands at x " << cursor->XPixel() << ", value " << cursor->XValue();
}

// An annotation switched off is not on the chart: a press where its box would be selects
// nothing of it, shows no handles around it and drags nothing.
TEST(AuditA2, ASwitchedOffAnnotationIsNeitherSelectedNorDragged) {
    TToolBench bench;
    auto* note = bench.AddTool<TAnnotationTool>();
    note->SetText("A note");
    auto* tool = bench.AddTool<TSelectorTool>();
    bench.Render();
    const TRect box = note->ShapeBounds();
    note->SetActive(false);
    bench.Render();
    const TPoint corners[] = {{box.Left, box.Top}, {box.Right, box.Bottom}};
    std::vector<TColor> without;
    for (const TPoint c : corners) without.push_back(bench.FrontPixel(c.X, c.Y));
    const int x = (box.Left + box.Right) / 2, y = (box.Top + box.Bottom) / 2;
    bench.Drag(x, y, x + 40, y + 40);
    EXPECT_EQ(tool->SelectedAnnotation(), nullptr);
    bench.Render();
    // No handles at the corners of the hidden box.
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(bench.FrontPixel(corners[i].X, corners[i].Y), without[i])
            << corners[i].X << "," << corners[i].Y;
    note->SetActive(true);
    EXPECT_EQ(note->ShapeBounds().Left, box.Left) << "the hidden note was dragged";
}

// A dragged annotation follows the mouse, also one placed in percent of the chart.
TEST(AuditA2, ADraggedAnnotationFollowsTheMouseInEitherUnits) {
    for (const TTeeUnits units : {muPixels, muPercent}) {
        SCOPED_TRACE(units == muPixels ? "pixels" : "percent");
        TToolBench bench;
        auto* note = bench.AddTool<TAnnotationTool>();
        note->SetText("A note");
        note->SetPositionUnits(units);
        note->Shape()->SetCustomPosition(true);
        note->Shape()->SetLeft(units == muPixels ? 40 : 10);
        note->Shape()->SetTop(units == muPixels ? 30 : 10);
        bench.AddTool<TSelectorTool>();
        bench.Render();
        const TRect box = note->ShapeBounds();
        const int x = (box.Left + box.Right) / 2, y = (box.Top + box.Bottom) / 2;
        bench.Drag(x, y, x + 20, y + 10);
        bench.Render();
        const TRect moved = note->ShapeBounds();
        EXPECT_NEAR(moved.Left - box.Left, 20, 1);
        EXPECT_NEAR(moved.Top - box.Top, 10, 1);
    }
}

// On a turned 3-D chart a line drawn with the mouse lies where the mouse drew it: its handles
// stand at the points of the press and of the release, and a press there takes its end.
TEST(AuditA2, OnATurnedChartALineLiesWhereItWasDrawn) {
    TToolBench bench;
    bench.Chart().SetView3D(true);
    bench.Chart().View3DOptions()->SetOrthogonal(false);
    bench.Chart().View3DOptions()->SetRotation(330);
    bench.Chart().View3DOptions()->SetElevation(340);
    bench.AddSeries({{10, 10}, {90, 90}});
    auto* tool = bench.AddTool<TDrawLineTool>();
    bench.Render();
    const TRect r = bench.Chart().ChartRect();
    const TPoint a{r.Left + 60, r.Top + 50}, b{r.Left + 150, r.Top + 120};
    bench.Drag(a.X, a.Y, b.X, b.Y);
    ASSERT_EQ(tool->Lines()->Count(), 1);
    ASSERT_EQ(tool->Selected(), tool->Lines()->Line(0));
    bench.Render();
    // The selected line's handles are solid black squares around its ends: one where the
    // press was.
    EXPECT_EQ(bench.FrontPixel(a.X, a.Y), clBlack)
        << "its start handle is drawn around "
        << bench.Chart().Canvas3D()->ProjectPoint(a.X, a.Y, 0).X << ","
        << bench.Chart().Canvas3D()->ProjectPoint(a.X, a.Y, 0).Y << ", not " << a.X << "," << a.Y;
    // A press where the line was started takes its start and moves it.
    const double x0 = tool->Lines()->Line(0)->X0(), x1 = tool->Lines()->Line(0)->X1();
    bench.Drag(a.X, a.Y, a.X + 30, a.Y);
    EXPECT_EQ(tool->Lines()->Count(), 1) << "the press drew a new line";
    EXPECT_NE(tool->Lines()->Line(0)->X0(), x0);
    EXPECT_EQ(tool->Lines()->Line(0)->X1(), x1);
}

}  // namespace
