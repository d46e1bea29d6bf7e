/*
 * Wraps a toolkit list widget that mirrors a string list. Each change to Items rebuilds the
 * widget's rows in ItemsChanged, keeping the current row and, in multi-select, the selection marks
 * by position. FSyncing is set around every change made from code, so the currentRowChanged
 * connection fires Click only for row changes that the code did not make itself. Mouse events on
 * the inner viewport go through TViewportFilter to ToolkitEvent. Owner-drawn items are painted
 * into one shared bitmap through DrawItemImage, and their heights come from MeasureItem.
 */
#include "platform/ui/ListBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <algorithm>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/FontEngine.h"

namespace {
QListWidget* List(QWidget* w) { return static_cast<QListWidget*>(w); }

// The row of a single-choice list. No row is set through the view, which marks the choice as
// made: the view then leaves it alone when it takes the focus, where it would otherwise make the
// first item current (and so chosen) without the user choosing it; Down chooses it.
void SetListRow(QListWidget* list, int row) {
    if (row >= 0)
        list->setCurrentRow(row);
    else
        list->setCurrentIndex(QModelIndex());
}
}  // namespace

// The mouse works on the list's inner window: its events go to the control as its own.
class TListBox::TViewportFilter : public QObject {
public:
    TViewportFilter(TListBox* list, QObject* parent) : QObject(parent), FList(list) {}
    bool eventFilter(QObject*, QEvent* event) override {
        // While the control is being destroyed, events pass to the widget untouched instead of
        // reaching the half-destroyed control.
        if (FList->ComponentState().Contains(csDestroying)) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
                // The result of ToolkitEvent decides whether the viewport still handles the event
                // itself.
                return FList->ToolkitEvent(event);
            default:
                return false;
        }
    }

private:
    TListBox* FList;
};

TListBox::TListBox(TComponent* owner)
    : TWinControl(owner, new QListWidget),
      FItems(std::make_unique<TStringList>()),
      FItemBitmap(std::make_unique<TBitmap>()) {
    QListWidget* list = List(Widget());
    list->setItemDelegate(NewOwnerDrawDelegate(this, list));
    // The filter is parented to the viewport, so it is deleted along with it.
    list->viewport()->installEventFilter(new TViewportFilter(this, list->viewport()));
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    FItems->OnChange = [this](TStrings*) { ItemsChanged(); };
    // Any row change outside FSyncing, such as one made by the user with a click or a key, fires
    // Click.
    QObject::connect(list, &QListWidget::currentRowChanged, [this](int) {
        if (!FSyncing) Click();
    });
    // The list starts with no current row, so taking the focus does not choose the first item.
    SetListRow(list, -1);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
}

TListBox::~TListBox() { FItems->OnChange = nullptr; }

void TListBox::ItemsChanged() {
    FSyncing = true;
    QListWidget* list = List(Widget());
    int row = list->currentRow();
    // The selection marks are read before clear(), which drops the items that hold them.
    std::vector<bool> selected(size_t(list->count()));
    for (int i = 0; i < list->count(); ++i) selected[size_t(i)] = list->item(i)->isSelected();
    list->clear();
    for (int i = 0; i < FItems->Count(); ++i) list->addItem(QString::fromStdString(FItems->Get(i)));
    if (FMultiSelect) {
        // The marks stay on the positions they were at.
        for (int i = 0; i < list->count() && size_t(i) < selected.size(); ++i)
            list->item(i)->setSelected(selected[size_t(i)]);
        // A row past the new end leaves no current item. Setting it with NoUpdate moves only the
        // focus row and leaves the restored marks alone.
        if (row < list->count())
            list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                                    QItemSelectionModel::NoUpdate);
    } else {
        // Example: five rows with row 4 current, shrunk to three rows, clears the choice instead
        // of moving it to another item.
        SetListRow(list, row < list->count() ? row : -1);
    }
    FSyncing = false;
}

int TListBox::ItemIndex() const { return List(Widget())->currentRow(); }

void TListBox::SetItemIndex(int value) {
    // A value of -1 clears the choice. Any other value outside the items is ignored without an
    // error.
    if (value < -1 || value >= FItems->Count()) return;
    FSyncing = true;
    QListWidget* list = List(Widget());
    // In multi-select, only the focus row moves and no item's mark changes.
    if (FMultiSelect)
        list->selectionModel()->setCurrentIndex(list->model()->index(value, 0),
                                                QItemSelectionModel::NoUpdate);
    else
        SetListRow(list, value);
    FSyncing = false;
}

void TListBox::SetMultiSelect(bool value) {
    if (value == FMultiSelect) return;
    FMultiSelect = value;
    UpdateSelectionMode();
}

void TListBox::SetExtendedSelect(bool value) {
    if (value == FExtendedSelect) return;
    FExtendedSelect = value;
    UpdateSelectionMode();
}

void TListBox::UpdateSelectionMode() {
    // Single choice when MultiSelect is off. With it on, ExtendedSelect picks Shift and Ctrl range
    // selection, and otherwise each click toggles one item.
    List(Widget())->setSelectionMode(!FMultiSelect     ? QAbstractItemView::SingleSelection
                                     : FExtendedSelect ? QAbstractItemView::ExtendedSelection
                                                       : QAbstractItemView::MultiSelection);
}

