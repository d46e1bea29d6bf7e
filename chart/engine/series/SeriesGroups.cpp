/*
 * Keeps named groups of a chart's series that are switched on and off together, and stores them in
 * the chart's stream. A group reads its members as names or stored indexes into FReadSeries,
 * because the chart's series may not exist yet at that point. ResolveReadSeries must run after the
 * chart has read its series; it turns those entries into members and then clears them.
 * TSeriesGroups passes removal, replacement and resolving to each of its groups in order.
 */
#include "chart/engine/series/SeriesGroups.h"

#include <algorithm>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "platform/classes/Publisher.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/StrUtils.h"

// The names follow the enum's order, so the published "Active" property maps each name to its
// value by position.
const TEnumInfo& SeriesGroupActiveNames() {
    static const TEnumInfo names{"gaYes", "gaNo", "gaSome"};
    return names;
}

TSeriesGroup::TSeriesGroup(TCollection* collection) : TCollectionItem(collection) {
    // The series list belongs to the collection's owner only when that owner is a component;
    // otherwise it has no owner.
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

// An empty group yields gaYes, because 0 active equals a count of 0 and that test comes first;
// with 3 series and 1 active the result is gaSome.
TSeriesGroupActive TSeriesGroup::Active() const {
    const int active = int(std::count_if(FSeries->begin(), FSeries->end(),
                                         [](const TChartSeries* s) { return s->Active(); }));
    if (active == FSeries->Count()) return gaYes;
    return active == 0 ? gaNo : gaSome;
}

void TSeriesGroup::SetActive(TSeriesGroupActive value) {
    // gaSome has no single state to apply. A group already in the asked state calls no setter;
    // from gaSome, gaYes or gaNo sets every member.
    if (value == gaSome || value == Active()) return;
    for (TChartSeries* s : *FSeries) s->SetActive(value == gaYes);
}

namespace {

// A series' place among the series its chart stores (those made for the system's own use are
// not stored); -1 when it is in no chart or not stored itself.
int StoredSeriesIndex(const TChartSeries& series) {
    TCustomAxisPanel* chart = series.ParentChart();
    // Internal series are never stored, so no index can find them.
    if (!chart || series.InternalElement) return -1;
    int index = 0;
    for (const TChartSeries* s : chart->SeriesList()) {
        if (s == &series) return index;
        // Only stored series advance the count: in [A, internal, B], B gets index 1. This matches
        // the list ResolveReadSeries builds.
        if (!s->InternalElement) ++index;
    }
    return -1;
}

}  // namespace

// Each series by its name; one without a name, which no name can find again, by its place among
// the series the chart stores (read back in that order).
void TSeriesGroup::DefineProperties(TFiler& filer) {
    TCollectionItem::DefineProperties(filer);
    filer.DefineProperty(
        "Series",
        [this](TReader& reader) {
            // Entries left over from an earlier read are dropped first.
            FReadSeries.clear();
            reader.ReadListBegin();
            while (!reader.EndOfList()) {
                // A string value becomes a name entry with Index -1; any other value is read as an
                // integer and becomes an index entry with an empty name.
                const TValueType type = reader.NextValue();
                if (type == vaString || type == vaLString || type == vaWString ||
                    type == vaUTF8String)
                    FReadSeries.push_back({reader.ReadString(), -1});
                else
                    FReadSeries.push_back({{}, reader.ReadInteger()});
            }
            reader.ReadListEnd();
        },
        [this](TWriter& writer) {
            writer.WriteListBegin();
            for (const TChartSeries* s : *FSeries) {
                // An unnamed series with no stored index (internal, or in no chart) is left out of
                // the stream entirely.
                if (!s->Name().empty())
                    writer.WriteString(s->Name());
                else if (const int index = StoredSeriesIndex(*s); index >= 0)
                    writer.WriteInteger(index);
            }
            writer.WriteListEnd();
        },
        FSeries->Count() > 0);
}

void TSeriesGroup::ResolveReadSeries(const TCustomSeriesList& chartSeries) {
    // When nothing was read, members set by code stay as they are.
    if (FReadSeries.empty()) return;
    std::vector<TChartSeries*> stored;
    // Built like StoredSeriesIndex's count, so a written index picks the same series again.
    for (TChartSeries* s : chartSeries)
        if (!s->InternalElement) stored.push_back(s);
    FSeries->Clear();
    for (const TReadSeries& entry : FReadSeries) {
        TChartSeries* found = nullptr;
        if (!entry.Name.empty()) {
            // Names match case-insensitively, and the search covers all of the chart's series,
            // internal ones too; the first match wins.
            for (TChartSeries* s : chartSeries)
                if (SameText(s->Name(), entry.Name)) {
                    found = s;
                    break;
                }
        } else if (entry.Index >= 0 && entry.Index < int64_t(stored.size())) {
            found = stored[size_t(entry.Index)];
        }
        // An empty name names no series, and no series is a member twice.
        if (found && FSeries->IndexOf(found) < 0) FSeries->Add(found);
    }
    // Cleared, so a later call changes nothing until the next read.
    FReadSeries.clear();
}

void TSeriesGroup::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TSeriesGroup*>(source);
    if (!other) {
        TCollectionItem::Assign(source);
        return;
    }
    // Only the name and the member list are copied; Active follows from the members.
    FName = other->FName;
    FSeries->Assign(*other->FSeries);
}

TSeriesGroups::TSeriesGroups(TCustomAxisPanel* chart)
    : TOwnedCollection(chart, &TSeriesGroup::StaticClass()) {}

TSeriesGroup* TSeriesGroups::GetGroup(int index) const {
    // The collection was made with TSeriesGroup's class, so each item is one.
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

void TSeriesGroups::ReplaceSeries(const TChartSeries* old, TChartSeries* replacement) {
    for (int i = 0; i < Count(); ++i) {
        TCustomSeriesList& members = GetGroup(i)->Series();
        const int at = members.IndexOf(old);
        if (at < 0) continue;
        // The replacement takes old's slot: [A, old, C] becomes [A, old, C, R], then [A, R, C,
        // old] after the exchange, then [A, R, C]. If R is already a member, old is only removed,
        // which avoids a duplicate.
        if (members.IndexOf(replacement) < 0) {
            members.Add(replacement);
            members.Exchange(at, members.Count() - 1);
        }
        members.Remove(old);
    }
}
