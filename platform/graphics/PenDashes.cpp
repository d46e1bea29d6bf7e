/*
 * Supplies fixed on/off tables for the dashed pen styles and reduces a pen to a period plus an
 * optional table. TPenDashes::On then answers for any place along a line.
 */
#include "platform/graphics/PenDashes.h"

const TDashes* DashesOf(TPenStyle style) {
    static constexpr TDashes dash{2, {18, 6}};
    static constexpr TDashes dot{2, {3, 3}};
    static constexpr TDashes dashDot{4, {9, 6, 3, 6}};
    static constexpr TDashes dashDotDot{6, {9, 3, 3, 3, 3, 3}};
    switch (style) {
        case psDash:
            return &dash;
        case psDot:
            return &dot;
        case psDashDot:
            return &dashDot;
        case psDashDotDot:
            return &dashDotDot;
        default:
            return nullptr;
    }
}

TPenDashes::TPenDashes(const TPen& pen) {
    if (pen.Dotted()) {
        // A DotSpace of 3 gives a period of 4, so places 0, 4 and 8 are on.
        FPeriod = pen.DotSpace() <= 0 ? 2 : int64_t(pen.DotSpace()) + 1;
        return;
    }
    FDashes = DashesOf(pen.Style());
    if (!FDashes) return;
    FPeriod = 0;
    for (int k = 0; k < FDashes->Count; ++k) FPeriod += FDashes->Lengths[k];
}

bool TPenDashes::On(int64_t place) const {
    if (FPeriod == 1) return true;
    place %= FPeriod;
    if (!FDashes) return place == 0;  // a dot starts each period
    int64_t edge = 0;
    for (int k = 0; k < FDashes->Count; ++k) {
        edge += FDashes->Lengths[k];
        // Even entries are dashes. For dashDot, place 10 passes the edge at 9, falls before 15 at
        // k = 1, and is a gap.
        if (place < edge) return (k & 1) == 0;
    }
    return false;
}
