// The chart's own click on the points of line, point, bar and Gantt series, with either
// axis or both inverted, the whole range shown or a part of it: a real click in the shown window
// on what is drawn of a point hands the chart's OnClickSeries that point.
#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>
#include <functional>
#include <string>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/FastLineSeries.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/series/xy/GanttSeries.h"
#include "platform/ui/Form.h"
#include "tests/chart/series/SeriesLibraryStartup.h"
#include "tests/platform/ui/UserInput.h"

namespace {

struct TClickedSeries {
    std::string Kind;
    // Lays its points along the vertical axis.
    bool Horizontal;
    // Fills the series with three points at positions 2, 5 and 8 (Gantt: bars across them).
    std::function<TChartSeries*(TComponent& owner)> Make;
    // Where a point is drawn, by its values: a bar halfway along, a Gantt bar a quarter along.
    std::function<QPoint(TChart& chart, TChartSeries& s, int i)> Where;
};

QPoint AtValues(TChart& chart, double x, double y) {
    return QPoint(chart.BottomAxis()->PixelOfValue(x), chart.LeftAxis()->PixelOfValue(y));
}

const double Positions[] = {2, 5, 8}, Values[] = {3, 7, 5};

template <class T, bool Horizontal = false>
TChartSeries* ThreePoints(TComponent& owner) {
    auto* s = new T(&owner);
    for (int i = 0; i < 3; ++i)
        if (Horizontal)
            s->AddXYPoint(Values[i], Positions[i]);
        else
            s->AddXYPoint(Positions[i], Values[i]);
    return s;
}

QPoint AtPoint(TChart& chart, TChartSeries& s, int i) {
    return AtValues(chart, s.XValues()[i], s.YValues()[i]);
}

const TClickedSeries Kinds[] = {
    {"line", false, ThreePoints<TLineSeries>, AtPoint},
    {"horizontal line", true, ThreePoints<THorizLineSeries, true>, AtPoint},
    {"fast line", false, ThreePoints<TFastLineSeries>, AtPoint},
    {"point", false, ThreePoints<TPointSeries>, AtPoint},
    {"bar", false, ThreePoints<TBarSeries>,
     [](TChart& chart, TChartSeries& s, int i) {
         return AtValues(chart, s.XValues()[i], s.YValues()[i] / 2);
     }},
    {"horizontal bar", true, ThreePoints<THorizBarSeries, true>,
     [](TChart& chart, TChartSeries& s, int i) {
         return AtValues(chart, s.XValues()[i] / 2, s.YValues()[i]);
     }},
    {"Gantt", false,
     [](TComponent& owner) -> TChartSeries* {
         auto* s = new TGanttSeries(&owner);
         for (int i = 0; i < 3; ++i) s->AddTask(Positions[i] - 1, Positions[i] + 1, Values[i]);
         s->Pointer()->SetVertSize(8);
         return s;
     },
     [](TChart& chart, TChartSeries& s, int i) {
         auto& g = static_cast<TGanttSeries&>(s);
         return AtValues(chart, (g.StartValues()[i] * 3 + g.EndValues()[i]) / 4, g.YValues()[i]);
     }},
};

TEST(InvertedAxesClick, AClickOnAPointFindsItWhicheverWayTheAxesRun) {
    TSeriesLibraryStartup library;
    for (const TClickedSeries& kind : Kinds)
        for (const bool horizontal : {false, true})
            for (const bool vertical : {false, true})
                for (const double from : {0.0, 3.5}) {  // every point in view, or the first out
                    SCOPED_TRACE(kind.Kind + (horizontal ? ", horizontal inverted" : "") +
                                 (vertical ? ", vertical inverted" : "") + ", from " +
                                 std::to_string(from));
                    TForm form(nullptr);
                    form.SetBounds(100, 50, 420, 320);
                    auto* chart = new TChart(&form);
                    chart->SetParent(&form);
                    chart->SetBounds(0, 0, 400, 300);
                    chart->SetView3D(false);
                    chart->Legend()->SetVisible(false);
                    TChartSeries* s = kind.Make(form);
                    chart->AddSeries(s);
                    // The positions' axis shows them from `from` on.
                    chart->BottomAxis()->SetLimits(kind.Horizontal ? 0 : from, 10);
                    chart->LeftAxis()->SetLimits(kind.Horizontal ? from : 0, 10);
                    chart->BottomAxis()->SetInverted(horizontal);
                    chart->LeftAxis()->SetInverted(vertical);
                    int clicked = -1;
                    TChartSeries* clickedSeries = nullptr;
                    chart->OnClickSeries = [&](TCustomChart&, TChartSeries* series, int index,
                                               TMouseButton, TShiftState, int, int) {
                        clickedSeries = series;
                        clicked = index;
                    };
                    form.Show();
                    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()->windowHandle()));
                    chart->Repaint();
                    TUserInput mouse;
                    for (int i = 0; i < 3; ++i) {
                        if (from > Positions[i]) continue;
                        clicked = -1;
                        clickedSeries = nullptr;
                        mouse.Click(chart, kind.Where(*chart, *s, i));
                        EXPECT_EQ(clickedSeries, s) << "point " << i;
                        EXPECT_EQ(clicked, i) << "point " << i;
                    }
                }
}

}  // namespace
