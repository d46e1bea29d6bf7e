/*
 * Draws each point as a vertical line from its high to its low in the point's colour, with the
 * high and low markers at its ends in the series colour. It finds the point under the mouse by
 * trying the base's hit test first, then the markers and the line. The two markers are owned by
 * the series and follow it: they receive its parent chart, are copied in Assign and published as
 * nested objects. They widen the axis margins when they ask for it.
 */
#include "chart/series/xy/HighLowLineSeries.h"

#include <algorithm>
#include <cstdlib>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ProjectedHitTest.h"
#include "platform/classes/Publisher.h"

THighLowLineSeries::THighLowLineSeries(TComponent* owner)
    : TBaseHighLowSeries(owner),
      FHighPointer(std::make_unique<TSeriesPointer>(this)),
      FLowPointer(std::make_unique<TSeriesPointer>(this)) {}
THighLowLineSeries::~THighLowLineSeries() = default;

void THighLowLineSeries::DrawValue(int valueIndex) {
    // A null point draws neither its line nor its markers.
    if (IsNullValue(valueIndex)) return;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const int x = XValueToPixel(XValues()[valueIndex]);
    const int high = YValueToPixel(HighValues()[valueIndex]);
    const int low = YValueToPixel(LowValues()[valueIndex]);
    canvas.UsePenWithColor(Pen(), ValueColor(valueIndex));
    // In 3-D the line lies at the front depth, the same depth the hit test below projects it from.
    if (FParentChart->View3D())
        canvas.DrawVerticalLineAtZ(x, high, low, FrontDepth);
    else
        canvas.DrawVerticalLine(x, high, low);
    for (auto [pointer, y] :
         {std::pair{FHighPointer.get(), high}, std::pair{FLowPointer.get(), low}}) {
        if (!pointer->Visible()) continue;
        pointer->PrepareCanvas(canvas, SeriesColor());
        pointer->DrawAt(x, y);
    }
}

int THighLowLineSeries::ValueIndexAt(int x, int y) {
    const int found = TBaseHighLowSeries::ValueIndexAt(x, y);
    // The base's answer wins. Without a drawn range (FirstInView below 0) or a chart there is
    // nothing more to test.
    if (found != -1 || FirstInView < 0 || !FParentChart) return found;
    // The line and the markers are compared where they show: in a 3-D view they are projected
    // from the depths they are drawn at (the line at the front, a 3-D marker through the depth).
    TProjectedHitTest shown(*FParentChart->Canvas3D(), FParentChart->View3D(), TPoint{x, y});
    auto markerHit = [&](const TSeriesPointer& p, int px, int py) {
        // A hidden marker, or one whose style is psNothing, cannot be hit.
        if (!p.Visible() || p.Style() == psNothing) return false;
        const int h = p.HorizSize(), v = p.VertSize();
        // In 2-D the test is a box reaching h and v either side of the marker's centre, open at
        // its edges: a marker with HorizSize 4 at x 100 is hit for mouse x 97 to 103.
        if (!FParentChart->View3D()) return std::abs(px - x) < h && std::abs(py - y) < v;
        return shown.Cuboid(TRect{px - h, py - v, px + h, py + v}, FrontDepth,
                            p.Draw3D() ? BackDepth : FrontDepth);
    };
    // Only the drawn range is searched, and never past Count(), even if LastInView lies beyond the
    // values.
    for (int i = FirstInView; i <= LastInView && i < Count(); ++i) {
        if (IsNullValue(i)) continue;
        const int px = XValueToPixel(XValues()[i]);
        const int high = YValueToPixel(HighValues()[i]);
        const int low = YValueToPixel(LowValues()[i]);
        // The markers are tried before the line, and the first point in order that is hit is
        // returned.
        if (markerHit(*FHighPointer, px, high) || markerHit(*FLowPointer, px, low) ||
            shown.Line(px, high, px, low, FrontDepth))
            return i;
    }
    return -1;
}

void THighLowLineSeries::HorizontalMarginsNeeded(int& left, int& right) {
    TBaseHighLowSeries::HorizontalMarginsNeeded(left, right);
    // The horizontal room is the pen's width, or the larger HorizSize of a visible marker that
    // inflates margins. For example, pen width 1 and a high marker of size 4 give 4 on both sides,
    // unless the base already asked for more.
    int m = Pen()->Visible() ? Pen()->Width() : 0;
    for (const TSeriesPointer* p : {FHighPointer.get(), FLowPointer.get()})
        if (p->Visible() && p->InflateMargins()) m = std::max(m, p->HorizSize());
    left = std::max(left, m);
    right = std::max(right, m);
}

void THighLowLineSeries::VerticalMarginsNeeded(int& top, int& bottom) {
    TBaseHighLowSeries::VerticalMarginsNeeded(top, bottom);
    // Each marker's room at the end of its values: the high markers' at the bottom of an
    // inverted axis.
    const TValueEndMargins ends = VerticalValueEnds(top, bottom);
    if (FHighPointer->Visible() && FHighPointer->InflateMargins())
        ends.AtHighest = std::max(ends.AtHighest, FHighPointer->VertSize());
    if (FLowPointer->Visible() && FLowPointer->InflateMargins())
        ends.AtLowest = std::max(ends.AtLowest, FLowPointer->VertSize());
}

void THighLowLineSeries::SetParentChart(TCustomAxisPanel* value) {
    // The markers get the same chart as the series, after the base has taken it.
    TBaseHighLowSeries::SetParentChart(value);
    FHighPointer->SetParentChart(value);
    FLowPointer->SetParentChart(value);
}

void THighLowLineSeries::PrepareForGallery(bool enabled) {
    TBaseHighLowSeries::PrepareForGallery(enabled);
    // Gallery thumbnails get markers of size 2 at both ends.
    FHighPointer->SetSize(2);
    FLowPointer->SetSize(2);
}

void THighLowLineSeries::Assign(const TPersistent* source) {
    // Markers are copied only from another high-low line series; any source still goes to the base
    // for the rest.
    if (auto* other = dynamic_cast<const THighLowLineSeries*>(source)) {
        FHighPointer->Assign(other->FHighPointer.get());
        FLowPointer->Assign(other->FLowPointer.get());
    }
    TBaseHighLowSeries::Assign(source);
}

void THighLowLineSeries::Publish(TPublisher<THighLowLineSeries>& p) {
    using S = THighLowLineSeries;
    p.Object("HighPointer", &S::HighPointer, &S::SetHighPointer);
    p.Object("LowPointer", &S::LowPointer, &S::SetLowPointer);
}
