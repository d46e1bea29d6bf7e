/*
 * Answers whether a click lands on shapes given in flat chart pixels at a depth, by projecting
 * each shape's corners with the canvas in a 3-D view and testing the click against the resulting
 * screen polygon. A rectangle, triangle, panel or polygon becomes one polygon; a box becomes six
 * quads; a pyramid becomes the convex hull of its apex and base corners; a cone becomes the facets
 * and cap that TShownCone reports as showing, after a cheap bounds check. Every test ends in
 * Shown, which counts the inside and, unless edges are off, the outline. FCorners is scratch space
 * shared by Pyramid and Polygon, refilled on each call.
 */
#include "chart/foundation/ProjectedHitTest.h"

#include <algorithm>
#include <array>
#include <vector>

#include "chart/foundation/ConeRims.h"
#include "chart/foundation/HitTests.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/ShownCone.h"

// Both ends are projected first, so the tolerance is measured in screen pixels rather than at
// depth z; a zero tolerance asks for the drawn line itself.
bool TProjectedHitTest::Line(int x0, int y0, int x1, int y1, int z, int tolerance) {
    const TPoint from = At(x0, y0, z), to = At(x1, y1, z);
    return tolerance > 0 ? IsPointNearLinePoints(FClick, from, to, tolerance)
                         : IsPointOnLinePoints(FClick, from, to);
}

bool TProjectedHitTest::Rect(const TRect& r, int z) {
    if (!FView3D) return r.Contains(FClick.X, FClick.Y);
    return Quad(At(r.Left, r.Top, z), At(r.Right, r.Top, z), At(r.Right, r.Bottom, z),
                At(r.Left, r.Bottom, z));
}

bool TProjectedHitTest::Triangle(TPoint a, TPoint b, TPoint c, int z) {
    const std::array<TPoint, 3> corners{At(a.X, a.Y, z), At(b.X, b.Y, z), At(c.X, c.Y, z)};
    return Shown(corners);
}

// The six faces are tried in turn and the first hit stops the search; the edges flag reaches each
// face, so CuboidInside misses a click lying only on an outline.
bool TProjectedHitTest::Box(const TRect& r, int z0, int z1, bool edges) {
    if (!FView3D) return r.Contains(FClick.X, FClick.Y);
    const TPoint lt0 = At(r.Left, r.Top, z0), rt0 = At(r.Right, r.Top, z0),
                 rb0 = At(r.Right, r.Bottom, z0), lb0 = At(r.Left, r.Bottom, z0),
                 lt1 = At(r.Left, r.Top, z1), rt1 = At(r.Right, r.Top, z1),
                 rb1 = At(r.Right, r.Bottom, z1), lb1 = At(r.Left, r.Bottom, z1);
    return Quad(lt0, rt0, rb0, lb0, edges) || Quad(lt1, rt1, rb1, lb1, edges) ||
           Quad(lt0, lt1, lb1, lb0, edges) || Quad(rt0, rt1, rb1, rb0, edges) ||
           Quad(lt0, rt0, rt1, lt1, edges) || Quad(lb0, rb0, rb1, lb1, edges);
}

bool TProjectedHitTest::Cone(bool vertical, const TRect& r, int z0, int z1, int conePercent) {
    if (!FView3D) return r.Contains(FClick.X, FClick.Y);
    // Most clicks lie well away from the box the cone is drawn in: they need not lay out its
    // rims. The corners are rounded before and after they are projected, and the faces' edges
    // take a pixel beside them.
    if (!NearShownBox(r, z0, z1, 2)) return false;
    // The cone is laid out afresh on each call with the canvas' cylinder sides; facets it reports
    // hidden are skipped, since the faces painted over them take those pixels.
    const TShownCone cone(FCanvas, TConeRims(vertical, r.Left, r.Top, r.Right, r.Bottom, z0, z1,
                                             conePercent, FCanvas.CylinderSides()));
    for (int k = 0; k < cone.Sides(); ++k)
        if (cone.FacetShows(k) && Shown(cone.Facet(k))) return true;
    const std::span<const TPoint> cap = cone.Cap();
    return !cap.empty() && Shown(cap);
}

bool TProjectedHitTest::Pyramid(bool vertical, const TRect& r, int z0, int z1) {
    // Flat, the corners at both depths coincide: the hull is the triangle drawn.
    FCorners.clear();
    if (vertical) {
        // The apex sits at the middle of r's top at the middle depth, e.g. Left 0, Right 10 and
        // depths 0 and 20 put it at x 5, z 10; the loop adds the four base corners at both depths.
        FCorners.push_back(At((r.Left + r.Right) / 2, r.Top, (z0 + z1) / 2));
        for (const int x : {r.Left, r.Right})
            for (const int z : {z0, z1}) FCorners.push_back(At(x, r.Bottom, z));
    } else {
        FCorners.push_back(At(r.Right, (r.Top + r.Bottom) / 2, (z0 + z1) / 2));
        for (const int y : {r.Top, r.Bottom})
            for (const int z : {z0, z1}) FCorners.push_back(At(r.Left, y, z));
    }
    return ShownHull(FCorners);
}

bool TProjectedHitTest::NearShownBox(const TRect& r, int z0, int z1, int margin) {
    const TPoint first = At(r.Left, r.Top, z0);
    // The bounds start at a real projected corner, so min and max never widen toward an
    // unprojected zero; the loop projects that corner again harmlessly.
    TRect b{first.X, first.Y, first.X, first.Y};
    for (const int x : {r.Left, r.Right})
        for (const int y : {r.Top, r.Bottom})
            for (const int z : {z0, z1}) {
                const TPoint p = At(x, y, z);
                b = TRect{std::min(b.Left, p.X), std::min(b.Top, p.Y), std::max(b.Right, p.X),
                          std::max(b.Bottom, p.Y)};
            }
    // The margin widens the bounds on every side: bounds 10 to 20 with margin 2 accept clicks from
    // 8 to 22.
    return FClick.X >= b.Left - margin && FClick.X <= b.Right + margin &&
           FClick.Y >= b.Top - margin && FClick.Y <= b.Bottom + margin;
}

bool TProjectedHitTest::ShownHull(std::vector<TPoint>& corners) const {
    // Seen along a side, a flat solid's hull is a line, which the edges still take.
    ConvexHull(corners);
    return Shown(corners);
}

bool TProjectedHitTest::Panel(std::span<const TPoint, 4> corners, int z0, int z1) {
    return Quad(At(corners[0].X, corners[0].Y, z0), At(corners[1].X, corners[1].Y, z0),
                At(corners[2].X, corners[2].Y, z1), At(corners[3].X, corners[3].Y, z1));
}

bool TProjectedHitTest::Polygon(std::span<const TPoint> corners, int z) {
    FCorners.clear();
    for (const TPoint& c : corners) FCorners.push_back(At(c.X, c.Y, z));
    return Shown(FCorners);
}

bool TProjectedHitTest::Quad(TPoint a, TPoint b, TPoint c, TPoint d, bool edges) const {
    const std::array<TPoint, 4> corners{a, b, c, d};
    return Shown(corners, edges);
}

bool TProjectedHitTest::Shown(std::span<const TPoint> corners, bool edges) const {
    if (corners.empty()) return false;
    if (PointInPolygon(FClick, corners, int(corners.size()) - 1)) return true;
    if (!edges) return false;
    // The edges too: a face seen edge-on has no inside, only its outline shows.
    for (size_t i = 0; i < corners.size(); ++i)
        if (IsPointOnLinePoints(FClick, corners[i], corners[(i + 1) % corners.size()])) return true;
    return false;
}
