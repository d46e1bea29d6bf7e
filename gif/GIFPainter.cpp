#include "gif/GIFPainter.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>

#include "gif/GIFAppExtension.h"
#include "gif/GIFExtension.h"
#include "gif/GIFFrameRenderer.h"
#include "gif/GIFFrameWatch.h"
#include "gif/GIFSubImage.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/RtlMath.h"
#include "platform/ui/Application.h"

namespace {

int64_t SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Ends the run of a painter a call freed (a handler freeing its picture, or the painter):
// nothing of the painter is read on the way out.
struct TPainterFreed {};

// A wait without limit.
constexpr int64_t Infinite = -1;

// The main thread handles its waiting events; false once the program quits. Other threads
// have no messages of the program's to handle.
bool ProcessApplicationMessages() {
    if (!Application || !IsMainThread()) return true;
    TApplication::ProcessMessages();
    return !Application->Terminated();
}

// Milliseconds to wait for delay units at speed percent, made up for lateness; nothing when
// that does not fit 32 bits.
std::optional<int64_t> ScaledDelay(int delay, int64_t lateness, int speed) {
    const int64_t ms = int64_t(delay) * GIFDelayUnit - lateness;
    if (ms < INT32_MIN || ms > INT32_MAX || ms * 100 / speed < INT32_MIN + 1 ||
        ms * 100 / speed > INT32_MAX - 1)
        return std::nullopt;
    return MulDiv(int32_t(ms), 100, speed);
}

}  // namespace

TGIFPainter::TGIFPainter(TGIFImage* image, TGIFDrawOptions options, const TRect& rect,
                         TCanvas* canvas, TGIFPainterClock clock)
    : FImage(image),
      FCanvas(canvas),
      FRect(rect),
      FDrawOptions(options),
      FClock(std::move(clock)),
      FAsync((options & GIFDrawFlag(drawAsync)) != 0),
      FAnimationSpeed(image->AnimationSpeed()) {
    if (!FClock.Now) FClock.Now = SteadyMilliseconds;
    if (!FClock.Sleep)
        FClock.Sleep = [](int64_t ms) {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        };
    if (!FClock.ProcessMessages) FClock.ProcessMessages = ProcessApplicationMessages;
    if (FAsync && (options & GIFDrawFlag(drawAnimate)) && image->Images().Count() > 1 &&
        FAnimationSpeed >= 0)
        FWakeEvent = std::make_unique<TAutoResetEvent>();

    if (image->DrawBackgroundColor() != clNone) {
        FBackgroundColor = image->DrawBackgroundColor();
    } else if (image->GlobalColorMap().Count() == 0) {
        FBackgroundColor = clWindow;
    } else {
        // An index beyond the table warns, and the warning's handler may free the picture (the
        // window closed): the painter is then left ended, and whoever made it looks at the
        // picture's lifetime before reading it again.
        const TGIFImageWatch watch(image);
        FBackgroundColor = TColor(image->BackgroundColor());
        if (watch.Gone()) {
            FTerminated = true;
            FFinished = true;
            return;
        }
    }

    bool background = (options & GIFDrawFlag(drawClearOnLoop)) != 0, previous = false;
    for (int i = 0; i < image->Images().Count(); ++i) {
        const TGIFGraphicControlExtension* gce =
            image->Images().SubImages(i)->GraphicControlExtension();
        if (!gce) continue;
        background = background || gce->Disposal() == dmBackground;
        previous = previous || gce->Disposal() == dmPrevious;
    }
    if (!FCanvas || NormalizedRect(FRect).IsEmpty()) return;
    if (background && (options & GIFDrawFlag(drawTransparent))) FBackgroundBuffer = CopyOfTarget();
    if (background || previous) {
        FBackupBuffer = CopyOfTarget();
        FBackupBuffer->Canvas()->Brush()->SetColor(FBackgroundColor);
        const TRect whole = BufferRect();
        FFrameBuffer = std::make_unique<TBitmap>(whole.Width(), whole.Height());
        FFrameBuffer->SetPixelFormat(pf24bit);
        FFrameBuffer->Canvas()->Brush()->SetColor(FBackgroundColor);
    }
}

TGIFPainter::~TGIFPainter() {
    Stop();
    // Freed in one of its own calls: the thread waits for that call to return, so it is not
    // waited for here. Told it was freed, it ends on its own without reading the painter.
    if (InMainThreadCall()) {
        FRunState->Freed = true;
        if (FThread.joinable()) FThread.detach();
        return;
    }
    if (!FThread.joinable()) return;
    // The thread may be waiting for the main thread to run one of its calls. A failure handed
    // to the main thread meanwhile is dropped: the painter is going away.
    WaitRunningMainThreadCalls([this] { return FFinished.load(); }, true);
    FThread.join();
}

