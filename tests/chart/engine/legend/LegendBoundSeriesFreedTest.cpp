// The series a legend is bound to is freed while the chart lives on: the legend forgets it, and
// the chart still draws, takes clicks on its legend and is freed cleanly (its memcheck run sees
// any touch of the freed series).
#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>
#include <QWindow>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "platform/ui/Form.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/OffscreenApplication.h"

namespace {

TTestSeries* NewSeries(TForm& form, TChart& chart, double scale) {
    auto* s = new TTestSeries(&form);
    chart.AddSeries(s);
    for (int i = 0; i < 4; ++i) s->AddXYPoint(i, scale * i);
    return s;
}

// A click in the middle of the symbol the legend drew for item index.
void ClickItem(TChart& chart, TChartLegend& legend, int index) {
    const TLegendItem* item = legend.Items().Find(index);
    ASSERT_NE(item, nullptr);
    const TRect& r = item->SymbolRect();
    TUserInput().Click(&chart, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
}

TEST(LegendBoundSeriesFreed, TheLegendForgetsItAndTheChartDrawsClicksAndFrees) {
    RegisterTestChartClasses();
    TForm form(nullptr);
    form.SetBounds(100, 50, 420, 320);
    auto* chart = new TChart(&form);
    chart->SetParent(&form);
    chart->SetBounds(0, 0, 400, 300);
    TTestSeries* bound = NewSeries(form, *chart, 1);
    TTestSeries* other = NewSeries(form, *chart, 2);
    TChartLegend& legend = *chart->Legend();
    legend.SetLegendStyle(lsValues);

    // Binding another series first: freeing the one bound before leaves the new binding alone.
    legend.SetSeries(other);
    legend.SetSeries(bound);
    form.Show();
    QWindow* window = form.Widget()->windowHandle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    chart->Repaint();
    ClickItem(*chart, legend, 0);

    delete bound;
    EXPECT_EQ(legend.Series(), nullptr);
    EXPECT_EQ(legend.LegendSeries(), other);
    chart->Repaint();
    ClickItem(*chart, legend, 1);

    legend.SetLegendStyle(lsSeries);
    legend.SetCheckBoxes(true);
    chart->Repaint();
    ClickItem(*chart, legend, 0);
    EXPECT_FALSE(other->Active());

    legend.SetSeries(other);
    TTestSeries* third = NewSeries(form, *chart, 3);
    legend.SetSeries(third);
    delete other;
    EXPECT_EQ(legend.Series(), third);
    chart->Repaint();
    // The form frees the chart (and the third series with it) last.
}

}  // namespace
