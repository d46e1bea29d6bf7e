// Every registered tool and every series kind on a chart that is then read over: a chart stream
// read into it (which frees its series and tools first), or the chart given to a chart picture
// that is then loaded. The chart is painted and clicked before and after, then freed. The tools
// and series are found through the tool registry and the series gallery, so a class registered
// later is covered without a change here. ctest runs these under valgrind's memcheck
// (tests/app/CMakeLists.txt), where a freed tool or series that the chart still calls (a hook it
// left on the chart, a handler on its axes) is an error even when the ordinary run survives it.
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/export/ChartStream.h"
#include "chart/tools/sources/ChartImage.h"
#include "platform/rtl/Streams.h"
#include "tests/app/ChartChecks.h"
#include "tests/app/ProgramUnits.h"
#include "tests/app/RegistryShare.h"
#include "tests/app/ToolSamples.h"
#include "tests/chart/series/GalleryRoundTrip.h"

namespace {

// The stream read over the charts, into stream: a chart of one line series with points.
void WriteOtherChart(TStream& stream) {
    TComponent owner(nullptr);
    auto* chart = new TChart(&owner);
    auto* series = new TLineSeries(&owner);
    chart->AddSeries(series);
    for (int i = 0; i < 5; ++i) series->AddXYPoint(i, i * i);
    WriteChartStream(*chart, stream, true, false);
    stream.SetPosition(0);
}

// The chart of trip with what make put on it, painted and clicked; read over by readOver;
// painted and clicked again, then freed.
void ReadOver(const std::string& what, TClass seriesClass,
              const std::function<void(TGalleryRoundTrip&)>& make,
              const std::function<void(TChart&)>& readOver) {
    SCOPED_TRACE(what);
    std::cerr << what << "\n";
    TGalleryRoundTrip trip(seriesClass);
    make(trip);
    ChartPixels(*trip.Chart, what);
    ClickChart(*trip.Chart);
    readOver(*trip.Chart);
    ChartPixels(*trip.Chart, what + " read over");
    ClickChart(*trip.Chart);
    TObject::Free(trip.Chart);
}

// Both ways of reading a chart over, for what make puts on a chart of seriesClass.
void ReadOverBothWays(const std::string& what, TClass seriesClass,
                      const std::function<void(TGalleryRoundTrip&)>& make) {
    ReadOver(what + " under a chart stream", seriesClass, make, [](TChart& chart) {
        TMemoryStream stream;
        WriteOtherChart(stream);
        ReadChartStream(chart, stream);
        EXPECT_EQ(chart.Tools().Count(), 0);
        EXPECT_EQ(chart.SeriesCount(), 1);
    });
    ReadOver(what + " under a loaded chart picture", seriesClass, make, [](TChart& chart) {
        TChartImage picture;
        picture.SetChart(&chart);
        TMemoryStream stream;
        WriteOtherChart(stream);
        picture.LoadFromStream(stream);
        EXPECT_EQ(picture.Chart(), &chart) << "a borrowed chart is read into";
    });
}

class RegisteredClassesReadOver : public ::testing::TestWithParam<TRegistryShare> {
protected:
    static void SetUpTestSuite() { RegisterProgramUnitsOnce(); }
    void SetUp() override { SetRandomSeed(24680); }
};

TEST_P(RegisteredClassesReadOver, PaintedClickedAndFreedAfterTheChartWasReadOver) {
    const TRegistryShare& share = GetParam();
    const std::string kind = share.Kind;
    std::vector<TClass> classes;
    if (kind == "Tools") {
        for (int i = 0; i < ToolTypeList().Count(); ++i)
            classes.push_back(ToolTypeList().GetItem(i));
    } else {
        std::set<TClass> seen;
        for (int i = 0; i < SeriesTypeList().Count(); ++i) {
            const TTeeSeriesType& e = *SeriesTypeList()[i];
            if (e.SeriesClassRef && !e.FunctionClassRef && seen.insert(e.SeriesClassRef).second)
                classes.push_back(e.SeriesClassRef);
        }
    }
    std::vector<std::string> walked;
    for (const TClass cls : classes) {
        if (!share.Takes(cls->ClassName())) continue;
        if (kind == "Tools")
            ReadOverBothWays(cls->ClassName(), ToolSampleSeriesClass(cls),
                             [cls](TGalleryRoundTrip& trip) { AddToolSample(trip, cls); });
        else
            ReadOverBothWays(cls->ClassName(), cls, [](TGalleryRoundTrip&) {});
        walked.push_back(cls->ClassName());
    }
    ReportShare(share, kind == "Tools" ? "tools read over" : "series kinds read over", walked,
                classes.size());
}

// The lean shares, run under valgrind, name the tools that hook the chart's axes, series or
// legend, and series kinds of several families (plain, price, 3-D grid, polar, gauge, map, tree).
INSTANTIATE_TEST_SUITE_P(
    , RegisteredClassesReadOver,
    ::testing::Values(TRegistryShare{"Tools"}, TRegistryShare{"SeriesKinds"},
                      TRegistryShare{"Tools",
                                     "TDataTableTool TColorLineTool TCursorTool "
                                     "TAxisScrollTool TSubChartTool TLegendScrollBar "
                                     "TAnnotationTool TMarksTipTool TSeriesBandTool "},
                      TRegistryShare{"SeriesKinds",
                                     "TLineSeries TCandleSeries TSurfaceSeries "
                                     "TPolarSeries TCircularGauge TMapSeries "
                                     "TOrgSeries "}),
    RegistryShareName);

}  // namespace
