#include "chart/editors/grid/ChartGrid.h"

#include <algorithm>
#include <exception>

#include "chart/editors/grid/ChartGridNavigator.h"
#include "chart/engine/legend/SeriesLegendPaint.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/SeriesEvents.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/foundation/ColorEditing.h"
#include "platform/classes/ComponentWatch.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Canvas.h"

namespace {
constexpr int SymbolSize = 12;

// Runs one of the model's stores. A follower of the series that cannot follow the new value (a
// function that cannot compute) fails the store once the value is in: that counts as done, and
// the failure is kept for the grid to pass on when it has caught up with the value.
template <class R, class F>
R KeepingFailure(F store, R done, std::exception_ptr& failure) {
    try {
        return store();
    } catch (...) {
        failure = std::current_exception();
        return done;
    }
}
}  // namespace

void TChartGrid::Publish(TPublisher<TChartGrid>& p) {
    using G = TChartGrid;
    p.Component(
        "Chart", [](const G& g) { return g.Chart(); },
        [](G& g, TCustomAxisPanel* c) { g.SetChart(c); });
    p.Component(
        "Series", [](const G& g) { return g.Series(); },
        [](G& g, TChartSeries* s) { g.SetSeries(s); });
    p.Boolean("ShowColors", &G::ShowColors, &G::SetShowColors).Default(false);
    p.Boolean("ShowLabels", &G::ShowLabels, &G::SetShowLabels).Default(true);
    p.Enumeration("ShowXValues", ChartGridShowNames(), &G::ShowXValues, &G::SetShowXValues)
        .Default(cgsAuto);
}

TCustomChartGrid::TCustomChartGrid(TComponent* owner) : TCustomGrid(owner) {
    SetGridLineWidth(1);
    SetDefaultRowHeight(16);
    SetOptions({goVertLine, goHorzLine, goRangeSelect, goDrawFocusSelected, goRowSizing,
                goColSizing, goEditing, goTabs, goThumbTracking});
    Recalc();
}

TCustomChartGrid::~TCustomChartGrid() {
    Destroying();
    SetSeries(nullptr);
    SetChart(nullptr);
    if (FNavigator) FNavigator->SetGrid(nullptr);
}

// --- Binding.

void TCustomChartGrid::Listen(TCustomAxisPanel* chart, bool on) {
    if (on) {
        if (!chart) return;
        FListenedChart = chart;
        chart->FreeNotification(this);
        chart->Listeners().Add(this);
        return;
    }
    if (!FListenedChart) return;
    FListenedChart->RemoveFreeNotification(this);
    if (!FListenedChart->ComponentState().Contains(csDestroying))
        FListenedChart->RemoveListener(this);
    FListenedChart = nullptr;
}

void TCustomChartGrid::SetChart(TCustomAxisPanel* chart) {
    if (chart != Chart() || Series()) {
        if (Series()) Series()->RemoveFreeNotification(this);
        Listen(nullptr, false);
        FAppended.clear();
        FModel.Bind(chart, nullptr);
        Listen(chart, true);
    }
    Reload();
    Invalidate();
}

void TCustomChartGrid::SetSeries(TChartSeries* series) {
    if (series != Series()) {
        if (Series()) Series()->RemoveFreeNotification(this);
        Listen(nullptr, false);
        FAppended.clear();
        FModel.Bind(nullptr, series);
        if (series) {
            series->FreeNotification(this);
            Listen(series->ParentChart(), true);
        }
    }
    Reload();
    Invalidate();
}

void TCustomChartGrid::SetNavigator(TChartGridNavigator* navigator) {
    if (navigator == FNavigator) return;
    // One link serves both ways: a navigator still bound to this grid must go on hearing of its
    // end.
    if (FNavigator && FNavigator->Grid() != this) FNavigator->RemoveFreeNotification(this);
    FNavigator = navigator;
    if (FNavigator) FNavigator->FreeNotification(this);
}

