/*
 * Lists the TTreatNullsStyle names in the enum's order, resolves which null style applies at each
 * point, and copies that style in Assign before the base series copies the rest.
 */
#include "chart/engine/standard/CustomLineSeries.h"

const TEnumInfo& TreatNullsStyleNames() {
    static const TEnumInfo names{"tnDontPaint", "tnSkip", "tnIgnore"};
    return names;
}

TCustomLineSeries::TCustomLineSeries(TComponent* owner) : TChartSeries(owner) {}
TCustomLineSeries::~TCustomLineSeries() = default;

TTreatNullsStyle TCustomLineSeries::TreatNullsAt(int valueIndex) const {
    return FTreatNulls == tnIgnore && !HasFiniteValues(valueIndex) ? tnSkip : FTreatNulls;
}

void TCustomLineSeries::Assign(const TPersistent* source) {
    // A source that is not a TCustomLineSeries leaves FTreatNulls as it was and only goes on to
    // the base Assign.
    if (auto* other = dynamic_cast<const TCustomLineSeries*>(source))
        FTreatNulls = other->FTreatNulls;
    TChartSeries::Assign(source);
}
