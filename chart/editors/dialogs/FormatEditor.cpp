/*
 * Edits a number format pattern through its choices: number (percent, thousands, currency,
 * decimals, fixed digits), date and time, geographic, or custom text. LoadPattern splits the
 * pattern with DecomposeFormat and sets the controls; on OK, BuildFormat collects them back into
 * choices and joins them with ::BuildFormat. Code that checks controls sets FChanging, so the
 * click handlers it sets off return at once and don't undo one another. ShowFormatDialog gives
 * back the pattern unchanged on Cancel, and EditFormatIn writes to a control only when the text
 * differs.
 */
#include "chart/editors/dialogs/FormatEditor.h"

#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/OwnedForm.h"
#include "chart/foundation/EditorHooks.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Strings.h"
#include "platform/rtl/ValueGuard.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FocusOnShow.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/UpDown.h"

namespace {

// Replaces the items; the custom and geographic lists are refilled this way on each LoadPattern.
void FillCombo(TComboBox* combo, const std::vector<std::string>& items) {
    combo->Items()->Clear();
    for (const std::string& item : items) combo->Items()->Add(item);
}

}  // namespace

TFormatEditor::TFormatEditor(TComponent* owner) : TForm(owner) {
    SetCaption("Numeric Format");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 330, 330);
    BuildControls();
    FillCombo(CBDate, DateFormatPresets());
    for (TRadioButton* r : {RBDate, RBCustom, RBGeo})
        r->OnClick = [this](TObject*) { RadioClick(); };
    // The thousands and currency boxes also run RadioClick, which re-sets the combos' enabled
    // state and Percent's.
    for (TCheckBox* c : {CBThousands, CBCurrency}) c->OnClick = [this](TObject*) { RadioClick(); };
    RBInteger->OnClick = [this](TObject*) { RBIntegerClick(); };
    CBPercent->OnClick = [this](TObject*) { CBPercentClick(); };
    DoCreate();
}

TFormatEditor::~TFormatEditor() = default;

void TFormatEditor::BuildControls() {
    RBInteger = MakeControl<TRadioButton>(this, 10, 10, 120, 19);
    RBInteger->SetCaption("&Number");
    CBPercent = MakeCheckBox(this, 30, 34, 100, "&Percent");
    CBThousands = MakeCheckBox(this, 30, 56, 100, "&Thousands");
    CBCurrency = MakeCheckBox(this, 30, 78, 100, "C&urrency");
    MakeLabel(this, 150, 36, "D&ecimals:");
    TUpDownEdit decimals = MakeUpDownEdit(this, 220, 32, 40, 0, 20);
    Edit1 = decimals.Edit;
    UpDown1 = decimals.UpDown;
    CBFixedDecimals = MakeCheckBox(this, 150, 58, 100, "F&ixed");
    MakeLabel(this, 150, 84, "&Fixed:");
    TUpDownEdit fixed = MakeUpDownEdit(this, 220, 80, 40, 0, 20);
    Edit2 = fixed.Edit;
    UpDown2 = fixed.UpDown;
    // The three lower choices exclude one another; "Number" stands apart.
    TGroupBox* lower = MakeControl<TGroupBox>(this, 10, 110, 305, 140);
    RBDate = MakeControl<TRadioButton>(lower, 8, 20, 100, 19);
    RBDate->SetCaption("&Date Time:");
    CBDate = MakeComboBox(lower, 115, 18, 180, {}, true);
    RBCustom = MakeControl<TRadioButton>(lower, 8, 60, 100, 19);
    RBCustom->SetCaption("&Custom:");
    CBCustom = MakeComboBox(lower, 115, 58, 180, {}, true);
    RBGeo = MakeControl<TRadioButton>(lower, 8, 100, 100, 19);
    RBGeo->SetCaption("&Geographic:");
    CBGeo = MakeComboBox(lower, 115, 98, 180, {}, true);
    // All three start disabled. ShowInCombo or RadioClick enables the one whose choice is checked,
    // and BuildFormat reads CBCustom's enabled state as the custom choice.
    for (TComboBox* c : {CBDate, CBCustom, CBGeo}) c->SetEnabled(false);
    Button1 = MakePushButton(this, 150, 265, 75, "OK");
    Button1->SetDefault(true);
    Button1->SetModalResult(mrOk);
    Button2 = MakePushButton(this, 235, 265, 75, "Cancel");
    Button2->SetCancel(true);
    Button2->SetModalResult(mrCancel);
}

std::string TFormatEditor::ShowFormatDialog(TComponent* owner, const std::string& pattern,
                                            bool isDateTime) {
    TOwnedForm<TFormatEditor> dialog(new TFormatEditor(owner));
    // The date choice shows only for date-time values; a date pattern loaded with it hidden still
    // checks it.
    dialog->RBDate->SetVisible(isDateTime);
    dialog->CBDate->SetVisible(isDateTime);
    dialog->LoadPattern(pattern);
    ApplyFormHook(dialog.get());
    // On Cancel the given pattern comes back as it was.
    return dialog->ShowModal() == mrOk ? dialog->BuildFormat() : pattern;
}

bool TFormatEditor::EditFormatIn(TComponent* owner, TControl* box, bool isDateTime) {
    const std::string shown = box->Text();
    const std::string text = ShowFormatDialog(owner, shown, isDateTime);
    // Cancel, or OK that builds the same text, reports false and leaves the control untouched.
    if (text == shown) return false;
    box->SetText(text);
    return true;
}

