/*
 * Keeps an organisation chart's points and its items in step. Each point stores its parent's index
 * as its Y value, and the item at the same index holds that box's format. Adding a point inserts
 * an item where the point went. Deleting removes a whole subtree and renumbers the parents of the
 * boxes left. Exchanging two points swaps their items. Loading and attaching to a chart fill in
 * missing items and give every format the chart. Hit tests and marks use only the boxes the last
 * drawing laid out.
 */
#include "chart/series/text/OrgSeries.h"

#include <algorithm>
#include <array>

#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/foundation/ChartPen.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/RtlMath.h"

namespace {

// The names the sample chart's people are given, one of each list at random.
constexpr std::array<const char*, 9> SampleFirstNames{"Anna",  "Boris", "Clara", "David", "Edith",
                                                      "Felix", "Greta", "Hugo",  "Irma"};
constexpr std::array<const char*, 9> SampleLastNames{"Almer", "Brandt", "Corvin", "Dorn", "Ebner",
                                                     "Falk",  "Gruber", "Holm",   "Ivers"};

// A sample box is its role text and the index of its parent within SampleBoxes, with -1 for the
// top box.
struct TSampleBox {
    const char* Role;
    int Parent;
};
// Each parent is an earlier entry, so every Add names a box already added. President (0) heads
// three boxes, and Asian Sales sits under Product Manager (2).
constexpr std::array<TSampleBox, 6> SampleBoxes{{{"President", -1},
                                                 {"Sales Director", 0},
                                                 {"Product Manager\rUSA", 0},
                                                 {"Human Relations", 0},
                                                 {"Asian Sales", 2},
                                                 {"Assistant", 3}}};

}  // namespace

// Line style names in the enum's order, used when LineStyle is published.
const TEnumInfo& OrgLineStyleNames() {
    static const TEnumInfo names{"lsSquared", "lsDiagonal"};
    return names;
}

TOrgSeries::TOrgSeries(TComponent* owner)
    : TChartSeries(owner),
      FFormat(std::make_unique<TOrgShape>()),
      FItems(std::make_unique<TOrgItemCollection>(this)),
      FSpacing(std::make_unique<TSpacing>(this)) {
    // Points stay in the order they are added: their indexes are the parents' references.
    XValues().SetOrder(loNone);
    ClipsToAxisRange = false;
    SetShowInLegend(false);
    DataEnteredByHand = true;
    Pen()->SetEndStyle(esSquare);
}

TOrgSeries::~TOrgSeries() = default;

void TOrgSeries::SetFormat(const TOrgShape* value) { FFormat->Assign(value); }
void TOrgSeries::SetItems(const TOrgItemCollection* value) { FItems->Assign(value); }
void TOrgSeries::SetSpacing(const TSpacing* value) { FSpacing->Assign(value); }

int TOrgSeries::Add(const std::string& text, int parentIndex) {
    // The X value is the current count, so a point appended at the end has X equal to its own
    // index.
    return AddXYPoint(Count(), parentIndex, text);
}

// Y values are doubles, so the parent index is rounded back; a stored 2.0 gives 2.
int TOrgSeries::ParentOf(int index) const { return RoundToInt(YValues()[index]); }

void TOrgSeries::Children(int parent, bool onlyVisible, std::vector<int>& result) const {
    result.clear();
    // Only indexes below both counts are scanned, so a point without an item, or an item without a
    // point, is never a child.
    const int n = std::min(FItems->Count(), Count());
    for (int i = 0; i < n; ++i)
        if (ParentOf(i) == parent && (!onlyVisible || FItems->Item(i)->Format()->Visible()))
            result.push_back(i);
}

bool TOrgSeries::WasLaidOut(int index) const {
    // Any index outside the last drawing's range counts as not laid out, including every index
    // before the first drawing.
    return index >= 0 && size_t(index) < FLaidOut.size() && FLaidOut[size_t(index)];
}

