/*
 * Turns a frame's colour indices into bitmaps and places. FrameColors fixes the 256 colours a
 * frame renders with, and the other helpers read that array. BuildFrameMask marks the transparent
 * indices. UnusedFrameColor or WebFillIndex picks the colour those pixels take. RenderFrameBitmap
 * or RenderDitheredFrameBitmap writes the pixels through a TDIBWriter, and KeyOutMask paints the
 * masked pixels in the key colour. ScaleFrameRect and FrameTiles map frame bounds onto a stretched
 * or tiled target.
 */
#include "gif/GIFFrameRenderer.h"

#include <algorithm>

#include "gif/ColorLookup.h"
#include "gif/DitherEngine.h"
#include "gif/GIFDIB.h"
#include "gif/GIFSubImage.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/RtlMath.h"

TGIFFrameMask BuildFrameMask(const uint8_t* pixels, int width, int height, size_t stride,
                             uint8_t transparentIndex) {
    TGIFFrameMask mask;
    if (!pixels || width <= 0 || height <= 0) return mask;
    mask.Width = width;
    mask.Height = height;
    // Rows are rounded up to whole 16-bit words: a width of 17 needs 3 bytes of bits, so it gets
    // 4.
    mask.RowBytes = (width + 15) / 16 * 2;
    mask.Bits.assign(size_t(mask.RowBytes) * size_t(height), 0);
    bool any = false;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = pixels + size_t(y) * stride;
        uint8_t* bits = mask.Bits.data() + size_t(y) * size_t(mask.RowBytes);
        for (int x = 0; x < width; ++x) {
            if (row[x] != transparentIndex) continue;
            bits[x / 8] = uint8_t(bits[x / 8] | (0x80 >> (x % 8)));
            any = true;
        }
    }
    // Callers test Empty() rather than scanning the bits, so a mask with no transparent pixel is
    // dropped here.
    if (!any) mask = TGIFFrameMask();
    return mask;
}

TGIFFrameColors FrameColors(TGIFSubImage& frame) {
    TGIFFrameColors colors{};
    // A given palette wins over the colour tables; entries past 256 are ignored, and indices it
    // lacks stay black from the zeroed array.
    if (!frame.GivenPalette().empty()) {
        const TGIFPalette& palette = frame.GivenPalette();
        for (size_t i = 0; i < palette.size() && i < 256; ++i)
            colors[i] = GIFColorValue({palette[i].Red, palette[i].Green, palette[i].Blue});
        return colors;
    }
    TGIFColorMap& map = frame.ActiveColorMap();
    if (map.Count() == 0) {
        // Grey ramp: index 0x40 gives 0x404040.
        for (uint32_t i = 0; i < 256; ++i) colors[i] = i | (i << 8) | (i << 16);
        return colors;
    }
    for (int i = 0; i < map.Count(); ++i) colors[size_t(i)] = GIFColorValue(map.Entry(i));
    return colors;
}

uint32_t UnusedFrameColor(const TGIFFrameColors& colors) {
    // At most 256 colours are taken, so one of the first 257 candidates is free.
    std::array<uint32_t, 256> sorted = colors;
    std::sort(sorted.begin(), sorted.end());
    // The array holds at most 256 distinct values, so at most 256 of the 257 candidates from
    // 0xFF00FF down to 0xFEFFFF can be taken, and the loop never wraps below zero.
    uint32_t candidate = 0xFF00FF;  // an unlikely colour first, then counting down
    for (;;) {
        if (!std::binary_search(sorted.begin(), sorted.end(), candidate)) return candidate;
        --candidate;
    }
}

TGIFPalette RenderPalette(const TGIFFrameColors& colors, int count) {
    // Any count outside 1..256 falls back to the full table, so the palette is never empty.
    if (count <= 0 || count > 256) count = 256;
    TGIFPalette palette(static_cast<size_t>(count));
    for (size_t i = 0; i < palette.size(); ++i)
        palette[i] = {uint8_t(colors[i]), uint8_t(colors[i] >> 8), uint8_t(colors[i] >> 16), 0};
    return palette;
}

namespace {

// Loads the written rows into the bitmap, whose colour table is then the palette's entries
// only: an index's colour is the first entry of it, as in the frame's table.
void FinishIndexedBitmap(TDIBWriter& writer, const TGIFPalette& palette, TBitmap& bitmap) {
    writer.Finish();
    std::vector<uint32_t> table(palette.size());
    // The platform table is 0xRRGGBB, with red in the highest byte, while TGIFFrameColors keeps
    // red in the lowest byte.
    for (size_t i = 0; i < palette.size(); ++i)
        table[i] =
            uint32_t(palette[i].Red) << 16 | uint32_t(palette[i].Green) << 8 | palette[i].Blue;
    bitmap.SetColorTable(std::move(table));
}

}  // namespace

