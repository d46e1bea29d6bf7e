// The hit tests of painted pixels answer as the canvas paints: a stroke of every pen style and
// width, on an opaque or a clear background, a filled polygon, and a rounded box of every corner
// size, each compared pixel by pixel with the same figure drawn on a bitmap.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/PaintedPixels.h"

namespace {

constexpr int Side = 48;

struct TFigure {
    const char* Name;
    std::vector<TPoint> Points;
};

// Lines slanted and steep, each way, one and two pixels long, with corners, triangles both ways
// round, down to a few pixels, and figures reaching far beyond the sheet.
const std::vector<TFigure>& Figures() {
    static const std::vector<TFigure> figures = {
        {"slanted", {{2, 3}, {40, 17}}},
        {"slanted back", {{40, 17}, {2, 3}}},
        {"steep", {{5, 2}, {9, 38}}},
        {"steep up", {{9, 38}, {5, 2}}},
        {"one pixel", {{10, 10}, {11, 10}}},
        {"two pixels", {{10, 10}, {12, 11}}},
        {"cornered", {{3, 3}, {30, 3}, {30, 30}, {8, 20}}},
        {"triangle", {{20, 4}, {36, 34}, {4, 30}}},
        {"triangle mirrored", {{27, 4}, {11, 34}, {43, 30}}},
        {"triangle reversed", {{4, 30}, {36, 34}, {20, 4}}},
        {"page button", {{8, 20}, {19, 9}, {19, 31}}},
        {"tiny triangle", {{10, 10}, {12, 11}, {10, 12}}},
        {"crossed", {{4, 4}, {40, 40}, {40, 4}, {4, 40}}},
        {"beyond the sheet", {{-30, -20}, {70, 40}, {20, 90}}},
        {"far beyond", {{-1000000, 5}, {1000000, 40}, {7, -3000000}}},
    };
    return figures;
}

// The pixels where answer(p) differs from whether the bitmap shows other than white.
std::string Mismatches(TBitmap& bitmap, const std::function<bool(TPoint)>& answer) {
    std::ostringstream out;
    int count = 0;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const bool painted = bitmap.Canvas()->Pixel(x, y) != clWhite;
            if (painted == answer(TPoint{x, y})) continue;
            if (++count <= 6) out << " (" << x << "," << y << (painted ? " painted)" : " blank)");
        }
    if (count == 0) return {};
    return std::to_string(count) + " pixels:" + out.str();
}

struct TPenCase {
    const char* Name;
    std::function<void(TPen&)> Set;
};

const std::vector<TPenCase>& Pens() {
    static const std::vector<TPenCase> pens = {
        {"solid", [](TPen& p) { p.SetStyle(psSolid); }},
        {"dot", [](TPen& p) { p.SetStyle(psDot); }},
        {"dash", [](TPen& p) { p.SetStyle(psDash); }},
        {"dash-dot", [](TPen& p) { p.SetStyle(psDashDot); }},
        {"dash-dot-dot", [](TPen& p) { p.SetStyle(psDashDotDot); }},
        {"small dots", [](TPen& p) { p.SetDotted(true); }},
        {"dots 3 apart", [](TPen& p) { p.SetDotted(true, 3); }},
    };
    return pens;
}

}  // namespace

// Every pen style at widths 1 to 9, open and closed, on a clear and an opaque background: the
// stroke's hit test takes exactly the pixels the canvas paints, gaps painted in the background
// colour included, gaps left showing excluded.
TEST(PaintedPixels, AStrokeIsHitOnThePixelsTheCanvasPaints) {
    for (const TFigure& figure : Figures())
        for (const TPenCase& pen : Pens())
            for (int width = 1; width <= 9; ++width)
                for (const bool closed : {false, true})
                    for (const bool opaque : {false, true}) {
                        TBitmap bitmap(Side, Side);
                        TCanvas& c = *bitmap.Canvas();
                        c.Brush()->SetStyle(bsClear);
                        c.SetBkMode(opaque ? OPAQUE : TRANSPARENT);
                        c.SetBkColor(clRed);
                        c.Pen()->SetColor(clBlack);
                        c.Pen()->SetWidth(width);
                        pen.Set(*c.Pen());
                        if (closed)
                            c.Polygon(figure.Points);
                        else
                            c.Polyline(figure.Points);
                        TPen asked;
                        asked.Assign(c.Pen());
                        EXPECT_EQ(Mismatches(bitmap,
                                             [&](TPoint p) {
                                                 return StrokePaints(asked, figure.Points, closed,
                                                                     opaque, p);
                                             }),
                                  "")
                            << figure.Name << ", " << pen.Name << ", width " << width
                            << (closed ? ", closed" : ", open")
                            << (opaque ? ", opaque" : ", clear");
                    }
}

// A polygon filled without an outline, down to a few pixels, both ways round and crossed: its
// hit test takes exactly the pixels filled.
TEST(PaintedPixels, AFilledPolygonIsHitOnThePixelsTheCanvasFills) {
    for (const TFigure& figure : Figures()) {
        if (figure.Points.size() < 3) continue;
        TBitmap bitmap(Side, Side);
        TCanvas& c = *bitmap.Canvas();
        c.Pen()->SetStyle(psClear);
        c.Brush()->SetColor(clBlack);
        c.Polygon(figure.Points);
        EXPECT_EQ(Mismatches(bitmap, [&](TPoint p) { return PolygonPaints(figure.Points, p); }), "")
            << figure.Name;
    }
}

// A rounded box outlined with a one-pixel pen, its corners of every size and sign up to the ends
// of an int, drawn either way round: its hit test takes exactly the pixels painted.
TEST(PaintedPixels, ARoundedBoxIsHitOnThePixelsTheCanvasPaints) {
    const int sizes[] = {INT_MIN, -1000000, -30, -7, -1, 0, 1, 7, 30, 1000000, INT_MAX};
    const TRect boxes[] = {Rect(4, 6, 40, 30), Rect(40, 30, 4, 6), Rect(10, 10, 13, 12)};
    for (const TRect& box : boxes)
        for (const int w : sizes)
            for (const int h : {-9, 12, w}) {
                TBitmap bitmap(Side, Side);
                TCanvas& c = *bitmap.Canvas();
                c.Brush()->SetColor(clBlack);
                c.RoundRect(box.Left, box.Top, box.Right, box.Bottom, w, h);
                EXPECT_EQ(
                    Mismatches(bitmap, [&](TPoint p) { return RoundRectPaints(box, w, h, p); }), "")
                    << "box " << box.Left << "," << box.Top << "," << box.Right << "," << box.Bottom
                    << ", corner " << w << " x " << h;
            }
}
