/*
 * Draws a gauge's frame as four nested fills: the outer, middle and inner rings, then the centre
 * brush. Each fill is an ellipse or a rectangle depending on Circled, and an optional shadow goes
 * down beneath them first. Every brush, gradient and the shadow share the one change event given
 * at construction, and the setters fire it only when a value differs. The frame's width is a
 * percent of the rectangle's smaller side. RingRects shares those pixels among the rings, and the
 * gauge takes the same PixelWidth off each side to find its face.
 */
#include "chart/series/gauge/FramedBorder.h"

#include <algorithm>

#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/classes/AssignIfChanged.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/RtlMath.h"

// --- TFrameBrush.

TFrameBrush::TFrameBrush(TNotifyEvent onChange)
    : TChartBrush(onChange), FGradient(std::make_unique<TTeeGradient>(onChange)) {}

TFrameBrush::~TFrameBrush() = default;

// Copies the value into the owned gradient; the brush keeps no pointer to the argument.
void TFrameBrush::SetGradient(const TTeeGradient* value) { FGradient->Assign(value); }

void TFrameBrush::Assign(const TPersistent* source) {
    // Only a frame brush has a gradient to copy; any other source goes straight to the base
    // assign.
    if (const auto* other = dynamic_cast<const TFrameBrush*>(source))
        FGradient->Assign(other->FGradient.get());
    TChartBrush::Assign(source);
}

void TFrameBrush::Publish(TPublisher<TFrameBrush>& p) {
    p.Object("Gradient", &TFrameBrush::Gradient, &TFrameBrush::SetGradient);
}

// --- TFramedBorder.

TFramedBorder::TFramedBorder(TNotifyEvent onChange)
    : FOnChange(std::move(onChange)),
      FBrush(std::make_unique<TFrameBrush>(FOnChange)),
      FInnerBrush(std::make_unique<TFrameBrush>(FOnChange)),
      FMiddleBrush(std::make_unique<TFrameBrush>(FOnChange)),
      FOuterBrush(std::make_unique<TFrameBrush>(FOnChange)),
      FShadow(std::make_unique<TTeeShadow>(FOnChange)) {}

TFramedBorder::~TFramedBorder() = default;

// The event is raised with a null sender.
void TFramedBorder::Changed() {
    if (FOnChange) FOnChange(nullptr);
}

void TFramedBorder::SetCircled(bool value) {
    if (AssignIfChanged(FCircled, value)) Changed();
}

void TFramedBorder::SetShadow(const TTeeShadow* value) { FShadow->Assign(value); }

void TFramedBorder::SetVisible(bool value) {
    if (AssignIfChanged(FVisible, value)) Changed();
}

void TFramedBorder::SetWidth(int value) {
    if (AssignIfChanged(FWidth, value)) Changed();
}

// Width 10 on a 300 x 200 rectangle gives 200 * 10 * 0.01 = 20 pixels.
int TFramedBorder::PixelWidth(const TRect& rect) const {
    // In floating point from the start: a percent as large as a file holds, times the side,
    // is beyond an int (it wrapped round to a frame that pushed the face out of the gauge).
    return RoundToInt(double(std::min(rect.Width(), rect.Height())) * FWidth * 0.01);
}

// With 20 pixels, step is 2 and the insets are 2, 14 and 4. The four rectangles are then the full
// rect and rects inset by 2, 16 and 20 pixels. Each later fill covers the middle of the one
// before, so only the band between two rectangles shows as a ring.
std::array<TRect, 4> TFramedBorder::RingRects(const TRect& rect) const {
    // The rings take 10 %, 70 % and 20 % of the frame, outer to inner.
    const double step = PixelWidth(rect) * 0.1;
    std::array<TRect, 4> rects{rect, rect, rect, rect};
    const int insets[3] = {RoundToInt(step), RoundToInt(7 * step), RoundToInt(2 * step)};
    for (int i = 1; i < 4; ++i) {
        const int d = insets[i - 1];
        rects[i] = TRect{rects[i - 1].Left + d, rects[i - 1].Top + d, rects[i - 1].Right - d,
                         rects[i - 1].Bottom - d};
    }
    return rects;
}

