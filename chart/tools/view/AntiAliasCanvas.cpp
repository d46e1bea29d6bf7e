/*
 * Smooths lines and shape outlines by overriding the base 3D canvas's drawing methods. Each
 * override checks Smooths() and otherwise defers to the base. Shapes are filled by the base with
 * the pen cleared; their outlines are then walked here: lines by WalkLine, arcs by WalkArc and
 * WalkArcSegment one quadrant at a time, ellipses by TraceEllipse. Each walked point blends two
 * neighbouring pixels through BlendPair and BlendPixel. UpdateSmoothing recomputes the smoothing
 * flags whenever the switch, the buffered display or the buffer bitmap changes. Walks start from
 * FLastX and FLastY, which only MovePenTo and DrawLineTo keep, so a line's start must be set
 * through them.
 */
#include "chart/tools/view/AntiAliasCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "chart/foundation/ChartPen.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/rtl/RtlMath.h"

namespace {

// Plot (1) or skip (0), by the walking coordinate modulo 8.
constexpr uint8_t SmallDotsMask[8] = {1, 0, 1, 0, 1, 0, 1, 0};
// Three pixels on, one off.
constexpr uint8_t DashMask[8] = {1, 1, 1, 0, 1, 1, 1, 0};
// Two pixels on, two off.
constexpr uint8_t DotMask[8] = {1, 1, 0, 0, 1, 1, 0, 0};
// A dash of three, a gap, a dot, a gap; dash-dot-dot shares it.
constexpr uint8_t DashDotMask[8] = {1, 1, 1, 0, 1, 0, 1, 0};

// The outline's pen: style and colour for the time of a smoothed outline, then back.
class TOutlinePen {
public:
    // Remembers the pen's style and colour, then makes it solid in the outline colour, so a dashed
    // or cleared pen still outlines a smoothed shape.
    TOutlinePen(TPen& pen, TColor colour) : FPen(pen), FStyle(pen.Style()), FColor(pen.Color()) {
        pen.SetStyle(psSolid);
        pen.SetColor(colour);
    }
    // Restores the colour and then the style when the guard leaves scope, on early returns and
    // exceptions too.
    ~TOutlinePen() {
        FPen.SetColor(FColor);
        FPen.SetStyle(FStyle);
    }
    // Not copyable: a copy would restore the pen a second time.
    TOutlinePen(const TOutlinePen&) = delete;
    TOutlinePen& operator=(const TOutlinePen&) = delete;

private:
    TPen& FPen;
    TPenStyle FStyle;
    TColor FColor;
};

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

int Sign(int v) { return (v > 0) - (v < 0); }

// Moves the drawing colour c toward old by w, as c + (old − c)·w rounded. With old 200, c 100 and
// w 0.25 the result is 125.
uint8_t BlendComponent(uint8_t old, uint8_t c, float w) {
    const float delta = float(int(old) - int(c)) * w;
    return uint8_t(int(c) + int(std::nearbyint(delta)));
}

}  // namespace

TAntiAliasCanvas::TAntiAliasCanvas() = default;

// An unchanged value returns early, so setting the same value never asks for a repaint.
void TAntiAliasCanvas::SetAntiAliasOff(bool value) {
    if (value == FAntiAliasOff) return;
    FAntiAliasOff = value;
    UpdateSmoothing();
    if (ViewOptions() && ViewOptions()->RepaintOwner) ViewOptions()->RepaintOwner();
}

// Smoothing needs a buffered display, no metafile recording and the switch on. With a buffer
// bitmap, the bitmap is forced to 24 bits so that BlendPixel can write three bytes a pixel through
// its rows.
void TAntiAliasCanvas::UpdateSmoothing() {
    FSmoothing = !RecordingMetafile() && !FAntiAliasOff && GetBufferedDisplay();
    FRowAccess = false;
    if (FSmoothing && BufferBitmap()) {
        BufferBitmap()->SetPixelFormat(pf24bit);
        FRowAccess = true;
    }
}

bool TAntiAliasCanvas::Smooths() const { return FSmoothing && Pen()->Mode() == pmCopy; }

