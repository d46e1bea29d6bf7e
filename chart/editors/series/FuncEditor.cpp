/*
 * Implements the data-source page of a function-fed series. The constructor lays out the source
 * tab (single-source combos and None) and the options tab, and fills the function combo. DoShow
 * embeds the select-list panel once, selects the series' current function and fills the source
 * lists. CBSourcesChange asks a throwaway sample of the chosen class whether one source, several
 * or none are needed, and swaps in that class's options form. BApplyClick writes sources and
 * function inside one series update, while HandleTeeEvent keeps the lists current from the
 * listened chart's series events.
 */
#include "chart/editors/series/FuncEditor.h"

#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/forms/SelectListForm.h"
#include "chart/editors/gallery/SeriesGallery.h"
#include "chart/editors/series/FunctionChoices.h"
#include "chart/editors/series/FunctionOptionEditors.h"
#include "chart/engine/functions/TeeFunction.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/SeriesEvents.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/ChartValueList.h"
#include "chart/engine/series/DataSourcesList.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/foundation/EditorHooks.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpeedButton.h"

namespace {

// A function of the class, made only to ask it what it needs; freed at the end of the scope.
struct TFunctionSample {
    // Made without an owner and freed by the destructor; copying is deleted so the function is
    // freed exactly once.
    explicit TFunctionSample(TClass cls) : Function(CreateAs<TTeeFunction>(cls, nullptr)) {}
    ~TFunctionSample() { TObject::Free(Function); }
    TFunctionSample(const TFunctionSample&) = delete;
    TFunctionSample& operator=(const TFunctionSample&) = delete;
    TTeeFunction* Function;
};

// Linear search by the items' objects; returns -1 when nothing matches.
int IndexOfObject(const TStrings& items, const TObject* object) {
    for (int i = 0; i < items.Count(); ++i)
        if (items.Objects(i) == object) return i;
    return -1;
}

}  // namespace

TTeeFuncEditor::TTeeFuncEditor(TComponent* owner) : TBaseSourceEditor(owner) {
    LLabel->SetCaption("&Functions:");
    // With a sorted list, item positions follow the descriptions, so functions are found by the
    // class stored in each item rather than by index.
    static_cast<TStringList*>(CBSources->Items())->SetSorted(true);
    SpeedButton1 = MakeControl<TSpeedButton>(Pan, 254, 6, 23, 23);
    SpeedButton1->SetCaption("...");
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabSource = MakeTabSheet(this, PageControl1, "Source Series");
    TabOptions = MakeTabSheet(this, PageControl1, "Options");
    PanSingle = MakeControl<TPanel>(TabSource);
    PanSingle->SetAlign(alClient);
    PanSingle->SetBevelOuter(bvNone);
    LSingle = MakeLabel(PanSingle, 8, 12, "&Series:");
    CBSingle = MakeControl<TComboBox>(PanSingle, 70, 8, 170, 23);
    CBSingle->SetStyle(csDropDownList);
    LSingle->SetFocusControl(CBSingle);
    LValues = MakeLabel(PanSingle, 8, 42, "&Values:");
    CBValues = MakeControl<TComboBox>(PanSingle, 70, 38, 170, 23);
    CBValues->SetStyle(csDropDownList);
    CBValues->SetEnabled(false);
    LValues->SetFocusControl(CBValues);
    BNone = MakePushButton(PanSingle, 246, 7, 75, "&None");
    BNone->SetEnabled(false);

    FillFunctionChoices(*CBSources);
    CBSources->OnChange = [this](TObject*) { CBSourcesChange(); };
    CBSingle->OnChange = [this](TObject*) { CBSingleChange(); };
    CBValues->OnChange = [this](TObject*) { BApply->SetEnabled(true); };
    BNone->OnClick = [this](TObject*) {
        CBSingle->SetItemIndex(-1);
        CBSingleChange();
    };
    SpeedButton1->OnClick = [this](TObject*) { SpeedButton1Click(); };
}

// Detaches so the chart's listener list and free notification keep no pointer to this page.
TTeeFuncEditor::~TTeeFuncEditor() { Listen(nullptr); }

