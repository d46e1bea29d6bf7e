#include "chart/editors/series/SourceEditorBase.h"

#include <cmath>

#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/series/FunctionChoices.h"
#include "chart/editors/series/SeriesEditorControls.h"
#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/functions/TeeFunction.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/DataSourcesList.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesSource.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/foundation/EditorHooks.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/RtlMath.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UpDown.h"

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

TChartSeries* TBaseSourceEditor::TheSeries() const { return EditedAs<TChartSeries>(); }

TCustomAxisPanel* TBaseSourceEditor::TheChart() const {
    if (TChartSeries* series = TheSeries()) return series->ParentChart();
    return EditedAs<TCustomAxisPanel>();
}

void TBaseSourceEditor::DoShow() {
    BApply->SetEnabled(false);
    TForm::DoShow();
    ApplyFormHook(this);
}

void TBaseSourceEditor::ConnectSource(TComponent* component) {
    TChartSeries* series = TheSeries();
    if (TCustomAxisPanel* chart = TheChart(); chart && !series) {
        // The first registered series type (the function entries have no series class).
        const TTeeSeriesTypes& types = SeriesTypeList();
        for (int i = 0; i < types.Count() && !series; ++i)
            if (TClass seriesClass = types.GetItem(i)->SeriesClassRef)
                series = chart->AddSeriesOfClass(seriesClass);
        // The page edits the new series from now on.
        if (series) SetEdited(series);
    }
    if (!series || series->DataSource() == component) return;
    // A source component this series made for itself goes with the link.
    if (auto* old = dynamic_cast<TTeeSeriesSource*>(series->DataSource());
        old && old->Owner() == series) {
        series->SetDataSource(nullptr);
        TObject::Free(old);
    }
    series->SetDataSource(nullptr);
    if (auto* source = dynamic_cast<TTeeSeriesSource*>(component); source && !source->Series())
        source->SetSeries(series);
    series->SetDataSource(component);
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

TTeeFunction* TBaseFunctionEditor::EditedFunction() const { return EditedAs<TTeeFunction>(); }

void TBaseFunctionEditor::DoShow() {
    {
        auto loading = LoadGuard();
        // A tag naming no function is a function not made yet: none is edited.
        SetEdited(dynamic_cast<TTeeFunction*>(TagObject()));
        if (EditedFunction()) {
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
    // and goes at the end, whatever its loading raised, unwatched (its end is no freed edit).
    struct TSample {
        TBaseFunctionEditor& Editor;
        TTeeFunction* Function;
        ~TSample() {
            Editor.SetEdited(nullptr);
            Editor.RemoveFreeNotification(Function);
            TObject::Free(Function);
        }
    } sample{*this, CreateAs<TTeeFunction>(functionClass, nullptr)};
    SetEdited(sample.Function);
    LoadFunction();
}

void TBaseFunctionEditor::EnableApply() {
    if (Loading()) return;
    if (TBaseSourceEditor* page = SourcePage()) page->BApply->SetEnabled(true);
}

TChartSeries* TBaseFunctionEditor::EditedSeries() const {
    // A function shown before it is made has no series yet: the page's series will take it.
    if (TTeeFunction* function = EditedFunction(); function && function->ParentSeries())
        return function->ParentSeries();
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
    if (!EditedFunction() && series) {
        const TClass functionClass = SelectedFunctionClass(*page->CBSources);
        if (!functionClass) return true;
        // The series takes the new function at once (its former one is freed).
        TTeeFunction* made = CreateSeriesFunction(series, functionClass);
        SetTagObject(made);
        SetEdited(made);
    }
    TTeeFunction* function = EditedFunction();
    if (!function) return true;
    function->BeginUpdate();
    try {
        ApplyFunction();
    } catch (...) {
        function->EndUpdate();
        throw;
    }
    function->EndUpdate();
    if (series && !series->Function()) series->SetFunction(function);
    return true;
}

double AppliedFloat(TEdit& edit, double held) {
    double value = 0;
    if (TryStrToFloat(edit.Text(), value) && std::isfinite(value)) return value;
    edit.SetText(FloatToStr(held));
    Abort();
}

double EditedPosition(TUpDown& upDown, double held) {
    const std::optional<int> typed = TypedUpDownNumber(upDown);
    // What the form showed for the number the function keeps: the range may have cut it, or the
    // up-down rounded it.
    const int shown = WithinUpDownRange(upDown, RoundToInt(held));
    upDown.SetPosition(typed ? *typed : shown);
    // What the position became is shown: a number past the range, or text that is no number,
    // would stay on show beside it.
    if (upDown.Associate() && upDown.Associate()->Text() != std::to_string(upDown.Position()))
        upDown.Associate()->SetText(std::to_string(upDown.Position()));
    if (!typed) Abort();
    // An up-down left at what it showed keeps the function's own number: applying another
    // change of the form rewrites no stored number cut to the form's range or rounded.
    if (upDown.Position() == shown) return held;
    return upDown.Position();
}

int EditedPosition(TUpDown& upDown, int held) { return int(EditedPosition(upDown, double(held))); }

int AppliedInteger(TEdit& edit, int held) {
    int value = 0;
    if (TryStrToInt(edit.Text(), value)) return value;
    edit.SetText(std::to_string(held));
    Abort();
}
