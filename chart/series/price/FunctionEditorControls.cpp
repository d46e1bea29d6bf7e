#include "chart/series/price/FunctionEditorControls.h"

#include <algorithm>

#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/series/SeriesEditorControls.h"
#include "chart/editors/series/SourceEditorBase.h"
#include "chart/engine/functions/TeeFunction.h"
#include "chart/engine/series/ChartSeries.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/UpDown.h"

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

TUpDownEdit MakeFunctionUpDown(TBaseFunctionEditor* form, int top, const char* caption, int min,
                               int max, int initial) {
    TLabel* label = MakeLabel(form, 8, top + 4, caption);
    const TUpDownEdit pair = MakeUpDownEdit(form, 110, top, 60, min, max);
    pair.UpDown->SetPosition(initial);
    label->SetFocusControl(pair.Edit);
    pair.Edit->OnChange = [form](TObject*) { form->EnableApply(); };
    return pair;
}

TEdit* MakeFunctionEdit(TBaseFunctionEditor* form, int top, const char* caption,
                        const std::string& text) {
    TLabel* label = MakeLabel(form, 8, top + 4, caption);
    TEdit* edit = MakeControl<TEdit>(form, 110, top, 80, 23);
    edit->SetText(text);
    label->SetFocusControl(edit);
    edit->OnChange = [form](TObject*) { form->EnableApply(); };
    return edit;
}

void FillVolumeCombo(TComboBox& combo, TBaseFunctionEditor& form, TChartSeries* volume) {
    TStringList series;
    form.ListChartSeries(series);
    TStrings& items = *combo.Items();
    items.Clear();
    items.AddObject("(none)", nullptr);
    const TChartSeries* own = form.EditedSeries();
    for (int i = 0; i < series.Count(); ++i)
        if (auto* s = dynamic_cast<TChartSeries*>(series.Objects(i)); s && s != own) {
            items.AddObject(series.Get(i), s);
            s->FreeNotification(&form);
        }
    combo.SetItemIndex(std::max(0, items.IndexOfObject(volume)));
}

void ForgetVolume(TComboBox& combo, const TComponent* series) {
    TStrings& items = *combo.Items();
    for (int i = items.Count() - 1; i > 0; --i) {
        if (items.Objects(i) != series) continue;
        const bool chosen = combo.ItemIndex() == i;
        items.Delete(i);
        if (chosen) combo.SetItemIndex(0);
    }
}

TChartSeries* SelectedVolume(const TComboBox& combo) {
    const int index = combo.ItemIndex();
    if (index < 0) return nullptr;
    return dynamic_cast<TChartSeries*>(combo.Items()->Objects(index));
}
