#pragma once
// Hit tests of a click against lines and rectangles given in a chart's flat pixels at a depth,
// compared where they show on screen. In a 3-D view the shapes' corners are projected, rather
// than the click taken back to their depth: a plane seen nearly edge-on spans several of its
// own pixels in one pixel across, so an unprojected click would miss what is drawn there.
#include <span>
#include <vector>

#include "chart/foundation/Canvas3D.h"
#include "platform/graphics/Geometry.h"

class TProjectedHitTest {
public:
    TProjectedHitTest(TCanvas3D& canvas, bool view3D, TPoint click)
        : FCanvas(canvas), FView3D(view3D), FClick(click) {}

    // On the segment drawn from (x0, y0) to (x1, y1) at depth z, or within tolerance pixels of it
    // on the screen (half a wide pen's width: a pen is as wide wherever the line is seen from).
    bool Line(int x0, int y0, int x1, int y1, int z, int tolerance = 0);
    // Inside or on the edge of the rectangle drawn at depth z (in 2-D: TRect::Contains).
    bool Rect(const TRect& r, int z);
    // Inside or on the edges of the triangle drawn at depth z.
    bool Triangle(TPoint a, TPoint b, TPoint c, int z);
    // Inside one of the faces of the box r drawn from depth z0 to z1.
    bool Cuboid(const TRect& r, int z0, int z1) { return Box(r, z0, z1, true); }
    // The same, the faces' edges left out: a click a pixel off the box is not in it.
    bool CuboidInside(const TRect& r, int z0, int z1) { return Box(r, z0, z1, false); }
    // Inside or on the edge of the quadrilateral drawn with its first two corners at depth z0
    // and the last two at z1 (in 2-D: the flat quadrilateral).
    bool Panel(std::span<const TPoint, 4> corners, int z0, int z1);
    // Inside or on the outline of the polygon with these corners drawn at depth z.
    bool Polygon(std::span<const TPoint> corners, int z);
    // On one of the faces the cone (TConeRims) drawn in r from depth z0 to z1 with the canvas'
    // sides shows (TShownCone), their edges taken as the other shapes' are: the faces painted,
    // not the hull of the two rims, which a facet seen edge-on leaves a pixel beside the paint.
    bool Cone(bool vertical, const TRect& r, int z0, int z1, int conePercent);
    // Inside the four-sided pyramid drawn in r from depth z0 to z1 (TCanvas3D::DrawPyramid): its
    // apex at r's top (vertical) or right edge, its base on the opposite edge, each given either
    // way round. Its outline on the screen is the hull of its apex and base corners.
    bool Pyramid(bool vertical, const TRect& r, int z0, int z1);

private:
    TPoint At(int x, int y, int z) {
        return FView3D ? FCanvas.ProjectPoint(x, y, z) : TPoint{x, y};
    }
    bool Box(const TRect& r, int z0, int z1, bool edges);
    // Within margin pixels of the bounds of the box r from depth z0 to z1 on the screen.
    bool NearShownBox(const TRect& r, int z0, int z1, int margin);
    // Inside or on the hull of the points projected (corners is reused).
    bool ShownHull(std::vector<TPoint>& corners) const;
    bool Quad(TPoint a, TPoint b, TPoint c, TPoint d, bool edges = true) const;
    bool Shown(std::span<const TPoint> corners, bool edges = true) const;

    TCanvas3D& FCanvas;
    bool FView3D;
    TPoint FClick;
    // The projected corners of the last polygon, kept for the next one.
    std::vector<TPoint> FCorners;
};
