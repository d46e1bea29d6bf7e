/*
 * Plots values on a circle, X as the angle in degrees and Y as the radius mapped through the
 * vertical axis. DrawAllValues clears the line state; the base then calls DrawValue per point,
 * which joins each point to the one before with a line and an optional filled sector from the
 * centre, closing back to point 0. Pointers are drawn last. ValueIndexAt repeats that same walk
 * for clicks. The angle and radius steps are kept on the resolved axes.
 */
#include "chart/series/polar/CustomPolarSeries.h"

#include <cmath>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/BlendScope.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/DefaultColors.h"
#include "chart/foundation/HitTests.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/ProjectedHitTest.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/kernels/FiniteRange.h"
#include "chart/series/kernels/PolarScale.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"

namespace {
// Degrees to radians as the angle labels and the points share it.
constexpr double DegreesToRadians = 0.017453292519943295;
}  // namespace

TCustomPolarSeries::TCustomPolarSeries(TComponent* owner)
    : TCircledSeries(owner),
      FCircleLabelsFont(std::make_unique<TTeeFont>(StyleChangedEvent())),
      FCirclePen(std::make_unique<TChartPen>(StyleChangedEvent())),
      FPointer(std::make_unique<TSeriesPointer>(this)) {
    YValues().SetName(TxtRadius);
    Brush()->SetStyle(bsClear);
}

TCustomPolarSeries::~TCustomPolarSeries() = default;

// --- Settings.

double TCustomPolarSeries::AngleIncrement() const {
    // Example: FRingSides 6 gives 60 degrees.
    if (FRingSides > 0) return 360.0 / FRingSides;  // a polygonal web: one spoke per side
    if (FDrawAngleStep > 0) return FDrawAngleStep;
    // Without a chart or axis, or with a zero axis increment, the step falls back to 10 degrees.
    if (const TChartAxis* axis = FParentChart ? ResolvedHorizAxis() : nullptr)
        if (axis->Increment() != 0) return axis->Increment();
    return 10;
}

// An undefined or infinite step (from a damaged file) leaves the circles and spokes as they were.
void TCustomPolarSeries::SetAngleIncrement(double value) {
    if (!std::isfinite(value)) return;
    // With no chart or horizontal axis the value is dropped, since the series holds no step of its
    // own.
    if (TChartAxis* axis = FParentChart ? ResolvedHorizAxis() : nullptr) axis->SetIncrement(value);
}

double TCustomPolarSeries::RadiusIncrement() const {
    const TChartAxis* axis = FParentChart ? ResolvedVertAxis() : nullptr;
    // 0 when there is no chart or vertical axis.
    return axis ? axis->Increment() : 0;
}

void TCustomPolarSeries::SetRadiusIncrement(double value) {
    if (!std::isfinite(value)) return;
    if (TChartAxis* axis = FParentChart ? ResolvedVertAxis() : nullptr) axis->SetIncrement(value);
}

void TCustomPolarSeries::SetCircleLabelsFont(const TTeeFont* value) {
    FCircleLabelsFont->Assign(value);
}

void TCustomPolarSeries::SetCirclePen(const TChartPen* value) { FCirclePen->Assign(value); }

void TCustomPolarSeries::SetClockWiseLabels(bool value) {
    ChangeField(FClockWiseLabels, value);
    // Each angle is mirrored: 90 becomes 270, and 360 becomes 0.
    for (int i = 0; i < Count(); ++i) XValues().SetValue(i, 360 - XValues()[i]);
}

void TCustomPolarSeries::SetSeriesColor(TColor value) {
    TCircledSeries::SetSeriesColor(value);
    // With no fill, the line carries the colour, so the pen takes it.
    if (Brush()->Style() == bsClear) Pen()->SetColor(value);
}

void TCustomPolarSeries::SetParentChart(TCustomAxisPanel* value) {
    TCircledSeries::SetParentChart(value);
    if (value) FPointer->SetParentChart(value);
    // Placing a series on a chart at design time turns that chart's 3D view off.
    if (value && ComponentState().Contains(csDesigning)) value->SetView3D(false);
}

// --- Geometry.

void TCustomPolarSeries::AngleToPointDegrees(double angle, double xRadius, double yRadius, int& x,
                                             int& y) const {
    AngleToPoint(angle * DegreesToRadians, xRadius, yRadius, x, y);
}

