/*
 * Implements vertical bars on top of the custom bar series. CalcBarRect builds a bar's rectangle
 * from the point's X pixel, the bar size and the bar's origin, handling bars that touch at full
 * width; BarContains tests a screen point against the shape of the bar's style in 2-D or projected
 * 3-D; DrawTickLine draws lines across the bar in BarBounds at a given height; DrawMark places the
 * mark and its callout beyond the bar's end before the base draws it. Only CustomBarWidth is
 * published here.
 */
#include "chart/engine/standard/BarSeries.h"

#include <algorithm>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/BarSeriesGradient.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/HitTests.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/classes/Publisher.h"

TBarSeries::TBarSeries(TComponent* owner) : TCustomBarSeries(owner) {
    Gradient()->SetDirection(gdTopBottom);
    YValues().SetName(TxtBar2);
}

TBarSeries::~TBarSeries() = default;

void TBarSeries::Publish(TPublisher<TBarSeries>& p) {
    p.Integer("CustomBarWidth", &TBarSeries::CustomBarWidth, &TBarSeries::SetCustomBarWidth)
        .Default(0);
}

const TChartPen* TBarSeries::CalcBarRect(int valueIndex, TRect& rect) {
    const bool pen = Pen()->Visible();
    // p is the outline width, at least 1 when the pen shows and 0 without it.
    const int p = pen ? std::max(1, Pen()->Width()) : 0;
    rect.Left = PointXPixel(valueIndex);
    // Narrower than full width, a custom width or a self-stacked bar spans BarSize plus one pixel.
    if (BarWidthPercent() != 100 || CustomBarWidth() != 0 || MultiBar() == mbSelfStack) {
        rect.Right = rect.Left + BarSize() + 1;
    } else if (!ResolvedHorizAxis()->Inverted()) {
        // At 100 percent the bars touch: each ends where the next one starts.
        rect.Right = valueIndex < Count() - 1 ? PointXPixel(valueIndex + 1) + 1 - p / 2
                                              : rect.Left + BarSize() + 1 - p / 2;
    } else {
        // On an inverted axis the previous point lies to the right, so its X ends the bar; the
        // first point uses BarSize plus the pen.
        rect.Right = valueIndex > 0 ? PointXPixel(valueIndex - 1) : rect.Left + BarSize() + p;
    }
    rect.Top = PointYPixel(valueIndex);
    rect.Bottom = BarOrigin(valueIndex);
    if (!pen) {
        // Without an outline the fill reaches the pixel the outline would have covered.
        (rect.Bottom >= rect.Top ? rect.Bottom : rect.Top) += 1;
        ++rect.Right;
    }
    return Pen();
}

void TBarSeries::DrawBar(int valueIndex, int barStart, int barEnd) {
    DrawStyledBar(valueIndex, barStart, barEnd);
}

bool TBarSeries::BarContains(int valueIndex, const TPoint& point) {
    TCustomAxisPanel* chart = ParentChart();
    if (!chart) return false;
    TCanvas3D& canvas = *chart->Canvas3D();
    const bool view3D = chart->View3D();
    const int x = PointXPixel(valueIndex);
    const int right = x + BarSize();
    // In 2-D an X outside the bar rejects at once; in 3-D the X test waits until the point is
    // taken back onto the front face.
    if (!view3D && (point.X < x || point.X > right)) return false;
    const int endY = PointYPixel(valueIndex), originY = BarOrigin(valueIndex);
    const int top = std::min(endY, originY), bottom = std::max(endY, originY);
    const int mid = (x + right) / 2;
    auto triangle = [&](int baseY, int apexY) {
        // In 3-D the base corners lie at the front depth and the apex at the middle depth.
        if (!view3D) return PointInTriangle(point, {x, baseY}, {right, baseY}, {mid, apexY});
        return PointInTriangle(point, canvas.ProjectPoint(x, baseY, FrontDepth),
                               canvas.ProjectPoint(right, baseY, FrontDepth),
                               canvas.ProjectPoint(mid, apexY, MidDepth));
    };
    const TBarStyle style = PointBarStyle(valueIndex);
    // A hit on the shown box ends the test whatever the style.
    if (ShownBoxContains(valueIndex, style, point)) return true;
    // The front face of a round bar's box reaches beyond the solid drawn in it (a lying
    // cylinder's lowest line lies at its middle depth): only where it shows takes the click.
    if (view3D && IsRoundStyle(style)) return false;
    // Pyramids and cones have their base at the bar's bottom and apex at its top; the inverted
    // styles turn that round.
    if (style == bsPyramid || style == bsCone) return triangle(bottom, top);
    if (style == bsInvPyramid || style == bsInvCone) return triangle(top, bottom);
    TPoint p = point;
    if (view3D) {
        // Unprojecting onto the front face lets the X and Y tests below compare plain chart
        // coordinates.
        canvas.UnprojectPoint(p.X, p.Y, FrontDepth);
        if (p.X < x || p.X > right) return false;
    }
    if (style == bsEllipse) return PointInEllipseRect(p, TRect{x, top, right, bottom});
    // The remaining styles are rectangles, and X has already been checked, so only Y is tested.
    return p.Y >= top && p.Y <= bottom;
}

