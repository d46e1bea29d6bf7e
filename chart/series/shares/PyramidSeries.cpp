/*
 * Draws a series as one pyramid stacked from the sizes of its values, and places its marks and
 * answers its hit tests from the same slices. A slice is as high as its value's size and starts at
 * the sum of the sizes below it; PyramidSliceShape turns the base half-width, the total, that sum
 * and the size into the slice's widths and depth insets. SumBelow adds the sizes up on every call
 * unless HoldSumsBelow has filled the running sums. DoBeforeDrawValues and DoAfterDrawValues hold
 * and release these around a drawing, and ValueIndexAt does the same around its search. The X
 * place is the series' index in its chart.
 */
#include "chart/series/shares/PyramidSeries.h"

#include <algorithm>
#include <cmath>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/ProjectedHitTest.h"
#include "platform/classes/Publisher.h"

namespace {
// Pixels of room on each side, given by HorizontalMarginsNeeded.
constexpr int PyramidSideMargin = 20;
}

TPyramidSeries::TPyramidSeries(TComponent* owner) : TChartSeries(owner) {
    ClipsToAxisRange = false;
    // Matches the default of true that Publish gives ColorEachPoint.
    SetColorEachPoint(true);
}
TPyramidSeries::~TPyramidSeries() = default;

int TPyramidSeries::IndexInChart() const {
    // A linear search; a series with no chart, or one missing from the list, answers 0 and stands
    // where the first series does.
    if (FParentChart)
        for (int i = 0; i < FParentChart->SeriesCount(); ++i)
            if (FParentChart->GetSeries(i) == this) return i;
    return 0;
}

double TPyramidSeries::SliceSize(int valueIndex) const {
    const double v = YValues()[valueIndex];
    // NaN and infinities count as 0; -3 counts as 3.
    return std::isfinite(v) ? std::fabs(v) : 0;
}

double TPyramidSeries::SumBelow(int valueIndex) const {
    // The held sums serve only while held and only for an index inside them; otherwise the sum is
    // added from 0. Values 2, -3, 5 give 5 below index 2.
    if (FHoldsSums && size_t(valueIndex) < FSumsBelow.size()) return FSumsBelow[size_t(valueIndex)];
    double sum = 0;
    for (int i = 0; i < valueIndex; ++i) sum += SliceSize(i);
    return sum;
}

void TPyramidSeries::HoldSumsBelow() {
    // Added in the same order as SumBelow adds them, so that the slices land on the same pixels.
    FSumsBelow.resize(size_t(Count()));
    double sum = 0;
    for (int i = 0; i < Count(); ++i) {
        // Each entry is stored before its own size is added: sizes 2, 3, 5 give 0, 2, 5.
        FSumsBelow[size_t(i)] = sum;
        sum += SliceSize(i);
    }
    FHoldsSums = true;
}

void TPyramidSeries::DoBeforeDrawValues() {
    // Held before the base class draws, so every DrawValue and mark in this drawing reads the same
    // sums.
    HoldSumsBelow();
    TChartSeries::DoBeforeDrawValues();
}

void TPyramidSeries::DoAfterDrawValues() {
    TChartSeries::DoAfterDrawValues();
    // Released after drawing, so later calls add up the values as they are then.
    ReleaseSumsBelow();
}

bool TPyramidSeries::SliceOf(int i, TRect& r, TPyramidSlice& slice) {
    const double below = SumBelow(i), value = SliceSize(i);
    const int w = PyramidHalfBase(ResolvedHorizAxis()->AxisSize(), FSizePercent);
    // Fails when the absolute sum is 0; rect and slice are then left as they came.
    if (!PyramidSliceShape(w, YValues().AbsoluteSum(), below, value, BackDepth - FrontDepth, slice))
        return false;
    const int cx = XValueToPixel(IndexInChart());
    // Top is the pixel of the slice's upper cumulative value and Bottom that of its lower one; on
    // an inverted axis Top lies below Bottom, which the hit test swaps back.
    r = TRect{cx - slice.BottomHalfWidth, YValueToPixel(below + value), cx + slice.BottomHalfWidth,
              YValueToPixel(below)};
    return true;
}

