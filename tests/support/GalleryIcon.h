#pragma once
// A class's gallery icon, as its 16 x 16 pixels row after row: empty, with a failure, when the
// class finds no bitmap under its own name or the bitmap has another size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/ResourceBitmap.h"

inline std::vector<TColor> GalleryIconPixels(const std::string& className) {
    TBitmap icon;
    if (!LoadResourceBitmap(icon, className)) {
        ADD_FAILURE() << className << " has no gallery bitmap of its own";
        return {};
    }
    if (icon.Width() != 16 || icon.Height() != 16) {
        ADD_FAILURE() << className << "'s gallery bitmap is " << icon.Width() << " x "
                      << icon.Height();
        return {};
    }
    std::vector<TColor> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) pixels.push_back(icon.Canvas()->Pixel(x, y));
    return pixels;
}
