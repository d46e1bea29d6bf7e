#include "chart/series/gauge/MarkersEditor.h"

#include "chart/engine/series/SeriesCreation.h"
#include "chart/series/gauge/NumericGauge.h"
#include "chart/series/gauge/NumericMarker.h"
#include "platform/ui/Button.h"
#include "platform/ui/SpeedButton.h"

TMarkersEditor::TMarkersEditor(TComponent* owner) : TFormTeeTools(owner) {
    // The marker list has no chart to repaint: the gauge repaints its chart after each change.
    const auto repaint = [this] {
        if (TNumericGauge* gauge = Gauge()) gauge->Repaint();
    };
    BDelete->OnClick = [this, repaint](TObject*) {
        BDeleteClick();
        repaint();
    };
    BMoveUp->OnClick = [this, repaint](TObject*) {
        BMoveClick(true);
        repaint();
    };
    BMoveDown->OnClick = [this, repaint](TObject*) {
        BMoveClick(false);
        repaint();
    };
}

TMarkersEditor::~TMarkersEditor() = default;

TNumericGauge* TMarkersEditor::Gauge() const { return EditedAs<TNumericGauge>(); }

void TMarkersEditor::SetGauge(TNumericGauge* gauge) { SetEdited(gauge); }

TChartTools* TMarkersEditor::Tools() const {
    TNumericGauge* gauge = Gauge();
    return gauge ? &gauge->Markers() : nullptr;
}

TTeeCustomTool* TMarkersEditor::CloneTool(TTeeCustomTool* tool) {
    auto* copy = static_cast<TNumericMarker*>(CloneChartTool(tool, tool->Owner()));
    // Markers are not components of a form: they go by their place in the list, not by name.
    copy->SetName({});
    if (TNumericGauge* gauge = Gauge()) {
        gauge->Markers().Adopt(copy);
        gauge->Repaint();
    }
    return copy;
}

TTeeCustomTool* TMarkersEditor::CreateToolFromGallery() {
    TNumericGauge* gauge = Gauge();
    if (!gauge) return nullptr;
    TNumericMarker* marker = gauge->AddMarker("Marker");
    gauge->Repaint();
    return marker;
}
