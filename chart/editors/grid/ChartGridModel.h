#pragma once
// What the chart grid shows and stores, without a window: the columns of one series or of every
// series of a chart side by side, the cell texts, storing a typed text into the series, and
// inserting, deleting and appending rows.
//
// Layout. Row 0 (and row 1 with two header rows) is the header; data row r (r >= F, the first
// data row) is point index r - F. Column 0 is the index column, then the colours column (with
// ShowColors), then the labels column (with ShowLabels), then each series' value columns: one per
// value list, less the positions (X of an ordinary series, Y of a horizontal one) when the
// series does not show them.
//
// Rebuilding (Recalc) visits every series once and, under cgsAuto, every position once to decide
// whether a series shows X. Reading a cell never walks the points: the per-series column table
// is small and a cell reads its one value, so a screen of rows costs the same wherever it lies in
// a long series.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/Colors.h"

class TChartSeries;
class TComponent;
class TChartValueList;
class TCustomAxisPanel;
class TEnumInfo;

enum TChartGridShow { cgsAuto, cgsNo, cgsYes };
const TEnumInfo& ChartGridShowNames();

class TChartGridModel {
public:
    TChartGridModel() = default;
    TChartGridModel(const TChartGridModel&) = delete;
    TChartGridModel& operator=(const TChartGridModel&) = delete;

    // --- What is shown: a chart (every series) or one series; setting one clears the other.
    TCustomAxisPanel* Chart() const { return FChart; }
    TChartSeries* Series() const { return FSeries; }
    void Bind(TCustomAxisPanel* chart, TChartSeries* series);
    bool HasData() const { return FChart != nullptr || FSeries != nullptr; }

    bool ShowColors = false;
    bool ShowLabels = true;
    TChartGridShow ShowXValues = cgsAuto;
    bool TwoHeaderRows = true;
    // Storing into a chart without series adds a bar series first.
    bool AllowInsertSeries = false;
    // The first series with Z values as a table: a column per X, a row per Z (see
    // ChartGridModel3D.cpp). Labels and colours are not shown then.
    bool Grid3DMode = false;

    // Rebuilds the column table and the counts from the series as they are now; a series that
    // is leaving the chart (still in its list while the chart tells so) is left out.
    void Recalc(const TComponent* leaving = nullptr);

    // --- Layout (valid after Recalc).
    int ColCount() const { return FColCount; }
    int RowCount() const { return FRowCount; }
    int FirstDataRow() const { return TwoHeaderRows || Grid3DMode ? 2 : 1; }
    int FixedRows() const { return FirstDataRow(); }
    int ColorsColumn() const { return ShowColors ? 1 : -1; }
    int LabelsColumn() const { return ShowLabels ? (ShowColors ? 2 : 1) : -1; }
    // The series listed, in chart order (series being destroyed left out).
    int ListedSeriesCount() const { return int(FListed.size()); }
    TChartSeries* ListedSeries(int index) const { return FListed[size_t(index)].Series; }
    bool SeriesShowsX(int index) const { return FListed[size_t(index)].ShowsX; }

    // The series of a column and its value list (none for the labels column); none for the
    // index and colours columns. firstColumn tells whether the column is the series' first.
    TChartSeries* SeriesOfColumn(int col, TChartValueList** list = nullptr,
                                 bool* firstColumn = nullptr) const;
    // The text of a cell into out (reused, so reading a screen of cells allocates little).
    void CellText(int col, int row, std::string& out) const;
    std::string CellText(int col, int row) const {
        std::string s;
        CellText(col, row, s);
        return s;
    }
    // The series of the colours cell and the point's colour; none (clNone) off a point.
    TChartSeries* ColorOfCell(int col, int row, TColor& color) const;
    // Some listed series has points.
    bool HasPoints() const;
    // --- 3-D mode: the series shown and the point of a cell (-1 for none).
    TChartSeries* FirstZSeries() const { return FZSeries; }
    int FindGridPoint(int col, int row) const;
    // The point index a cell stands for: its data row's, or in 3-D mode the cell's point (-1
    // for none).
    int PointIndexOfCell(int col, int row) const {
        return Grid3DMode ? FindGridPoint(col, row) : row - FirstDataRow();
    }

