/*
 * Builds the box series' option form: two pen buttons, and two edits wired to the whisker length
 * and position. DoShow fills the controls from the series under a load guard. When the form sits
 * in a parent, DoShow also embeds the series' three pointer-editor pages once and keeps them in
 * FPages. Notification drops a page from that list when it is removed, and the destructor frees
 * the rest.
 */
#include "chart/series/stats/BoxSeriesEditor.h"

#include <algorithm>

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/PointerEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/series/SeriesEditorControls.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/series/stats/CustomBoxSeries.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/ui/Edit.h"

TBoxSeriesEditor::TBoxSeriesEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 260, 80);
    SetAlign(alClient);
    BMedian = MakeControl<TButtonPen>(this, 8, 8, 90, 25);
    BMedian->SetCaption("&Median...");
    BWhisker = MakeControl<TButtonPen>(this, 8, 40, 90, 25);
    BWhisker->SetCaption("&Whisker...");
    MakeLabel(this, 110, 12, "&Length:");
    ELength = MakeControl<TEdit>(this, 170, 8, 70, 21);
    MakeLabel(this, 110, 44, "&Position:");
    EPos = MakeControl<TEdit>(this, 170, 40, 70, 21);
    // Passed to each WireFloatEdit: true while DoShow is filling the texts, when there is no
    // series, or while the form is hidden.
    const auto quiet = [this] { return Loading() || !Series() || !Showing(); };
    WireFloatEdit(
        ELength,
        [this]() -> std::optional<double> {
            if (!Series()) return std::nullopt;
            return Series()->WhiskerLength();
        },
        [this](double value) { Series()->SetWhiskerLength(value); }, quiet);
    WireFloatEdit(
        EPos,
        [this]() -> std::optional<double> {
            if (!Series()) return std::nullopt;
            return Series()->Position();
        },
        [this](double value) { Series()->SetPosition(value); }, quiet);
    DoCreate();
}

TBoxSeriesEditor::~TBoxSeriesEditor() {
    // Freeing a page tells Notification, which takes it off the list: free from a copy.
    const std::vector<TForm*> pages = std::move(FPages);
    // Empties the moved-from vector, so that when each freed page calls Notification, its erase_if
    // runs on an empty list.
    FPages.clear();
    for (TForm* page : pages) FreeSubPage(page);
}

TCustomBoxSeries* TBoxSeriesEditor::Series() const { return EditedAs<TCustomBoxSeries>(); }

void TBoxSeriesEditor::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove)
        std::erase_if(FPages, [component](TForm* page) {
            // The page is compared as a TComponent pointer, the type Notification receives.
            return static_cast<TComponent*>(page) == component;
        });
    TEditorForm::Notification(component, operation);
}

void TBoxSeriesEditor::DoShow() {
    if (TCustomBoxSeries* series = Series()) {
        auto loading = LoadGuard();
        BMedian->LinkPen(series->MedianPen());
        BWhisker->LinkPen(series->WhiskerPen());
        ELength->SetText(FloatToStr(series->WhiskerLength()));
        EPos->SetText(FloatToStr(series->Position()));
        // Pages are embedded only inside a parent form, and only while none is held. If every
        // EmbedPointerEditor call returns null, the next show tries again.
        if (Parent() && FPages.empty()) {
            const std::pair<TSeriesPointer*, const std::string*> pages[] = {
                {series->Pointer(), &TxtExtBox},
                {series->ExtrOut(), &TxtExtExtrOut},
                {series->MildOut(), &TxtExtMildOut}};
            for (const auto& [pointer, caption] : pages)
                if (TForm* page = EmbedPointerEditor(this, pointer, *caption))
                    FPages.push_back(WatchSubPage(this, page));
        }
    }
    ApplyFormHook(this);
    TForm::DoShow();
}
