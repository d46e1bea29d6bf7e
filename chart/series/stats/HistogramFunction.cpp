/*
 * Turns one source series into a histogram. Each setter goes through Change, which recalculates
 * only on a real change. ComputeFromSources takes the source's mandatory values, leaving out nulls
 * unless IncludeNulls is set, and passes them with the value list's minimum and maximum to
 * HistogramBins. It then refills the parent series with one point per bin. Publish exposes the
 * four options with defaults equal to the header's field initialisers.
 */
#include "chart/series/stats/HistogramFunction.h"

#include <algorithm>

#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/ChartValueList.h"
#include "chart/series/kernels/Histogram.h"
#include "platform/classes/Publisher.h"

// These are the streamed names of TDataStyle, listed in the same order as its enumerators. The
// function-local static is built once, on the first call.
const TEnumInfo& HistogramDataStyleNames() {
    static const TEnumInfo names{"hdsTruncate", "hdsRound"};
    return names;
}

// The period is set to one point, both as the current and as the default period. SingleSource is
// set because ComputeFromSources reads only one series.
THistogramFunction::THistogramFunction(TComponent* owner) : TTeeFunction(owner) {
    SetPeriodQuietly(1);
    FDefaultPeriod = 1;
    SingleSource = true;
}

THistogramFunction::~THistogramFunction() = default;

void THistogramFunction::Publish(TPublisher<THistogramFunction>& p) {
    using F = THistogramFunction;
    p.Boolean("Cumulative", &F::Cumulative, &F::SetCumulative).Default(false);
    p.Integer("NumBins", &F::NumBins, &F::SetNumBins).Default(20);
    p.Boolean("IncludeNulls", &F::IncludeNulls, &F::SetIncludeNulls).Default(true);
    p.Enumeration("DataStyle", HistogramDataStyleNames(), &F::DataStyle, &F::SetDataStyle)
        .Default(hdsTruncate);
}

// All four setters share this, so assigning the value an option already has does not rebuild the
// series.
template <class T>
void THistogramFunction::Change(T& field, T value) {
    if (value == field) return;
    field = value;
    Recalculate();
}

void THistogramFunction::SetCumulative(bool value) { Change(FCumulative, value); }
// Held to at most MaxHistogramBins as well as at least 1: a count read from a file of 2e9 would
// make the series allocate and draw that many points.
void THistogramFunction::SetNumBins(int value) {
    Change(FNumBins, std::clamp(value, 1, MaxHistogramBins));
}
void THistogramFunction::SetIncludeNulls(bool value) { Change(FIncludeNulls, value); }
void THistogramFunction::SetDataStyle(TDataStyle value) { Change(FDataStyle, value); }

void THistogramFunction::ComputeFromSources(TChartSeries* source) {
    TChartSeries* parent = ParentSeries();
    // Nothing is done while updating, without a source or parent, or when the source is empty.
    // Because Clear comes after this check, an empty source leaves the parent's old points in
    // place.
    if (Updating() || !source || !parent || source->Count() == 0) return;
    parent->Clear();
    TChartValueList& values = source->MandatoryValueList();
    FValues.clear();
    for (int i = 0; i < source->Count(); ++i)
        if (FIncludeNulls || !source->IsNullValue(i)) FValues.push_back(values[i]);
    // The range comes from the whole value list, taken before nulls are left out. The published
    // style is mapped to the kernel's own truncate or round flag.
    HistogramBins(FValues, values.Minimum(), values.Maximum(), FNumBins,
                  FDataStyle == hdsRound ? hbRound : hbTruncate, FCumulative, FCentres, FCounts);
    for (size_t i = 0; i < FCentres.size(); ++i) {
        // The bin centre always goes on the category axis. It is X when Y is mandatory; otherwise,
        // as in the horizontal histogram, the count becomes X and the centre becomes Y.
        if (parent->YMandatory())
            parent->AddXYPoint(FCentres[i], FCounts[i]);
        else
            parent->AddXYPoint(FCounts[i], FCentres[i]);
    }
}
