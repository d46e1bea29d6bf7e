// What each basic function makes of a group of points and of one index across sources.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chart/engine/functions/BasicFunctions.h"
#include "chart/engine/series/SeriesCreation.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/Streams.h"
#include "tests/chart/engine/ChartStubs.h"

namespace {

// Infinity and a quiet NaN, used to build the non-finite inputs that every function is expected to
// leave out.
constexpr double FunctionInfinity = std::numeric_limits<double>::infinity();
constexpr double FunctionUndefined = std::numeric_limits<double>::quiet_NaN();

using TMake = std::function<TTeeFunction*()>;

// Builds a factory for a function of type F. Only when F has SetIncludeNulls (checked at compile
// time by the requires expression) is the flag set; includeNulls defaults to true, so nulls count
// unless a case passes false.
template <class F>
TMake Make(bool includeNulls = true) {
    // The lambda captures the flag by value and makes a new, ownerless function on each call; the
    // caller owns the pointer and wraps it in a unique_ptr.
    return [includeNulls] {
        auto* f = new F(nullptr);
        if constexpr (requires { f->SetIncludeNulls(true); }) f->SetIncludeNulls(includeNulls);
        return f;
    };
}

// A series with these values; the points listed in nulls are null (their value is kept).
std::unique_ptr<TTestSeries> SeriesOf(const std::vector<double>& values,
                                      const std::vector<int>& nulls = {}) {
    // The series has no owner; the unique_ptr returned to the caller is what frees it.
    auto s = std::make_unique<TTestSeries>(nullptr);
    for (size_t i = 0; i < values.size(); ++i) {
        // A linear search of the null list for each index. An index listed twice is still just one
        // null point, and an index past the end marks nothing.
        const bool null = std::find(nulls.begin(), nulls.end(), int(i)) != nulls.end();
        // A null point keeps its value and is marked only by the clNone colour. The average case
        // "nulls count" relies on this: {1, 10, 3} with the 10 null gives 14 / 3, because the null
        // value is still summed.
        s->AddY(values[i], {}, null ? clNone : clDefault);
    }
    return s;
}

// Calculate over the points first to last. The pair -1, -1 means the whole source, and first
// greater than last is an empty group, which gives 0. For example, "add group" over 1..2 of {2, 3,
// 5} is 3 + 5 = 8. "average group" over 1..3 of {1, 10, 3, 5}, with the 10 null and skipped, is (3
// + 5) / 2 = 4.
TEST(BasicFunctionsTest, ValueOfAGroup) {
    struct {
        const char* what;
        TMake make;
        std::vector<double> values;
        std::vector<int> nulls;
        int first, last;
        // Compared with EXPECT_DOUBLE_EQ, so 14.0 / 3 and similar values match within a few units
        // in the last place.
        double expected;
    } cases[] = {
        {"add all", Make<TAddTeeFunction>(), {2, 3, 5}, {}, -1, -1, 10},
        {"add group", Make<TAddTeeFunction>(), {2, 3, 5}, {}, 1, 2, 8},
        {"add empty group", Make<TAddTeeFunction>(), {2, 3, 5}, {}, 2, 1, 0},
        {"subtract, one source", Make<TSubtractTeeFunction>(), {10, 3}, {}, -1, -1, 0},
        {"divide, one source", Make<TDivideTeeFunction>(), {8, 2}, {}, 0, 1, 0},
        {"high all", Make<THighTeeFunction>(), {-5, -3}, {}, -1, -1, -3},
        {"high group", Make<THighTeeFunction>(), {-5, -3, 9}, {}, 0, 1, -3},
        {"high empty group", Make<THighTeeFunction>(), {-5, -3}, {}, 1, 0, 0},
        {"low all", Make<TLowTeeFunction>(), {4, 1, 7}, {}, -1, -1, 1},
        {"low group", Make<TLowTeeFunction>(), {4, 1, 7}, {}, 2, 2, 7},
        {"average, nulls skipped", Make<TAverageTeeFunction>(false), {1, 10, 3}, {1}, -1, -1, 2},
        {"average, nulls count", Make<TAverageTeeFunction>(), {1, 10, 3}, {1}, -1, -1, 14.0 / 3},
        {"average group", Make<TAverageTeeFunction>(false), {1, 10, 3, 5}, {1}, 1, 3, 4},
        {"average, only nulls", Make<TAverageTeeFunction>(false), {1, 2}, {0, 1}, 0, 1, 0},
        {"average, no points", Make<TAverageTeeFunction>(), {}, {}, -1, -1, 0},
        {"average, infinite and undefined values left out",
         Make<TAverageTeeFunction>(),
         {1, FunctionInfinity, 3, -FunctionInfinity, FunctionUndefined},
         {},
         -1,
         -1,
         2},
        {"average group, infinity left out",
         Make<TAverageTeeFunction>(),
         {FunctionInfinity, 4, 6},
         {},
         0,
         2,
         5},
        {"median odd", Make<TMedianTeeFunction>(), {3, 1, 2}, {}, -1, -1, 2},
        {"median even", Make<TMedianTeeFunction>(), {4, 1, 3, 2}, {}, -1, -1, 2.5},
        {"median single", Make<TMedianTeeFunction>(), {7}, {}, -1, -1, 7},
        {"median, nulls skipped", Make<TMedianTeeFunction>(false), {1, 100, 2}, {1}, -1, -1, 1.5},
        {"median, first -1 last given", Make<TMedianTeeFunction>(), {5, 1, 9}, {}, -1, 1, 3},
        {"mode", Make<TModeTeeFunction>(), {3, 2, 1, 2, 3}, {}, -1, -1, 2},
        {"mode, runs of one", Make<TModeTeeFunction>(), {5, 4}, {}, -1, -1, 4},
        {"mode, no values", Make<TModeTeeFunction>(false), {5}, {0}, -1, -1, 0},
        // Infinite and undefined values are left out on every path, as the whole source's
        // totals and extremes leave them out (a NaN once kept the mode looping for ever).
        {"add group, non-finite left out",
         Make<TAddTeeFunction>(),
         {1, FunctionInfinity, 3, FunctionUndefined},
         {},
         0,
         3,
         4},
        {"high group, non-finite left out",
         Make<THighTeeFunction>(),
         {1, FunctionInfinity, 3, FunctionUndefined},
         {},
         0,
         3,
         3},
        {"low group, non-finite left out",
         Make<TLowTeeFunction>(),
         {FunctionUndefined, 1, -FunctionInfinity, 3},
         {},
         0,
         3,
         1},
        {"median, non-finite left out",
         Make<TMedianTeeFunction>(),
         {FunctionUndefined, 3, 1, FunctionInfinity, 2},
         {},
         -1,
         -1,
         2},
        {"mode, undefined values left out",
         Make<TModeTeeFunction>(),
         {FunctionUndefined, FunctionUndefined, 2, 2, 1},
         {},
         -1,
         -1,
         2},
        {"mode, only undefined", Make<TModeTeeFunction>(), {FunctionUndefined}, {}, -1, -1, 0},
    };
    // Each case gets its own function and source, so no state carries over from one case to the
    // next.
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        std::unique_ptr<TTeeFunction> f(k.make());
        auto source = SeriesOf(k.values, k.nulls);
        // For subtract and divide, one source alone yields 0 rather than a difference or a
        // quotient.
        EXPECT_DOUBLE_EQ(f->Calculate(*source, k.first, k.last), k.expected);
    }
}

