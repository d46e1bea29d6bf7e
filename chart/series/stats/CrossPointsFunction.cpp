#include "chart/series/stats/CrossPointsFunction.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/ChartValueList.h"
#include "chart/engine/series/DataSourcesList.h"
#include "chart/engine/standard/CustomLineSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/HitTests.h"
#include "chart/foundation/PointRoutines.h"

// --- Points as drawn.

namespace {

// Whether the line of a series is drawn through its point: a null point is drawn nowhere, unless
// a line series draws it like any other. A series that draws no line draws no null point either.
bool DrawnThrough(const TChartSeries& s, int i) {
    if (!s.IsNullValue(i)) return true;
    const auto* line = dynamic_cast<const TCustomLineSeries*>(&s);
    return line && line->TreatNullsAt(i) == tnIgnore;
}

// Whether the line of a series leaves a gap at a point it does not draw through, rather than
// joining the points on either side.
bool GapAt(const TChartSeries& s, int i) {
    if (!s.IsNullValue(i)) return false;
    const auto* line = dynamic_cast<const TCustomLineSeries*>(&s);
    return !line || line->TreatNullsAt(i) == tnDontPaint;
}

}  // namespace

// --- Crossings.

namespace {

struct TCrossVertex {
    double X, Y;
    // Whether the line is drawn from the vertex before this one: false after a gap.
    bool Joined = true;
};

// Where two segments meet, and how near another meeting is the same place: a rounding of the
// segments that meet there, whatever the rest of the lines spans.
struct TCrossMeeting {
    double X, Y, NearX, NearY;
};

// How the lines are laid out for the computation: along the axes as drawn (the logarithm of a
// value on a logarithmic axis, where the line runs straight between its points' pixels), turned
// so that lines running up the chart are swept along their positions, and scaled by powers of
// two (exactly) to about unit size, so that the sides of lines near either end of the number
// range neither overflow nor vanish.
struct TCrossFrame {
    bool LogX = false, LogY = false, Turned = false;
    int ScaleX = 0, ScaleY = 0;