void TPyramidSeries::DrawValue(int i) {
    if (IsNullValue(i)) return;
    TRect r;
    TPyramidSlice slice;
    if (!SliceOf(i, r, slice)) return;
    FParentChart->ApplyBrush(ValueColor(i), Brush(), Brush()->Color());
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UsePen(Pen());
    // Front and back depths each move in by BottomInset, so the slice's base depth shrinks as it
    // climbs.
    canvas.DrawTruncatedPyramid(r, FrontDepth + slice.BottomInset, BackDepth - slice.BottomInset,
                                slice.TopHalfWidth, slice.TopDepth);
}

int TPyramidSeries::PointXPixel(int /*index*/) const { return XValueToPixel(IndexInChart()); }

int TPyramidSeries::PointYPixel(int index) const {
    // The point stands at the top of its slice: the sum below plus its own size.
    return YValueToPixel(SumBelow(index) + SliceSize(index));
}

void TPyramidSeries::DrawMark(int valueIndex, const std::string& text,
                              TSeriesMarkPosition& position) {
    // The mark hangs into its slice from the slice's upper value: down from it, or up from it
    // on an inverted axis, where that value is the slice's lower edge.
    const bool inverted = ResolvedVertAxis() && ResolvedVertAxis()->Inverted();
    // With a mark 14 pixels high on an inverted axis, its top is placed 14 pixels above the
    // point's pixel.
    position.LeftTop.Y = PointYPixel(valueIndex) - (inverted ? position.Height : 0);
    TChartSeries::DrawMark(valueIndex, text, position);
}

// The axis runs up to the sum of the absolute values: 2, -3, 5 give 10.
double TPyramidSeries::GetMaxYValue() { return YValues().AbsoluteSum(); }

void TPyramidSeries::HorizontalMarginsNeeded(int& left, int& right) {
    left = right = PyramidSideMargin;
}

bool TPyramidSeries::DrawsValuesForward() const {
    return !(ResolvedVertAxis() && ResolvedVertAxis()->Inverted());
}

int TPyramidSeries::ValueIndexAt(int x, int y) {
    if (!FParentChart) return -1;
    const int w = PyramidHalfBase(ResolvedHorizAxis()->AxisSize(), FSizePercent);
    const int cx = XValueToPixel(IndexInChart());
    // Held for the whole search, so each slice's sum is read, not added up again; released before
    // returning.
    HoldSumsBelow();
    int found = -1;
    // The loop stops at the first slice hit, so the lowest index wins.
    for (int i = 0; i < Count() && found < 0; ++i) {
        TRect r;
        TPyramidSlice slice;
        if (IsNullValue(i) || !SliceOf(i, r, slice)) continue;
        if (FParentChart->View3D()) {
            // The slice's box through the depth it is drawn at, projected: a click taken as
            // flat pixels misses the slice in a turned view.
            if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
            if (TProjectedHitTest(*FParentChart->Canvas3D(), true, TPoint{x, y})
                    .Cuboid(r, FrontDepth + slice.BottomInset, BackDepth - slice.BottomInset))
                found = i;
            continue;
        }
        // The whole base's width, from the slice's bottom to its top.
        r.Left = cx - w;
        r.Right = cx + w;
        if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
        if (PointInRectXY(r, x, y)) found = i;
    }
    ReleaseSumsBelow();
    return found;
}

void TPyramidSeries::Assign(const TPersistent* source) {
    // Only another pyramid series gives its size percent; the base class copies the rest from any
    // source.
    if (auto* other = dynamic_cast<const TPyramidSeries*>(source))
        FSizePercent = other->FSizePercent;
    TChartSeries::Assign(source);
}

void TPyramidSeries::Publish(TPublisher<TPyramidSeries>& p) {
    using S = TPyramidSeries;
    p.Object("Brush", &S::Brush, &S::SetBrush);
    p.Inherited("ColorEachPoint").Default(true);
    p.Object("Pen", &S::Pen, &S::SetPen);
    // The default of 50 matches the field's starting value.
    p.Integer("SizePercent", &S::SizePercent, &S::SetSizePercent).Default(50);
}