void TBarSeries::DrawTickLine(int position, TBarStyle style) {
    TCanvas3D& canvas = *ParentChart()->Canvas3D();
    const TRect& b = BarBounds;
    if (style == bsArrow) {
        // An arrow's line spans the middle half of the bar at the middle depth: a 40-pixel bar
        // gets a line from 10 to 30.
        const int quarter = (b.Right - b.Left) / 4;
        canvas.DrawHorizontalLineAtZ(b.Left + quarter, b.Right - quarter, position, MidDepth);
        return;
    }
    // Other shaped styles get no tick line.
    if (style != bsRectangle && style != bsRectGradient && style != bsBevel) return;
    canvas.DrawHorizontalLineAtZ(b.Left, b.Right, position, FrontDepth);
    if (!ParentChart()->View3D()) return;
    // Round the side of the cube the viewer sees.
    const TPoint rightFront = canvas.ProjectPoint(b.Right, position, FrontDepth);
    const TPoint rightBack = canvas.ProjectPoint(b.Right, position, BackDepth);
    const TPoint leftFront = canvas.ProjectPoint(b.Left, position, FrontDepth);
    const TPoint leftBack = canvas.ProjectPoint(b.Left, position, BackDepth);
    // At most one side edge is drawn: the right when its back corner projects further right than
    // its front, otherwise the left when its back projects further left.
    if (rightBack.X > rightFront.X)
        canvas.DrawDepthLine(b.Right, position, FrontDepth, BackDepth);
    else if (leftBack.X < leftFront.X)
        canvas.DrawDepthLine(b.Left, position, FrontDepth, BackDepth);
}

int TBarSeries::MarkExtent(int valueIndex) { return MarkBoxReach(valueIndex, true); }

void TBarSeries::DrawMark(int valueIndex, const std::string& text, TSeriesMarkPosition& position) {
    const int half = BarSize() / 2;
    // Half the bar size centres the box and both arrow ends on the bar.
    position.LeftTop.X += half;
    position.ArrowFrom.X += half;
    position.ArrowTo.X += half;
    const int length = Marks()->Callout()->Length();
    const int distance = Marks()->Callout()->Distance();
    // Beyond the bar's end: above a bar rising from its origin, below one hanging from it.
    if (MarkSide(valueIndex) < 0) {
        // Length 10 and distance 4 move a rising bar's box and arrow tip 14 pixels up and the
        // arrow start 4; a hanging bar's box moves down by its own height as well.
        position.LeftTop.Y -= length + distance;
        position.ArrowTo.Y -= length + distance;
        position.ArrowFrom.Y -= distance;
    } else {
        position.LeftTop.Y += length + distance + position.Height;
        position.ArrowTo.Y += length + distance;
        position.ArrowFrom.Y += distance;
    }
    if (AutoMarkPosition())
        Marks()->AntiOverlap(FirstInView, valueIndex, position, TSeriesMarks::TMarkRoom::Plot);
    TCustomBarSeries::DrawMark(valueIndex, text, position);
}

bool TBarSeries::HasZOrderSiblings() const {
    return MultiBar() != mbSideAll && TCustomBarSeries::HasZOrderSiblings();
}
