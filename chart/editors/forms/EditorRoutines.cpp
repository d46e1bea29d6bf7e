/*
 * Helpers the editor forms share: making, centring and scaling dialogs, asking for confirmation,
 * and naming and drawing cursors. Others embed an editor form in a sheet or scroll box and move
 * items between lists. A dialog made by CreateEditorDialog is owned by the form that holds the
 * control it comes from. An embedded form loses its border, is tagged with what it edits, is shown
 * while its parent is made visible, then shrinks to its content.
 */
#include "chart/editors/forms/EditorRoutines.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "chart/editors/dialogs/FormatPattern.h"
#include "chart/foundation/ResourceRoutines.h"
#include "platform/classes/Cursors.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/ResourceBitmap.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Control.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/SizeConstraints.h"

void AddValueFormatPresets(TStrings& list) {
    for (const std::string& format : ValueFormatPresets()) list.Add(format);
}

void CenterEditorForm(TForm& form) {
    form.SetPosition(form.Owner() ? poOwnerFormCenter : poScreenCenter);
}

// Returns the topmost parent when that is a form, else control itself. A null control gives null,
// so a dialog made from it has no owner and is centred on the screen.
TControl* OwnerFormOf(TControl* control) {
    if (!control) return nullptr;
    TControl* top = control;
    while (top->Parent()) top = top->Parent();
    return dynamic_cast<TForm*>(top) ? top : control;
}

void ShapeEditorDialog(TForm& form) {
    form.SetAlign(alNone);
    CenterEditorForm(form);
    form.SetBorderStyle(bsDialog);
}

// formClass must name a TForm class, because the result is cast without a check.
TForm* CreateEditorDialog(const TClassInfo& formClass, TControl* control) {
    auto* form = static_cast<TForm*>(formClass.Create(OwnerFormOf(control)));
    ShapeEditorDialog(*form);
    return form;
}

void ScaleToParentForm(TForm&) {}

namespace {

// Every control on parent, parents before their children, with its bounds as laid out now.
void CollectBounds(TWinControl& parent, std::vector<std::pair<TControl*, TRect>>& out) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* c = parent.Controls(i);
        out.emplace_back(
            c, TRect{c->Left(), c->Top(), c->Left() + c->Width(), c->Top() + c->Height()});
        if (auto* win = dynamic_cast<TWinControl*>(c)) CollectBounds(*win, out);
    }
}

}  // namespace

// Scales the form's font and every control's bounds by multiply/divide; equal values or a zero
// divisor leave the form untouched. Bounds are read before anything changes, so each is scaled
// from the layout as it was. At 120/96, a control at Left 80 with Width 60 goes to 100 and 75, and
// a font of 8 becomes 10.
void ScaleFormBy(TForm& form, int multiply, int divide) {
    if (multiply == divide || divide == 0) return;
    const int clientWidth = form.ClientWidth(), clientHeight = form.ClientHeight();
    std::vector<std::pair<TControl*, TRect>> laidOut;
    CollectBounds(form, laidOut);
    form.Font()->SetSize(MulDiv(form.Font()->Size(), multiply, divide));
    // The form takes its new size first: resizing moves the controls anchored to its right and
    // bottom edges, which the scaled bounds set next put back, so that a button anchored right
    // is not moved twice (scaled, then pushed by the form's growth) past the dialog's edge.
    form.SetBounds(form.Left(), form.Top(),
                   form.Width() + MulDiv(clientWidth, multiply, divide) - clientWidth,
                   form.Height() + MulDiv(clientHeight, multiply, divide) - clientHeight);
    for (const auto& [c, r] : laidOut) {
        c->SetBounds(MulDiv(r.Left, multiply, divide), MulDiv(r.Top, multiply, divide),
                     MulDiv(r.Width(), multiply, divide), MulDiv(r.Height(), multiply, divide));
        // Only a control with a font of its own is scaled here; one with ParentFont follows the
        // form's font, which is already scaled.
        if (!c->ParentFont()) c->Font()->SetSize(MulDiv(c->Font()->Size(), multiply, divide));
    }
}

bool ConfirmDialog(const std::string& message, TControl* control) {
    // Whatever cursor the screen shows is reset to the default while the question waits.
    Screen()->SetCursor(crDefault);
    const TMsgDlgButtons buttons{mbYes, mbNo};
    if (!control) return MessageDlg(message, mtConfirmation, buttons) == mrYes;
    // The box opens 20 right of and 30 below the control's top-left corner on screen. Only Yes
    // gives true.
    const TPoint origin = control->ClientToScreen(TPoint{0, 0});
    return MessageDlgPos(message, mtConfirmation, buttons, origin.X + 20, origin.Y + 30) == mrYes;
}

bool ConfirmDelete(const std::string& name, TControl* control) {
    return ConfirmDialog(Format("Delete %s ?", {name}), control);
}

// "TeeHand" is a cursor of its own. Any other name is looked up with "cr" put before it, so
// "Cross" is looked for as "crCross". An unknown name gives defaultCursor.
int NameToCursor(int defaultCursor, const std::string& name) {
    if (name == "TeeHand") return crTeeHand;
    int64_t cursor = 0;
    return IdentToCursor("cr" + name, cursor) ? static_cast<int>(cursor) : defaultCursor;
}

