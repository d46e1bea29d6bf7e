/*
 * Defines the axis line's pen and the bundle of pens, tick lengths and title an axis draws with.
 * The axis pen adds a line mode (line, cylinder or box) to a chart pen whose width defaults to 2.
 * Its setter signals a change only when the value really differs. Assign copies the subclass's own
 * field first, then lets the base class copy the rest. The bundle hooks its five pens to one
 * change event once built, and Assign copies every setting field by field.
 */
#include "chart/engine/axes/AxisDrawParts.h"

#include "platform/classes/Publisher.h"

namespace {
const TEnumInfo& LineModeNames() {
    // Names listed in the order of TPenLineMode, for publishing LineMode by name.
    static const TEnumInfo names{"lmLine", "lmCylinder", "lmRectangle"};
    return names;
}
}  // namespace

TChartAxisPen::TChartAxisPen(TNotifyEvent onChange) {
    SetWidth(2);
    OnChange = std::move(onChange);  // after the default width, which repaints nothing
}

void TChartAxisPen::SetLineMode(TPenLineMode value) {
    if (value == FLineMode) return;
    FLineMode = value;
    Changed();
}

void TChartAxisPen::Assign(const TPersistent* source) {
    // Only another axis pen brings a line mode; any other pen passes on just what TChartPen
    // copies.
    if (auto* other = dynamic_cast<const TChartAxisPen*>(source)) FLineMode = other->FLineMode;
    TChartPen::Assign(source);
}

void TChartAxisPen::Publish(TPublisher<TChartAxisPen>& p) {
    // Width is republished with the default 2 that the constructor sets.
    p.Inherited("Width").Default(2);
    p.Enumeration("LineMode", LineModeNames(), &TChartAxisPen::LineMode,
                  &TChartAxisPen::SetLineMode)
        .Default(lmLine);
}

TAxisDrawParts::TAxisDrawParts(const TNotifyEvent& changed, TCustomTeePanel* chart) : Title(chart) {
    // Told only after the pens took their defaults: the axis is still being built.
    for (TChartPen* pen :
         {static_cast<TChartPen*>(&Axis), static_cast<TChartPen*>(&Ticks),
          static_cast<TChartPen*>(&TicksInner), static_cast<TChartPen*>(&MinorTicks),
          static_cast<TChartPen*>(&MinorGrid)})
        pen->OnChange = changed;
}

// GridVisibleOverride is left as it is, since it belongs to one drawing pass.
void TAxisDrawParts::Assign(const TAxisDrawParts& source) {
    Axis.Assign(&source.Axis);
    Ticks.Assign(&source.Ticks);
    TicksInner.Assign(&source.TicksInner);
    MinorTicks.Assign(&source.MinorTicks);
    MinorGrid.Assign(&source.MinorGrid);
    Title.Assign(&source.Title);
    TickLength = source.TickLength;
    TickInnerLength = source.TickInnerLength;
    MinorTickLength = source.MinorTickLength;
    MinorTickCount = source.MinorTickCount;
    TitleSize = source.TitleSize;
}
