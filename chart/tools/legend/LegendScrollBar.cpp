#include "chart/tools/legend/LegendScrollBar.h"

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartPage.h"
#include "chart/tools/ChainedHook.h"

TLegendScrollBar::TLegendScrollBar(TComponent* owner) : TTeeScrollBar(owner) {}

TLegendScrollBar::~TLegendScrollBar() { Hook(false); }

TCustomChartLegend* TLegendScrollBar::Legend() const {
    auto* chart = dynamic_cast<TCustomChart*>(FParentChart);
    return chart ? chart->Legend() : nullptr;
}

bool TLegendScrollBar::Paged() const {
    return FParentChart && FParentChart->MaxPointsPerPage() > 0;
}

void TLegendScrollBar::Hook(bool install) {
    TCustomChartLegend* legend = Legend();
    if (!legend) return;
    // Only this bar's link of the legend's size chain comes off: other bars (and whatever else
    // hooked the legend) keep their room.
    UnchainHook(legend->OnSize, this);
    if (!install) return;
    // The legend grows by the bar's thickness and keeps its items out of that strip.
    ChainHook(legend->OnSize, this, [this](TCustomChartLegend&, int& size) {
        TRect bounds;
        if (Active() && CalcBounds(bounds)) size += Size() + 1;
    });
}

void TLegendScrollBar::SetParentChart(TCustomAxisPanel* value) {
    Hook(false);
    TTeeScrollBar::SetParentChart(value);
    if (!ComponentState().Contains(csDestroying)) Hook(true);
}

int TLegendScrollBar::PageSize() {
    if (Paged()) return 1;
    TCustomChartLegend* legend = Legend();
    return legend ? legend->LastValue() - legend->ShownFirstValue() + 1 : 0;
}

int TLegendScrollBar::PageStep() { return Paged() ? 1 : TTeeScrollBar::PageStep(); }

int TLegendScrollBar::Position() {
    if (Paged()) return FParentChart->CurrentPage() - 1;
    TCustomChartLegend* legend = Legend();
    // What the legend shows: scrolled past the items left, it shows its last page, and a step
    // goes from there.
    return legend ? legend->ShownFirstValue() : 0;
}

void TLegendScrollBar::SetPosition(int value) {
    if (Paged())
        FParentChart->Pages()->SetCurrent(value + 1);
    else if (TCustomChartLegend* legend = Legend())
        legend->SetFirstValue(value);
}

int TLegendScrollBar::Max() {
    if (Paged()) return FParentChart->Pages()->Count();
    TCustomChartLegend* legend = Legend();
    return legend ? legend->ItemCount() + legend->ShownFirstValue() : 0;
}

bool TLegendScrollBar::CalcBounds(TRect& rect) {
    TCustomChartLegend* legend = Legend();
    if (!legend || !legend->ShouldDraw()) return false;
    const int count = legend->ItemCount() + legend->ShownFirstValue();
    if (count <= 0 || legend->LastValue() < 0) return false;
    if (DrawStyle() == dsWhenNeeded && legend->LastValue() + 1 >= count &&
        legend->ShownFirstValue() < 1)
        return false;
    SetHorizontal(!legend->IsVertical());
    rect = legend->ShapeBounds();
    return true;
}
