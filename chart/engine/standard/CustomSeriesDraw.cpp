// Drawing the line family point by point: the shadow and outline passes, the walk over the
// points with its null rules and its first segment cut at the chart's edge, and the flat line
// with the pointers one point behind.
#include <cmath>
#include <utility>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/BlendScope.h"
#include "chart/engine/standard/CustomSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/rtl/ValueGuard.h"

// --- The passes.

bool TCustomSeries::DrawsValueByValue() const { return !HasShadowPass() && !FOutLine->Visible(); }

bool TCustomSeries::HasShadowPass() const {
    return FShadow->Visible() && (FShadow->HorizSize() != 0 || FShadow->VertSize() != 0);
}

// The order is the layering: the shadow goes down first, the outline over it, and the series last,
// so the series line lies on top of the wider outline stroke.
void TCustomSeries::DrawAllValues() {
    if (HasShadowPass()) ShadowPass();
    if (FOutLine->Visible()) OutlinePass();
    TCustomLineSeries::DrawAllValues();
}

// The passes draw in another colour through the raw colour fields and give them back exactly:
// going through the colour setter would make the series' automatic colour an explicit one (then
// streamed, and skipped by palette changes) and tell the listeners twice per drawing.
void TCustomSeries::ShadowPass() {
    // Each value this pass changes is taken here, so the guard below can put all of them back on
    // any way out, an exception included.
    const TColor color = Color(), defaultColor = DefaultSeriesColor();
    const bool pointerVisible = FPointer->Visible();
    TChartAxis& horiz = *ResolvedHorizAxis();
    TChartAxis& vert = *ResolvedVertAxis();
    const int hStart = horiz.StartPos(), hEnd = horiz.EndPos();
    const int vStart = vert.StartPos(), vEnd = vert.EndPos();
    TOnScopeExit restore([&] {
        horiz.SetPositions(hStart, hEnd);
        vert.SetPositions(vStart, vEnd);
        FPointer->SetVisible(pointerVisible);
        StoreColorQuietly(color);
        SetDefaultSeriesColor(defaultColor);
    });
    // The raw colour is cleared to clDefault and the shadow colour put in as the default colour,
    // so this pass draws in the shadow colour.
    StoreColorQuietly(clDefault);
    SetDefaultSeriesColor(FShadow->Color());
    // A shadow of the pointers is not drawn.
    FPointer->SetVisible(false);
    // Moving both ends of an axis by the shadow size moves every pixel that axis computes. A
    // HorizSize of 3 on an axis from 40 to 400 gives 43 to 403, so each point lands 3 pixels to
    // the right.
    horiz.SetPositions(hStart + FShadow->HorizSize(), hEnd + FShadow->HorizSize());
    vert.SetPositions(vStart + FShadow->VertSize(), vEnd + FShadow->VertSize());
    TCustomLineSeries::DrawAllValues();
}

void TCustomSeries::OutlinePass() {
    const TColor color = Color(), defaultColor = DefaultSeriesColor();
    TChartPen savedLine;
    savedLine.Assign(LinePen());
    // A hidden line pen counts as a width of 1 here.
    const int lineWidth = LinePen()->Visible() ? LinePen()->Width() : 1;
    TChartHiddenPen savedOutline;
    savedOutline.Assign(FOutLine.get());
    TOnScopeExit restore([&] {
        LinePen()->Assign(&savedLine);
        FOutLine->Assign(&savedOutline);
        StoreColorQuietly(color);
        SetDefaultSeriesColor(defaultColor);
    });
    StoreColorQuietly(clDefault);
    SetDefaultSeriesColor(FOutLine->Color());
    LinePen()->Assign(FOutLine.get());
    // The outline pen is the line's width plus the outline's width on each side. An outline of 2
    // around a line of 3 gives 7, so 2 pixels of outline show beside the line.
    LinePen()->SetWidth(2 * savedOutline.Width() + lineWidth);
    TCustomLineSeries::DrawAllValues();
}

// --- One point.

