/*
 * Builds the high-low band's editor page. The constructor lays out the pen, brush, colour and
 * transparency controls, and binds the colour-each box and the transparency edit to the edited
 * series. DoShow then links the pen and colour buttons to the series' own objects and loads the
 * bound controls. Series() casts the edited object on each call, so the brush buttons check it for
 * null before opening a dialog.
 */
#include "chart/series/xy/HighLowEditor.h"

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/series/xy/HighLowSeries.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UpDown.h"

THighLowEditor::THighLowEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 320, 150);
    SetAlign(alClient);
    BPen = MakeControl<TButtonPen>(this, 8, 8, 90, 25);
    BPen->SetCaption("&Lines...");
    BHighPen = MakeControl<TButtonPen>(this, 8, 40, 90, 25);
    BHighPen->SetCaption("&High...");
    BLowPen = MakeControl<TButtonPen>(this, 8, 72, 90, 25);
    BLowPen->SetCaption("L&ow...");
    BBrush = MakePushButton(this, 106, 40, 90, "&Pattern...");
    BLowBrush = MakePushButton(this, 106, 72, 90, "P&attern...");
    CBColorEach = MakeCheckBox(this, 210, 10, 100, "Colo&r Each");
    BColor = MakeControl<TButtonColor>(this, 210, 40, 90, 25);
    BColor->SetCaption("&Color...");
    MakeLabel(this, 8, 112, "&Transparency:");
    TUpDownEdit transparency = MakeUpDownEdit(this, 100, 108, 45, 0, 100, 5);
    Edit1 = transparency.Edit;
    UDTransp = transparency.UpDown;

    using S = THighLowSeries;
    auto series = [this] { return Series(); };
    BindCheckBox(*this, CBColorEach, series, &S::ColorEachPoint, &S::SetColorEachPoint);
    // Written only while the form shows.
    BindUpDownEdit(
        *this, {Edit1, UDTransp}, [this] { return Showing() ? Series() : nullptr; },
        &S::Transparency, &S::SetTransparency);
    // The high brush is the series' own Brush, so this button edits the fill used where a point's
    // high lies above its low.
    BBrush->OnClick = [this](TObject*) {
        if (Series()) ShowBrushDialog(BBrush, Series()->HighBrush());
    };
    // The low brush fills the stretches where the high does not lie above the low.
    BLowBrush->OnClick = [this](TObject*) {
        if (Series()) ShowBrushDialog(BLowBrush, Series()->LowBrush());
    };
    DoCreate();
}

THighLowEditor::~THighLowEditor() = default;

THighLowSeries* THighLowEditor::Series() const { return EditedAs<THighLowSeries>(); }

void THighLowEditor::DoShow() {
    if (THighLowSeries* series = Series()) {
        // Held until the end of this block, so it spans every link and the bindings' load.
        auto loading = LoadGuard();
        BPen->LinkPen(series->Pen());
        BHighPen->LinkPen(series->HighPen());
        BLowPen->LinkPen(series->LowPen());
        BColor->LinkToProperty(series, "SeriesColor");
        UDTransp->ShowHeldValue(series->Transparency());
        LoadBindings();
    }
    // Applied whether or not a series is being edited, and before the base form's show.
    ApplyFormHook(this);
    TForm::DoShow();
}
