// What the candle series draws in each style, 2-D and 3-D, as recorded canvas calls; its legend
// symbol; and which point a click hits in each style.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/price/CandleSeries.h"
#include "platform/graphics/Bitmap.h"
#include "tests/chart/series/PriceChartFixture.h"
#include "tests/chart/series/SeeThroughPixels.h"

namespace {

std::string Line(int x0, int y0, int x1, int y1) {
    return "MoveTo " + std::to_string(x0) + " " + std::to_string(y0) + "|LineTo " +
           std::to_string(x1) + " " + std::to_string(y1);
}

class CandleDrawTest : public PriceChartFixture {
protected:
    CandleDrawTest() {
        Series = Add<TCandleSeries>();
        Series->SetCandleWidth(5);  // left half 2, right half 3
    }
    // The lines and rectangles drawn, a line as its two calls joined.
    std::vector<std::string> Shapes() const {
        std::vector<std::string> out;
        const std::vector<std::string> ops = Ops({"MoveTo", "LineTo", "Rectangle"});
        for (size_t i = 0; i < ops.size(); ++i) {
            if (ops[i].rfind("MoveTo", 0) == 0 && i + 1 < ops.size()) {
                out.push_back(ops[i] + "|" + ops[i + 1]);
                ++i;
            } else {
                out.push_back(ops[i]);
            }
        }
        return out;
    }
    int X(double date) const { return Series->XValueToPixel(date); }
    int Y(double price) const { return Series->YValueToPixel(price); }
    static std::string Rect(int l, int t, int r, int b) {
        return "Rectangle " + std::to_string(l) + " " + std::to_string(t) + " " +
               std::to_string(r) + " " + std::to_string(b);
    }
    TCandleSeries* Series;
};

TEST_F(CandleDrawTest, StickIn2DWickThenBodyReachingOnePixelRight) {
    Series->AddQuote(100, 100, 150, 50, 120);
    DrawPoints(*Series);
    const int x = X(100);
    EXPECT_EQ(Shapes(), (std::vector<std::string>{Line(x, Y(50), x, Y(150)),
                                                  Rect(x - 2, Y(100), x + 4, Y(120))}));
}

TEST_F(CandleDrawTest, FlatBodiesAreOnePixelTallOrTwoWithoutPen) {
    Series->AddQuote(100, 100, 150, 50, 100);
    DrawPoints(*Series);
    const int x = X(100), y = Y(100);
    EXPECT_EQ(Shapes().back(), Rect(x - 2, y, x + 4, y - 1));
    Series->CandlePen()->SetVisible(false);
    DrawPoints(*Series);
    EXPECT_EQ(Shapes().back(), Rect(x - 2, y, x + 4, y - 2));
    // Open-close style: the body alone.
    Series->SetCandleStyle(csOpenClose);
    DrawPoints(*Series);
    EXPECT_EQ(Shapes(), std::vector<std::string>{Rect(x - 2, y, x + 4, y - 2)});
}

TEST_F(CandleDrawTest, GradientFillsOnlyCandlesWhoseGradientIsVisible) {
    Series->AddQuote(100, 100, 150, 50, 120);  // rising
    Series->AddQuote(200, 120, 150, 50, 100);  // falling
    Series->UpCloseGradient()->SetVisible(true);
    DrawPoints(*Series);
    const int x = X(100);
    // The rising body's rectangle, normalised, is filled; the falling one is not.
    EXPECT_EQ(Canvas->Gradients, (std::vector<TRect>{TRect{x - 2, Y(120), x + 4, Y(100)}}));
    const std::vector<TCanvas3DCall> bodies = CallsOf("Rectangle");
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1].BrushColor, clRed);
}

TEST_F(CandleDrawTest, BarStyleTicksInTheCandleColour) {
    Series->AddQuote(100, 100, 150, 50, 120);
    Series->SetCandleStyle(csCandleBar);
    DrawPoints(*Series);
    const int x = X(100);
    EXPECT_EQ(Shapes(),
              (std::vector<std::string>{Line(x, Y(50), x, Y(150)), Line(x, Y(100), x - 3, Y(100)),
                                        Line(x, Y(120), x + 4, Y(120))}));
    for (const TCanvas3DCall& c : CallsOf("LineTo")) EXPECT_EQ(c.PenColor, clWhite);
    Series->SetShowOpenTick(false);
    DrawPoints(*Series);
    EXPECT_EQ(Shapes().size(), 2u);
    EXPECT_EQ(Shapes().back(), Line(x, Y(120), x + 4, Y(120)));
}

