/*
 * Keeps a bitmap's pixels in a QImage inside TImpl, with width and height stored beside it, so a
 * bitmap with a zero side has a null image yet keeps its sizes. Only 24-bit bitmaps are stored
 * packed; every other pixel format is stored as 32-bit pixels, with the palette formats keeping a
 * colour table beside them. Loading, saving and reading a stream's declared size go through
 * functions registered by SetBitmapStreamFormat; without them load and save throw. Drawing through
 * Canvas() goes into the image and calls the bitmap's Changed, as the setters do.
 */
#include "platform/graphics/Bitmap.h"

#include <QImage>
#include <cstring>

#include "platform/graphics/CanvasPainter.h"
#include "platform/rtl/Exceptions.h"

namespace {

// Empty until SetBitmapStreamFormat registers them; one set serves every bitmap.
TBitmapStreamProc StreamLoad = nullptr;
TBitmapStreamProc StreamSave = nullptr;
TBitmapSizeProc StreamSize = nullptr;

// Palette formats have no storage of their own and are held as 32-bit pixels.
QImage::Format StorageOf(TPixelFormat format) {
    return format == pf24bit ? QImage::Format_BGR888 : QImage::Format_RGB32;
}

QImage WhiteImage(int width, int height, QImage::Format format) {
    QImage image(width, height, format);
    image.fill(Qt::white);
    return image;
}

}  // namespace

void SetBitmapStreamFormat(TBitmapStreamProc load, TBitmapStreamProc save,
                           TBitmapSizeProc declaredSize) {
    StreamLoad = load;
    StreamSave = save;
    StreamSize = declaredSize;
}

struct TBitmap::TImpl {
    QImage Image;  // null while either side is 0
    std::vector<uint32_t> ColorTable;
    // Kept apart from the image so that a 0 by 50 bitmap still reports a height of 50.
    int Width = 0;
    int Height = 0;
};

// The bitmap's own canvas: draws into the bitmap's current image and tells the bitmap.
class TBitmap::TBitmapCanvas : public TCanvas {
public:
    explicit TBitmapCanvas(TBitmap& bitmap) : FBitmap(bitmap) {}

protected:
    // Null while the bitmap is empty, so the canvas has no image to draw on.
    QImage* Image() override {
        QImage& image = FBitmap.FImpl->Image;
        return image.isNull() ? nullptr : &image;
    }
    void Changed() override {
        TCanvas::Changed();
        FBitmap.Changed();
    }

private:
    TBitmap& FBitmap;
};

TBitmap::TBitmap() : FImpl(std::make_unique<TImpl>()) {}

TBitmap::TBitmap(int width, int height) : TBitmap() { SetSize(width, height); }

TBitmap::~TBitmap() = default;

bool TBitmap::Empty() const { return FImpl->Image.isNull(); }
int TBitmap::Width() const { return FImpl->Width; }
int TBitmap::Height() const { return FImpl->Height; }
void TBitmap::SetWidth(int value) { SetSize(value, Height()); }
void TBitmap::SetHeight(int value) { SetSize(Width(), value); }

void TBitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // Negative sides count as zero; a call that leaves the size unchanged sends no change.
    if (width == Width() && height == Height()) return;
    Resize(width, height);
    Changed();
}

void TBitmap::Resize(int width, int height) {
    QImage& image = FImpl->Image;
    // A zero side drops the pixels but keeps both sizes.
    if (width == 0 || height == 0) {
        image = QImage();
        FImpl->Width = width;
        FImpl->Height = height;
        return;
    }
    QImage resized = WhiteImage(width, height, StorageOf(FPixelFormat));
    // Too large to hold: the bitmap stays as it was rather than claim pixels it has not got.
    if (resized.isNull()) throw EOutOfMemory(SOutOfMemory);
    FImpl->Width = width;
    FImpl->Height = height;
    // The overlap of old and new is copied row by row and the rest stays white. Example: 100 by 50
    // resized to 80 by 60 copies 80 pixels (320 bytes at 32 bits) of each of 50 rows.
    if (!image.isNull()) {
        const int w = std::min(width, image.width()), h = std::min(height, image.height());
        const size_t bytes = size_t(w) * size_t(resized.depth() / 8);
        for (int y = 0; y < h; ++y) std::memcpy(resized.scanLine(y), image.constScanLine(y), bytes);
    }
    image = std::move(resized);
}

