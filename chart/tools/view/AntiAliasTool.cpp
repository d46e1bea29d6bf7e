/*
 * Keeps a smoothing canvas that first belongs to the tool and then to the chart it is handed to.
 * SetAntiAlias and SetActive both lead to SetAntiAlias, which makes a canvas if none is reachable,
 * installs it through InstallCanvas, and then recomputes whether the chart's canvas smooths. That
 * answer comes from every anti-alias tool on the chart, not from this tool alone. SetParentChart
 * hands the departing tool's canvas to another such tool in LeftChart. After each full draw, the
 * filter list runs over the chart's buffer bitmap.
 */
#include "chart/tools/view/AntiAliasTool.h"

#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeFilter.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/tools/view/AntiAliasCanvas.h"
#include "platform/classes/Filer.h"
#include "platform/classes/Publisher.h"

namespace {

// The smoothing canvas chart draws through, if it does.
TAntiAliasCanvas* SmoothingCanvasOf(TCustomAxisPanel& chart) {
    // Null when the chart draws through a canvas of some other kind.
    return dynamic_cast<TAntiAliasCanvas*>(chart.Canvas3D());
}

// The chart's smoothing canvas smooths while one of its anti-alias tools asks for it.
void UpdateChartSmoothing(TCustomAxisPanel& chart) {
    TAntiAliasCanvas* canvas = SmoothingCanvasOf(chart);
    // While the chart is being destroyed, its tools are not looked at.
    if (!canvas || chart.ComponentState().Contains(csDestroying)) return;
    // For example, with one tool off and another active with AntiAlias on, wanted ends true and
    // the canvas smooths.
    bool wanted = false;
    for (TTeeCustomTool* tool : chart.Tools())
        if (auto* smoothing = dynamic_cast<TAntiAliasTool*>(tool))
            wanted = wanted || (smoothing->Active() && smoothing->AntiAlias());
    canvas->SetAntiAliasOff(!wanted);
}

}  // namespace

TAntiAliasTool::TAntiAliasTool(TComponent* owner)
    : TTeeCustomTool(owner), FFilters(std::make_unique<TFilterItems>(this)) {
    // With no chart yet, Canvas() is null here, so this call creates the tool's own canvas.
    SetAntiAlias(true);
}

TAntiAliasTool::~TAntiAliasTool() {
    // Here, while the tool is still one: the canvas it leaves behind stops smoothing for it.
    SetParentChart(nullptr);
}

void TAntiAliasTool::Publish(TPublisher<TAntiAliasTool>& p) {
    p.Boolean("AntiAlias", &TAntiAliasTool::AntiAlias, &TAntiAliasTool::SetAntiAlias).Default(true);
}

void TAntiAliasTool::DefineProperties(TFiler& filer) {
    TTeeCustomTool::DefineProperties(filer);
    // The filter items are written only when there is at least one of them.
    filer.DefineProperty(
        "FilterItems", [this](TReader& reader) { ReadFilterItems(reader, *FFilters); },
        [this](TWriter& writer) { WriteFilterItems(writer, *FFilters); }, FFilters->Count() > 0);
}

TAntiAliasCanvas* TAntiAliasTool::Canvas() const {
    // The chart's canvas takes precedence; the owned one is only found until a chart takes it.
    if (ParentChart())
        if (TAntiAliasCanvas* canvas = SmoothingCanvasOf(*ParentChart())) return canvas;
    return FOwnedCanvas.get();
}

bool TAntiAliasTool::AntiAlias() const { return FAntiAlias && Canvas(); }

void TAntiAliasTool::SetAntiAlias(bool value) {
    // Once the chart has been given another kind of canvas and the owned one has moved, a fresh
    // canvas is made here.
    if (!Canvas()) FOwnedCanvas = std::make_unique<TAntiAliasCanvas>();
    FAntiAlias = value;
    InstallCanvas();
    // Another tool on the same chart may still want smoothing, so all of them are asked again.
    if (ParentChart()) UpdateChartSmoothing(*ParentChart());
}

void TAntiAliasTool::SetFilters(const TFilterItems* value) { FFilters->Assign(value); }

void TAntiAliasTool::SetActive(bool value) {
    TTeeCustomTool::SetActive(value);
    // SetActive(false) also clears FAntiAlias, and SetActive(true) sets it again.
    SetAntiAlias(value);
}

void TAntiAliasTool::SetParentChart(TCustomAxisPanel* value) {
    // Read before the base call, which changes ParentChart.
    TCustomAxisPanel* old = ParentChart();
    TTeeCustomTool::SetParentChart(value);
    if (old && old != value) LeftChart(*old);
    InstallCanvas();
    if (value) UpdateChartSmoothing(*value);
}

void TAntiAliasTool::InstallCanvas() {
    TCustomAxisPanel* chart = ParentChart();
    // The owned canvas stays with the tool until it is active, wants smoothing and has a chart.
    if (!Active() || !FAntiAlias || !chart) return;
    // A canvas that a tool still on the chart answers for serves this tool too: a second canvas
    // would free it and leave that tool without one.
    if (const TAntiAliasCanvas* current = SmoothingCanvasOf(*chart); current && current->Tool())
        return;
    if (!FOwnedCanvas) FOwnedCanvas = std::make_unique<TAntiAliasCanvas>();
    FOwnedCanvas->SetTool(this);
    // After the move, FOwnedCanvas is empty and Canvas() finds the canvas through the chart.
    chart->ReplaceCanvas(std::move(FOwnedCanvas));
}

void TAntiAliasTool::LeftChart(TCustomAxisPanel& chart) {
    TAntiAliasCanvas* canvas = SmoothingCanvasOf(chart);
    if (!canvas) return;
    if (canvas->Tool() == this) {
        TAntiAliasTool* heir = nullptr;
        // The heir is the first anti-alias tool in the chart's list; it stays null while the chart
        // is being destroyed or none is found.
        if (!chart.ComponentState().Contains(csDestroying))
            for (TTeeCustomTool* tool : chart.Tools())
                if (auto* smoothing = dynamic_cast<TAntiAliasTool*>(tool); smoothing && !heir)
                    heir = smoothing;
        canvas->SetTool(heir);
    }
    // Recomputed so that the tool that left no longer keeps smoothing on.
    UpdateChartSmoothing(chart);
}

void TAntiAliasTool::ChartDrawEvent(TChartToolEvent event) {
    TTeeCustomTool::ChartDrawEvent(event);
    if (event != cteAfterDraw || FFilters->Count() == 0 || !ParentChart()) return;
    auto* canvas = dynamic_cast<TTeeCanvas3D*>(ParentChart()->Canvas3D());
    // A chart drawn without a buffer bitmap gets no filtering.
    if (canvas && canvas->BufferBitmap()) FFilters->ApplyAll(*canvas->BufferBitmap());
}

void TAntiAliasTool::Assign(const TPersistent* source) {
    // The inherited Active sets AntiAlias too, so the tool's own setting comes after it.
    TTeeCustomTool::Assign(source);
    if (auto* other = dynamic_cast<const TAntiAliasTool*>(source)) {
        FFilters->Assign(other->FFilters.get());
        // other->AntiAlias() is false whenever the other tool has no canvas.
        SetAntiAlias(other->AntiAlias());
    }
}