TRect TAntiAliasCanvas::PrepareDrawing(TCanvas* Canvas, TView3DOptions* ViewOptions,
                                       TColor BackColour, bool Is3D, const TRect& Bounds) {
    // Smoothing blends into the buffer, so a pass on the screen or into a bitmap always has
    // one. A pass recorded into a metafile (a printed page too) is drawn plain and keeps its
    // shapes and texts as such: buffered, the page would hold one picture of screen size.
    if (!RecordingMetafile()) TTeeCanvas3D::SetBufferedDisplay(true);
    // The flags are recomputed after the base preparation, so they follow the buffered state and
    // the buffer bitmap as the pass leaves them.
    const TRect r = TTeeCanvas3D::PrepareDrawing(Canvas, ViewOptions, BackColour, Is3D, Bounds);
    UpdateSmoothing();
    return r;
}

// Each override that changes something smoothing depends on recomputes it right after the base
// call.
void TAntiAliasCanvas::SetBufferedDisplay(bool Value) {
    TTeeCanvas3D::SetBufferedDisplay(Value);
    UpdateSmoothing();
}

void TAntiAliasCanvas::SetBufferBitmap(TBitmap* Bitmap) {
    TTeeCanvas3D::SetBufferBitmap(Bitmap);
    UpdateSmoothing();
}

// Keeps the handed pen's style and width apart from the canvas pen, whose style the shape methods
// switch to clear and back. Small dots come only from a chart pen.
void TAntiAliasCanvas::UsePenWithColor(const TPen* Pen, TColor Colour) {
    TTeeCanvas3D::UsePenWithColor(Pen, Colour);
    this->Pen()->SetColor(Colour);
    FDrawColor = Colour;
    const auto* chartPen = dynamic_cast<const TChartPen*>(Pen);
    FSmallDots = chartPen && chartPen->SmallDots();
    FPenStyle = Pen->Style();
    FPenWidth = Pen->Width();
}

// Splits the colour into bytes, red lowest: 0x336699 gives red 0x99, green 0x66 and blue 0x33.
void TAntiAliasCanvas::UseDrawColor(TColor colour) {
    FDrawColor = ColorToRGB(colour);
    const auto rgb = uint32_t(FDrawColor);
    FRed = uint8_t(rgb & 0xFF);
    FGreen = uint8_t((rgb >> 8) & 0xFF);
    FBlue = uint8_t((rgb >> 16) & 0xFF);
}

// Pixels outside the bound canvas's visible region are left untouched.
void TAntiAliasCanvas::BlendPixel(int x, int y, float w) {
    TCanvas* device = BoundCanvas();
    if (!device || !device->PtVisible(x, y)) return;
    if (FRowAccess) {
        TBitmap* bitmap = BufferBitmap();
        // Column 0 and row 0 keep their pixels.
        if (x <= 0 || x >= bitmap->Width() || y <= 0 || y >= bitmap->Height()) return;
        // The row is asked for at each pixel: a copy of the bitmap taken since (a shown frame)
        // must not see these writes.
        uint8_t* p = bitmap->ScanLine(y) + 3 * x;
        // A 24-bit row holds blue, green and red in that order.
        p[0] = BlendComponent(p[0], FBlue, w);
        p[1] = BlendComponent(p[1], FGreen, w);
        p[2] = BlendComponent(p[2], FRed, w);
        return;
    }
    // Without row access, each pixel is read and written through the canvas.
    const auto old = uint32_t(ColorToRGB(GetPixelColor(x, y)));
    const uint8_t r = BlendComponent(uint8_t(old & 0xFF), FRed, w);
    const uint8_t g = BlendComponent(uint8_t((old >> 8) & 0xFF), FGreen, w);
    const uint8_t b = BlendComponent(uint8_t((old >> 16) & 0xFF), FBlue, w);
    SetPixelColor(x, y, TColor(r | (g << 8) | (b << 16)));
}

// The two weights sum to one: with nearWeight 0.25 the near pixel takes 75% of the drawing colour
// and the far pixel 25%.
void TAntiAliasCanvas::BlendPair(int nx, int ny, int fx, int fy, float nearWeight) {
    BlendPixel(nx, ny, nearWeight);
    BlendPixel(fx, fy, 1 - nearWeight);
}

