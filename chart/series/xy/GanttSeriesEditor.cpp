/*
 * Builds the Gantt series' option form: the connecting-line pen, the bar height (the pointer's
 * VertSize), the transparency, and one colour or a colour per task. On show it loads the controls
 * under a load guard and embeds a pointer editor page once, hiding that page's size controls
 * because the height is edited here. Notification forgets the embedded page when it is removed.
 */
#include "chart/series/xy/GanttSeriesEditor.h"

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/PointerEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/series/xy/GanttSeries.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/UpDown.h"

namespace {

// These adapt the pointer's VertSize to the series-taking getter and setter that BindUpDownEdit
// expects.
int PointerVertSize(const TGanttSeries& s) { return s.Pointer()->VertSize(); }
void SetPointerVertSize(TGanttSeries& s, int value) { s.Pointer()->SetVertSize(value); }

}  // namespace

TGanttSeriesEditor::TGanttSeriesEditor(TComponent* owner) : TEditorForm(owner) {
    SetBorderStyle(bsDialog);
    SetBounds(0, 0, 300, 140);
    BConnLines = MakeControl<TButtonPen>(this, 8, 8, 130, 25);
    BConnLines->SetCaption("Co&nnecting Lines...");
    MakeLabel(this, 8, 46, "&Height:");
    // The height ranges from 1 to 1000.
    TUpDownEdit height = MakeUpDownEdit(this, 70, 42, 50, 1, 1000);
    SEPointVertSize = height.Edit;
    UDPointVertSize = height.UpDown;
    MakeLabel(this, 8, 80, "&Transparency:");
    // The transparency ranges from 0 to 100.
    TUpDownEdit transparency = MakeUpDownEdit(this, 90, 76, 45, 0, 100);
    Edit1 = transparency.Edit;
    UpDown1 = transparency.UpDown;
    GPLine = MakeControl<TGroupBox>(this, 150, 4, 140, 70);
    BColor = MakeControl<TButtonColor>(GPLine, 8, 16, 90, 25);
    BColor->SetCaption("&Color...");
    CBColorEach = MakeCheckBox(GPLine, 8, 46, 100, "Color &Each");

    using S = TGanttSeries;
    auto series = [this] { return Series(); };
    auto showing = [this] { return Showing() ? Series() : nullptr; };
    BindUpDownEdit(*this, {SEPointVertSize, UDPointVertSize}, showing, &PointerVertSize,
                   &SetPointerVertSize);
    BindUpDownEdit(*this, {Edit1, UpDown1}, showing, &S::Transparency, &S::SetTransparency);
    // After each change the colour button is enabled only while colour-each is off.
    BindCheckBox(*this, CBColorEach, series, &S::ColorEachPoint, &S::SetColorEachPoint,
                 [this] { BColor->SetEnabled(!CBColorEach->Checked()); });
    // Picking one colour ends the colour per task.
    BColor->OnClick = [this](TObject*) {
        // Without an edited series the click changes nothing.
        if (Series()) Series()->SetColorEachPoint(false);
    };
    DoCreate();
}

TGanttSeriesEditor::~TGanttSeriesEditor() = default;

TGanttSeries* TGanttSeriesEditor::Series() const { return EditedAs<TGanttSeries>(); }

void TGanttSeriesEditor::Notification(TComponent* component, TOperation operation) {
    // The removed page is dropped before the base handling, so FPages holds no freed page.
    if (operation == opRemove) FPages.Forget(component);
    TEditorForm::Notification(component, operation);
}

void TGanttSeriesEditor::DoShow() {
    if (TGanttSeries* series = Series()) {
        auto loading = LoadGuard();
        BConnLines->LinkPen(series->ConnectingPen());
        // The colour button edits the series' SeriesColor property.
        BColor->LinkToProperty(series, "SeriesColor");
        UDPointVertSize->ShowHeldValue(series->Pointer()->VertSize());
        UpDown1->ShowHeldValue(series->Transparency());
        LoadBindings();
        // The pointer page is embedded only once per editor, although DoShow runs on every show.
        if (FPages.Empty())
            if (auto* pointer = dynamic_cast<TSeriesPointerEditor*>(
                    FPages.Add(EmbedPointerEditor(this, series, "Gantt"))))
                pointer->HideSizeControls();
    }
    // The hook is applied even when no series is being edited.
    ApplyFormHook(this);
    TForm::DoShow();
}
