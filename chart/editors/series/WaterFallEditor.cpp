/*
 * Extends the surface series editor with a "Lines..." pen button. DoShow runs the surface editor's
 * show first, then links the button to the series' water-line pen when a series is edited.
 */
#include "chart/editors/series/WaterFallEditor.h"

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/grid3d/SurfaceSeries.h"

TWaterFallEditor::TWaterFallEditor(TComponent* owner) : TSurfaceSeriesEditor(owner) {
    BLines = MakeControl<TButtonPen>(this, 212, 52, 105, 25);
    BLines->SetCaption("&Lines...");
}

TWaterFallEditor::~TWaterFallEditor() = default;

void TWaterFallEditor::DoShow() {
    TSurfaceSeriesEditor::DoShow();
    if (TSurfaceSeries* series = Series()) BLines->LinkPen(series->WaterLines());
}