// Small dots take precedence over the pen style; a null result means a continuous line.
const uint8_t* TAntiAliasCanvas::DashMask() const {
    if (FSmallDots) return SmallDotsMask;
    switch (FPenStyle) {
        case psDash:
            return ::DashMask;
        case psDot:
            return DotMask;
        case psDashDot:
        case psDashDotDot:
            return DashDotMask;
        default:
            return nullptr;
    }
}

// The position is kept here as well, because walked lines start from it.
void TAntiAliasCanvas::MovePenTo(int X, int Y) {
    FLastX = X;
    FLastY = Y;
    TTeeCanvas3D::MovePenTo(X, Y);
}

void TAntiAliasCanvas::DrawLineTo(int X, int Y) {
    const int dx = X - FLastX;
    const int dy = Y - FLastY;
    // Horizontal and vertical lines have no stair steps to smooth, so they go to the base surface
    // like every unsmoothed line.
    if (!Smooths() || Pen()->Style() == psClear || dx == 0 || dy == 0) {
        TTeeCanvas3D::DrawLineTo(X, Y);
        FLastX = X;
        FLastY = Y;
        return;
    }
    // A one-pixel pen's current colour becomes the drawing colour; small dots keep the colour set
    // earlier.
    if (!FSmallDots && FPenWidth == 1) FDrawColor = ColorToRGB(Pen()->Color());
    if (FPenWidth < 2) {
        WalkLine(X, Y);
        return;
    }
    // A wide line: parallel lines one pixel wide, of which only the outer two are smoothed.
    const int width = FPenWidth;
    const int x0 = FLastX;
    const int y0 = FLastY;
    FPenWidth = 1;
    Pen()->SetWidth(1);
    for (int i = 0; i < width; ++i) {
        const int d = width / 2 - i;
        // Inner copies find FSmoothing off, so their recursive DrawLineTo goes to the base
        // surface; only the two outer copies are walked.
        FSmoothing = i == 0 || i == width - 1;
        if (std::abs(dy) > std::abs(dx)) {
            MovePenTo(x0 - d, y0);
            DrawLineTo(X - d, Y);
        } else {
            MovePenTo(x0, y0 - d);
            DrawLineTo(X, Y - d);
        }
    }
    FPenWidth = width;
    Pen()->SetWidth(width);
    // Smooths() held on entry, so FSmoothing was true and is put back. The pen is left at the
    // centre line's end, not at the last copy's end.
    FSmoothing = true;
    MovePenTo(X, Y);
}

void TAntiAliasCanvas::WalkLine(int X, int Y) {
    // Both end points are set in full colour; only the points between them are blended.
    SetPixelColor(FLastX, FLastY, FDrawColor);
    const uint8_t* mask = DashMask();
    // Splits FDrawColor into the bytes that BlendPixel mixes.
    UseDrawColor(FDrawColor);
    int ax = FLastX, ay = FLastY, bx = X, by = Y;
    const bool alongX = std::abs(bx - ax) > std::abs(by - ay);
    TBitmap* bitmap = BufferBitmap();
    // The interior is walked only when there is a dash mask or a buffer bitmap.
    if (mask || bitmap) {
        // Walked towards increasing coordinates along the major axis.
        if (alongX ? bx < ax : by < ay) {
            std::swap(ax, bx);
            std::swap(ay, by);
        }
        const int majorStart = alongX ? ax : ay;
        const int majorEnd = alongX ? bx : by;
        // Without a mask, the walk stops once the major coordinate reaches the bitmap's width or
        // height.
        const int limit = !bitmap ? majorEnd : alongX ? bitmap->Width() : bitmap->Height();
        // Minor-axis change per major step. From (0,0) to (4,1) the slope is 0.25, so at x = 1, 2
        // and 3 the line sits at y 0.25, 0.5 and 0.75, shared between rows 0 and 1.
        const float slope =
            alongX ? float(by - ay) / float(bx - ax) : float(bx - ax) / float(by - ay);
        float m = float(alongX ? ay : ax);
        for (int i = majorStart + 1; i < majorEnd; ++i) {
            m = m + slope;
            if (mask) {
                // The pattern is indexed by the major coordinate's low three bits, so it is tied
                // to position and not to the distance from the line's start.
                if (mask[i & 7] == 0) continue;
            } else if (i >= limit) {
                break;
            }
            // floor keeps k at or below m for negative coordinates too, so nearWeight stays in [0,
            // 1). At m = 5.25, pixel 5 takes 75% of the colour and pixel 6 takes 25%.
            const float f = std::floor(m);
            const int k = int(f);
            const float nearWeight = m - f;
            if (alongX)
                BlendPair(i, k, i, k + 1, nearWeight);
            else
                BlendPair(k, i, k + 1, i, nearWeight);
        }
    }
    SetPixelColor(X, Y, FDrawColor);
    // Leaves the pen at the end, so a following DrawLineTo continues from here.
    MovePenTo(X, Y);
}

