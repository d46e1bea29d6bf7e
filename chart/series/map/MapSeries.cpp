/*
 * Draws a map as one polygon per point, kept in FShapes, with the series' own values (Z, named
 * "Value") giving each polygon its colour and depth. PolygonAdded adds points until there is one
 * per polygon, and Delete, DeleteRange and Clear remove the matching polygons unless FDeleting is
 * set. Axis extremes come from the polygons' outlines. Drawing casts shadows first and then paints
 * regions, in 3-D in the depth order of DrawOrder. ValueIndexAt walks that same order backwards
 * and uses RegionContains to test the shape that DrawRegion paints, and marks sit on each drawn
 * polygon's pixel bounds.
 */
#include "chart/series/map/MapSeries.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <vector>

#include "chart/engine/axes/BoundedPixelSize.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/PaletteSeriesPublish.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/BlendScope.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/HitTests.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/series/kernels/PolygonCentroid.h"
#include "platform/classes/Filer.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/RtlMath.h"

namespace {

// A sample region's label and its outline in whole grid units, copied into a new polygon by
// AddRandomValues.
struct TSampleOutline {
    const char* Text;
    std::vector<std::array<int, 2>> Points;
};

// Twelve regions that fit together.
const std::vector<TSampleOutline>& SampleOutlines() {
    // A function-local static, built on the first call, so every call returns the same list.
    // AddRandomValues indexes it modulo 12, which needs exactly the twelve entries below.
    static const std::vector<TSampleOutline> outlines{
        {"A",
         {{1, 7},
          {3, 5},
          {4, 5},
          {4, 7},
          {5, 8},
          {5, 9},
          {6, 10},
          {6, 11},
          {4, 11},
          {3, 12},
          {2, 12},
          {1, 11},
          {2, 10},
          {2, 8}}},
        {"B", {{5, 4}, {7, 4}, {8, 5}, {8, 6}, {7, 7}, {6, 7}, {5, 8}, {4, 7}, {4, 5}}},
        {"C",
         {{9, 5},
          {10, 6},
          {11, 6},
          {11, 7},
          {12, 8},
          {9, 11},
          {8, 11},
          {7, 12},
          {6, 11},
          {6, 10},
          {5, 9},
          {5, 8},
          {6, 7},
          {7, 7},
          {8, 6},
          {8, 5}}},
        {"D", {{12, 5}, {14, 5}, {15, 6}, {14, 7}, {13, 7}, {12, 8}, {11, 7}, {11, 6}}},
        {"E",
         {{4, 11},
          {6, 11},
          {7, 12},
          {7, 13},
          {6, 14},
          {6, 15},
          {5, 16},
          {4, 16},
          {3, 15},
          {3, 14},
          {2, 13}}},
        {"F",
         {{7, 13},
          {8, 14},
          {9, 14},
          {11, 16},
          {10, 17},
          {8, 17},
          {7, 18},
          {6, 18},
          {5, 17},
          {5, 16},
          {6, 15},
          {6, 14}}},
        {"G",
         {{10, 10},
          {12, 12},
          {12, 13},
          {14, 15},
          {13, 16},
          {11, 16},
          {9, 14},
          {8, 14},
          {7, 13},
          {7, 12},
          {8, 11},
          {9, 11}}},
        {"H",
         {{17, 11},
          {19, 13},
          {18, 14},
          {18, 16},
          {17, 17},
          {15, 15},
          {14, 15},
          {13, 14},
          {15, 12},
          {16, 12}}},
        {"I",
         {{15, 6},
          {16, 6},
          {17, 7},
          {16, 8},
          {15, 8},
          {14, 9},
          {14, 10},
          {13, 11},
          {12, 12},
          {11, 11},
          {10, 10},
          {11, 9},
          {12, 8},
          {13, 7},
          {14, 7}}},
        {"J",
         {{15, 8},
          {16, 8},
          {16, 9},
          {17, 10},
          {17, 11},
          {16, 12},
          {15, 12},
          {13, 14},
          {12, 13},
          {12, 12},
          {14, 10},
          {14, 9}}},
        {"K",
         {{17, 5},
          {19, 5},
          {20, 6},
          {20, 8},
          {19, 8},
          {17, 10},
          {16, 9},
          {16, 8},
          {17, 7},
          {16, 6}}},
        {"L", {{19, 8}, {20, 8}, {21, 9}, {21, 11}, {19, 13}, {17, 11}, {17, 10}}},
    };
    return outlines;
}

}  // namespace

