#include "chart/foundation/PointRoutines.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

#include "platform/graphics/Bitmap.h"
#include "platform/rtl/RtlMath.h"

void RectSize(const TRect& R, int& Width, int& Height) {
    Width = R.Right - R.Left;
    Height = R.Bottom - R.Top;
}

void RectCenter(const TRect& R, int& X, int& Y) {
    // Summed in 64 bits so that rectangles near the ends of the integers keep their centre.
    X = int((int64_t(R.Left) + R.Right) / 2);
    Y = int((int64_t(R.Top) + R.Bottom) / 2);
}

bool PointInRectXY(const TRect& R, int X, int Y) {
    return X >= R.Left && X <= R.Right && Y >= R.Top && Y <= R.Bottom;
}

bool PointInRect(const TRect& R, const TPoint& P) { return PointInRectXY(R, P.X, P.Y); }

TRect OuterBoundsOfPoints(std::span<const TPoint> Points, int Count) {
    assert(Count >= 0 && size_t(Count) <= Points.size() && "OuterBoundsOfPoints: Count");
    TRect r = BoundsOfPoints(Points.first(size_t(Count)));
    ++r.Right;
    ++r.Bottom;
    return r;
}

TRect OuterBoundsOfTriangle(std::span<const TPoint, 3> Points) {
    return OuterBoundsOfPoints(Points, 3);
}

namespace {

// The turn of a -> b -> c around b. The differences of two integers take 33 bits, so their
// products take 66: in 128 bits, a face whose corners reach the ends of the integers keeps the
// sign of its turn (two multiplications, a few per face or hull point).
__int128 Turn(const TPoint& a, const TPoint& b, const TPoint& c) {
    return __int128(int64_t(a.X) - b.X) * (int64_t(c.Y) - b.Y) -
           __int128(int64_t(c.X) - b.X) * (int64_t(a.Y) - b.Y);
}

}  // namespace

bool IsCulledFace(const TPoint& P0, const TPoint& P1, const TPoint& P2) {
    return Turn(P0, P1, P2) < 0;
}

bool IsCulledTriangle(std::span<const TPoint> Points) {
    assert(Points.size() >= 3 && "IsCulledTriangle needs three points");
    return IsCulledFace(Points[0], Points[1], Points[2]);
}

bool PointInPolygon(const TPoint& P, std::span<const TPoint> Polygon) {
    bool inside = false;
    size_t j = Polygon.size() - 1;
    for (size_t i = 0; i < Polygon.size(); j = i++) {
        const TPoint& a = Polygon[i];
        const TPoint& b = Polygon[j];
        if ((P.Y >= a.Y && P.Y < b.Y) || (P.Y >= b.Y && P.Y < a.Y)) {
            const long double x = (static_cast<long double>(b.X) - a.X) *
                                      (P.Y - static_cast<long double>(a.Y)) /
                                      (static_cast<long double>(b.Y) - a.Y) +
                                  a.X;
            if (P.X <= x) inside = !inside;
        }
    }
    return inside;
}

bool PolygonInsidePolygon(std::span<const TPoint> Inner, std::span<const TPoint> Outer) {
    return std::all_of(Inner.begin(), Inner.end(),
                       [&](const TPoint& p) { return PointInPolygon(p, Outer); });
}

bool ConvexHull(std::vector<TPoint>& Points) {
    if (Points.size() < 3) return false;
    if (Points.size() == 3) return true;

    // Both chains are built over the points sorted by X then Y, with exact integer turns: points
    // on one line (a column of a data grid, two corners of a box seen edge on) keep the farthest
    // ones as corners whatever order they came in. A point on an edge is left out.
    std::sort(Points.begin(), Points.end(), [](const TPoint& a, const TPoint& b) {
        return a.X < b.X || (a.X == b.X && a.Y < b.Y);
    });
    std::vector<TPoint> hull;
    hull.reserve(Points.size() + 1);
    auto append = [&hull](const TPoint& p, size_t floor) {
        while (hull.size() >= floor + 2 && Turn(hull[hull.size() - 2], hull.back(), p) >= 0)
            hull.pop_back();
        hull.push_back(p);
    };
    for (const TPoint& p : Points) append(p, 0);
    const size_t lower = hull.size() - 1;
    for (size_t t = Points.size() - 1; t-- > 0;) append(Points[t], lower);
    hull.pop_back();  // the first point again

    // The lowest point (the rightmost among equals) goes last.
    const auto pivot = std::min_element(
        hull.begin(), hull.end(),
        [](const TPoint& a, const TPoint& b) { return a.Y < b.Y || (a.Y == b.Y && a.X > b.X); });
    std::rotate(hull.begin(), pivot + 1, hull.end());
    Points = std::move(hull);
    return true;
}

TPoint PointBeforeEnd(const TPoint& Start, const TPoint& End, int Distance) {
    if (End.X != Start.X) {
        const double a = std::atan2(double(End.Y) - Start.Y, double(End.X) - Start.X);
        return TPoint{int(End.X - Round(std::cos(a) * Distance)),
                      int(End.Y - Round(std::sin(a) * Distance))};
    }
    if (End.Y < Start.Y) return TPoint{End.X, End.Y + Distance};
    return TPoint{End.X, End.Y - Distance};
}

double Hypotenuse(double A, double B) { return std::sqrt(A * A + B * B); }

void SetBitmapSize(TBitmap& Bitmap, int Width, int Height) {
    Bitmap.SetWidth(Width);
    Bitmap.SetHeight(Height);
}
