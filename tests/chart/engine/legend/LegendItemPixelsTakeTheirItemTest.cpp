// Every pixel an item of the legend draws in its series' colour (its symbol and, with the font in
// the series' colours, its text) is taken by a click as that item: on every side of the chart,
// with the symbols left or right of their texts, their shadow cast either way, check boxes,
// inverted, and in several rows and columns.
#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <string>
#include <vector>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/ui/Form.h"
#include "tests/chart/engine/FlatChartFixture.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/OffscreenApplication.h"
#include "tests/support/RectChecks.h"

namespace {

// Long and short titles with letters that reach below the line, so that short texts stand beside
// long ones and each item draws down to its row's last pixels.
const char* const Titles[] = {"Alpha long title", "Be", "Gamma", "D", "Epsilon", "Zeta", "Eta"};

std::vector<TBarSeries*> AddBars(TComponent& owner, TChart& chart) {
    std::vector<TBarSeries*> bars;
    for (const char* title : Titles) {
        auto* bar = new TBarSeries(&owner);
        chart.AddSeries(bar);
        bar->SetTitle(title);
        bar->AddXYPoint(1, 5);
        bar->AddXYPoint(2, 1234.5);
        bars.push_back(bar);
    }
    return bars;
}

// The pixels inside box that change when bar's colour does, the chart drawn whole.
std::vector<std::pair<int, int>> PixelsOf(TChart& chart, TBarSeries& bar, const TRect& box) {
    const auto draw = [&](TColor c) {
        bar.SetSeriesColor(c);
        auto picture = std::make_unique<TBitmap>(chart.Width(), chart.Height());
        picture->SetPixelFormat(pf24bit);
        chart.Draw(picture->Canvas(), TRect{0, 0, chart.Width(), chart.Height()});
        return picture;
    };
    const auto one = draw(TColor(0x2040E0));
    const auto other = draw(TColor(0x20E040));
    std::vector<std::pair<int, int>> found;
    for (int y = std::max(0, box.Top); y < std::min(chart.Height(), box.Bottom); ++y) {
        const uint8_t* a = one->ScanLine(y);
        const uint8_t* b = other->ScanLine(y);
        for (int x = std::max(0, box.Left); x < std::min(chart.Width(), box.Right); ++x)
            if (!std::equal(a + 3 * x, a + 3 * x + 3, b + 3 * x)) found.emplace_back(x, y);
    }
    return found;
}

struct TLegendCase {
    TLegendAlignment Side;
    TLegendSymbolPosition Symbol;
    int Shadow;
    bool Inverted;
    TLegendStyle Style;
};

std::string Name(const TLegendCase& c) {
    static const char* sides[] = {"left", "right", "top", "bottom"};
    return std::string("legend at the ") + sides[int(c.Side)] +
           (c.Symbol == spLeft ? ", symbols left" : ", symbols right") + ", shadow " +
           std::to_string(c.Shadow) + (c.Inverted ? ", inverted" : "") +
           (c.Style == lsLastValues ? ", last values" : "");
}

// Each pixel is taken through the point the mouse asks about. The rows are counted as the items
// are drawn, under the legend's margin and (beside check boxes) a pixel lower: in a 24-point font
// the lowest pixels of a text ("g", "p", the value's comma) were taken as the item below, or as
// none under the last row.
TEST(LegendItemPixelsTakeTheirItem, EveryPixelOfAnItemIsTakenAsThatItem) {
    std::vector<TLegendCase> cases;
    for (const TLegendAlignment side : {laLeft, laRight, laTop, laBottom})
        for (const TLegendSymbolPosition symbol : {spLeft, spRight})
            for (const int shadow : {-30, 12})
                for (const bool inverted : {false, true})
                    for (const TLegendStyle style : {lsSeries, lsLastValues})
                        cases.push_back({side, symbol, shadow, inverted, style});
    for (const TLegendCase& c : cases) {
        SCOPED_TRACE(Name(c));
        TFlatChartFixture f{500, 400};
        f.WhiteWithoutBevel();
        const std::vector<TBarSeries*> bars = AddBars(f.form, *f.chart);
        TCustomChartLegend& legend = *f.chart->Legend();
        legend.SetLegendStyle(c.Style);
        legend.SetAlignment(c.Side);
        legend.Font()->SetSize(24);
        legend.SetFontSeriesColor(true);
        legend.SetInverted(c.Inverted);
        legend.SetCheckBoxes(true);
        legend.Shadow()->SetVisible(false);
        legend.Symbol()->SetPosition(c.Symbol);
        legend.Symbol()->Shadow()->SetVisible(true);
        legend.Symbol()->Shadow()->SetHorizSize(c.Shadow);
        for (size_t i = 0; i < bars.size(); ++i) {
            f.Draw();
            const TRect box = legend.ShapeBounds();
            const auto pixels = PixelsOf(*f.chart, *bars[i], box);
            ASSERT_FALSE(pixels.empty()) << Titles[i];
            int wrong = 0;
            std::string first;
            for (const auto& [x, y] : pixels) {
                const int taken = legend.ItemAtPoint(x, y);
                if (taken == int(i) || wrong++ > 0) continue;
                first =
                    std::to_string(x) + "," + std::to_string(y) + " takes " + std::to_string(taken);
            }
            EXPECT_EQ(wrong, 0) << Titles[i] << ": " << wrong << " of " << pixels.size()
                                << " pixels are taken as another item, first " << first
                                << "; legend " << RectText(box);
        }
    }
}

// A real click on the lowest pixel of the first item's text, in a shown and active window, checks
// that item's box: it unchecked the second series instead.
TEST(LegendItemPixelsTakeTheirItem, AClickOnTheLowestPixelOfATextChecksThatItem) {
    RegisterTestChartClasses();
    TForm form(nullptr);
    form.SetBounds(100, 50, 520, 420);
    auto* chart = new TChart(&form);
    chart->SetParent(&form);
    chart->SetBounds(0, 0, 500, 400);
    chart->SetView3D(false);
    chart->SetColor(clWhite);
    chart->SetBevelOuter(bvNone);
    const std::vector<TBarSeries*> bars = AddBars(form, *chart);
    TCustomChartLegend& legend = *chart->Legend();
    legend.SetLegendStyle(lsSeries);
    legend.SetAlignment(laLeft);
    legend.Font()->SetSize(24);
    legend.SetFontSeriesColor(true);
    legend.SetCheckBoxes(true);
    const auto pixels = PixelsOf(*chart, *bars[0], legend.ShapeBounds());
    ASSERT_FALSE(pixels.empty());
    const auto lowest = *std::max_element(pixels.begin(), pixels.end(),
                                          [](auto a, auto b) { return a.second < b.second; });
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()->windowHandle()));
    ASSERT_TRUE(TUserInput::Activate(chart));
    chart->Repaint();
    TUserInput().Click(chart, QPoint(lowest.first, lowest.second));
    EXPECT_FALSE(bars[0]->Active()) << "a click at " << lowest.first << "," << lowest.second
                                    << " left " << Titles[0] << " checked";
    EXPECT_TRUE(bars[1]->Active()) << "a click on " << Titles[0] << " unchecked " << Titles[1];
}

}  // namespace

