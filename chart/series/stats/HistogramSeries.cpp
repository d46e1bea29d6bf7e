/*
 * Draws each point as a bar that meets its neighbours. CalcBarBounds finds a bar's edges from the
 * pixel distance to the adjacent point and continues from PreviousEdge, left by the bar computed
 * just before, so bars must be computed in the order they are drawn. DrawValue fills the bar, then
 * DrawOutline traces the skyline and DrawDivider the line between bars. The margin methods widen
 * the axes by half a bar and the pen width so outer bars and marks fit. THorizHistogramSeries
 * mirrors the geometry with Y as the category axis.
 */
#include "chart/series/stats/HistogramSeries.h"

#include <algorithm>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/BlendScope.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/RtlMath.h"

// The lines pen reports its changes through the series' style-change event.
THistogramSeries::THistogramSeries(TComponent* owner)
    : TCustomLineSeries(owner), FLinesPen(std::make_unique<TChartHiddenPen>(StyleChangedEvent())) {}
THistogramSeries::~THistogramSeries() = default;

void THistogramSeries::SetLinesPen(const TChartHiddenPen* value) { FLinesPen->Assign(value); }

// When paging, bar width follows the page size rather than the point count, so a last page with
// fewer points keeps bars as wide as the other pages.
int THistogramSeries::BarCount() const {
    if (FParentChart && FParentChart->MaxPointsPerPage() > 0)
        return FParentChart->MaxPointsPerPage();
    return Count();
}

int THistogramSeries::HalfBar(int axisLength) const {
    const int n = BarCount();
    // The division is done twice in integers: a 500-pixel axis with 20 bars gives 500 / 20 = 25,
    // then 12. A count of zero gives 0 instead of dividing by zero.
    return n <= 0 ? 0 : axisLength / n / 2;
}

int THistogramSeries::HalfGap(int from, int to, bool vertical) const {
    // An index out of range means there is no neighbour on that side, so half a bar of the
    // category axis is used instead. For upright bars (vertical) that is the horizontal axis.
    if (to < 0 || to >= Count() || from < 0 || from >= Count()) {
        const TChartAxis& axis = vertical ? *ResolvedHorizAxis() : *ResolvedVertAxis();
        return HalfBar(axis.AxisSize());
    }
    const int a = vertical ? PointXPixel(from) : PointYPixel(from);
    const int b = vertical ? PointXPixel(to) : PointYPixel(to);
    // The result is signed. With from at x = 130 and to at x = 100 it gives 15; with the points
    // reversed it is negative.
    return RoundToInt((a - b) / 2.0);
}

void THistogramSeries::CalcBarBounds(int i, TRect& r) {
    if (BarCount() <= 0) {
        r = TRect{0, 0, 0, 0};
        return;
    }
    const int f = FirstDrawnIndex();
    const bool forward = DrawsValuesForward();
    // Half the way to the next point along the drawing, or from the previous one.
    const bool ahead = forward == (i == f);
    // The first bar drawn forward measures to the next point, and later forward bars measure back
    // to i - 1. Backward drawing swaps these. For points at 100, 130 and 160 drawn forward, the
    // first bar gets b = 15 and spans 84..116. The second bar starts at PreviousEdge 115 and ends
    // at 130 + 15 + 1 = 146.
    const int b = ahead ? HalfGap(i + 1, i, true) : HalfGap(i, i - 1, true);
    const int x = PointXPixel(i);
    if (i == f) {
        r.Left = forward ? x - b - 1 : x + b + 1;
        r.Right = forward ? x + b + 1 : x - b - 1;
    } else {
        // Every bar after the first starts where the last computed bar ended. A PreviousEdge left
        // by any other bar would leave a gap or an overlap.
        r.Left = PreviousEdge;
        r.Right = forward ? x + b + 1 : x - b - 1;
    }
    // One pixel back, so the next bar shares this bar's last column.
    PreviousEdge = r.Right - 1;
    r.Top = PointYPixel(i);
    const TChartAxis& v = *ResolvedVertAxis();
    // The bar runs from the value to one end of the vertical axis: EndPos normally, StartPos when
    // the axis is inverted.
    r.Bottom = v.Inverted() ? v.StartPos() : v.EndPos();
}

