// The panel's drawing pass: background, titles and legend, depth rows, axes and the room they
// take, walls, series with their marks, each step announced to the tools and the chart's
// events; and the clipping of series and marks to the chart's cube.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPaintingOrder.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/panel/SeriesPaintingOrder.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/TeeZoom.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/rtl/ValueGuard.h"

namespace {

// The values keep at least this part of an axis (one pixel in twenty) from the series' room:
// enough to tell the points apart, little enough to leave the marks of a turned view theirs.
constexpr int MinimumValuesShare = 20;

// A series or its marks failing while clipped leave no clip behind on the surface.
class TSeriesClipGuard {
public:
    explicit TSeriesClipGuard(TCustomAxisPanel& chart) : FChart(chart) {}
    ~TSeriesClipGuard() { FChart.UnclipSeries(); }
    TSeriesClipGuard(const TSeriesClipGuard&) = delete;
    TSeriesClipGuard& operator=(const TSeriesClipGuard&) = delete;

private:
    TCustomAxisPanel& FChart;
};

// The axes a series hid for one drawing are shown again by the next, whichever way it ends.
class TAxesHiddenWhileDrawingGuard {
public:
    explicit TAxesHiddenWhileDrawingGuard(std::vector<const TChartAxis*>& axes) : FAxes(axes) {
        FAxes.clear();
    }
    ~TAxesHiddenWhileDrawingGuard() { FAxes.clear(); }
    TAxesHiddenWhileDrawingGuard(const TAxesHiddenWhileDrawingGuard&) = delete;
    TAxesHiddenWhileDrawingGuard& operator=(const TAxesHiddenWhileDrawingGuard&) = delete;

private:
    std::vector<const TChartAxis*>& FAxes;
};

}  // namespace

void TCustomAxisPanel::InternalDraw(const TRect& rect) {
    const TAutoRepaintGuard noRepaints(*this);
    const TSeriesClipGuard noClipLeft(*this);
    const TAxesHiddenWhileDrawingGuard axesAsSaved(FAxesHiddenWhileDrawing);
    const TView3DOptions* view = View3DOptions();
    ViewTurnedRound =
        View3D() && view && (view->Orthogonal() ? view->OrthoAngle() > 90 : view->Rotation() < 180);
    TCanvas3D& canvas = *Canvas3D();
    const bool freeRotation = canvas.SupportsFreeRotation();
    if (!freeRotation) DrawPanel(rect);
    ToolsChartEvent(cteBeforeDraw);
    DoBeforeDrawChart();
    for (TChartSeries* s : SeriesList())
        if (s->Active()) s->PrepareForChartDraw();
    if (!freeRotation) DrawTitlesAndLegend(true);
    AssignDepthRows();
    AdjustChartRectFor3D();
    const TRect beforeAxes = ChartRect();
    for (TChartAxis* axis : Axes().List()) axis->LabelRowScale = 1;
    LayOutAxes();
    if (!freeRotation && View3D() && view && !view->Orthogonal() && AxisVisible())
        FitAxesToProjection(beforeAxes, rect);
    canvas.PrepareProjection(Width3D(), ChartRect());
    // A function that computes on the screen (an outline) has its layout now: a series added
    // before the first drawing shows its points in that drawing.
    for (TChartSeries* s : SeriesList())
        if (s->Active()) s->ComputeWhatWaitedForLayout();
    if (freeRotation) {
        // A rotating surface draws the background and titles inside the projection, around the
        // chart rectangle the axes have not reduced yet.
        const TRect placed = ChartRect();
        SetChartRect(beforeAxes);
        DrawPanel(rect);
        DrawTitlesAndLegend(true);
        SetChartRect(placed);
    }
    DrawWalls();
    if (AxisBehind()) {
        ToolsChartEvent(cteBeforeDrawAxes);
        DrawAxes();
    }
    ToolsChartEvent(cteBeforeDrawSeries);
    DoBeforeDrawSeries();
    DrawSeries();
    ToolsChartEvent(cteAfterDrawSeries);
    if (!AxisBehind()) {
        ToolsChartEvent(cteBeforeDrawAxes);
        DrawAxes();
    }
    DrawTitlesAndLegend(false);
    if (Zoom() && Zoom()->Active) DrawZoomRectangle();
    ToolsChartEvent(cteAfterDraw);
    canvas.ResetDrawingState();
    DoAfterDraw();
}

