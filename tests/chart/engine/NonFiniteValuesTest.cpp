// Every series of the engine painted, in 2-D and in 3-D, with an infinite or undefined value among
// finite ones: the paint ends without an exception, the value stays out of the axis ranges and
// the finite points are still drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ChartStubs.h"
#include "HitsAgainstPixels.h"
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

// The cases' names: otherwise the framework prints a case's bytes, padding included, which a
// memory checker reports as read before being written.
void PrintTo(const NonFiniteCase& c, std::ostream* os) { *os << NonFiniteCaseName(c); }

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
    // Points 1..5 (or a 4 x 4 grid of values 1..16), value list `list` of the one at badIndex
    // replaced by bad.
    void Fill(TChartSeries& series, double bad, int badIndex, int list) {
        auto* s3 = dynamic_cast<TCustom3DSeries*>(&series);
        if (GetParam().Grid) {
            for (int x = 0; x < 4; ++x)
                for (int z = 0; z < 4; ++z) s3->AddXYZValues(x, x * 4 + z + 1, z);
        } else if (s3) {
            for (int i = 0; i < 5; ++i) s3->AddXYZValues(i, i + 1, i % 3);
        } else {
            for (int i = 0; i < 5; ++i) series.AddXYPoint(i, i + 1);
        }
        series.ValueLists().ValueList(list)->SetValue(badIndex, bad);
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
    const int lists = [&] {
        std::unique_ptr<TChartSeries> s(CreateChartSeries(&Form, nullptr, GetParam().SeriesClass));
        return s->ValueLists().Count();
    }();
    const std::vector<int> badIndexes =
        GetParam().Grid ? std::vector<int>{0, 5, 15} : std::vector<int>{0, 2, 4};
    for (const bool view3D : {false, true})
        for (const double bad : {PlusInfinity, -PlusInfinity, NotANumber})
            for (int list = 0; list < lists; ++list)
                for (const int badIndex : badIndexes) {
                    SCOPED_TRACE(std::string(view3D ? "3-D " : "2-D ") + std::to_string(bad) +
                                 " in list " + std::to_string(list) + " at " +
                                 std::to_string(badIndex));
                    Chart->SetView3D(view3D);
                    TChartSeries* series = CreateChartSeries(&Form, Chart, GetParam().SeriesClass);
                    Fill(*series, bad, badIndex, list);
                    series->Marks()->SetVisible(true);
                    ASSERT_TRUE(Paint());
                    const TChartAxis* axes[] = {Chart->LeftAxis(), Chart->BottomAxis(),
                                                Chart->DepthAxis()};
                    for (const TChartAxis* axis : axes)
                        EXPECT_TRUE(FiniteRange(*axis))
                            << axis->Minimum() << " .. " << axis->Maximum();
                    EXPECT_TRUE(std::isfinite(series->GetMaxYValue()));
                    EXPECT_TRUE(std::isfinite(series->GetMinYValue()));
                    delete series;
                }
}

INSTANTIATE_TEST_SUITE_P(EverySeries, NonFiniteValues, ::testing::ValuesIn(NonFiniteCases),
                         [](const auto& info) { return NonFiniteCaseName(info.param); });

// Two series of one class, the lower one (first in the list) holding an infinite or undefined
// value: the axis keeps the finite range of both, and the chart draws exactly what it draws when
// that point is a null point of value 0 (the upper series stacking on the others alone), in
// every stacking mode, every way of treating nulls, in 2-D and 3-D. A point that is no number
// has no position, so where nulls are drawn like any other they are joined over instead.
struct StackedCase {
    TClass SeriesClass;
    std::vector<int> Modes;  // Stacked of a line-family series, MultiBar of a bar series
    bool Bars;
};

std::string StackedCaseName(const StackedCase& c) { return c.SeriesClass->ClassName(); }
void PrintTo(const StackedCase& c, std::ostream* os) { *os << StackedCaseName(c); }

const std::vector<int> LineStackModes{cssNone, cssStack, cssStack100};
const StackedCase StackedCases[] = {
    {&TLineSeries::StaticClass(), LineStackModes, false},
    {&TAreaSeries::StaticClass(), LineStackModes, false},
    {&TPointSeries::StaticClass(), LineStackModes, false},
    {&THorizLineSeries::StaticClass(), LineStackModes, false},
    {&THorizAreaSeries::StaticClass(), LineStackModes, false},
    {&TFastLineSeries::StaticClass(), {0}, false},
    {&TBarSeries::StaticClass(), {mbSide, mbStacked, mbStacked100, mbSelfStack}, true},
    {&THorizBarSeries::StaticClass(), {mbSide, mbStacked, mbStacked100, mbSelfStack}, true},
};

