// Drawing, legend symbol and hit tests of the candle series. Pixel conventions: the body spans
// x - left half .. x + right half (left half = width div 2); a flat body is one pixel tall; a
// 2-D body reaches one pixel further right, and one further up when it has no outline, as the
// rectangle fill leaves out its right and bottom edges.
#include <algorithm>
#include <array>

#include "chart/engine/axes/BoundedPixelSize.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ProjectedHitTest.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/series/price/CandleSeries.h"

namespace {

// A line at the series' middle depth in a 3-D chart.
void CandleLine(TCanvas3D& canvas, bool is3D, int z, int x0, int y0, int x1, int y1) {
    if (is3D)
        canvas.DrawLineAtZ(x0, y0, x1, y1, z);
    else
        canvas.DrawLine(x0, y0, x1, y1);
}

}  // namespace

TCandleSeries::TCandlePixels TCandleSeries::CandlePixelsOf(int valueIndex) const {
    TCandlePixels p;
    p.X = XValueToPixel(DateValues()[valueIndex]);
    p.Open = YValueToPixel(OpenValues()[valueIndex]);
    p.High = YValueToPixel(HighValues()[valueIndex]);
    p.Low = YValueToPixel(LowValues()[valueIndex]);
    p.Close = YValueToPixel(CloseValues()[valueIndex]);
    // A width a file or a program gives may be any integer: halves beyond the axis' largest
    // pixel draw nothing more, and unbounded they would wrap round when added to a date's
    // pixel that lies far off the drawing (saturated), bringing the candle onto the plot.
    p.LeftHalf = BoundedPixelSize(FCandleWidth / 2);
    p.RightHalf = BoundedPixelSize(FCandleWidth - FCandleWidth / 2);
    return p;
}

bool TCandleSeries::Draws3DBody() const { return FParentChart->View3D() && Draw3D(); }

TRect TCandleSeries::DrawnBody(const TCandlePixels& p) const {
    if (Draws3DBody())
        return TRect{p.X - p.LeftHalf, std::min(p.Open, p.Close), p.X + p.RightHalf,
                     std::max(p.Open, p.Close)};
    int open = p.Open, close = p.Close;
    if (open == close) --close;
    const bool is3D = FParentChart->View3D();
    if (!is3D && !CandlePen()->Visible()) {
        if (open < close)
            --open;
        else
            --close;
    }
    return TRect{p.X - p.LeftHalf, open, p.X + p.RightHalf + (is3D ? 0 : 1), close};
}

void TCandleSeries::UseWickPen() {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const TColor color =
        FHighLowPen->Color() == clDefault ? CandlePen()->Color() : FHighLowPen->Color();
    canvas.UsePenWithColor(FHighLowPen.get(), color);
    canvas.SetBackgroundMode(TRANSPARENT);
}

void TCandleSeries::UseBodyPen(TColor flatColor) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    if (!CandlePen()->Visible())
        canvas.Pen()->SetStyle(psClear);
    else
        canvas.UsePenWithColor(CandlePen(), flatColor != clNone ? flatColor : CandlePen()->Color());
}

void TCandleSeries::FillBodyGradient(TRect body, TTeeGradient* gradient, int z) {
    if (!gradient->Visible()) return;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    body = NormalizedRect(body);
    if (FParentChart->View3D()) {
        // A turned view shows the body on no upright rectangle: the gradient covers the face as
        // projected, clipped to it.
        const std::array<TPoint, 4> corners = canvas.ProjectRectCorners(body, z);
        canvas.ClipToPolygon(corners, 3, false);
        gradient->DrawInRect(canvas, canvas.ProjectedRectBounds(body, z));
        canvas.RemoveClipping();
    } else {
        // With no outline the brush leaves out the body's right and bottom edges (DrawnBody
        // widened it by them): so does the gradient, which stands in for the brush.
        if (!CandlePen()->Visible())
            body = TRect{body.Left, body.Top, body.Right - 1, body.Bottom - 1};
        gradient->DrawInRect(canvas, body);
    }
    // The body drawn next only outlines the gradient.
    canvas.Brush()->SetStyle(bsClear);
}

