// Which candles rise and fall under both colour rules, equal closes taking the previous
// candle's whole answer, and the colours a series gives candles and legend entries.
#include <gtest/gtest.h>

#include <vector>

#include "chart/foundation/TeeGradient.h"
#include "chart/series/kernels/CandleColorRule.h"
#include "chart/series/price/CandleSeries.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

namespace {

// One table row: the open and close series, the colour rule, and the expected rise flag for each
// candle in order.
struct RuleCase {
    const char* name;
    std::vector<double> open, close;
    TCandleColorRule rule;
    std::vector<bool> rises;
};

// Calls CandleRises once for each index from 0 up to the number of closes, passing both series
// whole, so a row's expected vector needs one entry per close.
std::vector<bool> Rises(const RuleCase& c) {
    std::vector<bool> out;
    for (size_t i = 0; i < c.close.size(); ++i)
        out.push_back(CandleRises(c.open, c.close, int(i), c.rule));
    return out;
}

// Traced row: opens {5, 4} and closes {4, 4} under RelativeToOpen make candle 0 fall (4 below 5);
// candle 1 is flat at 4, equal to the previous close 4, so it copies candle 0's false.
TEST(CandleColorRuleTest, Table) {
    constexpr auto Open = TCandleColorRule::RelativeToOpen;
    constexpr auto Prev = TCandleColorRule::RelativeToPreviousClose;
    const RuleCase cases[] = {
        {"open: by close against open", {1, 5, 3}, {2, 4, 3.5}, Open, {true, false, true}},
        {"open: flat first candle rises", {2}, {2}, Open, {true}},
        {"open: flat candle above the previous close rises", {5, 6}, {5, 6}, Open, {true, true}},
        {"open: flat candle below the previous close falls", {5, 4}, {5, 4}, Open, {true, false}},
        {"open: flat and equal to the previous close takes its answer",
         {5, 4},
         {4, 4},
         Open,
         {false, false}},
        {"open: the chain of equal closes reaches back",
         {3, 2, 2, 2},
         {2, 2, 2, 2},
         Open,
         {false, false, false, false}},
        {"previous close: first candle by its open", {5, 1}, {4, 9}, Prev, {false, true}},
        {"previous close: rising close rises whatever the open",
         {1, 10, 10},
         {2, 3, 1},
         Prev,
         {true, true, false}},
        {"previous close: equal closes take the previous answer",
         {1, 9, 0},
         {2, 1, 1},
         Prev,
         {true, false, false}},
        {"previous close: equal back to a falling first candle",
         {5, 0, 0},
         {4, 4, 4},
         Prev,
         {false, false, false}},
    };
    for (const RuleCase& c : cases) {
        // Naming the row in the trace identifies which case failed, since every row runs through
        // the same assertion.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rises(c), c.rises);
    }
}

class CandleColorTest : public ::testing::Test {
protected:
    // Declared before Form and Series, so it is constructed before them and destroyed after them.
    TSeriesLibraryStartup Library;
    TComponent Form{nullptr};
    TCandleSeries* Series = new TCandleSeries(&Form);
};

TEST_F(CandleColorTest, UpAndDownColoursAreTheGradientsStartColours) {
    EXPECT_EQ(Series->UpCloseColor(), clWhite);
    EXPECT_EQ(Series->DownCloseColor(), clRed);
    Series->SetUpCloseColor(clLime);
    EXPECT_EQ(Series->UpCloseGradient()->StartColor(), clLime);
    Series->AddQuote(1, 1, 3, 0, 2);
    Series->AddQuote(2, 2, 3, 0, 1);
    Series->AddQuote(3, 1, 3, 0, 1, {}, clBlue);
    Series->AddQuote(4, 1, 3, 0, 2, {}, clNone);
    EXPECT_EQ(Series->CandleColor(0), clLime);
    EXPECT_EQ(Series->CandleColor(1), clRed);
    EXPECT_EQ(Series->CandleColor(2), clBlue);
    // The legend shows the candle colours, a point's own colour included.
    EXPECT_EQ(Series->LegendItemColor(1), clRed);
    EXPECT_EQ(Series->LegendItemColor(2), clBlue);
    // Under the close-relative style, candle 1's close of 1 is below the previous close of 2, so
    // it stays red; candle 0 has no predecessor and keeps the rising colour.
    Series->SetColorStyle(cssRelativeToClose);
    EXPECT_EQ(Series->CandleColor(1), clRed);
    EXPECT_EQ(Series->CandleColor(0), clLime);
}

TEST_F(CandleColorTest, StyleShowsThePointerAndLineStyleScalesOnCloses) {
    // With a high of 20 and a low of -10, the candle style scales on the whole range, while the
    // line style scales on the close 6 alone.
    Series->AddQuote(1, 5, 20, -10, 6);
    EXPECT_EQ(Series->GetMaxYValue(), 20);
    Series->SetCandleStyle(csLine);
    EXPECT_FALSE(Series->Pointer()->Visible());
    EXPECT_EQ(Series->GetMaxYValue(), 6);
    EXPECT_EQ(Series->GetMinYValue(), 6);
    Series->SetCandleStyle(csCandleBar);
    EXPECT_TRUE(Series->Pointer()->Visible());
    EXPECT_EQ(Series->GetMinYValue(), -10);
}

}  // namespace
