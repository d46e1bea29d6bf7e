/*
 * Draws a Smith chart: each point is an impedance, resistance in the X values and reactance in the
 * Y values, mapped by SmithReflection and scaled by XRadius and YRadius around the circle's
 * centre. Of the active series of this exact class, only the first in the chart's list draws the
 * circle, the reactance arcs, the resistance circles and their labels, all before values are
 * drawn. Grid pens, label switches and fonts live on the resolved horizontal axis (resistance) and
 * vertical axis (reactance), and the series' R and C properties read and write them there.
 * DrawValue joins the points with a line, DrawAllValues then draws FPointer at each point, and
 * ValueIndexAt tries the base class, then the pointers, then the line segments.
 */
#include "chart/series/smith/SmithSeries.h"

#include <cmath>
#include <optional>

#include "chart/engine/axes/AxisGridPen.h"
#include "chart/engine/axes/BoundedPixelSize.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/HitTests.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/kernels/SmithMapping.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Geometry.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/RtlMath.h"

namespace {
// Reactances of the grid arcs: 0 draws the horizontal diameter, and each other value a pair of
// arcs mirrored above and below it.
const double ReactanceGrid[] = {0, 0.1, 0.3, 0.5, 0.8, 1, 1.5, 2, 3, 5, 7, 10};
// Resistances of the grid circles: 0 gives the outer circle itself, since 1 / (0 + 1) is the full
// radius.
const double ResistanceGrid[] = {0, 0.2, 0.5, 1, 2, 5, 10};
}  // namespace

TSmithSeries::TSmithSeries(TComponent* owner)
    : TCircledSeries(owner),
      FCirclePen(std::make_unique<TChartPen>(StyleChangedEvent())),
      FPointer(std::make_unique<TSeriesPointer>(this)) {
    XValues().SetName("Resistance");
    // No ordering of X, so points keep the order they were added in, which the line follows.
    XValues().SetOrder(loNone);
    YValues().SetName("Reactance");
    RoomForMarks = false;
}

TSmithSeries::~TSmithSeries() = default;

void TSmithSeries::SetCirclePen(const TChartPen* value) { FCirclePen->Assign(value); }

// --- Settings kept on the axes.

bool TSmithSeries::RLabels() const {
    // With no chart or no axis the getter answers true, the pen getters answer Pen(), the font
    // getters Marks()->Font(), and each setter does nothing, so a value set then is not kept.
    return FParentChart && ResolvedHorizAxis() ? ResolvedHorizAxis()->Labels() : true;
}
void TSmithSeries::SetRLabels(bool value) {
    if (FParentChart && ResolvedHorizAxis()) ResolvedHorizAxis()->SetLabels(value);
}
TChartPen* TSmithSeries::RCirclePen() const {
    return FParentChart && ResolvedHorizAxis() ? ResolvedHorizAxis()->Grid() : Pen();
}
void TSmithSeries::SetRCirclePen(const TChartPen* value) {
    if (FParentChart && ResolvedHorizAxis()) ResolvedHorizAxis()->Grid()->Assign(value);
}
TTeeFont* TSmithSeries::RLabelsFont() const {
    return FParentChart && ResolvedHorizAxis() ? ResolvedHorizAxis()->LabelsFont()
                                               : Marks()->Font();
}
void TSmithSeries::SetRLabelsFont(const TTeeFont* value) {
    if (FParentChart && ResolvedHorizAxis()) ResolvedHorizAxis()->SetLabelsFont(value);
}
bool TSmithSeries::CLabels() const {
    return FParentChart && ResolvedVertAxis() ? ResolvedVertAxis()->Labels() : true;
}
void TSmithSeries::SetCLabels(bool value) {
    if (FParentChart && ResolvedVertAxis()) ResolvedVertAxis()->SetLabels(value);
}
TChartPen* TSmithSeries::CCirclePen() const {
    return FParentChart && ResolvedVertAxis() ? ResolvedVertAxis()->Grid() : Pen();
}
void TSmithSeries::SetCCirclePen(const TChartPen* value) {
    if (FParentChart && ResolvedVertAxis()) ResolvedVertAxis()->Grid()->Assign(value);
}
TTeeFont* TSmithSeries::CLabelsFont() const {
    return FParentChart && ResolvedVertAxis() ? ResolvedVertAxis()->LabelsFont() : Marks()->Font();
}
void TSmithSeries::SetCLabelsFont(const TTeeFont* value) {
    if (FParentChart && ResolvedVertAxis()) ResolvedVertAxis()->SetLabelsFont(value);
}

