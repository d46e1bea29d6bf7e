// The Office Open XML workbook: xl/workbook.xml names the sheets and their relation ids,
// xl/_rels/workbook.xml.rels maps the ids to the sheet parts, xl/sharedStrings.xml holds the
// texts that cells of type "s" index, and each sheet part lists its cells as <c r="B2" t="..">
// with a <v> value or an inline <is><t> text. Each part is read once, however many sheets or
// relations name it, and what the workbook expands to stays within the workbook limits. In a
// workbook of the 1904 date system (workbookPr date1904), the cells whose style (xl/styles.xml)
// shows a date are moved to the 1900 system's days.
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string_view>

#include "chart/tools/sources/Workbook.h"
#include "chart/tools/sources/ZipReader.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/XmlReader.h"

namespace {

void Fail(const std::string& part, const TXmlReader& xml) {
    throw EWorkbookError("Damaged workbook part " + part + ": " + xml.ErrorText());
}

// What the workbook has expanded to so far: the parts inflated, the cells and their texts.
class TExpansion {
public:
    explicit TExpansion(const TZipReader& zip) : FZip(zip) {}
    // The part's bytes, counted before they are inflated.
    std::string Extract(const std::string& part) {
        AddBytes(FZip.Size(part));
        return FZip.Extract(part);
    }
    void AddSharedText(size_t textBytes) {
        if (++FTexts > MaxWorkbookTexts)
            throw EWorkbookError(
                WorkbookTooLarge(std::to_string(MaxWorkbookTexts) + " shared texts"));
        AddBytes(WorkbookTextOverhead + textBytes);
    }
    void AddCells(size_t cells, size_t textBytes) {
        FCells += cells;
        if (FCells > MaxWorkbookCells)
            throw EWorkbookError(WorkbookTooLarge(std::to_string(MaxWorkbookCells) + " cells"));
        AddBytes(textBytes);
    }

private:
    void AddBytes(uint64_t bytes) {
        FBytes += bytes;
        if (FBytes > MaxWorkbookBytes)
            throw EWorkbookError(WorkbookTooLarge(std::to_string(MaxWorkbookBytes) + " bytes"));
    }
    const TZipReader& FZip;
    uint64_t FCells = 0;
    uint64_t FTexts = 0;
    uint64_t FBytes = 0;
};

// A sheet part's cells, and the bytes of their texts.
struct TPartCells {
    TWorksheetCells Cells;
    size_t TextBytes = 0;
};

// A text with the format's escapes read: a character XML cannot carry is written _xHHHH_ (a
// carriage return _x000D_), and a literal "_x" that would read as one _x005F_x.
std::string Unescaped(const std::string& text) {
    if (text.find("_x") == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        unsigned code = 0;
        if (text.compare(i, 2, "_x") == 0 && i + 7 <= text.size() && text[i + 6] == '_' &&
            std::from_chars(text.data() + i + 2, text.data() + i + 6, code, 16).ptr ==
                text.data() + i + 6) {
            // Half of a pair of surrogates is no character of its own.
            AppendUtf8(out, code >= 0xD800 && code < 0xE000 ? 0xFFFD : char32_t(code));
            i += 7;
            continue;
        }
        out += text[i++];
    }
    return out;
}

std::vector<std::string> SharedStrings(const TZipReader& zip, TExpansion& expansion) {
    std::vector<std::string> strings;
    if (!zip.Has("xl/sharedStrings.xml")) return strings;
    TXmlReader xml(expansion.Extract("xl/sharedStrings.xml"));
    bool inText = false, inReading = false;
    for (TXmlToken t = xml.Next(); t != xtEnd; t = xml.Next()) {
        if (t == xtError) Fail("xl/sharedStrings.xml", xml);
        if (t == xtStartElement && xml.Name() == "si") {
            // Counted as they come: a table of many empty texts costs memory all the same.
            if (!strings.empty()) expansion.AddSharedText(strings.back().size());
            strings.emplace_back();
        }
        // A phonetic reading (rPh) has texts of its own that are no part of the cell's text.
        if (t == xtStartElement && xml.Name() == "rPh") inReading = true;
        if (t == xtEndElement && xml.Name() == "rPh") inReading = false;
        if (t == xtStartElement && xml.Name() == "t") inText = !inReading;
        if (t == xtEndElement && xml.Name() == "t") inText = false;
        if (t == xtText && inText && !strings.empty()) strings.back() += xml.Text();
    }
    if (!strings.empty()) expansion.AddSharedText(strings.back().size());
    for (std::string& text : strings) text = Unescaped(text);
    return strings;
}

bool IsTrue(const std::string& value) { return value == "1" || value == "true"; }

// Whether each cell style (the index a cell's s attribute gives) shows a date.
std::vector<bool> DateStyles(const TZipReader& zip, TExpansion& expansion) {
    std::vector<bool> dates;
    if (!zip.Has("xl/styles.xml")) return dates;
    std::map<int, bool> codes;  // the workbook's own formats
    TXmlReader xml(expansion.Extract("xl/styles.xml"));
    bool inCellStyles = false;
    for (TXmlToken t = xml.Next(); t != xtEnd; t = xml.Next()) {
        if (t == xtError) Fail("xl/styles.xml", xml);
        if (t == xtEndElement && xml.Name() == "cellXfs") inCellStyles = false;
        if (t != xtStartElement) continue;
        const std::string name = xml.Name();
        if (name == "numFmt") {
            codes[std::atoi(xml.Attribute("numFmtId").c_str())] =
                IsDateFormatCode(xml.Attribute("formatCode"));
        } else if (name == "cellXfs") {
            inCellStyles = true;
        } else if (name == "xf" && inCellStyles) {
            const int id = std::atoi(xml.Attribute("numFmtId").c_str());
            const auto code = codes.find(id);
            dates.push_back(code != codes.end() ? code->second : IsDateFormatId(id));
        }
    }
    return dates;
}

// A cell's number as the format writes it, with a decimal point whatever the user's locale
// (which the C library's reading would follow); blanks and a plus sign before it are passed over.
// 0 when the text is no number, and for a number too small for a double (1e-400), which is as
// near to 0 as a double comes. False for a number too large for one (1e400): no value the cell
// could show, and not one to read as 0 either.
bool ReadCellNumber(std::string_view text, double& number) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    if (text.starts_with('+')) text.remove_prefix(1);
    number = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), number);
    if (read.ec != std::errc::result_out_of_range) return true;
    // Out of range, one way or the other: the wider reading tells which (it holds 1e400 and
    // 1e-400 alike, and refuses only what is too large even for it).
    static const TFormatSettings point;
    long double wide = 0;
    if (!TryStrToFloat(text.substr(0, size_t(read.ptr - text.data())), wide, point) ||
        std::fabs(wide) >= 1)
        return false;
    number = std::signbit(wide) ? -0.0 : 0.0;
    return true;
}

