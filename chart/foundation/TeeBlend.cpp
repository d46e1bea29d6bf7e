/*
 * Captures the pixels under a rectangle of a chart surface into a 24-bit bitmap, and later
 * alpha-blends them back over whatever was drawn there so that the drawing shows only partly. When
 * the surface draws into a buffer bitmap, the capture and the blend both work on that buffer
 * directly. Otherwise the bound canvas's pixels are copied out, blended in a scratch bitmap and
 * copied back. CaptureRect must run before BlendBack, which does nothing after a capture that
 * found no area.
 */
#include "chart/foundation/TeeBlend.h"

#include <algorithm>
#include <cmath>

#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeFont.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/RtlMath.h"

namespace {

// The surface's buffer bitmap, when it draws into one.
TBitmap* BufferOf(TTeeCanvas& surface) {
    // Only a TTeeCanvas3D can have a buffered display; any other surface gives null, and callers
    // then use the bound canvas.
    auto* gdi = dynamic_cast<TTeeCanvas3D*>(&surface);
    return gdi && gdi->GetBufferedDisplay() ? gdi->BufferBitmap() : nullptr;
}

}  // namespace

void BlendBitmaps(TBitmap& Source, TBitmap& Dest, TPoint Origin, double Percent) {
    Source.SetPixelFormat(pf24bit);
    // The destination keeps its format: a surface's buffer turned into another would draw every
    // later picture a shade apart from the ones before (its texts are smoothed otherwise).
    Origin.X = std::max(Origin.X, 0);
    Origin.Y = std::max(Origin.Y, 0);
    // The blended area is Source's size, cut to what fits in Dest past Origin: a 100 x 50 source
    // at 80, 0 on a 120-wide Dest blends 40 x 50.
    const int w = std::min(Source.Width(), Dest.Width() - Origin.X);
    const int h = std::min(Source.Height(), Dest.Height() - Origin.Y);
    if (w <= 0 || h <= 0) return;
    // Percent 0 gives alpha 255, Source laid fully over Dest; Percent 40 gives 255 - 102 = 153.
    // The clamp keeps a Percent outside 0..100 within a byte.
    const int alpha = 255 - RoundToInt(Percent * 2.55);
    Dest.Canvas()->AlphaBlend(Origin.X, Origin.Y, *Source.Canvas(), TRect{0, 0, w, h},
                              static_cast<uint8_t>(std::clamp(alpha, 0, 255)));
}

TTeeBlend::TTeeBlend(TTeeCanvas& Surface, const TRect& Rect) : FSurface(Surface) {
    CaptureRect(Rect);
}

TTeeBlend::~TTeeBlend() = default;

void TTeeBlend::CaptureRect(const TRect& Rect) {
    // Corners are ordered first, so a rectangle given right to left captures the same pixels.
    TRect r{std::min(Rect.Left, Rect.Right), std::min(Rect.Top, Rect.Bottom),
            std::max(Rect.Left, Rect.Right), std::max(Rect.Top, Rect.Bottom)};
    r.Left = std::max(r.Left, 0);
    r.Top = std::max(r.Top, 0);
    r.Right = std::max(r.Right, 0);
    r.Bottom = std::max(r.Bottom, 0);
    // An empty side, including one pushed onto 0 by the clamps above, widens to one pixel: Left =
    // Right = -5 becomes 0 .. 1.
    if (r.Right == r.Left) r.Right = r.Left + 1;
    if (r.Bottom == r.Top) r.Bottom = r.Top + 1;
    const TRect bounds = FSurface.PaintBounds();
    // Only the far edges are cut to the paint bounds; if nothing is left, FValid is false and no
    // bitmap is made.
    r.Right = std::min(r.Right, bounds.Right);
    r.Bottom = std::min(r.Bottom, bounds.Bottom);
    FRect = r;
    FValid = r.Right > r.Left && r.Bottom > r.Top;
    if (!FValid) return;
    const int w = r.Right - r.Left;
    const int h = r.Bottom - r.Top;
    FCaptured = std::make_unique<TBitmap>();
    FCaptured->SetPixelFormat(pf24bit);
    FCaptured->SetSize(w, h);
    TBitmap* buffer = BufferOf(FSurface);
    // Pixels come from the buffer bitmap when there is one, since the drawing goes there, and
    // otherwise from the bound canvas.
    TCanvas* source = buffer ? buffer->Canvas() : FSurface.BoundCanvas();
    FCaptured->Canvas()->CopyRect(TRect{0, 0, w, h}, *source, r);
}

void TTeeBlend::BlendBack(int Transparency) {
    // Nothing is laid back while a metafile is being recorded, or after a capture that found no
    // area.
    if (FSurface.RecordingMetafile() || !FValid) return;
    TBitmap* buffer = BufferOf(FSurface);
    std::unique_ptr<TBitmap> current;
    TPoint origin{FRect.Left, FRect.Top};
    const int w = FRect.Right - FRect.Left;
    const int h = FRect.Bottom - FRect.Top;
    // Without a buffer, the current pixels are copied into a scratch bitmap, blended there at 0,
    // 0, and copied back to FRect at the end.
    if (!buffer) {
        current = std::make_unique<TBitmap>();
        current->SetPixelFormat(pf24bit);
        current->SetSize(w, h);
        current->Canvas()->CopyRect(TRect{0, 0, w, h}, *FSurface.BoundCanvas(), FRect);
        origin = TPoint{0, 0};
    }
    // If the blend changed the text alignment, the selected chart font is selected again and the
    // alignment restored, so that later text draws as it did before.
    const unsigned alignment = FSurface.GetTextAlignment();
    // Transparency 60 gives Percent 40 and alpha 153, so the captured pixels lie at 60 percent
    // over the drawing.
    BlendBitmaps(*FCaptured, buffer ? *buffer : *current, origin, 100.0 - Transparency);
    if (FSurface.GetTextAlignment() != alignment) {
        if (FSurface.SelectedFont()) FSurface.UseFont(FSurface.SelectedFont());
        FSurface.SetTextAlignment(alignment);
    }
    if (current) {
        FSurface.BoundCanvas()->CopyRect(FRect, *current->Canvas(), TRect{0, 0, w, h});
    }
}
