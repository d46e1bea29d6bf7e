/*
 * Edits an arrow series in a dialog. It offers border pen and brush buttons, width and height spin
 * edits bound to the series, a scroll bar for ArrowPercent with a label showing the percent, and a
 * group with "Color Each" and a colour button. DoShow loads every control from the series under a
 * load guard. The handlers check Loading(), so values shown this way are not written back. Changes
 * are written to the series at once.
 */
#include "chart/series/xy/ArrowSeriesEditor.h"

#include <string>

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/series/xy/ArrowSeries.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/UpDown.h"

TArrowSeriesEditor::TArrowSeriesEditor(TComponent* owner) : TEditorForm(owner) {
    SetBorderStyle(bsDialog);
    SetBounds(0, 0, 330, 150);
    BPen = MakeControl<TButtonPen>(this, 8, 8, 90, 25);
    BPen->SetCaption("&Border...");
    BBrush = MakePushButton(this, 8, 40, 90, "&Pattern...");
    MakeLabel(this, 110, 12, "&Width:");
    TUpDownEdit width = MakeUpDownEdit(this, 160, 8, 45, 1, 100);
    SEArrowWidth = width.Edit;
    UDArrowWidth = width.UpDown;
    MakeLabel(this, 110, 44, "&Height:");
    TUpDownEdit height = MakeUpDownEdit(this, 160, 40, 45, 1, 100);
    SEArrowHeight = height.Edit;
    UDArrowHeight = height.UpDown;
    MakeLabel(this, 8, 80, "&Size:");
    SBPercent = MakeControl<TScrollBar>(this, 50, 78, 150, 17);
    SBPercent->SetMin(0);
    SBPercent->SetMax(100);
    SBPercent->SetPosition(50);
    LPercent = MakeLabel(this, 210, 80, "50%");
    auto* group = MakeControl<TGroupBox>(this, 220, 4, 105, 70);
    CBColorEach = MakeCheckBox(group, 8, 16, 90, "Color &Each");
    BArrowColor = MakeControl<TButtonColor>(group, 8, 38, 90, 25);
    BArrowColor->SetCaption("&Color...");

    using S = TArrowSeries;
    // The bindings get a series only while the form is showing, so nothing is written while it is
    // being built or is hidden.
    auto showing = [this] { return Showing() ? Series() : nullptr; };
    BindUpDownEdit(*this, {SEArrowWidth, UDArrowWidth}, showing, &S::ArrowWidth, &S::SetArrowWidth);
    BindUpDownEdit(*this, {SEArrowHeight, UDArrowHeight}, showing, &S::ArrowHeight,
                   &S::SetArrowHeight);
    SBPercent->OnChange = [this](TObject*) {
        // The label follows the bar even while loading; only writing to the series waits.
        LPercent->SetCaption(std::to_string(SBPercent->Position()) + "%");
        if (!Loading() && Series()) Series()->SetArrowPercent(SBPercent->Position());
    };
    BBrush->OnClick = [this](TObject*) {
        // The brush edited is the pointer's, which fills the arrows in 3-D.
        if (Series()) ShowBrushDialog(BBrush, Series()->Pointer()->Brush());
    };
    CBColorEach->OnClick = [this](TObject*) { ColorEachClicked(); };
    DoCreate();
}

TArrowSeriesEditor::~TArrowSeriesEditor() = default;

TArrowSeries* TArrowSeriesEditor::Series() const { return EditedAs<TArrowSeries>(); }

// Each point's own colour needs the pointer's brush in its automatic colour.
void TArrowSeriesEditor::ColorEachClicked() {
    if (!Loading() && Series()) {
        Series()->SetColorEachPoint(CBColorEach->Checked());
        if (CBColorEach->Checked()) Series()->Pointer()->SetBrushColor(clDefault);
    }
    // This runs even while loading, so the colour button's state always matches the check box.
    BArrowColor->SetEnabled(!CBColorEach->Checked());
}

void TArrowSeriesEditor::DoShow() {
    if (TArrowSeries* series = Series()) {
        auto loading = LoadGuard();
        BPen->LinkPen(series->Pointer()->Pen());
        // The colour button writes to the series' SeriesColor property, which holds the one colour
        // used while points are not coloured each.
        BArrowColor->LinkToProperty(series, "SeriesColor");
        UDArrowWidth->ShowHeldValue(series->ArrowWidth());
        UDArrowHeight->ShowHeldValue(series->ArrowHeight());
        // This fires the scroll bar's OnChange, which updates the label but, under the guard,
        // leaves the series alone.
        SBPercent->SetPosition(series->ArrowPercent());
        CBColorEach->SetChecked(series->ColorEachPoint());
        BArrowColor->SetEnabled(!series->ColorEachPoint());
        LoadBindings();
    }
    ApplyFormHook(this);
    TForm::DoShow();
}
