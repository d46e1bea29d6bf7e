/*
 * Checks that the surface's flat fills (planes at a fixed x or y, faces swept along depth,
 * rectangles and triangles at a depth, 3-D polygons, quads between depths) each reach the canvas
 * as exactly one Polygon call whose points are the projected corners, and which of them go through
 * the quad buffer. A recording surface, subclassed to count DrawQuadBuffer calls, captures the
 * calls. The ellipse tests paint on a bitmap instead. They check that an ellipse at a depth covers
 * its last row and column, and that it gives the same outline whichever corners of its box come
 * first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "chart/foundation/View3DOptions.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"
#include "tests/chart/foundation/SurfaceFixture.h"

namespace {

// Counts the quads handed to DrawQuadBuffer, then paints them as usual.
class TQuadCounter : public TRecordingCanvas3D {
public:
    // Counted before the base class paints, so it records every DrawQuadBuffer call, and only
    // those.
    int Quads = 0;
    void DrawQuadBuffer() override {
        ++Quads;
        TRecordingCanvas3D::DrawQuadBuffer();
    }
};

using TCounted = TSurfaceOnBitmap<TQuadCounter>;
using TArgs = std::vector<int>;

// In the default orthogonal view centred at (200, 150) a depth of 10 moves a point by (10, -10).
TEST(TeeCanvas3DPlanesTest, PlanesAndQuadsAreFilledThroughTheirProjectedCorners) {
    struct TCase {
        const char* Name;
        std::function<void(TCanvas3D&)> Draw;
        // The expected recorded arguments: x and y of each projected corner, in drawing order.
        TArgs Polygon;
        bool Quad = true;  // painted through the quad buffer
    };
    const TCase cases[] = {
        {"plane at x",
         [](TCanvas3D& s) { s.FillPlaneAtX(5, 0, 20, 0, 10); },
         {5, 0, 15, -10, 15, 10, 5, 20}},
        {"plane at y",
         [](TCanvas3D& s) { s.FillPlaneAtY(0, 7, 30, 0, 10); },
         {0, 7, 30, 7, 40, -3, 10, -3}},
        {"along depth",
         [](TCanvas3D& s) {
             // Both points are taken at depth 0 and again at depth 10. The points at depth 10 come
             // in reverse order, so (3, 4) becomes (13, -6) and (1, 2) becomes (11, -8), and the
             // outline goes round the face.
             s.FillPlaneAlongDepth({1, 2}, {3, 4}, 0, 10);
         },
         {1, 2, 3, 4, 13, -6, 11, -8}},
        {"rectangle",
         [](TCanvas3D& s) {
             // At depth 10 every corner moves by (10, -10): (0, 0) lands at (10, -10) and (4, 2)
             // at (14, -8).
             s.DrawRectangleAtZ(TRect{0, 0, 4, 2}, 10);
         },
         {10, -10, 14, -10, 14, -8, 10, -8}},
        {"triangle",
         [](TCanvas3D& s) {
             // Depth 0 leaves the corners where they are. A triangle is painted without the quad
             // buffer, so Quad is false.
             s.FillTriangleAtZ({0, 0}, {4, 0}, {0, 4}, 0);
         },
         {0, 0, 4, 0, 0, 4},
         false},
        {"polygon 3-D",
         [](TCanvas3D& s) {
             const TPointXYZ p[] = {{0, 0, 0}, {4, 0, 10}, {0, 4, 20}};
             // Three corners come out for the 2 given, and depths 10 and 20 shift (4, 0) to (14,
             // -10) and (0, 4) to (20, -16).
             s.DrawPolygon3D(p, 2);
         },
         {0, 0, 14, -10, 20, -16},
         false},
        {"quad between depths",
         [](TCanvas3D& s) {
             const TPoint p[] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
             // The first two corners stay at depth 0 and the last two are taken at depth 10,
             // giving (14, -8) and (10, -8).
             s.FillQuadBetweenDepths(p, 0, 10);
         },
         {0, 0, 4, 0, 14, -8, 10, -8}},
    };
    for (const TCase& c : cases) {
        TCounted f(10, 10);
        TView3DOptions options;
        f.Surface.PrepareDrawing(f.Target.Canvas(), &options, clWhite, true, TRect{0, 0, 400, 300});
        f.Surface.PrepareProjection(0, TRect{0, 0, 0, 0});  // centre at the origin
        c.Draw(f.Surface);
        // Each fill must give a single Polygon. The ASSERT ends the case before Calls()[0] is read
        // when it does not.
        ASSERT_EQ(f.Surface.Calls().size(), 1u) << c.Name;
        EXPECT_EQ(f.Surface.Calls()[0].Op, "Polygon") << c.Name;
        EXPECT_EQ(f.Surface.Calls()[0].Args, c.Polygon) << c.Name;
        EXPECT_EQ(f.Surface.Quads, c.Quad ? 1 : 0) << c.Name;
    }
}

// The box from 0 to 10 covers pixels 0 through 10: (5, 10) and (10, 5) are on the outline, and (5,
// 11) lies just outside it.
TEST(TeeCanvas3DPlanesTest, FlatEllipseAtDepthIncludesTheLastRowAndColumn) {
    TSurfaceOnBitmap<TTeeCanvas3D> f(12, 12);
    f.Surface.Pen()->SetColor(clRed);
    f.Surface.DrawEllipseAtZ(0, 0, 10, 10, 30);
    EXPECT_EQ(f.At(5, 10), clRed);
    EXPECT_EQ(f.At(10, 5), clRed);
    EXPECT_EQ(f.At(5, 11), clWhite);
}

// The same box given from its right, its bottom or both is the same ellipse: its first and last
// rows and columns are drawn whichever corner comes first.
TEST(TeeCanvas3DPlanesTest, FlatEllipseAtDepthGivenFromItsOtherCornersIsTheSame) {
    // Each box swaps left with right, top with bottom, or both. All of them must paint the four
    // outline extremes and leave row and column 11 untouched.
    for (const TRect& box :
         {TRect{0, 0, 10, 10}, TRect{10, 0, 0, 10}, TRect{0, 10, 10, 0}, TRect{10, 10, 0, 0}}) {
        TSurfaceOnBitmap<TTeeCanvas3D> f(12, 12);
        f.Surface.Pen()->SetColor(clRed);
        f.Surface.DrawEllipseAtZ(box.Left, box.Top, box.Right, box.Bottom, 30);
        const std::string where = "box " + std::to_string(box.Left) + "," +
                                  std::to_string(box.Top) + "," + std::to_string(box.Right) + "," +
                                  std::to_string(box.Bottom);
        for (const TPoint p : {TPoint{5, 0}, TPoint{0, 5}, TPoint{5, 10}, TPoint{10, 5}})
            EXPECT_EQ(f.At(p.X, p.Y), clRed) << where << " at " << p.X << "," << p.Y;
        EXPECT_EQ(f.At(5, 11), clWhite) << where;
        EXPECT_EQ(f.At(11, 5), clWhite) << where;
    }
}

}  // namespace
