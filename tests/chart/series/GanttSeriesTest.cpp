// The Gantt series: each task a bar from its start to its end, the elbow to the task that
// follows it (only for a successor that exists), clicks anywhere on a bar, the horizontal range
// over the ends, the sample tasks, the end value an append leaves pending, and the marks over
// their bars in every view.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/xy/GanttSeries.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/series/PriceChartFixture.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

namespace {

constexpr int GX(double v) { return 100 + int(v); }
constexpr int GY(double v) { return 280 - int(v); }

class GanttSeriesTest : public PriceChartFixture {
protected:
    GanttSeriesTest() {
        Tasks = Add<TGanttSeries>();
        Tasks->AddTask(100, 200, 50, "a");
        Tasks->AddTask(250, 300, 100, "b");
        Tasks->AddTask(50, 90, 150, "c");
        Tasks->Pointer()->SetDraw3D(false);
        Tasks->Pointer()->SetVertSize(6);
    }
    TGanttSeries* Tasks;
};

TEST_F(GanttSeriesTest, BarsRunFromStartToEnd) {
    DrawPoints(*Tasks);
    // Drawn in start order: c, a, b.
    const std::vector<std::string> bars = Ops({"Rectangle"});
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0], "Rectangle 150 124 191 137");  // 50 .. 90 at row 150, 6 pixels half
    EXPECT_EQ(bars[1], "Rectangle 200 224 301 237");
    EXPECT_EQ(bars[2], "Rectangle 350 174 401 187");
    // Each task its own palette colour.
    EXPECT_NE(CallsOf("Rectangle")[0].BrushColor, CallsOf("Rectangle")[1].BrushColor);
    EXPECT_TRUE(CallsOf("LineTo").empty());  // no successors
}

TEST_F(GanttSeriesTest, ElbowOnlyToATaskThatExists) {
    struct Case {
        double next;
        bool drawn;
    };
    const Case cases[] = {{-1, false}, {-2, false}, {3, false}, {2.4, true}, {0.6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        Tasks->NextTask().SetValue(1, c.next);  // task a (index 1 in start order)
        DrawPoints(*Tasks);
        EXPECT_EQ(CallsOf("LineTo").size(), c.drawn ? 3u : 0u);
    }
    Tasks->NextTask().SetValue(1, 2);  // a leads to b
    DrawPoints(*Tasks);
    EXPECT_EQ(Ops({"MoveTo", "LineTo"}),
              (std::vector<std::string>{"MoveTo 300 230", "LineTo 325 230", "LineTo 325 180",
                                        "LineTo 350 180"}));
    // Leading to a task on its left: the elbow still goes there.
    Tasks->NextTask().SetValue(1, 0);
    DrawPoints(*Tasks);
    EXPECT_EQ(Ops({"MoveTo", "LineTo"}),
              (std::vector<std::string>{"MoveTo 300 230", "LineTo 225 230", "LineTo 225 130",
                                        "LineTo 150 130"}));
    Tasks->ConnectingPen()->SetVisible(false);
    DrawPoints(*Tasks);
    EXPECT_TRUE(CallsOf("LineTo").empty());
}

TEST_F(GanttSeriesTest, ClicksAnywhereOnABar) {
    Tasks->AddTask(500, 450, 200, "ends before it starts");
    Draw();
    Tasks->ComputeVisibleRange();
    struct Case {
        int x, y, expected;
    };
    const Case cases[] = {
        {GX(100), GY(50), 1},  {GX(150), GY(50) + 5, 1},  {GX(200), GY(50) - 5, 1},
        {GX(201), GY(50), -1}, {GX(150), GY(50) + 6, -1}, {GX(99), GY(50), -1},
        {GX(60), GY(150), 0},  {GX(475), GY(200), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tasks->ValueIndexAt(c.x, c.y), c.expected) << c.x << " " << c.y;
}

TEST_F(GanttSeriesTest, HorizontalRangeCoversTheEnds) {
    EXPECT_EQ(Tasks->GetMinXValue(), 50);
    EXPECT_EQ(Tasks->GetMaxXValue(), 300);
}

TEST_F(GanttSeriesTest, PlainAppendTakesThePendingEnd) {
    const int i = Tasks->AddXYPoint(400, 20);
    EXPECT_EQ(Tasks->EndValues()[i], 90);  // the end of the last task added
    EXPECT_EQ(Tasks->NextTask()[i], -1);
    TGanttSeries fresh(nullptr);
    fresh.AddXYPoint(1, 2);
    EXPECT_EQ(fresh.EndValues()[0], 0);
}

TEST_F(GanttSeriesTest, SampleTasks) {
    struct Case {
        int asked, least, most;
    };
    const Case cases[] = {{0, 0, 0}, {1, 1, 1}, {25, 11, 25}};
    for (uint32_t seed : {1u, 7u, 99u})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.asked);
            SetRandomSeed(seed);
            Tasks->Clear();
            Tasks->AddRandomValues(c.asked, false);
            EXPECT_GE(Tasks->Count(), c.least);
            EXPECT_LE(Tasks->Count(), c.most);
            for (int k = 0; k < Tasks->Count(); ++k) {
                EXPECT_GE(Tasks->EndValues()[k] - Tasks->XValues()[k], 9);
                const int next = int(Tasks->NextTask()[k]);
                if (next >= 0) {
                    EXPECT_GT(Tasks->XValues()[next], Tasks->EndValues()[k]);
                }
            }
        }
}

