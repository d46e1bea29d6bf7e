/*
 * Builds the grid transpose tool's editor: one command button that is enabled only while the
 * series combo has a selection, and that asks the tool to transpose its series when clicked. Each
 * time the editor is shown, the combo is refilled with the chart's 3-D grid series only, and the
 * button is brought back in line with the selection.
 */
#include "chart/tools/data/GridTransposeToolEditor.h"

#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/grid3d/Custom3DGridSeries.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/tools/data/GridTransposeTool.h"
#include "platform/ui/Button.h"

TGridTransposeToolEdit::TGridTransposeToolEdit(TComponent* owner) : TSeriesToolEditor(owner) {
    BTranspose = MakePushButton(this, 8, 44, 110, "&Transpose now");
    BTranspose->SetEnabled(false);
    // The base combo sets the tool's series; the command follows the choice.
    FollowSeriesChoice([this] { BTranspose->SetEnabled(CBSeries->ItemIndex() >= 0); });
    BTranspose->OnClick = [this](TObject*) {
        // GridTool gives null when the edited tool is not a transpose tool; the click then does
        // nothing.
        if (TGridTransposeTool* tool = GridTool()) tool->Transpose();
    };
}

TGridTransposeToolEdit::~TGridTransposeToolEdit() = default;

TGridTransposeTool* TGridTransposeToolEdit::GridTool() const {
    return dynamic_cast<TGridTransposeTool*>(Tool());
}

void TGridTransposeToolEdit::DoShow() {
    TSeriesToolEditor::DoShow();
    FillSeriesComboOfClass(*CBSeries, &TCustom3DGridSeries::StaticClass(), true);
    BTranspose->SetEnabled(CBSeries->ItemIndex() >= 0);
}
