// Which point of a line-family series lies under the mouse: a pointer, the point itself, or a
// segment (and the area below it) that belongs to the segment's first point.
#include <algorithm>
#include <array>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/standard/CustomSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/HitTests.h"
#include "chart/foundation/View3DOptions.h"

bool TCustomSeries::SegmentContains(TPoint mouse, TPoint screen, TPoint prev, TPoint point,
                                    int prevBase, int base) const {
    // The drawing passes the two points in its own order, backwards when the values are drawn
    // so; each part of a step turns at the corner it draws.
    const bool forward = DrawsValuesForward();
    const TPoint from = forward ? prev : point, to = forward ? point : prev;
    auto corner = [&](TStairPart part) { return StairCorner(from, to, part); };
    const bool is3D = FParentChart->View3D();
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    if (is3D) {
        // The planes along the depth are held against the screen as projected: the chart's 3-D
        // offsets shift them right only for a view that is not turned, and in a turned or
        // perspective view they lie elsewhere (a band above a falling segment took clicks).
        auto band = [&](TPoint a, TPoint b) {
            const std::array<TPoint, 4> p{
                canvas.ProjectPointAtZ(a, FrontDepth), canvas.ProjectPointAtZ(b, FrontDepth),
                canvas.ProjectPointAtZ(b, BackDepth), canvas.ProjectPointAtZ(a, BackDepth)};
            return PointInPolygon(screen, p, 3);
        };
        const TPoint c = corner(spPlanes);
        if (FStairs ? band(from, c) || band(c, to) : band(prev, point)) return true;
    } else if (FStairs) {
        // An area draws its steps' top edges, a line its own stairs.
        const TPoint c = corner(FDrawArea ? spArea : spFlatLine);
        if (IsPointOnLinePoints(mouse, from, c) || IsPointOnLinePoints(mouse, c, to)) return true;
    } else if (IsPointOnLinePoints(mouse, prev, point)) {
        return true;
    }
    if (!FDrawArea) return false;
    std::array<TPoint, 4> area;
    if (FStairs) {
        // One rectangle per step, at the earlier point's height and origin (the later one's
        // when inverted).
        const TPoint step = FInvertedStairs ? point : prev;
        const int stepBase = FInvertedStairs ? base : prevBase;
        area = YMandatory()
                   ? std::array<TPoint, 4>{TPoint{prev.X, stepBase}, TPoint{prev.X, step.Y},
                                           TPoint{point.X, step.Y}, TPoint{point.X, stepBase}}
                   : std::array<TPoint, 4>{TPoint{stepBase, prev.Y}, TPoint{step.X, prev.Y},
                                           TPoint{step.X, point.Y}, TPoint{stepBase, point.Y}};
    } else {
        area = YMandatory() ? std::array<TPoint, 4>{TPoint{prev.X, prevBase}, prev, point,
                                                    TPoint{point.X, base}}
                            : std::array<TPoint, 4>{TPoint{prevBase, prev.Y}, prev, point,
                                                    TPoint{base, point.Y}};
    }
    if (!is3D) return PointInPolygon(mouse, area, 3);
    // In 3-D the face is held against the screen at each depth it is drawn at: the front, or
    // the back when the view turns the plain area's front away, and both when the view turns
    // freely.
    const int rotation = FParentChart->View3DOptions()->Rotation();
    const bool turnedAway = !FStairs && rotation > 90 && rotation < 270;
    auto faceAt = [&](int depth) {
        std::array<TPoint, 4> face;
        for (size_t i = 0; i < area.size(); ++i) face[i] = canvas.ProjectPointAtZ(area[i], depth);
        return PointInPolygon(screen, face, 3);
    };
    if (faceAt(turnedAway ? BackDepth : FrontDepth)) return true;
    return canvas.SupportsFreeRotation() && !turnedAway && faceAt(BackDepth);
}

int TCustomSeries::ValueIndexAt(int x, int y) {
    if (!FParentChart) return -1;
    const TPoint screen{x, y};
    FParentChart->Canvas3D()->UnprojectPoint(x, y, FrontDepth);
    const int found = TCustomLineSeries::ValueIndexAt(x, y);
    if (found != -1 || FirstInView < 0) return found;
    const int start = FClickableLine ? std::max(0, FirstInView - 1) : FirstInView;
    const TPoint mouse{x, y};
    TPoint prev;
    bool prevNull = false;
    // The points and segments are taken as the drawing takes them: a null point (an infinite
    // or undefined value is one) that is not painted, and the gap it leaves, take no click.
    for (int i = start; i <= LastInView && i < Count(); ++i) {
        const bool null = IsNullValue(i);
        const TTreatNullsStyle treat = TreatNullsAt(i);
        TPoint point{PointXPixel(i), PointYPixel(i)};
        if (null && treat == tnSkip) {
            // A skipped point leaves the line where it was (the first point drawn where the
            // first point with a place is).
            if (i > start)
                point = prev;
            else
                for (int j = i; j < Count(); ++j)
                    if (!IsNullValue(j) || TreatNullsAt(j) == tnIgnore) {
                        point = TPoint{PointXPixel(j), PointYPixel(j)};
                        break;
                    }
        }
        if (!null || treat != tnDontPaint) {
            if (FPointer->Visible() && PointerContains(i, point.X, point.Y, x, y, screen)) {
                if (OnClickPointer) OnClickPointer(*this, i, x, y);
                return i;
            }
            if (point == mouse) return i;
        }
        // After a gap the line starts afresh.
        if (prevNull && TreatNulls() == tnDontPaint) prev = point;
        const int base = OriginPosition(i);
        const bool drawn = point != prev && (!null || treat == tnIgnore);
        if (i > start && FClickableLine && drawn &&
            SegmentContains(mouse, screen, prev, point, PrevBaseY, base))
            return i - 1;
        prev = point;
        PrevBaseY = base;
        prevNull = null;
    }
    return -1;
}
