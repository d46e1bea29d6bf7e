/*
 * Keeps a second value list, the lows, beside the inherited Y list that serves as the highs, and
 * widens the Y range over both lists. AddHighLow stages the low in the low list and then lets the
 * inherited append add the point with its high, so the two lists stay index for index.
 */
#include "chart/series/xy/BaseHighLowSeries.h"

#include <algorithm>

#include "chart/engine/series/SampleRandom.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/RtlMath.h"

TBaseHighLowSeries::TBaseHighLowSeries(TComponent* owner) : TChartSeries(owner) {
    YValues().SetName(TxtExtHigh);
    FLow = new TChartValueList(this, TxtExtLow);
}
TBaseHighLowSeries::~TBaseHighLowSeries() = default;

int TBaseHighLowSeries::AddHighLow(double x, double high, double low, const std::string& label,
                                   TColor color) {
    // Set before the append, so the new point's low is in place when AddXYPoint adds the point.
    FLow->TempValue = low;
    return AddXYPoint(x, high, label, color);
}

double TBaseHighLowSeries::GetMaxYValue() {
    const double highs = TChartSeries::GetMaxYValue();
    // With no points only the inherited value counts, so an empty low list never enters the range.
    return Count() > 0 ? std::max(highs, FLow->Maximum()) : highs;
}

double TBaseHighLowSeries::GetMinYValue() {
    const double highs = TChartSeries::GetMinYValue();
    return Count() > 0 ? std::min(highs, FLow->Minimum()) : highs;
}

bool TBaseHighLowSeries::CanCopyFrom(const TChartSeries& source) const {
    return Is<TBaseHighLowSeries>(&source);
}

// A walk: each high near the last, each low a little below its high.
void TBaseHighLowSeries::AddRandomValues(int numValues, bool /*onlyMandatory*/) {
    const TSampleValueBounds b = SampleValueBounds(numValues);
    const double s = b.SpreadY;
    double x = b.FirstX;
    double v = RandomBelow(RoundToInt(s));
    for (int i = 0; i < numValues; ++i) {
        // Each high moves by a random step around zero: with s = 100 it is RandomBelow(20) - 10.
        v = v + RandomBelow(RoundToInt(s / 5)) - s / 10;
        AddHighLow(x, v, v - RandomBelow(RoundToInt(s / 5)));
        x += b.StepX;
    }
}

void TBaseHighLowSeries::Publish(TPublisher<TBaseHighLowSeries>& p) {
    using S = TBaseHighLowSeries;
    p.Object(
        "HighValues", [](const S& s) { return const_cast<TChartValueList*>(&s.YValues()); },
        [](S& s, const TChartValueList* v) { s.SetHighValues(v); });
    p.Object(
        "LowValues", [](const S& s) { return const_cast<TChartValueList*>(s.FLow); },
        [](S& s, const TChartValueList* v) { s.SetLowValues(v); });
}
