// A tool that holds one series in two ways (a band's series and its second series, the drag
// marks tool's series and the series whose mark it dragged) hears of that series' end through one
// free notification link, which a component keeps once whatever the number of its uses. Letting
// go of the series in one way keeps the other way watched: freed, the series is then forgotten
// there too, and drawing and dragging afterwards touch nothing freed (valgrind runs these too).
// The series are the chart's own, as those of a chart read from a file are, and the tools the
// form's: the news of a freed series then reaches the tool only through that link.
#include <gtest/gtest.h>

#include <functional>

#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/tools/fill/SeriesBandTool.h"
#include "chart/tools/overlay/DragMarksTool.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

struct THeldTwice {
    const char* What;
    // Makes the tool hold kept in two ways, then lets go of it in one (for other).
    std::function<TTeeCustomTool*(TToolBench&, TPointSeries* kept, TPointSeries* other)> Hold;
    // The way that still held the freed series reads it no longer.
    std::function<bool(TTeeCustomTool&)> Forgotten;
};

// A series owned by the chart, with its marks shown.
TPointSeries* ChartOwnedSeries(TToolBench& bench, double y) {
    auto* s = new TPointSeries(&bench.Chart());
    bench.Chart().AddSeries(s);
    s->AddXYPoint(20, y);
    s->AddXYPoint(60, y + 10);
    s->Marks()->SetVisible(true);
    return s;
}

TPoint MarkCentre(TChartSeries& series, int index) {
    const TSeriesMarkPosition* p = series.Marks()->Positions().Position(index);
    return p ? TPoint{p->LeftTop.X + p->Width / 2, p->LeftTop.Y + p->Height / 2} : TPoint{-1, -1};
}

const THeldTwice HeldTwiceCases[] = {
    {"band whose series moves on",
     [](TToolBench& bench, TPointSeries* kept, TPointSeries* other) {
         auto* band = bench.AddTool<TSeriesBandTool>();
         band->SetSeries(kept);
         band->SetSeries2(kept);
         band->SetSeries(other);
         return band;
     },
     [](TTeeCustomTool& tool) { return static_cast<TSeriesBandTool&>(tool).Series2() == nullptr; }},
    {"band whose second series moves on",
     [](TToolBench& bench, TPointSeries* kept, TPointSeries* other) {
         auto* band = bench.AddTool<TSeriesBandTool>();
         band->SetSeries(kept);
         band->SetSeries2(kept);
         band->SetSeries2(other);
         return band;
     },
     [](TTeeCustomTool& tool) { return static_cast<TSeriesBandTool&>(tool).Series() == nullptr; }},
    {"drag marks tool given another series after a drag",
     [](TToolBench& bench, TPointSeries* kept, TPointSeries* other) {
         auto* drag = bench.AddTool<TDragMarksTool>();
         drag->SetSeries(kept);
         bench.Render();
         const TPoint c = MarkCentre(*kept, 0);
         bench.Drag(c.X, c.Y, c.X + 10, c.Y + 10);
         EXPECT_EQ(drag->DraggedSeries(), kept);
         drag->SetSeries(other);
         return drag;
     },
     [](TTeeCustomTool& tool) {
         return static_cast<TDragMarksTool&>(tool).DraggedSeries() == nullptr;
     }},
};

TEST(SeriesHeldTwiceFreed, TheWayStillHoldingItForgetsIt) {
    for (const THeldTwice& c : HeldTwiceCases) {
        SCOPED_TRACE(c.What);
        TToolBench bench;
        TPointSeries* kept = ChartOwnedSeries(bench, 20);
        TPointSeries* other = ChartOwnedSeries(bench, 60);
        TTeeCustomTool* tool = c.Hold(bench, kept, other);
        bench.Render();
        TObject::Free(kept);
        EXPECT_TRUE(c.Forgotten(*tool));
        bench.Render();
        // A press on the other series' mark: a tool still holding the freed series reads it.
        const TPoint mark = MarkCentre(*other, 1);
        bench.Drag(mark.X, mark.Y, mark.X + 8, mark.Y - 8);
        TObject::Free(tool);
        bench.Render();
    }
}

}  // namespace
