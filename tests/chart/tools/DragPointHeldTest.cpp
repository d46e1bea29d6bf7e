// The point a drag holds, in a shown and active window, while the drag's handler changes the
// points under it: the drag keeps to the point pressed, or ends, and never moves another one.
#include <gtest/gtest.h>

#include <QPoint>
#include <map>
#include <string>
#include <utility>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/engine/standard/PieSeriesParts.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/tools/overlay/DragPointTool.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// Each point is known by its label: "b" is the one pressed.
void Fill(TChartSeries& s) {
    s.AddXYPoint(20, 60, "a");
    s.AddXYPoint(50, 10, "b");
    s.AddXYPoint(80, 40, "c");
}

// The handler, at its first call, drops a point listed before the held one, adds one before it,
// sorts the points by their values up the chart (which takes the held one first), drops the held
// point itself or empties and refills the series. The held point keeps following the mouse while
// it is there to be told apart, the drag ends where it is not, and no other point moves (the tool
// once kept the press's index and moved whatever point held it after the change). Each drag style,
// each axis plain and inverted, flat and in 3-D.
TEST(DragPointHeld, AHandlerThatChangesThePointsKeepsTheDragOnTheHeldPoint) {
    const struct {
        const char* Name;
        void (*Change)(TChartSeries& s, int index);
        bool Follows;  // the held point is still told apart and keeps moving
        bool Stays;    // the held point is still in the series
    } handlers[] = {
        {"the first point dropped", [](TChartSeries& s, int) { s.Delete(0); }, true, true},
        {"a point added before", [](TChartSeries& s, int) { s.AddXYPoint(5, 90, "d"); }, true,
         true},
        {"the points sorted up the chart",
         [](TChartSeries& s, int) {
             s.YValues().SetOrder(loAscending);
             s.YValues().Sort();
         },
         true, true},
        {"the held point dropped", [](TChartSeries& s, int index) { s.Delete(index); }, false,
         false},
        {"the series emptied and refilled",
         [](TChartSeries& s, int) {
             s.Clear();
             Fill(s);
         },
         false, true},
    };
    TToolsLibrary library;
    TShownToolChart shown;
    TChart& chart = *shown.Chart;
    TPointSeries& series = *shown.Series;
    auto* tool = new TDragPointTool(&shown.Form);
    tool->SetParentChart(&chart);
    tool->SetSeries(&series);
    for (const auto& h : handlers)
        for (const TDragPointStyle style : {dsX, dsY, dsBoth})
            for (const int inverted : {0, 1, 2, 3})
                for (const TShownView view : {TShownView::Flat, TShownView::Straight3D}) {
                    SCOPED_TRACE(std::string(h.Name) + ", style " + std::to_string(style) +
                                 (inverted & 1 ? ", bottom inverted" : "") +
                                 (inverted & 2 ? ", left inverted" : "") + ", " +
                                 ShownViewName(view));
                    series.Clear();
                    series.XValues().SetOrder(loAscending);
                    series.YValues().SetOrder(loNone);
                    Fill(series);
                    chart.BottomAxis()->SetInverted(inverted & 1);
                    chart.LeftAxis()->SetInverted(inverted & 2);
                    shown.SetView(view);
                    tool->SetDragStyle(style);
                    (void)shown.Picture();
                    int heard = 0, heldElsewhere = 0;
                    tool->OnDragPoint = [&](TDragPointTool*, int index) {
                        if (series.PointLabel(index) != "b") ++heldElsewhere;
                        if (heard++ == 0) h.Change(series, index);
                    };
                    TCanvas3D& canvas = *chart.Canvas3D();
                    const TPoint p =
                        canvas.ProjectPoint(chart.BottomAxis()->PixelOfValue(50),
                                            chart.LeftAxis()->PixelOfValue(10), series.FrontDepth);
                    const QPoint from(p.X, p.Y), to = from + QPoint(12, -12);
                    {
                        TUserInput input;
                        input.Move(&chart, from);
                        input.Press(&chart, from);
                        ASSERT_EQ(tool->DragIndex(), 1);
                        for (int i = 1; i <= 4; ++i) input.Move(&chart, from + QPoint(3, -3) * i);
                        input.Release(&chart, to);
                    }
                    EXPECT_EQ(tool->DragIndex(), -1);
                    EXPECT_GE(heard, 1);
                    EXPECT_EQ(heldElsewhere, 0);
                    // The values under the mouse's last place, on the plane the point is dragged
                    // on.
                    int x = to.x(), y = to.y();
                    canvas.UnprojectPoint(x, y, series.FrontDepth);
                    std::map<std::string, std::pair<double, double>> points{
                        {"a", {20, 60}}, {"c", {80, 40}}, {"d", {5, 90}}};
                    if (h.Stays) points["b"] = {50, 10};
                    if (h.Follows) {
                        if (style != dsY) points["b"].first = chart.BottomAxis()->ValueAtPixel(x);
                        if (style != dsX) points["b"].second = chart.LeftAxis()->ValueAtPixel(y);
                    }
                    for (int i = 0; i < series.Count(); ++i) {
                        const std::string label = series.PointLabel(i);
                        SCOPED_TRACE("the point " + label);
                        ASSERT_EQ(points.count(label), 1u);
                        EXPECT_NEAR(series.XValues()[i], points[label].first, 1e-9);
                        EXPECT_NEAR(series.YValues()[i], points[label].second, 1e-9);
                    }
                }
}

