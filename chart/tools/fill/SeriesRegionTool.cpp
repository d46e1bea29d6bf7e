/*
 * Fills the area between a series and a base over a range of X values. The range is the data's own
 * X range, or, with AutoBounds off, its overlap with LowerBound..UpperBound. The chart's
 * series-tool events call DrawRegion before or after the series values, as DrawBehindSeries picks.
 * RegionPoints builds the outline, with FindIndex giving each bound its index and its value,
 * interpolated between neighbouring points.
 */
#include "chart/tools/fill/SeriesRegionTool.h"

#include <algorithm>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/BlendScope.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/ChartValueList.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeGradient.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Geometry.h"

TSeriesRegionTool::TSeriesRegionTool(TComponent* owner)
    : TTeeCustomToolSeries(owner), FGradient(std::make_unique<TTeeGradient>(StyleChangedEvent())) {
    // The default fill color is white, as the Color and nested Brush defaults declare in Publish.
    Brush()->SetBackColor(clWhite);
}

TSeriesRegionTool::~TSeriesRegionTool() = default;

void TSeriesRegionTool::SetAutoBounds(bool value) { ChangeField(FAutoBounds, value); }
// Color has no field of its own. It reads and writes the brush's back color.
TColor TSeriesRegionTool::Color() const { return Brush()->BackColor(); }
void TSeriesRegionTool::SetColor(TColor value) { Brush()->SetBackColor(value); }
void TSeriesRegionTool::SetDrawBehindSeries(bool value) { ChangeField(FDrawBehindSeries, value); }
void TSeriesRegionTool::SetGradient(const TTeeGradient* value) { FGradient->Assign(value); }
void TSeriesRegionTool::SetLowerBound(double value) { ChangeFiniteField(FLowerBound, value); }
void TSeriesRegionTool::SetUpperBound(double value) { ChangeFiniteField(FUpperBound, value); }
void TSeriesRegionTool::SetOrigin(double value) { ChangeFiniteField(FOrigin, value); }
void TSeriesRegionTool::SetUseOrigin(bool value) { ChangeField(FUseOrigin, value); }
void TSeriesRegionTool::SetTransparency(int value) {
    ChangeBoundedField(FTransparency, value, 0, 100);
}

void TSeriesRegionTool::SetSeries(TChartSeries* value) {
    TTeeCustomToolSeries::SetSeries(value);
    // Repaints so the region moves to the new series at once.
    Repaint();
}

void TSeriesRegionTool::SeriesDrawEvent(TChartSeriesToolEvent event) {
    if (!Series()) return;
    if ((event == csteBeforeDrawValues && FDrawBehindSeries) ||
        (event == csteAfterDrawValues && !FDrawBehindSeries))
        DrawRegion();
}

// Finds the first index whose X is not below x and sets y to the series value at x. The scan
// relies on X values in ascending order. Example: xs 0,10,20, ys 5,15,35 and x=15 give i=2 and
// y=(15-10)*(35-15)/(20-10)+15=25.
int TSeriesRegionTool::FindIndex(double x, double& y) const {
    const TChartSeries& s = *Series();
    const TChartValueList& xs = s.NotMandatoryValueList();
    const TChartValueList& ys = s.MandatoryValueList();
    const int count = xs.Count();
    y = count > 0 ? ys[0] : 0;
    // When x lies before every X value, i stays 0 and y keeps the first point's value.
    int i = 0;
    while (i < count && xs[i] < x) ++i;
    if (i < count && xs[i] == x)
        y = ys[i];
    else if (i > 0 && i < count)
        y = (x - xs[i - 1]) * (ys[i] - ys[i - 1]) / (xs[i] - xs[i - 1]) + ys[i - 1];
    return i;
}

