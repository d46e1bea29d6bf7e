/*
 * Implements the candle series on top of the OHLC series, keeping most of its settings in
 * sub-objects. The up and down colours are the start colours of two owned gradients, the candle
 * pen and 3-D flags belong to the pointer, and the high-low pen is a linked pen. CandleColor takes
 * a point's stored colour, or else the up or down colour chosen by the colour rule. In the line
 * style the extremes come from the closes only. Publish declares the stored properties with the
 * defaults the constructor starts from, so unchanged settings are not written.
 */
#include "chart/series/price/CandleSeries.h"

#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/series/kernels/CandleColorRule.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"

namespace {
// A new candle's colours, up and down.
constexpr TColor CandleNewUpColor = clWhite;
// These two also serve as the published defaults and as the test in Apply3DFromGallery for colours
// that are still the class's own.
constexpr TColor CandleNewDownColor = clRed;
}  // namespace

const TEnumInfo& CandleStyleNames() {
    static const TEnumInfo names{"csCandleStick", "csCandleBar", "csOpenClose", "csLine"};
    return names;
}

const TEnumInfo& CandleColorStyleNames() {
    static const TEnumInfo names{"cssRelativeToOpen", "cssRelativeToClose"};
    return names;
}

// Both gradients report their changes through the series' style-changed event.
TCandleSeries::TCandleSeries(TComponent* owner)
    : TOHLCSeries(owner),
      FDownGradient(std::make_unique<TTeeGradient>(StyleChangedEvent())),
      FHighLowPen(CreateLinkedPen()),
      FUpGradient(std::make_unique<TTeeGradient>(StyleChangedEvent())) {
    // The flat body and the clDefault high-low colour match the defaults Publish declares, Draw3D
    // false and HighLowPen.Color clDefault.
    Pointer()->SetDraw3D(false);
    FUpGradient->SetStartColor(CandleNewUpColor);
    FDownGradient->SetStartColor(CandleNewDownColor);
    FHighLowPen->SetColor(clDefault);
    // Candles do not depend on their neighbours: none beyond the axis edge is drawn.
    ReachesRangeEdge = false;
}
TCandleSeries::~TCandleSeries() = default;

void TCandleSeries::SetCandleStyle(TCandleStyle value) {
    if (FCandleStyle == value) return;
    FCandleStyle = value;
    // The line style hides the pointer; the other three styles show it.
    Pointer()->SetVisible(value != csLine);
    Repaint();
}

// The gradient is copied into the owned one, so the caller keeps the object it passed.
void TCandleSeries::SetUpCloseGradient(const TTeeGradient* value) { FUpGradient->Assign(value); }
void TCandleSeries::SetDownCloseGradient(const TTeeGradient* value) {
    FDownGradient->Assign(value);
}
// Neither colour has a field of its own: each reads or sets the start colour of its gradient, so
// assigning a gradient also changes that colour.
TColor TCandleSeries::UpCloseColor() const { return FUpGradient->StartColor(); }
void TCandleSeries::SetUpCloseColor(TColor value) { FUpGradient->SetStartColor(value); }
TColor TCandleSeries::DownCloseColor() const { return FDownGradient->StartColor(); }
void TCandleSeries::SetDownCloseColor(TColor value) { FDownGradient->SetStartColor(value); }
void TCandleSeries::SetHighLowPen(const TChartPen* value) { FHighLowPen->Assign(value); }
TChartPen* TCandleSeries::CandlePen() const { return Pointer()->Pen(); }
void TCandleSeries::SetCandlePen(const TChartPen* value) { Pointer()->Pen()->Assign(value); }
bool TCandleSeries::Draw3D() const { return Pointer()->Draw3D(); }
void TCandleSeries::SetDraw3D(bool value) { Pointer()->SetDraw3D(value); }
bool TCandleSeries::Dark3D() const { return Pointer()->Dark3D(); }
void TCandleSeries::SetDark3D(bool value) { Pointer()->SetDark3D(value); }

// --- Colours.

bool TCandleSeries::IsUpCandle(int valueIndex) const {
    // The spans are sized by Count(), the number of points, rather than by the lists' storage.
    const std::span<const double> open(OpenValues().Data(), size_t(Count()));
    const std::span<const double> close(CloseValues().Data(), size_t(Count()));
    return CandleRises(open, close, valueIndex,
                       FColorStyle == cssRelativeToClose ? TCandleColorRule::RelativeToPreviousClose
                                                         : TCandleColorRule::RelativeToOpen);
}

TColor TCandleSeries::CandleColor(int valueIndex) const {
    // A negative index or one past the end gets the series colour, and the lists are not read.
    if (valueIndex < 0 || valueIndex >= Count()) return SeriesColor();
    // A colour stored for the point takes priority over the rule; without one, a rising candle
    // takes UpCloseColor, the start colour of the up gradient.
    if (StoredPointColor(valueIndex) != clDefault) return ValueColor(valueIndex);
    return IsUpCandle(valueIndex) ? UpCloseColor() : DownCloseColor();
}

// --- Extremes: the line style shows only the closes.

double TCandleSeries::GetMaxYValue() {
    // The TCustomSeries version bypasses the OHLC override, so in the line style the axis spans
    // only the mandatory values, and highs and lows do not widen it.
    return FCandleStyle == csLine ? TCustomSeries::MandatoryMinMax(false) : MandatoryMinMax(false);
}

double TCandleSeries::GetMinYValue() {
    return FCandleStyle == csLine ? TCustomSeries::MandatoryMinMax(true) : MandatoryMinMax(true);
}

