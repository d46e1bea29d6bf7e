// The grid's in-place editor: a line edit over the current cell (see Grid.h for the protocol).
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/graphics/FontEngine.h"
#include "platform/rtl/Cp1252.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ToolkitInput.h"

// Gives the editor's keys to the grid first and tells the grid when the focus leaves them both.
class TCustomGrid::TEditorFilter : public QObject {
public:
    // The filter is parented to the editor, so it is deleted together with the editor.
    TEditorFilter(TCustomGrid* grid, QObject* parent) : QObject(parent), FGrid(grid) {}
    bool eventFilter(QObject*, QEvent* event) override {
        // While the grid is being destroyed, every event goes to the editor unfiltered.
        if (FGrid->ComponentState().Contains(csDestroying)) return false;
        if (event->type() == QEvent::KeyPress) {
            bool handled = false;
            FGrid->Fire([&] { handled = FGrid->EditorKey(static_cast<QKeyEvent*>(event)); });
            // True consumes the key, so the editor never sees it.
            return handled;
        }
        if (event->type() == QEvent::FocusOut) {
            auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus moving to another window or to a popup is not an exit. Neither is focus coming
            // back to the grid itself, as HideEditor does.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                QApplication::focusWidget() != FGrid->Widget())
                FGrid->DoExit();
        }
        // Focus events are still delivered to the editor itself.
        return false;
    }

private:
    TCustomGrid* FGrid;
};

bool TCustomGrid::CanEditShow() const {
    // Only scrolling cells can be edited. For example, with FixedCols 1 and the current column 0,
    // no editor opens.
    return FOptions.Contains(goEditing) && !FOptions.Contains(goRowSelect) &&
           FCurrent.X >= FFixedCols && FCurrent.Y >= FFixedRows;
}

// These default hooks accept every key, open with empty text and discard edits. A subclass must
// override GetEditText and SetEditText to keep any text.
bool TCustomGrid::CanEditAcceptKey(char) const { return true; }
std::string TCustomGrid::GetEditText(int, int) { return {}; }
void TCustomGrid::SetEditText(int, int, const std::string&) {}

void TCustomGrid::EnsureEditor() {
    if (FEditor) return;
    // The editor is created on first use as a child of the grid's widget and stays hidden until
    // ShowEditor places it.
    FEditor = new QLineEdit(Widget());
    FEditor->setFrame(false);
    FEditor->hide();
    FEditor->installEventFilter(new TEditorFilter(this, FEditor));
    // textEdited fires only for the user's changes, not for setText. ShowEditorChar therefore
    // reports its own change itself.
    QObject::connect(FEditor, &QLineEdit::textEdited,
                     [this](const QString&) { Fire([this] { EditorTextEdited(); }); });
}

void TCustomGrid::SetEditorMode(bool value) {
    if (value)
        ShowEditor();
    else
        HideEditor();
}

std::string TCustomGrid::InplaceEditorText() const {
    // Empty whenever the editor is closed.
    return FEditor && FEditorMode ? FEditor->text().toStdString() : std::string();
}

void TCustomGrid::ShowEditor() {
    if (!CanEditShow()) return;
    EnsureEditor();
    FEditorMode = true;
    // If the editor is already open on this cell, the text the user has typed is kept rather than
    // reloaded.
    if (FEditorCell == FCurrent && FEditor->isVisibleTo(Widget())) return;
    FEditorCell = FCurrent;
    // The text is saved so that Esc can put it back.
    FEditorOpenText = GetEditText(FCurrent.X, FCurrent.Y);
    FEditor->setFont(ToolkitFont(*Font()));
    FEditor->setText(QString::fromStdString(FEditorOpenText));
    FEditor->selectAll();
    PlaceEditor();
    FEditor->show();
    FEditor->setFocus(Qt::OtherFocusReason);
}