// Angles are measured from the box's centre with y flipped, so they grow counter-clockwise on
// screen; a point straight above the centre gives 90.
void TAntiAliasCanvas::DrawArc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
    if (!Smooths()) return TTeeCanvas3D::DrawArc(X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    const int cx = (X1 + X2) / 2;
    const int cy = (Y1 + Y2) / 2;
    auto degrees = [&](int x, int y) {
        double t = std::atan2(double(cy - y), double(x - cx));
        // atan2 returns −180 to 180 degrees; negative values are moved into 0 to 360.
        if (t < 0) t += 2 * std::numbers::pi;
        return t * 180 / std::numbers::pi;
    };
    DrawArcByAngles(X1, Y1, X2, Y2, degrees(X3, Y3), degrees(X4, Y4));
}

void TAntiAliasCanvas::DrawArcByAngles(int Left, int Top, int Right, int Bottom, double StartAngle,
                                       double EndAngle) {
    if (!Smooths())
        return TTeeCanvas3D::DrawArcByAngles(Left, Top, Right, Bottom, StartAngle, EndAngle);
    // As on the ordinary surface: equal angles make the whole ellipse, and an arc whose end
    // lies below its start runs counter-clockwise through 0 degrees.
    if (StartAngle == EndAngle) {
        WalkArc(Left, Top, Right, Bottom, 0, 360);
    } else if (EndAngle < StartAngle) {
        // Start 300 and end 30 become the sweeps 300–360 and 0–30.
        WalkArc(Left, Top, Right, Bottom, StartAngle, 360);
        WalkArc(Left, Top, Right, Bottom, 0, EndAngle);
    } else {
        WalkArc(Left, Top, Right, Bottom, StartAngle, EndAngle);
    }
}

void TAntiAliasCanvas::WalkArc(int Left, int Top, int Right, int Bottom, double Start, double End) {
    const int cx = (Left + Right) / 2;
    const int cy = (Top + Bottom) / 2;
    // a and b are the semi-axes of the box.
    const int a = std::abs(Right - Left) / 2;
    const int b = std::abs(Bottom - Top) / 2;
    UseDrawColor(Pen()->Color());
    double r = 0;
    while (r + 90 < Start) r += 90;
    while (r < End) {
        if (Start >= r) WalkArcSegment(cx, cy, a, b, Start, std::min(End, r + 90));
        Start = r + 90;
        r = r + 90;
    }
}

void TAntiAliasCanvas::WalkArcSegment(int cx, int cy, int a, int b, double start, double end) {
    // The start point is rounded and the end point truncated, both relative to the centre with y
    // up; the signs give each pass its walking direction.
    const int x0 = int(std::round(std::cos(Radians(start)) * a));
    const int x1 = int(std::trunc(std::cos(Radians(end)) * a));
    const int sx = Sign(x1 - x0);
    const int y0 = int(std::round(std::sin(Radians(start)) * b));
    const int y1 = int(std::trunc(std::sin(Radians(end)) * b));
    const int sy = Sign(y1 - y0);
    // Each pass plots only where its own coordinate moves by less than two pixels a step.
    if (sx != 0) {
        int p = y0;
        for (int x = x0; x != x1; x += sx) {
            const double j = b * std::sqrt(std::max(0.0, 1 - double(x) * x / (double(a) * a)));
            const int k = int(std::floor(j));
            if (std::abs(p - k) < 2) {
                const auto nearWeight = float(j - k);
                // x walking leftward means the upper quadrants, above the centre; rightward means
                // the lower ones.
                if (sx < 0)
                    BlendPair(cx + x, cy - k, cx + x, cy - k - 1, nearWeight);
                else
                    BlendPair(cx + x, cy + k, cx + x, cy + k + 1, nearWeight);
            }
            p = k;
        }
    }
    // Steps y instead, covering the steep parts that the x pass skipped.
    if (sy != 0) {
        int p = x0;
        for (int y = y0; y != y1; y += sy) {
            const double j = a * std::sqrt(std::max(0.0, 1 - double(y) * y / (double(b) * b)));
            const int k = int(std::floor(j));
            if (std::abs(p - k) < 2) {
                const auto nearWeight = float(j - k);
                // Right of the centre for the first and fourth quadrants, left for the second and
                // third.
                if ((sx < 0 && sy > 0) || (sx >= 0 && sy >= 0))
                    BlendPair(cx + k, cy - y, cx + k + 1, cy - y, nearWeight);
                else
                    BlendPair(cx - k, cy - y, cx - k - 1, cy - y, nearWeight);
            }
            p = k;
        }
    }
}

