#include "gif/GIFImage.h"

#include <algorithm>
#include <exception>

#include "gif/GIFLimits.h"
#include "gif/GIFPainter.h"
#include "gif/GIFProgressRun.h"
#include "gif/GIFScreenSize.h"
#include "gif/GIFSubImage.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/Streams.h"

TGIFImage::TGIFImage() : FImages(this), FHeader(this) { Clear(); }

TGIFImage::~TGIFImage() {
    PaintStop();
    FImages.Clear();
}

void TGIFImage::Clear() {
    ++FClears;
    PaintStop();
    FImages.Clear();
    FHeader.ColorMap().Clear();
    FHeader.LogicalScreenDescriptor().ScreenWidth = 0;
    FHeader.LogicalScreenDescriptor().ScreenHeight = 0;
    FHeader.Prepare();
    FPalette.clear();
}

void TGIFImage::SetWidth(int value) {
    for (int i = 0; i < FImages.Count(); ++i) {
        const TGIFSubImage* frame = FImages.SubImages(i);
        if (value < frame->Left() + frame->Width()) throw GIFException(sImageWidthTooSmall);
    }
    const uint16_t width = GIFField(value, "width");
    CheckGIFScreenSize(width, Height());
    FHeader.LogicalScreenDescriptor().ScreenWidth = width;
    FreeBitmap();
    Changed();
}

void TGIFImage::SetHeight(int value) {
    for (int i = 0; i < FImages.Count(); ++i) {
        const TGIFSubImage* frame = FImages.SubImages(i);
        if (value < frame->Top() + frame->Height()) throw GIFException(sImageHeightTooSmall);
    }
    const uint16_t height = GIFField(value, "height");
    CheckGIFScreenSize(Width(), height);
    FHeader.LogicalScreenDescriptor().ScreenHeight = height;
    FreeBitmap();
    Changed();
}

void TGIFImage::FixScreenSize() {
    TLogicalScreenDescriptor& screen = FHeader.LogicalScreenDescriptor();
    int w = screen.ScreenWidth, h = screen.ScreenHeight;
    for (int i = 0; i < FImages.Count(); ++i) {
        const TGIFSubImage* frame = FImages.SubImages(i);
        w = std::max(w, frame->Left() + frame->Width());
        h = std::max(h, frame->Top() + frame->Height());
    }
    // The screen size is a 16-bit field.
    screen.ScreenWidth = uint16_t(std::min(w, 0xFFFF));
    screen.ScreenHeight = uint16_t(std::min(h, 0xFFFF));
}

void TGIFImage::CheckScreenHolds(int64_t right, int64_t bottom) const {
    // The screen size is a 16-bit field: it grows as far as it can hold.
    const TLogicalScreenDescriptor& screen = FHeader.LogicalScreenDescriptor();
    CheckGIFScreenSize(std::max<int64_t>(screen.ScreenWidth, std::min<int64_t>(right, 0xFFFF)),
                       std::max<int64_t>(screen.ScreenHeight, std::min<int64_t>(bottom, 0xFFFF)));
}

int TGIFImage::BitsPerPixel() const {
    int bits = FHeader.BitsPerPixel();
    for (int i = 0; i < FImages.Count(); ++i)
        bits = std::max(bits, FImages.SubImages(i)->BitsPerPixel());
    return bits;
}

TGIFVersion TGIFImage::Version() const {
    if (FImages.Count() == 0) return GIFVersionUnknown;
    TGIFVersion version = FHeader.GetVersion();
    for (int i = 0; i < FImages.Count() && version != GIFVersion89a; ++i)
        version = std::max(version, FImages.SubImages(i)->GetVersion());
    return version;
}

