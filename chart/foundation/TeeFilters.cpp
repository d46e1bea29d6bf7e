/*
 * Pixel filters over the 3-byte pixels of a bitmap's scan lines (inversion, gray scale, mosaic,
 * brightness, contrast, gamma, flips, colour and hue/luminance/saturation shifts, and a bevel),
 * plus the weights of three convolution kernels. Every ApplyToRect first calls the base filter's
 * ApplyToRect, then returns early when ScanLines() is empty, and otherwise rewrites only the
 * pixels within Rect, whose Right and Bottom are inclusive. Two local helpers walk the rectangle:
 * one maps each channel byte through a function, the other hands each pixel's blue, green and red
 * bytes to a function by reference. Each filter's GetCaption returns its library text.
 */
#include "chart/foundation/TeeFilters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "chart/foundation/LibraryTexts.h"
#include "platform/classes/PropInfo.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/RtlMath.h"

namespace {

// Sums such as a channel plus an int64 shift land here: anything below 0 becomes 0 and anything
// above 255 becomes 255, so 300 gives 255 and -40 gives 0.
uint8_t Clamp255(int64_t v) { return uint8_t(std::clamp<int64_t>(v, 0, 255)); }

// Calls op on every channel byte of Rect.
template <class Op>
void ForEachChannel(TScanLines& lines, const TRect& Rect, Op op) {
    for (int y = Rect.Top; y <= Rect.Bottom; ++y) {
        // A row holds 3 bytes per pixel, so Left 2 starts at byte 6.
        uint8_t* p = lines[size_t(y)] + Rect.Left * 3;
        // end is one past the last byte of column Right, so Right 4 stops before byte 15.
        uint8_t* end = lines[size_t(y)] + (Rect.Right + 1) * 3;
        for (; p < end; ++p) *p = op(*p);
    }
}

// Calls op(blue, green, red) on every pixel of Rect.
template <class Op>
void ForEachPixel(TScanLines& lines, const TRect& Rect, Op op) {
    for (int y = Rect.Top; y <= Rect.Bottom; ++y) {
        uint8_t* p = lines[size_t(y)] + Rect.Left * 3;
        // The bytes p[0], p[1] and p[2] are passed in blue, green, red order.
        for (int x = Rect.Left; x <= Rect.Right; ++x, p += 3) op(p[0], p[1], p[2]);
    }
}

}  // namespace

// --- Invert and gray scale ------------------------------------------------------------------

void TInvertFilter::ApplyToRect(TBitmap& Bitmap, const TRect& Rect) {
    // The base call comes first, and ScanLines is read only after it.
    TTeeFilter::ApplyToRect(Bitmap, Rect);
    if (ScanLines().empty()) return;
    // Each byte becomes its complement: 0 gives 255 and 200 gives 55.
    ForEachChannel(ScanLines(), Rect, [](uint8_t v) { return uint8_t(255 - v); });
}

std::string TInvertFilter::GetCaption() const { return TxtInvert; }

void TGrayScaleFilter::Publish(TPublisher<TGrayScaleFilter>& p) {
    static const TEnumInfo names{"gmSimple", "gmEye", "gmEye2"};
    p.Enumeration("Method", names, &TGrayScaleFilter::Method, &TGrayScaleFilter::SetMethod)
        .Default(gmSimple);
}

void TGrayScaleFilter::ApplyToRect(TBitmap& Bitmap, const TRect& Rect) {
    TTeeFilter::ApplyToRect(Bitmap, Rect);
    if (ScanLines().empty()) return;
    const TGrayMethod method = FMethod;
    ForEachPixel(ScanLines(), Rect, [method](uint8_t& b, uint8_t& g, uint8_t& r) {
        int grey;
        switch (method) {
            case gmEye:
                grey = int(Round(0.3L * r + 0.59L * g + 0.11L * b));
                break;
            case gmEye2:
                // The weights 11, 16 and 5 sum to 32, so the shift by 5 divides by 32: white gives
                // (255 * 32) >> 5 = 255.
                grey = (11 * r + 16 * g + 5 * b) >> 5;
                break;
            default:
                // Any other method value falls to the plain mean; r, g and b promote to int, so
                // the sum 765 cannot overflow.
                grey = (r + g + b) / 3;
                break;
        }
        // All three channels take the same value; Clamp255 bounds the rounded gmEye result.
        b = g = r = Clamp255(grey);
    });
}

std::string TGrayScaleFilter::GetCaption() const { return TxtGrayScale; }

// --- Amount filters -------------------------------------------------------------------------