class StackedNonFiniteValues : public ::testing::TestWithParam<StackedCase> {
protected:
    struct TScene {
        TComponent Form{nullptr};
        TChart* Chart = new TChart(&Form);
        TBitmap Target{320, 240};
        TChartSeries* Series[2] = {nullptr, nullptr};
    };
    // The lower series 1..5 with bad at badIndex (or a null point of 0 there when reference),
    // the upper one 2, 3, 1, 4, 2.
    void Build(TScene& scene, int mode, TTreatNullsStyle treat, bool view3D, double bad,
               int badIndex, bool reference) {
        scene.Target.SetPixelFormat(pf24bit);
        scene.Chart->SetBounds(0, 0, 320, 240);
        scene.Chart->SetView3D(view3D);
        scene.Chart->Legend()->SetVisible(false);
        const double upper[] = {2, 3, 1, 4, 2};
        for (int k = 0; k < 2; ++k) {
            TChartSeries* s = CreateChartSeries(&scene.Form, scene.Chart, GetParam().SeriesClass);
            scene.Series[k] = s;
            s->Marks()->SetVisible(true);
            if (auto* line = dynamic_cast<TCustomLineSeries*>(s)) line->SetTreatNulls(treat);
            if (auto* c = dynamic_cast<TCustomSeries*>(s)) c->SetStacked(TCustomSeriesStack(mode));
            if (auto* b = dynamic_cast<TCustomBarSeries*>(s)) b->SetMultiBar(TMultiBar(mode));
            for (int i = 0; i < 5; ++i) {
                double v = k == 0 ? i + 1 : upper[i];
                if (k == 0 && i == badIndex) v = reference ? 0 : bad;
                if (s->YMandatory())
                    s->AddXYPoint(i, v);
                else
                    s->AddXYPoint(v, i);
            }
            if (k == 0 && reference) s->SetPointColor(badIndex, clNone);
        }
    }
    static void Paint(TScene& scene) {
        scene.Chart->Draw(scene.Target.Canvas(), TRect{0, 0, 320, 240});
    }
    // Both charts on the reference's axes.
    static void PinAxes(TScene& scene, const TScene& from) {
        for (TChartAxis* axis : {scene.Chart->LeftAxis(), scene.Chart->BottomAxis()}) {
            const TChartAxis* model =
                axis == scene.Chart->LeftAxis() ? from.Chart->LeftAxis() : from.Chart->BottomAxis();
            axis->SetLimits(model->Minimum(), model->Maximum());
            axis->SetAutomatic(false);
        }
    }
    // The rows where the two drawings differ.
    static int DifferentRows(const TScene& a, const TScene& b) {
        int differ = 0;
        for (int y = 0; y < 240; ++y)
            differ += std::memcmp(a.Target.ScanLine(y), b.Target.ScanLine(y), 320 * 3) != 0;
        return differ;
    }
    TFormatSettingsGuard PinnedFormats{TFormatSettings{}};
};

