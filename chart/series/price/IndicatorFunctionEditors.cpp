/*
 * Builds the options forms of the MACD, Bollinger band, on-balance volume, close location value
 * and volume oscillator functions, and moves values between their controls and the edited
 * function. Each constructor lays out up-down edits, check boxes, a combo or pen buttons whose
 * changes only enable Apply. LoadFunction copies the function's values into the controls, and
 * ApplyFunction writes them back. Every ApplyFunction reads all its entries before it sets any, so
 * a refused entry stops the Apply with the function unchanged. The close location value form
 * extends the on-balance volume form: it runs that form's load and apply first and then handles
 * its own accumulate box.
 */
#include "chart/series/price/IndicatorFunctionEditors.h"

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/foundation/ChartPen.h"
#include "chart/series/price/BollingerFunction.h"
#include "chart/series/price/FunctionEditorControls.h"
#include "chart/series/price/MACDFunction.h"
#include "chart/series/price/PVOFunction.h"
#include "chart/series/price/VolumeIndicatorFunctions.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/RtlMath.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/UpDown.h"

namespace {

// Unlike the edits and check boxes, the pen button gets no handler here that enables Apply;
// LoadFunction links it to one of the function's pens.
TButtonPen* MakeIndicatorPenButton(TBaseFunctionEditor* form, int left, int top,
                                   const char* caption) {
    auto* button = MakeControl<TButtonPen>(form, left, top, 95, 25);
    button->SetCaption(caption);
    return button;
}

// The box sits in the left column, 160 wide; each click enables Apply.
TCheckBox* MakeFunctionCheckBox(TBaseFunctionEditor* form, int top, const char* caption) {
    TCheckBox* box = MakeCheckBox(form, 8, top, 160, caption);
    box->OnClick = [form](TObject*) { form->EnableApply(); };
    return box;
}

}  // namespace

// --- MACD.

TMACDFuncEditor::TMACDFuncEditor(TComponent* owner) : TBaseFunctionEditor(owner) {
    // The first period runs from 0 to 30000 and starts at 26, the MACD's slow period.
    const TUpDownEdit slow = MakeFunctionUpDown(this, 8, "Period &1:", 0, 30000, 26);
    ENum = slow.Edit;
    UpDown1 = slow.UpDown;
    // The other two up-downs keep the range of an up-down without limits of its own.
    const TUpDownEdit fast = MakeFunctionUpDown(this, 38, "Period &2:", 0, 100, 12);
    Edit1 = fast.Edit;
    UpDown2 = fast.UpDown;
    const TUpDownEdit signal = MakeFunctionUpDown(this, 68, "Period &3:", 0, 100, 9);
    Edit2 = signal.Edit;
    UpDown3 = signal.UpDown;
    BHistogram = MakeIndicatorPenButton(this, 200, 8, "&Histogram...");
    BMACDExp = MakeIndicatorPenButton(this, 200, 38, "&Exp. Line...");
    BMACD = MakeIndicatorPenButton(this, 200, 68, "&MACD...");
}

void TMACDFuncEditor::LoadFunction() {
    auto* f = dynamic_cast<TMACDFunction*>(EditedFunction());
    if (!f) return;
    // Period and Period2 are floating numbers, so they are rounded to whole numbers for the
    // up-down; Period3 is already whole.
    UpDown1->ShowHeldValue(RoundToInt(f->Period()));
    UpDown2->ShowHeldValue(RoundToInt(f->Period2()));
    UpDown3->ShowHeldValue(f->Period3());
    BHistogram->LinkPen(f->HistogramPen());
    BMACDExp->LinkPen(f->MACDExpPen());
    BMACD->LinkPen(f->MACDPen());
}

void TMACDFuncEditor::ApplyFunction() {
    auto* f = dynamic_cast<TMACDFunction*>(EditedFunction());
    if (!f) return;
    // All three are read before any is set, so if the third edit holds no whole number,
    // EditedPosition aborts and the first two stay as they were. An untouched up-down keeps the
    // stored number: a period of 26.4 shown as 26 stays 26.4.
    const double period = EditedPosition(*UpDown1, f->Period());
    const double period2 = EditedPosition(*UpDown2, f->Period2());
    const int period3 = EditedPosition(*UpDown3, f->Period3());
    f->SetPeriod(period);
    f->SetPeriod2(period2);
    f->SetPeriod3(period3);
}

// --- Bollinger bands.

TBollingerFuncEditor::TBollingerFuncEditor(TComponent* owner) : TBaseFunctionEditor(owner) {
    // The period runs from 0 to 30000 and starts at 10.
    const TUpDownEdit period = MakeFunctionUpDown(this, 8, "&Period:", 0, 30000, 10);
    ENum = period.Edit;
    UpDown1 = period.UpDown;
    CheckBox1 = MakeFunctionCheckBox(this, 40, "&Exponential");
    // The deviation edit starts empty; LoadFunction fills it with FloatToStr of the function's
    // deviation.
    Edit1 = MakeFunctionEdit(this, 68, "&Deviation:", "");
    ButtonPen1 = MakeIndicatorPenButton(this, 200, 8, "&Upper...");
    ButtonPen2 = MakeIndicatorPenButton(this, 200, 38, "&Lower...");
}

void TBollingerFuncEditor::LoadFunction() {
    auto* f = dynamic_cast<TBollingerFunction*>(EditedFunction());
    if (!f) return;
    UpDown1->ShowHeldValue(RoundToInt(f->Period()));
    CheckBox1->SetChecked(f->Exponential());
    Edit1->SetText(FloatToStr(f->Deviation()));
    ButtonPen1->LinkPen(f->UpperBandPen());
    ButtonPen2->LinkPen(f->LowBandPen());
}

