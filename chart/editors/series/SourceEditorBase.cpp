#include "chart/editors/series/SourceEditorBase.h"

#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/series/FunctionChoices.h"
#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/functions/TeeFunction.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/DataSourcesList.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesSource.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/foundation/EditorHooks.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

// --- The source page.

TBaseSourceEditor::TBaseSourceEditor(TComponent* owner) : TEditorForm(owner) {
    SetBorderIcons({biSystemMenu});
    SetBounds(0, 0, 360, 260);
    SetAlign(alClient);
    Pan = MakeControl<TPanel>(this);
    Pan->SetHeight(34);
    Pan->SetAlign(alTop);
    Pan->SetBevelOuter(bvNone);
    LLabel = MakeLabel(Pan, 8, 10, "&Source:");
    CBSources = MakeControl<TComboBox>(Pan, 80, 6, 170, 23);
    CBSources->SetStyle(csDropDownList);
    LLabel->SetFocusControl(CBSources);
    PanelApply = MakeControl<TPanel>(Pan);
    PanelApply->SetWidth(84);
    PanelApply->SetAlign(alRight);
    PanelApply->SetBevelOuter(bvNone);
    BApply = MakePushButton(PanelApply, 4, 5, 75, "&Apply");
    BApply->SetEnabled(false);
    CBSources->OnChange = [this](TObject*) { BApply->SetEnabled(true); };
    BApply->OnClick = [this](TObject*) { BApplyClick(); };
}

TBaseSourceEditor::~TBaseSourceEditor() = default;

void TBaseSourceEditor::DoShow() {
    TObject* tag = TagObject();
    if (auto* series = dynamic_cast<TChartSeries*>(tag)) {
        FTheSeries = series;
        FTheSeries->FreeNotification(this);
    } else if (auto* chart = dynamic_cast<TCustomAxisPanel*>(tag)) {
        FTheChart = chart;
        FTheChart->FreeNotification(this);
    }
    BApply->SetEnabled(false);
    TForm::DoShow();
    ApplyFormHook(this);
}

void TBaseSourceEditor::Notification(TComponent* component, TOperation operation) {
    TEditorForm::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == FTheSeries) FTheSeries = nullptr;
    if (component == FTheChart) FTheChart = nullptr;
}

void TBaseSourceEditor::ConnectSource(TComponent* component) {
    if (FTheChart && !FTheSeries) {
        // The first registered series type (the function entries have no series class).
        const TTeeSeriesTypes& types = SeriesTypeList();
        for (int i = 0; i < types.Count() && !FTheSeries; ++i)
            if (TClass seriesClass = types.GetItem(i)->SeriesClassRef)
                FTheSeries = FTheChart->AddSeriesOfClass(seriesClass);
        if (FTheSeries) FTheSeries->FreeNotification(this);
    }
    if (!FTheSeries || FTheSeries->DataSource() == component) return;
    // A source component this series made for itself goes with the link.
    if (auto* old = dynamic_cast<TTeeSeriesSource*>(FTheSeries->DataSource());
        old && old->Owner() == FTheSeries) {
        FTheSeries->SetDataSource(nullptr);
        TObject::Free(old);
    }
    FTheSeries->SetDataSource(nullptr);
    if (auto* source = dynamic_cast<TTeeSeriesSource*>(component); source && !source->Series())
        source->SetSeries(FTheSeries);
    FTheSeries->SetDataSource(component);
}

bool TBaseSourceEditor::CloseQuery() {
    if (!TForm::CloseQuery()) return false;
    if (!BApply->Enabled()) return true;
    switch (ConfirmYesNoCancel("Apply Changes ?")) {
        case mrYes:
            BApplyClick();
            return !BApply->Enabled();
        case mrNo:
            BApply->SetEnabled(false);
            return true;
        default:
            return false;
    }
}

// --- The function options form.

TBaseFunctionEditor::TBaseFunctionEditor(TComponent* owner) : TEditorForm(owner) {
    SetBorderIcons({biSystemMenu});
    SetBounds(0, 0, 300, 160);
    SetAlign(alClient);
    SetPosition(poScreenCenter);
}

TBaseSourceEditor* TBaseFunctionEditor::SourcePage() const {
    return dynamic_cast<TBaseSourceEditor*>(Owner());
}

void TBaseFunctionEditor::DoShow() {
    {
        auto loading = LoadGuard();
        SetEditedFunction(dynamic_cast<TTeeFunction*>(TagObject()));
        if (IFunction) {
            LoadFunction();
            if (TBaseSourceEditor* page = SourcePage()) page->BApply->SetEnabled(false);
        } else if (TBaseSourceEditor* page = SourcePage()) {
            if (const TClass chosen = SelectedFunctionClass(*page->CBSources))
                LoadNewFunction(chosen);
        }
    }
    TForm::DoShow();
}

void TBaseFunctionEditor::LoadNewFunction(TClass functionClass) {
    // A function of the class made only to be shown, never the edited one: it has no series
    // and goes at the end, whatever its loading raised.
    struct TSample {
        TBaseFunctionEditor& Editor;
        TTeeFunction* Function;
        ~TSample() {
            Editor.IFunction = nullptr;
            TObject::Free(Function);
        }
    } sample{*this, CreateAs<TTeeFunction>(functionClass, nullptr)};
    IFunction = sample.Function;
    LoadFunction();
}

void TBaseFunctionEditor::SetEditedFunction(TTeeFunction* function) {
    if (function == IFunction) return;
    if (IFunction) IFunction->RemoveFreeNotification(this);
    IFunction = function;
    if (IFunction) IFunction->FreeNotification(this);
}

void TBaseFunctionEditor::Notification(TComponent* component, TOperation operation) {
    TEditorForm::Notification(component, operation);
    if (operation == opRemove && component == IFunction) {
        IFunction = nullptr;
        SetTagObject(nullptr);
    }
}

void TBaseFunctionEditor::EnableApply() {
    if (Loading()) return;
    if (TBaseSourceEditor* page = SourcePage()) page->BApply->SetEnabled(true);
}

TChartSeries* TBaseFunctionEditor::EditedSeries() const {
    // A function shown before it is made has no series yet: the page's series will take it.
    if (IFunction && IFunction->ParentSeries()) return IFunction->ParentSeries();
    const TBaseSourceEditor* page = SourcePage();
    return page ? page->TheSeries() : nullptr;
}

void TBaseFunctionEditor::ListChartSeries(TStrings& list) const {
    TChartSeries* series = EditedSeries();
    if (TCustomAxisPanel* chart = series ? series->ParentChart() : nullptr)
        AddSeriesToStrings(list, chart->SeriesList(), true);
}

bool TBaseFunctionEditor::CloseQuery() {
    if (!TForm::CloseQuery()) return false;
    TBaseSourceEditor* page = SourcePage();
    TChartSeries* series = page ? page->TheSeries() : nullptr;
    if (!IFunction && series) {
        const TClass functionClass = SelectedFunctionClass(*page->CBSources);
        if (!functionClass) return true;
        // The series takes the new function at once (its former one is freed).
        SetEditedFunction(CreateSeriesFunction(series, functionClass));
        SetTagObject(IFunction);
    }
    if (!IFunction) return true;
    IFunction->BeginUpdate();
    try {
        ApplyFunction();
    } catch (...) {
        IFunction->EndUpdate();
        throw;
    }
    IFunction->EndUpdate();
    if (series && !series->Function()) series->SetFunction(IFunction);
    return true;
}