TEST_F(CandleDrawTest, LineStyleSkipsSegmentsIntoAndOutOfANull) {
    Series->SetCandleStyle(csLine);
    for (int i = 0; i < 5; ++i)
        Series->AddQuote(100 * (i + 1), 10, 200, 5, 20 * (i + 1), {}, i == 2 ? clNone : clDefault);
    DrawPoints(*Series);
    EXPECT_EQ(Shapes(), (std::vector<std::string>{Line(X(100), Y(20), X(200), Y(40)),
                                                  Line(X(400), Y(80), X(500), Y(100))}));
}

TEST_F(CandleDrawTest, StickIn3DWicksAtMiddleDepthAroundTheCuboid) {
    Chart->SetView3D(true);
    Chart->View3DOptions()->SetOrthogonal(true);
    Series->AddQuote(100, 100, 150, 50, 120);
    Series->SetDraw3D(true);
    DrawPoints(*Series);
    // Lower wick, the cuboid's faces, upper wick.
    const std::vector<std::string> ops = Ops();
    ASSERT_GE(ops.size(), 5u);
    EXPECT_EQ(ops[0].rfind("MoveTo", 0), 0u);
    EXPECT_EQ(ops[ops.size() - 2].rfind("MoveTo", 0), 0u);
    int faces = 0;
    for (const std::string& op : ops) faces += op.rfind("Polygon", 0) == 0;
    EXPECT_GE(faces, 1);
    // The bar style's three lines all stand at the middle depth: upright, ticks level.
    Series->SetCandleStyle(csCandleBar);
    DrawPoints(*Series);
    const std::vector<TCanvas3DCall> moves = CallsOf("MoveTo"), ends = CallsOf("LineTo");
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(moves[0].Args[0], ends[0].Args[0]);
    EXPECT_EQ(moves[1].Args[1], ends[1].Args[1]);
    EXPECT_EQ(moves[1].Args[0] - ends[1].Args[0], 3);
    EXPECT_EQ(ends[2].Args[0] - moves[2].Args[0], 4);
    Series->SetCandleStyle(csCandleStick);
    // Without its own 3-D body the candle is one wick and a flat rectangle at middle depth.
    Series->SetDraw3D(false);
    DrawPoints(*Series);
    EXPECT_EQ(Ops({"MoveTo"}).size(), 1u);
}

TEST_F(CandleDrawTest, LegendSymbolIsABodyWithTwoWicks) {
    Draw();
    Canvas->ClearCalls();
    Series->DrawLegendShape(-1, TRect{10, 10, 30, 24});
    EXPECT_EQ(Shapes(), (std::vector<std::string>{Rect(13, 12, 27, 22), Line(19, 9, 19, 12),
                                                  Line(19, 24, 19, 20)}));
    Canvas->ClearCalls();
    Series->DrawLegendShape(-1, TRect{10, 10, 31, 24});
    EXPECT_EQ(Shapes()[1], Line(20, 9, 20, 12));
}

// Lines are hit on them or one pixel off (the foundation's on-the-line test); bodies inside
// their drawn rectangle.
TEST_F(CandleDrawTest, ClicksHitPerStyle) {
    Series->AddQuote(100, 100, 150, 50, 120);
    Series->AddQuote(300, 100, 150, 50, 120);
    Draw();  // lays the axes out
    const int x = X(300);
    struct Case {
        TCandleStyle style;
        int x, y, expected;
    };
    const Case cases[] = {
        {csCandleStick, x, Y(140), 1},       // upper wick
        {csCandleStick, x + 2, Y(140), -1},  // two pixels beside the wick
        {csCandleStick, x + 3, Y(110), 1},   // body, one pixel right of its right half
        {csCandleStick, x + 4, Y(110), -1},
        {csOpenClose, x, Y(140), -1},  // no wick
        {csOpenClose, x - 2, Y(110), 1},
        {csCandleBar, x, Y(60), 1},
        {csCandleBar, x - 3, Y(100), 1},  // open tick end
        {csCandleBar, x + 4, Y(120), 1},  // close tick end
        {csCandleBar, x + 2, Y(110), -1},
        {csLine, (X(100) + x) / 2, Y(120), 1},       // on the segment into point 1
        {csLine, (X(100) + x) / 2, Y(120) + 2, -1},  // two pixels below it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.style)) + " at " + std::to_string(c.x) + "," +
                     std::to_string(c.y));
        Series->SetCandleStyle(c.style);
        Draw();
        EXPECT_EQ(Series->ValueIndexAt(c.x, c.y), c.expected);
    }
}

