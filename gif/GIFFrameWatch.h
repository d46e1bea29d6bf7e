#pragma once
// What the handlers a long action calls in its course (a progress report, a warning) did to the
// picture and the frame it works on.
#include <cstdint>
#include <memory>

#include "gif/GIFImage.h"
#include "gif/GIFSubImage.h"
#include "platform/rtl/Exceptions.h"

class TGIFImageWatch {
public:
    explicit TGIFImageWatch(TGIFImage* image)
        : FImage(image),
          FLifetime(image ? image->Lifetime() : std::weak_ptr<const char>()),
          FGeneration(image ? image->ContentGeneration() : 0) {}

    TGIFImage* Image() const { return FImage; }
    // Nobody is left to tell of the action: the picture was freed (or there never was one).
    bool Gone() const { return !FImage || FLifetime.expired(); }
    // EAbort when a handler freed the picture, gave it other content or put in or took out a
    // frame.
    void AbortIfChanged() const {
        if (!FImage) return;
        if (FLifetime.expired()) Abort();
        FImage->AbortIfChangedSince(FGeneration);
    }

private:
    TGIFImage* FImage;
    std::weak_ptr<const char> FLifetime;
    const uint64_t FGeneration;
};

class TGIFFrameWatch {
public:
    explicit TGIFFrameWatch(TGIFSubImage& frame)
        : FFrame(frame),
          FImage(frame.Image()),
          FFrameLifetime(frame.Lifetime()),
          FPixels(frame.PixelChanges()) {}

    TGIFImage* Image() const { return FImage.Image(); }
    bool ImageGone() const { return FImage.Gone(); }
    bool FrameGone() const { return FFrameLifetime.expired(); }
    // Who a report names: the frame while it lives; once a handler deleted it, the picture, so
    // that a handler looking at the sender never reads a freed frame.
    TObject* Sender() const {
        return FrameGone() ? static_cast<TObject*>(Image()) : static_cast<TObject*>(&FFrame);
    }
    // EAbort when a handler changed the picture as TGIFImageWatch says, or deleted this frame or
    // gave it other pixels: the action's sizes and buffer are stale, and the frame keeps what the
    // handler gave it. The picture is looked at first: one emptied freed this frame.
    void AbortIfChanged() const {
        FImage.AbortIfChanged();
        if (FrameGone() || FFrame.PixelChanges() != FPixels) Abort();
    }

private:
    TGIFSubImage& FFrame;
    TGIFImageWatch FImage;
    std::weak_ptr<const char> FFrameLifetime;
    const uint64_t FPixels;
};

// Raises a warning through sender (a frame, one of its extensions, a list) in the course of a
// long action, watched since that action or since just before the warning. The handler may show
// a message box, close the window that holds the picture or open another file there: when it
// changed what is watched, what the action holds of it (sizes, buffers, the list being filled,
// the very sender) is stale, so the action ends there as a cancelled one does, and nothing of a
// freed picture or frame is read after.
template <class TWatch, class TSender>
void WarnWatched(const TWatch& watch, TSender& sender, const char* message) {
    sender.Warning(GIFWarningSeverity, message);
    watch.AbortIfChanged();
}
