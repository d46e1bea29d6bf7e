#include "chart/engine/series/SeriesGroups.h"

#include <algorithm>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "platform/classes/Publisher.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/StrUtils.h"

const TEnumInfo& SeriesGroupActiveNames() {
    static const TEnumInfo names{"gaYes", "gaNo", "gaSome"};
    return names;
}

TSeriesGroup::TSeriesGroup(TCollection* collection) : TCollectionItem(collection) {
    auto* owner = collection ? dynamic_cast<TComponent*>(collection->GetOwner()) : nullptr;
    FSeries = std::make_unique<TCustomSeriesList>(owner);
    FName = "Group";
    if (collection) FName += std::to_string(collection->Count());
}

TSeriesGroup::~TSeriesGroup() = default;

void TSeriesGroup::Publish(TPublisher<TSeriesGroup>& p) {
    p.Enumeration("Active", SeriesGroupActiveNames(), &TSeriesGroup::Active,
                  &TSeriesGroup::SetActive)
        .Default(gaYes);
    p.String("Name", &TSeriesGroup::Name, &TSeriesGroup::SetName);
}

TSeriesGroupActive TSeriesGroup::Active() const {
    const int active = int(std::count_if(FSeries->begin(), FSeries->end(),
                                         [](const TChartSeries* s) { return s->Active(); }));
    if (active == FSeries->Count()) return gaYes;
    return active == 0 ? gaNo : gaSome;
}

void TSeriesGroup::SetActive(TSeriesGroupActive value) {
    if (value == gaSome || value == Active()) return;
    for (TChartSeries* s : *FSeries) s->SetActive(value == gaYes);
}

void TSeriesGroup::DefineProperties(TFiler& filer) {
    TCollectionItem::DefineProperties(filer);
    filer.DefineProperty(
        "Series",
        [this](TReader& reader) {
            FReadSeriesNames.clear();
            reader.ReadListBegin();
            while (!reader.EndOfList()) FReadSeriesNames.push_back(reader.ReadString());
            reader.ReadListEnd();
        },
        [this](TWriter& writer) {
            writer.WriteListBegin();
            for (const TChartSeries* s : *FSeries) writer.WriteString(s->Name());
            writer.WriteListEnd();
        },
        FSeries->Count() > 0);
}

void TSeriesGroup::ResolveReadSeries(const TCustomSeriesList& chartSeries) {
    if (FReadSeriesNames.empty()) return;
    FSeries->Clear();
    for (const std::string& name : FReadSeriesNames)
        for (TChartSeries* s : chartSeries)
            if (SameText(s->Name(), name)) {
                FSeries->Add(s);
                break;
            }
    FReadSeriesNames.clear();
}

void TSeriesGroup::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TSeriesGroup*>(source);
    if (!other) {
        TCollectionItem::Assign(source);
        return;
    }
    FName = other->FName;
    FSeries->Assign(*other->FSeries);
}

TSeriesGroups::TSeriesGroups(TCustomAxisPanel* chart)
    : TOwnedCollection(chart, &TSeriesGroup::StaticClass()) {}

TSeriesGroup* TSeriesGroups::GetGroup(int index) const {
    return static_cast<TSeriesGroup*>(Items(index));
}

int TSeriesGroups::IndexOfSeries(const TChartSeries* series) const {
    for (int i = 0; i < Count(); ++i)
        if (GetGroup(i)->Series().IndexOf(series) >= 0) return i;
    return -1;
}

void TSeriesGroups::ResolveReadSeries(const TCustomSeriesList& chartSeries) {
    for (int i = 0; i < Count(); ++i) GetGroup(i)->ResolveReadSeries(chartSeries);
}

void TSeriesGroups::RemoveSeries(const TChartSeries* series) {
    for (int i = 0; i < Count(); ++i) GetGroup(i)->Series().Remove(series);
}
