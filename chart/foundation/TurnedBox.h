#pragma once
// The box a text's glyphs take on the screen, turned with them. A text written at a slant fills
// only part of the upright rectangle round it: two such texts side by side along a circle have
// rectangles that meet while their glyphs stand apart, so texts at a slant are compared by their
// turned boxes.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/graphics/Geometry.h"

struct TTurnedBox {
    struct TCorner {
        double X, Y;
    };
    // The corners of the text's box before the turn: top-left, top-right, bottom-right,
    // bottom-left.
    std::array<TCorner, 4> Corners{};
};

// A box not turned.
constexpr TTurnedBox TurnedBoxOf(const TRect& r) {
    return TTurnedBox{{{{double(r.Left), double(r.Top)},
                        {double(r.Right), double(r.Top)},
                        {double(r.Right), double(r.Bottom)},
                        {double(r.Left), double(r.Bottom)}}}};
}

// Whether the box covers no area (an empty text): it meets nothing.
inline bool TurnedBoxIsEmpty(const TTurnedBox& box) {
    const auto& c = box.Corners;
    const double along = std::hypot(c[1].X - c[0].X, c[1].Y - c[0].Y);
    const double across = std::hypot(c[3].X - c[0].X, c[3].Y - c[0].Y);
    return !(along > 0 && across > 0);
}

// Whether two boxes share some area: no side of either separates them. Boxes that only touch do
// not meet, as upright ones that only touch do not (BoxesMeet).
inline bool TurnedBoxesMeet(const TTurnedBox& a, const TTurnedBox& b) {
    auto separatedBySideOf = [](const TTurnedBox& p, const TTurnedBox& q) {
        for (size_t i = 0; i < 4; ++i) {
            const TTurnedBox::TCorner from = p.Corners[i], to = p.Corners[(i + 1) % 4];
            const double nx = to.Y - from.Y, ny = from.X - to.X;
            if (nx == 0 && ny == 0) continue;
            double pLow = HUGE_VAL, pHigh = -HUGE_VAL, qLow = HUGE_VAL, qHigh = -HUGE_VAL;
            for (const TTurnedBox::TCorner& c : p.Corners) {
                pLow = std::min(pLow, c.X * nx + c.Y * ny);
                pHigh = std::max(pHigh, c.X * nx + c.Y * ny);
            }
            for (const TTurnedBox::TCorner& c : q.Corners) {
                qLow = std::min(qLow, c.X * nx + c.Y * ny);
                qHigh = std::max(qHigh, c.X * nx + c.Y * ny);
            }
            if (pHigh <= qLow || qHigh <= pLow) return true;
        }
        return false;
    };
    return !separatedBySideOf(a, b) && !separatedBySideOf(b, a);
}
