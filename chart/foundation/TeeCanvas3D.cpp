/*
 * Sets up each drawing pass, runs the off-screen buffer, passes device state and flat primitives
 * straight to the bound canvas, and clips to rectangles and cubes. PrepareDrawing has to come
 * first in a pass: it records the bounds and view options, works out the orthogonal depth factors
 * or the rotation terms, and binds either the caller's canvas or the buffer bitmap's canvas. All
 * drawing then goes through BoundCanvas, and ShowBuffer copies the buffer out and binds the next
 * canvas. FBufferDirty is shared: ShowBuffer clears it, SetMonochrome and freeing the buffer set
 * it, and RepaintFromBuffer copies only while it is clear.
 */
#include "chart/foundation/TeeCanvas3D.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/SavedClipRegion.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/Region.h"
#include "platform/rtl/RtlMath.h"

TTeeCanvas3D::TTeeCanvas3D() = default;

// Goes through ReleaseBufferBitmap, so a surface still bound to the buffer's canvas is unbound
// before the bitmap goes.
TTeeCanvas3D::~TTeeCanvas3D() { ReleaseBufferBitmap(); }

// --- Passes and buffer -----------------------------------------------------------------------

TRect TTeeCanvas3D::PrepareDrawing(TCanvas* Canvas, TView3DOptions* ViewOptions, TColor, bool Is3D,
                                   const TRect& Bounds) {
    FPaintBounds = Bounds;
    FViewOptions = ViewOptions;
    // Without view options the font zoom of the previous pass is kept.
    if (ViewOptions) FFontZoomPercent = ViewOptions->FontZoom();
    FProjected3D = Is3D;
    FOrthoProjection = false;
    FZoomScale = 1;
    if (Is3D && ViewOptions) {
        FOrthoProjection = ViewOptions->Orthogonal();
        if (FOrthoProjection) {
            // An angle past 90 mirrors the depth to the left: 135 gives FOrthoDepthX -1 and a =
            // 45, so FOrthoDepthY = tan 45 = 1; 45 gives the same Y factor with X +1.
            int a = ViewOptions->OrthoAngle();
            FOrthoDepthX = 1;
            if (a > 90) {
                FOrthoDepthX = -1;
                a = 180 - a;
            }
            const double t = a * M_PI / 180;
            // Near 90 degrees the tangent would throw depth off the screen.
            FOrthoDepthY = std::cos(t) < 0.01 ? 1 : std::sin(t) / std::cos(t);
        }
    }
    // A 2-D pass, or one with no view options, still gets rotation terms because FOrthoProjection
    // stays false.
    if (!FOrthoProjection) ComputeRotationTerms();

    // Unbuffered, drawing goes straight to Canvas in its own coordinates, so Bounds comes back
    // unchanged.
    if (!FBufferedDisplayOn) {
        BindCanvas(Canvas);
        return Bounds;
    }
    // Buffered, the pass draws from the buffer's origin: Bounds (10,20,410,320) gives a 400x300
    // bitmap and the rect (0,0,400,300), and ShowBuffer's Rect puts it back at 10,20.
    const int w = Bounds.Right - Bounds.Left;
    const int h = Bounds.Bottom - Bounds.Top;
    if (!FBufferBitmap) FBufferBitmap = std::make_unique<TBitmap>();
    // One bitmap is kept across passes and only resized.
    FBufferBitmap->SetSize(w, h);
    TCanvas* bufferCanvas = FBufferBitmap->Canvas();
    // With its change handlers removed, drawing into the buffer does not call them.
    bufferCanvas->OnChange = nullptr;
    bufferCanvas->OnChanging = nullptr;
    BindCanvas(bufferCanvas);
    return TRect{0, 0, w, h};
}

void TTeeCanvas3D::ShowBuffer(TCanvas* DestCanvas, TCanvas* NextCanvas, const TRect& Rect) {
    // The copy needs both buffering on and a bitmap, but NextCanvas is bound in every case.
    if (FBufferedDisplayOn && FBufferBitmap) {
        CopyBufferTo(Rect.Left, Rect.Top, DestCanvas);
        FBufferDirty = false;
    }
    BindCanvas(NextCanvas);
}