void TBitmap::SetPixelFormat(TPixelFormat value) {
    if (value == FPixelFormat) return;
    FPixelFormat = value;
    // Only the palette formats keep a colour table.
    if (value != pf1bit && value != pf4bit && value != pf8bit) FImpl->ColorTable.clear();
    QImage& image = FImpl->Image;
    if (!image.isNull()) {
        if (value == pf1bit) {
            // Two colours: each pixel becomes black or white by its brightness, and a file holds
            // them in the usual order (black first) whichever the picture shows first.
            image = image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
            FImpl->ColorTable = {0x000000, 0xFFFFFF};
        }
        // Every format is converted to its storage form; after the mono step only black and white
        // remain.
        image = image.convertToFormat(StorageOf(value));
    }
    Changed();
}

uint8_t* TBitmap::ScanLine(int y) {
    if (y < 0 || y >= Height()) throw ERangeError(SScanLine);
    return FImpl->Image.scanLine(y);
}

const uint8_t* TBitmap::ScanLine(int y) const {
    if (y < 0 || y >= Height()) throw ERangeError(SScanLine);
    return FImpl->Image.constScanLine(y);
}

const std::vector<uint32_t>& TBitmap::ColorTable() const { return FImpl->ColorTable; }

void TBitmap::SetColorTable(std::vector<uint32_t> table) {
    FImpl->ColorTable = std::move(table);
    Changed();
}

TColor TBitmap::TransparentColor() const {
    if (FTransparentMode == tmFixed) return FTransparentColor;
    if (Empty()) return clDefault;
    // In auto mode the colour is the bottom-left pixel's with its alpha dropped, or clDefault when
    // there are no pixels.
    return FromDevice(FImpl->Image.pixel(0, Height() - 1) & 0xFFFFFF);
}

void TBitmap::SetTransparentColor(TColor value) {
    if (value == FTransparentColor) return;
    FTransparentColor = value;
    // clDefault stands for automatic mode; any other colour fixes it.
    FTransparentMode = value == clDefault ? tmAuto : tmFixed;
    Changed();
}

// Switching to fixed pins the colour in effect now, such as the bottom-left pixel's.
void TBitmap::SetTransparentMode(TTransparentMode value) {
    if (value == FTransparentMode) return;
    if (value == tmAuto)
        SetTransparentColor(clDefault);
    else
        SetTransparentColor(TransparentColor());
}

TCanvas* TBitmap::Canvas() {
    if (!FCanvas) FCanvas = std::make_unique<TBitmapCanvas>(*this);
    return FCanvas.get();
}

void TBitmap::Assign(const TPersistent* source) {
    // A null source leaves an empty bitmap with no colour table.
    if (!source) {
        *FImpl = TImpl();
        Changed();
        return;
    }
    const TBitmap* bitmap = dynamic_cast<const TBitmap*>(source);
    if (!bitmap) return TGraphic::Assign(source);
    if (bitmap == this) return;
    *FImpl = *bitmap->FImpl;
    // copy() gives this bitmap its own pixel buffer instead of one shared with the source's image.
    FImpl->Image = bitmap->FImpl->Image.copy();
    FPixelFormat = bitmap->FPixelFormat;
    FTransparentColor = bitmap->FTransparentColor;
    FTransparentMode = bitmap->FTransparentMode;
    TGraphic::SetTransparent(bitmap->Transparent());
    Changed();
}

void TBitmap::LoadFromStream(TStream& stream) {
    if (!StreamLoad) throw EInvalidGraphic(SInvalidBitmap);
    StreamLoad(*this, stream);
}

std::optional<TSize> TBitmap::DeclaredSize(TStream& stream) {
    return StreamSize ? StreamSize(stream) : std::nullopt;
}

void TBitmap::SaveToStream(TStream& stream) {
    if (!StreamSave) throw EInvalidGraphicOperation("No file format to save a bitmap in");
    StreamSave(*this, stream);
}

QImage& TBitmap::Image() { return FImpl->Image; }
const QImage& TBitmap::Image() const { return FImpl->Image; }

// A packed 24-bit source keeps pf24bit, any other becomes pf32bit; the colour table is dropped and
// a null image leaves a 0 by 0 bitmap.
void TBitmap::SetImage(const QImage& image) {
    const bool packed =
        image.format() == QImage::Format_BGR888 || image.format() == QImage::Format_RGB888;
    FPixelFormat = packed ? pf24bit : pf32bit;
    FImpl->ColorTable.clear();
    FImpl->Image = image.isNull() ? QImage() : image.convertToFormat(StorageOf(FPixelFormat));
    FImpl->Width = FImpl->Image.width();
    FImpl->Height = FImpl->Image.height();
    Changed();
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) {
    if (Empty()) return;
    // The whole image goes into rect with the canvas's copy mode and the bitmap's transparency
    // settings.
    canvas.BlitImage(rect, FImpl->Image, Rect(0, 0, Width(), Height()),
                     CopyModeRop(canvas.CopyMode()), Transparent(), TransparentColor());
}
