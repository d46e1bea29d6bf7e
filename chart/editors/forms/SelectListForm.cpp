/*
 * Builds the select-list panel in code and wires its buttons and double-clicks to moves between
 * FromList and ToList. Every move ends in Changed, which refreshes the buttons through
 * UpdateButtons and then fires OnChange. The up and down buttons only reorder ToList's current
 * line. DoShow refreshes the buttons before showing and puts the focus on the list that has items
 * to move.
 */
#include "chart/editors/forms/SelectListForm.h"

#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/SpeedButton.h"

namespace {

// Both lists share this layout: a label at y 4 over a 130 by 180 multi-select box at y 22. Only
// the left edge differs, 4 and 176.
TListBox* MakeList(TSelectListForm* form, int left, const char* caption, const char* hint) {
    MakeLabel(form, left, 4, caption);
    TListBox* list = MakeControl<TListBox>(form, left, 22, 130, 180);
    // The lists take the height the form is given, so that they end inside a short host.
    list->SetAnchors({akLeft, akTop, akBottom});
    list->SetMultiSelect(true);
    list->SetHint(hint);
    list->SetShowHint(true);
    return list;
}

}  // namespace

TSelectListForm::TSelectListForm(TComponent* owner) : TForm(owner) {
    SetBorderStyle(bsNone);
    SetBounds(0, 0, 340, 210);
    FromList = MakeList(this, 4, "A&vailable:", "Items that can be chosen");
    ToList = MakeList(this, 176, "&Selected: ", "Items chosen, in their order");
    BRightOne = MakePushButton(this, 138, 22, 34, ">");
    BRightAll = MakePushButton(this, 138, 48, 34, ">>");
    BLeftOne = MakePushButton(this, 138, 76, 34, "<");
    BLeftAll = MakePushButton(this, 138, 101, 34, "<<");
    BMoveUP = MakeControl<TSpeedButton>(this, 310, 40, 24, 24);
    BMoveDown = MakeControl<TSpeedButton>(this, 310, 70, 24, 24);
    // LoadArrowBitmaps leaves a bitmap empty when its resource is missing, so that button shows no
    // glyph.
    TBitmap up, down;
    LoadArrowBitmaps(up, down);
    BMoveUP->SetGlyph(&up);
    BMoveDown->SetGlyph(&down);

    BRightOne->OnClick = [this](TObject*) { RightOne(); };
    BLeftOne->OnClick = [this](TObject*) {
        MoveSelectedItems(*ToList, *FromList);
        Changed();
    };
    BRightAll->OnClick = [this](TObject*) {
        MoveAllItems(*FromList->Items(), *ToList->Items());
        Changed();
    };
    BLeftAll->OnClick = [this](TObject*) {
        MoveAllItems(*ToList->Items(), *FromList->Items());
        Changed();
    };
    BMoveUP->OnClick = [this](TObject*) { MoveLine(-1); };
    BMoveDown->OnClick = [this](TObject*) { MoveLine(1); };
    FromList->OnDblClick = [this](TObject*) {
        RightOne();
        // Moved items are appended in order, so ToList's last line is the item just moved, or the
        // last of several.
        ToList->SetItemIndex(ToList->Count() - 1);
        // The moves may now follow the line just selected.
        UpdateButtons();
    };
    // Reuses BLeftOne's handler, so Changed also runs for a double-click.
    ToList->OnDblClick = [this](TObject*) { BLeftOne->OnClick(BLeftOne); };
    FromList->OnClick = [this](TObject*) { UpdateButtons(); };
    ToList->OnClick = [this](TObject*) { UpdateButtons(); };
    DoCreate();
    SetAlign(alClient);
}

void TSelectListForm::UpdateButtons() {
    // As the panel is freed the focus leaves a list for the other, whose change of line comes
    // here when the buttons may be gone.
    if (ComponentState().Contains(csDestroying)) return;
    BRightOne->SetEnabled(FromList->Count() > 0);
    BRightAll->SetEnabled(FromList->Count() > 0);
    BLeftOne->SetEnabled(ToList->Count() > 0);
    BLeftAll->SetEnabled(ToList->Count() > 0);
    const int line = ToList->ItemIndex();
    BMoveUP->SetEnabled(line > 0);
    BMoveDown->SetEnabled(line >= 0 && line < ToList->Count() - 1);
}

void TSelectListForm::RightOne() {
    MoveSelectedItems(*FromList, *ToList);
    // Once FromList is empty, the focus goes to the list that still has items.
    if (FromList->Count() == 0) ToList->SetFocus();
    Changed();
}

void TSelectListForm::MoveLine(int delta) {
    const int line = ToList->ItemIndex();
    const int other = line + delta;
    if (line < 0 || other < 0 || other >= ToList->Count()) return;
    TStrings& items = *ToList->Items();
    const std::string text = items.Strings(line);
    TObject* object = items.Objects(line);
    items.Delete(line);
    items.InsertObject(other, text, object);
    ToList->SetItemIndex(other);
    ToList->SetFocus();
    Changed();
}

void TSelectListForm::Changed() {
    UpdateButtons();
    if (OnChange) OnChange(this);
}

void TSelectListForm::DoShow() {
    UpdateButtons();
    TForm::DoShow();
    if (FromList->Count() > 0)
        FromList->SetFocus();
    else
        ToList->SetFocus();
}