bool TTeeCanvas3D::RepaintFromBuffer() {
    // While dirty nothing is copied and false comes back, so the caller has to draw the pass
    // again.
    if (!FBufferDirty) CopyBufferTo(0, 0, BoundCanvas());
    return !FBufferDirty;
}

void TTeeCanvas3D::CopyBufferTo(int X, int Y, TCanvas* DestCanvas) {
    if (!FBufferBitmap || !DestCanvas) return;
    const int w = FBufferBitmap->Width();
    const int h = FBufferBitmap->Height();
    // The caller's copy mode is saved and put back; source copy makes buffer pixels replace the
    // destination's.
    const TCopyMode mode = DestCanvas->CopyMode();
    DestCanvas->SetCopyMode(cmSrcCopy);
    DestCanvas->CopyRect(TRect{X, Y, X + w, Y + h}, *FBufferBitmap->Canvas(), TRect{0, 0, w, h});
    DestCanvas->SetCopyMode(mode);
}

void TTeeCanvas3D::SetBufferedDisplay(bool Value) {
    if (Value == FBufferedDisplayOn) return;
    FBufferedDisplayOn = Value;
    if (!FBufferBitmap) return;
    // With FKeepBufferBitmap set, the bitmap and its dirty state survive, ready for buffering to
    // be turned on again; otherwise the bitmap is freed and marked dirty so RepaintFromBuffer
    // copies nothing.
    if (!Value) {
        if (FKeepBufferBitmap) return;
        ReleaseBufferBitmap();
        FBufferDirty = true;
    } else {
        // Turning buffering back on with a bitmap in hand binds its canvas at once, without
        // waiting for PrepareDrawing.
        BindCanvas(FBufferBitmap->Canvas());
    }
}

void TTeeCanvas3D::SetBufferBitmap(TBitmap* Bitmap) {
    (void)FBufferBitmap.release();  // the caller owns the previous bitmap now
    // A null Bitmap leaves no buffer; the next buffered PrepareDrawing creates one.
    FBufferBitmap.reset(Bitmap);
}

void TTeeCanvas3D::ReleaseBufferBitmap() {
    // A surface still bound to the freed bitmap would draw into freed memory.
    if (FBufferBitmap && BoundCanvas() == FBufferBitmap->Canvas()) BindCanvas(nullptr);
    FBufferBitmap.reset();
}

void TTeeCanvas3D::SetMonochrome(bool Value) {
    if (Value == FMonochromeOn) return;
    FMonochromeOn = Value;
    // A dirty buffer cannot stand in for the repaint, which the view options' owner is asked for
    // when it gives a callback.
    FBufferDirty = true;
    if (FViewOptions && FViewOptions->RepaintOwner) FViewOptions->RepaintOwner();
}

// --- Device state ----------------------------------------------------------------------------

TColor TTeeCanvas3D::GetBackgroundColor() { return BoundCanvas()->BkColor(); }
int TTeeCanvas3D::GetBackgroundMode() { return BoundCanvas()->BkMode(); }
unsigned TTeeCanvas3D::GetTextAlignment() { return BoundCanvas()->TextAlign(); }
void TTeeCanvas3D::SetBackgroundColor(TColor Colour) {
    // Colours go through ColorToRGB before the device sees them; SetPixelColor does the same.
    BoundCanvas()->SetBkColor(ColorToRGB(Colour));
}
void TTeeCanvas3D::SetBackgroundMode(int Mode) { BoundCanvas()->SetBkMode(Mode); }
void TTeeCanvas3D::SetTextAlignment(unsigned Flags) { BoundCanvas()->SetTextAlign(Flags); }
TColor TTeeCanvas3D::GetPixelColor(int X, int Y) { return BoundCanvas()->Pixel(X, Y); }
void TTeeCanvas3D::SetPixelColor(int X, int Y, TColor Colour) {
    BoundCanvas()->SetPixel(X, Y, ColorToRGB(Colour));
}
TColor TTeeCanvas3D::GetPixelColorAtZ(int X, int Y, int Z) {
    // The 3-D point is projected first, then the flat pixel there is read.
    const TPoint p = ProjectPoint(X, Y, Z);
    return GetPixelColor(p.X, p.Y);
}

