/*
 * Shows the records of a data source's dataset in a table view and lets the user move, edit,
 * insert and delete them from the keyboard. The model keeps no data: it asks the grid for row and
 * column counts and cell text, and the grid reads rows other than the current one through a
 * display-record scope. The link passes dataset notices to LayoutChanged, DataChanged, RowChanged
 * and CommitEditor. The cell editor is the grid's own string, painted in the current cell, not a
 * toolkit editor. The FSyncing counter marks moves and edits the grid makes itself, so the view's
 * cell changes and the dataset's change notices do not act on them again.
 */
#include "platform/ui/DBGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QTableView>
#include <algorithm>

#include "platform/graphics/ToolkitColor.h"
#include "platform/rtl/Cp1252.h"
#include "platform/ui/DBControlConsts.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ToolkitInput.h"

namespace {

QTableView* View(QWidget* w) { return static_cast<QTableView*>(w); }

// Any alignment other than right or centre is drawn left; right and left text is centred
// vertically.
Qt::Alignment QtAlignment(TAlignment a) {
    switch (a) {
        case taRightJustify:
            return Qt::AlignRight | Qt::AlignVCenter;
        case taCenter:
            return Qt::AlignCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Titles and cells keep two pixels from their edges, as the grids the forms were laid out for
// do; the toolkit's wider margins cut off titles that just fit their columns.
class TGridStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_HeaderMargin) return 2;
        if (metric == PM_FocusFrameHMargin) return 1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Lets a field read another row of its dataset for as long as it lives.
class TDisplayRecordScope {
public:
    // The destructor sets the display record back to -1, so the dataset's current record is read
    // again even when reading the other row throws.
    TDisplayRecordScope(TDataSet& dataSet, int position) : FDataSet(dataSet) {
        FDataSet.SetDisplayRecord(position);
    }
    ~TDisplayRecordScope() { FDataSet.SetDisplayRecord(-1); }
    TDisplayRecordScope(const TDisplayRecordScope&) = delete;
    TDisplayRecordScope& operator=(const TDisplayRecordScope&) = delete;

private:
    TDataSet& FDataSet;
};
}  // namespace

// Active and layout changes both rebuild the columns; a record or editing-state change repaints
// only the current row; UpdateData writes the typed cell text.
class TDBGrid::TGridLink : public TDataLink {
public:
    explicit TGridLink(TDBGrid& grid) : FGrid(grid) {}

protected:
    void ActiveChanged() override { FGrid.LayoutChanged(); }
    void LayoutChanged() override { FGrid.LayoutChanged(); }
    void DataSetChanged() override { FGrid.DataChanged(); }
    void RecordChanged(TField*) override { FGrid.RowChanged(); }
    void EditingChanged() override { FGrid.RowChanged(); }
    void UpdateData() override { FGrid.CommitEditor(); }

private:
    TDBGrid& FGrid;
};

// The view's model: it asks the grid for everything, reading the dataset as the view paints.
class TDBGrid::TGridModel : public QAbstractTableModel {
public:
    explicit TGridModel(TDBGrid* grid, QObject* parent)
        : QAbstractTableModel(parent), FGrid(grid) {}
    void Detach() { FGrid = nullptr; }
    // Nothing is inserted between begin and end: the pair makes the view ask for the row and
    // column counts and every cell again.
    void Reset() {
        beginResetModel();
        endResetModel();
    }
    // Every cell anew, the rows staying where they are (a reset would scroll the view).
    void AllChanged() {
        // With no rows, index(-1, ...) would be invalid, so nothing is sent. With 3 rows and 2
        // columns the range is (0,0) to (2,1); the max with 0 keeps the column valid when no
        // column is visible.
        if (!FGrid || FGrid->RowCount() == 0) return;
        Q_EMIT dataChanged(index(0, 0),
                           index(FGrid->RowCount() - 1, std::max(columnCount() - 1, 0)));
        Q_EMIT headerDataChanged(Qt::Vertical, 0, FGrid->RowCount() - 1);
    }
    void RowChanged(int row) {
        // The row comes from CurrentRow, which is -1 while the link is inactive, so that case
        // sends nothing.
        if (!FGrid || row < 0 || row >= FGrid->RowCount()) return;
        Q_EMIT dataChanged(index(row, 0), index(row, std::max(columnCount() - 1, 0)));
        Q_EMIT headerDataChanged(Qt::Vertical, row, row);
    }