void TCustomAxisPanel::LayOutAxes() {
    PlaceAxes();
    // The series measure the room of their marks on the screen: the projection of the
    // rectangle just placed, not of the last one drawn.
    if (View3D()) Canvas3D()->PrepareProjection(Width3D(), ChartRect());
    for (TChartSeries* s : SeriesList())
        if (s->Active()) s->ComputeDepthRange();
    for (TChartAxis* axis : Axes().List())
        if (ListsAxis(axis)) AxisMarginsFromSeries(*axis);
}

void TCustomAxisPanel::AssignDepthRows() {
    DepthRowCount = 0;
    const bool rows = ZOrderingEnabled() && View3D();
    if (rows) {
        DepthRowCount = -1;
        for (TChartSeries* s : SeriesList())
            if (s->Active()) s->AssignZOrder();
    }
    // With the depth axis inverted the rows stay in list order; a series with a row of its own
    // is drawn there (not at a row left from an earlier pass), and without rows all at 0.
    const bool inverted = FDepthAxis->Inverted();
    for (TChartSeries* s : SeriesList()) {
        if (!s->Active()) continue;
        if (!rows)
            s->DrawDepthIndex = 0;
        else if (!inverted)
            s->DrawDepthIndex = DepthRowCount - s->GetDepthIndex();
        else if (s->DepthIndex() != -1)
            s->DrawDepthIndex = s->DepthIndex();
    }
}

void TCustomAxisPanel::PlaceAxes() {
    // The axis label handler may free custom axes: an axis is used only while still listed.
    const std::vector<TChartAxis*> axes = Axes().List();
    std::vector<char> shown(axes.size());
    for (size_t i = 0; i < axes.size(); ++i) {
        if (!ListsAxis(axes[i])) continue;
        shown[i] = IsAxisShown(axes[i]);
        axes[i]->ComputeRange();
    }
    for (TChartAxis* axis : axes)
        if (ListsAxis(axis)) axis->PositionInChart();
    TRect r = ChartRect();
    for (size_t i = 0; i < axes.size(); ++i) {
        if (!ListsAxis(axes[i])) continue;
        TChartAxis& axis = *axes[i];
        if (shown[i]) {
            TRect placed = r;
            axis.PlaceInChartRect(placed, i < 5);
            const TRect common = IntersectRect(placed, r);
            if (!common.IsEmpty()) r = common;
        } else if (Axes().AxisSpaceHook) {
            const int room = Axes().AxisSpaceHook(axis, 0);
            if (axis.Horizontal())
                axis.OtherSide() ? r.Top += room : r.Bottom -= room;
            else
                axis.OtherSide() ? r.Right -= room : r.Left += room;
        }
    }
    SetChartRect(r);
    RecomputeChartSize();
    for (TChartAxis* axis : axes)
        if (ListsAxis(axis)) axis->PositionInChart();
}

