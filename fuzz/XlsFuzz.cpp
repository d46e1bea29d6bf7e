// The .xls readers alone, free of the chart: the input as an OLE compound file (a BIFF5 or BIFF8
// workbook, through the structured-file library and our BIFF reader) or a bare BIFF record stream
// (a BIFF2 worksheet, or a BIFF5/BIFF8 workbook stream as it stands in a compound file). What is
// read twice is the same, and every cell stands at a row and column from 1.
#include <bit>
#include <string>
#include <vector>

#include "chart/tools/sources/Workbook.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Every sheet's name and cells, numbers as their bits so that NaN compares equal to itself.
std::vector<std::string> XlsFuzzContents(const TWorkbook& book) {
    std::vector<std::string> contents;
    for (const TWorksheet& sheet : book.Sheets) {
        contents.push_back(sheet.Name);
        for (const auto& [at, cell] : sheet.Cells) {
            FuzzCheck(at.first >= 1 && at.second >= 1, "a cell before the first row or column");
            contents.push_back(
                std::to_string(at.first) + "," + std::to_string(at.second) + ":" +
                (cell.IsText ? cell.Text : std::to_string(std::bit_cast<uint64_t>(cell.Number))));
        }
    }
    return contents;
}

std::unique_ptr<TWorkbook> XlsFuzzRead(const std::string& bytes) {
    if (IsCompoundFile(bytes)) return ReadXlsWorkbook(bytes, "book.xls");
    return ReadBiffWorkbook(bytes, "book.xls");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    return RunFuzzInput([&] {
        const auto contents = XlsFuzzContents(*XlsFuzzRead(bytes));
        FuzzCheck(XlsFuzzContents(*XlsFuzzRead(bytes)) == contents,
                  "a workbook reads otherwise the second time");
    });
}