THorizHistogramSeries::THorizHistogramSeries(TComponent* owner) : THistogramSeries(owner) {
    // Y becomes the category axis. X holds the mandatory values and is left unordered, while Y
    // positions are kept ascending.
    MakeXMandatory();
    XValues().SetOrder(loNone);
    YValues().SetOrder(loAscending);
}
THorizHistogramSeries::~THorizHistogramSeries() = default;

void THorizHistogramSeries::CalcBarBounds(int i, TRect& r) {
    if (BarCount() <= 0) {
        r = TRect{0, 0, 0, 0};
        return;
    }
    const int f = FirstDrawnIndex();
    const bool forward = DrawsValuesForward();
    const bool ahead = forward == (i == f);
    // The neighbour is chosen as for upright bars, but with from and to swapped.
    int b = ahead ? HalfGap(i, i + 1, false) : HalfGap(i - 1, i, false);
    const int y = PointYPixel(i);
    if (i == f) {
        // The first forward bar negates b, so with b = 15 at y = 200 the bar gets Top = 186 and
        // Bottom = 216.
        if (forward) b = -b;
        r.Top = y + b + 1;
        r.Bottom = y - b + 1;
    } else {
        r.Bottom = PreviousEdge;
        r.Top = forward ? y - b : y + b;
    }
    // One pixel forward, so the next bar's Bottom shares this bar's Top row.
    PreviousEdge = r.Top + 1;
    r.Right = PointXPixel(i) + 1;
    const TChartAxis& h = *ResolvedHorizAxis();
    // Bars grow from the horizontal axis's StartPos, or from its EndPos when the axis is inverted.
    r.Left = h.Inverted() ? h.EndPos() : h.StartPos();
}

void THorizHistogramSeries::DrawMark(int valueIndex, const std::string& text,
                                     TSeriesMarkPosition& position) {
    // Placed at the point, the box stands on it centred across; here its left side stands on it,
    // centred along the bar.
    position.LeftTop.X += position.Width / 2;
    position.LeftTop.Y += position.Height / 2;
    THistogramSeries::DrawMark(valueIndex, text, position);
}

void THistogramSeries::ComputeVisibleRange() {
    TCustomLineSeries::ComputeVisibleRange();
    // The bars at the axis ends are complete.
    if (FirstInView > 0) --FirstInView;
    // The LastInView >= 0 check stops an empty view from being widened.
    if (LastInView >= 0 && LastInView < Count() - 1) ++LastInView;
}

void THistogramSeries::HorizontalMarginsNeeded(int& left, int& right) {
    TCustomLineSeries::HorizontalMarginsNeeded(left, right);
    // The pen adds width only while it is visible.
    const int pen = Pen()->Visible() ? Pen()->Width() : 0;
    if (YMandatory()) {
        // Upright bars stick out half a bar beyond the first and last points. The pen width is
        // added on the right, where the last bar's closing side is drawn.
        const int half = HalfBar(ResolvedHorizAxis() ? ResolvedHorizAxis()->AxisSize() : 0);
        left += half;
        right += half + pen;
        // The marks centred on the outer bars show whole when a bar is narrower than its mark.
        left = std::max(left, MarksRoomAcross(rsLeft));
        right = std::max(right, MarksRoomAcross(rsRight));
    } else {
        // The outline along the highest values, at the right or, inverted, at the left; the
        // marks stand to the right of their points either way, a turned one swinging back to
        // the left of its point.
        HorizontalValueEnds(left, right).AtHighest += pen;
        right = std::max(right, MarksRoom(rsRight));
        left = std::max(left, MarksRoomBehind(rsLeft, 0));
    }
}

