// The records of a BIFF workbook stream: a bare BIFF2 worksheet (one sheet, as the chart's data
// export writes it), or the workbook stream of a BIFF5 or BIFF8 compound file (a globals part
// with the code page, the sheet list and the shared texts, then one part per sheet). Every length
// is checked against its record and every record against the stream; cells are kept as they
// come, so what an open costs follows the cells the file holds, not the extent it claims.
// A number is a number whatever its cell's format: a date is its serial number, in the 1900
// date system (a workbook of the 1904 system, DATEMODE 1, has its date cells moved to it: by the
// cell style's format in BIFF5 and BIFF8, by the format a BIFF2 cell's attributes name).
#include <iconv.h>

#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>

#include "chart/tools/sources/Workbook.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Utf8.h"

namespace {

namespace BiffRecord {
constexpr uint16_t Eof = 0x000A, Continue = 0x003C, CodePage = 0x0042, FilePass = 0x002F,
                   DateMode = 0x0022, Format = 0x041E, Xf = 0x00E0;
constexpr uint16_t Bof2 = 0x0009, Integer2 = 0x0002, Number2 = 0x0003, Label2 = 0x0004,
                   BoolErr2 = 0x0005, Formula2 = 0x0006, String2 = 0x0007, Format2 = 0x001E;
constexpr uint16_t Bof = 0x0809, BoundSheet = 0x0085, Sst = 0x00FC, LabelSst = 0x00FD,
                   Label = 0x0204, RString = 0x00D6, Number = 0x0203, Rk = 0x027E, MulRk = 0x00BD,
                   BoolErr = 0x0205, Formula = 0x0006, String = 0x0207;
}  // namespace BiffRecord

[[noreturn]] void BiffDamaged(const std::string& name, const std::string& what) {
    throw EWorkbookError("Cannot read the workbook " + name + ": " + what);
}

// Bytes read in order, each read checked against what is left.
class TBiffBytes {
public:
    TBiffBytes(std::string_view data, const std::string& name) : FData(data), FName(name) {}
    size_t Left() const { return FData.size() - FAt; }
    std::string_view Take(size_t n) {
        if (n > Left()) BiffDamaged(FName, "a record is cut short");
        const std::string_view part = FData.substr(FAt, n);
        FAt += n;
        return part;
    }
    uint8_t U8() { return uint8_t(Take(1)[0]); }
    uint16_t U16() {
        const std::string_view b = Take(2);
        return uint16_t(uint8_t(b[0]) | uint8_t(b[1]) << 8);
    }
    uint32_t U32() {
        const uint32_t low = U16();
        return low | uint32_t(U16()) << 16;
    }
    double F64() {
        double value;
        std::memcpy(&value, Take(8).data(), 8);  // little-endian IEEE, as the records hold it
        return value;
    }

private:
    std::string_view FData;
    size_t FAt = 0;
    const std::string& FName;
};

// A record whose data goes on in the CONTINUE records after it (the shared texts, a formula's
// text result): the parts read as one run of bytes, except that a text's characters that go on
// in the next part start with a flag byte again, which says whether they are one byte or two.
class TBiffContinued {
public:
    TBiffContinued(std::vector<std::string_view> parts, const std::string& name)
        : FParts(std::move(parts)), FName(name) {}
    bool AtEnd() {
        while (FPart < FParts.size() && FAt == FParts[FPart].size()) NextPart();
        return FPart == FParts.size();
    }
    uint8_t U8() {
        if (AtEnd()) BiffDamaged(FName, "a text is cut short");
        return uint8_t(FParts[FPart][FAt++]);
    }
    uint16_t U16() {
        const uint16_t low = U8();
        return uint16_t(low | U8() << 8);
    }
    uint32_t U32() {
        const uint32_t low = U16();
        return low | uint32_t(U16()) << 16;
    }
    void Skip(uint64_t n) {
        while (n > 0) {
            if (AtEnd()) BiffDamaged(FName, "a text is cut short");
            const size_t step = size_t(std::min<uint64_t>(n, FParts[FPart].size() - FAt));
            FAt += step;
            n -= step;
        }
    }
    // A text of count characters, the first part of them in one or two bytes each.
    std::u16string Chars(size_t count, bool wide) {
        std::u16string chars;
        while (chars.size() < count) {
            if (FPart == FParts.size()) BiffDamaged(FName, "a text is cut short");
            const std::string_view part = FParts[FPart];
            const size_t unit = wide ? 2 : 1;
            const size_t n = std::min(count - chars.size(), (part.size() - FAt) / unit);
            for (size_t i = 0; i < n; ++i, FAt += unit)
                chars += wide ? char16_t(uint8_t(part[FAt]) | uint8_t(part[FAt + 1]) << 8)
                              : char16_t(uint8_t(part[FAt]));
            if (chars.size() < count) {
                NextPart();
                if (FPart < FParts.size()) wide = (uint8_t(FParts[FPart][FAt++]) & 1) != 0;
            }
        }
        return chars;
    }

private:
    // The next part that holds a byte: a flag byte that would stand alone in its part is read
    // as a cut text.
    void NextPart() {
        FAt = 0;
        do ++FPart;
        while (FPart < FParts.size() && FParts[FPart].empty());
    }
    std::vector<std::string_view> FParts;
    size_t FPart = 0, FAt = 0;
    const std::string& FName;
};

// A BIFF8 text: its length, its flags (one or two bytes a character, rich-text runs, phonetic
// data), the characters and what follows them.
std::string BiffUnicodeText(TBiffContinued& in, bool longLength) {
    const size_t count = longLength ? in.U16() : in.U8();
    const uint8_t flags = in.U8();
    const uint32_t runs = (flags & 0x08) ? in.U16() : 0;
    const uint32_t phonetic = (flags & 0x04) ? in.U32() : 0;
    const std::u16string chars = in.Chars(count, (flags & 0x01) != 0);
    in.Skip(uint64_t(runs) * 4 + phonetic);
    return Utf16ToUtf8(chars);
}

// The one-byte texts of BIFF2 and BIFF5 in the workbook's code page.
class TBiffCodePage {
public:
    ~TBiffCodePage() {
        if (FConverter != iconv_t(-1)) iconv_close(FConverter);
    }
    void Set(uint16_t codePage) {
        if (FConverter != iconv_t(-1)) iconv_close(FConverter);
        FConverter = iconv_t(-1);
        // Windows-1252 (and what is no single-byte page: 1200 is UTF-16, 367 plain ASCII) is
        // read by our own table; a page the system cannot convert falls back to it.
        if (codePage == 1252 || codePage == 1200 || codePage == 367 || codePage == 0) return;
        const std::string from =
            codePage == 10000 || codePage == 32768 ? "MACINTOSH" : "CP" + std::to_string(codePage);
        FConverter = iconv_open("UTF-8", from.c_str());
    }
    std::string Text(std::string_view bytes) const {
        if (FConverter == iconv_t(-1)) return Cp1252ToUtf8(bytes);
        iconv(FConverter, nullptr, nullptr, nullptr, nullptr);
        std::string out(bytes.size() * 4, '\0');
        char* in = const_cast<char*>(bytes.data());
        size_t inLeft = bytes.size(), outLeft = out.size();
        char* to = out.data();
        while (inLeft > 0) {
            if (iconv(FConverter, &in, &inLeft, &to, &outLeft) != size_t(-1)) break;
            if (outLeft == 0) break;
            // A byte without a character in the page becomes a question mark.
            *to++ = '?';
            --outLeft;
            ++in;
            --inLeft;
        }
        out.resize(out.size() - outLeft);
        return out;
    }

private:
    iconv_t FConverter = iconv_t(-1);
};

// The stream's records in order, each with the CONTINUE records after it when asked.
class TBiffStream {
public:
    TBiffStream(std::string_view stream, const std::string& name) : FStream(stream), FName(name) {}
    size_t Offset() const { return FAt; }
    bool AtEnd() const { return FAt >= FStream.size(); }
    // The next record; a header or a record cut short by the stream's end raises.
    std::pair<uint16_t, std::string_view> Next() {
        TBiffBytes header(FStream.substr(FAt), FName);
        const uint16_t type = header.U16();
        const uint16_t length = header.U16();
        const std::string_view data = header.Take(length);
        FAt += 4 + size_t(length);
        return {type, data};
    }
    // The data of the CONTINUE records that follow.
    void Continues(std::vector<std::string_view>& parts) {
        while (FStream.size() - FAt >= 4 &&
               uint8_t(FStream[FAt]) == (BiffRecord::Continue & 0xFF) && FStream[FAt + 1] == 0)
            parts.push_back(Next().second);
    }

private:
    std::string_view FStream;
    size_t FAt = 0;
    const std::string& FName;
};

// What the whole workbook holds, against the workbook limits.
class TBiffBook {
public:
    TBiffBook(int version, const std::string& name) : Version(version), Name(name) {}
    void Count(size_t cells, size_t textBytes) {
        FCells += cells;
        if (FCells > MaxWorkbookCells)
            throw EWorkbookError(WorkbookTooLarge(std::to_string(MaxWorkbookCells) + " cells"));
        FBytes += textBytes;
        if (FBytes > MaxWorkbookBytes)
            throw EWorkbookError(WorkbookTooLarge(std::to_string(MaxWorkbookBytes) + " bytes"));
    }
    void CountSharedText(size_t textBytes) {
        if (++FTexts > MaxWorkbookTexts)
            throw EWorkbookError(
                WorkbookTooLarge(std::to_string(MaxWorkbookTexts) + " shared texts"));
        Count(0, WorkbookTextOverhead + textBytes);
    }
    // What a number of the cell style xf adds to be in the 1900 date system: the days between
    // the systems for a date cell of a 1904 workbook, else nothing.
    double DateShift(uint16_t xf) const {
        if (!Date1904 || xf >= XfFormats.size()) return 0;
        const uint16_t format = XfFormats[xf];
        const auto code = FormatIsDate.find(format);
        const bool date = code != FormatIsDate.end() ? code->second : IsDateFormatId(format);
        return date ? Date1904Offset : 0;
    }
    // The same for a BIFF2 cell, whose attributes name its format by the place of a FORMAT
    // record in the stream (a place past the last names none); a stream without FORMAT records
    // leaves the built-in list, where 12 to 20 show dates and times.
    double Biff2DateShift(uint8_t format) const {
        if (!Date1904) return 0;
        const bool date = Biff2FormatIsDate.empty()
                              ? format >= 12 && format <= 20
                              : format < Biff2FormatIsDate.size() && Biff2FormatIsDate[format];
        return date ? Date1904Offset : 0;
    }
    const int Version;  // 2, 5 or 8
    const std::string& Name;
    TBiffCodePage CodePage;
    std::vector<std::string> Shared;
    bool Date1904 = false;
    std::vector<uint16_t> XfFormats;        // the number format of each cell style
    std::map<uint16_t, bool> FormatIsDate;  // the workbook's own formats
    std::vector<bool> Biff2FormatIsDate;    // BIFF2's FORMAT records, in order

private:
    uint64_t FCells = 0, FBytes = 0, FTexts = 0;
};

// The value an RK number packs in 32 bits: a 30-bit integer or the high 30 bits of a double,
// either divided by 100 when the lowest bit says so.
double BiffRkValue(uint32_t rk) {
    double value;
    if (rk & 0x02) {
        value = double(int32_t(rk) >> 2);
    } else {
        const uint64_t bits = uint64_t(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&value, &bits, 8);
    }
    return (rk & 0x01) ? value / 100 : value;
}

// The cells of one sheet, from its records.
class TBiffSheetReader {
public:
    explicit TBiffSheetReader(TBiffBook& book) : FBook(book) {}
    TWorksheetCells Cells;