void TCustomChartGrid::Notification(TComponent* component, TOperation operation) {
    TCustomGrid::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == FNavigator) FNavigator = nullptr;
    std::erase_if(FAppended,
                  [component](const TAppendedPoint& a) { return a.Series == component; });
    if (auto watched = std::find(FWatched.begin(), FWatched.end(), component);
        watched != FWatched.end()) {
        FWatched.erase(watched);
        if (!ComponentState().Contains(csDestroying)) RecalcLeaving(component);
    }
    if (Series() && component == Series()) {
        FModel.Bind(nullptr, nullptr);
        Listen(nullptr, false);
        Reload();
    } else if (component == FListenedChart) {
        Listen(nullptr, false);
        if (Chart()) FModel.Bind(nullptr, nullptr);
        Reload();
    }
}

void TCustomChartGrid::HandleTeeEvent(TTeeEvent* event) {
    if (ComponentState().Contains(csDestroying)) return;
    auto* e = dynamic_cast<TTeeSeriesEvent*>(event);
    if (!e) return;
    if (e->Event == seChangeTitle || e->Event == seChangeColor || e->Event == seChangeActive)
        Invalidate();
    else if (e->Event == seRemove)
        // The chart tells before it takes the series out of its list.
        RecalcLeaving(e->Series);
    else
        Recalc();
}

// A stored grid brings its own row heights; the header row keeps its own.
void TCustomChartGrid::Loaded() {
    TCustomGrid::Loaded();
    SetRowHeights(0, 20);
}

// --- Options.

void TCustomChartGrid::SetShowColors(bool value) {
    if (value == FModel.ShowColors) return;
    FModel.ShowColors = value;
    Recalc();
    Invalidate();
}

void TCustomChartGrid::SetShowLabels(bool value) {
    if (value == FModel.ShowLabels) return;
    FModel.ShowLabels = value;
    Recalc();
    Invalidate();
}

void TCustomChartGrid::SetShowXValues(TChartGridShow value) {
    FModel.ShowXValues = value;
    Recalc();
    Invalidate();
}

void TCustomChartGrid::SetTwoHeaderRows(bool value) {
    if (value == FModel.TwoHeaderRows) return;
    FModel.TwoHeaderRows = value;
    Recalc();
    if (Row() < FirstDataRow()) SetRow(FirstDataRow());
    Invalidate();
}

void TCustomChartGrid::SetGrid3D(bool value) {
    FModel.Grid3DMode = value;
    Reload();
    Invalidate();
}

void TCustomChartGrid::SetReadOnly(bool value) {
    TGridOptions o = Options();
    if (value)
        o.Exclude(goEditing);
    else
        o.Include(goEditing);
    SetOptions(o);
}

// --- Layout.

void TCustomChartGrid::WatchListedSeries() {
    std::vector<TChartSeries*> listed;
    if (Chart())
        for (int i = 0; i < FModel.ListedSeriesCount(); ++i)
            listed.push_back(FModel.ListedSeries(i));
    // The series the grid shows alone shares its link with the list it was watched in.
    for (TChartSeries* s : FWatched)
        if (s != Series() && std::find(listed.begin(), listed.end(), s) == listed.end())
            RemoveFreeNotification(s);
    for (TChartSeries* s : listed) FreeNotification(s);
    FWatched = std::move(listed);
}

void TCustomChartGrid::RecalcLeaving(const TComponent* leaving) {
    if (leaving && Editing() && Chart()) EndEditOfLeaving(*leaving);
    FModel.Recalc(leaving);
    WatchListedSeries();
    SetColCount(FModel.ColCount());
    SetRowCount(FModel.RowCount());
    SetFixedRows(std::min(FModel.FixedRows(), RowCount() - 1));
    SetColWidths(0, 30);
    SetRowHeights(0, 20);
    if (ShowColors() && ColCount() > 1) SetColWidths(1, 40);
    if (Grid3DMode() && ColCount() > 2) SetColWidths(1, ColWidths(2));
    if (Col() == 0 && ColCount() >= 2) SetCol(1);
    StateChanged();
}

