/*
 * Draws bars that lie on their side: each bar runs along the horizontal axis from its origin to
 * its value, at the point's pixel on the vertical axis, with the y values kept ascending.
 * CalcBarRect gives the rectangle a bar fills, BarContains tests a click against the bar's style,
 * DrawTickLine draws a line across the bar's box, and DrawMark puts a mark on its callout beyond
 * the bar's end. The published CustomBarHeight reads and writes the inherited custom bar width,
 * which sets how thick the bars are.
 */
#include "chart/engine/standard/HorizBarSeries.h"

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

THorizBarSeries::THorizBarSeries(TComponent* owner) : TCustomBarSeries(owner) {
    MakeXMandatory();
    XValues().SetOrder(loNone);
    // The y values, which place the bars, are kept in ascending order.
    YValues().SetOrder(loAscending);
    Gradient()->SetDirection(gdLeftRight);
    XValues().SetName(TxtBar2);
}

THorizBarSeries::~THorizBarSeries() = default;

void THorizBarSeries::Publish(TPublisher<THorizBarSeries>& p) {
    // CustomBarHeight is stored through the custom bar width's getter and setter.
    p.Integer("CustomBarHeight", &THorizBarSeries::CustomBarWidth,
              &THorizBarSeries::SetCustomBarWidth)
        .Default(0);
}

const TChartPen* THorizBarSeries::CalcBarRect(int valueIndex, TRect& rect) {
    const bool pen = Pen()->Visible();
    const int p = pen ? Pen()->Width() : 0;
    rect.Top = PointYPixel(valueIndex);
    if (BarWidthPercent() != 100 || CustomBarWidth() != 0 || MultiBar() == mbSelfStack) {
        // With a percent other than 100, a custom width or self-stacking, the bar is BarSize
        // pixels thick: Top 100 and BarSize 20 give Bottom 119.
        rect.Bottom = rect.Top + BarSize() - 1;
    } else if (!ResolvedVertAxis()->Inverted()) {
        // At 100 percent the bars touch; the next point lies higher up on screen.
        rect.Bottom = valueIndex > 0 ? PointYPixel(valueIndex - 1) : rect.Top + BarSize() - p;
    } else {
        // On an inverted axis the bars touch the next point instead; the last point falls back to
        // BarSize less the pen width.
        rect.Bottom =
            valueIndex < Count() - 1 ? PointYPixel(valueIndex + 1) : rect.Top + BarSize() - p;
    }
    // Left is the origin and Right the value's end, so Right is below Left for a bar that reaches
    // left.
    rect.Left = BarOrigin(valueIndex);
    rect.Right = PointXPixel(valueIndex);
    // With no pen, the rectangle grows one pixel at the far end and at the bottom. Origin 200 and
    // end 150 give Left 201 and Right 149.
    if (!pen) {
        if (rect.Right > rect.Left) {
            ++rect.Right;
        } else {
            --rect.Right;
            ++rect.Left;
        }
        ++rect.Bottom;
    }
    return Pen();
}

void THorizBarSeries::DrawBar(int valueIndex, int barStart, int barEnd) {
    DrawStyledBar(valueIndex, barStart, barEnd);
}

