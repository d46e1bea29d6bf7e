/*
 * Tests colour palettes: the fifteen numbered colour tables, applying a palette to a chart's
 * series, the check that a colour is free, and the list of palette names. A chart that is also a
 * palette holder stands in for the chart, recording the palette number it is given and deciding
 * free colours through SeriesColorIsFree with silver as an extra background colour. Names are read
 * while the chart engine unit is started.
 */
#include <gtest/gtest.h>

#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/panel/ColorPalettes.h"
#include "platform/rtl/StringList.h"
#include "tests/chart/engine/ChartStubs.h"

namespace {

// A chart that keeps its palette number and counts a silver back wall as background.
class TPaletteChart : public TTestChart, public TColorPaletteHolder {
public:
    using TTestChart::TTestChart;
    bool IsFreeSeriesColor(TColor color, bool checkBackground,
                           const TChartSeries* series) override {
        // Silver is passed as the extra background colour, which the free-colour cases rely on.
        return SeriesColorIsFree(*this, color, checkBackground, series, clSilver);
    }
    // Index stays -1 until a palette is applied, so a stored 0 or 16 is a real call.
    void StoreColorPaletteIndex(int number) override { Index = number; }
    int Index = -1;
};

class ColorPalettesTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestChartClasses(); }
    TComponent Form{nullptr};
    TPaletteChart* Chart = new TPaletteChart(&Form);
    TTestSeries* NewSeries() {
        auto* s = new TTestSeries(&Form);
        Chart->AddSeries(s);
        return s;
    }
};

TEST(ColorPaletteTablesTest, EveryTableHasItsCountAndEnds) {
    struct Case {
        int count;
        TColor first, last;
    };
    const Case cases[] = {
        {22, 0xFF9999, 0xCC99FF}, {11, 0xA1A55D, 0x846401}, {14, 0xFFFFCC, 0xCCFFCC},
        {8, 0xFF0000, 0xFFFFFF},  {12, 0xFF0000, 0x008080}, {9, 0x00A5FF, 0x408080},
        {14, 0x6699FF, 0xFFCCCC}, {25, 0x000099, 0xFF00CC}, {13, 0xFE9B82, 0x7B715F},
        {16, 0xFFFFFF, 0x000000}, {15, 0xD21F00, 0xD99596}, {15, 0xF0F0F0, 0x101010},
        {12, 0xA36644, 0xB4B4B4}, {8, 0x8DEAF3, 0x0E08B3},  {8, 0x6B402B, 0x637B1D}};
    // Palettes are numbered 1 to 15 and checked against cases[n - 1]; numbers 0 and 16, outside
    // that range, give empty tables.
    for (int n = 1; n <= 15; ++n) {
        const auto colors = PaletteColors(n);
        const Case& c = cases[n - 1];
        ASSERT_EQ(int(colors.size()), c.count) << n;
        EXPECT_EQ(colors.front(), c.first) << n;
        EXPECT_EQ(colors.back(), c.last) << n;
    }
    EXPECT_TRUE(PaletteColors(0).empty());
    EXPECT_TRUE(PaletteColors(16).empty());
    EXPECT_EQ(PaletteColors(5)[3], TColor(0x0000FF));  // the classic red, blue in the high byte
}

TEST_F(ColorPalettesTest, ApplyingRecoloursAutomaticSeriesAndStoresTheNumber) {
    auto* a = NewSeries();
    auto* b = NewSeries();
    b->SetSeriesColor(clOlive);  // explicit: kept by every palette
    auto* c = NewSeries();
    TColorPalettes::ApplyPalette(Chart, 8);
    ASSERT_EQ(Chart->ColorPalette.size(), 25u);
    EXPECT_EQ(Chart->ColorPalette.front(), TColor(0x000099));
    EXPECT_EQ(Chart->ColorPalette.back(), TColor(0xFF00CC));
    EXPECT_EQ(Chart->Index, 8);
    EXPECT_EQ(a->SeriesColor(), TColor(0x000099));
    // Only the shown colour changes: an automatic series keeps clDefault as its own Color.
    EXPECT_EQ(a->Color(), clDefault);  // still automatic
    EXPECT_EQ(b->SeriesColor(), clOlive);
    EXPECT_EQ(c->SeriesColor(), TColor(0x0000C3));  // the first one a does not show

    // A number outside 1 to 15 clears the palette but is still stored, and automatic series fall
    // back to the default colour sequence.
    for (int number : {0, 16}) {
        TColorPalettes::ApplyPalette(Chart, number);
        EXPECT_TRUE(Chart->ColorPalette.empty()) << number;
        EXPECT_EQ(Chart->Index, number);
        EXPECT_EQ(a->SeriesColor(), DefaultColorAt(0)) << number;
        EXPECT_EQ(b->SeriesColor(), clOlive);
    }
}

TEST_F(ColorPalettesTest, AFreeColourIsShownByNoOtherSeriesNorTheBackground) {
    auto* a = NewSeries();
    auto* b = NewSeries();
    a->SetSeriesColor(clRed);
    b->SetSeriesColor(clBlue);
    Chart->SetColor(clYellow);
    struct Case {
        TColor color;
        bool checkBackground;
        bool free;
    };
    // The series asked about is a, so its own red does not count against it. Yellow, the chart's
    // colour, and silver, the holder's background, are taken only when the background is checked.
    // Green is free either way.
    const Case cases[] = {{clRed, false, true},    // a's own colour, asked for a
                          {clBlue, false, false},  // b shows it
                          {clYellow, false, true}, {clYellow, true, false}, {clSilver, false, true},
                          {clSilver, true, false}, {clGreen, true, true}};
    for (const Case& c : cases)
        EXPECT_EQ(Chart->IsFreeSeriesColor(c.color, c.checkBackground, a), c.free)
            << std::hex << c.color << " " << c.checkBackground;
}

TEST(ColorPaletteNamesTest, AddNamesToListsDefaultThenTheNumberedNames) {
    LoadCoreTexts();
    // The names are added between unit startup and shutdown; the lists keep them afterwards.
    ChartEngineUnitStartup();
    TStringList withDefault, without;
    TColorPalettes::AddNamesTo(withDefault, true);
    TColorPalettes::AddNamesTo(without, false);
    ChartEngineUnitShutdown();
    // The 17 entries are "Default", whose object is null, plus the 16 names. Each name carries its
    // index, 0 to 15, as its object.
    ASSERT_EQ(withDefault.Count(), 17);
    EXPECT_EQ(withDefault[0], "Default");
    EXPECT_EQ(withDefault.Objects(0), nullptr);
    EXPECT_EQ(withDefault[16], "Cool");
    EXPECT_EQ(reinterpret_cast<intptr_t>(withDefault.Objects(16)), 15);
    ASSERT_EQ(without.Count(), 16);
    const char* names[] = {"DarEzaro",   "Excel",  "Victorian", "Pastels", "Solid",  "Classic",
                           "Web",        "Modern", "Rainbow",   "Win. XP", "Mac OS", "Win. Vista",
                           "Gray scale", "Opera",  "Warm",      "Cool"};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(without[i], names[i]);
        EXPECT_EQ(reinterpret_cast<intptr_t>(without.Objects(i)), i);
    }
}

}  // namespace
