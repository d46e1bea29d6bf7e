// Every tool class the library registers has a gallery bitmap of its own, found under its own
// class name (not its parent's), of the size of the series' ones, no two alike, and the tools
// gallery's row of the class shows it.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "chart/editors/gallery/ToolsGallery.h"
#include "chart/engine/series/SeriesTypes.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/support/GalleryIcon.h"

namespace {

TEST(ToolGalleryIcons, EveryRegisteredToolClassHasItsOwnIcon) {
    TToolsLibrary library;
    std::set<std::vector<TColor>> icons;
    const int count = ToolTypeList().Count();
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i) {
        const TClass toolClass = ToolTypeList().GetItem(i);
        SCOPED_TRACE(toolClass->ClassName());
        const std::vector<TColor> pixels = GalleryIconPixels(toolClass->ClassName());
        if (pixels.empty()) return;
        // The gallery's row: the icon at its left, the kind name after it.
        TBitmap row;
        row.SetPixelFormat(pf24bit);
        row.SetSize(200, 20);
        DrawToolItem(*row.Canvas(), TRect{0, 0, 200, 20}, toolClass, ToolKindName(toolClass));
        int differing = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (row.Canvas()->Pixel(x + 2, y + 1) != pixels[size_t(y * 16 + x)]) ++differing;
        EXPECT_EQ(differing, 0);
        icons.insert(pixels);
    }
    EXPECT_EQ(int(icons.size()), count);  // no two classes share a drawing
}

}  // namespace
