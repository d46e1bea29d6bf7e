// Where a depth axis writes its title: on the row of its labels at half the chart's depth, beyond
// the labels as they show on the screen, and inside the panel. The point found is the one the
// title is drawn at and the one its hit test reads its bounds from.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/foundation/AngleReduction.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/TeeShape.h"
#include "platform/rtl/RtlMath.h"

namespace {

// How far the move of the title is followed: the perspective makes a pixel in the chart project
// a little unevenly, so each move is measured again from where it landed, a few times at most.
constexpr int PlacingRounds = 4;

// What the title covers on the screen: its bounds turned by its angle about their centre, as
// the hit test turns them.
TRect ShownExtent(const TRect& bounds, int angle) {
    if (angle % 360 == 0) return bounds;
    TRect out{bounds.Right, bounds.Bottom, bounds.Left, bounds.Top};
    for (const TPoint p : RectCornersRotated(bounds, angle)) {
        out.Left = std::min(out.Left, p.X);
        out.Top = std::min(out.Top, p.Y);
        out.Right = std::max(out.Right, p.X);
        out.Bottom = std::max(out.Bottom, p.Y);
    }
    return out;
}

// The shift that brings [low, high] inside [first, last]: none when it already lies there; one
// longer than the room starts at the room's start.
int ShiftInto(int low, int high, int first, int last) {
    if (low < first || high - low > last - first) return first - low;
    if (high > last) return last - high;
    return 0;
}

}  // namespace

// The text turns about the point it is written at, the title's hit test turns its bounds about
// their centre: the box of the text unturned is moved to where the turn takes its centre.
TRect TChartAxis::DepthTitleBounds(TCanvas3D& c, int x, int y, int z) {
    const TChartAxisTitle& title = *Title();
    const int angle = TurnOf(title.Angle());
    TRect box = c.TextBoxAtZ(x, y, z, title.Caption());
    if (angle % 360 == 0) return box;
    const TPoint at = c.ProjectPoint(x, y, z);
    const double u = (box.Left + box.Right) / 2.0 - at.X, v = (box.Top + box.Bottom) / 2.0 - at.Y;
    const double a = angle * std::numbers::pi / 180, cs = std::cos(a), sn = std::sin(a);
    const int dx = RoundToInt(u * cs + v * sn - u), dy = RoundToInt(-u * sn + v * cs - v);
    box.Left += dx;
    box.Right += dx;
    box.Top += dy;
    box.Bottom += dy;
    return box;
}

int TChartAxis::DepthLabelsReach(TCanvas3D& c) {
    // The labels are written all along the depth (a label facing the front half a line further
    // back), each as wide on the screen as it is measured; projected, a label away from the
    // title's depth moves sideways. Where the outermost of them ends on the screen:
    c.UseFont(LabelsFont());
    const int across = LabelRowSpace();
    const int row = DepthLabelRow();
    int reach = 0;
    bool first = true;
    for (const int pixel : {FIStartPos, FIEndPos}) {
        int x = 0, depth = 0;
        DepthLabelPoint(c, pixel, x, depth);
        const int shown = c.ProjectPoint(x, row, depth).X;
        const int end = FOtherSide ? shown + across : shown - across;
        reach = first ? end : FOtherSide ? std::max(reach, end) : std::min(reach, end);
        first = false;
    }
    return reach;
}

