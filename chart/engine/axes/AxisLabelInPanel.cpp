// A label at the very end of an axis is centred on the axis' end, and the chart leaves room
// beside its rectangle only for the margins: a long label there (a date) would stick out of the
// panel by part of its half. The chart rectangle stays where the margins and the axes' bands put
// it (the series, the hit tests and every other label rely on it); the label alone is pulled in
// along the axis, by what it sticks out, so that it is read whole (a label at a slant hangs from
// its pixel to one side: by what its turned box sticks out; a raised exponent by what it rises
// above the text). Its tick stays at its value.
// Pulled in, it may reach its neighbour: of the two, the one written second is left out, as the
// walks of text labels leave out a label that would cover the last one.
#include <cmath>
#include <numbers>

#include "chart/engine/axes/AxisItems.h"
#include "chart/engine/axes/AxisLabelFormat.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/foundation/Canvas3D.h"

bool TChartAxis::PlaceLabelInPanel(TCanvas3D& c, int& pixel, const std::string& text, int angle,
                                   int row) {
    if (!FHost) return true;
    int lines = 0;
    const int width = MultiLineTextWidth(c, text, lines);
    const int height = c.MeasureLineHeight() * lines;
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
    // How far the label reaches before and after its pixel along the axis, and half the
    // stretch of the axis a neighbour keeps clear of.
    int before = 0, after = 0, half = 0;
    if (angle % 90 == 0) {
        // Level or upright, it is centred on its pixel. Half rounded up on either side: a
        // centred text starts half its width (rounded down) before its point.
        const bool across = FHorizontal ? angle % 180 != 0 : angle % 180 == 0;
        half = ((across ? height : width) + 1) / 2;
        before = after = half;
        // A level label's raised exponent stands above its first line on the screen: a label
        // at the top end of a vertical axis leaves it room below the panel's top, as the text.
        if (!FHorizontal && angle == 0 && FLabels.LabelsExponent) {
            before +=
                RaisedExponentRise(c, std::string_view(text).substr(0, text.find('\r')), false);
        }
    } else {
        // At a slant it hangs from its pixel as the text routine writes it. Its neighbours,
        // at the same slant, are parallel to it: they meet where their lines do, a line's
        // height over the slant's share across the axis apart.
        const TRect box = FHorizontal ? AxisTextBounds(c, pixel, FLabelsPosition, 0, text, angle)
                                      : AxisTextBounds(c, FLabelsPosition, pixel, 0, text, angle);
        // Its corners are rounded to the nearest pixel, the glyphs turned cover the pixel
        // they reach into: one more on either side.
        before = shown - (FHorizontal ? box.Left : box.Top) + 1;
        after = (FHorizontal ? box.Right : box.Bottom) - shown + 1;
        const double radians = angle * std::numbers::pi / 180;
        const double share = std::abs(FHorizontal ? std::sin(radians) : std::cos(radians));
        half = int(std::ceil(height / share / 2));
    }
    int pull = 0;
    if (high - low >= before + after) {  // else no place holds it whole
        if (shown - before < low)
            pull = low - (shown - before);
        else if (shown + after > high)
            pull = high - (shown + after);
    }
    // The steps of a logarithmic axis' labels shrink towards one end, and its walks (over many
    // powers, or fractions of one) cannot space them all: there, too, a label that would meet
    // one already written in its row is left out (alternate rows hold only neighbours apart
    // across the axis, not the labels two steps on). The user's own labels are all written.
    const bool keepApart = FLogarithmic && FItems->Auto();
    const TLabelSpan span{shown + pull - half, shown + pull + half, pull != 0, row};
    for (const TLabelSpan& other : FLabelSpans)
        if (((keepApart && span.Row == other.Row) || span.Pulled || other.Pulled) &&
            span.Low < other.High && other.Low < span.High)
            return false;
    FLabelSpans.push_back(span);
    pixel += pull;
    return true;
}
