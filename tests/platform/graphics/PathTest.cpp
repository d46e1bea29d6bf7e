// Paths: gathering figures, reading them back, filling, stroking, widening and clipping.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Path.h"
#include "platform/graphics/TextMeasurer.h"
#include "tests/platform/graphics/PixelMap.h"

namespace {

// Two white bitmaps drawn with black pens and brushes: one through a path, one directly.
struct TPair {
    TBitmap ViaPath, Direct;
    // Both canvases get black brushes so that fills can be compared pixel for pixel.
    TPair(int w, int h) : ViaPath(w, h), Direct(w, h) {
        for (TBitmap* b : {&ViaPath, &Direct}) b->Canvas()->Brush()->SetColor(clBlack);
    }
    // P draws through a path and D draws directly on the second bitmap.
    TCanvas& P() { return *ViaPath.Canvas(); }
    TCanvas& D() { return *Direct.Canvas(); }
};

}  // namespace

TEST(Path, FillsTheSamePixelsAsTheCanvasFills) {
    struct TCase {
        const char* Name;
        std::function<void(TCanvas&)> Figure;
        std::function<void(TCanvas&)> Direct;
    };
    // A five-pointed star that crosses itself. Under alternate fill its middle pentagon stays
    // empty.
    const TPoint star[] = {{6, 0}, {9, 11}, {0, 4}, {12, 4}, {3, 11}};
    const TCase cases[] = {
        {"rectangle", [](TCanvas& c) { c.Rectangle(1, 2, 9, 7); },
         [](TCanvas& c) { c.FillRect(Rect(1, 2, 9, 7)); }},
        {"self-crossing star by alternate fill", [&](TCanvas& c) { c.Polygon(star); },
         [&](TCanvas& c) {
             // FillPath draws no outline, so the direct star is drawn with a clear pen to match
             // it.
             c.Pen()->SetStyle(psClear);
             c.Polygon(star);
         }},
        {"lines closed by CloseFigure",
         [](TCanvas& c) {
             // The four lines and CloseFigure fill exactly FillRect(0,0,10,6), which means the
             // right and bottom edges are excluded.
             c.MoveTo(0, 0);
             c.LineTo(10, 0);
             c.LineTo(10, 6);
             c.LineTo(0, 6);
             c.CloseFigure();
         },
         [](TCanvas& c) { c.FillRect(Rect(0, 0, 10, 6)); }},
    };
    for (const TCase& k : cases) {
        TPair s(13, 13);
        // Drawing between BeginPath and EndPath goes into the path and not onto the bitmap.
        // FillPath then paints it.
        s.P().BeginPath();
        k.Figure(s.P());
        s.P().EndPath();
        EXPECT_TRUE(s.P().FillPath()) << k.Name;
        k.Direct(s.D());
        EXPECT_EQ(PixelMap(s.ViaPath), PixelMap(s.Direct)) << k.Name;
    }
}

TEST(Path, StrokingFollowsThePenAsLinesDo) {
    TPair s(8, 6);
    const TPoint zigzag[] = {{0, 0}, {6, 0}, {6, 4}, {1, 5}};
    s.P().BeginPath();
    s.P().Polyline(zigzag);
    s.P().EndPath();
    EXPECT_TRUE(s.P().StrokePath());
    s.D().Polyline(zigzag);
    EXPECT_EQ(PixelMap(s.ViaPath), PixelMap(s.Direct));
    // StrokePath uses up the path, so a second call finds none and returns false.
    EXPECT_FALSE(s.P().StrokePath());  // the path was used up
}

TEST(Path, PointsAndTypesReadBackInLogicalUnits) {
    TBitmap b(20, 20);
    TCanvas& c = *b.Canvas();
    // The viewport extent is changed, yet GetPath still returns the points exactly as they were
    // passed to MoveTo and LineTo.
    c.SetMapMode(MM_ANISOTROPIC);
    c.SetViewportExt({2, 2});
    std::vector<TPoint> points;
    std::vector<uint8_t> types;
    c.BeginPath();
    c.MoveTo(1, 1);
    c.LineTo(5, 1);
    c.LineTo(5, 4);
    c.CloseFigure();
    EXPECT_FALSE(c.GetPath(points, types));  // still open
    const TPoint tri[] = {{0, 0}, {2, 0}, {0, 2}};
    // After CloseFigure the polyline starts a new figure with PT_MOVETO. The first figure's last
    // point carries PT_CLOSEFIGURE.
    c.Polyline(tri);
    c.EndPath();
    ASSERT_TRUE(c.GetPath(points, types));
    EXPECT_EQ(points, (std::vector<TPoint>{{1, 1}, {5, 1}, {5, 4}, {0, 0}, {2, 0}, {0, 2}}));
    EXPECT_EQ(types, (std::vector<uint8_t>{PT_MOVETO, PT_LINETO, PT_LINETO | PT_CLOSEFIGURE,
                                           PT_MOVETO, PT_LINETO, PT_LINETO}));
}

