// Drawing the pie: its cell when several pies share the chart, the slices in 2-D and 3-D (far
// side first), exploded slices, patterns and gradients, marks with legs, the slice under a
// point, and the legend symbol.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/TurnedMarkBox.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ColorRoutines.h"
#include "chart/foundation/GradientColorsScope.h"
#include "chart/foundation/HitTests.h"
#include "chart/foundation/QuickSortWithCallbacks.h"
#include "chart/foundation/TeeGradient.h"
#include "platform/rtl/RtlMath.h"

namespace {
// Circle angles here are in radians, so a size in degrees is scaled by Pi / 180 before it is
// compared with a slice's angles.
constexpr double Pi = std::numbers::pi;
}  // namespace

// --- Several pies in one chart.

void TPieSeries::DoBeforeDrawValues() {
    // Runs before every drawing of values. The whole chart rectangle is saved first so
    // DoAfterDrawValues can give it back, whether or not this pie moved into a grid cell.
    TCustomAxisPanel& chart = *ParentChart();
    FSavedChartRect = chart.ChartRect();
    FChartRectSaved = true;
    if (FMultiPie == mpAutomatic) {
        int count = 0, place = 0;
        // Only active series of the same kind count. A pie's place is the number of such series
        // before it, so its grid cell follows the series order.
        for (int i = 0; i < chart.SeriesCount(); ++i) {
            const TChartSeries* s = chart.GetSeries(i);
            if (!s->Active() || !IsSameKindAs(*s)) continue;
            if (s == this) place = count;
            ++count;
        }
        if (count >= 2) {
            // A grid of round(sqrt N) columns, enough rows for all.
            const int columns = RoundToInt(std::sqrt(double(count)));
            // For 3 pies, sqrt is 1.73, so there are 2 columns and round(2.23) = 2 rows. Place 2
            // then lands in column 2 % 2 = 0 and row 2 / 2 = 1. For 2 pies there is 1 column and
            // round(1.91) = 2 rows.
            const int rows = RoundToInt(std::sqrt(double(count)) + 0.5);
            const TRect r = FSavedChartRect;
            const int w = (r.Right - r.Left) / columns, h = (r.Bottom - r.Top) / rows;
            const int left = r.Left + (place % columns) * w, top = r.Top + (place / columns) * h;
            // The cell is projected at depth 0 before it becomes the chart rectangle that the
            // circle is laid out in.
            chart.SetChartRect(
                chart.Canvas3D()->ProjectRect(TRect{left, top, left + w, top + h}, 0));
        }
    }
    // The base class runs after the rectangle is narrowed, so it works within this pie's cell.
    TCircledSeries::DoBeforeDrawValues();
}

void TPieSeries::DoAfterDrawValues() {
    // The flag keeps a second call, or a call with no saved rectangle, from writing back a stale
    // rectangle.
    if (FChartRectSaved) ParentChart()->SetChartRect(FSavedChartRect);
    FChartRectSaved = false;
    TCircledSeries::DoAfterDrawValues();
}

// --- Explode and height.

void TPieSeries::ExplodeOffset(int valueIndex, int& dx, int& dy) {
    // Every early return leaves the offset at 0, 0.
    dx = dy = 0;
    const int e = FExploded.Value(valueIndex);
    // HasExplodedSlice is set by DrawAllValues, so the offset is 0, 0 until a drawing has found a
    // moved-out slice or slice heights.
    if (!HasExplodedSlice || FExploded.Count() == 0 || e <= 0) return;
    const std::vector<TSliceAngles>& angles = Angles();
    if (valueIndex >= int(angles.size())) return;
    double a = angles[size_t(valueIndex)].Middle + RotationRadians();
    // Canvases with free rotation get a further turn added to the angle before the offset is
    // taken.
    if (ParentChart()->Canvas3D()->SupportsFreeRotation()) a += Pi + FAngleSize * Pi / 45;
    // The offset is the explode percent of each radius along the slice's middle. For example,
    // explode 20, XRadius 100 and angle 0 give dx = 20 and dy = 0. Callers subtract dy from screen
    // y, so a positive sine moves the slice up.
    dx = RoundToInt(std::cos(a) * XRadius * e / 100);
    dy = RoundToInt(std::sin(a) * YRadius * e / 100);
}