    // The table is flat: any valid parent has no rows. After Detach both counts are 0, so a paint
    // during the grid's teardown reads nothing.
    int rowCount(const QModelIndex& parent = {}) const override {
        return FGrid && !parent.isValid() ? FGrid->RowCount() : 0;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return FGrid && !parent.isValid() ? FGrid->VisibleColumnCount() : 0;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!FGrid || !index.isValid()) return {};
        // index.column() is a position among the visible columns, not an index into the grid's
        // column list.
        TColumn* column = FGrid->VisibleColumn(index.column());
        switch (role) {
            case Qt::DisplayRole:
                return QString::fromStdString(FGrid->CellText(index.row(), index.column()));
            case Qt::TextAlignmentRole:
                return int(QtAlignment(column->Alignment()));
            case Qt::BackgroundRole:
                return ToolkitColor(column->Color());
            default:
                return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (!FGrid) return {};
        if (orientation == Qt::Horizontal) {
            if (section < 0 || section >= FGrid->VisibleColumnCount()) return {};
            const TColumnTitle* title = FGrid->VisibleColumn(section)->Title();
            if (role == Qt::DisplayRole) return QString::fromStdString(title->Caption());
            if (role == Qt::TextAlignmentRole) return int(QtAlignment(title->Alignment()));
            return {};
        }
        // Only the current row's header shows a mark; every other row header is empty.
        if (role != Qt::DisplayRole || section != FGrid->CurrentRow()) return {};
        // The row indicator: the current record, and whether it is being edited or inserted.
        switch (FGrid->DataSource()->State()) {
            case dsInsert:
                return QStringLiteral("*");
            case dsEdit:
                return QStringLiteral("I");
            default:
                return QString::fromUtf8("\xE2\x96\xB6");
        }
    }

private:
    TDBGrid* FGrid;
};

// The model and the style are parented to the view and go with it. Edit triggers are off because
// typing goes to the grid's own editor string through KeyPress. FViewEvents is the context of the
// selection connection, so deleting it disconnects the slot.
TDBGrid::TDBGrid(TComponent* owner)
    : TWinControl(owner, new QTableView),
      FLink(std::make_unique<TGridLink>(*this)),
      FColumns(std::make_unique<TDBGridColumns>([this] { LayoutChanged(); })) {
    QTableView* view = View(Widget());
    FModel = new TGridModel(this, view);
    view->setModel(FModel);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    auto* style = new TGridStyle;
    style->setParent(view);
    view->setStyle(style);
    view->horizontalHeader()->setStyle(style);
    view->verticalHeader()->setStyle(style);
    view->verticalHeader()->setDefaultSectionSize(18);
    view->verticalHeader()->setMinimumWidth(12);
    FViewEvents = new QObject(view);
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, FViewEvents,
                     [this](const QModelIndex& current, const QModelIndex&) {
                         if (current.isValid()) CellChosen(current.row(), current.column());
                     });
    // Set after the model exists: ColorChanged shows the rows again through FModel.
    SetColor(clWindow);
    SetBounds(0, 0, 320, 120);
}

// The order matters: the selection slot is cut first, the model then answers nothing during the
// view's teardown, and last the link stops dataset notices from reaching this grid.
TDBGrid::~TDBGrid() {
    delete FViewEvents;
    FModel->Detach();
    FLink->SetDataSource(nullptr);
}

TDataSource* TDBGrid::DataSource() const { return FLink->DataSource(); }

// The open editor is closed without writing: text typed for the old source is dropped.
void TDBGrid::SetDataSource(TDataSource* v) {
    CloseEditor();
    FLink->SetDataSource(v);
    LayoutChanged();
}

TColumn* TDBGrid::VisibleColumn(int index) const {
    // index counts visible columns only; at() throws when it lies outside them.
    return FColumns->Items(FVisibleColumns.at(size_t(index)));
}

TField* TDBGrid::SelectedField() const {
    if (FSelected < 0 || FSelected >= FColumns->Count()) return nullptr;
    return FColumns->Items(FSelected)->Field();
}

