// The worksheet source over the checked-in workbooks (data/chart.xlsx and data/chart.xls, made by
// data/make_workbooks.py): a chart's exported points read back equal from either file, the
// loading rules for columns, rows, blocks, extra value lists and labels, and every failure. Then
// the workbooks a spreadsheet program saved (workbooks/, see its README) with their formula
// results and dates, and the chart's own data export read back.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ToolBench.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/ChartValueList.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/export/ChartDataExport.h"
#include "chart/tools/sources/ExcelSource.h"
#include "chart/tools/sources/Workbook.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Streams.h"
#include "tests/support/TempDir.h"

namespace {

const std::string DataFolder = KV_TOOLS_DATA;
const std::string SavedFolder = KV_TOOLS_WORKBOOKS;

std::string SheetMessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(none)";
}

struct WorksheetSourceTest : ::testing::TestWithParam<const char*> {
    TToolsLibrary Library;
    TComponent Form{nullptr};
    TChart* Chart = new TChart(&Form);
    TPointSeries* Series = new TPointSeries(&Form);
    TTeeExcelSource* Source = new TTeeExcelSource(&Form);
    WorksheetSourceTest() {
        Chart->AddSeries(Series);
        Source->SetFileName(DataFolder + "/" + GetParam());
        Source->SetWorkSheet("Chart");
    }
    // Activates with the ranges given (empty ones left as they are).
    void Load(const std::string& from, const std::string& to, const std::string& labelsFrom = {},
              const std::string& labelsTo = {}) {
        Source->SetRangeFrom(from);
        Source->SetRangeTo(to);
        Source->SetLabelsFrom(labelsFrom);
        Source->SetLabelsTo(labelsTo);
        Source->SetSeries(Series);
        Source->SetActive(true);
    }
    std::vector<double> Values(const TChartValueList& list) {
        std::vector<double> v;
        for (int i = 0; i < list.Count(); ++i) v.push_back(list[i]);
        return v;
    }
    std::vector<std::string> Labels() {
        std::vector<std::string> v;
        for (int i = 0; i < Series->Labels().Count(); ++i) v.push_back(Series->Labels().Label(i));
        return v;
    }
};

TEST_P(WorksheetSourceTest, AChartsExportedPointsReadBackEqual) {
    Series->XValues().SetValueSource("B2:B6");
    Load("C2", "C6", "A2", "A6");
    EXPECT_EQ(Values(Series->YValues()), (std::vector<double>{10.5, 20, 7.25, 15, 30}));
    EXPECT_EQ(Values(Series->XValues()), (std::vector<double>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Jan", "Feb", "Mar", "Apr", "May"}));
    EXPECT_EQ(Source->WorkSheetNames(), (std::vector<std::string>{"Chart", "Other", "Empty"}));
}

TEST_P(WorksheetSourceTest, AnEmptyRangeIsTakenFromTheMandatoryListsValueSource) {
    Series->YValues().SetValueSource("D2:D6");
    Load("", "");
    EXPECT_EQ(Values(Series->YValues()), (std::vector<double>{3, 4, 5, 6, 7}));
    EXPECT_EQ(Source->RangeFrom(), "D2");
    EXPECT_EQ(Source->RangeTo(), "D6");
    EXPECT_TRUE(Source->Active());
}

TEST_P(WorksheetSourceTest, RowsBlocksExtraListsAndLongerLabelRanges) {
    Source->SetWorkSheet("Other");
    Load("A1", "D1");
    EXPECT_EQ(Values(Series->YValues()), (std::vector<double>{1, 2, 3, 4}));
    Source->SetActive(false);
    EXPECT_EQ(Series->Count(), 0);

    // A block loads its first row only.
    Load("$A$3", "c5");
    EXPECT_EQ(Values(Series->YValues()), (std::vector<double>{11, 12, 13}));

    // Two points; the extra list's third cell is dropped, the labels run past the points.
    Series->XValues().SetValueSource("A3:A5");
    Load("A1", "B1", "A3", "C5");
    EXPECT_EQ(Values(Series->YValues()), (std::vector<double>{1, 2}));
    EXPECT_EQ(Values(Series->XValues()), (std::vector<double>{11, 21}));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"11", "21", "31"}));

    // A range of one cell (values, labels or an extra list) leaves what it would fill as it was
    // (new ranges close the source, which empties the series: the load after shows it).
    Series->XValues().SetValueSource("A5:A5");
    Load("E7", "E7", "A1", "A1");
    EXPECT_EQ(Series->Count(), 0);
    Series->AddXYPoint(7, 8, "kept");
    Source->Reload();
    EXPECT_EQ(Values(Series->YValues()), (std::vector<double>{8}));
    EXPECT_EQ(Values(Series->XValues()), (std::vector<double>{7}));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"kept"}));
    // The values' range of several cells loads, the one-cell ones still leave theirs.
    Source->SetActive(false);
    Load("A3", "A4", "A1", "A1");
    EXPECT_EQ(Values(Series->YValues()), (std::vector<double>{11, 21}));
    EXPECT_EQ(Values(Series->XValues()), (std::vector<double>{0, 1}));

    // A number kept as text reads as its number.
    Series->XValues().SetValueSource("");
    Load("E6", "E7");
    EXPECT_EQ(Values(Series->YValues()), (std::vector<double>{0, 12.5}));
}

