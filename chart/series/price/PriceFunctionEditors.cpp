/*
 * Builds and runs the options forms of five price functions. Each constructor lays out labels,
 * edits, up-downs and combos. LoadFunction copies the edited function's settings into them, and
 * ApplyFunction writes them back. Both methods first cast EditedFunction to their own function
 * class and do nothing when it is another kind or null. The combos list their items in the order
 * of the values they stand for, so an item index converts straight to a setting and back.
 */
#include "chart/series/price/PriceFunctionEditors.h"

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/engine/standard/FastLineSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/series/price/ADXFunction.h"
#include "chart/series/price/CCIFunction.h"
#include "chart/series/price/FunctionEditorControls.h"
#include "chart/series/price/MovingAverageFunctions.h"
#include "chart/series/price/SARFunction.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/RtlMath.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/UpDown.h"

namespace {

// The order of the average combo's items. LoadFunction picks an item by these values, and
// ApplyFunction reads the flags back from them.
enum { averageNormal, averageWeighted, averageByIndex };

// "Alig&nment:" with the three places of a window's result.
TComboBox* MakeAlignCombo(TBaseFunctionEditor* form, int top) {
    // The caller places the label 4 pixels below the combo's top so the label's text lines up with
    // the combo's text.
    TLabel* label = MakeLabel(form, 8, top + 4, "Alig&nment:");
    // Callers cast the item index to TFunctionPeriodAlign and back, so these items must stay in
    // the order of that enumeration.
    TComboBox* combo = MakeComboBox(form, 110, top, 120, {"First", "Center", "Last"});
    label->SetFocusControl(combo);
    // A change only enables Apply; the function takes the alignment when the page applies.
    combo->OnChange = [form](TObject*) { form->EnableApply(); };
    return combo;
}

TButtonPen* MakePenButton(TBaseFunctionEditor* form, int left, int top, const char* caption) {
    auto* button = MakeControl<TButtonPen>(form, left, top, 95, 25);
    button->SetCaption(caption);
    return button;
}

}  // namespace

// --- Moving average.

TMovAveFuncEditor::TMovAveFuncEditor(TComponent* owner) : TBaseFunctionEditor(owner) {
    const TUpDownEdit period = MakeFunctionUpDown(this, 8, "&Period:", 1, 32767, 1);
    Edit1 = period.Edit;
    UpDown1 = period.UpDown;
    TLabel* label = MakeLabel(this, 8, 42, "&Average:");
    CBStyle = MakeComboBox(this, 110, 38, 120, {"Normal", "Weighted", "Weighted by Index"});
    label->SetFocusControl(CBStyle);
    CBStyle->OnChange = [this](TObject*) { EnableApply(); };
    CBAlign = MakeAlignCombo(this, 68);
}

void TMovAveFuncEditor::LoadFunction() {
    auto* f = dynamic_cast<TMovingAverageFunction*>(EditedFunction());
    if (!f) return;
    // The period is a double, and the up-down shows it rounded to a whole number.
    UpDown1->ShowHeldValue(RoundToInt(f->Period()));
    // Weighted is tested before WeightedIndex, so a function with both flags set shows as
    // Weighted. A function with neither flag shows as Normal.
    CBStyle->SetItemIndex(f->Weighted()        ? averageWeighted
                          : f->WeightedIndex() ? averageByIndex
                                               : averageNormal);
    CBAlign->SetItemIndex(int(f->PeriodAlign()));
}

void TMovAveFuncEditor::ApplyFunction() {
    auto* f = dynamic_cast<TMovingAverageFunction*>(EditedFunction());
    if (!f) return;
    f->SetPeriod(EditedPosition(*UpDown1, f->Period()));
    // Both flags come from the same combo index, so Apply leaves at most one of them set, and
    // Normal clears both.
    f->SetWeighted(CBStyle->ItemIndex() == averageWeighted);
    f->SetWeightedIndex(CBStyle->ItemIndex() == averageByIndex);
    // An index of -1 (no item chosen) leaves the alignment as it is.
    if (CBAlign->ItemIndex() >= 0) f->SetPeriodAlign(TFunctionPeriodAlign(CBAlign->ItemIndex()));
}

// --- Two-point blend.

TExpAveFuncEditor::TExpAveFuncEditor(TComponent* owner) : TBaseFunctionEditor(owner) {
    Edit1 = MakeFunctionEdit(this, 8, "&Weight:", "0.2");
    CBAlign = MakeAlignCombo(this, 38);
}

