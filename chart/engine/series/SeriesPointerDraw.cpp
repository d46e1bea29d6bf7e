// Drawing a series pointer: shadow, shape (flat or solid), gradient fill, under a blend when
// transparent.
#include <algorithm>
#include <array>

#include "chart/engine/series/SeriesPointer.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/GradientColorsScope.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeePanel.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/View3DOptions.h"

namespace {

// Six vertices clockwise from top centre; the side vertices sit half of vertSize above and below
// y. Example: x = y = 10 with sizes 4 gives (10,6) (14,8) (14,12) (10,14) (6,12) (6,8).
std::array<TPoint, 6> Hexagon(int x, int y, const TRect& r, int vertSize) {
    const int h = vertSize / 2;
    return {TPoint{x, r.Top},    TPoint{r.Right, y - h}, TPoint{r.Right, y + h},
            TPoint{x, r.Bottom}, TPoint{r.Left, y + h},  TPoint{r.Left, y - h}};
}

// The triangles by style: up, down (vertSize negated), left and right.
std::array<TPoint, 3> Triangle(TSeriesPointerStyle style, int x, int y, const TRect& r,
                               int vertSize) {
    // Every style other than left, right and down gets the upward triangle: base on row y +
    // vertSize (r.Bottom), apex at (x, y - vertSize) (r.Top).
    switch (style) {
        case psLeftTriangle:
            return {TPoint{r.Left, y}, TPoint{r.Right, r.Bottom}, TPoint{r.Right, r.Top}};
        case psRightTriangle:
            return {TPoint{r.Right, y}, TPoint{r.Left, r.Bottom}, TPoint{r.Left, r.Top}};
        case psDownTriangle:
            // Negating swaps base and apex, putting the base on r.Top and the apex on r.Bottom.
            vertSize = -vertSize;
            [[fallthrough]];
        default:
            return {TPoint{r.Left, y + vertSize}, TPoint{r.Right, y + vertSize},
                    TPoint{x, y - vertSize}};
    }
}

// The midpoints of r's four sides, in the order left, top, right, bottom.
std::array<TPoint, 4> Diamond(int x, int y, const TRect& r) {
    return {TPoint{r.Left, y}, TPoint{x, r.Top}, TPoint{r.Right, y}, TPoint{x, r.Bottom}};
}

// A canvas without view options counts as orthogonal.
bool IsOrthogonal(const TCanvas3D& canvas) {
    return !canvas.ViewOptions() || canvas.ViewOptions()->Orthogonal();
}

}  // namespace

// The shadow is drawn first so the shape covers it, and the gradient is drawn over the shape. Only
// the shape and the gradient are inside the blend. r spans from x - horizSize to x + horizSize and
// from y - vertSize to y + vertSize.
void TSeriesPointer::DrawOnCanvas(TCanvas3D& canvas, bool is3D, int x, int y, int horizSize,
                                  int vertSize, TColor color, TSeriesPointerStyle style) {
    // No shadow, blend or gradient is drawn for psNothing.
    if (style == psNothing) return;
    const TRect r{x - horizSize, y - vertSize, x + horizSize, y + vertSize};
    // DrawShadow itself ignores every style except rectangle, circle and hexagon.
    if (FShadow->Visible() && FShadow->GetCommonSize() != 0)
        DrawShadow(canvas, r, x, y, vertSize, style);
    TTeeBlend* blend = nullptr;
    if (FTransparency > 0) {
        // One pixel wider and taller than r, matching the flat rectangle that DrawShape draws up
        // to r.Right + 1 and r.Bottom + 1.
        const TRect area{r.Left, r.Top, r.Right + 1, r.Bottom + 1};
        // Every corner of the shape's box as projected, back to its back face for a solid, and
        // its outline: a turned view, or an inverted axis, puts the rectangle's first corner
        // anywhere.
        const bool solid =
            FDraw3D && (style == psRectangle || style == psTriangle || style == psDownTriangle);
        blend = canvas.BeginBlending(
            canvas.OutlinedFillBounds(area, FrontDepth(), solid ? BackDepth() : FrontDepth(), is3D),
            FTransparency);
    }
    DrawShape(canvas, is3D, x, y, horizSize, vertSize, style);
    if (FGradient->Visible()) DrawGradient(canvas, is3D, r, x, y, vertSize, color, style);
    // The blend is ended only if it was begun above, i.e. only when FTransparency > 0.
    if (blend) canvas.EndBlending(blend);
}

