// Data export read back by an independent reader (the toolkit's XML stream reader), with what a
// chart file can hold: value lists named by the user, date-time values out of the calendar, and
// horizontal series whose positions run up the vertical axis.
#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/LineSeriesClasses.h"
#include "chart/export/ChartDataExport.h"
#include "chart/foundation/FoundationStartup.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Streams.h"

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

// The values of the number records of a spreadsheet export, in order.
std::vector<double> NumberCells(const std::string& bytes) {
    std::vector<double> result;
    auto word = [&](size_t at) {
        return unsigned(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
    };
    for (size_t at = 0; at + 4 <= bytes.size(); at += 4 + word(at + 2)) {
        if (word(at) != 0x0003 || at + 19 > bytes.size()) continue;
        double value;
        std::memcpy(&value, bytes.data() + at + 11, 8);
        result.push_back(value);
    }
    return result;
}

// Every number a reader finds in the points' attributes and in the table cells, in order; a
// document that does not read as XML gives none.
std::vector<double> PointAndCellNumbers(const std::string& text) {
    QXmlStreamReader reader(QString::fromUtf8(text.data(), qsizetype(text.size())));
    std::vector<double> numbers;
    auto add = [&](const QString& value) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (ok) numbers.push_back(number);
    };
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        if (reader.name() == QLatin1String("point"))
            for (const QXmlStreamAttribute& a : reader.attributes()) add(a.value().toString());
        if (reader.name() == QLatin1String("td")) add(reader.readElementText());
    }
    if (reader.hasError()) return {};
    return numbers;
}

// The attributes of the first <point> element, "name=value" in the file's order, as a reader
// sees them.
std::string FirstPointAttributes(const std::string& text) {
    QXmlStreamReader reader(QString::fromUtf8(text.data(), qsizetype(text.size())));
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (!reader.isStartElement() || reader.name() != QLatin1String("point")) continue;
        std::string result;
        for (const QXmlStreamAttribute& a : reader.attributes())
            result += (result.empty() ? "" : " ") + a.name().toString().toStdString() + "=" +
                      a.value().toString().toStdString();
        return result;
    }
    return "(no point: " + reader.errorString().toStdString() + ")";
}

