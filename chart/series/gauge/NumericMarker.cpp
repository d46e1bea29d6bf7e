/*
 * Annotation markers owned by a numeric gauge: they leave its list on destruction, draw their
 * shape on the gauge's chart, and repaint the gauge on activation.
 */
#include "chart/series/gauge/NumericMarker.h"

#include "chart/engine/panel/AxisPanel.h"
#include "chart/series/gauge/NumericGauge.h"

TNumericMarker::TNumericMarker(TComponent* owner) : TAnnotationTool(owner) {}

TNumericMarker::~TNumericMarker() {
    // Removing itself keeps the gauge's list from holding a freed marker.
    if (FGauge) FGauge->Markers().Remove(this);
}

void TNumericMarker::SetParentChart(TCustomAxisPanel* value) {
    // While the marker is being destroyed, its shape and callout are left as they are.
    if (ComponentState().Contains(csDestroying)) return;
    Shape()->SetParentChart(value);
    Callout()->SetParentChart(value);
}

void TNumericMarker::SetActive(bool value) {
    // Setting an unchanged value returns early and causes no repaint.
    if (value == Active()) return;
    TAnnotationTool::SetActive(value);
    if (FGauge) FGauge->Repaint();
}

TNumericMarker* TNumericMarkers::Adopt(TNumericMarker* marker) {
    Append(marker);
    marker->SetGauge(FGauge);
    // A gauge without a list owner, or without a chart, gives the shape a null chart.
    marker->SetParentChart(FGauge ? FGauge->ParentChart() : nullptr);
    return marker;
}
