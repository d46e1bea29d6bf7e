/*
 * Picks the point indexes of each Bezier curve of a series, and samples one curve into the ends of
 * its straight pieces.
 */
#include "chart/series/kernels/BezierCurves.h"

#include "platform/rtl/RtlMath.h"

std::vector<TBezierCurve> BezierCurvesOf(TBezierStyle style, int count) {
    std::vector<TBezierCurve> out;
    if (style == bsBezier3 || style == bsWindows) {
        if (count >= 3) out.push_back({{0, 1, 2, 0}, 3});
        // With count 7, bsBezier3 gives (0,1,2), (2,3,4) and (4,5,6); bsWindows gives (0,1,2) and
        // (2,3,4,5), leaving point 6 unjoined.
        if (style == bsBezier3)
            for (int k = 4; k <= count - 1; k += 2) out.push_back({{k - 2, k - 1, k, 0}, 3});
        else
            for (int k = 5; k <= count - 1; k += 3) out.push_back({{k - 3, k - 2, k - 1, k}, 4});
    } else {
        // With count 7, bsBezier4 gives (0,1,2,3) and (3,4,5,6).
        for (int k = 3; k <= count - 1; k += 3) out.push_back({{k - 3, k - 2, k - 1, k}, 4});
    }
    return out;
}

std::vector<TBezierCurve> PlatformBezierCurvesOf(int count) {
    std::vector<TBezierCurve> out;
    // With count 8, used is 6, so the curves are (0,0,1,2) and (2,3,4,5), and points 6 and 7 are
    // dropped.
    const int used = count / 3 * 3;
    // The curves start at the pen position, then at each curve's end.
    for (int first = 0; first + 2 < used; first += 3)
        out.push_back({{first == 0 ? 0 : first - 1, first, first + 1, first + 2}, 4});
    return out;
}

std::vector<TPoint> BezierPieceEnds(std::span<const TPoint> p, int steps) {
    std::vector<TPoint> out;
    out.reserve(steps);
    // The points start at t = 1/steps, so the curve's start is not emitted; the last one, at t =
    // 1, is exactly p's end. With steps 4, t takes 0.25, 0.5, 0.75 and 1.
    for (int j = 1; j <= steps; ++j) {
        const double t = double(j) / steps, u = 1 - t;
        double x, y;
        // Three points give a quadratic curve; any other size is treated as four.
        if (p.size() == 3) {
            x = u * u * p[0].X + 2 * t * u * p[1].X + t * t * p[2].X;
            y = u * u * p[0].Y + 2 * t * u * p[1].Y + t * t * p[2].Y;
        } else {
            x = u * u * u * p[0].X + 3 * t * u * u * p[1].X + 3 * t * t * u * p[2].X +
                t * t * t * p[3].X;
            y = u * u * u * p[0].Y + 3 * t * u * u * p[1].Y + 3 * t * t * u * p[2].Y +
                t * t * t * p[3].Y;
        }
        out.push_back({RoundToInt(x), RoundToInt(y)});
    }
    return out;
}