TEST_P(WorksheetSourceTest, RangesThatLoadNothingFailAndLeaveTheSeries) {
    Load("C2", "C6");
    ASSERT_EQ(Series->Count(), 5);
    const std::string file = Source->FileName();
    const struct {
        const char* Sheet;
        const char* From;
        const char* To;
        const char* Labels;
        std::string Message;
    } cases[] = {
        {"Chart", "E9", "F12", "", "Range E9:F12 holds no values"},
        {"Empty", "A1", "A10", "", "Range A1:A10 holds no values"},
        {"Chart", "Q", "Z", "", "Range Q:Z is not a range of cells"},
        {"Chart", "C2", "", "", "Range C2: is not a range of cells"},
        {"Other", "F7", "F8", "", "'abc' is not a valid floating point value"},
        {"Chart", "C2", "C6", "H1", "Range H1:H9 holds no values"},
        {"Nope", "A1", "A2", "", "Worksheet Nope not found in " + file},
    };
    for (const auto& c : cases) {
        Source->SetActive(false);
        Load("C2", "C6");  // five points before each failing load
        Source->SetWorkSheet(c.Sheet);
        Source->SetRangeFrom(c.From);
        Source->SetRangeTo(c.To);
        Source->SetLabelsFrom(c.Labels);
        Source->SetLabelsTo(*c.Labels ? "H9" : "");
        Series->Clear();
        for (double v : {1.0, 2.0}) Series->AddY(v);
        EXPECT_EQ(SheetMessageOf([&] { Source->SetActive(true); }), c.Message) << c.From;
        EXPECT_EQ(Values(Series->YValues()), (std::vector<double>{1, 2})) << c.From;
        Source->SetWorkSheet("Chart");
    }
}

// A series loaded from a worksheet and cloned (the series list's Clone) still shows its points,
// and so does its copy. The worksheet source feeds one series only: it stays with the original
// (taking it over deactivated it first, which emptied the original), and the copy holds the
// points as its own.
TEST_P(WorksheetSourceTest, ACloneLeavesTheOriginalShowingItsWorksheetPoints) {
    Chart->SetView3D(false);
    Chart->SetBounds(0, 0, 300, 200);
    Series->SetSeriesColor(clRed);
    Load("C2", "C6");
    ASSERT_EQ(Series->Count(), 5);
    TChartSeries* copy = CloneSeries(Series);
    // Each drawn alone: its pointers in red.
    auto redPixels = [&](TChartSeries* shown, TChartSeries* hidden) {
        shown->SetActive(true);
        hidden->SetActive(false);
        TBitmap bitmap(300, 200);
        Chart->Draw(bitmap.Canvas(), TRect{0, 0, 300, 200});
        int red = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x) red += bitmap.Canvas()->Pixel(x, y) == clRed;
        return red;
    };
    EXPECT_GT(redPixels(copy, Series), 0);
    EXPECT_GT(redPixels(Series, copy), 0);
    EXPECT_EQ(Values(Series->YValues()), (std::vector<double>{10.5, 20, 7.25, 15, 30}));
}

