// The chart panel's drawing passes: to its window, unbuffered to any canvas, into bitmaps and
// metafiles; the chart rectangle; the frame and bevels.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>

#include "chart/foundation/ChartPen.h"
#include "chart/foundation/RotationSuspended.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeePanel.h"
#include "chart/foundation/TeePanelPass.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/Mapping.h"
#include "platform/graphics/Metafile.h"
#include "platform/graphics/MetafileCanvas.h"
#include "platform/rtl/SaturatedInt.h"
#include "platform/rtl/ValueGuard.h"

thread_local const TCustomTeePanel::TPass* TCustomTeePanel::TPass::FInnermost = nullptr;

// A pass of a panel inside another pass of the same panel (its metafile drawn unbuffered, a
// tool's picture of the chart under it) is part of that pass and keeps its layout. A pass inside
// another panel's (this chart drawn into a page of a preview, into another chart) is a pass of
// its own: the panel comes back to its window's layout after it, as the mouse may come before
// any repaint. An inner chart, drawn on its outer chart inside that chart's pass, has no window
// and keeps the place drawn.
TCustomTeePanel::TPass::TPass(TCustomTeePanel& panel, const TCanvas* target)
    : FPanel(panel),
      FOuter(FInnermost),
      FIntoPage(!PanelUnderWay(panel) && target != panel.CanvasAsIs()),
      FExceptions(std::uncaught_exceptions()) {
    FInnermost = this;
}

bool TCustomTeePanel::TPass::PanelUnderWay(const TCustomTeePanel& panel) {
    for (const TPass* pass = FInnermost; pass; pass = pass->FOuter)
        if (&pass->FPanel == &panel) return true;
    return false;
}

TCustomTeePanel::TPass::~TPass() noexcept(false) {
    FInnermost = FOuter;
    // Laying out for the window again draws, which may throw like any pass; never while an
    // exception already leaves the pass.
    if (FIntoPage && FPanel.FLaidOutOnWindow && std::uncaught_exceptions() == FExceptions)
        FPanel.DrawToClient();
}

void TCustomTeePanel::Draw(TCanvas* TargetCanvas, const TRect& Given) {
    // A box given from its other corners (a picture between the values of an inverted axis) is
    // the same box: the chart lays itself out in it as it is, never mirrored out of it.
    const TRect Rect = NormalizedRect(Given);
    const TPass pass(*this, TargetCanvas);
    const TValueGuard<int> depth(FDrawingDepth, FDrawingDepth + 1);
    if (FUseCustomChartRect && FCustomChartRect.IsEmpty()) FCustomChartRect = FChartRect;
    FDrawingRect =
        FCanvas->PrepareDrawing(TargetCanvas, FView3DOptions.get(), Color(), FView3D, Rect);
    // A pass that fails half way leaves the surface on the panel's own canvas as a finished one
    // does: bound to the target (a bitmap its caller frees on the way out), the next mouse
    // event's measuring or the next paint would use that freed canvas.
    bool finished = false;
    TOnScopeExit rebind([this, own = CanvasAsIs(), &finished] {
        if (!finished) FCanvas->BindCanvas(own);
    });
    ComputeChartRect();
    if (FUseCustomChartRect) FChartRect = FCustomChartRect;
    RecomputeChartSize();
    if (Color() == clNone) TakeBackgroundFrom(TargetCanvas, Rect);
    InternalDraw(FDrawingRect);
    // The panel's own canvas is bound again afterwards, but not sized: drawn into a bitmap or a
    // metafile, a chart takes the target's size, never the Width x Height it declares (a chart
    // read from a file may declare 40000 x 20000). Drawing on the window sized it already.
    FCanvas->ShowBuffer(TargetCanvas, CanvasAsIs(), Rect);
    finished = true;
}

int64_t TCustomTeePanel::FrameWidth() const {
    int64_t frame = BorderWidth();
    if (BevelInner() != bvNone) frame += BevelWidth();
    if (BevelOuter() != bvNone) frame += BevelWidth();
    if (FBorder->Visible()) frame += FBorder->Width();
    return frame;
}

TRect TCustomTeePanel::FaceRect() const {
    // As the chart rectangle is cut from the picture, without the margins: a frame or shadow of
    // any size (from a file) leaves no face instead of overflowing. Before the panel is first
    // drawn, the picture is the panel's own.
    const TRect d = FDrawingRect.IsEmpty() ? GetPanelRect() : FDrawingRect;
    const int64_t reach = int64_t(std::max(std::abs(d.Width()), std::abs(d.Height()))) + 1;
    const int frame = int(std::clamp<int64_t>(FrameWidth(), -reach, reach));
    int64_t left = int64_t(d.Left) + frame, top = int64_t(d.Top) + frame;
    int64_t right = int64_t(d.Right) - frame, bottom = int64_t(d.Bottom) - frame;
    if (FShadow->Visible()) {
        const int64_t hs = std::clamp<int64_t>(FShadow->HorizSize(), -reach, reach);
        const int64_t vs = std::clamp<int64_t>(FShadow->VertSize(), -reach, reach);
        if (hs <= 0)
            left -= 2 * hs;
        else
            right -= 2 * hs;
        if (vs < 1)
            top -= 2 * vs;
        else
            bottom -= 2 * vs;
    }
    return TRect{SaturatedInt(left), SaturatedInt(top), SaturatedInt(right), SaturatedInt(bottom)};
}