// CalculateAcross combines the point at one index from each source. A source that lacks that index
// is skipped. For example, "subtract, one lacks it" gives 10 - 2 = 8, and "subtract, first lacks
// it" starts from the next source that has the point: 3 - 2 = 1.
TEST(BasicFunctionsTest, ValueAtAnIndexAcrossSources) {
    // An empty list stands for a source that lacks the point; nulls[j] are null in source j.
    struct {
        const char* what;
        TMake make;
        std::vector<std::vector<double>> sources;
        // Indexes of the sources whose point 0 is made null, through SeriesOf's null list.
        std::vector<int> nullSources;
        int index;
        // The edge cases are pinned here as the code behaves. "divide by zero" leaves the running
        // 8 unchanged. "high, first lacks it" yields 0. "low, first lacks it" yields -5 from the
        // remaining sources.
        double expected;
    } cases[] = {
        {"add", Make<TAddTeeFunction>(), {{2}, {3}, {5}}, {}, 0, 10},
        {"add, one lacks the point", Make<TAddTeeFunction>(), {{1, 2}, {5}}, {}, 1, 2},
        {"add, none has it", Make<TAddTeeFunction>(), {{1}, {5}}, {}, 3, 0},
        {"subtract", Make<TSubtractTeeFunction>(), {{10}, {3}, {2}}, {}, 0, 5},
        {"subtract, one lacks it", Make<TSubtractTeeFunction>(), {{10}, {}, {2}}, {}, 0, 8},
        {"subtract, first lacks it", Make<TSubtractTeeFunction>(), {{}, {3}, {2}}, {}, 0, 1},
        {"multiply", Make<TMultiplyTeeFunction>(), {{2}, {3}, {4}}, {}, 0, 24},
        {"divide", Make<TDivideTeeFunction>(), {{8}, {2}}, {}, 0, 4},
        {"divide by zero", Make<TDivideTeeFunction>(), {{8}, {0}}, {}, 0, 8},
        {"divide, none has it", Make<TDivideTeeFunction>(), {{8}, {0}}, {}, 1, 0},
        {"high", Make<THighTeeFunction>(), {{-5}, {-3}}, {}, 0, -3},
        {"high, first lacks it", Make<THighTeeFunction>(), {{}, {-5}, {-3}}, {}, 0, 0},
        {"low", Make<TLowTeeFunction>(), {{5}, {3}}, {}, 0, 3},
        {"low, first lacks it", Make<TLowTeeFunction>(), {{}, {-5}, {3}}, {}, 0, -5},
        {"average, nulls skipped", Make<TAverageTeeFunction>(false), {{1}, {10}, {3}}, {1}, 0, 2},
        {"average, nulls count", Make<TAverageTeeFunction>(), {{1}, {10}, {4}}, {1}, 0, 5},
        {"average, none", Make<TAverageTeeFunction>(), {{}, {}}, {}, 0, 0},
        {"average, infinity left out",
         Make<TAverageTeeFunction>(),
         {{1}, {-FunctionInfinity}, {3}},
         {},
         0,
         2},
        {"median", Make<TMedianTeeFunction>(), {{1}, {3}, {2}}, {}, 0, 2},
        {"median, nulls skipped", Make<TMedianTeeFunction>(false), {{1}, {3}, {2}}, {2}, 0, 2},
        {"mode", Make<TModeTeeFunction>(), {{5}, {4}, {5}}, {}, 0, 5},
        {"mode, none", Make<TModeTeeFunction>(), {}, {}, 0, 0},
        {"add, non-finite left out",
         Make<TAddTeeFunction>(),
         {{2}, {FunctionInfinity}, {3}},
         {},
         0,
         5},
        {"multiply, undefined left out",
         Make<TMultiplyTeeFunction>(),
         {{2}, {FunctionUndefined}, {4}},
         {},
         0,
         8},
        {"high, infinity left out",
         Make<THighTeeFunction>(),
         {{1}, {FunctionInfinity}, {3}},
         {},
         0,
         3},
        {"median, undefined left out",
         Make<TMedianTeeFunction>(),
         {{FunctionUndefined}, {1}, {3}},
         {},
         0,
         2},
        {"mode, undefined left out",
         Make<TModeTeeFunction>(),
         {{FunctionUndefined}, {FunctionUndefined}, {4}},
         {},
         0,
         4},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        std::unique_ptr<TTeeFunction> f(k.make());
        // The owned vector keeps each source series alive for as long as the raw pointers in
        // sources are passed to the function.
        std::vector<std::unique_ptr<TTestSeries>> owned;
        std::vector<TChartSeries*> sources;
        for (size_t j = 0; j < k.sources.size(); ++j) {
            const bool null = std::find(k.nullSources.begin(), k.nullSources.end(), int(j)) !=
                              k.nullSources.end();
            // A source listed in nullSources gets its point 0 marked null. The "average, nulls
            // count" case then sums all three values: (1 + 10 + 4) / 3 = 5.
            owned.push_back(
                SeriesOf(k.sources[j], null ? std::vector<int>{0} : std::vector<int>{}));
            sources.push_back(owned.back().get());
        }
        // When no source has the index, or there are no sources at all ("mode, none"), the result
        // is 0.
        EXPECT_DOUBLE_EQ(f->CalculateAcross(sources, k.index), k.expected);
    }
}