void RenderFrameBitmap(const uint8_t* pixels, int width, int height, size_t stride,
                       const TGIFPalette& palette, TBitmap& bitmap,
                       const std::function<void(int row)>& progress) {
    TDIBWriter writer(bitmap, &palette, width, height, pf8bit);
    for (int y = 0; y < height; ++y) {
        if (progress && y % 32 == 0) progress(y);
        // Only width bytes are copied, so any padding between rows in the source stride never
        // reaches the bitmap.
        std::copy_n(pixels + size_t(y) * stride, size_t(width), writer.Scanline(y));
    }
    FinishIndexedBitmap(writer, palette, bitmap);
}

void RenderDitheredFrameBitmap(const uint8_t* pixels, int width, int height, size_t stride,
                               const TGIFFrameColors& colors, const TGIFFrameMask* mask,
                               uint8_t fillIndex, TBitmap& bitmap,
                               const std::function<void(int row)>& progress) {
    const TGIFPalette web = WebPalette();
    TDIBWriter writer(bitmap, &web, width, height, pf8bit);
    TNetscapeColorLookup lookup;
    TFloydSteinbergDitherer ditherer(width, lookup);
    const bool masked = mask && !mask->Empty();
    for (int y = 0; y < height; ++y) {
        if (progress && y % 32 == 0) progress(y);
        const uint8_t* row = pixels + size_t(y) * stride;
        uint8_t* out = writer.Scanline(y);
        // Pre-filled, because masked columns are skipped below and would otherwise keep whatever
        // the row buffer held.
        if (masked) std::fill_n(out, size_t(width), fillIndex);
        // The ditherer decides the column order and the direction of each row. Its column leaves
        // 0..width-1 when the row is done, which ends this loop.
        while (ditherer.Column() >= 0 && ditherer.Column() < width) {
            const int x = ditherer.Column();
            if (masked && mask->IsSet(x, y)) {
                // Skipping still advances the column, so the masked pixel spreads no error to its
                // neighbours and keeps the fill index.
                ditherer.SkipColumn();
                continue;
            }
            const uint32_t c = colors[row[x]];
            uint8_t r, g, b;
            // The channel values the ditherer hands back are not needed here; only the returned
            // web index is stored.
            out[x] = ditherer.Dither(uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), r, g, b);
        }
        ditherer.NextLine();
    }
    FinishIndexedBitmap(writer, web, bitmap);
}

uint8_t WebFillIndex(uint32_t color) {
    uint8_t r, g, b;
    return TNetscapeColorLookup().Lookup(uint8_t(color), uint8_t(color >> 8), uint8_t(color >> 16),
                                         r, g, b);
}

void KeyOutMask(TBitmap& bitmap, const TGIFFrameMask& mask, uint32_t keyColor) {
    bitmap.SetPixelFormat(pf24bit);
    const int w = std::min(bitmap.Width(), mask.Width), h = std::min(bitmap.Height(), mask.Height);
    for (int y = 0; y < h; ++y) {
        uint8_t* p = bitmap.ScanLine(y);
        for (int x = 0; x < w; ++x, p += 3) {
            if (!mask.IsSet(x, y)) continue;
            // The 24-bit rows are stored blue, green, red, while keyColor holds red in its lowest
            // byte.
            p[0] = uint8_t(keyColor >> 16);  // blue
            p[1] = uint8_t(keyColor >> 8);
            p[2] = uint8_t(keyColor);
        }
    }
}

TRect ScaleFrameRect(const TRect& r, const TRect& frame, int imageWidth, int imageHeight) {
    // With no picture size there is no scale, so r is returned unchanged.
    if (imageWidth <= 0 || imageHeight <= 0) return r;
    // Example: r (0,0,200,100), picture 100 × 50 and frame (10,10,30,20) give (20,20,60,40).
    return TRect{r.Left + MulDiv(frame.Left, r.Width(), imageWidth),
                 r.Top + MulDiv(frame.Top, r.Height(), imageHeight),
                 r.Left + MulDiv(frame.Right, r.Width(), imageWidth),
                 r.Top + MulDiv(frame.Bottom, r.Height(), imageHeight)};
}

std::vector<TRect> FrameTiles(const TRect& r, const TRect& frame, int imageWidth, int imageHeight) {
    std::vector<TRect> tiles;
    if (imageWidth <= 0 || imageHeight <= 0 || frame.IsEmpty()) return tiles;
    // Tiled upright in the normalised box, then each tile reflected across the box's middle.
    const TRect box = NormalizedRect(r);
    // The tiling always runs left to right and top to bottom inside the normalised box; only the
    // tiles are flipped afterwards.
    const bool leftRight = r.Right < r.Left, upDown = r.Bottom < r.Top;
    for (int x = box.Left + frame.Left; x < box.Right; x += imageWidth)
        for (int y = box.Top + frame.Top; y < box.Bottom; y += imageHeight) {
            TRect t{x, y, x + frame.Width(), y + frame.Height()};
            if (leftRight)
                t = TRect{box.Left + box.Right - t.Left, t.Top, box.Left + box.Right - t.Right,
                          t.Bottom};
            if (upDown)
                t = TRect{t.Left, box.Top + box.Bottom - t.Top, t.Right,
                          box.Top + box.Bottom - t.Bottom};
            tiles.push_back(t);
        }
    return tiles;
}