void TAmountFilter::Publish(TPublisher<TAmountFilter>& p) {
    // The default depends on the filter, so the amount is always written.
    p.Integer("Amount", &TAmountFilter::Amount, &TAmountFilter::SetAmount).NoDefault();
    p.Boolean("Percent", &TAmountFilter::Percent, &TAmountFilter::SetPercent).Default(true);
}

void TMosaicFilter::ApplyToRect(TBitmap& Bitmap, const TRect& Rect) {
    TTeeFilter::ApplyToRect(Bitmap, Rect);
    const int size = Amount();
    // An amount below 1 would never advance the cell loops, so the method returns with nothing
    // changed.
    if (ScanLines().empty() || size < 1) return;
    TScanLines& lines = ScanLines();
    // In 64 bits: a cell of any size (a file may hold billions) ends the walk at the edge.
    for (int64_t top = Rect.Top; top <= Rect.Bottom; top += size) {
        // Cells at the right and bottom edges are cut at Rect: with size 3 and columns 0..7, the
        // cells span 0..2, 3..5 and 6..7.
        const int bottom = int(std::min<int64_t>(top + size - 1, Rect.Bottom));
        for (int64_t left = Rect.Left; left <= Rect.Right; left += size) {
            const int right = int(std::min<int64_t>(left + size - 1, Rect.Right));
            const TRect cell{int(left), int(top), right, bottom};
            int64_t sum[3] = {0, 0, 0};
            ForEachPixel(lines, cell, [&sum](uint8_t& b, uint8_t& g, uint8_t& r) {
                sum[0] += b;
                sum[1] += g;
                sum[2] += r;
            });
            // The divisor is the cell's pixel count, for example 6 for a 2 x 3 edge cell; each sum
            // is multiplied by its reciprocal and rounded.
            const float reciprocal = 1.0f / float((right - left + 1) * (bottom - top + 1));
            uint8_t mean[3];
            for (int c = 0; c < 3; ++c) mean[c] = Clamp255(Round((long double)sum[c] * reciprocal));
            // The second pass writes the mean to every pixel of the cell, but only after the first
            // pass has read them all.
            ForEachPixel(lines, cell, [&mean](uint8_t& b, uint8_t& g, uint8_t& r) {
                b = mean[0];
                g = mean[1];
                r = mean[2];
            });
        }
    }
}

std::string TMosaicFilter::GetCaption() const { return TxtMosaic; }

void TBrightnessFilter::ApplyToRect(TBitmap& Bitmap, const TRect& Rect) {
    TTeeFilter::ApplyToRect(Bitmap, Rect);
    if (ScanLines().empty() || Amount() == 0) return;
    // In percent mode, Amount is a share of 255: Amount 20 gives a = 0.2 and a step of Round(51) =
    // 51. Otherwise Amount is the step itself, so 300 is clamped to 255.
    const float a = Percent() ? float(Amount() * 0.01f) : float(Amount());
    // A step past a channel's whole range does what that range does: any amount a file holds
    // stays within the integers.
    const int step = int(std::clamp<int64_t>(Percent() ? Round(a * 255.0f) : Amount(), -255, 255));
    // The same step is added to every channel byte, and each result is clamped to 0..255.
    ForEachChannel(ScanLines(), Rect, [step](uint8_t v) { return Clamp255(v + step); });
}

std::string TBrightnessFilter::GetCaption() const { return TxtBrightness; }

void TContrastFilter::ApplyToRect(TBitmap& Bitmap, const TRect& Rect) {
    TTeeFilter::ApplyToRect(Bitmap, Rect);
    if (ScanLines().empty()) return;
    std::array<uint8_t, 256> table;
    // c is used only in percent mode.
    const float c = float(Amount() * 0.01f);
    for (int v = 0; v < 256; ++v) {
        // In percent mode the factor grows with the value: Amount 50 and v 200 give a factor of
        // Round(100) = 100, and 200 + 100 * 72 / 256 = 228. Otherwise the factor is Amount for
        // every v.
        const int64_t factor = Percent() ? Round(v * c) : Amount();
        // Values below 128 move down and values above 128 move up. Integer division truncates
        // towards zero, so v 0 with factor 100 gives 0 + (-12800 / 256) = -50, which is clamped to
        // 0.
        table[size_t(v)] = Clamp255(v + (factor * (v - 128)) / 256);
    }
    // The 256-entry table is built once, and then each byte is simply looked up.
    ForEachChannel(ScanLines(), Rect, [&table](uint8_t v) { return table[v]; });
}

std::string TContrastFilter::GetCaption() const { return TxtContrast; }

