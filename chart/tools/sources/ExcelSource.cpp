#include "chart/tools/sources/ExcelSource.h"

#include <algorithm>
#include <vector>

#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/ChartValueList.h"
#include "chart/tools/sources/UrlStreamCache.h"
#include "chart/tools/sources/Workbook.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Streams.h"

namespace {

std::string RangeText(const std::string& from, const std::string& to) {
    std::string text = from;
    text.append(":").append(to);
    return text;
}

// What a range reads: a column top to bottom, or (a row, a block) its first row left to right;
// labels always read down the first column.
enum class TRangeLine { Values, FirstColumn };

struct TCellRange {
    int Row0, Column0, Row1, Column1;
    bool OneCell() const { return Row0 == Row1 && Column0 == Column1; }
};

TCellRange ParseRange(const std::string& from, const std::string& to) {
    TCellRange r;
    if (!ParseCellReference(from, r.Row0, r.Column0) || !ParseCellReference(to, r.Row1, r.Column1))
        throw ChartException("Range " + RangeText(from, to) + " is not a range of cells");
    if (r.Row1 < r.Row0) std::swap(r.Row0, r.Row1);
    if (r.Column1 < r.Column0) std::swap(r.Column0, r.Column1);
    return r;
}

// The cells a range reads (null where a cell is empty), up to the last cell the sheet holds in
// the column (or row) read: a range far past the data costs what the data there costs, however
// far another column reaches. A range holding no cell at all fails.
std::vector<const TWorkbookCell*> LineOf(const TWorksheet& sheet, const std::string& from,
                                         const std::string& to, TRangeLine line) {
    const TCellRange r = ParseRange(from, to);
    const bool down = line == TRangeLine::FirstColumn || r.Column0 == r.Column1;
    std::vector<std::pair<int, const TWorkbookCell*>> held;  // place along the line, cell
    for (const auto& [at, cell] : sheet.Cells) {
        if (down ? at.second == r.Column0 && at.first >= r.Row0 && at.first <= r.Row1
                 : at.first == r.Row0 && at.second >= r.Column0 && at.second <= r.Column1)
            held.emplace_back(down ? at.first - r.Row0 : at.second - r.Column0, &cell);
        if (at.first > (down ? r.Row1 : r.Row0)) break;
    }
    if (held.empty()) throw ChartException("Range " + RangeText(from, to) + " holds no values");
    const int count = held.back().first + 1;  // the cells are in order along the line
    if (count > 10000000) throw ChartException("Range " + RangeText(from, to) + " is too large");
    std::vector<const TWorkbookCell*> cells(size_t(count), nullptr);
    for (const auto& [i, cell] : held) cells[size_t(i)] = cell;
    return cells;
}

// A range of one cell is not read: what it would fill stays as it was.
bool IsOneCell(const std::string& from, const std::string& to) {
    return ParseRange(from, to).OneCell();
}

double NumberOf(const TWorkbookCell* cell) {
    if (!cell) return 0;
    if (!cell->IsText) return cell->Number;
    // A text past a double's range is no number, as a number cell past it is none: it would
    // reach the series as an infinity.
    return StrToDouble(cell->Text);
}

std::string TextOf(const TWorkbookCell* cell) {
    if (!cell) return {};
    return cell->IsText ? cell->Text : FloatToStr(cell->Number);
}

void SplitRange(const std::string& text, std::string& from, std::string& to) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return;
    from = text.substr(0, colon);
    to = text.substr(colon + 1);
}

}  // namespace

TTeeExcelSource::TTeeExcelSource(TComponent* owner) : TTeeSeriesSourceFile(owner) {}

TTeeExcelSource::~TTeeExcelSource() = default;

void TTeeExcelSource::Publish(TPublisher<TTeeExcelSource>& p) {
    using S = TTeeExcelSource;
    p.Boolean("Active", &S::Active, &S::SetActive).Default(false);
    p.String("FileName", &S::FileName, &S::SetFileName);
    p.String("LabelsFrom", &S::LabelsFrom, &S::SetLabelsFrom);
    p.String("LabelsTo", &S::LabelsTo, &S::SetLabelsTo);
    p.String("RangeFrom", &S::RangeFrom, &S::SetRangeFrom);
    p.String("RangeTo", &S::RangeTo, &S::SetRangeTo);
    p.String("WorkSheet", &S::WorkSheet, &S::SetWorkSheet);
}

