#include "chart/tools/DrawnPlace.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "chart/foundation/TeePanel.h"

namespace {

// A place read from a file may lie at any pixel: moved, it stays at the far end instead of
// wrapping round to the other side.
int Moved(int value, int by) {
    return int(std::clamp<int64_t>(int64_t(value) + by, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max()));
}

}  // namespace

TPoint DrawnOrigin(const TCustomTeePanel& chart) {
    const TRect& drawn = chart.DrawingRect();
    return TPoint{drawn.Left, drawn.Top};
}

TPoint PlacedWhereDrawn(const TCustomTeePanel& chart, const TPoint& at) {
    const TPoint origin = DrawnOrigin(chart);
    return TPoint{Moved(at.X, origin.X), Moved(at.Y, origin.Y)};
}

TRect PlacedWhereDrawn(const TCustomTeePanel& chart, const TRect& place) {
    const TPoint origin = DrawnOrigin(chart);
    return TRect{Moved(place.Left, origin.X), Moved(place.Top, origin.Y),
                 Moved(place.Right, origin.X), Moved(place.Bottom, origin.Y)};
}
