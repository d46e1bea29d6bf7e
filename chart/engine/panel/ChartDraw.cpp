// What the chart adds to the axis panel's drawing pass: titles and legend taking their room from
// the chart rectangle, the walls, and the room an orthogonal 3-D view needs beside and above
// the plot.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/engine/panel/NamedPartGuard.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/RotationSuspended.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/rtl/RtlMath.h"

void TCustomChart::DrawTitles(bool customPositioned) {
    const struct {
        TChartTitle* Title;
        const char* Name;
    } titles[] = {{FTitle.get(), "title"},
                  {FSubTitle.get(), "subtitle"},
                  {FFoot.get(), "foot"},
                  {FSubFoot.get(), "subfoot"}};
    for (const auto& t : titles) {
        if (t.Title->CustomPosition() != customPositioned) continue;
        const TNamedPartGuard part(*Canvas3D(), t.Name);
        t.Title->DrawTitle();
    }
}

void TCustomChart::DrawTitlesAndLegend(bool beforeSeries) {
    // The walls facing the viewer and the axes painted again in front of them belong to the
    // plot; a legend or title placed by hand stands over the plot, so it is painted after them,
    // as the click asks it before any axis.
    if (!beforeSeries && View3D() && NeedsAxes()) FWalls->DrawAfterSeries();
    {
        const TRotationSuspended flat(*Canvas3D());
        const bool legendShown = FLegend->ShouldDraw();
        if (beforeSeries) {
            // A legend left out keeps its place (a custom position) but loses its size: no
            // click finds it where it was drawn before.
            if (!legendShown) {
                const TRect r = FLegend->ShapeBounds();
                FLegend->SetShapeBounds(TRect{r.Left, r.Top, r.Left - 1, r.Top - 1});
            }
            // Each takes its room as it is drawn: a legend at a side gets its height range
            // before the titles take theirs, one above or below fits in what they leave.
            const bool legendHere = legendShown && !FLegend->CustomPosition();
            // The legend may write positions as their axes write them, dates in the format the
            // range of the axis chooses: the axes take the ranges of this drawing before it is
            // laid out, not those of the drawing before (none on the first). The label handler
            // may free custom axes: an axis is used only while still listed.
            if (legendHere)
                for (TChartAxis* axis : std::vector<TChartAxis*>(Axes().List()))
                    if (ListsAxis(axis)) axis->ComputeRange();
            if (legendHere && FLegend->IsVertical()) FLegend->DrawLegend();
            DrawTitles(false);
            if (legendHere && !FLegend->IsVertical()) FLegend->DrawLegend();
        } else {
            if (legendShown && FLegend->CustomPosition()) FLegend->DrawLegend();
            DrawTitles(true);
        }
    }
}

void TCustomChart::DrawWalls() { FWalls->DrawBeforeSeries(); }

int TCustomChart::AxisLabelsOutset(const TChartAxis& axis) {
    if (&axis != LeftAxis() || FWallsRoomLeft == 0) return 0;
    // An axis placed deeper is drawn that much further out already.
    return RoundToInt(FWallsRoomLeft * (100 - std::clamp(axis.ZPosition(), 0.0, 100.0)) * 0.01);
}

bool TCustomChart::RedrawsAxisAfterSeries(const TChartAxis* axis) {
    return View3D() && NeedsAxes() && FWalls->RedrawsAxisAfterSeries(axis);
}

void TCustomChart::AdjustChartRectFor3D() {
    CalcDepthSizes();
    FWallsRoomLeft = 0;
    const TView3DOptions* view = View3DOptions();
    if (!View3D() || !view || !view->Orthogonal()) return;
    const int backSize = NeedsAxes() ? BackWall()->Size() : 0;
    const int depth = std::abs(Width3D()) + backSize;
    TRect r = ChartRect();
    if (view->OrthoAngle() <= 90) {
        r.Right -= depth;
        if (RightWall()->Visible()) r.Right -= RightWall()->Size() + 1;
    } else {
        const int left = r.Left;
        r.Left += depth;
        if (LeftWall()->Visible()) r.Left += LeftWall()->Size() + 1;
        FWallsRoomLeft = r.Left - left;
    }
    r.Top += backSize + std::abs(Height3D());
    SetChartRect(r);
    RecomputeChartSize();
}