void TTeeFuncEditor::Listen(TCustomAxisPanel* chart) {
    // Asking for the chart already listened to, or null twice, does nothing. Otherwise the old
    // chart is fully detached before the new one is attached.
    if (chart == FListened) return;
    if (FListened) {
        FListened->Listeners().Remove(this);
        FListened->RemoveFreeNotification(this);
    }
    FListened = chart;
    if (FListened) {
        FListened->Listeners().Add(this);
        FListened->FreeNotification(this);
    }
}

void TTeeFuncEditor::Notification(TComponent* component, TOperation operation) {
    TBaseSourceEditor::Notification(component, operation);
    // Each pointer the page keeps is cleared when its component goes, so later calls see null
    // rather than a freed chart or form.
    if (operation != opRemove) return;
    if (component == FListened) FListened = nullptr;
    if (component == FOptions) FOptions = nullptr;
    if (component == FSelectList) FSelectList = nullptr;
}

void TTeeFuncEditor::DoShow() {
    TBaseSourceEditor::DoShow();
    PageControl1->SetActivePage(TabSource);
    // Listens to the edited series' chart, or to none without a series.
    Listen(TheSeries() ? TheSeries()->ParentChart() : nullptr);
    // Made on the first show only and reused afterwards. Its two lists and its own height are
    // shrunk slightly before it fills the source tab.
    if (!FSelectList) {
        FSelectList = new TSelectListForm(this);
        FSelectList->FreeNotification(this);
        FSelectList->FromList->SetHeight(FSelectList->FromList->Height() - 5);
        FSelectList->ToList->SetHeight(FSelectList->ToList->Height() - 5);
        FSelectList->SetHeight(FSelectList->Height() - 8);
        FSelectList->SetAlign(alClient);
        // A change of chosen sources takes the same path as a change of function, which re-enables
        // Apply.
        FSelectList->OnChange = [this](TObject*) { CBSourcesChange(); };
        EmbedTaggedEditorForm(*FSelectList, *TabSource, TheSeries());
    }
    if (TheSeries()) {
        TTeeFunction* function = TheSeries()->Function();
        SelectFunctionClass(*CBSources, function ? &function->ClassType() : nullptr);
        CBSourcesChange();
        // After the function's choice, which decides between one source and several.
        FillSourceLists();
        // Overrides the enabling done by CBSourcesChange: Apply starts enabled only for a series
        // with neither a function nor a data source.
        BApply->SetEnabled(!function && !TheSeries()->DataSource());
    }
    FSelectList->UpdateButtons();
}

void TTeeFuncEditor::FillSourceLists() {
    // Both lists and the single combo are rebuilt from nothing on each call.
    if (!TheSeries() || !FSelectList) return;
    CBSingle->Items()->Clear();
    TStrings& available = *FSelectList->FromList->Items();
    TStrings& chosen = *FSelectList->ToList->Items();
    available.Clear();
    ListSourceCandidates(&available, *CBSingle->Items(), *TheSeries());
    chosen.Clear();
    TCustomAxisPanel* chart = TheSeries()->ParentChart();
    for (TComponent* source : TheSeries()->DataSources()) {
        auto* series = dynamic_cast<TChartSeries*>(source);
        if (!series) continue;
        chosen.AddObject(chart ? chart->SeriesTitleText(series) : series->Name(), series);
        // Walks backward so deleting an item does not skip the next one.
        for (int i = available.Count() - 1; i >= 0; --i)
            if (available.Objects(i) == series) available.Delete(i);
    }
    // The single combo's selection matters only while the single-source panel is shown.
    if (!PanSingle->Visible()) return;
    auto* source = dynamic_cast<TChartSeries*>(TheSeries()->DataSource());
    const int index = source ? IndexOfObject(*CBSingle->Items(), source) : -1;
    if (index >= 0) {
        if (CBSingle->ItemIndex() != index) {
            // Under the guard, CBSingleChange fills the value combo without counting the selection
            // as a user change.
            auto loading = LoadGuard();
            CBSingle->SetItemIndex(index);
            CBSingleChange();
        }
        SelectValueSourceItem(*TheSeries(), *CBValues);
    } else {
        CBSingle->SetItemIndex(-1);
    }
}