// An integer incremental ellipse. The first loop runs from (a, 0) stepping y until the slope
// passes −1 (xstop < ystop); the second runs from (0, b) stepping x. Products such as 2b²·a reach
// billions at radii near 2000, hence 64-bit arithmetic.
void TAntiAliasCanvas::TraceEllipse(int X1, int Y1, int X2, int Y2, TColor colour) {
    const int cx = (X1 + X2) / 2;
    const int cy = (Y1 + Y2) / 2;
    const int64_t a = (X2 - X1) / 2;
    const int64_t b = (Y2 - Y1) / 2;
    // The right and lower copies of each point are pulled in by 1 for an odd span and by 2 for an
    // even one.
    int px = (X2 - X1) % 2;
    int py = (Y2 - Y1) % 2;
    if (px == 0) px = 2;
    if (py == 0) py = 2;
    UseDrawColor(colour);
    const int64_t twoA = 2 * a * a;
    const int64_t twoB = 2 * b * b;
    // step is set after each point and tells the next plot whether that move also changed the
    // other coordinate.
    bool step = false;
    auto plot = [&](int64_t x, int64_t y) {
        const int ix = int(x);
        const int iy = int(y);
        PlotEllipsePoint(cx + ix - px, cy + iy - py, 1, 1, colour, step);
        PlotEllipsePoint(cx - ix, cy + iy - py, -1, 1, colour, step);
        PlotEllipsePoint(cx - ix, cy - iy, -1, -1, colour, step);
        PlotEllipsePoint(cx + ix - px, cy - iy, 1, -1, colour, step);
    };
    {
        int64_t x = a, y = 0;
        int64_t xchange = b * b * (1 - 2 * a), ychange = a * a, error = 0;
        int64_t xstop = twoB * a, ystop = 0;
        while (xstop >= ystop) {
            plot(x, y);
            ++y;
            ystop += twoA;
            error += ychange;
            ychange += twoA;
            step = 2 * error + xchange > 0;
            if (step) {
                --x;
                xstop -= twoB;
                error += xchange;
                xchange += twoB;
            }
        }
    }
    int64_t x = 0, y = b;
    int64_t xchange = b * b, ychange = a * a * (1 - 2 * b), error = 0;
    int64_t xstop = 0, ystop = twoA * b;
    while (xstop <= ystop) {
        plot(x, y);
        ++x;
        xstop += twoB;
        error += xchange;
        xchange += twoB;
        step = 2 * error + ychange > 0;
        if (step) {
            --y;
            ystop -= twoA;
            error += ychange;
            ychange += twoA;
        }
    }
}

// Sets the point solid and blends its outward neighbours: weight 0.4 gives 60% drawing colour and
// 0.6 gives 40%, and step swaps which neighbour gets the heavier share. ox and oy point away from
// the centre in the point's quadrant.
void TAntiAliasCanvas::PlotEllipsePoint(int x, int y, int ox, int oy, TColor colour, bool step) {
    SetPixelColor(x, y, colour);
    if (step)
        BlendPair(x + ox, y, x, y + oy, 0.4f);
    else
        BlendPair(x, y + oy, x + ox, y, 0.4f);
}

