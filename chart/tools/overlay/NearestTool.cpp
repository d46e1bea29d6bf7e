/*
 * Marks the series point nearest the mouse. A mouse move finds that point with NearestPoint and
 * keeps it with the mouse position; DrawMark draws a figure at the point and a line from the mouse
 * to it. With FullRepaint off the mark is drawn in NOT-XOR, so drawing it a second time in the
 * same place erases it: the old mark is drawn again before FPoint changes, and the new one is
 * drawn after. With FullRepaint on the chart is repainted instead, and the mark is drawn at
 * cteAfterDraw.
 */
#include "chart/tools/overlay/NearestTool.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "chart/engine/axes/BoundedPixelSize.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/Custom3DSeries.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/tools/overlay/NotXorPen.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/RtlMath.h"

namespace {

// Points this far away or more are never the nearest.
constexpr int NoDistance = 10000;

// The depth of a point of a series with depth values of its own, else none.
std::optional<int> PointDepth(const TChartSeries& series, int index) {
    // Only a TCustom3DSeries carries z values, and only a series with a parent chart has a depth
    // axis to turn them into pixels.
    auto* s3d = dynamic_cast<const TCustom3DSeries*>(&series);
    if (!s3d || !series.ParentChart()) return std::nullopt;
    return series.ParentChart()->DepthAxis()->PixelOfValue(s3d->ZValues()[index]);
}

}  // namespace

const TEnumInfo& NearestToolStyleNames() {
    static const TEnumInfo names{"hsNone", "hsCircle", "hsRectangle", "hsDiamond", "hsSeries"};
    return names;
}

TNearestTool::TNearestTool(TComponent* owner)
    : TTeeCustomToolSeries(owner), FLinePen(CreateLinkedPen()) {
    Brush()->SetStyle(bsClear);
    Pen()->SetStyle(psDot);
    Pen()->SetColor(clWhite);
}

TNearestTool::~TNearestTool() = default;

void TNearestTool::SetSize(int value) { ChangeField(FSize, BoundedPixelSize(value)); }

bool TNearestTool::DrawLine() const { return FLinePen->Visible(); }
void TNearestTool::SetDrawLine(bool value) { FLinePen->SetVisible(value); }
void TNearestTool::SetLinePen(const TChartPen* value) { FLinePen->Assign(value); }

int TNearestTool::NearestPoint(TChartSeries& series, int x, int y) {
    // A hit by the series' own test wins outright, even when another point's centre lies closer to
    // the mouse.
    const int hit = series.ShownPointIndexAt(x, y);
    if (hit != -1) return hit;
    const int count = series.Count();
    if (count == 0) return -1;
    // FirstInView and LastInView are clamped into 0 .. count-1; if first ends up above last the
    // loop runs no times and -1 is returned.
    const int first = std::clamp(series.FirstInView, 0, count - 1);
    const int last = std::clamp(series.LastInView, 0, count - 1);
    TCustomAxisPanel* chart = series.ParentChart();
    // best starts at NoDistance and a point replaces it only when strictly nearer, so a point
    // 10000 pixels away or more is never taken, and of two equally near points the lower index
    // stays.
    int best = NoDistance;
    int result = -1;
    for (int i = first; i <= last; ++i) {
        if (series.IsNullValue(i)) continue;
        int px = 0, py = 0;
        series.ValueScreenPoint(i, px, py);
        // Points are compared where they are drawn: a series without depth values of its own
        // draws them at its front depth, which a turned 3-D chart moves away from the flat place.
        std::optional<int> z = PointDepth(series, i);
        // A point with no depth of its own is skipped outside ChartRect; in 2-D its z stays empty
        // and its screen point is used unprojected.
        if (!z) {
            if (!chart || !PointInRectXY(chart->ChartRect(), px, py)) continue;
            if (chart->View3D()) z = series.FrontDepth;
        }
        if (z) {
            const TPoint p = chart->Canvas3D()->ProjectPoint(px, py, *z);
            px = p.X;
            py = p.Y;
        }
        const double dx = px - x, dy = py - y;
        // Example: a point drawn at (103, 104) with the mouse at (100, 100) gives dx 3, dy 4 and a
        // distance of 5.
        const int distance = int(Round(std::sqrt(dx * dx + dy * dy)));
        if (distance < best) {
            best = distance;
            result = i;
        }
    }
    return result;
}

void TNearestTool::DrawFigure(int x, int y, int z) {
    TCustomAxisPanel& chart = *ParentChart();
    TCanvas3D& canvas = *chart.Canvas3D();
    const bool is3D = chart.View3D();
    const int s = FSize;
    // The figure fills a square of half-side FSize around the point; Size 20 at (50, 50) gives 30,
    // 30 .. 70, 70.
    const TRect r{x - s, y - s, x + s, y + s};
    switch (FStyle) {
        case hsNone:
            break;
        case hsCircle:
            if (is3D)
                canvas.DrawEllipseAtZFromRect(r, z);
            else
                canvas.DrawEllipseFromRect(r);
            break;
        case hsRectangle:
            if (is3D)
                canvas.DrawRectangleAtZ(r, z);
            else
                canvas.DrawRectangleFromRect(r);
            break;
        case hsDiamond: {
            const TPoint points[4] = {{x, y - s}, {x + s, y}, {x, y + s}, {x - s, y}};
            canvas.DrawPolygonAtZ(points, 3, z);
            break;
        }
        case hsSeries: {
            // The series draws its own point, in the tool's pen; its pen comes back unchanged.
            TChartSeries& series = *Series();
            const TAutoRepaintGuard quiet(chart);
            // A copy of the series' pen, put back once FPoint has been drawn in the tool's pen.
            TChartPen saved;
            saved.Assign(series.Pen());
            series.Pen()->Assign(Pen());
            series.DrawValue(FPoint);
            series.Pen()->Assign(&saved);
            break;
        }
    }
}

