/*
 * Builds the editor of a curve fitting function: three group boxes of up-down edits hold the
 * polynomial's degree and factor, the fitted range and the drawn range. LoadFunction fills them
 * from the edited TCustomFittingFunction under LoadGuard, so its changes to the controls do not
 * enable Apply. ApplyFunction writes them back. A range's "All" box sets both of its ends to -1.
 * Typing either end re-derives the box from the two positions.
 */
#include "chart/series/stats/CurveFittingEditor.h"

#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/series/SeriesEditorControls.h"
#include "chart/editors/series/SourceEditorBase.h"
#include "chart/series/stats/CurveFittingFunction.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/UpDown.h"

TCurveFittingEditor::TCurveFittingEditor(TComponent* owner) : TBaseFunctionEditor(owner) {
    // Each group is 124 wide at lefts 4, 132 and 260: 4 + 124 = 128 leaves a 4-pixel gap before
    // 132, and 132 + 124 = 256 leaves one before 260.
    auto group = [this](int left, const char* caption) {
        TGroupBox* box = MakeControl<TGroupBox>(this, left, 4, 124, 110);
        box->SetCaption(caption);
        return box;
    };
    GBPolynomy = group(4, "&Polynomy:");
    Edit1 = RangeEdit(GBPolynomy, 20, "&Degree:", 1, MaxPolyTerms, UDDegree);
    Edit2 = RangeEdit(GBPolynomy, 50, "&Factor:", 1, MaxFittingFactor, UDFactor);
    // These starting positions equal the published defaults of PolyDegree (5) and Factor (1).
    UDDegree->SetPosition(5);
    UDFactor->SetPosition(1);

    GBCalculate = group(132, "&Calculate:");
    Edit3 = RangeEdit(GBCalculate, 20, "F&irst:", -1, 32767, UDFirstCalc);
    Edit4 = RangeEdit(GBCalculate, 50, "&Last:", -1, 32767, UDLastCalc);
    CBAllCalc = MakeCheckBox(GBCalculate, 8, 82, 100, "&All");

    // Three groups side by side fit the options sheet.
    GBDisplay = group(260, "&Display:");
    Edit5 = RangeEdit(GBDisplay, 20, "Fi&rst:", -1, 32767, UDFirst);
    Edit6 = RangeEdit(GBDisplay, 50, "La&st:", -1, 32767, UDLast);
    CBAllDisp = MakeCheckBox(GBDisplay, 8, 82, 100, "All");

    // -1, the low end these edits allow, means from the first or to the last point.
    for (TUpDown* u : {UDFirstCalc, UDLastCalc, UDFirst, UDLast}) u->SetPosition(-1);
    CBAllCalc->OnClick = [this](TObject*) { AllClicked(CBAllCalc, UDFirstCalc, UDLastCalc); };
    CBAllDisp->OnClick = [this](TObject*) { AllClicked(CBAllDisp, UDFirst, UDLast); };
    // A range typed in shows whether it still means all points.
    for (TEdit* e : {Edit3, Edit4})
        e->OnChange = [this](TObject*) { RangeTyped(CBAllCalc, UDFirstCalc, UDLastCalc); };
    for (TEdit* e : {Edit5, Edit6})
        e->OnChange = [this](TObject*) { RangeTyped(CBAllDisp, UDFirst, UDLast); };
}

TEdit* TCurveFittingEditor::RangeEdit(TGroupBox* group, int top, const char* caption, int min,
                                      int max, TUpDown*& upDown) {
    // The label sits 4 below the edit's top to line up with its text, and its accelerator focuses
    // the edit.
    TLabel* label = MakeLabel(group, 8, top + 4, caption);
    const TUpDownEdit pair = MakeUpDownEdit(group, 64, top, 50, min, max);
    label->SetFocusControl(pair.Edit);
    pair.Edit->OnChange = [this](TObject*) {
        if (!Loading()) EnableApply();
    };
    upDown = pair.UpDown;
    return pair.Edit;
}

// Unchecking leaves both positions as they are, yet still counts as a change to apply.
void TCurveFittingEditor::AllClicked(TCheckBox* box, TUpDown* first, TUpDown* last) {
    if (Loading()) return;
    if (box->Checked()) {
        first->SetPosition(-1);
        last->SetPosition(-1);
    }
    EnableApply();
}

void TCurveFittingEditor::ShowAll(TCheckBox* box, TUpDown* first, TUpDown* last) {
    // The box is checked only when both ends are -1; for example, first -1 with last 10 leaves it
    // unchecked.
    box->SetChecked(UpDownPosition(*first) == -1 && UpDownPosition(*last) == -1);
}

void TCurveFittingEditor::RangeTyped(TCheckBox* box, TUpDown* first, TUpDown* last) {
    if (Loading()) return;
    {
        // The box follows the range quietly; the typed range itself is a change to apply.
        auto quiet = LoadGuard();
        ShowAll(box, first, last);
    }
    EnableApply();
}

void TCurveFittingEditor::LoadFunction() {
    auto* f = dynamic_cast<TCustomFittingFunction*>(EditedFunction());
    // Anything other than a fitting function leaves the controls as they are.
    if (!f) return;
    auto loading = LoadGuard();
    UDDegree->ShowHeldValue(f->PolyDegree());
    UDFactor->ShowHeldValue(f->Factor());
    UDFirstCalc->ShowHeldValue(f->FirstCalcPoint());
    UDLastCalc->ShowHeldValue(f->LastCalcPoint());
    UDFirst->ShowHeldValue(f->FirstPoint());
    UDLast->ShowHeldValue(f->LastPoint());
    // The boxes are derived only after the positions they read are shown.
    ShowAll(CBAllCalc, UDFirstCalc, UDLastCalc);
    ShowAll(CBAllDisp, UDFirst, UDLast);
}

void TCurveFittingEditor::ApplyFunction() {
    auto* f = dynamic_cast<TCustomFittingFunction*>(EditedFunction());
    if (!f) return;
    // Every number is read before any is set: text that is no whole number in one of them stops
    // the Apply with the function as it was.
    const int degree = EditedPosition(*UDDegree, f->PolyDegree());
    const int factor = EditedPosition(*UDFactor, f->Factor());
    const int firstCalc = EditedPosition(*UDFirstCalc, f->FirstCalcPoint());
    const int lastCalc = EditedPosition(*UDLastCalc, f->LastCalcPoint());
    const int first = EditedPosition(*UDFirst, f->FirstPoint());
    const int last = EditedPosition(*UDLast, f->LastPoint());
    // Each setter recomputes only when its value differs. The degree goes first because
    // SetPolyDegree throws outside 1..MaxPolyTerms, and a throw there leaves the other values
    // unset.
    f->SetPolyDegree(degree);
    f->SetFactor(factor);
    f->SetFirstCalcPoint(firstCalc);
    f->SetLastCalcPoint(lastCalc);
    f->SetFirstPoint(first);
    f->SetLastPoint(last);
}
