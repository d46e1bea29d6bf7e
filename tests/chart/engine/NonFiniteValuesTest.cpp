// Every series of the engine painted, in 2-D and in 3-D, with an infinite or undefined value among
// finite ones: the paint ends without an exception, the value stays out of the axis ranges and
// the finite points are still drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ChartStubs.h"
#include "chart/engine/functions/BasicFunctions.h"
#include "chart/engine/grid3d/ColorGridSeries.h"
#include "chart/engine/grid3d/ContourSeries.h"
#include "chart/engine/grid3d/IsoSurfaceSeries.h"
#include "chart/engine/grid3d/Point3DSeries.h"
#include "chart/engine/grid3d/SurfaceSeries.h"
#include "chart/engine/grid3d/TowerSeries.h"
#include "chart/engine/grid3d/Vector3DSeries.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/standard/AreaSeries.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/FastLineSeries.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/FormatSettings.h"

namespace {

constexpr double PlusInfinity = std::numeric_limits<double>::infinity();
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

struct NonFiniteCase {
    TClass SeriesClass;
    bool Grid;  // x and z of a 4 x 4 grid, the value in y
};

std::string NonFiniteCaseName(const NonFiniteCase& c) { return c.SeriesClass->ClassName(); }

const NonFiniteCase NonFiniteCases[] = {
    {&TLineSeries::StaticClass(), false},      {&TBarSeries::StaticClass(), false},
    {&THorizBarSeries::StaticClass(), false},  {&TAreaSeries::StaticClass(), false},
    {&TPointSeries::StaticClass(), false},     {&TPieSeries::StaticClass(), false},
    {&TFastLineSeries::StaticClass(), false},  {&THorizLineSeries::StaticClass(), false},
    {&THorizAreaSeries::StaticClass(), false}, {&TPoint3DSeries::StaticClass(), false},
    {&TBubble3DSeries::StaticClass(), false},  {&TSurfaceSeries::StaticClass(), true},
    {&TContourSeries::StaticClass(), true},    {&TWaterFallSeries::StaticClass(), true},
    {&TColorGridSeries::StaticClass(), true},  {&TVector3DSeries::StaticClass(), true},
    {&TTowerSeries::StaticClass(), true},      {&TIsoSurfaceSeries::StaticClass(), true},
};

class NonFiniteValues : public ::testing::TestWithParam<NonFiniteCase> {
protected:
    void SetUp() override {
        RegisterTestChartClasses();
        Chart->SetBounds(0, 0, 320, 240);
    }
    // Points 1..5 (or a 4 x 4 grid of values 1..16), the one at badIndex replaced by bad.
    void Fill(TChartSeries& series, double bad, int badIndex) {
        auto* s3 = dynamic_cast<TCustom3DSeries*>(&series);
        if (GetParam().Grid) {
            for (int x = 0; x < 4; ++x)
                for (int z = 0; z < 4; ++z) {
                    const int i = x * 4 + z;
                    s3->AddXYZValues(x, i == badIndex ? bad : i + 1, z);
                }
        } else if (s3) {
            for (int i = 0; i < 5; ++i) s3->AddXYZValues(i, i == badIndex ? bad : i + 1, i % 3);
        } else {
            for (int i = 0; i < 5; ++i) series.AddXYPoint(i, i == badIndex ? bad : i + 1);
        }
    }
    // Draws the chart; false when an exception escaped.
    bool Paint() {
        try {
            Chart->Draw(Target.Canvas(), TRect{0, 0, 320, 240});
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            return false;
        }
        return true;
    }
    static bool FiniteRange(const TChartAxis& a) {
        return std::isfinite(a.Minimum()) && std::isfinite(a.Maximum());
    }

    TFormatSettingsGuard PinnedFormats{TFormatSettings{}};
    TComponent Form{nullptr};
    TChart* Chart = new TChart(&Form);
    TBitmap Target{320, 240};
};

TEST_P(NonFiniteValues, PaintsEndAndTheRangesStayFinite) {
    for (const bool view3D : {false, true})
        for (const double bad : {PlusInfinity, -PlusInfinity, NotANumber})
            for (const int badIndex : {0, 2}) {
                SCOPED_TRACE(std::string(view3D ? "3-D " : "2-D ") + std::to_string(bad) + " at " +
                             std::to_string(badIndex));
                Chart->SetView3D(view3D);
                TChartSeries* series = CreateChartSeries(&Form, Chart, GetParam().SeriesClass);
                Fill(*series, bad, badIndex);
                series->Marks()->SetVisible(true);
                ASSERT_TRUE(Paint());
                const TChartAxis* axes[] = {Chart->LeftAxis(), Chart->BottomAxis(),
                                            Chart->DepthAxis()};
                for (const TChartAxis* axis : axes)
                    EXPECT_TRUE(FiniteRange(*axis)) << axis->Minimum() << " .. " << axis->Maximum();
                EXPECT_TRUE(std::isfinite(series->GetMaxYValue()));
                EXPECT_TRUE(std::isfinite(series->GetMinYValue()));
                delete series;
            }
}

INSTANTIATE_TEST_SUITE_P(EverySeries, NonFiniteValues, ::testing::ValuesIn(NonFiniteCases),
                         [](const auto& info) { return NonFiniteCaseName(info.param); });

// The average of a source holding an infinite value: the value is left out.
TEST(NonFiniteFunction, AverageLeavesOutInfiniteValues) {
    RegisterTestChartClasses();
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    TComponent form(nullptr);
    auto* chart = new TChart(&form);
    chart->SetBounds(0, 0, 320, 240);
    auto* source = new TLineSeries(&form);
    chart->AddSeries(source);
    for (const double v : {1.0, PlusInfinity, 3.0, -PlusInfinity, NotANumber}) source->AddY(v);
    auto* average = CreateChartSeries(&form, chart, &TLineSeries::StaticClass(),
                                      &TAverageTeeFunction::StaticClass());
    average->SetDataSource(source);
    TBitmap target(320, 240);
    EXPECT_NO_THROW(chart->Draw(target.Canvas(), TRect{0, 0, 320, 240}));
    ASSERT_GT(average->Count(), 0);
    for (int i = 0; i < average->Count(); ++i) EXPECT_DOUBLE_EQ(average->YValues().Value(i), 2.0);
}

// Date values outside the calendar among dates: the legend writes them as numbers, and the
// paint ends.
TEST(NonFiniteDates, TheLegendWritesThemAsNumbers) {
    RegisterTestChartClasses();
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    TComponent form(nullptr);
    auto* chart = new TChart(&form);
    chart->SetBounds(0, 0, 320, 240);
    auto* series = new TLineSeries(&form);
    chart->AddSeries(series);
    series->YValues().SetDateTime(true);
    const double values[] = {45000, NotANumber, PlusInfinity, 1e12, 45001};
    for (const double v : values) series->AddY(v);
    for (const TLegendTextStyle style : {ltsLeftValue, ltsValue}) {
        chart->Legend()->SetTextStyle(style);
        TBitmap target(320, 240);
        EXPECT_NO_THROW(chart->Draw(target.Canvas(), TRect{0, 0, 320, 240}));
    }
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(series->LegendItemText(i, ltsValue),
                  FormatFloat(series->ValueFormat(), values[i]));
}

}  // namespace
