#include "chart/series/stats/CrossPointsFunction.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/ChartValueList.h"
#include "chart/engine/series/DataSourcesList.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/HitTests.h"
#include "chart/foundation/PointRoutines.h"

// --- Crossings.

namespace {

struct TCrossVertex {
    double X, Y;
};

// The points of a line with a position and a value that are numbers, in their order: a point
// that is neither has no place on the line and hides nothing after it.
std::vector<TCrossVertex> CrossVertices(const TChartValueList& x, const TChartValueList& y,
                                        int count) {
    std::vector<TCrossVertex> vertices;
    vertices.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        if (std::isfinite(x[i]) && std::isfinite(y[i])) vertices.push_back({x[i], y[i]});
    return vertices;
}

// Which side of the line through a and b the point p lies on (zero: on the line).
double CrossSide(const TCrossVertex& p, const TCrossVertex& a, const TCrossVertex& b) {
    return (p.X - a.X) * (b.Y - a.Y) - (p.Y - a.Y) * (b.X - a.X);
}

bool CrossBothSides(double u, double v) { return (u <= 0 && v >= 0) || (u >= 0 && v <= 0); }

// Where the segments a1-a2 and b1-b2 meet, an end lying on the other segment included whichever
// side the segment comes from; two segments along one line meet nowhere. An end on the other
// segment is the meeting point itself, so that two lines through a shared point meet exactly
// there, however many of their segments end at it.
bool SegmentsMeet(const TCrossVertex& a1, const TCrossVertex& a2, const TCrossVertex& b1,
                  const TCrossVertex& b2, double& x, double& y) {
    const double s3 = CrossSide(b1, a1, a2), s4 = CrossSide(b2, a1, a2);
    const double s1 = CrossSide(a1, b1, b2), s2 = CrossSide(a2, b1, b2);
    if ((s3 == 0 && s4 == 0) || (s1 == 0 && s2 == 0)) return false;
    if (!CrossBothSides(s3, s4) || !CrossBothSides(s1, s2)) return false;
    for (const auto& [side, end] : {std::pair{s3, b1}, {s4, b2}, {s1, a1}, {s2, a2}})
        if (side == 0) {
            x = end.X;
            y = end.Y;
            return true;
        }
    IntersectSegments(a1.X, a1.Y, a2.X, a2.Y, b1.X, b1.Y, b2.X, b2.Y, x, y);
    return true;
}

bool CrossBefore(const TCrossVertex& p, const TCrossVertex& q) {
    return p.X != q.X ? p.X < q.X : p.Y < q.Y;
}

// The positions a segment of a line reaches: the segment from vertex First to the next.
struct TCrossSpan {
    double Low, High;
    size_t First;
};

// The segments of a line by the lowest position they reach. A line need not run along its
// positions (an upright step, a descending or unordered series): the sweep below meets every
// pair that shares a position, whichever way the lines go.
std::vector<TCrossSpan> CrossSpans(const std::vector<TCrossVertex>& line) {
    std::vector<TCrossSpan> spans;
    if (line.size() < 2) return spans;
    spans.reserve(line.size() - 1);
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const auto [low, high] = std::minmax(line[i].X, line[i + 1].X);
        spans.push_back({low, high, i});
    }
    std::stable_sort(spans.begin(), spans.end(),
                     [](const TCrossSpan& p, const TCrossSpan& q) { return p.Low < q.Low; });
    return spans;
}

// Every point where a segment of a meets a segment of b, in no particular order. A sweep over
// the positions keeps the segments of each line that still reach the position swept: a new
// segment is tried against those of the other line only, so that lines along their positions
// cost their length, not the product of their lengths.
std::vector<TCrossVertex> CrossMeetings(const std::vector<TCrossVertex>& a,
                                        const std::vector<TCrossVertex>& b) {
    const std::vector<TCrossSpan> spansA = CrossSpans(a), spansB = CrossSpans(b);
    std::vector<TCrossSpan> openA, openB;
    std::vector<TCrossVertex> met;
    size_t i = 0, j = 0;
    while (i < spansA.size() || j < spansB.size()) {
        const bool fromA =
            j == spansB.size() || (i < spansA.size() && spansA[i].Low <= spansB[j].Low);
        const TCrossSpan& span = fromA ? spansA[i++] : spansB[j++];
        std::vector<TCrossSpan>& others = fromA ? openB : openA;
        std::erase_if(others, [&span](const TCrossSpan& o) { return o.High < span.Low; });
        const std::vector<TCrossVertex>& line = fromA ? a : b;
        const std::vector<TCrossVertex>& otherLine = fromA ? b : a;
        for (const TCrossSpan& o : others) {
            // The segments in one order whichever line they come from: a crossing computed
            // between two segments is the same to the last digit with the sources swapped.
            const TCrossVertex *p1 = &line[span.First], *p2 = &line[span.First + 1];
            const TCrossVertex *q1 = &otherLine[o.First], *q2 = &otherLine[o.First + 1];
            if (CrossBefore(*q1, *p1) || (!CrossBefore(*p1, *q1) && CrossBefore(*q2, *p2))) {
                std::swap(p1, q1);
                std::swap(p2, q2);
            }
            double x, y;
            // Lines out at the ends of the number range can meet where no number tells.
            if (SegmentsMeet(*p1, *p2, *q1, *q2, x, y) && std::isfinite(x) && std::isfinite(y))
                met.push_back({x, y});
        }
        (fromA ? openA : openB).push_back(span);
    }
    return met;
}

