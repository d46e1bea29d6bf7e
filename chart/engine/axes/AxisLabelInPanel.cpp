// A label at the very end of an axis is centred on the axis' end, and the chart leaves room
// beside its rectangle only for the margins: a long label there (a date) would stick out of the
// panel by part of its half. The chart rectangle stays where the margins and the axes' bands put
// it (the series, the hit tests and every other label rely on it); the label alone is pulled in
// along the axis, by what it sticks out, so that it is read whole. Its tick stays at its value.
// Pulled in, it may reach its neighbour: of the two, the one written second is left out, as the
// walks of text labels leave out a label that would cover the last one.
#include "chart/engine/axes/AxisLabelFormat.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/foundation/Canvas3D.h"

bool TChartAxis::PlaceLabelInPanel(TCanvas3D& c, int& pixel, const std::string& text, int angle) {
    // Only a label written level or upright is centred on its pixel along the axis.
    if (!FHost || angle % 90 != 0) return true;
    int lines = 0;
    const int width = MultiLineTextWidth(c, text, lines);
    const bool across = FHorizontal ? angle % 180 != 0 : angle % 180 == 0;
    const int extent = across ? c.MeasureLineHeight() * lines : width;
    // The panel's edges along the axis, and the pixel as shown: in 3-D a label is written
    // where its point projects.
    const TRect panel = FHost->AxisPanelRect();
    const int low = FHorizontal ? panel.Left : panel.Top;
    const int high = FHorizontal ? panel.Right : panel.Bottom;
    int shown = pixel;
    if (FHost->AxisView3D()) {
        const TPoint p = FHorizontal ? c.ProjectPoint(pixel, FLabelsPosition, FZPixel)
                                     : c.ProjectPoint(FLabelsPosition, pixel, FZPixel);
        shown = FHorizontal ? p.X : p.Y;
    }
    // Half rounded up on either side: a centred text starts half its width (rounded down) before
    // its point.
    const int half = (extent + 1) / 2;
    int pull = 0;
    if (high - low >= 2 * half) {  // else no place holds it whole
        if (shown - half < low)
            pull = low - (shown - half);
        else if (shown + half > high)
            pull = high - (shown + half);
    }
    const TLabelSpan span{shown + pull - half, shown + pull + half, pull != 0};
    for (const TLabelSpan& other : FLabelSpans)
        if ((span.Pulled || other.Pulled) && span.Low < other.High && other.Low < span.High)
            return false;
    FLabelSpans.push_back(span);
    pixel += pull;
    return true;
}