void TSmithSeries::SetParentChart(TCustomAxisPanel* value) {
    TCircledSeries::SetParentChart(value);
    // The pointer gets the chart only when there is one.
    if (value) FPointer->SetParentChart(value);
    // At design time, putting the series on a chart turns the chart's 3-D view off.
    if (value && ComponentState().Contains(csDesigning)) value->SetView3D(false);
}

// --- Geometry.

std::optional<TPoint> TSmithSeries::ZToPoint(double resistance, double reactance) const {
    const std::optional<TReflection> g = SmithReflection(resistance, reactance);
    // No place when SmithReflection has no result.
    if (!g) return std::nullopt;
    // Y is subtracted so that positive reactance lies above the centre: a reflection of (0.5, 0.5)
    // around a centre of (200, 150) with radii 100 gives (250, 100).
    return TPoint{CircleXCenter + RoundToInt(XRadius * g->Re),
                  CircleYCenter - RoundToInt(YRadius * g->Im)};
}

int TSmithSeries::PointXPixel(int index) const {
    const auto p = ZToPoint(XValues()[index], YValues()[index]);
    // A point with no place reports the circle's centre.
    return p ? p->X : CircleXCenter;
}

int TSmithSeries::PointYPixel(int index) const {
    const auto p = ZToPoint(XValues()[index], YValues()[index]);
    return p ? p->Y : CircleYCenter;
}

// --- The chart and its grid.

bool TSmithSeries::IsFirstOfClass() const {
    // Classes are compared exactly, so subclasses do not count; an inactive series answers false,
    // and so does any series when none of its class is active.
    for (int i = 0; i < FParentChart->SeriesCount(); ++i) {
        const TChartSeries* s = FParentChart->GetSeries(i);
        if (s->Active() && &s->ClassType() == &ClassType()) return s == this;
    }
    return false;
}

void TSmithSeries::DoBeforeDrawValues() {
    const bool first = IsFirstOfClass();
    // Room for the reactance labels: a line height plus 2 off the top and bottom, and the width of
    // "360" off each side. It is taken before the base call, which then fits the circle into the
    // smaller rectangle.
    if (first && CLabels()) {
        TCanvas3D& canvas = *FParentChart->Canvas3D();
        canvas.UseFont(CLabelsFont());
        const int h = canvas.MeasureLineHeight() + 2;
        const int w = canvas.MeasureTextWidth("360");
        const TRect r = FParentChart->ChartRect();
        FParentChart->SetChartRect(TRect{r.Left + w, r.Top + h, r.Right - w, r.Bottom - h});
    }
    TCircledSeries::DoBeforeDrawValues();
    // Reset for every series, first or not; only the first's grid drawing counts them.
    ReactanceArcs = ResistanceCircles = 0;
    if (!first) return;
    DrawCircle();
    // The grid is drawn here only with the axes visible and set behind the series.
    if (FParentChart->AxisVisible() && FParentChart->AxesBehind()) {
        DrawReactanceGrid();
        DrawResistanceGrid();
    }
}

void TSmithSeries::DrawCircle() {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // Solid with the effective back colour, otherwise clear so that only the outline shows.
    if (HasCircleBackColor()) {
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(EffectiveBackColor());
    } else {
        canvas.Brush()->SetStyle(bsClear);
    }
    canvas.UsePen(FCirclePen.get());
    canvas.DrawEllipseAtZ(CircleXCenter - CircleWidth / 2, CircleYCenter - CircleHeight / 2,
                          CircleXCenter + CircleWidth / 2, CircleYCenter + CircleHeight / 2,
                          BackDepth);
    // Drawn after the ellipse, as its background.
    if (Gradient()->Visible()) DrawCircleBackground();
}

