#include "chart/series/stats/CurveFittingFunction.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/ChartValueList.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/series/kernels/FiniteRange.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/Exceptions.h"

const TEnumInfo& TypeFittingNames() {
    static const TEnumInfo names{"cfPolynomial"};
    return names;
}

TCustomFittingFunction::TCustomFittingFunction(TComponent* owner) : TTeeFunction(owner) {
    SetPeriodQuietly(1);
    FDefaultPeriod = 1;
    SingleSource = true;
}

TCustomFittingFunction::~TCustomFittingFunction() = default;

void TCustomFittingFunction::Publish(TPublisher<TCustomFittingFunction>& p) {
    using F = TCustomFittingFunction;
    p.Integer("Factor", &F::Factor, &F::SetFactor).Default(1);
    p.Integer("FirstPoint", &F::FirstPoint, &F::SetFirstPoint).Default(-1);
    p.Integer("FirstCalcPoint", &F::FirstCalcPoint, &F::SetFirstCalcPoint).Default(-1);
    p.Integer("LastPoint", &F::LastPoint, &F::SetLastPoint).Default(-1);
    p.Integer("LastCalcPoint", &F::LastCalcPoint, &F::SetLastCalcPoint).Default(-1);
    p.Integer("PolyDegree", &F::PolyDegree, &F::SetPolyDegree).Default(5);
    p.Enumeration("TypeFitting", TypeFittingNames(), &F::TypeFitting, &F::SetTypeFitting)
        .Default(cfPolynomial);
}

template <class T>
void TCustomFittingFunction::Change(T& field, T value) {
    if (value == field) return;
    field = value;
    Recalculate();
}

// Held to the form's 1 .. 32767: a file's count of points per interval is a count to allocate.
void TCustomFittingFunction::SetFactor(int value) {
    Change(FFactor, std::clamp(value, 1, MaxFittingFactor));
}
void TCustomFittingFunction::SetFirstPoint(int value) { Change(FFirstPoint, value); }
void TCustomFittingFunction::SetFirstCalcPoint(int value) { Change(FFirstCalcPoint, value); }
void TCustomFittingFunction::SetLastPoint(int value) { Change(FLastPoint, value); }
void TCustomFittingFunction::SetLastCalcPoint(int value) { Change(FLastCalcPoint, value); }
void TCustomFittingFunction::SetTypeFitting(TTypeFitting value) { Change(FTypeFitting, value); }

void TCustomFittingFunction::SetPolyDegree(int value) {
    if (value < 1 || value > MaxPolyTerms) throw Exception(TxtExtPolynomialDegreeMustBeBetween1);
    Change(FPolyDegree, value);
}

void TCustomFittingFunction::ComputeFromSources(TChartSeries* source) {
    TChartSeries* parent = ParentSeries();
    if (Updating() || !source || !parent) return;
    parent->Clear();
    if (source->Count() < FPolyDegree) return;
    TChartValueList& v = SourceValueList(*source);
    TChartValueList& x = source->NotMandatoryValueList();
    // A point that is no number or infinite has no place on the curve: it is left out of the
    // offsets and of the fit, where it would make every coefficient NaN.
    const double x0 = FiniteRangeOf(x, source->Count()).Minimum;
    FYOffset = FiniteRangeOf(v, source->Count()).Minimum;

    const int lastIndex = source->Count() - 1;
    const int first = FFirstCalcPoint == -1 ? 0 : std::max(0, FFirstCalcPoint);
    const int last = FLastCalcPoint == -1 ? lastIndex : std::min(lastIndex, FLastCalcPoint);
    const int n = last - first + 1;
    if (n <= 0) return;
    std::vector<long double> xs, ys;
    xs.reserve(size_t(n));
    ys.reserve(size_t(n));
    for (int i = first; i <= last; ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(v[i])) continue;
        xs.push_back((long double)x[i] - x0);
        ys.push_back((long double)v[i] - FYOffset);
    }
    if (!FitPolynomial(xs, ys, FPolyDegree, FFit)) {
        FFit = TPolynomialFit{};
        FCoefficients = TPolyVector{};
        // A chart being read gets its series as saved (empty): reading goes on, and the failure
        // shows where the fit is computed next, at the change that asks for it.
        if (ComponentState().Contains(csLoading)) return;
        throw Exception(TxtExtCannotProcessFitting);
    }
    FCoefficients = FFit.Powers();
    ComputeFitPoints(*source);
}

void TCustomFittingFunction::AddFitPoint(double position, double x0) {
    // Drawn from the fit as computed, not from the powers, whose terms at a high degree are
    // many orders larger than the curve and cancel.
    const double y = double(FFit((long double)position - x0)) + FYOffset;
    AddResultPoint(ParentSeries()->YMandatory(), y, position);
}

void TCustomFittingFunction::ComputeFitPoints(TChartSeries& source) {
    TChartValueList& x = source.NotMandatoryValueList();
    if (source.Count() == 0) return;
    const double x0 = FiniteRangeOf(x, source.Count()).Minimum;
    FYOffset = FiniteRangeOf(SourceValueList(source), source.Count()).Minimum;
    // The drawn range stays within the source: there is no position to draw at beyond it.
    const int lastIndex = source.Count() - 1;
    const int first = std::clamp(FFirstPoint == -1 ? 0 : FFirstPoint, 0, lastIndex);
    const int last = std::clamp(FLastPoint == -1 ? lastIndex : FLastPoint, 0, lastIndex);
    if (first > last) return;
    FFactor = std::max(1, FFactor);
    for (int i = first; i < last; ++i) {
        AddFitPoint(x[i], x0);
        for (int e = 1; e < FFactor; ++e) AddFitPoint(x[i] + e * (x[i + 1] - x[i]) / FFactor, x0);
    }
    AddFitPoint(x[last], x0);
}