TMapSeries::TMapSeries(TComponent* owner)
    : TCustom3DPaletteSeries(owner),
      FShadow(std::make_unique<TTeeShadow>(StyleChangedEvent())),
      FShapes(std::make_unique<TTeePolygonList>(this)) {
    ZValues().SetName("Value");
}

// FDeleting is set before the polygons are released, so that Delete, DeleteRange and Clear, if
// reached while tearing down, leave FShapes alone. Clear also checks FShapes for null once it is
// reset.
TMapSeries::~TMapSeries() {
    FDeleting = true;
    FShapes.reset();
}

void TMapSeries::SetShadow(const TTeeShadow* value) { FShadow->Assign(value); }
void TMapSeries::SetShapes(const TTeePolygonList* value) { FShapes->Assign(value); }

void TMapSeries::SetTransparency(int value) {
    value = ClampTransparency(value);  // a percentage, whatever a file holds
    if (FTransparency == value) return;
    FTransparency = value;
    // While the map is read its polygons come with their own settings, which a setting of the
    // whole map read after them must not overwrite.
    if (!ComponentState().Contains(csLoading))
        for (int i = 0; i < FShapes->Count(); ++i) FShapes->GetPolygon(i)->SetTransparency(value);
    Repaint();
}

void TMapSeries::SetTransparent(bool value) {
    if (FTransparent == value) return;
    FTransparent = value;
    if (!ComponentState().Contains(csLoading))  // as Transparency
        for (int i = 0; i < FShapes->Count(); ++i) FShapes->GetPolygon(i)->SetTransparent(value);
    Repaint();
}

// --- One point per polygon.

void TMapSeries::PolygonAdded(int /*index*/) {
    while (Count() < FShapes->Count()) AddXYZPoint(0, 0, 0, {}, clDefault);
}

// The point goes first, then the polygon at the same index. A point past the last polygon has no
// polygon to remove.
void TMapSeries::Delete(int valueIndex) {
    TCustom3DPaletteSeries::Delete(valueIndex);
    if (!FDeleting && valueIndex < FShapes->Count()) FShapes->Delete(valueIndex);
}

void TMapSeries::DeleteRange(int start, int quantity, bool removeGap) {
    TCustom3DPaletteSeries::DeleteRange(start, quantity, removeGap);
    // The same range is removed from the polygons, so that point i keeps naming polygon i.
    if (!FDeleting) FShapes->DeleteRange(start, quantity);
}

void TMapSeries::ExchangePoints(int indexA, int indexB) {
    TCustom3DPaletteSeries::ExchangePoints(indexA, indexB);
    // The polygons follow only when both indices name a polygon; polygon A is then given index B.
    if (indexA < FShapes->Count() && indexB < FShapes->Count())
        FShapes->GetPolygon(indexA)->SetIndex(indexB);
    Repaint();
}

void TMapSeries::Clear() {
    TCustom3DPaletteSeries::Clear();
    // The polygons are kept while the chart is loading and while the map is being destroyed.
    if (FShapes && !ComponentState().Contains(csLoading) && !FDeleting) FShapes->Clear();
}

// --- Extremes over every outline.

template <class F>
double TMapSeries::Extreme(F&& pick, bool maximum) {
    // Polygons without points are skipped. The first extreme found seeds the result, and later
    // ones fold in by max or min; for example, X minima of 3, 1 and 5 give 1. With no point in any
    // polygon the result is 0.
    bool any = false;
    double result = 0;
    for (int i = 0; i < FShapes->Count(); ++i) {
        TPolygonSeries& s = *FShapes->GetPolygon(i)->Points();
        if (s.Count() == 0) continue;
        const double v = pick(s);
        result = !any ? v : maximum ? std::max(result, v) : std::min(result, v);
        any = true;
    }
    return result;
}

// The X and Y extremes come from the polygon outlines, not from the map's own points.
double TMapSeries::GetMinXValue() {
    return Extreme([](TPolygonSeries& s) { return s.XValues().Minimum(); }, false);
}
double TMapSeries::GetMaxXValue() {
    return Extreme([](TPolygonSeries& s) { return s.XValues().Maximum(); }, true);
}
double TMapSeries::GetMinYValue() {
    return Extreme([](TPolygonSeries& s) { return s.YValues().Minimum(); }, false);
}
double TMapSeries::GetMaxYValue() {
    return Extreme([](TPolygonSeries& s) { return s.YValues().Maximum(); }, true);
}