void TTeeExcelSource::SetClosing(std::string& field, const std::string& value) {
    if (value == field) return;
    field = value;
    Deactivate();
}

void TTeeExcelSource::SetFileName(const std::string& value) {
    if (value == FileName()) return;
    Deactivate();
    TTeeSeriesSourceFile::SetFileName(value);
}

void TTeeExcelSource::SetLabelsFrom(const std::string& value) { SetClosing(FLabelsFrom, value); }
void TTeeExcelSource::SetLabelsTo(const std::string& value) { SetClosing(FLabelsTo, value); }
void TTeeExcelSource::SetRangeFrom(const std::string& value) { SetClosing(FRangeFrom, value); }
void TTeeExcelSource::SetRangeTo(const std::string& value) { SetClosing(FRangeTo, value); }
void TTeeExcelSource::SetWorkSheet(const std::string& value) { SetClosing(FWorkSheet, value); }

std::unique_ptr<TWorkbook> TTeeExcelSource::OpenBook() const {
    if (FileName().empty()) throw Exception("Excel file empty");
    if (!IsUrlName(FileName())) return OpenWorkbook(FileName());
    TMemoryStream stream;
    DownloadUrl(FileName(), stream);
    return ReadWorkbook(std::string(stream.Memory(), size_t(stream.Size())), FileName());
}

std::vector<std::string> TTeeExcelSource::WorkSheetNames() const {
    std::vector<std::string> names;
    const std::unique_ptr<TWorkbook> book = OpenBook();
    for (const TWorksheet& sheet : book->Sheets) names.push_back(sheet.Name);
    return names;
}

void TTeeExcelSource::LoadData() {
    const std::unique_ptr<TWorkbook> book = OpenBook();
    const TWorksheet* sheet = book->SheetNamed(FWorkSheet);
    if (!sheet) throw ChartException("Worksheet " + FWorkSheet + " not found in " + FileName());
    TChartSeries* series = Series();
    if (!series) return;
    if (FRangeFrom.empty())
        SplitRange(series->MandatoryValueList().ValueSource(), FRangeFrom, FRangeTo);

    // Every range is read and converted before the series changes, so a failure leaves it whole.
    const bool readValues = !IsOneCell(FRangeFrom, FRangeTo);
    std::vector<double> values;
    if (readValues)
        for (const TWorkbookCell* cell : LineOf(*sheet, FRangeFrom, FRangeTo, TRangeLine::Values))
            values.push_back(NumberOf(cell));
    struct TExtra {
        TChartValueList* List;
        std::vector<double> Values;
    };
    std::vector<TExtra> extras;
    for (TChartValueList* list : series->ValueLists()) {
        if (list == &series->MandatoryValueList()) continue;
        std::string from, to;
        SplitRange(list->ValueSource(), from, to);
        if (from.empty() || to.empty() || IsOneCell(from, to)) continue;
        TExtra extra{list, {}};
        for (const TWorkbookCell* cell : LineOf(*sheet, from, to, TRangeLine::Values))
            extra.Values.push_back(NumberOf(cell));
        extras.push_back(std::move(extra));
    }
    std::vector<std::string> labels;
    if (!FLabelsFrom.empty() && !FLabelsTo.empty() && !IsOneCell(FLabelsFrom, FLabelsTo))
        for (const TWorkbookCell* cell :
             LineOf(*sheet, FLabelsFrom, FLabelsTo, TRangeLine::FirstColumn))
            labels.push_back(TextOf(cell));

    if (readValues) {
        series->Clear();
        for (double value : values) series->AddY(value, {}, clDefault);
    }
    for (TExtra& extra : extras)
        for (size_t i = 0; i < extra.Values.size() && int(i) < series->Count(); ++i)
            extra.List->SetValue(int(i), extra.Values[i]);
    for (size_t i = 0; i < labels.size(); ++i) series->Labels().SetLabel(int(i), labels[i]);
    series->Repaint();
}