void TCustomGrid::HideEditor() {
    FEditorMode = false;
    // FEditorCell.X below 0 marks an editor that is not open. FEditorMode is cleared even then.
    if (!FEditor || FEditorCell.X < 0) return;
    TGridCoord cell = FEditorCell;
    // The cell is cleared before SetEditText runs, so an edit notice arriving during the hide
    // finds no open editor.
    FEditorCell = {-1, -1};
    bool hadFocus = FEditor->hasFocus();
    std::string text = FEditor->text().toStdString();
    FEditor->hide();
    if (hadFocus) {
        // Focus is handed back to the grid so keys keep reaching it. FRefocusing makes
        // ToolkitEvent treat the resulting FocusIn as no new entry.
        FRefocusing = true;
        Widget()->setFocus(Qt::OtherFocusReason);
        FRefocusing = false;
    }
    Invalidate();
    // The subclass gets the final text only after the editor is hidden and the grid repaint is
    // queued.
    SetEditText(cell.X, cell.Y, text);
}

void TCustomGrid::ShowEditorChar(char key) {
    ShowEditor();
    // When CanEditShow refuses, the typed character is dropped.
    if (!FEditorMode) return;
    // Backspace empties the cell. Any other character, taken as CP1252, replaces the whole text.
    FEditor->setText(key == '\b' ? QString()
                                 : QString::fromStdString(Cp1252ToUtf8(std::string(1, key))));
    EditorTextEdited();
}

void TCustomGrid::PlaceEditor() {
    if (!FEditor || FEditorCell.X < 0) return;
    TRect r = CellRect(FEditorCell.X, FEditorCell.Y);
    FEditor->setGeometry(r.Left, r.Top, r.Width(), r.Height());
    // A cell scrolled out of view gives an empty rectangle. The editor is hidden then but stays
    // open on its cell.
    FEditor->setVisible(!r.IsEmpty());
}

void TCustomGrid::EditorTextEdited() {
    if (FEditorCell.X < 0) return;
    SetEditText(FEditorCell.X, FEditorCell.Y, FEditor->text().toStdString());
}

// True when the key is taken (by the grid, or refused).
bool TCustomGrid::EditorKey(QKeyEvent* event) {
    // Keys with no virtual key give 0 and go straight to the character check below.
    int key = VirtualKeyOf(event->key());
    TShiftState shift = ShiftStateOf(int(event->modifiers()), 0);
    if (key) {
        // A selection counts as neither start nor end. For example, with "abc" and the cursor at 3
        // with nothing selected, Right goes to the grid; with all of the text selected, it stays
        // in the editor.
        bool atStart = !FEditor->hasSelectedText() && FEditor->cursorPosition() == 0;
        bool atEnd =
            !FEditor->hasSelectedText() && FEditor->cursorPosition() == int(FEditor->text().size());
        bool toGrid = false;
        switch (key) {
            case VK_UP:
            case VK_DOWN:
            case VK_PRIOR:
            case VK_NEXT:
            case VK_ESCAPE:
            case VK_TAB:
                toGrid = true;
                break;
            case VK_LEFT:
            case VK_HOME:
                toGrid = atStart;
                break;
            case VK_RIGHT:
            case VK_END:
                toGrid = atEnd;
                break;
            default:
                break;
        }
        if (toGrid) {
            KeyDown(key, shift);
            return true;
        }
        if (OnKeyDown) OnKeyDown(this, key, shift);
        // OnKeyDown can set the key to 0 to swallow it.
        if (key == 0) return true;
    }
    if (char c = 0; KeyPressCharOf(event->text(), c)) {
        KeyPress(c);
        if (c == 0) return true;
        // Control characters other than backspace are not typing, so a shortcut such as Ctrl+C
        // still reaches the editor even when editing is refused.
        bool typing = static_cast<unsigned char>(c) >= 32 || c == '\b';
        if (typing && (!CanEditModify() || !CanEditAcceptKey(c))) return true;
    }
    // False lets the editor act on the key itself.
    return false;
}

bool TCustomGrid::ToolkitEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // The editor's keys that it leaves come up here: the editor's filter had them.
            if (FEditor && FEditor->hasFocus()) return true;
            break;
        case QEvent::FocusOut:
            // The focus going to the editor stays within the grid.
            if (FEditor && QApplication::focusWidget() == FEditor) {
                Invalidate();
                return false;
            }
            break;
        case QEvent::FocusIn:
            Invalidate();
            // The refocus that HideEditor performs is repainted but not passed on.
            if (FRefocusing) return false;
            break;
        default:
            break;
    }
    return TCustomControl::ToolkitEvent(event);
}