// Hidden, out-of-range or already selected columns are ignored. The typed text is written first;
// if the field refuses it the exception leaves FSelected unchanged.
void TDBGrid::SetSelectedIndex(int index) {
    if (index < 0 || index >= FColumns->Count() || !FColumns->Items(index)->Visible()) return;
    if (index == FSelected) return;
    CommitEditor();
    CloseEditor();
    FSelected = index;
    ShowCurrentCell();
}

// Zero-based: RecNo 1 is row 0. While inserting, the new record has no RecNo, so its row is the
// dataset's insert position.
int TDBGrid::CurrentRow() const {
    if (!FLink->Active()) return -1;
    TDataSet* dataSet = FLink->DataSet();
    return dataSet->State() == dsInsert ? dataSet->InsertPosition() : dataSet->RecNo() - 1;
}

std::string TDBGrid::CellText(int row, int visibleColumn) const {
    if (!FLink->Active() || visibleColumn < 0 || visibleColumn >= VisibleColumnCount()) return {};
    TField* field = VisibleColumn(visibleColumn)->Field();
    if (!field) return {};
    // The current row is read from the current record, showing the editor's text in the selected
    // column.
    if (row == CurrentRow()) {
        if (FEditorMode && FVisibleColumns[size_t(visibleColumn)] == FSelected) return FEditText;
        return field->DisplayText();
    }
    TDataSet& dataSet = *FLink->DataSet();
    const int inserted = dataSet.InsertPosition();
    // During an insert the new row pushes later records down one. With the insert at row 2, row 3
    // reads record 2 and row 1 reads record 1; row 2 itself is the current row and returned above.
    const int position = inserted >= 0 && row > inserted ? row - 1 : row;
    // The view may paint while the controls are disabled and the records are changing.
    if (position < 0 || position >= dataSet.RecordCount()) return {};
    TDisplayRecordScope scope(dataSet, position);
    return field->DisplayText();
}

// The columns are bound to the dataset's fields (to none while inactive), and FVisibleColumns is
// rebuilt as the column indices that are visible. When the selected column is no longer visible,
// its editor closes and the first visible column (0 when there is none) is selected.
void TDBGrid::LayoutChanged() {
    std::vector<TField*> fields;
    if (FLink->Active())
        for (int i = 0; i < FLink->DataSet()->FieldCount(); ++i)
            fields.push_back(FLink->DataSet()->Fields(i));
    FColumns->Bind(fields);
    FVisibleColumns.clear();
    for (int i = 0; i < FColumns->Count(); ++i)
        if (FColumns->Items(i)->Visible()) FVisibleColumns.push_back(i);
    if (std::find(FVisibleColumns.begin(), FVisibleColumns.end(), FSelected) ==
        FVisibleColumns.end()) {
        CloseEditor();
        FSelected = FVisibleColumns.empty() ? 0 : FVisibleColumns.front();
    }
    ShowRows();  // the editor stays: a new width or caption is no reason to drop typed text
    QTableView* view = View(Widget());
    // Widths go to the view by visible position, after the rows are shown again.
    for (int i = 0; i < VisibleColumnCount(); ++i)
        view->setColumnWidth(i, VisibleColumn(i)->Width());
}

void TDBGrid::DataChanged() {
    // A change the grid causes itself, such as StartEdit putting the dataset into edit, keeps the
    // editor open.
    if (FSyncing == 0) CloseEditor();
    ShowRows();
}

void TDBGrid::ShowRows() {
    TDataSet* dataSet = FLink->Active() ? FLink->DataSet() : nullptr;
    // An insert adds one row to the record count: 5 records while inserting make 6 rows.
    const int rows = !dataSet ? 0 : dataSet->RecordCount() + (dataSet->State() == dsInsert ? 1 : 0);
    QTableView* view = View(Widget());
    // The same rows with the same current cell (a posted or refreshed record): the view stays
    // where the user scrolled it, so that a click that caused the post lands where it was aimed.
    const QModelIndex current = view->currentIndex();
    auto at = std::find(FVisibleColumns.begin(), FVisibleColumns.end(), FSelected);
    // When the row count and the view's current cell match the record and column, only the cell
    // contents are refreshed, so the scroll position stays.
    if (rows == FRowCount && rows > 0 && current.isValid() && current.row() == CurrentRow() &&
        at != FVisibleColumns.end() && current.column() == int(at - FVisibleColumns.begin())) {
        FModel->AllChanged();
        return;
    }
    FRowCount = rows;
    // The reset moves the view's current cell; FSyncing keeps CellChosen from treating that as a
    // user's choice.
    ++FSyncing;
    FModel->Reset();
    --FSyncing;
    ShowCurrentCell();
}