unsigned TChartAxis::DepthTitlePoint(TCanvas3D& c, int& x, int& y) {
    const int reach = DepthLabelsReach(c);
    const int z = FHost->AxisChartDepth() / 2;
    const int row = DepthLabelRow();
    const int angle = TurnOf(Title()->Angle());
    const TRect panel = FHost->AxisPanelRect();
    c.UseFont(Title()->Font());
    const auto shownAt = [&](int px, int py, unsigned alignment) {
        c.SetTextAlignment(alignment);
        return ShownExtent(DepthTitleBounds(c, px, py, z), angle);
    };
    // The label row may itself project past the panel's edge (the far end of the chart's top
    // row in a view looked at from below), or the title be wider than the room beside the
    // chart: the title moves on the screen by what sticks out. Across and along the row each
    // move both ways on the screen in a turned view, so the move is solved for the two.
    const auto intoPanel = [&](int& px, int& py, unsigned alignment) {
        for (int round = 0; round < PlacingRounds; ++round) {
            const TRect shown = shownAt(px, py, alignment);
            const int dx = ShiftInto(shown.Left, shown.Right, panel.Left, panel.Right);
            const int dy = ShiftInto(shown.Top, shown.Bottom, panel.Top, panel.Bottom);
            if (dx == 0 && dy == 0) return;
            const TPoint at = c.ProjectPoint(px, py, z);
            const TPoint acrossOn = c.ProjectPoint(px + 100, py, z);
            const TPoint alongOn = c.ProjectPoint(px, py + 100, z);
            const double a = (acrossOn.X - at.X) / 100.0, b = (alongOn.X - at.X) / 100.0;
            const double d = (acrossOn.Y - at.Y) / 100.0, e = (alongOn.Y - at.Y) / 100.0;
            const double det = a * e - b * d;
            if (std::abs(det) < 0.01) return;  // seen edge on: no move in the chart shows
            // Rounded away from zero, so that a move of a fraction of a pixel is still made.
            const auto away = [](double v) { return int(v < 0 ? std::floor(v) : std::ceil(v)); };
            px += away((dx * e - dy * b) / det);
            py += away((dy * a - dx * d) / det);
        }
    };

    // 1. Beyond the labels: in a turned view the pixels across the chart project shorter than
    // the labels are wide, so the title moves outward by what it lacks on the screen over how
    // far a pixel across goes there; never further than its outer edge meeting the panel's.
    const unsigned outward = FOtherSide ? TA_LEFT : TA_RIGHT;
    const int panelEdge = FOtherSide ? panel.Right : panel.Left;
    x = FTitlePosition;
    y = row;
    for (int round = 0; round < PlacingRounds; ++round) {
        const int at = c.ProjectPoint(x, y, z).X;
        const TRect shown = shownAt(x, y, outward);
        const int room = FOtherSide ? panelEdge - shown.Right : shown.Left - panelEdge;
        const int lacking = FOtherSide ? reach - at : at - reach;
        const int move = std::min(lacking, room);
        if (move <= 0) break;
        const double perPixel = std::abs(c.ProjectPoint(Outward(x, 100), y, z).X - at) / 100.0;
        if (perPixel <= 0.1) {
            x = Outward(x, move);
            continue;
        }
        // Up to the labels' reach rounded beyond it, up to the panel's edge rounded short of it.
        const double pixels = move / perPixel;
        x = Outward(x, int(move < lacking ? std::floor(pixels) : std::ceil(pixels)));
    }
    intoPanel(x, y, outward);
    const TRect beyond = shownAt(x, y, outward);
    // A pixel is the measure's own rounding.
    if (FOtherSide ? beyond.Left >= reach - 1 : beyond.Right <= reach + 1) {
        c.SetTextAlignment(TA_LEFT);
        return outward;
    }

    // 2. No room beyond the labels inside the panel (an axis given no band of its own): the
    // title goes on the chart's side of the line, on the same row, written away from it.
    const unsigned inward = FOtherSide ? TA_RIGHT : TA_LEFT;
    int ix = Outward(FAxisPosition, -c.MeasureTextWidth("W") / 2), iy = row;
    intoPanel(ix, iy, inward);
    const TRect inside = shownAt(ix, iy, inward);
    const int line = c.ProjectPoint(FAxisPosition, iy, z).X;
    c.SetTextAlignment(TA_LEFT);
    if (FOtherSide ? inside.Right > line : inside.Left < line) return outward;
    x = ix;
    y = iy;
    return inward;
}
