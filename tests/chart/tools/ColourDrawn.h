#pragma once
// Where a picture drawn onto a bitmap shows a part painted in a colour of its own.
#include <algorithm>
#include <climits>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

// The box of the pixels drawn in the colour; an empty one when there is none.
inline TRect ColourDrawn(TBitmap& bitmap, TColor colour) {
    TRect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Canvas()->Pixel(x, y) == colour)
                r = TRect{std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1),
                          std::max(r.Bottom, y + 1)};
    return r;
}