// The edit open when a series leaves ends while the columns still show what they showed: the
// series that slides into the edited column must get nothing meant for the one that went. An
// edit of the series that goes is dropped (one merely taken out of the chart gets back the value
// it had); an edit elsewhere is stored where it belongs.
void TCustomChartGrid::EndEditOfLeaving(const TComponent& leaving) {
    const bool dying = leaving.ComponentState().Contains(csDestroying);
    const bool labels = FEditCol == LabelsColumn();
    const bool ofLeaving = !labels && FModel.SeriesOfColumn(FEditCol) == &leaving;
    if (ofLeaving || (labels && dying)) {
        // A series being freed is not written to any more; the labels go to every series.
        const int col = FEditCol, row = FEditRow;
        FCancelling = true;
        HideEditor();
        FCancelling = false;
        if (!dying) PutBackEdit(col, row);
    } else {
        HideEditor();
    }
    StateChanged();
}

void TCustomChartGrid::Reload() {
    if (ComponentState().Contains(csDestroying)) return;
    Recalc();
    MoveColRow(std::min(ColCount() - 1, 1), FirstDataRow(), true, true);
}

void TCustomChartGrid::StateChanged() {
    if (OnStateChange) OnStateChange(this);
}

void TCustomChartGrid::RepaintData() {
    Invalidate();
    if (Series())
        Series()->Repaint();
    else if (Chart())
        Chart()->Invalidate();
}

// --- Drawing. Each cell reads its one text: nothing here walks the points.

TRect TCustomChartGrid::SymbolBox(const TRect& cell) {
    return Rect(cell.Left + 4, cell.Top + 4, cell.Left + 4 + SymbolSize, cell.Top + 4 + SymbolSize);
}

void TCustomChartGrid::DrawCell(int col, int row, const TRect& rect, TGridDrawState) {
    if (!FModel.HasData()) return;
    TCanvas& c = *Canvas();
    const bool valueColumn = col >= 1 && col != ColorsColumn() && col != LabelsColumn();
    if (row == 0 && valueColumn) {
        TChartValueList* list = nullptr;
        TChartSeries* series = HeaderSeries(col, &list);
        if (!series) return;
        c.Brush()->SetStyle(bsClear);
        c.Font()->SetColor(Font()->Color());
        if (HeaderShowsNames()) {
            if (list) c.TextOut(rect.Left + 18, rect.Top + 4, list->Name());
            return;
        }
        PaintSeriesLegend(*series, c, SymbolBox(rect));
        std::string title =
            series->ParentChart() ? series->ParentChart()->SeriesTitleText(series) : series->Name();
        std::replace_if(
            title.begin(), title.end(), [](char ch) { return ch == '\r' || ch == 6; }, ' ');
        c.Brush()->SetStyle(bsClear);
        c.TextOut(rect.Left + 18, rect.Top + 4, title);
        return;
    }
    if (col == 0 || (row == 1 && TwoHeaderRows())) {
        c.Brush()->SetColor(FixedColor());
        c.FillRect(rect);
    }
    FModel.CellText(col, row, FText);
    if (col == ColorsColumn()) {
        if (row < FirstDataRow()) {
            if (row == FirstDataRow() - 1) c.TextOut(rect.Left + 2, rect.Top + 4, "Colors");
            return;
        }
        TColor color = clNone;
        FModel.ColorOfCell(col, row, color);
        c.Brush()->SetColor(color == clNone || color == clDefault ? Color() : color);
        c.FillRect(rect);
    } else if (col == LabelsColumn()) {
        c.TextOut(rect.Left + 2, rect.Top + 3, FText);
    } else if (!FText.empty()) {
        const int top = rect.Top + (row == 0 && col == 0 ? 4 : 2);
        c.TextOut(rect.Right - 2 - c.TextWidth(FText), top, FText);
    }
}

