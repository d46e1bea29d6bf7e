// An axis labelled by the points' marks (label style "Mark") in a whole chart, read from the
// texts drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/TeeFont.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/engine/ChartStubs.h"

namespace {

// The bottom axis of a chart set to label its points by their marks writes each point's mark
// text ("Jan 10" ... for marks that show label and value), as the marks themselves write it.
// A chart writes none: it hands the axis an empty text for every mark, so the axis shows no
// label at all. The chart never answers the axes' question for a mark's text:
// AxisLabelHost.cpp:6 (the host's empty answer) is not overridden by the chart, and
// AxisLabelWalks.cpp:205 skips the empty texts.
TEST(AxisMarkLabelsTest, AnAxisLabelledByMarksWritesTheMarksTexts) {
    RegisterTestChartClasses();
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    const TColor labelColour = TColor(0x2060A0);
    for (const bool view3D : {false, true}) {
        SCOPED_TRACE(view3D ? "3-D" : "flat");
        TComponent form{nullptr};
        const TBareRecordedChart bare = NewBareRecordedChart(form, 500, 400);
        TChart& chart = *bare.Chart;
        chart.SetView3D(view3D);
        auto* line = new TLineSeries(&form);
        chart.AddSeries(line);
        const char* months[] = {"Jan", "Feb", "Mar", "Apr"};
        for (int i = 0; i < 4; ++i) line->AddXYPoint(i, 10 * (i + 1), months[i]);
        line->Marks()->SetStyle(smsLabelValue);
        chart.BottomAxis()->SetLabelStyle(talMark);
        chart.BottomAxis()->LabelsFont()->SetColor(labelColour);
        std::vector<std::string> written;
        for (const TRecordedText& t : DrawnTextsIn(bare, labelColour)) written.push_back(t.Text);
        std::sort(written.begin(), written.end());
        EXPECT_EQ(written, (std::vector<std::string>{"Apr 40", "Feb 20", "Jan 10", "Mar 30"}));
    }
}

}  // namespace