TEST_P(StackedNonFiniteValues, TheRangeStaysAndThePointsAreDrawnAsAtANullPoint) {
    RegisterTestChartClasses();
    const bool lineFamily = !GetParam().Bars;
    for (const int mode : GetParam().Modes)
        for (const TTreatNullsStyle treat : {tnDontPaint, tnSkip, tnIgnore}) {
            if (!lineFamily && treat != tnDontPaint) continue;
            for (const bool view3D : {false, true})
                for (const double bad : {PlusInfinity, -PlusInfinity, NotANumber})
                    for (const int badIndex : {0, 2, 4}) {
                        SCOPED_TRACE("mode " + std::to_string(mode) + ", nulls " +
                                     std::to_string(int(treat)) + (view3D ? ", 3-D, " : ", 2-D, ") +
                                     std::to_string(bad) + " at " + std::to_string(badIndex));
                        TScene scene, reference;
                        Build(scene, mode, treat, view3D, bad, badIndex, false);
                        // A fast line starts its pen at the first point with a position (a
                        // null point has one), as after a gap.
                        const bool fastStart = badIndex == 0 && GetParam().SeriesClass ==
                                                                    &TFastLineSeries::StaticClass();
                        Build(reference, mode,
                              fastStart           ? tnDontPaint
                              : treat == tnIgnore ? tnSkip
                                                  : treat,
                              view3D, bad, badIndex, true);
                        ASSERT_NO_THROW(Paint(scene));
                        Paint(reference);
                        const TChartAxis& values = scene.Series[0]->YMandatory()
                                                       ? *scene.Chart->LeftAxis()
                                                       : *scene.Chart->BottomAxis();
                        EXPECT_TRUE(std::isfinite(values.Minimum()) &&
                                    std::isfinite(values.Maximum()) &&
                                    values.Maximum() > values.Minimum() && values.Maximum() >= 4 &&
                                    values.Maximum() - values.Minimum() < 1000)
                            << values.Minimum() << " .. " << values.Maximum();
                        PinAxes(scene, reference);
                        PinAxes(reference, reference);
                        Paint(scene);
                        Paint(reference);
                        EXPECT_EQ(DifferentRows(scene, reference), 0);
                    }
        }
}

INSTANTIATE_TEST_SUITE_P(EverySeries, StackedNonFiniteValues, ::testing::ValuesIn(StackedCases),
                         [](const auto& info) { return StackedCaseName(info.param); });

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

// A point with an infinite or undefined value, like a null point that is not painted, takes no
// click, nor does the gap the line or area leaves around it: the pixels that answer a click
// without being painted are no more than when every point is finite.
TEST(NonFiniteClicks, APointThatIsNotPaintedTakesNoClick) {
    RegisterTestChartClasses();
    enum TBad { bdNone, bdNaNValue, bdNaNPosition, bdNullPoint };
    const auto unpaintedHits = [](TClass seriesClass, TTreatNullsStyle treat, bool view3D,
                                  TBad bad) {
        TComponent form(nullptr);
        auto* chart = new TChart(&form);
        chart->SetBounds(0, 0, 400, 300);
        chart->SetView3D(view3D);
        chart->Legend()->SetVisible(false);
        TChartSeries* series = CreateChartSeries(&form, chart, seriesClass);
        if (auto* line = dynamic_cast<TCustomLineSeries*>(series)) line->SetTreatNulls(treat);
        const double values[] = {3, 7, 2, 8, 5};
        for (int i = 0; i < 5; ++i) series->AddXYPoint(i, values[i]);
        if (bad == bdNaNValue) series->YValues().SetValue(2, NotANumber);
        if (bad == bdNaNPosition) series->XValues().SetValue(2, NotANumber);
        if (bad == bdNullPoint) series->SetPointColor(2, clNone);
        for (TChartAxis* axis : {chart->BottomAxis(), chart->LeftAxis()}) {
            axis->SetLimits(0, axis == chart->LeftAxis() ? 10 : 4);
            axis->SetAutomatic(false);
        }
        return HitsAgainstPixels(*chart, *series, 400, 300).UnpaintedHit;
    };
    for (TClass seriesClass : std::initializer_list<TClass>{
             &TLineSeries::StaticClass(), &TAreaSeries::StaticClass(), &TPointSeries::StaticClass(),
             &TFastLineSeries::StaticClass(), &TBarSeries::StaticClass(),
             &THorizLineSeries::StaticClass(), &THorizAreaSeries::StaticClass(),
             &THorizBarSeries::StaticClass()})
        for (const bool view3D : {false, true}) {
            const int finite = unpaintedHits(seriesClass, tnDontPaint, view3D, bdNone);
            for (const TBad bad : {bdNaNValue, bdNaNPosition, bdNullPoint})
                EXPECT_LE(unpaintedHits(seriesClass, tnDontPaint, view3D, bad), finite)
                    << seriesClass->ClassName() << (view3D ? " 3-D" : " 2-D") << ", case " << bad;
        }
}

