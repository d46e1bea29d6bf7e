/*
 * Adds a Minimum-to-Maximum scale to the gauge, with five markers: the green and red range bands,
 * the hand, the minor ticks and the ticks. All are coloured from the scale palette at
 * construction. After the base draws the frame and face, DrawAllValues draws the scale and then
 * the hand, which the dial overrides. The scale uses a chart axis. The first gauge attached to a
 * chart styles that axis once and records this in FScalePrepared. Gauges sharing an axis check
 * each other's flag, so a later one neither restyles it nor, when freed, clears a title another
 * still uses.
 */
#include "chart/series/gauge/GaugeMinMax.h"

#include <algorithm>

#include "chart/engine/axes/AxisDrawParts.h"
#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/series/gauge/GaugePalettes.h"
#include "chart/series/gauge/GaugeSeriesPointer.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/RtlMath.h"

// A null factory makes the hand a plain TGaugeSeriesPointer.
TCustomGaugeMinMax::TCustomGaugeMinMax(TComponent* owner) : TCustomGaugeMinMax(owner, nullptr) {}

TCustomGaugeMinMax::TCustomGaugeMinMax(TComponent* owner, THandFactory makeHand)
    : TCustomGauge(owner) {
    // The palette must be in place before the markers, because their colours are read from
    // PaletteColor as each one is made. Called from the constructor, this virtual runs no override
    // of a derived class.
    ApplyPalette(GaugeScalePalette);
    // Each band is a colour line of vertical size 5. Its brush takes the end entry, and its
    // gradient runs bottom to top through the start, middle and end entries.
    auto range = [this](int start, int middle, int end) {
        auto marker = std::make_unique<TGaugePointerRange>(this);
        marker->SetGaugeStyle(gpColorLine);
        marker->SetVertSize(5);
        marker->Brush()->SetStyle(bsSolid);
        marker->Brush()->SetColor(PaletteColor(end));
        TTeeGradient& gradient = *marker->Gradient();
        gradient.SetVisible(true);
        gradient.SetDirection(gdBottomTop);
        gradient.SetStartColor(PaletteColor(start));
        gradient.SetMidColor(PaletteColor(middle));
        gradient.SetEndColor(PaletteColor(end));
        return marker;
    };
    FGreenLine = range(gpeGreenStart, gpeGreenMiddle, gpeGreenEnd);
    // A factory, when given, makes the hand, so a subclass can put its own pointer class there.
    // The settings that follow apply to either kind.
    FHand = makeHand ? makeHand(this) : std::make_unique<TGaugeSeriesPointer>(this);
    FHand->SetGaugeStyle(gpHand);
    FHand->Brush()->SetColor(clRed);
    FHand->SetTransparency(70);
    FHand->Pen()->SetColor(PaletteColor(gpeHandPen));
    FMinorTicks = std::make_unique<TGaugeSeriesPointer>(this);
    FMinorTicks->SetGaugeStyle(gpMinorTick);
    // Minor ticks have no fill colour and show only their pen.
    FMinorTicks->Brush()->SetColor(clNone);
    FMinorTicks->SetVertSize(1);
    FMinorTicks->SetHorizSize(1);
    FMinorTicks->Pen()->SetColor(PaletteColor(gpeMinorTickPen));
    FRedLine = range(gpeRedStart, gpeRedMiddle, gpeRedEnd);
    FTicks = std::make_unique<TGaugeSeriesPointer>(this);
    FTicks->SetGaugeStyle(gpTick);
    FTicks->Brush()->SetStyle(bsClear);
    FTicks->SetVertSize(10);
    FTicks->Pen()->SetColor(PaletteColor(gpeTickPen));
}

TCustomGaugeMinMax::~TCustomGaugeMinMax() = default;

void TCustomGaugeMinMax::SetGreenLine(const TGaugePointerRange* value) {
    FGreenLine->Assign(value);
}
void TCustomGaugeMinMax::SetHand(const TGaugeSeriesPointer* value) { FHand->Assign(value); }
void TCustomGaugeMinMax::SetMinorTicks(const TGaugeSeriesPointer* value) {
    FMinorTicks->Assign(value);
}
void TCustomGaugeMinMax::SetRedLine(const TGaugePointerRange* value) { FRedLine->Assign(value); }
void TCustomGaugeMinMax::SetTicks(const TGaugeSeriesPointer* value) { FTicks->Assign(value); }

void TCustomGaugeMinMax::CalcFaceRect() {
    TCustomGauge::CalcFaceRect();
    // Recomputed on every pass after the face is found, so Minimum or Maximum changes reach the
    // next drawing. It is negative for a reversed scale and 0 for an empty one.
    FRange = FMaximum - FMinimum;
}

double TCustomGaugeMinMax::ClippedToScale(double value) const {
    // The bounds are ordered with min and max because std::clamp needs low <= high. With Minimum
    // 100 and Maximum 0, a value of 150 clips to 100.
    return std::clamp(value, std::min(FMinimum, FMaximum), std::max(FMinimum, FMaximum));
}

void TCustomGaugeMinMax::DrawAllValues() {
    // The frame and face go down first, the scale over them, and the hand last so it lies on top.
    TCustomGauge::DrawAllValues();
    DrawScale();
    DrawHand();
}

