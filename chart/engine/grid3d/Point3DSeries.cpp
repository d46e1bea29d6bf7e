/*
 * Draws 3-D points and bubbles. Each point gets its pointer at its depth, an optional base line
 * down to the end of the vertical axis, and a 3-D segment from the previous drawn point. DrawValue
 * must be called in drawing order within a pass, because FPrevX, FPrevY and FPrevZ carry the
 * previous segment's end and are reset at FirstDrawnIndex. ComputePointDepth sets the series'
 * FrontDepth, MidDepth and BackDepth, which drawing, marks and click tests read; PointerIndexAt
 * puts them back after probing. The bubble series takes its depth, pointer size and axis extremes
 * from each point's radius.
 */
#include "chart/engine/grid3d/Point3DSeries.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/PointerSizesKept.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/RtlMath.h"

// The base line is a hidden pen that raises StyleChangedEvent when changed; the pointer is owned
// here and is told its series.
TPoint3DSeries::TPoint3DSeries(TComponent* owner)
    : TCustom3DSeries(owner),
      FBaseLine(std::make_unique<TChartHiddenPen>(StyleChangedEvent())),
      FPointer(std::make_unique<TSeriesPointer>(this)) {}
TPoint3DSeries::~TPoint3DSeries() = default;

void TPoint3DSeries::SetBaseLine(const TChartHiddenPen* value) { FBaseLine->Assign(value); }

// Only a non-null chart reaches the pointer, so detaching leaves the pointer's chart as it was.
void TPoint3DSeries::SetParentChart(TCustomAxisPanel* value) {
    TCustom3DSeries::SetParentChart(value);
    if (value) FPointer->SetParentChart(value);
}

// The base sets the margins first, then the pointer adjusts them for its size.
void TPoint3DSeries::HorizontalMarginsNeeded(int& left, int& right) {
    TCustom3DSeries::HorizontalMarginsNeeded(left, right);
    FPointer->HorizontalMargins(left, right);
}

void TPoint3DSeries::VerticalMarginsNeeded(int& top, int& bottom) {
    TCustom3DSeries::VerticalMarginsNeeded(top, bottom);
    FPointer->VerticalMargins(top, bottom);
}

// For example, 150 is stored as 100, -5 as 0 and NaN as 0.
void TPoint3DSeries::SetDepthSize(double value) {
    // A file may hold any number: a negative depth would end the depth range below its start,
    // and NaN would collapse it.
    ChangeField(FDepthSize, std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 100.0));
}

// The Z range reaches the back of the deepest pointer: a largest Z of 40 with DepthSize 10 gives
// 50.
double TPoint3DSeries::GetMaxZValue() { return ZValues().Maximum() + FDepthSize; }

// --- Depth.

int TPoint3DSeries::PointDepthExtent(int /*valueIndex*/) {
    // Half of DepthSize in depth-axis pixels, rounded down by integer division: 7 pixels gives 3.
    // Needs a parent chart.
    return FParentChart->DepthAxis()->ValueSizeInPixels(FDepthSize) / 2;
}

// With a Z pixel of 20 and an extent of 0, h becomes 1, so the depths are 19, 20 and 21.
void TPoint3DSeries::ComputePointDepth(int valueIndex) {
    MidDepth = PointZPixel(valueIndex);
    // Even a flat point keeps some depth.
    const int h = std::max(1, PointDepthExtent(valueIndex));
    FrontDepth = MidDepth - h;
    BackDepth = MidDepth + h;
}

// --- Drawing.

TSeriesPointerStyle TPoint3DSeries::PointerStyle(int valueIndex) {
    // The callback, when set, chooses the style per point over the pointer's own style.
    return OnGetPointerStyle ? OnGetPointerStyle(*this, valueIndex) : FPointer->Style();
}