std::unique_ptr<TBitmap> TGIFPainter::CopyOfTarget() const {
    const TRect whole = BufferRect();
    auto bitmap = std::make_unique<TBitmap>(whole.Width(), whole.Height());
    bitmap->SetPixelFormat(pf24bit);
    bitmap->Canvas()->CopyRect(whole, *FCanvas, NormalizedRect(FRect));
    return bitmap;
}

void TGIFPainter::Start() {
    if (!FAsync || FThread.joinable() || FFinished) return;
    FThread = std::thread([this] {
        {
            std::lock_guard lock(FThreadIdLock);
            FThreadId = CurrentThreadId();
            if (FPriority != tpNormal) SetThreadPriorityOf(FThreadId, FPriority);
        }
        try {
            RunFrames();
        } catch (const TPainterFreed&) {
            return;
        }
        {
            std::lock_guard lock(FThreadIdLock);
            FThreadId = 0;
        }
        if (FError) {
            // Nobody catches in this thread: the main thread gets the failure.
            QueueToMainThread([error = FError] { std::rethrow_exception(error); });
        }
        FFinished = true;
        NotifyMainThreadWaiters();
    });
}

void TGIFPainter::SetPriority(int value) {
    std::lock_guard lock(FThreadIdLock);
    FPriority = value;
    if (FThreadId != 0) SetThreadPriorityOf(FThreadId, value);
}

void TGIFPainter::Stop() {
    FTerminated = true;
    // A painter whose thread was never started has ended: nobody waits for it in vain.
    if (FAsync && !FThread.joinable()) FFinished = true;
    if (FWakeEvent) FWakeEvent->SetEvent();
    // A painter held back by a low priority ends soon.
    if (FAsync && FPriority != tpNormal) SetPriority(tpNormal);
}

bool TGIFPainter::CanvasAlive() {
    if (!(FDrawOptions & GIFDrawFlag(drawValidateCanvas)) || IsCanvasHandle(FCanvasHandle))
        return true;
    FTerminated = true;
    return false;
}

void TGIFPainter::Execute() {
    try {
        RunFrames();
    } catch (const TPainterFreed&) {
        return;
    }
    FFinished = true;
    if (FError && !FAsync) std::rethrow_exception(FError);
}

void TGIFPainter::Synchronized(const std::function<void()>& fn) {
    if (FTerminated) return;
    // Held by the run: the painter may be gone when the call returns.
    const std::shared_ptr<TRunState> state = FRunState;
    const std::function<void()> call = [&state, &fn] {
        ++state->CallDepth;
        struct TLeave {
            TRunState& State;
            ~TLeave() { --State.CallDepth; }
        } leave{*state};
        fn();
    };
    try {
        if (FAsync)
            Synchronize(call);
        else
            call();
    } catch (...) {
        if (state->Freed) throw TPainterFreed{};
        throw;
    }
    if (state->Freed) throw TPainterFreed{};
}

void TGIFPainter::Fire(const TGIFPainterEvent& event) {
    if (!event) return;
    Synchronized([&] {
        // A copy is called: the handler may free the painter, and the event with it.
        const TGIFPainterEvent handler = event;
        handler(this);
    });
}

