/*
 * Builds the tag cloud editor's three pages and binds each control to a setter that writes to the
 * series at once. DoShow loads the series into the controls under a load guard, and each handler
 * checks Loading(), so filling a control does not write back. The gradient editor is made on the
 * first show that has a series. When the form has a parent, DoShow also attaches a grid 3-D page,
 * which Notification drops once its component is removed.
 */
#include "chart/series/text/TagCloudEditor.h"

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/FontEditor.h"
#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/series/Grid3DSeriesEditor.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/series/text/TagCloudSeries.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"

TTagCloudEditor::TTagCloudEditor(TComponent* owner) : TEditorForm(owner) {
    // The size is only a starting one: alClient then makes the form fill its parent.
    SetBounds(0, 0, 320, 200);
    SetAlign(alClient);
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabOptions = MakeTabSheet(this, PageControl1, "Options");
    TabFont = MakeTabSheet(this, PageControl1, "Font");
    TabGradient = MakeTabSheet(this, PageControl1, "Gradient");
    MakeLabel(TabOptions, 8, 12, "&Filter:");
    EFilter = MakeControl<TEdit>(TabOptions, 100, 8, 120, 21);
    MakeLabel(TabOptions, 8, 40, "&Separation %:");
    // The separation control runs from 0 to 1000 in steps of 1.
    const TUpDownEdit separation = MakeUpDownEdit(TabOptions, 100, 36, 45, 0, 1000, 1);
    ESeparation = separation.Edit;
    UDSeparation = separation.UpDown;
    CBClip = MakeCheckBox(TabOptions, 8, 66, 100, "&Clip");
    BBorder = MakeControl<TButtonPen>(TabOptions, 8, 92, 90, 25);
    BBorder->SetCaption("&Border...");
    BPattern = MakePushButton(TabOptions, 110, 92, 90, "&Pattern...");
    PageControl1->SetActivePage(TabOptions);
    // The embedded font editor is owned here and freed in the destructor.
    FontEditor = EmbedFontEditor(TabFont);

    using S = TTagCloudSeries;
    // A lambda, so the bindings look up the series in use at each load or change rather than the
    // one present at construction.
    auto series = [this] { return Series(); };
    EFilter->OnChange = [this](TObject*) {
        // DoShow sets this text inside a load guard; without the Loading() check, that SetText
        // would fire OnChange and write the filter straight back.
        if (Series() && !Loading()) Series()->SetFilter(EFilter->Text());
    };
    BindUpDownEdit(*this, separation, series, &S::TagSeparation, &S::SetTagSeparation,
                   TNumberEditRule{TTypedNumber::InRange, true});
    CBClip->OnClick = [this](TObject*) {
        // Clipping is a setting of the chart, not of the series: a series with no parent chart
        // leaves the check box without effect.
        if (Series() && !Loading() && Series()->ParentChart())
            Series()->ParentChart()->SetClipPoints(CBClip->Checked());
    };
    BPattern->OnClick = [this](TObject*) {
        // The series is repainted only when the brush dialog reports true.
        if (Series() && ShowBrushDialog(this, Series()->Brush())) Series()->Repaint();
    };
    DoCreate();
}

TTagCloudEditor::~TTagCloudEditor() {
    if (FontEditor) TObject::Free(FontEditor);
}

TTagCloudSeries* TTagCloudEditor::Series() const { return EditedAs<TTagCloudSeries>(); }

void TTagCloudEditor::Notification(TComponent* component, TOperation operation) {
    // The editor form's own first: it lets go of the series once it is freed.
    TEditorForm::Notification(component, operation);
    if (operation == opRemove) FGrid3D.Forget(component);
}

void TTagCloudEditor::DoShow() {
    if (TTagCloudSeries* series = Series()) {
        // The guard keeps Loading() true while the controls are filled, so their handlers do not
        // write to the series.
        auto loading = LoadGuard();
        EFilter->SetText(series->Filter());
        if (series->ParentChart()) CBClip->SetChecked(series->ParentChart()->ClipPoints());
        // The button is linked to the series' pen object, so the pen dialog edits that pen
        // directly.
        BBorder->LinkPen(series->Pen());
        FontEditor->LoadFont(series->Font());
        // Created only once; later shows keep the editor already embedded in TabGradient.
        if (!GradientEditor) {
            GradientEditor = TTeeGradientEditor::CreateEmbedded(this, series->Gradient());
            EmbedTaggedEditorForm(*GradientEditor, *TabGradient, series->Gradient());
        }
        LoadBindings();
        // The palette page goes beside this form only when there is a parent to put it in; its
        // right panel is hidden.
        if (Parent()) {
            FGrid3D.Load(Parent(), series);
            if (FGrid3D.Page()) FGrid3D.Page()->PanelRight->Hide();
        }
    }
    ApplyFormHook(this);
    TForm::DoShow();
}
