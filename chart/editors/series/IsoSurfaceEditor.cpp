/*
 * Surface editor with its smooth box hidden and a bands-pen button that is linked once the base
 * editor has loaded.
 */
#include "chart/editors/series/IsoSurfaceEditor.h"

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/grid3d/IsoSurfaceSeries.h"
#include "platform/ui/CheckBox.h"

TIsoSurfaceEditor::TIsoSurfaceEditor(TComponent* owner) : TSurfaceSeriesEditor(owner) {
    CBSmooth->Hide();
    BBandsPen = MakeControl<TButtonPen>(this, 212, 52, 105, 25);
    BBandsPen->SetCaption("&Bands Pen...");
}

TIsoSurfaceEditor::~TIsoSurfaceEditor() = default;

void TIsoSurfaceEditor::DoShow() {
    TSurfaceSeriesEditor::DoShow();
    // Only an isosurface series has a band pen to link.
    if (auto* series = dynamic_cast<TIsoSurfaceSeries*>(Series()))
        BBandsPen->LinkPen(series->BandPen());
}