    TCrossVertex In(double x, double y) const {
        if (LogX) x = std::log(x);
        if (LogY) y = std::log(y);
        if (Turned) std::swap(x, y);
        return {x, y};
    }
    // The chart's x and y of a place computed in the frame.
    std::pair<double, double> Out(double x, double y) const {
        x = std::ldexp(x, ScaleX);
        y = std::ldexp(y, ScaleY);
        if (Turned) std::swap(x, y);
        if (LogX) x = std::exp(x);
        if (LogY) y = std::exp(y);
        return {x, y};
    }
};

bool LogarithmicAxis(const TChartAxis* axis) { return axis && axis->Logarithmic(); }

// Where a logarithmic axis draws a number with no logarithm (zero or below): at its low end, so
// a line runs down to the plot's edge there. In a drawing that is the end as laid out, with the
// room the series' marks take; outside one, the range as the next drawing starts from (that
// drawing computes again in its own layout). Unused (zero) along a direction the frame does not
// read in logarithms.
double CrossFloor(bool logarithmic, TChartAxis* axis, const TCustomAxisPanel* chart) {
    if (!logarithmic || !axis) return 0;
    if (!chart || chart->DrawingDepth() == 0) axis->ComputeRange();
    return axis->WorkingMinimum();
}

// Whether a drawing has laid the axis of a source out, with a low end other than floor: along a
// logarithmic direction only, and only while the source's chart draws (outside a drawing there
// is no layout to compare with).
bool FloorMoved(bool logarithmic, const TChartAxis* axis, const TCustomAxisPanel* chart,
                double floor) {
    return logarithmic && axis && chart && chart->DrawingDepth() > 0 &&
           axis->WorkingMinimum() != floor;
}

// The points of a source's line in the frame, in their order. A point the line is not drawn
// through has no place on it: the line leaves a gap there, or joins its neighbours, as it is
// drawn. So does a point whose position or value is no number: it hides nothing after it. A
// point with no logarithm on a logarithmic axis is taken where the line is drawn, at the axis'
// low end: floorX, floorY.
std::vector<TCrossVertex> CrossVertices(TChartSeries& s, const TChartValueList& values,
                                        const TCrossFrame& frame, double floorX, double floorY) {
    const TChartValueList& positions = s.NotMandatoryValueList();
    auto drawnAt = [](double v, bool logarithmic, double floor) {
        return logarithmic && v <= 0 ? floor : v;
    };
    std::vector<TCrossVertex> vertices;
    vertices.reserve(size_t(s.Count()));
    bool joined = true;
    for (int i = 0; i < s.Count(); ++i) {
        if (!DrawnThrough(s, i)) {
            joined = joined && !GapAt(s, i);
            continue;
        }
        const double x = s.YMandatory() ? positions[i] : values[i];
        const double y = s.YMandatory() ? values[i] : positions[i];
        TCrossVertex v = frame.In(drawnAt(x, frame.LogX, floorX), drawnAt(y, frame.LogY, floorY));
        if (!std::isfinite(v.X) || !std::isfinite(v.Y)) continue;
        v.Joined = joined;
        joined = true;
        vertices.push_back(v);
    }
    return vertices;
}

// The power of two that brings the largest of the numbers to about one.
int CrossScale(double largest) { return largest > 0 ? std::ilogb(largest) : 0; }

void ScaleToFrame(std::vector<TCrossVertex>& a, std::vector<TCrossVertex>& b, TCrossFrame& frame) {
    double largestX = 0, largestY = 0;
    for (const std::vector<TCrossVertex>* line : {&a, &b})
        for (const TCrossVertex& v : *line) {
            largestX = std::max(largestX, std::fabs(v.X));
            largestY = std::max(largestY, std::fabs(v.Y));
        }
    frame.ScaleX = CrossScale(largestX);
    frame.ScaleY = CrossScale(largestY);
    for (std::vector<TCrossVertex>* line : {&a, &b})
        for (TCrossVertex& v : *line) {
            v.X = std::ldexp(v.X, -frame.ScaleX);
            v.Y = std::ldexp(v.Y, -frame.ScaleY);
        }
}

// Which side of the line through a and b the point p lies on (zero: on the line).
double CrossSide(const TCrossVertex& p, const TCrossVertex& a, const TCrossVertex& b) {
    return (p.X - a.X) * (b.Y - a.Y) - (p.Y - a.Y) * (b.X - a.X);
}

bool CrossBothSides(double u, double v) { return (u <= 0 && v >= 0) || (u >= 0 && v <= 0); }

// How near another meeting is the same place, along one axis, for a meeting of segments reaching
// spanA and spanB along it, between numbers up to largest: a billionth of the shorter segment
// (the meeting is computed along it), or of the longer where the shorter reaches nothing along
// this axis, and a few roundings of the numbers themselves.
double CrossNear(double spanA, double spanB, double largest) {
    const double shorter = std::min(spanA, spanB);
    return (shorter > 0 ? shorter : std::max(spanA, spanB)) * 1e-9 +
           largest * 64 * std::numeric_limits<double>::epsilon();
}

// Where the segments a1-a2 and b1-b2 meet, an end lying on the other segment included whichever
// side the segment comes from; two segments along one line meet nowhere. An end on the other
// segment is the meeting point itself, so that two lines through a shared point meet exactly
// there, however many of their segments end at it.
bool SegmentsMeet(const TCrossVertex& a1, const TCrossVertex& a2, const TCrossVertex& b1,
                  const TCrossVertex& b2, TCrossMeeting& met) {
    const double s3 = CrossSide(b1, a1, a2), s4 = CrossSide(b2, a1, a2);
    const double s1 = CrossSide(a1, b1, b2), s2 = CrossSide(a2, b1, b2);
    if ((s3 == 0 && s4 == 0) || (s1 == 0 && s2 == 0)) return false;
    if (!CrossBothSides(s3, s4) || !CrossBothSides(s1, s2)) return false;
    met.NearX =
        CrossNear(std::fabs(a2.X - a1.X), std::fabs(b2.X - b1.X),
                  std::max({std::fabs(a1.X), std::fabs(a2.X), std::fabs(b1.X), std::fabs(b2.X)}));
    met.NearY =
        CrossNear(std::fabs(a2.Y - a1.Y), std::fabs(b2.Y - b1.Y),
                  std::max({std::fabs(a1.Y), std::fabs(a2.Y), std::fabs(b1.Y), std::fabs(b2.Y)}));
    for (const auto& [side, end] : {std::pair{s3, b1}, {s4, b2}, {s1, a1}, {s2, a2}})
        if (side == 0) {
            met.X = end.X;
            met.Y = end.Y;
            return true;
        }
    IntersectSegments(a1.X, a1.Y, a2.X, a2.Y, b1.X, b1.Y, b2.X, b2.Y, met.X, met.Y);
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

// The drawn segments of a line by the lowest position they reach. A line need not run along its
// positions (an upright step, a descending or unordered series): the sweep below meets every
// pair that shares a position, whichever way the lines go.
std::vector<TCrossSpan> CrossSpans(const std::vector<TCrossVertex>& line) {
    std::vector<TCrossSpan> spans;
    if (line.size() < 2) return spans;
    spans.reserve(line.size() - 1);
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        if (!line[i + 1].Joined) continue;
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
std::vector<TCrossMeeting> CrossMeetings(const std::vector<TCrossVertex>& a,
                                         const std::vector<TCrossVertex>& b) {
    const std::vector<TCrossSpan> spansA = CrossSpans(a), spansB = CrossSpans(b);
    std::vector<TCrossSpan> openA, openB;
    std::vector<TCrossMeeting> met;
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
            TCrossMeeting m;
            if (SegmentsMeet(*p1, *p2, *q1, *q2, m) && std::isfinite(m.X) && std::isfinite(m.Y))
                met.push_back(m);
        }
        (fromA ? openA : openB).push_back(span);
    }
    return met;
}

// The places where the lines meet, each once, along the positions. Segments that end at a
// shared point all meet there, as do the segments an upright step touches; two segments of one
// line through one place (a line that goes back over itself) each meet the other line there, a
// rounding apart. Meetings within a rounding of the segments that meet there are one place;
// meetings further apart are told apart by a zoom, however wide the lines are.
std::vector<TCrossMeeting> CrossPlaces(std::vector<TCrossMeeting> met) {
    double nearest = 0;
    for (const TCrossMeeting& m : met) nearest = std::max(nearest, m.NearX);
    std::sort(met.begin(), met.end(), [](const TCrossMeeting& p, const TCrossMeeting& q) {
        return CrossBefore({p.X, p.Y}, {q.X, q.Y});
    });
    std::vector<TCrossMeeting> places;
    places.reserve(met.size());
    for (const TCrossMeeting& p : met) {
        bool seen = false;
        for (auto k = places.rbegin(); !seen && k != places.rend() && p.X - k->X <= nearest; ++k)
            seen = p.X - k->X <= std::max(p.NearX, k->NearX) &&
                   std::fabs(p.Y - k->Y) <= std::max(p.NearY, k->NearY);
        if (!seen) places.push_back(p);
    }
    return places;
}

}  // namespace

