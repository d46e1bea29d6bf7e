// Where an axis goes beside the chart rectangle and how much room its title, labels, line and
// ticks take. "Outward" is away from the chart: down for the bottom axis, up for a horizontal
// axis on the other side, left for the left axis and right for a vertical one on the other side.
#include <algorithm>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/foundation/AngleReduction.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/HitTests.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/ValueGuard.h"

bool TAxisHost::AxisIsShown(const TChartAxis& axis) { return axis.Visible(); }

TCanvas3D* TChartAxis::Canvas3D() const {
    return FHost ? dynamic_cast<TCanvas3D*>(FHost->AxisCanvas()) : nullptr;
}

int TChartAxis::WallSizeOfStandardAxis(int index) const {
    // The chart lists its six standard axes first: bottom, top, left, right and the depth axes.
    if (!FHost) return 0;
    int i = 0, size = 0;
    FHost->ForEachAxis([&](TChartAxis& axis) {
        if (i++ == index) size = FHost->AxisWallSize(axis);
    });
    return size;
}

int TChartAxis::EdgeOf(const TRect& rect) const {
    if (FHorizontal) return FOtherSide ? rect.Top : rect.Bottom;
    return FOtherSide ? rect.Right : rect.Left;
}

int TChartAxis::Outward(int position, int pixels) const {
    const bool towardsHigher = FHorizontal != FOtherSide;  // down or right
    return towardsHigher ? position + pixels : position - pixels;
}

int TChartAxis::PositionOffset(const TRect& rect) const {
    if (FPositionUnits == muPixels) return RoundToInt(FPositionPercent);
    const int span = FHorizontal ? rect.Bottom - rect.Top : rect.Right - rect.Left;
    return RoundToInt(FPositionPercent * 0.01 * span);
}

int TChartAxis::LineAndTicksSize() {
    int size = 0;
    if (Axis()->Visible()) size = Axis()->Width() + 1;
    if (Ticks()->Visible()) size += TickLength();
    if (MinorTicks()->Visible()) size = std::max(size, MinorTickLength());
    return size;
}

int TChartAxis::LabelRowSpace() {
    return LabelSize(LabelsFont(), TurnOf(FLabels.LabelsAngle), FLabels.LabelsSize, nullptr);
}

int TChartAxis::LabelsSpace() {
    const int size = LabelRowSpace();
    return FLabels.LabelsAlternate ? 2 * size : size;
}

void TChartAxis::PlaceInChartRect(TRect& rect, bool shrink) {
    if (!shrink) {
        FAxisPosition = Outward(EdgeOf(rect), -PositionOffset(rect));
        FLabelsPosition = Outward(FAxisPosition, LineAndTicksSize());
        FLabelsBand = LabelsSpace();
        FTitlePosition = Outward(FLabelsPosition, FLabelsBand);
        return;
    }
    auto lose = [&](int n) {
        if (FHorizontal)
            FOtherSide ? rect.Top += n : rect.Bottom -= n;
        else
            FOtherSide ? rect.Right -= n : rect.Left += n;
    };
    TChartAxisTitle& title = *Title();
    // Walls that run out on this side in depth had their room taken from the rectangle before
    // the axes: the labels and the title go out into it, the line stays at the chart.
    const int outset = FHost ? FHost->AxisLabelsOutset(*this) : 0;
    // A depth axis writes its title on the row of its labels, from its title position outward.
    // Placed on the rectangle's edge without a band of its own, it would start where the labels
    // start and run past the panel: it gets its band beyond the labels, as every other axis.
    if (title.Visible() && !title.Caption().empty()) {
        lose(LabelSize(title.Font(), TurnOf(title.Angle()), TitleSize(), &title.Caption()));
        FTitlePosition = Outward(EdgeOf(rect), outset);
    }
    if (Labels()) {
        const int space = LabelsSpace();
        FLabelsBand = space;
        lose(FHost ? FHost->AxisLabelsRoom(*this, space) : space);
        FLabelsPosition = Outward(EdgeOf(rect), outset);
        if (IsDepthAxis && FOtherSide) KeepRoomBelowForDepthLabels(rect);
    }
    FWallSize = FHost ? FHost->AxisWallSize(*this) : 0;
    const int inner = FWallSize + LineAndTicksSize();
    if (inner > 0) lose(inner);
    // The line lies on the edge of what is left: the chart rectangle's edge on this side.
    const int offset = PositionOffset(rect);
    FAxisPosition = Outward(EdgeOf(rect), -offset);
    FTitlePosition = Outward(FTitlePosition, -offset);
    FLabelsPosition = Outward(FLabelsPosition, -offset);
}