void TCustomPolarSeries::RadiusToPoint(double angle, double value, int& x, int& y) const {
    TRadiusAxisRange range;
    // Both radii use the vertical axis's limits, inversion and log setting, so X and Y scale
    // alike.
    if (const TChartAxis* axis = ResolvedVertAxis())
        range = {axis->Minimum(), axis->Maximum(), axis->Inverted(), axis->Logarithmic()};
    AngleToPointDegrees(angle, PolarRadiusPixels(XRadius, value, range),
                        PolarRadiusPixels(YRadius, value, range), x, y);
}

int TCustomPolarSeries::PointXPixel(int index) const {
    int x = 0, y = 0;
    // Each call computes both coordinates; PointXPixel keeps x and PointYPixel keeps y.
    RadiusToPoint(XValueAt(index), YValues()[index], x, y);
    return x;
}

int TCustomPolarSeries::PointYPixel(int index) const {
    int x = 0, y = 0;
    RadiusToPoint(XValueAt(index), YValues()[index], x, y);
    return y;
}

TColor TCustomPolarSeries::PointColor(int valueIndex) const {
    const TColor color = ValueColor(valueIndex);
    // An explicit colour is returned as is, and so is clNone unless nulls are ignored. Only an
    // unset colour with tnIgnore falls back to the index's default colour or the series colour.
    if (color != clNone || FTreatNulls != tnIgnore) return color;
    return ColorEachPoint() ? DefaultColorAt(valueIndex) : SeriesColor();
}

TColor TCustomPolarSeries::LegendItemColor(int legendIndex) const {
    return PointColor(legendIndex);
}

// --- Points.

void TCustomPolarSeries::PrepareLinePen(int valueIndex) {
    TColor color = Pen()->Color();
    // A clDefault pen takes the series colour for the legend's -1 and the value's colour
    // otherwise.
    if (color == clDefault) color = valueIndex == -1 ? SeriesColor() : ValueColor(valueIndex);
    FParentChart->Canvas3D()->UsePenWithColor(Pen(), color);
}

void TCustomPolarSeries::FillSector(TPoint from, TPoint to, TColor color) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UseBrushColored(Brush(), color);
    const TPoint centre = Centre();
    // One pixel is added right and bottom to cover the edges. Example: centre (100,100), from
    // (150,80) and to (120,140) give {100,80,151,141}.
    TRect bounds{std::min({centre.X, from.X, to.X}), std::min({centre.Y, from.Y, to.Y}),
                 std::max({centre.X, from.X, to.X}) + 1, std::max({centre.Y, from.Y, to.Y}) + 1};
    // In 3D the box is projected at the front depth, so the blend covers the sector where it
    // shows.
    if (FParentChart->View3D()) bounds = canvas.ProjectedRectBounds(bounds, FrontDepth);
    // Blending lasts for the scope, so it covers just the triangle fill below.
    TBlendScope blend(canvas, bounds, FTransparency);
    canvas.FillTriangleAtZ(centre, from, to, FrontDepth);
}

void TCustomPolarSeries::DrawValueLine(int valueIndex, int x, int y) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // The first point only places the pen. A point on the same pixel as the last one draws
    // nothing.
    if (!FLineStarted) {
        canvas.MovePenTo3D(x, y, FrontDepth);
    } else if (x != FLastX || y != FLastY) {
        if (Brush()->Style() != bsClear)
            FillSector(TPoint{FLastX, FLastY}, TPoint{x, y}, PointColor(valueIndex));
        PrepareLinePen(valueIndex);
        canvas.MovePenTo3D(FLastX, FLastY, FrontDepth);
        canvas.DrawLineTo3D(x, y, FrontDepth);
    }
    FLineStarted = true;
    // The closing segment goes to point 0, not to FirstInView. It needs at least two points in
    // view and a finite place for point 0.
    if (valueIndex == LastInView && FCloseCircle && LastInView > FirstInView && HasFinitePlace(0)) {
        const int x0 = PointXPixel(0), y0 = PointYPixel(0);
        // With per-point colours and a fill, the closing line takes point 0's colour instead of
        // the last point's.
        if (ColorEachPoint() && Brush()->Style() != bsClear) PrepareLinePen(0);
        if (Brush()->Style() != bsClear)
            FillSector(TPoint{x, y}, TPoint{x0, y0}, PointColor(valueIndex));
        canvas.MovePenTo3D(x, y, FrontDepth);
        canvas.DrawLineTo3D(x0, y0, FrontDepth);
    }
}

bool TCustomPolarSeries::HasFinitePlace(int valueIndex) const {
    return std::isfinite(XValues()[valueIndex]) && std::isfinite(YValues()[valueIndex]);
}

