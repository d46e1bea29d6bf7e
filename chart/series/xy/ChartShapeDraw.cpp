// The shape's figure, its text and its legend symbol.
#include <algorithm>
#include <array>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/BlendScope.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/series/xy/ChartShape.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/StringList.h"

// The figure and its text are drawn once, for point 0, and only when both corners are present.
void TChartShape::DrawValue(int valueIndex) {
    if (Count() != 2 || valueIndex != 0) return;
    const TRect r = NormalizedShapeRect();
    // Nothing is drawn when the rectangle misses the chart area.
    if (IntersectRect(r, FParentChart->ChartRect()).IsEmpty()) return;
    // A figure in pixels is always flat, even in a 3D view.
    const bool is3D = FXYStyle != xysPixels && FParentChart->View3D();
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // The figure as projected: a turned view draws it on no upright rectangle.
    TRect blendRect = r;
    // Only a see-through 3D figure needs the projected bounds; the blend is set up over that
    // rectangle for the drawing below.
    if (FTransparency > 0 && is3D) blendRect = canvas.ProjectedFillBounds(r, MidDepth);
    const TBlendScope blend(canvas, blendRect, FTransparency);
    // A line keeps its corners in order, so its direction survives; the text uses the normalised
    // rectangle.
    DrawShape(is3D, FStyle == chasLine ? GetShapeRect() : r);
    DrawShapeText(r);
}

// Sets the pen, brush and background for the figure; DrawShape calls it before any style draws.
void TChartShape::SelectFigureCanvas() {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UsePen(Pen());
    // A transparent shape draws only its outline.
    if (FTransparent) {
        canvas.Brush()->SetStyle(bsClear);
    } else if (Brush()->Color() == clDefault) {
        int index = 0;
        // The series' place in the chart picks the palette colour; a series not found there gets
        // the index SeriesCount.
        while (index < FParentChart->SeriesCount() && FParentChart->GetSeries(index) != this)
            ++index;
        canvas.UseBrushColors(Brush(), FParentChart->PaletteColor(index), SeriesColor());
    } else {
        canvas.UseBrushColored(Brush(), SeriesColor());
    }
    // A brush colour of clNone means a transparent background.
    canvas.SetBackgroundMode(Brush()->Color() == clNone ? TRANSPARENT : OPAQUE);
}

bool TChartShape::PaintGradient(bool is3D, const TRect& r, bool ellipse) {
    // Returns false when the figure is hollow or the gradient hidden, leaving the brush as it was
    // selected.
    if (FTransparent || !FGradient->Visible()) return false;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    if (is3D) {
        // The gradient covers the figure as it shows: turned, no upright rectangle.
        if (ellipse) {
            canvas.ClipToEllipseAtZ(r, MidDepth);
        } else {
            const std::array<TPoint, 4> corners = canvas.ProjectRectCorners(r, MidDepth);
            // The gradient is clipped to the projected quadrilateral, so a turned view shows it
            // only inside the figure.
            canvas.ClipToPolygon(corners, 3, false);
        }
        FGradient->DrawInRect(canvas, canvas.ProjectedRectBounds(r, MidDepth));
        canvas.RemoveClipping();
    } else {
        if (ellipse) canvas.ClipToEllipse(r, false);
        FGradient->DrawInRect(canvas, r);
        if (ellipse) canvas.RemoveClipping();
    }
    // The brush is cleared so the outline drawn next does not fill over the gradient.
    canvas.Brush()->SetStyle(bsClear);
    return true;
}

void TChartShape::DrawShape(bool is3D, const TRect& r) {
    SelectFigureCanvas();
    if (is3D)
        DrawShape3D(r);
    else
        DrawShape2D(r);
}

// Flat figures sit at MidDepth; the cube and pyramids span FrontDepth to BackDepth, with their
// faces filled unless the shape is transparent.
void TChartShape::DrawShape3D(const TRect& r) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    int cx = 0, cy = 0;
    RectCenter(r, cx, cy);
    const int z = MidDepth;
    auto cross = [&] {
        canvas.DrawVerticalLineAtZ(cx, r.Top, r.Bottom, z);
        canvas.DrawHorizontalLineAtZ(r.Left, r.Right, cy, z);
    };
    auto diagonals = [&] {
        canvas.DrawLineAtZ(r.Left, r.Top, r.Right, r.Bottom, z);
        canvas.DrawLineAtZ(r.Left, r.Bottom, r.Right, r.Top, z);
    };
    switch (FStyle) {
        case chasRectangle:
            // The gradient is painted before the outline, so the outline shows on top.
            PaintGradient(true, r, false);
            canvas.DrawRectangleAtZ(r, z);
            break;
        case chasCircle:
            PaintGradient(true, r, true);
            canvas.DrawEllipseAtZFromRect(r, z);
            break;
        case chasVertLine:
            canvas.DrawVerticalLineAtZ(cx, r.Top, r.Bottom, z);
            break;
        case chasHorizLine:
            canvas.DrawHorizontalLineAtZ(r.Left, r.Right, cy, z);
            break;
        case chasTriangle:
            canvas.FillTriangleAtZ({r.Left, r.Bottom}, {cx, r.Top}, {r.Right, r.Bottom}, z);
            break;
        case chasInvertTriangle:
            canvas.FillTriangleAtZ({r.Left, r.Top}, {cx, r.Bottom}, {r.Right, r.Top}, z);
            break;
        case chasLine:
            canvas.DrawLineAtZ(r.Left, r.Top, r.Right, r.Bottom, z);
            break;
        case chasDiamond:
            canvas.FillQuadAtZ({r.Left, cy}, {cx, r.Top}, {r.Right, cy}, {cx, r.Bottom}, z);
            break;
        case chasCube:
            canvas.DrawCuboidFromRect(r, FrontDepth, BackDepth, !FTransparent);
            break;
        case chasCross:
            cross();
            break;
        case chasDiagCross:
            diagonals();
            break;
        case chasStar:
            cross();
            diagonals();
            break;
        case chasPyramid:
            canvas.DrawPyramid(true, r.Left, r.Top, r.Right, r.Bottom, FrontDepth, BackDepth,
                               !FTransparent);
            break;
        case chasInvertPyramid:
            canvas.DrawPyramid(true, r.Left, r.Bottom, r.Right, r.Top, FrontDepth, BackDepth,
                               !FTransparent);
            break;
    }
}