void TPoint3DSeries::DrawValue(int valueIndex) {
    // The line starts afresh with each pass, at the first point actually drawn.
    if (valueIndex == FirstDrawnIndex()) FHasPrevious = false;
    const TColor color = ValueColor(valueIndex);
    // clNone and anything above it is a null point: skipped, the line joins its neighbours.
    if (int32_t(color) >= int32_t(clNone)) return;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // The MidDepth set here also ends this point's line segment and becomes FPrevZ.
    ComputePointDepth(valueIndex);
    const int x = PointXPixel(valueIndex), y = PointYPixel(valueIndex);
    if (FPointer->Visible()) {
        FPointer->PrepareCanvas(canvas, color);
        FPointer->DrawOnCanvas(canvas, FParentChart->View3D(), x, y, FPointer->HorizSize(),
                               FPointer->VertSize(), color, PointerStyle(valueIndex));
    }
    // The base line runs from the pointer's bottom edge (y plus its vertical size) down to the
    // vertical axis end, and only when that edge is above the axis end.
    const int bottom = ResolvedVertAxis()->EndPos();
    if (FBaseLine->Visible() && y + FPointer->VertSize() < bottom) {
        canvas.UsePen(FBaseLine.get());
        canvas.DrawVerticalLineAtZ(x, y + FPointer->VertSize(), bottom, PointZPixel(valueIndex));
    }
    // A skipped null point leaves FHasPrevious set, so this segment bridges the gap from the last
    // drawn point.
    if (FHasPrevious && LinePen()->Visible()) {
        canvas.UsePen(LinePen());
        canvas.SetBackgroundMode(TRANSPARENT);
        canvas.MovePenTo3D(FPrevX, FPrevY, FPrevZ);
        canvas.DrawLineTo3D(x, y, MidDepth);
    }
    FPrevX = x;
    FPrevY = y;
    FPrevZ = MidDepth;
    FHasPrevious = true;
}

// The depths are computed first so the mark is placed at this point's depth, not at the last one
// drawn.
void TPoint3DSeries::DrawMark(int valueIndex, const std::string& text,
                              TSeriesMarkPosition& position) {
    ComputePointDepth(valueIndex);
    Marks()->OffsetByCallout(position);
    TCustom3DSeries::DrawMark(valueIndex, text, position);
}

// valueIndex -1 is the series-wide legend entry, drawn in the series colour. With a style
// callback, an item takes the pointer's brush colour instead of the value colour.
void TPoint3DSeries::DrawLegendShape(int valueIndex, const TRect& rect) {
    if (!FPointer->Visible()) {
        TCustom3DSeries::DrawLegendShape(valueIndex, rect);
        return;
    }
    TSeriesPointerStyle style = FPointer->Style();
    TColor color = valueIndex == -1 ? SeriesColor() : ValueColor(valueIndex);
    if (valueIndex != -1 && OnGetPointerStyle) {
        style = OnGetPointerStyle(*this, valueIndex);
        color = FPointer->BrushColor();
    }
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    if (LinePen()->Visible()) {
        canvas.UsePen(LinePen());
        canvas.DrawHorizontalLine(rect.Left, rect.Right, (rect.Top + rect.Bottom) / 2);
    }
    FPointer->DrawInLegend(canvas, rect, style, color, LinePen()->Visible(),
                           FParentChart->LegendSymbolPen);
}

// --- Clicks.

int TPoint3DSeries::ValueIndexAt(int x, int y) {
    const int found = TCustom3DSeries::ValueIndexAt(x, y);
    if (found != -1 || !FPointer->Visible() || !FParentChart) return found;
    int result = PointerIndexAt(x, y, false);
    // Seen nearly edge-on, a pointer's sides show where the plane at its depth does not reach.
    if (result == -1 && FParentChart->View3D()) result = PointerIndexAt(x, y, true);
    if (result != -1 && OnClickPointer) OnClickPointer(*this, result, x, y);
    return result;
}