void TFormatEditor::ShowInCombo(TComboBox* combo, const std::string& text) {
    combo->SetEnabled(true);
    // A text not among the presets is added, so it shows as a list item; one already listed is not
    // duplicated.
    if (combo->Items()->IndexOf(text) < 0) combo->Items()->Add(text);
    combo->SetText(text);
}

void TFormatEditor::LoadPattern(const std::string& pattern) {
    FillCombo(CBCustom, CustomFormatPresets());
    FillCombo(CBGeo, GeographicFormatPresets());
    TFormatChoices c = DecomposeFormat(pattern);
    // Held to the end, so each SetChecked below leaves RadioClick and RBIntegerClick inert.
    TValueGuard<bool> changing(FChanging, true);
    // The combo of the pattern's kind takes the focus when the dialog shows, as choosing the
    // kind gives it; a number leaves it to the window.
    if (c.Kind == fkDateTime) {
        ShowInCombo(CBDate, c.Text);
        RBDate->SetChecked(true);
        FocusToReplaceText(*CBDate);
        return;
    }
    if (c.Kind == fkGeographic) {
        ShowInCombo(CBGeo, c.Text);
        RBGeo->SetChecked(true);
        FocusToReplaceText(*CBGeo);
        return;
    }
    // The number controls show the number parts of a custom pattern too. "Number" itself stays
    // clear then: it is the only way back from the custom choice, and a click on a checked
    // radio button does nothing.
    CBPercent->SetChecked(c.Percent);
    // Called directly, since it doesn't test FChanging, to set the enabled state of thousands and
    // currency. It runs before they are checked because it clears them when percent is on; setting
    // them after keeps the pattern's values.
    CBPercentClick();
    CBCurrency->SetChecked(c.Currency);
    CBThousands->SetChecked(c.Thousands);
    UpDown1->ShowHeldValue(c.Decimals);
    CBFixedDecimals->SetChecked(c.FixedDecimals);
    UpDown2->ShowHeldValue(c.FixedDigits);
    if (c.Kind == fkCustom) {
        ShowInCombo(CBCustom, c.Text);
        RBCustom->SetChecked(true);
        FocusToReplaceText(*CBCustom);
        return;
    }
    RBInteger->SetChecked(true);
}

std::string TFormatEditor::BuildFormat() const {
    TFormatChoices c;
    // Tested first: CBCustom is enabled exactly while the custom choice holds, and then its text
    // alone is the format.
    if (CBCustom->Enabled()) {
        c.Kind = fkCustom;
        c.Text = CBCustom->Text();
    } else if (RBInteger->Checked()) {
        c.Kind = fkNumber;
        c.Currency = CBCurrency->Checked();
        c.Thousands = CBThousands->Checked();
        c.Percent = CBPercent->Checked();
        c.Decimals = UpDown1->Position();
        c.FixedDecimals = CBFixedDecimals->Checked();
        c.FixedDigits = UpDown2->Position();
    } else {
        // Date and geographic texts go out as custom text. With none of the three checked, the
        // text stays empty.
        c.Kind = fkCustom;
        if (RBDate->Checked()) c.Text = CBDate->Text();
        if (RBGeo->Checked()) c.Text = CBGeo->Text();
    }
    return ::BuildFormat(c);
}

void TFormatEditor::RadioClick() {
    if (FChanging) return;
    const bool lowerChosen = RBDate->Checked() || RBCustom->Checked() || RBGeo->Checked();
    // Clears Number under FChanging so its own handler returns early instead of clearing the lower
    // choice just made.
    if (lowerChosen && RBInteger->Checked()) {
        TValueGuard<bool> changing(FChanging, true);
        RBInteger->SetChecked(false);
    }
    CBDate->SetEnabled(RBDate->Checked());
    CBGeo->SetEnabled(RBGeo->Checked());
    CBCustom->SetEnabled(RBCustom->Checked());
    if (RBDate->Checked()) {
        // An empty date combo gets the short date format of the format settings; an empty
        // geographic one gets the first preset.
        if (CBDate->Text().empty()) CBDate->SetText(FormatSettings().ShortDateFormat);
        // CanFocus is tested because focus may only move to a control that can take it.
        if (CBDate->CanFocus()) FocusToReplaceText(*CBDate);
    } else if (RBGeo->Checked()) {
        if (CBGeo->Text().empty()) CBGeo->SetText(GeographicFormatPresets().front());
        if (CBGeo->CanFocus()) FocusToReplaceText(*CBGeo);
    } else {
        // Reached for Number or Custom: percent is offered only with Number.
        CBPercent->SetEnabled(!CBCustom->Enabled());
        if (CBCustom->Enabled() && CBCustom->CanFocus()) FocusToReplaceText(*CBCustom);
    }
}

void TFormatEditor::RBIntegerClick() {
    if (FChanging) return;
    if (RBInteger->Checked()) {
        TValueGuard<bool> changing(FChanging, true);
        // Choosing Number clears the three lower choices; RadioClick then disables their combos
        // and enables Percent.
        for (TRadioButton* r : {RBDate, RBCustom, RBGeo}) r->SetChecked(false);
    }
    RadioClick();
}

void TFormatEditor::CBPercentClick() {
    // Runs on every click with no FChanging test. Unticking percent enables thousands and currency
    // again but doesn't tick them back.
    const bool percent = CBPercent->Checked();
    CBThousands->SetEnabled(!percent);
    CBCurrency->SetEnabled(!percent);
    if (percent) {
        // Keeps the thousands and currency handlers from running RadioClick while they are
        // cleared.
        TValueGuard<bool> changing(FChanging, true);
        CBThousands->SetChecked(false);
        CBCurrency->SetChecked(false);
    }
}