namespace {

// The two sources of a cross points series; false without both.
bool CrossSources(const TChartSeries* parent, TChartSeries*& a, TChartSeries*& b) {
    if (!parent || parent->DataSources().Count() < 2) return false;
    a = dynamic_cast<TChartSeries*>(parent->DataSources()[0]);
    b = dynamic_cast<TChartSeries*>(parent->DataSources()[1]);
    return a && b;
}

// The lines cross where they are drawn: along the sources' own axes, wherever the result is
// marked. Sources on axes of two kinds (one logarithmic, one not) are read alike along values,
// whichever comes first.
TCrossFrame CrossFrameOf(const TChartSeries& a, const TChartSeries& b) {
    TCrossFrame frame;
    frame.LogX = LogarithmicAxis(a.ResolvedHorizAxis()) && LogarithmicAxis(b.ResolvedHorizAxis());
    frame.LogY = LogarithmicAxis(a.ResolvedVertAxis()) && LogarithmicAxis(b.ResolvedVertAxis());
    frame.Turned = !a.YMandatory() && !b.YMandatory();
    return frame;
}

}  // namespace

bool TCrossPointsFunction::LayoutMoved() const {
    TChartSeries *sa = nullptr, *sb = nullptr;
    if (!CrossSources(ParentSeries(), sa, sb)) return false;
    const TCrossFrame frame = CrossFrameOf(*sa, *sb);
    const double* floor = FFloors;
    for (const TChartSeries* s : {sa, sb}) {
        if (FloorMoved(frame.LogX, s->ResolvedHorizAxis(), s->ParentChart(), floor[0]) ||
            FloorMoved(frame.LogY, s->ResolvedVertAxis(), s->ParentChart(), floor[1]))
            return true;
        floor += 2;
    }
    return false;
}