// The mean of values near the top of the number range is itself a number: the average and the
// median of such points are finite, so that the function series keeps the point.
TEST(BasicFunctionsTest, MeansOfHugeValuesStayFinite) {
    // 1e308 + 1.6e308 overflows a double, whose largest value is about 1.8e308, and so does 3 ×
    // 1e308. A mean taken as sum / count would therefore be infinite. The expected value, big / 2
    // + bigger / 2, is 1.3e308.
    const double big = 1e308, bigger = 1.6e308;
    // The temporary unique_ptr and the temporary series both live until the end of the full
    // expression, so Calculate never sees a freed object.
    const double group = std::unique_ptr<TTeeFunction>(Make<TAverageTeeFunction>()())
                             ->Calculate(*SeriesOf({big, big, big}), -1, -1);
    EXPECT_DOUBLE_EQ(group, big) << "average of a whole source";
    const double groupOf = std::unique_ptr<TTeeFunction>(Make<TAverageTeeFunction>(false)())
                               ->Calculate(*SeriesOf({big, bigger}), 0, 1);
    EXPECT_DOUBLE_EQ(groupOf, big / 2 + bigger / 2) << "average of a group";
    const double median = std::unique_ptr<TTeeFunction>(Make<TMedianTeeFunction>()())
                              ->Calculate(*SeriesOf({bigger, big}), -1, -1);
    EXPECT_DOUBLE_EQ(median, big / 2 + bigger / 2) << "median of two";
    auto a = SeriesOf({big}), b = SeriesOf({bigger});
    const double across = std::unique_ptr<TTeeFunction>(Make<TAverageTeeFunction>()())
                              ->CalculateAcross({a.get(), b.get()}, 0);
    EXPECT_DOUBLE_EQ(across, big / 2 + bigger / 2) << "average across sources";
}

