/*
 * Builds the option form for a funnel series: two pen buttons, a pattern button, three colour
 * buttons and an up-down edit for the difference limit, taking 1..50. The edit is bound through
 * getter and setter lambdas, so the series' fractional limit is shown rounded. The pens and colour
 * buttons are linked to the series only in DoShow, while the LoadGuard object lives. Series() is
 * read again at every use, so with no funnel series to edit the controls stay unlinked and the
 * pattern button does nothing.
 */
#include "chart/series/shares/FunnelSeriesEditor.h"

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/series/shares/FunnelSeries.h"
#include "platform/rtl/RtlMath.h"
#include "platform/ui/Button.h"

TFunnelSeriesEditor::TFunnelSeriesEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 300, 110);
    SetAlign(alClient);
    ButtonPen1 = MakeControl<TButtonPen>(this, 8, 8, 90, 25);
    ButtonPen1->SetCaption("&Lines...");
    ButtonPen2 = MakeControl<TButtonPen>(this, 8, 40, 90, 25);
    ButtonPen2->SetCaption("&Border...");
    Button1 = MakePushButton(this, 8, 72, 90, "&Pattern...");
    AboveColor = MakeControl<TButtonColor>(this, 106, 8, 90, 25);
    AboveColor->SetCaption("&Above...");
    WithinColor = MakeControl<TButtonColor>(this, 106, 40, 90, 25);
    WithinColor->SetCaption("&Within...");
    BelowColor = MakeControl<TButtonColor>(this, 106, 72, 90, 25);
    BelowColor->SetCaption("B&elow...");
    MakeLabel(this, 204, 12, "&Dif. Limit:");
    // MakeUpDownEdit returns the edit and its up-down as a pair; both halves are kept in the
    // public fields for other code to reach.
    const TUpDownEdit limit = MakeUpDownEdit(this, 204, 30, 45, 1, 50);
    Edit1 = limit.Edit;
    DifLimit = limit.UpDown;

    auto series = [this] { return Series(); };
    BindUpDownEdit(
        *this, limit, series,
        [](const TFunnelSeries& s) { return RoundToInt(s.DifferenceLimit()); },
        [](TFunnelSeries& s, int value) { s.SetDifferenceLimit(value); },
        TNumberEditRule{TTypedNumber::InRange, true});
    Button1->OnClick = [this](TObject*) {
        // The series is repainted only when the dialog returns true.
        if (Series() && ShowBrushDialog(this, Series()->Brush())) Series()->Repaint();
    };
    // Runs only after every control and binding exists.
    DoCreate();
}

TFunnelSeriesEditor::~TFunnelSeriesEditor() = default;

TFunnelSeries* TFunnelSeriesEditor::Series() const { return EditedAs<TFunnelSeries>(); }

void TFunnelSeriesEditor::DoShow() {
    if (TFunnelSeries* series = Series()) {
        auto loading = LoadGuard();
        ButtonPen1->LinkPen(series->LinesPen());
        ButtonPen2->LinkPen(series->Pen());
        AboveColor->LinkToProperty(series, "AboveColor");
        WithinColor->LinkToProperty(series, "WithinColor");
        BelowColor->LinkToProperty(series, "BelowColor");
        // Fills the bound difference-limit edit from the series.
        LoadBindings();
    }
    // Runs whether or not a funnel series is being edited.
    ApplyFormHook(this);
    TForm::DoShow();
}
