/*
 * Hosts the chart editor's legend page for an extra legend tool. DoShow makes the page once, on
 * the tool's own legend, and embeds it to fill the form. EditedFreed frees the page together with
 * the tool.
 */
#include "chart/tools/legend/ExtraLegendEditor.h"

#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/pages/LegendPage.h"
#include "chart/tools/legend/ExtraLegendTool.h"

TExtraLegendEditor::TExtraLegendEditor(TComponent* owner) : TSeriesToolEditor(owner) {}

TExtraLegendEditor::~TExtraLegendEditor() = default;

TExtraLegendTool* TExtraLegendEditor::LegendTool() const {
    return dynamic_cast<TExtraLegendTool*>(Tool());
}

// The legend page edited the freed tool's legend: it goes with it.
void TExtraLegendEditor::EditedFreed() {
    TObject::Free(FLegendPage);
    FLegendPage = nullptr;
}

void TExtraLegendEditor::DoShow() {
    TSeriesToolEditor::DoShow();
    TExtraLegendTool* tool = LegendTool();
    // A page that already exists is kept, so a later show makes no second page.
    if (!tool || FLegendPage) return;
    FLegendPage = TFormTeeLegend::CreateForLegend(this, tool->Legend());
    FLegendPage->SetAlign(alClient);
    EmbedEditorForm(*FLegendPage, *this);
}