bool TCrossPointsFunction::ComputesOnScreen() const {
    const TChartSeries* parent = ParentSeries();
    if (!parent) return false;
    for (int i = 0; i < parent->DataSources().Count(); ++i)
        if (auto* s = dynamic_cast<const TChartSeries*>(parent->DataSources()[i]))
            if (LogarithmicAxis(s->ResolvedHorizAxis()) || LogarithmicAxis(s->ResolvedVertAxis()))
                return true;
    return false;
}

void TCrossPointsFunction::ComputeFromSources(TChartSeries*) {
    TChartSeries* parent = ParentSeries();
    if (Updating() || !parent || parent->DataSources().Count() < 2) return;
    TChartSeries *sa = nullptr, *sb = nullptr;
    const bool both = CrossSources(parent, sa, sb);
    parent->Clear();
    if (!both) return;
    TCrossFrame frame = CrossFrameOf(*sa, *sb);
    double* floor = FFloors;
    for (TChartSeries* s : {sa, sb}) {
        floor[0] = CrossFloor(frame.LogX, s->ResolvedHorizAxis(), s->ParentChart());
        floor[1] = CrossFloor(frame.LogY, s->ResolvedVertAxis(), s->ParentChart());
        floor += 2;
    }
    std::vector<TCrossVertex> a =
        CrossVertices(*sa, SourceValueList(*sa), frame, FFloors[0], FFloors[1]);
    std::vector<TCrossVertex> b =
        CrossVertices(*sb, SourceValueList(*sb), frame, FFloors[2], FFloors[3]);
    ScaleToFrame(a, b, frame);
    for (const TCrossMeeting& p : CrossPlaces(CrossMeetings(a, b))) {
        const auto [x, y] = frame.Out(p.X, p.Y);
        parent->AddXYPoint(x, y);
    }
}

// --- Outline.

namespace {

// Whether the outline lies on its source's axes, read alike: each corner is then a source point.
bool OnSourceAxes(const TChartSeries& source, const TChartSeries& parent) {
    return parent.ResolvedHorizAxis() == source.ResolvedHorizAxis() &&
           parent.ResolvedVertAxis() == source.ResolvedVertAxis() &&
           parent.YMandatory() == source.YMandatory();
}

// An outline on its source's axes goes through the source's values in every layout; one on
// other axes holds only while the source's axes and its own draw their working ranges where
// they did (and the same way round).
TPerimeterFunction::TReading OutlineReading(const TChartSeries& source,
                                            const TChartSeries& parent) {
    TPerimeterFunction::TReading reading{};
    reading[0] = OnSourceAxes(source, parent);
    if (reading[0] != 0) return reading;
    double* figure = reading.data() + 1;
    for (const TChartAxis* axis : {source.ResolvedHorizAxis(), source.ResolvedVertAxis(),
                                   parent.ResolvedHorizAxis(), parent.ResolvedVertAxis()}) {
        if (axis)
            for (const double f :
                 {double(axis->StartPos()), double(axis->EndPos()), axis->WorkingMinimum(),
                  axis->WorkingMaximum(), double(axis->Inverted()), double(axis->Logarithmic())})
                *figure++ = f;
        else
            figure += 6;
    }
    return reading;
}

// The axis that reads an outline's corner back, for the outline's axis and the source's axis
// across the same side of the screen. An axis whose range follows its series takes it from the
// outline itself: read through it, the outline would set the range it is read with (0 to 0
// before its first drawing, a flat line ever after). Such an axis is given the values the
// source's axis reads at the corners, the same figures the source spans. An axis with fixed
// limits knows its range, and is read itself.
const TChartAxis& ReadingAxis(TChartAxis& own, const TChartAxis& source) {
    if (&own == &source) return own;
    if (own.Automatic() || own.AutomaticMinimum() || own.AutomaticMaximum()) return source;
    if (own.WorkingRange() == 0) own.ComputeRange();
    return own;
}

}  // namespace