void TMapSeries::HorizontalMarginsNeeded(int& left, int& right) {
    TCustom3DPaletteSeries::HorizontalMarginsNeeded(left, right);
    // Each side grows by the pen's width, so that an outline's line on the outermost polygon fits
    // inside the margins.
    if (Pen()->Visible()) {
        left += Pen()->Width();
        right += Pen()->Width();
    }
}

void TMapSeries::VerticalMarginsNeeded(int& top, int& bottom) {
    TCustom3DPaletteSeries::VerticalMarginsNeeded(top, bottom);
    if (Pen()->Visible()) {
        top += Pen()->Width();
        bottom += Pen()->Width() + 1;
    }
}

// --- Drawing.

void TMapSeries::ComputeScreenPoints(int index) {
    // Converts each outline point to pixels through the current axes. It is rerun before each
    // draw, hit test and mark, so ScreenPoints follow the axes as they are at that moment.
    TTeePolygon& polygon = *FShapes->GetPolygon(index);
    TPolygonSeries& s = *polygon.Points();
    polygon.ScreenPoints.resize(size_t(s.Count()));
    for (int i = 0; i < s.Count(); ++i)
        polygon.ScreenPoints[size_t(i)] =
            TPoint{XValueToPixel(s.XValues()[i]), YValueToPixel(s.YValues()[i])};
}

bool TMapSeries::PolygonVisible(int index) const {
    // Without point clipping every polygon counts as visible. Otherwise its value bounds become a
    // pixel box, swapped back where an axis runs backwards (X values 2..8 on pixels 300..100 give
    // 100..300). The polygon counts when that box touches ChartRect at all, edges included.
    if (!FParentChart->ClipPoints()) return true;
    TPolygonSeries& s = *FShapes->GetPolygon(index)->Points();
    if (s.Count() == 0) return false;
    int x0 = XValueToPixel(s.XValues().Minimum()), x1 = XValueToPixel(s.XValues().Maximum());
    int y0 = YValueToPixel(s.YValues().Maximum()), y1 = YValueToPixel(s.YValues().Minimum());
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    const TRect& r = FParentChart->ChartRect();
    return x1 >= r.Left && x0 <= r.Right && y1 >= r.Top && y0 <= r.Bottom;
}

bool TMapSeries::RegionDrawn(int index) const {
    const TPolygonSeries& s = *FShapes->GetPolygon(index)->Points();
    return s.Active() && s.Count() > 0 && PolygonVisible(index);
}

int TMapSeries::DepthOf(int index) const { return FParentChart->View3D() ? PointZPixel(index) : 0; }

TRect TMapSeries::PointRect(TPoint p) const {
    // A size a file gives may be any integer: beyond the axis' largest pixel it covers no more,
    // and unbounded the sums below would wrap round into an inverted square no click finds.
    const int size = BoundedPixelSize(FPointSize);
    // The result is a square exactly size pixels wide. For size 4: h = 2 and r = 1, giving p-1 ..
    // p+3. For size 3: h = 2 and r = 0, giving p-1 .. p+2. Right and Bottom are exclusive.
    const int h = (size + 1) / 2;
    const int r = (size + 1) % 2 == 1 ? 1 : 0;
    return TRect{p.X - h + 1, p.Y - h + 1, p.X + h + r, p.Y + h + r};
}

