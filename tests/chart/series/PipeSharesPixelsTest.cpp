// A volume pipe drawn onto pixels: each value's segment takes its share of the pipe's length,
// whatever the value's sign, in 2-D and in 3-D, whichever way the chart's axes run (the pipe
// ignores them). Read along the pipe's middle row by the segments' own colours.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/series/shares/VolumePipeSeries.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

namespace {

constexpr int PipePanelWidth = 400, PipePanelHeight = 160;
// Pure colours, told apart on a shaded cone too: the shading scales the channels alike.
const TColor SegmentColours[] = {clRed, clLime, clBlue, clYellow};

// Which segment colour a pixel shows, -1 for none (the background, the outlines).
int SegmentOf(TColor pixel) {
    const int r = GetRValue(pixel), g = GetGValue(pixel), b = GetBValue(pixel);
    const bool high[] = {r > 60, g > 60, b > 60};
    const bool low[] = {r < 25, g < 25, b < 25};
    if (high[0] && low[1] && low[2]) return 0;
    if (low[0] && high[1] && low[2]) return 1;
    if (low[0] && low[1] && high[2]) return 2;
    if (high[0] && high[1] && low[2] && std::abs(r - g) < 25) return 3;
    return -1;
}

struct TPipeCase {
    const char* Name;
    double Values[4];
    bool View3D;
    bool Inverted;
};

TEST(PipeSharesPixelsTest, EachSegmentTakesItsValuesShareWhateverItsSign) {
    const TPipeCase cases[] = {
        {"positive", {2, 1, 3, 2}, false, false},
        {"negative", {-2, -1, -3, -2}, false, false},
        {"mixed", {2, -1, 3, -2}, false, false},
        {"mixed, axes inverted", {-2, 1, -3, 2}, false, true},
        {"positive, 3-D", {2, 1, 3, 2}, true, false},
        {"negative, 3-D, axes inverted", {-2, -1, -3, -2}, true, true},
        {"mixed, 3-D", {2, -1, 3, -2}, true, false},
    };
    const TSeriesLibraryStartup library;
    for (const TPipeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TComponent form{nullptr};
        TChart* chart = new TChart(&form);
        chart->SetBounds(0, 0, PipePanelWidth, PipePanelHeight);
        chart->Legend()->SetVisible(false);
        chart->Title()->SetVisible(false);
        chart->SetView3D(c.View3D);
        for (TChartAxis* axis : {chart->LeftAxis(), chart->BottomAxis()})
            axis->SetInverted(c.Inverted);
        auto* pipe = new TVolumePipeSeries(&form);
        chart->AddSeries(pipe);
        pipe->Marks()->SetVisible(false);
        pipe->Gradient()->SetVisible(false);
        pipe->SetConePercent(0);  // a straight pipe: lengths are shares
        double total = 0;
        for (int i = 0; i < 4; ++i) {
            pipe->AddValue(c.Values[i], "", SegmentColours[i]);
            total += std::fabs(c.Values[i]);
        }
        TBitmap target(PipePanelWidth, PipePanelHeight);
        target.SetPixelFormat(pf24bit);
        chart->Draw(target.Canvas(), TRect{0, 0, PipePanelWidth, PipePanelHeight});

        TCanvas& drawn = *target.Canvas();
        const int row = (pipe->Outline().P0.Y + pipe->Outline().P3.Y) / 2;
        int widths[4] = {0, 0, 0, 0};
        int first[4] = {-1, -1, -1, -1};
        for (int x = 0; x < PipePanelWidth; ++x) {
            // A few rows about the middle, past the one-pixel lines between a cone's facets.
            int k = -1;
            for (int dy = -3; dy <= 3 && k < 0; ++dy) k = SegmentOf(drawn.Pixel(x, row + dy));
            if (k < 0) continue;
            ++widths[k];
            if (first[k] < 0) first[k] = x;
        }
        const int length = widths[0] + widths[1] + widths[2] + widths[3];
        ASSERT_GT(length, PipePanelWidth / 2) << "the pipe spans the chart";
        for (int k = 0; k < 4; ++k) {
            // Each within a few pixels (the outlines between segments) of its share.
            EXPECT_NEAR(widths[k], std::fabs(c.Values[k]) / total * length, 6)
                << "segment " << k << " of value " << c.Values[k];
            if (k > 0) {
                EXPECT_GT(first[k], first[k - 1]) << "segments in point order";
            }
        }
    }
}

}  // namespace
