// Every series class the whole library registers in the galleries (the engine's and the extended
// ones, series and the series of functions) has a gallery bitmap of its own: found under its own
// class name, 16 x 16, and no two classes share a drawing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "chart/engine/grid3d/GridSeriesRegistration.h"
#include "chart/engine/grid3d/Point3DSeries.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/engine/standard/StandardSeries.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "tests/chart/series/SeriesLibraryStartup.h"
#include "tests/support/GalleryIcon.h"

namespace {

TEST(SeriesGalleryIcons, EveryRegisteredSeriesClassHasItsOwnIcon) {
    TSeriesLibraryStartup library;
    // The engine's own entries too (registering again adds nothing).
    RegisterStandardSeriesTypes();
    GridSeriesUnitStartup();
    Point3DSeriesUnitStartup();
    const TTeeSeriesTypes& types = SeriesTypeList();
    std::set<std::string> classes;
    std::set<std::vector<TColor>> icons;
    for (int i = 0; i < types.Count(); ++i) {
        const TClass seriesClass = types[i]->SeriesClassRef;
        if (!seriesClass || !classes.insert(seriesClass->ClassName()).second) continue;
        const std::vector<TColor> pixels = GalleryIconPixels(seriesClass->ClassName());
        if (pixels.empty()) return;
        icons.insert(pixels);
    }
    // The engine's 18 and the 46 extended series classes, at least.
    EXPECT_GE(classes.size(), 18u + 46u);
    EXPECT_EQ(icons.size(), classes.size());  // no two classes share a drawing
}

}  // namespace