// With a solid pen, the fill is drawn with the pen cleared and the outline is traced in the pen
// colour. Otherwise the base draws the whole ellipse and, when the brush is visible, its edge is
// traced in the brush colour.
void TAntiAliasCanvas::DrawEllipse(int X1, int Y1, int X2, int Y2) {
    if (!Smooths()) return TTeeCanvas3D::DrawEllipse(X1, Y1, X2, Y2);
    const TPenStyle style = Pen()->Style();
    if (style == psSolid) {
        Pen()->SetStyle(psClear);
        TTeeCanvas3D::DrawEllipse(X1, Y1, X2, Y2);
        Pen()->SetStyle(style);
        TraceEllipse(X1, Y1, X2, Y2, Pen()->Color());
        return;
    }
    TTeeCanvas3D::DrawEllipse(X1, Y1, X2, Y2);
    if (Brush()->Style() != bsClear) TraceEllipse(X1, Y1, X2, Y2, Brush()->Color());
}

// Split as in DrawEllipse. The outline is the arc plus the two radii from the centre to the given
// points, drawn with the guard's solid pen, which is restored when the guard leaves scope.
void TAntiAliasCanvas::DrawPie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
    if (!Smooths()) return TTeeCanvas3D::DrawPie(X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    const TPenStyle style = Pen()->Style();
    const bool solid = style == psSolid;
    if (solid) Pen()->SetStyle(psClear);
    TTeeCanvas3D::DrawPie(X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    Pen()->SetStyle(style);
    // A non-solid pen over a clear brush gets no smoothed edge.
    if (!solid && Brush()->Style() == bsClear) return;
    const TOutlinePen outline(*Pen(), solid ? Pen()->Color() : Brush()->Color());
    DrawArc(X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    const int cx = (X1 + X2) / 2;
    const int cy = (Y1 + Y2) / 2;
    DrawLine(cx, cy, X3, Y3);
    DrawLine(cx, cy, X4, Y4);
}

// Fewer than two points go to the base surface. The outline is walked edge by edge and closed back
// to the first point, in FPenStyle, the style last handed in through UsePenWithColor.
void TAntiAliasCanvas::DrawPolygon(std::span<const TPoint> Points, int LastIndex) {
    if (!Smooths() || LastIndex < 1) return TTeeCanvas3D::DrawPolygon(Points, LastIndex);
    const TPenStyle style = Pen()->Style();
    TColor colour = Pen()->Color();
    if (style == psClear) {
        TTeeCanvas3D::DrawPolygon(Points, LastIndex);
        if (Brush()->Style() == bsClear) return;
        colour = Brush()->Color();
    } else {
        Pen()->SetStyle(psClear);
        TTeeCanvas3D::DrawPolygon(Points, LastIndex);
        if (FPenWidth == 1) colour = ColorToRGB(colour);
    }
    const TColor penColour = Pen()->Color();
    Pen()->SetStyle(FPenStyle);
    Pen()->SetColor(colour);
    MovePenTo(Points[0].X, Points[0].Y);
    for (int i = 1; i <= LastIndex; ++i) DrawLineTo(Points[size_t(i)].X, Points[size_t(i)].Y);
    DrawLineTo(Points[0].X, Points[0].Y);
    Pen()->SetColor(penColour);
    Pen()->SetStyle(style);
}

void TAntiAliasCanvas::DrawPolyline(std::span<const TPoint> Points, int LastIndex) {
    // LastIndex < 0 means there are no points; a single point only moves the pen.
    if (!Smooths() || LastIndex < 0) return TTeeCanvas3D::DrawPolyline(Points, LastIndex);
    MovePenTo(Points[0].X, Points[0].Y);
    for (int i = 1; i <= LastIndex; ++i) DrawLineTo(Points[size_t(i)].X, Points[size_t(i)].Y);
}

void TAntiAliasCanvas::DrawRoundRect(int X1, int Y1, int X2, int Y2, int CornerWidth,
                                     int CornerHeight) {
    if (!Smooths()) return TTeeCanvas3D::DrawRoundRect(X1, Y1, X2, Y2, CornerWidth, CornerHeight);
    const TPenStyle style = Pen()->Style();
    TColor colour = Pen()->Color();
    // Tests FPenStyle, the handed pen's style, not the canvas pen's current style.
    if (FPenStyle == psClear) {
        TTeeCanvas3D::DrawRoundRect(X1, Y1, X2, Y2, CornerWidth, CornerHeight);
        if (Brush()->Style() == bsClear) return;
        colour = Brush()->Color();
    } else {
        Pen()->SetStyle(psClear);
        TTeeCanvas3D::DrawRoundRect(X1, Y1, X2, Y2, CornerWidth, CornerHeight);
        Pen()->SetStyle(style);
    }
    const TOutlinePen outline(*Pen(), colour);
    TraceRoundRect(X1, Y1, X2, Y2, CornerWidth, CornerHeight);
}

void TAntiAliasCanvas::TraceRoundRect(int X1, int Y1, int X2, int Y2, int CornerWidth,
                                      int CornerHeight) {
    // The right and bottom edges are pulled in by one pixel; rx and ry are the corner radii.
    const int right = X2 - 1;
    const int bottom = Y2 - 1;
    const int rx = CornerWidth / 2;
    const int ry = CornerHeight / 2;
    // Box 0,0,100,50 with corners of 20 gives right 99 and rx 10, so the top edge runs from 10 to
    // 89. A box narrower than two corners is traced as an ellipse instead.
    if (std::abs(right - X1) < 2 * rx || std::abs(bottom - Y1) < 2 * ry) {
        // Too narrow for its corners: an ellipse, outline only (the fill is drawn).
        TraceEllipse(X1, Y1, right, bottom, Pen()->Color());
        return;
    }
    // Edges and corners follow one another clockwise from the top edge; each corner is a quarter
    // arc of its own corner box.
    DrawLine(X1 + rx, Y1, right - rx, Y1);
    DrawArcByAngles(right - 2 * rx, Y1, right, Y1 + 2 * ry, 0, 90);
    DrawLine(right, Y1 + ry, right, bottom - ry);
    DrawArcByAngles(right - 2 * rx, bottom - 2 * ry, right, bottom, 270, 360);
    DrawLine(right - rx, bottom, X1 + rx, bottom);
    DrawArcByAngles(X1, bottom - 2 * ry, X1 + 2 * rx, bottom, 180, 270);
    DrawLine(X1, bottom - ry, X1, Y1 + ry);
    DrawArcByAngles(X1, Y1, X1 + 2 * rx, Y1 + 2 * ry, 90, 180);
}

void TAntiAliasCanvas::DrawDonutSlice(int XCenter, int YCenter, int XRadius, int YRadius,
                                      double StartAngle, double EndAngle, double HolePercent) {
    TTeeCanvas3D::DrawDonutSlice(XCenter, YCenter, XRadius, YRadius, StartAngle, EndAngle,
                                 HolePercent);
    if (!Smooths()) return;
    // The brush is cleared while the arcs are drawn and put back after them.
    const TBrushStyle brushStyle = Brush()->Style();
    Brush()->SetStyle(bsClear);
    // The slice's angles arrive in radians; the arc methods take degrees.
    const double start = StartAngle * 180 / std::numbers::pi;
    const double end = EndAngle * 180 / std::numbers::pi;
    DrawArcByAngles(XCenter - XRadius, YCenter - YRadius, XCenter + XRadius, YCenter + YRadius,
                    start, end);
    // The hole's edge is the same sweep: walked in the same direction, so that a slice over
    // more than one quadrant keeps all of it.
    const int ix = RoundToInt(HolePercent * XRadius * 0.01);
    const int iy = RoundToInt(HolePercent * YRadius * 0.01);
    // HolePercent 50 on a radius of 40 gives a hole radius of 20; with no hole, the inner arc is
    // skipped.
    if (ix > 0 || iy > 0)
        DrawArcByAngles(XCenter - ix, YCenter - iy, XCenter + ix, YCenter + iy, start, end);
    Brush()->SetStyle(brushStyle);
}

void TAntiAliasCanvas::FillGradient(const TRect& Rect, TColor StartColour, TColor EndColour,
                                    TGradientDirection Direction, int Balance, int RadialX,
                                    int RadialY) {
    // Smoothing is held off while the base fills and is put back afterwards.
    const bool smoothing = FSmoothing;
    FSmoothing = false;
    TTeeCanvas3D::FillGradient(Rect, StartColour, EndColour, Direction, Balance, RadialX, RadialY);
    FSmoothing = smoothing;
}