void THistogramSeries::VerticalMarginsNeeded(int& top, int& bottom) {
    TCustomLineSeries::VerticalMarginsNeeded(top, bottom);
    const int pen = Pen()->Visible() ? Pen()->Width() : 0;
    if (YMandatory()) {
        // The skyline along the highest values, at the top or, inverted, at the bottom; the
        // marks stand above their points either way.
        const TValueEndMargins ends = VerticalValueEnds(top, bottom);
        ends.AtHighest += pen;
        top = std::max(top, MarksRoom(rsTop));
        // The frame of the mark on a bar of no height reaches below its anchor.
        if (Marks()->Visible() && Count() > 0)
            ends.AtLowest = std::max(ends.AtLowest, MarkFrameRoom() + 1);
        // A turned mark swings back below its point, at the bottom end either way.
        bottom = std::max(bottom, MarksRoomBehind(rsBottom, 0));
    } else {
        // This is the upright case turned: half a bar above and below, with the pen width added at
        // the bottom.
        const int half = HalfBar(ResolvedVertAxis() ? ResolvedVertAxis()->AxisSize() : 0);
        top += half;
        bottom += half + pen;
        // The marks centred along the outer bars show whole when a bar is thinner than its mark.
        top = std::max(top, MarksRoomAcross(rsTop));
        bottom = std::max(bottom, MarksRoomAcross(rsBottom));
    }
}

void THistogramSeries::DrawLine(int x0, int y0, int x1, int y1) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // In 3D every line lies at the middle depth, the same plane as the fill.
    if (FParentChart->View3D())
        canvas.DrawLineAtZ(x0, y0, x1, y1, MidDepth);
    else
        canvas.DrawLine(x0, y0, x1, y1);
}

// Returns the index drawn just before i, which depends on the drawing direction.
int THistogramSeries::PreviousIndex(int i) const { return DrawsValuesForward() ? i - 1 : i + 1; }

void THistogramSeries::DrawValue(int i) {
    TRect r;
    // This moves PreviousEdge forward, so it must run bar by bar in drawing order.
    CalcBarBounds(i, r);
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const bool view3D = FParentChart->View3D();
    // The fill is drawn without a pen; outlines follow with their own pens.
    canvas.Pen()->SetStyle(psClear);
    if (Brush()->Style() != bsClear) {
        canvas.UseBrushColored(Brush(), ValueColor(i));
        TRect fill = r;
        // The base side reaches one pixel further, under the axis end.
        if (ResolvedVertAxis()->Inverted())
            --fill.Top;
        else
            ++fill.Bottom;
        // The fill as projected: a turned view draws it as no rectangle.
        const TRect blendArea = view3D ? canvas.ProjectedFillBounds(fill, MidDepth) : fill;
        // The blend lasts only until the end of this block, so the transparency applies to the
        // fill and not to the outline or divider.
        const TBlendScope blend(canvas, blendArea, FTransparency);
        if (view3D)
            canvas.DrawRectangleAtZ(TRect{fill.Left, fill.Top, fill.Right - 1, fill.Bottom},
                                    MidDepth);
        else
            canvas.DrawRectangleFromRect(fill);
    }
    if (Pen()->Visible()) DrawOutline(i, r);
    // The first drawn bar has no bar before it, so it gets no divider.
    if (i != FirstDrawnIndex() && FLinesPen->Visible()) DrawDivider(i, r);
}

void THistogramSeries::DrawOutline(int i, const TRect& r) {
    FParentChart->Canvas3D()->UsePen(Pen());
    const bool first = i == FirstDrawnIndex(), last = i == LastDrawnIndex();
    if (YMandatory()) {
        // Upright outline: the first bar draws its left side from the base up to its top. Later
        // bars draw only the step from the previous bar's height to theirs. Each bar then draws
        // its top, and the last bar closes its right side down to the base.
        DrawLine(r.Left, first ? r.Bottom : r.Top, r.Left,
                 first ? r.Top : PointYPixel(PreviousIndex(i)));
        DrawLine(r.Left, r.Top, r.Right, r.Top);
        if (last) DrawLine(r.Right - 1, r.Top, r.Right - 1, r.Bottom);
    } else {
        // Turned outline: along the bar's bottom row, from the previous bar's end (or, for the
        // first bar, its own left) to its right. Then the end side is drawn inset by the pen
        // width, and the last bar closes along its top row.
        DrawLine(first ? r.Left : PointXPixel(PreviousIndex(i)), r.Bottom - 1, r.Right,
                 r.Bottom - 1);
        DrawLine(r.Right - Pen()->Width(), r.Top, r.Right - Pen()->Width(), r.Bottom);
        if (last) DrawLine(r.Left, r.Top, r.Right, r.Top);
    }
}