void TCustomTeePanel::ComputeChartRect() {
    const int64_t frame = FrameWidth();

    const int w = FDrawingRect.Width();
    const int h = FDrawingRect.Height();
    // A side's inset, frame and margin, in 64 bits and within the drawing's reach: a margin of
    // any size (a percentage of millions, from a file) leaves no room instead of overflowing
    // into a rectangle elsewhere.
    const int64_t reach = int64_t(std::max(std::abs(w), std::abs(h))) + 1;
    auto inset = [&](int margin, int size) {
        const int64_t pixels =
            FMarginUnits == muPixels ? int64_t(margin) : int64_t(margin) * size / 100;
        return int(std::clamp<int64_t>(frame + pixels, -reach, reach));
    };
    FChartRect = TRect{
        FDrawingRect.Left + inset(FMargins[0], w), FDrawingRect.Top + inset(FMargins[1], h),
        FDrawingRect.Right - inset(FMargins[2], w), FDrawingRect.Bottom - inset(FMargins[3], h)};
    if (FShadow->Visible()) {
        const int hs = FShadow->HorizSize();
        const int vs = FShadow->VertSize();
        if (hs <= 0)
            FChartRect.Left += 2 * std::abs(hs);
        else
            FChartRect.Right -= 2 * hs;
        if (vs < 1)
            FChartRect.Top += 2 * std::abs(vs);
        else
            FChartRect.Bottom -= 2 * vs;
    }
}

void TCustomTeePanel::RecomputeChartSize() {
    TRect& r = FChartRect;
    if (r.Left < FDrawingRect.Left) r.Left = FDrawingRect.Left;
    if (r.Top < FDrawingRect.Top) r.Top = FDrawingRect.Top;
    if (r.Right < r.Left)
        r.Right = r.Left + 1;
    else if (r.Right == r.Left)
        r.Right = r.Left + Width();
    if (r.Bottom < r.Top)
        r.Bottom = r.Top + 1;
    else if (r.Bottom == r.Top)
        r.Bottom = r.Top + Height();
    FChartWidth = r.Width();
    FChartHeight = r.Height();
    FChartCenterX = (r.Left + r.Right) / 2;
    FChartCenterY = (r.Top + r.Bottom) / 2;
}

// Unbuffered, the panel draws straight over the target and nothing needs doing.
void TCustomTeePanel::TakeBackgroundFrom(TCanvas* TargetCanvas, const TRect& Rect) {
    TCanvas* buffer = FCanvas->BoundCanvas();
    if (!FCanvas->GetBufferedDisplay() || !buffer || buffer == TargetCanvas) return;
    buffer->SetCopyMode(cmSrcCopy);
    buffer->CopyRect(FDrawingRect, *TargetCanvas, Rect);
}

void TCustomTeePanel::Paint() {
    if (FPrinting) return;
    // A see-through panel's buffer holds an old picture of what lies behind it: redraw.
    if (SeeThrough() || !FCanvas->RepaintFromBuffer()) DrawToClient();
}

void TCustomTeePanel::DrawToClient() {
    Draw(Canvas(), BoundedPanelRect());
    FLaidOutOnWindow = true;
}

void TCustomTeePanel::DrawUnbuffered(TCanvas* TargetCanvas, const TRect& Rect) {
    const TPass pass(*this, TargetCanvas);
    const bool buffered = FCanvas->GetBufferedDisplay();
    auto* tee = dynamic_cast<TTeeCanvas3D*>(FCanvas.get());
    if (tee) tee->SetKeepBufferBitmap(true);
    // Whatever Draw does, the surface leaves this pass as it came in.
    struct TRestore {
        TCustomTeePanel& panel;
        TTeeCanvas3D* tee;
        bool buffered;
        ~TRestore() {
            panel.FCanvas->SetBufferedDisplay(buffered);
            if (tee) {
                tee->SetKeepBufferBitmap(false);
                panel.Invalidate();
            }
        }
    } restore{*this, tee, buffered};
    FCanvas->SetBufferedDisplay(false);
    Draw(TargetCanvas, Rect);
}

void TCustomTeePanel::DrawAsMetafile(TCanvas* TargetCanvas, const TRect& Rect) {
    const TPass pass(*this, TargetCanvas);
    struct TRestore {
        TCanvas3D& canvas;
        ~TRestore() { canvas.SetRecordingMetafile(false); }
    } restore{*FCanvas};
    FCanvas->SetRecordingMetafile(true);
    DrawUnbuffered(TargetCanvas, Rect);
}