int TPoint3DSeries::PointerIndexAt(int x, int y, bool whereShown) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // The depths of each point in turn; the series' own are those of its last drawing.
    const int front = FrontDepth, mid = MidDepth, back = BackDepth;
    int result = -1;
    // Where points overlap the user sees the one drawn last, over the others: it answers first.
    // The points are drawn backwards when the axis across them runs backwards or the view is
    // turned; where nothing overlaps this is still the one point under the mouse.
    const bool forward = DrawsValuesForward();
    // Stops at the first hit, so the scan order decides which of several overlapping points
    // answers.
    for (int k = 0; k < Count() && result == -1; ++k) {
        // Drawing forward puts the last index on top, so the scan starts from the end.
        const int i = forward ? Count() - 1 - k : k;
        // A null point is not drawn, so nothing there answers a click.
        if (int32_t(ValueColor(i)) >= int32_t(clNone)) continue;
        const int px = PointXPixel(i), py = PointYPixel(i);
        const int h = PointerHorizSize(i), v = PointerVertSize(i);
        if (whereShown) {
            // The pixels the plane test takes: less than the size from the point.
            const TRect box{px - h + 1, py - v + 1, px + h - 1, py + v - 1};
            // ShownBoxContains reads the series depths, so they are set for this point before the
            // test.
            ComputePointDepth(i);
            if (FPointer->ShownBoxContains(canvas, box, PointerStyle(i), {x, y})) result = i;
            continue;
        }
        // The mouse on the plane at the point's depth.
        int mx = x, my = y;
        // Maps the mouse onto the plane at this point's Z pixel, where the pointer's extent is
        // measured.
        canvas.UnprojectPoint(mx, my, PointZPixel(i));
        // The test is strict: with h of 4, a hit needs the distance in X to be 3 or less.
        if (std::abs(px - mx) < h && std::abs(py - my) < v) result = i;
    }
    // Restores the depths of the last drawing, which marks and the next paint expect.
    FrontDepth = front;
    MidDepth = mid;
    BackDepth = back;
    return result;
}

// --- Samples and gallery.

void TPoint3DSeries::AddRandomValues(int numValues, bool /*onlyMandatory*/) {
    // X, Y and Z are drawn independently, so the sample points are unordered in X.
    for (int i = 0; i < numValues; ++i) {
        const double x = RandomBelow(100);
        const double y = RandomBelow(100);
        const double z = RandomBelow(100);
        AddXYZValues(x, y, z);
    }
}

void TPoint3DSeries::PrepareForGallery(bool enabled) {
    TCustom3DSeries::PrepareForGallery(enabled);
    LinePen()->SetColor(TColor(0x800000));
    if (FParentChart) FParentChart->View3DOptions()->SetZoom(60);
}

// ApplyGalleryVariant's indices follow this order: 1 hides the pointer through to 8 for a flat
// pointer, then 9 to 15 for the shapes.
void TPoint3DSeries::ListGalleryVariants(
    const std::function<void(const std::string&)>& addVariant) {
    TCustom3DSeries::ListGalleryVariants(addVariant);
    for (const std::string* t : {&TxtExtNoPoint, &TxtExtLines, &TxtExtNoLine, &TxtColors, &TxtMarks,
                                 &TxtHollow, &TxtNoBorder})
        addVariant(*t);
    // Series whose pointer size or shape is fixed, such as bubbles, list no shape variants.
    if (!HasPointerStyleVariants()) return;
    for (const std::string* t : {&TxtPoint2D, &TxtTriangle, &TxtStar, &TxtCircle, &TxtDownTri,
                                 &TxtCross, &TxtDiamond, &TxtHexagon})
        addVariant(*t);
}

