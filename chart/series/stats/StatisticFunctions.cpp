/*
 * Computes each statistic over a range first..last of one source, or over one index across several
 * sources. Standard deviation and root mean square gather values into TMoments through two shared
 * helpers that read the function's chosen value list. Variance, count and running total compute
 * their results directly. TCumulative reads the parent series' earlier results, so it relies on
 * results being added in index order.
 */
#include "chart/series/stats/StatisticFunctions.h"

#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/ChartValueList.h"
#include "chart/series/kernels/Moments.h"
#include "platform/classes/Publisher.h"

namespace {

// first = -1 means every point.
void WholeRangeIfUnset(const TChartSeries& source, int& first, int& last) {
    // Only first is checked, and a negative first replaces last as well.
    if (first < 0) {
        first = 0;
        last = source.Count() - 1;
    }
}

// The moments of the range of the function's value list.
TMoments RangeMoments(const TTeeFunction& f, TChartSeries& source, int first, int last) {
    WholeRangeIfUnset(source, first, last);
    const TChartValueList& v = f.SourceValueList(source);
    TMoments m;
    // The range is inclusive, and both ends must be valid indices of the list.
    for (int i = first; i <= last; ++i) m.Add(v[i]);
    return m;
}

// The moments of value index of every source that has that point.
TMoments AcrossMoments(const TTeeFunction& f, const std::vector<TChartSeries*>& sources,
                       int index) {
    TMoments m;
    for (TChartSeries* s : sources)
        if (index < s->Count()) m.Add(f.SourceValueList(*s)[index]);
    return m;
}

}  // namespace

// --- Standard deviation.

void TStdDeviationFunction::Publish(TPublisher<TStdDeviationFunction>& p) {
    using F = TStdDeviationFunction;
    p.Boolean("Complete", &F::Complete, &F::SetComplete).Default(false);
}

void TStdDeviationFunction::SetComplete(bool value) {
    // Both setters recalculate only on an actual change.
    if (value == FComplete) return;
    FComplete = value;
    Recalculate();
}

double TStdDeviationFunction::Calculate(TChartSeries& source, int first, int last) {
    return RangeMoments(*this, source, first, last).StdDeviation(FComplete);
}

double TStdDeviationFunction::CalculateAcross(const std::vector<TChartSeries*>& sources,
                                              int index) {
    return AcrossMoments(*this, sources, index).StdDeviation(FComplete);
}

// --- Root mean square.

void TRMSFunction::Publish(TPublisher<TRMSFunction>& p) {
    using F = TRMSFunction;
    p.Boolean("Complete", &F::Complete, &F::SetComplete).Default(false);
}

void TRMSFunction::SetComplete(bool value) {
    if (value == FComplete) return;
    FComplete = value;
    Recalculate();
}

double TRMSFunction::Calculate(TChartSeries& source, int first, int last) {
    return RangeMoments(*this, source, first, last).RootMeanSquare(FComplete);
}

double TRMSFunction::CalculateAcross(const std::vector<TChartSeries*>& sources, int index) {
    return AcrossMoments(*this, sources, index).RootMeanSquare(FComplete);
}

// --- Variance.

double TVarianceFunction::Calculate(TChartSeries& source, int first, int last) {
    // Here first and last are defaulted separately. When n <= 0, as with an empty source where
    // last becomes -1, the result is 0.
    if (first < 0) first = 0;
    if (last < 0) last = source.Count() - 1;
    const int n = last - first + 1;
    if (n <= 0) return 0;
    // Reads n contiguous values from the list's storage, starting at first.
    return PopulationVariance(source.MandatoryValueList().Data() + first, n);
}

double TVarianceFunction::CalculateAcross(const std::vector<TChartSeries*>& sources, int index) {
    // Uses two passes in long double: the mean first, then the squared differences divided by n.
    // Values 2, 4 and 6 give a mean of 4 and (4 + 0 + 4) / 3 = 2.667.
    int n = 0;
    long double sum = 0;
    for (TChartSeries* s : sources)
        if (index < s->Count()) {
            sum += s->MandatoryValue(index);
            ++n;
        }
    if (n == 0) return 0;
    const long double mean = sum / n;
    long double squares = 0;
    for (TChartSeries* s : sources)
        if (index < s->Count()) {
            const long double d = s->MandatoryValue(index) - mean;
            squares += d * d;
        }
    return double(squares / n);
}

// --- Count.

double TCountTeeFunction::Calculate(TChartSeries& source, int first, int last) {
    // With no range set, the result is the value list's count; otherwise it is the size of the
    // range, so first 3 and last 7 give 5.
    if (first < 0) return SourceValueList(source).Count();
    return last - first + 1;
}

double TCountTeeFunction::CalculateAcross(const std::vector<TChartSeries*>& sources, int index) {
    int n = 0;
    for (TChartSeries* s : sources)
        if (index < s->Count()) ++n;
    return n;
}

// --- Running total.

TCumulative::TCumulative(TComponent* owner) : TTeeFunction(owner) {
    SetPeriodQuietly(1);
    FDefaultPeriod = 1;
}

// Only the range's first value is used, and last is ignored.
double TCumulative::Calculate(TChartSeries& source, int first, int) {
    if (first < 0) return 0;
    double total = SourceValueList(source)[first];
    TChartSeries* parent = ParentSeries();
    // Adds the parent's last result, so values 1, 2 and 3 give 1, 3 and 6 as results are appended.
    // At first = 0 any earlier parent points are ignored.
    if (first >= 1 && parent && parent->Count() > 0)
        total += parent->MandatoryValueList().LastValue();
    return total;
}

double TCumulative::CalculateAcross(const std::vector<TChartSeries*>& sources, int index) {
    double total = 0;
    TChartSeries* parent = ParentSeries();
    // The previous result is read from the parent at index - 1, and each source's value at index
    // is added. Sources holding 1 and 2 at index 1, after a result of 5, give 8.
    if (index >= 1 && parent && index - 1 < parent->Count())
        total = parent->MandatoryValue(index - 1);
    for (TChartSeries* s : sources)
        if (index < s->Count()) total += SourceValueList(*s)[index];
    return total;
}
