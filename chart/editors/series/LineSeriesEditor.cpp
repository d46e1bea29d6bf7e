/*
 * Builds the line-family editor's controls, binds most of them to series properties through two
 * accessors (the series itself, and the series only when it is a line), and wires the rest by
 * hand. On show the bindings load under a guard, then LoadSeries links the pen, colour and
 * gradient buttons, hides the line-only controls for other series and adds the point page once.
 * The shadow dialog is made on each click.
 */
#include "chart/editors/series/LineSeriesEditor.h"

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/ShadowEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/forms/OwnedForm.h"
#include "chart/editors/series/SeriesEditorControls.h"
#include "chart/engine/standard/CustomSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/TeeGradient.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/TrackBar.h"
#include "platform/ui/UpDown.h"

// Order matters: the controls must exist before the bindings and handlers refer to them, and
// DoCreate runs after both.
TCustomSeriesEditor::TCustomSeriesEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 400, 220);
    BuildControls();
    BindProperties();
    Button1->OnClick = [this](TObject*) { Button1Click(); };
    // Without a series there is no brush to edit, so the click does nothing.
    BBrush->OnClick = [this](TObject*) {
        if (Series()) ShowBrushDialog(BBrush, Series()->Brush());
    };
    // The pen's sample and the colour's show the same colour.
    BLineColor->OnClick = [this](TObject*) { BLineBorder->Invalidate(); };
    BLineBorder->OnClick = [this](TObject*) { BLineColor->Invalidate(); };
    DoCreate();
    SetAlign(alClient);
}

void TCustomSeriesEditor::BuildControls() {
    BLineBorder = MakeControl<TButtonPen>(this, 8, 8, 95, 25);
    BLineBorder->SetCaption("&Border...");
    BLineColor = MakeControl<TButtonColor>(this, 8, 38, 95, 25);
    BLineColor->SetCaption("&Color...");
    BBrush = MakePushButton(this, 8, 68, 95, "&Pattern...");
    BOutline = MakeControl<TButtonPen>(this, 8, 98, 95, 25);
    BOutline->SetCaption("&Outline...");
    Button1 = MakePushButton(this, 8, 128, 95, "S&hadow...");
    BGradient = MakeControl<TButtonGradient>(this, 8, 158, 95, 25);
    BGradient->SetCaption("&Gradient...");
    CBColorEach = MakeCheckBox(this, 115, 8, 110, "Color &Each");
    CheckBox1 = MakeCheckBox(this, 115, 30, 110, "Color Each line");
    CBDark3D = MakeCheckBox(this, 115, 52, 110, "&Dark 3D");
    CBClick = MakeCheckBox(this, 115, 74, 110, "Clic&kable");
    LHeight = MakeLabel(this, 115, 102, "&Height 3D:");
    // The up-down limits the height to 0..100; the edit shows 0 until a series loads.
    TUpDownEdit height = MakeUpDownEdit(this, 180, 98, 40, 0, 100);
    EHeight = height.Edit;
    UDHeight = height.UpDown;
    EHeight->SetText("0");
    GBStair = MakeControl<TGroupBox>(this, 115, 128, 110, 64);
    GBStair->SetCaption("Line Mode:");
    CBStairs = MakeCheckBox(GBStair, 8, 18, 95, "&Stairs");
    CBInvStairs = MakeCheckBox(GBStair, 8, 40, 95, "&Inverted");
    LStack = MakeLabel(this, 240, 12, "S&tack:");
    CBStack = MakeFlatCombo(this, 240, 28, 150, {"None", "Overlap", "Stack", "Stack 100%"});
    LNulls = MakeLabel(this, 240, 60, "Treat &nulls:");
    CBNulls = MakeFlatCombo(this, 240, 76, 150, {"Dont Paint", "Skip", "Ignore"});
    // The first item is preselected so the combo shows a choice before a series loads.
    CBNulls->SetItemIndex(0);
    LTransp = MakeLabel(this, 240, 108, "&Transparency:");
    TBTransp = MakeTransparencyBar(this, 240, 124, 150);
}