void TBollingerFuncEditor::ApplyFunction() {
    auto* f = dynamic_cast<TBollingerFunction*>(EditedFunction());
    if (!f) return;
    // The deviation is read first, so text that is not a number raises before the period is read,
    // and nothing has been set.
    const double deviation = AppliedFloat(*Edit1, f->Deviation());
    const double period = EditedPosition(*UpDown1, f->Period());
    f->SetPeriod(period);
    f->SetExponential(CheckBox1->Checked());
    f->SetDeviation(deviation);
}

// --- Volume series.

TOBVFuncEditor::TOBVFuncEditor(TComponent* owner) : TBaseFunctionEditor(owner) {
    // The combo starts with no items; LoadFunction fills it, or DoShow does when there is no
    // function yet.
    TLabel* label = MakeLabel(this, 8, 12, "&Volume series:");
    CBVolume = MakeComboBox(this, 110, 8, 160, {});
    label->SetFocusControl(CBVolume);
    CBVolume->OnChange = [this](TObject*) { EnableApply(); };
}

void TOBVFuncEditor::LoadFunction() {
    // This also asks for free notifications of the listed series, which Notification below
    // answers.
    if (auto* f = dynamic_cast<TVolumeIndicatorFunction*>(EditedFunction()))
        FillVolumeCombo(*CBVolume, *this, f->Volume());
}

void TOBVFuncEditor::ApplyFunction() {
    // "(none)" and no selection both hand the function a null volume series.
    if (auto* f = dynamic_cast<TVolumeIndicatorFunction*>(EditedFunction()))
        f->SetVolume(SelectedVolume(*CBVolume));
}

void TOBVFuncEditor::DoShow() {
    TBaseFunctionEditor::DoShow();
    // When a function is being edited, LoadFunction has already filled the list. Otherwise the
    // chart's series are listed with "(none)" selected, inside LoadGuard as in the close location
    // value constructor.
    if (EditedFunction()) return;
    auto loading = LoadGuard();
    FillVolumeCombo(*CBVolume, *this, nullptr);
}

// The form itself is told when its own combo goes; CBVolume is then nulled so that later
// notifications leave it alone. While the form is being destroyed, the list is not touched. Any
// other removed component is taken out of the list by ForgetVolume.
void TOBVFuncEditor::Notification(TComponent* component, TOperation operation) {
    TBaseFunctionEditor::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == CBVolume) CBVolume = nullptr;
    if (CBVolume && !ComponentState().Contains(csDestroying)) ForgetVolume(*CBVolume, component);
}

TCLVFuncEditor::TCLVFuncEditor(TComponent* owner) : TOBVFuncEditor(owner) {
    // The check box sits at top 40, below the volume combo at top 8.
    CBAccumulate = MakeFunctionCheckBox(this, 40, "&Accumulate");
    // The function's default, for a function the form makes.
    auto loading = LoadGuard();
    CBAccumulate->SetChecked(true);
}

void TCLVFuncEditor::LoadFunction() {
    // The base class fills the volume list first; then the box takes the function's accumulate
    // flag.
    TOBVFuncEditor::LoadFunction();
    if (auto* f = dynamic_cast<TCLVFunction*>(EditedFunction()))
        CBAccumulate->SetChecked(f->Accumulate());
}

void TCLVFuncEditor::ApplyFunction() {
    // The volume series is set first, then the accumulate flag.
    TOBVFuncEditor::ApplyFunction();
    if (auto* f = dynamic_cast<TCLVFunction*>(EditedFunction()))
        f->SetAccumulate(CBAccumulate->Checked());
}

// --- Volume oscillator.

TPVOFuncEditor::TPVOFuncEditor(TComponent* owner) : TBaseFunctionEditor(owner) {
    // Both periods run from 1 to 10000, starting at 12 and 26.
    const TUpDownEdit fast = MakeFunctionUpDown(this, 8, "&Period 1:", 1, 10000, 12);
    EPeriod = fast.Edit;
    UDPeriod = fast.UpDown;
    const TUpDownEdit slow = MakeFunctionUpDown(this, 38, "P&eriod 2:", 1, 10000, 26);
    Edit1 = slow.Edit;
    UDPeriod2 = slow.UpDown;
    CBPercent = MakeFunctionCheckBox(this, 70, "Pe&rcentage");
    // Percentage starts checked, for a function the form makes.
    CBPercent->SetChecked(true);
}

void TPVOFuncEditor::LoadFunction() {
    auto* f = dynamic_cast<TPVOFunction*>(EditedFunction());
    if (!f) return;
    // Period is a floating number rounded for the up-down; Period2 is whole.
    UDPeriod->ShowHeldValue(RoundToInt(f->Period()));
    UDPeriod2->ShowHeldValue(f->Period2());
    CBPercent->SetChecked(f->Percentage());
}

void TPVOFuncEditor::ApplyFunction() {
    auto* f = dynamic_cast<TPVOFunction*>(EditedFunction());
    if (!f) return;
    // Both periods are read before either is set, so a refused second period leaves the first one
    // unchanged.
    const double period = EditedPosition(*UDPeriod, f->Period());
    const int period2 = EditedPosition(*UDPeriod2, f->Period2());
    f->SetPeriod(period);
    f->SetPeriod2(period2);
    f->SetPercentage(CBPercent->Checked());
}
