// The view a pie gives a 3-D chart, after the chart is saved and read back. Not mended yet: the
// chart file holds only the pie's view, not the one the pie took over, so the test is disabled
// until the file can carry it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/engine/standard/StandardSeries.h"
#include "chart/export/ChartStream.h"
#include "chart/foundation/FoundationStartup.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/View3DOptions.h"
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
// there: saved and read back, then the pie switched off, the chart goes back to the user's view
// as the chart that was saved does. (The file holds only the pie's view, and the pie read back
// keeps nothing to give back, so the bars stay in the pie's tilted view.)
TEST(PieViewReadBack, DISABLED_APieSwitchedOffAfterReadingGivesTheUsersViewBack) {
    LoadCoreTexts();
    FoundationUnitStartup();
    ChartEngineUnitStartup();
    RegisterStandardSeriesTypes();
    ChartStreamUnitStartup();
    for (const bool asText : {false, true}) {
        SCOPED_TRACE(asText ? "text" : "binary");
        TComponent formA(nullptr), formB(nullptr);
        auto* saved = new TChart(&formA);
        saved->SetName("Chart1");
        saved->SetBounds(0, 0, AuditWidth, AuditHeight);
        saved->SetView3D(true);
        auto* bars = new TBarSeries(&formA);
        saved->AddSeries(bars);
        for (double v : {3.0, 5.0, 2.0, 4.0}) bars->AddValue(v);
        auto* pie = new TPieSeries(&formA);
        saved->AddSeries(pie);
        for (double v : {50.0, 30.0, 20.0}) pie->AddValue(v);
        ASSERT_FALSE(saved->View3DOptions()->Orthogonal());  // the pie's view

        TMemoryStream stream;
        WriteChartStream(*saved, stream, true, asText);
        auto* read = new TChart(&formB);
        read->SetName("Chart1");
        stream.SetPosition(0);
        ReadChartStream(*read, stream);
        read->SetBounds(0, 0, AuditWidth, AuditHeight);
        ASSERT_EQ(read->SeriesCount(), 2);
        EXPECT_EQ(AuditDifferingPixels(AuditPixels(*saved), AuditPixels(*read)), 0);

        saved->GetSeries(1)->SetActive(false);
        read->GetSeries(1)->SetActive(false);
        EXPECT_TRUE(saved->View3DOptions()->Orthogonal());
        EXPECT_TRUE(read->View3DOptions()->Orthogonal());
        EXPECT_EQ(AuditDifferingPixels(AuditPixels(*saved), AuditPixels(*read)), 0);
    }
}

}  // namespace
