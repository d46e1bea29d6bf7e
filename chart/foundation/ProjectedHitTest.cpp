#include "chart/foundation/ProjectedHitTest.h"

#include <array>
#include <vector>

#include "chart/foundation/ConeRims.h"
#include "chart/foundation/HitTests.h"
#include "chart/foundation/PointRoutines.h"

bool TProjectedHitTest::Line(int x0, int y0, int x1, int y1, int z) {
    return IsPointOnLinePoints(FClick, At(x0, y0, z), At(x1, y1, z));
}

bool TProjectedHitTest::Rect(const TRect& r, int z) {
    if (!FView3D) return r.Contains(FClick.X, FClick.Y);
    return Quad(At(r.Left, r.Top, z), At(r.Right, r.Top, z), At(r.Right, r.Bottom, z),
                At(r.Left, r.Bottom, z));
}

bool TProjectedHitTest::Cuboid(const TRect& r, int z0, int z1) {
    if (!FView3D) return r.Contains(FClick.X, FClick.Y);
    const TPoint lt0 = At(r.Left, r.Top, z0), rt0 = At(r.Right, r.Top, z0),
                 rb0 = At(r.Right, r.Bottom, z0), lb0 = At(r.Left, r.Bottom, z0),
                 lt1 = At(r.Left, r.Top, z1), rt1 = At(r.Right, r.Top, z1),
                 rb1 = At(r.Right, r.Bottom, z1), lb1 = At(r.Left, r.Bottom, z1);
    return Quad(lt0, rt0, rb0, lb0) || Quad(lt1, rt1, rb1, lb1) || Quad(lt0, lt1, lb1, lb0) ||
           Quad(rt0, rt1, rb1, rb0) || Quad(lt0, rt0, rt1, lt1) || Quad(lb0, rb0, rb1, lb1);
}

bool TProjectedHitTest::Cone(bool vertical, const TRect& r, int z0, int z1, int conePercent) {
    if (!FView3D) return r.Contains(FClick.X, FClick.Y);
    const TConeRims rims(vertical, r.Left, r.Top, r.Right, r.Bottom, z0, z1, conePercent,
                         FCanvas.CylinderSides());
    std::vector<TPoint> hull;
    hull.reserve(size_t(2 * rims.Sides()));
    for (int k = 0; k < rims.Sides(); ++k) {
        hull.push_back(FCanvas.ProjectPoint3D(rims.Wide(k)));
        hull.push_back(FCanvas.ProjectPoint3D(rims.Narrow(k)));
    }
    // Seen along its side a flat cone's hull is a line, which the edges still take.
    ConvexHull(hull);
    return Polygon(hull);
}

bool TProjectedHitTest::Quad(TPoint a, TPoint b, TPoint c, TPoint d) const {
    // The edges too: a face seen edge-on has no inside, only its outline shows.
    const std::array<TPoint, 4> corners{a, b, c, d};
    return Polygon(corners);
}

bool TProjectedHitTest::Polygon(std::span<const TPoint> corners) const {
    if (PointInPolygon(FClick, corners, int(corners.size()) - 1)) return true;
    for (size_t i = 0; i < corners.size(); ++i)
        if (IsPointOnLinePoints(FClick, corners[i], corners[(i + 1) % corners.size()])) return true;
    return false;
}
