#include "chart/engine/series/SeriesCreation.h"

#include <algorithm>
#include <vector>

#include "chart/engine/functions/TeeFunction.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/DataSourcesList.h"
#include "chart/engine/series/SeriesGroups.h"
#include "chart/engine/series/SeriesSource.h"
#include "chart/foundation/ComponentNames.h"
#include "platform/classes/PropAccess.h"

std::string UniqueSeriesName(const TComponent* owner) {
    return UniqueComponentName(owner, "Series");
}

TChartSeries* CreateChartSeries(TComponent* owner, TCustomAxisPanel* chart, TClass seriesClass,
                                TClass functionClass) {
    TComponent* useOwner = owner ? owner : chart;
    if (chart)
        for (const TChartSeries* s : chart->SeriesList())
            if (s->Owner() == chart) {
                useOwner = chart;
                break;
            }
    TChartSeries* series = CreateAs<TChartSeries>(seriesClass, useOwner);
    series->SetName(UniqueSeriesName(useOwner));
    series->SetParentChart(chart);
    if (functionClass) CreateSeriesFunction(series, functionClass);
    return series;
}

TTeeFunction* CreateSeriesFunction(TChartSeries* series, TClass functionClass) {
    TTeeFunction* function = CreateAs<TTeeFunction>(functionClass, series->Owner());
    function->AttachToSeries(series);
    function->SetName(UniqueComponentName(series->Owner(), "TeeFunction"));
    return function;
}

TChartSeries* CloneSeries(TChartSeries* series) {
    return CloneSeries(series, series->Owner(), series->ParentChart());
}

TChartSeries* CloneSeries(TChartSeries* series, TCustomAxisPanel* chart) {
    return CloneSeries(series, series->Owner(), chart);
}

TChartSeries* CloneSeries(TChartSeries* series, TComponent* owner, TCustomAxisPanel* chart) {
    TClass functionClass = series->Function() ? &series->Function()->ClassType() : nullptr;
    TChartSeries* copy = CreateChartSeries(owner, chart, &series->ClassType(), functionClass);
    copy->Assign(series);
    return copy;
}

TTeeCustomTool* CloneChartTool(TTeeCustomTool* tool, TComponent* owner) {
    TTeeCustomTool* copy = CreateAs<TTeeCustomTool>(&tool->ClassType(), owner);
    copy->SetName(UniqueComponentName(owner, "ChartTool"));
    copy->Assign(tool);
    return copy;
}