// The places where the lines meet, each once, along the positions. Segments that end at a
// shared point all meet there, as do the segments an upright step touches; two segments of one
// line through one place (a line that goes back over itself) each meet the other line there, a
// rounding apart. Meetings closer than a billionth of the lines' extent are one place: no
// drawing tells them apart.
std::vector<TCrossVertex> CrossPlaces(std::vector<TCrossVertex> met,
                                      const std::vector<TCrossVertex>& a,
                                      const std::vector<TCrossVertex>& b) {
    double lowX = 0, highX = 0, lowY = 0, highY = 0;
    bool first = true;
    for (const std::vector<TCrossVertex>* line : {&a, &b})
        for (const TCrossVertex& v : *line) {
            lowX = first ? v.X : std::min(lowX, v.X);
            highX = first ? v.X : std::max(highX, v.X);
            lowY = first ? v.Y : std::min(lowY, v.Y);
            highY = first ? v.Y : std::max(highY, v.Y);
            first = false;
        }
    // Scaled first: the extent of lines near the ends of the number range is past it.
    const double nearX = highX * 1e-9 - lowX * 1e-9, nearY = highY * 1e-9 - lowY * 1e-9;
    std::sort(met.begin(), met.end(), CrossBefore);
    std::vector<TCrossVertex> places;
    places.reserve(met.size());
    for (const TCrossVertex& p : met) {
        bool seen = false;
        for (auto k = places.rbegin(); !seen && k != places.rend() && p.X - k->X <= nearX; ++k)
            seen = std::fabs(p.Y - k->Y) <= nearY;
        if (!seen) places.push_back(p);
    }
    return places;
}

}  // namespace

void TCrossPointsFunction::ComputeFromSources(TChartSeries*) {
    TChartSeries* parent = ParentSeries();
    if (Updating() || !parent || parent->DataSources().Count() < 2) return;
    auto* sa = dynamic_cast<TChartSeries*>(parent->DataSources()[0]);
    auto* sb = dynamic_cast<TChartSeries*>(parent->DataSources()[1]);
    parent->Clear();
    if (!sa || !sb) return;
    const std::vector<TCrossVertex> a =
        CrossVertices(sa->NotMandatoryValueList(), SourceValueList(*sa), sa->Count());
    const std::vector<TCrossVertex> b =
        CrossVertices(sb->NotMandatoryValueList(), SourceValueList(*sb), sb->Count());
    const std::vector<TCrossVertex> places = CrossPlaces(CrossMeetings(a, b), a, b);
    // The position along the parent's own axis: a horizontal line runs it up.
    for (const TCrossVertex& p : places) AddResultPoint(parent->YMandatory(), p.Y, p.X);
}

// --- Outline.

TPerimeterFunction::TPerimeterFunction(TComponent* owner) : TTeeFunction(owner) {
    SingleSource = true;
}

bool TPerimeterFunction::CanComputeFrom(const TChartSeries& source) const {
    const TCustomAxisPanel* chart = source.ParentChart();
    if (source.Count() == 0 || !chart || !chart->Canvas3D()) return true;
    for (const TChartAxis* axis : {source.ResolvedHorizAxis(), source.ResolvedVertAxis()})
        if (!axis || axis->AxisSize() == 0) return false;
    return true;
}

void TPerimeterFunction::ParentActiveChanged() {
    if (TChartSeries* parent = ParentSeries()) parent->XValues().SetOrder(loNone);
}

void TPerimeterFunction::ComputeFromSources(TChartSeries* source) {
    TChartSeries* parent = ParentSeries();
    // Until the chart is laid out the series keeps the points it has (the outline it was read
    // with); the outline follows its source from the first change after a drawing.
    if (Updating() || !source || !parent || !CanComputeFrom(*source)) return;
    parent->Clear();
    const int n = source->Count();
    TCustomAxisPanel* chart = source->ParentChart();
    if (n == 0 || !chart || !chart->Canvas3D()) return;
    // Pixels need axes that know their range.
    for (TChartAxis* axis : {source->ResolvedHorizAxis(), source->ResolvedVertAxis()})
        if (axis->WorkingRange() == 0) axis->ComputeRange();
    // A point whose position or value is no number has no place on the screen: it is left out.
    struct TCorner {
        TPoint Pixel;
        int Index;
    };
    std::vector<TCorner> corners;
    std::vector<TPoint> points;
    corners.reserve(static_cast<size_t>(n));
    points.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double x = source->XValues()[i], y = source->YValues()[i];
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        points.push_back(chart->Canvas3D()->ProjectPoint(
            source->XValueToPixel(x), source->YValueToPixel(y), source->MidDepth));
        corners.push_back({points.back(), i});
    }
    ConvexHull(points);
    // On the source's own axes each corner is a source point, and the outline goes through its
    // values: the same in every layout that has the same corners, where values read back off
    // rounded pixels would move with each layout (and the axes with them).
    const bool ownAxes = parent->ResolvedHorizAxis() == source->ResolvedHorizAxis() &&
                         parent->ResolvedVertAxis() == source->ResolvedVertAxis() &&
                         parent->YMandatory() == source->YMandatory();
    auto before = [](const TCorner& a, const TCorner& b) {
        return a.Pixel.X != b.Pixel.X ? a.Pixel.X < b.Pixel.X : a.Pixel.Y < b.Pixel.Y;
    };
    std::stable_sort(corners.begin(), corners.end(), before);
    parent->XValues().SetOrder(loNone);
    for (const TPoint& p : points) {
        const auto corner = std::lower_bound(corners.begin(), corners.end(), TCorner{p, 0}, before);
        if (ownAxes && corner != corners.end() && corner->Pixel == p)
            parent->AddXYPoint(source->XValues()[corner->Index], source->YValues()[corner->Index]);
        else
            parent->AddXYPoint(parent->PixelToXValue(p.X), parent->PixelToYValue(p.Y));
    }
    if (parent->Count() > 0) parent->AddXYPoint(parent->XValues()[0], parent->YValues()[0]);
}
