/*
 * Menus are trees of TMenuItem nodes. A TPopupMenu owns a root item and, on each Popup, builds a
 * new toolkit menu from the visible part of the tree, linking each leaf action back to its item's
 * Click. A TShortCut packs a virtual key code in its low byte with Shift, Ctrl and Alt flag bits,
 * and becomes a toolkit key sequence by a search through VirtualKeyOf. Radio items under one
 * parent that share a GroupIndex uncheck one another. The popup component is tracked through a
 * free notification, so its reference is cleared when that control goes.
 */
#include "platform/ui/Menus.h"

#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <algorithm>
#include <map>

#include "platform/ui/Application.h"
#include "platform/ui/Control.h"
#include "platform/ui/ToolkitInput.h"

namespace {
// The toolkit key of a virtual key code: the first key that VirtualKeyOf maps to it.
int ToolkitKeyOf(int virtualKey) {
    // A shortcut of 0 has no key.
    if (virtualKey == 0) return 0;
    // Printable character keys are tried first, then a block of the toolkit's special keys
    // starting at Escape. A code that none of them maps to gives 0, which KeySequenceOf turns into
    // an empty sequence.
    for (int key = 0x20; key < 0x7F; ++key)
        if (VirtualKeyOf(key) == virtualKey) return key;
    for (int key = Qt::Key_Escape; key < Qt::Key_Escape + 0x100; ++key)
        if (VirtualKeyOf(key) == virtualKey) return key;
    return 0;
}

QKeySequence KeySequenceOf(TShortCut shortCut) {
    // Only the low byte holds the key; the modifiers are flag bits above it.
    int key = ToolkitKeyOf(shortCut & 0xFF);
    if (!key) return {};
    int modifiers = 0;
    if (shortCut & scShift) modifiers |= Qt::ShiftModifier;
    if (shortCut & scCtrl) modifiers |= Qt::ControlModifier;
    if (shortCut & scAlt) modifiers |= Qt::AltModifier;
    return QKeySequence(key | modifiers);
}
}  // namespace

TShortCut ShortCut(int key, TShiftState shift) {
    // Any bits of key above the low byte are dropped, since they would clash with the modifier
    // flags.
    TShortCut result = TShortCut(key & 0xFF);
    if (shift.Contains(ssShift)) result |= scShift;
    if (shift.Contains(ssCtrl)) result |= scCtrl;
    if (shift.Contains(ssAlt)) result |= scAlt;
    return result;
}

std::string ShortCutToText(TShortCut shortCut) {
    // The toolkit's portable text form of the sequence, or "" when the key has no toolkit key.
    return KeySequenceOf(shortCut).toString(QKeySequence::PortableText).toStdString();
}

// ---------------------------------------------------------------------------------------------
// TMenuItem

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
    // Each child freed by Clear takes itself out of FItems in its own destructor through Remove,
    // which is what lets the loop in Clear come to an end.
    Destroying();
    Clear();
    if (FParent) FParent->Remove(this);
}

void TMenuItem::SetChecked(bool value) {
    FChecked = value;
    // Only direct siblings are unchecked. Checking a non-radio item, or unchecking any item,
    // touches nothing else.
    if (!value || !FRadioItem || !FParent) return;
    for (TMenuItem* sibling : FParent->FItems)
        if (sibling != this && sibling->FRadioItem && sibling->FGroupIndex == FGroupIndex)
            sibling->FChecked = false;
}

void TMenuItem::Insert(int index, TMenuItem* item) {
    // Null, the item itself, and any of its ancestors are refused, so the tree can never form a
    // cycle.
    if (!item || item == this || item->Contains(this)) return;
    if (item->FParent) item->FParent->Remove(item);
    // The index is clamped, so -1 inserts at the front and a large value appends.
    index = std::clamp(index, 0, Count());
    FItems.insert(FItems.begin() + index, item);
    item->FParent = this;
}

void TMenuItem::Remove(TMenuItem* item) {
    auto it = std::find(FItems.begin(), FItems.end(), item);
    if (it == FItems.end()) return;
    FItems.erase(it);
    item->FParent = nullptr;
}

void TMenuItem::Delete(int index) { TObject::Free(Items(index)); }

void TMenuItem::Clear() {
    while (!FItems.empty()) TObject::Free(FItems.back());
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : int(it - FItems.begin());
}

int TMenuItem::MenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }

// The index counts positions after removal. Example: with four items, moving item 0 to index 3
// places it last.
void TMenuItem::SetMenuIndex(int value) {
    if (!FParent) return;
    TMenuItem* parent = FParent;
    parent->Remove(this);
    parent->Insert(value, this);
}

