#include "chart/engine/series/ChartValueList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "chart/engine/panel/ErrorBox.h"
#include "chart/engine/series/ValueListWatcher.h"
#include "chart/foundation/StableSortWithCallbacks.h"
#include "platform/classes/Filer.h"
#include "platform/classes/Publisher.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"

namespace {
int GrowthStep = 1000;
}

int ValueListGrowthStep() { return GrowthStep; }
void SetValueListGrowthStep(int step) { GrowthStep = std::max(1, step); }

const TEnumInfo& ChartListOrderNames() {
    static const TEnumInfo names{"loNone", "loAscending", "loDescending"};
    return names;
}

TValueListOwner::~TValueListOwner() = default;

TChartValueList::TChartValueList(TValueListOwner* owner, const std::string& name)
    : FOwner(owner), FLists(owner ? &owner->ValueLists() : nullptr), FName(name) {
    if (FLists) FLists->Add(this);
}

TChartValueList::~TChartValueList() {
    std::free(FValues);
    if (FLists) FLists->Remove(this);
}

void TChartValueList::Publish(TPublisher<TChartValueList>& p) {
    p.Boolean("DateTime", &TChartValueList::DateTime, &TChartValueList::SetDateTime)
        .Stored([](const TChartValueList& l) { return l.FDateTime != l.FDefaultDateTime; });
    p.String("Name", &TChartValueList::Name, &TChartValueList::SetName);
    p.Enumeration("Order", ChartListOrderNames(), &TChartValueList::Order,
                  &TChartValueList::SetOrder)
        .NoDefault();
    p.String("ValueSource", &TChartValueList::ValueSource, &TChartValueList::SetValueSource)
        .Default(std::string());
}

void TChartValueList::DefineProperties(TFiler& filer) {
    TPersistent::DefineProperties(filer);
    // Older streams scaled the values by a factor; it is read and ignored.
    filer.DefineProperty(
        "Multiplier",
        [](TReader& reader) {
            if (reader.ReadFloat() != 1) ShowErrorBox(TxtMultiplierObsolete);
        },
        nullptr, false);
    // An empty name equals the published property's default, so the writer leaves it out; but
    // each list's constructor names it, and the reader would keep that name. It is written here.
    filer.DefineProperty(
        "Name", [this](TReader& reader) { SetName(reader.ReadString()); },
        [this](TWriter& writer) { writer.WriteString(FName); }, FName.empty());
}

void TChartValueList::SetDateTime(bool value) {
    if (FDateTime == value) return;
    FDateTime = value;
    if (FOwner) FOwner->RepaintChart();
}

void TChartValueList::SetDefaultDateTime(bool value) {
    FDateTime = value;
    FDefaultDateTime = value;
}

void TChartValueList::SetValueSource(const std::string& value) {
    if (FValueSource == value) return;
    FValueSource = value;
    if (FOwner) FOwner->RefreshFromSource();
}

void TChartValueList::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TChartValueList*>(source)) {
        FOrder = other->FOrder;
        FDateTime = other->FDateTime;
        FValueSource = other->FValueSource;
        return;
    }
    TPersistent::Assign(source);
}

// --- Storage.

void TChartValueList::Reserve(int needed) {
    if (needed <= FCapacity) return;
    const int capacity = FCapacity + std::max(GrowthStep, needed - FCapacity);
    if (capacity > FAllocated) {
        const int64_t wanted = std::max<int64_t>(capacity, int64_t(FAllocated) + FAllocated / 8);
        const int allocated = int(std::min<int64_t>(wanted, INT32_MAX));
        void* grown = std::realloc(FValues, sizeof(double) * size_t(allocated));
        if (!grown) throw std::bad_alloc();
        FValues = static_cast<double*>(grown);
        FAllocated = allocated;
    }
    FCapacity = capacity;
}

void TChartValueList::Changed(int index) {
    FModified = true;
    if (FOwner) FOwner->NotifyLinkedSeries(lscModified, index);
}

// --- Watchers.

void TChartValueList::AddWatcher(TValueListWatcher* watcher) {
    watcher->FNextWatcher = FWatchers;
    FWatchers = watcher;
}