void TSmithSeries::DrawReactanceGrid() {
    TChartAxis* axis = ResolvedVertAxis();
    if (!axis || !axis->Visible()) return;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UsePen(axis->Grid());
    canvas.Brush()->SetStyle(bsClear);
    canvas.SetBackgroundMode(TRANSPARENT);
    // Flat means 2-D or orthogonal 3-D: arcs are drawn only then, and labels always.
    const bool flat = !FParentChart->View3D() || FParentChart->View3DOptions()->Orthogonal();
    const int right = CircleRect.Right;
    // Emptied at every grid drawing so that labels are tested only against this drawing's.
    FReactanceLabels.Clear();
    for (double x : ReactanceGrid) {
        if (x == 0) {
            canvas.UsePen(axis->Grid());
            canvas.DrawLineAtZ(CircleRect.Left, CircleYCenter, CircleRect.Right, CircleYCenter,
                               MidDepth);
            if (CLabels()) DrawReactanceLabel(TPoint{CircleRect.Left, CircleYCenter}, 0);
            continue;
        }
        // The arc of reactance x belongs to the ellipse centred at the circle's right end and c
        // above the centre line, with radii r and c. YRadius 100 and x 0.5 give c = 200.
        const int c = RoundToInt(YRadius / x);
        const int r = RoundToInt(XRadius / x);
        // Pure reactance (resistance 0) lies on the outer circle, where each arc ends.
        const TPoint top = *ZToPoint(0, x);
        const TPoint bottom = *ZToPoint(0, -x);
        if (CLabels()) DrawReactanceLabel(top, x);
        if (flat) {
            canvas.UsePen(axis->Grid());
            canvas.Brush()->SetStyle(bsClear);
            // Both arcs start from the direction of z = 100 + xi, the mirrored one too.
            const TPoint far = *ZToPoint(100, x);
            auto arc = [&](TRect box, TPoint from, TPoint to) {
                // DrawArc takes flat screen coordinates, so in 3-D the box and both ends are
                // projected at MidDepth first.
                if (FParentChart->View3D()) {
                    box = canvas.ProjectRect(box, MidDepth);
                    from = canvas.ProjectPoint(from.X, from.Y, MidDepth);
                    to = canvas.ProjectPoint(to.X, to.Y, MidDepth);
                }
                canvas.DrawArc(box.Left, box.Top, box.Right, box.Bottom, from.X, from.Y, to.X,
                               to.Y);
            };
            // The upper arc runs from the point of +x to the far point, the lower one from the far
            // point to the point of -x.
            arc(TRect{right - r, CircleYCenter - 2 * c, right + r, CircleYCenter}, top, far);
            arc(TRect{right - r, CircleYCenter, right + r, CircleYCenter + 2 * c}, far, bottom);
            ReactanceArcs += 2;
        }
        // The lower label comes after the arcs.
        if (CLabels()) DrawReactanceLabel(bottom, -x);
    }
}

void TSmithSeries::DrawResistanceGrid() {
    TChartAxis* axis = ResolvedHorizAxis();
    if (!axis || !axis->Visible()) return;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const int right = CircleRect.Right;
    for (double r : ResistanceGrid) {
        // b is the circle's radius as a fraction of the chart's; every circle touches the right
        // end. A resistance of 1 gives b = 0.5, a circle through the centre.
        const double b = 1 / (r + 1);
        const int dx = RoundToInt(XRadius * b), dy = RoundToInt(YRadius * b);
        canvas.UsePen(axis->Grid());
        canvas.Brush()->SetStyle(bsClear);
        canvas.DrawEllipseAtZ(right - 2 * dx, CircleYCenter - dy, right, CircleYCenter + dy,
                              MidDepth);
        ++ResistanceCircles;
        if (RLabels()) {
            canvas.UseFont(RLabelsFont());
            canvas.SetTextAlignment(TA_CENTER);
            canvas.SetBackgroundMode(TRANSPARENT);
            // The label stands at the circle's left crossing of the diameter.
            canvas.DrawTextAtZ(right - 2 * dx, CircleYCenter, BackDepth, FloatToStr(r));
        }
    }
}

void TSmithSeries::DrawReactanceLabel(TPoint at, double value) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UseFont(CLabelsFont());
    const int h = canvas.MeasureLineHeight();
    // The factor 57.29577 turns radians into degrees.
    double a = PointToAngle(at.X, at.Y) * 57.29577;
    if (a >= 360) a -= 360;
    int x = at.X, y = at.Y;
    // On the diameter the label is centred on the point's height; in the upper half (between 0 and
    // 180 degrees) it rises a whole line. At 90 and 270 it is centred across, on the right side
    // left-aligned, on the left side right-aligned: 45 degrees raises it a line and aligns it
    // left.
    if (a == 0 || a == 180)
        y -= h / 2;
    else if (a > 0 && a < 180)
        y -= h;
    unsigned align = TA_RIGHT;
    if (a == 90 || a == 270)
        align = TA_CENTER;
    else if (a < 90 || a > 270)
        align = TA_LEFT;
    const int half = canvas.MeasureTextWidth("0") / 2;
    // At 0 and 180 degrees the label moves half a "0" outward, away from the circle.
    if (a == 0) x += half;
    if (a == 180) x -= half;
    std::string text = FloatToStr(value);
    // With the default symbol "i", a reactance of 0.5 reads as "0.5i".
    text.append(FImagSymbol);
    // The labels stand at fixed points of the circle: on a small circle, or seen turned, the
    // ones near its right end come together. A label that would meet one already written is
    // left out, as an axis leaves out a label that would meet its neighbour.
    const TPoint shown = canvas.ProjectPoint(x, y, BackDepth);
    const int width = canvas.MeasureTextWidth(text);
    const int left = align == TA_LEFT    ? shown.X
                     : align == TA_RIGHT ? shown.X - width
                                         : shown.X - width / 2;
    if (!FReactanceLabels.Take(TRect{left, shown.Y, left + width, shown.Y + h})) return;
    canvas.SetTextAlignment(align);
    canvas.SetBackgroundMode(TRANSPARENT);
    canvas.DrawTextAtZ(x, y, BackDepth, text);
}