void TSeriesPointer::DrawInLegend(TCanvas3D& canvas, const TRect& rect, TSeriesPointerStyle style,
                                  TColor color, bool lineVisible, const TPen* symbolPen) {
    // Example: for a 30 × 12 rect with both sizes 4 and a line, horiz = min(4, 10) = 4 and vert =
    // min(4, 4) = 4. In a 9 × 9 rect with a line, each size is min(4, 3) = 3.
    const int w = rect.Right - rect.Left, h = rect.Bottom - rect.Top;
    const int horiz = std::min(FHorizSize, lineVisible ? w / 3 : w / 2 + 1);
    const int vert = std::min(FVertSize, lineVisible ? h / 3 : h / 2 + 1);
    PrepareCanvas(canvas, color);
    // Set after PrepareCanvas, so symbolPen replaces only the pen that PrepareCanvas chose; the
    // brush stays.
    if (symbolPen) canvas.UsePen(symbolPen);
    // Always flat (is3D false), centred in rect.
    DrawOnCanvas(canvas, false, (rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2, horiz,
                 vert, color, style);
}

void TSeriesPointer::DrawShadow(TCanvas3D& canvas, const TRect& r, int x, int y, int vertSize,
                                TSeriesPointerStyle style) {
    if (style != psRectangle && style != psCircle && style != psHexagon) return;
    // Brush colour, brush style and pen style are saved here and restored below. The shape drawn
    // next then gets the pen and brush it had before the shadow calls.
    const TColor brushColor = canvas.Brush()->Color();
    const TBrushStyle brushStyle = canvas.Brush()->Style();
    const TPenStyle penStyle = canvas.Pen()->Style();
    if (style == psRectangle)
        FShadow->DrawShapeShadow(canvas, r, 0, 0, FrontDepth());
    else if (style == psCircle)
        FShadow->DrawEllipseShadow(canvas, r, FrontDepth());
    else
        FShadow->DrawPolygonShadow(canvas, Hexagon(x, y, r, vertSize), 5);
    canvas.Brush()->SetColor(brushColor);
    canvas.Brush()->SetStyle(brushStyle);
    canvas.Pen()->SetStyle(penStyle);
}

void TSeriesPointer::DrawShape(TCanvas3D& canvas, bool is3D, int x, int y, int horizSize,
                               int vertSize, TSeriesPointerStyle style) {
    const TRect r{x - horizSize, y - vertSize, x + horizSize, y + vertSize};
    const int front = FrontDepth();
    // Flat in 2-D; in 3-D drawn at the series' front depth. The count passed is size - 1.
    auto polygon = [&](std::span<const TPoint> points) {
        if (is3D)
            canvas.DrawPolygonAtZ(points, int(points.size()) - 1, front);
        else
            canvas.DrawPolygon(points, int(points.size()) - 1);
    };
    auto line = [&](int x0, int y0, int x1, int y1) {
        if (is3D)
            canvas.DrawLineAtZ(x0, y0, x1, y1, front);
        else
            canvas.DrawLine(x0, y0, x1, y1);
    };
    auto cross = [&] {
        // Each stroke ends one pixel past r. Example: x = 10, r.Top = 6, r.Bottom = 14 draws from
        // (10,6) to (10,15).
        line(x, r.Top, x, r.Bottom + 1);
        line(r.Left, y, r.Right + 1, y);
    };
    auto diagonalCross = [&] {
        line(r.Left, r.Top, r.Right + 1, r.Bottom + 1);
        // The second diagonal runs from the top-right corner to one pixel past the bottom-left
        // corner.
        line(r.Right, r.Top, r.Left - 1, r.Bottom + 1);
    };
    switch (style) {
        case psRectangle:
            // With Draw3D the rectangle is a cuboid from the front to the back depth, shaded per
            // FDark3D. Otherwise it is a flat rectangle that includes r.Right and r.Bottom, so it
            // is 2 × horizSize + 1 wide.
            if (is3D && FDraw3D)
                canvas.DrawCuboid(r.Left, r.Right, r.Top, r.Bottom, front, BackDepth(), FDark3D);
            else if (is3D)
                canvas.DrawRectangleAtZ(TRect{r.Left, r.Top, r.Right + 1, r.Bottom + 1}, front);
            else
                canvas.DrawRectangle(r.Left, r.Top, r.Right + 1, r.Bottom + 1);
            break;
        case psCircle:
            // The sphere needs a canvas that supports free rotation; otherwise, even with Draw3D,
            // the circle is a flat ellipse at the front depth. The sphere is centred at mid depth
            // with radius horizSize, and vertSize is not used.
            if (is3D && FDraw3D && canvas.SupportsFreeRotation())
                canvas.DrawSphere(x, y, MidDepth(), horizSize);
            else if (is3D)
                canvas.DrawEllipseAtZ(r.Left, r.Top, r.Right, r.Bottom, front);
            else
                canvas.DrawEllipse(r.Left, r.Top, r.Right, r.Bottom);
            break;
        case psTriangle:
        case psDownTriangle:
            if (is3D && FDraw3D) {
                // The sign of v sets the direction, as in Triangle; the pyramid spans rows y - v
                // to y + v from front to back depth.
                const int v = style == psTriangle ? vertSize : -vertSize;
                canvas.DrawPyramid(true, r.Left, y - v, r.Right, y + v, front, BackDepth(),
                                   FDark3D);
            } else {
                polygon(Triangle(style, x, y, r, vertSize));
            }
            break;
        case psCross:
            cross();
            break;
        case psDiagCross:
            diagonalCross();
            break;
        case psStar:
            cross();
            diagonalCross();
            break;
        case psDiamond:
            polygon(Diamond(x, y, r));
            break;
        case psSmallDot:
            // One pixel in the brush colour, at mid depth in 3-D; both sizes are ignored.
            if (is3D)
                canvas.SetPixelColorAtZ(x, y, MidDepth(), canvas.Brush()->Color());
            else
                canvas.SetPixelColor(x, y, canvas.Brush()->Color());
            break;
        case psNothing:
            break;
        case psLeftTriangle:
        case psRightTriangle:
            polygon(Triangle(style, x, y, r, vertSize));
            break;
        case psHexagon:
            polygon(Hexagon(x, y, r, vertSize));
            break;
    }
}

void TSeriesPointer::DrawGradient(TCanvas3D& canvas, bool is3D, const TRect& r, int x, int y,
                                  int vertSize, TColor color, TSeriesPointerStyle style) {
    const int penWidth = Pen()->Visible() ? Pen()->Width() : 0;
    // Inset by the pen width on the top and left only; the rectangle case below also insets the
    // right and bottom.
    TRect area{r.Left + penWidth, r.Top + penWidth, r.Right, r.Bottom};
    // The point's colour for this drawing only, told to no one.
    const TGradientColorsScope keep(*FGradient);
    if (!FullGradient) FGradient->SetEndColor(color);
    const int front = FrontDepth();
    // In a turned 3-D view the rectangle's front face is no longer an axis-aligned rectangle. The
    // gradient is therefore drawn through its four projected corners, and the function returns
    // early.
    if (style == psRectangle && is3D && !IsOrthogonal(canvas)) {
        area.Right -= penWidth;
        area.Bottom -= penWidth;
        const auto corners = canvas.ProjectRectCorners(area, front);
        FGradient->DrawQuad(canvas, corners);
        return;
    }
    // Projected at the front depth, so the clip and fill rectangles are in screen coordinates.
    if (is3D) area = canvas.ProjectRect(area, front);
    // The points are projected at the front depth in 3-D, then used as the clip polygon while the
    // gradient fills the given rectangle; clipping is removed afterwards.
    auto fillClipped = [&](std::span<const TPoint> points, const TRect& fill) {
        const auto projected = is3D
                                   ? canvas.ProjectPointArray(points, int(points.size()) - 1, front)
                                   : TPointArray(points.begin(), points.end());
        canvas.ClipToPolygon(projected, int(projected.size()) - 1, false);
        FGradient->DrawInRect(canvas, fill);
        canvas.RemoveClipping();
    };
    switch (style) {
        case psRectangle:
            canvas.ClipToRectangle(area);
            FGradient->DrawInRect(canvas, area);
            canvas.RemoveClipping();
            break;
        case psCircle:
            canvas.ClipToEllipse(area, false);
            FGradient->DrawInRect(canvas, area);
            canvas.RemoveClipping();
            break;
        case psTriangle:
        case psDownTriangle:
            // Solid pyramids get no gradient; flat triangles fall through to the clipped fill.
            if (is3D && FDraw3D) break;
            [[fallthrough]];
        case psLeftTriangle:
        case psRightTriangle: {
            const auto t = Triangle(style, x, y, r, vertSize);
            // The fill rectangle is the bounds of the triangle's own points, not the pen-inset
            // area.
            fillClipped(t, BoundsOfPoints(t));
            break;
        }
        case psHexagon:
            fillClipped(Hexagon(x, y, r, vertSize), area);
            break;
        case psDiamond: {
            const auto d = Diamond(x, y, r);
            if (is3D)
                FGradient->DrawQuadAtZ(canvas, d, front);
            else
                FGradient->DrawQuad(canvas, d);
            break;
        }
        // Crosses, star, small dot and psNothing get no gradient.
        default:
            break;
    }
}