// --- Gallery.

void TCandleSeries::ListGalleryVariants(const std::function<void(const std::string&)>& addVariant) {
    TOHLCSeries::ListGalleryVariants(addVariant);
    // The five names follow the order of cases 1 to 5 in ApplyGalleryVariant: bar, no open tick,
    // no close tick, no border, line.
    for (const std::string* t : {&TxtExtBar, &TxtExtNoOpen, &TxtExtNoClose, &TxtNoBorder, &TxtLine})
        addVariant(*t);
}

void TCandleSeries::ApplyGalleryVariant(TChartSeries* series, int index) {
    auto* s = dynamic_cast<TCandleSeries*>(series);
    if (!s) return;
    // This runs for every index before the variant is applied; without a parent chart, 3-D is off.
    s->Apply3DFromGallery(s->ParentChart() && s->ParentChart()->View3D());
    switch (index) {
        case 1:
            s->SetCandleStyle(csCandleBar);
            break;
        case 2:
            // Variants 2 and 3 are the bar style with one tick hidden and the border pen shown.
            s->CandlePen()->SetVisible(true);
            s->SetCandleStyle(csCandleBar);
            s->SetShowOpenTick(false);
            break;
        case 3:
            s->CandlePen()->SetVisible(true);
            s->SetCandleStyle(csCandleBar);
            s->SetShowCloseTick(false);
            break;
        case 4:
            s->SetCandleStyle(csCandleStick);
            s->CandlePen()->SetVisible(false);
            break;
        case 5:
            s->SetCandleStyle(csLine);
            break;
        default:
            TOHLCSeries::ApplyGalleryVariant(series, index);
    }
}

void TCandleSeries::Apply3DFromGallery(bool enabled) {
    TOHLCSeries::Apply3DFromGallery(enabled);
    // The chart's palette dresses a candle whose colours are still its class's. Colours of its
    // own stay: the user's, and those a copy took from a candle (the gallery's change of a
    // candle applies its variant again after taking the old series' settings).
    if (!FParentChart || UpCloseColor() != CandleNewUpColor ||
        DownCloseColor() != CandleNewDownColor)
        return;
    SetDownCloseColor(FParentChart->PaletteColor(0));
    SetUpCloseColor(FParentChart->PaletteColor(4));
}

void TCandleSeries::PrepareForGallery(bool enabled) {
    TOHLCSeries::PrepareForGallery(enabled);
    // Both states get four sample points, a 2-pixel pen and a candle width of 12; only the
    // disabled state turns the colours to greys.
    FillSampleValues(4);
    SetColorEachPoint(enabled);
    if (!enabled) {
        SetUpCloseColor(clSilver);
        SetDownCloseColor(clGray);
        CandlePen()->SetColor(clGray);
    }
    CandlePen()->SetWidth(2);
    SetCandleWidth(12);
}

void TCandleSeries::Assign(const TPersistent* source) {
    // The fields are written directly, so the change of pointer visibility made by SetCandleStyle
    // does not run here, and the pointer's settings are not copied here.
    if (auto* other = dynamic_cast<const TCandleSeries*>(source)) {
        FCandleWidth = other->FCandleWidth;
        FCandleStyle = other->FCandleStyle;
        FColorStyle = other->FColorStyle;
        FUpGradient->Assign(other->FUpGradient.get());
        FDownGradient->Assign(other->FDownGradient.get());
        FHighLowPen->Assign(other->FHighLowPen.get());
        FShowOpenTick = other->FShowOpenTick;
        FShowCloseTick = other->FShowCloseTick;
    }
    // The base copy runs after the candle fields are set, so anything it triggers already sees
    // them.
    TOHLCSeries::Assign(source);
}

void TCandleSeries::Publish(TPublisher<TCandleSeries>& p) {
    using S = TCandleSeries;
    // A property whose value equals its declared Default is not written, so a fresh candle writes
    // none of these colours or flags.
    p.Enumeration("CandleStyle", CandleStyleNames(), &S::CandleStyle, &S::SetCandleStyle)
        .Default(csCandleStick);
    p.Integer("CandleWidth", &S::CandleWidth, &S::SetCandleWidth).Default(4);
    p.Enumeration("ColorStyle", CandleColorStyleNames(), &S::ColorStyle, &S::SetColorStyle)
        .Default(cssRelativeToOpen);
    p.Boolean("Draw3D", &S::Draw3D, &S::SetDraw3D).Default(false);
    p.Boolean("Dark3D", &S::Dark3D, &S::SetDark3D).Default(true);
    p.Color("DownCloseColor", &S::DownCloseColor, &S::SetDownCloseColor)
        .Default(CandleNewDownColor);
    p.Object("DownCloseGradient", &S::DownCloseGradient, &S::SetDownCloseGradient);
    p.Object("HighLowPen", &S::HighLowPen, &S::SetHighLowPen);
    p.Boolean("ShowCloseTick", &S::ShowCloseTick, &S::SetShowCloseTick).Default(true);
    p.Boolean("ShowOpenTick", &S::ShowOpenTick, &S::SetShowOpenTick).Default(true);
    p.Color("UpCloseColor", &S::UpCloseColor, &S::SetUpCloseColor).Default(CandleNewUpColor);
    p.Object("UpCloseGradient", &S::UpCloseGradient, &S::SetUpCloseGradient);
    p.Object("Pen", &S::CandlePen, &S::SetCandlePen);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "DownCloseGradient", "StartColor", CandleNewDownColor);
    NestedDefault(p, "HighLowPen", "Color", clDefault);
}
