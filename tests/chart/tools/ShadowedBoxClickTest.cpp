// A title or a legend casting its shadow each way, in an active window: a click on what shows of
// the box (a title's text, a legend item's symbol) is taken by that box and that item, and a
// click on its shadow is not taken by the box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeShadow.h"
#include "tests/chart/tools/ShownToolChart.h"

namespace {

// Eight shadow directions, moving 12 pixels on each axis that moves; both tests build a fresh
// chart for each one.
const struct {
    int H, V;
} Casts[] = {{-12, 0}, {12, 0}, {0, -12}, {0, 12}, {-12, -12}, {12, 12}, {12, -12}, {-12, 12}};

bool Inside(const TRect& r, QPoint p) {
    return p.x() >= r.Left && p.x() < r.Right && p.y() >= r.Top && p.y() < r.Bottom;
}

TEST(ShadowedBoxClick, ATitleTakesTheClicksOnItsTextAndNotOnItsShadow) {
    for (const bool foot : {false, true})
        for (const auto& cast : Casts) {
            SCOPED_TRACE(std::string(foot ? "foot" : "title") + ", shadow " +
                         std::to_string(cast.H) + "," + std::to_string(cast.V));
            TShownToolChart s;
            // The header is hidden first, so in the foot's pass only the foot is shown and the
            // clicks reach no other title.
            s.Chart->Title()->SetVisible(false);
            TChartTitle& title = foot ? *s.Chart->Foot() : *s.Chart->Title();
            title.SetCaption("A title with a shadow");
            title.SetVisible(true);
            title.SetTransparent(false);
            title.Shadow()->SetVisible(true);
            title.Shadow()->SetHorizSize(cast.H);
            title.Shadow()->SetVertSize(cast.V);
            int clicks = 0;
            // Only clicks the chart reports for the title under test are counted, so a click
            // handed to another title adds nothing.
            s.Chart->OnClickTitle = [&](TCustomChart&, TChartTitle* t, TMouseButton, TShiftState,
                                        int, int) { clicks += t == &title; };
            // The text's pixels are those that change with the font colour. DrawnPixels leaves the
            // font at its second colour.
            const std::vector<QPoint> text =
                s.DrawnPixels([&](TColor c) { title.Font()->SetColor(c); });
            ASSERT_FALSE(text.empty());
            std::vector<QPoint> shade;
            const TRect box = title.ShapeBounds();
            // Shadow pixels are kept only outside the box and a one-pixel ring around it, so that
            // clicks on the box's edge are not counted as clicks on the shadow.
            for (const QPoint& p : s.DrawnPixels([&](TColor c) { title.Shadow()->SetColor(c); }))
                if (!Inside(box, p) &&
                    !Inside(TRect{box.Left - 1, box.Top - 1, box.Right + 1, box.Bottom + 1}, p))
                    shade.push_back(p);
            ASSERT_FALSE(shade.empty());
            // Up to four text pixels spread over the list are clicked, with the count reset before
            // each one. Each click must reach this title exactly once.
            for (const QPoint& p : SpreadOver(text, 4)) {
                clicks = 0;
                s.Click(p);
                EXPECT_EQ(clicks, 1) << "the text at " << p.x() << "," << p.y() << " not taken";
            }
            // Each shadow pixel clicked must leave the count at zero.
            for (const QPoint& p : SpreadOver(shade, 4)) {
                clicks = 0;
                s.Click(p);
                EXPECT_EQ(clicks, 0) << "the shadow at " << p.x() << "," << p.y() << " taken";
            }
        }
}

TEST(ShadowedBoxClick, ALegendItemIsTakenWhereItsSymbolShows) {
    // Four legend sides times eight shadow directions gives 32 charts, each built anew.
    for (const TLegendAlignment side : {laLeft, laRight, laTop, laBottom})
        for (const auto& cast : Casts) {
            SCOPED_TRACE("legend side " + std::to_string(int(side)) + ", shadow " +
                         std::to_string(cast.H) + "," + std::to_string(cast.V));
            TShownToolChart s;
            // Lines, whose symbols in the legend are drawn in their colour.
            s.Series->SetShowInLegend(false);
            std::vector<TChartSeries*> series;
            for (int k = 0; k < 3; ++k) {
                auto* more = new TLineSeries(&s.Form);
                s.Chart->AddSeries(more);
                more->SetTitle("Line " + std::to_string(k + 1));
                // Line k runs from 20 + 10k to 30 + 10k, so the lines have distinct places and
                // titles.
                more->AddXYPoint(10, 20 + 10 * k);
                more->AddXYPoint(90, 30 + 10 * k);
                series.push_back(more);
            }
            TCustomChartLegend& legend = *s.Chart->Legend();
            legend.SetVisible(true);
            legend.SetLegendStyle(lsSeries);
            legend.SetAlignment(side);
            legend.Shadow()->SetVisible(true);
            legend.Shadow()->SetHorizSize(cast.H);
            legend.Shadow()->SetVertSize(cast.V);
            int clicks = 0;
            s.Chart->OnClickLegend = [&](TCustomChart&, TMouseButton, TShiftState, int, int) {
                ++clicks;
            };
            // A line's recolouring also changes its pixels in the plot, so only those inside the
            // legend's shape are kept as its symbol.
            for (size_t k = 0; k < series.size(); ++k) {
                std::vector<QPoint> symbol;
                for (const QPoint& p :
                     s.DrawnPixels([&](TColor c) { series[k]->SetSeriesColor(c); }))
                    if (Inside(legend.ShapeBounds(), p)) symbol.push_back(p);
                ASSERT_FALSE(symbol.empty()) << "item " << k << " not drawn";
                for (const QPoint& p : SpreadOver(symbol, 3)) {
                    // The item under the pixel must be line k, and one click there must fire
                    // OnClickLegend exactly once.
                    EXPECT_EQ(legend.ItemAtPoint(p.x(), p.y()), int(k))
                        << "at " << p.x() << "," << p.y();
                    clicks = 0;
                    s.Click(p);
                    EXPECT_EQ(clicks, 1) << "the legend did not take " << p.x() << "," << p.y();
                }
            }
        }
}

}  // namespace
