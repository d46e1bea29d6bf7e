// Data export read back by an independent reader (the toolkit's XML stream reader), with what a
// chart file can hold: value lists named by the user, date-time values out of the calendar, and
// horizontal series whose positions run up the vertical axis.
#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>
#include <cstdio>
#include <string>

#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/LineSeriesClasses.h"
#include "chart/export/ChartDataExport.h"
#include "chart/foundation/FoundationStartup.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/rtl/FormatSettings.h"

namespace {

class ChartDataExportReadBackTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        LoadCoreTexts();
        FoundationUnitStartup();
        ChartEngineUnitStartup();
        RegisterLineSeriesClasses();
    }
};

// The parser's complaint, or empty when the whole text reads as XML.
std::string XmlError(const std::string& text) {
    QXmlStreamReader reader(QString::fromUtf8(text.data(), qsizetype(text.size())));
    while (!reader.atEnd()) reader.readNext();
    return reader.hasError() ? reader.errorString().toStdString() : std::string();
}

// A chart file names its value lists as the user likes ("Time (s)", "T \u00b0C"); the XML export
// writes each name as an attribute name, so a blank or a bracket in it makes a file no XML reader
// takes. Every export of the series, one series or all, must still read as XML.
TEST_F(ChartDataExportReadBackTest, DISABLED_XmlWithNamedValueListsReadsAsXml) {
    TChart chart(nullptr);
    auto* s = new TLineSeries(&chart);
    chart.AddSeries(s);
    s->XValues().SetName("Time (s)");
    s->YValues().SetName("T \u00b0C");
    s->AddXYPoint(0.5, 1, "a");
    s->AddXYPoint(2, 3);
    TSeriesDataXML all(&chart, nullptr);
    all.SetIncludeIndex(true);
    EXPECT_EQ(XmlError(all.AsText()), "") << all.AsText();
    TSeriesDataXML one(&chart, s);
    EXPECT_EQ(XmlError(one.AsText()), "") << one.AsText();
}

// A date-time list may hold a value outside the calendar (a chart file, a data source, a sum):
// the text export (Copy and Save on the Data tab) must still give every row, the other points'
// dates as text, and the value it cannot date as its number, rather than fail as a whole.
TEST_F(ChartDataExportReadBackTest, DISABLED_TextExportKeepsDateTimesOutsideTheCalendar) {
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (double outside : {3e6, -700000.0, 1e300}) {
        TChart chart(nullptr);
        auto* s = new TLineSeries(&chart);
        chart.AddSeries(s);
        s->XValues().SetDateTime(true);
        s->AddXYPoint(45001, 3);  // 16 March 2023
        s->AddXYPoint(outside, 1);
        TSeriesDataText text(&chart, s);
        std::string exported;
        EXPECT_NO_THROW(exported = text.AsText()) << outside;
        EXPECT_NE(exported.find("03/16/2023\t3\r\n"), std::string::npos) << exported;
        double readBack = 0;
        const size_t row = exported.find("\r\n") + 2;
        EXPECT_EQ(std::sscanf(exported.c_str() + row, "%lf", &readBack), 1) << exported;
        EXPECT_DOUBLE_EQ(readBack, outside) << exported;
    }
}

}  // namespace
