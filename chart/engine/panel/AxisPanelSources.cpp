// What the chart decides about the data sources of its series, and how it refills a series.
#include "chart/engine/functions/TeeFunction.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesSource.h"

bool TCustomAxisPanel::AcceptsDataSource(TChartSeries* series, TComponent* component) {
    if (series->AcceptsAsSource(component)) return true;
    if (auto* source = dynamic_cast<TTeeSeriesSource*>(component))
        return ClassAs<TSeriesSourceClass>(&source->ClassType()).IsAvailableFor(this);
    return false;
}

void TCustomAxisPanel::DataSourceRemoved(TChartSeries* series, TComponent* component) {
    auto* source = dynamic_cast<TTeeSeriesSource*>(component);
    // Only a source that still feeds this series lets go of it (the entry is out of the list
    // already, whichever place it had).
    if (source && source->Series() == series) source->SetSeries(nullptr);
}

void TCustomAxisPanel::LoadSeriesFromSource(TChartSeries* series) {
    if (series->ComponentState().Contains(csLoading)) return;
    TComponent* first = series->DataSource();
    if (auto* source = dynamic_cast<TChartSeries*>(first)) {
        series->LoadFromSeries(*source);
    } else if (auto* component = dynamic_cast<TTeeSeriesSource*>(first)) {
        component->Reload();
    } else if (!first && series->Function() && series->Function()->NoSourceRequired) {
        // The function clears the series when it computes points; one that computes none (a
        // formula without its handler) leaves the points the series has, read from a stream
        // among them.
        TSeriesUpdate update(*series);
        series->Function()->ComputeFromSources(nullptr);
    }
    // Without either, a series in design state would show sample values; there is none.
}