double TCustomPolarSeries::GetMaxXValue() { return FiniteRangeOf(XValues(), Count()).Maximum; }
double TCustomPolarSeries::GetMinXValue() { return FiniteRangeOf(XValues(), Count()).Minimum; }
double TCustomPolarSeries::GetMaxYValue() { return FiniteRangeOf(YValues(), Count()).Maximum; }
double TCustomPolarSeries::GetMinYValue() { return FiniteRangeOf(YValues(), Count()).Minimum; }

void TCustomPolarSeries::DrawValue(int valueIndex) {
    // No place on the circle: neither drawn nor joined, the line goes on from the point before.
    if (!HasFinitePlace(valueIndex)) return;
    const bool isNull = IsNullValue(valueIndex);
    // A null point is drawn like any other when nulls are ignored. Under any style other than
    // tnDontPaint it does nothing, and the line runs on from the point before.
    if (!isNull || FTreatNulls == tnIgnore) {
        const int x = PointXPixel(valueIndex), y = PointYPixel(valueIndex);
        PrepareLinePen(valueIndex);
        DrawValueLine(valueIndex, x, y);
        FLastX = x;
        FLastY = y;
    } else if (FTreatNulls == tnDontPaint) {
        // A gap: the line starts again at the next point (point 0 after the last).
        const int next = valueIndex < LastInView ? valueIndex + 1 : 0;
        FLastX = PointXPixel(next);
        FLastY = PointYPixel(next);
        FParentChart->Canvas3D()->MovePenTo3D(FLastX, FLastY, FrontDepth);
    }
}

void TCustomPolarSeries::DrawAllValues() {
    // Reset so the first point drawn starts a new line instead of joining the previous paint.
    FLineStarted = false;
    TCircledSeries::DrawAllValues();
    // A FirstInView below 0 means no point is in view.
    if (!FPointer->Visible() || FirstInView < 0) return;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    for (int i = FirstInView; i <= LastInView; ++i) {
        // Uses the same skip rules as DrawValue, so no marker is drawn where no point was placed.
        if (!HasFinitePlace(i) || (IsNullValue(i) && FTreatNulls != tnIgnore)) continue;
        const TColor color = PointColor(i);
        FPointer->PrepareCanvas(canvas, color);
        FPointer->DrawOnCanvas(canvas, FParentChart->View3D(), PointXPixel(i), PointYPixel(i),
                               FPointer->HorizSize(), FPointer->VertSize(), color,
                               ShownPointerStyle(i));
    }
}

TSeriesPointerStyle TCustomPolarSeries::ShownPointerStyle(int valueIndex) {
    // The event, when set, picks each point's style in place of the pointer's own.
    return OnGetPointerStyle ? OnGetPointerStyle(*this, valueIndex) : FPointer->Style();
}

void TCustomPolarSeries::DrawMark(int valueIndex, const std::string& text,
                                  TSeriesMarkPosition& position) {
    // The callout offset moves the position before the base draws the mark there.
    Marks()->OffsetByCallout(position);
    TCircledSeries::DrawMark(valueIndex, text, position);
}

void TCustomPolarSeries::DrawLegendShape(int valueIndex, const TRect& rect) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    if (Pen()->Visible()) {
        PrepareLinePen(valueIndex);
        canvas.DrawHorizontalLine(rect.Left, rect.Right, (rect.Top + rect.Bottom) / 2);
    }
    if (FPointer->Visible()) {
        TSeriesPointerStyle style = FPointer->Style();
        // The event is not asked for the series entry (-1).
        if (OnGetPointerStyle && valueIndex != -1) style = OnGetPointerStyle(*this, valueIndex);
        const TColor color = valueIndex == -1 ? SeriesColor() : PointColor(valueIndex);
        FPointer->DrawInLegend(canvas, rect, style, color, Pen()->Visible(), nullptr);
    }
    // With neither line nor pointer shown, the base shape stands for the series.
    if (!Pen()->Visible() && !FPointer->Visible())
        TCircledSeries::DrawLegendShape(valueIndex, rect);
}

// --- Hit test.

bool TCustomPolarSeries::HitsSegment(TProjectedHitTest& shown, TPoint from, TPoint to) const {
    // The sector with its edges, as the fill paints them, or the segment.
    if (Brush()->Style() != bsClear && shown.Triangle(Centre(), from, to, FrontDepth)) return true;
    // Without a fill, only a visible pen can be hit.
    return Pen()->Visible() && shown.Line(from.X, from.Y, to.X, to.Y, FrontDepth);
}

