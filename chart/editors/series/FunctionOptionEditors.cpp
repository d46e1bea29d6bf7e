/*
 * Builds the options pages of the period, average, formula and smoothing functions on
 * TBaseFunctionEditor. Each constructor lays out its controls and wires every change to
 * EnableApply alone. LoadFunction copies the edited function's settings into the controls, and
 * ApplyFunction writes them back. The average page extends the period page by calling the base
 * first in both. On the period page the style combo, through CBStyleChange, decides which of the
 * number edit and Change... are enabled and what the edit shows. The average, formula and
 * smoothing parts do nothing when the function is not of their class.
 */
#include "chart/editors/series/FunctionOptionEditors.h"

#include <cmath>

#include "chart/editors/dialogs/AxisIncrementDialog.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/OwnedForm.h"
#include "chart/editors/series/SeriesEditorControls.h"
#include "chart/editors/series/SourceEditorBase.h"
#include "chart/engine/functions/BasicFunctions.h"
#include "chart/engine/functions/SmoothingFunction.h"
#include "chart/engine/functions/TeeFunction.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/ChartValueList.h"
#include "chart/foundation/EditorHooks.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FocusOnShow.h"
#include "platform/ui/Label.h"
#include "platform/ui/UpDown.h"

namespace {
// Item indexes of CBStyle, in the order the constructor fills it. styleRange is also the item
// count once the range item has been removed.
enum { styleAll, styleNumPoints, styleRange };
}

// --- Period.

TTeeFunctionEditor::TTeeFunctionEditor(TComponent* owner) : TBaseFunctionEditor(owner) {
    LabelAlign = MakeLabel(this, 8, 12, "&Alignment:");
    CBAlign = MakeComboBox(this, 120, 8, 140, {"First", "Center", "Last"});
    LabelAlign->SetFocusControl(CBAlign);
    LabelStyle = MakeLabel(this, 8, 42, "&Calculate using:");
    CBStyle =
        MakeComboBox(this, 120, 38, 140, {"All points", "Every number of points", "Every range"});
    LabelStyle->SetFocusControl(CBStyle);
    LabelNum = MakeLabel(this, 8, 72, "&Number of points:");
    ENum = MakeControl<TEdit>(this, 120, 68, 80, 23);
    ENum->SetText("0");
    // The number edit and Change... start disabled; CBStyleChange enables them when a style that
    // uses them is chosen.
    ENum->SetEnabled(false);
    LabelNum->SetFocusControl(ENum);
    BChange = MakePushButton(this, 206, 67, 75, "&Change...");
    BChange->SetEnabled(false);
    CBStyle->OnChange = [this](TObject*) { CBStyleChange(); };
    CBAlign->OnChange = [this](TObject*) { EnableApply(); };
    ENum->OnChange = [this](TObject*) { EnableApply(); };
    BChange->OnClick = [this](TObject*) { BChangeClick(); };
}

void TTeeFunctionEditor::OfferStyles(bool moving) {
    // A moving function counts points and keeps no range: it is not offered one.
    TStrings& styles = *CBStyle->Items();
    // Only the last item is ever deleted, and one is added only when exactly two remain. Repeated
    // calls with either flag therefore leave three or two items and never a second "Every range".
    if (moving && styles.Count() > styleRange)
        styles.Delete(styleRange);
    else if (!moving && styles.Count() == styleRange)
        styles.Add("Every range");
}

void TTeeFunctionEditor::LoadFunction() {
    const bool moving = EditedFunction()->InheritsFrom(TTeeMovingFunction::StaticClass());
    OfferStyles(moving);
    // A range style stored on a moving function falls through to the points or all test, because
    // that item is not offered.
    if (EditedFunction()->PeriodStyle() == psRange && !moving)
        CBStyle->SetItemIndex(styleRange);
    else if (std::fabs(EditedFunction()->Period()) > 0.5)  // a period that rounds to points
        CBStyle->SetItemIndex(styleNumPoints);
    else
        CBStyle->SetItemIndex(styleAll);
    // The align combo's item index is used as the TFunctionPeriodAlign value, so First, Center,
    // Last follow that enum's order.
    CBAlign->SetItemIndex(int(EditedFunction()->PeriodAlign()));
    CBStyleChange();
}

void TTeeFunctionEditor::EnableStyleControls() {
    ENum->SetEnabled(CBStyle->ItemIndex() != styleAll);
    BChange->SetEnabled(CBStyle->ItemIndex() == styleRange);
}

void TTeeFunctionEditor::CBStyleChange() {
    EnableStyleControls();
    // With no edited function, the period reads as 0.
    const double period = EditedFunction() ? EditedFunction()->Period() : 0;
    switch (CBStyle->ItemIndex()) {
        case styleNumPoints:
            // A count beyond the whole numbers (a file may hold any) shows as its number.
            ENum->SetText(std::fabs(period) < 9.2e18 ? IntToStr(std::max<int64_t>(0, Round(period)))
                                                     : FloatToStr(period));
            break;
        case styleRange:
            ENum->SetText(FloatToStr(period));
            break;
        default:
            ENum->SetText("");
    }
    // The edit takes focus only when it is enabled and can be focused, so a page that is not
    // showing is not pushed to focus.
    if (ENum->Enabled() && ENum->CanFocus()) FocusToReplaceText(*ENum);
    EnableApply();
}