// --- Editing.

bool TCustomChartGrid::SelectCell(int col, int row) {
    if (!TCustomGrid::SelectCell(col, row) || col < 1 || row < FirstDataRow()) return false;
    bool can = true;
    if (OnCellSelected) OnCellSelected(this, col, row, can);
    return true;
}

bool TCustomChartGrid::CanEditShow() const {
    if (!TCustomGrid::CanEditShow() || Col() == ColorsColumn() || RefusesSourced(Col()) ||
        FModel.IsMadeByDrawing(Col(), Row()))
        return false;
    auto* self = const_cast<TCustomChartGrid*>(this);  // the event takes the grid itself
    if (OnEditingCell) {
        bool allow = true;
        OnEditingCell(self, Col(), Row(), allow);
        if (!allow) return false;
    }
    if (EditorMode()) return true;  // already open: keep what was saved when it opened
    // What Esc puts back: the cell's text, or nothing for a point that does not exist or is
    // null.
    TChartSeries* series = FModel.SeriesOfColumn(Col());
    const int index = FModel.PointIndexOfCell(Col(), Row());
    FEditingNewPoint = !series || index < 0 || index >= series->Count() ||
                       series->StoredPointColor(index) == clNone;
    FSavedEditText = FEditingNewPoint ? std::string() : FModel.CellText(Col(), Row());
    FEditCol = Col();
    FEditRow = Row();
    FEditStored = false;
    TChartValueList* list = nullptr;
    int point = -1;
    FHasSavedValue = !FEditingNewPoint && FModel.PointOfCell(Col(), Row(), list, point);
    if (FHasSavedValue) FSavedValue = (*list)[point];
    return true;
}

// A series fed by another takes its points from there at the source's next change: what is typed
// into it would be lost then, so it is edited only where the owner of the grid asks for it.
bool TCustomChartGrid::RefusesSourced(int col) const {
    return RefusesSourced(FModel.SeriesOfColumn(col));
}

bool TCustomChartGrid::RefusesSourced(const TChartSeries* series) const {
    return series && series->DataSource() && !EditSourcedSeries;
}

bool TCustomChartGrid::CanEditModify() const {
    if (!TCustomGrid::CanEditModify()) return false;
    if (FNavigator) FNavigator->EnableButtons();
    return true;
}

std::string TCustomChartGrid::GetEditText(int col, int row) { return FModel.CellText(col, row); }

// The text a value cell showed when editing began stands for the exact value it had then:
// the series' format may show that value rounded ("1,234", "7.123"), and storing the text
// would change a value the user never changed.
bool TCustomChartGrid::IsSavedText(int col, int row, const std::string& text) const {
    return FHasSavedValue && col == FEditCol && row == FEditRow && text == FSavedEditText;
}

void TCustomChartGrid::SetEditText(int col, int row, const std::string& value) {
    TCustomGrid::SetEditText(col, row, value);
    if (FCancelling) return;  // the cancel puts the saved value back itself
    std::exception_ptr failure;
    if (IsSavedText(col, row, value)) {
        // Untouched: nothing to store. Typed back to what it showed: the value it had.
        if (!FEditStored ||
            !KeepingFailure([&] { return FModel.RestoreValue(col, row, FSavedValue); }, true,
                            failure))
            return;
        FEditStored = false;
        RepaintData();
        if (OnSetEditText) OnSetEditText(this, col, row, value);
        if (failure) std::rethrow_exception(failure);
        return;
    }
    const auto stored =
        KeepingFailure([&] { return FModel.StoreText(col, row, value, !EditorMode()); },
                       TChartGridModel::srStored, failure);
    if (stored == TChartGridModel::srRejected && !EditorMode() && col == FEditCol &&
        row == FEditRow) {
        // Left on a text that is no value: what its beginnings stored while it was typed goes.
        PutBackEdit(col, row);
        return;
    }
    if (stored != TChartGridModel::srStored) return;
    if (col == FEditCol && row == FEditRow) FEditStored = true;
    // Storing into an empty chart may have added a series.
    if (FModel.ColCount() != ColCount()) Recalc();
    RepaintData();
    if (OnSetEditText) OnSetEditText(this, col, row, value);
    if (failure) std::rethrow_exception(failure);
}

