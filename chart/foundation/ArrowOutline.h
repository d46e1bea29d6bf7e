#pragma once
// The outline of an arrow in a chart's flat pixels, before it is taken to a depth: what the
// canvas draws, and what a click is tested against where the arrow shows.
#include <array>

#include "platform/graphics/Geometry.h"

struct TArrowOutline {
    // Round the outline: the shaft's two tail corners, its two corners at the head, one side of
    // the head, the tip, the other side of the head, the shaft's other corner at the head.
    std::array<TPoint, 7> Corners;
    const TPoint& Tip() const { return Corners[4]; }
    const TPoint& HeadSide1() const { return Corners[3]; }
    const TPoint& HeadSide2() const { return Corners[5]; }
};

// The arrow from from to to (the tip), its head headWidth across and headHeight long (at most
// the arrow's length), its shaft shaftPercent of the head's width across. False, and outline
// unchanged, for an arrow of no length.
bool ComputeArrowOutline(TPoint from, TPoint to, int headWidth, int headHeight, int shaftPercent,
                         TArrowOutline& outline);