// A handler that frees the series, or the tool itself, ends the drag: the moves and the release
// after it touch nothing freed (valgrind's memcheck reports it), so this runs in the memcheck
// entry of freed things.
TEST(DragPointHeld, AHandlerThatFreesTheSeriesOrTheToolEndsTheDrag) {
    for (const bool freesTool : {false, true}) {
        SCOPED_TRACE(freesTool ? "the tool freed" : "the series freed");
        TToolsLibrary library;
        TShownToolChart shown;
        TChart& chart = *shown.Chart;
        auto* tool = new TDragPointTool(&shown.Form);
        tool->SetParentChart(&chart);
        tool->SetSeries(shown.Series);
        (void)shown.Picture();
        int heard = 0;
        tool->OnDragPoint = [&](TDragPointTool*, int) {
            ++heard;
            if (freesTool) {
                delete tool;
                tool = nullptr;
            } else {
                delete shown.Series;
                shown.Series = nullptr;
            }
        };
        const QPoint from(chart.BottomAxis()->PixelOfValue(10), chart.LeftAxis()->PixelOfValue(10));
        shown.Drag(from, from + QPoint(12, -12));
        EXPECT_EQ(heard, 1);
        if (tool) {
            EXPECT_EQ(tool->DragIndex(), -1);
        }
        if (shown.Series) {
            EXPECT_EQ(shown.Series->Count(), 2);
        }
    }
}

// A pie groups its small slices into one other slice, made anew at every drawing from the slices
// grouped: the pie's own sum, no point of the user's. The drag point tool does not take it, and
// the pie never shows the grouped values twice (two slices named after the other slice, the
// pie's total grown); an ordinary slice is still taken.
TEST(DragPointHeld, ThePiesOtherSliceDraggedIsNeverDoubled) {
    for (const TShownView view : {TShownView::Flat, TShownView::Straight3D}) {
        SCOPED_TRACE(ShownViewName(view));
        TToolsLibrary library;
        TShownToolChart shown;
        TChart& chart = *shown.Chart;
        shown.Series->SetActive(false);
        auto* pie = new TPieSeries(&shown.Form);
        chart.AddSeries(pie);
        pie->Marks()->SetVisible(true);
        for (const double v : {40.0, 30.0, 20.0, 6.0, 4.0}) pie->AddValue(v);
        pie->OtherSlice()->SetStyle(poBelowPercent);
        pie->OtherSlice()->SetValue(10);
        auto* tool = new TDragPointTool(&shown.Form);
        tool->SetParentChart(&chart);
        tool->SetSeries(pie);
        shown.SetView(view);
        (void)shown.Picture();
        const int other = pie->OtherSliceIndex();
        ASSERT_NE(other, -1);
        int x = 0, y = 0;
        pie->ValueScreenPoint(other, x, y);
        // Inside the slice, between its middle point on the rim and the centre.
        const QPoint from((x + pie->CircleXCenter) / 2, (y + pie->CircleYCenter) / 2);
        ASSERT_EQ(pie->ValueIndexAt(from.x(), from.y()), other) << "the other slice is not there";
        {
            TUserInput input;
            input.Move(&chart, from);
            input.Press(&chart, from);
            EXPECT_EQ(tool->DragIndex(), -1) << "the other slice was taken";
            for (int i = 1; i <= 3; ++i) {
                input.Move(&chart, from + QPoint(4, 3) * i);
                (void)shown.Picture();
            }
            input.Release(&chart, from + QPoint(12, 9));
        }
        (void)shown.Picture();
        int named = 0;
        double total = 0;
        for (int i = 0; i < pie->Count(); ++i) {
            if (pie->XValues()[i] == TPieSeries::GroupedX) continue;
            if (pie->PointLabel(i) == pie->OtherSlice()->Text()) ++named;
            total += pie->YValues()[i];
        }
        EXPECT_EQ(named, 1) << "slices shown under the other slice's name";
        EXPECT_LE(total, 100.0 + 1e-9) << "the pie's slices add up to more than its values";
        pie->ValueScreenPoint(0, x, y);
        const QPoint first((x + pie->CircleXCenter) / 2, (y + pie->CircleYCenter) / 2);
        ASSERT_EQ(pie->ValueIndexAt(first.x(), first.y()), 0);
        TUserInput input;
        input.Move(&chart, first);
        input.Press(&chart, first);
        EXPECT_EQ(tool->DragIndex(), 0) << "an ordinary slice is no longer taken";
        input.Release(&chart, first);
    }
}

