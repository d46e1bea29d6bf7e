// The axes of a view in perspective, placed by what the screen shows. The flat layout gives each
// text its band beside the chart rectangle; projected, each text moves with the point it is
// written at (it keeps its size), so labels come closer together and to their title, and the
// near side of the box, larger than the flat one, carries its texts past the panel. Here the
// labels stand as far apart as the screen shows their axis, each title is moved clear of its
// labels as they are drawn, and the chart rectangle gives up what the texts still need, round
// by round, until they keep within the room the flat texts take.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/Canvas3D.h"

namespace {

// Rounds of the layout: each takes from the chart rectangle what the texts still need, of
// which the projection gives back a part.
constexpr int ProjectedLayoutRounds = 6;
// The chart rectangle gives up no more than to this part of its room.
constexpr int SmallestRoomPart = 4;

int CeilDiv(int a, int b) { return a <= 0 ? 0 : (a + b - 1) / b; }

// low to high made at least smallest long, about its middle.
void HoldAtLeast(int& low, int& high, int smallest) {
    if (high - low >= smallest) return;
    low = (low + high - smallest) / 2;
    high = low + smallest;
}

bool IsBox(const TRect& r) { return r.Right >= r.Left && r.Bottom >= r.Top; }

TRect JoinedBox(const TRect& a, const TRect& b) {
    if (!IsBox(a)) return b;
    if (!IsBox(b)) return a;
    return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                 std::max(a.Bottom, b.Bottom)};
}

// The screen pixels between labels for each pixel along the axis, where the row is the most
// foreshortened: at one of its ends (a projection keeps a line straight, and its scale changes
// steadily along it). Labels written across the screen's x on a horizontal axis, across its
// y on a vertical one. Never more than 1: the flat layout's labels are never crowded.
double LabelRowScaleOf(TCanvas3D& c, const TChartAxis& axis) {
    const int start = axis.StartPos(), end = axis.EndPos();
    const int length = std::abs(end - start);
    if (length < 2) return 1;
    const int piece = (end > start ? 1 : -1) * std::max(1, length / 8);
    double scale = 1;
    for (const int from : {start, end - piece}) {
        const TPoint a = axis.PointOnPlane(c, from, axis.LabelsPosition());
        const TPoint b = axis.PointOnPlane(c, from + piece, axis.LabelsPosition());
        const int shown = axis.Horizontal() ? b.X - a.X : b.Y - a.Y;
        scale = std::min(scale, std::abs(shown) / double(std::abs(piece)));
    }
    return scale;
}

// The screen box of the chart rectangle's cube, from the front to the back.
TRect ProjectedBox(TCanvas3D& c, const TRect& r, int depth) {
    TRect box{0, 0, -1, -1};
    for (const int z : {0, depth})
        for (const int x : {r.Left, r.Right})
            for (const int y : {r.Top, r.Bottom}) {
                const TPoint p = c.ProjectPoint(x, y, z);
                box = JoinedBox(box, TRect{p.X, p.Y, p.X, p.Y});
            }
    return box;
}

// The room r of the chart rectangle chart (r less the axes' bands) that brings the picture
// within its limit: past holds how far the picture
// reaches past each side of it (less than 0: room to spare). Moving the rectangle moves the
// picture as far on the screen; making it narrower or lower draws the picture in from both
// sides, by as much as the screen shows the width and the height (a turned view shows the
// width in the picture's height too). The rectangle gives up what the picture must lose, then
// moves so that what is left past one side goes into the room to spare on the other.
TRect Refitted(TCanvas3D& c, const TRect& r, const TRect& chart, int depth, const TRect& past) {
    const int z = depth / 2;
    const int cx = (chart.Left + chart.Right) / 2, cy = (chart.Top + chart.Bottom) / 2;
    const double w = std::max(1, chart.Right - chart.Left);
    const double h = std::max(1, chart.Bottom - chart.Top);
    const TPoint left = c.ProjectPoint(chart.Left, cy, z);
    const TPoint right = c.ProjectPoint(chart.Right, cy, z);
    const TPoint top = c.ProjectPoint(cx, chart.Top, z);
    const TPoint bottom = c.ProjectPoint(cx, chart.Bottom, z);
    // Screen pixels across (x) and down (y) for each pixel of width and of height.
    const double xw = std::abs(right.X - left.X) / w, yw = std::abs(right.Y - left.Y) / w;
    const double xh = std::abs(bottom.X - top.X) / h, yh = std::abs(bottom.Y - top.Y) / h;
    const double across = std::max(0, past.Left + past.Right);
    const double down = std::max(0, past.Top + past.Bottom);
    // The width and the height to give up, of the ways that bring the picture in (the width
    // alone, the height alone, both alike, or each as much as its own direction asks: xw dw +
    // xh dh = across, yw dw + yh dh = down) the one that leaves the largest rectangle.
    constexpr double never = 1e9;  // a size the screen hardly shows cannot bring it in
    auto need = [](double amount, double per) {
        return amount <= 0 ? 0 : per > 0.05 ? amount / per : never;
    };
    struct TWay {
        double W, H;
    };
    std::vector<TWay> ways = {
        {std::max(need(across, xw), need(down, yw)), 0},
        {0, std::max(need(across, xh), need(down, yh))},
    };
    const double part = std::max(need(across, xw * w + xh * h), need(down, yw * w + yh * h));
    ways.push_back({part * w, part * h});
    const double det = xw * yh - xh * yw;
    if (std::fabs(det) > 1e-6) {
        const TWay each{(across * yh - xh * down) / det, (xw * down - yw * across) / det};
        if (each.W >= 0 && each.H >= 0) ways.push_back(each);
    }
    const TWay* best = nullptr;
    auto lost = [&](const TWay& way) { return way.W * h + way.H * w - way.W * way.H; };
    for (const TWay& way : ways)
        if (way.W < w && way.H < h && (!best || lost(way) < lost(*best))) best = &way;
    if (!best) return r;  // no way keeps a rectangle
    const double dw = best->W, dh = best->H;
    const int lostW = std::min(int(std::ceil(dw)), int(w) - 1);
    const int lostH = std::min(int(std::ceil(dh)), int(h) - 1);
    // Past each side once the picture is drawn in by half of what it loses.
    const double inX = (xw * lostW + xh * lostH) / 2, inY = (yw * lostW + yh * lostH) / 2;
    auto shift = [](double low, double high) {
        return low > 0 ? int(std::ceil(low)) : high > 0 ? -int(std::ceil(high)) : 0;
    };
    const int dx = shift(past.Left - inX, past.Right - inX);
    const int dy = shift(past.Top - inY, past.Bottom - inY);
    return TRect{r.Left + lostW / 2 + dx, r.Top + lostH / 2 + dy,
                 r.Right - (lostW - lostW / 2) + dx, r.Bottom - (lostH - lostH / 2) + dy};
}

}  // namespace