TEST_F(GanttSeriesTest, In3DBarsAreSolidAtTheSeriesDepth) {
    Chart->SetView3D(true);
    Chart->View3DOptions()->SetOrthogonal(true);
    Tasks->Pointer()->SetDraw3D(true);
    DrawPoints(*Tasks);
    // Three solid bars: front faces and sides as polygons or rectangles.
    EXPECT_GE(CallsOf("Rectangle").size() + CallsOf("Polygon").size(), 3u);
}

// Each task's mark stands over the middle of its bar as drawn, in every view: in a view turned
// round, the mark took the projection of the bar's start, which lies lower or higher than its
// middle, so that with the time axis inverted the lowest task's mark came down onto the bottom
// axis' date labels. The marks lie inside the chart rectangle as drawn and clear of the labels.
TEST(GanttMarks, EveryTaskMarkStaysOverItsBarInEveryView) {
    TSeriesLibraryStartup library;
    InEveryViewAndInversion([&](const TBareRecordedChart& bare) {
        TComponent& form = *bare.Chart->Owner();
        bare.Chart->BottomAxis()->LabelsFont()->SetColor(clTeal);
        auto* tasks = new TGanttSeries(&form);
        bare.Chart->AddSeries(tasks);
        tasks->AddTask(46000, 46012, 0, "Design");
        tasks->AddTask(46008, 46020, 1, "Build");
        tasks->AddTask(46018, 46030, 2, "Test");
        tasks->AddTask(46026, 46040, 3, "Ship");
        tasks->Marks()->SetVisible(true);
        tasks->Marks()->Font()->SetColor(clFuchsia);
        TBitmap target(520, 400);
        target.SetPixelFormat(pf24bit);
        bare.Chart->Draw(target.Canvas(), TRect{0, 0, 520, 400});
        std::vector<TRecordedText> marks, labels;
        for (const TRecordedText& t : bare.Recorded->Texts()) {
            if (t.Colour == clFuchsia) marks.push_back(t);
            if (t.Colour == clTeal) labels.push_back(t);
        }
        EXPECT_EQ(marks.size(), 4u);
        EXPECT_FALSE(labels.empty());
        const TRect plot = DrawnPlot(*bare.Chart);
        for (const TRecordedText& m : marks) {
            EXPECT_TRUE(RectInside(m.Box, plot))
                << m.Text << " " << RectText(m.Box) << " in " << RectText(plot);
            for (const TRecordedText& l : labels)
                EXPECT_FALSE(m.Box.Left < l.Box.Right && l.Box.Left < m.Box.Right &&
                             m.Box.Top < l.Box.Bottom && l.Box.Top < m.Box.Bottom)
                    << m.Text << " " << RectText(m.Box) << " over " << l.Text << " "
                    << RectText(l.Box);
        }
    });
}

}  // namespace
