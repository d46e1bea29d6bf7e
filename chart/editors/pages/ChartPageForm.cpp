/*
 * Reloads the page each time it is shown: bindings first, then LoadControls, under the load guard,
 * so handlers write nothing.
 */
#include "chart/editors/pages/ChartPageForm.h"

TChartPageForm::TChartPageForm(TComponent* owner) : TEditorForm(owner) {
    SetBorderStyle(bsNone);
    SetBorderIcons({});
}

TChartPageForm::~TChartPageForm() = default;

void TChartPageForm::Reload() {
    auto loading = LoadGuard();
    LoadBindings();
    LoadControls();
}

void TChartPageForm::DoShow() {
    Reload();
    TEditorForm::DoShow();
}