void TCustomAxisPanel::AxisMarginsFromSeries(TChartAxis& axis) {
    const bool noMinOffset = axis.MinimumOffset() == 0;
    const bool noMaxOffset = axis.MaximumOffset() == 0;
    // Pixels at the start and the end of the axis: a horizontal axis runs from its left pixel
    // to its right one, a vertical axis from its top pixel down to its bottom one. The minimum
    // lies at the start of a horizontal axis and at the end of a vertical one, the other way
    // round when inverted; each end takes the room of the value that lies there.
    const bool minimumAtStart = axis.Horizontal() != axis.Inverted();
    // The series' room goes only to an automatic end without an offset of its own.
    auto seriesRoomAt = [&](bool minimumEnd) {
        return minimumEnd ? noMinOffset && axis.AutomaticMinimum()
                          : noMaxOffset && axis.AutomaticMaximum();
    };
    const bool roomAtStart = seriesRoomAt(minimumAtStart);
    const bool roomAtEnd = seriesRoomAt(!minimumAtStart);
    int start = 0, end = 0;
    for (TChartSeries* s : SeriesList()) {
        if (!s->Active() || !s->UsesAxis(&axis)) continue;
        int a = 0, b = 0;  // left and right, or top and bottom
        if (axis.Horizontal())
            s->HorizontalMarginsNeeded(a, b);
        else
            s->VerticalMarginsNeeded(a, b);
        if (roomAtStart) start = std::max(start, a);
        if (roomAtEnd) end = std::max(end, b);
    }
    // Marks too large for the plot (a long label in a small chart) cannot be kept whole: the
    // values keep a share of the axis, where the points stand apart in their proportions, and
    // the marks reach past the edge. Room for all of it would map every value to one pixel.
    const int length = std::abs(axis.EndPos() - axis.StartPos());
    if (const int most = length - length / MinimumValuesShare; start + end > most && most > 0) {
        const int total = start + end;
        start = int(int64_t(start) * most / total);
        end = int(int64_t(end) * most / total);
    }
    start += minimumAtStart ? axis.MinimumOffset() : axis.MaximumOffset();
    end += minimumAtStart ? axis.MaximumOffset() : axis.MinimumOffset();
    axis.ApplyPixelMargins(start, end);
    axis.RoundLimitsToIncrement();
    if (!noMinOffset || !noMaxOffset) axis.PlaceTitleBeyondLabels();
}

void TCustomAxisPanel::DrawAxes() {
    if (!AxisVisible()) return;
    TCanvas3D& canvas = *Canvas3D();
    canvas.BeginNamedPart("axes");
    DoBeforeDrawAxes();
    // The depth axes last, the users' own axes before them: a depth label gives way to the
    // labels of every other axis, which must have been placed by then.
    const std::vector<TChartAxis*> axes = Axes().List();
    for (const bool depth : {false, true})
        for (TChartAxis* axis : axes) {
            if (!ListsAxis(axis) || axis->IsDepthAxis != depth || !IsAxisShown(axis)) continue;
            if (PaintsAxisWithWalls(*this, axis)) continue;
            const TValueGuard<bool> texts(axis->HideTexts, RedrawsAxisAfterSeries(axis));
            axis->Draw(false);
        }
    canvas.EndNamedPart();
}

// A series' handlers may take series out of the chart, or free them, while it paints: a series
// is drawn, and its next event run, only while the chart still lists it (the pointer is only
// compared, never read once it has gone).
bool TCustomAxisPanel::ListsSeries(const TChartSeries* s) { return SeriesList().IndexOf(s) >= 0; }
bool TCustomAxisPanel::ListsAxis(const TChartAxis* axis) { return Axes().IndexOf(axis) >= 0; }

void TCustomAxisPanel::DrawSeries() {
    const std::vector<TChartSeries*> series(SeriesList().begin(), SeriesList().end());
    // Each mark shows where this drawing draws it, and nowhere else: those it skips (hidden,
    // empty, out of view, of a series not drawn) are taken no more where they were drawn before.
    for (TChartSeries* s : series) s->Marks()->Positions().ForgetShown();
    auto drawOne = [this](TChartSeries* s) {
        if (ListsSeries(s) && s->Active()) DrawSeriesAndMarks(*s);
    };
    if (PaintsSeriesLastToFirst(*this))
        std::for_each(series.rbegin(), series.rend(), drawOne);
    else
        std::for_each(series.begin(), series.end(), drawOne);
}

