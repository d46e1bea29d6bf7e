// A tool's transparency is a percentage: one that a file gives beyond 0..100 is saved within it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "chart/export/ChartStream.h"
#include "chart/tools/axis/ColorBandTool.h"
#include "chart/tools/axis/GridBandBrush.h"
#include "chart/tools/axis/GridBandTool.h"
#include "chart/tools/fill/SeriesBandTool.h"
#include "chart/tools/fill/SeriesRegionTool.h"
#include "platform/classes/PropAccess.h"
#include "platform/rtl/Streams.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

// The transparencies of the bench chart's saved text, in the order written.
std::vector<long> SavedTransparencies(TToolBench& bench) {
    TMemoryStream stream;
    WriteChartStream(bench.Chart(), stream, false, true);
    const std::string saved(static_cast<const char*>(stream.Memory()), size_t(stream.Size()));
    std::vector<long> found;
    const std::string key = "Transparency = ";
    for (size_t at = saved.find(key); at != std::string::npos; at = saved.find(key, at + 1))
        found.push_back(std::stol(saved.substr(at + key.size())));
    return found;
}

TEST(ToolTransparency, AFilesTransparencyIsSavedAsAPercentage) {
    const struct {
        const char* Name;
        std::function<TPersistent*(TToolBench&)> Holder;
    } cases[] = {
        {"colour band", [](TToolBench& b) { return b.AddTool<TColorBandTool>(); }},
        {"series band", [](TToolBench& b) { return b.AddTool<TSeriesBandTool>(); }},
        {"series region", [](TToolBench& b) { return b.AddTool<TSeriesRegionTool>(); }},
        {"grid band brush", [](TToolBench& b) { return b.AddTool<TGridBandTool>()->Band1(); }},
    };
    for (const auto& c : cases)
        for (const int given : {250, 2'000'000'000, -5}) {
            SCOPED_TRACE(std::string(c.Name) + " given " + std::to_string(given));
            TToolBench bench;
            SetOrdProp(c.Holder(bench), "Transparency", given);
            const std::vector<long> saved = SavedTransparencies(bench);
            for (const long value : saved) {
                EXPECT_GE(value, 0);
                EXPECT_LE(value, 100);
            }
            // Beyond the top it is wholly transparent; below the bottom it is the default 0.
            EXPECT_EQ(std::count(saved.begin(), saved.end(), 100L), given > 0 ? 1 : 0);
            EXPECT_NO_THROW(bench.Render());
        }
}

}  // namespace