bool THorizBarSeries::BarContains(int valueIndex, const TPoint& point) {
    TCustomAxisPanel* chart = ParentChart();
    if (!chart) return false;
    TCanvas3D& canvas = *chart->Canvas3D();
    const bool view3D = chart->View3D();
    const int y = PointYPixel(valueIndex);
    const int bottom = y + BarSize();
    // In a flat view a click outside the bar's height misses at once; in 3-D this test waits until
    // the point is unprojected.
    if (!view3D && (point.Y < y || point.Y > bottom)) return false;
    const int endX = PointXPixel(valueIndex), originX = BarOrigin(valueIndex);
    const int left = std::min(endX, originX), right = std::max(endX, originX);
    const int mid = (y + bottom) / 2;
    auto triangle = [&](int baseX, int apexX) {
        // In 3-D, the base corners are projected at the front depth and the apex at the middle
        // depth.
        if (!view3D) return PointInTriangle(point, {baseX, y}, {baseX, bottom}, {apexX, mid});
        return PointInTriangle(point, canvas.ProjectPoint(baseX, y, FrontDepth),
                               canvas.ProjectPoint(baseX, bottom, FrontDepth),
                               canvas.ProjectPoint(apexX, mid, MidDepth));
    };
    // Lying on their side, the pointed styles point right.
    const TBarStyle style = PointBarStyle(valueIndex);
    if (ShownBoxContains(valueIndex, style, point)) return true;
    // The front face of a round bar's box reaches beyond the solid drawn in it (a lying
    // cylinder's lowest line lies at its middle depth): only where it shows takes the click.
    if (view3D && IsRoundStyle(style)) return false;
    // The base of a pyramid or cone lies at the left and its apex at the right; the inverted
    // styles swap the two.
    if (style == bsPyramid || style == bsCone) return triangle(left, right);
    if (style == bsInvPyramid || style == bsInvCone) return triangle(right, left);
    TPoint p = point;
    if (view3D) {
        // The click is unprojected onto the bar's front face before its height is tested.
        canvas.UnprojectPoint(p.X, p.Y, FrontDepth);
        if (p.Y < y || p.Y > bottom) return false;
    }
    if (style == bsEllipse) return PointInEllipseRect(p, TRect{left, y, right, bottom});
    return p.X >= left && p.X <= right;
}

void THorizBarSeries::DrawTickLine(int position, TBarStyle style) {
    TCanvas3D& canvas = *ParentChart()->Canvas3D();
    const TRect& b = BarBounds;
    if (style == bsArrow) {
        // An arrow's tick spans the middle half of the box: Top 100 and Bottom 140 give 110 to
        // 130.
        const int quarter = (b.Bottom - b.Top) / 4;
        canvas.DrawVerticalLineAtZ(position, b.Top + quarter, b.Bottom - quarter, MidDepth);
        return;
    }
    // Only the flat-faced styles get a tick across them.
    if (style != bsRectangle && style != bsRectGradient && style != bsBevel) return;
    canvas.DrawVerticalLineAtZ(position, b.Top, b.Bottom, FrontDepth);
    if (!ParentChart()->View3D()) return;
    const TPoint topFront = canvas.ProjectPoint(position, b.Top, FrontDepth);
    const TPoint topBack = canvas.ProjectPoint(position, b.Top, BackDepth);
    const TPoint bottomFront = canvas.ProjectPoint(position, b.Bottom, FrontDepth);
    const TPoint bottomBack = canvas.ProjectPoint(position, b.Bottom, BackDepth);
    // The depth line goes along whichever face shows on screen: the top when the back lies above
    // the front, or else the bottom when the back lies below it.
    if (topBack.Y < topFront.Y)
        canvas.DrawDepthLine(position, b.Top, FrontDepth, BackDepth);
    else if (bottomBack.Y > bottomFront.Y)
        canvas.DrawDepthLine(position, b.Bottom, FrontDepth, BackDepth);
}

int THorizBarSeries::MarkExtent(int valueIndex) { return MarkBoxReach(valueIndex, false); }

void THorizBarSeries::DrawMark(int valueIndex, const std::string& text,
                               TSeriesMarkPosition& position) {
    const int length = Marks()->Callout()->Length();
    const int distance = Marks()->Callout()->Distance();
    const int x = PointXPixel(valueIndex);
    // The mark's row is the middle of the bar's thickness.
    const int y = PointYPixel(valueIndex) + BarSize() / 2;
    // Beyond the bar's end: right of a bar reaching right of its origin, else left of it.
    const int side = MarkSide(valueIndex);
    // The arrow starts distance pixels beyond the bar's end and runs length pixels further. x 300,
    // side 1, distance 5 and length 20 give 305 to 325.
    position.ArrowFrom = TPoint{x + side * distance, y};
    position.ArrowTo = TPoint{x + side * (length + distance), y};
    // The box starts at the arrow's end on the right side, or ends there on the left side.
    position.LeftTop.X = side > 0 ? position.ArrowTo.X : position.ArrowTo.X - position.Width;
    position.LeftTop.Y = y - position.Height / 2;
    TCustomBarSeries::DrawMark(valueIndex, text, position);
}
