#include "chart/series/price/PointFigureEditor.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "chart/editors/dialogs/PointerEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/series/SeriesEditorControls.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/series/price/PointFigureSeries.h"
#include "platform/rtl/FloatFormat.h"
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
    // The rule of typed numbers: what is no finite number (or one the series refuses, a box
    // size of 0 or less) keeps the series' value, and the edit left shows it.
    using S = TPointFigureSeries;
    const auto wire = [this](TEdit* edit, double (S::*get)() const, void (S::*set)(double),
                             std::function<bool(double)> accepts) {
        WireFloatEdit(
            edit,
            [this, get]() -> std::optional<double> {
                if (Series()) return (Series()->*get)();
                return std::nullopt;
            },
            [this, set](double value) {
                if (Series()) (Series()->*set)(value);
            },
            [this] { return Loading() || !Showing(); }, {}, std::move(accepts));
    };
    wire(EBoxSize, &S::BoxSize, &S::SetBoxSize, [](double value) { return value > 0; });
    wire(EReversal, &S::ReversalAmount, &S::SetReversalAmount, {});
    DoCreate();
}

TPointFigureEditor::~TPointFigureEditor() {
    // Freeing a page tells Notification, which takes it off the list: free from a copy.
    const std::vector<TForm*> pages = std::move(FPages);
    FPages.clear();
    for (TForm* page : pages) FreeSubPage(page);
}

TPointFigureSeries* TPointFigureEditor::Series() const { return EditedAs<TPointFigureSeries>(); }

void TPointFigureEditor::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove)
        std::erase_if(FPages, [component](TForm* page) {
            return static_cast<TComponent*>(page) == component;
        });
    TEditorForm::Notification(component, operation);
}

void TPointFigureEditor::DoShow() {
    if (TPointFigureSeries* series = Series()) {
        auto loading = LoadGuard();
        EBoxSize->SetText(FloatToStr(series->BoxSize()));
        EReversal->SetText(FloatToStr(series->ReversalAmount()));
        if (Parent() && FPages.empty()) {
            const std::pair<TSeriesPointer*, const std::string*> pages[] = {
                {series->UpSymbol(), &TxtExtUp}, {series->DownSymbol(), &TxtExtDown}};
            for (const auto& [pointer, caption] : pages)
                if (TForm* page = EmbedPointerEditor(this, pointer, *caption))
                    FPages.push_back(WatchSubPage(this, page));
        }
    }
    ApplyFormHook(this);
    TForm::DoShow();
}
