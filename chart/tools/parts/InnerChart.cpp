/*
 * Implements the chart drawn inside another: the constructor strips its chrome, while
 * ResetToPublishedDefaults restores a plain chart's defaults before a stored one is read over
 * them. Repaints reach the outer chart through the item's tool, which is also reported as the
 * parent component. The outer chart's mouse and wheel events are turned into this chart's own
 * handlers.
 */
#include "chart/tools/parts/InnerChart.h"

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/TeeZoom.h"
#include "chart/tools/parts/SubChartTool.h"
#include "platform/ui/Panel.h"

TInnerChart::TInnerChart(TComponent* owner) : TChart(owner) {
    Legend()->SetVisible(false);
    Title()->SetVisible(false);
    Foot()->SetVisible(false);
    SubTitle()->SetVisible(false);
    SubFoot()->SetVisible(false);
    SetMarginLeft(0);
    SetMarginTop(0);
    SetMarginRight(0);
    SetMarginBottom(0);
    SetBevelOuter(bvNone);
    // With clNone the background is left unfilled, so the outer chart shows through.
    SetColor(clNone);
}

TInnerChart::~TInnerChart() = default;

void TInnerChart::ResetToPublishedDefaults() {
    Legend()->SetVisible(true);
    Title()->SetVisible(true);
    Foot()->SetVisible(true);
    SubTitle()->SetVisible(true);
    SubFoot()->SetVisible(true);
    SetColor(clBtnFace);
    SetParentColor(true);
    SetMarginLeft(3);
    SetMarginTop(4);
    SetMarginRight(3);
    SetMarginBottom(4);
    SetBevelOuter(bvRaised);
}

// Without an item there is no tool: Invalidate then only marks the canvas, and GetParentComponent
// gives null.
TSubChartTool* TInnerChart::Tool() const { return FItem ? FItem->Tool() : nullptr; }

// Does nothing while AutoRepaint is off; otherwise the 3D canvas is marked dirty so the next draw
// renders anew.
void TInnerChart::Invalidate() {
    if (!AutoRepaint()) return;
    if (Canvas3D()) Canvas3D()->MarkDirty();
    if (TSubChartTool* tool = Tool()) tool->Repaint();
}

void TInnerChart::SetBounds(int left, int top, int width, int height) {
    TChart::SetBounds(left, top, width, height);
    // A move or resize changes where the tool draws it, so the outer chart must repaint.
    Invalidate();
}

TComponent* TInnerChart::GetParentComponent() const { return Tool(); }

void TInnerChart::SetParentComponent(TComponent* value) {
    auto* tool = dynamic_cast<TSubChartTool*>(value);
    // Anything but a sub-chart tool, or a chart with no item yet, is ignored; AdoptChart then
    // frees any other chart the item held.
    if (!tool || !FItem) return;
    FItem->SetTool(tool);
    FItem->AdoptChart(this);
}

void TInnerChart::ForwardMouse(TChartMouseEvent kind, TMouseButton button, TShiftState shift, int x,
                               int y) {
    // Only down, move and up are mapped; any other kind is dropped.
    switch (kind) {
        case cmeDown:
            MouseDown(button, shift, x, y);
            break;
        case cmeMove:
            MouseMove(shift, x, y);
            break;
        case cmeUp:
            MouseUp(button, shift, x, y);
            break;
    }
}

// Example: delta -120 not taken by MouseWheel goes to DoMouseWheelDown; a zero delta tries only
// MouseWheel.
bool TInnerChart::ForwardWheel(int delta, int x, int y) {
    if (MouseWheel({}, delta, x, y)) return true;
    bool handled = false;
    if (delta < 0)
        handled = DoMouseWheelDown({}, TPoint{x, y});
    else if (delta > 0)
        handled = DoMouseWheelUp({}, TPoint{x, y});
    // Its wheel scrolls it when its panning lets the vertical axes move (WheelScroll).
    const TPanningMode panning = AllowPanning();
    return handled || panning == pmVertical || panning == pmBoth;
}

// Read right after ForwardMouse, so it answers for that last event.
bool TInnerChart::MouseTaken() const {
    return CancelMouse() || ToolTookPress() || Zoom()->Active || Panning()->Active;
}