// A chart file names its value lists as the user likes ("Time (s)", "T \u00b0C"); the XML export
// writes each name as an attribute name, so a blank or a bracket in it makes a file no XML reader
// takes. Every export of the series, one series or all, must read as XML, and each value must
// stay under a name made from its list's: each character an attribute name cannot hold becomes
// '_', a name that cannot start one gets a '_' in front, and a name taken already gets "_2".
// A name that is already an attribute name stays as it is.
TEST_F(ChartDataExportReadBackTest, XmlWithNamedValueListsReadsAsXml) {
    struct Case {
        const char* x;
        const char* y;
        bool horizontal;
        const char* expected;  // the first point's attributes: index, text, positions, values
    };
    const Case cases[] = {
        {"Time (s)", "T \u00b0C", false, "index=0 text=a Time__s_=0.5 T__C=1"},
        {"Time (s)", "T \u00b0C", true, "index=0 text=a Time__s_=0.5 T__C=1"},
        {"Seconds", "Kelvin_2.b-c", false, "index=0 text=a Seconds=0.5 Kelvin_2.b-c=1"},
        {"2nd", "ns:x", false, "index=0 text=a _2nd=0.5 ns_x=1"},
        {"a b", "a(b", false, "index=0 text=a a_b=0.5 a_b_2=1"},
        {"text", "index", true, "index=0 text=a text_2=0.5 index_2=1"},
        {"", "xmlns", false, "index=0 text=a _=0.5 _xmlns=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " / " + c.y + (c.horizontal ? " horizontal" : ""));
        TChart chart(nullptr);
        TChartSeries* s = c.horizontal ? new THorizLineSeries(&chart) : new TLineSeries(&chart);
        chart.AddSeries(s);
        // A horizontal series holds its positions in the Y list, up the vertical axis.
        TChartValueList& positions = c.horizontal ? s->YValues() : s->XValues();
        TChartValueList& values = c.horizontal ? s->XValues() : s->YValues();
        positions.SetName(c.x);
        values.SetName(c.y);
        if (c.horizontal) {
            s->AddXYPoint(1, 0.5, "a");
            s->AddXYPoint(3, 2);
        } else {
            s->AddXYPoint(0.5, 1, "a");
            s->AddXYPoint(2, 3);
        }
        TSeriesDataXML all(&chart, nullptr);
        all.SetIncludeIndex(true);
        EXPECT_EQ(XmlError(all.AsText()), "") << all.AsText();
        EXPECT_EQ(FirstPointAttributes(all.AsText()), c.expected) << all.AsText();
        TSeriesDataXML one(&chart, s);
        one.SetIncludeIndex(true);
        EXPECT_EQ(XmlError(one.AsText()), "") << one.AsText();
        EXPECT_EQ(FirstPointAttributes(one.AsText()), c.expected) << one.AsText();
    }
}

// A date-time list may hold a value outside the calendar (a chart file, a data source, a sum):
// the text export (Copy and Save on the Data tab) must still give every row, the other points'
// dates as text, and the value it cannot date as its number, rather than fail as a whole. The
// other formats write a date-time as its number: they too give the value back.
TEST_F(ChartDataExportReadBackTest, TextExportKeepsDateTimesOutsideTheCalendar) {
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (bool horizontal : {false, true}) {
        for (double outside : {3e6, -700000.0, 1e300}) {
            SCOPED_TRACE(std::to_string(outside) + (horizontal ? " horizontal" : ""));
            TChart chart(nullptr);
            TChartSeries* s = horizontal ? new THorizLineSeries(&chart) : new TLineSeries(&chart);
            chart.AddSeries(s);
            // The positions' list is dated: X of a vertical series, Y of a horizontal one.
            (horizontal ? s->YValues() : s->XValues()).SetDateTime(true);
            if (horizontal) {
                s->AddXYPoint(3, 45001);  // 16 March 2023
                s->AddXYPoint(1, outside);
            } else {
                s->AddXYPoint(45001, 3);
                s->AddXYPoint(outside, 1);
            }
            // A vertical series keeps its points in the order of X; a horizontal one in the
            // order they came.
            const bool outsideFirst = !horizontal && outside < 45001;
            const std::vector<double> numbers = outsideFirst
                                                    ? std::vector<double>{outside, 1, 45001, 3}
                                                    : std::vector<double>{45001, 3, outside, 1};

            TSeriesDataText text(&chart, s);
            std::string exported;
            EXPECT_NO_THROW(exported = text.AsText());
            const size_t firstEnd = exported.find("\r\n");
            ASSERT_NE(firstEnd, std::string::npos) << exported;
            const size_t secondEnd = exported.find("\r\n", firstEnd + 2);
            ASSERT_NE(secondEnd, std::string::npos) << exported;
            const std::string rows[2] = {exported.substr(0, firstEnd),
                                         exported.substr(firstEnd + 2, secondEnd - firstEnd - 2)};
            EXPECT_EQ(rows[outsideFirst ? 1 : 0], "03/16/2023\t3") << exported;
            double readBack = 0;
            char tab = 0;
            int one = 0;
            EXPECT_EQ(
                std::sscanf(rows[outsideFirst ? 0 : 1].c_str(), "%lf%c%d", &readBack, &tab, &one),
                3)
                << exported;
            EXPECT_DOUBLE_EQ(readBack, outside) << exported;
            EXPECT_EQ(one, 1) << exported;

            // The markup formats, read by the XML reader.
            TSeriesDataXML xml(&chart, s);
            std::string xmlText;
            EXPECT_NO_THROW(xmlText = xml.AsText());
            EXPECT_EQ(PointAndCellNumbers(xmlText), numbers) << xmlText;
            TSeriesDataHTML html(&chart, s);
            std::string htmlText;
            EXPECT_NO_THROW(htmlText = html.AsText());
            EXPECT_EQ(PointAndCellNumbers(htmlText), numbers) << htmlText;

            // The spreadsheet: its number cells hold the values themselves, row by row.
            TSeriesDataXLS xls(&chart, s);
            TMemoryStream stream;
            EXPECT_NO_THROW(xls.SaveToStream(stream));
            EXPECT_EQ(NumberCells(std::string(stream.Memory(), size_t(stream.Size()))), numbers);
        }
    }
}

}  // namespace