void TCustomChartGrid::StartEditing() {
    if (IsReadOnly() || Editing() || Col() < 1) return;
    if (!FModel.SeriesOfColumn(Col()) || RefusesSourced(Col())) return;
    SetEditorMode(true);
    StateChanged();
}

void TCustomChartGrid::StopEditing(bool cancel) {
    if (!Editing()) return;
    if (!cancel) {
        HideEditor();
    } else {
        const int col = Col(), row = Row();
        FCancelling = true;
        HideEditor();
        FCancelling = false;
        PutBackEdit(col, row);
    }
    StateChanged();
}

void TCustomChartGrid::PutBackEdit(int col, int row) {
    const int index = FModel.PointIndexOfCell(col, row);
    TChartSeries* series = col == LabelsColumn() ? nullptr : FModel.SeriesOfColumn(col);
    // Put the value back and keep the point's colour (a colour of its own included); a point
    // that was new stays null, whatever was typed into it meanwhile.
    std::exception_ptr failure;
    bool restored = false;
    if (!FEditingNewPoint) {
        const TColor color = series ? series->StoredPointColor(index) : clNone;
        restored = KeepingFailure(
            [&] {
                return FHasSavedValue && col == FEditCol && row == FEditRow
                           ? FModel.RestoreValue(col, row, FSavedValue)
                           : FModel.StoreText(col, row, FSavedEditText, false) ==
                                 TChartGridModel::srStored;
            },
            true, failure);
        if (restored && series) series->SetPointColor(index, color);
    } else if (series && index >= 0 && index < series->Count()) {
        // The colour tells nobody: the series' followers, which copied what was typed, are told
        // the point is null again.
        series->SetPointColor(index, clNone);
        KeepingFailure(
            [&] {
                series->SignalDataChanged();
                return true;
            },
            true, failure);
    }
    FEditStored = false;
    RepaintData();
    if (restored && OnSetEditText) OnSetEditText(this, col, row, FSavedEditText);
    if (failure) std::rethrow_exception(failure);
}

// --- Rows.

void TCustomChartGrid::InsertRow() {
    if (IsReadOnly() || !AllowInsertRows) return;
    // A series fed by another gets no row of its own (nor loses one, DeleteRow): its points
    // come from its source.
    for (TChartSeries* series : FModel.InsertRow(EditSourcedSeries)) NoteAppended(*series);
    Recalc();
    SetRow(RowCount() - 1);
    RepaintData();
}

void TCustomChartGrid::DeleteRow() {
    if (IsReadOnly()) return;
    // The appended points below the deleted one move up with it.
    const int index = Row() - FirstDataRow();
    std::erase_if(FAppended, [index](const TAppendedPoint& a) { return a.Index == index; });
    for (TAppendedPoint& a : FAppended)
        if (a.Index > index) --a.Index;
    FModel.DeleteRow(Row(), EditSourcedSeries);
    Recalc();
    RepaintData();
}

void TCustomChartGrid::AppendRow() {
    if (IsReadOnly() || !(AllowInsertSeries() || AllowAppendRows)) return;
    TChartSeries* series = FModel.SeriesOfColumn(Col() == ColorsColumn() ? Col() + 1 : Col());
    if (RefusesSourced(series) || !FModel.AppendRow(Col())) return;
    if (series) NoteAppended(*series);
    Recalc();
    SetRow(RowCount() - 1);
    RepaintData();
}