// With StartX 0, Period 0.5 and NumPoints 3, the handler is called with x = 0, 0.5 and 1.0.
TEST(BasicFunctionsTest, TheFormulaFunctionStepsXFromStartX) {
    RegisterTestChartClasses();
    TComponent form(nullptr);
    auto* chart = new TTestChart(&form);
    auto* series = new TTestSeries(&form);
    chart->AddSeries(series);
    auto* f = new TCustomTeeFunction(&form);
    f->SetStartX(0);
    f->SetPeriod(0.5);
    f->SetNumPoints(3);
    // Without a handler nothing changes.
    series->AddXYPoint(9, 9);
    f->ComputeFromSources(nullptr);
    EXPECT_EQ(series->Count(), 1);

    std::vector<double> xs;
    f->OnCalculate = [&](TTeeFunction&, double x, double& y) {
        xs.push_back(x);
        // Each y arrives holding the previous point's y. Adding 1 each time gives 1, 2 and 3, so
        // the third point's y is 3.
        y += 1;  // from the previous point's y
    };
    // Attaching the function is what runs the computation: xs is filled and the point 9, 9 is
    // replaced by three computed points.
    series->SetFunction(f);
    EXPECT_EQ(xs, (std::vector<double>{0, 0.5, 1.0}));
    ASSERT_EQ(series->Count(), 3);
    EXPECT_EQ(series->XValues()[2], 1.0);
    EXPECT_EQ(series->YValues()[2], 3);
}

// A chart refreshes a y = f(x) series without a handler (as after reading it) without losing
// the points it has; with a handler the computed points replace them.
TEST(BasicFunctionsTest, AFormulaWithoutItsHandlerKeepsThePointsOfItsSeries) {
    // NumPoints 2 against three points added by hand. The point count shows whether a refresh kept
    // the points or recomputed them.
    RegisterTestChartClasses();
    TComponent form(nullptr);
    auto* chart = new TTestChart(&form);
    auto* series = new TTestSeries(&form);
    chart->AddSeries(series);
    auto* f = new TCustomTeeFunction(&form);
    f->SetNumPoints(2);
    series->SetFunction(f);
    for (double y : {4.0, 5.0, 6.0}) series->AddY(y);
    // With no handler, the refresh keeps the three points that were added, including the last y of
    // 6.
    series->RefreshFromSource();
    ASSERT_EQ(series->Count(), 3);
    EXPECT_EQ(series->YValues()[2], 6);
    f->OnCalculate = [](TTeeFunction&, double, double& y) { y = 7; };
    // Once a handler is set, the refresh replaces the points with NumPoints computed ones, each
    // with y = 7.
    series->RefreshFromSource();
    ASSERT_EQ(series->Count(), 2);
    EXPECT_EQ(series->YValues()[0], 7);
}

