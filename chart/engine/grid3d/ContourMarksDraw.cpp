// The contour lines drawn with their marks: a line is cut where a mark sits, the mark centred
// in the gap and turned along the line (never upside down).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "chart/engine/grid3d/ContourSeries.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFont.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/RtlMath.h"

namespace {

double Distance(const TPoint& a, const TPoint& b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

// The point at distance r from a towards b.
TPoint Towards(const TPoint& a, const TPoint& b, int r) {
    const double d = Distance(a, b);
    // Points that coincide return a, so nothing is divided by zero.
    if (d == 0) return a;
    // For example, a=(0,0), b=(10,0), r=4 gives (4,0). An r larger than the distance gives a point
    // beyond b.
    return TPoint{a.X + RoundToInt((b.X - a.X) * r / d), a.Y + RoundToInt((b.Y - a.Y) * r / d)};
}

}  // namespace

// The mark text follows the marks style: the series title, the level's index, or otherwise the
// level's UpToValue formatted with ValueFormat.
std::string TContourSeries::LevelMarkText(int levelIndex) {
    switch (Marks()->Style()) {
        case smsSeriesTitle:
            return FParentChart ? FParentChart->SeriesTitleText(this) : Title();
        case smsPointIndex:
            return std::to_string(levelIndex);
        default:
            return FormatFloat(ValueFormat(), FLevels->GetLevel(levelIndex)->UpToValue());
    }
}

// In 3-D the point's Y is used as depth, and every line lies at the vertical pixel FYPixel.
void TContourSeries::LineMoveTo(const TPoint& p) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    if (FParentChart->View3D())
        canvas.MovePenTo3D(p.X, FYPixel, p.Y);
    else
        canvas.MovePenTo(p.X, p.Y);
}

void TContourSeries::LineTo(const TPoint& p) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    if (FParentChart->View3D())
        canvas.DrawLineTo3D(p.X, FYPixel, p.Y);
    else
        canvas.DrawLineTo(p.X, p.Y);
}

void TContourSeries::DrawLineWithMarks(TColor lineColor, TColor levelColor, const std::string& text,
                                       int width, int height) {
    const std::vector<TPoint>& p = FScreen;
    const int n = int(p.size());
    if (n == 0) return;
    // A margin may eat into the mark, but a gap below nothing would carry the cut ends of the
    // line past its points (past the map's edge at a line's ends).
    const int gap = std::max(0, 2 * FContourMarks->Margin() + width);
    auto linesTo = [&](int from, int to) {
        for (int j = from; j <= to; ++j) LineTo(p[size_t(j)]);
    };
    LineMoveTo(p[0]);
    // u is the last point the line reaches; c counts the stretches from u longer than the gap, and
    // every Density-th of them carries a mark.
    int u = 0, c = 0;
    for (int i = 1; i < n; ++i) {
        double d = Distance(p[size_t(i)], p[size_t(u)]);
        // Points closer to u than the gap are passed over, so the stretch grows until it can hold
        // a mark.
        if (d <= gap) continue;
        const double e = Distance(p[size_t(i)], p[size_t(i) - 1]);
        ++c;
        if (c % FContourMarks->Density() != 0) {
            linesTo(u, i);
            u = i;
            continue;
        }
        // When the last segment alone is longer than the gap, the mark goes on that segment, so
        // the line is first drawn up to its start.
        if (e > gap) {
            linesTo(u + 1, i - 1);
            u = i - 1;
            d = e;
        }
        // For example, with e=100 and gap=40, the line runs 30 pixels into the segment, the mark
        // is centred at 50, and the line resumes at 70.
        if (u == i - 1) LineTo(Towards(p[size_t(i) - 1], p[size_t(i)], RoundToInt((e - gap) / 2)));
        const TPoint m = Towards(p[size_t(u)], p[size_t(i)], RoundToInt(d / 2));
        // Across the line, turned so that the text never stands upside down.
        const double dx = p[size_t(i)].X - p[size_t(u)].X, dy = p[size_t(i)].Y - p[size_t(u)].Y;
        // Screen Y grows downward, so dy is negated. The extra 90 turns the text across the line:
        // a horizontal line gives 90.
        int angle = RoundToInt(std::atan2(-dy, dx) * 180 / std::numbers::pi + 90);
        angle = ((angle % 360) + 360) % 360;
        // Angles between 90 and 270 are turned half round, e.g. 200 becomes 20 and 180 becomes
        // 360.
        if (angle > 90 && angle < 270) {
            angle += 180;
            if (angle > 360) angle -= 360;
        }
        // Adding half the height cancels the half height that DrawMarkAtLine subtracts, so the
        // box's top sits at m.Y.
        DrawMarkAtLine(m.X, m.Y + height / 2, angle, lineColor, levelColor, text, width, height);
        // A segment shorter than the gap leaves nothing past the mark, so the line resumes at the
        // segment's end point.
        if (gap > e)
            LineMoveTo(p[size_t(i)]);
        else
            LineMoveTo(Towards(p[size_t(i) - 1], p[size_t(i)], RoundToInt((gap + e) / 2)));
        u = i;
    }
    // Draws what is left of the line after the last mark.
    linesTo(u, n - 1);
}

void TContourSeries::DrawMarkAtLine(int x, int y, int angle, TColor lineColor, TColor levelColor,
                                    const std::string& text, int width, int height) {
    TSeriesMarks& marks = *Marks();
    if (FParentChart->View3D()) {
        // In 3-D the mark's y is its depth, and it is drawn at the lines' vertical pixel.
        marks.ZPosition = y;
        y = FYPixel;
    }
    TSeriesMarkPosition position;
    position.Width = width;
    position.Height = height;
    position.LeftTop = TPoint{x - width / 2, y - height / 2};
    position.ArrowFrom = position.ArrowTo = TPoint{x, y};
    const TRect box = position.Bounds();
    // With AntiOverlap on, a mark whose box meets any box already drawn in this pass is skipped
    // and not recorded.
    if (FContourMarks->AntiOverlap()) {
        for (const TRect& drawn : FMarkRects)
            if (!IntersectRect(drawn, box).IsEmpty()) return;
    }
    const int savedAngle = marks.Angle();
    const TColor savedColor = marks.Font()->Color();
    // The turn is added to the marks' own angle. The angle and font colour are put back after
    // drawing, so the point marks keep them.
    marks.SetAngle(savedAngle + angle);
    if (FContourMarks->ColorLevel()) marks.Font()->SetColor(levelColor);
    marks.DrawMark(marks, lineColor, position, text);
    FMarkRects.push_back(box);
    marks.SetAngle(savedAngle);
    marks.Font()->SetColor(savedColor);
    // The line resumes with the series pen in the line colour.
    FParentChart->Canvas3D()->UsePenWithColor(Pen(), lineColor);
}