void TGIFPainter::RunFrames() {
    try {
        const bool animate = (FDrawOptions & GIFDrawFlag(drawAnimate)) != 0;
        const bool loop = (FDrawOptions & GIFDrawFlag(drawLoop)) != 0;
        const bool forever = (FDrawOptions & GIFDrawFlag(drawLoopForever)) != 0;
        if (FCanvas) FCanvasHandle = FCanvas->Handle();
        FRestart = true;
        while (FRestart && !FTerminated) {
            FActiveFrame = 0;
            Fire(OnStartPaint);
            FStarted = false;
            FRestart = false;
            int loopCount = 1, loopStart = 0;
            bool loopSeen = false;
            int delay = FAsync ? 0 : 1;
            FPreviousDisposal = dmNone;
            FLastTime = FClock.Now();
            FOverrun = 0;
            while ((loopCount != 0 || forever) && !Stopping()) {
                FActiveFrame = loopStart;
                if (FStarted) Fire(OnLoop);
                do {
                    if (Stopping()) break;
                    // The frames are looked up again after every wait and event, in the main
                    // thread: a handler, or the main thread while an asynchronous painter
                    // waits, may delete them. The run ends where no frame is left.
                    bool present = false;
                    Synchronized([&] {
                        const TGIFSubImage* frame = ActiveSubImage();
                        present = frame && !frame->Empty();
                    });
                    if (!present) break;
                    WaitBeforeFrame(delay);
                    if (Stopping()) break;
                    Fire(OnPaint);
                    bool shown = false;
                    Synchronized([&] {
                        TGIFSubImage* frame = ActiveSubImage();
                        if (!frame || frame->Empty()) return;
                        ReadFrameExtensions(*frame, loopSeen, loopCount, loopStart, forever);
                        delay = GIFDefaultDelay;
                        const TGIFGraphicControlExtension* gce = frame->GraphicControlExtension();
                        if (gce && gce->Delay() != 0) {
                            delay = std::max<int>(gce->Delay(), GIFMinimumDelay);
                            if (!FAsync) delay = std::min(delay, GIFMaximumDelay);
                        }
                        FBackupBuffer ? PaintFrame(*frame) : PaintDirect(*frame);
                        shown = true;
                    });
                    if (!shown) break;
                    FPreviousDisposal = FDisposal;
                    if (Stopping()) break;
                    const int shownIndex = FActiveFrame;
                    Fire(OnAfterPaint);
                    if (FActiveFrame == shownIndex) FActiveFrame = shownIndex + 1;
                } while (animate);
                if (loopCount > 0) --loopCount;
                if (!(animate && loop)) break;
            }
        }
        FActiveFrame = -1;
        Fire(OnEndPaint);
    } catch (const TPainterFreed&) {
        throw;
    } catch (...) {
        FTerminated = true;
        FError = std::current_exception();
    }
}

TGIFSubImage* TGIFPainter::ActiveSubImage() const {
    const TGIFImageList& frames = FImage->Images();
    const int index = FActiveFrame;
    return index >= 0 && index < frames.Count() ? frames.SubImages(index) : nullptr;
}

void TGIFPainter::ReadFrameExtensions(TGIFSubImage& frame, bool& loopSeen, int& loopCount,
                                      int& loopStart, bool forever) {
    FDisposal = dmNone;
    for (int i = 0; i < frame.Extensions().Count(); ++i) {
        TGIFItem* item = frame.Extensions().Items(i);
        if (auto* loopExt = dynamic_cast<TGIFAppExtNSLoop*>(item)) {
            if (loopSeen) continue;
            loopSeen = true;
            loopCount = loopExt->Loops();
            if (FAsync && (loopCount == 0 || forever)) loopCount = -1;
            loopStart = FActiveFrame;
        } else if (auto* gce = dynamic_cast<TGIFGraphicControlExtension*>(item)) {
            // The reserved disposals (4 to 7) leave the frame in place, as none does: read as
            // a disposal of their own, the frame would not be drawn at all.
            FDisposal = gce->Disposal() <= dmPrevious ? gce->Disposal() : dmNone;
        }
    }
}

void TGIFPainter::WaitBeforeFrame(int delay) {
    if (delay < 1) {
        std::this_thread::yield();
        return;
    }
    // Rendering time counts as lateness. It runs in the main thread, which may read the
    // frames' bitmaps too.
    Synchronized([this] {
        if (TGIFSubImage* frame = ActiveSubImage()) frame->Bitmap();
    });
    const int64_t now = FClock.Now();
    const int speed = FAnimationSpeed;
    int64_t ms;
    if (speed < 1) {
        ms = FAsync ? Infinite : int64_t(GIFMaximumDelay) * GIFDelayUnit;
    } else if (const std::optional<int64_t> scaled =
                   ScaledDelay(delay, (now - FLastTime - FOverrun) / 2, speed)) {
        ms = *scaled;
        FOverrun = ms;
    } else {
        // A clock gone astray: the longest delay, and no lateness carried on.
        ms = int64_t(GIFMaximumDelay) * GIFDelayUnit;
        FOverrun = 0;
    }
    FLastTime = now;
    if (FAsync) {
        // A negative speed never waits; speed 0 waits until stopped.
        if (ms > 0 || speed == 0) {
            const int64_t limit = speed == 0 ? Infinite : ms;
            const bool woken =
                FClock.Wait ? FClock.Wait(limit) : (FWakeEvent && FWakeEvent->WaitFor(limit));
            if (woken) {
                FOverrun = 0;
                FLastTime = FClock.Now();
            }
        }
        return;
    }
    ms = std::max<int64_t>(ms, 1);
    while (ms > 0 && !Stopping()) {
        const int64_t before = FClock.Now();
        FClock.Sleep(std::min<int64_t>(ms, 100));
        ms -= std::max<int64_t>(FClock.Now() - before, 1);
        if (!Stopping() && !FClock.ProcessMessages()) FTerminated = true;
    }
}