void TCustomChartGrid::NoteAppended(TChartSeries& series) {
    FAppended.push_back({&series, series.Count() - 1});
}

bool TCustomChartGrid::KeyUpOnLastRow() {
    if (Row() != RowCount() - 1) return false;
    TChartSeries* series = FModel.SeriesOfColumn(Col() == ColorsColumn() ? Col() + 1 : Col());
    const int index = Row() - FirstDataRow();
    if (!series || index >= series->Count() || series->StoredPointColor(index) != clNone ||
        !series->PointLabel(index).empty())
        return false;
    const auto appended = std::find_if(
        FAppended.begin(), FAppended.end(),
        [&](const TAppendedPoint& a) { return a.Series == series && a.Index == index; });
    if (appended == FAppended.end()) return false;
    FAppended.erase(appended);
    series->Delete(index);
    Recalc();  // the current row moves up with the last one
    RepaintData();
    return true;
}

void TCustomChartGrid::AddSeriesLikeLast() {
    TCustomAxisPanel* chart = Chart();
    TChartSeries* last = chart->GetSeries(chart->SeriesCount() - 1);
    chart->AddSeriesOfClass(&last->ClassType());
    Recalc();
}

bool TCustomChartGrid::RemoveEmptyLastSeries() {
    TCustomAxisPanel* chart = Chart();
    if (!chart || chart->SeriesCount() == 0) return false;
    TChartSeries* last = chart->GetSeries(chart->SeriesCount() - 1);
    if (last->Count() > 0) return false;
    {
        TAutoRepaintGuard quiet(*chart);
        TObject::Free(last);
    }
    chart->Invalidate();
    return true;
}

// --- Point colours.

TChartSeries* TCustomChartGrid::CurrentCellColor(TColor& color) const {
    return FModel.ColorOfCell(Col(), Row(), color);
}

void TCustomChartGrid::SetPointColor(TChartSeries* series, TColor color) {
    FModel.SetPointColor(series, Row(), color);
    InvalidateCell(Col(), Row());
    if (OnChangeColor) OnChangeColor(this);
}

void TCustomChartGrid::SetCurrentColor(TColor color) {
    if (FModel.IsMadeByDrawing(Col(), Row())) return;
    TColor current = clNone;
    if (TChartSeries* series = CurrentCellColor(current)) SetPointColor(series, color);
}

void TCustomChartGrid::EditCurrentColor() {
    // A read-only grid (the palette grid of a style that decides the colours) takes no colour
    // from the keys either.
    // Nor does a slice the pie colours itself (nor is a series added for it).
    if (IsReadOnly() || FModel.IsMadeByDrawing(Col(), Row())) return;
    TColor color = clNone;
    if (TChartSeries* series = CurrentCellColor(color)) {
        const TColor before = color;
        // The program may free the series while the colour is chosen: it then goes nowhere.
        const bool chosen = WhileWatched(series, [&] { return EditColorVar(this, color); });
        if (chosen && series && color != before) SetPointColor(series, color);
        return;
    }
    if (!AllowInsertSeries() || !Chart()) return;
    color = clNone;
    if (!EditColorVar(this, color) || color == clNone) return;
    TChartSeries* series = Chart()->AddSeriesOfClass(&TBarSeries::StaticClass());
    FModel.Recalc();
    FModel.SetPointColor(series, Row(), color);
    Recalc();
    Invalidate();
}

// --- Keys and mouse.