// A pie whose slices are sorted by value sorts them at every drawing, and the window repaints
// after each step of a drag: the slice taken grows or shrinks under the mouse and moves to its
// place in the order, while the other slice is made anew at the end of the points. The drag
// keeps to the slice taken until the release, whichever places it passes through; no other
// slice's value changes. Ascending and descending, flat and in 3-D.
TEST(DragPointHeld, ASortedPiesSliceIsHeldToTheRelease) {
    for (const TChartListOrder order : {loAscending, loDescending})
        for (const TShownView view : {TShownView::Flat, TShownView::Straight3D}) {
            SCOPED_TRACE(std::string(order == loAscending ? "ascending, " : "descending, ") +
                         ShownViewName(view));
            TToolsLibrary library;
            TShownToolChart shown;
            TChart& chart = *shown.Chart;
            shown.Series->SetActive(false);
            auto* pie = new TPieSeries(&shown.Form);
            chart.AddSeries(pie);
            const std::map<std::string, double> values{
                {"v40", 40}, {"v30", 30}, {"v20", 20}, {"v6", 6}, {"v4", 4}};
            for (const auto& [label, v] : values) pie->AddValue(v, label);
            pie->YValues().SetOrder(order);
            pie->OtherSlice()->SetStyle(poBelowValue);
            pie->OtherSlice()->SetValue(10);
            auto* tool = new TDragPointTool(&shown.Form);
            tool->SetParentChart(&chart);
            tool->SetSeries(pie);
            tool->SetDragStyle(dsY);
            shown.SetView(view);
            (void)shown.Picture();
            (void)shown.Picture();
            const auto slice = [&](const std::string& label) {
                for (int i = 0; i < pie->Count(); ++i)
                    if (pie->PointLabel(i) == label) return i;
                return -1;
            };
            const int taken = slice("v20");
            ASSERT_NE(taken, -1);
            int x = 0, y = 0;
            pie->ValueScreenPoint(taken, x, y);
            const QPoint from((x + pie->CircleXCenter) / 2, (y + pie->CircleYCenter) / 2);
            ASSERT_EQ(pie->ValueIndexAt(from.x(), from.y()), taken) << "the slice is not there";
            // Up the screen the value grows past 30 and 40 (each axis goes 0 to 100).
            const QPoint to(from.x(), chart.LeftAxis()->PixelOfValue(75));
            int heard = 0, heldElsewhere = 0;
            tool->OnDragPoint = [&](TDragPointTool*, int index) {
                ++heard;
                if (pie->PointLabel(index) != "v20") ++heldElsewhere;
            };
            {
                TUserInput input;
                input.Move(&chart, from);
                input.Press(&chart, from);
                ASSERT_EQ(tool->DragIndex(), taken);
                for (int i = 1; i <= 4; ++i) {
                    input.Move(&chart, from + (to - from) * i / 4);
                    (void)shown.Picture();
                    EXPECT_EQ(tool->DragIndex(), slice("v20")) << "let go at step " << i;
                }
                input.Release(&chart, to);
            }
            (void)shown.Picture();
            EXPECT_EQ(tool->DragIndex(), -1);
            EXPECT_EQ(heard, 4);
            EXPECT_EQ(heldElsewhere, 0);
            int tx = to.x(), ty = to.y();
            if (chart.View3D()) chart.Canvas3D()->UnprojectPoint(tx, ty, pie->FrontDepth);
            const int now = slice("v20");
            ASSERT_NE(now, -1);
            EXPECT_NEAR(pie->YValues()[now], chart.LeftAxis()->ValueAtPixel(ty), 1e-9);
            EXPECT_GT(pie->YValues()[now], 40) << "the slice did not pass the others";
            for (const auto& [label, v] : values)
                if (label != "v20") {
                    SCOPED_TRACE("the slice " + label);
                    const int i = slice(label);
                    ASSERT_NE(i, -1);
                    EXPECT_EQ(pie->YValues()[i], v);
                }
            // Sorted: the slice taken is where its value puts it now.
            const int expected = order == loAscending ? 4 : 0;
            EXPECT_EQ(now, expected);
        }
}

}  // namespace
