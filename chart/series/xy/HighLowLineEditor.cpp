/*
 * Builds the high-low lines' editor: a pen button, a colour button and a colour-each box bound to
 * the edited series. On show it links the buttons to the series. Once the form sits inside a
 * parent, it also embeds a point-marker editor for each end marker. FPages holds those embedded
 * pages, and Notification takes a removed component out of it.
 */
#include "chart/series/xy/HighLowLineEditor.h"

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/PointerEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/series/xy/HighLowLineSeries.h"
#include "platform/ui/CheckBox.h"

THighLowLineEditor::THighLowLineEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 300, 80);
    BPen = MakeControl<TButtonPen>(this, 8, 8, 90, 25);
    BPen->SetCaption("&Border...");
    BColor = MakeControl<TButtonColor>(this, 106, 8, 90, 25);
    BColor->SetCaption("&Color...");
    CBColorEach = MakeCheckBox(this, 8, 44, 100, "Color &Each");
    using S = THighLowLineSeries;
    BindCheckBox(
        *this, CBColorEach, [this] { return Series(); }, &S::ColorEachPoint, &S::SetColorEachPoint);
    DoCreate();
}

THighLowLineEditor::~THighLowLineEditor() = default;

THighLowLineSeries* THighLowLineEditor::Series() const { return EditedAs<THighLowLineSeries>(); }

void THighLowLineEditor::Notification(TComponent* component, TOperation operation) {
    // Dropped from FPages before the base handles the removal, so the list lets go of a page that
    // is going away.
    if (operation == opRemove) FPages.Forget(component);
    TEditorForm::Notification(component, operation);
}

void THighLowLineEditor::DoShow() {
    if (THighLowLineSeries* series = Series()) {
        auto loading = LoadGuard();
        BPen->LinkPen(series->Pen());
        BColor->LinkToProperty(series, "SeriesColor");
        LoadBindings();
        // Only when embedded in a parent and only while no page exists yet, so showing the form
        // again adds no second pair of marker pages.
        if (Parent() && FPages.Empty()) {
            FPages.Add(EmbedPointerEditor(this, series->HighPointer(), "High"));
            FPages.Add(EmbedPointerEditor(this, series->LowPointer(), "Low"));
        }
    }
    ApplyFormHook(this);
    TForm::DoShow();
}
