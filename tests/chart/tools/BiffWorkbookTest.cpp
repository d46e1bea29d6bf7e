// The BIFF record reader on streams built record by record: the cell records of every kind, a
// shared text and a formula's text result running on in CONTINUE records (the flag byte sent
// again, here switching to two-byte characters), one-byte texts in the workbook's code page, and
// damaged streams refused with a message.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "chart/tools/sources/Workbook.h"

namespace {

std::string Le(uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
    return out;
}

// A literal's bytes, the zero bytes in it included.
template <size_t N>
std::string Bytes(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}

std::string Rec(uint16_t type, const std::string& data) {
    return Le(type, 2) + Le(data.size(), 2) + data;
}

// Row and column from 0, and a cell format of 0.
std::string At(int row, int column) { return Le(row, 2) + Le(column, 2) + Le(0, 2); }

std::string Double(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, 8);
    return Le(bits, 8);
}

const std::string Bof8Globals = Rec(0x0809, Le(0x0600, 2) + Le(0x0005, 2) + Le(0, 12));
const std::string Bof8Sheet = Rec(0x0809, Le(0x0600, 2) + Le(0x0010, 2) + Le(0, 12));
const std::string Eof = Rec(0x000A, "");

// A BIFF8 workbook stream: globals with the sheet "Data" and the given shared-text records, then
// the sheet's records.
std::string Biff8(const std::string& shared, const std::string& cells, int sheetAt = -1) {
    const auto globals = [&](uint32_t at) {
        return Bof8Globals +
               Rec(0x0085, Le(at, 4) + Le(0, 2) +
                               Bytes("\x04\x00"
                                     "Data")) +
               shared + Eof;
    };
    const size_t at = sheetAt >= 0 ? size_t(sheetAt) : globals(0).size();
    return globals(uint32_t(at)) + Bof8Sheet + cells + Eof;
}

// Two shared texts: "Plain" with one rich-text run, and "Half" going on, after a CONTINUE record
// and a flag byte of 1, as "Ωmega" in two-byte characters.
const std::string SharedTexts =
    Rec(0x00FC, Le(2, 4) + Le(2, 4) + Le(5, 2) + "\x08" + Le(1, 2) + "Plain" + Le(0, 4) + Le(9, 2) +
                    Bytes("\x00Half")) +
    Rec(0x003C, Bytes("\x01") + Le(0x03A9, 2) + Le('m', 2) + Le('e', 2) + Le('g', 2) + Le('a', 2));

TEST(BiffWorkbook, CellsOfEveryKindAndTextsRunningOnInContinueRecords) {
    const std::string cells =
        Rec(0x00FD, At(0, 0) + Le(0, 4)) + Rec(0x00FD, At(1, 0) + Le(1, 4)) +
        Rec(0x0203, At(0, 1) + Double(2.5)) +
        Rec(0x027E, At(1, 1) + Le((123u << 2) | 2, 4)) +                        // integer RK
        Rec(0x00BD, Le(2, 2) + Le(1, 2) + Le(0, 2) + Le((1234u << 2) | 3, 4) +  // 12.34
                        Le(0, 2) + Le(0x3FF00000u, 4) + Le(2, 2)) +             // 1.0
        Rec(0x0205, At(3, 1) + Bytes("\x01\x00")) +                             // TRUE
        Rec(0x0205, At(4, 1) + Bytes("\x07\x01")) +                             // #DIV/0!: empty
        Rec(0x0006, At(5, 1) + Double(14.5) + Le(0, 6)) +                       // a number
        Rec(0x0006, At(6, 1) + Bytes("\x01\x00\x00\x00\x00\x00\xFF\xFF") + Le(0, 6)) +  // FALSE
        Rec(0x0006, At(7, 1) + Bytes("\x00\x00\x00\x00\x00\x00\xFF\xFF") + Le(0, 6)) +
        Rec(0x0207, Le(6, 2) + Bytes("\x00") + "Spl") + Rec(0x003C, Bytes("\x00") + "itX") +
        Rec(0x0204, At(8, 1) + Le(2, 2) + Bytes("\x00") + "OK");
    const auto book = ReadBiffWorkbook(Biff8(SharedTexts, cells), "book.xls");
    ASSERT_EQ(book->Sheets.size(), 1u);
    EXPECT_EQ(book->Sheets[0].Name, "Data");
    const TWorksheetCells& c = book->Sheets[0].Cells;
    EXPECT_EQ(c.at({1, 1}).Text, "Plain");
    EXPECT_EQ(c.at({2, 1}).Text, "HalfΩmega");
    const struct {
        int Row;
        double Number;
    } numbers[] = {{1, 2.5}, {2, 123}, {3, 12.34}, {4, 1}, {6, 14.5}, {7, 0}};
    for (const auto& n : numbers) {
        ASSERT_TRUE(c.contains({n.Row, 2})) << n.Row;
        EXPECT_FALSE(c.at({n.Row, 2}).IsText) << n.Row;
        EXPECT_DOUBLE_EQ(c.at({n.Row, 2}).Number, n.Number) << n.Row;
    }
    EXPECT_EQ(c.at({3, 3}).Number, 1);
    EXPECT_FALSE(c.contains({5, 2}));
    EXPECT_EQ(c.at({8, 2}).Text, "SplitX");
    EXPECT_EQ(c.at({9, 2}).Text, "OK");
}