std::vector<TPoint> TSeriesRegionTool::RegionPoints() const {
    std::vector<TPoint> points;
    TChartSeries* s = Series();
    if (!s || s->Count() == 0) return points;
    TChartValueList& xs = s->NotMandatoryValueList();
    const double minX = xs.Minimum(), maxX = xs.Maximum();
    double lo = minX, hi = maxX;
    if (!FAutoBounds) {
        lo = std::max(FLowerBound, lo);
        hi = std::min(FUpperBound, hi);
    }
    // An empty overlap yields no region. Example: data X from 0 to 20 with bounds 30..40 gives
    // lo=30 and hi=20; then maxX>lo fails.
    if (!(minX < hi && maxX > lo)) return points;
    double y1 = 0, y2 = 0;
    int i1 = FindIndex(lo, y1);
    int i2 = FindIndex(hi, y2);
    // The swap keeps the loop's indices in ascending order.
    if (i2 < i1) std::swap(i1, i2);
    // The outline stops at the upper bound: a point past it is not part of the region.
    if (i2 >= s->Count() || xs[i2] > hi) --i2;
    for (int i = i1; i <= i2; ++i) points.push_back({s->PointXPixel(i), s->PointYPixel(i)});
    // A sideways series (values along the bottom axis) runs its positions down the left axis:
    // its base is an upright line, at the origin's value or at the plot's left edge where the
    // values' axis begins, as an upright series' base is at the bottom.
    const bool upright = s->YMandatory();
    const auto at = [&](double position, int valuePixel) {
        return upright ? TPoint{s->XValueToPixel(position), valuePixel}
                       : TPoint{valuePixel, s->YValueToPixel(position)};
    };
    const auto valuePixel = [&](double value) {
        return upright ? s->YValueToPixel(value) : s->XValueToPixel(value);
    };
    TChartAxis* valueAxis = upright ? s->ResolvedVertAxis() : s->ResolvedHorizAxis();
    // With no resolved value axis, Origin serves as the base even when UseOrigin is off.
    const int base = FUseOrigin || !valueAxis ? valuePixel(FOrigin)
                     : upright                ? valueAxis->EndPos()
                                              : valueAxis->StartPos();
    // Closes the outline: at hi on the series value, down to the base, across to lo, and up to the
    // value at lo. A region therefore always has at least these four points.
    points.push_back(at(hi, valuePixel(y2)));
    points.push_back(at(hi, base));
    points.push_back(at(lo, base));
    points.push_back(at(lo, valuePixel(y1)));
    return points;
}

void TSeriesRegionTool::DrawRegion() {
    TCustomAxisPanel* chart = ParentChart();
    TChartSeries* s = Series();
    if (!Active() || !chart || !s) return;
    const std::vector<TPoint> points = RegionPoints();
    if (points.empty()) return;
    const int last = int(points.size()) - 1;
    TCanvas3D& c = *chart->Canvas3D();
    const bool is3D = chart->View3D();
    const int z = s->FrontDepth;
    c.UseBrush(Brush());
    c.UsePen(Pen());
    c.ClipToRectangle(c.ProjectedRectBounds(chart->ChartRect(), z));
    {
        // The inner block ends the blend scope before clipping is removed, so the blend covers
        // only the clipped drawing.
        const TRect bounds = BoundsOfPoints(points);
        const TBlendScope blend(c, is3D ? c.ProjectedRectBounds(bounds, z) : bounds, FTransparency);
        // The gradient is drawn only when clipping is allowed, and in 3D only with an orthographic
        // projection. The brush is then cleared so the polygon adds only its pen outline.
        if (FGradient->Visible() && chart->ClipAllowed() && (!is3D || c.OrthoProjection())) {
            FGradient->DrawPolygon(c, points, last, is3D, z);
            c.Brush()->SetStyle(bsClear);
        }
        if (is3D)
            c.DrawPolygonAtZ(points, last, z);
        else
            c.DrawPolygon(points, last);
    }
    c.RemoveClipping();
}

void TSeriesRegionTool::Assign(const TPersistent* source) {
    // The fields are copied directly, and then the base class copies the series, brush and pen it
    // manages.
    if (auto* other = dynamic_cast<const TSeriesRegionTool*>(source)) {
        FAutoBounds = other->FAutoBounds;
        FDrawBehindSeries = other->FDrawBehindSeries;
        FGradient->Assign(other->FGradient.get());
        FLowerBound = other->FLowerBound;
        FOrigin = other->FOrigin;
        FUseOrigin = other->FUseOrigin;
        FTransparency = other->FTransparency;
        FUpperBound = other->FUpperBound;
    }
    TTeeCustomToolSeries::Assign(source);
}

void TSeriesRegionTool::Publish(TPublisher<TSeriesRegionTool>& p) {
    using T = TSeriesRegionTool;
    p.Boolean("AutoBounds", &T::AutoBounds, &T::SetAutoBounds).Default(true);
    p.Object("Brush", &T::Brush, &T::SetBrush);
    // Color is stored on its own and also inside Brush as BackColor. Both declare white as their
    // default.
    p.Color("Color", &T::Color, &T::SetColor).Default(clWhite);
    p.Boolean("DrawBehindSeries", &T::DrawBehindSeries, &T::SetDrawBehindSeries).Default(true);
    p.Object("Gradient", &T::Gradient, &T::SetGradient);
    p.Float("LowerBound", &T::LowerBound, &T::SetLowerBound).Default(0.0);
    p.Float("Origin", &T::Origin, &T::SetOrigin).Default(0.0);
    p.Object("Pen", &T::Pen, &T::SetPen);
    p.Integer("Transparency", &T::Transparency, &T::SetTransparency).Default(0);
    p.Float("UpperBound", &T::UpperBound, &T::SetUpperBound).Default(0.0);
    p.Boolean("UseOrigin", &T::UseOrigin, &T::SetUseOrigin).Default(true);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "Brush", "BackColor", clWhite);
}
