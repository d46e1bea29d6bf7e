// A fast line of many points draws its segments gathered into polylines: the pixels are those of
// the same walk drawn one segment a call (on a canvas that does not let the walk gather), for a
// walk that crosses itself, with a null gap, and longer than one gathered run.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/FastLineSeries.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "platform/graphics/Bitmap.h"
#include "tests/chart/engine/ChartStubs.h"

namespace {

constexpr int Width = 400;
constexpr int Height = 300;

class TSegmentByCallCanvas : public TTeeCanvas3D {
public:
    bool PolylineDrawsAsSegments() const override { return false; }
};

TEST(FastLineRuns, GatheredSegmentsPaintThePixelsOfTheSegmentsOneByOne) {
    RegisterTestChartClasses();
    for (bool withGap : {false, true}) {
        SCOPED_TRACE(withGap ? "with a null gap" : "plain walk");
        TComponent form(nullptr);
        auto* chart = new TChart(&form);
        chart->SetBounds(0, 0, Width, Height);
        chart->SetView3D(false);
        chart->Legend()->SetVisible(false);
        auto* series = new TFastLineSeries(&form);
        chart->AddSeries(series);
        series->SetSeriesColor(clRed);
        std::mt19937 random(5);
        std::uniform_real_distribution<double> step(-1, 1);
        double y = 0;
        for (int i = 0; i < 20000; ++i) {  // several runs, crossing back over x (i % 7000)
            y += step(random);
            if (withGap && i == 9000)
                series->AddNullXYPoint(i % 7000, y);  // the pen moves over it
            else
                series->AddXYPoint(i % 7000, y);
        }
        auto draw = [&](TBitmap& picture) {
            picture.SetPixelFormat(pf24bit);
            chart->Draw(picture.Canvas(), TRect{0, 0, Width, Height});
        };
        TBitmap gathered(Width, Height);
        draw(gathered);
        chart->ReplaceCanvas(std::make_unique<TSegmentByCallCanvas>());
        TBitmap oneByOne(Width, Height);
        draw(oneByOne);

        int red = 0, differ = 0;
        for (int py = 0; py < Height; ++py)
            for (int px = 0; px < Width; ++px) {
                const TColor a = gathered.Canvas()->Pixel(px, py);
                red += a == clRed;
                differ += a != oneByOne.Canvas()->Pixel(px, py);
            }
        EXPECT_GT(red, 1000);  // the line is there
        EXPECT_EQ(differ, 0);
    }
}

}  // namespace
