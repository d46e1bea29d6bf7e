/*
 * Keeps a picture being read within the memory bounds. GIFField narrows a value to a 16-bit field
 * or raises; CheckGIFScreenSize rejects an oversized logical screen. TGIFLoadBudget starts from
 * the header's screen, and each TakeFrame call checks one frame's descriptor before its pixels
 * exist.
 */
#include "gif/GIFLimits.h"

#include <algorithm>
#include <string>

#include "gif/GIFTypes.h"

uint16_t GIFField(int value, const char* name) {
    if (value < 0 || value > 0xFFFF)
        throw GIFException(std::string(sBadImageDimensions) + ": " + name + " " +
                           std::to_string(value) + " is outside 0..65535");
    return uint16_t(value);
}

void CheckGIFScreenSize(int64_t width, int64_t height) {
    if (width * height > GIFMaxScreenPixels)
        throw GIFException(std::string(sPictureTooLarge) + ": its logical screen of " +
                           std::to_string(width) + " x " + std::to_string(height) +
                           " pixels is larger than " + std::to_string(GIFMaxScreenPixels) +
                           " pixels");
}

TGIFLoadBudget::TGIFLoadBudget(int screenWidth, int screenHeight)
    : FScreenWidth(screenWidth), FScreenHeight(screenHeight) {
    CheckGIFScreenSize(FScreenWidth, FScreenHeight);
}

void TGIFLoadBudget::TakeFrame(int left, int top, int width, int height) {
    // Widened first: 65535 × 65535 overflows int.
    const int64_t pixels = int64_t(width) * height;
    if (pixels > GIFMaxTotalPixels) throw GIFException(sBadImageDimensions);
    if (FPixels + pixels > GIFMaxTotalPixels)
        throw GIFException(std::string(sPictureTooLarge) + ": its frames hold more than " +
                           std::to_string(GIFMaxTotalPixels) + " pixels");
    // The screen grows to the frame's far edge, capped at 65535; a 100-wide screen with a frame at
    // left 90, width 50, becomes 140 wide.
    FScreenWidth = std::max<int64_t>(FScreenWidth, std::min(left + width, 0xFFFF));
    FScreenHeight = std::max<int64_t>(FScreenHeight, std::min(top + height, 0xFFFF));
    CheckGIFScreenSize(FScreenWidth, FScreenHeight);
    // Counted only after every check passes, so a refused frame adds nothing.
    FPixels += pixels;
}