    void Record(uint16_t type, std::string_view data, TBiffStream& stream) {
        namespace R = BiffRecord;
        TBiffBytes in(data, FBook.Name);
        const bool old = FBook.Version == 2;
        if (old ? type == R::String2 : type == R::String) {
            if (FPendingText) Put(*FPendingText, Text(StringResult(data, stream)));
            FPendingText.reset();
            return;
        }
        if (old ? !IsOldCell(type) : !IsCell(type)) return;
        FPendingText.reset();
        const int row = in.U16() + 1;
        const int column = in.U16() + 1;
        double shift = 0;  // what the cell's format adds to a number of it (DateShift)
        if (old)           // the cell's attributes: the format is in bits 0-5 of the second byte
            shift = FBook.Biff2DateShift(uint8_t(in.Take(3)[1]) & 0x3F);
        else if (type != R::MulRk)
            shift = FBook.DateShift(in.U16());  // the cell's style
        const std::pair at{row, column};
        if (old) {
            switch (type) {
                case R::Integer2:
                    return Put(at, Number(in.U16(), shift));
                case R::Number2:
                    return Put(at, Number(in.F64(), shift));
                case R::Label2:
                    return Put(at, Text(FBook.CodePage.Text(in.Take(in.U8()))));
                case R::BoolErr2:
                    return BoolErr(at, in);
                default:
                    return Formula(at, in, shift);
            }
        }
        switch (type) {
            case R::Number:
                return Put(at, Number(in.F64(), shift));
            case R::Rk:
                return Put(at, Number(BiffRkValue(in.U32()), shift));
            case R::BoolErr:
                return BoolErr(at, in);
            case R::Formula:
                return Formula(at, in, shift);
            case R::LabelSst: {
                const uint32_t index = in.U32();
                if (index >= FBook.Shared.size())
                    BiffDamaged(FBook.Name, "a shared text out of range");
                return Put(at, Text(FBook.Shared[index]));
            }
            case R::MulRk: {
                // (format, RK) pairs for the columns from the first on, then the last column.
                const size_t count = in.Left() / 6;
                for (size_t i = 0; i < count; ++i) {
                    const uint16_t style = in.U16();
                    Put({row, column + int(i)},
                        Number(BiffRkValue(in.U32()), FBook.DateShift(style)));
                }
                return;
            }
            default: {  // LABEL, RSTRING: the text, then rich-text runs left aside
                if (FBook.Version == 5)
                    return Put(at, Text(FBook.CodePage.Text(in.Take(in.U16()))));
                TBiffContinued text({data.substr(6)}, FBook.Name);
                return Put(at, Text(BiffUnicodeText(text, true)));
            }
        }
    }

private:
    static bool IsOldCell(uint16_t type) {
        namespace R = BiffRecord;
        return type == R::Integer2 || type == R::Number2 || type == R::Label2 ||
               type == R::BoolErr2 || type == R::Formula2;
    }
    static bool IsCell(uint16_t type) {
        namespace R = BiffRecord;
        for (uint16_t t : {R::Number, R::Rk, R::MulRk, R::BoolErr, R::Formula, R::LabelSst,
                           R::Label, R::RString})
            if (type == t) return true;
        return false;
    }
    // A number, moved by what its format adds (a -0 of no date stays -0).
    static TWorkbookCell Number(double value, double shift = 0) {
        return {false, shift != 0 ? value + shift : value, {}};
    }
    static TWorkbookCell Text(std::string text) { return {true, 0, std::move(text)}; }

