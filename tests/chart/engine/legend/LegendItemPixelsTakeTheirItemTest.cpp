// Every pixel an item of the legend draws in its series' colour (its symbol and, with the font in
// the series' colours, its text) is taken by a click as that item: on every side of the chart,
// with the symbols left or right of their texts, their shadow cast either way, check boxes,
// inverted, and in several rows and columns.
#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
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

namespace {

std::unique_ptr<TBitmap> DrawnChart(TChart& chart) {
    auto picture = std::make_unique<TBitmap>(chart.Width(), chart.Height());
    picture->SetPixelFormat(pf24bit);
    chart.Draw(picture->Canvas(), TRect{0, 0, chart.Width(), chart.Height()});
    return picture;
}

struct TLinedLegend {
    TLegendAlignment Side;
    bool CheckBoxes;
    bool Frame;
    bool SymbolShadow;
    bool Title;
    // The symbol's shadow, cast (right, down) by default.
    int ShadowRight = 3;
    int ShadowDown = 3;
    TLegendSymbolPosition Symbol = spLeft;
    // Rows closer than their texts are high lay the texts over the lines; drawn white on the
    // white ground, they leave the symbols alone to be looked at.
    int VertSpacing = 0;
};

// How many pixels the legend's dividing lines, width px wide, paint over something drawn (a text,
// a symbol and its shadow, a check box, the title, the frame) rather than over the legend's empty
// white ground: the legend drawn with the lines in a clear pen (laid out alike) against solid.
std::string LinesOverDrawnPixels(const TLinedLegend& c, int width,
                                 const std::function<void(TCustomChartLegend&)>& more = {}) {
    TFlatChartFixture f{900, 400};
    f.WhiteWithoutBevel();
    AddBars(f.form, *f.chart);
    TCustomChartLegend& legend = *f.chart->Legend();
    legend.SetLegendStyle(lsSeries);
    legend.SetAlignment(c.Side);
    legend.SetColor(clWhite);
    legend.SetCheckBoxes(c.CheckBoxes);
    legend.SetVertSpacing(c.VertSpacing);
    if (c.VertSpacing < 0) legend.Font()->SetColor(clWhite);
    legend.Shadow()->SetVisible(false);
    legend.Pen()->SetVisible(c.Frame);
    legend.Symbol()->Shadow()->SetVisible(c.SymbolShadow);
    legend.Symbol()->Shadow()->SetHorizSize(c.ShadowRight);
    legend.Symbol()->Shadow()->SetVertSize(c.ShadowDown);
    legend.Symbol()->SetPosition(c.Symbol);
    if (c.Title) legend.Title()->SetCaption("Series of the chart, all of them listed");
    if (more) more(legend);
    legend.DividingLines()->SetVisible(true);
    legend.DividingLines()->SetColor(TColor(0x0000FF));
    legend.DividingLines()->SetWidth(width);
    legend.DividingLines()->SetStyle(psClear);
    const auto without = DrawnChart(*f.chart);
    legend.DividingLines()->SetStyle(psSolid);
    const auto with = DrawnChart(*f.chart);
    const TRect box = legend.ShapeBounds();
    int covered = 0;
    std::string first;
    for (int y = std::max(0, box.Top); y < std::min(f.chart->Height(), box.Bottom); ++y) {
        const uint8_t* a = without->ScanLine(y);
        const uint8_t* b = with->ScanLine(y);
        for (int x = std::max(0, box.Left); x < std::min(f.chart->Width(), box.Right); ++x) {
            const uint8_t* was = a + 3 * x;
            const bool ground = was[0] == 255 && was[1] == 255 && was[2] == 255;
            if (ground || std::equal(was, was + 3, b + 3 * x)) continue;
            if (covered++ == 0) first = std::to_string(x) + "," + std::to_string(y);
        }
    }
    if (covered == 0) return {};
    return "line " + std::to_string(width) + " covers " + std::to_string(covered) +
           " drawn pixels, first " + first + "; legend " + RectText(box);
}

// Across the chart the lines between the columns stop at the legend's title: they ran from the
// box's top through the title's letters (ChartLegendDraw.cpp:104, from r.Top + inset).
TEST(LegendItemPixelsTakeTheirItem, LinesBetweenTheColumnsLeaveTheLegendsTitleWhole) {
    for (const bool checkBoxes : {false, true})
        for (const int width : {1, 2, 5})
            EXPECT_EQ(LinesOverDrawnPixels({laTop, checkBoxes, false, false, true}, width), "")
                << (checkBoxes ? "check boxes" : "");
}

// Beside the chart the line between two rows leaves the shadow of the symbol above it whole: even
// a 1-px line lay on the row's first pixel, where the symbol's shadow (shown by default, cast 3
// down and blurred as far again) still draws.
TEST(LegendItemPixelsTakeTheirItem, ALineBetweenTheRowsLeavesTheSymbolsShadowWhole) {
    for (const int width : {1, 3, 6})
        EXPECT_EQ(LinesOverDrawnPixels({laLeft, false, false, true, false}, width), "");
}

// The same for a shadow cast the other ways: up, over the line above the row (beside the chart),
// and sideways past the symbol's column (across, the symbols left of their texts with the shadow
// cast left, or right of them with it cast right), where the blur reached the next line. Rows
// closer than their texts: an even line's lowest pixel lay on the next row's symbol.
TEST(LegendItemPixelsTakeTheirItem, ALineLeavesASymbolsShadowCastAnyWayWhole) {
    struct TCase {
        const char* Name;
        TLegendAlignment Side;
        int Right, Down;
        TLegendSymbolPosition Symbol;
        int VertSpacing = 0;
    };
    const TCase cases[] = {{"beside, cast up", laLeft, 3, -3, spLeft},
                           {"beside, cast far up", laLeft, -12, -12, spRight},
                           {"beside, rows closer than their texts", laLeft, 3, 3, spLeft, -3},
                           {"across, cast left", laTop, -3, 3, spLeft},
                           {"across, cast right", laTop, 3, 3, spRight},
                           {"across, cast far right", laTop, 12, 0, spRight}};
    for (const TCase& c : cases)
        for (const bool checkBoxes : {false, true})
            for (const int width : {1, 2, 5}) {
                SCOPED_TRACE(std::string(c.Name) + (checkBoxes ? ", check boxes" : ""));
                EXPECT_EQ(LinesOverDrawnPixels({c.Side, checkBoxes, true, true, true, c.Right,
                                                c.Down, c.Symbol, c.VertSpacing},
                                               width),
                          "");
            }
}

// A thick line between the rows leaves the check box above it whole: the box is centred in the
// row's whole height, the line's room included (ChartLegendDraw.cpp:148), and a 10-px line
// reaches its lowest pixels.
TEST(LegendItemPixelsTakeTheirItem, AThickLineBetweenTheRowsLeavesTheCheckBoxesWhole) {
    for (const int width : {6, 8, 10, 12})
        EXPECT_EQ(LinesOverDrawnPixels({laLeft, true, false, false, false}, width), "");
}

// A line thicker than a pixel stays inside the legend's frame: its ends (beside the chart) and
// its ends at the top and bottom (across) are drawn over the frame's pixels, as they are inset by
// half the frame's width only (ChartLegendDraw.cpp:96).
TEST(LegendItemPixelsTakeTheirItem, AThickDividingLineStaysInsideTheFrame) {
    for (const TLegendAlignment side : {laLeft, laTop})
        for (const int width : {2, 3, 6})
            EXPECT_EQ(LinesOverDrawnPixels({side, false, true, false, false}, width), "")
                << (side == laLeft ? "beside" : "across");
}

// Draws the legend on side with a title, a frame frame px wide (and a bevel bevelWidth px wide)
// and check boxes all at once, symbols left or right, and tells which dividing lines 1 to 6 px
// wide paint over something.
std::string LinesOverDrawnPixelsOnSide(TLegendAlignment side, int frame, TBevelCut bevel = bvNone,
                                       int bevelWidth = 2) {
    static const char* sides[] = {"left", "right", "top", "bottom"};
    std::string found;
    for (const TLegendSymbolPosition symbol : {spLeft, spRight})
        for (const int width : {1, 2, 3, 4, 5, 6}) {
            const std::string covered = LinesOverDrawnPixels(
                {side, true, true, false, true}, width, [&](TCustomChartLegend& legend) {
                    legend.Pen()->SetWidth(frame);
                    legend.SetBevel(bevel);
                    legend.SetBevelWidth(bevelWidth);
                    legend.Symbol()->SetPosition(symbol);
                });
            if (!covered.empty())
                found += std::string(sides[int(side)]) + ", frame " + std::to_string(frame) +
                         (bevel == bvNone ? "" : ", bevel " + std::to_string(bevelWidth)) +
                         (symbol == spLeft ? ", symbols left: " : ", symbols right: ") + covered +
                         "\n";
        }
    return found;
}

// On every side, with a title, a frame and check boxes all at once, lines 1 to 6 px wide leave
// everything else the legend draws whole, the symbols on either side of their texts.
TEST(LegendItemPixelsTakeTheirItem, DividingLinesOfEveryWidthOnEverySideLeaveTheLegendWhole) {
    for (const TLegendAlignment side : {laLeft, laRight, laTop, laBottom})
        EXPECT_EQ(LinesOverDrawnPixelsOnSide(side, 1), "");
}

// The legend's frame is drawn wholly inside its box: the lines' ends stay clear of a frame of any
// width, on every side. They were inset by half its width only, and ended over frames of 2, 3 or
// 5 px; a frame pen of width 0, drawn a pixel wide, was not kept clear at all.
TEST(LegendItemPixelsTakeTheirItem, DividingLinesStayInsideAFrameOfEveryWidth) {
    for (const TLegendAlignment side : {laLeft, laRight, laTop, laBottom})
        for (const int frame : {0, 2, 3, 5}) EXPECT_EQ(LinesOverDrawnPixelsOnSide(side, frame), "");
}

// A bevel is drawn inside the box as well, over the frame: the lines stay clear of one wider than
// the frame, its light side and its dark side alike.
TEST(LegendItemPixelsTakeTheirItem, DividingLinesStayInsideTheLegendsBevel) {
    for (const TLegendAlignment side : {laLeft, laRight, laTop, laBottom})
        for (const TBevelCut bevel : {bvRaised, bvLowered})
            EXPECT_EQ(LinesOverDrawnPixelsOnSide(side, 1, bevel, 4), "");
}

// A frame wider than half the legend (a width a stored chart may hold) fills the box: there is no
// room left for a line, and none is drawn. Its ends, inset past each other, were drawn swapped,
// right across the frame (ChartLegendDraw.cpp:116, 122).
TEST(LegendItemPixelsTakeTheirItem, NoDividingLineCrossesAFrameThatFillsTheLegend) {
    for (const TLegendAlignment side : {laLeft, laTop})
        for (const int frame : {150, 10001}) EXPECT_EQ(LinesOverDrawnPixelsOnSide(side, frame), "");
}

// An oval legend's lines end inside its outline: inset by the frame alone, as in a square box,
// the lines near its top and bottom ran out past the oval over the chart (ChartLegendDraw.cpp:106).
TEST(LegendItemPixelsTakeTheirItem, DividingLinesStayInsideAnOvalLegend) {
    for (const TLegendAlignment side : {laLeft, laTop})
        for (const int width : {1, 3}) {
            TFlatChartFixture f{900, 400};
            f.WhiteWithoutBevel();
            AddBars(f.form, *f.chart);
            TCustomChartLegend& legend = *f.chart->Legend();
            legend.SetLegendStyle(lsSeries);
            legend.SetAlignment(side);
            legend.SetColor(clYellow);
            legend.Shadow()->SetVisible(false);
            legend.SetShapeStyle(fosEllipse);
            legend.DividingLines()->SetVisible(true);
            legend.DividingLines()->SetColor(TColor(0x0000FF));
            legend.DividingLines()->SetWidth(width);
            legend.DividingLines()->SetStyle(psClear);
            const auto without = DrawnChart(*f.chart);
            legend.DividingLines()->SetStyle(psSolid);
            const auto with = DrawnChart(*f.chart);
            // Every pixel the lines change lay on the oval's yellow inside.
            int outside = 0;
            for (int y = 0; y < f.chart->Height(); ++y) {
                const uint8_t* a = without->ScanLine(y);
                const uint8_t* b = with->ScanLine(y);
                for (int x = 0; x < f.chart->Width(); ++x) {
                    const uint8_t* was = a + 3 * x;
                    const bool yellow = was[0] == 0 && was[1] == 255 && was[2] == 255;
                    outside += !yellow && !std::equal(was, was + 3, b + 3 * x);
                }
            }
            EXPECT_EQ(outside, 0) << (side == laLeft ? "beside" : "across") << ", line " << width;
        }
}

// A dividing line's width as a stored chart may hold it, 0 or negative, draws the thinnest line,
// and the rows keep room for that line: a row shortened by the width as stored laid the line over
// the texts (and, at 0, over the symbols' shadows, shown by default).
TEST(LegendItemPixelsTakeTheirItem, ANegativeDividingLineWidthLeavesTheItemsWhole) {
    for (const bool symbolShadow : {false, true})
        for (const int width : {0, -1, -3, -8})
            EXPECT_EQ(LinesOverDrawnPixels({laLeft, false, true, symbolShadow, false}, width), "")
                << (symbolShadow ? "symbols' shadows shown" : "");
}

}  // namespace

