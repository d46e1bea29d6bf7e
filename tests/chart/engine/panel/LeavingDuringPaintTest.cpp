// A series taken out of the chart, or freed, by a handler that runs while the chart paints (its
// own before-drawing event, the text of one of its marks, or another series' event), and a
// custom axis freed by the axis label handler: the paint goes on with what is left and shows it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/LineSeries.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Pen.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/chart/engine/ChartStubs.h"

namespace {

enum TLeaveWhen { lwBeforeItsValues, lwInItsMarkText, lwBeforeAnotherSeriesValues };

struct TLeaveCase {
    const char* Name;
    TLeaveWhen When;
    bool Freed;  // else only removed from the chart
};

bool Shows(TBitmap& bitmap, TColor color) {
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Canvas()->Pixel(x, y) == color) return true;
    return false;
}

class SeriesLeavingDuringPaint : public ::testing::TestWithParam<TLeaveCase> {};

// The paint neither draws the series that left (no chart: no canvas) nor touches the freed one.
TEST_P(SeriesLeavingDuringPaint, ThePaintGoesOnWithTheSeriesLeft) {
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    RegisterTestChartClasses();
    const TLeaveCase& c = GetParam();
    TComponent form(nullptr);
    auto* chart = new TChart(&form);
    chart->SetBounds(0, 0, 300, 200);
    chart->SetView3D(false);
    chart->Legend()->SetVisible(false);
    const std::array<TColor, 3> colors{clRed, clLime, clBlue};
    std::array<TLineSeries*, 3> series{};
    for (int i = 0; i < 3; ++i) {
        series[size_t(i)] = new TLineSeries(&form);
        chart->AddSeries(series[size_t(i)]);
        series[size_t(i)]->SetSeriesColor(colors[size_t(i)]);
        series[size_t(i)]->LinePen()->SetWidth(3);
        for (int k = 0; k < 5; ++k) series[size_t(i)]->AddXYPoint(k, k + 2 * i);
    }
    // The middle series leaves in its own events; the last one in the first series' event.
    const int leaving = c.When == lwBeforeAnotherSeriesValues ? 2 : 1;
    TLineSeries* victim = series[size_t(leaving)];
    bool gone = false;
    auto leave = [&] {
        if (gone) return;
        gone = true;
        if (c.Freed)
            delete victim;
        else
            chart->RemoveSeries(victim);
    };
    switch (c.When) {
        case lwBeforeItsValues:
            victim->BeforeDrawValues = [&](TObject*) { leave(); };
            break;
        case lwInItsMarkText:
            victim->Marks()->SetVisible(true);
            victim->OnGetMarkText = [&](TChartSeries&, int, std::string&) { leave(); };
            break;
        case lwBeforeAnotherSeriesValues:
            series[0]->BeforeDrawValues = [&](TObject*) { leave(); };
            break;
    }
    TBitmap bitmap(300, 200);
    chart->Draw(bitmap.Canvas(), TRect{0, 0, 300, 200});
    ASSERT_TRUE(gone);
    EXPECT_EQ(chart->SeriesCount(), 2);
    chart->Draw(bitmap.Canvas(), TRect{0, 0, 300, 200});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Shows(bitmap, colors[size_t(i)]), i != leaving) << "series " << i;
    if (!c.Freed) delete victim;
}

const TLeaveCase LeaveCases[] = {
    {"RemovedBeforeItsValues", lwBeforeItsValues, false},
    {"FreedBeforeItsValues", lwBeforeItsValues, true},
    {"RemovedInItsMarkText", lwInItsMarkText, false},
    {"FreedInItsMarkText", lwInItsMarkText, true},
    {"FreedBeforeAnotherSeriesValues", lwBeforeAnotherSeriesValues, true},
    {"RemovedBeforeAnotherSeriesValues", lwBeforeAnotherSeriesValues, false},
};

INSTANTIATE_TEST_SUITE_P(EveryMoment, SeriesLeavingDuringPaint, ::testing::ValuesIn(LeaveCases),
                         [](const ::testing::TestParamInfo<TLeaveCase>& info) {
                             return std::string(info.param.Name);
                         });

// The layout places and draws only the axes still there, never the freed one.
TEST(AxisLeavingDuringPaint, ACustomAxisFreedByTheLabelHandlerIsNotPlaced) {
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    RegisterTestChartClasses();
    for (const bool duringPaint : {false, true}) {
        TComponent form(nullptr);
        auto* chart = new TChart(&form);
        chart->SetBounds(0, 0, 300, 200);
        chart->SetView3D(false);
        chart->Legend()->SetVisible(false);
        auto* first = new TChartAxis(chart, chart->CustomAxes());
        auto* second = new TChartAxis(chart, chart->CustomAxes());
        const TColor colors[] = {clRed, clBlue};
        TChartAxis* axes[] = {first, second};
        for (int i = 0; i < 2; ++i) {
            auto* s = new TLineSeries(&form);
            chart->AddSeries(s);
            s->SetSeriesColor(colors[i]);
            s->LinePen()->SetWidth(3);
            for (int k = 0; k < 5; ++k) s->AddXYPoint(k, i == 0 ? k : 4 - k);
            s->SetCustomVertAxis(axes[i]);
        }
        TChartAxis* freed = second;
        if (!duringPaint) {
            delete freed;
            freed = nullptr;
        }
        chart->OnGetAxisLabel = [&](TChartAxis&, TChartSeries*, int, std::string&) {
            delete freed;
            freed = nullptr;
        };
        TBitmap bitmap(300, 200);
        chart->Draw(bitmap.Canvas(), TRect{0, 0, 300, 200});
        ASSERT_EQ(freed, nullptr);
        chart->Draw(bitmap.Canvas(), TRect{0, 0, 300, 200});
        for (const TColor c : colors) EXPECT_TRUE(Shows(bitmap, c)) << duringPaint;
    }
}

}  // namespace