// Any series that is not a point 3-D series is left unchanged.
void TPoint3DSeries::ApplyGalleryVariant(TChartSeries* series, int index) {
    auto* s = dynamic_cast<TPoint3DSeries*>(series);
    if (!s) return;
    TSeriesPointer& p = *s->Pointer();
    static const TSeriesPointerStyle shapes[] = {psTriangle, psStar,    psCircle, psDownTriangle,
                                                 psCross,    psDiamond, psHexagon};
    switch (index) {
        case 1:
            p.SetVisible(false);
            break;
        case 2:
            s->BaseLine()->SetVisible(true);
            break;
        case 3:
            s->LinePen()->SetVisible(false);
            break;
        case 4:
            s->SetColorEachPoint(true);
            break;
        case 5:
            s->Marks()->SetVisible(true);
            break;
        case 6:
            p.Brush()->SetStyle(bsClear);
            break;
        case 7:
            p.Pen()->SetVisible(false);
            break;
        case 8:
            p.SetDraw3D(false);
            break;
        default:
            // Index 11 picks shapes[2], psCircle; an index outside 1 to 15 goes to the base class.
            if (index >= 9 && index <= 15)
                p.SetStyle(shapes[index - 9]);
            else
                TCustom3DSeries::ApplyGalleryVariant(series, index);
    }
}

// The point fields are copied only from another point 3-D series; every source also passes through
// the base Assign.
void TPoint3DSeries::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TPoint3DSeries*>(source)) {
        FPointer->Assign(other->FPointer.get());
        FDepthSize = other->FDepthSize;
        FBaseLine->Assign(other->FBaseLine.get());
    }
    TCustom3DSeries::Assign(source);
}

// ZValues is published with a getter only; the list's contents are streamed through the object it
// returns.
void TPoint3DSeries::Publish(TPublisher<TPoint3DSeries>& p) {
    using S = TPoint3DSeries;
    p.Object("BaseLine", &S::BaseLine, &S::SetBaseLine);
    p.Float("DepthSize", &S::DepthSize, &S::SetDepthSize).Default(0.0);
    p.Object("LinePen", &S::LinePen, &S::SetLinePen);
    p.Object("Pointer", &S::Pointer, &S::SetPointer);
    p.Integer("TimesZOrder", &S::TimesZOrder, &S::SetTimesZOrder).Default(3);
    p.Object("ZValues", [](const S& s) { return const_cast<TChartValueList*>(&s.ZValues()); });
}

// --- Bubbles.

TBubble3DSeries::TBubble3DSeries(TComponent* owner)
    : TPoint3DSeries(owner), FRadius(new TChartValueList(this, "Radius")) {
    // A bubble's size comes from its radius, so the pointer's own size is locked. Each point gets
    // its own colour and no joining line.
    Pointer()->AllowChangeSize = false;
    Pointer()->SetStyle(psCircle);
    SetColorEachPoint(true);
    LinePen()->SetVisible(false);
}
TBubble3DSeries::~TBubble3DSeries() = default;

int TBubble3DSeries::AddBubble(double x, double y, double z, double radius,
                               const std::string& label, TColor color) {
    // The radius is staged in the radius list's TempValue before the point is added with X, Y and
    // Z.
    FRadius->TempValue = radius;
    return AddXYZPoint(x, y, z, label, color);
}

int TBubble3DSeries::PointDepthExtent(int valueIndex) {
    // The whole radius, not half of it, so the bubble's depth matches its on-screen radius.
    return FParentChart->DepthAxis()->ValueSizeInPixels((*FRadius)[valueIndex]);
}

// The bubble begins at its Z and extends backwards, unless a freely rotating surface draws it
// as a solid centred on its Z.
void TBubble3DSeries::ComputePointDepth(int valueIndex) {
    if (Pointer()->Draw3D() && FParentChart->Canvas3D()->SupportsFreeRotation()) {
        TPoint3DSeries::ComputePointDepth(valueIndex);
        return;
    }
    // A Z pixel of 30 and a radius of 5 pixels give front 30, middle 35 and back 40.
    FrontDepth = PointZPixel(valueIndex);
    const int h = std::max(1, PointDepthExtent(valueIndex));
    MidDepth = FrontDepth + h;
    BackDepth = MidDepth + h;
}

