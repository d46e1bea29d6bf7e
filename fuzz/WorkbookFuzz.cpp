// The worksheet source's reader: the file opened as a workbook (the reader picked by its first
// bytes: a zip archive for .xlsx, an OLE compound file or a bare BIFF2 stream for .xls), every
// sheet's cells read, then the worksheet source loading a row, a long column with labels and a
// short column with labels from its first sheet into a series, and the chart drawn.
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/ChartValueList.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/tools/sources/ExcelSource.h"
#include "chart/tools/sources/Workbook.h"
#include "fuzz/ChartFuzzing.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzSupport.h"
#include "platform/rtl/Streams.h"

namespace {

// Values as their bits, so that a cell read as NaN compares equal to itself.
struct TLoaded {
    std::vector<uint64_t> Values;
    std::vector<std::string> Labels;
    bool operator==(const TLoaded&) const = default;
};

TLoaded Load(const std::string& file, const std::string& sheet, const std::string& from,
             const std::string& to, const std::string& labelsFrom, const std::string& labelsTo) {
    TComponent form(nullptr);
    auto* chart = new TChart(&form);
    auto* series = new TPointSeries(&form);
    chart->AddSeries(series);
    auto* source = new TTeeExcelSource(&form);
    source->SetFileName(file);
    source->SetWorkSheet(sheet);
    source->SetRangeFrom(from);
    source->SetRangeTo(to);
    source->SetLabelsFrom(labelsFrom);
    source->SetLabelsTo(labelsTo);
    source->SetSeries(series);
    source->SetActive(true);
    TLoaded loaded;
    for (int i = 0; i < series->Count(); ++i)
        loaded.Values.push_back(std::bit_cast<uint64_t>(series->YValues()[i]));
    for (int i = 0; i < series->Labels().Count(); ++i)
        loaded.Labels.push_back(series->Labels().Label(i));
    DrawChartSmall(*chart);
    return loaded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PrepareChartFuzzing();
    const std::string file = FuzzFolder().File("book.xls");
    WriteFuzzFile(file, data, size);
    return RunFuzzInput([&] {
        const auto book = OpenWorkbook(file);
        if (book->Sheets.empty()) return;
        std::string sheet = book->Sheets.front().Name;
        for (const TWorksheet& s : book->Sheets)
            for (const auto& [at, cell] : s.Cells) (void)cell.Text.size();
        // Values down column B with labels in column A, as the chart's data export lays them;
        // a row along the first row; the first sheet's own extent.
        try {
            Load(file, sheet, "A1", "H1", "", "");
        } catch (const Exception&) {
        }
        try {
            Load(file, sheet, "B1", "B300", "A1", "A300");
        } catch (const Exception&) {
        }
        // The same range twice gives the same points: a load depends on the file alone.
        TLoaded first;
        try {
            first = Load(file, sheet, "B2", "B60", "A2", "A60");
        } catch (const Exception&) {
            return;
        }
        FuzzCheck(Load(file, sheet, "B2", "B60", "A2", "A60") == first,
                  "a workbook loads other points the second time");
    });
}
