// Darvas boxes found in price histories, drawn over the candles with or without blending, and
// the big candle's four price marks around each body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/AreaSeries.h"
#include "chart/engine/standard/FastLineSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/kernels/DarvasBoxes.h"
#include "chart/series/price/BigCandleSeries.h"
#include "chart/series/price/DarvasSeries.h"
#include "chart/series/stats/HistogramSeries.h"
#include "chart/series/variant/BezierSeries.h"
#include "platform/classes/ClassRegistry.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/series/PriceChartFixture.h"
#include "tests/chart/series/SeeThroughPixels.h"

namespace {

TEST(DarvasBoxesTest, Table) {
    struct Case {
        const char* name;
        std::vector<double> high, low;
        std::vector<TDarvasBox> boxes;
    };
    const Case cases[] = {
        {"empty", {}, {}, {}},
        {"one point", {5}, {4}, {{0, 0, 0, 0}}},
        {"rising every period: one box to the last point",
         {1, 2, 3, 4},
         {0, 1, 2, 3},
         {{0, 3, 3, 3}}},
        // Top at 1 held by 2 and 3; bottom searched from 3 (not the top): low 3 at 3, held by 4
        // and 5; 6 breaks out above and opens the next search.
        {"confirmed box broken above",
         {5, 10, 8, 7, 7, 7, 12, 11},
         {4, 6, 5, 3, 4, 5, 9, 10},
         {{0, 1, 6, 3}, {6, 6, 7, 6}}},
        {"confirmed box broken below",
         {5, 10, 8, 7, 7, 7, 6},
         {4, 6, 5, 3, 4, 5, 2},
         {{0, 1, 6, 3}, {6, 6, 6, 6}}},
        {"a new high before confirmation restarts the top",
         {5, 10, 8, 11, 9, 8},
         {4, 6, 5, 7, 6, 5},
         {{0, 3, 5, 5}}},
        {"a lower low moves the bottom",
         {10, 8, 7, 7, 7, 7, 7},
         {6, 5, 4, 3, 4, 5, 5},
         {{0, 0, 6, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindDarvasBoxes(c.high, c.low), c.boxes);
    }
}

class DarvasSeriesTest : public PriceChartFixture {};

TEST_F(DarvasSeriesTest, BoxesDrawnOverTheCandlesAtTheirPrices) {
    auto* s = Add<TDarvasSeries>();
    const double high[] = {50, 100, 80, 70, 70, 70, 120, 110};
    const double low[] = {40, 60, 50, 30, 40, 50, 90, 100};
    for (int i = 0; i < 8; ++i) s->AddQuote(50 * (i + 1), low[i] + 1, high[i], low[i], low[i] + 2);
    EXPECT_EQ(s->Transparency(), 70);
    DrawPoints(*s);
    ASSERT_EQ(s->Boxes().size(), 2u);
    const TRect first{s->XValueToPixel(50), s->YValueToPixel(100), s->XValueToPixel(350),
                      s->YValueToPixel(30)};
    EXPECT_EQ(s->BoxRects()[0], first);
    // The last rectangles drawn are the boxes, in the palette's second colour.
    const std::vector<TCanvas3DCall> rects = CallsOf("Rectangle");
    ASSERT_GE(rects.size(), 2u);
    const TCanvas3DCall& box = rects[rects.size() - 2];
    EXPECT_EQ(box.Args, (std::vector<int>{first.Left, first.Top, first.Right, first.Bottom}));
    EXPECT_EQ(box.BrushColor, Chart->PaletteColor(1));
    EXPECT_EQ(Canvas->Blends, (std::vector<int>{70, 70}));  // one blend a box
    // Opaque boxes draw the same without a blending pass.
    s->SetTransparency(0);
    DrawPoints(*s);
    EXPECT_EQ(CallsOf("Rectangle").size(), rects.size());
    EXPECT_TRUE(Canvas->Blends.empty());
}

TEST_F(DarvasSeriesTest, In3DBoxesStandAtTheSeriesFrontDepth) {
    Chart->SetView3D(true);
    Chart->View3DOptions()->SetOrthogonal(true);
    auto* s = Add<TDarvasSeries>();
    for (int i = 0; i < 4; ++i) s->AddQuote(100 * (i + 1), 10, 20 + 10 * i, 5, 15);
    DrawPoints(*s);
    ASSERT_EQ(s->Boxes().size(), 1u);
    ASSERT_EQ(Canvas->Blends.size(), 1u);
    // The box's corners projected at the front depth, as the last shape drawn.
    const TRect r = s->BoxRects()[0];
    const TPoint topLeft = Canvas->ProjectPoint(r.Left, r.Top, s->FrontDepth);
    const TPoint bottomRight = Canvas->ProjectPoint(r.Right, r.Bottom, s->FrontDepth);
    const TCanvas3DCall& last = Canvas->Calls().back();
    ASSERT_GE(last.Args.size(), 4u);
    std::vector<int> xs, ys;
    for (size_t i = 0; i + 1 < last.Args.size(); i += 2) {
        xs.push_back(last.Args[i]);
        ys.push_back(last.Args[i + 1]);
    }
    EXPECT_EQ(*std::min_element(xs.begin(), xs.end()), topLeft.X);
    EXPECT_EQ(*std::max_element(xs.begin(), xs.end()), bottomRight.X);
    EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), topLeft.Y);
    EXPECT_EQ(*std::max_element(ys.begin(), ys.end()), bottomRight.Y);
}

TEST_F(DarvasSeriesTest, BigCandleMarksSurroundTheBody) {
    auto* s = Add<TBigCandleSeries>();
    EXPECT_TRUE(s->Marks()->Visible());
    s->SetValueFormat("0");
    s->AddQuote(300, 100, 150, 50, 120);
    Draw();
    Canvas->ClearCalls();
    TSeriesMarkPosition position;
    position.Width = 20;
    position.Height = 10;
    position.LeftTop = TPoint{290, 0};
    s->DrawMark(0, "ignored", position);
    // The position ends where the low mark went: below the low by VertGap, right of the body.
    EXPECT_EQ(position.LeftTop, (TPoint{290 + 30, s->YValueToPixel(50) + 6}));
    std::vector<std::string> texts;
    for (const TCanvas3DCall& c : CallsOf("Text")) texts.push_back(c.Text);
    EXPECT_EQ(texts, (std::vector<std::string>{"100", "120", "150", "50"}));

    // Gaps read from a file at the ends of an int keep each mark on its side (the sums wrapped
    // round and put the close mark left of the candle and the low mark above it).
    s->SetHorizGap(2147483647);
    s->SetVertGap(2147483647);
    position.LeftTop = TPoint{290, 0};
    s->DrawMark(0, "ignored", position);
    EXPECT_GT(position.LeftTop.X, 290);
    EXPECT_GT(position.LeftTop.Y, s->YValueToPixel(50));
}

// The four price labels of a big candle stand apart whichever way the price axis runs: the high
// label beyond the high end of the candle, the low label beyond the low end, the close label
// between them. Put above the high's pixel and below the low's on an inverted axis, both would
// land between the candle's ends, over the close label and over each other.
TEST_F(DarvasSeriesTest, BigCandleLabelsStayApartOnAnInvertedPriceAxis) {
    auto* s = Add<TBigCandleSeries>();
    s->SetValueFormat("0");
    s->AddQuote(300, 100, 125, 95, 120);  // 30 pixels from the high to the low
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "upright");
        Chart->LeftAxis()->SetInverted(inverted);
        Draw();
        std::map<std::string, TRect> boxes;
        for (const TRecordedText& t : Canvas->Texts())
            if (t.Text == "100" || t.Text == "120" || t.Text == "125" || t.Text == "95")
                boxes[t.Text] = t.Box;
        ASSERT_EQ(boxes.size(), 4u);
        const TRect high = boxes["125"], low = boxes["95"], close = boxes["120"];
        const int highY = s->YValueToPixel(125), lowY = s->YValueToPixel(95);
        // Beyond the candle's ends, on the side away from the other end.
        if (highY < lowY) {
            EXPECT_LE(high.Bottom, highY);
            EXPECT_GE(low.Top, lowY);
        } else {
            EXPECT_GE(high.Top, highY);
            EXPECT_LE(low.Bottom, lowY);
        }
        for (const auto& [a, b] :
             {std::pair{high, close}, std::pair{low, close}, std::pair{high, low}})
            EXPECT_FALSE(a.Right > b.Left && b.Right > a.Left && a.Bottom > b.Top &&
                         b.Bottom > a.Top)
                << "(" << a.Left << ", " << a.Top << ")-(" << a.Right << ", " << a.Bottom
                << ") over (" << b.Left << ", " << b.Top << ")-(" << b.Right << ", " << b.Bottom
                << ")";
    }
}

}  // namespace

