/*
 * Builds a small dialog for a tri-surface series with pen, brush and outline buttons, two check
 * boxes and a transparency up-down. Each control is bound to a getter and setter pair of the
 * edited series, and the bindings reach the series through Series() at each use. DoShow loads the
 * bindings, links the pen buttons and loads the 3-D palette slot under a load guard, then calls
 * LoadingDone before the base show. The slot is told to forget any component that is being
 * removed.
 */
#include "chart/series/surface/TriSurfaceSeriesEditor.h"

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/foundation/ChartPen.h"
#include "chart/series/surface/TriSurfaceSeries.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UpDown.h"

TTriSurfaceSeriesEditor::TTriSurfaceSeriesEditor(TComponent* owner) : TEditorForm(owner, true) {
    SetBorderStyle(bsDialog);
    SetBounds(0, 0, 300, 150);
    BPen = MakeControl<TButtonPen>(this, 8, 8, 90, 25);
    BPen->SetCaption("&Pen...");
    BBrush = MakePushButton(this, 8, 40, 90, "&Brush...");
    BOutline = MakeControl<TButtonPen>(this, 8, 72, 90, 25);
    BOutline->SetCaption("&Outline...");
    CBFastBrush = MakeCheckBox(this, 120, 10, 120, "&Fast Brush");
    CBHide = MakeCheckBox(this, 120, 36, 120, "&Hide Triangles");
    MakeLabel(this, 120, 66, "Tra&nsparency:");
    TUpDownEdit transparency = MakeUpDownEdit(this, 210, 62, 45, 0, 100);
    ETransp = transparency.Edit;
    UDTransp = transparency.UpDown;

    using S = TCustomTriSurfaceSeries;
    // The series is looked up anew each time a binding runs, so the controls act on whichever
    // series the form is editing at that moment.
    auto series = [this] { return Series(); };
    BindCheckBox(*this, CBFastBrush, series, &S::FastBrush, &S::SetFastBrush);
    BindCheckBox(*this, CBHide, series, &S::HideTriangles, &S::SetHideTriangles);
    BindUpDownEdit(*this, {ETransp, UDTransp}, series, &S::Transparency, &S::SetTransparency,
                   {.OnlyWhileShowing = true});
    // The brush dialog opens only while a series is being edited; with none, the click does
    // nothing.
    BBrush->OnClick = [this](TObject*) {
        if (Series()) ShowBrushDialog(this, Series()->Brush());
    };
    DoCreate();
}

TTriSurfaceSeriesEditor::~TTriSurfaceSeriesEditor() = default;

TCustomTriSurfaceSeries* TTriSurfaceSeriesEditor::Series() const {
    return EditedAs<TCustomTriSurfaceSeries>();
}

void TTriSurfaceSeriesEditor::Notification(TComponent* component, TOperation operation) {
    TEditorForm::Notification(component, operation);
    // A component being removed is dropped from the palette slot, so the slot does not go on using
    // it.
    if (operation == opRemove) FGrid3D.Forget(component);
}

void TTriSurfaceSeriesEditor::DoShow() {
    // With no series the controls are left untouched, but LoadingDone and the base show still run.
    if (TCustomTriSurfaceSeries* series = Series()) {
        auto loading = LoadGuard();
        LoadBindings();
        // The pens are linked on every show, because the edited series may differ from one show to
        // the next.
        BPen->LinkPen(series->Pen());
        BOutline->LinkPen(series->Border());
        FGrid3D.Load(Parent(), series);
    }
    LoadingDone();
    TEditorForm::DoShow();
}
