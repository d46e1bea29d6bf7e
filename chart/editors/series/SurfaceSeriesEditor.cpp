/*
 * Edits a surface series in place: drawing mode, palette, pens, brushes, transparency and cell
 * options all write straight into the series the form edits. The check boxes and the transparency
 * up-down go through bindings that DoShow loads under a load guard; the drawing mode and the pen
 * and brush buttons are handled directly. DoShow also loads the grid 3-D page slot for the same
 * series, and Notification passes each removed component to that slot so it can drop its
 * reference.
 */
#include "chart/editors/series/SurfaceSeriesEditor.h"

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/grid3d/SurfaceSeries.h"
#include "chart/foundation/ChartPen.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/UpDown.h"

namespace {

// Item indices of RadioGroup1, in the order BuildControls adds the items.
enum { dmSolid, dmWireFrame, dmDotFrame };

}  // namespace

TSurfaceSeriesEditor::TSurfaceSeriesEditor(TComponent* owner) : TEditorForm(owner, true) {
    SetBorderStyle(bsDialog);
    SetBounds(0, 0, 330, 190);
    BuildControls();
    BindProperties();
    RadioGroup1->OnClick = [this](TObject*) { DrawingModeClicked(); };
    // The brush buttons do nothing without a series; each opens the dialog on the brush the series
    // returns.
    Button3->OnClick = [this](TObject*) {
        if (Series()) ShowBrushDialog(Button3, Series()->Brush());
    };
    Button1->OnClick = [this](TObject*) {
        if (Series()) ShowBrushDialog(Button1, Series()->SideBrush());
    };
    DoCreate();
}

TSurfaceSeriesEditor::~TSurfaceSeriesEditor() = default;

TSurfaceSeries* TSurfaceSeriesEditor::Series() const { return EditedAs<TSurfaceSeries>(); }

void TSurfaceSeriesEditor::BuildControls() {
    RadioGroup1 = MakeControl<TRadioGroup>(this, 8, 4, 310, 44);
    RadioGroup1->SetCaption("&Drawing Mode:");
    RadioGroup1->SetColumns(3);
    for (const char* item : {"Solid", "WireFrame", "DotFrame"}) RadioGroup1->Items()->Add(item);
    CBSmooth = MakeCheckBox(this, 8, 56, 130, "&Smooth palette");
    // The pen buttons get their pens only in DoShow, from the series loaded there.
    Button2 = MakeControl<TButtonPen>(this, 8, 82, 95, 25);
    Button2->SetCaption("&Pen...");
    Button3 = MakePushButton(this, 110, 82, 95, "&Brush...");
    Button1 = MakePushButton(this, 212, 82, 105, "S&ide Brush...");
    BSideLines = MakeControl<TButtonPen>(this, 212, 114, 105, 25);
    BSideLines->SetCaption("Side &Lines...");
    MakeLabel(this, 8, 118, "&Transparency:");
    TUpDownEdit transparency = MakeUpDownEdit(this, 100, 114, 40, 0, 100, 5);
    Edit1 = transparency.Edit;
    UDTransp = transparency.UpDown;
    CBFastBrush = MakeCheckBox(this, 8, 150, 100, "&Fast Brush");
    CBHideCells = MakeCheckBox(this, 120, 150, 100, "&Hide Cells");
}

void TSurfaceSeriesEditor::BindProperties() {
    using S = TSurfaceSeries;
    auto series = [this] { return Series(); };
    BindCheckBox(*this, CBSmooth, series, &S::SmoothPalette, &S::SetSmoothPalette);
    // Transparency writes only once the editor shows: building it gives the edit its first text.
    BindUpDownEdit(*this, {Edit1, UDTransp}, series, &S::Transparency, &S::SetTransparency,
                   {.OnlyWhileShowing = true});
    BindCheckBox(*this, CBFastBrush, series, &S::FastBrush, &S::SetFastBrush);
    // Hidden cells show at once.
    BindCheckBox(*this, CBHideCells, series, &S::HideCells, [](S& surface, bool hide) {
        surface.SetHideCells(hide);
        surface.Repaint();
    });
}

void TSurfaceSeriesEditor::DrawingModeClicked() {
    // Clicks during loading, with no series, or while hidden write nothing, so setting ItemIndex
    // in DoShow is not taken as a change.
    if (Loading() || !Series() || !Showing()) return;
    // The two frame modes exclude each other; solid is neither.
    switch (RadioGroup1->ItemIndex()) {
        // Solid is the one case that clears both frame flags; the frame cases only set their own
        // flag true.
        case dmSolid:
            Series()->SetDotFrame(false);
            Series()->SetWireFrame(false);
            break;
        case dmWireFrame:
            Series()->SetWireFrame(true);
            break;
        case dmDotFrame:
            Series()->SetDotFrame(true);
            break;
    }
}

void TSurfaceSeriesEditor::Notification(TComponent* component, TOperation operation) {
    TEditorForm::Notification(component, operation);
    // Every removal is passed to the slot so that it can drop a reference to the removed
    // component.
    if (operation == opRemove) FGrid3D.Forget(component);
}

void TSurfaceSeriesEditor::DoShow() {
    if (TSurfaceSeries* series = Series()) {
        auto loading = LoadGuard();
        // Wire frame wins when both flags are set; neither set means solid.
        RadioGroup1->SetItemIndex(series->WireFrame()  ? dmWireFrame
                                  : series->DotFrame() ? dmDotFrame
                                                       : dmSolid);
        LoadBindings();
        Button2->LinkPen(series->Pen());
        BSideLines->LinkPen(series->SideLines());
        // The grid 3-D page is loaded into this editor's parent for the same series.
        FGrid3D.Load(Parent(), series);
    }
    // This runs even without a series, so the form always leaves its loading state.
    LoadingDone();
    TForm::DoShow();
}
