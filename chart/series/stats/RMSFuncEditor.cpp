/*
 * Adds one check box to the general function editor, shared by TRMSFunction and
 * TStdDeviationFunction. LoadFunction copies Complete into the box after the base has loaded.
 * ApplyFunction writes it back after the base has applied. Ticking the box only enables Apply, and
 * for any other function type the box is left untouched.
 */
#include "chart/series/stats/RMSFuncEditor.h"

#include "chart/editors/forms/EditorControls.h"
#include "chart/series/stats/StatisticFunctions.h"
#include "platform/ui/CheckBox.h"

TRMSFuncEditor::TRMSFuncEditor(TComponent* owner) : TTeeFunctionEditor(owner) {
    CBComplete = MakeCheckBox(this, 8, 100, 200, "C&omplete R.M.S.");
    CBComplete->OnClick = [this](TObject*) { EnableApply(); };
}

void TRMSFuncEditor::LoadFunction() {
    TTeeFunctionEditor::LoadFunction();
    if (auto* rms = dynamic_cast<TRMSFunction*>(EditedFunction()))
        CBComplete->SetChecked(rms->Complete());
    else if (auto* deviation = dynamic_cast<TStdDeviationFunction*>(EditedFunction()))
        CBComplete->SetChecked(deviation->Complete());
}

void TRMSFuncEditor::ApplyFunction() {
    TTeeFunctionEditor::ApplyFunction();
    if (auto* rms = dynamic_cast<TRMSFunction*>(EditedFunction()))
        rms->SetComplete(CBComplete->Checked());
    else if (auto* deviation = dynamic_cast<TStdDeviationFunction*>(EditedFunction()))
        deviation->SetComplete(CBComplete->Checked());
}
