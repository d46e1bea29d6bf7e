#include "chart/series/price/BollingerFunction.h"

#include "chart/engine/standard/FastLineSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/series/price/BollingerKernel.h"
#include "chart/series/price/InternalSeries.h"
#include "platform/classes/NewObjectPlace.h"
#include "platform/classes/Publisher.h"

TBollingerFunction::TBollingerFunction(TComponent* owner) : TTeeFunction(owner) {
    SingleSource = true;
    SetPeriodQuietly(10);
    FDefaultPeriod = 10;
    FLow = MakeInternalSeries<TFastLineSeries>(this, clDefault);
    // The pen a user gives the lower band (the editor's button, the code, a copy) is the band's
    // own from then on. A file writes the band's pen whichever it was, so a pen read is the
    // band's own only when it is not the one the band would take from its series.
    TChartPen& pen = *FLow->Pen();
    pen.OnChange = [this, changed = std::move(pen.OnChange)](TObject* sender) {
        if (!FFollowing && ComponentState().Contains(csLoading)) {
            FLowPenRead = true;
        } else if (!FFollowing) {
            FLowFollowsParent = false;
            FLowPenRead = false;
        }
        if (changed) changed(sender);
    };
}

void TBollingerFunction::Loaded() {
    TTeeFunction::Loaded();
    SettleReadPen();
}

void TBollingerFunction::SettleReadPen() {
    TChartSeries* parent = ParentSeries();
    // Decided once the whole chart is read: the series' colour and pen may come after the band's.
    if (!FLowPenRead || !FLow || !parent || ComponentState().Contains(csReading)) return;
    FLowPenRead = false;
    TChartPen read;
    read.Assign(FLow->Pen());
    FFollowing = true;
    FLow->SetSeriesColor(parent->SeriesColor());
    if (&FLow->ClassType() == &parent->ClassType()) FLow->SetPen(parent->Pen());
    for (const TPropInfo& prop : read.ClassType().Properties())
        if (!SamePropertyValue(prop, &read, FLow->Pen())) FLowFollowsParent = false;
    if (!FLowFollowsParent) FLow->SetPen(&read);
    FFollowing = false;
}

void TBollingerFunction::Assign(const TPersistent* source) {
    TTeeFunction::Assign(source);
    if (auto* other = dynamic_cast<const TBollingerFunction*>(source))
        FLowFollowsParent = other->FLowFollowsParent;
}

TBollingerFunction::~TBollingerFunction() = default;

void TBollingerFunction::Publish(TPublisher<TBollingerFunction>& p) {
    using F = TBollingerFunction;
    p.Float("Deviation", &F::Deviation, &F::SetDeviation).Default(2.0);
    p.Boolean("Exponential", &F::Exponential, &F::SetExponential).Default(true);
    p.Object("LowBandPen", &F::LowBandPen, &F::SetLowBandPen);
}

void TBollingerFunction::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove && component == FLow) FLow = nullptr;
    TTeeFunction::Notification(component, operation);
}

void TBollingerFunction::SetExponential(bool value) {
    if (value == FExponential) return;
    FExponential = value;
    Recalculate();
}

void TBollingerFunction::SetDeviation(double value) {
    if (value == FDeviation) return;
    FDeviation = value;
    Recalculate();
}

TChartPen* TBollingerFunction::UpperBandPen() const {
    return ParentSeries() ? ParentSeries()->Pen() : nullptr;
}
void TBollingerFunction::SetUpperBandPen(const TChartPen* value) {
    if (ParentSeries()) ParentSeries()->SetPen(value);
}
TChartPen* TBollingerFunction::LowBandPen() const { return FLow ? FLow->Pen() : nullptr; }
void TBollingerFunction::SetLowBandPen(const TChartPen* value) {
    if (FLow) FLow->SetPen(value);
}

void TBollingerFunction::ParentActiveChanged() { FollowParentActive(ParentSeries(), {FLow}); }

void TBollingerFunction::SeriesCleared() {
    if (FLow) FLow->Clear();
}

void TBollingerFunction::ComputeFromSources(TChartSeries* source) {
    TChartSeries* parent = ParentSeries();
    if (Updating() || !source || !parent) return;
    SettleReadPen();
    if (FLow) {
        // What the band takes from the parent (a chart colours a series it is given) is not a
        // pen of its own.
        FFollowing = true;
        if (FLowFollowsParent && !FLowPenRead) {
            FollowParentSeries(*FLow, *parent);
            FLow->SetSeriesColor(parent->SeriesColor());
            if (&FLow->ClassType() == &parent->ClassType()) FLow->SetPen(parent->Pen());
        } else {
            // The band's own pen, also when the chart colours the band it is given.
            TChartPen own;
            own.Assign(FLow->Pen());
            FollowParentSeries(*FLow, *parent);
            FLow->SetPen(&own);
        }
        FFollowing = false;
    }
    parent->Clear();
    if (!(Period() > 0)) return;
    const int n = source->Count();
    FUpper.resize(size_t(n));
    FLower.resize(size_t(n));
    const int count = BollingerBands(SourceValueList(*source).Data(), n, Period(), FExponential,
                                     FDeviation, FUpper.data(), FLower.data());
    // Each band's first point lies at the end of the first whole window.
    const TChartValueList& x = source->XValues();
    const int first = n - count;
    for (int k = 0; k < count; ++k) parent->AddXYPoint(x[first + k], FUpper[size_t(k)]);
    if (!FLow) return;
    // The lower band announces its points once, as the parent does.
    TSeriesUpdate update(*FLow);
    for (int k = 0; k < count; ++k) FLow->AddXYPoint(x[first + k], FLower[size_t(k)]);
}