void TDBGrid::RowChanged() { FModel->RowChanged(CurrentRow()); }

void TDBGrid::ShowCurrentCell() {
    const int row = CurrentRow();
    auto at = std::find(FVisibleColumns.begin(), FVisibleColumns.end(), FSelected);
    // Nothing to show while inactive or when the selected column is hidden.
    if (row < 0 || at == FVisibleColumns.end()) return;
    QTableView* view = View(Widget());
    const QModelIndex index = FModel->index(row, int(at - FVisibleColumns.begin()));
    // Setting the view's current index fires currentChanged; FSyncing makes CellChosen ignore it.
    ++FSyncing;
    view->setCurrentIndex(index);
    view->scrollTo(index);
    --FSyncing;
}

void TDBGrid::CellChosen(int row, int visibleColumn) {
    if (FSyncing > 0 || !FLink->Active()) return;
    // Under Fire, a refused text or a dataset error is reported and the rest of the lambda is
    // skipped; ShowCurrentCell then puts the view back on the record's real cell.
    Fire([&] {
        CommitEditor();
        CloseEditor();
        FSelected = FVisibleColumns.at(size_t(visibleColumn));
        TDataSet* dataSet = FLink->DataSet();
        const int current = CurrentRow();
        if (row == current) return;
        if (dataSet->State() == dsInsert) {
            // Leaving the new record posts it (or drops it untouched); its row goes away.
            const int target = row > current ? row - 1 : row;
            dataSet->CheckBrowseMode();
            // If the dataset is still inserting after CheckBrowseMode, the record is not moved.
            if (dataSet->State() != dsInsert) dataSet->SetRecNo(target + 1);
        } else {
            // Outside an insert the move is relative: from row 1 to row 4 is MoveBy(3).
            dataSet->MoveBy(row - current);
        }
    });
    ShowCurrentCell();
}

bool TDBGrid::CanInsert() const {
    // Inserting needs the source's AutoEdit as well as a writable grid and link.
    return !FReadOnly && FLink->Active() && !FLink->ReadOnly() && DataSource()->AutoEdit();
}

bool TDBGrid::CanEditCell() const {
    if (FReadOnly || !FLink->Active() || FLink->ReadOnly()) return false;
    if (FSelected < 0 || FSelected >= FColumns->Count()) return false;
    const TColumn* column = FColumns->Items(FSelected);
    if (column->ReadOnly() || !column->Field() || column->Field()->ReadOnly()) return false;
    // A cell is editable while the dataset is editing, or when the source would start editing on
    // its own.
    return FLink->Editing() || DataSource()->AutoEdit();
}

bool TDBGrid::StartEdit() {
    if (!CanEditCell()) return false;
    if (FLink->Editing()) return true;
    ++FSyncing;  // starting the edit must not close the editor being opened
    // TLeave lowers FSyncing on return and also when Edit throws, so the counter never stays
    // raised.
    struct TLeave {
        int& count;
        ~TLeave() { --count; }
    } leave{FSyncing};
    return FLink->Edit();
}

void TDBGrid::SetEditorMode(bool v) {
    if (v == FEditorMode) return;
    // Closing writes first; if the field refuses the text, CloseEditor is not reached and the
    // editor keeps it.
    if (!v) {
        CommitEditor();
        CloseEditor();
        return;
    }
    if (!StartEdit()) return;
    FEditorMode = true;
    FEditModified = false;
    // The editor starts from the field's edit text, not its display text.
    FEditText = SelectedField()->Text();
    RowChanged();
}

