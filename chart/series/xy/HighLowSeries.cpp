/*
 * Draws the high-low band point by point. DrawValue turns each point into pixels and hands the
 * pair it forms with the point drawn before it to DrawStretch, which fills and edges the band
 * between them and adds the vertical lines. FPrevious carries the last point's pixels from one
 * call to the next, so the points must be drawn in one pass, in order, forward or backward.
 * ValueIndexAt repeats the same geometry, projected at the middle depth, to find the stretch or
 * line under the mouse.
 */
#include "chart/series/xy/HighLowSeries.h"

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/BlendScope.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/HitTests.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/series/xy/OwnDefaultEntry.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"

THighLowSeries::THighLowSeries(TComponent* owner)
    : TBaseHighLowSeries(owner), FHighPen(CreateLinkedPen()), FLowPen(CreateLinkedPen()) {
    ClipsToAxisRange = false;
    // clDefault on the vertical-line pen means each line takes its point's colour, as
    // DrawVerticalLine resolves it.
    Pen()->SetColor(clDefault);
    // A change to the low brush fires the series' style-changed event.
    FLowBrush = std::make_unique<TChartBrush>(StyleChangedEvent());
    FLowBrush->SetStyle(bsClear);
    // Both fills start clear, so a new band shows only lines. The brush defaults in Publish and
    // the entries in DefineProperties rest on this.
    Brush()->SetStyle(bsClear);
}
THighLowSeries::~THighLowSeries() = default;

THighLowSeries::TBandPixels THighLowSeries::PixelsOf(int valueIndex) const {
    return {XValueToPixel(XValues()[valueIndex]), YValueToPixel(HighValues()[valueIndex]),
            YValueToPixel(LowValues()[valueIndex])};
}

void THighLowSeries::DrawBand(const TBandPixels& left, int valueIndex, const TBandPixels& p,
                              TColor color) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const bool is3D = FParentChart->View3D();
    // The high brush is used where high is above low; an equal or crossed point takes the low
    // brush. Only the right-hand point's values choose it, so a stretch whose ends differ still
    // uses one brush throughout.
    const TChartBrush* brush =
        HighValues()[valueIndex] > LowValues()[valueIndex] ? Brush() : FLowBrush.get();
    // The corners run left high, left low, right low, right high, so the four go round the stretch
    // in order.
    const TPoint quad[4] = {{left.X, left.High}, {left.X, left.Low}, {p.X, p.Low}, {p.X, p.High}};
    if (brush->Style() != bsClear) {
        TRect blendRect;
        // The blend area is computed only when blending is on: the four corners projected at the
        // middle depth and the box around them.
        if (FTransparency > 0) {
            TPoint projected[4];
            for (int k = 0; k < 4; ++k) projected[k] = canvas.ProjectPointAtZ(quad[k], MidDepth);
            blendRect = OuterBoundsOfPoints(projected, 4);
        }
        TBlendScope blend(canvas, blendRect, FTransparency);
        canvas.UseBrushColored(brush, color);
        // The fill has no outline; the edges are drawn afterwards with their own pens.
        canvas.Pen()->SetStyle(psClear);
        if (is3D)
            canvas.FillQuadPointsAtZ(quad[0], quad[1], quad[2], quad[3], MidDepth);
        else
            canvas.DrawPolygon(quad, 3);
    }
    auto edge = [&](const TChartPen* pen, TPoint from, TPoint to) {
        if (!pen->Visible()) return;
        canvas.UsePen(pen);
        if (is3D)
            canvas.DrawLineBetweenAtZ(from, to, MidDepth);
        else
            canvas.DrawLineBetween(from, to);
    };
    // The high edge joins the two highs and the low edge the two lows; the vertical sides are left
    // to DrawVerticalLine.
    edge(FHighPen.get(), quad[0], quad[3]);
    edge(FLowPen.get(), quad[1], quad[2]);
}

void THighLowSeries::DrawVerticalLine(const TBandPixels& p, TColor color) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // A pen left at clDefault takes the point's colour; a colour set on the pen wins over it.
    canvas.UsePenWithColor(Pen(), Pen()->Color() == clDefault ? color : Pen()->Color());
    if (FParentChart->View3D())
        canvas.DrawVerticalLineAtZ(p.X, p.High, p.Low, MidDepth);
    else
        canvas.DrawVerticalLine(p.X, p.High, p.Low);
}

void THighLowSeries::DrawValue(int valueIndex) {
    const TBandPixels current = PixelsOf(valueIndex);
    // A view turned round draws the points from the last: the point drawn before lies right.
    if (valueIndex != FirstDrawnIndex()) {
        // Forward, the stored point is valueIndex-1 on the left; backward, it is valueIndex+1 on
        // the right. Either way DrawStretch gets the pair ordered left to right.
        if (DrawsValuesForward())
            DrawStretch(valueIndex - 1, FPrevious, valueIndex, current);
        else
            DrawStretch(valueIndex, current, valueIndex + 1, FPrevious);
    }
    // Kept for the next call, which treats it as its neighbour's pixels.
    FPrevious = current;
}