void TCustomGaugeMinMax::SetParentChart(TCustomAxisPanel* value) {
    TCustomGauge::SetParentChart(value);
    // While the gauge is being destroyed the markers are not attached to the chart.
    if (ComponentState().Contains(csDestroying)) return;
    // The casts give the initializer list a single element type.
    for (TGaugeSeriesPointer* marker :
         {static_cast<TGaugeSeriesPointer*>(FGreenLine.get()), FHand.get(), FMinorTicks.get(),
          static_cast<TGaugeSeriesPointer*>(FRedLine.get()), FTicks.get()})
        marker->SetParentChart(value);
    // The axis is styled only once, so later attaches leave the user's changes to it alone.
    if (FScalePrepared) return;
    // A chart read from a stream has the axis as it was saved, with the look the gauge gave it
    // then and the user's changes since: it counts as prepared, so that the gauge taken off the
    // chart and attached again keeps it.
    if (ComponentState().Contains(csLoading)) {
        // Without a chart or axis the flag stays false, so a later attach outside loading can
        // still prepare the axis.
        FScalePrepared = value && ScaleAxis();
        return;
    }
    // With no scale axis the flag stays false and preparation is tried again on the next attach.
    if (TChartAxis* axis = ScaleAxis()) {
        // If another prepared gauge already scales on this axis, it is left as that gauge styled
        // it, yet this gauge still counts as prepared.
        if (!AxisScalesAnother(*axis)) PrepareScaleAxis(*axis);
        FScalePrepared = true;
    }
}

// Only other gauges that have prepared this same axis count. Without a chart the answer is false.
bool TCustomGaugeMinMax::AxisScalesAnother(const TChartAxis& axis) const {
    if (!FParentChart) return false;
    for (TChartSeries* series : FParentChart->SeriesList())
        if (auto* gauge = dynamic_cast<const TCustomGaugeMinMax*>(series);
            gauge && gauge != this && gauge->FScalePrepared && gauge->ScaleAxis() == &axis)
            return true;
    return false;
}

void TCustomGaugeMinMax::PrepareScaleAxis(TChartAxis& axis) {
    // Shows the axis line, title and labels, and colours the title and labels from this gauge's
    // palette.
    axis.Axis()->SetVisible(true);
    axis.Title()->SetVisible(true);
    axis.Title()->SetCaption("Axis Title %");
    axis.Title()->Font()->SetColor(PaletteColor(gpeAxisTitle));
    axis.SetLabels(true);
    TTeeFont& font = *axis.LabelsFont();
    font.SetColor(PaletteColor(gpeMarkerText));
    font.SetName("Arial");
    font.SetSize(10);
    font.SetStyle(TFontStyles{fsBold});
}

void TCustomGaugeMinMax::DetachedFromChart() {
    // A gauge freed takes its title off the axis it borrowed, unless the chart goes too or
    // another gauge still scales on it (the series a gallery change put in its place).
    if (ComponentState().Contains(csDestroying) && FParentChart &&
        !FParentChart->ComponentState().Contains(csDestroying))
        if (TChartAxis* axis = ScaleAxis(); axis && !AxisScalesAnother(*axis)) {
            axis->Title()->SetVisible(false);
            axis->Title()->SetCaption("");
        }
    // The title is handled above, before the base class's detach runs.
    TCustomGauge::DetachedFromChart();
}

void TCustomGaugeMinMax::AddRandomValues(int /*numValues*/, bool /*onlyMandatory*/) {
    // The count and mandatory flags are ignored, and one value is set. With Minimum 20 and Maximum
    // 120, RoundToInt gives 100, and RandomBelow(100) is added to 20.
    SetValue(FMinimum + RandomBelow(RoundToInt(FMaximum - FMinimum)));
}

void TCustomGaugeMinMax::Assign(const TPersistent* source) {
    if (const auto* other = dynamic_cast<const TCustomGaugeMinMax*>(source)) {
        FGreenLine->Assign(other->FGreenLine.get());
        FHand->Assign(other->FHand.get());
        // Minimum and Maximum are copied directly, bypassing their setters, so FRange follows only
        // at the next CalcFaceRect.
        FMaximum = other->FMaximum;
        FMinimum = other->FMinimum;
        FMinorTickDistance = other->FMinorTickDistance;
        FMinorTicks->Assign(other->FMinorTicks.get());
        FRedLine->Assign(other->FRedLine.get());
        FTicks->Assign(other->FTicks.get());
    }
    // The base assign runs after, copying the face, frame and value and then resetting the frame's
    // Circled for this class.
    TCustomGauge::Assign(source);
}

void TCustomGaugeMinMax::Publish(TPublisher<TCustomGaugeMinMax>& p) {
    using G = TCustomGaugeMinMax;
    p.Object("GreenLine", &G::GreenLine, &G::SetGreenLine);
    p.Object("Hand", &G::Hand, &G::SetHand);
    // A new gauge's scale runs from 0 to 100.
    p.Float("Maximum", &G::Maximum, &G::SetMaximum).Default(100);
    p.Float("Minimum", &G::Minimum, &G::SetMinimum).Default(0);
    p.Integer("MinorTickDistance", &G::MinorTickDistance, &G::SetMinorTickDistance).Default(0);
    p.Object("MinorTicks", &G::MinorTicks, &G::SetMinorTicks);
    p.Object("RedLine", &G::RedLine, &G::SetRedLine);
    p.Object("Ticks", &G::Ticks, &G::SetTicks);
}