// The points a series holds, each (position, value): upright or crosswise, as the user reads it.
std::vector<std::pair<double, double>> FormulaPointsOf(const TChartSeries& s) {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < s.Count(); ++i)
        points.emplace_back(s.NotMandatoryValueList()[i], s.MandatoryValueList()[i]);
    return points;
}

// The chart written with the points of every series, as a chart saved with its data, and read
// into a new chart.
TTestChart* FormulaChartSavedAndReadBack(TCustomAxisPanel& chart, TComponent& form) {
    // AlwaysStoreData is set on every series so that the stream carries the points themselves and
    // not only the settings.
    for (TChartSeries* s : chart.SeriesList()) s->AlwaysStoreData = true;
    TMemoryStream stream;
    WriteComponentToStream(stream, &chart);
    // The read chart is owned by form and freed with it. The stream is rewound before reading.
    auto* read = new TTestChart(&form);
    stream.SetPosition(0);
    ReadComponentFromStream(stream, read);
    return read;
}

// A y = f(x) series shows the points read from a file (no handler computes them again) or those
// its handler computed. A clone of it in the series list, a copy into another chart, or the series
// changed to another type shows the same points, upright or crosswise, and keeps them when the
// chart is saved with its data and read back.
TEST(BasicFunctionsTest, ACopyOfAFormulaSeriesShowsTheSamePoints) {
    // Registering the function class lets the reader find TCustomTeeFunction by its class name
    // when it meets it in the stream.
    RegisterTestChartClasses();
    RegisterClasses({&TCustomTeeFunction::StaticClass()});
    struct TCopy {
        const char* what;
        std::function<TChartSeries*(TChartSeries*, TComponent&)> make;
    };
    const TCopy copies[] = {
        {"clone", [](TChartSeries* s, TComponent&) { return CloneSeries(s); }},
        {"into another chart",
         [](TChartSeries* s, TComponent& form) {
             auto* other = new TTestChart(&form);
             return CloneSeries(s, other, other);
         }},
        {"changed type",
         [](TChartSeries* s, TComponent&) {
             // The target class is the opposite orientation: an upright series (YMandatory)
             // becomes crosswise, and a crosswise one becomes TTestSeries.
             TClass crosswise = &TTestSeries::StaticClass();
             if (s->YMandatory()) crosswise = &TTestHorizSeries::StaticClass();
             return ChangeSeriesClass(s, crosswise);
         }},
    };
    // 2 orientations × 2 origins × 3 ways of copying: 12 combinations, each traced by
    // SCOPED_TRACE.
    for (const bool upright : {true, false})
        for (const bool fromFile : {true, false})
            for (const TCopy& copy : copies) {
                SCOPED_TRACE(std::string(copy.what) + (upright ? " upright" : " crosswise") +
                             (fromFile ? ", read from a file" : ", computed by its handler"));
                // A new form per combination owns that combination's charts, series and functions,
                // and frees them at the end of the iteration.
                TComponent form(nullptr);
                auto* chart = new TTestChart(&form);
                TChartSeries* series = upright ? static_cast<TChartSeries*>(new TTestSeries(chart))
                                               : new TTestHorizSeries(chart);
                series->SetName("Formula");
                chart->AddSeries(series);
                auto* f = new TCustomTeeFunction(chart);
                f->SetName("FormulaFunction");
                f->SetNumPoints(3);
                f->SetStartX(1);
                series->SetFunction(f);
                f->OnCalculate = [](TTeeFunction&, double x, double& y) { y = 3 + x; };
                series->RefreshFromSource();
                // These three points are the reference that every copy and every reread chart must
                // reproduce exactly.
                const std::vector<std::pair<double, double>> shown = FormulaPointsOf(*series);
                ASSERT_EQ(shown.size(), 3u);
                TChartSeries* original = series;
                if (fromFile) {
                    // Read back, the function has no handler: the series shows the file's points.
                    TTestChart* read = FormulaChartSavedAndReadBack(*chart, form);
                    ASSERT_EQ(read->SeriesCount(), 1);
                    original = read->GetSeries(0);
                    ASSERT_NE(original->Function(), nullptr);
                    // The handler is a lambda and is not read back, so the reread function has
                    // none. The series must still show the file's points unchanged.
                    ASSERT_EQ(FormulaPointsOf(*original), shown);
                }
                // The copy is made from the reread series when fromFile is set, and otherwise from
                // the series whose handler computed the points.
                TChartSeries* made = copy.make(original, form);
                ASSERT_NE(made, nullptr);
                EXPECT_EQ(FormulaPointsOf(*made), shown);
                // The copy's own chart is saved and read back again. That chart may be the
                // original one (clone) or a new one (another chart).
                TTestChart* again = FormulaChartSavedAndReadBack(*made->ParentChart(), form);
                ASSERT_GE(again->SeriesCount(), 1);
                // The last series is taken because a clone is added after the series it copies, so
                // the copy sits at the end of the list.
                EXPECT_EQ(FormulaPointsOf(*again->GetSeries(again->SeriesCount() - 1)), shown);
            }
}

