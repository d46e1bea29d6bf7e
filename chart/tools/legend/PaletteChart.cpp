/*
 * A plain 2-D chart for the legend palette tool, with no buffering, zoom, panning, point clipping,
 * bevel, grids or legend. It has 8-pixel margins and thin, square-ended axes, and only the left
 * and right axes show at first, as the vertical bar needs. Invalidating it repaints the owning
 * tool instead.
 */
#include "chart/tools/legend/PaletteChart.h"

#include "chart/engine/axes/AxisGridPen.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeZoom.h"
#include "platform/ui/Panel.h"

TPaletteChart::TPaletteChart(TComponent* owner) : TInnerChart(owner) {
    SetBufferedDisplay(false);
    Zoom()->SetAllow(false);
    SetAllowPanning(pmNone);
    SetView3D(false);
    SetClipPoints(false);
    SetColor(clWhite);
    SetBevelOuter(bvNone);
    SetMarginLeft(8);
    SetMarginTop(8);
    SetMarginRight(8);
    SetMarginBottom(8);
    for (TChartAxis* axis : {LeftAxis(), TopAxis(), RightAxis(), BottomAxis()}) {
        axis->Axis()->SetWidth(1);
        axis->Axis()->SetEndStyle(esSquare);
        axis->Grid()->SetVisible(false);
    }
    TopAxis()->SetVisible(false);
    BottomAxis()->SetVisible(false);
    Legend()->SetVisible(false);
}

void TPaletteChart::Invalidate() {
    // Off while the tool fills the bar during drawing, so filling it asks for no repaint.
    if (!AutoRepaint()) return;
    if (FOwnerTool) FOwnerTool->Repaint();
}