// --- Points.

void TSmithSeries::PrepareLinePen(int valueIndex) {
    // Index -1 stands for the series as a whole and takes the series colour, as in the legend.
    FParentChart->Canvas3D()->UsePenWithColor(
        Pen(), valueIndex == -1 ? SeriesColor() : ValueColor(valueIndex));
}

void TSmithSeries::DrawValue(int valueIndex) {
    const auto p = ZToPoint(XValues()[valueIndex], YValues()[valueIndex]);
    if (!p) return;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    PrepareLinePen(valueIndex);
    // A new line starts at the first point in view or when no point has been drawn. A point that
    // has no place returns above without moving FLastX and FLastY, so the line joins its
    // neighbours; a point on the last one's pixel draws nothing.
    if (valueIndex == FirstInView || !FHasLast) {
        canvas.MovePenTo3D(p->X, p->Y, FrontDepth);
    } else if (p->X != FLastX || p->Y != FLastY) {
        canvas.MovePenTo3D(FLastX, FLastY, FrontDepth);
        canvas.DrawLineTo3D(p->X, p->Y, FrontDepth);
    }
    FLastX = p->X;
    FLastY = p->Y;
    FHasLast = true;
}

void TSmithSeries::DrawAllValues() {
    // Cleared before the base class draws the values, so the first DrawValue moves the pen rather
    // than drawing.
    FHasLast = false;
    TCircledSeries::DrawAllValues();
    // Pointers are drawn after the whole line, so they stand on top of it.
    if (!FPointer->Visible() || FirstInView < 0) return;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    for (int i = FirstInView; i <= LastInView; ++i) {
        const auto p = ZToPoint(XValues()[i], YValues()[i]);
        if (!p) continue;
        const TColor color = ValueColor(i);
        FPointer->PrepareCanvas(canvas, color);
        FPointer->DrawOnCanvas(canvas, FParentChart->View3D(), p->X, p->Y, FPointer->HorizSize(),
                               FPointer->VertSize(), color, ShownPointerStyle(i));
    }
}

TSeriesPointerStyle TSmithSeries::ShownPointerStyle(int valueIndex) {
    // A handler set on OnGetPointerStyle chooses each point's style; otherwise every point takes
    // the pointer's style.
    return OnGetPointerStyle ? OnGetPointerStyle(*this, valueIndex) : FPointer->Style();
}

void TSmithSeries::DrawLegendShape(int valueIndex, const TRect& rect) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    if (Pen()->Visible()) {
        PrepareLinePen(valueIndex);
        canvas.DrawHorizontalLine(rect.Left, rect.Right, (rect.Top + rect.Bottom) / 2);
    }
    if (FPointer->Visible()) {
        TSeriesPointerStyle style = FPointer->Style();
        // The handler is asked only for a single point, not for the series' own entry at -1.
        if (OnGetPointerStyle && valueIndex != -1) style = OnGetPointerStyle(*this, valueIndex);
        const TColor color = valueIndex == -1 ? SeriesColor() : ValueColor(valueIndex);
        FPointer->DrawInLegend(canvas, rect, style, color, Pen()->Visible(), nullptr);
    }
    // Neither pen nor pointer shown: the base class's legend shape stands in.
    if (!Pen()->Visible() && !FPointer->Visible())
        TCircledSeries::DrawLegendShape(valueIndex, rect);
}

