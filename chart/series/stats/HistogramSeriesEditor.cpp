/*
 * Builds the histogram editor's controls in code and binds each one to a property of the edited
 * series. The check box is bound to ColorEachPoint and also disables the colour button while each
 * point takes its own colour. The up-down edit is bound to Transparency. The pattern button opens
 * the brush dialog. DoShow links the colour and pen buttons to the series and loads the bindings,
 * then applies the form hook before the base shows the form.
 */
#include "chart/series/stats/HistogramSeriesEditor.h"

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/series/stats/HistogramSeries.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/GroupBox.h"

THistogramSeriesEditor::THistogramSeriesEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 300, 120);
    SetBorderStyle(bsDialog);
    auto* group = MakeControl<TGroupBox>(this, 8, 4, 120, 80);
    group->SetCaption("Color:");
    CBColorEach = MakeCheckBox(group, 8, 18, 100, "Color &Each");
    BAreaColor = MakeControl<TButtonColor>(group, 8, 44, 100, 25);
    BAreaColor->SetCaption("&Color...");
    BAreaLinesPen = MakeControl<TButtonPen>(this, 140, 8, 90, 25);
    BAreaLinesPen->SetCaption("&Lines...");
    BAreaLinePen = MakeControl<TButtonPen>(this, 140, 40, 90, 25);
    BAreaLinePen->SetCaption("&Border...");
    Button1 = MakePushButton(this, 140, 72, 90, "&Pattern...");
    MakeLabel(this, 8, 96, "&Transparency:");
    const TUpDownEdit transparency = MakeUpDownEdit(this, 90, 92, 40, 0, 100, 5);
    Edit1 = transparency.Edit;
    UDTransp = transparency.UpDown;

    using S = THistogramSeries;
    // The series is looked up on every use, so the bindings act on whatever series is edited at
    // that moment rather than the one present at construction.
    auto series = [this] { return Series(); };
    BindCheckBox(*this, CBColorEach, series, &S::ColorEachPoint, &S::SetColorEachPoint,
                 [this] { BAreaColor->SetEnabled(!CBColorEach->Checked()); });
    // The guard of the first show: loading the edit writes nothing back.
    BindUpDownEdit(*this, transparency, series, &S::Transparency, &S::SetTransparency,
                   TNumberEditRule{TTypedNumber::InRange, true});
    Button1->OnClick = [this](TObject*) {
        // Nothing happens without a series. The series is repainted only when the dialog returns
        // true.
        if (Series() && ShowBrushDialog(this, Series()->Brush())) Series()->Repaint();
    };
    DoCreate();
}

THistogramSeriesEditor::~THistogramSeriesEditor() = default;

THistogramSeries* THistogramSeriesEditor::Series() const { return EditedAs<THistogramSeries>(); }

void THistogramSeriesEditor::DoShow() {
    if (THistogramSeries* series = Series()) {
        // The guard lasts only to the end of this block, covering the linking and LoadBindings but
        // not the form hook.
        auto loading = LoadGuard();
        // The colour button is linked by property name, not through a getter.
        BAreaColor->LinkToProperty(series, "SeriesColor");
        BAreaLinesPen->LinkPen(series->LinesPen());
        BAreaLinePen->LinkPen(series->Pen());
        LoadBindings();
    }
    // The hook and the base DoShow run even without a series, leaving the controls as built.
    ApplyFormHook(this);
    TForm::DoShow();
}