void THistogramSeries::DrawDivider(int i, const TRect& r) {
    FParentChart->Canvas3D()->UsePen(FLinesPen.get());
    // The divider runs from the base to the nearer of the two adjacent bar ends. It stops one
    // pixel short of that end when no border pen is drawn.
    const int shorter = Pen()->Visible() ? 0 : 1;
    if (YMandatory()) {
        const int e = PointYPixel(PreviousIndex(i));
        const int f = ResolvedVertAxis()->Inverted() ? std::min(r.Top, e) : std::max(r.Top, e);
        DrawLine(r.Left, r.Bottom, r.Left, f + (f < r.Bottom ? shorter : -shorter));
    } else {
        const int e = PointXPixel(PreviousIndex(i));
        const bool inverted = ResolvedHorizAxis()->Inverted();
        const int f = inverted ? std::min(r.Right, e) : std::max(r.Left, e);
        DrawLine(r.Left, r.Bottom - 1, f - (inverted ? -shorter : shorter), r.Bottom - 1);
    }
}

int THistogramSeries::ValueIndexAt(int x, int y) {
    if (FirstInView < 0 || !FParentChart) return -1;
    // In 3D the mouse point is mapped back to the middle depth, where the bars lie.
    if (FParentChart->View3D()) FParentChart->Canvas3D()->UnprojectPoint(x, y, MidDepth);
    // The bars in drawing order (each starts where the previous one ended), tested in index
    // order.
    std::vector<TRect> bars(size_t(LastInView - FirstInView + 1));
    const bool forward = DrawsValuesForward();
    for (int k = 0; k <= LastInView - FirstInView; ++k) {
        // i walks the view in drawing order so PreviousEdge chains correctly, and each rectangle
        // is stored by its index.
        const int i = forward ? FirstInView + k : LastInView - k;
        CalcBarBounds(i, bars[size_t(i - FirstInView)]);
    }
    for (int i = FirstInView; i <= LastInView; ++i) {
        TRect r = bars[size_t(i - FirstInView)];
        // Reversed axes produce rectangles with left > right or top > bottom. Normalising them
        // lets the point test work.
        if (r.Left > r.Right) std::swap(r.Left, r.Right);
        if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
        if (PointInRectXY(r, x, y)) return i;
    }
    return -1;
}

void THistogramSeries::ListGalleryVariants(
    const std::function<void(const std::string&)>& addVariant) {
    TCustomLineSeries::ListGalleryVariants(addVariant);
    // ApplyGalleryVariant matches these four variants to indices 1 to 4, in this order, and passes
    // any other index to the base.
    addVariant(TxtHollow);
    addVariant(TxtNoBorder);
    addVariant(TxtExtLines);
    addVariant(TxtExtTransparency);
}

void THistogramSeries::ApplyGalleryVariant(TChartSeries* series, int index) {
    auto* s = dynamic_cast<THistogramSeries*>(series);
    // A series of another type is left unchanged.
    if (!s) return;
    switch (index) {
        case 1:
            s->Brush()->SetStyle(bsClear);
            break;
        case 2:
            s->Pen()->SetVisible(false);
            break;
        case 3:
            s->LinesPen()->SetVisible(true);
            break;
        case 4:
            s->SetTransparency(30);
            break;
        default:
            TCustomLineSeries::ApplyGalleryVariant(series, index);
    }
}

void THistogramSeries::Assign(const TPersistent* source) {
    // The histogram's pens, brush and transparency are copied only from another histogram. The
    // base then copies the rest from any source.
    if (auto* other = dynamic_cast<const THistogramSeries*>(source)) {
        Pen()->Assign(other->Pen());
        FLinesPen->Assign(other->FLinesPen.get());
        Brush()->Assign(other->Brush());
        FTransparency = other->FTransparency;
    }
    TCustomLineSeries::Assign(source);
}

void THistogramSeries::SetTransparency(int value) {
    ChangeField(FTransparency, ClampTransparency(value));
}

void THistogramSeries::Publish(TPublisher<THistogramSeries>& p) {
    using S = THistogramSeries;
    // These are the streamed names; only Transparency declares a default.
    p.Object("Brush", &S::Brush, &S::SetBrush);
    p.Object("LinePen", &S::LinePen, &S::SetLinePen);
    p.Object("LinesPen", &S::LinesPen, &S::SetLinesPen);
    p.Integer("Transparency", &S::Transparency, &S::SetTransparency).Default(0);
}
