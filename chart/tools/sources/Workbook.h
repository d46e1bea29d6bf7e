#pragma once
// A workbook file read whole into memory: its worksheets by name, in order, each a sparse table
// of cells holding a number or a text. Opening picks the reader by the file's first bytes: a zip
// archive is an Office Open XML workbook (.xlsx), an OLE compound file a BIFF5 or BIFF8 workbook
// (.xls), a bare BIFF2 stream a one-sheet workbook (.xls, as the chart's data export writes it).
// A file of none of these kinds, or a damaged one, raises EWorkbookError.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rtl/Exceptions.h"

KV_EXCEPTION_CLASS(EWorkbookError, Exception)

// What one workbook may expand to when read: cells in all its sheets, and bytes of the parts
// inflated and the cells' texts. A workbook past either is refused with EWorkbookError
// "The workbook is too large: more than 1000000 cells" (or "... 268435456 bytes").
inline constexpr uint64_t MaxWorkbookCells = 1000000;
inline constexpr uint64_t MaxWorkbookBytes = 256ull * 1024 * 1024;
inline std::string WorkbookTooLarge(const std::string& limit) {
    return "The workbook is too large: more than " + limit;
}

struct TWorkbookCell {
    bool IsText = false;
    double Number = 0;
    std::string Text;
};

// Cells by (row, column), both from 1.
using TWorksheetCells = std::map<std::pair<int, int>, TWorkbookCell>;

struct TWorksheet {
    std::string Name;
    TWorksheetCells Cells;
};

class TWorkbook {
public:
    std::vector<TWorksheet> Sheets;
    // The sheet of that name (letter case ignored), or null.
    const TWorksheet* SheetNamed(const std::string& name) const;
};

// EFOpenError when the file cannot be opened.
std::unique_ptr<TWorkbook> OpenWorkbook(const std::string& fileName);
// A workbook held in memory (a download); name stands for it in the messages.
std::unique_ptr<TWorkbook> ReadWorkbook(std::string bytes, const std::string& name);

// The file begins as an OLE compound file (an .xls of BIFF5 or BIFF8) does.
inline bool IsCompoundFile(const std::string& bytes) {
    return bytes.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

// The readers, each given the whole file (the .xls readers name it name in their messages): the
// .xlsx archive, the OLE compound file of a BIFF5 or BIFF8 workbook, and a BIFF record stream (a
// compound file's workbook stream, or a bare BIFF2 worksheet, whose one sheet is named after the
// file).
std::unique_ptr<TWorkbook> ReadXlsxWorkbook(std::string bytes);
std::unique_ptr<TWorkbook> ReadXlsWorkbook(const std::string& bytes, const std::string& name);
std::unique_ptr<TWorkbook> ReadBiffWorkbook(std::string_view stream, const std::string& name);

// A number format shows a date or a time: one of the built-in date formats, or a format code
// with a day, month, year, hour or second field outside quotes, escapes and brackets.
bool IsDateFormatId(int id);
bool IsDateFormatCode(std::string_view code);
// A workbook of the 1904 date system counts its dates from 1 January 1904; the same day in the
// serial numbers of the 1900 system, which the series reads, is this many days later.
inline constexpr double Date1904Offset = 1462;
// The shared texts of a workbook: no more than cells may use ("The workbook is too large: more
// than 1000000 shared texts"), each costing its characters and what keeping a text costs, so that
// a table of many empty texts is refused as soon as it passes what the workbook could need.
inline constexpr uint64_t MaxWorkbookTexts = MaxWorkbookCells;
inline constexpr uint64_t WorkbookTextOverhead = sizeof(std::string);

// "B12" or "$B$12" as (row 12, column 2); false for anything else.
bool ParseCellReference(const std::string& text, int& row, int& column);
