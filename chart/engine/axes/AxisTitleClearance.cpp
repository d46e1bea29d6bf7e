// The title kept clear of the labels as a view in perspective draws them. The flat layout puts
// the title a label band beyond the labels; projected, each text keeps its size while the points
// it is written at come closer together, so a label can reach into the title.
#include <algorithm>
#include <cmath>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/foundation/Canvas3D.h"

namespace {

// Rounds that move the title clear of its labels (the projection moves it a little less than
// its flat position moves).
constexpr int TitleClearanceRounds = 3;

bool IsTextBox(const TRect& r) { return r.Right >= r.Left && r.Bottom >= r.Top; }

// +1 when outward is towards higher pixels (down, right) in the chart's pixels, -1 otherwise.
int OutwardSignOf(const TChartAxis& axis) { return axis.Horizontal() != axis.OtherSide() ? 1 : -1; }

// A place across the axis on the screen, counted outward as the screen shows it (sign +1 when
// outward is towards higher screen pixels there): seen from behind (or below) the chart's x (or
// y) runs the other way on the screen, and the axis' outward side lies the other way too.
int OutwardOnScreen(const TChartAxis& axis, int sign, const TPoint& p) {
    return sign * (axis.Horizontal() ? p.Y : p.X);
}

// A box's edges towards the axis and away from it, counted outward on the screen.
int NearEdgeOf(const TChartAxis& axis, int sign, const TRect& r) {
    if (axis.Horizontal()) return sign > 0 ? r.Top : -r.Bottom;
    return sign > 0 ? r.Left : -r.Right;
}
int FarEdgeOf(const TChartAxis& axis, int sign, const TRect& r) {
    if (axis.Horizontal()) return sign > 0 ? r.Bottom : -r.Top;
    return sign > 0 ? r.Right : -r.Left;
}

// Whether two boxes share a stretch along the axis.
bool AlongsideOf(const TChartAxis& axis, const TRect& a, const TRect& b) {
    if (axis.Horizontal()) return a.Left < b.Right && b.Left < a.Right;
    return a.Top < b.Bottom && b.Top < a.Bottom;
}

}  // namespace

TPoint TChartAxis::PointOnPlane(TCanvas3D& c, int along, int across) const {
    return Horizontal() ? c.ProjectPoint(along, across, ZPixel())
                        : c.ProjectPoint(across, along, ZPixel());
}

void TChartAxis::ClearTitleOfLabels(TCanvas3D& c) {
    // Which way outward goes on the screen: the way the title's point moves there when its
    // position moves outward.
    constexpr int probe = 32;
    auto across = [&](int position) {
        const TPoint p = PointOnPlane(c, FICenterPos, position);
        return Horizontal() ? p.Y : p.X;
    };
    const int screenward =
        across(FTitlePosition + OutwardSignOf(*this) * probe) - across(FTitlePosition);
    if (screenward == 0) return;  // seen edge-on: moving the title shows no more room
    const int sign = screenward > 0 ? 1 : -1;
    for (int round = 0; round < TitleClearanceRounds; ++round) {
        TMeasuredTexts texts;
        MeasureTexts(texts);
        if (!IsTextBox(texts.Title)) return;
        int reach = 0;  // how far the labels reach into the title, outward
        for (const TRect& label : texts.Labels)
            if (AlongsideOf(*this, label, texts.Title))
                reach = std::max(
                    reach, FarEdgeOf(*this, sign, label) - NearEdgeOf(*this, sign, texts.Title));
        if (reach <= 0) return;
        // The screen pixels the title moves outward for each pixel its position moves.
        const int moved =
            OutwardOnScreen(
                *this, sign,
                PointOnPlane(c, FICenterPos, FTitlePosition + OutwardSignOf(*this) * probe)) -
            OutwardOnScreen(*this, sign, PointOnPlane(c, FICenterPos, FTitlePosition));
        if (moved < probe / 4) return;  // seen edge-on: moving the title shows no more room
        FTitlePosition = Outward(FTitlePosition, int(std::ceil(reach * double(probe) / moved)));
    }
}
