/*
 * Fills the parent series with the source points whose position lies within StartValue ..
 * EndValue, both included. Each setter stores its limit and recalculates only on a real change.
 * ComputeFromSources clears the parent before it looks for the list to copy, so a missing list
 * leaves the parent empty.
 */
#include "chart/series/stats/SubsetFunction.h"

#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/ChartValueList.h"
#include "platform/classes/Publisher.h"

void TSubsetTeeFunction::Publish(TPublisher<TSubsetTeeFunction>& p) {
    using F = TSubsetTeeFunction;
    p.Float("EndValue", &F::EndValue, &F::SetEndValue).Default(0.0);
    p.Float("StartValue", &F::StartValue, &F::SetStartValue).Default(0.0);
}

void TSubsetTeeFunction::SetEndValue(double value) {
    // An equal value returns early, so setting a limit to what it already holds starts no
    // recalculation.
    if (value == FEndValue) return;
    FEndValue = value;
    Recalculate();
}

void TSubsetTeeFunction::SetStartValue(double value) {
    if (value == FStartValue) return;
    FStartValue = value;
    Recalculate();
}

void TSubsetTeeFunction::ComputeFromSources(TChartSeries* source) {
    TChartSeries* parent = ParentSeries();
    if (Updating() || !source || !parent) return;
    parent->Clear();
    // The list of exactly the name the series asks for; none of that name, nothing to copy.
    const std::string& name = parent->MandatoryValueList().ValueSource();
    const TChartValueList* copied = &source->MandatoryValueList();
    if (!name.empty()) {
        copied = nullptr;
        const TChartValueLists& lists = source->ValueLists();
        for (int i = 0; i < lists.Count() && !copied; ++i)
            if (lists.ValueList(i)->Name() == name) copied = lists.ValueList(i);
        if (!copied) return;
    }
    const TChartValueList& positions = source->NotMandatoryValueList();
    for (int i = 0; i < source->Count(); ++i) {
        const double x = positions[i];
        // With limits 2 .. 5, positions 2, 3.5 and 5 are copied, while 1.9 and 5.1 are skipped.
        if (x < FStartValue || x > FEndValue) continue;
        // The position goes on the parent's position axis and the copied value on its value axis,
        // whichever of X or Y is mandatory.
        if (parent->YMandatory())
            parent->AddXYPoint(x, (*copied)[i]);
        else
            parent->AddXYPoint((*copied)[i], x);
    }
}
