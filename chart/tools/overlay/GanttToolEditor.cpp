/*
 * Lays out the Gantt tool's editor and ties each control to a property of the edited tool. The
 * constructor builds the controls and binds them. DoShow then refills the series chooser with
 * Gantt series only, loads the bindings and refills both cursor combos. All of DoShow's filling
 * happens under one load guard, so it writes nothing back to the tool. The cursor combos use the
 * local BindCursorCombo, since their text is a cursor name and not a number.
 */
#include "chart/tools/overlay/GanttToolEditor.h"

#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/tools/overlay/GanttTool.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"

namespace {

// A cursor combo that writes its chosen cursor, by name, through set.
void BindCursorCombo(TGanttToolEditor& form, TComboBox* combo, TCursor (TGanttTool::*get)() const,
                     void (TGanttTool::*set)(TCursor)) {
    // The lambda holds the form by reference and the combo by pointer, so the form must outlive
    // the combo's change events.
    combo->OnChange = [&form, combo, get, set](TObject*) {
        TGanttTool* tool = form.Gantt();
        // Loading is true while DoShow fills the combo, so filling does not overwrite the tool's
        // cursor. NameToCursor is handed the tool's current cursor along with the chosen name.
        if (form.Loading() || !tool) return;
        (tool->*set)(TCursor(NameToCursor((tool->*get)(), combo->Text())));
    };
}

}  // namespace

TGanttToolEditor::TGanttToolEditor(TComponent* owner) : TSeriesToolEditor(owner) {
    SetBounds(0, 0, 320, 170);
    MakeLabel(this, 8, 42, "&Resize pixels tolerance:");
    // The range 0 to 100 lets 0 be chosen. With 0, BarEndAt catches no bar end, because it returns
    // -1 for any tolerance below 1.
    const TUpDownEdit minPixels = MakeUpDownEdit(this, 150, 38, 40, 0, 100);
    Edit1 = minPixels.Edit;
    UpDown1 = minPixels.UpDown;
    CBAllowDrag = MakeCheckBox(this, 8, 70, 110, "Allow &Drag");
    CBAllowResize = MakeCheckBox(this, 8, 100, 110, "Allow &Resize");
    // The cursors end inside the tools page's editor place.
    MakeLabel(this, 124, 72, "&Cursor:");
    CBCursorDrag = MakeComboBox(this, 170, 68, 120, {});
    MakeLabel(this, 124, 102, "C&ursor:");
    CBCursorResize = MakeComboBox(this, 170, 98, 120, {});
    // The tool is looked up again on every change, so each binding writes to whatever tool the
    // editor holds at that moment.
    const auto tool = [this] { return Gantt(); };
    BindUpDownEdit(*this, minPixels, tool, &TGanttTool::MinPixels, &TGanttTool::SetMinPixels);
    BindCheckBox(*this, CBAllowDrag, tool, &TGanttTool::AllowDrag, &TGanttTool::SetAllowDrag);
    BindCheckBox(*this, CBAllowResize, tool, &TGanttTool::AllowResize, &TGanttTool::SetAllowResize);
    BindCursorCombo(*this, CBCursorDrag, &TGanttTool::CursorDrag, &TGanttTool::SetCursorDrag);
    BindCursorCombo(*this, CBCursorResize, &TGanttTool::CursorResize, &TGanttTool::SetCursorResize);
}

TGanttToolEditor::~TGanttToolEditor() = default;

// This is null when the edited tool is not a TGanttTool, and each handler checks for that before
// writing.
TGanttTool* TGanttToolEditor::Gantt() const { return dynamic_cast<TGanttTool*>(Tool()); }

void TGanttToolEditor::DoShow() {
    TSeriesToolEditor::DoShow();
    TGanttTool* tool = Gantt();
    // With no Gantt tool, the series combo and the cursor combos are left as the base class showed
    // them.
    if (!tool) return;
    auto loading = LoadGuard();
    // Only the chart's Gantt series can be chosen; the class is known once the series library
    // has started.
    FillSeriesComboOfClass(*CBSeries, GetClass("TGanttSeries"), true);
    LoadBindings();
    // Both combos are cleared before each fill, so showing the editor again does not add the
    // cursor names twice.
    CBCursorDrag->Items()->Clear();
    FillCursorCombo(*CBCursorDrag, tool->CursorDrag());
    CBCursorResize->Items()->Clear();
    FillCursorCombo(*CBCursorResize, tool->CursorResize());
}
