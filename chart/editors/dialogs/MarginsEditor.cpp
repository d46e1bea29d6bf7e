/*
 * Builds the margins editor: a units radio group and four up-down edits. Each is bound to the
 * TMargins found in the form's tag object, and that tag is looked up again on every load rather
 * than stored. LoadMargins sets the tag and reloads the controls, and DoShow reloads them before
 * the form hook and the base show. EditedFreed clears the tag, so later reads find no margins.
 */
#include "chart/editors/dialogs/MarginsEditor.h"

#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/series/ShapeMargins.h"
#include "chart/foundation/EditorHooks.h"
#include "platform/ui/Edit.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/UpDown.h"

namespace {

constexpr int MarginLimit = 32000;

// Item 0 maps to percent of font, item 1 to percent of size, and any other item to pixels.
// ItemOfUnits below is the inverse, so any other unit shows as the pixels item.
TMarginUnits UnitsOfItem(int item) {
    return item == 0 ? maPercentFont : item == 1 ? maPercentSize : maPixels;
}

int ItemOfUnits(TMarginUnits units) {
    return units == maPercentFont ? 0 : units == maPercentSize ? 1 : 2;
}

}  // namespace

TMarginsEditor::TMarginsEditor(TComponent* owner) : TEditorForm(owner) {
    SetCaption("MarginsEditor");
    SetBounds(0, 0, 260, 150);
    RGUnits = MakeControl<TRadioGroup>(this, 8, 8, 110, 100);
    RGUnits->SetCaption("&Units:");
    for (const char* item : {"Percent &Font", "P&ercent Size", "P&ixels"})
        RGUnits->Items()->Add(item);
    // The bindings call this lambda each time instead of holding a pointer, so a later LoadMargins
    // or a cleared tag takes effect without rebinding.
    const auto margins = [this] { return Margins(); };
    BindRadioGroup(
        *this, RGUnits, margins, [](const TMargins& m) { return ItemOfUnits(m.Units()); },
        [](TMargins& m, int item) { m.SetUnits(UnitsOfItem(item)); });
    const char* captions[4] = {"&Left:", "&Top:", "&Right:", "&Bottom:"};
    // The getter and setter tables follow the captions' order, so one loop can build every row.
    // Each row sits 26 pixels below the one before, so Bottom's edit is at top 8 + 3*26 = 86.
    int (TMargins::*const get[4])() const = {&TMargins::Left, &TMargins::Top, &TMargins::Right,
                                             &TMargins::Bottom};
    void (TMargins::*const set[4])(int) = {&TMargins::SetLeft, &TMargins::SetTop,
                                           &TMargins::SetRight, &TMargins::SetBottom};
    TUpDownEdit edits[4];
    for (int i = 0; i < 4; ++i) {
        MakeLabel(this, 130, 12 + 26 * i, captions[i]);
        edits[i] = MakeUpDownEdit(this, 180, 8 + 26 * i, 60, -MarginLimit, MarginLimit);
        // Only while the user can see the form: building it gives the edits their first texts.
        BindUpDownEdit(*this, edits[i], margins, get[i], set[i], {.OnlyWhileShowing = true});
    }
    ELeft = edits[0].Edit;
    UDLeft = edits[0].UpDown;
    ETop = edits[1].Edit;
    UDTop = edits[1].UpDown;
    ERight = edits[2].Edit;
    UDRight = edits[2].UpDown;
    EBottom = edits[3].Edit;
    UDBottom = edits[3].UpDown;
    DoCreate();
}

// The dynamic_cast gives null when the tag is missing or is not a TMargins.
TMargins* TMarginsEditor::Margins() const { return dynamic_cast<TMargins*>(TagObject()); }

void TMarginsEditor::LoadMargins(TMargins* margins) {
    SetTagObject(margins);
    // The controls show the margins; a margin past the edits' range stays as it is stored.
    LoadBindings();
}

void TMarginsEditor::DoShow() {
    // Reloads the bound controls before the hook runs, so an embedded editor whose tag was set
    // elsewhere shows the current values.
    LoadBindings();
    ApplyFormHook(this);
    TEditorForm::DoShow();
}

void TMarginsEditor::EditedFreed() {
    SetTagObject(nullptr);
    TEditorForm::EditedFreed();
}