TPerimeterFunction::TPerimeterFunction(TComponent* owner) : TTeeFunction(owner) {
    SingleSource = true;
}

bool TPerimeterFunction::LayoutMoved() const {
    const TChartSeries* parent = ParentSeries();
    if (!FRead || !parent || parent->DataSources().Count() == 0) return false;
    const auto* source = dynamic_cast<const TChartSeries*>(parent->DataSources()[0]);
    const TCustomAxisPanel* chart = parent->ParentChart();
    return source && chart && chart->DrawingDepth() > 0 &&
           OutlineReading(*source, *parent) != FReading;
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
    FRead = false;
    const int n = source->Count();
    TCustomAxisPanel* chart = source->ParentChart();
    if (n == 0 || !chart || !chart->Canvas3D()) return;
    // Pixels need axes that know their range.
    for (TChartAxis* axis : {source->ResolvedHorizAxis(), source->ResolvedVertAxis()})
        if (axis->WorkingRange() == 0) axis->ComputeRange();
    FReading = OutlineReading(*source, *parent);
    FRead = true;
    // A point the chart does not draw (a null point, or one whose position or value is no
    // number) has no place on the screen: it is left out.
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
        if (!DrawnThrough(*source, i) || !std::isfinite(x) || !std::isfinite(y)) continue;
        points.push_back(chart->Canvas3D()->ProjectPoint(
            source->XValueToPixel(x), source->YValueToPixel(y), source->MidDepth));
        corners.push_back({points.back(), i});
    }
    ConvexHull(points);
    // On the source's own axes each corner is a source point, and the outline goes through its
    // values: the same in every layout that has the same corners, where values read back off
    // rounded pixels would move with each layout (and the axes with them).
    const bool ownAxes = OnSourceAxes(*source, *parent);
    auto before = [](const TCorner& a, const TCorner& b) {
        return a.Pixel.X != b.Pixel.X ? a.Pixel.X < b.Pixel.X : a.Pixel.Y < b.Pixel.Y;
    };
    std::stable_sort(corners.begin(), corners.end(), before);
    parent->XValues().SetOrder(loNone);
    const TChartAxis& readX =
        ReadingAxis(*parent->ResolvedHorizAxis(), *source->ResolvedHorizAxis());
    const TChartAxis& readY = ReadingAxis(*parent->ResolvedVertAxis(), *source->ResolvedVertAxis());
    for (const TPoint& p : points) {
        const auto corner = std::lower_bound(corners.begin(), corners.end(), TCorner{p, 0}, before);
        if (ownAxes && corner != corners.end() && corner->Pixel == p)
            parent->AddXYPoint(source->XValues()[corner->Index], source->YValues()[corner->Index]);
        else
            parent->AddXYPoint(readX.ValueAtPixel(p.X), readY.ValueAtPixel(p.Y));
    }
    if (parent->Count() > 0) parent->AddXYPoint(parent->XValues()[0], parent->YValues()[0]);
}
