/*
 * Editor for the drag marks tool: a button under the series chooser puts marks back where their
 * series places them. DoShow relabels the chooser's first entry and selects it when the tool has
 * no series of its own.
 */
#include "chart/tools/overlay/DragMarksToolEditor.h"

#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/ui/Button.h"

TDragMarksToolEditor::TDragMarksToolEditor(TComponent* owner) : TSeriesToolEditor(owner) {
    BReset = MakePushButton(this, 8, 44, 120, "&Reset positions");
    BReset->OnClick = [this](TObject*) { BResetClick(); };
}

TDragMarksToolEditor::~TDragMarksToolEditor() = default;

void TDragMarksToolEditor::BResetClick() {
    TTeeCustomToolSeries* tool = Tool();
    if (!tool) return;
    // With a series of its own, only that series' marks are reset; with none, every series of the
    // chart is reset.
    if (tool->Series()) {
        tool->Series()->Marks()->ResetPositions();
        return;
    }
    if (TCustomAxisPanel* chart = tool->ParentChart())
        for (int i = 0; i < chart->SeriesCount(); ++i)
            chart->GetSeries(i)->Marks()->ResetPositions();
}

void TDragMarksToolEditor::DoShow() {
    TSeriesToolEditor::DoShow();
    // No series means every series of the chart.
    if (CBSeries->Items()->Count() > 0) CBSeries->Items()->Put(0, TxtAll);
    // A tool without a series is shown with that first entry chosen.
    if (Tool() && !Tool()->Series()) CBSeries->SetItemIndex(0);
}