void TCustomAxisPanel::DrawSeriesAndMarks(TChartSeries& s) {
    TCanvas3D& canvas = *Canvas3D();
    if (!s.DrawsInTurnWithDepthRow()) {
        s.ComputeVisibleRange();
        if (s.FirstInView == -1) return;
        canvas.BeginNamedPart(SeriesNameOrNumber(&s));
        s.DoBeforeDrawValues();
        if (ListsSeries(&s)) {
            if (s.UsesAxes() && FClipPoints) ClipSeries();
            s.DrawAllValues();
            UnclipSeries();
        }
        if (ListsSeries(&s)) DrawSeriesMarks(s);
        if (ListsSeries(&s)) s.DoAfterDrawValues();
        canvas.EndNamedPart();
        return;
    }
    if (!IsFirstOfDepthRow(s)) return;
    // The whole row point by point: each point of every series of the row before the next.
    // The row drawn, as the series decide their siblings by.
    const int row = s.DrawDepthIndex;
    auto inRow = [row](const TChartSeries* t) { return PaintedInDepthRow(*t, row); };
    const std::vector<TChartSeries*> rest(SeriesList().begin() + SeriesList().IndexOf(&s),
                                          SeriesList().end());
    std::vector<TChartSeries*> shown;
    for (TChartSeries* t : rest) {
        if (!ListsSeries(t) || !inRow(t)) continue;
        t->ComputeVisibleRange();
        if (t->FirstInView == -1) continue;
        t->DoBeforeDrawValues();
        if (!ListsSeries(t)) continue;
        if (!FSeriesClipped && FClipPoints && t->UsesAxes()) ClipSeries();
        shown.push_back(t);
    }
    // The events may have taken out series shown before, the first one too.
    std::erase_if(shown, [this](const TChartSeries* t) { return !ListsSeries(t); });
    // Series that draw more than their points one by one are drawn whole, in list order, then
    // the others point by point.
    for (TChartSeries* t : shown)
        if (ListsSeries(t) && !t->DrawsValueByValue()) t->DrawAllValues();
    std::erase_if(shown, [this](const TChartSeries* t) { return !ListsSeries(t); });
    if (std::any_of(shown.begin(), shown.end(),
                    [](const TChartSeries* t) { return t->DrawsValueByValue(); })) {
        TChartSeries& lead = ListsSeries(&s) ? s : *shown.front();
        const int start = SeriesList().IndexOf(&lead);
        int first = -1, last = -1;
        for (const TChartSeries* t : shown) {
            first = first == -1 ? t->FirstInView : std::min(first, t->FirstInView);
            last = std::max(last, t->LastInView);
        }
        std::vector<char> joins(static_cast<size_t>(SeriesCount()));
        for (int i = 0; i < SeriesCount(); ++i) joins[size_t(i)] = inRow(GetSeries(i));
        std::vector<int> points, order;
        lead.ListValueOrder(first, last, points);
        if (!lead.DrawsValuesForward()) std::reverse(points.begin(), points.end());
        for (int p : points) {
            lead.ListSeriesOrder(start, SeriesCount(), p, order);
            if (p < lead.Count() && !lead.DrawsSeriesForward(p))
                std::reverse(order.begin(), order.end());
            for (int index : order) {
                if (index >= int(joins.size()) || !joins[size_t(index)]) continue;
                TChartSeries& t = *GetSeries(index);
                if (t.Count() > p && t.DrawsValueByValue()) t.DrawValue(p);
            }
        }
    }
    UnclipSeries();
    for (TChartSeries* t : shown) {
        if (ListsSeries(t)) DrawSeriesMarks(*t);
        if (ListsSeries(t)) t->DoAfterDrawValues();
    }
}

bool PaintsAxisWithWalls(TCustomAxisPanel& chart, const TChartAxis* axis) {
    return axis == chart.BottomAxis() && chart.IsSeenFromBehindAt(0);
}

