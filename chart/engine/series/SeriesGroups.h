#pragma once
// Named groups of a chart's series that can be switched on and off together.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chart/engine/panel/ChartLists.h"
#include "platform/classes/Collection.h"

enum TSeriesGroupActive { gaYes, gaNo, gaSome };
const TEnumInfo& SeriesGroupActiveNames();

class TSeriesGroup : public TCollectionItem {
    KV_DECLARE_CLASS(TSeriesGroup, TCollectionItem)
public:
    // Named "Group" and the collection's count ("Group1" for the first).
    explicit TSeriesGroup(TCollection* collection);
    ~TSeriesGroup() override;

    // gaYes when the group has no series or all are Active, gaNo when none is, else gaSome.
    TSeriesGroupActive Active() const;
    // gaSome, or the state the group is in, changes nothing.
    void SetActive(TSeriesGroupActive value);
    const std::string& Name() const { return FName; }
    void SetName(const std::string& value) { FName = value; }
    TCustomSeriesList& Series() { return *FSeries; }
    const TCustomSeriesList& Series() const { return *FSeries; }
    void SetSeries(const TCustomSeriesList& list) { FSeries->Assign(list); }
    void Add(TChartSeries* series) { FSeries->Add(series); }

    std::string DisplayName() const override { return FName; }
    void Assign(const TPersistent* source) override;
    static void Publish(TPublisher<TSeriesGroup>& p);

    // After reading: the series the stream names (by name, or an unnamed one by its place among
    // the chart's stored series) join the group in their stored order; one the chart does not
    // have is left out.
    void ResolveReadSeries(const TCustomSeriesList& chartSeries);

protected:
    // "Series": the names of the group's series, written when it has any.
    void DefineProperties(TFiler& filer) override;

private:
    std::string FName;
    std::unique_ptr<TCustomSeriesList> FSeries;
    // Until the chart has read its series: each by its name, or else by its place.
    struct TReadSeries {
        std::string Name;
        int64_t Index = -1;
    };
    std::vector<TReadSeries> FReadSeries;
};

class TSeriesGroups : public TOwnedCollection {
    KV_DECLARE_CLASS(TSeriesGroups, TOwnedCollection)
public:
    explicit TSeriesGroups(TCustomAxisPanel* chart);
    TSeriesGroup* GetGroup(int index) const;
    // The first group holding the series, -1 when none.
    int IndexOfSeries(const TChartSeries* series) const;
    // Takes the series out of every group (it leaves the chart).
    void RemoveSeries(const TChartSeries* series);
    // Puts replacement in old's place in every group holding old (its type was changed).
    void ReplaceSeries(const TChartSeries* old, TChartSeries* replacement);
    // Gives each group the series its stream named (see TSeriesGroup::ResolveReadSeries).
    void ResolveReadSeries(const TCustomSeriesList& chartSeries);
};