// A series whose type is changed (the gallery's Change) is the same series to the user: the
// worksheet source moves onto the new series, active, and reads into it from then on.
TEST_P(WorksheetSourceTest, AChangeOfTypeTakesTheWorksheetAlong) {
    Load("C2", "C6");
    TChartSeries* changed = Series;
    ChangeSeriesClass(changed, &TLineSeries::StaticClass());
    ASSERT_EQ(changed->ClassName(), "TLineSeries");
    EXPECT_EQ(Source->Series(), changed);
    EXPECT_TRUE(Source->Active());
    EXPECT_EQ(changed->DataSource(), Source);
    EXPECT_EQ(Values(changed->YValues()), (std::vector<double>{10.5, 20, 7.25, 15, 30}));
    Source->SetRangeTo("C4");  // closes the source, cleared
    EXPECT_EQ(changed->Count(), 0);
    Source->Activate();
    EXPECT_EQ(Values(changed->YValues()), (std::vector<double>{10.5, 20, 7.25}));
}

INSTANTIATE_TEST_SUITE_P(BothFormats, WorksheetSourceTest,
                         ::testing::Values("chart.xlsx", "chart.xls"));

// Workbooks of the 1904 date system (data/edges.xlsx and data/edges.xls): date cells, in a
// built-in format or one of the workbook's own, read as the same days as in a workbook of the
// 1900 system; numbers in other formats as they are; an error cell as an empty one, in both
// formats. A stray cell far down another column does not stretch a range.
TEST_P(WorksheetSourceTest, DatesOf1904ErrorCellsAndAStrayCell) {
    const std::string edges = std::string(GetParam()).replace(0, 5, "edges");
    Source->SetFileName(DataFolder + "/" + edges);
    Source->SetWorkSheet("Dates");
    Load("A1", "A5");
    EXPECT_EQ(Values(Series->YValues()), (std::vector<double>{43845, 42383, 0, 7, 43900}));
    Source->SetActive(false);
    Source->SetWorkSheet("Stray");
    Load("B2", "B9999999");
    EXPECT_EQ(Values(Series->YValues()), (std::vector<double>{1, 2, 3}));
}

// A workbook saved by a spreadsheet program: Sales (texts, numbers, formulas, dates) and, but in
// the BIFF5 file, Long (300 texts, which the BIFF8 shared-text table holds across records).
struct SavedWorkbookTest : ::testing::TestWithParam<std::pair<const char*, bool>> {
    TToolsLibrary Library;
    TComponent Form{nullptr};
    TChart* Chart = new TChart(&Form);
    TPointSeries* Series = new TPointSeries(&Form);
    TTeeExcelSource* Source = new TTeeExcelSource(&Form);
    SavedWorkbookTest() {
        Chart->AddSeries(Series);
        Source->SetFileName(SavedFolder + "/" + GetParam().first);
        Source->SetSeries(Series);
    }
    // The values and labels of a load.
    std::pair<std::vector<double>, std::vector<std::string>> Load(
        const std::string& sheet, const std::string& from, const std::string& to,
        const std::string& labelsFrom = {}, const std::string& labelsTo = {}) {
        Source->SetActive(false);
        Source->SetWorkSheet(sheet);
        Source->SetRangeFrom(from);
        Source->SetRangeTo(to);
        Source->SetLabelsFrom(labelsFrom);
        Source->SetLabelsTo(labelsTo);
        Source->SetActive(true);
        std::pair<std::vector<double>, std::vector<std::string>> loaded;
        for (int i = 0; i < Series->Count(); ++i) loaded.first.push_back(Series->YValues()[i]);
        for (int i = 0; i < Series->Labels().Count(); ++i)
            loaded.second.push_back(Series->Labels().Label(i));
        return loaded;
    }
};