std::vector<TChartAxis*> AxesInPaintingOrder(TCustomAxisPanel& chart) {
    std::vector<TChartAxis*> order;
    if (!chart.AxisVisible()) return order;
    const std::vector<TChartAxis*> axes = chart.Axes().List();
    auto shown = [&chart](TChartAxis* axis) {
        return chart.ListsAxis(axis) && chart.IsAxisShown(axis);
    };
    for (TChartAxis* axis : axes)
        if (shown(axis) && PaintsAxisWithWalls(chart, axis)) order.push_back(axis);
    for (const bool depth : {false, true})
        for (TChartAxis* axis : axes)
            if (shown(axis) && axis->IsDepthAxis == depth && !PaintsAxisWithWalls(chart, axis) &&
                !chart.RedrawsAxisAfterSeries(axis))
                order.push_back(axis);
    for (TChartAxis* axis : {chart.RightAxis(), chart.LeftAxis()})
        if (shown(axis) && chart.RedrawsAxisAfterSeries(axis)) order.push_back(axis);
    return order;
}

bool PaintsSeriesLastToFirst(TCustomAxisPanel& chart) {
    return chart.DepthAxis()->Inverted() != chart.IsSeenFromBehindAt(chart.Width3D());
}

// A series that never shares its row (HasZOrderSiblings false by its kind) is painted alone.
bool PaintedInDepthRow(const TChartSeries& s, int row) {
    return s.Active() && s.DrawDepthIndex == row && s.HasZOrderSiblings();
}

bool IsFirstOfDepthRow(const TChartSeries& s) {
    if (!s.Active()) return false;
    const TCustomAxisPanel* chart = s.ParentChart();
    if (!chart) return true;
    for (int i = 0; i < chart->SeriesCount(); ++i) {
        const TChartSeries* t = chart->GetSeries(i);
        if (t == &s) break;
        if (PaintedInDepthRow(*t, s.DrawDepthIndex)) return false;
    }
    return true;
}

TRect TCustomAxisPanel::SeriesClipRect() const {
    TRect r = ChartRect();
    --r.Top;
    ++r.Bottom;
    return r;
}

void TCustomAxisPanel::ClipSeries() {
    if (!ClipAllowed()) return;
    Canvas3D()->ClipToCube(SeriesClipRect(), 0, Width3D());
    FSeriesClipped = true;
}

bool TCustomAxisPanel::SeriesClipShows(const TChartSeries& s, const TPoint& p) {
    // As DrawSeriesAndMarks clips the values' drawing of a series; before a drawing has laid the
    // plot out there is no clip to follow.
    if (!FClipPoints || !s.UsesAxes() || !ClipAllowed() || ChartRect().IsEmpty()) return true;
    return Canvas3D()->CubeClipShows(SeriesClipRect(), 0, Width3D(), p);
}

void TCustomAxisPanel::UnclipSeries() {
    if (!FSeriesClipped) return;
    Canvas3D()->RemoveClipping();
    FSeriesClipped = false;
}

void TCustomAxisPanel::DrawSeriesMarks(TChartSeries& s) {
    if (s.Count() == 0 || !s.Marks()->Visible()) return;
    const bool clip = s.Marks()->Clip();
    if (clip) ClipSeries();
    s.DrawMarks();
    if (clip) UnclipSeries();
}

bool TCustomAxisPanel::CheckMouseOverSeries(int x, int y) {
    bool over = false;
    for (int i = SeriesCount() - 1; i >= 0; --i) {
        // A series' mouse event may free series (itself or others): only those still listed
        // are asked.
        if (i >= SeriesCount()) continue;
        TChartSeries* s = GetSeries(i);
        if (s->Active() && s->CheckMouse(x, y)) over = true;
    }
    return over;
}

int TCustomAxisPanel::MaxMarkWidthOfSeries() {
    int widest = 0;
    for (TChartSeries* s : SeriesList())
        if (s->Active()) widest = std::max(widest, s->MaxMarkWidth());
    return widest;
}