void TDBGrid::CommitEditor() {
    // An editor whose text the user has not changed writes nothing.
    if (!FEditorMode || !FEditModified) return;
    TField* field = SelectedField();
    // No field, or a dataset that will not edit: the typed text is dropped.
    if (!field || !StartEdit()) {
        CloseEditor();
        return;
    }
    field->SetText(FEditText);  // the field's validation may refuse it: the editor stays
    FEditModified = false;
}

void TDBGrid::CloseEditor() {
    if (!FEditorMode) return;
    FEditorMode = false;
    FEditModified = false;
    FEditText.clear();
    RowChanged();
}

// A backspace only shortens an open editor's text; other text opens the editor if needed,
// replacing the cell's text, and is added at the end.
void TDBGrid::TypeText(const std::string& text) {
    if (text == "\b") {
        if (FEditorMode && !FEditText.empty()) {
            // The last character, with every byte of its UTF-8 sequence.
            size_t end = FEditText.size() - 1;
            while (end > 0 && (static_cast<unsigned char>(FEditText[end]) & 0xC0) == 0x80) --end;
            FEditText.erase(end);
            FEditModified = true;
            RowChanged();
        }
        return;
    }
    if (!FEditorMode) {
        if (!StartEdit()) return;
        // Typing replaces the cell's text.
        FEditorMode = true;
        FEditText.clear();
    }
    FEditText += text;
    FEditModified = true;
    RowChanged();
}

// step is -1 or 1; at either end of the visible columns the selection stays, though the editor has
// been closed.
void TDBGrid::MoveColumn(int step) {
    CommitEditor();
    CloseEditor();
    auto at = std::find(FVisibleColumns.begin(), FVisibleColumns.end(), FSelected);
    if (at == FVisibleColumns.end()) return;
    const int next = int(at - FVisibleColumns.begin()) + step;
    if (next >= 0 && next < VisibleColumnCount()) {
        FSelected = FVisibleColumns[size_t(next)];
        ShowCurrentCell();
    }
}

void TDBGrid::GoDown() {
    CommitEditor();
    CloseEditor();
    TDataSet* dataSet = FLink->DataSet();
    // An untouched new row does not go down, so empty rows do not pile up; a changed one is posted
    // by Next.
    if (dataSet->State() == dsInsert && !dataSet->Modified()) return;  // one new row at a time
    dataSet->Next();
    // Going down from the last record appends a new one when inserting is allowed.
    if (dataSet->Eof() && CanInsert()) dataSet->Append();
}

void TDBGrid::GoUp() {
    CommitEditor();
    CloseEditor();
    TDataSet* dataSet = FLink->DataSet();
    // Going up from an untouched new row drops it rather than leaving it.
    if (dataSet->State() == dsInsert && !dataSet->Modified())
        dataSet->Cancel();
    else
        dataSet->Prior();
}

// A second Esc, or a first one with no typed text, cancels the record's edit or insert.
void TDBGrid::Escape() {
    if (FEditorMode && FEditModified) {
        CloseEditor();  // the first Esc drops the typed text only
        return;
    }
    CloseEditor();
    TDataSet* dataSet = FLink->DataSet();
    if (dataSet->State() == dsEdit || dataSet->State() == dsInsert) dataSet->Cancel();
}

void TDBGrid::DeleteRecord() {
    // Deleting is no edit of a cell: a source that does not start editing still allows it.
    TDataSet* dataSet = FLink->DataSet();
    if (FReadOnly || FLink->ReadOnly() || dataSet->IsEmpty()) return;
    // Only an OK answer deletes; any other answer leaves the record.
    if (MessageDlg(SDeleteRecordQuestion, mtConfirmation, {mbOK, mbCancel}) != mrOk) return;
    CloseEditor();
    dataSet->Delete();
}

