// A tool's transparency is a percentage: one that a file gives beyond 0..100 is saved within it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "chart/export/ChartStream.h"
#include "chart/tools/axis/ColorBandTool.h"
#include "chart/tools/axis/GridBandBrush.h"
#include "chart/tools/axis/GridBandTool.h"
#include "chart/tools/fill/SeriesBandTool.h"
#include "chart/tools/fill/SeriesRegionTool.h"
#include "platform/classes/PropAccess.h"
#include "platform/rtl/Streams.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/support/SavedPercentages.h"

namespace {

// The bench chart's saved text.
std::string SavedText(TToolBench& bench) {
    TMemoryStream stream;
    // The last argument asks for the text form, as ReadBackChart's does, so that the saved value
    // can be found by its property name.
    WriteChartStream(bench.Chart(), stream, false, true);
    return std::string(static_cast<const char*>(stream.Memory()), size_t(stream.Size()));
}

TEST(ToolTransparency, AFilesTransparencyIsSavedAsAPercentage) {
    const struct {
        const char* Name;
        // Gives the object whose Transparency is set: the tool itself or, for the grid band, its
        // first band brush.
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
            // A fresh bench for each case, so the saved text holds only this one holder's
            // Transparency.
            TToolBench bench;
            // Set by property name, the way a file's value arrives.
            SetOrdProp(c.Holder(bench), "Transparency", given);
            ExpectSavedAsPercentage(SavedValues(SavedText(bench), "Transparency"), given);
            // The chart must also draw with the given value without throwing.
            EXPECT_NO_THROW(bench.Render());
        }
}

}  // namespace
