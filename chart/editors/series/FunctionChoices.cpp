/*
 * Fills the function combo and the source-candidate lists used by the function page. Each function
 * item stores its class pointer cast into the item's object slot, and reading and selecting go
 * through the same pair of casts; "Copy" carries a null object. Candidates come from a recursive
 * walk over the series' owner's components. For each one it asks the chart, or the series itself
 * when there is no chart, whether that component may feed the series.
 */
#include "chart/editors/series/FunctionChoices.h"

#include <cstdint>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/DataSourcesList.h"
#include "chart/engine/series/SeriesTypes.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/ComboBox.h"

namespace {

// A list item's object carries the class value itself (classes are not objects of the model).
TObject* ClassItem(TClass cls) {
    // A round trip through uintptr_t, so ItemClass gives back exactly the class stored here.
    return reinterpret_cast<TObject*>(reinterpret_cast<std::uintptr_t>(cls));
}
TClass ItemClass(TObject* item) {
    return reinterpret_cast<TClass>(reinterpret_cast<std::uintptr_t>(item));
}

// Line breaks become spaces so each description fits in one combo item; for example,
// "Moving\nAverage" becomes "Moving Average".
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

void AddOwnedCandidates(const TComponent& owner, TStrings* available, TStrings& single,
                        TChartSeries& series) {
    TCustomAxisPanel* chart = series.ParentChart();
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        TComponent* component = owner.Components(i);
        // A series on its way out tells the chart before it leaves its owner.
        if (component->ComponentState().Contains(csDestroying)) continue;
        if (auto* candidate = dynamic_cast<TChartSeries*>(component)) {
            const bool accepted = chart ? chart->AcceptsDataSource(&series, candidate)
                                        : series.AcceptsAsSource(candidate);
            if (accepted) {
                const std::string title =
                    chart ? chart->SeriesTitleText(candidate) : candidate->Name();
                single.AddObject(title, candidate);
                // available, which may be null, gets only series that are not yet sources, while
                // single gets every accepted one.
                if (available && series.DataSources().IndexOf(candidate) < 0)
                    available->AddObject(title, candidate);
            }
        }
        // Recurses into every component, series or not, so series owned by nested components are
        // found too.
        AddOwnedCandidates(*component, available, single, series);
    }
}

}  // namespace

void FillFunctionChoices(TComboBox& combo) {
    TStrings& items = *combo.Items();
    items.Clear();
    items.Add("Copy");
    std::vector<TClass> listed;
    TTeeSeriesTypes& types = SeriesTypeList();
    for (int i = 0; i < types.Count(); ++i) {
        const TTeeSeriesType* type = types.GetItem(i);
        // Lists only types with a function class and no series class, each function class once, in
        // registration order before the combo sorts them.
        if (!type->FunctionClassRef || type->SeriesClassRef) continue;
        bool seen = false;
        for (TClass c : listed) seen = seen || c == type->FunctionClassRef;
        if (seen) continue;
        listed.push_back(type->FunctionClassRef);
        // A type without a description gives an empty item text.
        const std::string description = type->DescriptionText ? *type->DescriptionText : "";
        items.AddObject(OneLine(description), ClassItem(type->FunctionClassRef));
    }
}

TClass SelectedFunctionClass(const TComboBox& combo) {
    const int index = combo.ItemIndex();
    // Both "Copy" and no selection give null.
    return index < 0 ? nullptr : ItemClass(combo.Items()->Objects(index));
}

bool SelectFunctionClass(TComboBox& combo, TClass functionClass) {
    const TStrings& items = *combo.Items();
    for (int i = 0; i < items.Count(); ++i) {
        const TClass cls = ItemClass(items.Objects(i));
        // A null class matches the item titled "Copy". When nothing matches, the function returns
        // false and leaves the selection as it was.
        if (functionClass ? cls == functionClass : items.Strings(i) == "Copy") {
            combo.SetItemIndex(i);
            return true;
        }
    }
    return false;
}

void ListSourceCandidates(TStrings* available, TStrings& single, TChartSeries& series) {
    // A series without an owner adds nothing; the lists are never cleared here.
    if (TComponent* owner = series.Owner()) AddOwnedCandidates(*owner, available, single, series);
}