void TChartAxis::KeepRoomBelowForDepthLabels(TRect& rect) {
    // The labels are written on the plot's bottom edge, from their row down, as deep as they
    // would reach below a horizontal axis. The axes placed before usually leave that room (the
    // bottom axis' band); where they leave less (the bottom axis hidden, or not shown because a
    // series draws without axes) the labels at the front would hang past the panel's bottom:
    // the plot rises by what is lacking, never below what the panel left it before the axes.
    if (!FHost) return;
    int drop = 0;
    {
        const TValueGuard<bool> across(FHorizontal, true);
        drop = LabelRowSpace();
    }
    const int room = FHost->AxisChartRect().Bottom - rect.Bottom;
    if (drop > room) rect.Bottom -= drop - room;
}

TRect TChartAxis::AxisBounds() {
    int across0 = FAxisPosition, across1 = FAxisPosition;
    if (Labels()) {
        across0 = FLabelsPosition;
        across1 = Outward(FAxisPosition, -3);
    }
    const int a0 = std::min(across0, across1), a1 = std::max(across0, across1);
    const int s0 = std::min(FIStartPos, FIEndPos), s1 = std::max(FIStartPos, FIEndPos);
    return FHorizontal ? TRect{s0, a0, s1, a1} : TRect{a0, s0, a1, s1};
}

TChartAxis::TDepthAxisShape TChartAxis::DepthAxisShape(TCanvas3D& c) {
    const int z0 = std::min(FIStartPos, FIEndPos), z1 = std::max(FIStartPos, FIEndPos);
    const int line = DepthLineRow();
    TDepthAxisShape shape{
        {c.ProjectPoint(FAxisPosition, line, z0), c.ProjectPoint(FAxisPosition, line, z1)},
        {},
        Labels()};
    if (!shape.HasBand) return shape;
    // The labels' band, from the labels to the line, on the plane of the label row.
    const int row = DepthLabelRow();
    const int a0 = std::min(FLabelsPosition, FAxisPosition);
    const int a1 = std::max(FLabelsPosition, FAxisPosition);
    shape.Band[0] = c.ProjectPoint(a0, row, z0);
    shape.Band[1] = c.ProjectPoint(a1, row, z0);
    shape.Band[2] = c.ProjectPoint(a1, row, z1);
    shape.Band[3] = c.ProjectPoint(a0, row, z1);
    return shape;
}

bool TChartAxis::DepthAxisContains(TCanvas3D& c, TPoint p) {
    const TDepthAxisShape shape = DepthAxisShape(c);
    // The line, as thin as it is drawn, within the tolerance of a line.
    if (IsPointNearLinePoints(p, shape.Line[0], shape.Line[1], 3)) return true;
    return shape.HasBand && PointInPolygon(p, shape.Band, 3);
}

TRect TChartAxis::ShownBounds() {
    TCanvas3D* canvas = Canvas3D();
    if (!FHost || !FHost->AxisView3D() || !canvas) return AxisBounds();
    if (!IsDepthAxis)
        return canvas->ProjectedRectBounds(AxisBounds(), FOtherSide ? FHost->AxisChartDepth() : 0);
    const TDepthAxisShape shape = DepthAxisShape(*canvas);
    TRect r{shape.Line[0].X, shape.Line[0].Y, shape.Line[0].X, shape.Line[0].Y};
    const auto take = [&r](TPoint p) {
        r = TRect{std::min(r.Left, p.X), std::min(r.Top, p.Y), std::max(r.Right, p.X),
                  std::max(r.Bottom, p.Y)};
    };
    take(shape.Line[1]);
    if (shape.HasBand)
        for (const TPoint p : shape.Band) take(p);
    return r;
}

bool TChartAxis::ContainsPoint(int x, int y) {
    if (!FHost || !FHost->AxisIsShown(*this)) return false;
    TCanvas3D* canvas = Canvas3D();
    if (IsDepthAxis) return canvas && DepthAxisContains(*canvas, TPoint{x, y});
    const TRect r = AxisBounds();
    if (FHost->AxisView3D() && canvas) {
        const auto corners =
            canvas->ProjectRectCorners(r, FOtherSide ? FHost->AxisChartDepth() : 0);
        return PointInPolygon(TPoint{x, y}, corners, 3);
    }
    // Edges included: an axis without labels is the line alone, a rectangle without width.
    return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}

bool TChartAxis::LabelContainsPoint(int x, int y) const {
    if (!FHost || !FHost->AxisIsShown(*this) || !Labels()) return false;
    return std::any_of(FLabelBoxes.begin(), FLabelBoxes.end(), [x, y](const TRect& r) {
        return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
    });
}

void TChartAxis::PlaceTitleBeyondLabels() {
    if (!Labels()) return;
    FLabelsBand = LabelsSpace();
    FTitlePosition = Outward(FLabelsPosition, FLabelsBand);
}

int TChartAxis::LaidOutRowSpace() {
    // An axis drawn before any layout (at positions given by hand) measures its band now.
    if (FLabelsBand <= 0) return LabelRowSpace();
    return FLabels.LabelsAlternate ? FLabelsBand / 2 : FLabelsBand;
}
