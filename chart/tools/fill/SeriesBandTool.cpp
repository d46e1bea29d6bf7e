/*
 * Draws the band once per chart paint, at the moment DrawBehindSeries picks: before the series'
 * values or after them. Two flags record which of the two series has reached that moment since the
 * chart began drawing series. SeriesDrawing decides from these flags when to call DrawBand.
 * DrawBand builds the outline with BandPoints and fills it inside a blend scope. The hooks chained
 * on the second series hold only a shared pointer to the tool, and the destructor clears that
 * pointer.
 */
#include "chart/tools/fill/SeriesBandTool.h"

#include <algorithm>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/BlendScope.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/tools/ChainedHook.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"

TSeriesBandTool::TSeriesBandTool(TComponent* owner)
    : TTeeCustomToolSeries(owner), FGradient(std::make_unique<TTeeGradient>(StyleChangedEvent())) {
    // White fill and no outline by default. Publish declares the same white as the brush color's
    // default, so change both together.
    Brush()->SetColor(clWhite);
    Pen()->SetVisible(false);
}

// Clearing the shared pointer makes any link that is still held elsewhere find no tool and return.
TSeriesBandTool::~TSeriesBandTool() {
    DetachSeries2();
    *FSelf = nullptr;
}

void TSeriesBandTool::SetDrawBehindSeries(bool value) { ChangeField(FDrawBehindSeries, value); }
void TSeriesBandTool::SetGradient(const TTeeGradient* value) { FGradient->Assign(value); }
// A percentage from 0 to 100, the same range the editor's up-down offers.
void TSeriesBandTool::SetTransparency(int value) {
    ChangeBoundedField(FTransparency, value, 0, 100);
}
void TSeriesBandTool::SetBoundValue(double value) { ChangeFiniteField(FBoundValue, value); }

void TSeriesBandTool::SetSeries(TChartSeries* value) {
    // The base may have dropped the shared notification link when its old series was also
    // FSeries2, so the link is asked for again here.
    TTeeCustomToolSeries::SetSeries(value);
    if (FSeries2) FSeries2->FreeNotification(this);
}

void TSeriesBandTool::SetSeries2(TChartSeries* value) {
    // Setting the same series again leaves the hooks and the notification untouched.
    if (value == FSeries2) return;
    DetachSeries2();
    // The notification is kept while the old second series is still the band's own series.
    if (FSeries2 && FSeries2 != Series()) FSeries2->RemoveFreeNotification(this);
    FSeries2 = value;
    if (FSeries2) FSeries2->FreeNotification(this);
    AttachSeries2();
    Repaint();
}

void TSeriesBandTool::AttachSeries2() {
    if (!FSeries2) return;
    // A link that outlives the tool, or is carried to another series (a series replaced by one
    // of another type takes its handlers along), does nothing.
    const auto link = [self = FSelf](bool before) {
        // The closure captures the shared pointer, not this. Each call therefore reads the tool's
        // current address, or null once the tool is freed.
        return [self, before](TObject* sender) {
            TSeriesBandTool* tool = *self;
            if (tool && sender && sender == tool->FSeries2) tool->SeriesDrawing(false, before);
        };
    };
    // Passing this as the chain key lets UnchainHook remove only this tool's link.
    ChainHook(FSeries2->BeforeDrawValues, this, link(true));
    ChainHook(FSeries2->AfterDrawValues, this, link(false));
}

void TSeriesBandTool::DetachSeries2() {
    if (!FSeries2) return;
    UnchainHook(FSeries2->BeforeDrawValues, this);
    UnchainHook(FSeries2->AfterDrawValues, this);
}

// Nulling FSeries2 here, without unchaining, keeps DetachSeries2 from touching a series that is
// being freed.
void TSeriesBandTool::Notification(TComponent* component, TOperation operation) {
    // A freed second series takes its handlers, and the tool's links, along.
    if (operation == opRemove && component == FSeries2 && FSeries2) FSeries2 = nullptr;
    TTeeCustomToolSeries::Notification(component, operation);
}

void TSeriesBandTool::ChartDrawEvent(TChartToolEvent event) {
    TTeeCustomToolSeries::ChartDrawEvent(event);
    // Both flags start false at the start of each paint's series drawing, so the wait for the two
    // series begins afresh.
    if (event == cteBeforeDrawSeries) FFirstSeen = FSecondSeen = false;
}

void TSeriesBandTool::SeriesDrawEvent(TChartSeriesToolEvent event) {
    // The first series reaches the tool through the chart's series-tool events, so it is reported
    // as first.
    SeriesDrawing(true, event == csteBeforeDrawValues);
}

bool TSeriesBandTool::SeriesShown() const {
    const TChartSeries* series = Series();
    return series && series->Active() && ParentChart() && series->ParentChart() == ParentChart();
}

TChartSeries* TSeriesBandTool::ShownSeries2() const {
    // Its points have no pixels off the chart (reading them crashed), and a hidden series is
    // not drawn: its drawing events, which the band waits for, never come.
    const bool shown =
        FSeries2 && FSeries2->Active() && ParentChart() && FSeries2->ParentChart() == ParentChart();
    return shown ? FSeries2 : nullptr;
}

void TSeriesBandTool::SeriesDrawing(bool first, bool before) {
    // Events from the phase the band does not draw in are ignored, and so are their flags.
    if (before != FDrawBehindSeries) return;
    (first ? FFirstSeen : FSecondSeen) = true;
    TChartSeries* series2 = ShownSeries2();
    // Before-phase: the band is drawn by whichever series arrives first. Example: FSeries2 arrives
    // first, so only FSecondSeen is set and the band is drawn; when the first series arrives, both
    // flags are set and it is skipped. With no shown second series, the band is drawn on every
    // arrival.
    if (before) {
        // Once, before the first of the two series.
        if (!(FFirstSeen && FSecondSeen && series2)) DrawBand();
    } else if (FFirstSeen && (FSecondSeen || !series2)) {
        DrawBand();
    }
}