TEST_P(SavedWorkbookTest, FormulaResultsDatesTextsAndNumbers) {
    using V = std::vector<double>;
    using L = std::vector<std::string>;
    // Formulas give the results they were saved with, a text result included, as labels.
    EXPECT_EQ(Load("Sales", "D2", "D5", "F2", "F4"),
              std::pair(V{21, 40, 14.5, 75.5}, L{"APPLE", "PEAR", "CAFÉ"}));
    // Dates give their serial numbers; texts in the file's code page.
    EXPECT_EQ(Load("Sales", "E2", "E4", "A2", "A4"),
              std::pair(V{43845, 43862, 43900}, L{"Apple", "Pear", "Café"}));
    EXPECT_EQ(Load("Sales", "B2", "C2").first, (V{3.5, 6}));
    // A range far past the data stops at the last cell its column (or row) holds.
    EXPECT_EQ(Load("Sales", "D2", "D9999999").first, (V{21, 40, 14.5, 75.5}));
    EXPECT_EQ(Load("Sales", "B5", "XFD5").first, (V{0, 0, 75.5}));
    if (!GetParam().second) return;
    const auto [values, labels] = Load("Long", "B1", "B300", "A1", "A300");
    ASSERT_EQ(values.size(), 300u);
    ASSERT_EQ(labels.size(), 300u);
    for (int i = 1; i <= 300; ++i) {
        char text[64];
        std::snprintf(text, sizeof text,
                      i % 3 == 0 ? "Row %03d Ωμέγα wide" : "Row %03d plain text, one byte", i);
        EXPECT_EQ(labels[size_t(i - 1)], text);
        EXPECT_EQ(values[size_t(i - 1)], i);
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeFormats, SavedWorkbookTest,
                         ::testing::Values(std::pair("sales-biff8.xls", true),
                                           std::pair("sales-biff5.xls", false),
                                           std::pair("sales.xlsx", true)));

// A point series on a chart and a worksheet source beside it, on one form, with a scratch folder
// for the workbooks the test writes.
struct TPointsFromAWorksheet {
    TToolsLibrary library;
    TTempDir dir;
    TComponent form{nullptr};
    TChart* chart = new TChart(&form);
    TPointSeries* series = new TPointSeries(&form);
    TTeeExcelSource* source = new TTeeExcelSource(&form);

    TPointsFromAWorksheet() { chart->AddSeries(series); }

    // The source feeds the series from the first two cells of the sheet "Numbers".
    void ReadTheFirstTwoNumbers() {
        source->SetWorkSheet("Numbers");
        source->SetRangeFrom("A1");
        source->SetRangeTo("A2");
        source->SetSeries(series);
    }

    // The workbook written afresh under the name in the scratch folder, and the source given it.
    void PointAt(const std::string& name, const std::string& bytes) {
        const std::string file = dir.File(name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        source->SetFileName(file);
    }
};

// The chart's data export writes a one-sheet workbook, named after the file, that the worksheet
// source reads back.
TEST(WorksheetFiles, AChartsExportedDataLoadsBack) {
    TToolsLibrary library;
    TTempDir dir;
    TComponent form(nullptr);
    auto* chart = new TChart(&form);
    auto* exported = new TPointSeries(&form);
    chart->AddSeries(exported);
    exported->AddY(10.5, "Jan");
    exported->AddY(-3.25, "Café");
    exported->AddY(1e6, "Mar");
    TSeriesDataXLS xls(chart, exported);
    xls.SetIncludeLabels(true);
    const std::string file = dir.File("points.xls");
    {
        TFileStream out(file, fmCreate);
        xls.SaveToStream(out);
    }
    auto* series = new TPointSeries(&form);
    chart->AddSeries(series);
    auto* source = new TTeeExcelSource(&form);
    source->SetFileName(file);
    EXPECT_EQ(source->WorkSheetNames(), std::vector<std::string>{"points"});
    source->SetWorkSheet("points");
    source->SetRangeFrom("B1");
    source->SetRangeTo("B100");
    source->SetLabelsFrom("A1");
    source->SetLabelsTo("A100");
    source->SetSeries(series);
    source->SetActive(true);
    ASSERT_EQ(series->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(series->YValues()[i], exported->YValues()[i]) << i;
        EXPECT_EQ(series->Labels().Label(i), exported->Labels().Label(i)) << i;
    }
}

// A workbook written the ways other programs write one (data/writers.xlsx): cells and a row
// without references follow the one before, a phonetic reading is no part of its text, runs
// join, escaped characters are read as themselves, and a date given as an ISO 8601 text is the
// day's serial number.
TEST(WorksheetFiles, CellsWithoutReferencesPhoneticTextsAndIsoDates) {
    TPointsFromAWorksheet f;
    TPointSeries* series = f.series;
    TTeeExcelSource* source = f.source;
    source->SetFileName(DataFolder + "/writers.xlsx");
    source->SetWorkSheet("Writers");
    source->SetSeries(series);
    auto load = [&](const std::string& from, const std::string& to) {
        source->SetActive(false);
        source->SetRangeFrom(from);
        source->SetRangeTo(to);
        source->SetLabelsFrom("A1");
        source->SetLabelsTo("A3");
        source->SetActive(true);
        std::vector<double> values;
        for (int i = 0; i < series->Count(); ++i) values.push_back(series->YValues()[i]);
        return values;
    };
    EXPECT_EQ(load("B1", "B3"), (std::vector<double>{1.5, 2.5, 3.5}));
    std::vector<std::string> labels;
    for (int i = 0; i < series->Labels().Count(); ++i) labels.push_back(series->Labels().Label(i));
    EXPECT_EQ(labels, (std::vector<std::string>{"\u6771\u4eac", "Hot cold", "plain\rly_x0041_"}));
    EXPECT_EQ(load("C1", "C3"), (std::vector<double>{43845, 43900.5, 9}));
}

// The numbers of a workbook file are written with a decimal point: a user whose locale writes
// a comma reads the same fractions (skipped where no such locale is installed).
TEST(WorksheetFiles, NumbersReadTheSameInACommaLocale) {
    const std::string kept = std::setlocale(LC_NUMERIC, nullptr);
    const char* comma = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = name;
            break;
        }
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
    const std::unique_ptr<TWorkbook> book = OpenWorkbook(DataFolder + "/chart.xlsx");
    std::setlocale(LC_NUMERIC, kept.c_str());
    const TWorksheet* sheet = book->SheetNamed("Chart");
    ASSERT_NE(sheet, nullptr);
    std::vector<double> bars;
    for (int row = 2; row <= 4; ++row)
        if (const auto cell = sheet->Cells.find({row, 3}); cell != sheet->Cells.end())
            bars.push_back(cell->second.Number);
    EXPECT_EQ(bars, (std::vector<double>{10.5, 20, 7.25})) << comma;
}

TEST(WorksheetFiles, MissingEmptyForeignAndDamagedWorkbooksAreRefused) {
    TPointsFromAWorksheet f;
    TPointSeries* series = f.series;
    TTeeExcelSource* source = f.source;
    TTempDir& dir = f.dir;
    source->SetSeries(series);
    source->SetWorkSheet("Chart");
    source->SetRangeFrom("C2");
    source->SetRangeTo("C6");
    EXPECT_EQ(SheetMessageOf([&] { source->SetActive(true); }), "Excel file empty");

    std::ifstream in(DataFolder + "/chart.xlsx", std::ios::binary);
    const std::string xlsx((std::istreambuf_iterator<char>(in)), {});
    std::ifstream inXls(DataFolder + "/chart.xls", std::ios::binary);
    const std::string xls((std::istreambuf_iterator<char>(inXls)), {});
    const std::string damaged[] = {
        "",
        "plain text, no workbook",
        xlsx.substr(0, xlsx.size() / 2),
        xlsx.substr(0, xlsx.size() - 30),
        xls.substr(0, 600),
        std::string(xlsx).replace(xlsx.size() - 200, 60, std::string(60, 'x'))};
    for (const std::string& bytes : damaged) {
        const std::string file = dir.File("book.xlsx");
        std::ofstream(file, std::ios::binary) << bytes;
        source->SetActive(false);
        source->SetFileName(file);
        EXPECT_THROW(source->SetActive(true), Exception) << bytes.size();
        EXPECT_EQ(series->Count(), 0);
    }
    source->SetActive(false);
    source->SetFileName(dir.File("absent.xlsx"));
    EXPECT_THROW(source->SetActive(true), EFOpenError);
}

// A workbook archive with its members stored as they are.
std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& members) {
    auto crc32 = [](const std::string& bytes) {
        uint32_t crc = 0xFFFFFFFF;
        for (unsigned char b : bytes) {
            crc ^= b;
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
        return ~crc;
    };
    auto put = [](std::string& out, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
    };
    std::string zip, directory;
    for (const auto& [name, bytes] : members) {
        const uint32_t offset = uint32_t(zip.size()), crc = crc32(bytes);
        const uint32_t size = uint32_t(bytes.size()), nameSize = uint32_t(name.size());
        put(zip, 0x04034b50, 4);
        for (uint32_t v : {20u, 0u, 0u, 0u, 0u}) put(zip, v, 2);
        for (uint32_t v : {crc, size, size}) put(zip, v, 4);
        put(zip, nameSize, 2);
        put(zip, 0, 2);
        zip += name + bytes;
        put(directory, 0x02014b50, 4);
        for (uint32_t v : {20u, 20u, 0u, 0u, 0u, 0u}) put(directory, v, 2);
        for (uint32_t v : {crc, size, size}) put(directory, v, 4);
        for (uint32_t v : {nameSize, 0u, 0u, 0u, 0u}) put(directory, v, 2);
        put(directory, 0, 4);
        put(directory, offset, 4);
        directory += name;
    }
    const uint32_t directoryAt = uint32_t(zip.size());
    zip += directory;
    put(zip, 0x06054b50, 4);
    for (uint32_t v : {0u, 0u, uint32_t(members.size()), uint32_t(members.size())}) put(zip, v, 2);
    put(zip, uint32_t(directory.size()), 4);
    put(zip, directoryAt, 4);
    put(zip, 0, 2);
    return zip;
}

// sheets sheets, all of the part of cells cells down column A, the first sheet's relation id
// given relations times.
std::string SharedPartWorkbook(int sheets, int cells, int relations) {
    std::string book = "<workbook xmlns:r=\"urn:r\"><sheets>", rels = "<Relationships>",
                part = "<sheetData>";
    for (int i = 1; i <= sheets; ++i)
        book += "<sheet name=\"S" + std::to_string(i) + "\" r:id=\"rId1\"/>";
    for (int i = 0; i < relations; ++i)
        rels += "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>";
    for (int i = 1; i <= cells; ++i)
        part += "<c r=\"A" + std::to_string(i) + "\"><v>" + std::to_string(i) + "</v></c>";
    return StoredZip({{"xl/workbook.xml", book + "</sheets></workbook>"},
                      {"xl/_rels/workbook.xml.rels", rels + "</Relationships>"},
                      {"xl/worksheets/sheet1.xml", part + "</sheetData>"}});
}

// A part is read once however many relations or sheets name it; what the sheets expand to is
// bounded.
TEST(WorksheetFiles, SharedPartsAndTheWorkbookLimits) {
    TTempDir dir;
    const std::string file = dir.File("book.xlsx");
    std::ofstream(file, std::ios::binary) << SharedPartWorkbook(300, 20, 5000);
    const auto book = OpenWorkbook(file);
    ASSERT_EQ(book->Sheets.size(), 300u);
    for (const TWorksheet& sheet : book->Sheets) {
        ASSERT_EQ(sheet.Cells.size(), 20u) << sheet.Name;
        EXPECT_EQ(sheet.Cells.at({20, 1}).Number, 20) << sheet.Name;
    }
    // Each sheet holds a copy of the part's cells: 1001 sheets of 1000 cells pass the limit.
    std::ofstream(file, std::ios::binary) << SharedPartWorkbook(1001, 1000, 1);
    EXPECT_EQ(SheetMessageOf([&] { OpenWorkbook(file); }),
              "The workbook is too large: more than 1000000 cells");
}

// A shared-text table cannot hold more texts than cells may use, however short they are: one
// empty text past the limit refuses the workbook before it takes the memory of millions.
TEST(WorksheetFiles, SharedTextTablesCountAgainstTheLimits) {
    const int texts = int(MaxWorkbookTexts) + 1;
    const std::string expected = "The workbook is too large: more than 1000000 shared texts";

    auto record = [](uint16_t type, const std::string& data) {
        std::string r{char(type & 0xFF), char(type >> 8), char(data.size() & 0xFF),
                      char(data.size() >> 8)};
        return r + data;
    };
    std::string stream = record(0x0809, std::string("\x00\x06\x05\x00", 4) + std::string(12, '\0'));
    const std::string emptyText(3, '\0');  // no characters, one byte each
    std::string data(8, '\0');
    for (int i = 0; i < texts; ++i) {
        if (data.size() + emptyText.size() > 8224) {
            stream += record(stream.size() > 20 ? 0x003C : 0x00FC, data);
            data.clear();
        }
        data += emptyText;
    }
    stream += record(0x003C, data) + record(0x000A, {});
    EXPECT_EQ(SheetMessageOf([&] { ReadBiffWorkbook(stream, "book.xls"); }), expected);

    std::string strings = "<sst>";
    for (int i = 0; i < texts; ++i) strings += "<si><t></t></si>";
    const std::string xlsx =
        StoredZip({{"xl/workbook.xml", "<workbook><sheets></sheets></workbook>"},
                   {"xl/_rels/workbook.xml.rels", "<Relationships></Relationships>"},
                   {"xl/sharedStrings.xml", strings + "</sst>"}});
    EXPECT_EQ(SheetMessageOf([&] { ReadWorkbook(xlsx, "book.xlsx"); }), expected);
}

// A workbook of one sheet "Numbers" whose column A holds the cells given (a cell type and the
// text of its value each).
std::string NumberWorkbook(const std::vector<std::pair<std::string, std::string>>& cells) {
    std::string part = "<worksheet><sheetData>";
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto& [type, value] = cells[i];
        part += "<c r=\"A" + std::to_string(i + 1) + "\"" +
                (type.empty() ? "" : " t=\"" + type + "\"") + "><v>" + value + "</v></c>";
    }
    return StoredZip({{"xl/workbook.xml",
                       "<workbook xmlns:r=\"urn:r\"><sheets><sheet name=\"Numbers\" r:id=\"rId1\"/>"
                       "</sheets></workbook>"},
                      {"xl/_rels/workbook.xml.rels",
                       "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
                       "</Relationships>"},
                      {"xl/worksheets/sheet1.xml", part + "</sheetData></worksheet>"}});
}