void TBubble3DSeries::DrawValue(int valueIndex) {
    // The pointer draws this bubble at its own size for this call only: its sizes are settings
    // (saved with the chart, and read by the margins), which a paint leaves as they were.
    const TPointerSizesKept kept(*Pointer());
    TSeriesPointer& pointer = *Pointer();
    // Both pointer sizes take the radius in vertical-axis pixels, so the bubble is a circle.
    const int size = PointerHorizSize(valueIndex);
    pointer.StoreHorizSize(size);
    pointer.StoreVertSize(size);
    TPoint3DSeries::DrawValue(valueIndex);
}

int TBubble3DSeries::PointerHorizSize(int valueIndex) const {
    return ResolvedVertAxis()->ValueSizeInPixels((*FRadius)[valueIndex]);
}

double TBubble3DSeries::ExtremeWithRadius(const TChartValueList& list, bool isMax,
                                          double start) const {
    double result = start;
    // Starts from the base extreme and widens it by each point's radius: Y 10 with radius 3
    // reaches 13 upward and 7 downward.
    for (int i = 0; i < Count(); ++i) {
        const double v = isMax ? list[i] + (*FRadius)[i] : list[i] - (*FRadius)[i];
        if (!std::isfinite(v)) continue;  // no place on an axis
        result = isMax ? std::max(result, v) : std::min(result, v);
    }
    return result;
}

double TBubble3DSeries::GetMaxYValue() {
    return ExtremeWithRadius(YValues(), true, TPoint3DSeries::GetMaxYValue());
}
double TBubble3DSeries::GetMinYValue() {
    return ExtremeWithRadius(YValues(), false, TPoint3DSeries::GetMinYValue());
}
double TBubble3DSeries::GetMaxZValue() {
    return ExtremeWithRadius(ZValues(), true, TPoint3DSeries::GetMaxZValue());
}
double TBubble3DSeries::GetMinZValue() {
    // The minimum Z starts from the raw Z minimum, because the base's depth size only affects the
    // maximum.
    return ExtremeWithRadius(ZValues(), false, ZValues().Minimum());
}

void TBubble3DSeries::AddRandomValues(int numValues, bool /*onlyMandatory*/) {
    // X steps evenly from FirstX. Y is drawn within SpreadY, and Z below 200. With s of 100 and a
    // draw of 5, the radius is round(100/15) = 7 plus 6.67, giving 13.67.
    const TSampleValueBounds b = SampleValueBounds(numValues);
    const double s = b.SpreadY;
    double x = b.FirstX;
    for (int i = 0; i < numValues; ++i) {
        const double y = RandomBelow(RoundToInt(s));
        const double z = RandomBelow(200);
        const double radius = RoundToInt(s / (10 + RandomBelow(15))) + s / 15;
        AddBubble(x, y, z, radius);
        x += b.StepX;
    }
}

void TBubble3DSeries::PrepareForGallery(bool enabled) {
    TPoint3DSeries::PrepareForGallery(enabled);
    // Gallery bubbles show the pointer's gradient.
    Pointer()->Gradient()->SetVisible(true);
}

bool TBubble3DSeries::CanCopyFrom(const TChartSeries& source) const {
    // Only bubble series can be copied in, since other series lack the radius list.
    return Is<TBubble3DSeries>(&source);
}

void TBubble3DSeries::Publish(TPublisher<TBubble3DSeries>& p) {
    using S = TBubble3DSeries;
    p.Boolean("ColorEachPoint", &S::ColorEachPoint, &S::SetColorEachPoint).Default(true);
    p.Object("RadiusValues", [](const S& s) { return s.FRadius; });
}

// --- Registration.

void Point3DSeriesUnitStartup() {
    // Both classes go on the gallery's 3D page under their own names.
    RegisterSeriesClass(&TPoint3DSeries::StaticClass(), &TxtExtPoint3D, &TxtExt3D, 1);
    RegisterSeriesClass(&TBubble3DSeries::StaticClass(), &TxtExtBubble3D, &TxtExt3D, 1);
}

void Point3DSeriesUnitShutdown() {
    // Both classes are unregistered in one call.
    UnregisterSeriesClasses({&TPoint3DSeries::StaticClass(), &TBubble3DSeries::StaticClass()});
}
