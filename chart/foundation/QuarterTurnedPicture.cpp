#include "chart/foundation/QuarterTurnedPicture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"

namespace {

void DrawOnGround(TBitmap& into, TGraphic& picture, TColor ground) {
    const TRect all{0, 0, into.Width(), into.Height()};
    into.SetPixelFormat(pf24bit);
    into.Canvas()->Brush()->SetColor(ground);
    into.Canvas()->FillRect(all);
    into.Canvas()->StretchDraw(all, &picture);
}

uint32_t PixelAt(const uint8_t* p) { return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]; }

// The lowest colour none of the kept pixels has, to stand for the see-through ones.
TColor FreeColour(std::vector<uint32_t> used) {
    std::sort(used.begin(), used.end());
    uint32_t free = 0;
    for (const uint32_t colour : used) {
        if (colour > free) break;
        if (colour == free) ++free;
    }
    return TColor(free);  // rows hold blue, green, red: the same order as a colour's bytes
}

// A picture other than a bitmap (an icon, a metafile) says which pixels it leaves undrawn
// only by drawing: drawn on white and on black, a pixel covered less than half is
// see-through, and a covered one gets back its own colour from the black ground. Those
// undrawn take a colour no drawn pixel has, which the turned bitmap is told to leave out.
// Returns clNone when every pixel is drawn.
TColor KeyUndrawn(TBitmap& level, TGraphic& picture) {
    const int width = level.Width(), height = level.Height();
    TBitmap onBlack(width, height);
    DrawOnGround(level, picture, clWhite);
    DrawOnGround(onBlack, picture, clBlack);
    std::vector<uint32_t> used;
    used.reserve(size_t(width) * size_t(height));
    std::vector<bool> undrawn(size_t(width) * size_t(height));
    bool any = false;
    for (int y = 0; y < height; ++y) {
        uint8_t* white = level.ScanLine(y);
        const uint8_t* black = onBlack.ScanLine(y);
        for (int x = 0; x < width; ++x, white += 3, black += 3) {
            int cover = 255;
            for (int c = 0; c < 3; ++c) cover = std::min(cover, 255 - (white[c] - black[c]));
            if (cover < 128) {
                undrawn[size_t(y) * size_t(width) + size_t(x)] = true;
                any = true;
                continue;
            }
            for (int c = 0; c < 3; ++c)
                white[c] = uint8_t(std::min(255, (black[c] * 255 + cover / 2) / cover));
            used.push_back(PixelAt(white));
        }
    }
    if (!any) return clNone;
    const TColor key = FreeColour(std::move(used));
    const uint8_t bytes[3] = {uint8_t(key >> 16), uint8_t(key >> 8), uint8_t(key)};
    for (int y = 0; y < height; ++y) {
        uint8_t* row = level.ScanLine(y);
        for (int x = 0; x < width; ++x)
            if (undrawn[size_t(y) * size_t(width) + size_t(x)]) std::memcpy(row + 3 * x, bytes, 3);
    }
    return key;
}

}  // namespace

std::unique_ptr<TBitmap> QuarterTurnedPicture(TGraphic& picture, int width, int height,
                                              int quarters) {
    // A see-through bitmap is drawn on its see-through colour, so that what it leaves undrawn
    // stays see-through; any other picture has its undrawn pixels found and keyed.
    TBitmap level(width, height);
    TColor key = clNone;
    if (const auto* bitmap = dynamic_cast<const TBitmap*>(&picture)) {
        const bool seeThrough = picture.Transparent();
        DrawOnGround(level, picture, seeThrough ? bitmap->TransparentColor() : clWhite);
        if (seeThrough) key = bitmap->TransparentColor();
    } else {
        key = KeyUndrawn(level, picture);
    }

    const bool across = quarters % 2 != 0;
    auto turned = std::make_unique<TBitmap>(across ? height : width, across ? width : height);
    turned->SetPixelFormat(pf24bit);
    for (int y = 0; y < height; ++y) {
        const uint8_t* from = level.ScanLine(y);
        for (int x = 0; x < width; ++x) {
            // Counter-clockwise: a quarter takes the top-left corner to the bottom-left.
            const int toX = quarters == 1 ? y : quarters == 2 ? width - 1 - x : height - 1 - y;
            const int toY = quarters == 1 ? width - 1 - x : quarters == 2 ? height - 1 - y : x;
            std::memcpy(turned->ScanLine(toY) + 3 * toX, from + 3 * x, 3);
        }
    }
    if (key != clNone) {
        turned->SetTransparentColor(key);
        turned->SetTransparent(true);
    }
    return turned;
}
