/*
 * Edits a point-and-figure series' box size and reversal amount. The constructor builds two
 * labelled edits and wires each through WireFloatEdit with a getter, a setter and a quiet test.
 * DoShow takes the series from the Tag, refills the edits under LoadGuard and, once per form,
 * embeds two pointer-editor pages for the up and down symbols. FPages tracks those pages:
 * Notification drops any page that is removed, and the destructor frees the rest.
 */
#include "chart/series/price/PointFigureEditor.h"

#include <algorithm>

#include "chart/editors/dialogs/PointerEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/series/SeriesEditorControls.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/series/price/PointFigureSeries.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/ui/Edit.h"

TPointFigureEditor::TPointFigureEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 260, 80);
    SetAlign(alClient);
    MakeLabel(this, 8, 12, "&Box size:");
    EBoxSize = MakeControl<TEdit>(this, 120, 8, 70, 21);
    EBoxSize->SetText("1");
    MakeLabel(this, 8, 44, "&Reversal amount:");
    EReversal = MakeControl<TEdit>(this, 120, 40, 70, 21);
    EReversal->SetText("3");
    // Quiet while there is no series, the form is not showing, or a load is under way, as during
    // DoShow's refill.
    const auto quiet = [this] { return !FSeries || !Showing() || Loading(); };
    WireFloatEdit(
        EBoxSize,
        [this]() -> std::optional<double> {
            // Without a series the getter offers no value.
            if (!FSeries) return std::nullopt;
            return FSeries->BoxSize();
        },
        [this](double value) { FSeries->SetBoxSize(value); }, quiet);
    WireFloatEdit(
        EReversal,
        [this]() -> std::optional<double> {
            if (!FSeries) return std::nullopt;
            return FSeries->ReversalAmount();
        },
        [this](double value) { FSeries->SetReversalAmount(value); }, quiet);
    DoCreate();
}

TPointFigureEditor::~TPointFigureEditor() {
    // Freeing a page tells Notification, which takes it off the list: free from a copy.
    const std::vector<TForm*> pages = std::move(FPages);
    FPages.clear();
    for (TForm* page : pages) FreeSubPage(page);
}

void TPointFigureEditor::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove)
        std::erase_if(FPages, [component](TForm* page) {
            return static_cast<TComponent*>(page) == component;
        });
    TEditorForm::Notification(component, operation);
}

void TPointFigureEditor::DoShow() {
    // A Tag that is not a point-and-figure series keeps the series found before.
    if (auto* series = dynamic_cast<TPointFigureSeries*>(TagObject())) FSeries = series;
    if (FSeries) {
        auto loading = LoadGuard();
        EBoxSize->SetText(FloatToStr(FSeries->BoxSize()));
        EReversal->SetText(FloatToStr(FSeries->ReversalAmount()));
        // Pages are embedded only with a parent and only while none exist, so showing the form
        // again adds no duplicates.
        if (Parent() && FPages.empty()) {
            const std::pair<TSeriesPointer*, const std::string*> pages[] = {
                {FSeries->UpSymbol(), &TxtExtUp}, {FSeries->DownSymbol(), &TxtExtDown}};
            for (const auto& [pointer, caption] : pages)
                if (TForm* page = EmbedPointerEditor(this, pointer, *caption))
                    FPages.push_back(WatchSubPage(this, page));
        }
    }
    ApplyFormHook(this);
    TForm::DoShow();
}
