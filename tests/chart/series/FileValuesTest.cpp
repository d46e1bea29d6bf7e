// Numbers a chart file may hold that no form lets through, read back as the series can draw
// them: percentages are held to 0 .. 100 and counts to what the forms allow, whatever the file
// says.
#include <gtest/gtest.h>

#include <string>

#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/series/gauge/FramedBorder.h"
#include "chart/series/gauge/NumericGauge.h"
#include "chart/series/map/MapSeries.h"
#include "chart/series/map/TeePolygon.h"
#include "chart/series/polar/PolarSeries.h"
#include "chart/series/polar/RadarSeries.h"
#include "chart/series/price/DarvasSeries.h"
#include "chart/series/price/RenkoSeries.h"
#include "chart/series/shares/VolumePipeSeries.h"
#include "chart/series/stats/CurveFittingFunction.h"
#include "chart/series/stats/HistogramFunction.h"
#include "chart/series/stats/HistogramSeries.h"
#include "chart/series/surface/TriSurfaceSeries.h"
#include "chart/series/xy/ChartShape.h"
#include "chart/series/xy/HighLowSeries.h"
#include "platform/classes/PropAccess.h"
#include "tests/chart/series/ChartText.h"
#include "tests/chart/series/GalleryRoundTrip.h"

namespace {

// One row of the percentage table: the series class to build, the property to overwrite in the
// saved text, the value written there and the value the read-back series must report.
struct TPercentCase {
    TClass seriesClass;
    const char* property;
    int written, expected;
};

TEST(FileValuesTest, PercentagesAreHeldToTheirRange) {
    TSeriesLibraryStartup library;
    // Every class is tried with a value above 100, a value below 0, or both; 150 must come back as
    // 100 and -20 as 0.
    const TPercentCase cases[] = {
        {&TRenkoSeries::StaticClass(), "Transparency", 150, 100},
        {&TRenkoSeries::StaticClass(), "Transparency", -20, 0},
        {&TMapSeries::StaticClass(), "Transparency", 150, 100},
        {&TMapSeries::StaticClass(), "Transparency", -20, 0},
        {&TDarvasSeries::StaticClass(), "Transparency", 150, 100},
        {&THistogramSeries::StaticClass(), "Transparency", 150, 100},
        {&THighLowSeries::StaticClass(), "Transparency", 150, 100},
        {&TChartShape::StaticClass(), "Transparency", -20, 0},
        {&TVolumePipeSeries::StaticClass(), "ConePercent", 150, 100},
        {&TPolarSeries::StaticClass(), "Transparency", 150, 100},
        {&TRadarSeries::StaticClass(), "Transparency", -20, 0},
        {&TTriSurfaceSeries::StaticClass(), "Transparency", 150, 100},
    };
    for (const TPercentCase& c : cases) {
        // The trace names class, property and written value, so a failure inside the loop tells
        // which row broke.
        SCOPED_TRACE(c.seriesClass->ClassName() + " " + c.property + " " +
                     std::to_string(c.written));
        TGalleryRoundTrip trip(c.seriesClass);
        // 40 lies inside 0 .. 100, so a read-back value of exactly 0 or 100 can only come from the
        // rewritten text, not from the saved series.
        SetOrdProp(trip.Series, c.property, 40);
        // Every one: a map's polygons save theirs too.
        const std::string text =
            WithProperty(ChartText(*trip.Chart), c.property, std::to_string(c.written), true);
        // The copy is read into a fresh chart with its own owner, so nothing is carried over from
        // the chart that wrote the text.
        TComponent owner{nullptr};
        TChart copy(&owner);
        ReadChartText(copy, text);
        // Only one series was saved, and GetSeries(0) below relies on it being there.
        ASSERT_EQ(copy.SeriesCount(), 1);
        TChartSeries* read = copy.GetSeries(0);
        EXPECT_EQ(GetOrdProp(read, c.property), c.expected);
        // Map series also hold a value per polygon; each one must be held to the same range as the
        // series itself.
        if (auto* map = dynamic_cast<TMapSeries*>(read)) {
            // At least one polygon is required, so the loop below cannot pass by checking nothing.
            ASSERT_GT(map->Shapes()->Count(), 0);
            for (int i = 0; i < map->Shapes()->Count(); ++i)
                EXPECT_EQ(map->Shapes()->GetPolygon(i)->Transparency(), c.expected) << i;
        }
    }
}

// A gauge's frame as thick as a file's percent makes it closes over the face, which never
// reaches outside the gauge's own rectangle.
TEST(FileValuesTest, GaugeFrameOfAHugePercentStaysInsideTheGauge) {
    TSeriesLibraryStartup library;
    // The largest 32-bit int and two smaller values that are still far beyond any percent.
    for (const char* stored : {"2147483647", "1000000000", "300000000"}) {
        SCOPED_TRACE(stored);
        TGalleryRoundTrip trip(&TNumericGauge::StaticClass());
        // A width of 20 gives the frame a value in the saved text that the stored string then
        // replaces.
        static_cast<TNumericGauge*>(trip.Series)->Frame()->SetWidth(20);
        ReadChartText(*trip.Chart, WithProperty(ChartText(*trip.Chart), "Frame.Width", stored));
        ASSERT_EQ(trip.Chart->SeriesCount(), 1);
        auto& gauge = static_cast<TNumericGauge&>(*trip.Chart->GetSeries(0));
        // Drawing comes first, so the rectangles compared are those of a real paint at the stored
        // width.
        trip.Draw();
        const TRect gaugeRect = gauge.GaugeRect(), face = gauge.FaceRect();
        EXPECT_GE(face.Left, gaugeRect.Left);
        EXPECT_GE(face.Top, gaugeRect.Top);
        EXPECT_LE(face.Right, gaugeRect.Right);
        EXPECT_LE(face.Bottom, gaugeRect.Bottom);
    }
}

// The fit's drawn points per source interval, a count to allocate, is held to the form's limit.
TEST(FileValuesTest, FittingFactorIsHeldToTheFormsLimit) {
    TSeriesLibraryStartup library;
    const TKnownClassGuard lines(&TLineSeries::StaticClass());
    // The gallery series is fed by a curve-fitting function, and the source series created next
    // supplies its data.
    TGalleryRoundTrip trip(&TLineSeries::StaticClass(), &TCurveFittingFunction::StaticClass());
    TChartSeries* source = CreateChartSeries(&trip.Window, trip.Chart, &TLineSeries::StaticClass());
    for (double y : {1, 4, 2}) source->AddY(y);
    auto* fit = static_cast<TCurveFittingFunction*>(trip.Function());
    fit->SetPolyDegree(2);
    // With 3 source points there are 2 intervals; at 3 points each plus the final point the fit
    // holds 2 * 3 + 1 = 7 points.
    fit->SetFactor(3);
    trip.Series->SetDataSource(source);
    ASSERT_EQ(trip.Series->Count(), 7);
    TComponent owner{nullptr};
    TChart copy(&owner);
    ReadChartText(copy, WithProperty(ChartText(*trip.Chart), "Factor", "2000000000"));
    // The file holds the fitted series and its source; the function series is the first, as the
    // Function check below confirms.
    ASSERT_EQ(copy.SeriesCount(), 2);
    TChartSeries* read = copy.GetSeries(0);
    ASSERT_NE(read->Function(), nullptr);
    EXPECT_EQ(static_cast<TCurveFittingFunction*>(read->Function())->Factor(), MaxFittingFactor);
    // The same count rule as above with the factor at its limit: 2 intervals times
    // MaxFittingFactor, plus 1.
    EXPECT_EQ(read->Count(), 2 * MaxFittingFactor + 1);
}

// The histogram's bins, each a point of the series it fills, are held to their limit, and the chart
// read back draws.
TEST(FileValuesTest, HistogramBinsAreHeldToTheirLimit) {
    TSeriesLibraryStartup library;
    const TKnownClassGuard lines(&TLineSeries::StaticClass());
    TGalleryRoundTrip trip(&TLineSeries::StaticClass(), &THistogramFunction::StaticClass());
    TChartSeries* source = CreateChartSeries(&trip.Window, trip.Chart, &TLineSeries::StaticClass());
    for (double y : {1, 4, 2}) source->AddY(y);
    static_cast<THistogramFunction*>(trip.Function())->SetNumBins(5);
    trip.Series->SetDataSource(source);
    // With 5 bins the function fills the series with exactly 5 points, one per bin.
    ASSERT_EQ(trip.Series->Count(), 5);
    // One value merely large and one near the int limit; both must be cut down to
    // MaxHistogramBins.
    for (const char* written : {"1000000", "2000000000"}) {
        SCOPED_TRACE(written);
        TComponent owner{nullptr};
        TChart copy(&owner);
        ReadChartText(copy, WithProperty(ChartText(*trip.Chart), "NumBins", written));
        ASSERT_EQ(copy.SeriesCount(), 2);
        TChartSeries* read = copy.GetSeries(0);
        ASSERT_NE(read->Function(), nullptr);
        EXPECT_EQ(static_cast<THistogramFunction*>(read->Function())->NumBins(), MaxHistogramBins);
        EXPECT_EQ(read->Count(), MaxHistogramBins);
        // No assertion follows the draw; the step passes if painting a series held at the bin
        // limit returns at all.
        TBitmap target(300, 200);
        copy.Draw(target.Canvas(), TRect{0, 0, 300, 200});
    }
}

}  // namespace