void TFramedBorder::FillRing(TCanvas3D& canvas, const TFrameBrush& brush, const TRect& rect) const {
    // A visible gradient takes precedence over the brush's style and colour. When circled, the
    // gradient is clipped to the ellipse, and the clipping is removed again before returning.
    if (brush.Gradient()->Visible()) {
        if (FCircled) canvas.ClipToEllipse(rect, false);
        brush.Gradient()->DrawInRect(canvas, rect);
        if (FCircled) canvas.RemoveClipping();
        return;
    }
    // A clear brush, or a resolved colour of clNone, leaves the ring unfilled, so whatever lies
    // under it shows through.
    if (brush.Style() == bsClear) return;
    // A brush left at the automatic colour fills with the palette colour the gauge gave it.
    const TColor color = brush.Color() == clDefault ? brush.BackColor() : brush.Color();
    if (color == clNone) return;
    canvas.UseBrushColors(&brush, color, brush.BackColor());
    if (FCircled)
        canvas.DrawEllipseFromRect(rect);
    else
        canvas.DrawRectangleFromRect(rect);
}

void TFramedBorder::Draw(TCanvas3D& canvas, const TRect& rect) const {
    // The shadow is skipped when it has no offset in either direction. It is drawn before the
    // rings so they cover it except where it is offset.
    if (FShadow->Visible() && (FShadow->HorizSize() != 0 || FShadow->VertSize() != 0)) {
        if (FCircled)
            FShadow->DrawEllipseShadow(canvas, rect, 0);
        else
            FShadow->DrawRectShadow(canvas, rect);
    }
    // With a clear pen the fills get no outline.
    canvas.Pen()->SetStyle(psClear);
    const std::array<TRect, 4> rings = RingRects(rect);
    // Order matters: outer to centre, each fill painted over the previous one.
    FillRing(canvas, *FOuterBrush, rings[0]);
    FillRing(canvas, *FMiddleBrush, rings[1]);
    FillRing(canvas, *FInnerBrush, rings[2]);
    FillRing(canvas, *FBrush, rings[3]);
}

void TFramedBorder::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TFramedBorder*>(source);
    // A source that is not a frame goes to the generic assign, and no change is fired here.
    if (!other) return TPersistent::Assign(source);
    // Fields are written directly rather than through the setters, so only the single Changed at
    // the end fires. FDefaultCircled is not copied; the owning gauge sets it.
    FCircled = other->FCircled;
    FBrush->Assign(other->FBrush.get());
    FInnerBrush->Assign(other->FInnerBrush.get());
    FMiddleBrush->Assign(other->FMiddleBrush.get());
    FOuterBrush->Assign(other->FOuterBrush.get());
    FShadow->Assign(other->FShadow.get());
    FVisible = other->FVisible;
    FWidth = other->FWidth;
    Changed();
}

void TFramedBorder::Publish(TPublisher<TFramedBorder>& p) {
    using F = TFramedBorder;
    p.Object("Brush", &F::Brush, &F::SetBrush);
    // Circled is stored only when it differs from the class default. A round dial or a square
    // linear gauge therefore writes nothing for it.
    p.Boolean("Circled", &F::Circled, &F::SetCircled)
        .Stored([](const F& f) { return f.FCircled != f.FDefaultCircled; })
        .OwnerDefault()
        .NoDefault();
    p.Object("InnerBrush", &F::InnerBrush, &F::SetInnerBrush);
    p.Object("MiddleBrush", &F::MiddleBrush, &F::SetMiddleBrush);
    p.Object("OuterBrush", &F::OuterBrush, &F::SetOuterBrush);
    p.Object("Shadow", &F::Shadow, &F::SetShadow);
    p.Boolean("Visible", &F::Visible, &F::SetVisible).Default(true);
    // The frame takes 10 percent of the smaller side by default.
    p.Integer("Width", &F::Width, &F::SetWidth).Default(10);
}