    // A number whose bits hold an infinity or a NaN is no value, as an error cell is (the other
    // workbook format cannot even write one): a series never takes a point no axis can show.
    void Put(std::pair<int, int> at, TWorkbookCell cell) {
        if (!cell.IsText && !std::isfinite(cell.Number)) return;
        FBook.Count(1, cell.Text.size());
        Cells[at] = std::move(cell);
    }
    // A boolean is 1 or 0; an error cell holds no value.
    void BoolErr(std::pair<int, int> at, TBiffBytes& in) {
        const uint8_t value = in.U8();
        if (in.U8() == 0) Put(at, Number(value != 0));
    }
    // The result the formula was last computed to: a number, or (when its last two bytes are
    // all ones) a text in the STRING record that follows, a boolean, an error or an empty text.
    void Formula(std::pair<int, int> at, TBiffBytes& in, double shift) {
        const std::string_view result = in.Take(8);
        if (uint8_t(result[6]) != 0xFF || uint8_t(result[7]) != 0xFF) {
            double value;
            std::memcpy(&value, result.data(), 8);
            return Put(at, Number(value, shift));
        }
        switch (uint8_t(result[0])) {
            case 0:
                FPendingText = at;
                return;
            case 1:
                return Put(at, Number(result[2] != 0));
            case 3:
                return Put(at, Text({}));
            default:
                return;
        }
    }
    // A STRING record's text; BIFF8's goes on in CONTINUE records.
    std::string StringResult(std::string_view data, TBiffStream& stream) {
        TBiffBytes in(data, FBook.Name);
        if (FBook.Version == 2) return FBook.CodePage.Text(in.Take(in.U8()));
        if (FBook.Version == 5) return FBook.CodePage.Text(in.Take(in.U16()));
        std::vector<std::string_view> parts{data};
        stream.Continues(parts);
        TBiffContinued text(std::move(parts), FBook.Name);
        return BiffUnicodeText(text, true);
    }