int TGIFImage::Add(std::unique_ptr<TGIFSubImage> frame) {
    if (!frame) throw GIFException(sUnsupportedObject);
    // A frame made elsewhere (a copy of another picture's) may lie beyond the screen, where it
    // would not be drawn: the screen grows to hold it, as for a frame sized in this picture.
    CheckScreenHolds(frame->Left() + frame->Width(), frame->Top() + frame->Height());
    const int index = FImages.Add(std::move(frame));
    FixScreenSize();
    FreeBitmap();
    Changed();
    return index;
}

void TGIFImage::PaletteChanged() {
    for (int i = 0; i < FImages.Count(); ++i) FImages.SubImages(i)->FreeBitmap();
    // The draw's painter paints on the bitmap: it stops before the bitmap goes. The owner
    // draws again, which starts a painter in the new colours. Told last: its handler may free
    // the picture.
    if (FBitmap) {
        FreeBitmap();
        Changed();
    }
}

namespace {

// Puts a stream back where it was unless Keep is called.
class TStreamPositionRestore {
public:
    explicit TStreamPositionRestore(TStream& stream) : FStream(stream), FStart(stream.Position()) {}
    TStreamPositionRestore(const TStreamPositionRestore&) = delete;
    TStreamPositionRestore& operator=(const TStreamPositionRestore&) = delete;
    ~TStreamPositionRestore() {
        if (!FKept) FStream.SetPosition(FStart);
    }
    int64_t Start() const { return FStart; }
    void Keep() { FKept = true; }

private:
    TStream& FStream;
    int64_t FStart;
    bool FKept = false;
};

// Lends a source picture's handlers to its copy while the copy runs.
class TBorrowedHandlers {
public:
    TBorrowedHandlers(TGIFImage& copy, const TGIFImage& source)
        : FCopy(copy), FLifetime(copy.Lifetime()) {
        FCopy.OnWarning = source.OnWarning;
        FCopy.OnProgress = source.OnProgress;
    }
    TBorrowedHandlers(const TBorrowedHandlers&) = delete;
    TBorrowedHandlers& operator=(const TBorrowedHandlers&) = delete;
    ~TBorrowedHandlers() {
        // A handler freed the copy.
        if (FLifetime.expired()) return;
        FCopy.OnWarning = nullptr;
        FCopy.OnProgress = nullptr;
    }

private:
    TGIFImage& FCopy;
    std::weak_ptr<const char> FLifetime;
};

// Tells the picture's owner of a change (tell, the picture's Changed) when a load or a copy ends
// by an exception after it changed the picture: failed, cancelled, or raised at by its end
// report's handler, it has still emptied the picture or filled it in part or whole, and an owner
// not told would go on showing what it held before. One that ends well tells as it ends. A
// picture a handler freed has nobody to tell, and the action's own exception is the one passed on.
template <class Tell>
class TChangeToldOnFailure {
public:
    TChangeToldOnFailure(const TGIFImage& image, Tell tell)
        : FImage(image),
          FLifetime(image.Lifetime()),
          FGeneration(image.ContentGeneration()),
          FExceptions(std::uncaught_exceptions()),
          FTell(std::move(tell)) {}
    TChangeToldOnFailure(const TChangeToldOnFailure&) = delete;
    TChangeToldOnFailure& operator=(const TChangeToldOnFailure&) = delete;
    ~TChangeToldOnFailure() {
        if (std::uncaught_exceptions() <= FExceptions || FLifetime.expired() ||
            FImage.ContentGeneration() == FGeneration)
            return;
        try {
            FTell();
        } catch (...) {
        }
    }

private:
    const TGIFImage& FImage;
    std::weak_ptr<const char> FLifetime;
    uint64_t FGeneration;
    int FExceptions;
    Tell FTell;
};

}  // namespace

