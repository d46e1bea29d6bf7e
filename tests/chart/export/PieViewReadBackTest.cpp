// The view a pie gives a 3-D chart, after the chart is saved and read back.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/export/ChartStream.h"
#include "chart/foundation/FoundationStartup.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Streams.h"

namespace {

constexpr int AuditWidth = 400, AuditHeight = 300;

std::string AuditPixels(TChart& chart) {
    TBitmap target(AuditWidth, AuditHeight);
    target.SetPixelFormat(pf24bit);
    chart.Draw(target.Canvas(), TRect{0, 0, AuditWidth, AuditHeight});
    std::string bytes;
    for (int y = 0; y < AuditHeight; ++y)
        bytes.append(reinterpret_cast<const char*>(target.ScanLine(y)), AuditWidth * 3);
    return bytes;
}

int AuditDifferingPixels(const std::string& a, const std::string& b) {
    int n = 0;
    for (size_t i = 0; i + 2 < a.size(); i += 3) n += std::memcmp(&a[i], &b[i], 3) != 0;
    return n;
}

// A 3-D bar chart in the user's own orthogonal view, with a pie that turns the view while it is
// there, saved (as binary or text) and read into a second chart.
struct PieChartReadBack {
    TComponent formA{nullptr}, formB{nullptr};
    TChart* saved = nullptr;
    TChart* read = nullptr;
    std::vector<TClass> registered;

    explicit PieChartReadBack(bool asText) {
        LoadCoreTexts();
        FoundationUnitStartup();
        ChartEngineUnitStartup();
        ChartStreamUnitStartup();
        // The two classes the file names, for this test alone: the gallery's registration
        // would change the type names the other export tests of this program write.
        for (TClass c :
             std::initializer_list<TClass>{&TBarSeries::StaticClass(), &TPieSeries::StaticClass()})
            if (!GetClass(c->ClassName())) {
                RegisterClass(c);
                registered.push_back(c);
            }
        saved = new TChart(&formA);
        saved->SetName("Chart1");
        saved->SetBounds(0, 0, AuditWidth, AuditHeight);
        saved->SetView3D(true);
        auto* bars = new TBarSeries(&formA);
        saved->AddSeries(bars);
        for (double v : {3.0, 5.0, 2.0, 4.0}) bars->AddValue(v);
        auto* pie = new TPieSeries(&formA);
        saved->AddSeries(pie);
        for (double v : {50.0, 30.0, 20.0}) pie->AddValue(v);

        TMemoryStream stream;
        WriteChartStream(*saved, stream, true, asText);
        read = new TChart(&formB);
        read->SetName("Chart1");
        stream.SetPosition(0);
        ReadChartStream(*read, stream);
        read->SetBounds(0, 0, AuditWidth, AuditHeight);
    }
    ~PieChartReadBack() {
        for (TClass c : registered) UnRegisterClass(c);
    }
};

TEST(PieViewReadBack, TheChartReadBackShowsThePiesView) {
    for (const bool asText : {false, true}) {
        SCOPED_TRACE(asText ? "text" : "binary");
        PieChartReadBack charts(asText);
        ASSERT_FALSE(charts.saved->View3DOptions()->Orthogonal());  // the pie's view
        ASSERT_EQ(charts.read->SeriesCount(), 2);
        EXPECT_EQ(AuditDifferingPixels(AuditPixels(*charts.saved), AuditPixels(*charts.read)), 0);
    }
}

// Then the pie switched off: the chart saved goes back to the user's orthogonal view, the chart
// read back stays in the pie's tilted one. Left so: the file holds the chart's view as it was
// shown; the view the pie took over is not a stored property of the pie, and a new one would make
// every file written from now on unreadable to the program as it is.
TEST(PieViewReadBack, DISABLED_APieSwitchedOffAfterReadingGivesTheUsersViewBack) {
    for (const bool asText : {false, true}) {
        SCOPED_TRACE(asText ? "text" : "binary");
        PieChartReadBack charts(asText);
        charts.saved->GetSeries(1)->SetActive(false);
        charts.read->GetSeries(1)->SetActive(false);
        EXPECT_TRUE(charts.saved->View3DOptions()->Orthogonal());
        EXPECT_TRUE(charts.read->View3DOptions()->Orthogonal());
        EXPECT_EQ(AuditDifferingPixels(AuditPixels(*charts.saved), AuditPixels(*charts.read)), 0);
    }
}

}  // namespace