// A lone candle whose date lies far beyond the axis, drawn in the axes' fast pixel mode, sits at a
// saturated pixel off the drawing; the widest candle width a file can hold leaves it there (no half
// wraps round onto the plot), in every style that spreads sideways.
TEST(CandleWidthTest, HugeWidthAtASaturatedPixelStaysOffTheDrawing) {
    TSeriesLibraryStartup library;
    auto picture = [](TCandleStyle style, int width) {
        TComponent owner(nullptr);
        auto* chart = new TChart(&owner);
        chart->SetBounds(0, 0, 300, 200);
        chart->SetView3D(false);
        chart->Legend()->SetVisible(false);
        auto* series = new TCandleSeries(&owner);
        chart->AddSeries(series);
        series->SetCandleStyle(style);
        series->SetCandleWidth(width);
        series->AddQuote(1e12, 100, 150, 50, 120);
        chart->Axes().SetFastPixelMode(true);
        chart->BottomAxis()->SetLimits(0, 10);
        TBitmap target(300, 200);
        chart->Draw(target.Canvas(), TRect{0, 0, 300, 200});
        std::vector<TColor> pixels;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x) pixels.push_back(target.Canvas()->Pixel(x, y));
        return pixels;
    };
    for (TCandleStyle style : {csCandleStick, csOpenClose, csCandleBar}) {
        SCOPED_TRACE(int(style));
        const std::vector<TColor> narrow = picture(style, 4);
        for (int width : {INT_MAX, INT_MIN}) {
            const std::vector<TColor> wide = picture(style, width);
            int differ = 0;
            for (size_t i = 0; i < narrow.size(); ++i) differ += wide[i] != narrow[i];
            EXPECT_EQ(differ, 0) << "width " << width;
        }
    }
}

}  // namespace

namespace {

// In a 3-D chart a click on a line where it is drawn (at the candle's middle depth: the wicks
// about a 3-D body or through a flat one, the bar style's lines) finds the candle.
TEST_F(CandleDrawTest, ClickOnAWickDrawnIn3DFindsTheCandle) {
    Chart->SetView3D(true);
    Chart->View3DOptions()->SetOrthogonal(true);
    Series->AddQuote(300, 100, 200, 50, 120);
    const struct {
        TCandleStyle style;
        bool body3D;
        size_t lines;
    } cases[] = {{csCandleStick, true, 2}, {csCandleStick, false, 1}, {csCandleBar, false, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.style)) + (c.body3D ? " 3-D body" : ""));
        Series->SetCandleStyle(c.style);
        Series->SetDraw3D(c.body3D);
        DrawPoints(*Series);
        const std::vector<TCanvas3DCall> moves = CallsOf("MoveTo"), ends = CallsOf("LineTo");
        ASSERT_EQ(moves.size(), c.lines);
        ASSERT_EQ(ends.size(), c.lines);
        Draw();
        // A click halfway along each line drawn.
        for (size_t i = 0; i < c.lines; ++i) {
            const int x = (moves[i].Args[0] + ends[i].Args[0]) / 2;
            const int y = (moves[i].Args[1] + ends[i].Args[1]) / 2;
            EXPECT_EQ(Series->ValueIndexAt(x, y), 0) << "line " << i << " at " << x << "," << y;
        }
    }
}

}  // namespace

namespace {

// In a turned 3-D view, a candle seen nearly edge-on too, a click on any pixel of a line drawn
// (its ends and its middle) or inside a face of a body drawn finds the candle, in every style.
TEST_F(CandleDrawTest, ClickOnAPartDrawnInATurnedViewFindsTheCandle) {
    Chart->SetView3D(true);
    Chart->View3DOptions()->SetOrthogonal(false);
    Series->AddQuote(300, 100, 200, 50, 120);
    Series->AddQuote(400, 120, 210, 60, 90);
    const struct {
        TCandleStyle style;
        bool body3D;
    } styles[] = {{csCandleStick, true}, {csCandleStick, false}, {csOpenClose, true},
                  {csOpenClose, false},  {csCandleBar, false},   {csLine, false}};
    const struct { int rotation, elevation; } views[] = {{330, 340}, {100, 340}, {260, 20}};
    for (const auto& v : views)
        for (const auto& c : styles) {
            SCOPED_TRACE("view " + std::to_string(v.rotation) + "/" + std::to_string(v.elevation) +
                         ", style " + std::to_string(int(c.style)) + (c.body3D ? " 3-D body" : ""));
            Chart->View3DOptions()->SetRotation(v.rotation);
            Chart->View3DOptions()->SetElevation(v.elevation);
            Series->SetCandleStyle(c.style);
            Series->SetDraw3D(c.body3D);
            DrawPoints(*Series);
            const std::vector<TCanvas3DCall> calls = Canvas->Calls();
            Draw();
            const std::vector<TPoint> clicks = PointsOnDrawnParts(calls);
            // Every part shows: the line style's one line too, in a view that draws the
            // candles from the last.
            ASSERT_FALSE(clicks.empty());
            for (const TPoint& p : clicks)
                EXPECT_NE(Series->ValueIndexAt(p.X, p.Y), -1) << "at " << p.X << "," << p.Y;
        }
}

}  // namespace

