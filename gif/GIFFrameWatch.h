#pragma once
// What the handlers a frame's long action calls in its course (a progress report, a warning) did
// to the frame and its picture.
#include <cstdint>
#include <memory>

#include "gif/GIFImage.h"
#include "gif/GIFSubImage.h"
#include "platform/rtl/Exceptions.h"

class TGIFFrameWatch {
public:
    explicit TGIFFrameWatch(TGIFSubImage& frame)
        : FFrame(frame),
          FImage(frame.Image()),
          FFrameLifetime(frame.Lifetime()),
          FImageLifetime(FImage ? FImage->Lifetime() : std::weak_ptr<const char>()),
          FGeneration(FImage ? FImage->ContentGeneration() : 0),
          FPixels(frame.PixelChanges()) {}

    TGIFImage* Image() const { return FImage; }
    // Nobody is left to tell of the action: the picture was freed (or there never was one).
    bool ImageGone() const { return !FImage || FImageLifetime.expired(); }
    bool FrameGone() const { return FFrameLifetime.expired(); }
    // Who a report names: the frame while it lives; once a handler deleted it, the picture, so
    // that a handler looking at the sender never reads a freed frame.
    TObject* Sender() const {
        return FrameGone() ? static_cast<TObject*>(FImage) : static_cast<TObject*>(&FFrame);
    }
    // EAbort when a handler freed the picture, gave it other content or put in or took out a
    // frame, or gave this frame other pixels: the action's sizes and buffer are stale, and the
    // frame keeps what the handler gave it. The picture is looked at first: one emptied freed
    // this frame.
    void AbortIfChanged() const {
        if (FImage) {
            if (FImageLifetime.expired()) Abort();
            FImage->AbortIfChangedSince(FGeneration);
        }
        if (FrameGone() || FFrame.PixelChanges() != FPixels) Abort();
    }

private:
    TGIFSubImage& FFrame;
    TGIFImage* FImage;
    std::weak_ptr<const char> FFrameLifetime;
    std::weak_ptr<const char> FImageLifetime;
    const uint64_t FGeneration;
    const uint64_t FPixels;
};
