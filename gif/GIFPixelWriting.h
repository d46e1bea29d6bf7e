#pragma once
// The span in which a frame's pixels are written (read from a file, converted from a bitmap).
#include <memory>

#include "gif/GIFFrameWatch.h"
#include "gif/GIFSubImage.h"

// Frees the frame's rendering when the writing of its pixels ends, however it ends (done,
// failed, cancelled). A handler the writing calls (a progress report, a warning) may draw the
// frame half written; that rendering would otherwise be kept and shown in place of the pixels
// written after it. A frame a handler deleted is not touched.
class TGIFPixelWriting {
public:
    explicit TGIFPixelWriting(TGIFSubImage& frame)
        : FFrame(frame), FLifetime(frame.Lifetime()), FImage(frame.Image()) {}
    TGIFPixelWriting(const TGIFPixelWriting&) = delete;
    TGIFPixelWriting& operator=(const TGIFPixelWriting&) = delete;
    // The picture's bitmap composed from the frame goes too, unless a handler freed the
    // picture.
    ~TGIFPixelWriting() {
        if (FLifetime.expired()) return;
        if (FImage.Gone())
            FFrame.FreeBitmap();
        else
            FFrame.DrawingChanged();
    }

private:
    TGIFSubImage& FFrame;
    std::weak_ptr<const char> FLifetime;
    TGIFImageWatch FImage;
};
