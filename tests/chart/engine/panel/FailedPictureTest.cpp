// A picture of the chart (a bitmap, a metafile) whose drawing fails half way: its caller frees the
// target on the way out, and the chart, drawn straight on whatever it is given, must not keep
// drawing and measuring on that freed canvas. The next measuring and the next picture are the
// chart's as before (valgrind runs this too).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Metafile.h"
#include "platform/rtl/Exceptions.h"

namespace {

std::vector<uint32_t> PicturePixels(TChart& chart) {
    const std::unique_ptr<TBitmap> bitmap = chart.RenderToBitmap();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < bitmap->Height(); ++y)
        for (int x = 0; x < bitmap->Width(); ++x)
            pixels.push_back(uint32_t(bitmap->Canvas()->Pixel(x, y)));
    return pixels;
}

TEST(FailedPictureOfTheChart, LeavesTheChartOnItsOwnCanvas) {
    const struct {
        const char* What;
        std::function<void(TChart&)> Render;
    } pictures[] = {
        {"bitmap", [](TChart& chart) { chart.RenderToBitmap(); }},
        {"metafile",
         [](TChart& chart) {
             chart.RenderToMetafile(true, TRect{0, 0, 300, 200});
         }},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.What);
        TChart chart(nullptr);
        chart.SetBounds(0, 0, 300, 200);
        // Drawn straight on the target, as a chart kept as a picture is.
        chart.SetBufferedDisplay(false);
        auto* series = new TPointSeries(&chart);
        chart.AddSeries(series);
        for (int i = 0; i < 4; ++i) series->AddXYPoint(i, i * i);
        series->Marks()->SetVisible(true);
        const std::vector<uint32_t> before = PicturePixels(chart);
        const int width = chart.Canvas3D()->MeasureTextWidth("Series1");

        bool fail = true;
        chart.OnAfterDraw = [&fail](TObject*) {
            if (fail) throw Exception("the handler failed");
        };
        EXPECT_THROW(picture.Render(chart), Exception);
        fail = false;
        EXPECT_EQ(chart.Canvas3D()->MeasureTextWidth("Series1"), width);
        EXPECT_EQ(PicturePixels(chart), before);
    }
}

}  // namespace
