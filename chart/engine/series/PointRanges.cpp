/*
 * Index ranges a series draws: VisibleRange scans the ascending positions from each end of the
 * axis range, and PageRange works out a page's first and last index arithmetically.
 */
#include "chart/engine/series/PointRanges.h"

#include <algorithm>

#include "chart/engine/series/ChartValueList.h"

TPointRange VisibleRange(const TChartValueList& v, double minimum, double maximum,
                         bool reachesEdge) {
    TPointRange r;
    const int n = v.Count();
    if (n == 0) return r;
    int first = 0;
    if (v[0] <= minimum) {
        while (first < n && v[first] < minimum) ++first;
        if (first > n - 1) return r;  // everything lies before the range
    }
    r.First = first;
    if (v[n - 1] <= maximum) {
        r.Last = n - 1;
        return r;
    }
    int last = first;
    while (last < n - 1 && v[last] < maximum) ++last;
    if (!reachesEdge)
        while (last > 0 && v[last] > maximum) --last;
    r.Last = last;
    return r;
}

TPointRange PageRange(int count, int pointsPerPage, int page) {
    if (count == 0) return {};
    if (pointsPerPage <= 0) return {0, count - 1};
    int first = pointsPerPage * (page - 1);
    // For example, count 10, 4 a page, page 5: first 16 falls back to 4, giving {4, 7}.
    if (first >= count) first = pointsPerPage * std::max(0, count / pointsPerPage - 1);
    int last = first + pointsPerPage - 1;
    // For example, page 3 of the same: first 8, last 11 becomes 8 + 2 - 1 = 9.
    if (last >= count) last = first + count % pointsPerPage - 1;
    return {first, last};
}