bool TListBox::Selected(int index) const {
    QListWidgetItem* item = List(Widget())->item(index);
    return item && item->isSelected();
}

void TListBox::SetSelected(int index, bool value) {
    QListWidgetItem* item = List(Widget())->item(index);
    // An index outside the rows throws EListError instead of being ignored, unlike Selected, which
    // gives false.
    if (!item) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    FSyncing = true;
    // In single choice, selecting an item first makes it current, so the choice and the current
    // row agree. Deselecting only clears the mark.
    if (!FMultiSelect && value) List(Widget())->setCurrentItem(item);
    item->setSelected(value);
    FSyncing = false;
}

int TListBox::SelCount() const {
    // A list of one choice has no count of selected items.
    if (!FMultiSelect) return -1;
    return int(List(Widget())->selectedItems().size());
}

void TListBox::SetStyle(TListBoxStyle value) {
    if (value == FStyle) return;
    FStyle = value;
    // Uniform sizes suit only the fixed owner-draw style; the variable style measures each item on
    // its own.
    List(Widget())->setUniformItemSizes(value == lbOwnerDrawFixed);
    List(Widget())->doItemsLayout();
}

int TListBox::ItemHeight() const {
    // Owner-draw styles use the stored height, and the standard style uses the height of the
    // control's font.
    if (FStyle != lbStandard) return FItemHeight;
    return QFontMetrics(ToolkitFont(*Font())).height();
}

void TListBox::SetItemHeight(int value) {
    // Zero and negative heights are ignored. A new height relays the rows only in the owner-draw
    // styles, which are the ones that use it.
    if (value <= 0 || value == FItemHeight) return;
    FItemHeight = value;
    if (FStyle != lbStandard) List(Widget())->doItemsLayout();
}

TCanvas* TListBox::Canvas() { return FItemBitmap->Canvas(); }

// Starts from FItemHeight, and only the variable style lets OnMeasureItem change it for this
// index.
int TListBox::MeasureItem(int index) {
    int height = FItemHeight;
    if (FStyle == lbOwnerDrawVariable) MeasureItem(index, height);
    return height;
}

void TListBox::MeasureItem(int index, int& height) {
    if (OnMeasureItem) Fire([&] { OnMeasureItem(this, index, height); });
}

TBitmap& TListBox::DrawItemImage(int index, const TRect& rect, TOwnerDrawState state) {
    // The bitmap is sized from the rect's right and bottom edges, so the item's rect coordinates
    // can be used on its canvas unchanged.
    EnsureItemBitmap(*FItemBitmap, rect.Right, rect.Bottom);
    // The disabled state is added here, so OnDrawItem sees it even when the delegate did not set
    // it.
    if (!Enabled()) state.Include(odDisabled);
    PrepareItemCanvas(*FItemBitmap->Canvas(), *Font(), Color(), state);
    Fire([&] { DrawItem(index, rect, state); });
    return *FItemBitmap;
}

// Without an OnDrawItem handler, the item's string is drawn with the default look on the shared
// canvas.
void TListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
    if (OnDrawItem)
        OnDrawItem(this, index, rect, state);
    else
        DefaultDrawItem(*Canvas(), rect, FItems->Get(index));
}

// The client area is the viewport, which excludes the frame and the scroll bars, so hit tests use
// the same coordinates as indexAt.
TRect TListBox::ClientRect() const {
    QWidget* viewport = List(Widget())->viewport();
    return Rect(0, 0, viewport->width(), viewport->height());
}

// Example: a point outside the viewport gives -1. A point inside but below the last row gives -1
// when existing is set, and Count() otherwise, which marks the place after the last item.
int TListBox::ItemAtPos(TPoint pos, bool existing) const {
    const TRect client = ClientRect();
    if (pos.X < client.Left || pos.Y < client.Top || pos.X >= client.Right ||
        pos.Y >= client.Bottom)
        return -1;
    QModelIndex index = List(Widget())->indexAt(QPoint(pos.X, pos.Y));
    if (index.isValid()) return index.row();
    return existing ? -1 : Count();
}

TRect TListBox::ItemRect(int index) const {
    QListWidget* list = List(Widget());
    QListWidgetItem* item = list->item(index);
    if (!item) return TRect{};
    QRect r = list->visualItemRect(item);
    return Rect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

int TListBox::TopIndex() const {
    // The row under the viewport's top-left corner. An empty list, or one with nothing there,
    // gives 0.
    QModelIndex index = List(Widget())->indexAt(QPoint(0, 0));
    return index.isValid() ? index.row() : 0;
}

void TListBox::SetTopIndex(int value) {
    QListWidget* list = List(Widget());
    // The value is clamped into the rows. With an empty list it clamps to 0, item(0) is null, and
    // nothing scrolls.
    QListWidgetItem* item = list->item(std::clamp(value, 0, std::max(list->count() - 1, 0)));
    if (item) list->scrollToItem(item, QAbstractItemView::PositionAtTop);
}
