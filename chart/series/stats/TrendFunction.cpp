#include "chart/series/stats/TrendFunction.h"

#include <cmath>

#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/ChartValueList.h"

TCustomTrendFunction::TCustomTrendFunction(TComponent* owner) : TTeeFunction(owner) {}

TExpTrendFunction::TExpTrendFunction(TComponent* owner) : TCustomTrendFunction(owner) {
    FTrendStyle = tsExponential;
}

double TCustomTrendFunction::Calculate(TChartSeries&, int, int) { return 0; }

double TCustomTrendFunction::CalculateAcross(const std::vector<TChartSeries*>&, int) { return 0; }

bool TCustomTrendFunction::CalculateSums(TChartSeries& source, int first, int last) {
    if (first < 0) {
        first = 0;
        last = source.Count() - 1;
    }
    FSums = TTrendSums();
    if (last - first + 1 <= 1) return false;
    const TChartValueList& x = source.NotMandatoryValueList();
    const TChartValueList& v = SourceValueList(source);
    const bool exponential = FTrendStyle == tsExponential;
    // A value of 0 or below has no logarithm; it counts as ln = 0 (as a value of 1 would)
    // rather than being left out, so that every point of the range weighs on the trend. A value
    // that is no number or infinite is handed on as it is, and the sums leave it out.
    for (int i = first; i <= last; ++i) {
        const double value = v[i];
        FSums.Add(x[i], !exponential || !std::isfinite(value) ? value
                        : value > 0                           ? std::log(value)
                                                              : 0.0);
    }
    return FSums.Count() > 1;
}

void TCustomTrendFunction::TrendEnds(TChartSeries& source, int first, int last, double& start,
                                     double& end) const {
    TChartValueList& x = source.NotMandatoryValueList();
    if (x.Order() != loNone) {
        start = x[first];
        end = x[last];
    } else {
        start = x.Minimum();
        end = x.Maximum();
    }
}

void TCustomTrendFunction::ComputeWholeRange(TChartSeries& source, TChartValueList&) {
    ComputePeriod(source, 0, source.Count() - 1, 0);
}

void TCustomTrendFunction::ComputePeriod(TChartSeries& source, int first, int last, double) {
    if (!CalculateSums(source, first, last)) return;
    if (first < 0) {
        first = 0;
        last = source.Count() - 1;
    }
    double ends[2];
    TrendEnds(source, first, last, ends[0], ends[1]);
    const bool yMandatory = ParentSeries()->YMandatory();
    if (FTrendStyle == tsExponential) {
        const TTrendSums::TExponential e = FSums.Exponential();
        for (double p : ends) AddResultPoint(yMandatory, e.Scale * std::exp(e.Rate * p), p);
    } else {
        const TTrendSums::TLine line = FSums.Line();
        for (double p : ends) AddResultPoint(yMandatory, line.Slope * p + line.Intercept, p);
    }
}

double TCorrelationFunction::Calculate(TChartSeries& source, int first, int last) {
    if (!CalculateSums(source, first, last)) return 1;
    return FSums.Correlation();
}

void TCorrelationFunction::ComputePeriod(TChartSeries& source, int first, int last, double) {
    // A range of several points of which one or none is finite has no correlation to show: it
    // gets no point, where r = 1 would claim a perfect one.
    const bool computed = CalculateSums(source, first, last);
    const int points = first < 0 ? source.Count() : last - first + 1;
    if (!computed && points > 1) return;
    const double r = computed ? FSums.Correlation() : 1;
    TChartSeries* parent = ParentSeries();
    if (parent->CentresSingleValue) {
        parent->AddValue(r);
        return;
    }
    TChartValueList& x = source.NotMandatoryValueList();
    AddResultPoint(parent->YMandatory(), r, x.Minimum());
    AddResultPoint(parent->YMandatory(), r, x.Maximum());
}