    // The series, value list and point index of a value cell whose point exists; none
    // otherwise (labels, colours and header cells, cells past the points).
    TChartSeries* PointOfCell(int col, int row, TChartValueList*& list, int& index) const;
    // A point no user typed, made anew by each drawing (a pie's other slice): its cells (values,
    // label and colour) take no typing nor colour, since what is given would be lost or, over its
    // X, would make it an ordinary point.
    bool IsMadeByDrawing(int col, int row) const;

    // --- Changing the series.
    // Puts back a value cell's exact value (the cell's text may show it rounded).
    bool RestoreValue(int col, int row, double value);
    enum TStoreResult { srStored, srRejected, srNoSeries };
    // Stores a typed cell text: appends null points until the row's point exists, converts the
    // text (a rejected text changes nothing), makes a null point real, and an empty text with
    // the editor closed makes the point null. Marks the series as entered by hand.
    TStoreResult StoreText(int col, int row, const std::string& text, bool editorClosed);
    // Appends a null point at the next place (its position the count before) to the series
    // (every series in chart mode); a series fed by another only when sourcedToo, as its points
    // come from there. Gives the series that took a point.
    std::vector<TChartSeries*> InsertRow(bool sourcedToo = true);
    // Deletes the row's point from each series that has it (a series fed by another only when
    // sourcedToo); a series that does not show X has its positions renumbered 0, 1, 2 ...
    void DeleteRow(int row, bool sourcedToo = true);
    // Appends a null point to the series of the column (of the next one on the colours column).
    bool AppendRow(int col);
    // The point of a data row, for the colour commands; none past the points.
    void SetPointColor(TChartSeries* series, int row, TColor color);

private:
    struct TListedSeries {
        TChartSeries* Series = nullptr;
        bool ShowsX = false;
        int Columns = 0;
    };
    void AddListed(TChartSeries* series);
    // Point index of the series is a pie's other slice.
    static bool IsOtherSlice(const TChartSeries& series, int index);
    // The series the row operations touch.
    template <class F>
    void ForEachSeries(F f) const {
        for (const auto& s : FListed) f(*s.Series);
    }
    // Whether a row inserted or deleted touches the series: one fed by another only when
    // sourcedToo, as its points come from its source, which feeds it again once changed.
    static bool RowEditTouches(const TChartSeries& series, bool sourcedToo);
    void PadTo(TChartSeries& series, int index);
    void AddFirstSeriesIfEmpty();
    void ValueText(const TChartSeries& series, const TChartValueList& list, int index,
                   std::string& out) const;
    // A typed text as a value of the list (a date-time list takes date-time text).
    static bool ParseValue(const TChartValueList& list, const std::string& trimmed, double& value);
    // Puts the value in and tells the series; a follower's failure goes on to the caller once
    // the series has been told.
    static void SetValueAndSignal(TChartSeries& series, TChartValueList& list, int index,
                                  double value);
    // 3-D mode (ChartGridModel3D.cpp).
    void Recalc3D();
    void CellText3D(int col, int row, std::string& out) const;
    TStoreResult StoreText3D(int col, int row, const std::string& text);

    TCustomAxisPanel* FChart = nullptr;
    TChartSeries* FSeries = nullptr;
    std::vector<TListedSeries> FListed;
    int FColCount = 1;
    int FRowCount = 2;
    // 3-D mode: the series, the X of each column and the Z of each data row (its distinct values,
    // ascending), and the first point of each cell, row by row (built once per Recalc, so a
    // cell is found without a walk over the points).
    TChartSeries* FZSeries = nullptr;
    std::vector<double> FColumnX;
    std::vector<double> FRowZ;
    int FCellsX = 0;
    int FCellsZ = 0;
    // The 3-D table's cells that hold a point, sorted by place (row * columns + column).
    struct TGridCell {
        int64_t Place;
        int Point;
    };
    std::vector<TGridCell> FCellPoints;
};