namespace {

// With dividing lines of every width, every pixel an item draws (its check box, symbol and text)
// is taken as that item, beside the chart and across it.
TEST(LegendItemPixelsTakeTheirItem, EveryPixelOfAnItemBesideThickDividingLinesIsTakenAsThatItem) {
    for (const TLegendAlignment side : {laLeft, laBottom})
        for (const int width : {1, 4, 9}) {
            SCOPED_TRACE(testing::Message()
                         << (side == laLeft ? "beside" : "across") << ", line " << width);
            TFlatChartFixture f{700, 400};
            f.WhiteWithoutBevel();
            const std::vector<TBarSeries*> bars = AddBars(f.form, *f.chart);
            TCustomChartLegend& legend = *f.chart->Legend();
            legend.SetLegendStyle(lsSeries);
            legend.SetAlignment(side);
            legend.SetFontSeriesColor(true);
            legend.SetCheckBoxes(true);
            legend.Shadow()->SetVisible(false);
            legend.Symbol()->Shadow()->SetVisible(false);
            legend.DividingLines()->SetVisible(true);
            legend.DividingLines()->SetWidth(width);
            for (size_t i = 0; i < bars.size(); ++i) {
                f.Draw();
                const auto pixels = PixelsOf(*f.chart, *bars[i], legend.ShapeBounds());
                ASSERT_FALSE(pixels.empty()) << Titles[i];
                int wrong = 0;
                for (const auto& [x, y] : pixels) wrong += legend.ItemAtPoint(x, y) != int(i);
                EXPECT_EQ(wrong, 0) << Titles[i] << ": of " << pixels.size();
            }
        }
}

}  // namespace
