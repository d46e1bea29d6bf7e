/*
 * Links a data-source component to one chart series and drives when that series is filled or
 * emptied. SetSeries, the destructor and Notification keep the two-way link consistent. SetSeries
 * stores the new series before the old one unlinks. The destructor and Notification clear the
 * pointer before, or instead of, any further call on the series. SetActive calls LoadData on
 * activation and clears the series' points on deactivation, skipping these during loading or
 * destruction. Loaded reloads an active source once streaming ends, and the parent-component
 * overrides place the source among its owning series' children.
 */
#include "chart/engine/series/SeriesSource.h"

#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/DataSourcesList.h"

// False for a null series or one without a data source; otherwise the two classes are matched by
// name.
bool TSeriesSourceClass::IsSourceOf(const TChartSeries* series) const {
    const TComponent* first = series ? series->DataSource() : nullptr;
    return first && first->ClassName() == ClassName();
}

TTeeSeriesSource::TTeeSeriesSource(TComponent* owner) : TComponent(owner) {}

TComponent* TTeeSeriesSource::GetParentComponent() const {
    return dynamic_cast<TChartSeries*>(Owner());
}

void TTeeSeriesSource::SetParentComponent(TComponent* value) {
    auto* series = dynamic_cast<TChartSeries*>(value);
    if (series && Owner() != series) series->InsertComponent(this);
}

// The series forgets the source while the source is whole.
TTeeSeriesSource::~TTeeSeriesSource() {
    Deactivate();
    // The pointer is cleared before unlinking, so the series, while letting go, no longer finds
    // itself linked to this source.
    if (TChartSeries* series = FSeries) {
        FSeries = nullptr;
        series->UnlinkDataSource(this);
    }
}

void TTeeSeriesSource::SetSeries(TChartSeries* value) {
    if (value == FSeries) return;
    Deactivate();
    TChartSeries* old = FSeries;
    // Stored first: the old series, letting go of the source, finds it no longer its own.
    FSeries = value;
    if (old) old->UnlinkDataSource(this);
    if (!value) return;
    try {
        value->SetDataSource(this);
    } catch (...) {
        // If the series rejects the source, the link just stored is dropped before rethrowing, so
        // the source never points at a series whose DataSource is not this source.
        FSeries = nullptr;
        throw;
    }
}

void TTeeSeriesSource::Notification(TComponent* component, TOperation operation) {
    // The series is past the point where it could be asked anything.
    if (operation == opRemove && component == FSeries) FSeries = nullptr;
    TComponent::Notification(component, operation);
}

void TTeeSeriesSource::SetActive(bool value) {
    if (value == FActive) return;
    FActive = value;
    if (!FSeries) return;
    if (value) {
        // During streaming the load is deferred; Loaded calls Reload once the properties are in.
        if (!ComponentState().Contains(csLoading)) LoadData();
    } else if (!ComponentState().Contains(csDestroying) &&
               !FSeries->ComponentState().Contains(csDestroying) && !KeepPoints) {
        FSeries->Clear();
    }
}

void TTeeSeriesSource::Deactivate() {
    if (!ComponentState().Contains(csLoading) && !ComponentState().Contains(csDestroying))
        SetActive(false);
}

void TTeeSeriesSource::Reload() {
    if (FActive && !ComponentState().Contains(csLoading)) LoadData();
}

void TTeeSeriesSource::Loaded() {
    TComponent::Loaded();
    Reload();
}

std::vector<TClass>& RegisteredSourceClasses() {
    static std::vector<TClass> classes;
    return classes;
}
