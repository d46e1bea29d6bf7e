// The Office Open XML workbook: xl/workbook.xml names the sheets and their relation ids,
// xl/_rels/workbook.xml.rels maps the ids to the sheet parts, xl/sharedStrings.xml holds the
// texts that cells of type "s" index, and each sheet part lists its cells as <c r="B2" t="..">
// with a <v> value or an inline <is><t> text. Each part is read once, however many sheets or
// relations name it, and what the workbook expands to stays within the workbook limits.
#include <cstdlib>
#include <map>
#include <memory>

#include "chart/tools/sources/Workbook.h"
#include "chart/tools/sources/ZipReader.h"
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
    uint64_t FBytes = 0;
};

// A sheet part's cells, and the bytes of their texts.
struct TPartCells {
    TWorksheetCells Cells;
    size_t TextBytes = 0;
};

std::vector<std::string> SharedStrings(const TZipReader& zip, TExpansion& expansion) {
    std::vector<std::string> strings;
    if (!zip.Has("xl/sharedStrings.xml")) return strings;
    TXmlReader xml(expansion.Extract("xl/sharedStrings.xml"));
    bool inText = false;
    for (TXmlToken t = xml.Next(); t != xtEnd; t = xml.Next()) {
        if (t == xtError) Fail("xl/sharedStrings.xml", xml);
        if (t == xtStartElement && xml.Name() == "si") strings.emplace_back();
        if (t == xtStartElement && xml.Name() == "t") inText = true;
        if (t == xtEndElement && xml.Name() == "t") inText = false;
        if (t == xtText && inText && !strings.empty()) strings.back() += xml.Text();
    }
    return strings;
}

// The sheet part a relation target names, relative to xl/ unless absolute.
std::string PartOf(const std::string& target) {
    if (target.starts_with("/")) return target.substr(1);
    return "xl/" + target;
}

TPartCells ReadCells(const std::string& part, const std::vector<std::string>& strings,
                     TExpansion& expansion) {
    TPartCells read;
    TWorksheetCells& cells = read.Cells;
    TXmlReader xml(expansion.Extract(part));
    int row = 0, column = 0;
    std::string type, value;
    bool inCell = false, inValue = false;
    for (TXmlToken t = xml.Next(); t != xtEnd; t = xml.Next()) {
        if (t == xtError) Fail(part, xml);
        if (t == xtStartElement) {
            const std::string name = xml.Name();
            if (name == "c") {
                inCell = ParseCellReference(xml.Attribute("r"), row, column);
                type = xml.Attribute("t");
                value.clear();
            } else if (inCell && (name == "v" || name == "t")) {
                inValue = true;
            }
        } else if (t == xtText && inValue) {
            value += xml.Text();
        } else if (t == xtEndElement) {
            const std::string name = xml.Name();
            if (name == "v" || name == "t") inValue = false;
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
            } else if (type == "str" || type == "inlineStr" || type == "e") {
                cell.IsText = true;
                cell.Text = value;
            } else if (value.empty()) {
                continue;
            } else {
                cell.Number = std::strtod(value.c_str(), nullptr);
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
    std::map<std::string, TPartCells> parts;  // each sheet part read once
    auto book = std::make_unique<TWorkbook>();
    TXmlReader xml(expansion.Extract("xl/workbook.xml"));
    for (TXmlToken t = xml.Next(); t != xtEnd; t = xml.Next()) {
        if (t == xtError) Fail("xl/workbook.xml", xml);
        if (t != xtStartElement || xml.Name() != "sheet") continue;
        TWorksheet sheet;
        sheet.Name = xml.Attribute("name");
        if (const auto target = targets.find(xml.Attribute("id")); target != targets.end()) {
            const std::string part = PartOf(target->second);
            auto read = parts.find(part);
            if (read == parts.end()) {
                read = parts.emplace(part, ReadCells(part, strings, expansion)).first;
            } else {
                // Another sheet of the same part holds a copy of its cells.
                expansion.AddCells(read->second.Cells.size(), read->second.TextBytes);
            }
            sheet.Cells = read->second.Cells;
        }
        book->Sheets.push_back(std::move(sheet));
    }
    return book;
}