int TPieSeries::SliceBackDepth(int valueIndex) const {
    // A slice beyond the heights list reaches the full back depth.
    if (valueIndex >= FHeights.Count()) return BackDepth;
    // A height in percent lies between the front and the back depth. With FrontDepth 0, BackDepth
    // 40 and height 50, the slice reaches 20. A height of 0 leaves only the front face.
    return FrontDepth + RoundToInt(FHeights.Value(valueIndex) * (BackDepth - FrontDepth) / 100.0);
}

// --- All slices.

void TPieSeries::DrawAllValues() {
    // No point is in view, so nothing is drawn, not even the shadow or the other-slice legend.
    if (FirstInView < 0) return;
    TCustomAxisPanel& chart = *ParentChart();
    TCanvas3D& canvas = *chart.Canvas3D();
    // The biggest slice is moved out before each drawing, as ExplodeBiggest asks: a paint
    // writes that slice's entry of the explode list (saved with the series).
    ApplyExplodeBiggest();
    // This search runs after ApplyExplodeBiggest, so a slice it has just moved out counts here.
    const int mostExploded = MostExplodedSlice();
    // Fills the angle cache now, before ExplodeOffset and the drawing below read it.
    Angles();
    // Slice heights alone also set this flag, so each 3-D slice then draws its cut sides.
    HasExplodedSlice = mostExploded != -1 || FHeights.Count() > 0;
    if (mostExploded != -1) {
        // The circle shrinks so that the slice moved furthest still fits.
        int dx, dy;
        ExplodeOffset(mostExploded, dx, dy);
        // Each side of the circle shrinks by half the largest offset. An offset of 20, 0 takes 10
        // off the left and 10 off the right, 20 in all.
        const int hx = std::abs(dx) / 2, hy = std::abs(dy) / 2;
        CircleRect = TRect{CircleRect.Left + hx, CircleRect.Top + hy, CircleRect.Right - hx,
                           CircleRect.Bottom - hy};
        NormalizeCircle();
        CalcRadii();
    }
    if (Shadow()->Visible() && (Shadow()->HorizSize() != 0 || Shadow()->VertSize() != 0))
        Shadow()->DrawEllipseShadow(canvas, CircleRect, BackDepth - 10);
    if (DrawsSlicesInIndexOrder(mostExploded != -1))
        TCircledSeries::DrawAllValues();
    else
        DrawSlicesFarSideFirst(mostExploded != -1);
    // The other-slice legend is drawn after the slices, over the pie area.
    if (TChartLegend* legend = FOtherSlice->LegendIfAny(); legend && legend->Visible()) {
        DrawingOtherLegend = true;
        // The destructor clears DrawingOtherLegend even if DrawLegend throws, so later legends
        // list the ordinary points again.
        struct TReset {
            bool& flag;
            ~TReset() { flag = false; }
        } reset{DrawingOtherLegend};
        legend->DrawLegend();
    }
}

int TPieSeries::MostExplodedSlice() const {
    int most = -1;
    for (int i = FirstInView; i <= LastInView; ++i)
        if (FExploded.Value(i) > 0 && (most == -1 || FExploded.Value(i) > FExploded.Value(most)))
            most = i;
    return most;
}

bool TPieSeries::DrawsSlicesInIndexOrder(bool anyExploded) const {
    // A whole round pie with no hole and no slice moved out looks the same whatever order its
    // slices are painted in.
    const bool plainFull3D = !anyExploded && FDonutPercent == 0 && FAngleSize == 360;
    return !ParentChart()->View3D() || ParentChart()->Canvas3D()->SupportsFreeRotation() ||
           plainFull3D;
}