void TGIFImage::Assign(const TGIFImage& source) {
    if (&source == this) return;
    const TChangeToldOnFailure told(*this, [this] { Changed(); });
    Clear();
    FThreadPriority = source.FThreadPriority;
    FDrawBackgroundColor = source.FDrawBackgroundColor;
    FDrawOptions = source.FDrawOptions;
    FColorReduction = source.FColorReduction;
    FDitherMode = source.FDitherMode;
    FForceFrame = source.FForceFrame;
    OnStartPaint = source.OnStartPaint;
    OnPaint = source.OnPaint;
    OnEndPaint = source.OnEndPaint;
    OnAfterPaint = source.OnAfterPaint;
    OnLoop = source.OnLoop;
    {
        // The copy reports through the source's handlers while it runs, and keeps none
        // afterwards.
        TBorrowedHandlers handlers(*this, source);
        // The source's handlers were written for the source, and may free it (its window
        // closed) or give it other content (another file opened there): the copy then reads
        // none of it again, ending as a cancelled one does.
        const std::weak_ptr<const char> sourceLifetime = source.Lifetime();
        const uint64_t sourceGeneration = source.ContentGeneration();
        const auto sourceLeft = [&] {
            if (sourceLifetime.expired()) Abort();
            source.AbortIfChangedSince(sourceGeneration);
        };
        TGIFProgressRun progress(*this, sProgressCopying, false);
        sourceLeft();
        progress.Overtakes();
        FHeader.Assign(source.FHeader);
        const int count = source.FImages.Count();
        for (int i = 0; i < count; ++i) {
            auto frame = std::make_unique<TGIFSubImage>(this);
            frame->Assign(*source.FImages.SubImages(i));
            FImages.Add(std::move(frame));
            progress.Overtakes();  // the copy's own frame
            progress.Running(MulDiv(i + 1, 100, count));
            sourceLeft();
        }
        FixScreenSize();
        progress.Finish();
    }
    Changed();
}

void TGIFImage::LoadFromStream(TStream& stream) {
    const TChangeToldOnFailure told(*this, [this] { Changed(); });
    TGIFProgressRun progress(*this, sProgressLoading, true);
    TStreamPositionRestore restore(stream);
    try {
        Clear();
        progress.Overtakes();
        FHeader.LoadFromStream(stream);
        FImages.LoadFromStream(stream, this);
        FixScreenSize();
        TGIFTrailer trailer(this);
        trailer.LoadFromStream(stream);
    } catch (GIFException& e) {
        e.SetOffset(stream.Position() - restore.Start());
        throw;
    }
    restore.Keep();
    progress.Finish();
    Changed();
}

std::optional<TSize> TGIFImage::DeclaredSize(TStream& stream) { return ReadGIFScreenSize(stream); }

void TGIFImage::SaveToStream(TStream& stream) {
    TGIFProgressRun progress(*this, sProgressSaving, true);
    FHeader.SaveToStream(stream);  // raises for a picture without frames
    const int count = FImages.Count();
    for (int i = 0; i < count; ++i) {
        FImages.SubImages(i)->SaveToStream(stream);
        progress.Running(MulDiv(i + 1, 100, count));
    }
    TGIFTrailer trailer(this);
    trailer.SaveToStream(stream);
    progress.Finish();
}

void TGIFImage::LoadFromFile(const std::string& fileName) {
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}

void TGIFImage::SaveToFile(const std::string& fileName) {
    TMemoryStream memory;
    SaveToStream(memory);
    TFileStream file(fileName, fmCreate);
    memory.SaveToStream(file);
    file.Flush();
}

void TGIFImage::ReportWarning(TObject* sender, int severity, const std::string& message) {
    if (OnWarning) OnWarning(sender, severity, message);
}

void TGIFImage::Progress(TObject* sender, TGIFProgressStage stage, int percent, bool redraw,
                         const std::string& message) {
    if (!OnProgress) return;
    const std::weak_ptr<const char> lifetime = FLifetime;
    // A copy is called: a handler freeing the picture frees the event with it.
    const TGIFProgressEvent handler = OnProgress;
    handler(sender, stage, percent, redraw, message);
    if (lifetime.expired()) Abort();
}

void TGIFImage::AbortIfChangedSince(uint64_t generation) const {
    if (ContentGeneration() != generation) Abort();
}