void TNearestTool::DrawMark() {
    TChartSeries* series = Series();
    TCustomAxisPanel* chart = ParentChart();
    // Nothing is drawn when there is no marked point (-1) or it lies past the series' end, as
    // after points are removed.
    if (!chart || !series || !series->Active() || FPoint < 0 || FPoint >= series->Count()) return;
    TCanvas3D& canvas = *chart->Canvas3D();
    int x = 0, y = 0;
    series->ValueScreenPoint(FPoint, x, y);
    // The same depth NearestPoint projected with: the point's own depth, else the series' front
    // depth.
    const int z = PointDepth(*series, FPoint).value_or(series->FrontDepth);
    {
        // The inverting pen is held only for this block, so the figure's pen is done with before
        // the line's pen is set up.
        std::optional<TNotXorPen> inverting;
        if (FFullRepaint)
            canvas.UsePen(Pen());
        else
            inverting.emplace(canvas, *Pen(), chart->Color());
        // With hsNone no figure is drawn, but the line below can still show.
        if (FStyle != hsNone) {
            canvas.UseBrush(Brush());
            canvas.SetBackgroundMode(TRANSPARENT);
            DrawFigure(x, y, z);
        }
    }
    if (DrawLine()) {
        std::optional<TNotXorPen> inverting;
        if (FFullRepaint)
            canvas.UsePen(FLinePen.get());
        else
            inverting.emplace(canvas, *FLinePen, chart->Color());
        canvas.MovePenTo(FMouse.X, FMouse.Y);
        // In 3-D the line ends at the projected point, where the figure was drawn; the mouse end
        // is already in screen pixels.
        const TPoint to = chart->View3D() ? canvas.ProjectPoint(x, y, z) : TPoint{x, y};
        canvas.DrawLineTo(to.X, to.Y);
    }
    // The canvas pen is reset to copy mode, whichever pen drew the mark, so later drawing on the
    // canvas does not invert.
    canvas.Pen()->SetMode(pmCopy);
    canvas.MarkDirty();
}

void TNearestTool::ChartDrawEvent(TChartToolEvent event) {
    TTeeCustomToolSeries::ChartDrawEvent(event);
    if (event == cteAfterDraw) {
        // After every full drawing the mark is put on top of the fresh chart, in either mode.
        DrawMark();
    } else if (event == cteMouseLeave) {
        // In NOT-XOR mode the mark is drawn again to erase it before FPoint is cleared; with
        // FullRepaint the repaint draws the chart without it, since DrawMark returns at -1.
        if (!FFullRepaint) DrawMark();
        FPoint = -1;
        if (FFullRepaint) Repaint();
    }
}

void TNearestTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState shift,
                                   int x, int y) {
    TTeeCustomToolSeries::ChartMouseEvent(kind, button, shift, x, y);
    if (kind != cmeMove || !Series() || !ParentChart()) return;
    // Erase, move, draw: FPoint and FMouse must still hold the old mark when it is drawn again, or
    // the erase would miss it.
    if (!FFullRepaint) DrawMark();
    FPoint = NearestPoint(*Series(), x, y);
    FMouse = TPoint{x, y};
    if (!FFullRepaint) DrawMark();
    // OnChange fires on every move over the chart, whether or not the marked point changed.
    if (OnChange) OnChange(this);
    if (FFullRepaint) Repaint();
}

void TNearestTool::Assign(const TPersistent* source) {
    // Fields are copied only from another TNearestTool; any other source reaches only the series
    // tool's settings.
    if (auto* other = dynamic_cast<const TNearestTool*>(source)) {
        FFullRepaint = other->FFullRepaint;
        FLinePen->Assign(other->FLinePen.get());
        FSize = other->FSize;
        FStyle = other->FStyle;
    }
    TTeeCustomToolSeries::Assign(source);
}

void TNearestTool::Publish(TPublisher<TNearestTool>& p) {
    using T = TNearestTool;
    p.Object("Brush", &T::Brush, &T::SetBrush);
    p.Boolean("DrawLine", &T::DrawLine, &T::SetDrawLine).Default(true);
    p.Boolean("FullRepaint", &T::FullRepaint, &T::SetFullRepaint).Default(true);
    p.Object("LinePen", &T::LinePen, &T::SetLinePen);
    p.Object("Pen", &T::Pen, &T::SetPen);
    p.Integer("Size", &T::Size, &T::SetSize).Default(20);
    p.Enumeration("Style", NearestToolStyleNames(), &T::Style, &T::SetStyle).Default(hsCircle);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "Brush", "Style", bsClear);
    NestedDefault(p, "Pen", "Color", clWhite);
    NestedDefault(p, "Pen", "Style", psDot);
}