int TCustomPolarSeries::ValueIndexAt(int x, int y) {
    // The walk below runs only when the base finds nothing, at least one point is in view and a
    // chart is set.
    const int found = TCircledSeries::ValueIndexAt(x, y);
    if (found != -1 || FirstInView < 0 || !FParentChart) return found;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const bool view3D = FParentChart->View3D();
    const TPoint screen{x, y};
    // Lines, sectors and pointers are tested where they show: a click taken back to one depth
    // misses most of them in a view turned nearly edge-on.
    TProjectedHitTest shown(canvas, view3D, screen);
    // x and y are taken back to the front depth for the flat pointer test, while shown keeps the
    // screen point for the projected tests.
    if (view3D) canvas.UnprojectPoint(x, y, FrontDepth);
    const TPoint p{x, y};
    const int h = FPointer->HorizSize(), v = FPointer->VertSize();
    // The walk of the drawing (DrawValue): a click finds only what was painted, so a null point
    // has no marker, is skipped or leaves a gap as the drawing does, and a point without a place
    // is passed over.
    TPoint last{};
    int lastIndex = -1;
    for (int i = FirstInView; i <= LastInView; ++i) {
        if (!HasFinitePlace(i)) continue;
        const TPoint at{PointXPixel(i), PointYPixel(i)};
        if (IsNullValue(i) && FTreatNulls != tnIgnore) {
            if (FTreatNulls == tnDontPaint) {
                const int next = i < LastInView ? i + 1 : 0;
                // The pen moves on to the next point: nothing joins it.
                last = TPoint{PointXPixel(next), PointYPixel(next)};
            }
            continue;
        }
        if (at == p) return i;
        // A click counts when it lies within the pointer's sizes of the point. In 3D it also
        // counts inside the box as it shows on screen.
        if (FPointer->Visible() &&
            ((std::abs(at.X - x) < h && std::abs(at.Y - y) < v) ||
             (view3D &&
              FPointer->ShownBoxContains(canvas, TRect{at.X - h, at.Y - v, at.X + h, at.Y + v},
                                         ShownPointerStyle(i), screen))))
            return i;
        // A hit on the segment from the previous drawn point returns that earlier point.
        const int hit = ValueLineIndexAt(shown, i, at, lastIndex, last);
        if (hit != -1) return hit;
        last = at;
        lastIndex = i;
    }
    return -1;
}

int TCustomPolarSeries::ValueLineIndexAt(TProjectedHitTest& shown, int valueIndex, TPoint at,
                                         int fromIndex, TPoint from) const {
    // Segments of zero length are skipped, as DrawValue draws none.
    if (fromIndex >= 0 && at != from && HitsSegment(shown, from, at)) return fromIndex;
    // The closing segment belongs to LastInView, under the same conditions DrawValue uses to draw
    // it.
    if (valueIndex == LastInView && FCloseCircle && LastInView > FirstInView && HasFinitePlace(0) &&
        HitsSegment(shown, at, TPoint{PointXPixel(0), PointYPixel(0)}))
        return LastInView;
    return -1;
}

// --- Samples and the gallery.

void TCustomPolarSeries::AddRandomValues(int numValues, bool /*onlyMandatory*/) {
    // Example: 4 values get angles 90, 180, 270 and 360 and random radii from 1 to 1000.
    for (int i = 1; i <= numValues; ++i) AddXYPoint(i * (360.0 / numValues), RandomBelow(1000) + 1);
}

void TCustomPolarSeries::ListGalleryVariants(
    const std::function<void(const std::string&)>& addVariant) {
    TCircledSeries::ListGalleryVariants(addVariant);
    for (const std::string* name :
         {&TxtExtNoPoint, &TxtExtNoLine, &TxtFilled, &TxtExtLabels, &TxtNoBorder, &TxtExtNoCircle})
        addVariant(*name);
}

void TCustomPolarSeries::ApplyGalleryVariant(TChartSeries* series, int index) {
    auto* s = dynamic_cast<TCustomPolarSeries*>(series);
    // A series that is not polar is left unchanged.
    if (!s) return;
    // Indices 1 to 6 each turn one part on or off; any other index goes to the base class.
    switch (index) {
        case 1:
            s->Pointer()->SetVisible(false);
            break;
        case 2:
            s->Pen()->SetVisible(false);
            break;
        case 3:
            s->Brush()->SetStyle(bsSolid);
            break;
        case 4:
            s->SetCircleLabels(true);
            break;
        case 5:
            s->Pointer()->Pen()->SetVisible(false);
            break;
        case 6:
            s->CirclePen()->SetVisible(false);
            break;
        default:
            TCircledSeries::ApplyGalleryVariant(series, index);
    }
}

