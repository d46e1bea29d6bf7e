/*
 * Gives one-series tool editors their series chooser and keeps every series combo free of freed
 * series. CBSeries writes the choice straight to the edited tool, and FollowSeriesChoice chains
 * more work after that handler. Each combo passed to WatchSeriesOf is remembered and its series
 * are registered for free notification. Notification can then delete their items when a series
 * goes. DoShow refills the chooser from the tool's chart every time the form shows.
 */
#include "chart/editors/forms/SeriesToolEditor.h"

#include <algorithm>
#include <utility>

#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/TeeButtons.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace {

int IndexOfObject(const TStrings& items, const TObject* object) {
    for (int i = 0; i < items.Count(); ++i)
        if (items.Objects(i) == object) return i;
    return -1;
}

}  // namespace

TSeriesToolEditor::TSeriesToolEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 300, 120);
    PanelTop = MakeControl<TPanel>(this, 0, 0, 300, 34);
    PanelTop->SetAlign(alTop);
    PanelTop->SetBevelOuter(bvNone);
    Label1 = MakeLabel(PanelTop, 8, 10, "&Series:");
    CBSeries = MakeControl<TComboFlat>(PanelTop, 60, 6, 160, 23);
    Label1->SetFocusControl(CBSeries);
    CBSeries->OnChange = [this](TObject*) {
        // With no tool the choice is ignored. "(none)" has a null object, so the cast gives null
        // and picking it clears the tool's series.
        if (TTeeCustomToolSeries* tool = Tool())
            tool->SetSeries(dynamic_cast<TChartSeries*>(CBSeries->GetSelectedObject()));
    };
    DoCreate();
    SetAlign(alClient);
}

TSeriesToolEditor::~TSeriesToolEditor() = default;

TTeeCustomToolSeries* TSeriesToolEditor::Tool() const { return EditedAs<TTeeCustomToolSeries>(); }

void TSeriesToolEditor::FollowSeriesChoice(std::function<void()> follow) {
    // The current handler is captured by value. A second call therefore wraps the first wrapper,
    // and the follows run in call order after the original handler.
    TNotifyEvent chosen = CBSeries->OnChange;
    CBSeries->OnChange = [chosen = std::move(chosen), follow = std::move(follow)](TObject* sender) {
        if (chosen) chosen(sender);
        follow();
    };
}

void TSeriesToolEditor::WatchSeriesOf(TComboFlat& combo) {
    // A combo is recorded once, however often it is refilled, so Notification scans it once per
    // removal.
    if (std::find(FSeriesCombos.begin(), FSeriesCombos.end(), &combo) == FSeriesCombos.end())
        FSeriesCombos.push_back(&combo);
    const TStrings& items = *combo.Items();
    for (int i = 0; i < items.Count(); ++i)
        if (auto* series = dynamic_cast<TChartSeries*>(items.Objects(i))) FreeNotification(series);
}

void TSeriesToolEditor::Notification(TComponent* component, TOperation operation) {
    // The base lets go of the freed tool and of every part its buttons edited; the chooser then
    // lists for no one. The freed tool is told of from its base's destructor, no longer of its
    // own class: it is known as the edited component, not by a cast to its class.
    const bool toolFreed = operation == opRemove && component && component == Edited();
    TEditorForm::Notification(component, operation);
    if (operation != opRemove) return;
    if (toolFreed) CBSeries->SetEnabled(false);
    for (TComboFlat* combo : FSeriesCombos) {
        TStrings& items = *combo->Items();
        // Walking backward keeps the indices valid while deleting, and it removes every item for
        // that component, not only the first.
        for (int i = items.Count() - 1; i >= 0; --i)
            if (items.Objects(i) == component) items.Delete(i);
    }
}

void TSeriesToolEditor::FillSeriesCombo(TComboFlat& combo, TChartSeries* series,
                                        TCustomAxisPanel* chart) {
    TStrings& items = *combo.Items();
    // Without a chart only "(none)" is added, and the combo's enabled state is left as it was.
    if (chart) {
        AddSeriesToStrings(items, chart->SeriesList(), true);
        combo.SetEnabled(chart->SeriesCount() > 0);
    }
    // Index 0 holds a null object, so it means no series. With series A and B and B given, the
    // items are (none),A,B and index 2 is selected.
    items.InsertObject(0, TxtNone, nullptr);
    combo.SetItemIndex(series ? IndexOfObject(items, series) : 0);
}

void TSeriesToolEditor::FillSeriesComboOfClass(TComboFlat& combo, TClass seriesClass,
                                               bool clearFirst) {
    TStrings& items = *combo.Items();
    if (clearFirst) items.Clear();
    TTeeCustomToolSeries* tool = Tool();
    TCustomAxisPanel* chart = tool ? tool->ParentChart() : nullptr;
    if (chart) {
        for (int i = 0; i < chart->SeriesCount(); ++i) {
            TChartSeries* series = chart->GetSeries(i);
            if (series->InheritsFrom(seriesClass))
                items.AddObject(chart->SeriesTitleText(series), series);
        }
    }
    combo.SetEnabled(items.Count() > 0);
    // No tool, or a tool without a series, gives index -1, so nothing is selected.
    combo.SetItemIndex(tool && tool->Series() ? IndexOfObject(items, tool->Series()) : -1);
    WatchSeriesOf(combo);
}

void TSeriesToolEditor::DoShow() {
    if (TTeeCustomToolSeries* tool = Tool()) {
        // Shown again (its tab revisited), the chooser is filled anew rather than appended to.
        CBSeries->Items()->Clear();
        FillSeriesCombo(*CBSeries, tool->Series(), tool->ParentChart());
        // FillSeriesCombo registers nothing itself, so the chooser's series are watched here.
        WatchSeriesOf(*CBSeries);
    }
    ApplyFormHook(this);
    TForm::DoShow();
}