TEST(BiffWorkbook, OneByteTextsInTheWorkbooksCodePage) {
    // A BIFF2 worksheet in code page 1251, with a number stored as an integer.
    const std::string stream = Rec(0x0009, Le(2, 2) + Le(0x10, 2)) + Rec(0x0042, Le(1251, 2)) +
                               Rec(0x0004, Le(0, 2) + Le(0, 2) + Le(0, 3) + "\x03\xcf\xf0\xe8") +
                               Rec(0x0002, Le(0, 2) + Le(1, 2) + Le(0, 3) + Le(7, 2)) + Eof;
    const auto book = ReadBiffWorkbook(stream, "/some/folder/prices.xls");
    ASSERT_EQ(book->Sheets.size(), 1u);
    EXPECT_EQ(book->Sheets[0].Name, "prices");
    EXPECT_EQ(book->Sheets[0].Cells.at({1, 1}).Text, "При");
    EXPECT_EQ(book->Sheets[0].Cells.at({1, 2}).Number, 7);
}

// A BIFF2 worksheet of the 1904 date system: a number whose format (named by the cell's
// attributes, bits 0-5 of their second byte: the place of a FORMAT record, or of the built-in
// list in a stream without them) shows a date is moved to the 1900 system, like the dates of the
// other readers; other numbers stay as they are, and so does every number of a worksheet of the
// 1900 system.
TEST(BiffWorkbook, Biff2DatesOfThe1904SystemByTheFormatTheirCellsName) {
    const double jan15 = 43845, jan15In1904 = jan15 - 1462;
    const auto cell = [](uint16_t type, int column, int format, const std::string& value) {
        // Attributes: the style (0), the format with the font in the top bits, the alignment.
        return Rec(type,
                   Le(0, 2) + Le(column, 2) + Le(0, 1) + Le(0x40 | format, 1) + Le(0, 1) + value);
    };
    const auto sheet = [&](bool date1904, const std::string& formats) {
        // Format 1 is the sheet's yyyy-mm-dd (built in: 0), 2 its 0.00, 12 none of the sheet's
        // (built in: m/d/yy).
        return Rec(0x0009, Le(2, 2) + Le(0x10, 2)) + Rec(0x0022, Le(date1904, 2)) + formats +
               cell(0x0003, 0, 1, Double(jan15In1904)) +             // a number
               cell(0x0002, 1, 1, Le(uint64_t(jan15In1904), 2)) +    // an integer
               cell(0x0006, 2, 1, Double(jan15In1904) + Le(0, 2)) +  // a formula's result
               cell(0x0003, 3, 2, Double(jan15In1904)) + cell(0x0003, 4, 0, Double(jan15In1904)) +
               cell(0x0003, 5, 12, Double(jan15In1904)) + cell(0x0003, 6, 3, Double(jan15In1904)) +
               Eof;
    };
    // FORMAT records: a text of one length byte each.
    const std::string formats = Rec(0x001E, Le(7, 1) + "General") +
                                Rec(0x001E, Le(10, 1) + "yyyy-mm-dd") +
                                Rec(0x001E, Le(4, 1) + "0.00");
    const double d = jan15, n = jan15In1904;
    const struct {
        const char* Name;
        std::string Stream;
        std::vector<double> Numbers;
    } cases[] = {
        {"1904, the sheet's own formats", sheet(true, formats), {d, d, d, n, n, n, n}},
        {"1904, built-in formats", sheet(true, ""), {n, n, n, n, n, d, n}},
        {"1900", sheet(false, formats), {n, n, n, n, n, n, n}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto book = ReadBiffWorkbook(c.Stream, "dates.xls");
        ASSERT_EQ(book->Sheets.size(), 1u);
        std::vector<double> numbers;
        for (int column = 1; column <= 7; ++column) {
            const TWorkbookCell& got = book->Sheets[0].Cells.at({1, column});
            EXPECT_FALSE(got.IsText);
            numbers.push_back(got.Number);
        }
        EXPECT_EQ(numbers, c.Numbers);
    }
}

TEST(BiffWorkbook, DamagedStreamsAreRefused) {
    const std::string good = Biff8(SharedTexts, Rec(0x00FD, At(0, 0) + Le(1, 4)));
    const struct {
        std::string Stream;
        std::string Message;
    } cases[] = {
        {good.substr(0, good.size() - 3), "a record is cut short"},
        {Biff8(SharedTexts, Rec(0x00FD, At(0, 0) + Le(2, 4))), "a shared text out of range"},
        {Biff8(SharedTexts, "", 7), "the sheet Data is missing"},
        {Biff8(Rec(0x00FC, Le(1, 4) + Le(1, 4) + Le(60000, 2) + Bytes("\x00") + "ab"), ""),
         "a text is cut short"},
        {Biff8(Rec(0x002F, Le(0, 6)), ""), "it is protected by a password"},
        {Biff8(SharedTexts, Rec(0x00FD, At(0, 0))), "a record is cut short"},
        {Rec(0x0004, "ab") + Eof, "no workbook records"},
        {Bof8Globals, "the sheet list has no end"},
        {Rec(0x0009, Le(2, 2) + Le(0x10, 2)) + Rec(0x0004, Le(0, 7) + "\xC8"
                                                                      "abc"),
         "a record is cut short"},
    };
    for (const auto& c : cases) {
        try {
            ReadBiffWorkbook(c.Stream, "book.xls");
            ADD_FAILURE() << c.Message;
        } catch (const EWorkbookError& e) {
            EXPECT_EQ(e.Message(), "Cannot read the workbook book.xls: " + c.Message);
        }
    }
}

// A number cell, a formula's last result or a packed (RK) number whose bits hold an infinity or
// a NaN holds no value, as an error cell: a worksheet source never loads a point no axis shows.
TEST(BiffWorkbook, ANumberCellHoldingNoFiniteNumberIsNoValue) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* Name;
        std::string Record;
    } cases[] = {
        {"number +inf", Rec(0x0203, At(1, 0) + Double(inf))},
        {"number -inf", Rec(0x0203, At(1, 0) + Double(-inf))},
        {"number NaN", Rec(0x0203, At(1, 0) + Double(nan))},
        {"formula +inf", Rec(0x0006, At(1, 0) + Double(inf) + Le(0, 6))},
        {"formula NaN", Rec(0x0006, At(1, 0) + Double(nan) + Le(0, 6))},
        {"packed +inf", Rec(0x027E, At(1, 0) + Le(0x7FF00000u, 4))},
        {"packed NaN", Rec(0x027E, At(1, 0) + Le(0x7FF80000u, 4))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            const auto book = ReadBiffWorkbook(
                Biff8(SharedTexts, Rec(0x0203, At(0, 0) + Double(7)) + c.Record), "book.xls");
            for (const auto& [at, cell] : book->Sheets[0].Cells)
                EXPECT_TRUE(cell.IsText || std::isfinite(cell.Number))
                    << "row " << at.first << ": " << cell.Number;
        } catch (const EWorkbookError&) {
            // Refused as damaged, as the other format refuses it: the series keeps its points.
        }
    }
}

}  // namespace