void TTeeFunctionEditor::BChangeClick() {
    TOwnedForm<TAxisIncrement> dialog(new TAxisIncrement(this));
    dialog->SetCaption("Period range");
    TChartSeries* series = EditedFunction() ? EditedFunction()->ParentSeries() : nullptr;
    // The date-time flag comes from the X values of the series that feeds the function's parent
    // series, and only when that source is a series.
    auto* source = series ? dynamic_cast<TChartSeries*>(series->DataSource()) : nullptr;
    const bool dateTime = source && source->XValues().DateTime();
    double period = 0;
    // A number that cannot be read opens the dialog at 0.
    if (!TryStrToFloat(ENum->Text(), period)) period = 0;
    dialog->Prepare(dateTime, true, period);
    ApplyFormHook(dialog.get());
    // Only OK writes back, and only to the edit; the function changes when the page applies.
    if (dialog->ShowModal() == mrOk) ENum->SetText(FloatToStr(dialog->Increment()));
}

void TTeeFunctionEditor::ApplyFunction() {
    // All points empties the number's edit: the period 0.
    const double period = CBStyle->ItemIndex() == styleAll && ENum->Text().empty()
                              ? 0
                              : AppliedFloat(*ENum, EditedFunction()->Period());
    // The period is worked out before any setter runs, so a conversion that raises leaves the
    // alignment and style unchanged too. No alignment chosen (-1) is stored as the first one.
    EditedFunction()->SetPeriodAlign(TFunctionPeriodAlign(std::max(0, CBAlign->ItemIndex())));
    // All points and Every number of points both store psNumPoints. They differ only by the
    // period, 0 for all, which is how LoadFunction tells them apart when reading back.
    EditedFunction()->SetPeriodStyle(CBStyle->ItemIndex() == styleRange ? psRange : psNumPoints);
    EditedFunction()->SetPeriod(period);
}

// --- Average.

TAverageFuncEditor::TAverageFuncEditor(TComponent* owner) : TTeeFunctionEditor(owner) {
    CBNulls = MakeCheckBox(this, 8, 100, 200, "&Include Null values");
    CBNulls->OnClick = [this](TObject*) { EnableApply(); };
}

void TAverageFuncEditor::LoadFunction() {
    TTeeFunctionEditor::LoadFunction();
    // The base loads the period part first; the null-values box is set only for an average
    // function.
    if (auto* average = dynamic_cast<TAverageTeeFunction*>(EditedFunction()))
        CBNulls->SetChecked(average->IncludeNulls());
}

void TAverageFuncEditor::ApplyFunction() {
    TTeeFunctionEditor::ApplyFunction();
    if (auto* average = dynamic_cast<TAverageTeeFunction*>(EditedFunction()))
        average->SetIncludeNulls(CBNulls->Checked());
}

// --- y = f(x).

TCustomFunctionEditor::TCustomFunctionEditor(TComponent* owner) : TBaseFunctionEditor(owner) {
    // Each edit gets a label that focuses it, and any change marks the page changed.
    auto edit = [this](int top, const char* caption, const char* text) {
        TLabel* label = MakeLabel(this, 8, top + 4, caption);
        TEdit* e = MakeControl<TEdit>(this, 100, top, 100, 23);
        e->SetText(text);
        label->SetFocusControl(e);
        e->OnChange = [this](TObject*) { EnableApply(); };
        return e;
    };
    EStart = edit(8, "&Start X:", "0");
    EStep = edit(38, "S&tep:", "1");
    ENum = edit(68, "&Num. points:", "100");
}

void TCustomFunctionEditor::LoadFunction() {
    auto* custom = dynamic_cast<TCustomTeeFunction*>(EditedFunction());
    if (!custom) return;
    EStart->SetText(FloatToStr(custom->StartX()));
    // The step is held in the function's period.
    EStep->SetText(FloatToStr(custom->Period()));
    ENum->SetText(IntToStr(custom->NumPoints()));
}

void TCustomFunctionEditor::ApplyFunction() {
    auto* custom = dynamic_cast<TCustomTeeFunction*>(EditedFunction());
    if (!custom) return;
    // Converted first, so that a bad text leaves the function as it was.
    const double start = AppliedFloat(*EStart, custom->StartX());
    const double step = AppliedFloat(*EStep, custom->Period());
    const int count = AppliedInteger(*ENum, custom->NumPoints());
    custom->SetStartX(start);
    custom->SetPeriod(step);
    custom->SetNumPoints(count);
}

// --- Smoothing.

TSmoothFuncEditor::TSmoothFuncEditor(TComponent* owner) : TBaseFunctionEditor(owner) {
    CBInterp = MakeCheckBox(this, 8, 8, 160, "&Interpolate");
    TLabel* label = MakeLabel(this, 8, 42, "&Factor:");
    // The factor runs from 1 to 1000. Position 1 shows until LoadFunction puts in the function's
    // factor.
    const TUpDownEdit factor = MakeUpDownEdit(this, 80, 38, 60, 1, 1000);
    Edit1 = factor.Edit;
    UpDown1 = factor.UpDown;
    UpDown1->SetPosition(1);
    label->SetFocusControl(Edit1);
    CBInterp->OnClick = [this](TObject*) { EnableApply(); };
    Edit1->OnChange = [this](TObject*) { EnableApply(); };
}

void TSmoothFuncEditor::LoadFunction() {
    auto* smoothing = dynamic_cast<TSmoothingFunction*>(EditedFunction());
    if (!smoothing) return;
    CBInterp->SetChecked(smoothing->Interpolate());
    UpDown1->ShowHeldValue(smoothing->Factor());
}

void TSmoothFuncEditor::ApplyFunction() {
    auto* smoothing = dynamic_cast<TSmoothingFunction*>(EditedFunction());
    if (!smoothing) return;
    smoothing->SetInterpolate(CBInterp->Checked());
    // The factor as the edit shows it: a number typed there counts, not only the arrows; text
    // that is no whole number is refused, and no number on the way to it is taken.
    smoothing->SetFactor(EditedPosition(*UpDown1, smoothing->Factor()));
}