int TSmithSeries::ValueIndexAt(int x, int y) {
    if (!FParentChart) return -1;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const bool view3D = FParentChart->View3D();
    const TPoint screen{x, y};
    // UnprojectPoint takes x and y back to the front depth; screen keeps the click as it was, for
    // the pointer test below.
    if (view3D) canvas.UnprojectPoint(x, y, FrontDepth);
    const int found = TCircledSeries::ValueIndexAt(x, y);
    if (found != -1 || FirstInView < 0) return found;
    // A hit needs the point within HorizSize across and VertSize down of the pointer's centre,
    // strictly.
    const int h = FPointer->HorizSize(), v = FPointer->VertSize();
    if (FPointer->Visible())
        for (int i = FirstInView; i <= LastInView; ++i) {
            const auto p = ZToPoint(XValues()[i], YValues()[i]);
            if (!p) continue;
            // Where the pointer shows too: the click taken back to the front depth misses a
            // pointer seen nearly edge-on.
            if ((std::abs(p->X - x) < h && std::abs(p->Y - y) < v) ||
                (view3D &&
                 FPointer->ShownBoxContains(canvas, TRect{p->X - h, p->Y - v, p->X + h, p->Y + v},
                                            ShownPointerStyle(i), screen)))
                return i;
        }
    if (!Pen()->Visible()) return -1;
    // The line as DrawValue draws it, a point with no place left out: a segment answers the
    // point it starts from, as a polar series' line does.
    const int tolerance = BoundedPixelSize(Pen()->Width()) / 2;
    const TPoint mouse{x, y};
    std::optional<TPoint> last;
    int lastIndex = -1;
    for (int i = FirstInView; i <= LastInView; ++i) {
        const auto p = ZToPoint(XValues()[i], YValues()[i]);
        if (!p) continue;
        // Two points on the same pixel make no segment and are not tested.
        if (last && *p != *last && IsPointNearLinePoints(mouse, *last, *p, tolerance))
            return lastIndex;
        last = p;
        lastIndex = i;
    }
    return -1;
}

// --- Samples and the gallery.

void TSmithSeries::AddRandomValues(int numValues, bool /*onlyMandatory*/) {
    // X runs from 0 in steps of 6.5 / n; with n = 10 the first point is (0, 0.38).
    for (int i = 0; i < numValues; ++i)
        AddXYPoint(6.5 * i / numValues, ((i > 0 ? RandomBelow(i) : 0) + 3.8) / numValues);
}

void TSmithSeries::PrepareForGallery(bool enabled) {
    TChartSeries::PrepareForGallery(enabled);
    if (!FParentChart) return;
    // The gallery shows it nearly flat: 3-D at 5 percent, right and top labels off, perspective,
    // elevation 360 and zoom 90.
    FParentChart->SetChart3DPercent(5);
    FParentChart->RightAxis()->SetLabels(false);
    FParentChart->TopAxis()->SetLabels(false);
    TView3DOptions& view = *FParentChart->View3DOptions();
    view.SetOrthogonal(false);
    view.SetElevation(360);
    view.SetZoom(90);
}

void TSmithSeries::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TSmithSeries*>(source)) {
        // Only another Smith series gives its circle pen, imaginary symbol and pointer; the base
        // class copies the rest from any source.
        FCirclePen->Assign(other->FCirclePen.get());
        FImagSymbol = other->FImagSymbol;
        FPointer->Assign(other->FPointer.get());
    }
    TCircledSeries::Assign(source);
}

void TSmithSeries::Publish(TPublisher<TSmithSeries>& p) {
    using S = TSmithSeries;
    // Kept on the axes, which save them: published for access by name, not stored twice.
    p.Object("CCirclePen", &S::CCirclePen, &S::SetCCirclePen).Stored(false);
    p.Boolean("CLabels", &S::CLabels, &S::SetCLabels).Stored(false);
    p.Object("CLabelsFont", &S::CLabelsFont, &S::SetCLabelsFont).Stored(false);
    p.Object("CirclePen", &S::CirclePen, &S::SetCirclePen);
    p.String("ImagSymbol", &S::ImagSymbol, &S::SetImagSymbol).Default(std::string("i"));
    p.Object("Pointer", &S::Pointer, &S::SetPointer);
    // The value lists are published under the names of what they hold: reactance is YValues and
    // resistance is XValues.
    p.Object(
        "ReactanceValues", [](const S& s) { return const_cast<TChartValueList*>(&s.YValues()); },
        [](S& s, const TChartValueList* v) { s.SetYValues(v); });
    p.Object(
        "ResistanceValues", [](const S& s) { return const_cast<TChartValueList*>(&s.XValues()); },
        [](S& s, const TChartValueList* v) { s.SetXValues(v); });
    p.Object("RCirclePen", &S::RCirclePen, &S::SetRCirclePen).Stored(false);
    p.Boolean("RLabels", &S::RLabels, &S::SetRLabels).Stored(false);
    p.Object("RLabelsFont", &S::RLabelsFont, &S::SetRLabelsFont).Stored(false);
}