    TBiffBook& FBook;
    std::optional<std::pair<int, int>> FPendingText;  // a formula cell waiting for its text
};

// The sheet of a bare BIFF2 stream is named after its file, as spreadsheet programs name it.
std::string BiffSheetName(const std::string& shownName) {
    std::string name = shownName.substr(shownName.find_last_of("/\\") + 1);
    if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    return name.empty() ? "Sheet1" : name;
}

std::unique_ptr<TWorkbook> ReadBiff2(std::string_view stream, const std::string& name) {
    TBiffBook book(2, name);
    TBiffSheetReader sheet(book);
    TBiffStream records(stream, name);
    records.Next();  // the BOF
    while (!records.AtEnd()) {
        const auto [type, data] = records.Next();
        if (type == BiffRecord::Eof) break;
        if (type == BiffRecord::FilePass) BiffDamaged(name, "it is protected by a password");
        if (type == BiffRecord::CodePage) book.CodePage.Set(TBiffBytes(data, name).U16());
        if (type == BiffRecord::DateMode) book.Date1904 = TBiffBytes(data, name).U16() != 0;
        // A cell names one of the first 64 formats (six bits): the rest are left aside.
        if (type == BiffRecord::Format2 && book.Biff2FormatIsDate.size() < 64) {
            TBiffBytes in(data, name);
            book.Biff2FormatIsDate.push_back(
                IsDateFormatCode(book.CodePage.Text(in.Take(in.U8()))));
        }
        sheet.Record(type, data, records);
    }
    auto workbook = std::make_unique<TWorkbook>();
    workbook->Sheets.push_back({BiffSheetName(name), std::move(sheet.Cells)});
    return workbook;
}

// A worksheet of the sheet list: its name, and where its records start in the stream.
struct TBiffSheetEntry {
    std::string Name;
    uint32_t Offset;
};

std::unique_ptr<TWorkbook> ReadBiff58(std::string_view stream, const std::string& name) {
    namespace R = BiffRecord;
    TBiffStream records(stream, name);
    const auto [bofType, bof] = records.Next();
    if (bofType != R::Bof) BiffDamaged(name, "no workbook records");
    TBiffBook book(TBiffBytes(bof, name).U16() >= 0x0600 ? 8 : 5, name);

    std::vector<TBiffSheetEntry> entries;
    while (true) {
        if (records.AtEnd()) BiffDamaged(name, "the sheet list has no end");
        const auto [type, data] = records.Next();
        if (type == R::Eof) break;
        TBiffBytes in(data, name);
        if (type == R::FilePass) BiffDamaged(name, "it is protected by a password");
        if (type == R::CodePage) book.CodePage.Set(in.U16());
        if (type == R::DateMode) book.Date1904 = in.U16() != 0;
        if (type == R::Xf) {
            in.U16();  // the font
            book.XfFormats.push_back(in.U16());
        }
        if (type == R::Format) {
            const uint16_t format = in.U16();
            std::string code;
            if (book.Version == 5) {
                code = book.CodePage.Text(in.Take(in.U8()));
            } else {
                TBiffContinued text({data.substr(2)}, name);
                code = BiffUnicodeText(text, true);
            }
            book.FormatIsDate[format] = IsDateFormatCode(code);
        }
        if (type == R::BoundSheet) {
            const uint32_t offset = in.U32();
            in.U8();                     // visibility
            if (in.U8() != 0) continue;  // a chart or macro sheet
            if (book.Version == 5) {
                entries.push_back({book.CodePage.Text(in.Take(in.U8())), offset});
            } else {
                TBiffContinued text({data.substr(6)}, name);
                entries.push_back({BiffUnicodeText(text, false), offset});
            }
        }
        if (type == R::Sst && book.Version == 8) {
            std::vector<std::string_view> parts{data};
            records.Continues(parts);
            TBiffContinued in8(std::move(parts), name);
            in8.Skip(8);  // the counts of texts, which the texts themselves tell
            while (!in8.AtEnd()) {
                book.Shared.push_back(BiffUnicodeText(in8, true));
                // Counted as they come: many empty texts cost memory all the same.
                book.CountSharedText(book.Shared.back().size());
            }
        }
    }

    // Each part after the sheet list read once, in order: a sheet's part from its BOF to its
    // EOF, the parts nested in it (charts on the sheet) left aside.
    std::map<uint32_t, TWorksheetCells> parts;
    while (!records.AtEnd()) {
        const size_t start = records.Offset();
        if (stream.size() - start < 4) break;  // padding after the last part
        const auto [type, data] = records.Next();
        if (type != R::Bof) continue;
        const bool worksheet =
            TBiffBytes(data, name).Take(4).substr(2) == std::string_view("\x10\x00", 2);
        TBiffSheetReader sheet(book);
        for (int depth = 1; depth > 0;) {
            if (records.AtEnd()) BiffDamaged(name, "a sheet has no end");
            const auto [t, d] = records.Next();
            if (t == R::Bof)
                ++depth;
            else if (t == R::Eof)
                --depth;
            else if (depth == 1 && worksheet)
                sheet.Record(t, d, records);
        }
        if (start <= UINT32_MAX) parts[uint32_t(start)] = std::move(sheet.Cells);
    }
    auto workbook = std::make_unique<TWorkbook>();
    std::map<uint32_t, size_t> placed;  // a part's offset, and the first sheet that took it
    for (TBiffSheetEntry& entry : entries) {
        const auto part = parts.find(entry.Offset);
        if (part == parts.end()) BiffDamaged(name, "the sheet " + entry.Name + " is missing");
        const auto [first, isFirst] = placed.try_emplace(entry.Offset, workbook->Sheets.size());
        if (isFirst) {
            workbook->Sheets.push_back({std::move(entry.Name), std::move(part->second)});
            continue;
        }
        // A second sheet naming the same part holds a copy of its cells.
        const TWorksheetCells& shared = workbook->Sheets[first->second].Cells;
        size_t textBytes = 0;
        for (const auto& [at, cell] : shared) textBytes += cell.Text.size();
        book.Count(shared.size(), textBytes);
        TWorksheetCells cells = shared;
        workbook->Sheets.push_back({std::move(entry.Name), std::move(cells)});
    }
    return workbook;
}

}  // namespace

std::unique_ptr<TWorkbook> ReadBiffWorkbook(std::string_view stream, const std::string& name) {
    if (stream.size() >= 2 && stream[0] == '\x09' && stream[1] == 0) return ReadBiff2(stream, name);
    return ReadBiff58(stream, name);
}