// --- Flat primitives -------------------------------------------------------------------------

void TTeeCanvas3D::DrawArc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
    BoundCanvas()->Arc(X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}
void TTeeCanvas3D::DrawPie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
    BoundCanvas()->Pie(X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}
void TTeeCanvas3D::DrawEllipse(int X1, int Y1, int X2, int Y2) {
    BoundCanvas()->Ellipse(X1, Y1, X2, Y2);
}
void TTeeCanvas3D::DrawRectangle(int X0, int Y0, int X1, int Y1) {
    BoundCanvas()->Rectangle(X0, Y0, X1, Y1);
}
void TTeeCanvas3D::DrawRoundRect(int X1, int Y1, int X2, int Y2, int CornerWidth,
                                 int CornerHeight) {
    BoundCanvas()->RoundRect(X1, Y1, X2, Y2, CornerWidth, CornerHeight);
}
void TTeeCanvas3D::FillRectangle(const TRect& Rect) { BoundCanvas()->FillRect(Rect); }
void TTeeCanvas3D::MovePenTo(int X, int Y) { BoundCanvas()->MoveTo(X, Y); }
void TTeeCanvas3D::DrawLineTo(int X, int Y) { BoundCanvas()->LineTo(X, Y); }
void TTeeCanvas3D::DrawPolyline(std::span<const TPoint> Points, int LastIndex) {
    // LastIndex is the index of the last point used, so LastIndex 3 draws four points; it must be
    // less than Points.size().
    BoundCanvas()->Polyline(Points.first(LastIndex + 1));
}
void TTeeCanvas3D::DrawPolygon(std::span<const TPoint> Points, int LastIndex) {
    BoundCanvas()->Polygon(Points.first(LastIndex + 1));
}
void TTeeCanvas3D::DrawGraphic(int X, int Y, TGraphic* Graphic) {
    // An empty graphic is skipped here, whereas StretchDrawGraphic checks only for null.
    if (Graphic && !Graphic->Empty()) BoundCanvas()->Draw(X, Y, Graphic);
}
void TTeeCanvas3D::StretchDrawGraphic(const TRect& Rect, TGraphic* Graphic) {
    if (Graphic) BoundCanvas()->StretchDraw(Rect, Graphic);
}

void TTeeCanvas3D::DrawDonutSlice(int XCenter, int YCenter, int XRadius, int YRadius,
                                  double StartAngle, double EndAngle, double HolePercent) {
    // Hole radii in pixels: HolePercent 50 with XRadius 100 gives ix 50.
    const double ix = HolePercent * XRadius * 0.01;
    const double iy = HolePercent * YRadius * 0.01;
    // Angles run counterclockwise from the positive x axis; y is subtracted because screen y grows
    // downward, so pi/2 with ry 80 lands at YCenter - 80.
    auto on = [&](double a, double rx, double ry) {
        return TPoint{RoundToInt(std::cos(a) * rx) + XCenter,
                      YCenter - RoundToInt(std::sin(a) * ry)};
    };
    const TPoint p0 = on(StartAngle, XRadius, YRadius);
    const TPoint p1 = on(EndAngle, XRadius, YRadius);
    TCanvas* canvas = BoundCanvas();
    // The pen starts on the outer start point, so the figure begins on the outer arc.
    canvas->MoveTo(p0.X, p0.Y);
    canvas->BeginPath();
    canvas->ArcTo(XCenter - XRadius, YCenter - YRadius, XCenter + XRadius, YCenter + YRadius, p0.X,
                  p0.Y, p1.X, p1.Y);
    const TPoint q0 = on(StartAngle, ix, iy);
    const TPoint q1 = on(EndAngle, ix, iy);
    const int rx = RoundToInt(ix);
    const int ry = RoundToInt(iy);
    // A whole turn (a donut of one value) starts and ends its inner arc on one point as a
    // slice too thin to show its hole does; it still has the hole.
    const bool wholeTurn = std::abs(EndAngle - StartAngle) >= 2 * std::numbers::pi - 1e-9;
    // When the inner end points coincide and the slice is not a whole turn, no inner arc is added
    // before the figure is closed.
    if (q0 != q1 || (wholeTurn && rx > 0 && ry > 0)) {
        // The inner arc runs back, clockwise, so the ring closes on itself.
        canvas->SetArcDirection(AD_CLOCKWISE);
        canvas->ArcTo(XCenter - rx, YCenter - ry, XCenter + rx, YCenter + ry, q1.X, q1.Y, q0.X,
                      q0.Y);
        // Arcs drawn later on this canvas run counterclockwise again.
        canvas->SetArcDirection(AD_COUNTERCLOCKWISE);
    }
    canvas->CloseFigure();
    canvas->EndPath();
    canvas->StrokeAndFillPath();
}

