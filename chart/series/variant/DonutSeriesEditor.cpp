/*
 * Edits a donut's hole percent in a small dialog, where the edit is bound to DonutPercent and
 * SetDonutPercent. On each show it loads the bindings and, the first time, inserts the pie editor
 * as a series sub-page titled TxtExtDonut at position 1. Notification clears FPiePage when that
 * page is removed, so the next DoShow makes a new one and the destructor frees nothing that is
 * already gone.
 */
#include "chart/series/variant/DonutSeriesEditor.h"

#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/editors/series/PieSeriesEditor.h"
#include "chart/editors/series/SeriesEditorControls.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/series/variant/DonutSeries.h"

TDonutSeriesEditor::TDonutSeriesEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 200, 50);
    SetBorderStyle(bsDialog);
    MakeLabel(this, 8, 12, "&Hole %: ");
    const TUpDownEdit hole = MakeUpDownEdit(this, 70, 8, 45, 0, 100, 5);
    EDonut = hole.Edit;
    UDDonut = hole.UpDown;
    // The binding asks Series() each time, so it always writes to the series edited at that
    // moment.
    BindUpDownEdit(
        *this, hole, [this] { return Series(); }, &TDonutSeries::DonutPercent,
        &TDonutSeries::SetDonutPercent, TNumberEditRule{TTypedNumber::InRange, true});
    DoCreate();
}

TDonutSeriesEditor::~TDonutSeriesEditor() { FreeSubPage(FPiePage); }

void TDonutSeriesEditor::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove && component == FPiePage) FPiePage = nullptr;
    TEditorForm::Notification(component, operation);
}

TDonutSeries* TDonutSeriesEditor::Series() const { return EditedAs<TDonutSeries>(); }

void TDonutSeriesEditor::DoShow() {
    if (TDonutSeries* series = Series()) {
        auto loading = LoadGuard();
        LoadBindings();
        // The page is inserted once per form; later showings only reload the values.
        if (!FPiePage)
            FPiePage = WatchSubPage(
                this, TFormTeeSeries::InsertEditorPage(this, TPieSeriesEditor::StaticClass(),
                                                       TxtExtDonut, series, 1));
    }
    ApplyFormHook(this);
    TForm::DoShow();
}