namespace {
std::string CursorName(const std::string& ident) {
    return ident.compare(0, 2, "cr") == 0 ? ident.substr(2) : ident;
}
}  // namespace

// Lists every known cursor without its "cr" prefix, adds "TeeHand" last, and selects the entry for
// cursor. A cursor with no name, or whose name is not listed, leaves nothing selected (-1).
void FillCursorCombo(TComboBox& combo, int cursor) {
    TStrings& items = *combo.Items();
    items.BeginUpdate();
    items.Clear();
    GetCursorValues([&items](const std::string& ident) { items.Add(CursorName(ident)); });
    items.Add("TeeHand");
    items.EndUpdate();
    std::string ident;
    if (cursor == crTeeHand)
        combo.SetItemIndex(items.Count() - 1);
    else
        combo.SetItemIndex(CursorToIdent(cursor, ident) ? items.IndexOf(CursorName(ident)) : -1);
}

// When the screen cannot draw the cursor, the picture is emptied rather than left showing an
// earlier one.
void CursorToPicture(int cursor, TPicture& picture) {
    TBitmap bitmap;
    if (Screen()->DrawCursor(cursor, bitmap))
        picture.SetBitmap(&bitmap);
    else
        picture.SetGraphic(nullptr);
}

namespace {

// An embedded form keeps no more than what it shows (its controls and a margin of 4), so that a
// form designed larger than its content does not reach past a smaller sheet. A form whose
// controls align to it already takes the place it is given.
void FitFormToContent(TForm& form) {
    int right = 0, bottom = 0;
    for (int i = 0; i < form.ControlCount(); ++i) {
        const TControl* c = form.Controls(i);
        if (!c->Visible()) continue;
        if (c->Align() != alNone) return;
        right = std::max(right, c->Left() + c->Width());
        bottom = std::max(bottom, c->Top() + c->Height());
    }
    // With no visible control, or none reaching past the origin, the form keeps its size.
    if (right == 0 || bottom == 0) return;
    // The form only shrinks. A client of 400 by 300 whose controls reach 200 by 150 becomes 204 by
    // 154, and the border around the client area is added back.
    const int width = std::min(form.ClientWidth(), right + 4);
    const int height = std::min(form.ClientHeight(), bottom + 4);
    form.SetBounds(form.Left(), form.Top(), form.Width() - form.ClientWidth() + width,
                   form.Height() - form.ClientHeight() + height);
}

}  // namespace

void EmbedTaggedEditorForm(TForm& form, TWinControl& parent, TObject* edited) {
    form.SetParentColor(true);
    form.SetPosition(poDesigned);
    form.SetBorderStyle(bsNone);
    form.SetBorderIcons({});
    form.SetTagObject(edited);
    form.SetParent(&parent);
    // Shown inside a hidden sheet the page would not load; the sheet is shown meanwhile.
    const bool wasVisible = parent.Visible();
    parent.SetVisible(true);
    form.SetLeft(4);
    // Top is half the height difference, capped at 4. A parent 300 high with a form of 296 gives
    // 2; a parent 100 high with a form of 300 gives 100, capped to 4.
    form.SetTop(std::min(4, std::abs(parent.ClientHeight() - form.ClientHeight()) / 2));
    ScaleToParentForm(form);
    form.Show();
    if (form.Align() == alNone) {
        // Fitting changed the form's height, so its top is worked out again.
        FitFormToContent(form);
        form.SetTop(std::min(4, std::abs(parent.ClientHeight() - form.ClientHeight()) / 2));
    }
    parent.SetVisible(wasVisible);
}

void EmbedScrolledEditorForm(TForm& form, TScrollBox& box) {
    // The designed size becomes the least size, so client alignment cannot squeeze the form below
    // it in a smaller box.
    form.Constraints()->SetMinWidth(form.Width());
    form.Constraints()->SetMinHeight(form.Height());
    form.SetAlign(alClient);
    EmbedEditorForm(form, box);
}

// Compares object pointers: the first match wins, and no match gives -1.
int IndexOfItemObject(const TStrings& items, const TObject* object) {
    for (int i = 0; i < items.Count(); ++i)
        if (items.Objects(i) == object) return i;
    return -1;
}

void SetControlsVisible(bool visible, std::initializer_list<TControl*> controls) {
    for (TControl* control : controls) control->SetVisible(visible);
}

void LoadArrowBitmaps(TBitmap& up, TBitmap& down) {
    LoadResourceBitmap(up, "TeeArrowUp");
    LoadResourceBitmap(down, "TeeArrowDown");
}

void MoveSelectedItems(TListBox& source, TListBox& target) {
    TStrings& from = *source.Items();
    std::vector<int> selected;
    for (int i = 0; i < from.Count(); ++i)
        if (source.Selected(i)) {
            selected.push_back(i);
            target.Items()->AddObject(from.Strings(i), from.Objects(i));
        }
    // Deleting from the end keeps the indexes of the selected items still to delete.
    for (auto i = selected.rbegin(); i != selected.rend(); ++i) from.Delete(*i);
}

void MoveAllItems(TStrings& source, TStrings& target) {
    // Each string goes over with its object, and source is emptied only after all have been
    // copied.
    for (int i = 0; i < source.Count(); ++i) target.AddObject(source.Strings(i), source.Objects(i));
    source.Clear();
}