void TTeeFuncEditor::SelectValueSourceItem(const TChartSeries& series, TComboBox& combo) {
    // For example, a mandatory list reading "Y" selects the item named Y. A name the combo lacks,
    // or an empty one, selects item 0.
    const int index = combo.Items()->IndexOf(series.MandatoryValueList().ValueSource());
    combo.SetItemIndex(index >= 0 ? index : 0);
}

void TTeeFuncEditor::FreeOptionsEditor() {
    TObject::Free(FOptions);
    FOptions = nullptr;
    // Clearing the class too means the next CBSourcesChange builds a fresh form whatever class is
    // chosen.
    FOptionsClass = nullptr;
}

void TTeeFuncEditor::CBSourcesChange() {
    BApply->SetEnabled(true);
    const TClass functionClass = SelectedFunctionClass(*CBSources);
    // "Copy" carries no class, so it has no options tab.
    TabOptions->SetTabVisible(functionClass != nullptr);
    if (functionClass) {
        const TFunctionSample sample(functionClass);
        const TTeeFunction& f = *sample.Function;
        // The single panel shows only for a function that needs a source and takes just one;
        // otherwise the select-list panel is used below.
        PanSingle->SetVisible(!f.NoSourceRequired && f.SingleSource);
        LValues->SetVisible(!f.HideSourceList);
        CBValues->SetVisible(!f.HideSourceList);
        // The options form edits the series' function when it is of the chosen class; for
        // another class it starts empty and applying makes the function.
        TTeeFunction* current = TheSeries() ? TheSeries()->Function() : nullptr;
        TTeeFunction* edited =
            current && &current->ClassType() == functionClass ? current : nullptr;
        // A change of sources keeps the options form of the same class with what the user
        // typed in it; another class gets its own form.
        if (!FOptions || FOptionsClass != functionClass) {
            FreeOptionsEditor();
            // The editor class is looked up by the name the function reports. An unknown name, or
            // a class not derived from the base function editor, leaves no form, and the tab is
            // then hidden.
            const TClass editorClass = GetClass(f.EditorClassName());
            if (editorClass && editorClass->InheritsFrom(TBaseFunctionEditor::StaticClass())) {
                FOptions = CreateAs<TBaseFunctionEditor>(editorClass, this);
                FOptions->FreeNotification(this);
                FOptionsClass = functionClass;
                ApplyFormHook(FOptions);
                // edited is null for a class other than the series' function's, so the form starts
                // empty.
                EmbedTaggedEditorForm(*FOptions, *TabOptions, edited);
                FOptions->SetAlign(alClient);
            }
        }
        if (!FOptions) TabOptions->SetTabVisible(false);
        // A function that needs no source shows only its options tab.
        if (f.NoSourceRequired) {
            TabOptions->SetTabVisible(true);
            TabSource->SetTabVisible(false);
            PageControl1->SetActivePage(TabOptions);
        } else {
            TabSource->SetTabVisible(true);
        }
        // A series that already has a source also opens on the options tab, when there is a form.
        if ((f.NoSourceRequired || (TheSeries() && TheSeries()->DataSource())) && FOptions)
            PageControl1->SetActivePage(TabOptions);
        // The options form's own loading has disabled Apply; the choice itself is a change.
        BApply->SetEnabled(true);
    } else {
        FreeOptionsEditor();
        TabSource->SetTabVisible(true);
        PanSingle->SetVisible(false);
    }
    if (FSelectList) {
        // Exactly one of the two source panels is shown: the select-list whenever the single panel
        // is hidden, including for "Copy".
        FSelectList->SetVisible(!PanSingle->Visible());
        if (FSelectList->Visible() && TabSource->TabVisible())
            PageControl1->SetActivePage(TabSource);
    }
}

void TTeeFuncEditor::CBSingleChange() {
    // A selection made while loading, as by FillSourceLists, is not a change.
    if (!Loading()) BApply->SetEnabled(true);
    CBValues->Items()->Clear();
    const int index = CBSingle->ItemIndex();
    auto* series =
        index >= 0 ? dynamic_cast<TChartSeries*>(CBSingle->Items()->Objects(index)) : nullptr;
    CBValues->SetEnabled(series != nullptr);
    BNone->SetEnabled(series != nullptr);
    if (!series) return;
    const TChartValueLists& lists = series->ValueLists();
    // Starts at 1, so the source's first value list is never offered, and combo item 0 is its
    // second list.
    for (int i = 1; i < lists.Count(); ++i) CBValues->Items()->Add(lists.ValueList(i)->Name());
    CBValues->SetItemIndex(0);
}

