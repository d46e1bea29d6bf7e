// Faults found by breaking the price functions, each shown where the user sees it; a test here
// fails until its fault is mended, then moves beside the tests of its function.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/series/price/ADXFunction.h"
#include "chart/series/price/BollingerFunction.h"
#include "chart/series/price/MACDFunction.h"
#include "platform/graphics/Bitmap.h"
#include "tests/chart/series/SeriesLibraryStartup.h"
#include "tests/chart/series/price/PriceFunctionScene.h"

namespace {

// Pixels of the colour in a drawing of the chart.
int PixelsOfColour(TChart& chart, TColor colour) {
    TBitmap target(400, 300);
    chart.Draw(target.Canvas(), TRect{0, 0, 400, 300});
    int n = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) n += target.Canvas()->Pixel(x, y) == colour;
    return n;
}

// The lines a function keeps in series of its own (the lower band, the directional lines, the
// signal line and histogram) are listed neither in the legend nor in the editor, so the user
// hides the whole indicator by hiding its series: they must go with it.
TEST(AuditA3, HidingAFunctionSeriesHidesTheLinesItDraws) {
    if (!std::getenv("KV_RUN_REPRODUCERS")) GTEST_SKIP() << "a reproducer: its own ctest entry";
    TSeriesLibraryStartup library;
    struct Case {
        const char* Name;
        std::function<TTeeFunction*(TComponent*)> Make;
        TColor OwnLine;  // the colour of a line the function draws in a series of its own
    };
    const Case cases[]{
        {"Bollinger lower band", [](TComponent* o) { return new TBollingerFunction(o); }, clBlue},
        {"ADX directional lines",
         [](TComponent* o) {
             auto* f = new TADXFunction(o);
             f->SetPeriod(3);
             return f;
         },
         clGreen},
        {"MACD signal line", [](TComponent* o) { return new TMACDFunction(o); }, clGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TPriceScene scene;
        scene.Chart->SetBounds(0, 0, 400, 300);
        scene.Chart->SetView3D(false);
        scene.Chart->Legend()->SetVisible(false);
        scene.Chart->Axes().SetFastPixelMode(true);
        std::vector<TQuote> quotes;
        for (int i = 0; i < 30; ++i) {
            const double close = 50 + (i * 7 % 11) - (i % 3);
            quotes.push_back({close - 1, close + 2, close - 2, close});
        }
        scene.AddQuotes(quotes);
        scene.Prices->SetActive(false);
        scene.Result->SetSeriesColor(clBlue);
        scene.Compute(c.Make(&scene.Form));
        const int shown = PixelsOfColour(*scene.Chart, c.OwnLine);
        ASSERT_GT(shown, 0);
        scene.Result->SetActive(false);
        EXPECT_EQ(PixelsOfColour(*scene.Chart, c.OwnLine), 0) << "of " << shown << " shown";
    }
}

}  // namespace