void TCandleSeries::DrawValue(int valueIndex) {
    if (IsNullValue(valueIndex)) return;
    if (OnGetPointerStyle) OnGetPointerStyle(*this, valueIndex);
    Pointer()->PrepareCanvas(*FParentChart->Canvas3D(), clDefault);
    const TColor color = CandleColor(valueIndex);
    const TCandlePixels p = CandlePixelsOf(valueIndex);
    switch (FCandleStyle) {
        case csCandleStick:
        case csOpenClose:
            DrawStick(p, color, IsUpCandle(valueIndex) ? FUpGradient.get() : FDownGradient.get());
            break;
        case csLine:
            DrawLinePoint(valueIndex, p, color);
            break;
        default:
            DrawBar(p, color);
    }
}

void TCandleSeries::DrawStick(const TCandlePixels& p, TColor color, TTeeGradient* gradient) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const bool is3D = FParentChart->View3D();
    const bool wicks = FCandleStyle == csCandleStick;
    if (Draws3DBody()) {
        const int top = std::min(p.Open, p.Close), bottom = std::max(p.Open, p.Close);
        if (wicks) {
            UseWickPen();
            CandleLine(canvas, true, MidDepth, p.X, bottom, p.X, p.Low);
        }
        canvas.Brush()->SetColor(color);
        UseBodyPen(p.Open == p.Close ? color : clNone);
        const TRect body{p.X - p.LeftHalf, top, p.X + p.RightHalf, bottom};
        // The gradient fills the front face in the brush's place, under the outline and the
        // sides drawn after it: laid over the finished box it covered them.
        if (gradient->Visible())
            canvas.DrawCuboidWithGradientFace(body, FrontDepth, BackDepth, Dark3D(), *gradient);
        else
            canvas.DrawCuboidFromRect(body, FrontDepth, BackDepth, Dark3D());
        if (wicks) {
            UseWickPen();
            CandleLine(canvas, true, MidDepth, p.X, top, p.X, p.High);
        }
        return;
    }
    if (wicks) {
        UseWickPen();
        CandleLine(canvas, is3D, MidDepth, p.X, p.Low, p.X, p.High);
    }
    const TRect body = DrawnBody(p);
    canvas.Brush()->SetColor(color);
    UseBodyPen(clNone);
    FillBodyGradient(body, gradient, MidDepth);
    if (is3D)
        canvas.DrawRectangleAtZ(body, MidDepth);
    else
        canvas.DrawRectangleFromRect(body);
}

void TCandleSeries::DrawBar(const TCandlePixels& p, TColor color) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const bool is3D = FParentChart->View3D();
    canvas.UsePenWithColor(CandlePen(), color);
    canvas.SetBackgroundMode(TRANSPARENT);
    CandleLine(canvas, is3D, MidDepth, p.X, p.Low, p.X, p.High);
    if (FShowOpenTick)
        CandleLine(canvas, is3D, MidDepth, p.X, p.Open, p.X - p.LeftHalf - 1, p.Open);
    if (FShowCloseTick)
        CandleLine(canvas, is3D, MidDepth, p.X, p.Close, p.X + p.RightHalf + 1, p.Close);
}

void TCandleSeries::DrawLinePoint(int valueIndex, const TCandlePixels& p, TColor color) {
    const TPoint point{p.X, p.Close};
    // A view turned round draws the candles from the last: the line then joins each point to
    // the one after it.
    const int previous = DrawsValuesForward() ? valueIndex - 1 : valueIndex + 1;
    if (valueIndex != FirstDrawnIndex() && !IsNullValue(previous)) {
        TCanvas3D& canvas = *FParentChart->Canvas3D();
        canvas.UsePenWithColor(CandlePen(), color);
        canvas.SetBackgroundMode(TRANSPARENT);
        CandleLine(canvas, FParentChart->View3D(), MidDepth, FPrevLinePoint.X, FPrevLinePoint.Y,
                   point.X, point.Y);
    }
    FPrevLinePoint = point;
}