void TCustomSeriesEditor::BindProperties() {
    using S = TCustomSeries;
    auto series = [this] { return Series(); };
    BindCheckBox(*this, CBColorEach, series, &S::ColorEachPoint, &S::SetColorEachPoint);
    BindCheckBox(*this, CBClick, series, &S::ClickableLine, &S::SetClickableLine);
    BindCheckBox(*this, CheckBox1, series, &S::ColorEachLine, &S::SetColorEachLine);
    BindComboBox(*this, CBStack, series, &S::Stacked, &S::SetStacked);
    // Every series of the family treats nulls, so the list shows what it does on any of them.
    BindComboBox(*this, CBNulls, series, &S::TreatNulls, &S::SetTreatNulls);
    // The ribbon, stairs and fill of a line belong to the line series alone: other series hide
    // their controls.
    auto line = [this]() -> S* { return dynamic_cast<TLineSeries*>(Series()); };
    // The line accessor gives null for any series that is not a TLineSeries; after each change of
    // Stairs the inverted box is enabled only while Stairs is checked.
    BindCheckBox(*this, CBStairs, line, &S::Stairs, &S::SetStairs,
                 [this] { CBInvStairs->SetEnabled(CBStairs->Checked()); });
    BindCheckBox(*this, CBInvStairs, line, &S::InvertedStairs, &S::SetInvertedStairs);
    BindCheckBox(*this, CBDark3D, line, &S::Dark3D, &S::SetDark3D);
    // Clamped typing within the up-down's 0..100, written only while the editor shows, so giving
    // the edit its text does not set the height.
    BindUpDownEdit(*this, {EHeight, UDHeight}, line, &S::LineHeight, &S::SetLineHeight,
                   {.Typed = TTypedNumber::Clamped, .OnlyWhileShowing = true});
    BindTrackBar(*this, TBTransp, line, &S::Transparency, &S::SetTransparency);
}

// Frees the point page if it is still alive; Notification nulls the pointer when the page goes
// first.
TCustomSeriesEditor::~TCustomSeriesEditor() { FreeSubPage(FPointPage); }

void TCustomSeriesEditor::Notification(TComponent* component, TOperation operation) {
    // Forgets a point page freed elsewhere so the destructor does not free it twice.
    if (operation == opRemove && component == FPointPage) FPointPage = nullptr;
    TEditorForm::Notification(component, operation);
}

TCustomSeries* TCustomSeriesEditor::Series() const { return EditedAs<TCustomSeries>(); }

void TCustomSeriesEditor::DoShow() {
    if (TCustomSeries* series = Series()) {
        // The guard marks the editor as loading while the bindings and buttons take the series'
        // values.
        auto loading = LoadGuard();
        LoadBindings();
        LoadSeries(*series);
    }
    // Runs whether or not a series is set; with none, the controls keep their built defaults.
    TForm::DoShow();
}

void TCustomSeriesEditor::LoadSeries(TCustomSeries& series) {
    BLineBorder->LinkPen(series.LinePen());
    // For a line series the inverted box follows the stairs box just loaded, and the outline and
    // gradient buttons link to the series.
    if (dynamic_cast<TLineSeries*>(&series)) {
        CBInvStairs->SetEnabled(CBStairs->Checked());
        BOutline->LinkPen(series.OutLine());
        BGradient->LinkGradient(series.GetGradient());
    } else {
        // Hides what only a line series uses.
        SetControlsVisible(false, {BBrush, BOutline, GBStair, CBDark3D, LHeight, EHeight, UDHeight,
                                   BGradient, TBTransp});
    }
    BLineColor->LinkToProperty(&series, "SeriesColor");
    // The point page is made only once the editor sits in a parent, and only once per editor; its
    // pointer is kept for the destructor.
    if (Parent() && !FPointPage) FPointPage = AddPointPage(this, series.Pointer());
}

void TCustomSeriesEditor::Button1Click() {
    if (!Series()) return;
    // The dialog is loaded with the series' shadow before the unused controls are hidden.
    TOwnedForm<TTeeShadowEditor> editor(CreateEditorDialog<TTeeShadowEditor>(this));
    editor->LoadShadow(Series()->Shadow());
    SetControlsVisible(
        false, {editor->CBSmooth, editor->UDShadowTransp, editor->EShadowTransp, editor->LTransp});
    editor->ShowModal();
}
