#pragma once
// The progress report of a picture's long operation (loading, saving, copying, optimising).
#include "gif/GIFImage.h"
#include "platform/rtl/Exceptions.h"

// Reports a long operation of a picture: its start at once, and its end however it ends, with
// 100 once Finish is called and 0 when it fails. A handler that gives the picture other content
// or puts in or takes out a frame (ContentGeneration) cancels the operation at its next report, as
// one freeing it does.
class TGIFProgressRun {
public:
    TGIFProgressRun(TGIFImage& image, const char* message, bool redraw)
        : FImage(image),
          FLifetime(image.Lifetime()),
          FGeneration(image.ContentGeneration()),
          FMessage(message),
          FRedraw(redraw) {
        // A handler that cancels at the first report by raising still hears of the end.
        try {
            FImage.Progress(&FImage, gpsStarting, 0, false, FMessage);
        } catch (...) {
            if (!FLifetime.expired()) FImage.Progress(&FImage, gpsEnding, 0, FRedraw, FMessage);
            throw;
        }
    }
    TGIFProgressRun(const TGIFProgressRun&) = delete;
    TGIFProgressRun& operator=(const TGIFProgressRun&) = delete;
    ~TGIFProgressRun() {
        // A handler that freed the picture ended the run: nobody is left to tell.
        if (FFinished || FLifetime.expired()) return;
        // The operation is failing already: its own exception is the one to pass on.
        try {
            FImage.Progress(&FImage, gpsEnding, 0, FRedraw, FMessage);
        } catch (...) {
        }
    }
    void Running(int percent) {
        FImage.Progress(&FImage, gpsRunning, percent, false, FMessage);
        FImage.AbortIfChangedSince(FGeneration);
    }
    // An operation that empties the picture to fill it (a load, a copy) calls this once it has,
    // and one that adds or drops frames itself after each: only changes made after that (by a
    // handler) overtake it.
    void Overtakes() { FGeneration = FImage.ContentGeneration(); }
    void Finish() {
        FFinished = true;
        // A handler that freed the picture on the way (a warning's) cancelled the operation.
        if (FLifetime.expired()) Abort();
        FImage.Progress(&FImage, gpsEnding, 100, FRedraw, FMessage);
    }

private:
    TGIFImage& FImage;
    std::weak_ptr<const char> FLifetime;
    uint64_t FGeneration;
    const char* FMessage;
    bool FRedraw;
    bool FFinished = false;
};
