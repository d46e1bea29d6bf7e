/*
 * Makes a bar series whose bars start at a per-point offset held in a second value list. AddBar3D
 * sets the offset as the list's pending value before adding the point, so both lists grow
 * together. CalcBarRect moves the bar's bottom to the offset's pixel when the bars stand on their
 * origin or are stacked. The offsets also count toward stacking and, outside stacked modes, widen
 * the value axis.
 */
#include "chart/series/variant/Bar3DSeries.h"

#include <algorithm>
#include <cmath>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/RtlMath.h"

TBar3DSeries::TBar3DSeries(TComponent* owner) : TBarSeries(owner) {
    // The offset list is named by TxtExtOffset and made with this series passed as its owner.
    FOffset = new TChartValueList(this, TxtExtOffset);
}
TBar3DSeries::~TBar3DSeries() = default;

int TBar3DSeries::AddBar3D(double x, double y, double offset, const std::string& label,
                           TColor color) {
    // The offset must be set before AddXYPoint, which adds the point with the pending offset; set
    // afterwards, it would belong to the next point.
    FOffset->TempValue = offset;
    return AddXYPoint(x, y, label, color);
}

double TBar3DSeries::StackOrigin(int valueIndex, bool /*all*/) const {
    // Each point's offset is its origin; the second argument is not used.
    return (*FOffset)[valueIndex];
}

double TBar3DSeries::ValueForStacking(int index) {
    // Example: value 30 with offset 10 stacks as 40.
    return TBarSeries::ValueForStacking(index) + (*FOffset)[index];
}

const TChartPen* TBar3DSeries::CalcBarRect(int valueIndex, TRect& rect) {
    const TChartPen* pen = TBarSeries::CalcBarRect(valueIndex, rect);
    const bool stacked =
        MultiBar() == mbStacked || MultiBar() == mbStacked100 || MultiBar() == mbSelfStack;
    if (UseYOrigin() || stacked) {
        // The base is the offset's pixel, reaching one pixel further without an outline as
        // the bar's own base does.
        int base = ValueAxis()->PixelOfValue(StackOrigin(valueIndex, false));
        // Without an outline, a base at or below the top (a larger pixel) is moved down one pixel,
        // so the bar covers the pixel the pen would have drawn.
        if (!Pen()->Visible() && base >= rect.Top) ++base;
        rect.Bottom = base;
    }
    return pen;
}

double TBar3DSeries::GetMaxYValue() {
    double result = TBarSeries::GetMaxYValue();
    // Example: values up to 50 with an offset of 70 make the maximum 70. An empty series keeps the
    // base result.
    if (OffsetsWidenAxis() && Count() > 0) result = std::max(result, FOffset->Maximum());
    return result;
}

// A floating bar reaches from its offset to its value: the axis reaches down to the lowest
// offset as it reaches up to the highest.
double TBar3DSeries::GetMinYValue() {
    double result = TBarSeries::GetMinYValue();
    if (OffsetsWidenAxis() && Count() > 0) result = std::min(result, FOffset->Minimum());
    return result;
}

void TBar3DSeries::AddRandomValues(int numValues, bool /*onlyMandatory*/) {
    const TSampleValueBounds b = SampleValueBounds(numValues);
    double x = b.FirstX;
    for (int i = 0; i < numValues; ++i) {
        // The value is a random integer below the rounded spread, and the bar is raised by 10
        // above it.
        const int v = RandomBelow(RoundToInt(b.SpreadY));
        // The offset is the spread divided by a random 1 to 5, so it lies between a fifth of the
        // spread and the whole spread.
        const double offset = std::fabs(b.SpreadY / (1 + RandomBelow(5)));
        AddBar3D(x, std::abs(v) + 10, offset);
        x += b.StepX;
    }
}

void TBar3DSeries::Publish(TPublisher<TBar3DSeries>& p) {
    using S = TBar3DSeries;
    p.Object(
        "OffsetValues", [](const S& s) { return const_cast<TChartValueList*>(s.FOffset); },
        [](S& s, const TChartValueList* v) { s.SetOffsetValues(v); });
}
