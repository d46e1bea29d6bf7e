// A tool switched off while the mouse button is held never gets the release: the chart passes
// the mouse to active tools only. Each tool that drags lets go when it is switched off, so that
// once switched on again a move with no button held drags nothing (the point, the mark, the
// cursor, the box and the axis followed such a move, and a line half drawn was finished by the
// next release).
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/RectangleTool.h"
#include "chart/tools/annotation/SelectorTool.h"
#include "chart/tools/axis/AxisScrollTool.h"
#include "chart/tools/overlay/CursorTool.h"
#include "chart/tools/overlay/DragMarksTool.h"
#include "chart/tools/overlay/DragPointTool.h"
#include "chart/tools/overlay/DrawLineTool.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

// What a case sets up: the tool, where the drag starts, and what the user sees of its state.
struct THeld {
    TTeeCustomTool* Tool = nullptr;
    TPoint Press;
    std::function<std::string()> State;
};

std::string Text(double a, double b) {
    std::ostringstream s;
    s << a << " " << b;
    return s.str();
}

TPoint Centre(const TRect& r) { return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

TEST(ToolsSwitchedOffWhileHeld, NoMoveDragsOnceTheyAreSwitchedOnAgain) {
    const struct {
        const char* Name;
        std::function<THeld(TToolBench&)> Make;
    } cases[] = {
        {"drag point",
         [](TToolBench& b) {
             auto* series = b.AddSeries({{20, 40}, {60, 70}});
             auto* tool = b.AddTool<TDragPointTool>();
             tool->SetSeries(series);
             b.Render();
             return THeld{tool, TPoint{series->PointXPixel(1), series->PointYPixel(1)},
                          [series] { return Text(series->XValues()[1], series->YValues()[1]); }};
         }},
        {"drag marks",
         [](TToolBench& b) {
             auto* series = b.AddSeries({{20, 40}, {60, 50}});
             series->Marks()->SetVisible(true);
             auto* tool = b.AddTool<TDragMarksTool>();
             b.Render();
             const TSeriesMarkPosition* p = series->Marks()->Positions().Position(1);
             return THeld{tool, TPoint{p->LeftTop.X + p->Width / 2, p->LeftTop.Y + p->Height / 2},
                          [series] {
                              const TPoint at = series->Marks()->Positions().Position(1)->LeftTop;
                              return Text(at.X, at.Y);
                          }};
         }},
        {"cursor",
         [](TToolBench& b) {
             auto* cursor = b.AddTool<TCursorTool>();
             cursor->SetStyle(cssVertical);
             b.Render();
             return THeld{cursor, TPoint{cursor->XPixel(), Centre(b.Chart().ChartRect()).Y},
                          [cursor] { return Text(cursor->XValue(), 0); }};
         }},
        {"draw line",
         [](TToolBench& b) {
             auto* tool = b.AddTool<TDrawLineTool>();
             b.Render();
             return THeld{tool, TPoint{100, 100},
                          [tool] { return Text(tool->Lines()->Count(), tool->Drawing()); }};
         }},
        {"selector",
         [](TToolBench& b) {
             auto* note = b.AddTool<TAnnotationTool>();
             note->SetText("A note");
             auto* tool = b.AddTool<TSelectorTool>();
             b.Render();
             return THeld{tool, Centre(note->ShapeBounds()), [note] {
                              return Text(note->ShapeBounds().Left, note->ShapeBounds().Top);
                          }};
         }},
        {"rectangle",
         [](TToolBench& b) {
             auto* tool = b.AddTool<TRectangleTool>();
             b.Render();
             return THeld{tool, Centre(tool->ShapeBounds()), [tool] {
                              return Text(tool->ShapeBounds().Left, tool->ShapeBounds().Top);
                          }};
         }},
        {"axis scroll",
         [](TToolBench& b) {
             b.AddSeries({{10, 10}, {90, 90}});
             auto* tool = b.AddTool<TAxisScrollTool>();
             b.Render();
             TChartAxis& axis = b.Bottom();
             return THeld{tool,
                          TPoint{(axis.StartPos() + axis.EndPos()) / 2, axis.AxisPosition() + 1},
                          [&axis] { return Text(axis.Minimum(), axis.Maximum()); }};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TToolBench bench;
        const THeld held = c.Make(bench);
        const TPoint p = held.Press;
        bench.Press(p.X, p.Y);
        bench.Move(p.X + 5, p.Y + 5);
        bench.Move(p.X + 10, p.Y + 10);
        held.Tool->SetActive(false);
        bench.Release(p.X + 10, p.Y + 10);
        held.Tool->SetActive(true);
        bench.Render();
        const std::string before = held.State();
        bench.Move(p.X + 40, p.Y + 30);
        bench.Release(p.X + 40, p.Y + 30);
        EXPECT_EQ(held.State(), before);
    }
}

}  // namespace
