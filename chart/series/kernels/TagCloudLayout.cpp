/*
 * Sizes tag text by value and flows tags into rows across the area: each row is first measured to
 * find how many tags fit and how tall it is, then laid out and drawn left to right on the row's
 * bottom line. Tags that are not shown keep an empty rectangle.
 */
#include "chart/series/kernels/TagCloudLayout.h"

#include <algorithm>

#include "platform/rtl/RtlMath.h"

int TagFontSize(int fontSize, double value, double minValue, double maxValue) {
    int size = fontSize;
    const double d = maxValue - value;
    // The largest value keeps fontSize, the smallest loses three quarters of it; e.g. size 20,
    // range 0 .. 10, value 6: 20 - round(20 * 3 / 10) = 14.
    if (d > 0) size -= RoundToInt(fontSize * (d * 0.75) / (maxValue - minValue));
    return std::max(size, 1);
}

int FlowTagCloud(int count, const TTagCloudFlow& flow, std::vector<TRect>& rects) {
    rects.assign(size_t(std::max(count, 0)), TRect{});
    const int areaWidth = flow.Area.Width();
    int first = 0;
    int next = 0;
    int y = flow.Area.Top;
    while (first < count) {
        int rowWidth = 0;
        int rowHeight = 0;
        bool rowHasWords = false;
        while (next < count) {
            if (!flow.Shown(next)) {
                ++next;
                continue;
            }
            const TTagExtent e = flow.Measure(next, false);
            // The gap counts only between words, so a row's first word adds its bare width.
            const int w = e.Width + (rowWidth > 0 ? flow.Gap : 0);
            if (rowWidth + w > areaWidth) {
                if (!rowHasWords) {
                    // Too wide for any row: alone on its own, overflowing.
                    rowHeight = std::max(rowHeight, e.Height);
                    ++next;
                }
                break;
            }
            rowHeight = std::max(rowHeight, e.Height);
            rowWidth += w;
            rowHasWords = true;
            ++next;
        }
        int x = flow.Area.Left;
        for (int k = first; k < next; ++k) {
            if (!flow.Shown(k)) continue;
            const TTagExtent e = flow.Measure(k, true);
            const int bottom = y + rowHeight;
            // When TopBased the rectangle spans the word's height up to the row's bottom;
            // otherwise its top and bottom both lie on that bottom.
            const TRect r{x, flow.TopBased ? bottom - e.Height : bottom, x + e.Width, bottom};
            rects[size_t(k)] = r;
            flow.Draw(k, r);
            x += flow.Gap + e.Width;
        }
        first = next;
        y += rowHeight;
        // Layout stops after the row that crosses Area.Bottom, which is still drawn; the return
        // value is the number of tags handled, shown or not.
        if (y > flow.Area.Bottom) break;
    }
    return next;
}
