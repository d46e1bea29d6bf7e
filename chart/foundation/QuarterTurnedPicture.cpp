#include "chart/foundation/QuarterTurnedPicture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"

namespace {

// The picture stretched to placed (which may reach far past into) on a ground of one colour.
void DrawOnGround(TBitmap& into, TGraphic& picture, const TRect& placed, TColor ground) {
    into.SetPixelFormat(pf24bit);
    into.Canvas()->Brush()->SetColor(ground);
    into.Canvas()->FillRect(TRect{0, 0, into.Width(), into.Height()});
    into.Canvas()->StretchDraw(placed, &picture);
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
TColor KeyUndrawn(TBitmap& level, TGraphic& picture, const TRect& placed) {
    const int width = level.Width(), height = level.Height();
    TBitmap onBlack(width, height);
    DrawOnGround(level, picture, placed, clWhite);
    DrawOnGround(onBlack, picture, placed, clBlack);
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

// Where the part of the turned picture lies in the picture as drawn level.
TRect LevelPart(int width, int height, int quarters, const TRect& part) {
    switch (quarters) {
        case 1:
            return TRect{width - part.Bottom, part.Left, width - part.Top, part.Right};
        case 2:
            return TRect{width - part.Right, height - part.Bottom, width - part.Left,
                         height - part.Top};
        default:
            return TRect{part.Top, height - part.Right, part.Bottom, height - part.Left};
    }
}

}  // namespace

std::unique_ptr<TBitmap> QuarterTurnedPicture(TGraphic& picture, int width, int height,
                                              int quarters, const TRect& part) {
    // Only the part's pixels are drawn level, the picture stretched to its whole size about them.
    // A see-through bitmap is drawn on its see-through colour, so that what it leaves undrawn
    // stays see-through; any other picture has its undrawn pixels found and keyed.
    const TRect from = LevelPart(width, height, quarters, part);
    const TRect placed{-from.Left, -from.Top, width - from.Left, height - from.Top};
    TBitmap level(from.Right - from.Left, from.Bottom - from.Top);
    TColor key = clNone;
    if (const auto* bitmap = dynamic_cast<const TBitmap*>(&picture)) {
        const bool seeThrough = picture.Transparent();
        DrawOnGround(level, picture, placed, seeThrough ? bitmap->TransparentColor() : clWhite);
        if (seeThrough) key = bitmap->TransparentColor();
    } else {
        key = KeyUndrawn(level, picture, placed);
    }

    auto turned = std::make_unique<TBitmap>(part.Right - part.Left, part.Bottom - part.Top);
    turned->SetPixelFormat(pf24bit);
    for (int y = from.Top; y < from.Bottom; ++y) {
        const uint8_t* row = level.ScanLine(y - from.Top);
        for (int x = from.Left; x < from.Right; ++x) {
            // Counter-clockwise: a quarter takes the top-left corner to the bottom-left.
            const int toX = quarters == 1 ? y : quarters == 2 ? width - 1 - x : height - 1 - y;
            const int toY = quarters == 1 ? width - 1 - x : quarters == 2 ? height - 1 - y : x;
            std::memcpy(turned->ScanLine(toY - part.Top) + 3 * (toX - part.Left),
                        row + 3 * (x - from.Left), 3);
        }
    }
    if (key != clNone) {
        turned->SetTransparentColor(key);
        turned->SetTransparent(true);
    }
    return turned;
}
