/*
 * Builds a small dialog for a TVector3DSeries: two pen buttons for the start and end arrowheads, a
 * "Default color" box beside each, and up-down edits for the arrow width and height. The size
 * edits are bound to the series' getters and setters, and the boxes switch the matching head's pen
 * between clDefault and black. DoShow links the pens, loads the bindings and sets the boxes from
 * the series under a load guard, then loads the grid 3-D page for the same series. Notification
 * lets that page slot drop a component being removed.
 */
#include "chart/editors/series/VectorSeriesEditor.h"

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/grid3d/Vector3DSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/EditorHooks.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UpDown.h"

TVectorSeriesEditor::TVectorSeriesEditor(TComponent* owner) : TEditorForm(owner) {
    SetBorderStyle(bsDialog);
    SetBounds(0, 0, 300, 110);
    BStart = MakeControl<TButtonPen>(this, 8, 8, 90, 25);
    BStart->SetCaption("&Start...");
    CBStart = MakeCheckBox(this, 110, 10, 100, "Default color");
    BEnd = MakeControl<TButtonPen>(this, 8, 40, 90, 25);
    BEnd->SetCaption("&End...");
    CBEnd = MakeCheckBox(this, 110, 42, 100, "Default color");
    MakeLabel(this, 8, 80, "Arrow &Width:");
    TUpDownEdit width = MakeUpDownEdit(this, 85, 76, 45, 1, 1000);
    Edit1 = width.Edit;
    UDWidth = width.UpDown;
    // Both edits accept 1 to 1000 (the last two MakeUpDownEdit arguments) and start at 4 until
    // DoShow loads the series' values.
    UDWidth->SetPosition(4);
    MakeLabel(this, 150, 80, "Arrow &Height:");
    TUpDownEdit height = MakeUpDownEdit(this, 230, 76, 45, 1, 1000);
    Edit2 = height.Edit;
    UDHeight = height.UpDown;
    UDHeight->SetPosition(4);

    // The sizes write only once the editor shows: building it gives the edits their first texts.
    const TNumberEditRule shown{.Typed = TTypedNumber::InRange, .OnlyWhileShowing = true};
    // Series() is called each time a binding runs, so the edits act on whichever series is edited
    // then, not on the one present at construction.
    auto series = [this] { return Series(); };
    BindUpDownEdit(*this, {Edit1, UDWidth}, series, &TVector3DSeries::ArrowWidth,
                   &TVector3DSeries::SetArrowWidth, shown);
    BindUpDownEdit(*this, {Edit2, UDHeight}, series, &TVector3DSeries::ArrowHeight,
                   &TVector3DSeries::SetArrowHeight, shown);
    CBStart->OnClick = [this](TObject*) { DefaultColorClicked(CBStart, BStart); };
    CBEnd->OnClick = [this](TObject*) { DefaultColorClicked(CBEnd, BEnd); };
    // Runs once every control and handler exists.
    DoCreate();
}

TVectorSeriesEditor::~TVectorSeriesEditor() = default;

TVector3DSeries* TVectorSeriesEditor::Series() const { return EditedAs<TVector3DSeries>(); }

void TVectorSeriesEditor::Notification(TComponent* component, TOperation operation) {
    TEditorForm::Notification(component, operation);
    // On opRemove the grid 3-D slot forgets the component, so it never keeps a pointer to a freed
    // page or series.
    if (operation == opRemove) FGrid3D.Forget(component);
}

void TVectorSeriesEditor::DefaultColorClicked(TCheckBox* box, TButtonPen* button) {
    // Returns while DoShow is loading, so setting the boxes from the pens never writes a colour
    // back; also returns when no series is edited.
    if (Loading() || !Series()) return;
    // The cast gives both arms of the conditional the same type, TPen*.
    TPen* pen = box == CBStart ? static_cast<TPen*>(Series()->StartArrow()) : Series()->EndArrow();
    pen->SetColor(box->Checked() ? clDefault : clBlack);
    button->Repaint();
}

void TVectorSeriesEditor::DoShow() {
    {
        // The guard's scope closes before FGrid3D.Load, so the grid page loads outside it.
        auto loading = LoadGuard();
        if (TVector3DSeries* series = Series()) {
            BStart->LinkPen(series->StartArrow());
            BEnd->LinkPen(series->EndArrow());
            LoadBindings();
            // Checked only when the head's colour is exactly clDefault; a black head leaves the
            // box clear.
            CBStart->SetChecked(series->StartArrow()->Color() == clDefault);
            CBEnd->SetChecked(series->EndArrow()->Color() == clDefault);
        }
    }
    // Runs even with no series, passing a null one along with the form's parent.
    FGrid3D.Load(Parent(), Series());
    ApplyFormHook(this);
    TForm::DoShow();
}