void TCandleSeries::DrawLegendShape(int /*valueIndex*/, const TRect& rect) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const int dx = (rect.Right - rect.Left) / 5 - 1, dy = (rect.Bottom - rect.Top) / 5;
    canvas.DrawRectangle(rect.Left + dx, rect.Top + dy, rect.Right - dx, rect.Bottom - dy);
    int xm = (rect.Left + rect.Right) / 2;
    if ((rect.Right - rect.Left) % 2 == 0) --xm;
    canvas.DrawLine(xm, rect.Top - 1, xm, rect.Top + dy);
    canvas.DrawLine(xm, rect.Bottom, xm, rect.Bottom - dy - 2);
}

bool TCandleSeries::IsValueInChartRect(int valueIndex) const {
    if (!FParentChart) return false;
    const TRect& r = FParentChart->ChartRect();
    if (FCandleStyle == csLine) return !r.IsEmpty();
    const TCandlePixels p = CandlePixelsOf(valueIndex);
    const TRect body{p.X - p.LeftHalf, std::min(p.Open, p.Close), p.X + p.RightHalf,
                     std::max(p.Open, p.Close)};
    return body.Left <= r.Right && body.Right >= r.Left && body.Top <= r.Bottom &&
           body.Bottom >= r.Top;
}

int TCandleSeries::ValueIndexAt(int x, int y) {
    if (FirstInView < 0 || !FParentChart) return -1;
    TProjectedHitTest hit{*FParentChart->Canvas3D(), FParentChart->View3D(), TPoint{x, y}};
    for (int i = FirstInView; i <= LastInView; ++i)
        if (HitsCandle(i, hit)) return i;
    return -1;
}

bool TCandleSeries::HitsCandle(int valueIndex, TProjectedHitTest& hit) {
    if (IsNullValue(valueIndex)) return false;
    // Each part is found at the depth it is drawn at: the wicks, the bars, the line and a flat
    // body in the middle of the series' depth, a 3-D body between its front and back.
    const TCandlePixels p = CandlePixelsOf(valueIndex);
    switch (FCandleStyle) {
        case csCandleStick:
        case csOpenClose: {
            if (FCandleStyle == csCandleStick) {
                const int top = std::min(p.Open, p.Close), bottom = std::max(p.Open, p.Close);
                const bool onWick = Draws3DBody() ? hit.Line(p.X, bottom, p.X, p.Low, MidDepth) ||
                                                        hit.Line(p.X, top, p.X, p.High, MidDepth)
                                                  : hit.Line(p.X, p.Low, p.X, p.High, MidDepth);
                if (onWick) return true;
            }
            const TRect body = NormalizedRect(DrawnBody(p));
            return Draws3DBody() ? hit.Cuboid(body, FrontDepth, BackDepth)
                                 : hit.Rect(body, MidDepth);
        }
        case csLine: {
            const TPoint point{p.X, p.Close};
            const bool joined = valueIndex != FirstInView && !IsNullValue(valueIndex - 1);
            const bool onLine =
                joined && hit.Line(FPrevLinePoint.X, FPrevLinePoint.Y, point.X, point.Y, MidDepth);
            FPrevLinePoint = point;
            return onLine;
        }
        default:
            return hit.Line(p.X, p.Low, p.X, p.High, MidDepth) ||
                   (FShowOpenTick &&
                    hit.Line(p.X, p.Open, p.X - p.LeftHalf - 1, p.Open, MidDepth)) ||
                   (FShowCloseTick &&
                    hit.Line(p.X, p.Close, p.X + p.RightHalf + 1, p.Close, MidDepth));
    }
}
