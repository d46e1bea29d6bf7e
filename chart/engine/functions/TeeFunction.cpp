#include "chart/engine/functions/TeeFunction.h"

#include <algorithm>
#include <cmath>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/DataSourcesList.h"
#include "chart/foundation/DateTimeSteps.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/classes/PropAccess.h"
#include "platform/classes/Publisher.h"

const TEnumInfo& FunctionPeriodStyleNames() {
    static const TEnumInfo names{"psNumPoints", "psRange"};
    return names;
}
const TEnumInfo& FunctionPeriodAlignNames() {
    static const TEnumInfo names{"paFirst", "paCenter", "paLast"};
    return names;
}

TTeeFunction::TTeeFunction(TComponent* owner) : TComponent(owner) {}

// The series forgets its function while the function is whole.
TTeeFunction::~TTeeFunction() {
    if (TChartSeries* parent = FParent) {
        FParent = nullptr;
        if (parent->FFunction == this) parent->FFunction = nullptr;
    }
}

void TTeeFunction::Publish(TPublisher<TTeeFunction>& p) {
    using F = TTeeFunction;
    p.Float("Period", &F::Period, &F::SetPeriod)
        .Stored([](const F& f) { return f.FPeriod != f.FDefaultPeriod; })
        .OwnerDefault();
    p.Enumeration("PeriodAlign", FunctionPeriodAlignNames(), &F::PeriodAlign, &F::SetPeriodAlign)
        .Stored([](const F& f) { return f.FPeriodAlign != f.FDefaultPeriodAlign; })
        .OwnerDefault();
    p.Enumeration("PeriodStyle", FunctionPeriodStyleNames(), &F::PeriodStyle, &F::SetPeriodStyle)
        .Stored(
            [](const F& f) { return f.FPublishesPeriodStyle && f.FPeriodStyle != psNumPoints; });
}

void TTeeFunction::PrepareGalleryChart(TCustomAxisPanel& chart) {
    for (int i = 0; i < chart.SeriesCount(); ++i) chart.GetSeries(i)->PrepareForGallery(true);
}

void TTeeFunction::SetPeriod(double value) {
    // NaN and the infinities are no period either: every count and window is taken from it.
    if (!(value >= 0) || std::isinf(value)) throw ChartException(TxtFunctionPeriodShouldBe0);
    if (value == FPeriod) return;
    FPeriod = value;
    Recalculate();
}

void TTeeFunction::SetPeriodStyle(TFunctionPeriodStyle value) {
    // A moving window measures its period in points only: it neither computes by range nor saves
    // the style, so a range asked of it (by its form's "Every range") is not taken.
    if (!FPublishesPeriodStyle) value = psNumPoints;
    if (value == FPeriodStyle) return;
    FPeriodStyle = value;
    Recalculate();
}

void TTeeFunction::SetPeriodAlign(TFunctionPeriodAlign value) {
    if (value == FPeriodAlign) return;
    FPeriodAlign = value;
    Recalculate();
}

void TTeeFunction::EndUpdate() {
    if (!FUpdating) return;
    FUpdating = false;
    Recalculate();
}

void TTeeFunction::Recalculate() {
    if (!FUpdating && FParent) FParent->RefreshFromSource();
}

void TTeeFunction::AttachToSeries(TChartSeries* series) {
    if (series == FParent) return;
    if (FParent) FParent->FFunction = nullptr;
    FParent = nullptr;
    if (series) series->SetFunction(this);
}

TComponent* TTeeFunction::GetParentComponent() const { return FParent; }

void TTeeFunction::SetParentComponent(TComponent* value) {
    if (auto* series = dynamic_cast<TChartSeries*>(value)) AttachToSeries(series);
}

void TTeeFunction::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TTeeFunction*>(source)) {
        FPeriod = other->FPeriod;
        FPeriodStyle = FPublishesPeriodStyle ? other->FPeriodStyle : psNumPoints;
        FPeriodAlign = other->FPeriodAlign;
        // The settings each function class publishes of its own (and the tag) come along
        // without a hand-kept list in every class.
        AssignPublished(this, other);
    }
}

// --- Values.

TChartValueList& TTeeFunction::SourceValueList(TChartSeries& source) const {
    const std::string& name = FParent ? FParent->MandatoryValueList().ValueSource() : "";
    return name.empty() ? source.MandatoryValueList() : source.ValueListByName(name);
}

double TTeeFunction::Calculate(TChartSeries&, int, int) { return 0; }

double TTeeFunction::CalculateAcross(const std::vector<TChartSeries*>&, int) { return 0; }

void TTeeFunction::AddResultPoint(bool yMandatory, double value, double position) {
    if (yMandatory)
        FParent->AddXYPoint(position, value);
    else
        FParent->AddXYPoint(value, position);
}

double TTeeFunction::AlignedPosition(double first, double last) const {
    switch (FPeriodAlign) {
        case paFirst:
            return first;
        case paLast:
            return last;
        default:
            return (first + last) * 0.5;
    }
}

int TTeeFunction::PeriodPoints() const {
    return std::max(1, int(std::nearbyint(std::min(FPeriod, 2147483647.0))));
}

// --- Computing.

void TTeeFunction::ComputeFromSources(TChartSeries* source) {
    if (FUpdating || !source || !FParent) return;
    if (FParent->DataSources().Count() > 1)
        ComputeAcross(*source);
    else if (source->Count() > 0)
        ComputeFromSeries(*source, source->NotMandatoryValueList());
}

void TTeeFunction::ComputeFromSeries(TChartSeries& source, TChartValueList& positions) {
    if (FPeriod != 0)
        ComputeByPeriod(source, positions);
    else
        ComputeWholeRange(source, positions);
}