// A number past a double's range is no value of the cell: the workbook is refused as damaged,
// where it read as 0. A number too small for a double is 0 (or the nearest one it holds); a
// time of day whose seconds cannot be read is no date.
TEST(WorksheetFiles, NumbersPastADoublesRangeAreRefusedTinyOnesAreZero) {
    const std::pair<std::string, double> held[] = {
        {"1e-400", 0},          {"-1e-400", 0},
        {"2e-324", 0},          {"4.9e-324", std::numeric_limits<double>::denorm_min()},
        {"2.5e-310", 2.5e-310}, {" +1.7976931348623157E+308", std::numeric_limits<double>::max()},
        {"-12.5", -12.5}};
    std::vector<std::pair<std::string, std::string>> cells;
    for (const auto& [text, number] : held) cells.push_back({"", text});
    cells.push_back({"d", "12:30:1e400"});
    cells.push_back({"d", "12:30:15"});
    const auto book = ReadWorkbook(NumberWorkbook(cells), "numbers.xlsx");
    const TWorksheet* sheet = book->SheetNamed("Numbers");
    ASSERT_NE(sheet, nullptr);
    for (size_t i = 0; i < std::size(held); ++i) {
        const auto cell = sheet->Cells.find({int(i) + 1, 1});
        ASSERT_NE(cell, sheet->Cells.end()) << held[i].first;
        EXPECT_EQ(cell->second.Number, held[i].second) << held[i].first;
    }
    EXPECT_EQ(sheet->Cells.count({int(std::size(held)) + 1, 1}), 0u);
    const auto time = sheet->Cells.find({int(std::size(held)) + 2, 1});
    ASSERT_NE(time, sheet->Cells.end());
    EXPECT_NEAR(time->second.Number, (12 * 3600 + 30 * 60 + 15) / 86400.0, 1e-12);

    for (const char* text : {"1e400", "-1E+400", "1.7976931348623159e308", "1e99999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(SheetMessageOf([&] {
                      ReadWorkbook(NumberWorkbook({{"", "7"}, {"", text}}), "numbers.xlsx");
                  }),
                  std::string("Damaged workbook part xl/worksheets/sheet1.xml: the number ") +
                      text + " is out of range");
    }

    // The source that loads it says so.
    TPointsFromAWorksheet f;
    TPointSeries* series = f.series;
    TTeeExcelSource* source = f.source;
    f.PointAt("numbers.xlsx", NumberWorkbook({{"", "7"}, {"", "1e400"}}));
    f.ReadTheFirstTwoNumbers();
    EXPECT_EQ(SheetMessageOf([&] { source->SetActive(true); }),
              "Damaged workbook part xl/worksheets/sheet1.xml: the number 1e400 is out of range");
    EXPECT_EQ(series->Count(), 0);
}