std::vector<TPieSeries::TSliceInOrder> TPieSeries::SlicesInDrawOrder3D(bool anyExploded) const {
    std::vector<TSliceInOrder> order;
    if (FirstInView < 0) return order;
    // Each slice starts with the current sides flag. For a whole pie this is true only when slice
    // heights or an explode exist.
    for (int i = FirstInView; i <= LastInView; ++i) order.push_back({i, HasExplodedSlice});
    if (DrawsSlicesInIndexOrder(anyExploded)) {
        // In index order the series' own drawing direction still applies.
        if (!DrawsValuesForward()) std::reverse(order.begin(), order.end());
        return order;
    }
    const std::vector<TSliceAngles>& angles = FAngles;
    const double size = FAngleSize * Pi / 180;
    // How far a slice's middle lies from the far side of the pie (a quarter of the size).
    auto distance = [&](int i) {
        if (i >= int(angles.size())) return 0.0;
        double a = std::fmod(angles[size_t(i)].Middle + RotationRadians(), size);
        if (a < 0) a += size;
        // A slice's distance is measured from a quarter of the angle size and wraps past Pi. For a
        // full pie, a middle at Pi/2 scores 0 and is painted first, and a middle at 3*Pi/2 scores
        // Pi and is painted last, over the others.
        double d = std::fabs(a - size / 4);
        if (d > Pi) d = 2 * Pi - d;
        return d;
    };
    // The quick sort swaps whole entries, so each slice keeps its sides flag.
    QuickSortWithCallbacks(
        0, int(order.size()) - 1,
        [&](int a, int b) {
            const double da = distance(order[size_t(a)].Index),
                         db = distance(order[size_t(b)].Index);
            return da < db ? -1 : (da > db ? 1 : 0);
        },
        [&](int a, int b) { std::swap(order[size_t(a)], order[size_t(b)]); });
    // A donut or a partial pie shows its cut sides at the first and the last slice, unless a
    // slice is moved out (an explode list of zeros moves none).
    if (!anyExploded && (FDonutPercent > 0 || FAngleSize != 360))
        for (TSliceInOrder& s : order)
            s.Sides = HasExplodedSlice || s.Index == FirstInView || s.Index == LastInView;
    return order;
}

void TPieSeries::DrawSlicesFarSideFirst(bool exploded) {
    // DrawSlice passes HasExplodedSlice to the canvas as the draw-sides flag. The flag is set for
    // each slice in the loop and restored after it.
    const bool drawnSides = HasExplodedSlice;
    TCanvas3D& canvas = *ParentChart()->Canvas3D();
    for (const TSliceInOrder& s : SlicesInDrawOrder3D(exploded)) {
        HasExplodedSlice = s.Sides;
        // Each slice's drawing is grouped under a part named by its point index.
        canvas.BeginNamedPart(std::to_string(s.Index));
        DrawValue(s.Index);
        canvas.EndNamedPart();
    }
    HasExplodedSlice = drawnSides;
}

// --- One slice.

TColor TPieSeries::SliceColor(int valueIndex) const {
    if (ParentChart() && ParentChart()->Monochrome()) return clBlack;
    return ValueColor(valueIndex);
}

void TPieSeries::DrawValue(int valueIndex) {
    // A circle under 5 pixels in either direction draws nothing. Grouped points have no slice.
    if (CircleWidth < 5 || CircleHeight < 5 || IsGrouped(valueIndex)) return;
    // The slice colours the gradient for its own drawing only.
    const TGradientColorsScope keep(*Gradient());
    PrepareSlice(valueIndex, SliceColor(valueIndex));
    DrawSlice(valueIndex);
}