void TOrgSeries::AppendItems(int count, bool withLabels) {
    // Items are only appended here, never removed, so a collection already holding count or more
    // is left as it is.
    while (FItems->Count() < count) {
        const int index = FItems->Count();
        TOrgShape& format = *FItems->AddItem()->Format();
        format.Assign(FFormat.get());
        format.SetParentChart(FParentChart);
        // The box takes the point's label only when labels are asked for and the point exists;
        // otherwise its text starts empty.
        format.SetText(withLabels && index < Count() ? Labels().Label(index) : std::string());
    }
}

int TOrgSeries::AddXYPoint(double x, double y, const std::string& label, TColor color) {
    const int index = TChartSeries::AddXYPoint(x, y, label, color);
    if (index < 0) return index;
    // Items are first padded up to one fewer than the points. Example: with 3 points and 3 items,
    // adding a point gives Count 4, no padding happens, and 3 == 4 - 1, so one item is inserted.
    // If there were already more items, none is inserted.
    AppendItems(Count() - 1, false);
    if (FItems->Count() == Count() - 1) {
        // The new point's item goes where the point went.
        auto* item = static_cast<TOrgItem*>(FItems->Insert(std::min(index, FItems->Count())));
        TOrgShape& format = *item->Format();
        format.Assign(FFormat.get());
        format.SetParentChart(FParentChart);
        format.SetText(label);
    }
    return index;
}

void TOrgSeries::Delete(int valueIndex) {
    if (valueIndex < 0 || valueIndex >= Count()) {
        TChartSeries::Delete(valueIndex);  // raises
        return;
    }
    // The box and every box below it. A box joins once only, so parents that loop back (a box
    // its own parent, or a cycle read from a stream) end the search rather than feed it.
    std::vector<bool> doomed(size_t(Count()), false);
    std::vector<int> subtree{valueIndex};
    doomed[size_t(valueIndex)] = true;
    // Each pass scans every point for the children of subtree[k], so the list grows breadth first.
    // Example: deleting 2 in the sample gives {2, 4}.
    for (size_t k = 0; k < subtree.size(); ++k)
        for (int i = 0; i < Count(); ++i)
            if (!doomed[size_t(i)] && ParentOf(i) == subtree[k]) {
                doomed[size_t(i)] = true;
                subtree.push_back(i);
            }
    // Deleting from the highest index down keeps the lower indexes still waiting to be deleted
    // valid.
    std::sort(subtree.begin(), subtree.end());
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        TChartSeries::Delete(*it);
        // An item is removed only if one exists at that index.
        if (*it < FItems->Count()) FItems->Delete(*it);
    }
    // Each parent reference drops by the number of deleted boxes before it.
    for (int i = 0; i < Count(); ++i) {
        const double parent = YValues()[i];
        // lower_bound counts the deleted indexes below the parent index. Example: after deleting
        // {2, 4}, Assistant's parent 3 has one deleted index before it and becomes 2, the new
        // index of Human Relations. A parent of -1 has none and stays -1.
        const auto before = std::lower_bound(subtree.begin(), subtree.end(), parent,
                                             [](int d, double p) { return d < p; }) -
                            subtree.begin();
        if (before > 0) YValues().SetValue(i, parent - double(before));
    }
    // The layout is forgotten, so hit tests and marks ignore every box until the next drawing.
    FLaidOut.clear();
    Repaint();
}

void TOrgSeries::ExchangePoints(int indexA, int indexB) {
    TChartSeries::ExchangePoints(indexA, indexB);
    // The points are always swapped, but the items only when the indexes differ and both have an
    // item. Example: for items [A, x, B], moving A to 2 gives [x, B, A], then moving B to 0 gives
    // [B, x, A].
    if (indexA == indexB || std::max(indexA, indexB) >= FItems->Count()) return;
    TOrgItem* a = FItems->Item(indexA);
    TOrgItem* b = FItems->Item(indexB);
    a->SetIndex(indexB);
    b->SetIndex(indexA);
}

void TOrgSeries::ClearValueStorage() {
    TChartSeries::ClearValueStorage();
    // While the component is loading the items are kept; otherwise clearing the points clears
    // their items too.
    if (FItems && !ComponentState().Contains(csLoading)) FItems->Clear();
    FLaidOut.clear();
}

