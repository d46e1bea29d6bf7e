/*
 * Converts between a chart's own pixels and the pass's drawing rectangle by adding or subtracting
 * that rectangle's top-left corner. Points are moved through Moved and rectangles through
 * SaturatedMove, so coordinates stop at an int's ends.
 */
#include "chart/tools/DrawnPlace.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "chart/foundation/TeePanel.h"
#include "platform/graphics/SaturatedMove.h"

namespace {

int Moved(int value, int64_t by) {
    // The sum is taken in 64 bits and then clamped: INT_MAX moved by 5 stays INT_MAX instead of
    // wrapping to a negative value.
    return int(std::clamp<int64_t>(int64_t(value) + by, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max()));
}

}  // namespace

TRect MovedBy(const TRect& place, const TPoint& by) { return SaturatedMove(place, by.X, by.Y); }

TPoint DrawnOrigin(const TCustomTeePanel& chart) {
    const TRect& drawn = chart.DrawingRect();
    return TPoint{drawn.Left, drawn.Top};
}

TPoint PlacedWhereDrawn(const TCustomTeePanel& chart, const TPoint& at) {
    const TPoint origin = DrawnOrigin(chart);
    return TPoint{Moved(at.X, origin.X), Moved(at.Y, origin.Y)};
}

TRect PlacedWhereDrawn(const TCustomTeePanel& chart, const TRect& place) {
    return MovedBy(place, DrawnOrigin(chart));
}

TPoint InOwnPixels(const TCustomTeePanel& chart, int x, int y) {
    const TPoint origin = DrawnOrigin(chart);
    // The corner is negated in 64 bits, so an origin of INT_MIN gives a representable offset
    // before the clamp.
    return TPoint{Moved(x, -int64_t(origin.X)), Moved(y, -int64_t(origin.Y))};
}

TSize DrawnSize(const TCustomTeePanel& chart) {
    const TRect& drawn = chart.DrawingRect();
    // Before the first drawing the rectangle is empty, and the chart's own width and height are
    // used.
    if (drawn.IsEmpty()) return TSize{chart.Width(), chart.Height()};
    return TSize{drawn.Width(), drawn.Height()};
}

TRect DrawnBounds(const TCustomTeePanel& chart) {
    const TSize size = DrawnSize(chart);
    return TRect{0, 0, size.cx, size.cy};
}