void TTeeFunction::ComputePeriod(TChartSeries& source, int first, int last, double position) {
    AddResultPoint(source.YMandatory(), Calculate(source, first, last), position);
}

void TTeeFunction::ComputeWholeRange(TChartSeries& source, TChartValueList& positions) {
    const double v = Calculate(source, -1, -1);
    if (FParent->CentresSingleValue) {
        // One point midway, so that the result sits over the middle of the source.
        const double m = positions.Minimum() + positions.Spread() * 0.5;
        AddResultPoint(FParent->YMandatory(), v, m);
    } else {
        // A level line across the source's range.
        AddResultPoint(source.YMandatory(), v, positions.Minimum());
        AddResultPoint(source.YMandatory(), v, positions.Maximum());
    }
}

namespace {

// Every range of positions gives a point, an empty one too: a period far below the spread of the
// positions would make points without end (1e-7 over ten points makes 90 million).
constexpr double MaxRangePeriodPoints = 1e6;
constexpr const char* TxtRangePeriodTooSmall =
    "Function Period makes more than 1,000,000 points over the range of its source";

// The first and the last of the finite positions; false when there is none.
bool FiniteSpan(const TChartValueList& L, int n, double& lowest, double& highest) {
    bool found = false;
    for (int i = 0; i < n; ++i)
        if (std::isfinite(L[i])) {
            lowest = found ? std::min(lowest, L[i]) : L[i];
            highest = found ? std::max(highest, L[i]) : L[i];
            found = true;
        }
    return found;
}

}  // namespace

void TTeeFunction::ComputeByPeriod(TChartSeries& source, TChartValueList& L) {
    const int n = std::min(source.Count(), L.Count());
    if (n == 0) return;
    const bool yMandatory = source.YMandatory();
    const bool byRange = FPeriodStyle == psRange;
    const int stepIndex = FindDateTimeStep(FPeriod);
    // Ranges step as the axis the source's positions lie along counts them (months on the
    // calendar), whichever way the result lies.
    TChartAxis* axis = source.PositionAxis();
    int k = 0;
    double x = L[0];
    if (byRange) {
        // A point without a finite position lies in no range: the ranges span the others, and
        // a period that would make too many of them is refused before any is made.
        double lowest = 0, highest = 0;
        if (!FiniteSpan(L, n, lowest, highest)) return;
        if ((highest - lowest) / FPeriod > MaxRangePeriodPoints)
            throw ChartException(TxtRangePeriodTooSmall);
        while (!std::isfinite(L[k])) ++k;
        x = L[k];
    }
    int made = 0;
    while (k <= n - 1) {
        if (byRange && !std::isfinite(L[k])) {
            ++k;
            continue;
        }
        if (byRange && ++made > MaxRangePeriodPoints) break;
        int i = k;
        double first = 0, last = 0;
        bool hasPoints = true;
        if (!byRange) {
            i = k + PeriodPoints() - 1;
            first = L[k];
            last = i < n ? L[i] : 0;
        } else {
            first = x;
            const double before = x;
            if (axis)
                axis->IncDateTimeStep(true, x, stepIndex, FPeriod);
            else  // positions of dates step on the calendar as an axis showing them would
                AdvanceValueByStep(L.DateTime() && stepIndex >= dtHalfMonth, true, x, stepIndex,
                                   FPeriod);
            // A period lost in the precision of the positions would never move on.
            if (!(x > before)) break;
            last = x - FPeriod * 0.001;
            while (i < n - 1 && L[i + 1] < x) ++i;
            hasPoints = L[k] < x;
        }
        if (i < n) {
            const double position = AlignedPosition(first, last);
            if (hasPoints)
                ComputePeriod(source, k, i, position);
            else
                AddResultPoint(yMandatory, 0, position);
        }
        if (hasPoints) k = i + 1;
    }
}

void TTeeFunction::ComputeAcross(TChartSeries& source) {
    std::vector<TChartSeries*> sources;
    for (TComponent* c : FParent->DataSources())
        if (auto* s = dynamic_cast<TChartSeries*>(c)) sources.push_back(s);
    // The source with the most points gives positions and labels; the first of equals wins,
    // starting from the one passed in.
    TChartSeries* reference = &source;
    for (TChartSeries* s : sources)
        if (s->Count() > reference->Count()) reference = s;
    const TChartValueList& positions = reference->NotMandatoryValueList();
    for (int i = 0; i < reference->Count(); ++i) {
        const double v = CalculateAcross(sources, i);
        const double p = positions[i];
        const std::string label = reference->PointLabel(i);
        if (reference->YMandatory())
            FParent->AddXYPoint(p, v, label);
        else
            FParent->AddXYPoint(v, p, label);
    }
}

// --- Moving window.

TTeeMovingFunction::TTeeMovingFunction(TComponent* owner) : TTeeFunction(owner) {
    SetPeriodQuietly(1);
    FDefaultPeriod = 1;
    SingleSource = true;
    SetPeriodAlignQuietly(paLast);
    FDefaultPeriodAlign = paLast;
    FPublishesPeriodStyle = false;
}

void TTeeMovingFunction::ComputeFromSeries(TChartSeries& source, TChartValueList& L) {
    const int n = std::min(source.Count(), L.Count());
    const int p = PeriodPoints();
    if (n < p) return;
    const bool yMandatory = source.YMandatory();
    for (int i = p - 1; i < n; ++i) {
        const int s = i - p + 1;
        AddResultPoint(yMandatory, Calculate(source, s, i), AlignedPosition(L[s], L[i]));
    }
}
