#include "chart/foundation/QuarterTurnedPicture.h"

#include <cstdint>
#include <cstring>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"

std::unique_ptr<TBitmap> QuarterTurnedPicture(TGraphic& picture, int width, int height,
                                              int quarters) {
    // Drawn first on its see-through colour, so that what it leaves undrawn stays see-through.
    const auto* bitmap = dynamic_cast<const TBitmap*>(&picture);
    const bool seeThrough = picture.Transparent() && bitmap;
    const TColor ground = seeThrough ? bitmap->TransparentColor() : clWhite;
    TBitmap level(width, height);
    level.SetPixelFormat(pf24bit);
    level.Canvas()->Brush()->SetColor(ground);
    level.Canvas()->FillRect(TRect{0, 0, width, height});
    level.Canvas()->StretchDraw(TRect{0, 0, width, height}, &picture);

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
    if (seeThrough) {
        turned->SetTransparentColor(ground);
        turned->SetTransparent(true);
    }
    return turned;
}