// A date written as an ISO 8601 text (a cell of type "d"): "2020-01-15", "2020-01-15T12:30:00"
// or a time alone, "12:30:00", as the serial number of the 1900 date system, which counts a
// 29 February 1900 that never was. False for any other text.
bool IsoDateSerial(const std::string& text, double& serial) {
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, used = 0;
    double second = 0;
    const char* at = text.c_str();
    if (int y, m, d; std::sscanf(at, "%4d-%2d-%2d%n", &y, &m, &d, &used) == 3) {
        year = y;
        month = m;
        day = d;
        at += used;
        if (*at == 'T') ++at;
    }
    TDateTime date = 0, time = 0;
    if (!TryEncodeDate(year, month, day, date)) return false;
    if (*at) {
        used = 0;
        if (std::sscanf(at, "%2d:%2d%n", &hour, &minute, &used) != 2) return false;
        at += used;
        if (*at == ':') {
            const auto read = std::from_chars(at + 1, text.c_str() + text.size(), second);
            if (read.ec != std::errc()) return false;
            at = read.ptr;
        }
        if (!(second >= 0 && second < 60) || !TryEncodeTime(hour, minute, int(second), 0, time))
            return false;
        time += (second - int(second)) / SecsPerDay;
    }
    // A time zone is left as written: the cell shows the time of day it gives.
    if (*at && *at != 'Z' && *at != '+' && *at != '-') return false;
    serial = date < 61 && date > 0 ? date - 1 + time : date + time;
    return true;
}

// What the cells of a part are read with.
struct TCellContext {
    const std::vector<std::string>& Strings;
    const std::vector<bool>& DateStyles;
    bool Date1904 = false;
};

// The sheet part a relation target names, relative to xl/ unless absolute.
std::string PartOf(const std::string& target) {
    if (target.starts_with("/")) return target.substr(1);
    return "xl/" + target;
}