void TChartValueList::RemoveWatcher(TValueListWatcher* watcher) {
    for (TValueListWatcher** at = &FWatchers; *at; at = &(*at)->FNextWatcher)
        if (*at == watcher) {
            *at = watcher->FNextWatcher;
            watcher->FNextWatcher = nullptr;
            return;
        }
}

template <class Call>
void TChartValueList::TellWatchers(Call call) {
    // One pointer's test for the lists nobody watches, the common case of every write.
    for (TValueListWatcher* w = FWatchers; w; w = w->FNextWatcher) call(*w);
}

void TChartValueList::SetValue(int index, double value) {
    FValues[index] = value;
    // The watchers first: the linked series may fail to follow (a function that cannot compute),
    // and the value is in the list all the same.
    TellWatchers([index](TValueListWatcher& w) { w.ValueSet(index); });
    Changed(index);
}

void TChartValueList::LendValue(int index, double value) {
    FValues[index] = value;
    Changed(index);
}

int TChartValueList::AddValue(double value) {
    TempValue = value;
    return InsertTempOrdered();
}

namespace {
// Where v goes in a list ordered so that inOrder(a, b) holds for a before b (false whenever
// either is no number); ties keep arrival order. A value that is no number orders against
// nothing: it stays where it was added, at the end, and the values that come after it are
// placed among the numbers, stepping over it, so that the numbers stay in order. A value that
// belongs behind every number still goes to the end, so the points already there keep their
// indices.
template <typename InOrder>
int OrderedInsertionIndex(const double* values, int count, double v, InOrder inOrder) {
    int i = count - 1;
    // The common case, a value in order with the last one: one comparison.
    if (inOrder(values[i], v) || std::isnan(v)) return count;
    // Scan down past the values that are no number or must come after v. v goes in front of the
    // first number stepped over; when all were no number, it goes to the end.
    int target = count;
    for (; i >= 0 && !inOrder(values[i], v); --i)
        if (!std::isnan(values[i])) target = i;
    return target;
}
}  // namespace

int TChartValueList::InsertTempOrdered() {
    const double v = TempValue;
    int target = FCount;
    if (FCount > 0 && FOrder == loAscending)
        target =
            OrderedInsertionIndex(FValues, FCount, v, [](double a, double b) { return a <= b; });
    else if (FCount > 0 && FOrder == loDescending)
        target =
            OrderedInsertionIndex(FValues, FCount, v, [](double a, double b) { return a >= b; });
    InsertValue(target, v);
    return target;
}

void TChartValueList::InsertValue(int index, double value) {
    Reserve(FCount + 1);
    if (index < FCount)
        std::memmove(FValues + index + 1, FValues + index, sizeof(double) * size_t(FCount - index));
    FValues[index] = value;
    ++FCount;
    FModified = true;
    TellWatchers([index](TValueListWatcher& w) { w.ValueInserted(index); });
}

void TChartValueList::DeleteValue(int index) { DeleteRange(index, 1); }

void TChartValueList::DeleteRange(int index, int quantity) {
    if (index < 0 || index >= FCount) return;
    quantity = std::min(quantity, FCount - index);
    if (quantity <= 0) return;
    std::memmove(FValues + index, FValues + index + quantity,
                 sizeof(double) * size_t(FCount - index - quantity));
    FCount -= quantity;
    FModified = true;
    TellWatchers([index, quantity](TValueListWatcher& w) { w.ValuesDeleted(index, quantity); });
}

void TChartValueList::Clear() {
    // The block stays: a series cleared and filled again (every recalculation of a function)
    // refills it without growing it step by step once more. It goes with the list.
    FCount = 0;
    FCapacity = 0;
    FModified = true;
    TellWatchers([](TValueListWatcher& w) { w.ValuesRewritten(); });
}

int TChartValueList::IndexOfValueIn(int first, int last, double value) const {
    for (int i = first; i <= last; ++i)
        if (FValues[i] == value) return i;
    return -1;
}

// --- Statistics.