// --- Clipping --------------------------------------------------------------------------------

void TTeeCanvas3D::ClipToRectangle(const TRect& Rect) {
    // RGN_AND intersects with the present clip, so nested clips only shrink.
    ApplyClipRegion(TRegion::FromRect(RectToDevice(Rect)), RGN_AND);
}

namespace {
// The flat clip of a cube: its rectangle less its left and bottom edges, wherever the rectangle
// starts (an inverted axis gives one from its other corners).
TRect FlatCubeClip(const TRect& Rect) {
    // Rect (100,50,10,200) normalizes to (10,50,100,200) and clips to (11,51,100,199).
    const TRect r = NormalizedRect(Rect);
    return TRect{r.Left + 1, r.Top + 1, r.Right, r.Bottom - 1};
}
}  // namespace

// The outline on screen of the cube seen in 3-D: the hull of its eight corners.
std::vector<TPoint> TTeeCanvas3D::CubeOutline(const TRect& Rect, int Z0, int Z1) {
    // The order of the corners is unimportant, since ConvexHull reorders them.
    std::vector<TPoint> corners = {
        ProjectPoint(Rect.Left, Rect.Bottom, Z0), ProjectPoint(Rect.Left, Rect.Bottom, Z1),
        ProjectPoint(Rect.Left, Rect.Top, Z1),    ProjectPoint(Rect.Right, Rect.Top, Z1),
        ProjectPoint(Rect.Right, Rect.Top, Z0),   ProjectPoint(Rect.Right, Rect.Bottom, Z0),
        ProjectPoint(Rect.Left, Rect.Top, Z0),    ProjectPoint(Rect.Right, Rect.Bottom, Z1)};
    ConvexHull(corners);  // eight points always leave a hull
    return corners;
}

void TTeeCanvas3D::ClipToCube(const TRect& Rect, int Z0, int Z1) {
    // A 2-D pass ignores Z0 and Z1.
    if (!FProjected3D) {
        ClipToRectangle(FlatCubeClip(Rect));
        return;
    }
    const std::vector<TPoint> outline = CubeOutline(Rect, Z0, Z1);
    // The last index is size - 1, so the whole hull is used.
    ClipToPolygon(outline, static_cast<int>(outline.size()) - 1, false);
}

bool TTeeCanvas3D::CubeClipShows(const TRect& Rect, int Z0, int Z1, TPoint P) {
    // The same region the clip selects, so that a pixel on its edge counts as the drawing does.
    const TRegion region = FProjected3D ? TRegion::FromPolygon(CubeOutline(Rect, Z0, Z1))
                                        : TRegion::FromRect(FlatCubeClip(Rect));
    return region.Contains(P.X, P.Y);
}

// Puts back the clip saved by the most recent clip call.
void TTeeCanvas3D::RemoveClipping() { RestoreDeviceClip(*BoundCanvas()); }