void TTeeFuncEditor::SpeedButton1Click() {
    const TClass chosen = ShowFunctionGallery(this);
    // A null class from the gallery leaves the current choice untouched.
    if (!chosen) return;
    SelectFunctionClass(*CBSources, chosen);
    CBSourcesChange();
}

void TTeeFuncEditor::ApplySources() {
    // In single mode the source and the value-list name are written directly. No source, or no
    // value item, writes an empty name.
    if (PanSingle->Visible()) {
        const int index = CBSingle->ItemIndex();
        auto* source =
            index >= 0 ? dynamic_cast<TChartSeries*>(CBSingle->Items()->Objects(index)) : nullptr;
        TheSeries()->SetDataSource(source);
        TheSeries()->MandatoryValueList().SetValueSource(
            source && CBValues->ItemIndex() >= 0 ? CBValues->Items()->Get(CBValues->ItemIndex())
                                                 : std::string());
        return;
    }
    const TStrings& chosen = *FSelectList->ToList->Items();
    // An empty chosen list clears the data source.
    if (chosen.Count() == 0) {
        TheSeries()->SetDataSource(nullptr);
        return;
    }
    // Every source is checked before the list changes, so a circle leaves the sources as
    // they were.
    for (int i = 0; i < chosen.Count(); ++i)
        TheSeries()->CheckSourceNotCircular(static_cast<TChartSeries*>(chosen.Objects(i)));
    // The list is replaced only after the loop above has checked every chosen source, and it is
    // refilled in the chosen order.
    TheSeries()->DataSources().Clear();
    for (int i = 0; i < chosen.Count(); ++i)
        TheSeries()->DataSources().AddSource(static_cast<TChartSeries*>(chosen.Objects(i)));
}

void TTeeFuncEditor::ApplyFunctionClass() {
    const TClass functionClass = SelectedFunctionClass(*CBSources);
    TTeeFunction* current = TheSeries()->Function();
    // "Copy" removes any function. Otherwise a function is made only when the class differs, so
    // one of the same class keeps its settings.
    if (!functionClass) {
        if (current) TheSeries()->SetFunction(nullptr);
        return;
    }
    if (!current || &current->ClassType() != functionClass)
        CreateSeriesFunction(TheSeries(), functionClass);
}

void TTeeFuncEditor::BApplyClick() {
    if (!TheSeries()) return;
    const TClass functionClass = SelectedFunctionClass(*CBSources);
    if (FOptions && functionClass) {
        // A function of another class gives way now; the options form makes the new one.
        TTeeFunction* current = TheSeries()->Function();
        if (current && &current->ClassType() != functionClass) TheSeries()->SetFunction(nullptr);
        // A refusal here stops before any source changes and leaves Apply enabled; a function of
        // another class has already been removed by then.
        if (!FOptions->CloseQuery()) return;
    }
    {
        // One refill, when the bracket ends, whatever the changes asked; a function that cannot
        // compute is reported there.
        TSeriesUpdate update(*TheSeries());
        ApplySources();
        ApplyFunctionClass();
        TheSeries()->RefreshFromSource();
    }
    BApply->SetEnabled(false);
}

void TTeeFuncEditor::HandleTeeEvent(TTeeEvent* event) {
    // Events that arrive while the page is being destroyed are ignored.
    if (ComponentState().Contains(csDestroying)) return;
    auto* seriesEvent = dynamic_cast<TTeeSeriesEvent*>(event);
    if (!seriesEvent) return;
    const TChartSeriesEvent kind = seriesEvent->Event;
    // Only adding, removing and swapping series can change the candidates.
    if (kind != seAdd && kind != seRemove && kind != seSwap) return;
    // An event about the edited series itself only disables Apply; one about any other series
    // refills the lists.
    if (seriesEvent->Series && seriesEvent->Series == TheSeries())
        BApply->SetEnabled(false);
    else
        FillSourceLists();
}
