/*
 * Implements a chart drawing surface over a bound platform canvas: the chart's pens, brushes and
 * fonts are turned into the canvas's own, and lines, arcs, bevel frames, gradient polygons, clips,
 * blends and text are drawn through it. BindCanvas must come first, because the pen, brush and
 * font pointers that most methods use unchecked are taken from the bound canvas. Each clip saves
 * the device clip before narrowing it. BeginBlending and EndBlending come in pairs, and the
 * transparency is held on the surface between them.
 */
#include "chart/foundation/TeeCanvas.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ColorRoutines.h"
#include "chart/foundation/DefaultChartFont.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/SavedClipRegion.h"
#include "chart/foundation/StrokePen.h"
#include "chart/foundation/TeeBlend.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeHtml.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/RasterCopy.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/Utf8.h"

namespace {

// A frame's edge moved by a width that may not fit: kept at the ends of the integers.
int FrameEdge(int64_t value) { return int(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

}  // namespace

// The form StrokePenOf gives a small-dots pen: solid and one pixel wide, dotted with Space between
// the dots, and its colour resolved to red, green and blue.
void CreateDottedPenHandle(TPen& Pen, TColor Color, int Space) {
    Pen.SetStyle(psSolid);
    Pen.SetWidth(1);
    Pen.SetColor(ColorToRGB(Color));
    Pen.SetDotted(true, Space);
}

TTeeCanvas::TTeeCanvas() = default;
TTeeCanvas::~TTeeCanvas() = default;  // out of line: TBitmap is complete here

// --- Binding and selection -------------------------------------------------------------------

void TTeeCanvas::BindCanvas(TCanvas* Canvas) {
    // A null canvas clears all four pointers, and the drawing methods below then must not run.
    FBoundCanvas = Canvas;
    FPen = Canvas ? Canvas->Pen() : nullptr;
    FBrush = Canvas ? Canvas->Brush() : nullptr;
    FFont = Canvas ? Canvas->Font() : nullptr;
}

// The bound canvas's clip is used when the canvas has a size; otherwise the paint bounds are used
// if set, and otherwise whole as given.
TRect TTeeCanvas::ShownWindow(const TRect& whole) const {
    if (FBoundCanvas && FBoundCanvas->Width() > 0 && FBoundCanvas->Height() > 0)
        return FBoundCanvas->ClipRect();
    if (!FPaintBounds.IsEmpty()) return FPaintBounds;
    return whole;
}

void TTeeCanvas::ResetDrawingState() {
    FPen->SetColor(clBlack);
    FPen->SetStyle(psSolid);
    FPen->SetWidth(1);
    // A pen of small dots stays with the canvas otherwise: the next drawing would begin dotted.
    FPen->SetDotted(false);
    FBrush->SetColor(clWhite);
    FBrush->SetStyle(bsSolid);
    FFont->SetColor(clBlack);
    FFont->SetStyle({});
    FFont->SetCharset(1);
    FFont->SetName(DefaultChartFontName);
    // In a Japanese environment the size is the platform's default font's, in points.
    FFont->SetSize(UserLanguageIsJapanese() ? -TFont().Height() * 72 / ScreenPixelsPerInch
                                            : DefaultChartFontSize);
    // No blend transparency and no selected chart font carry over from an earlier drawing.
    FBlendPercent = 0;
    FSelectedFont = nullptr;
    // After the brush: selecting a brush sets the background on its own.
    SetBackgroundColor(clWhite);
    SetBackgroundMode(TRANSPARENT);
    SetTextAlignment(TA_LEFT | TA_TOP);
}

// Monochrome forces black. A hidden chart pen only clears the pen. Otherwise Colour replaces the
// pen's own colour in every case.
void TTeeCanvas::UsePenWithColor(const TPen* Pen, TColor Colour) {
    if (GetMonochrome()) Colour = clBlack;
    const auto* chartPen = dynamic_cast<const TChartPen*>(Pen);
    if (chartPen && !chartPen->Visible()) {
        FPen->SetStyle(psClear);
        return;
    }
    // On a freely rotating surface the pen is copied plainly below, without the end caps and joins
    // that StrokePenOf sets.
    if (chartPen && !SupportsFreeRotation()) {
        StrokePenOf(*chartPen, *FPen);
        // Small dots have always taken the colour resolved to its red, green and blue.
        FPen->SetColor(chartPen->SmallDots() ? ColorToRGB(Colour) : Colour);
        return;
    }
    FPen->Assign(Pen);
    FPen->SetColor(Colour);
}

void TTeeCanvas::UseBrushColors(const TChartBrush* Brush, TColor FillColor, TColor BackColor) {
    if (GetMonochrome()) FillColor = clWhite;
    TBitmap* pattern = nullptr;
    // A brush image takes precedence over the brush's own bitmap, and a bitmap image is used
    // directly.
    if (TPicture* image = Brush->ImageIfAny()) {
        pattern = dynamic_cast<TBitmap*>(image->Graphic());
        if (!pattern) {
            // Another kind of picture paints through a bitmap copy; the brush keeps its own.
            if (!FPatternCopy) FPatternCopy = std::make_unique<TBitmap>();
            TGraphic* graphic = image->Graphic();
            DrawRasterCopy(*FPatternCopy, graphic);
            pattern = FPatternCopy.get();
        }
    } else {
        pattern = Brush->Bitmap();
    }
    if (pattern) {
        // A pattern brush paints in the text colour on the background colour.
        FBrush->SetStyle(bsClear);
        FBrush->SetBitmap(pattern);
        FBoundCanvas->SetTextColor(ColorToRGB(FillColor));
        SetBackgroundMode(OPAQUE);
        SetBackgroundColor(BackColor);
        return;
    }
    FBrush->SetBitmap(nullptr);
    // The canvas brush is changed only where its colour or style differs from the one wanted.
    if (FBrush->Color() != FillColor) FBrush->SetColor(FillColor);
    if (FBrush->Style() != Brush->Style()) FBrush->SetStyle(Brush->Style());
    // Outside the pattern case, BackColor clNone makes the background mode transparent and any
    // other colour makes it opaque.
    if (BackColor == clNone) {
        SetBackgroundMode(TRANSPARENT);  // hatch gaps stay see-through
    } else {
        SetBackgroundMode(OPAQUE);
        SetBackgroundColor(BackColor);
    }
}

void TTeeCanvas::UseBrush(const TChartBrush* Brush) {
    // The brush's own colour and back colour are used; UseBrushColored instead fills with Color
    // and puts the brush's colour behind hatches and patterns.
    UseBrushColors(Brush, Brush->Color(), Brush->BackColor());
}

void TTeeCanvas::UseBrushColored(const TChartBrush* Brush, TColor Color) {
    UseBrushColors(Brush, Color, Brush->Color());
}

// A solid brush is darkened itself; for a hatched or patterned brush, the background takes the
// darkened colour instead.
void TTeeCanvas::DarkenBrushColor(TColor Color, int Amount) {
    if (FBrush->Style() == bsSolid) {
        FBrush->SetColor(DarkenColor(Color, Amount));
    } else {
        SetBackgroundColor(DarkenColor(Color, Amount));
    }
}

void TTeeCanvas::UseFont(TTeeFont* Font) {
    // The chart font takes the canvas font's pixels per inch before it is copied, so that both
    // read its size at the same resolution.
    Font->SetPixelsPerInch(FFont->PixelsPerInch());
    FFont->Assign(Font);
    // Zoom scales the size: size 10 at 150 percent becomes 15.
    if (FFontZoomPercent != 100)
        FFont->SetSize(RoundToInt(FFont->Size() * FFontZoomPercent * 0.01));
    if (GetMonochrome()) FFont->SetColor(clBlack);
    if (FCharacterExtra != Font->InterCharSize()) FCharacterExtra = Font->InterCharSize();
    FSelectedFont = Font;
    // The font records this surface as its owner, and the surface records the font; BlendBack
    // selects it again if a blend changes the text alignment.
    Font->FontOwnerSurface = this;
}

// --- Measuring -------------------------------------------------------------------------------

int TTeeCanvas::MeasureTextWidth(std::string_view Text) { return FBoundCanvas->TextWidth(Text); }
int TTeeCanvas::MeasureTextHeight(std::string_view Text) { return FBoundCanvas->TextHeight(Text); }
// Wide text is converted to UTF-8 and measured as narrow text.
int TTeeCanvas::MeasureWideTextWidth(std::u16string_view Text) {
    return MeasureTextWidth(Utf16ToUtf8(Text));
}
int TTeeCanvas::MeasureWideTextHeight(std::u16string_view Text) {
    return MeasureTextHeight(Utf16ToUtf8(Text));
}

// --- Drawing built on the primitives ---------------------------------------------------------

void TTeeCanvas::DrawPolyBezierTo(std::span<const TPoint> Points) {
    // Nothing is drawn when the surface gives no device canvas.
    if (TCanvas* device = GetDeviceHandle()) device->PolyBezierTo(Points);
}

// Degrees count counter-clockwise from the right-hand end of the ellipse inscribed in the
// rectangle, with y pointing down. For Left 0, Top 0, Right 100, Bottom 50 and an angle of 90, a =
// 50 and b = 25, the centre is at 50, 25, and the point passed to DrawArc is 50, 0.
void TTeeCanvas::DrawArcByAngles(int Left, int Top, int Right, int Bottom, double StartAngle,
                                 double EndAngle) {
    const int a = (Right - Left) / 2;
    const int b = (Bottom - Top) / 2;
    const int cx = Left + a;
    const int cy = Top + b;
    auto at = [&](double degrees) {
        const double t = degrees * std::numbers::pi / 180;
        return TPoint{RoundToInt(std::cos(t) * a) + cx, cy - RoundToInt(std::sin(t) * b)};
    };
    const TPoint p0 = at(StartAngle);
    const TPoint p1 = at(EndAngle);
    DrawArc(Left, Top, Right, Bottom, p0.X, p0.Y, p1.X, p1.Y);
}

// Draws Width nested one-pixel rings, each a top-left L in TopLeftColour and a bottom-right L in
// BottomRightColour, stepping inward one pixel per ring. Rect comes back shrunk by Width on every
// side, which is the area left inside the frame.
void TTeeCanvas::DrawBevelFrame(TRect& Rect, TColor TopLeftColour, TColor BottomRightColour,
                                int Width) {
    FPen->SetWidth(1);
    FPen->SetStyle(psSolid);
    // The right and bottom edges are taken as the last pixels drawn on, and the step after the
    // loop undoes this.
    --Rect.Bottom;
    --Rect.Right;
    std::array<TPoint, 3> corner;
    for (int i = 0; i < Width; ++i) {
        // Nothing is left to frame: the rest of the width moves the edges without drawing.
        if (Rect.Left > Rect.Right || Rect.Top > Rect.Bottom) {
            // If a Width of 5 uses up the rectangle after 3 rings, each edge moves by the
            // remaining 2, so Rect still comes back shrunk by 5 on every side.
            const int rest = Width - i;
            Rect = TRect{FrameEdge(int64_t(Rect.Left) + rest), FrameEdge(int64_t(Rect.Top) + rest),
                         FrameEdge(int64_t(Rect.Right) - rest),
                         FrameEdge(int64_t(Rect.Bottom) - rest)};
            break;
        }
        FPen->SetColor(TopLeftColour);
        corner = {TPoint{Rect.Left, Rect.Bottom}, TPoint{Rect.Left, Rect.Top},
                  TPoint{Rect.Right, Rect.Top}};
        DrawPolyline(corner, 2);
        FPen->SetColor(BottomRightColour);
        corner = {TPoint{Rect.Right, Rect.Top}, TPoint{Rect.Right, Rect.Bottom},
                  TPoint{Rect.Left - 1, Rect.Bottom}};
        DrawPolyline(corner, 2);
        ++Rect.Left;
        ++Rect.Top;
        --Rect.Right;
        --Rect.Bottom;
    }
    ++Rect.Bottom;
    ++Rect.Right;
}

void TTeeCanvas::DrawHorizontalLine(int Left, int Right, int Y) {
    MovePenTo(Left, Y);
    DrawLineTo(Right, Y);
}

void TTeeCanvas::DrawVerticalLine(int X, int Top, int Bottom) {
    MovePenTo(X, Top);
    DrawLineTo(X, Bottom);
}

void TTeeCanvas::DrawLine(int X0, int Y0, int X1, int Y1) {
    MovePenTo(X0, Y0);
    DrawLineTo(X1, Y1);
}

void TTeeCanvas::FillPolygonGradient(std::span<const TPoint> Points, int LastIndex,
                                     const TCustomTeeGradient& Gradient) {
    // The gradient fills the bounding rectangle of points 0 .. LastIndex, clipped to the polygon.
    // The outline is then drawn over it with a clear brush so that the fill is not painted over,
    // and the brush style is restored afterwards.
    ClipToPolygon(Points, LastIndex, false);
    Gradient.DrawInRect(*this, OuterBoundsOfPoints(Points, LastIndex + 1));
    RemoveClipping();
    if (FPen->Style() == psClear) return;
    const TBrushStyle style = FBrush->Style();
    FBrush->SetStyle(bsClear);
    DrawPolygon(Points, LastIndex);
    FBrush->SetStyle(style);
}

// --- Blending --------------------------------------------------------------------------------

TTeeBlend* TTeeCanvas::BeginBlending(const TRect& Rect, int Transparency) {
    // The transparency waits on the surface until EndBlending, and a second BeginBlending replaces
    // it. The caller holds the returned blend until EndBlending deletes it, so each call needs
    // exactly one EndBlending.
    FBlendPercent = Transparency;
    return new TTeeBlend(*this, Rect);
}

void TTeeCanvas::EndBlending(TTeeBlend* Blend) {
    Blend->BlendBack(FBlendPercent);
    delete Blend;
}

// --- Clipping --------------------------------------------------------------------------------

TRect TTeeCanvas::RectToDevice(const TRect& Rect) const {
    // Logical coordinates are mapped to device pixels, because clip regions are given in device
    // pixels.
    const TPoint topLeft = FBoundCanvas->LPtoDP(TPoint{Rect.Left, Rect.Top});
    const TPoint bottomRight = FBoundCanvas->LPtoDP(TPoint{Rect.Right, Rect.Bottom});
    return TRect{topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
}

void TTeeCanvas::ApplyClipRegion(const TRegion& Region, TRegionCombineMode Mode) {
    // The current clip is saved before the new region is combined with it.
    SaveDeviceClip(*FBoundCanvas);
    FBoundCanvas->ExtSelectClipRgn(Region, Mode);
}

void TTeeCanvas::ClipToRoundRect(const TRect& Rect, int RoundSize) {
    ApplyClipRegion(TRegion::FromRoundRect(RectToDevice(Rect), RoundSize, RoundSize), RGN_AND);
}

void TTeeCanvas::ClipToEllipse(const TRect& Rect, bool Inverted) {
    // The inverted ellipse is saved too, so that every clip is undone by one RemoveClipping.
    ApplyClipRegion(TRegion::FromEllipse(RectToDevice(Rect)), Inverted ? RGN_XOR : RGN_AND);
}

void TTeeCanvas::ClipToPolygon(std::span<const TPoint> Points, int LastIndex, bool Inverted) {
    // Only points 0 .. LastIndex are used; under a mapping mode other than MM_TEXT, they are
    // converted to device pixels in a buffer kept on the surface.
    std::span<const TPoint> points = Points.first(LastIndex + 1);
    if (FBoundCanvas->MapMode() != MM_TEXT) {
        FDevicePoints.assign(points.begin(), points.end());
        for (TPoint& p : FDevicePoints) p = FBoundCanvas->LPtoDP(p);
        points = FDevicePoints;
    }
    // Inverted removes the polygon from the current clip instead of intersecting the clip with it.
    ApplyClipRegion(TRegion::FromPolygon(points), Inverted ? RGN_DIFF : RGN_AND);
}

void TTeeCanvas::DrawTextOrMarkup(int X, int Y, bool AsMarkup, std::string_view Text) {
    // Markup goes through DrawMarkupOrPlainText with this surface; plain text is drawn directly at
    // X, Y.
    if (AsMarkup)
        DrawMarkupOrPlainText(*this, X, Y, Text);
    else
        DrawTextAt(X, Y, Text);
}