void TCustomPolarSeries::PrepareForGallery(bool enabled) {
    TCircledSeries::PrepareForGallery(enabled);
    SetCircled(true);
    if (!FParentChart) return;
    // Gallery previews space the spokes 90 degrees apart.
    if (TChartAxis* axis = ResolvedHorizAxis()) axis->SetIncrement(90);
    TView3DOptions& view = *FParentChart->View3DOptions();
    FParentChart->SetChart3DPercent(5);
    FParentChart->RightAxis()->SetLabels(false);
    FParentChart->TopAxis()->SetLabels(false);
    view.SetOrthogonal(false);
    view.SetElevation(360);
    view.SetZoom(90);
}

// --- Settings copied and published.

void TCustomPolarSeries::Assign(const TPersistent* source) {
    // A source that is not polar passes only through the base class's Assign.
    if (auto* other = dynamic_cast<const TCustomPolarSeries*>(source)) {
        FCircleLabels = other->FCircleLabels;
        FCircleLabelsFont->Assign(other->FCircleLabelsFont.get());
        FCircleLabelsInside = other->FCircleLabelsInside;
        FCircleLabelsRotated = other->FCircleLabelsRotated;
        FCirclePen->Assign(other->FCirclePen.get());
        FLabelsMargin = other->FLabelsMargin;
        FClockWiseLabels = other->FClockWiseLabels;
        FCloseCircle = other->FCloseCircle;
        FPointer->Assign(other->FPointer.get());
        FTransparency = other->FTransparency;
        FTreatNulls = other->FTreatNulls;
    }
    TCircledSeries::Assign(source);
}

void TCustomPolarSeries::Publish(TPublisher<TCustomPolarSeries>& p) {
    using S = TCustomPolarSeries;
    p.Float("AngleIncrement", &S::AngleIncrement, &S::SetAngleIncrement).Stored(false);
    p.Object(
        "AngleValues", [](const S& s) { return const_cast<TChartValueList*>(&s.XValues()); },
        [](S& s, const TChartValueList* v) { s.SetAngleValues(v); });
    // The fill between the centre and the line; none until a style is chosen.
    p.Object("Brush", &S::Brush, &S::SetBrush);
    NestedDefault(p, "Brush", "Style", bsClear);
    p.Boolean("CircleLabels", &S::CircleLabels, &S::SetCircleLabels).Default(false);
    p.Object("CircleLabelsFont", &S::CircleLabelsFont, &S::SetCircleLabelsFont);
    p.Boolean("CircleLabelsInside", &S::CircleLabelsInside, &S::SetCircleLabelsInside)
        .Default(false);
    p.Boolean("CircleLabelsRotated", &S::CircleLabelsRotated, &S::SetCircleLabelsRotated)
        .Default(false);
    p.Object("CirclePen", &S::CirclePen, &S::SetCirclePen);
    p.Boolean("ClockWiseLabels", &S::ClockWiseLabels, &S::SetClockWiseLabels).Default(false);
    p.Boolean("CloseCircle", &S::CloseCircle, &S::SetCloseCircle).Default(true);
    p.Integer("LabelsMargin", &S::LabelsMargin, &S::SetLabelsMargin).Default(3);
    p.Object("Pen", &S::Pen, &S::SetPen);
    p.Object("Pointer", &S::Pointer, &S::SetPointer);
    p.Float("RadiusIncrement", &S::RadiusIncrement, &S::SetRadiusIncrement).Stored(false);
    // Written only when it says more than a new series' radius list does.
    p.Object(
         "RadiusValues", [](const S& s) { return const_cast<TChartValueList*>(&s.YValues()); },
         [](S& s, const TChartValueList* v) { s.SetRadiusValues(v); })
        .Stored([](const S& s) {
            // A new series' list (named TxtRadius, not dates, loNone, no value source) is not
            // written; a change to any of these writes it.
            const TChartValueList& radii = s.YValues();
            return radii.Name() != TxtRadius || radii.DateTime() || radii.Order() != loNone ||
                   !radii.ValueSource().empty();
        });
    p.Integer("Transparency", &S::Transparency, &S::SetTransparency).Default(0);
    // The default tnIgnore draws null points like the rest.
    p.Enumeration("TreatNulls", TreatNullsStyleNames(), &S::TreatNulls, &S::SetTreatNulls)
        .Default(int(tnIgnore));
}
