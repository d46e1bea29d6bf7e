// The gallery's smoothed sample: drawn at twice its size and shrunk, its title at its own size,
// and nothing of the chart changed by the pass.
#include <gtest/gtest.h>

#include <set>

#include "chart/editors/gallery/GalleryPanel.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeGradient.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Form.h"
#include "tests/chart/editors/LibraryStartup.h"
#include "tests/support/ComponentBytes.h"
#include "tests/support/ScratchSettings.h"

namespace {

size_t ColourCount(TBitmap& bitmap) {
    std::set<TColor> colours;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) colours.insert(bitmap.Canvas()->Pixel(x, y));
    return colours.size();
}

// Dark blue text pixels (the title's navy, whatever the text's edges blend it with).
bool HasNavyTextInRows(TBitmap& bitmap, int rows) {
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TColor c = bitmap.Canvas()->Pixel(x, y);
            const int red = c & 0xFF, blue = (c >> 16) & 0xFF;
            if (red < 60 && blue > red + 60) return true;
        }
    return false;
}

// A sample of 120 x 100 with a line of six points, owned by and shown on parent.
template <class TParent>
TGalleryChart* MakeSample(TParent* parent) {
    auto* chart = new TGalleryChart(parent);
    chart->SetParent(parent);
    chart->SetBounds(0, 0, 120, 100);
    auto* series = new TLineSeries(parent);
    chart->AddSeries(series);
    for (int i = 0; i < 6; ++i) series->AddXYPoint(i, (i * 7) % 5);
    return chart;
}

TEST(GallerySmooth, TheSampleIsDrawnLargeShrunkAndTitledAtItsOwnSize) {
    TLibraryStartup library;
    TScratchSettings settings;
    TForm form(nullptr);
    TGalleryChart* chart = MakeSample(&form);
    chart->Title()->Text()->Add("Line");
    const std::string before = Bytes(chart);

    auto plain = chart->RenderToBitmap();
    chart->SmoothDraw = true;
    auto smooth = chart->RenderToBitmap();
    ASSERT_EQ(smooth->Width(), 120);
    ASSERT_EQ(smooth->Height(), 100);
    // Shrinking blends neighbouring pixels: many more shades than the plain drawing has.
    EXPECT_GT(ColourCount(*smooth), 2 * ColourCount(*plain));
    // The title's text is there, in its own colour, in the room kept at the top.
    EXPECT_TRUE(HasNavyTextInRows(*smooth, 30));
    // The pass changed nothing of the chart and left its repaints on.
    EXPECT_FALSE(chart->Smoothing());
    EXPECT_TRUE(chart->AutoRepaint());
    EXPECT_TRUE(chart->Title()->Visible());
    EXPECT_EQ(Bytes(chart), before);
}

// The focused sample's arrow sits in from the corner by the border pen's width, by half of it
// on a smoothed sample.
TEST(GallerySmooth, TheArrowMovesInByHalfTheBorderWhenSmoothed) {
    TLibraryStartup library;
    TScratchSettings settings;
    TForm form(nullptr);
    auto* panel = new TChartGalleryPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 130, 110);
    TGalleryChart* chart = MakeSample(panel);
    chart->Gradient()->SetVisible(true);  // the focused look
    chart->Border()->SetWidth(4);
    int lefts[2] = {0, 0};
    for (bool smooth : {false, true}) {
        chart->SmoothDraw = smooth;
        panel->DisplaySub = true;
        auto with = chart->RenderToBitmap();
        panel->DisplaySub = false;
        auto without = chart->RenderToBitmap();
        int left = with->Width();
        for (int y = 0; y < with->Height(); ++y)
            for (int x = 0; x < left; ++x)
                if (with->Canvas()->Pixel(x, y) != without->Canvas()->Pixel(x, y)) left = x;
        lefts[smooth] = left;
    }
    // Drawn at twice the size, half the border width is what the shrunk arrow moves in by.
    EXPECT_EQ(lefts[false] - lefts[true], 4 - 4 / 2);
}

}  // namespace
