/*
 * Runs one pass over the points with a state machine that searches for a top, then a bottom, waits
 * for a breakout, and then ends the box. A single TDarvasBox is filled in place and copied into
 * the result each time a box ends. top and bottom hold the prices the next points are compared
 * with.
 */
#include "chart/series/kernels/DarvasBoxes.h"

#include <algorithm>

namespace {

enum TDarvasState {
    dsStart,
    dsNewTop,
    dsTopHeldOnce,
    dsNewBottom,
    dsBottomHeldOnce,
    dsConfirmed,
    dsEnds
};

}  // namespace

std::vector<TDarvasBox> FindDarvasBoxes(std::span<const double> high, std::span<const double> low) {
    std::vector<TDarvasBox> boxes;
    const int n = int(std::min(high.size(), low.size()));
    if (n == 0) return boxes;
    TDarvasState state = dsStart;
    TDarvasBox box;
    double top = 0, bottom = 0;
    int i = 0;
    // Each step to the next point leaves the state as it is when the points run out; the next
    // turn then sees i == n and heads for the end of the box.
    auto next = [&](auto decide) {
        if (++i < n) state = decide();
    };
    for (;;) {
        // Relies on the enum order: any top or bottom search still open when the points run out is
        // treated as confirmed, so the next line ends it and the last box is still recorded.
        if (i >= n && state >= dsNewTop && state <= dsBottomHeldOnce) state = dsConfirmed;
        if (i >= n && state == dsConfirmed) state = dsEnds;
        switch (state) {
            case dsStart:
                box.First = i;
                state = dsNewTop;
                break;
            case dsNewTop:
                top = high[i];
                // A new top also resets the bottom to this point until a bottom search sets it.
                box.Top = box.Bottom = i;
                next([&] { return high[i] >= top ? dsNewTop : dsTopHeldOnce; });
                break;
            case dsTopHeldOnce:
                next([&] { return high[i] >= top ? dsNewTop : dsNewBottom; });
                break;
            case dsNewBottom:
                bottom = low[i];
                box.Bottom = i;
                next([&] {
                    if (high[i] >= top) return dsNewTop;
                    return low[i] > bottom ? dsBottomHeldOnce : dsNewBottom;
                });
                break;
            case dsBottomHeldOnce:
                next([&] {
                    if (high[i] >= top) return dsNewTop;
                    return low[i] > bottom ? dsConfirmed : dsNewBottom;
                });
                break;
            case dsConfirmed:
                next([&] { return high[i] > top || low[i] < bottom ? dsEnds : dsConfirmed; });
                break;
            case dsEnds:
                // Past the end the box closes at the last point; otherwise the breaking point i is
                // also the next box's First.
                box.Last = i < n ? i : n - 1;
                boxes.push_back(box);
                if (i >= n) return boxes;
                state = dsStart;
                break;
        }
    }
}