namespace {

// A body filled with a gradient of one colour covers the same pixels as the body filled with its
// brush of that colour, flat and in every 3-D view, each axis upright and inverted, a flat body
// and a 3-D one, outlined with the pens given in the pen colour given.
void ExpectGradientsFillTheBodies(std::initializer_list<int> pens, TColor penColour) {
    const TSeriesLibraryStartup library;
    for (const TSeeThroughView& v : SeeThroughViews)
        for (const bool body3D : {false, true})
            for (const int pen : pens)
                for (const bool invertHoriz : {false, true})
                    for (const bool invertVert : {false, true}) {
                        SCOPED_TRACE(v.Name() + (body3D ? " 3-D body" : " flat body") + " pen " +
                                     std::to_string(pen) + (invertHoriz ? " bottom inverted" : "") +
                                     (invertVert ? " left inverted" : ""));
                        // Which pixels show the bodies' colour, filled by the brush or by the
                        // gradient.
                        auto draw = [&](bool gradient) {
                            TComponent owner{nullptr};
                            TChart* chart = NewChartSeenIn(owner, v);
                            auto* s = new TCandleSeries(&owner);
                            chart->AddSeries(s);
                            s->SetDraw3D(body3D);
                            s->SetCandleWidth(30);
                            s->AddQuote(1, 20, 90, 10, 80);
                            s->AddQuote(2, 70, 85, 5, 30);
                            s->SetUpCloseColor(clFuchsia);
                            s->SetDownCloseColor(clFuchsia);
                            s->CandlePen()->SetColor(penColour);
                            s->CandlePen()->SetVisible(pen > 0);
                            s->CandlePen()->SetWidth(pen);
                            chart->LeftAxis()->SetInverted(invertVert);
                            chart->BottomAxis()->SetInverted(invertHoriz);
                            chart->LeftAxis()->SetLimits(0, 100);
                            chart->BottomAxis()->SetLimits(0, 3);
                            if (gradient)
                                for (TTeeGradient* g :
                                     {s->UpCloseGradient(), s->DownCloseGradient()}) {
                                    g->SetVisible(true);
                                    g->SetStartColor(clFuchsia);
                                    g->SetEndColor(clFuchsia);
                                }
                            TBitmap shown(400, 300);
                            chart->Draw(shown.Canvas(), TRect{0, 0, 400, 300});
                            std::vector<bool> on(400 * 300);
                            for (int y = 0; y < 300; ++y)
                                for (int x = 0; x < 400; ++x)
                                    on[size_t(y * 400 + x)] =
                                        shown.Canvas()->Pixel(x, y) == clFuchsia;
                            return on;
                        };
                        const auto plain = draw(false), gradient = draw(true);
                        int outside = 0, missing = 0, shown = 0;
                        for (size_t i = 0; i < plain.size(); ++i) {
                            shown += plain[i];
                            outside += gradient[i] && !plain[i];
                            missing += plain[i] && !gradient[i];
                        }
                        EXPECT_GT(shown, 1000) << "the bodies show";
                        EXPECT_EQ(outside, 0) << "pixels of the gradient outside the bodies";
                        EXPECT_EQ(missing, 0)
                            << "pixels of the bodies the gradient leaves unfilled";
                    }
}

// In turned views the gradient was painted over the upright rectangle between two projected
// corners of the body, outside the body as drawn and leaving part of it unfilled.
TEST(CandleGradientPixels, AGradientFillsTheBodyAsDrawnInEveryView) {
    ExpectGradientsFillTheBodies({1}, clFuchsia);
}

// Outlined in another colour, a 3-D body's gradient covered the outline (306-906 pixels seen
// orthogonal, about 250 turned) when laid over the finished box; in a flat chart a body with no
// outline got 317 gradient pixels beyond its plain fill.
TEST(CandleGradientPixels, AGradientStaysInsideAnOutlinedBody) {
    ExpectGradientsFillTheBodies({0, 1, 3}, clNavy);
}

}  // namespace