namespace {

// A Darvas box is see-through (Transparency 70) in a flat chart and in an orthogonal 3-D one, but
// in a turned view part of it, or all of it, is painted opaque over the candles: the blend is
// given the rectangle between two projected corners only, which in a turned view does not cover
// the box as drawn (seen from the left it is empty). DarvasSeries.cpp:39-45.
TEST(DarvasSeriesPixels, ABoxIsSeeThroughInEveryView) {
    TSeriesLibraryStartup library;
    for (const TSeeThroughView& v : SeeThroughViews) {
        SCOPED_TRACE(v.Name());
        const int opaque = PixelsOfColourIn(v, clFuchsia, [](TComponent& owner, TChart& chart) {
            auto* s = new TDarvasSeries(&owner);
            chart.AddSeries(s);
            const double high[] = {50, 100, 80, 70, 70, 70, 120, 110};
            const double low[] = {40, 60, 50, 30, 40, 50, 90, 100};
            for (int i = 0; i < 8; ++i) s->AddQuote(i + 1, low[i] + 1, high[i], low[i], low[i] + 2);
            s->BoxBrush()->SetBackColor(clFuchsia);
        });
        EXPECT_EQ(opaque, 0) << "pixels of the box's own colour, unblended";
    }
}

}  // namespace

namespace {

// A big candle writes its close, high and low prices right of the body (half a label and
// HorizGap beyond it) and the high and low beyond the candle's ends, but the chart keeps no room
// for them: the last candle's labels run past the panel's right edge and the highest candle's
// high label (the lowest one's low on an inverted axis) above its top, flat and in 3-D.
// BigCandleSeries.cpp:28-55 places the labels; the series asks no margins for them.
TEST(BigCandleTexts, EveryPriceLabelStaysInsideThePanel) {
    TSeriesLibraryStartup library;
    for (const bool inverted : {false, true})
        for (const bool view3D : {false, true})
            for (const int height : {150, 300}) {
                SCOPED_TRACE(std::string(inverted ? "inverted" : "upright") +
                             (view3D ? " 3-D " : " flat ") + std::to_string(height));
                TComponent form{nullptr};
                const TBareRecordedChart bare = NewBareRecordedChart(form, 400, height);
                bare.Chart->SetView3D(view3D);
                auto* s = new TBigCandleSeries(&form);
                bare.Chart->AddSeries(s);
                s->SetValueFormat("0");
                s->AddQuote(1, 100, 125, 95, 120);
                s->AddQuote(2, 110, 140, 90, 100);
                s->AddQuote(3, 100, 130, 80, 120);
                s->Marks()->Font()->SetColor(clFuchsia);
                bare.Chart->LeftAxis()->SetInverted(inverted);
                const std::vector<TRecordedText> texts = DrawnTextsIn(bare, clFuchsia);
                EXPECT_EQ(texts.size(), 12u);
                ExpectInsideAndApart(texts, TRect{0, 0, 400, height}, 1);
            }
}

// The room a big candle keeps for its price labels holds them inside the chart rectangle as
// drawn, in a view turned round too: each label was tied to the candle's point while it stood
// beside it, and a turned view moved it by that point's projection, so that the first candle's
// open label crossed the chart's left edge by a pixel. Each axis inverted or not, as the turned
// view draws the labels at either end.
TEST(BigCandleTexts, EveryPriceLabelStaysInsideTheChartInEveryView) {
    TSeriesLibraryStartup library;
    InEveryViewAndInversion([&](const TBareRecordedChart& bare) {
        TComponent& form = *bare.Chart->Owner();
        auto* s = new TBigCandleSeries(&form);
        bare.Chart->AddSeries(s);
        s->SetValueFormat("0.0");
        // Titles on every axis, as a chart shows them: the depth axis' takes room.
        bare.Chart->DepthAxis()->SetVisible(true);
        TChart& chart = *bare.Chart;
        TChartAxis* const axes[] = {chart.LeftAxis(), chart.RightAxis(), chart.TopAxis(),
                                    chart.BottomAxis(), chart.DepthAxis()};
        for (TChartAxis* axis : axes) axis->Title()->SetCaption("Title");
        // Sampled candles on fixed days, their prices moved above 0 together.
        SetRandomSeed(20261213);
        s->FillSampleValues(5);
        const double firstDay = std::floor(s->XValues()[0]);
        double low = 1e300;
        for (int i = 0; i < s->Count(); ++i) {
            s->XValues().SetValue(i, s->XValues()[i] + 46000 - firstDay);
            low = std::min({low, s->OpenValues()[i], s->HighValues()[i], s->LowValues()[i],
                            s->CloseValues()[i]});
        }
        for (TChartValueList* prices :
             {&s->OpenValues(), &s->HighValues(), &s->LowValues(), &s->CloseValues()})
            for (int i = 0; i < s->Count(); ++i) prices->SetValue(i, (*prices)[i] + 1 - low);
        s->Marks()->Font()->SetColor(clFuchsia);
        s->Marks()->SetColor(clAqua);
        const std::vector<TRecordedText> texts = DrawnTextsIn(bare, clFuchsia);
        EXPECT_EQ(texts.size(), 20u);
        const TRect plot = DrawnPlot(*bare.Chart);
        for (const TRecordedText& t : texts)
            EXPECT_TRUE(RectInside(t.Box, plot))
                << t.Text << " " << RectText(t.Box) << " in " << RectText(plot);
        // The frames too, drawn a little wider than the texts.
        for (const TCanvas3DCall& c : bare.Recorded->Calls())
            if (c.Op == "Rectangle" && c.BrushColor == clAqua) {
                const TRect frame{c.Args[0], c.Args[1], c.Args[2], c.Args[3]};
                EXPECT_TRUE(RectInside(frame, plot))
                    << "frame " << RectText(frame) << " in " << RectText(plot);
            }
    });
}

}  // namespace

