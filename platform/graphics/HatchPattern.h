#pragma once
// Which device pixels a hatch brush paints with its colour: the rest are its gaps, left to the
// background (or showing what lies under them where that is transparent). Shared by the drawing
// and by hit tests that must take a click on the lines only.
#include "platform/graphics/Brush.h"

inline bool HatchPaints(TBrushStyle style, int x, int y) {
    const bool horizontal = (y & 7) == 0;
    const bool vertical = (x & 7) == 0;
    const bool forward = ((x - y) & 7) == 0;   // down to the right
    const bool backward = ((x + y) & 7) == 0;  // up to the right
    switch (style) {
        case bsHorizontal:
            return horizontal;
        case bsVertical:
            return vertical;
        case bsFDiagonal:
            return forward;
        case bsBDiagonal:
            return backward;
        case bsCross:
            return horizontal || vertical;
        case bsDiagCross:
            return forward || backward;
        default:
            return true;
    }
}

// Whether style is one of the hatches (solid and clear are not).
inline bool IsHatch(TBrushStyle style) { return style >= bsHorizontal && style <= bsDiagCross; }