void TMapSeries::DrawRegion(int index) {
    if (!RegionDrawn(index)) return;
    TTeePolygon& polygon = *FShapes->GetPolygon(index);
    ComputeScreenPoints(index);
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // The polygon's own pen and brush are used unless it takes its parent's.
    canvas.UsePen(polygon.ParentPen() ? Pen() : polygon.Pen());
    const TColor color = ValueColor(index);
    const TChartBrush* brush = polygon.ParentBrush() ? Brush() : polygon.Brush();
    // A value coloured clNone leaves the inside unfilled, while the outline is still drawn with
    // the pen.
    if (color == clNone)
        canvas.Brush()->SetStyle(bsClear);
    else
        canvas.UseBrushColored(brush, color);
    const bool view3D = FParentChart->View3D();
    const int z = DepthOf(index);
    std::vector<TPoint>& points = polygon.ScreenPoints;
    TRect bounds{};
    // Only a translucent polygon needs bounds: the box of its corners as shown (projected in 3-D),
    // reaching one pixel past the largest X and Y. RegionDrawn ensured at least one point, so
    // shown[0] exists. With Transparency 0 the bounds stay empty.
    if (polygon.Transparency() > 0) {
        std::vector<TPoint> shown =
            view3D ? canvas.ProjectPointArray(points, int(points.size()) - 1, z) : points;
        bounds = TRect{shown[0].X, shown[0].Y, shown[0].X + 1, shown[0].Y + 1};
        for (const TPoint& p : shown)
            bounds = TRect{std::min(bounds.Left, p.X), std::min(bounds.Top, p.Y),
                           std::max(bounds.Right, p.X + 1), std::max(bounds.Bottom, p.Y + 1)};
    }
    // The scope lives to the end of the method, so every fill and line drawn below falls inside
    // the blend.
    TBlendScope blend(canvas, bounds, polygon.Transparency());
    // A gradient fills first. The brush is then cleared, so that the shape drawn after it adds
    // only its outline on top.
    if (polygon.HasVisibleGradient() && FParentChart->ClipAllowed() && points.size() > 1) {
        polygon.Gradient()->DrawPolygon(canvas, points, int(points.size()) - 1, view3D, z);
        canvas.Brush()->SetStyle(bsClear);
    }
    // A one-point polygon is a dot: a single pixel below PointSize 2, otherwise the PointRect
    // square. At size 2 the pen is cleared, so the square is brush alone.
    if (points.size() == 1) {
        if (FPointSize < 2) {
            canvas.SetPixelColorAtZ(points[0].X, points[0].Y, z, color);
        } else {
            if (FPointSize < 3) canvas.Pen()->SetStyle(psClear);
            canvas.DrawRectangleAtZ(PointRect(points[0]), z);
        }
    } else if (polygon.Closed()) {
        if (view3D)
            canvas.DrawPolygonAtZ(points, int(points.size()) - 1, z);
        else
            canvas.DrawPolygon(points, int(points.size()) - 1);
    } else {
        canvas.DrawPolylineAtZ(points, int(points.size()) - 1, z);
    }
}

void TMapSeries::DrawValue(int valueIndex) {
    // Points past the last polygon have nothing to draw.
    if (valueIndex < FShapes->Count()) DrawRegion(valueIndex);
}

void TMapSeries::DrawAllValues() {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // Shadows go first, beneath every region, and only with a nonzero offset. A polygon that is
    // inactive, has fewer than two points or lies clipped away casts none. In 3-D the shadow
    // follows the projected outline.
    if (FShadow->Visible() && (FShadow->HorizSize() != 0 || FShadow->VertSize() != 0)) {
        for (int i = 0; i < FShapes->Count(); ++i) {
            TPolygonSeries& s = *FShapes->GetPolygon(i)->Points();
            if (!s.Active() || s.Count() < 2 || !PolygonVisible(i)) continue;
            ComputeScreenPoints(i);
            std::vector<TPoint>& points = FShapes->GetPolygon(i)->ScreenPoints;
            const std::vector<TPoint> shown =
                FParentChart->View3D()
                    ? canvas.ProjectPointArray(points, int(points.size()) - 1, DepthOf(i))
                    : points;
            FShadow->DrawPolygonShadow(canvas, shown, int(shown.size()) - 1);
        }
    }
    // In 2-D the base class draws the values. In 3-D the order comes from DrawOrder, so that
    // nearer polygons cover deeper ones.
    if (!FParentChart->View3D()) {
        TCustom3DPaletteSeries::DrawAllValues();
        return;
    }
    for (int i : DrawOrder()) DrawRegion(i);
}

std::vector<int> TMapSeries::DrawOrder() const {
    // Only indices that have both a point and a polygon are ordered.
    std::vector<int> order(size_t(std::min(Count(), FShapes->Count())));
    std::iota(order.begin(), order.end(), 0);
    if (!FParentChart || !FParentChart->View3D()) return order;
    // In 3-D the polygons stand at the depths of their values and are painted back to front, so
    // that the nearest shows: the deepest first, unless the view looks from behind. Polygons at
    // one depth keep their own order, as in 2-D.
    std::vector<int> depth(order.size());
    for (size_t i = 0; i < order.size(); ++i) depth[i] = DepthOf(int(i));
    const bool fromBehind = FParentChart->IsSeenFromBehindAt(FParentChart->Width3D());
    // For example, depths 10, 30 and 20 seen from the front sort to indices 1, 2, 0 (deepest
    // first). Seen from behind they sort to 0, 2, 1.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return fromBehind ? depth[size_t(a)] < depth[size_t(b)]
                          : depth[size_t(a)] > depth[size_t(b)];
    });
    return order;
}