void TCustomSeries::DrawValue(int valueIndex) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const bool forward = DrawsValuesForward();
    TColor color = ValueColor(valueIndex);
    // An area drawn backwards takes the colour of the point after this one for its segment. The
    // last point has no point after it and keeps its own colour.
    if (FDrawArea && !forward && valueIndex + 1 < Count()) color = ValueColor(valueIndex + 1);
    int x = PointXPixel(valueIndex);
    int y = PointYPixel(valueIndex);
    const int first = FirstDrawnIndex();
    // A skipped null takes no place of its own. At the first drawn index it takes the place of the
    // first point that is drawn; anywhere else it stays where the pen is, so its segment has no
    // length.
    if (TreatNullsAt(valueIndex) == tnSkip && IsNullValue(valueIndex)) {
        if (valueIndex == first) {
            // If no point is found, x and y keep the null point's own pixel.
            for (int i = 0; i < Count(); ++i)
                if (!IsNullValue(i) || TreatNullsAt(i) == tnIgnore) {
                    x = PointXPixel(i);
                    y = PointYPixel(i);
                    break;
                }
        } else {
            x = PrevX;
            y = PrevY;
        }
    }
    canvas.Brush()->SetColor(color);
    // A line restarts after a gap.
    if (OldColor == clNone && TreatNulls() == tnDontPaint) {
        PrevX = x;
        PrevY = y;
    }
    BaseY = OriginPosition(valueIndex);
    if (valueIndex == first) {
        if (FDark3D) {
            const int w = FParentChart->Width3D(), h = FParentChart->Height3D();
            // SlopeLimit is the absolute ratio of the 3-D height to the 3-D width, with 1 when the
            // width is 0. A width of 20 and a height of -10 give 0.5.
            SlopeLimit = w == 0 ? 1 : std::fabs(double(h) / w);
        }
        // The first drawn point starts after point 0 here, so the segment from the point before it
        // is drawn first.
        if (forward && valueIndex > 0) DrawEdgeSegment(valueIndex, x, y, color);
        // Only one point is drawn here and no segment call follows, so its pointer is drawn at
        // this place.
        if (valueIndex == LastDrawnIndex() && FPointer->Visible() && color != clNone)
            DrawPointer(x, y, color, valueIndex);
        if (canvas.SupportsFreeRotation() && FDrawArea && FParentChart->View3D())
            canvas.FillPlaneAtX(x, y, BaseY, FrontDepth, BackDepth);
    } else if (valueIndex == LastDrawnIndex()) {
        DrawSegment(valueIndex, x, y, color, true);
        // A backward walk reaches the point whose predecessor lies outside the view last, so its
        // edge segment is drawn here.
        if (!forward && valueIndex > 0) DrawEdgeSegment(valueIndex, x, y, color);
    } else {
        DrawSegment(valueIndex, x, y, color, true);
    }
    // The next call starts its segment from these values.
    PrevX = x;
    PrevY = y;
    PrevBaseY = BaseY;
    OldColor = color;
}

// The segment from the point before the visible range: an area starts at that point itself, a
// line at the chart's edge, where the segment crosses it (stairs keep the earlier height).
void TCustomSeries::DrawEdgeSegment(int valueIndex, int x, int y, TColor color) {
    const int prev = valueIndex - 1;
    if (FDrawArea) {
        PrevX = PointXPixel(prev);
        PrevY = PointYPixel(prev);
        PrevBaseY = OriginPosition(prev);
    } else {
        const TRect& r = FParentChart->ChartRect();
        const TChartAxis& across = YMandatory() ? *ResolvedHorizAxis() : *ResolvedVertAxis();
        // The line starts at the side of the chart where the crossing axis begins: the right side
        // when that axis is inverted.
        PrevX = across.Inverted() ? r.Right : r.Left;
        // Without stairs, y is where the segment from prev to prev+1 crosses the x value of that
        // edge.
        PrevY = FStairs ? PointYPixel(prev)
                        : InterpolatedY(prev, ResolvedHorizAxis()->ValueAtPixel(PrevX));
    }
    // A null previous point gives no segment, though PrevX and PrevY have already moved to the
    // edge.
    if (!IsNullValue(prev)) DrawSegment(valueIndex, x, y, color, false);
}

