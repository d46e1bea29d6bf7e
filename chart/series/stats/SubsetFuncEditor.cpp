#include "chart/series/stats/SubsetFuncEditor.h"

#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/ChartValueList.h"
#include "chart/series/stats/SubsetFunction.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"

namespace {

// The list of that name in the function's source, else in its own series; none when neither
// has one.
TChartValueList* SubsetList(TTeeFunction& f, const std::string& name) {
    TChartSeries* series = f.ParentSeries();
    if (!series) return nullptr;
    auto* source = dynamic_cast<TChartSeries*>(series->DataSource());
    for (TChartSeries* s : {source, series}) {
        if (!s) continue;
        const TChartValueLists& lists = s->ValueLists();
        for (int i = 0; i < lists.Count(); ++i)
            if (lists.ValueList(i)->Name() == name) return lists.ValueList(i);
    }
    return nullptr;
}

// The list the limits are compared with: the positions of the function's source (its own
// series' without one), on whichever axis they lie.
TChartValueList& ComparedList(TChartSeries& series) {
    if (auto* source = dynamic_cast<TChartSeries*>(series.DataSource()))
        return source->NotMandatoryValueList();
    return series.NotMandatoryValueList();
}

// The limits shown as the list's whole range.
void ShowRangeOf(TChartValueList& list, TEdit& start, TEdit& end) {
    start.SetText(FloatToStr(list.Minimum()));
    end.SetText(FloatToStr(list.Maximum()));
}

}  // namespace

TSubsetFuncEditor::TSubsetFuncEditor(TComponent* owner) : TBaseFunctionEditor(owner) {
    auto edit = [this](int top, const char* caption) {
        TLabel* label = MakeLabel(this, 8, top + 4, caption);
        TEdit* e = MakeControl<TEdit>(this, 80, top, 120, 23);
        label->SetFocusControl(e);
        e->SetText("0");
        e->OnChange = [this](TObject*) {
            if (!Loading()) EnableApply();
        };
        return e;
    };
    EStart = edit(8, "&Start:");
    EEnd = edit(38, "&End:");
    TLabel* label = MakeLabel(this, 8, 72, "&Values:");
    CBValues = MakeComboBox(this, 80, 68, 120, {});
    label->SetFocusControl(CBValues);
    CBValues->OnChange = [this](TObject*) { CBValuesChange(); };
}

void TSubsetFuncEditor::LoadFunction() {
    auto* f = dynamic_cast<TSubsetTeeFunction*>(EditedFunction());
    TChartSeries* series = f ? f->ParentSeries() : nullptr;
    if (!series) return;
    auto loading = LoadGuard();
    CBValues->Items()->Clear();
    const TChartValueLists& lists = series->ValueLists();
    for (int i = 0; i < lists.Count(); ++i) CBValues->Items()->Add(lists.ValueList(i)->Name());
    const std::string& named = series->MandatoryValueList().ValueSource();
    const int at = named.empty() ? -1 : CBValues->Items()->IndexOf(named);
    CBValues->SetItemIndex(at >= 0 ? at : 0);
    EStart->SetText(FloatToStr(f->StartValue()));
    EEnd->SetText(FloatToStr(f->EndValue()));
    // The stored limits are shown as they are; only a function that has none yet (both 0, the
    // new function's) starts from the whole range of the chosen list. Refilling them on every
    // opening would lose a limit the user did not touch, as the position list names no value
    // source to tell a stored subset from a new one.
    // They come from the list they are compared with, which on a horizontal source is not the
    // first one chosen.
    if (named.empty() && f->StartValue() == 0 && f->EndValue() == 0)
        ShowRangeOf(ComparedList(*series), *EStart, *EEnd);
}

void TSubsetFuncEditor::CBValuesChange() {
    FillLimits();
    if (!Loading()) EnableApply();
}

void TSubsetFuncEditor::FillLimits() {
    if (EditedFunction() && EditedFunction()->ParentSeries() &&
        EditedFunction()->ParentSeries()->MandatoryValueList().ValueSource().empty()) {
        if (TChartValueList* list = SubsetList(*EditedFunction(), CBValues->Text()))
            ShowRangeOf(*list, *EStart, *EEnd);
    }
}

void TSubsetFuncEditor::ApplyFunction() {
    auto* f = dynamic_cast<TSubsetTeeFunction*>(EditedFunction());
    if (!f || !f->ParentSeries()) return;
    const double start = AppliedFloat(*EStart, f->StartValue());
    const double end = AppliedFloat(*EEnd, f->EndValue());
    f->SetStartValue(start);
    f->SetEndValue(end);
    // The position list names the limits' range, not values to copy: choosing it copies the
    // series' own values (no value source), never the positions as values.
    TChartSeries* series = f->ParentSeries();
    if (CBValues->ItemIndex() >= 0) {
        const bool positions = CBValues->Text() == series->NotMandatoryValueList().Name();
        series->MandatoryValueList().SetValueSource(positions ? "" : CBValues->Text());
    }
}