namespace {

// In a small chart (300 x 150) the marks of the highest points (the lowest on an inverted axis)
// of a histogram, a Bezier curve and the line, point and area series, upright and lying, stay
// inside the chart rectangle as drawn, flat and in 3-D: the room kept beyond the ends of the
// values holds the callout, its distance and the mark's box, at the end where the marks stand
// (above the points of an upright series; beside them, on the side of the values, for a lying
// one; a lying histogram's mark stands above the end of its bar).
TEST(ExtendedSeriesMarks, MarksOfTheHighestPointsStayInsideASmallPanel) {
    TSeriesLibraryStartup library;
    const TClass types[] = {&THistogramSeries::StaticClass(), &THorizHistogramSeries::StaticClass(),
                            &TBezierSeries::StaticClass(),    &TLineSeries::StaticClass(),
                            &THorizLineSeries::StaticClass(), &TAreaSeries::StaticClass(),
                            &THorizAreaSeries::StaticClass(), &TPointSeries::StaticClass(),
                            &TFastLineSeries::StaticClass()};
    for (const TClass type : types)
        for (const bool inverted : {false, true})
            for (const bool view3D : {false, true}) {
                SCOPED_TRACE(type->ClassName() + (inverted ? " inverted" : " upright") +
                             (view3D ? " 3-D" : " flat"));
                TComponent form{nullptr};
                const TBareRecordedChart bare = NewBareRecordedChart(form, 300, 150);
                bare.Chart->SetView3D(view3D);
                TChartSeries* s = CreateChartSeries(&form, bare.Chart, type);
                SetRandomSeed(7);
                s->FillSampleValues(6);
                s->Marks()->SetVisible(true);
                s->Marks()->Font()->SetColor(clFuchsia);
                (s->YMandatory() ? bare.Chart->LeftAxis() : bare.Chart->BottomAxis())
                    ->SetInverted(inverted);
                const std::vector<TRecordedText> texts = DrawnTextsIn(bare, clFuchsia);
                EXPECT_EQ(texts.size(), 6u);
                // The chart rectangle as drawn: in 3-D the bounds of its front and back.
                const TRect& rect = bare.Chart->ChartRect();
                TRect plot = rect;
                if (view3D) {
                    TCanvas3D& canvas = *bare.Chart->Canvas3D();
                    const TRect front = canvas.ProjectedRectBounds(rect, 0);
                    const TRect back = canvas.ProjectedRectBounds(rect, bare.Chart->Width3D());
                    plot = TRect{std::min(front.Left, back.Left), std::min(front.Top, back.Top),
                                 std::max(front.Right, back.Right),
                                 std::max(front.Bottom, back.Bottom)};
                }
                for (const TRecordedText& t : texts)
                    EXPECT_TRUE(RectInside(t.Box, plot))
                        << t.Text << " " << RectText(t.Box) << " in " << RectText(plot);
            }
}

}  // namespace
