// The shape series: every figure's primitives in 2-D and in 3-D, a shape of no width or height
// widened to a pixel, the line's direction, nothing outside the plot, the text in a colour that
// stands out, the corners made on first use, pixel shapes flat and without a depth row, and the
// hit test of each figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/xy/ChartShape.h"
#include "platform/rtl/StringList.h"
#include "tests/chart/engine/DepthRowChart.h"
#include "tests/chart/series/PriceChartFixture.h"
#include "tests/chart/series/SeeThroughPixels.h"

namespace {

class ChartShapeTest : public PriceChartFixture {
protected:
    ChartShapeTest() {
        Shape = Add<TChartShape>();
        Shape->SetX0(100);  // pixels 200 .. 300 across, 180 .. 80 up
        Shape->SetY0(100);
        Shape->SetX1(200);
        Shape->SetY1(200);
    }
    std::vector<std::string> Figure(TChartShapeStyle style) {
        Shape->SetStyle(style);
        DrawPoints(*Shape);
        return Ops();
    }
    TChartShape* Shape;
};

TEST_F(ChartShapeTest, EveryFigureIn2D) {
    // R = (200, 80, 300, 180), centre (250, 130).
    struct Case {
        TChartShapeStyle style;
        std::vector<std::string> ops;
    };
    const Case cases[] = {
        {chasRectangle, {"Rectangle 200 80 301 181"}},
        {chasCircle, {"Ellipse 200 80 300 180"}},
        {chasVertLine, {"MoveTo 250 80", "LineTo 250 180"}},
        {chasHorizLine, {"MoveTo 200 130", "LineTo 301 130"}},
        {chasTriangle, {"Polygon 200 180 250 80 300 180"}},
        {chasPyramid, {"Polygon 200 180 250 80 300 180"}},
        {chasInvertTriangle, {"Polygon 200 80 250 180 300 80"}},
        {chasInvertPyramid, {"Polygon 200 80 250 180 300 80"}},
        {chasLine, {"MoveTo 200 180", "LineTo 300 80"}},  // from point 0 to point 1
        {chasDiamond, {"Polygon 200 130 250 80 300 130 250 180"}},
        {chasCube, {"Rectangle 200 80 300 180"}},
        {chasCross, {"MoveTo 250 80", "LineTo 250 181", "MoveTo 200 130", "LineTo 301 130"}},
        {chasDiagCross, {"MoveTo 200 80", "LineTo 301 181", "MoveTo 200 180", "LineTo 301 79"}},
        {chasStar,
         {"MoveTo 250 80", "LineTo 250 181", "MoveTo 200 130", "LineTo 301 130", "MoveTo 200 80",
          "LineTo 301 181", "MoveTo 200 180", "LineTo 301 79"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(Figure(c.style), c.ops);
    }
}

TEST_F(ChartShapeTest, FiguresIn3DStandAtTheSeriesDepth) {
    Chart->SetView3D(true);
    Chart->View3DOptions()->SetOrthogonal(true);
    struct Case {
        TChartShapeStyle style;
        const char* op;
        size_t least;
    };
    const Case cases[] = {
        {chasRectangle, "Polygon", 1}, {chasCircle, "Ellipse", 1},  {chasTriangle, "Polygon", 1},
        {chasDiamond, "Polygon", 1},   {chasCube, "Polygon", 2},    {chasPyramid, "Polygon", 2},
        {chasStar, "LineTo", 4},       {chasVertLine, "LineTo", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Figure(c.style);
        EXPECT_GE(CallsOf(c.op).size(), c.least);
    }
    // Moved by the depth: not where the flat figure lies.
    Figure(chasRectangle);
    ASSERT_EQ(CallsOf("Polygon").size(), 1u);
    EXPECT_NE(Ops({"Polygon"})[0], "Polygon 200 80 300 80 300 180 200 180");
    // Round corners are a flat figure's only.
    Shape->SetRoundRectangle(true);
    Figure(chasRectangle);
    EXPECT_TRUE(CallsOf("RoundRect").empty());
}

// Every flat figure of the 3-D table stands at the series' middle depth: its corners are the
// table's points of the figure's rectangle projected there, in the table's order.
TEST_F(ChartShapeTest, FlatFiguresIn3DAtTheMiddleDepth) {
    Chart->SetView3D(true);
    Chart->View3DOptions()->SetOrthogonal(true);
    Figure(chasRectangle);
    const TRect r = Shape->NormalizedShapeRect();  // the plot is smaller in 3-D
    const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
    ASSERT_NE(Shape->MidDepth, Shape->FrontDepth);
    struct Case {
        TChartShapeStyle style;
        std::vector<std::string> ops;
        std::vector<TPoint> points;
    };
    const Case cases[] = {
        {chasRectangle,
         {"Polygon"},
         {{r.Left, r.Top}, {r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}}},
        {chasCircle, {"Ellipse"}, {{r.Left, r.Top}, {r.Right, r.Bottom}}},
        {chasVertLine, {"MoveTo", "LineTo"}, {{cx, r.Top}, {cx, r.Bottom}}},
        {chasHorizLine, {"MoveTo", "LineTo"}, {{r.Left, cy}, {r.Right, cy}}},
        {chasTriangle, {"Polygon"}, {{r.Left, r.Bottom}, {cx, r.Top}, {r.Right, r.Bottom}}},
        {chasInvertTriangle, {"Polygon"}, {{r.Left, r.Top}, {cx, r.Bottom}, {r.Right, r.Top}}},
        // From point 0, at the lower left, to point 1.
        {chasLine, {"MoveTo", "LineTo"}, {{r.Left, r.Bottom}, {r.Right, r.Top}}},
        {chasDiamond, {"Polygon"}, {{r.Left, cy}, {cx, r.Top}, {r.Right, cy}, {cx, r.Bottom}}},
        {chasStar,
         {"MoveTo", "LineTo", "MoveTo", "LineTo", "MoveTo", "LineTo", "MoveTo", "LineTo"},
         {{cx, r.Top},
          {cx, r.Bottom},
          {r.Left, cy},
          {r.Right, cy},
          {r.Left, r.Top},
          {r.Right, r.Bottom},
          {r.Left, r.Bottom},
          {r.Right, r.Top}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Figure(c.style);
        std::vector<std::string> ops;
        std::vector<int> args, expected;
        for (const TCanvas3DCall& call : Canvas->Calls()) {
            ops.push_back(call.Op);
            args.insert(args.end(), call.Args.begin(), call.Args.end());
        }
        for (const TPoint& p : c.points) {
            const TPoint at = Chart->Canvas3D()->ProjectPoint(p.X, p.Y, Shape->MidDepth);
            expected.insert(expected.end(), {at.X, at.Y});
        }
        EXPECT_EQ(ops, c.ops);
        EXPECT_EQ(args, expected);
    }
}

TEST_F(ChartShapeTest, RoundCornersTakeNoGradient) {
    Shape->Gradient()->SetVisible(true);
    Figure(chasRectangle);
    EXPECT_EQ(Canvas->Gradients.size(), 1u);
    Shape->SetRoundRectangle(true);
    EXPECT_EQ(Figure(chasRectangle), std::vector<std::string>{"RoundRect 200 80 300 180 12 12"});
    EXPECT_TRUE(Canvas->Gradients.empty());
}

TEST_F(ChartShapeTest, ZeroSizeOutsideAndLineDirection) {
    Shape->SetY1(100);  // no height
    EXPECT_EQ(Figure(chasRectangle), std::vector<std::string>{"Rectangle 200 180 301 182"});
    EXPECT_EQ(Shape->NormalizedShapeRect(), (TRect{200, 180, 300, 181}));
    // From upper right to lower left.
    Shape->SetX0(100);
    Shape->SetY0(200);
    Shape->SetX1(0);
    Shape->SetY1(100);
    EXPECT_EQ(Figure(chasLine), (std::vector<std::string>{"MoveTo 200 80", "LineTo 100 180"}));
    // Wholly outside the plot: neither figure nor text.
    Shape->Text()->Add("x");
    Shape->SetX0(700);
    Shape->SetX1(800);
    EXPECT_TRUE(Figure(chasRectangle).empty());
    // Not two points: nothing.
    Shape->Delete(1);
    EXPECT_TRUE(Figure(chasRectangle).empty());
}

TEST_F(ChartShapeTest, TextStandsOutFromTheFill) {
    Shape->Text()->Add("one");
    Shape->Text()->Add("two");
    struct Case {
        TColor fill, font, drawn;
    };
    const Case cases[] = {
        {clRed, clRed, clBlack}, {clBlack, clBlack, clWhite}, {clRed, clBlue, clBlue}};
    for (const Case& c : cases) {
        Shape->SetSeriesColor(c.fill);
        Shape->Font()->SetColor(c.font);
        Figure(chasRectangle);
        const std::vector<TCanvas3DCall> texts = CallsOf("Text");
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[1].Args[1] - texts[0].Args[1], Canvas->MeasureLineHeight());
        EXPECT_EQ(Shape->Font()->Color(), c.font);  // the shape's own font keeps its colour
    }
}

// The text block by its pixels: each line starts the pen's width and 4 pixels inside the figure
// (left), ends there (right) or is centred on it, and the block stands at the top, the middle or
// the bottom. The ink of the drawing with text against the one without gives where it lies; the
// ink's offset from the line's own corner is the font's, the same in every placement. In 3-D the
// text stands at the series' front depth; a pixel shape's text is flat.
TEST_F(ChartShapeTest, TextPlacementByPixels) {
    Chart->ReplaceCanvas(std::make_unique<TTeeCanvas3D>());
    Canvas = nullptr;  // the recording surface is gone
    TBitmap target(800, 300);
    target.SetPixelFormat(pf24bit);
    const auto paint = [&] {
        target.Canvas()->Brush()->SetColor(clWhite);
        target.Canvas()->FillRect(TRect{0, 0, 800, 300});
        Chart->Draw(target.Canvas(), TRect{0, 0, 800, 300});
        std::string pixels;
        for (int y = 0; y < 300; ++y)
            pixels.append(reinterpret_cast<const char*>(target.ScanLine(y)), 800 * 3);
        return pixels;
    };
    // Where the text changes the picture, as left, top (the ink's corner).
    const auto ink = [&] {
        Shape->Text()->Clear();
        const std::string plain = paint();
        Shape->Text()->Add("Hg");
        Shape->Text()->Add("Hg");
        const std::string text = paint();
        TPoint corner{800, 300};
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 800; ++x)
                if (std::memcmp(&plain[size_t(y * 800 + x) * 3], &text[size_t(y * 800 + x) * 3],
                                3)) {
                    corner.X = std::min(corner.X, x);
                    corner.Y = std::min(corner.Y, y);
                }
        return corner;
    };
    Shape->SetStyle(chasRectangle);
    Shape->SetTransparent(true);
    Shape->Pen()->SetWidth(3);
    Shape->Pen()->SetColor(clWhite);  // the frame hides no ink of the text
    Shape->Font()->SetColor(clBlack);
    ink();
    TCanvas3D& canvas = *Chart->Canvas3D();
    canvas.UseFont(Shape->Font());
    const int h = canvas.MeasureLineHeight(), w = canvas.MeasureTextWidth("Hg");
    // R = (200, 80, 300, 180), centre (250, 130); two lines.
    struct Case {
        TAlignment align;
        TTeeVertAlign vert;
        TPoint line;  // the first line's corner
    };
    const Case cases[] = {
        {taLeftJustify, vaTop, {200 + 3 + 4, 80}},
        {taCenter, vaCenter, {250 - w / 2, 130 - h}},
        {taRightJustify, vaBottom, {300 - 3 - w - 4, 180 - 2 * h}},
        {taLeftJustify, vaBottom, {207, 180 - 2 * h}},
        {taRightJustify, vaTop, {300 - 3 - w - 4, 80}},
    };
    TPoint offset{};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.align << " " << c.vert);
        Shape->SetAlignment(c.align);
        Shape->SetVertAlign(c.vert);
        const TPoint at = ink();
        if (&c == cases) {
            offset = {at.X - c.line.X, at.Y - c.line.Y};
            ASSERT_GE(offset.X, 0);
            ASSERT_LE(offset.X, 3);
            ASSERT_GE(offset.Y, 0);
            ASSERT_LT(offset.Y, h);
        }
        EXPECT_EQ(at.X - c.line.X, offset.X);
        EXPECT_EQ(at.Y - c.line.Y, offset.Y);
    }
    Shape->SetAlignment(taLeftJustify);
    Shape->SetVertAlign(vaTop);
    Chart->SetView3D(true);
    Chart->View3DOptions()->SetOrthogonal(true);
    ink();
    ASSERT_NE(Shape->FrontDepth, Shape->MidDepth);
    const TRect r = Shape->NormalizedShapeRect();  // the plot is smaller in 3-D
    const TPoint front = Chart->Canvas3D()->ProjectPoint(r.Left + 7, r.Top, Shape->FrontDepth);
    EXPECT_EQ(ink(), (TPoint{front.X + offset.X, front.Y + offset.Y}));
    Shape->SetXYStyle(xysPixels);  // the same rectangle on the screen
    Shape->SetX0(200);
    Shape->SetY0(80);
    Shape->SetX1(300);
    Shape->SetY1(180);
    EXPECT_EQ(ink(), (TPoint{207 + offset.X, 80 + offset.Y}));
}

TEST_F(ChartShapeTest, CornersMadeOnFirstUse) {
    TChartShape empty(nullptr);
    empty.Clear();
    EXPECT_EQ(empty.X1(), 0);
    EXPECT_EQ(empty.Count(), 2);
    empty.Clear();
    empty.SetY0(5);
    EXPECT_EQ(empty.Count(), 1);
    EXPECT_TRUE(empty.DataEnteredByHand);
}

TEST_F(ChartShapeTest, PixelShapesAreFlatAndTakeNoDepthRow) {
    Chart->SetView3D(true);
    Shape->SetXYStyle(xysPixels);  // (100, 100) .. (200, 200) on the screen
    EXPECT_FALSE(Shape->UsesAxes());
    EXPECT_EQ(Figure(chasRectangle), std::vector<std::string>{"Rectangle 100 100 201 201"});
    Shape->SetXYStyle(xysAxisOrigin);  // width and height in pixels from point 0
    EXPECT_EQ(Shape->GetShapeRect(),
              (TRect{Shape->PointXPixel(0), Shape->PointYPixel(0), Shape->PointXPixel(0) + 200,
                     Shape->PointYPixel(0) + 200}));
}

// A shape placed in pixels is drawn flat on the screen in a 3-D chart, and takes the click where
// it is drawn, up to its corners: not shifted by the depth's offset, as a shape placed on the
// axes is taken back into the series' depth.
TEST_F(ChartShapeTest, APixelShapeIn3DTakesTheClickWhereItIsDrawn) {
    Chart->SetView3D(true);
    Shape->SetXYStyle(xysPixels);  // (100, 100) .. (200, 200) on the screen
    Shape->SetStyle(chasRectangle);
    ASSERT_EQ(Figure(chasRectangle), std::vector<std::string>{"Rectangle 100 100 201 201"});
    for (const TPoint p : {TPoint{102, 102}, TPoint{198, 102}, TPoint{102, 198}, TPoint{198, 198}})
        EXPECT_EQ(Shape->ValueIndexAt(p.X, p.Y), 0) << p.X << " " << p.Y;
    for (const TPoint p : {TPoint{97, 150}, TPoint{150, 204}})
        EXPECT_EQ(Shape->ValueIndexAt(p.X, p.Y), -1) << p.X << " " << p.Y;
}

// A pixel corner far beyond the surface, or NaN, still lies on its side of the other corner: the
// figure reaches off the surface that way (it was drawn mirrored to the far left when the
// truncation overflowed).
TEST_F(ChartShapeTest, PixelCornersBeyondAnIntStayOnTheirSide) {
    Shape->SetX0(100);
    Shape->SetY0(100);
    for (TChartShapeXYStyle style : {xysPixels, xysAxisOrigin}) {
        SCOPED_TRACE(style);
        Shape->SetXYStyle(style);
        Shape->SetX1(1e300);
        Shape->SetY1(-1e300);
        const TRect far = Shape->GetShapeRect();
        EXPECT_GT(far.Right, far.Left + 1000000);
        EXPECT_LT(far.Bottom, far.Top - 1000000);
        Shape->SetX1(std::nan(""));
        EXPECT_EQ(Shape->GetShapeRect().Right, style == xysPixels ? 0 : far.Left);
    }
}

TEST_F(ChartShapeTest, HitTestOfEachFigure) {
    Draw();
    struct Case {
        TChartShapeStyle style;
        int x, y;
        bool hit;
    };
    // The corners give (200, 180) .. (300, 80); the figures stand in (200, 80, 300, 180).
    const Case cases[] = {
        {chasRectangle, 210, 90, true},      {chasRectangle, 199, 90, false},
        {chasCircle, 250, 85, true},         {chasCircle, 205, 85, false},
        {chasVertLine, 250, 100, true},      {chasVertLine, 252, 100, false},
        {chasHorizLine, 220, 130, true},     {chasHorizLine, 220, 132, false},
        {chasTriangle, 250, 90, true},       {chasTriangle, 210, 90, false},
        {chasPyramid, 250, 170, true},       {chasInvertPyramid, 250, 90, true},
        {chasInvertTriangle, 250, 90, true}, {chasInvertTriangle, 210, 170, false},
        {chasLine, 250, 130, true},          {chasLine, 250, 133, false},
        {chasDiamond, 250, 90, true},        {chasDiamond, 210, 90, false},
        {chasCube, 300, 180, true},          {chasStar, 210, 90, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Shape->SetStyle(c.style);
        EXPECT_EQ(Shape->ValueIndexAt(c.x, c.y), c.hit ? 0 : -1) << c.x << " " << c.y;
    }
}

TEST_F(ChartShapeTest, GalleryVariantsAndLegend) {
    std::vector<std::string> names;
    Shape->ListGalleryVariants([&](const std::string& n) { names.push_back(n); });
    ASSERT_EQ(names.size(), 15u);
    EXPECT_EQ(names[1], "Rectangle");
    EXPECT_EQ(names[14], "Hollow");
    const TChartShapeStyle styles[] = {
        chasRectangle, chasVertLine, chasHorizLine,    chasCircle, chasInvertTriangle,
        chasLine,      chasDiamond,  chasCube,         chasCross,  chasDiagCross,
        chasStar,      chasPyramid,  chasInvertPyramid};
    for (int v = 1; v <= 13; ++v) {
        Shape->ApplyGalleryVariant(Shape, v);
        EXPECT_EQ(Shape->Style(), styles[v - 1]) << v;
    }
    Shape->ApplyGalleryVariant(Shape, 14);
    EXPECT_TRUE(Shape->Transparent());
    // The legend symbol is always flat.
    Chart->SetView3D(true);
    Shape->SetStyle(chasCube);
    Draw();
    Canvas->ClearCalls();
    Shape->DrawLegendShape(-1, TRect{10, 10, 30, 20});
    EXPECT_EQ(Ops(), std::vector<std::string>{"Rectangle 10 10 30 20"});
}

}  // namespace

// A shape is drawn alone even when given the depth row of other series: a line placed in the
// same row of a 3-D chart, before the shape or after it, is drawn as it is without the shape,
// and the shape once.
TEST(ChartShapeRowTest, ALineSharingTheShapesDepthRowIsDrawn) {
    const TSeriesLibraryStartup library;
    for (const bool shapeFirst : {true, false}) {
        SCOPED_TRACE(shapeFirst ? "shape first" : "line first");
        TComponent form(nullptr);
        TChart* chart = NewDepthRowChart(form);
        auto* shape = new TChartShape(&form);
        auto* line = new TLineSeries(&form);
        for (TChartSeries* s : shapeFirst ? std::vector<TChartSeries*>{shape, line}
                                          : std::vector<TChartSeries*>{line, shape}) {
            chart->AddSeries(s);
            s->SetDepthIndex(0);
        }
        // The shape low on the left, the line high on the right: apart.
        shape->SetX0(1);
        shape->SetY0(10);
        shape->SetX1(3);
        shape->SetY1(30);
        shape->SetSeriesColor(clBlue);
        line->SetSeriesColor(clRed);
        for (int i = 0; i < 4; ++i) line->AddXYPoint(5 + i, 60 + 10 * (i % 2));
        auto pixelsOf = [&](TColor color) { return DrawnPixelsOf(*chart, color); };
        const auto red = pixelsOf(clRed), blue = pixelsOf(clBlue);
        shape->SetActive(false);
        const auto lineAlone = pixelsOf(clRed);
        shape->SetActive(true);
        line->SetActive(false);
        const auto shapeAlone = pixelsOf(clBlue);
        EXPECT_GT(lineAlone.size(), 100u);
        EXPECT_EQ(red, lineAlone);
        EXPECT_GT(shapeAlone.size(), 100u);
        EXPECT_EQ(blue, shapeAlone);
    }
}

namespace {

// A see-through shape (Transparency 50) blends its whole figure over what lies behind, flat and
// in every 3-D view: in turned views a rectangle, circle or triangle shows up to some 3,000
// pixels of its own colour unblended (seen from the left, 20/340, all three), because
// the blend is given the rectangle between two projected corners of the shape, which in a
// turned view does not cover the figure as drawn. ChartShapeDraw.cpp:21 (the blend area from
// ProjectRect; the Darvas box and the histogram take ProjectedFillBounds).
TEST(ChartShapePixels, ASeeThroughShapeIsSeeThroughInEveryView) {
    TSeriesLibraryStartup library;
    for (const TSeeThroughView& v : SeeThroughViews)
        for (const TChartShapeStyle style : {chasRectangle, chasCircle, chasTriangle})
            for (const bool inverted : {false, true}) {
                SCOPED_TRACE(v.Name() + " style " + std::to_string(int(style)) +
                             (inverted ? " inverted" : ""));
                const int opaque =
                    PixelsOfColourIn(v, clFuchsia, [&](TComponent& owner, TChart& chart) {
                        auto* s = new TChartShape(&owner);
                        chart.AddSeries(s);
                        s->SetX0(1);
                        s->SetY0(1);
                        s->SetX1(3);
                        s->SetY1(3);
                        s->SetStyle(style);
                        s->SetSeriesColor(clFuchsia);
                        s->Brush()->SetColor(clFuchsia);
                        s->SetTransparency(50);
                        chart.LeftAxis()->SetInverted(inverted);
                        chart.BottomAxis()->SetInverted(inverted);
                        chart.LeftAxis()->SetLimits(0, 4);
                        chart.BottomAxis()->SetLimits(0, 4);
                    });
                EXPECT_EQ(opaque, 0) << "pixels of the shape's own colour, unblended";
            }
}

}  // namespace

namespace {

// A shape filled with a gradient of one colour covers the same pixels as the shape filled with
// its brush of that colour, flat and in every 3-D view: in turned views the gradient is painted
// over the upright rectangle between two projected corners, some 3,000 to 4,000 pixels outside
// the figure as drawn (and part of the figure left unfilled). ChartShapeDraw.cpp:46 (the gradient
// rectangle from ProjectRect).
TEST(ChartShapePixels, AGradientFillsTheShapeAsDrawnInEveryView) {
    TSeriesLibraryStartup library;
    for (const TSeeThroughView& v : SeeThroughViews)
        for (const TChartShapeStyle style : {chasRectangle, chasCircle}) {
            SCOPED_TRACE(v.Name() + " style " + std::to_string(int(style)));
            // Which pixels show the shape's colour, filled by its brush or by the gradient.
            auto draw = [&](bool gradient) {
                TComponent owner{nullptr};
                TChart* chart = NewChartSeenIn(owner, v);
                auto* s = new TChartShape(&owner);
                chart->AddSeries(s);
                s->SetX0(1);
                s->SetY0(1);
                s->SetX1(3);
                s->SetY1(3);
                s->SetStyle(style);
                s->SetSeriesColor(clFuchsia);
                s->Brush()->SetColor(clFuchsia);
                s->Pen()->SetColor(clFuchsia);
                chart->LeftAxis()->SetLimits(0, 4);
                chart->BottomAxis()->SetLimits(0, 4);
                if (gradient) {
                    s->Gradient()->SetVisible(true);
                    s->Gradient()->SetStartColor(clFuchsia);
                    s->Gradient()->SetEndColor(clFuchsia);
                }
                TBitmap shown(400, 300);
                chart->Draw(shown.Canvas(), TRect{0, 0, 400, 300});
                std::vector<bool> on(400 * 300);
                for (int y = 0; y < 300; ++y)
                    for (int x = 0; x < 400; ++x)
                        on[size_t(y * 400 + x)] = shown.Canvas()->Pixel(x, y) == clFuchsia;
                return on;
            };
            const auto plain = draw(false), gradient = draw(true);
            int outside = 0, missing = 0;
            for (size_t i = 0; i < plain.size(); ++i) {
                outside += gradient[i] && !plain[i];
                missing += plain[i] && !gradient[i];
            }
            EXPECT_EQ(outside, 0) << "pixels of the gradient outside the figure";
            EXPECT_EQ(missing, 0) << "pixels of the figure the gradient leaves unfilled";
        }
}

}  // namespace