// Uses ScreenPoints as last computed; this method does not refresh them. The polygon's centroid is
// rounded to whole pixels.
void TMapSeries::ValueScreenPoint(int valueIndex, int& x, int& y) const {
    const TTeePolygon& polygon = *FShapes->GetPolygon(valueIndex);
    std::vector<TIntPoint> points;
    for (const TPoint& p : polygon.ScreenPoints) points.push_back({p.X, p.Y});
    const TCentroid c = PolygonCentroid(points);
    x = RoundToInt(c.X);
    y = RoundToInt(c.Y);
}

void TMapSeries::DrawMark(int valueIndex, const std::string& text, TSeriesMarkPosition& position) {
    // The map's own points hold no place: the mark sits on the middle of its polygon's outline,
    // and names the region as drawn: a region hidden or clipped away writes none.
    if (valueIndex >= 0 && valueIndex < FShapes->Count()) {
        if (!RegionDrawn(valueIndex)) return;
        ComputeScreenPoints(valueIndex);
        const std::vector<TPoint>& points = FShapes->GetPolygon(valueIndex)->ScreenPoints;
        // The pixel bounds of the outline, right and bottom inclusive.
        TRect r{points[0].X, points[0].Y, points[0].X, points[0].Y};
        for (const TPoint& p : points)
            r = TRect{std::min(r.Left, p.X), std::min(r.Top, p.Y), std::max(r.Right, p.X),
                      std::max(r.Bottom, p.Y)};
        // A region the plot's edge cuts is drawn up to that edge only: its mark names that part.
        if (FParentChart->ClipPoints()) {
            const TRect drawn = IntersectRect(r, FParentChart->ChartRect());
            if (!drawn.IsEmpty()) r = drawn;
        }
        // The sums are taken in 64 bits, so that far-off pixel coordinates cannot overflow int
        // before halving.
        const TPoint centre{int((int64_t(r.Left) + r.Right) / 2),
                            int((int64_t(r.Top) + r.Bottom) / 2)};
        // The mark is centred on that point, and its arrow has zero length.
        position.LeftTop = {centre.X - position.Width / 2, centre.Y - position.Height / 2};
        position.ArrowFrom = position.ArrowTo = centre;
    }
    // Indices outside the polygons keep the position that was passed in.
    TCustom3DPaletteSeries::DrawMark(valueIndex, text, position);
}

int TMapSeries::ValueIndexAt(int x, int y) {
    if (!FParentChart) return -1;
    // The polygon painted last over the position is the one that shows there.
    const std::vector<int> order = DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const int i = *it;
        TTeePolygon& polygon = *FShapes->GetPolygon(i);
        // A hidden polygon is not drawn (DrawRegion): a click goes through it.
        if (!RegionDrawn(i)) continue;
        ComputeScreenPoints(i);
        int px = x, py = y;
        // ScreenPoints are unprojected pixels, so in 3-D the click is moved back to the polygon's
        // depth plane before it is tested.
        if (FParentChart->View3D()) FParentChart->Canvas3D()->UnprojectPoint(px, py, DepthOf(i));
        if (RegionContains(polygon, TPoint{px, py})) return i;
    }
    return -1;
}

// Where DrawRegion paints: a one-point polygon's square, a closed outline's inside, and the
// outline's line as wide as its pen (an open outline is that line alone, without the side that
// would close it).
bool TMapSeries::RegionContains(const TTeePolygon& polygon, TPoint p) const {
    const std::vector<TPoint>& points = polygon.ScreenPoints;
    if (points.size() == 1) {
        const TRect r = PointRect(points[0]);
        // A half-open test, matching the exclusive right and bottom of PointRect.
        return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
    }
    const int last = int(points.size()) - 1;
    if (polygon.Closed() && PointInPolygon(p, points, last)) return true;
    const TChartPen& pen = polygon.ParentPen() ? *Pen() : *polygon.Pen();
    if (!pen.Visible()) return false;
    // The tolerance is half the bounded pen width on each side of a segment; for example, width 5
    // gives 2 pixels.
    const int tolerance = BoundedPixelSize(pen.Width()) / 2;
    for (int k = 1; k <= last; ++k)
        if (IsPointNearLinePoints(p, points[size_t(k - 1)], points[size_t(k)], tolerance))
            return true;
    // The closing side counts only for a closed outline with at least three points. With two
    // points it would repeat the first segment.
    return polygon.Closed() && last > 1 &&
           IsPointNearLinePoints(p, points[size_t(last)], points[0], tolerance);
}

