/*
 * Looks up sheets by name, reads a whole file into memory and passes it to the reader its leading
 * bytes select, and parses single cell references.
 */
#include "chart/tools/sources/Workbook.h"

#include <cctype>

#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Streams.h"

const TWorksheet* TWorkbook::SheetNamed(const std::string& name) const {
    for (const TWorksheet& sheet : Sheets)
        if (UpperCase(sheet.Name) == UpperCase(name)) return &sheet;
    return nullptr;
}

namespace {

bool IsZipArchive(const std::string& bytes) { return bytes.starts_with("PK\x03\x04"); }
// A BIFF2 worksheet's BOF record: its type, 9, and a length of 4 to 8.
bool IsBiff2Stream(const std::string& bytes) {
    // Bytes 2 and 3 form the record length in little-endian order, so only lengths 4 to 8 are
    // accepted.
    return bytes.size() >= 4 && bytes[0] == '\x09' && bytes[1] == 0 && bytes[2] >= 4 &&
           bytes[2] <= 8 && bytes[3] == 0;
}

}  // namespace

std::unique_ptr<TWorkbook> OpenWorkbook(const std::string& fileName) {
    std::string bytes;
    {
        TFileStream file(fileName, fmOpenRead);
        bytes.resize(size_t(file.Size()));
        // An empty file skips the read and fails every check below, ending in "Not a workbook
        // file".
        if (!bytes.empty()) file.Read(bytes.data(), int64_t(bytes.size()));
    }
    return ReadWorkbook(std::move(bytes), fileName);
}

std::unique_ptr<TWorkbook> ReadWorkbook(std::string bytes, const std::string& name) {
    if (IsZipArchive(bytes)) return ReadXlsxWorkbook(std::move(bytes));
    if (IsCompoundFile(bytes)) return ReadXlsWorkbook(bytes, name);
    if (IsBiff2Stream(bytes)) return ReadBiffWorkbook(bytes, name);
    throw EWorkbookError("Not a workbook file: " + name);
}

bool ParseCellReference(const std::string& text, int& row, int& column) {
    const std::string s = UpperCase(Trim(text));
    size_t i = 0;
    if (i < s.size() && s[i] == '$') ++i;
    column = 0;
    const size_t letters = i;
    // Letters accumulate in base 26 with A as 1: "AA" gives 1*26+1 = 27. More than three letters
    // fails, so the last column reachable is "ZZZ", 18278.
    while (i < s.size() && std::isupper(static_cast<unsigned char>(s[i])) && column < 100000)
        column = column * 26 + (s[i++] - 'A' + 1);
    if (i == letters || i - letters > 3) return false;
    if (i < s.size() && s[i] == '$') ++i;
    row = 0;
    const size_t digits = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && row < 10000000)
        row = row * 10 + (s[i++] - '0');
    // "$B$12" reads column 2 and row 12; "A0", a missing row and trailing text all fail. A row
    // that reaches 10000000 stops the loop with digits left over, which fails too.
    return i == s.size() && i > digits && row > 0;
}