void TPieSeries::PrepareSlice(int valueIndex, TColor color) {
    TCustomAxisPanel& chart = *ParentChart();
    TCanvas3D& canvas = *chart.Canvas3D();
    static constexpr TBrushStyle patterns[] = {bsHorizontal, bsVertical, bsFDiagonal,
                                               bsBDiagonal,  bsCross,    bsDiagCross};
    const TBrushStyle saved = Brush()->Style();
    // The pattern cycles through six styles by index, so point 7 gets bsVertical. It is set only
    // for the ApplyBrush call below and then put back.
    if (FUsePatterns || chart.Monochrome()) Brush()->SetStyle(patterns[valueIndex % 6]);
    if (color == clNone) {
        canvas.Brush()->SetStyle(bsClear);
    } else {
        chart.ApplyBrush(color, Brush(), EffectiveBackColor());
        if (Gradient()->Visible()) {
            // The gradient ends in the slice colour. DarkenColor and LightenColor give the start
            // colour, and the scope in DrawValue restores both colours afterwards.
            Gradient()->SetEndColor(color);
            if (FGradientBright != 0)
                Gradient()->SetStartColor(FGradientBright > 0
                                              ? LightenColor(color, FGradientBright)
                                              : DarkenColor(color, -FGradientBright));
        }
    }
    if (Brush()->Style() != saved) Brush()->SetStyle(saved);
    if (FDarkPen > 0)
        canvas.UsePenWithColor(Pen(),
                               DarkenColor(color == clNone ? clBlack : color, 255 - FDarkPen));
    else
        canvas.UsePen(Pen());
}

void TPieSeries::DrawSlice(int valueIndex) {
    TCustomAxisPanel& chart = *ParentChart();
    TCanvas3D& canvas = *chart.Canvas3D();
    const std::vector<TSliceAngles>& angles = Angles();
    if (valueIndex >= int(angles.size())) return;
    const TSliceAngles& a = angles[size_t(valueIndex)];
    int dx, dy;
    ExplodeOffset(valueIndex, dx, dy);
    const double rotation = RotationRadians();
    if (chart.View3D()) {
        // In 3-D the canvas draws the whole slice, taking the depth from the slice height and the
        // sides flag from HasExplodedSlice.
        canvas.DrawPieSlice3D(CircleXCenter + dx, CircleYCenter - dy, XRadius, YRadius, FrontDepth,
                              SliceBackDepth(valueIndex), a.Start + rotation, a.End + rotation,
                              FDark3D, HasExplodedSlice, FDonutPercent,
                              Gradient()->Visible() ? Gradient() : nullptr);
        return;
    }
    if (FDonutPercent == 0) {
        int x0, y0, x1, y1;
        AngleToPoint(a.Start, XRadius, YRadius, x0, y0);
        AngleToPoint(a.End, XRadius, YRadius, x1, y1);
        // A slice whose ends meet on one pixel is too thin to draw (unless it is the whole pie).
        if (x0 == x1 && y0 == y1 && Count() != 1 && a.End - a.Start <= 1) return;
        const TRect& r = CircleRect;
        canvas.DrawPie(r.Left + dx, r.Top - dy, r.Right + dx, r.Bottom - dy, x0 + dx, y0 - dy,
                       x1 + dx, y1 - dy);
        return;
    }
    // A donut slice is drawn only when its point's Y value is not zero.
    if (YValues()[valueIndex] != 0)
        canvas.DrawDonutSlice(CircleXCenter + dx, CircleYCenter - dy, XRadius, YRadius,
                              a.Start + rotation, a.End + rotation, FDonutPercent);
}

// --- Marks.