void TChartValueList::RecomputeStatistics() {
    FMinimum = FMaximum = FSum = FAbsoluteSum = 0;
    FNonFinite = false;
    if (FCount > 0) UpdateStatisticsFrom(0);
    FModified = false;
}

void TChartValueList::UpdateStatisticsFrom(int index) {
    // Infinite and undefined values have no place on an axis and add nothing to a total: the
    // statistics are those of the finite values (all 0 when there is none).
    bool first = index == 0;
    for (int i = index; i < FCount; ++i) {
        const double x = FValues[i];
        if (!std::isfinite(x)) {
            FNonFinite = true;
            continue;
        }
        if (first) {
            FMinimum = FMaximum = x;
            first = false;
        } else if (x < FMinimum) {
            FMinimum = x;
        } else if (x > FMaximum) {
            FMaximum = x;
        }
        FSum += x;
        FAbsoluteSum += std::fabs(x);
    }
}

bool TChartValueList::HasNonFiniteValues() {
    if (FModified) RecomputeStatistics();
    return FNonFinite;
}

double TChartValueList::Maximum() {
    if (FModified) RecomputeStatistics();
    return FMaximum;
}
double TChartValueList::Minimum() {
    if (FModified) RecomputeStatistics();
    return FMinimum;
}
double TChartValueList::Sum() {
    if (FModified) RecomputeStatistics();
    return FSum;
}
double TChartValueList::AbsoluteSum() {
    if (FModified) RecomputeStatistics();
    return FAbsoluteSum;
}

// --- Reordering.

void TChartValueList::ExchangeValues(int indexA, int indexB) {
    std::swap(FValues[indexA], FValues[indexB]);
    TellWatchers([indexA, indexB](TValueListWatcher& w) { w.ValuesExchanged(indexA, indexB); });
    Changed(indexA);  // after the watchers, as SetValue
}

void TChartValueList::FillSequence() {
    for (int i = 0; i < FCount; ++i) FValues[i] = i;
    TellWatchers([](TValueListWatcher& w) { w.ValuesRewritten(); });
    Changed(0);  // after the watchers, as SetValue
}

int TChartValueList::CompareValues(int indexA, int indexB) const {
    const double a = FValues[indexA];
    const double b = FValues[indexB];
    const int result = a < b ? -1 : (a > b ? 1 : 0);
    return FOrder == loDescending ? -result : result;
}

void TChartValueList::Sort() {
    if (FOrder == loNone) return;
    // Whole points move, so every list, colour and label of a point stays together. Equal values
    // keep their order: a series sorted anew before each paint draws the same at every paint.
    auto exchange = [this](int a, int b) {
        if (FOwner)
            FOwner->ExchangePoints(a, b);
        else
            ExchangeValues(a, b);
    };
    // A value that is no number orders against nothing (taken as equal to every number, it left
    // the numbers out of order around it): it keeps its place, as it does when added to an
    // ordered list, and the numbers are sorted over the other places.
    std::vector<int> places;
    places.reserve(size_t(FCount));
    for (int i = 0; i < FCount; ++i)
        if (!std::isnan(FValues[i])) places.push_back(i);
    const auto at = [&places](int k) { return places[size_t(k)]; };
    StableSortWithCallbacks(
        0, int(places.size()) - 1, [&](int a, int b) { return CompareValues(at(a), at(b)); },
        [&](int a, int b) { exchange(at(a), at(b)); });
}

void TChartValueList::RotateValues() {
    if (FCount == 0) return;
    std::rotate(FValues, FValues + 1, FValues + FCount);
    TellWatchers([](TValueListWatcher& w) { w.ValuesRotated(); });
}

// --- The lists of a series.

TChartValueLists::~TChartValueLists() { Clear(); }

void TChartValueLists::Remove(TChartValueList* list) {
    auto it = std::find(FItems.begin(), FItems.end(), list);
    if (it != FItems.end()) FItems.erase(it);
}

void TChartValueLists::Clear() {
    // Each list leaves this container as it is freed, so free from a detached copy.
    std::vector<TChartValueList*> items;
    items.swap(FItems);
    for (TChartValueList* list : items) TObject::Free(list);
}