void TGIFPainter::PaintDirect(TGIFSubImage& frame) {
    // A canvas freed meanwhile cannot be drawn on, whichever way the frame is painted.
    if (!CanvasAlive()) return;
    // Rendering the frame reports progress, whose handler may free the picture and this
    // painter with it.
    const std::shared_ptr<TRunState> state = FRunState;
    frame.Draw(*FCanvas, FRect, FDrawOptions & GIFDrawFlag(drawTransparent),
               FDrawOptions & GIFDrawFlag(drawTile));
    if (state->Freed) return;
    MarkStarted();
}

void TGIFPainter::PaintFrame(TGIFSubImage& frame) {
    if (!CanvasAlive()) return;
    const bool clearFirst = (FDrawOptions & GIFDrawFlag(drawClearOnLoop)) && FActiveFrame == 0;
    const TRect whole = BufferRect();
    TCanvas* target = nullptr;
    TRect r = BufferDrawRect();
    bool copyOut = false, clearAfter = false, restoreFirst = false;
    if (FDisposal < dmBackground) {
        target = FBackupBuffer->Canvas();
        copyOut = true;
    } else if (FDisposal == dmBackground) {
        target = FBackupBuffer->Canvas();
        copyOut = clearAfter = true;
    } else if (FDisposal == dmPrevious && FPreviousDisposal < dmBackground) {
        // Drawn on the target only: the backup keeps the picture without this frame.
        target = FCanvas;
        r = FRect;
    } else if (FDisposal == dmPrevious && FPreviousDisposal <= dmPrevious) {
        target = FFrameBuffer->Canvas();
        copyOut = restoreFirst = true;
    }
    if (target) {
        if (clearFirst) ClearBackup(frame);
        if (restoreFirst) target->CopyRect(whole, *FBackupBuffer->Canvas(), whole);
        // Rendering the frame reports progress, whose handler may delete the frame, or free the
        // picture and this painter with it.
        const std::weak_ptr<const char> lifetime = frame.Lifetime();
        const std::shared_ptr<TRunState> state = FRunState;
        frame.Draw(*target, r, FDrawOptions & GIFDrawFlag(drawTransparent),
                   FDrawOptions & GIFDrawFlag(drawTile));
        if (state->Freed) return;
        if (copyOut) {
            const TCopyMode mode = FCanvas->CopyMode();
            FCanvas->SetCopyMode(cmSrcCopy);
            FCanvas->CopyRect(NormalizedRect(FRect), *target, whole);
            FCanvas->SetCopyMode(mode);
        }
        if (clearAfter && !lifetime.expired()) ClearBackup(frame);
    }
    MarkStarted();
}

TRect TGIFPainter::BufferRect() const {
    const TRect box = NormalizedRect(FRect);
    return TRect{0, 0, box.Width(), box.Height()};
}

TRect TGIFPainter::BufferDrawRect() const {
    const TRect whole = BufferRect();
    TRect r = whole;
    if (FRect.Right < FRect.Left) std::swap(r.Left, r.Right);
    if (FRect.Bottom < FRect.Top) std::swap(r.Top, r.Bottom);
    return r;
}

void TGIFPainter::MarkStarted() {
    FStarted = true;
    // A draw waits for the first frame.
    NotifyMainThreadWaiters();
}

void TGIFPainter::ClearBackup(const TGIFSubImage& frame) {
    TCanvas& backup = *FBackupBuffer->Canvas();
    const TRect whole = BufferDrawRect();
    const TRect bounds = frame.DrawnBounds();
    const bool tile = (FDrawOptions & GIFDrawFlag(drawTile)) != 0;
    const bool transparent = (FDrawOptions & GIFDrawFlag(drawTransparent)) && FBackgroundBuffer;
    // Tiles only where the frame leaves gaps between its copies, or to show what was behind.
    const bool tiles =
        tile &&
        (transparent || (frame.Width() < FImage->Width() && frame.Height() < FImage->Height()));
    const std::vector<TRect> areas =
        tiles ? FrameTiles(whole, bounds, FImage->Width(), FImage->Height())
              : std::vector<TRect>{frame.ScaleRect(whole)};
    if (transparent) {
        for (const TRect& a : areas) {
            const TRect box = NormalizedRect(a);
            backup.CopyRect(box, *FBackgroundBuffer->Canvas(), box);
        }
        return;
    }
    // Opaque: the resolved background colour (the draw option's colour may be none).
    backup.Brush()->SetColor(FBackgroundColor);
    for (const TRect& a : areas) backup.FillRect(a);
}