// A text cell holding a number past a double's range loads as an infinity into the series (the
// text is read as a long double and narrowed, ExcelSource.cpp NumberOf), where the same number
// as a number cell refuses the workbook: the series takes a value that no axis can show. Such a
// cell is refused as a text that is no number is, and the series keeps what it had.
TEST(WorksheetFiles, ATextCellPastADoublesRangeIsRefusedLikeANumberCell) {
    TPointsFromAWorksheet f;
    TPointSeries* series = f.series;
    TTeeExcelSource* source = f.source;
    f.ReadTheFirstTwoNumbers();
    for (const char* text : {"1e400", "-1E+400", "1e99999"}) {
        SCOPED_TRACE(text);
        source->SetActive(false);
        f.PointAt("texts.xlsx", NumberWorkbook({{"str", "7"}, {"str", text}}));
        series->Clear();
        series->AddY(1);
        EXPECT_NE(SheetMessageOf([&] { source->SetActive(true); }), "(none)");
        ASSERT_EQ(series->Count(), 1);
        EXPECT_EQ(series->YValues()[0], 1);
    }
}

// A cell of the zipped workbook format spelling an infinity or a NaN ("inf", "-inf", "Infinity",
// "nan") puts no such value into the series: a number cell holding one is no value (as in the
// binary format), a text cell spelling one is refused. The number reading takes those words.
TEST(WorksheetFiles, ACellSpellingAnInfinityOrANaNLoadsNoSuchValue) {
    TPointsFromAWorksheet f;
    TPointSeries* series = f.series;
    TTeeExcelSource* source = f.source;
    f.ReadTheFirstTwoNumbers();
    for (const char* type : {"", "str"})
        for (const char* text : {"inf", "-inf", "Infinity", "nan", "NaN"}) {
            SCOPED_TRACE(std::string(*type ? "text cell " : "number cell ") + text);
            source->SetActive(false);
            f.PointAt("spelled.xlsx", NumberWorkbook({{type, "7"}, {type, text}}));
            series->Clear();
            series->AddY(1);
            SheetMessageOf([&] { source->SetActive(true); });
            for (int i = 0; i < series->Count(); ++i)
                EXPECT_TRUE(std::isfinite(series->YValues()[i]))
                    << i << ": " << series->YValues()[i];
        }
}

TEST(WorksheetFiles, CellReferences) {
    const struct {
        const char* Text;
        int Row, Column;
    } good[] = {{"A1", 1, 1}, {"$B$12", 12, 2}, {"aa3", 3, 27}, {" XFD1048576 ", 1048576, 16384}};
    for (const auto& c : good) {
        int row = 0, column = 0;
        ASSERT_TRUE(ParseCellReference(c.Text, row, column)) << c.Text;
        EXPECT_EQ(row, c.Row) << c.Text;
        EXPECT_EQ(column, c.Column) << c.Text;
    }
    for (const char* bad : {"", "A", "1", "A0", "ABCD1", "A1B", "A-1", "$$A1"}) {
        int row = 0, column = 0;
        EXPECT_FALSE(ParseCellReference(bad, row, column)) << bad;
    }
}

}  // namespace