void TPieSeries::DrawMark(int valueIndex, const std::string& text, TSeriesMarkPosition& position) {
    if (IsGrouped(valueIndex)) return;
    const std::vector<TSliceAngles>& angles = Angles();
    if (valueIndex >= int(angles.size())) return;
    TCanvas3D& canvas = *ParentChart()->Canvas3D();
    const double e = FExploded.Value(valueIndex) / 100.0;
    // The mark's radius includes the slice's explode, so the callout starts outside a moved-out
    // slice. For example, explode 20 and XRadius 100 give rx = 120.
    const int rx = RoundToInt(XRadius * (1 + e)), ry = RoundToInt(YRadius * (1 + e));
    const int distance = Marks()->Callout()->Distance();
    const int l = Marks()->Callout()->Length() + distance;
    double angle = angles[size_t(valueIndex)].Middle;
    if (canvas.SupportsFreeRotation()) angle += 3 * Pi / 2;
    Marks()->ZPosition = SliceBackDepth(valueIndex);
    TPoint end, start;
    // The callout runs along the slice's middle, from Distance out to Distance plus Length beyond
    // the edge.
    AngleToPoint(angle, rx + l, ry + l, end.X, end.Y);
    AngleToPoint(angle, rx + distance, ry + distance, start.X, start.Y);
    // The side the callout ends on, relative to the centre, picks which corner of the box is
    // pinned to the end.
    const bool right = end.X > CircleXCenter;
    const bool below = end.Y > CircleYCenter;
    // The box's corner nearest the pie, as the box is drawn turned about its centre, stands at
    // the callout's end: placed by its corner unturned, a tall turned label reached back over
    // the slices and out past the panel.
    const TRect turned = TurnedMarkBounds(position.Width, position.Height, Marks()->Angle());
    position.LeftTop.X = end.X - (right ? turned.Left : turned.Right);
    position.LeftTop.Y = end.Y - (below ? turned.Top : turned.Bottom);
    // VertCenter moves the end by half the turned box's height toward the box, so the callout
    // meets the middle of the box's side.
    if (FPieMarks->VertCenter()) end.Y += below ? turned.Height() / 2 : -turned.Height() / 2;
    position.HasMid = false;
    if (const int leg = FPieMarks->LegSize(); leg > 0) {
        position.HasMid = true;
        position.MidPoint.Y = end.Y;
        if (right) {
            // The leg is a horizontal segment from MidPoint to the end. On the right, with end.X
            // 300 and leg 20, MidPoint.X is 280. If start.X is 290, MidPoint.X becomes 290 and the
            // end and the box move 20 right.
            position.MidPoint.X = end.X - leg;
            if (position.MidPoint.X < start.X) {
                // The leg would cross back over the callout: it grows outward instead.
                position.MidPoint.X = start.X;
                end.X += leg;
                position.LeftTop.X += leg;
            }
        } else {
            position.MidPoint.X = end.X + leg;
            if (position.MidPoint.X > start.X) {
                position.MidPoint.X = start.X;
                end.X = start.X - leg;
                position.LeftTop.X = end.X - position.Width;
            }
        }
    }
    position.ArrowFrom = start;
    position.ArrowTo = end;
    if (FAutoMarkPosition)
        Marks()->AntiOverlap(FirstInView, valueIndex, position, TSeriesMarks::TMarkRoom::Panel);
    TCircledSeries::DrawMark(valueIndex, text, position);
}

int TPieSeries::PointXPixel(int index) const {
    // The other slice and grouped points have no X position of their own, so 0 is returned for
    // them.
    if (XValues()[index] == OtherSliceX || XValues()[index] == GroupedX) return 0;
    return TCircledSeries::PointXPixel(index);
}

void TPieSeries::ValueScreenPoint(int valueIndex, int& x, int& y) const {
    // Without cached angles for the point, the base class places it.
    if (valueIndex < 0 || valueIndex >= int(FAngles.size())) {
        TCircledSeries::ValueScreenPoint(valueIndex, x, y);
        return;
    }
    const double e = FExploded.Value(valueIndex) / 100.0;
    AngleToPoint(FAngles[size_t(valueIndex)].Middle, XRadius * (1 + e), YRadius * (1 + e), x, y);
}

// --- Clicks.

int TPieSeries::ValueIndexAt(int x, int y) {
    const int base = TCircledSeries::ValueIndexAt(x, y);
    // Whatever the base class finds takes precedence; the slice hit test runs only when it finds
    // nothing.
    return base != -1 ? base : SliceAtPoint(x, y);
}