TEST(Path, CurvesStayBeziersUntilFlattened) {
    TBitmap b(120, 80);
    TCanvas& c = *b.Canvas();
    c.BeginPath();
    c.Ellipse(10, 10, 110, 70);
    c.EndPath();
    std::vector<TPoint> points;
    std::vector<uint8_t> types;
    ASSERT_TRUE(c.GetPath(points, types));
    // The count is 1 + 4 × 3 = 13: one move and three Bezier points for each quarter.
    ASSERT_EQ(types.size(), 13u);  // a start and four quarter curves
    EXPECT_EQ(types[0], PT_MOVETO);
    EXPECT_EQ(types[12], PT_BEZIERTO | PT_CLOSEFIGURE);
    // Flattening replaces the Bezier points with line points, so no PT_BEZIERTO remains.
    ASSERT_TRUE(c.FlattenPath());
    ASSERT_TRUE(c.GetPath(points, types));
    EXPECT_GT(points.size(), 40u);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_NE(types[i] & ~PT_CLOSEFIGURE, PT_BEZIERTO) << i;
        // Every point lies on the ellipse, to within a pixel.
        const double u = (points[i].X - 60) / 50.0, v = (points[i].Y - 40) / 30.0;
        EXPECT_NEAR(std::hypot(u, v), 1.0, 0.03) << i;
    }
}

// Cubic curves from the pen: kept as curves in a path (a last incomplete group left out),
// stroked as they are drawn directly, and the pen ends on the last end point.
TEST(Path, BezierCurvesFromThePenStrokeAsTheyDrawDirectly) {
    // Seven points make two full groups of three plus a leftover (1,1). That leftover is dropped,
    // so the pen ends on (8,6), the end of the second curve.
    const TPoint curves[] = {{4, 14}, {18, 14}, {22, 2}, {20, 0}, {12, 0}, {8, 6}, {1, 1}};
    TPair s(24, 16);
    s.P().BeginPath();
    s.P().MoveTo(1, 1);
    s.P().PolyBezierTo(curves);
    s.P().EndPath();
    EXPECT_EQ(s.P().PenPos(), (TPoint{8, 6}));
    std::vector<TPoint> points;
    std::vector<uint8_t> types;
    ASSERT_TRUE(s.P().GetPath(points, types));
    // One move and six Bezier points: the two complete curves.
    ASSERT_EQ(types.size(), 7u);
    EXPECT_EQ(types[0], PT_MOVETO);
    for (size_t i = 1; i < 7; ++i) EXPECT_EQ(types[i], PT_BEZIERTO) << i;
    EXPECT_EQ(points[6], (TPoint{8, 6}));
    EXPECT_TRUE(s.P().StrokePath());
    s.D().MoveTo(1, 1);
    s.D().PolyBezierTo(curves);
    EXPECT_EQ(s.D().PenPos(), (TPoint{8, 6}));
    EXPECT_EQ(PixelMap(s.ViaPath), PixelMap(s.Direct));
    // The first curve bends towards its control points: its middle lies at (11.1, 10.9).
    EXPECT_EQ(s.Direct.Canvas()->Pixel(11, 11), clBlack);
    EXPECT_EQ(s.Direct.Canvas()->Pixel(16, 1), clBlack);  // the second one's, at (15.75, 1)
}

TEST(Path, ArcToDrawsFromThePenAndEndsOnTheArc) {
    TPair s(24, 24);
    s.P().Brush()->SetStyle(bsClear);
    s.P().MoveTo(0, 0);
    // The line from the pen at (0,0) runs to the arc's start (22,12), and the pen is left on the
    // arc's end.
    s.P().ArcTo(2, 2, 22, 22, 22, 12, 12, 2);  // a quarter from 3 o'clock to 12
    EXPECT_EQ(s.P().PenPos(), Point(12, 2));
    EXPECT_EQ(s.P().Pixel(0, 0), clBlack);   // the joining line
    EXPECT_EQ(s.P().Pixel(19, 5), clBlack);  // on the arc
    EXPECT_EQ(s.P().Pixel(4, 19), clWhite);  // on the rest of the ellipse
    std::vector<TPoint> points;
    std::vector<uint8_t> types;
    // Recorded in a path, ArcTo gives back the pen position, the arc start and, last, the arc end.
    s.P().BeginPath();
    s.P().MoveTo(0, 0);
    s.P().ArcTo(2, 2, 22, 22, 22, 12, 12, 2);
    s.P().EndPath();
    ASSERT_TRUE(s.P().GetPath(points, types));
    EXPECT_EQ(points.front(), Point(0, 0));
    EXPECT_EQ(points[1], Point(22, 12));
    EXPECT_EQ(points.back(), Point(12, 2));
}