void TGammaCorrectionFilter::ApplyToRect(TBitmap& Bitmap, const TRect& Rect) {
    TTeeFilter::ApplyToRect(Bitmap, Rect);
    if (ScanLines().empty()) return;
    // The sign of Amount is ignored, and g is at least 0.001 so 1 / g stays finite; Amount 0 gives
    // an exponent of 1000, which maps almost every value to 0.
    const double g = std::max(std::abs(double(Amount())) * 0.01, 0.001);
    std::array<uint8_t, 256> table;
    table[0] = 0;
    // Amount 200 gives g = 2, so i 64 maps to 255 * (64 / 255)^0.5 ≈ 127.8, rounded to 128; i 255
    // always maps to 255.
    for (int i = 1; i < 256; ++i)
        table[size_t(i)] = Clamp255(Round(255 * std::pow(i / 255.0, 1 / g)));
    ForEachChannel(ScanLines(), Rect, [&table](uint8_t v) { return table[v]; });
}

std::string TGammaCorrectionFilter::GetCaption() const { return TxtGammaCorrection; }

// --- Row and column exchanges ---------------------------------------------------------------

void TFlipFilter::ApplyToRect(TBitmap& Bitmap, const TRect& Rect) {
    TTeeFilter::ApplyToRect(Bitmap, Rect);
    if (ScanLines().empty()) return;
    // bytes covers Left..Right inclusive, at 3 bytes per pixel.
    const size_t bytes = size_t(Rect.Right - Rect.Left + 1) * 3;
    // Row segments are swapped from both ends inward until they meet. With an odd height the
    // middle row stays put, and a one-row Rect does nothing.
    for (int top = Rect.Top, bottom = Rect.Bottom; top < bottom; ++top, --bottom)
        std::swap_ranges(ScanLines()[size_t(top)] + Rect.Left * 3,
                         ScanLines()[size_t(top)] + Rect.Left * 3 + bytes,
                         ScanLines()[size_t(bottom)] + Rect.Left * 3);
}

std::string TFlipFilter::GetCaption() const { return TxtFlip; }

void TReverseFilter::ApplyToRect(TBitmap& Bitmap, const TRect& Rect) {
    TTeeFilter::ApplyToRect(Bitmap, Rect);
    if (ScanLines().empty()) return;
    for (int y = Rect.Top; y <= Rect.Bottom; ++y) {
        uint8_t* row = ScanLines()[size_t(y)];
        // Within each row, pixels are swapped as 3-byte groups from both ends inward, so the
        // channel order inside each pixel is kept.
        for (int left = Rect.Left, right = Rect.Right; left < right; ++left, --right)
            std::swap_ranges(row + left * 3, row + left * 3 + 3, row + right * 3);
    }
}

std::string TReverseFilter::GetCaption() const { return TxtReverse; }

// --- Colour shifts --------------------------------------------------------------------------

void TColorFilter::Publish(TPublisher<TColorFilter>& p) {
    p.Integer("Red", &TColorFilter::Red, &TColorFilter::SetRed).Default(0);
    p.Integer("Green", &TColorFilter::Green, &TColorFilter::SetGreen).Default(0);
    p.Integer("Blue", &TColorFilter::Blue, &TColorFilter::SetBlue).Default(0);
}

void TColorFilter::ApplyToRect(TBitmap& Bitmap, const TRect& Rect) {
    TTeeFilter::ApplyToRect(Bitmap, Rect);
    // When all three shifts are zero the bitmap would not change, so the method returns.
    if (ScanLines().empty() || (FRed == 0 && FGreen == 0 && FBlue == 0)) return;
    const int64_t red = FRed, green = FGreen, blue = FBlue;  // any amount, without overflow
    ForEachPixel(ScanLines(), Rect, [=](uint8_t& b, uint8_t& g, uint8_t& r) {
        b = Clamp255(b + blue);
        g = Clamp255(g + green);
        r = Clamp255(r + red);
    });
}

std::string TColorFilter::GetCaption() const { return TxtColor; }

void THueLumSatFilter::Publish(TPublisher<THueLumSatFilter>& p) {
    p.Integer("Hue", &THueLumSatFilter::Hue, &THueLumSatFilter::SetHue).Default(0);
    p.Integer("Luminance", &THueLumSatFilter::Luminance, &THueLumSatFilter::SetLuminance)
        .Default(0);
    p.Integer("Saturation", &THueLumSatFilter::Saturation, &THueLumSatFilter::SetSaturation)
        .Default(0);
}