// The series changed to another type keeps the function with its handler, which goes on
// computing; a clone keeps the points it was given, as a series read from a file does (a clone
// takes no handler of the series either).
TEST(BasicFunctionsTest, AFormulaSeriesChangedToAnotherTypeKeepsComputing) {
    RegisterTestChartClasses();
    TComponent form(nullptr);
    auto* chart = new TTestChart(&form);
    TChartSeries* series = new TTestSeries(&form);
    chart->AddSeries(series);
    auto* f = new TCustomTeeFunction(&form);
    f->SetNumPoints(2);
    series->SetFunction(f);
    // With NumPoints 2, the points are x = 0 and 1. Their y values, 0 and 10, are what the clone
    // keeps.
    f->OnCalculate = [](TTeeFunction&, double x, double& y) { y = 10 * x; };
    series->RefreshFromSource();
    // The clone is taken before the type change. It copies the points but not the handler.
    TChartSeries* clone = CloneSeries(series);
    ChangeSeriesClass(series, &TTestHorizSeries::StaticClass());
    // ChangeSeriesClass keeps the same series pointer and the same function object, handler
    // included.
    ASSERT_EQ(series->Function(), f);
    f->SetNumPoints(4);
    // Recalculating with NumPoints 4 gives x = 0..3 and y = 10x. That shows the changed series is
    // still computed by the handler and does not just hold copied points.
    f->Recalculate();
    EXPECT_EQ(FormulaPointsOf(*series),
              (std::vector<std::pair<double, double>>{{0, 0}, {1, 10}, {2, 20}, {3, 30}}));
    // The clone has no handler, so its refresh keeps its two copied points instead of computing
    // four.
    clone->RefreshFromSource();
    EXPECT_EQ(FormulaPointsOf(*clone), (std::vector<std::pair<double, double>>{{0, 0}, {1, 10}}));
}

// The gallery entries are checked in their registration order, and each class is checked to be
// findable by name.
TEST(BasicFunctionsTest, RegisteredInGalleryOrderWithTheirNamesAndEditors) {
    // The core texts are loaded first because each entry's description is read through the pointer
    // e.Description.
    LoadCoreTexts();
    BasicFunctionsUnitStartup();
    std::vector<std::string> names, classes;
    for (const TStandardFunctionEntry& e : BasicFunctionEntries()) {
        names.push_back(*e.Description);
        classes.push_back(e.FunctionClass->ClassName());
        // FindClass must return the very class object in the entry, which confirms that the
        // startup registered it for streaming.
        EXPECT_EQ(FindClass(e.FunctionClass->ClassName()), e.FunctionClass);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Add", "Subtract", "Multiply", "Divide", "High",
                                               "Low", "Average", "y = f(x)", "Median", "Mode"}));
    EXPECT_EQ(classes.front(), "TAddTeeFunction");
    EXPECT_EQ(classes.back(), "TModeTeeFunction");
    EXPECT_EQ(TAverageTeeFunction(nullptr).EditorClassName(), "TAverageFuncEditor");
    EXPECT_EQ(TCustomTeeFunction(nullptr).EditorClassName(), "TCustomFunctionEditor");
    // Median has no editor of its own and reports the generic TTeeFunctionEditor, while average
    // and y = f(x) name their own editors.
    EXPECT_EQ(TMedianTeeFunction(nullptr).EditorClassName(), "TTeeFunctionEditor");
}

}  // namespace