TEST(Path, SelectClipPathCombinesWithTheClip) {
    struct TCase {
        TRegionCombineMode Mode;
        const char* Map;
    };
    const TCase cases[] = {
        {RGN_COPY, "......\n.###..\n.###..\n......\n"},
        {RGN_AND, "......\n..##..\n..##..\n......\n"},
        {RGN_OR, "......\n.####.\n.####.\n......\n"},
        {RGN_DIFF, "......\n....#.\n....#.\n......\n"},
        {RGN_XOR, "......\n.#..#.\n.#..#.\n......\n"},
    };
    for (const TCase& k : cases) {
        TBitmap b(6, 4);
        TCanvas& c = *b.Canvas();
        // The clip covers columns 2–4 and the path covers columns 1–3, both in rows 1–2. AND keeps
        // columns 2–3, OR keeps 1–4, DIFF keeps clip minus path (column 4) and XOR keeps columns 1
        // and 4.
        c.IntersectClipRect(Rect(2, 1, 5, 3));
        c.BeginPath();
        c.Rectangle(1, 1, 4, 3);
        c.EndPath();
        ASSERT_TRUE(c.SelectClipPath(k.Mode));
        c.Brush()->SetColor(clBlack);
        // Filling the whole bitmap makes the resulting clip visible.
        c.FillRect(Rect(0, 0, 6, 4));
        EXPECT_EQ(PixelMap(b), k.Map) << k.Mode;
    }
}

TEST(Path, WithoutAFinishedPathNothingHappens) {
    TBitmap b(4, 4);
    TCanvas& c = *b.Canvas();
    const std::function<bool()> operations[] = {
        [&] { return c.StrokePath(); },        [&] { return c.FillPath(); },
        [&] { return c.StrokeAndFillPath(); }, [&] { return c.WidenPath(); },
        [&] { return c.FlattenPath(); },       [&] { return c.SelectClipPath(RGN_AND); },
    };
    // Each of the six operations returns false with no path at all.
    for (const auto& op : operations) EXPECT_FALSE(op());
    c.BeginPath();
    c.Rectangle(0, 0, 3, 3);
    for (const auto& op : operations) EXPECT_FALSE(op());  // still open
    // AbortPath discards the open path, so the following EndPath leaves nothing to use either.
    c.AbortPath();
    c.EndPath();
    for (const auto& op : operations) EXPECT_FALSE(op());
    // The failed SelectClipPath calls set no clip, and the rectangle recorded in the path was
    // never drawn.
    EXPECT_FALSE(c.HasClip());
    EXPECT_EQ(PixelMap(b), Rows({"....", "....", "....", "...."}));
}

TEST(Path, WidenedLineIsABandThePenWidthAcross) {
    TBitmap b(20, 12);
    TCanvas& c = *b.Canvas();
    c.Pen()->SetWidth(4);
    c.Pen()->SetEndCap(pecFlat);
    c.BeginPath();
    c.MoveTo(2, 6);
    // A width of 4 with flat caps makes the line at y=6 from 2 to 18 widen into rows 4–7 and
    // columns 2–17, with no extension past the ends.
    c.LineTo(18, 6);
    c.EndPath();
    ASSERT_TRUE(c.WidenPath());
    c.Brush()->SetColor(clBlack);
    ASSERT_TRUE(c.FillPath());
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(c.Pixel(x, y) == clBlack, x >= 2 && x < 18 && y >= 4 && y < 8)
                << x << "," << y;
}

TEST(Path, TextOutlinesAreClosedFiguresInTheTextCell) {
    TBitmap b(100, 40);
    TCanvas& c = *b.Canvas();
    c.Font()->SetHeight(-20);
    c.BeginPath();
    c.TextOut(10, 5, "Ho");
    c.EndPath();
    // Recording text in a path still moves the pen past the text, by its width.
    EXPECT_EQ(c.PenPos(), Point(10 + c.TextWidth("Ho"), 5));
    std::vector<TPoint> points;
    std::vector<uint8_t> types;
    ASSERT_TRUE(c.GetPath(points, types));
    int figures = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // Every new figure after the first must follow a point flagged PT_CLOSEFIGURE, so every
        // glyph contour is closed.
        if (types[i] == PT_MOVETO) {
            ++figures;
            if (i > 0) {
                EXPECT_TRUE(types[i - 1] & PT_CLOSEFIGURE) << i;
            }
        }
        EXPECT_GE(points[i].X, 10);
        EXPECT_LE(points[i].X, 10 + c.TextWidth("Ho"));
        EXPECT_GE(points[i].Y, 5);
        EXPECT_LE(points[i].Y, 5 + c.TextHeight("Ho"));
    }
    EXPECT_GE(figures, 3);                                // an H and the two contours of an o
    // Text recorded into a path paints nothing until the path is used.
    EXPECT_EQ(PixelMap(b).find('#'), std::string::npos);  // nothing drawn yet
}