// --- Samples and the gallery.

void TMapSeries::AddRandomValues(int numValues, bool /*onlyMandatory*/) {
    const std::vector<TSampleOutline>& outlines = SampleOutlines();
    for (int k = 0; k < numValues; ++k) {
        // Sample outlines repeat every twelve polygons. Once the map holds more than twelve
        // points, each new copy is shifted by random X and Y offsets from RandomBelow(12), so
        // repeated outlines do not all fall on one spot.
        const TSampleOutline& outline = outlines[size_t(k % 12)];
        const bool shifted = Count() > 12;
        const int dx = shifted ? RandomBelow(12) : 0, dy = shifted ? RandomBelow(12) : 0;
        TTeePolygon* polygon = FShapes->AddPolygon();
        for (const auto& p : outline.Points) polygon->AddXY(p[0] + dx, p[1] + dy);
        polygon->SetText(outline.Text);
        // Each region gets a random value in thousandths between 0 and 1; for example, a draw of
        // 437 gives 0.437.
        polygon->SetZ(RandomBelow(1000) / 1000.0);
    }
}

void TMapSeries::ListGalleryVariants(const std::function<void(const std::string&)>& addVariant) {
    TCustom3DPaletteSeries::ListGalleryVariants(addVariant);
    addVariant(TxtColors);
}

void TMapSeries::ApplyGalleryVariant(TChartSeries* series, int index) {
    // Variant 2 turns on one colour per point; every other index goes to the base class.
    if (index == 2) {
        if (auto* s = dynamic_cast<TMapSeries*>(series)) s->SetColorEachPoint(true);
        return;
    }
    TCustom3DPaletteSeries::ApplyGalleryVariant(series, index);
}

void TMapSeries::Apply3DFromGallery(bool enabled) {
    // Turning 3-D off switches the chart's own view off directly instead of going through the base
    // class.
    if (enabled)
        TCustom3DPaletteSeries::Apply3DFromGallery(enabled);
    else if (FParentChart)
        FParentChart->SetView3D(false);
}

void TMapSeries::PrepareForGallery(bool enabled) {
    TCustom3DPaletteSeries::PrepareForGallery(enabled);
    // In the gallery's disabled look every polygon gets the same fixed colour.
    if (!enabled)
        for (int i = 0; i < FShapes->Count(); ++i)
            FShapes->GetPolygon(i)->SetColor(TColor(0xC0C0C0));
}

// --- Copies and streams.

void TMapSeries::Assign(const TPersistent* source) {
    TCustom3DPaletteSeries::Assign(source);
    if (auto* other = dynamic_cast<const TMapSeries*>(source)) {
        FPointSize = other->FPointSize;
        FShadow->Assign(other->FShadow.get());
        FTransparency = other->FTransparency;
        // Transparency and Transparent are copied into the fields directly, without their setters,
        // so the copied polygons keep their own values.
        FTransparent = other->FTransparent;
        // Each polygon whole (outline, Closed, its brush, pen, gradient and transparency): its
        // value, colour and text came with the map's points.
        for (int i = 0; i < other->FShapes->Count(); ++i)
            FShapes->AddPolygon()->Assign(other->FShapes->GetPolygon(i));
    }
}

void TMapSeries::DefineProperties(TFiler& filer) {
    // The map's own points follow from its polygons unless asked for.
    if (!SaveOwnPoints) {
        // Set before the base class defines its properties.
        AlwaysStoreData = false;
        NeverStoreData = true;
    }
    TCustom3DPaletteSeries::DefineProperties(filer);
}

void TMapSeries::Publish(TPublisher<TMapSeries>& p) {
    using S = TMapSeries;
    p.Object("Brush", &S::Brush, &S::SetBrush);
    p.Object("Pen", &S::Pen, &S::SetPen);
    p.Integer("PointSize", &S::PointSize, &S::SetPointSize).Default(1);
    p.Object("Shadow", &S::Shadow, &S::SetShadow);
    p.Object("Shapes", &S::Shapes, &S::SetShapes);
    p.Boolean("Transparent", &S::Transparent, &S::SetTransparent).Default(false);
    // Transparency and Transparent reach every polygon through their setters only when they are
    // set outside loading.
    p.Integer("Transparency", &S::Transparency, &S::SetTransparency).Default(0);
    // The polygons' colours come from these: without them a map reads back coloured otherwise.
    PublishPaletteSettings(p);
}