// A grid of 4 x 4 heights with one height that is no number: the cells around it are not drawn
// (no spike to the window's edge) and take no click, and every cell drawn answers a click where
// it is painted, the isosurface's flat bands in 2-D and the colour grid's cells at their depth
// in 3-D too.
TEST(NonFiniteClicks, AGridCellIsClickedWhereItIsPainted) {
    RegisterTestChartClasses();
    const auto measure = [](TClass seriesClass, bool view3D, bool bad) {
        TComponent form(nullptr);
        auto* chart = new TChart(&form);
        chart->SetBounds(0, 0, 400, 300);
        chart->SetView3D(view3D);
        chart->Legend()->SetVisible(false);
        auto* series = static_cast<TCustom3DSeries*>(CreateChartSeries(&form, chart, seriesClass));
        for (int x = 0; x < 4; ++x)
            for (int z = 0; z < 4; ++z) series->AddXYZValues(x, (x * 7 + z * 3) % 5 + 1, z);
        if (bad) series->YValues().SetValue(5, NotANumber);
        for (TChartAxis* axis : std::initializer_list<TChartAxis*>{
                 chart->BottomAxis(), chart->LeftAxis(), chart->DepthAxis()}) {
            axis->SetLimits(-1, 7);
            axis->SetAutomatic(false);
        }
        return HitsAgainstPixels(*chart, *series, 400, 300);
    };
    for (TClass seriesClass : std::initializer_list<TClass>{
             &TSurfaceSeries::StaticClass(), &TWaterFallSeries::StaticClass(),
             &TColorGridSeries::StaticClass(), &TTowerSeries::StaticClass(),
             &TIsoSurfaceSeries::StaticClass()})
        for (const bool view3D : {false, true}) {
            SCOPED_TRACE(std::string(seriesClass->ClassName()) + (view3D ? ", 3-D" : ", 2-D"));
            const THitsAgainstPixels finite = measure(seriesClass, view3D, false);
            const THitsAgainstPixels bad = measure(seriesClass, view3D, true);
            EXPECT_LE(bad.Painted, finite.Painted);
            // Less a cell edge or two, rounded otherwise around the hole.
            EXPECT_LE(bad.UnpaintedHit, finite.UnpaintedHit + finite.Painted / 100);
            EXPECT_LT(finite.UnpaintedHit, finite.Painted / 25);
        }
}

// Points added out of order to a line ordered by X, one of them with an undefined X: the line
// runs through the others in order of X, once, as the user reads it, and never back over a
// stretch it has drawn. Every column of the plot crosses it at most once.
TEST(NonFiniteOrder, ALineWithAnUndefinedXIsDrawnInOrder) {
    RegisterTestChartClasses();
    const int width = 400, height = 300;
    for (const TChartListOrder order : {loAscending, loDescending}) {
        SCOPED_TRACE(order);
        TComponent form(nullptr);
        TChart* chart = NewHitsChart(form, width, height, false);
        // An empty series keeps the axes and their grid drawn while the line is hidden.
        (new TTestSeries(&form))->SetParentChart(chart);
        auto* line = new TLineSeries(&form);
        line->SetParentChart(chart);
        line->XValues().SetOrder(order);
        const std::pair<double, double> points[] = {{1, 5},  {3, 10},   {NotANumber, 5}, {2, 20},
                                                    {4, 25}, {0.5, 15}, {5, 0}};
        for (const auto& [x, y] : points) line->AddXYPoint(x, y);
        chart->BottomAxis()->SetLimits(0, 6);
        chart->LeftAxis()->SetLimits(0, 30);
        for (TChartAxis* axis : {chart->BottomAxis(), chart->LeftAxis()}) axis->SetAutomatic(false);

        line->SetActive(false);
        const std::string without = ChartPixelsOf(*chart, width, height);
        line->SetActive(true);
        const std::string with = ChartPixelsOf(*chart, width, height);
        auto painted = [&](int x, int y) {
            const size_t at = (size_t(y) * size_t(width) + size_t(x)) * 3;
            return std::memcmp(&with[at], &without[at], 3) != 0;
        };
        const TRect plot = chart->ChartRect();
        int columnsDrawn = 0;
        for (int x = plot.Left + 1; x < plot.Right; ++x) {
            int runs = 0;
            for (int y = plot.Top + 1; y < plot.Bottom; ++y)
                runs += painted(x, y) && !painted(x, y - 1);
            EXPECT_LE(runs, 1) << "column " << x;
            columnsDrawn += runs > 0;
        }
        // From X 0.5 to 5, less the gap the undefined point leaves between two of them.
        const int span =
            chart->BottomAxis()->PixelOfValue(5) - chart->BottomAxis()->PixelOfValue(0.5);
        EXPECT_GE(columnsDrawn, span * 3 / 4);
    }
}