int TCustomSeries::InterpolatedY(int prevIndex, double xValue) const {
    const double x0 = XValues()[prevIndex], x1 = XValues()[prevIndex + 1];
    // Equal x values would divide by zero, so the earlier point's pixel is used instead.
    if (x0 == x1) return PointYPixel(prevIndex);
    const double y0 = YValues()[prevIndex], y1 = YValues()[prevIndex + 1];
    // t is the fraction of the way from x0 to x1. With x0 10, x1 20 and xValue 12.5, t is 0.25;
    // with y0 4 and y1 8 the linear value is 5.
    const double t = (xValue - x0) / (x1 - x0);
    double value;
    // On a log axis the logarithms are interpolated: y0 1, y1 100 and t 0.5 give 10, the middle on
    // screen. An end at 0 or below gives 0.
    if (ResolvedVertAxis()->Logarithmic())
        value = y0 <= 0 || y1 <= 0 ? 0 : std::exp(std::log(y0) + (std::log(y1) - std::log(y0)) * t);
    else
        value = y0 + (y1 - y0) * t;
    return YValueToPixel(value);
}

// --- One segment.

void TCustomSeries::DrawSegment(int valueIndex, int x, int y, TColor color, bool withPointer) {
    const bool is3D = FParentChart->View3D();
    // A segment of no length draws nothing (a skipped null is one), but the pointers below still
    // follow.
    const bool moved = x != PrevX || y != PrevY;
    // The colour clNone marks a null point; its segment is drawn only under tnIgnore.
    if (moved && (color != clNone || TreatNullsAt(valueIndex) == tnIgnore)) {
        if (is3D && (FDrawLine || FDrawArea)) DrawRibbon(valueIndex, x, y, color);
        if (FDrawArea)
            DrawAreaPart(valueIndex, x, y, color);
        else if (!is3D && FDrawLine)
            DrawFlatLine(x, y, color);
    }
    if (!withPointer || !FPointer->Visible()) return;
    // The pointer drawn here is that of the previous point, one index behind in the direction of
    // the walk.
    const int prevIndex = DrawsValuesForward() ? valueIndex - 1 : valueIndex + 1;
    // A previous null point (OldColor clNone) gets its pointer in this segment's colour, except
    // under tnDontPaint.
    if (OldColor != clNone)
        DrawPointer(PrevX, PrevY, OldColor, prevIndex);
    else if (TreatNulls() != tnDontPaint)
        DrawPointer(PrevX, PrevY, color, prevIndex);
    // No segment follows the last point, so its own pointer is drawn here.
    if (valueIndex == LastDrawnIndex() && color != clNone) DrawPointer(x, y, color, valueIndex);
}

void TCustomSeries::DrawFlatLine(int x, int y, TColor color) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // Each point's own colour is used only with ColorEachPoint and no pointers, or with
    // ColorEachLine; otherwise the series colour is used.
    TColor c = (ColorEachPoint() && !FPointer->Visible()) || FColorEachLine ? color : SeriesColor();
    // A null point drawn like any other (tnIgnore) is reached in the series colour.
    if (c == clNone) c = SeriesColor();
    PrepareLinePen(c);
    const int w = LinePen()->Width();
    // The blend covers the segment's bounding box, widened by the pen width on every side.
    const TRect box{std::min(PrevX, x) - w, std::min(PrevY, y) - w, std::max(PrevX, x) + w,
                    std::max(PrevY, y) + w};
    const TBlendScope blend(canvas, box, GetTransparency());
    canvas.MovePenTo(PrevX, PrevY);
    if (FStairs) {
        const TPoint corner = StairCorner({PrevX, PrevY}, {x, y}, spFlatLine);
        canvas.DrawLineTo(corner.X, corner.Y);
    }
    canvas.DrawLineTo(x, y);
}

void TCustomSeries::PrepareLinePen(TColor color) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // A monochrome canvas draws the line in white.
    if (canvas.GetMonochrome()) color = clWhite;
    if (!FParentChart->View3D()) {
        // In a flat view the line fills nothing, so the brush is cleared.
        canvas.Brush()->SetStyle(bsClear);
    } else if (Brush()->ImageIfAny()) {
        canvas.UseBrushColors(Brush(), color, clWhite);
    } else {
        canvas.Brush()->SetColor(color);
        canvas.Brush()->SetStyle(LineBrush());
    }
    canvas.UsePenWithColor(LinePen(), color);
}