std::unique_ptr<TBitmap> TCustomTeePanel::RenderToBitmap() {
    return RenderRectToBitmap(Color(), BoundedPanelRect(), pf24bit);
}

std::unique_ptr<TBitmap> TCustomTeePanel::RenderRectToBitmap(TColor BackColor, const TRect& Rect,
                                                             TPixelFormat PixelFormat) {
    auto bitmap = std::make_unique<TBitmap>();
    // Drawing keeps the colours drawn whatever the bitmap's format: a black and white picture is
    // drawn in full colour and made black and white when done. A rotating surface needs true
    // colour too.
    const bool blackAndWhite = PixelFormat == pf1bit;
    bitmap->SetPixelFormat(FCanvas->SupportsFreeRotation() || blackAndWhite ? pf24bit
                                                                            : PixelFormat);
    bitmap->SetSize(Rect.Width(), Rect.Height());
    // A new bitmap is white already.
    if (BackColor != clWhite) {
        TCanvas* c = bitmap->Canvas();
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(BackColor);
        c->FillRect(Rect);
    }
    DrawUnbuffered(bitmap->Canvas(), Rect);
    if (blackAndWhite) bitmap->SetPixelFormat(pf1bit);
    return bitmap;
}

std::unique_ptr<TMetafile> TCustomTeePanel::RenderToMetafile(bool Enhanced, const TRect& Rect) {
    auto metafile = std::make_unique<TMetafile>();
    metafile->SetWidth(std::max(1, Rect.Width()));
    metafile->SetHeight(std::max(1, Rect.Height()));
    metafile->SetEnhanced(Enhanced);
    {
        // The recording is finished when its canvas goes away, also after a failed pass.
        TMetafileCanvas recorder(metafile.get(), nullptr);
        DrawAsMetafile(&recorder, Rect);
    }
    return metafile;
}

// --- Frame and bevels.

void PaintBevel(TTeeCanvas& Canvas, TBevelCut Bevel, TRect& Rect, int RoundSize, int Width) {
    if (Bevel == bvNone) return;
    if (RoundSize <= 0) {
        const TColor topLeft = Bevel == bvLowered ? clBtnShadow : clBtnHighlight;
        const TColor bottomRight = Bevel == bvRaised ? clBtnShadow : clBtnHighlight;
        Canvas.DrawBevelFrame(Rect, topLeft, bottomRight, Width);
        return;
    }
    Canvas.Pen()->SetColor(Bevel == bvLowered ? clBtnShadow : clBtnHighlight);
    Rect = TRect{Rect.Left + 1, Rect.Top + 1, Rect.Right - 1, Rect.Bottom - 1};
    Canvas.DrawRoundRectFromRect(Rect, RoundSize, RoundSize);
    Rect = TRect{Rect.Left + Width, Rect.Top + Width, Rect.Right - Width, Rect.Bottom - Width};
}

void TCustomTeePanel::DrawPanelBevels(const TRect& Rect) {
    TRect r = Rect;
    const TRotationSuspended flat(*FCanvas);
    FCanvas->Brush()->SetStyle(bsClear);
    if (FBorder->Visible()) {
        int a;
        if (FBorder->SmallDots()) {
            a = 1;
        } else {
            a = FBorder->Width() - 1;
            if (a > 0) {
                r.Left += a / 2 + a % 2;
                r.Top += a / 2 + a % 2;
                r.Right -= a / 2;
                r.Bottom -= a / 2;
                a /= 2;
            }
        }
        FCanvas->UsePen(FBorder.get());
        if (FBorderRound <= 0) {
            FCanvas->DrawRectangleFromRect(r);
            if (!FBorder->SmallDots()) ++a;
        } else {
            --r.Right;
            --r.Bottom;
            FCanvas->DrawRoundRectFromRect(r, FBorderRound, FBorderRound);
        }
        r = TRect{r.Left + a, r.Top + a, r.Right - a, r.Bottom - a};
    }
    if (!FPrinting || PrintPanelDecoration) {
        TPen* pen = FCanvas->Pen();
        pen->SetStyle(psSolid);
        pen->SetWidth(1);
        pen->SetMode(pmCopy);
        PaintBevel(*FCanvas, BevelOuter(), r, FBorderRound, BevelWidth());
        if (BorderWidth() != 0) FCanvas->DrawBevelFrame(r, Color(), Color(), BorderWidth());
        PaintBevel(*FCanvas, BevelInner(), r, FBorderRound, BevelWidth());
    }
}

double DeviceSizeRatio(TCanvas* Canvas) {
    const int h = Canvas->DeviceCaps(VERTSIZE);
    return h == 0 ? 0 : static_cast<double>(Canvas->DeviceCaps(HORZSIZE)) / h;
}