void TChartShape::DrawShape2D(const TRect& r) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    int cx = 0, cy = 0;
    RectCenter(r, cx, cy);
    auto polygon = [&](std::initializer_list<TPoint> points) {
        const std::vector<TPoint> p(points);
        // The second argument is the point count less one: a triangle passes 2.
        canvas.DrawPolygon(p, int(p.size()) - 1);
    };
    auto cross = [&] {
        // The right and bottom ends are extended by one pixel here, as in the rectangle and most
        // other 2D strokes below.
        canvas.DrawVerticalLine(cx, r.Top, r.Bottom + 1);
        canvas.DrawHorizontalLine(r.Left, r.Right + 1, cy);
    };
    auto diagonals = [&] {
        canvas.DrawLine(r.Left, r.Top, r.Right + 1, r.Bottom + 1);
        // The second diagonal ends one pixel above r.Top and the first one below r.Bottom, both
        // one past r.Right.
        canvas.DrawLine(r.Left, r.Bottom, r.Right + 1, r.Top - 1);
    };
    switch (FStyle) {
        case chasRectangle:
            if (FRoundRectangle) {
                // A rounded rectangle, with a corner size of 12, takes no gradient.
                canvas.DrawRoundRectFromRect(r, 12, 12);
            } else {
                PaintGradient(false, r, false);
                canvas.DrawRectangle(r.Left, r.Top, r.Right + 1, r.Bottom + 1);
            }
            break;
        case chasCircle:
            PaintGradient(false, r, true);
            canvas.DrawEllipseFromRect(r);
            break;
        case chasVertLine:
            canvas.DrawVerticalLine(cx, r.Top, r.Bottom);
            break;
        case chasHorizLine:
            canvas.DrawHorizontalLine(r.Left, r.Right + 1, cy);
            break;
        case chasTriangle:
        // In 2D a pyramid is drawn as its triangle, and a cube below as its front rectangle.
        case chasPyramid:
            polygon({{r.Left, r.Bottom}, {cx, r.Top}, {r.Right, r.Bottom}});
            break;
        case chasInvertTriangle:
        case chasInvertPyramid:
            polygon({{r.Left, r.Top}, {cx, r.Bottom}, {r.Right, r.Top}});
            break;
        case chasLine:
            canvas.DrawLine(r.Left, r.Top, r.Right, r.Bottom);
            break;
        case chasDiamond:
            polygon({{r.Left, cy}, {cx, r.Top}, {r.Right, cy}, {cx, r.Bottom}});
            break;
        case chasCube:
            canvas.DrawRectangleFromRect(r);
            break;
        case chasCross:
            cross();
            break;
        case chasDiagCross:
            diagonals();
            break;
        case chasStar:
            cross();
            diagonals();
            break;
    }
}

// Lines of text in the shape's font, in black or white where the font's colour is the fill's.
void TChartShape::DrawShapeText(const TRect& r) {
    if (FText->Count() == 0) return;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UseFont(FFont.get());
    // Example: white text on a white fill turns black, and black text on a black fill turns white.
    if (canvas.Brush()->Color() == canvas.Font()->Color())
        canvas.Font()->SetColor(canvas.Font()->Color() == clBlack ? clWhite : clBlack);
    // Each line moves y down by the font's line height.
    const int h = canvas.MeasureLineHeight();
    const int n = FText->Count();
    int cx = 0, cy = 0;
    RectCenter(r, cx, cy);
    int y = FVertAlign == vaTop      ? r.Top
            : FVertAlign == vaCenter ? cy - RoundToInt(n * h / 2.0)
                                     : r.Bottom - n * h;
    canvas.SetBackgroundMode(TRANSPARENT);
    canvas.SetTextAlignment(TA_LEFT);
    const int penWidth = canvas.Pen()->Width();
    for (int i = 0; i < n; ++i) {
        const std::string line = FText->Strings(i);
        const int w = canvas.MeasureTextWidth(line);
        // Left and right alignment keep 4 pixels clear of the pen's width; centring takes half the
        // line's width from cx.
        const int x = FAlignment == taLeftJustify ? r.Left + penWidth + 4
                      : FAlignment == taCenter    ? cx - w / 2
                                                  : r.Right - penWidth - w - 4;
        // Text in pixels is drawn flat; otherwise it goes at the front depth, before the figure's
        // middle.
        if (FXYStyle == xysPixels)
            canvas.DrawTextAt(x, y, line);
        else
            canvas.DrawTextAtZ(x, y, FrontDepth, line);
        y += h;
    }
}

// Always flat.
void TChartShape::DrawLegendShape(int /*valueIndex*/, const TRect& rect) { DrawShape(false, rect); }