namespace {

// Appends the pixel points of the visible index range, forward or backward, and appends nothing
// when no range is set.
void AppendSeriesPoints(std::vector<TPoint>& points, const TChartSeries& s, bool backwards) {
    int first = s.FirstInView;
    const int last = s.LastInView;
    if (first < 0 || last < 0) return;
    // A series drawn between points starts from the point before the range.
    if (s.ReachesRangeEdge && first > 0) --first;
    if (!backwards)
        for (int i = first; i <= last; ++i) points.push_back({s.PointXPixel(i), s.PointYPixel(i)});
    else
        for (int i = last; i >= first; --i) points.push_back({s.PointXPixel(i), s.PointYPixel(i)});
}

}  // namespace

std::vector<TPoint> TSeriesBandTool::BandPoints() const {
    std::vector<TPoint> points;
    TChartSeries* series = Series();
    // A negative FirstInView means the series has no points in view.
    if (!SeriesShown() || series->FirstInView < 0) return points;
    AppendSeriesPoints(points, *series, false);
    // The second series is walked backward, so the outline runs along one series and returns along
    // the other without crossing itself.
    if (TChartSeries* series2 = ShownSeries2()) {
        AppendSeriesPoints(points, *series2, true);
    } else if (!points.empty()) {
        // The level lies across the series' value axis: a horizontal series' values run along
        // its horizontal axis, so its band closes at the level's x.
        const TPoint first = points.front(), last = points.back();
        if (series->YMandatory()) {
            // Example: the series runs from (10,50) to (90,40) and the level maps to y=200.
            // Appending (90,200) and then (10,200) closes the shape under the series.
            const int y = series->YValueToPixel(FBoundValue);
            points.push_back({last.X, y});
            points.push_back({first.X, y});
        } else {
            const int x = series->XValueToPixel(FBoundValue);
            points.push_back({x, last.Y});
            points.push_back({x, first.Y});
        }
    }
    return points;
}

void TSeriesBandTool::DrawBand() {
    TCustomAxisPanel* chart = ParentChart();
    TChartSeries* series = Series();
    if (!Active() || !SeriesShown()) return;
    TChartSeries* series2 = ShownSeries2();
    // The visible ranges are computed before BandPoints reads FirstInView and LastInView, so the
    // outline uses the current ranges.
    series->ComputeVisibleRange();
    if (series2) series2->ComputeVisibleRange();
    if (series->FirstInView < 0) return;
    const std::vector<TPoint> points = BandPoints();
    // Fewer than three points enclose no area.
    if (points.size() < 3) return;
    const int last = int(points.size()) - 1;
    // The band is drawn at the larger front depth of the two series.
    const int z = series2 ? std::max(series->FrontDepth, series2->FrontDepth) : series->FrontDepth;
    TCanvas3D& c = *chart->Canvas3D();
    const bool is3D = chart->View3D();
    // Clips to the plot rectangle as projected at depth z, then strokes or fills the polygon with
    // the current brush and the tool's pen.
    const auto outline = [&] {
        c.ClipToRectangle(c.ProjectedRectBounds(chart->ChartRect(), z));
        c.UsePen(Pen());
        if (is3D)
            c.DrawPolygonAtZ(points, last, z);
        else
            c.DrawPolygon(points, last);
        c.RemoveClipping();
    };
    // The blend scope lasts to the end of the function, so the gradient and the outline are both
    // drawn inside it.
    const TBlendScope blend(c, c.ProjectedRectBounds(OuterBoundsOfPoints(points, last + 1), z),
                            FTransparency);
    // The gradient is used only when the chart allows clipping. Otherwise the brush fills the
    // polygon through the outline step.
    if (FGradient->Visible() && chart->ClipAllowed()) {
        if (chart->ClipPoints()) c.ClipToCube(chart->ChartRect(), 0, chart->Width3D());
        FGradient->DrawPolygon(c, points, last, is3D, z);
        c.RemoveClipping();
        // The brush is cleared so the outline pass does not paint over the gradient.
        c.Brush()->SetStyle(bsClear);
        if (Pen()->Visible()) outline();
    } else {
        c.UseBrush(Brush());
        outline();
    }
}

void TSeriesBandTool::Assign(const TPersistent* source) {
    // The fields are copied directly, but the second series goes through SetSeries2, so its hooks
    // and notification move with it. The base class then copies the shared properties.
    if (auto* other = dynamic_cast<const TSeriesBandTool*>(source)) {
        FDrawBehindSeries = other->FDrawBehindSeries;
        FGradient->Assign(other->FGradient.get());
        FTransparency = other->FTransparency;
        FBoundValue = other->FBoundValue;
        SetSeries2(other->FSeries2);
    }
    TTeeCustomToolSeries::Assign(source);
}

void TSeriesBandTool::Publish(TPublisher<TSeriesBandTool>& p) {
    using T = TSeriesBandTool;
    p.Float("BoundValue", &T::BoundValue, &T::SetBoundValue).Default(0.0);
    p.Object("Brush", &T::Brush, &T::SetBrush);
    p.Boolean("DrawBehindSeries", &T::DrawBehindSeries, &T::SetDrawBehindSeries).Default(true);
    p.Object("Gradient", &T::Gradient, &T::SetGradient);
    p.Object("Pen", &T::Pen, &T::SetPen);
    p.Component("Series2", &T::Series2, &T::SetSeries2);
    p.Integer("Transparency", &T::Transparency, &T::SetTransparency).Default(0);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "Brush", "Color", clWhite);
}
