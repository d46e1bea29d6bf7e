// Starting and stopping the painters that animate a GIF picture.
#include <algorithm>

#include "gif/GIFFrameRenderer.h"
#include "gif/GIFImage.h"
#include "gif/GIFPainter.h"
#include "gif/GIFThreads.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

TGIFPainter* TGIFImage::InternalPaint(TCanvas* canvas, const TRect& rect, TGIFDrawOptions options) {
    // A mirrored rectangle draws the animation mirrored.
    if (Empty() || NormalizedRect(rect).IsEmpty()) return nullptr;
    if (FImages.Count() == 1)
        options = TGIFDrawOptions(options & ~(GIFDrawFlag(drawAsync) | GIFDrawFlag(drawAnimate)));
    const std::weak_ptr<const char> lifetime = FLifetime;
    auto owned = std::make_unique<TGIFPainter>(this, options, rect, canvas);
    // The painter looks up the background colour, whose warning's handler may free the picture.
    if (lifetime.expired()) return nullptr;
    TGIFPainter* painter = owned.get();
    painter->OnStartPaint = OnStartPaint;
    painter->OnPaint = OnPaint;
    painter->OnAfterPaint = OnAfterPaint;
    painter->OnLoop = OnLoop;
    painter->OnEndPaint = OnEndPaint;
    {
        std::lock_guard lock(FPainterLock);
        FPainters.push_back(std::move(owned));
    }
    if (painter->Async()) {
        painter->SetPriority(FThreadPriority);
        return painter;
    }
    // A synchronous painter leaves the list however its run ends; a handler that freed the
    // picture took the list, and the painter, with it.
    struct TRemove {
        TGIFImage& Image;
        TGIFPainter* Painter;
        const std::weak_ptr<const char>& Lifetime;
        ~TRemove() {
            if (Lifetime.expired()) return;
            std::lock_guard lock(Image.FPainterLock);
            if (Image.FDrawPainter == Painter) Image.FDrawPainter = nullptr;
            std::erase_if(Image.FPainters, [&](const auto& p) { return p.get() == Painter; });
        }
    } remove{*this, painter, lifetime};
    painter->Execute();
    return nullptr;
}

void TGIFImage::ReapPainters() {
    std::lock_guard lock(FPainterLock);
    for (auto it = FPainters.begin(); it != FPainters.end();) {
        TGIFPainter* painter = it->get();
        // A stopped painter whose call the main thread is in (a handler stopping it, or freeing
        // the picture) ends by itself once the call returns: it is not waited for.
        const bool ends =
            painter->Finished() || (painter->Terminated() && painter->InMainThreadCall());
        if (!painter->Async() || !ends) {
            ++it;
            continue;
        }
        if (FDrawPainter == painter) FDrawPainter = nullptr;
        it = FPainters.erase(it);  // joins the ended thread
    }
}

int TGIFImage::PainterCount() {
    std::lock_guard lock(FPainterLock);
    ReapPainters();
    return int(FPainters.size());
}

void TGIFImage::PaintStop() {
    // Every painter is stopped, also one started meanwhile by a call the wait runs; a painter
    // may be blocked in a call only the main thread runs. A failure handed over meanwhile is
    // dropped: the painters are being stopped anyway.
    WaitRunningMainThreadCalls(
        [this] {
            std::lock_guard lock(FPainterLock);
            for (auto it = FPainters.rbegin(); it != FPainters.rend(); ++it) (*it)->Stop();
            ReapPainters();
            return std::none_of(FPainters.begin(), FPainters.end(),
                                [](const auto& painter) { return painter->Async(); });
        },
        true);
    FBitmap.reset();
}

void TGIFImage::StopDraw() {
    WaitRunningMainThreadCalls(
        [this] {
            std::lock_guard lock(FPainterLock);
            ReapPainters();
            if (!FDrawPainter) return true;
            FDrawPainter->Stop();
            ReapPainters();
            return !FDrawPainter || !FDrawPainter->Async();
        },
        true);
    FBitmap.reset();
}

void TGIFImage::DrawTiled(TCanvas& canvas, const TRect& rect, TBitmap& bitmap) {
    if (!HasDrawOption(drawTile)) {
        canvas.StretchDraw(rect, &bitmap);
        return;
    }
    for (const TRect& t : FrameTiles(rect, TRect{0, 0, Width(), Height()}, Width(), Height()))
        canvas.StretchDraw(t, &bitmap);
}
