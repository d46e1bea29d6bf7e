/*
 * Keeps a chart's series, axes and tools in order. The series lists hold plain pointers and own
 * only the series-group collection. The axis list joins two sources: the standard axes kept in its
 * own vector come first, then the custom axes, read live from the chart's custom-axes collection
 * at each call. The axis and tool lists free their items front to back in Clear, each pass taking
 * the current first item until the list is empty. Tools join through the chart when there is one,
 * and their own parent-chart change does the list's bookkeeping.
 */
#include "chart/engine/panel/ChartLists.h"

#include <algorithm>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesGroups.h"

// --- Series lists.

TCustomSeriesList::~TCustomSeriesList() = default;

// A linear search by address: for a series listed twice this gives its first position.
int TCustomSeriesList::IndexOf(const TChartSeries* series) const {
    auto it = std::find(FItems.begin(), FItems.end(), series);
    return it == FItems.end() ? -1 : int(it - FItems.begin());
}

// Only the first occurrence is erased, so a series listed twice stays listed once.
int TCustomSeriesList::Remove(const TChartSeries* series) {
    const int index = IndexOf(series);
    if (index >= 0) FItems.erase(FItems.begin() + index);
    return index;
}

void TCustomSeriesList::Exchange(int indexA, int indexB) {
    // at() throws std::out_of_range for either index outside the list; equal indexes leave the
    // list unchanged.
    std::swap(FItems.at(size_t(indexA)), FItems.at(size_t(indexB)));
}

TChartSeriesList::TChartSeriesList(TCustomAxisPanel* chart)
    : TCustomSeriesList(chart), FGroups(std::make_unique<TSeriesGroups>(chart)) {}

TChartSeriesList::~TChartSeriesList() = default;

void TChartSeriesList::ClearValues() {
    for (TChartSeries* s : FItems) s->Clear();
}

bool TChartSeriesList::AllActive() const {
    return std::all_of(FItems.begin(), FItems.end(), [](TChartSeries* s) { return s->Active(); });
}

void TChartSeriesList::SetAllActive(bool value) {
    for (TChartSeries* s : FItems) s->SetActive(value);
}

TSeriesGroup* TChartSeriesList::AddGroup(const std::string& name) {
    // The cast relies on the groups collection making TSeriesGroup items.
    auto* group = static_cast<TSeriesGroup*>(FGroups->Add());
    group->SetName(name);
    return group;
}

// --- Axes.

TChartAxes::~TChartAxes() { Clear(); }

// A chart without a custom-axes collection counts zero custom axes.
int TChartAxes::CustomCount() const {
    const TChartCustomAxes* custom = FChart->CustomAxes();
    return custom ? custom->Count() : 0;
}

int TChartAxes::Count() const { return int(FStandard.size()) + CustomCount(); }

// Indexes past the standard axes map onto the custom collection: with six standard axes, index 7
// reads custom axis 1.
TChartAxis* TChartAxes::GetAxis(int index) const {
    const int standard = int(FStandard.size());
    if (index >= 0 && index < standard) return FStandard[size_t(index)];
    return FChart->CustomAxes()->GetAxis(index - standard);
}

int TChartAxes::IndexOf(const TChartAxis* axis) const {
    for (int i = 0; i < Count(); ++i)
        if (GetAxis(i) == axis) return i;
    return -1;
}

std::vector<TChartAxis*> TChartAxes::List() const {
    // The standard axes come first, then the custom ones in collection order, matching GetAxis
    // indexing.
    std::vector<TChartAxis*> list(FStandard);
    for (int i = 0; i < CustomCount(); ++i) list.push_back(FChart->CustomAxes()->GetAxis(i));
    return list;
}

void TChartAxes::Remove(const TChartAxis* axis) {
    auto it = std::find(FStandard.begin(), FStandard.end(), axis);
    if (it != FStandard.end()) FStandard.erase(it);
}

void TChartAxes::Clear() {
    // An axis leaves the list as it is freed (a standard one through its chart, a custom one
    // with its collection); what is left after it is taken out here.
    while (Count() > 0) {
        TChartAxis* axis = GetAxis(0);
        delete axis;
        // Remove compares addresses only; when the axis already left during its delete, the search
        // misses and nothing changes.
        Remove(axis);
    }
}

TChartAxis* TChartAxes::Bottom() const { return FChart->BottomAxis(); }
TChartAxis* TChartAxes::Top() const { return FChart->TopAxis(); }
TChartAxis* TChartAxes::Left() const { return FChart->LeftAxis(); }
TChartAxis* TChartAxes::Right() const { return FChart->RightAxis(); }
TChartAxis* TChartAxes::Depth() const { return FChart->DepthAxis(); }
TChartAxis* TChartAxes::DepthTop() const { return FChart->DepthTopAxis(); }
bool TChartAxes::Behind() const { return FChart->AxisBehind(); }
void TChartAxes::SetBehind(bool value) { FChart->SetAxisBehind(value); }
bool TChartAxes::Visible() const { return FChart->AxisVisible(); }
void TChartAxes::SetVisible(bool value) { FChart->SetAxisVisible(value); }

void TChartAxes::SetFastPixelMode(bool value) {
    FFastPixelMode = value;
    // This walks a snapshot, so axes joining or leaving during the loop do not disturb it.
    for (TChartAxis* axis : List()) axis->SelectPixelCalculators();
}

// --- Custom axes.

TChartCustomAxes::TChartCustomAxes(TCustomAxisPanel* chart)
    : TOwnedCollection(chart, &TChartAxis::StaticClass()), FChart(chart) {}

TChartAxis* TChartCustomAxes::GetAxis(int index) const {
    // The cast holds because the collection is created with TChartAxis as its item class.
    return static_cast<TChartAxis*>(Items(index));
}

// The host of an axis the collection makes is the collection's chart.
TChartAxis::TChartAxis(TCollection* collection)
    : TChartAxis(
          [collection]() -> TAxisHost* {
              // A null collection, or one of another type, gives the axis no host.
              auto* axes = dynamic_cast<TChartCustomAxes*>(collection);
              return axes ? axes->Chart() : nullptr;
          }(),
          collection) {}

// --- Tools.

TChartTools::~TChartTools() { Clear(); }

int TChartTools::IndexOf(const TTeeCustomTool* tool) const {
    auto it = std::find(FItems.begin(), FItems.end(), tool);
    return it == FItems.end() ? -1 : int(it - FItems.begin());
}

TTeeCustomTool* TChartTools::AddTool(TTeeCustomTool* tool) {
    // With a chart, SetParentChart appends the tool, so appending here too would list it twice.
    if (FChart)
        tool->SetParentChart(FChart);
    else
        Append(tool);
    return tool;
}

TTeeCustomTool* TChartTools::AddToolOfClass(TClass toolClass) {
    // The new tool is created with the list's chart as its owner.
    return AddTool(CreateAs<TTeeCustomTool>(toolClass, FChart));
}

void TChartTools::Remove(const TTeeCustomTool* tool) {
    auto it = std::find(FItems.begin(), FItems.end(), tool);
    if (it != FItems.end()) FItems.erase(it);
}

void TChartTools::Clear() {
    // Each pass takes the current front, so the loop ends only because Remove shrinks the list
    // every time.
    while (!FItems.empty()) {
        TTeeCustomTool* tool = FItems.front();
        Remove(tool);  // before it goes, so that its leaving finds nothing to do here
        TObject::Free(tool);
    }
}
