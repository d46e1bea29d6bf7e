/*
 * Builds editor controls in code with the sizes and settings each page repeats, and ties a label
 * with an access key to the control made after it. MakeControl, which the makers here use, calls
 * TakeWaitingLabel for windowed controls. TakeWaitingLabel looks back through the parent's
 * controls for the last label. HasAccessKey and IsLabelTarget decide whether that label is waiting
 * and whether the new control may take it. EnterKeyFinishesEdit stands apart: it turns Enter into
 * the edit's exit and enter handlers.
 */
#include "chart/editors/forms/EditorControls.h"

#include "platform/rtl/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SpinEdit.h"
#include "platform/ui/TrackBar.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/UpDown.h"

// Owner, not pages, owns and frees the sheet; SetPageControl makes it a page of pages.
TTabSheet* MakeTabSheet(TComponent* owner, TPageControl* pages, const std::string& caption) {
    TTabSheet* sheet = new TTabSheet(owner);
    sheet->SetPageControl(pages);
    sheet->SetCaption(caption);
    return sheet;
}

namespace {

// A single '&' followed by another character marks the access key, and "&&" is skipped as a
// literal ampersand. So "&Size" gives true and "Fish && Chips" gives false. A trailing lone '&'
// has no character to mark, so it gives false too.
bool HasAccessKey(const std::string& caption) {
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (i + 1 < caption.size() && caption[i + 1] != '&') return true;
        ++i;  // "&&" shows an ampersand
    }
    return false;
}

// A control a label's access key focuses: one the user types into or picks from, or presses.
// Containers and the arrows of an up-down are passed over.
bool IsLabelTarget(const TWinControl* control) {
    return dynamic_cast<const TEdit*>(control) || dynamic_cast<const TMemo*>(control) ||
           dynamic_cast<const TComboBox*>(control) || dynamic_cast<const TListBox*>(control) ||
           dynamic_cast<const TCheckListBox*>(control) || dynamic_cast<const TTrackBar*>(control) ||
           dynamic_cast<const TScrollBar*>(control) || dynamic_cast<const TSpinEdit*>(control) ||
           dynamic_cast<const TCustomGrid*>(control) || dynamic_cast<const TTreeView*>(control) ||
           dynamic_cast<const TButton*>(control);
}

}  // namespace

// Walks the parent's controls from the newest back, skipping control itself. The first label met
// stops the walk, and it takes control only when it has no focus control yet and has an access
// key. A label target met before any label means another control came between, so the walk stops
// there. Controls that are not targets, such as an up-down's arrows, are stepped over.
void TakeWaitingLabel(TWinControl* parent, TWinControl* control) {
    if (!parent || !IsLabelTarget(control)) return;
    for (int i = parent->ControlCount() - 1; i >= 0; --i) {
        TControl* before = parent->Controls(i);
        if (before == control) continue;
        if (auto* label = dynamic_cast<TLabel*>(before)) {
            if (!label->FocusControl() && HasAccessKey(label->Caption()))
                label->SetFocusControl(control);
            return;
        }
        if (auto* win = dynamic_cast<TWinControl*>(before); win && IsLabelTarget(win)) return;
    }
}

TLabel* MakeLabel(TWinControl* parent, int left, int top, const std::string& caption) {
    TLabel* label = MakeControl<TLabel>(parent);
    label->SetLeft(left);
    label->SetTop(top);
    label->SetCaption(caption);
    return label;
}

TCheckBox* MakeCheckBox(TWinControl* parent, int left, int top, int width,
                        const std::string& caption) {
    TCheckBox* box = MakeControl<TCheckBox>(parent, left, top, width, 19);
    box->SetCaption(caption);
    return box;
}

TButton* MakePushButton(TWinControl* parent, int left, int top, int width,
                        const std::string& caption) {
    TButton* button = MakeControl<TButton>(parent, left, top, width, 25);
    button->SetCaption(caption);
    return button;
}

TComboBox* MakeComboBox(TWinControl* parent, int left, int top, int width,
                        std::initializer_list<const char*> items, bool editable) {
    TComboBox* combo = MakeControl<TComboBox>(parent, left, top, width, 23);
    combo->SetStyle(editable ? csDropDown : csDropDownList);
    for (const char* item : items) combo->Items()->Add(item);
    return combo;
}

TUpDownEdit MakeUpDownEdit(TWinControl* parent, int left, int top, int width, int min, int max,
                           int increment) {
    TEdit* edit = MakeControl<TEdit>(parent, left, top, width, 23);
    // The up-down sits just right of the edit, 17 wide and as high as the edit. It is no label
    // target, so the label before the edit stays with the edit.
    TUpDown* upDown = MakeControl<TUpDown>(parent, left + width, top, 17, 23);
    upDown->SetMin(min);
    upDown->SetMax(max);
    upDown->SetIncrement(increment);
    upDown->SetAssociate(edit);
    return {edit, upDown};
}

void EnterKeyFinishesEdit(TWinControl* edit) {
    // Replaces any OnKeyDown set before. OnExit and OnEnter are read when Enter arrives, so
    // handlers assigned later still run.
    edit->OnKeyDown = [edit](TObject*, int& key, TShiftState) {
        if (key != VK_RETURN) return;
        if (edit->OnExit) edit->OnExit(edit);
        if (edit->OnEnter) edit->OnEnter(edit);
    };
}
