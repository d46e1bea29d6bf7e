/*
 * Paints alternating stripes between the tick marks of one axis, from that axis' before-grid hook
 * chain. SetAxis, SetParentChart and the destructor keep the tool linked only into the chain of
 * its current axis. DrawBands walks the tick pixels, adds partial stripes from the first and last
 * ticks to the axis ends, and switches between Band1 and Band2 for each stripe. DrawBand fills one
 * stripe with its brush or gradient, blending it back when it is transparent.
 */
#include "chart/tools/axis/GridBandTool.h"

#include <memory>
#include <utility>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/TeeBlend.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/tools/ChainedHook.h"
#include "chart/tools/axis/GridBandBrush.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"

TGridBandTool::TGridBandTool(TComponent* owner)
    : TTeeCustomToolAxis(owner),
      FBand1(std::make_unique<TGridBandBrush>(StyleChangedEvent())),
      FBand2(std::make_unique<TGridBandBrush>(StyleChangedEvent())) {
    // Band2 starts white so the two stripes differ; the published default matches it.
    FBand2->SetColor(clWhite);
}

// The axis' chain keeps no link to a destroyed tool.
TGridBandTool::~TGridBandTool() { Hook(Axis(), false); }

void TGridBandTool::Publish(TPublisher<TGridBandTool>& p) {
    p.Object("Band1", &TGridBandTool::Band1, &TGridBandTool::SetBand1);
    p.Object("Band2", &TGridBandTool::Band2, &TGridBandTool::SetBand2);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "Band2", "Color", clWhite);
}

void TGridBandTool::SetBand1(const TGridBandBrush* value) { FBand1->Assign(value); }
void TGridBandTool::SetBand2(const TGridBandBrush* value) { FBand2->Assign(value); }

void TGridBandTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TGridBandTool*>(source)) {
        FBand1->Assign(other->FBand1.get());
        FBand2->Assign(other->FBand2.get());
    }
    TTeeCustomToolAxis::Assign(source);
}

void TGridBandTool::Hook(TChartAxis* axis, bool on) {
    if (!axis) return;
    // Each tool is its own link of the axis' grid chain: two tools on one axis both draw, and
    // one that goes (or is switched off) leaves the other's stripes.
    UnchainHook(axis->OnBeforeDrawGrid, this);
    if (on) ChainHook(axis->OnBeforeDrawGrid, this, [this](TChartAxis& a) { DrawBands(a); });
}

void TGridBandTool::SetAxis(TChartAxis* value) {
    if (value == Axis()) return;
    Hook(Axis(), false);
    TTeeCustomToolAxis::SetAxis(value);
    Hook(Axis(), true);
}

void TGridBandTool::SetParentChart(TCustomAxisPanel* value) {
    TChartAxis* old = Axis();
    TTeeCustomToolAxis::SetParentChart(value);
    // When the new parent leaves the tool on another axis, the old axis is unhooked.
    if (old && Axis() != old) Hook(old, false);
}

TColor TGridBandTool::BandColor(const TGridBandBrush& brush) const {
    // On a full chart clNone means the back wall's colour; anywhere else clNone itself is
    // returned.
    if (brush.BackColor() != clNone) return brush.BackColor();
    if (auto* chart = dynamic_cast<const TCustomChart*>(ParentChart()))
        return chart->BackWall()->Color();
    return brush.BackColor();
}

void TGridBandTool::DrawBands(TChartAxis& axis) {
    const std::vector<int>& ticks = axis.TickPositions();
    TCustomAxisPanel* chart = ParentChart();
    // A stripe needs two ticks, and calls for any axis other than the tool's own are ignored.
    if (!Active() || !chart || &axis != Axis() || ticks.size() < 2) return;
    if (FBand1->Style() == bsClear && FBand2->Style() == bsClear) return;
    TCanvas3D& c = *chart->Canvas3D();
    // One blend for every stripe, made over nothing and freed on every path out.
    const std::unique_ptr<TTeeBlend> blend(c.BeginBlending(TRect{}, 0));
    c.Pen()->SetStyle(psClear);

    // CrossStart and CrossEnd both 0 mean the chart rectangle across the axis: a horizontal axis'
    // stripes run from Top + 1 to Bottom.
    int crossStart = CrossStart, crossEnd = CrossEnd;
    if (crossStart == 0 && crossEnd == 0) {
        const TRect& r = chart->ChartRect();
        crossStart = axis.Horizontal() ? r.Top + 1 : r.Left + 1;
        crossEnd = axis.Horizontal() ? r.Bottom : r.Right;
    }
    const TGridBandBrush* brush = FBand1.get();
    auto next = [&] { brush = brush == FBand1.get() ? FBand2.get() : FBand1.get(); };
    auto band = [&](int a, int b) {
        DrawBand(axis, a, b, crossStart, crossEnd, *brush, blend.get());
    };

    // The ticks run from the axis maximum to its minimum: the first partial stripe lies at the
    // maximum's end, the last one at the minimum's. Which pixel end that is follows the ticks'
    // order: an inverted axis has its maximum at the other end.
    const auto partial = [&](int tick, bool lowEnd) {
        if (lowEnd && tick > axis.StartPos())
            band(axis.Horizontal() ? axis.StartPos() : axis.StartPos() + 1, tick);
        else if (!lowEnd && tick < axis.EndPos())
            band(axis.Horizontal() ? axis.EndPos() - 1 : axis.EndPos(), tick);
    };
    // For a vertical axis from pixel 20 to 300 with ticks at 40, 140 and 240, rising is true:
    // Band1 fills 21 to 40, Band2 40 to 140, Band1 140 to 240 and Band2 240 to 300.
    const bool rising = ticks[1] > ticks[0];
    partial(ticks.front(), rising);
    next();
    for (size_t i = 1; i < ticks.size(); ++i) {
        band(ticks[i - 1], ticks[i]);
        next();
    }
    partial(ticks.back(), !rising);
}

void TGridBandTool::DrawBand(TChartAxis& axis, int a, int b, int crossStart, int crossEnd,
                             const TGridBandBrush& brush, TTeeBlend* blend) {
    if (brush.Style() == bsClear) return;
    TCustomAxisPanel& chart = *ParentChart();
    TCanvas3D& c = *chart.Canvas3D();
    // The ends may come in either order, so they are sorted before the rectangle is built.
    if (a > b) std::swap(a, b);
    const TRect r = axis.Horizontal() ? TRect{a, crossStart, b, crossEnd}
                                      : TRect{crossStart, a, crossEnd, b + 1};
    const bool is3D = chart.View3D();
    const int z = chart.Width3D();
    // A stripe blends only when there is a blend and some transparency: the area under it is
    // captured before painting and mixed back afterwards.
    const bool transparent = blend && brush.Transparency() > 0;
    if (transparent) blend->CaptureRect(is3D ? c.ProjectedRectBounds(r, z) : r);
    // A visible gradient replaces the brush fill.
    if (brush.Gradient()->Visible()) {
        brush.Gradient()->DrawInRect(
            c, is3D ? c.ProjectRect(r, z) : TRect{r.Left, r.Top, r.Right, r.Bottom - 1});
    } else {
        c.UseBrushColors(&brush, brush.Color(), BandColor(brush));
        c.Pen()->SetStyle(psClear);
        // In 3-D the stripe is drawn at z Width3D, the chart's full depth.
        if (is3D)
            c.DrawRectangleAtZ(r, z);
        else
            c.DrawRectangle(r.Left, r.Top, r.Right + 1, r.Bottom);
    }
    if (transparent) blend->BlendBack(brush.Transparency());
}