namespace {

// The lines dividing the items stand between them and leave every item whole: across the chart
// between the columns (the first line lay over the widest text's last pixels), and beside it
// between the rows (a thick line lay over the next row's text). The same legend with the lines
// drawn in a clear pen, so laid out alike, shows what each item draws.
TEST(LegendItemPixelsTakeTheirItem, ALineDividingTheItemsLeavesEveryItemWhole) {
    for (const TLegendAlignment side : {laTop, laLeft})
        for (const bool checkBoxes : {false, true})
            for (const int shadow : {-30, 3, 30})
                for (const int lineWidth : {1, 2, 3, 6}) {
                    if (side == laLeft && shadow != 3) continue;
                    std::string name = side == laTop ? "across" : "beside";
                    name += ", symbols' shadow " + std::to_string(shadow);
                    name += ", line " + std::to_string(lineWidth);
                    if (checkBoxes) name += ", check boxes";
                    SCOPED_TRACE(name);
                    TFlatChartFixture f{900, 400};
                    f.WhiteWithoutBevel();
                    const std::vector<TBarSeries*> bars = AddBars(f.form, *f.chart);
                    TCustomChartLegend& legend = *f.chart->Legend();
                    legend.SetLegendStyle(lsSeries);
                    legend.SetAlignment(side);
                    legend.SetFontSeriesColor(true);
                    legend.SetCheckBoxes(checkBoxes);
                    legend.Shadow()->SetVisible(false);
                    legend.Symbol()->Shadow()->SetHorizSize(shadow);
                    legend.DividingLines()->SetVisible(true);
                    legend.DividingLines()->SetWidth(lineWidth);
                    for (size_t i = 0; i < bars.size(); ++i) {
                        legend.DividingLines()->SetStyle(psClear);
                        const size_t unseen =
                            PixelsOf(*f.chart, *bars[i], legend.ShapeBounds()).size();
                        legend.DividingLines()->SetStyle(psSolid);
                        EXPECT_EQ(PixelsOf(*f.chart, *bars[i], legend.ShapeBounds()).size(), unseen)
                            << Titles[i] << " is not seen whole beside the dividing lines";
                    }
                }
}

}  // namespace