void TDBGrid::KeyDown(int& key, TShiftState shift) {
    TWinControl::KeyDown(key, shift);  // OnKeyDown sees the key first and may take it
    // Each key handled below is set to 0 at the end; a return leaves the key for the form.
    if (key == 0 || !FLink->Active()) return;
    const bool back = shift.Contains(ssShift);
    switch (key) {
        case VK_DOWN:
            Fire([this] { GoDown(); });
            break;
        case VK_UP:
            Fire([this] { GoUp(); });
            break;
        case VK_LEFT:
            Fire([this] { MoveColumn(-1); });
            break;
        case VK_RIGHT:
            Fire([this] { MoveColumn(1); });
            break;
        case VK_TAB:
            Fire([this, back] {
                // At either end of the row Tab goes on to the next (or prior) record.
                auto at = std::find(FVisibleColumns.begin(), FVisibleColumns.end(), FSelected);
                const bool atEnd =
                    at == FVisibleColumns.end() ||
                    (back ? at == FVisibleColumns.begin() : at + 1 == FVisibleColumns.end());
                // With the selected column hidden, atEnd is true and Tab goes to the next or prior
                // record.
                if (!atEnd) return MoveColumn(back ? -1 : 1);
                if (back) {
                    GoUp();
                    // At the first or last record GoUp or GoDown may not move; the selection then
                    // wraps within the same row.
                    FSelected = FVisibleColumns.back();
                } else {
                    GoDown();
                    FSelected = FVisibleColumns.front();
                }
                ShowCurrentCell();
            });
            break;
        case VK_INSERT:
            if (!CanInsert()) return;
            Fire([this] {
                CommitEditor();
                CloseEditor();
                FLink->DataSet()->Insert();
            });
            break;
        case VK_RETURN:
        case VK_F2:
            // Keys with nothing to do here go on to the form (its default and cancel buttons).
            if (!FEditorMode && !CanEditCell()) return;
            Fire([this, key] {
                // Enter in the editor writes and closes it; otherwise both keys open it, and F2 in
                // an open editor changes nothing.
                if (FEditorMode && key == VK_RETURN)
                    SetEditorMode(false);
                else
                    SetEditorMode(true);
            });
            break;
        case VK_ESCAPE:
            // With no editor and no edit or insert, Esc goes to the form's cancel button.
            if (!FEditorMode && FLink->DataSet()->State() != dsEdit &&
                FLink->DataSet()->State() != dsInsert)
                return;
            Fire([this] { Escape(); });
            break;
        case VK_DELETE:
            // Delete alone goes to the form; only Ctrl+Delete deletes the record.
            if (!shift.Contains(ssCtrl)) return;
            Fire([this] { DeleteRecord(); });
            break;
        default:
            return;  // the view's own keys (pages, home, end) move through CellChosen
    }
    key = 0;
}

void TDBGrid::KeyPress(char& key) {
    TWinControl::KeyPress(key);
    if (key == 0 || !FLink->Active()) return;
    // Control characters other than backspace are not typed into a cell.
    if (static_cast<unsigned char>(key) < 32 && key != '\b') return;
    // key is a single code-page byte; it is converted to UTF-8 to match the editor's text.
    Fire([this, c = key] { TypeText(Cp1252ToUtf8(std::string(1, c))); });
    key = 0;
}

bool TDBGrid::ToolkitEvent(QEvent* event) {
    // A character the code page lacks never reaches KeyPress. Typed into a cell it is kept like
    // any other, and the field refuses the text with its message when it is written.
    if (event->type() == QEvent::KeyPress && FLink->Active()) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        QWidget* focus = QApplication::focusWidget();
        // Only key presses while the focus is in this grid, or nowhere, are typed here.
        const bool ours = !focus || focus == Widget() || Widget()->isAncestorOf(focus);
        char c = 0;
        // Text whose first character is beyond ASCII and for which KeyPressCharOf gives no
        // character is typed as its UTF-8 string; returning true keeps the event from the view.
        if (ours && !text.isEmpty() && text[0].unicode() >= 0x80 && !KeyPressCharOf(text, c)) {
            Fire([this, typed = text.toStdString()] { TypeText(typed); });
            return true;
        }
    }
    return TWinControl::ToolkitEvent(event);
}

void TDBGrid::ColorChanged() {
    TWinControl::ColorChanged();
    // FModel is null until the constructor has made the model, so rows are shown again only after
    // that.
    FColumns->FGridColor = Color();  // columns without a colour of their own take the grid's
    if (FModel) ShowRows();
}

void TDBGrid::DoExit() {
    // A refused text is reported, the editor stays open with it, and leaving the grid goes on.
    Fire([this] {
        CommitEditor();
        CloseEditor();
    });
    TWinControl::DoExit();
}
