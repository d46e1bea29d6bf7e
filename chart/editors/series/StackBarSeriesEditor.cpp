/*
 * Builds the bar series' stacking page and writes each change straight into the bar series it
 * edits. The origin check box and edit are wired by hand; the multiple-bar radio group and the
 * stack-group up-down go through bindings that DoShow loads under a load guard, so loading writes
 * nothing back. EnableGroup ties the group controls to the radio group's choice: DoShow runs it
 * after a load, and it is passed to the radio group's binding.
 */
#include "chart/editors/series/StackBarSeriesEditor.h"

#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/standard/CustomBarSeries.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FocusOnShow.h"
#include "platform/ui/Label.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/UpDown.h"

TStackBarSeriesEditor::TStackBarSeriesEditor(TComponent* owner) : TEditorForm(owner, true) {
    SetBounds(0, 0, 330, 170);
    BuildControls();
    BindProperties();
    // The origin edit's enabled state is read back from the series after the setter, not from the
    // box, so it follows what the series kept. Focus moves to the edit only when it is enabled and
    // on screen.
    CBYOrigin->OnClick = [this](TObject*) {
        if (Loading() || !Series()) return;
        Series()->SetUseYOrigin(CBYOrigin->Checked());
        EYOrigin->SetEnabled(Series()->UseYOrigin());
        if (EYOrigin->Enabled() && EYOrigin->Showing()) FocusToReplaceText(*EYOrigin);
    };
    // Typed origins reach the series through the float-edit wiring. The getter gives no value
    // without a series, and the skip test keeps both loading and a missing series from writing.
    WireFloatEdit(
        EYOrigin,
        [this]() -> std::optional<double> {
            if (!Series()) return std::nullopt;
            return Series()->YOrigin();
        },
        [this](double value) { Series()->SetYOrigin(value); },
        [this] { return Loading() || !Series(); });
    DoCreate();
    SetAlign(alClient);
}

TStackBarSeriesEditor::~TStackBarSeriesEditor() = default;

TCustomBarSeries* TStackBarSeriesEditor::Series() const { return EditedAs<TCustomBarSeries>(); }

void TStackBarSeriesEditor::BuildControls() {
    CBYOrigin = MakeCheckBox(this, 8, 10, 90, "Use &Origin:");
    EYOrigin = MakeControl<TEdit>(this, 100, 8, 80, 23);
    EYOrigin->SetText("0");
    RGMultiBar = MakeControl<TRadioGroup>(this, 8, 40, 180, 120);
    RGMultiBar->SetCaption("&Multiple Bar:");
    RGMultiBar->SetColumns(2);
    for (const char* item : {"None", "Side", "Stacked", "Stacked 100%", "Side All", "Self Stack"})
        RGMultiBar->Items()->Add(item);
    LGroup = MakeLabel(this, 200, 44, "&Stack Group:");
    // The stack group's up-down runs from 0 to 100.
    TUpDownEdit group = MakeUpDownEdit(this, 200, 62, 50, 0, 100);
    EGroup = group.Edit;
    UDGroup = group.UpDown;
}

void TStackBarSeriesEditor::BindProperties() {
    using B = TCustomBarSeries;
    auto series = [this] { return Series(); };
    BindRadioGroup(*this, RGMultiBar, series, &B::MultiBar, &B::SetMultiBar,
                   [this] { EnableGroup(); });
    BindUpDownEdit(*this, {EGroup, UDGroup}, series, &B::StackGroup, &B::SetStackGroup,
                   {.Typed = TTypedNumber::Clamped});
}

void TStackBarSeriesEditor::DoShow() {
    // Without a series nothing is loaded and the controls keep what building gave them.
    if (TCustomBarSeries* series = Series()) {
        auto loading = LoadGuard();
        CBYOrigin->SetChecked(series->UseYOrigin());
        EYOrigin->SetText(FloatToStr(series->YOrigin()));
        EYOrigin->SetEnabled(series->UseYOrigin());
        LoadBindings();
        EnableGroup();
    }
    // This runs with or without a series, so the page always leaves its loading state before it
    // shows.
    LoadingDone();
    TForm::DoShow();
}

void TStackBarSeriesEditor::EnableGroup() {
    // The radio group shows the series' stacking, also before there is a series.
    const int multiBar = RGMultiBar->ItemIndex();
    // Only the two stacked modes use a group. None, Side, Side All or Self Stack leave both the
    // edit and its up-down disabled.
    const bool stacked = multiBar == mbStacked || multiBar == mbStacked100;
    EGroup->SetEnabled(stacked);
    UDGroup->SetEnabled(stacked);
}