int TPieSeries::SliceAtPoint(int x, int y, bool exploded) {
    if (FAngles.empty() || !ParentChart()) return -1;
    TCanvas3D& canvas = *ParentChart()->Canvas3D();
    const TPoint p{x, y};
    // Only points that have both an angle and a value are tested.
    const int slices = std::min(int(FAngles.size()), Count());
    if (ParentChart()->View3D()) {
        // The slice drawn last under the click: its face, the walls that show and its cut
        // sides, as drawn.
        const double rotation = RotationRadians();
        const std::vector<TSliceInOrder> order = SlicesInDrawOrder3D(MostExplodedSlice() != -1);
        // The draw order is walked backwards, so the slice painted last, which lies on top, wins a
        // click on overlapping slices.
        for (auto s = order.rbegin(); s != order.rend(); ++s) {
            const int i = s->Index;
            if (i >= slices || IsGrouped(i)) continue;
            const TSliceAngles& a = FAngles[size_t(i)];
            int dx = 0, dy = 0;
            // With exploded false, each slice is tested in its place inside the pie, with a 0, 0
            // offset.
            if (exploded) ExplodeOffset(i, dx, dy);
            if (canvas.PieSlice3DContains(p, CircleXCenter + dx, CircleYCenter - dy, XRadius,
                                          YRadius, FrontDepth, SliceBackDepth(i),
                                          a.Start + rotation, a.End + rotation, s->Sides,
                                          FDonutPercent))
                return i;
        }
        return -1;
    }
    // Flat: the slice's polygon, the centre and its arc from end to start (a donut's ring
    // between its outer and inner arcs).
    constexpr int Steps = 30;
    const double hole = FDonutPercent * 0.01;
    // There is room for two arcs of Steps + 1 points each, enough for a donut ring. A plain slice
    // uses 31 arc points plus the centre.
    std::array<TPoint, 2 * (Steps + 1)> polygon;
    for (int i = 0; i < slices; ++i) {
        if (IsGrouped(i)) continue;
        const TSliceAngles& a = FAngles[size_t(i)];
        int dx = 0, dy = 0;
        if (exploded) ExplodeOffset(i, dx, dy);
        // The outer arc is walked from End back to Start, and the inner arc returns from Start to
        // End, so the ring is traced in one loop.
        const double step = (a.End - a.Start) / Steps;
        int corners = 0, px, py;
        for (int k = 0; k <= Steps; ++k) {
            AngleToPoint(a.End - k * step, XRadius, YRadius, px, py);
            polygon[size_t(corners++)] = TPoint{px + dx, py - dy};
        }
        if (hole > 0) {
            for (int k = Steps; k >= 0; --k) {
                AngleToPoint(a.End - k * step, XRadius * hole, YRadius * hole, px, py);
                polygon[size_t(corners++)] = TPoint{px + dx, py - dy};
            }
        } else {
            polygon[size_t(corners++)] = TPoint{CircleXCenter + dx, CircleYCenter - dy};
        }
        if (PointInPolygon(p, polygon, corners - 1)) return i;
    }
    return -1;
}

// --- Legend.

void TPieSeries::PrepareLegendCanvas(int valueIndex, TColor& backColor, TBrushStyle& style) {
    backColor = EffectiveBackColor();
    TCustomAxisPanel& chart = *ParentChart();
    static constexpr TBrushStyle patterns[] = {bsHorizontal, bsVertical, bsFDiagonal,
                                               bsBDiagonal,  bsCross,    bsDiagCross};
    // A negative index styles no particular slice, so it gets no pattern and the plain pen below.
    if (valueIndex >= 0 && (FUsePatterns || chart.Monochrome())) style = patterns[valueIndex % 6];
    if (FDarkPen > 0 && valueIndex >= 0)
        chart.Canvas3D()->UsePenWithColor(Pen(),
                                          DarkenColor(SliceColor(valueIndex), 255 - FDarkPen));
    else
        chart.Canvas3D()->UsePen(Pen());
}

void TPieSeries::DrawLegendShape(int valueIndex, const TRect& rect) {
    TCircledSeries::DrawLegendShape(valueIndex, rect);
    // The gradient is drawn over the base symbol only for a real slice that has a colour.
    if (!Gradient()->Visible() || valueIndex < 0) return;
    const TColor color = SliceColor(valueIndex);
    if (color == clNone) return;
    TCanvas3D& canvas = *ParentChart()->Canvas3D();
    const TGradientColorsScope keep(*Gradient());
    Gradient()->SetEndColor(color);
    Gradient()->DrawInRect(canvas, rect);
    // With a clear brush, the rectangle only outlines the gradient.
    canvas.Brush()->SetStyle(bsClear);
    canvas.DrawRectangleFromRect(rect);
}
