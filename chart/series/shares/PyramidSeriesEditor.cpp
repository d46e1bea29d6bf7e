/*
 * Builds the option form for a pyramid series: border pen, base size in percent, a Color Each box,
 * a colour button and a pattern button. The size edit and the box are bound to the series, so each
 * change is written to it at once; the pen and colour buttons are linked only when the form shows.
 * The box's callback enables the colour button only when Color Each is off, because each slice
 * then takes the series colour.
 */
#include "chart/series/shares/PyramidSeriesEditor.h"

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/series/shares/PyramidSeries.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"

TPyramidSeriesEditor::TPyramidSeriesEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 260, 110);
    SetAlign(alClient);
    BPen = MakeControl<TButtonPen>(this, 8, 8, 90, 25);
    BPen->SetCaption("&Border...");
    MakeLabel(this, 110, 12, "&Size %:");
    // The size edit takes 0..100.
    const TUpDownEdit size = MakeUpDownEdit(this, 160, 8, 45, 0, 100, 5);
    Edit1 = size.Edit;
    UDSize = size.UpDown;
    CBColorEach = MakeCheckBox(this, 8, 44, 100, "Color &Each");
    BColor = MakeControl<TButtonColor>(this, 110, 40, 90, 25);
    BColor->SetCaption("&Color...");
    Button1 = MakePushButton(this, 8, 72, 90, "&Pattern...");

    using S = TPyramidSeries;
    auto series = [this] { return Series(); };
    BindUpDownEdit(*this, size, series, &S::SizePercent, &S::SetSizePercent,
                   TNumberEditRule{TTypedNumber::InRange, true});
    BindCheckBox(*this, CBColorEach, series, &S::ColorEachPoint, &S::SetColorEachPoint,
                 [this] { BColor->SetEnabled(!CBColorEach->Checked()); });
    Button1->OnClick = [this](TObject*) {
        // The series is repainted only when the dialog returns true.
        if (Series() && ShowBrushDialog(this, Series()->Brush())) Series()->Repaint();
    };
    DoCreate();
}

TPyramidSeriesEditor::~TPyramidSeriesEditor() = default;

TPyramidSeries* TPyramidSeriesEditor::Series() const { return EditedAs<TPyramidSeries>(); }

void TPyramidSeriesEditor::DoShow() {
    if (TPyramidSeries* series = Series()) {
        auto loading = LoadGuard();
        BPen->LinkPen(series->Pen());
        // Linked by name to the series' SeriesColor property.
        BColor->LinkToProperty(series, "SeriesColor");
        // Fills the size edit and the Color Each box from the series.
        LoadBindings();
    }
    ApplyFormHook(this);
    TForm::DoShow();
}
