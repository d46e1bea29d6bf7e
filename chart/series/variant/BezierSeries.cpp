#include "chart/series/variant/BezierSeries.h"

#include <algorithm>
#include <vector>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/ProjectedHitTest.h"
#include "platform/classes/Publisher.h"

const TEnumInfo& BezierStyleNames() {
    static const TEnumInfo names{"bsWindows", "bsBezier3", "bsBezier4"};
    return names;
}

TBezierSeries::TBezierSeries(TComponent* owner) : TCustomSeries(owner) {}
TBezierSeries::~TBezierSeries() = default;

void TBezierSeries::SetNumBezierPoints(int value) {
    if (value < 2) throw ChartException(TxtExtNumberOfBezierPointsShouldBe);
    ChangeField(FNumBezierPoints, value);
}

void TBezierSeries::VerticalMarginsNeeded(int& top, int& bottom) {
    TCustomSeries::VerticalMarginsNeeded(top, bottom);
    if (Marks()->Visible()) top = std::max(top, MarksRoom(rsTop));
}

void TBezierSeries::SetSeriesColor(TColor value) {
    TCustomSeries::SetSeriesColor(value);
    LinePen()->SetColor(value);
}

std::vector<TBezierCurve> TBezierSeries::Curves() const {
    // The platform's own curve in a flat chart: cubic pieces from the pen position on.
    if (FBezierStyle == bsWindows && FParentChart && !FParentChart->View3D())
        return PlatformBezierCurvesOf(Count());
    return BezierCurvesOf(FBezierStyle, Count());
}

void TBezierSeries::DrawCurve(const TBezierCurve& curve, std::span<const TPoint> points) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    if (ColorEachLine()) canvas.UsePenWithColor(LinePen(), ValueColor(curve.End()));
    TPoint control[4];
    for (int k = 0; k < curve.Count; ++k) control[k] = points[size_t(curve.Points[k])];
    const bool view3D = FParentChart->View3D();
    if (FBezierStyle == bsWindows && !view3D) {
        // The device draws the cubic curve itself, from the pen position (the curve's start).
        canvas.DrawPolyBezierTo(std::span(control + 1, 3));
        return;
    }
    // A count of pieces as large as a file holds draws no finer than some thousands would (a
    // piece shorter than a pixel adds nothing), and would keep the paint going for minutes:
    // the drawing takes at most BezierPiecesDrawn, the setting stays as stored.
    const int pieces = std::min(FNumBezierPoints, BezierPiecesDrawn);
    for (const TPoint& p : BezierPieceEnds(std::span(control, size_t(curve.Count)), pieces)) {
        if (view3D)
            canvas.DrawLineTo3D(p.X, p.Y, FrontDepth);
        else
            canvas.DrawLineTo(p.X, p.Y);
    }
}

std::vector<TPoint> TBezierSeries::ScreenPoints() const {
    std::vector<TPoint> points(static_cast<size_t>(Count()));
    for (int i = 0; i < Count(); ++i) points[size_t(i)] = {PointXPixel(i), PointYPixel(i)};
    return points;
}

void TBezierSeries::DrawAllValues() {
    const int n = Count();
    if (n == 0 || !FParentChart) return;
    const std::vector<TPoint> points = ScreenPoints();
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UsePen(LinePen());
    canvas.Brush()->SetStyle(bsClear);
    canvas.SetBackgroundMode(TRANSPARENT);
    if (FParentChart->View3D())
        canvas.MovePenTo3D(points[0].X, points[0].Y, FrontDepth);
    else
        canvas.MovePenTo(points[0].X, points[0].Y);
    for (const TBezierCurve& curve : Curves()) DrawCurve(curve, points);
    if (Pointer()->Visible())
        for (int j = 0; j < n; ++j)
            DrawPointer(points[size_t(j)].X, points[size_t(j)].Y, ValueColor(j), j);
}

int TBezierSeries::ValueIndexAt(int x, int y) {
    if (Count() == 0 || !FParentChart) return -1;
    const std::vector<TPoint> points = ScreenPoints();
    // The curves and the pointers are drawn at the front of the series' depth.
    const TPoint screen{x, y};
    FParentChart->Canvas3D()->UnprojectPoint(x, y, FrontDepth);
    if (Pointer()->Visible())
        for (int j = 0; j < Count(); ++j)
            if (PointerContains(j, points[size_t(j)].X, points[size_t(j)].Y, x, y, screen))
                return j;
    if (!LinePen()->Visible()) return -1;
    // The device's own curve is followed in pieces fine enough to stay on its pixels.
    constexpr int DeviceCurvePieces = 64;
    const bool view3D = FParentChart->View3D();
    const bool device = FBezierStyle == bsWindows && !view3D;
    const int pieces = device ? DeviceCurvePieces : std::min(FNumBezierPoints, BezierPiecesDrawn);
    // Each piece where it shows, as wide as the pen on the screen.
    TProjectedHitTest shown(*FParentChart->Canvas3D(), view3D, screen);
    const int near = LinePen()->Width() / 2;
    for (const TBezierCurve& curve : Curves()) {
        TPoint control[4];
        for (int k = 0; k < curve.Count; ++k) control[k] = points[size_t(curve.Points[k])];
        TPoint from = control[0];
        for (const TPoint& p : BezierPieceEnds(std::span(control, size_t(curve.Count)), pieces)) {
            if (shown.Line(from.X, from.Y, p.X, p.Y, FrontDepth, near)) return curve.Points[0];
            from = p;
        }
    }
    return -1;
}

void TBezierSeries::PrepareForGallery(bool enabled) {
    TCustomSeries::PrepareForGallery(enabled);
    FillSampleValues(3);
    SetColorEachPoint(enabled);
    Pointer()->SetDraw3D(false);
    SetBezierStyle(bsBezier3);
}

void TBezierSeries::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TBezierSeries*>(source)) {
        FBezierStyle = other->FBezierStyle;
        FNumBezierPoints = other->FNumBezierPoints;
    }
    TCustomSeries::Assign(source);
}

void TBezierSeries::Publish(TPublisher<TBezierSeries>& p) {
    using S = TBezierSeries;
    p.Enumeration("BezierStyle", BezierStyleNames(), &S::BezierStyle, &S::SetBezierStyle)
        .Default(bsWindows);
    p.Object("LinePen", &S::LinePen, &S::SetLinePen);
    p.Integer("NumBezierPoints", &S::NumBezierPoints, &S::SetNumBezierPoints).Default(32);
    p.Object("Pointer", &S::Pointer, &S::SetPointer);
}