void THueLumSatFilter::ApplyToRect(TBitmap& Bitmap, const TRect& Rect) {
    TTeeFilter::ApplyToRect(Bitmap, Rect);
    if (ScanLines().empty() || (FHue == 0 && FLuminance == 0 && FSaturation == 0)) return;
    const int dh = FHue, dl = FLuminance, ds = FSaturation;
    ForEachPixel(ScanLines(), Rect, [=](uint8_t& b, uint8_t& g, uint8_t& r) {
        int h, l, s;
        // The channels are joined into a colour for the conversion and split back out after the
        // shifts. The hue is wrapped by a double modulo because C++ % keeps the sign: h 230 + 20
        // gives 10, while h 230 - 250 gives -20 % 240 = -20, then (-20 + 240) % 240 = 220.
        ColorToHueLumSat(RGB(r, g, b), h, l, s);
        // The hue is an angle round the colour wheel (240 a whole turn): a shift turns it round
        // the wheel, where a clamp would stop every hue shifted past red at red.
        if (dh != 0) h = int(((int64_t(h) + dh) % 240 + 240) % 240);
        // Luminance and saturation are clamped to 0..255 instead of wrapped, and are widened to
        // int64 so that a large shift cannot overflow.
        if (dl != 0) l = int(std::clamp<int64_t>(int64_t(l) + dl, 0, 255));
        if (ds != 0) s = int(std::clamp<int64_t>(int64_t(s) + ds, 0, 255));
        const TColor c = HueLumSatToColor(h, l, s);
        b = GetBValue(c);
        g = GetGValue(c);
        r = GetRValue(c);
    });
}

std::string THueLumSatFilter::GetCaption() const { return TxtHueLumSat; }

// --- Kernels --------------------------------------------------------------------------------

TSharpenFilter::TSharpenFilter(TCollection* collection) : TConvolveFilter(collection) {
    // Every other weight is -1/8 and the middle one of the nine is 2, so the weights sum to 8 *
    // (-1/8) + 2 = 1.
    std::fill(std::begin(FWeights), std::end(FWeights), -1.0f / 8);
    FWeights[4] = 2;
}

std::string TSharpenFilter::GetCaption() const { return TxtSharpen; }

TEmbossFilter::TEmbossFilter(TCollection* collection) : TConvolveFilter(collection) {
    // The nine weights are copied into FWeights in the order listed.
    const float weights[9] = {0, -1, 0, -1, 1, 1, 0, -1, 0};
    std::copy(std::begin(weights), std::end(weights), FWeights);
}

std::string TEmbossFilter::GetCaption() const { return TxtEmboss; }

TSoftenFilter::TSoftenFilter(TCollection* collection) : TConvolveFilter(collection) {
    // Only four of the nine weights are 1 (indexes 4, 5, 7 and 8); the rest are 0.
    const float weights[9] = {0, 0, 0, 0, 1, 1, 0, 1, 1};
    std::copy(std::begin(weights), std::end(weights), FWeights);
}

std::string TSoftenFilter::GetCaption() const { return TxtAntialias; }

// --- Bevel ----------------------------------------------------------------------------------

void TBevelFilter::Publish(TPublisher<TBevelFilter>& p) {
    p.Integer("Bright", &TBevelFilter::Bright, &TBevelFilter::SetBright).Default(64);
    p.Integer("Size", &TBevelFilter::Size, &TBevelFilter::SetSize).Default(15);
}

void TBevelFilter::ApplyToRect(TBitmap& Bitmap, const TRect& Rect) {
    TTeeFilter::ApplyToRect(Bitmap, Rect);
    if (ScanLines().empty()) return;
    TScanLines& lines = ScanLines();
    const int64_t bright = FBright;  // any amount, without overflow
    // shade adds delta to all three channels of one pixel, clamping each to 0..255.
    auto shade = [&lines](int x, int y, int64_t delta) {
        uint8_t* p = lines[size_t(y)] + x * 3;
        for (int c = 0; c < 3; ++c) p[c] = Clamp255(p[c] + delta);
    };
    const TRect& R = Rect;
    // Ring k lies k pixels inside Rect, and up to FSize rings are shaded. The top row and left
    // column are lightened; the bottom row and right column are darkened.
    for (int k = 0; k < FSize; ++k) {
        // Rings stop at the middle. With Bottom - Top = 9, rows are shaded for k 0..3; with Right
        // - Left = 4, columns are shaded for k 0..1. Once both tests fail, no later ring can pass
        // them, so the loop ends.
        const bool rows = k < (R.Bottom - R.Top) / 2;
        const bool columns = k < (R.Right - R.Left) / 2;
        if (!rows && !columns) break;
        if (rows)
            for (int x = R.Left + k; x <= R.Right - k; ++x) {
                shade(x, R.Top + k, bright);
                shade(x, R.Bottom - k, -bright);
            }
        // Columns start one row below the ring's top row, so the top corners are shaded only once.
        if (columns)
            for (int y = R.Top + k + 1; y <= R.Bottom - k; ++y) {
                shade(R.Left + k, y, bright);
                shade(R.Right - k, y, -bright);
            }
    }
}

std::string TBevelFilter::GetCaption() const { return TxtBevel; }