void TExpAveFuncEditor::LoadFunction() {
    auto* f = dynamic_cast<TExpAverageFunction*>(EditedFunction());
    if (!f) return;
    // FloatToStr gives the weight the same number format that AppliedFloat reads back.
    Edit1->SetText(FloatToStr(f->Weight()));
    CBAlign->SetItemIndex(int(f->PeriodAlign()));
}

void TExpAveFuncEditor::ApplyFunction() {
    auto* f = dynamic_cast<TExpAverageFunction*>(EditedFunction());
    if (!f) return;
    // The weight is read before anything is set. A text that fails conversion therefore leaves the
    // alignment unchanged as well.
    const double weight = AppliedFloat(*Edit1, f->Weight());
    if (CBAlign->ItemIndex() >= 0) f->SetPeriodAlign(TFunctionPeriodAlign(CBAlign->ItemIndex()));
    f->SetWeight(weight);
}

// --- Commodity channel index.

TCCIFuncEditor::TCCIFuncEditor(TComponent* owner) : TBaseFunctionEditor(owner) {
    // The default constant goes through FloatToStr, so it has the same decimal format as a loaded
    // value.
    EConst = MakeFunctionEdit(this, 8, "&Constant:", FloatToStr(0.015));
    const TUpDownEdit period = MakeFunctionUpDown(this, 38, "&Period:", 1, 10000, 20);
    EPeriod = period.Edit;
    UDPeriod = period.UpDown;
}

void TCCIFuncEditor::LoadFunction() {
    auto* f = dynamic_cast<TCCIFunction*>(EditedFunction());
    if (!f) return;
    EConst->SetText(FloatToStr(f->Constant()));
    UDPeriod->ShowHeldValue(RoundToInt(f->Period()));
}

void TCCIFuncEditor::ApplyFunction() {
    auto* f = dynamic_cast<TCCIFunction*>(EditedFunction());
    if (!f) return;
    // Both values are read before either is set, so a failing text changes neither the constant
    // nor the period.
    const double constant = AppliedFloat(*EConst, f->Constant());
    const double period = EditedPosition(*UDPeriod, f->Period());
    f->SetConstant(constant);
    f->SetPeriod(period);
}

// --- ADX.

TADXFuncEditor::TADXFuncEditor(TComponent* owner) : TBaseFunctionEditor(owner) {
    const TUpDownEdit period = MakeFunctionUpDown(this, 8, "&Period:", 2, 32767, 2);
    EPeriod = period.Edit;
    UDPeriod = period.UpDown;
    BUp = MakePenButton(this, 8, 40, "&Up...");
    BDown = MakePenButton(this, 110, 40, "&Down...");
}

void TADXFuncEditor::LoadFunction() {
    auto* f = dynamic_cast<TADXFunction*>(EditedFunction());
    if (!f) return;
    UDPeriod->ShowHeldValue(RoundToInt(f->Period()));
    // ApplyFunction sets only the period. The line pens are reached through these links.
    BUp->LinkPen(f->UpLinePen());
    BDown->LinkPen(f->DownLinePen());
}

void TADXFuncEditor::ApplyFunction() {
    if (auto* f = dynamic_cast<TADXFunction*>(EditedFunction()))
        f->SetPeriod(EditedPosition(*UDPeriod, f->Period()));
}

// --- Parabolic SAR.

TSARFuncEditor::TSARFuncEditor(TComponent* owner) : TBaseFunctionEditor(owner) {
    // Both edits start empty; LoadFunction fills them from the function.
    EAccel = MakeFunctionEdit(this, 8, "&Acceleration:", "");
    EMaxStep = MakeFunctionEdit(this, 38, "&Max. Step:", "");
}

void TSARFuncEditor::LoadFunction() {
    auto* f = dynamic_cast<TSARFunction*>(EditedFunction());
    if (!f) return;
    EAccel->SetText(FloatToStr(f->AccelerationFactor()));
    EMaxStep->SetText(FloatToStr(f->MaxStep()));
}

void TSARFuncEditor::ApplyFunction() {
    auto* f = dynamic_cast<TSARFunction*>(EditedFunction());
    if (!f) return;
    // Both texts are converted before either setter runs, so one bad entry leaves both settings as
    // they were.
    const double acceleration = AppliedFloat(*EAccel, f->AccelerationFactor());
    const double maxStep = AppliedFloat(*EMaxStep, f->MaxStep());
    f->SetAccelerationFactor(acceleration);
    f->SetMaxStep(maxStep);
}
