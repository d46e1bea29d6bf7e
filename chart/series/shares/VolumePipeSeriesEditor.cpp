/*
 * Builds the option form for a volume pipe series and binds it to the series being edited: the
 * cone percent up-down, border and lines pens, a pattern button, a Brush Back Clear box, a
 * gradient box and a direction combo. The bindings write each change at once. DoShow fills the
 * pens and Brush Back Clear inside LoadGuard, and the box's handler tests Loading(), so filling
 * the form clears nothing. With the box ticked, the brush's colour is set to clNone, both when it
 * is ticked and after the pattern dialog.
 */
#include "chart/series/shares/VolumePipeSeriesEditor.h"

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/series/shares/VolumePipeSeries.h"
#include "platform/rtl/NumberText.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UpDown.h"

TVolumePipeSeriesEditor::TVolumePipeSeriesEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 320, 120);
    SetAlign(alClient);
    MakeLabel(this, 8, 12, "Cone percent:");
    // The edit takes 0..100; the series' setter also sets any value above 100 back to 100.
    const TUpDownEdit cone = MakeUpDownEdit(this, 90, 8, 45, 0, 100, 5);
    Edit2 = cone.Edit;
    UpDown1 = cone.UpDown;
    ButtonPen1 = MakeControl<TButtonPen>(this, 8, 40, 90, 25);
    ButtonPen1->SetCaption("&Border...");
    ButtonPen2 = MakeControl<TButtonPen>(this, 106, 40, 90, 25);
    ButtonPen2->SetCaption("&Lines...");
    Button1 = MakePushButton(this, 8, 72, 90, "&Pattern...");
    CheckBox1 = MakeCheckBox(this, 106, 76, 130, "&Brush Back Clear");
    CheckGradient = MakeCheckBox(this, 160, 8, 90, "&Gradient");
    // Right of "Brush Back Clear", which shares its row.
    MakeLabel(this, 250, 44, "Gradient &Direction:");
    CBDirection = MakeComboBox(this, 250, 60, 100, {"Top Bottom", "Left Right"});

    Button1->OnClick = [this](TObject*) {
        if (!Series()) return;
        // The dialog's result is not checked: with the box ticked, the back colour is cleared
        // after any close of the dialog.
        ShowBrushDialog(this, Series()->Brush());
        if (CheckBox1->Checked()) ClearBrushBack();
    };
    CheckBox1->OnClick = [this](TObject*) {
        // Ignored while DoShow fills the box; unticking it brings no colour back.
        if (!Loading() && CheckBox1->Checked()) ClearBrushBack();
    };
    auto series = [this] { return Series(); };
    // The rule of typed numbers: each whole number typed is taken within 0..100; text that is no
    // whole number leaves the percent as it was and the edit shows it again once left.
    BindUpDownEdit(*this, cone, series, &TVolumePipeSeries::ConePercent,
                   &TVolumePipeSeries::SetConePercent);
    BindCheckBox(
        *this, CheckGradient, series,
        [](const TVolumePipeSeries& s) { return s.Gradient()->Visible(); },
        [](TVolumePipeSeries& s, bool value) { s.Gradient()->SetVisible(value); });
    BindComboBox(
        *this, CBDirection, series,
        [](const TVolumePipeSeries& s) { return s.Gradient()->Direction() == gdTopBottom ? 0 : 1; },
        [](TVolumePipeSeries& s, int index) {
            // Item 1 sets gdRightLeft and any other index gdTopBottom.
            s.Gradient()->SetDirection(index == 1 ? gdRightLeft : gdTopBottom);
        });
    DoCreate();
}

TVolumePipeSeriesEditor::~TVolumePipeSeriesEditor() = default;

TVolumePipeSeries* TVolumePipeSeriesEditor::Series() const { return EditedAs<TVolumePipeSeries>(); }

void TVolumePipeSeriesEditor::ClearBrushBack() {
    // clNone stands for no back colour, which DoShow reads to tick the box.
    if (Series()) Series()->Brush()->SetColor(clNone);
}

void TVolumePipeSeriesEditor::DoShow() {
    if (TVolumePipeSeries* series = Series()) {
        auto loading = LoadGuard();
        ButtonPen1->LinkPen(series->Pen());
        ButtonPen2->LinkPen(series->LinesPen());
        // A brush without a back colour is what the box made: it shows ticked.
        CheckBox1->SetChecked(series->Brush()->Color() == clNone);
        // Fills the cone edit, the gradient box and the direction combo from the series.
        LoadBindings();
    }
    ApplyFormHook(this);
    TForm::DoShow();
}