void TOrgSeries::Loaded() {
    TChartSeries::Loaded();
    // After loading, each point still without an item gets one carrying its label.
    AppendItems(Count(), true);
}

void TOrgSeries::AttachFormats(TCustomAxisPanel* chart) {
    FFormat->SetParentChart(chart);
    for (int i = 0; i < FItems->Count(); ++i) FItems->Item(i)->Format()->SetParentChart(chart);
}

void TOrgSeries::SetParentChart(TCustomAxisPanel* value) {
    TChartSeries::SetParentChart(value);
    // The formats take the chart as the base class stored it in FParentChart.
    AttachFormats(FParentChart);
}

void TOrgSeries::DetachedFromChart() {
    TChartSeries::DetachedFromChart();
    AttachFormats(nullptr);
}

int TOrgSeries::PointXPixel(int index) const {
    // A point without an item has no box, so it reports 0.
    if (index < 0 || index >= FItems->Count()) return 0;
    const TRect& r = FItems->Item(index)->Format()->ShapeBounds();
    // The centre rounds toward the left; a box from 10 to 15 gives 12.
    return r.Left + (r.Right - r.Left) / 2;
}

int TOrgSeries::PointYPixel(int index) const {
    if (index < 0 || index >= FItems->Count()) return 0;
    return FItems->Item(index)->Format()->ShapeBounds().Bottom;
}

int TOrgSeries::ValueIndexAt(int x, int y) {
    const int n = std::min(FItems->Count(), Count());
    for (int i = 0; i < n; ++i) {
        // Boxes not laid out by the last drawing keep no place on the chart.
        if (!WasLaidOut(i)) continue;
        const TRect& r = FItems->Item(i)->Format()->ShapeBounds();
        // Edges count as inside, the lowest index containing the point wins, and -1 means no box.
        if (x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom) return i;
    }
    return -1;
}

void TOrgSeries::DrawMark(int valueIndex, const std::string& text, TSeriesMarkPosition& position) {
    if (WasLaidOut(valueIndex)) TChartSeries::DrawMark(valueIndex, text, position);
}

void TOrgSeries::AddRandomValues(int /*numValues*/, bool /*onlyMandatory*/) {
    // The requested count and flag are ignored: the same six boxes are added each time, under
    // freshly picked names.
    for (const TSampleBox& box : SampleBoxes) {
        const std::string first = SampleFirstNames[size_t(RandomBelow(9))];
        const std::string last = SampleLastNames[size_t(RandomBelow(9))];
        // The parents are indexes among these six boxes, so they point at the intended boxes only
        // when the series started empty.
        Add(first + " " + last + LineSeparator + box.Role, box.Parent);
    }
}

bool TOrgSeries::AcceptsAsSource(TComponent* component) const {
    // Only another organisation chart series can be a source, and only if the base class also
    // accepts it.
    return dynamic_cast<TOrgSeries*>(component) && TChartSeries::AcceptsAsSource(component);
}

void TOrgSeries::Assign(const TPersistent* source) {
    TChartSeries::Assign(source);
    if (auto* other = dynamic_cast<const TOrgSeries*>(source)) {
        FFormat->Assign(other->FFormat.get());
        FItems->Assign(other->FItems.get());
        // After copying, every item's format is attached to this series' chart.
        AttachFormats(FParentChart);
        FLineStyle = other->FLineStyle;
        FSpacing->Assign(other->FSpacing.get());
    }
}

void TOrgSeries::Publish(TPublisher<TOrgSeries>& p) {
    using S = TOrgSeries;
    p.Object("Format", &S::Format, &S::SetFormat);
    p.Enumeration("LineStyle", OrgLineStyleNames(), &S::LineStyle, &S::SetLineStyle)
        .Default(lsSquared);
    p.Object("Items", &S::Items, &S::SetItems);
    p.Object("Spacing", &S::Spacing, &S::SetSpacing);
    p.Inherited("ShowInLegend").Default(false);
}