TPartCells ReadCells(const std::string& part, const TCellContext& context, TExpansion& expansion) {
    const std::vector<std::string>& strings = context.Strings;
    TPartCells read;
    TWorksheetCells& cells = read.Cells;
    TXmlReader xml(expansion.Extract(part));
    int row = 0, column = 0;
    std::string type, value;
    bool inCell = false, inValue = false, inReading = false, dateStyle = false;
    for (TXmlToken t = xml.Next(); t != xtEnd; t = xml.Next()) {
        if (t == xtError) Fail(part, xml);
        if (t == xtStartElement) {
            const std::string name = xml.Name();
            if (name == "row") {
                // A row or a cell without its reference follows the one before it, as the
                // format allows and some programs write.
                const std::string r = xml.Attribute("r");
                const long number = r.empty() ? row + 1 : std::strtol(r.c_str(), nullptr, 10);
                row = number > 0 && number <= 10000000 ? int(number) : 0;
                column = 0;
            } else if (name == "c") {
                const std::string r = xml.Attribute("r");
                if (r.empty()) {
                    inCell = row > 0 && ++column <= 100000;
                } else {
                    inCell = ParseCellReference(r, row, column);
                }
                type = xml.Attribute("t");
                const std::string style = xml.Attribute("s");
                const long index = style.empty() ? -1 : std::strtol(style.c_str(), nullptr, 10);
                dateStyle = index >= 0 && size_t(index) < context.DateStyles.size() &&
                            context.DateStyles[size_t(index)];
                value.clear();
            } else if (name == "rPh") {
                inReading = true;
            } else if (inCell && (name == "v" || name == "t")) {
                inValue = !inReading;
            }
        } else if (t == xtText && inValue) {
            value += xml.Text();
        } else if (t == xtEndElement) {
            const std::string name = xml.Name();
            if (name == "v" || name == "t") inValue = false;
            if (name == "rPh") inReading = false;
            if (name != "c" || !inCell) continue;
            inCell = false;
            TWorkbookCell cell;
            if (type == "s") {
                const long index = std::strtol(value.c_str(), nullptr, 10);
                if (index < 0 || size_t(index) >= strings.size())
                    throw EWorkbookError("Damaged workbook part " + part +
                                         ": a shared text out of range");
                cell.IsText = true;
                cell.Text = strings[size_t(index)];
            } else if (type == "str" || type == "inlineStr") {
                cell.IsText = true;
                cell.Text = Unescaped(value);
            } else if (type == "e" || value.empty()) {
                // An error ("#DIV/0!") holds no value, as in a workbook of the older format.
                continue;
            } else if (type == "d") {
                if (!IsoDateSerial(value, cell.Number)) continue;
            } else {
                if (!ReadCellNumber(value, cell.Number))
                    throw EWorkbookError("Damaged workbook part " + part + ": the number " +
                                         value.substr(0, 40) + " is out of range");
                // Spelled as an infinity or a NaN ("inf", "nan"), which the number reading
                // takes: no value, as such a number in a workbook of the older format.
                if (!std::isfinite(cell.Number)) continue;
                if (context.Date1904 && dateStyle && type != "b") cell.Number += Date1904Offset;
            }
            // Counted as they come, so that a part of many cells (or of long shared texts
            // repeated) stops at the limit rather than after it.
            expansion.AddCells(1, cell.Text.size());
            read.TextBytes += cell.Text.size();
            cells[{row, column}] = std::move(cell);
        }
    }
    return read;
}

}  // namespace

std::unique_ptr<TWorkbook> ReadXlsxWorkbook(std::string bytes) {
    const TZipReader zip(std::move(bytes));
    TExpansion expansion(zip);
    std::map<std::string, std::string> targets;  // by relation id; the first of an id holds
    {
        TXmlReader xml(expansion.Extract("xl/_rels/workbook.xml.rels"));
        for (TXmlToken t = xml.Next(); t != xtEnd; t = xml.Next()) {
            if (t == xtError) Fail("xl/_rels/workbook.xml.rels", xml);
            if (t == xtStartElement && xml.Name() == "Relationship")
                targets.emplace(xml.Attribute("Id"), xml.Attribute("Target"));
        }
    }
    const std::vector<std::string> strings = SharedStrings(zip, expansion);
    // The sheets by name and relation id, and the date system, before any cell is read.
    std::vector<std::pair<std::string, std::string>> listed;
    bool date1904 = false;
    {
        TXmlReader xml(expansion.Extract("xl/workbook.xml"));
        for (TXmlToken t = xml.Next(); t != xtEnd; t = xml.Next()) {
            if (t == xtError) Fail("xl/workbook.xml", xml);
            if (t != xtStartElement) continue;
            if (xml.Name() == "workbookPr") date1904 = IsTrue(xml.Attribute("date1904"));
            if (xml.Name() == "sheet")
                listed.emplace_back(xml.Attribute("name"), xml.Attribute("id"));
        }
    }
    const std::vector<bool> dateStyles =
        date1904 ? DateStyles(zip, expansion) : std::vector<bool>{};
    const TCellContext context{strings, dateStyles, date1904};
    // Each sheet part read once: its cells move into the first sheet that names it, and a later
    // sheet of the same part copies them from there, so no cell is held twice but by two sheets.
    std::map<std::string, std::pair<size_t, size_t>> parts;  // sheet index, text bytes
    auto book = std::make_unique<TWorkbook>();
    for (auto& [name, id] : listed) {
        TWorksheet sheet;
        sheet.Name = std::move(name);
        if (const auto target = targets.find(id); target != targets.end()) {
            const std::string part = PartOf(target->second);
            if (const auto read = parts.find(part); read != parts.end()) {
                const auto [first, textBytes] = read->second;
                expansion.AddCells(book->Sheets[first].Cells.size(), textBytes);
                sheet.Cells = book->Sheets[first].Cells;
            } else {
                TPartCells cells = ReadCells(part, context, expansion);
                parts.emplace(part, std::pair{book->Sheets.size(), cells.TextBytes});
                sheet.Cells = std::move(cells.Cells);
            }
        }
        book->Sheets.push_back(std::move(sheet));
    }
    return book;
}