namespace {
// Series dependent takes newSource where it took oldSource, in the same place among its
// sources. The first source cannot be dropped alone (that lets go of every source), so the
// list is built anew in order.
void MoveDependent(TChartSeries& dependent, TChartSeries* oldSource, TChartSeries* newSource) {
    std::vector<TComponent*> sources;
    for (TComponent* c : dependent.DataSources()) {
        TComponent* next = c == oldSource ? newSource : c;
        if (std::find(sources.begin(), sources.end(), next) == sources.end())
            sources.push_back(next);
    }
    // Clearing lets go of a source component too (deactivating it): it is active again after.
    std::vector<TTeeSeriesSource*> active;
    for (TComponent* c : sources)
        if (auto* source = dynamic_cast<TTeeSeriesSource*>(c); source && source->Active())
            active.push_back(source);
    dependent.DataSources().Clear();
    for (TComponent* c : sources) dependent.DataSources().AddSource(c);
    for (TTeeSeriesSource* source : active) source->Activate();
}

// A copy keeps its own points where a source component feeds the series (it feeds one series
// only); the series that takes the old one's place takes the sources themselves, in their order.
void MoveSourceComponents(TChartSeries& old, TChartSeries& newSeries) {
    const std::vector<TComponent*> sources(old.DataSources().begin(), old.DataSources().end());
    if (std::none_of(sources.begin(), sources.end(),
                     [](TComponent* c) { return dynamic_cast<TTeeSeriesSource*>(c) != nullptr; }))
        return;
    newSeries.DataSources().Clear();
    // Each source component moves with its state: an active one loads into the new series.
    for (TComponent* c : sources) newSeries.DataSources().AddSource(c);
}

// What object keeps of old goes to newSeries: its published references (a tool's series, a
// band's second series, a function's volume series), those of its parts, and a legend's series,
// which the legend keeps outside its published settings. Parts are owned objects, a few levels
// deep at most.
void MoveReferences(TPersistent& object, const TChartSeries* old, TChartSeries* newSeries,
                    int depth) {
    if (auto* legend = dynamic_cast<TCustomChartLegend*>(&object);
        legend && legend->Series() == old)
        legend->SetSeries(newSeries);
    for (const TPropInfo* prop : GetPropList(&object.ClassType())) {
        if (!prop->GetObject) continue;
        if (prop->Kind == tkComponent) {
            if (prop->SetObject && prop->GetObject(&object) == old)
                prop->SetObject(&object, newSeries);
        } else if (prop->Kind == tkClass && depth < 3) {
            auto* part = dynamic_cast<TPersistent*>(prop->GetObject(&object));
            if (part && !dynamic_cast<TComponent*>(part))
                MoveReferences(*part, old, newSeries, depth + 1);
        }
    }
}

// Every part of the chart, every tool and every function that refers to old refers to newSeries
// instead: to the user it is the same series.
void MoveChartReferences(TCustomAxisPanel& chart, const TChartSeries* old,
                         TChartSeries* newSeries) {
    MoveReferences(chart, old, newSeries, 0);
    // A tool may leave the list while it lets go of a series (a run ended by its handler).
    const std::vector<TTeeCustomTool*> tools(chart.Tools().begin(), chart.Tools().end());
    for (TTeeCustomTool* tool : tools)
        if (chart.Tools().IndexOf(tool) >= 0) MoveReferences(*tool, old, newSeries, 0);
    for (TChartSeries* s : chart.SeriesList())
        if (s != old && s->Function()) MoveReferences(*s->Function(), old, newSeries, 0);
}
}  // namespace

void ReplaceSeries(TChartSeries*& oldSeries, TChartSeries* newSeries) {
    TChartSeries* old = oldSeries;
    if (old == newSeries) return;
    // The function moves over with the settings (the old series forgets it, so it is freed
    // once, with the new series).
    newSeries->Assign(old);
    newSeries->AfterDrawValues = old->AfterDrawValues;
    newSeries->BeforeDrawValues = old->BeforeDrawValues;
    newSeries->OnAfterAdd = old->OnAfterAdd;
    newSeries->OnBeforeAdd = old->OnBeforeAdd;
    newSeries->OnClearValues = old->OnClearValues;
    newSeries->OnClick = old->OnClick;
    newSeries->OnDblClick = old->OnDblClick;
    newSeries->OnGetMarkText = old->OnGetMarkText;
    const std::string name = old->Name();
    MoveSourceComponents(*old, *newSeries);

    while (old->DependentSeries().Count() > 0) {
        TChartSeries* dependent = old->DependentSeries()[0];
        MoveDependent(*dependent, old, newSeries);
        // A dependent that could not drop the old series must not hold the loop.
        old->DependentSeries().Remove(dependent);
    }

    TCustomAxisPanel* chart = old->ParentChart();
    if (chart) {
        MoveChartReferences(*chart, old, newSeries);
        if (newSeries->ParentChart() == chart) {
            // The groups first: whoever hears of the swap finds the new series in the old one's
            // groups.
            chart->SeriesGroups()->ReplaceSeries(old, newSeries);
            chart->SwapSeries(old, newSeries);
        }
    }
    oldSeries = nullptr;
    TObject::Free(old);
    newSeries->SetName(name);
    if (TCustomAxisPanel* c = newSeries->ParentChart())
        c->BroadcastSeriesEvent(newSeries, seChangeTitle);
    newSeries->RefreshFromSource();
    if (newSeries->DataEnteredByHand) newSeries->SignalDataChanged();
}

TChartSeries* ChangeSeriesClass(TChartSeries*& series, TClass newClass) {
    if (&series->ClassType() == newClass) return series;
    TChartSeries* replacement =
        CreateChartSeries(series->Owner(), series->ParentChart(), newClass, nullptr);
    ReplaceSeries(series, replacement);
    series = replacement;
    return replacement;
}