void THighLowSeries::DrawStretch(int left, const TBandPixels& leftPixels, int right,
                                 const TBandPixels& rightPixels) {
    // The left point's colour serves the fill and the left point's line.
    const TColor color = ValueColor(left);
    // A stretch with a null end is not filled, which leaves a gap in the band.
    if (!IsNullValue(right) && !IsNullValue(left)) DrawBand(leftPixels, right, rightPixels, color);
    // Each point's own line, a null point none: a gap beside a point takes nothing of its line.
    if (!Pen()->Visible()) return;
    if (!IsNullValue(left)) DrawVerticalLine(leftPixels, color);
    if (right == LastInView && !IsNullValue(right))
        DrawVerticalLine(rightPixels, ValueColor(right));
}

int THighLowSeries::ValueIndexAt(int x, int y) {
    // Nothing has been drawn yet, or there is no chart, so no point can be found.
    if (FirstInView < 0 || !FParentChart) return -1;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const TPoint mouse{x, y};
    // Set at the end of each pass, and read only from the second point on.
    TPoint prevHigh, prevLow;
    for (int i = FirstInView; i <= LastInView; ++i) {
        const TBandPixels p = PixelsOf(i);
        const TPoint high = canvas.ProjectPoint(p.X, p.High, MidDepth);
        const TPoint low = canvas.ProjectPoint(p.X, p.Low, MidDepth);
        // A null point breaks the band: the stretches to and from it are not drawn.
        if (i > FirstInView && !IsNullValue(i - 1) && !IsNullValue(i)) {
            // Inside the stretch, or on its edges, which the polygon test leaves out on its
            // right and where the stretch seen edge-on has no inside.
            const TPoint band[4] = {prevHigh, prevLow, low, high};
            if (PointInPolygon(mouse, band, 3) || IsPointOnLinePoints(mouse, prevHigh, high) ||
                IsPointOnLinePoints(mouse, prevLow, low))
                return i;
        }
        // The point's own vertical line.
        if (Pen()->Visible() && !IsNullValue(i) && IsPointOnLinePoints(mouse, high, low)) return i;
        // Stored even for a null point, but a stretch touching a null is skipped by the test
        // above.
        prevHigh = high;
        prevLow = low;
    }
    return -1;
}

void THighLowSeries::ListGalleryVariants(
    const std::function<void(const std::string&)>& addVariant) {
    TBaseHighLowSeries::ListGalleryVariants(addVariant);
    for (const std::string* t : {&TxtFilled, &TxtNoLines, &TxtExtNoHigh, &TxtExtNoLow})
        addVariant(*t);
}

void THighLowSeries::ApplyGalleryVariant(TChartSeries* series, int index) {
    auto* s = dynamic_cast<THighLowSeries*>(series);
    if (!s) return;
    // Indices 1 to 4 set a solid high brush, turn off the vertical lines, the high edge or the low
    // edge; any other index goes to the base.
    switch (index) {
        case 1:
            s->HighBrush()->SetStyle(bsSolid);
            break;
        case 2:
            s->Pen()->SwitchOff();
            break;
        case 3:
            s->HighPen()->SwitchOff();
            break;
        case 4:
            s->LowPen()->SwitchOff();
            break;
        default:
            TBaseHighLowSeries::ApplyGalleryVariant(series, index);
    }
}

void THighLowSeries::SetTransparency(int value) {
    // Clamped before it is stored, so an out-of-range value from a caller or a file is held to the
    // limits.
    ChangeField(FTransparency, ClampTransparency(value));
}

void THighLowSeries::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const THighLowSeries*>(source)) {
        FHighPen->Assign(other->FHighPen.get());
        FLowPen->Assign(other->FLowPen.get());
        FLowBrush->Assign(other->FLowBrush.get());
        FTransparency = other->FTransparency;
    }
    // The base copies its own part for any source, after the high-low parts.
    TBaseHighLowSeries::Assign(source);
}

void THighLowSeries::DefineProperties(TFiler& filer) {
    TBaseHighLowSeries::DefineProperties(filer);
    auto define = [&filer](const char* name, TChartBrush* brush) {
        DefineOwnDefaultEntry(filer, name, brush->Style() == bsSolid,
                              [brush] { brush->SetStyle(bsSolid); });
    };
    define("HighBrushSolid", Brush());
    define("LowBrushSolid", FLowBrush.get());
}

void THighLowSeries::Publish(TPublisher<THighLowSeries>& p) {
    using S = THighLowSeries;
    p.Object("HighBrush", &S::HighBrush, &S::SetHighBrush);
    p.Object("HighPen", &S::HighPen, &S::SetHighPen);
    p.Object("LowBrush", &S::LowBrush, &S::SetLowBrush);
    p.Object("LowPen", &S::LowPen, &S::SetLowPen);
    // A transparency of 0, the value the series starts with, is the default.
    p.Integer("Transparency", &S::Transparency, &S::SetTransparency).Default(0);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "HighBrush", "Style", bsClear);
    NestedDefault(p, "LowBrush", "Style", bsClear);
}
