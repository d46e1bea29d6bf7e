// A palette chosen for a chart shows in the picture of every series whose pen carries its colour:
// the fast line, the volume, the Bezier, the error and the polar series.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWindow>
#include <cstdint>
#include <functional>
#include <string>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/panel/ColorPalettes.h"
#include "chart/engine/standard/FastLineSeries.h"
#include "chart/engine/standard/StandardSeries.h"
#include "chart/export/ChartStream.h"
#include "chart/foundation/DefaultColors.h"
#include "chart/series/polar/PolarSeries.h"
#include "chart/series/price/VolumeSeries.h"
#include "chart/series/variant/BezierSeries.h"
#include "chart/series/xy/ErrorSeries.h"
#include "platform/graphics/Colors.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Form.h"
#include "tests/chart/series/SeriesLibraryStartup.h"
#include "tests/chart/series/ShownChartPixels.h"

namespace {

// The chart is created with the window as owner and parent, and the window is shown before any
// test body runs, so each pixel count reads a picture of a shown chart.
struct PaletteColourPixels : ::testing::Test {
    TSeriesLibraryStartup library;
    TForm window{nullptr};
    TChart* chart = new TChart(&window);

    PaletteColourPixels() {
        window.SetBounds(100, 50, 420, 300);
        chart->SetParent(&window);
        chart->SetBounds(0, 0, 400, 280);
        chart->SetView3D(false);
        chart->Legend()->SetVisible(false);
        chart->Title()->SetVisible(false);
        window.Show();
        // Counting pixels needs the window really exposed; otherwise the picture could be blank
        // and every count zero.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.Widget()->windowHandle()));
    }
    int PixelsOf(TColor color) { return PixelsOf(*chart, color); }
    static int PixelsOf(TChart& shown, TColor color) {
        const QImage image = ShownChartPicture(shown);
        // ColorToRGB packs red in the low byte, then green, then blue, while qRgb takes them in
        // the order red, green, blue, so the bytes are split out one by one.
        const auto c = uint32_t(ColorToRGB(color));
        const QRgb rgb = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == rgb;
        return count;
    }
};

TEST_F(PaletteColourPixels, SeriesDrawnWithTheirPenShowThePalettesColour) {
    struct Case {
        const char* name;
        std::function<TChartSeries*(TComponent*)> make;
    } cases[] = {
        {"fast line", [](TComponent* o) { return new TFastLineSeries(o); }},
        {"volume", [](TComponent* o) { return new TVolumeSeries(o); }},
        {"Bezier", [](TComponent* o) { return new TBezierSeries(o); }},
        {"error", [](TComponent* o) { return new TErrorSeries(o); }},
        {"polar", [](TComponent* o) { return new TPolarSeries(o); }},
    };
    // The colour a chart's first series is expected to take once palette 8 is chosen; every case
    // compares against it.
    const TColor chosen = PaletteColors(8)[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from palette 0 again, since the case before it ended on palette 8.
        chart->SetColorPaletteIndex(0);
        TChartSeries* series = c.make(&window);
        chart->AddSeries(series);
        for (int i = 0; i < 8; ++i) {
            // The heights spread the points over 20 to 79 so the pen draws a zigzag, e.g. i = 2
            // gives 20 + 74 % 60 = 34 and i = 3 gives 20 + 111 % 60 = 71.
            const double y = 20 + (i * 37) % 60;
            // An error series takes its points with an error value, here 15 for each point, in
            // place of plain XY points.
            if (auto* error = dynamic_cast<TErrorSeries*>(series))
                error->AddErrorPoint(i * 45, y, 15);
            else
                series->AddXYPoint(i * 45, y);
        }
        const TColor before = series->SeriesColor();
        // The palettes must differ here, or the counts below could not tell one colour from the
        // other.
        ASSERT_NE(before, chosen);
        EXPECT_GT(PixelsOf(before), 20);
        chart->SetColorPaletteIndex(8);
        EXPECT_EQ(series->SeriesColor(), chosen);
        EXPECT_GT(PixelsOf(chosen), 20);
        // No pixel of the old colour may remain, so the whole pen, not just part of it, has taken
        // the palette's colour.
        EXPECT_EQ(PixelsOf(before), 0);
        // Freeing the series leaves the chart empty for the next case, so only that case's series
        // carries the counted colours.
        TObject::Free(series);
    }
}

// A second palette chosen after a first, and a palette chosen in a chart read back from the
// saved one: a fast line's pen shows each new palette's colour, as its automatic colour
// follows the palette.
TEST_F(PaletteColourPixels, APenFollowsEveryPaletteChosenAndOneChosenAfterReadingBack) {
    // Reading the stream back makes each series from its stored class name, which needs the
    // standard types registered.
    RegisterStandardSeriesTypes();  // read back by their class names
    auto* line = new TFastLineSeries(&window);
    chart->AddSeries(line);
    for (int i = 0; i < 8; ++i) line->AddXYPoint(i * 45, 20 + (i * 37) % 60);
    chart->SetColorPaletteIndex(8);
    ASSERT_EQ(line->SeriesColor(), PaletteColors(8)[0]);
    chart->SetColorPaletteIndex(9);
    const TColor second = PaletteColors(9)[0];
    ASSERT_NE(second, PaletteColors(8)[0]);
    EXPECT_EQ(line->SeriesColor(), second);
    EXPECT_GT(PixelsOf(second), 20);
    EXPECT_EQ(PixelsOf(PaletteColors(8)[0]), 0);
    // The round trip is checked in both the binary and the text form of the stream.
    for (const bool asText : {false, true}) {
        SCOPED_TRACE(asText ? "text" : "binary");
        // Palette 8 is chosen again before writing, so the saved series colour is palette 8's and
        // the copy's later switch to palette 9 is a real change.
        chart->SetColorPaletteIndex(8);
        TMemoryStream stream;
        WriteChartStream(*chart, stream, true, asText);
        stream.SetPosition(0);
        TComponent owner(nullptr);
        auto* copy = new TChart(&owner);
        copy->SetView3D(false);
        ReadChartStream(*copy, stream);
        ASSERT_EQ(copy->SeriesCount(), 1);
        EXPECT_EQ(copy->GetSeries(0)->SeriesColor(), PaletteColors(8)[0]);
        copy->SetColorPaletteIndex(9);
        EXPECT_EQ(copy->GetSeries(0)->SeriesColor(), second);
        // Shown in the window in place of the original.
        chart->SetVisible(false);
        copy->SetParent(&window);
        copy->SetBounds(0, 0, 400, 280);
        EXPECT_GT(PixelsOf(*copy, second), 20);
        EXPECT_EQ(PixelsOf(*copy, PaletteColors(8)[0]), 0);
        // The original is shown again so the next pass starts with the same visible chart.
        chart->SetVisible(true);
    }
}

}  // namespace