void TCustomChartGrid::KeyDown(int& key, TShiftState shift) {
    if (shift.Contains(ssCtrl)) {
        TCustomGrid::KeyDown(key, shift);
        return;
    }
    const bool onColors = ShowColors() && Col() == ColorsColumn();
    const bool lastCol = Col() == ColCount() - 1;
    const bool lastRow = Row() == RowCount() - 1;
    switch (key) {
        case VK_RETURN:
        case VK_SPACE:
            if (onColors) {
                EditCurrentColor();
                key = 0;
                return;
            }
            break;
        case VK_ESCAPE:
            StopEditing(true);
            key = 0;
            return;
        case VK_LEFT:
            if (AllowInsertSeries() && lastCol && RemoveEmptyLastSeries()) {
                key = 0;
                return;
            }
            break;
        case VK_UP:
            if (KeyUpOnLastRow()) {
                key = 0;
                return;
            }
            break;
        case VK_RIGHT:
            if (AllowInsertSeries() && lastCol && Chart() && Chart()->SeriesCount() > 0)
                AddSeriesLikeLast();
            break;
        case VK_DOWN:
            if (lastRow) {
                AppendRow();
                key = 0;
                return;
            }
            break;
        case VK_INSERT:
            InsertRow();
            key = 0;
            return;
        case VK_DELETE:
            if (!Editing()) StartEditing();
            break;
        case VK_F2:
            if (onColors)
                EditCurrentColor();
            else
                StartEditing();
            key = 0;
            return;
        default:
            break;
    }
    TCustomGrid::KeyDown(key, shift);
}

TChartSeries* TCustomChartGrid::HeaderSeries(int col, TChartValueList** list) const {
    if (col < 1 || col == ColorsColumn() || col == LabelsColumn()) return nullptr;
    bool first = false;
    TChartSeries* series = FModel.SeriesOfColumn(col, list, &first);
    return series && (first || !(Chart() || Grid3DMode())) ? series : nullptr;
}

// Only where the symbol is drawn: the blank header beside it is an ordinary header.
TChartSeries* TCustomChartGrid::SymbolAt(int x, int y) const {
    int col = -1, row = -1;
    MouseToCell(x, y, col, row);
    if (row != 0 || HeaderShowsNames()) return nullptr;
    TChartSeries* series = HeaderSeries(col);
    if (!series) return nullptr;
    const TRect box = SymbolBox(CellRect(col, row));
    return x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom ? series : nullptr;
}

void TCustomChartGrid::MouseMove(TShiftState shift, int x, int y) {
    if (!IsReadOnly()) {
        int col = -1, row = -1;
        MouseToCell(x, y, col, row);
        TCursor cursor = crDefault;
        if (ShowColors()) {
            TColor color;
            if (FModel.ColorOfCell(col, row, color)) cursor = crHandPoint;
        } else if (HeaderColorEdit && SymbolAt(x, y)) {
            cursor = crHandPoint;
        }
        SetCursor(cursor);
    }
    FMouse = {x, y};
    TCustomGrid::MouseMove(shift, x, y);
}

void TCustomChartGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    FMouse = {x, y};
    TCustomGrid::MouseDown(button, shift, x, y);
    // A press that starts sizing a column is the sizing's alone.
    if (button == mbLeft && IsNormalState() && !SymbolAt(x, y)) {
        int col = -1, row = -1;
        MouseToCell(x, y, col, row);
        // A press on a column's header selects its data; a second press, the current cell.
        if (row >= 0 && row < FixedRows() && col > FixedCols()) {
            const TGridRect whole{col, FixedRows(), col, RowCount() - 1};
            if (Selection() == whole)
                SetSelection(TGridRect{col, Row(), col, Row()});
            else
                SetSelection(whole);
        }
    }
    if (FNavigator) FNavigator->EnableButtons();
}

void TCustomChartGrid::DblClick() {
    if (ShowColors() && Col() == ColorsColumn() && !IsReadOnly()) {
        EditCurrentColor();
        return;
    }
    if (HeaderColorEdit) {
        if (TChartSeries* series = SymbolAt(FMouse.X, FMouse.Y)) {
            TColor color = series->SeriesColor();
            const bool chosen = WhileWatched(series, [&] { return EditColorVar(this, color); });
            if (chosen && series && color != series->SeriesColor()) series->SetSeriesColor(color);
            return;
        }
    }
    TCustomGrid::DblClick();
}