void TCustomAxisPanel::FitAxesToProjection(const TRect& room, const TRect& panel) {
    TCanvas3D& c = *Canvas3D();
    c.PrepareProjection(Width3D(), ChartRect());
    // The axes whose texts the pass draws. Seen from behind the front plane (from below in
    // front, say) DrawAxes leaves the bottom axis out, but the walls draw it, texts and all,
    // before the series: its texts need their room as much; without the walls nothing draws it.
    std::vector<TChartAxis*> drawn;
    for (TChartAxis* axis : Axes().List())
        if (ListsAxis(axis) && IsAxisShown(axis) &&
            !(axis == FBottomAxis && !View3DWalls() && IsSeenFromBehindAt(0)))
            drawn.push_back(axis);
    // Where the texts can reach, the labels taken at the ends of their axes too: the layout
    // stays put while an axis scrolls its labels along.
    auto reach = [&drawn] {
        TRect all{0, 0, -1, -1};
        for (TChartAxis* axis : drawn) {
            TChartAxis::TMeasuredTexts texts;
            axis->MeasureTexts(texts, true);
            all = JoinedBox(all, texts.Title);
            for (const TRect& label : texts.Labels) all = JoinedBox(all, label);
        }
        return all;
    };
    // The room the texts may take: as far as the flat texts reach beyond the chart's room (a
    // label centred on the end of an axis), within the panel.
    c.EnterFlatMode();
    const TRect limit = IntersectRect(JoinedBox(room, reach()), panel);
    c.LeaveFlatMode();
    TRect r = room;
    for (int round = 0;; ++round) {
        if (round > 0) c.PrepareProjection(Width3D(), ChartRect());
        for (TChartAxis* axis : drawn)
            if (!axis->IsDepthAxis) axis->LabelRowScale = LabelRowScaleOf(c, *axis);
        for (TChartAxis* axis : drawn)
            if (!axis->IsDepthAxis) axis->ClearTitleOfLabels(c);
        if (round == ProjectedLayoutRounds) return;
        // The texts and the box they stand round (its walls are drawn too).
        const TRect shown = JoinedBox(reach(), ProjectedBox(c, ChartRect(), Width3D()));
        if (!IsBox(shown)) return;
        const TRect past{limit.Left - shown.Left, limit.Top - shown.Top, shown.Right - limit.Right,
                         shown.Bottom - limit.Bottom};
        if (past.Left <= 0 && past.Top <= 0 && past.Right <= 0 && past.Bottom <= 0) return;
        TRect next = Refitted(c, r, ChartRect(), Width3D(), past);
        // Texts that need more than the smallest rectangle leaves them get what it leaves: given
        // up on, a rectangle left larger kept its texts over its lines.
        HoldAtLeast(next.Left, next.Right, CeilDiv(room.Right - room.Left, SmallestRoomPart));
        HoldAtLeast(next.Top, next.Bottom, CeilDiv(room.Bottom - room.Top, SmallestRoomPart));
        if (next == r) return;
        r = next;
        SetChartRect(r);
        LayOutAxes();
    }
}
