#include "chart/engine/functions/SmoothingFunction.h"

#include <algorithm>
#include <cmath>

#include "chart/engine/functions/BSpline.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/classes/Publisher.h"

TSmoothingFunction::TSmoothingFunction(TComponent* owner) : TTeeFunction(owner) {
    SingleSource = true;
    SetPeriodQuietly(1);
}

TSmoothingFunction::~TSmoothingFunction() = default;

void TSmoothingFunction::Publish(TPublisher<TSmoothingFunction>& p) {
    using F = TSmoothingFunction;
    p.Boolean("Interpolate", &F::Interpolate, &F::SetInterpolate).Default(true);
    p.Integer("Factor", &F::Factor, &F::SetFactor).Default(4);
}

void TSmoothingFunction::SetInterpolate(bool value) {
    if (value == FInterpolate) return;
    FInterpolate = value;
    Recalculate();
}

void TSmoothingFunction::SetFactor(int value) {
    if (value == FFactor) return;
    FFactor = std::max(1, value);
    Recalculate();
}

void TSmoothingFunction::ComputeFromSources(TChartSeries* source) {
    TChartSeries* parent = ParentSeries();
    if (Updating() || !source || !parent) return;
    parent->Clear();
    if (!parent->HasOwnDepth) {
        // The curve runs along the source's positions: a parent lying the same way as the
        // source keeps its points in position order and draws the part in the axis range; one
        // lying crosswise keeps them in curve order and considers them all. A parent with depth
        // values keeps its own orders.
        const bool sameKind = parent->YMandatory() == source->YMandatory();
        parent->NotMandatoryValueList().SetOrder(sameKind ? loAscending : loNone);
        parent->MandatoryValueList().SetOrder(sameKind ? loNone : loAscending);
        parent->ClipsToAxisRange = sameKind;
    }
    const TChartValueList& values = SourceValueList(*source);
    const TChartValueList& positions = parent->YMandatory() ? source->XValues() : source->YValues();
    TBSpline spline;
    spline.Resize(source->Count());
    // A point whose position or value is no number has none on the curve either (the solve
    // of an interpolating curve would spread it over every vertex).
    int count = 0;
    for (int i = 0; i < source->Count(); ++i)
        if (std::isfinite(positions[i]) && std::isfinite(values[i])) {
            spline.AppendControlPoint(positions[i], values[i]);
            ++count;
        }
    if (count == 0) return;
    spline.SetInterpolate(FInterpolate);
    spline.SetSegmentCount(
        int(std::min<long long>(1LL * count * FFactor, TBSpline::MaxSegmentCount)));
    const int segments = spline.SegmentCount();
    for (int k = 0; k <= segments; ++k) {
        const T2DPoint p = spline.CurvePoint(double(k) / segments);
        if (parent->YMandatory())
            parent->AddXYPoint(p.X, p.Y);
        else
            parent->AddXYPoint(p.Y, p.X);
    }
}

namespace {
int startCount = 0;
}

void SmoothingFunctionUnitStartup() {
    if (startCount++ > 0) return;
    RegisterFunctionClass(&TSmoothingFunction::StaticClass(), &TxtExtSmoothing, &TxtExtended, 1);
}

void SmoothingFunctionUnitShutdown() {
    if (startCount == 0 || --startCount > 0) return;
    UnregisterFunctionClasses({&TSmoothingFunction::StaticClass()});
}