bool TMenuItem::Contains(const TMenuItem* item) const {
    if (item == this) return true;
    return std::any_of(FItems.begin(), FItems.end(),
                       [item](const TMenuItem* i) { return i->Contains(item); });
}

TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut) {
    if (!FEnabled || !FVisible) return nullptr;
    // Only leaf items match. A disabled or hidden item hides its whole subtree from the search.
    if (FShortCut == shortCut && FItems.empty()) return this;
    for (TMenuItem* item : FItems)
        if (TMenuItem* found = item->FindShortCut(shortCut)) return found;
    return nullptr;
}

void TMenuItem::Click() {
    if (!FEnabled) return;
    // With AutoCheck, a radio item always becomes checked, and any other item toggles.
    if (FAutoCheck) SetChecked(FRadioItem || !FChecked);
    if (OnClick) DispatchEvent([this] { OnClick(this); });
}

// ---------------------------------------------------------------------------------------------
// TPopupMenu

TPopupMenu::TPopupMenu(TComponent* owner)
    : TComponent(owner), FItems(std::make_unique<TMenuItem>(nullptr)) {}

TPopupMenu::~TPopupMenu() {
    Destroying();
    // A menu that was never shown has nothing to tear down.
    if (!FMenu) return;
    // The menu may be the one whose item is being chosen: it goes when the toolkit is done
    // with it, and nothing chosen in it reaches the freed items.
    FMenu->hide();
    // The trigger connections capture this, so they are cut before the menu outlives this object.
    for (QAction* action : FMenu->findChildren<QAction*>())
        QObject::disconnect(action, nullptr, nullptr, nullptr);
    FMenu->deleteLater();
}

void TPopupMenu::SetPopupComponent(TControl* value) {
    // One free notification link serves this reference and the control's own to its menu: it
    // stays while the control still has this menu, which then hears of the menu's end.
    if (FPopupComponent && FPopupComponent->PopupMenu() != this)
        FPopupComponent->RemoveFreeNotification(this);
    FPopupComponent = value;
    // The control will call Notification when it goes, which clears FPopupComponent.
    if (value) value->FreeNotification(this);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove && component == FPopupComponent) FPopupComponent = nullptr;
    TComponent::Notification(component, operation);
}

void TPopupMenu::Build(QMenu* menu, TMenuItem* parent) {
    // One action group for each group index, per menu level, makes the toolkit keep its radio
    // items exclusive in the same way SetChecked does.
    std::map<int, QActionGroup*> radioGroups;
    for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem* item = parent->Items(i);
        if (!item->Visible()) continue;
        if (item->IsLine()) {
            menu->addSeparator();
            continue;
        }
        QString caption = QString::fromStdString(item->Caption());
        if (item->Count() > 0) {
            QMenu* sub = menu->addMenu(caption);
            sub->setEnabled(item->Enabled());
            Build(sub, item);
            continue;
        }
        QAction* action = menu->addAction(caption);
        action->setEnabled(item->Enabled());
        action->setShortcut(KeySequenceOf(item->ShortCut()));
        // An item that is neither checked, radio nor auto-check shows no check box at all.
        action->setCheckable(item->Checked() || item->RadioItem() || item->AutoCheck());
        action->setChecked(item->Checked());
        if (item->RadioItem()) {
            QActionGroup*& group = radioGroups[item->GroupIndex()];
            if (!group) group = new QActionGroup(menu);
            group->addAction(action);
        }
        // The item may have left the tree (or been freed) while the menu showed.
        QObject::connect(action, &QAction::triggered, [this, item] {
            if (FItems->Contains(item)) item->Click();
        });
    }
}

void TPopupMenu::Popup(int x, int y) {
    // OnPopup runs before the build, so changes it makes to the items appear in this showing.
    if (OnPopup) DispatchEvent([this] { OnPopup(this); });
    if (FMenu) {
        FMenu->hide();
        // The previous menu may still be handling events, so it is deleted later rather than at
        // once.
        FMenu->deleteLater();
    }
    FMenu = new QMenu;
    // The menu is kept after it closes, so Showing and the next Popup can still refer to it.
    FMenu->setAttribute(Qt::WA_DeleteOnClose, false);
    Build(FMenu, FItems.get());
    FMenu->popup(QPoint(x, y));
}

bool TPopupMenu::Showing() const { return FMenu && FMenu->isVisible(); }

bool TPopupMenu::IsShortCut(int key, TShiftState shift) {
    TMenuItem* item = FItems->FindShortCut(ShortCut(key, shift));
    // The root is never clicked: with no items it could itself be the matching leaf. A true result
    // means the key was used.
    if (!item || item == FItems.get()) return false;
    item->Click();
    return true;
}
