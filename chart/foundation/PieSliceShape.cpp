#include "chart/foundation/PieSliceShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "chart/foundation/HitTests.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "platform/rtl/RtlMath.h"

TPieSliceShape::TPieSliceShape(TTeeCanvas3D& canvas, int XCenter, int YCenter, int XRadius,
                               int YRadius, int Z0, int Z1, double StartAngle, double EndAngle,
                               int DonutPercent)
    : FN(std::min(MaxArcPoints - 2,
                  RoundToInt(std::fabs(EndAngle - StartAngle) * 180 / std::numbers::pi / 2)) +
         2),
      FDonut(DonutPercent > 0),
      FOriginX(canvas.OriginX()) {
    // Angles given end first (a slice of a negative angle size) are the same slice. The arc runs
    // counter-clockwise from its start, as the walls and the sides below expect: from the end it
    // would show the walls that face away and hide the ones that face the viewer.
    if (EndAngle < StartAngle) std::swap(StartAngle, EndAngle);
    const double sweep = EndAngle - StartAngle;
    const double inX = DonutPercent * XRadius * 0.01;
    const double inY = DonutPercent * YRadius * 0.01;
    for (int j = 0; j < FN; ++j) {
        const double a = StartAngle + j * sweep / (FN - 1);
        const double c = std::cos(a), s = std::sin(a);
        const double ox = XRadius * c + XCenter, oy = YCenter - YRadius * s;
        FOut1[size_t(j)] = canvas.ProjectRealPoint(ox, oy, Z1);
        FOut0[size_t(j)] = canvas.ProjectRealPoint(ox, oy, Z0);
        if (FDonut) {
            const double ix = inX * c + XCenter;
            const int iy = YCenter - RoundToInt(inY * s);
            FIn1[size_t(j)] = canvas.ProjectRealPoint(ix, iy, Z1);
            FIn0[size_t(j)] = canvas.ProjectRealPoint(ix, iy, Z0);
        } else {
            FIn1[size_t(j)] = canvas.ProjectPoint(XCenter, YCenter, Z1);
            FIn0[size_t(j)] = canvas.ProjectPoint(XCenter, YCenter, Z0);
        }
    }
    // The outer wall over the part of the arc whose screen X grows: that part faces the viewer.
    // A run goes on over steps where the rounded X stays the same: an arc seen nearly edge-on
    // grows by less than a pixel a step, and would lose the rest of its wall at the first one.
    const auto& out = FOut1;
    int first = 0;
    while (first < FN - 1 && out[size_t(first + 1)].X <= out[size_t(first)].X) ++first;
    if (first >= FN - 1) return;
    int last = first;
    while (last < FN - 1 && out[size_t(last + 1)].X >= out[size_t(last)].X) ++last;
    FFrom[0] = first;
    FTo[0] = last;
    FRuns = 1;
    if (last < FN - 1 && out[size_t(FN - 1)].X > out[size_t(FN - 2)].X) {
        int from = FN - 1;
        while (from > 0 && out[size_t(from - 1)].X <= out[size_t(from)].X) --from;
        FFrom[1] = from;
        FTo[1] = FN - 1;
        FRuns = 2;
    }
}

bool TPieSliceShape::SideShows(int j) const {
    if (j == FN - 1) return FOut1[size_t(j)].X < FOriginX;
    return j == 0 && FOut1[0].X > FOriginX;
}

bool TPieSliceShape::Contains(TPoint P, bool WithSides) const {
    // Each part as a polygon filled with its outline, as the surface paints it.
    std::array<TPoint, 2 * MaxArcPoints> poly;
    auto inside = [&](int count) {
        if (PointInPolygon(P, poly, count - 1)) return true;
        for (int i = 0; i < count; ++i)
            if (IsPointOnLinePoints(P, poly[size_t(i)], poly[size_t((i + 1) % count)])) return true;
        return false;
    };
    int m = 0;
    if (FDonut) {
        for (int j = 0; j < FN; ++j) poly[size_t(m++)] = FIn1[size_t(j)];
        for (int j = FN - 1; j >= 0; --j) poly[size_t(m++)] = FIn0[size_t(j)];
        if (inside(m)) return true;
    }
    if (WithSides)
        for (int j : {FN - 1, 0})
            if (SideShows(j)) {
                poly[0] = FIn1[size_t(j)];
                poly[1] = FOut1[size_t(j)];
                poly[2] = FOut0[size_t(j)];
                poly[3] = FIn0[size_t(j)];
                if (inside(4)) return true;
            }
    m = 0;
    if (FDonut) {
        for (int j = 0; j < FN; ++j) poly[size_t(m++)] = FOut1[size_t(j)];
        for (int j = FN - 1; j >= 0; --j) poly[size_t(m++)] = FIn1[size_t(j)];
    } else {
        poly[size_t(m++)] = FIn1[0];
        for (int j = 0; j < FN; ++j) poly[size_t(m++)] = FOut1[size_t(j)];
    }
    if (inside(m)) return true;
    for (int run = 0; run < FRuns; ++run) {
        m = 0;
        for (int j = FFrom[size_t(run)]; j <= FTo[size_t(run)]; ++j)
            poly[size_t(m++)] = FOut1[size_t(j)];
        for (int j = FTo[size_t(run)]; j >= FFrom[size_t(run)]; --j)
            poly[size_t(m++)] = FOut0[size_t(j)];
        if (inside(m)) return true;
    }
    return false;
}
