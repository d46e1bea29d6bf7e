/*
 * Draws each point of the legend palette tool's series as a band. BandRect finds the band's
 * rectangle from this point's pixel and the previous point's, DrawValue fills it flat or with a
 * gradient, and DrawEdges draws its lines with the series pen. The tool gives the orientation and
 * smoothing; without a tool the series draws vertically and flat.
 */
#include "chart/tools/legend/PaletteSeries.h"

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/tools/legend/LegendPaletteTool.h"

TPaletteSeries::TPaletteSeries(TComponent* owner) : TChartSeries(owner) {
    // Bands reach across the chart whatever the axis range; points stay in the order added, which
    // is the palette's order.
    ClipsToAxisRange = false;
    XValues().SetOrder(loNone);
}

TRect TPaletteSeries::BandRect(int valueIndex) const {
    const TCustomAxisPanel& chart = *ParentChart();
    const TChartAxis& horiz = *ResolvedHorizAxis();
    const TChartAxis& vert = *ResolvedVertAxis();
    const bool last = valueIndex == Count() - 1;
    TRect r;
    if (!FTool || FTool->Vertical()) {
        r.Left = horiz.StartPos();
        // The band starts past the left axis line unless the axis is on the right only.
        if (VertAxis() != aRightAxis) r.Left += chart.LeftAxis()->Axis()->Width();
        r.Right = horiz.EndPos();
        r.Top = PointYPixel(valueIndex);
        if (last && !vert.Inverted()) ++r.Top;
        // Example: with values 10, 20 and 30, band 1 runs from the pixel of 10 to that of 20, and
        // band 0 from the axis end to the pixel of 10.
        if (valueIndex > 0)
            r.Bottom = PointYPixel(valueIndex - 1);
        else
            r.Bottom = vert.Inverted() ? vert.StartPos() : vert.EndPos();
        if (valueIndex == 1 && vert.Inverted()) ++r.Bottom;
    } else {
        r.Top = vert.StartPos();
        if (HorizAxis() != aBottomAxis) r.Top += chart.BottomAxis()->Axis()->Width();
        r.Bottom = vert.EndPos();
        r.Left = PointXPixel(valueIndex);
        if (valueIndex > 0)
            r.Right = PointXPixel(valueIndex - 1);
        else
            r.Right = horiz.Inverted() ? horiz.EndPos() : horiz.StartPos();
    }
    return r;
}

void TPaletteSeries::DrawValue(int valueIndex) {
    TCanvas3D& canvas = *ParentChart()->Canvas3D();
    const TRect band = BandRect(valueIndex);
    const TColor color = ValueColor(valueIndex);
    canvas.Pen()->SetStyle(psClear);
    canvas.UseBrushColored(Brush(), color);
    if (FTool && FTool->Smooth()) {
        // A gradient of its own for the drawing only: from the colour below to this one.
        TTeeGradient gradient;
        gradient.SetVisible(true);
        // A horizontal bar runs the gradient along X.
        if (!FTool->Vertical()) gradient.SetDirection(gdRightLeft);
        // The first band has no colour before it, so it comes out flat in its own colour.
        gradient.SetStartColor(valueIndex > 0 ? ValueColor(valueIndex - 1) : color);
        gradient.SetEndColor(color);
        gradient.DrawInRect(canvas, band);
    } else {
        canvas.FillRectangle(band);
    }
    // Edges are drawn only with a visible pen.
    if (Pen()->Visible()) DrawEdges(valueIndex, band);
}

void TPaletteSeries::DrawEdges(int valueIndex, const TRect& band) {
    TCanvas3D& canvas = *ParentChart()->Canvas3D();
    canvas.UsePen(Pen());
    if (!FTool || FTool->Vertical()) {
        // Each band draws the line at its own top; band 1 also draws the line at its bottom.
        canvas.DrawHorizontalLine(band.Left, band.Right, band.Top);
        if (valueIndex == 1) canvas.DrawHorizontalLine(band.Left, band.Right, band.Bottom);
        // The side line goes opposite the axis: on the right for a left axis and on the left for a
        // right one; with both axes there is none.
        if (VertAxis() == aLeftAxis)
            canvas.DrawVerticalLine(band.Right, band.Top, band.Bottom);
        else if (VertAxis() == aRightAxis)
            canvas.DrawVerticalLine(band.Left, band.Top, band.Bottom);
    } else {
        canvas.DrawVerticalLine(band.Right, band.Top, band.Bottom);
        if (valueIndex == 1) canvas.DrawVerticalLine(band.Left, band.Top, band.Bottom);
        if (HorizAxis() == aTopAxis)
            canvas.DrawHorizontalLine(band.Left, band.Right, band.Top);
        else if (HorizAxis() == aBottomAxis)
            canvas.DrawHorizontalLine(band.Left, band.Right, band.Bottom);
    }
}
