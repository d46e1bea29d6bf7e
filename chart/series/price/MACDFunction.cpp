/*
 * Computes the MACD of a source into the parent series and keeps two series of its own in step
 * with it. ComputeFromSources runs MacdLine over the source values with the fast (Period2) and
 * slow (Period) periods and adds the results to the parent. It then relinks the signal line, whose
 * exponential-average function reads the parent, and rebuilds the histogram as MACD minus signal,
 * point by point. Notification nulls the three owned pointers when the chart removes them, so each
 * method checks them before use.
 */
#include "chart/series/price/MACDFunction.h"

#include <algorithm>
#include <cmath>

#include "chart/engine/standard/FastLineSeries.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/series/price/AverageSpreadKernels.h"
#include "chart/series/price/InternalSeries.h"
#include "chart/series/price/MovingAverageFunctions.h"
#include "chart/series/price/VolumeSeries.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"

// The slow period and its default start at 26. The histogram's origin is fixed at 0, so its bars
// rise above or fall below zero. The signal line gets an exponential average of period 9 owned by
// this function.
TMACDFunction::TMACDFunction(TComponent* owner) : TTeeMovingFunction(owner) {
    SetPeriodQuietly(26);
    FDefaultPeriod = 26;
    FHistogram = MakeInternalSeries<TVolumeSeries>(this, clRed);
    FHistogram->SetUseYOrigin(true);
    FHistogram->SetYOrigin(0);
    FSignal = MakeInternalSeries<TFastLineSeries>(this, clGreen);
    FSignalAverage = new TExpMovAveFunction(this);
    FSignalAverage->SetPeriodQuietly(9);
    FSignal->SetFunction(FSignalAverage);
}

TMACDFunction::~TMACDFunction() = default;

void TMACDFunction::Publish(TPublisher<TMACDFunction>& p) {
    using F = TMACDFunction;
    // The defaults 12 and 9 match FFastPeriod's initial value and the period the constructor gives
    // the signal average.
    p.Float("Period2", &F::Period2, &F::SetPeriod2).Default(12.0);
    p.Integer("Period3", &F::Period3, &F::SetPeriod3).Default(9);
    p.Object("HistogramPen", &F::HistogramPen, &F::SetHistogramPen);
    p.Object("MACDExpPen", &F::MACDExpPen, &F::SetMACDExpPen);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "HistogramPen", "Color", clRed);
    NestedDefault(p, "MACDExpPen", "Color", clGreen);
}

void TMACDFunction::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove) {
        // On removal each matching pointer is set to nullptr, so later calls find nullptr rather
        // than a freed object.
        if (component == FHistogram) FHistogram = nullptr;
        if (component == FSignal) FSignal = nullptr;
        if (component == FSignalAverage) FSignalAverage = nullptr;
    }
    TTeeMovingFunction::Notification(component, operation);
}

void TMACDFunction::SetPeriod2(double value) {
    // NaN and the infinities are no period, as for every function's Period.
    if (std::isnan(value) || std::isinf(value)) throw ChartException(TxtFunctionPeriodShouldBe0);
    if (value == FFastPeriod) return;
    // Any value below 1, negatives included, is stored as 1: 0.5 becomes 1.0. The equality test
    // above compares the unclamped value.
    FFastPeriod = std::max(1.0, value);
    Recalculate();
}

int TMACDFunction::Period3() const {
    // Rounded to the nearest integer; 0 once the signal average is gone.
    return FSignalAverage ? int(std::nearbyint(FSignalAverage->Period())) : 0;
}

// The histogram reads the signal line, so the whole function recomputes with it.
void TMACDFunction::SetPeriod3(int value) {
    if (!FSignalAverage || value == Period3()) return;
    FSignalAverage->SetPeriod(value);
    Recalculate();
}

TChartPen* TMACDFunction::MACDPen() const {
    // The MACD line is the parent series itself, so its pen is the parent's.
    return ParentSeries() ? ParentSeries()->Pen() : nullptr;
}
void TMACDFunction::SetMACDPen(const TChartPen* value) {
    if (ParentSeries()) ParentSeries()->SetPen(value);
}
TChartPen* TMACDFunction::MACDExpPen() const { return FSignal ? FSignal->Pen() : nullptr; }
void TMACDFunction::SetMACDExpPen(const TChartPen* value) {
    if (FSignal) FSignal->SetPen(value);
}
TChartPen* TMACDFunction::HistogramPen() const { return FHistogram ? FHistogram->Pen() : nullptr; }
void TMACDFunction::SetHistogramPen(const TChartPen* value) {
    if (FHistogram) FHistogram->SetPen(value);
}

// The histogram is filled only while shown, so shown again it is filled anew.
void TMACDFunction::ParentActiveChanged() {
    TChartSeries* parent = ParentSeries();
    // This is judged before FollowParentActive runs, from the histogram as it stood: refill only
    // when the parent is active and the histogram was not.
    const bool refill = parent && parent->Active() && FHistogram && !FHistogram->Active();
    FollowParentActive(parent, {FSignal, FHistogram});
    if (!refill) return;
    FollowParentSeries(*FHistogram, *parent);
    FillHistogram(*parent);
}

void TMACDFunction::SeriesCleared() {
    if (FSignal) FSignal->Clear();
    if (FHistogram) FHistogram->Clear();
}

void TMACDFunction::ComputeFromSources(TChartSeries* source) {
    TChartSeries* parent = ParentSeries();
    if (Updating() || !source || !parent) return;
    parent->Clear();
    const int n = source->Count();
    FOut.resize(size_t(n));
    const int count =
        MacdLine(SourceValueList(*source).Data(), n, FFastPeriod, Period(), FOut.data());
    const TChartValueList& x = source->XValues();
    for (int i = 0; i < count; ++i) parent->AddXYPoint(x[i], FOut[size_t(i)]);
    // A parent left white is drawn blue.
    if (parent->SeriesColor() == clWhite) parent->SetSeriesColor(clBlue);
    if (FSignal) {
        FollowParentSeries(*FSignal, *parent);
        // Linked anew, the signal line recomputes its average from the MACD line.
        FSignal->SetDataSource(nullptr);
        FSignal->SetDataSource(parent);
    }
    if (!FHistogram) return;
    FollowParentSeries(*FHistogram, *parent);
    if (FHistogram->Active()) FillHistogram(*parent);
}

void TMACDFunction::FillHistogram(TChartSeries& parent) {
    TSeriesUpdate update(*FHistogram);
    FHistogram->Clear();
    if (!FSignal) return;
    // Points pair by index up to the shorter of the two series, with X taken from the signal. A
    // MACD of 1.5 over a signal of 1.0 gives a bar of 0.5.
    const int count = std::min(FSignal->Count(), parent.Count());
    const TChartValueList& macd = parent.YValues();
    const TChartValueList& signal = FSignal->YValues();
    for (int i = 0; i < count; ++i)
        FHistogram->AddXYPoint(FSignal->XValues()[i], macd[i] - signal[i]);
}
