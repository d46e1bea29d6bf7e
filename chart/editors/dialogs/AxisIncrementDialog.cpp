/*
 * A modal dialog that edits an axis increment. For a non-date-time axis it shows only a text edit
 * with the number. For a date-time axis it offers either a standard step from a list, which turns
 * on the exact date-time flag, or custom text of days and time. EditAxisIncrement builds the
 * dialog, and Prepare loads the axis's date-time flag, exactness and increment into the controls.
 * On OK, BOkClick parses the choice into FIncrement, and the caller then writes Increment() and
 * Exact() back to the axis. The click handlers check Loading(), so control changes made under
 * LoadGuard do not set off the handlers again.
 */
#include "chart/editors/dialogs/AxisIncrementDialog.h"

#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/OwnedForm.h"
#include "chart/editors/pages/AxisEditorTexts.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/Chart.h"
#include "chart/foundation/DateTimeSteps.h"
#include "chart/foundation/EditorHooks.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FocusOnShow.h"
#include "platform/ui/RadioGroup.h"

TAxisIncrement::TAxisIncrement(TComponent* owner) : TEditorForm(owner) {
    SetCaption("Axis Increment");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 300, 200);
    RGIncrement = MakeControl<TRadioGroup>(this, 8, 8, 100, 80);
    RGIncrement->SetCaption("Increment:");
    RGIncrement->Items()->Add("&Standard:");
    RGIncrement->Items()->Add("&Custom:");
    CBSteps = MakeComboBox(this, 116, 22, 170, {});
    CBSteps->SetDropDownCount(18);
    for (int i = 0; i < DateTimeStepCount; ++i) CBSteps->Items()->Add(DateTimeStepCaption(i));
    ECustom = MakeControl<TEdit>(this, 116, 58, 170, 23);
    CBExact = MakeCheckBox(this, 8, 100, 150, "&Exact Date Time");
    BOk = MakePushButton(this, 130, 140, 75, "OK");
    BOk->SetDefault(true);
    BCancel = MakePushButton(this, 212, 140, 75, "Cancel");
    BCancel->SetCancel(true);
    BCancel->SetModalResult(mrCancel);
    // Item 0 of the radio group is the standard step list, and item 1 is the custom text.
    RGIncrement->OnClick = [this](TObject*) {
        if (!Loading()) ChooseStandard(RGIncrement->ItemIndex() == 0);
    };
    // Unchecking Exact switches to custom. Checking it does nothing here, because the box is
    // enabled only while the standard choice is active.
    CBExact->OnClick = [this](TObject*) {
        if (Loading() || CBExact->Checked()) return;
        FExact = false;
        RGIncrement->SetItemIndex(1);
    };
    BOk->OnClick = [this](TObject*) { BOkClick(); };
    DoCreate();
}

TAxisIncrement::~TAxisIncrement() = default;

void TAxisIncrement::Prepare(bool isDateTime, bool exact, double increment) {
    // Held to the end of Prepare, so none of the control changes below set off the click handlers.
    auto loading = LoadGuard();
    FIsDateTime = isDateTime;
    FExact = exact;
    FIncrement = increment;
    // A non-date-time axis shows only the custom edit, holding the plain number.
    if (!isDateTime) {
        CBSteps->Hide();
        RGIncrement->Hide();
        CBExact->Hide();
        ECustom->SetText(FloatToStr(increment));
        FocusCustom();
        return;
    }
    CBExact->SetChecked(exact);
    ECustom->SetHint("Enter [Number of Days] [hh:nn:ss]");
    ECustom->SetText(CustomIncrementText(increment));
    const int step = FindDateTimeStep(increment);
    // The standard choice is shown only when the axis is exact and its increment matches a listed
    // step. An exact axis with an unlisted increment opens on the custom text, with the list
    // cleared and disabled.
    if (exact && step != dtNone) {
        RGIncrement->SetItemIndex(0);
        CBSteps->SetItemIndex(step);
        // With a standard step chosen, the custom edit is emptied and disabled.
        ECustom->SetText("");
        ECustom->SetEnabled(false);
        FocusOnShow(*CBSteps);
    } else {
        RGIncrement->SetItemIndex(1);
        CBSteps->SetItemIndex(-1);
        CBSteps->SetEnabled(false);
        FocusCustom();
    }
}

void TAxisIncrement::ChooseStandard(bool standard) {
    auto loading = LoadGuard();
    ECustom->SetEnabled(!standard);
    FExact = standard;
    CBExact->SetChecked(standard);
    CBExact->SetEnabled(standard);
    CBSteps->SetEnabled(standard);
    if (standard) {
        // If no step is chosen, the first one is picked, so OK always finds a step.
        if (CBSteps->ItemIndex() < 0) CBSteps->SetItemIndex(0);
        FocusOnShow(*CBSteps);
    } else {
        // The custom text is rebuilt from FIncrement, so text typed before switching back to
        // custom is lost.
        ECustom->SetText(CustomIncrementText(FIncrement));
        FocusCustom();
    }
}

void TAxisIncrement::FocusCustom() {
    // What the user types replaces the shown increment, whichever way the edit got the focus.
    FocusToReplaceText(*ECustom);
}

void TAxisIncrement::BOkClick() {
    try {
        // For a standard choice the step is looked up by list index, and a clamp at 0 turns an
        // index of -1 into the first step. Otherwise the text is parsed, unless it is date-time
        // text that still matches the loaded increment, in which case FIncrement keeps its value.
        if (FIsDateTime && RGIncrement->ItemIndex() == 0)
            FIncrement = DateTimeSteps[size_t(std::max(0, CBSteps->ItemIndex()))];
        else if (!(FIsDateTime && ECustom->Text() == CustomIncrementText(FIncrement)))
            // The custom text shows whole seconds: left as shown, it keeps the increment's
            // part of a second.
            FIncrement = ParseCustomIncrement(FIsDateTime, ECustom->Text());
    } catch (const EConvertError& e) {
        // On a parse error the message is shown and the modal result stays unset, so the dialog
        // stays open for a correction.
        ShowIncorrectValue(e.Message());
        return;
    }
    SetModalResult(mrOk);
}

bool TAxisIncrement::EditAxisIncrement(TComponent* owner, TChartAxis& axis) {
    TOwnedForm<TAxisIncrement> dialog(new TAxisIncrement(owner));
    // The axis host may not be a chart, and then the caption has an empty axis name.
    auto* chart = dynamic_cast<TCustomChart*>(axis.Host());
    dialog->SetCaption(
        Format("Desired %s Increment", {chart ? chart->AxisDisplayName(&axis) : ""}));
    dialog->Prepare(axis.IsDateTimeAxis(), axis.ExactDateTime(), axis.Increment());
    ApplyFormHook(dialog.get());
    // On cancel the axis is left unchanged and false is returned.
    if (dialog->ShowModal() != mrOk) return false;
    axis.SetIncrement(dialog->Increment());
    axis.SetExactDateTime(dialog->Exact());
    return true;
}
