// The GIF reader: a picture that reads draws its first frame into a small bitmap, saves, reads
// back with as many frames of pixels, every extension, the same screen and the same pixels in the
// same colours (drawn the same), and saves to the same bytes again. A frame without pixels is
// written as its extensions alone, which read back with the frame after them: the number of
// frames may shrink, nothing they hold may.
#include <utility>
#include <vector>

#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzSupport.h"
#include "gif/GIFImage.h"
#include "gif/GIFSubImage.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

namespace {

// Drawing and saving a picture near the reader's size limit takes seconds, which a fuzzing run
// cannot spend on every input: larger pictures are only read.
constexpr int64_t kDrawnPixels = int64_t(1) << 22;
// The picture read back is drawn again only when small: its pixels and colours are compared in
// any case, and a second rendering near the limit costs seconds under the sanitizers.
constexpr int64_t kDrawnAgainPixels = int64_t(1) << 18;

int64_t FramePixels(TGIFImage& image) {
    int64_t pixels = 0;
    for (int i = 0; i < image.Images().Count(); ++i)
        pixels +=
            int64_t(image.Images().SubImages(i)->Width()) * image.Images().SubImages(i)->Height();
    return pixels;
}

// Frames with pixels, and extensions of all frames.
std::pair<int, int> Contents(TGIFImage& image) {
    int frames = 0, extensions = 0;
    for (int i = 0; i < image.Images().Count(); ++i) {
        TGIFSubImage& frame = *image.Images().SubImages(i);
        frames += frame.Empty() ? 0 : 1;
        extensions += frame.Extensions().Count();
    }
    return {frames, extensions};
}

// The frames with pixels, one by one: the same place, the same indices, and the same colour
// each index takes from the frame's table (or no table for both: the index is drawn as it is).
bool SamePixels(TGIFImage& a, TGIFImage& b) {
    const auto next = [](TGIFImage& image, int& i) -> TGIFSubImage* {
        for (; i < image.Images().Count(); ++i)
            if (!image.Images().SubImages(i)->Empty()) return image.Images().SubImages(i++);
        return nullptr;
    };
    int ia = 0, ib = 0;
    while (true) {
        TGIFSubImage* fa = next(a, ia);
        TGIFSubImage* fb = next(b, ib);
        if (!fa || !fb) return !fa && !fb;
        if (fa->Left() != fb->Left() || fa->Top() != fb->Top() || fa->Width() != fb->Width() ||
            fa->Height() != fb->Height())
            return false;
        TGIFColorMap& ma = fa->ActiveColorMap();
        TGIFColorMap& mb = fb->ActiveColorMap();
        const uint8_t* pa = fa->Data();
        const uint8_t* pb = fb->Data();
        for (int64_t p = 0; p < fa->DataSize(); ++p) {
            const int index = pa[p];
            if (pb[p] != index || (index < ma.Count()) != (index < mb.Count())) return false;
            if (index < ma.Count() && !(ma.Entry(index) == mb.Entry(index))) return false;
        }
    }
}

std::vector<TColor> Drawn(TGIFImage& image) {
    TBitmap surface(32, 32);
    surface.Canvas()->StretchDraw(TRect{0, 0, 32, 32}, &image);
    std::vector<TColor> pixels;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) pixels.push_back(surface.Canvas()->Pixel(x, y));
    return pixels;
}

std::string Save(TGIFImage& image) {
    TMemoryStream out;
    image.SaveToStream(out);
    return StreamBytes(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return RunFuzzInput([&] {
        TGIFImage image;
        image.SetDrawOptions(0);  // one still frame, drawn here and now: no painter thread
        TMemoryStream in;
        FillStream(in, data, size);
        image.LoadFromStream(in);
        if (FramePixels(image) > kDrawnPixels) return;
        // A stream whose blocks the reader warned away may leave no frame; a picture without a
        // frame has no version and the writer refuses it by design.
        if (image.Images().Count() == 0) return;
        const std::vector<TColor> drawn = Drawn(image);
        const std::string saved = MustAccept("the GIF writer", [&] { return Save(image); });
        TGIFImage again;
        again.SetDrawOptions(0);
        MustAccept("the GIF reader", [&] {
            TMemoryStream back;
            FillStream(back, saved.data(), saved.size());
            again.LoadFromStream(back);
            return 0;
        });
        FuzzCheck(Contents(again) == Contents(image),
                  "the GIF read back has another number of frames or extensions");
        FuzzCheck(again.Width() == image.Width() && again.Height() == image.Height(),
                  "the GIF read back has another screen size");
        FuzzCheck(SamePixels(image, again), "the GIF read back shows other pixels");
        // A frame without pixels goes with the frame after it: the first frame drawn is the same
        // one when the number of frames is.
        if (again.Images().Count() == image.Images().Count() &&
            FramePixels(image) <= kDrawnAgainPixels)
            FuzzCheck(Drawn(again) == drawn, "the GIF read back draws other pixels");
        FuzzCheck(Save(again) == saved, "the GIF read back saves other bytes");
    });
}
