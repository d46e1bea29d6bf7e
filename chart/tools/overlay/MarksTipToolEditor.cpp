/*
 * Builds the marks tip tool's editor page: a radio group for the mouse action, a style combo and
 * two delay edits, each reaching the tool through MarksTipTool(). Bindings write a changed control
 * back to the tool, and LoadBindings copies the tool's values into the controls. DoShow fills the
 * style list first, so the style combo has items to select when the bindings load.
 */
#include "chart/tools/overlay/MarksTipToolEditor.h"

#include <memory>

#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/tools/overlay/MarksTipTool.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/RadioGroup.h"

TMarksTipToolEdit::TMarksTipToolEdit(TComponent* owner) : TSeriesToolEditor(owner) {
    const auto tool = [this] { return MarksTipTool(); };
    using T = TMarksTipTool;
    RGMouseAction = MakeControl<TRadioGroup>(this, 8, 40, 120, 64);
    RGMouseAction->SetCaption("Mouse action:");
    RGMouseAction->Items()->Add("&Move");
    RGMouseAction->Items()->Add("&Click");
    // The handler does nothing while the form is loading, so setting the item index from the tool
    // does not write it back; an index of -1 (nothing chosen) is ignored too.
    RGMouseAction->OnClick = [this](TObject*) {
        TMarksTipTool* t = MarksTipTool();
        if (!Loading() && t && RGMouseAction->ItemIndex() >= 0)
            t->SetMouseAction(TMarkToolMouseAction(RGMouseAction->ItemIndex()));
    };
    // The radio group is loaded by hand: its item index is the enum's value, Move 0 and Click 1,
    // the order in which the items are added.
    AddBinding([this] {
        if (TMarksTipTool* t = MarksTipTool()) RGMouseAction->SetItemIndex(int(t->MouseAction()));
    });
    MakeLabel(this, 140, 46, "S&tyle:");
    CBStyle = MakeComboBox(this, 180, 42, 114, {});
    BindComboBox(*this, CBStyle, tool, &T::Style, &T::SetStyle);
    MakeLabel(this, 140, 78, "&Delay:");
    // The edit's range is the same 0 .. MarksTipDelayLimit that the tool's delay setters hold
    // their values to.
    Delay = MakeUpDownEdit(this, 200, 74, 60, 0, MarksTipDelayLimit, 50);
    MakeLabel(this, 266, 78, "msec.");
    BindUpDownEdit(*this, Delay, tool, &T::MouseDelay, &T::SetMouseDelay);
    MakeLabel(this, 140, 106, "&Hide Delay:");
    HideDelay = MakeUpDownEdit(this, 200, 102, 60, 0, MarksTipDelayLimit, 50);
    MakeLabel(this, 266, 106, "msec.");
    BindUpDownEdit(*this, HideDelay, tool, &T::HideDelay, &T::SetHideDelay);
}

TMarksTipToolEdit::~TMarksTipToolEdit() = default;

TMarksTipTool* TMarksTipToolEdit::MarksTipTool() const {
    return dynamic_cast<TMarksTipTool*>(Tool());
}

void TMarksTipToolEdit::FillStyles() {
    // The list is filled only once; later shows find it full and return without making another
    // series editor.
    if (CBStyle->Items()->Count() > 0) return;
    // The series editor's list of mark styles, from a series editor made for the purpose.
    const std::unique_ptr<TFormTeeSeries> series(new TFormTeeSeries(nullptr));
    // The series editor is freed when this call returns; only its copied style names stay.
    CBStyle->Items()->Assign(*series->RGMarkStyle->Items());
}

void TMarksTipToolEdit::DoShow() {
    TSeriesToolEditor::DoShow();
    // No series means every series of the chart.
    if (CBSeries->Items()->Count() > 0) CBSeries->Items()->Put(0, TxtAll);
    // The styles are listed before LoadBindings runs, so the combo can select the tool's current
    // style.
    FillStyles();
    if (MarksTipTool()) LoadBindings();
}
