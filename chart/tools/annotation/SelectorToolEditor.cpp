/*
 * Builds the selector tool's editor form: buttons for the handles' pen and colour, a size up-down
 * limited to 1..100, two checkboxes and a cursor combo. The size edit and both checkboxes are
 * bound to the tool's getters and setters. The combo writes the cursor itself when it changes.
 * DoShow loads every control under a load guard.
 */
#include "chart/tools/annotation/SelectorToolEditor.h"

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/tools/annotation/SelectorTool.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/UpDown.h"

TSelectorToolEditor::TSelectorToolEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 300, 160);
    ButtonPen1 = MakeControl<TButtonPen>(this, 8, 8, 90, 25);
    ButtonPen1->SetCaption("&Handles...");
    ButtonColor1 = MakeControl<TButtonColor>(this, 108, 8, 90, 25);
    ButtonColor1->SetCaption("&Color...");
    MakeLabel(this, 8, 46, "&Size:");
    const TUpDownEdit size = MakeUpDownEdit(this, 60, 42, 45, 1, 100);
    Edit1 = size.Edit;
    UDSize = size.UpDown;
    CBAllowDrag = MakeCheckBox(this, 8, 74, 150, "&Allow Drag");
    CBResizeChart = MakeCheckBox(this, 8, 98, 150, "Allow &Resize Chart");
    MakeLabel(this, 8, 128, "C&ursor:");
    CBCursor = MakeComboBox(this, 60, 124, 120, {});

    // Each binding calls Tool() whenever it fires rather than keeping one pointer, so it always
    // reaches the tool being edited at that moment.
    auto tool = [this] { return Tool(); };
    BindUpDownEdit(*this, size, tool, &TSelectorTool::HandleSize, &TSelectorTool::SetHandleSize);
    BindCheckBox(*this, CBAllowDrag, tool, &TSelectorTool::AllowDrag, &TSelectorTool::SetAllowDrag);
    BindCheckBox(*this, CBResizeChart, tool, &TSelectorTool::AllowResizeChart,
                 &TSelectorTool::SetAllowResizeChart);
    CBCursor->OnChange = [this](TObject*) {
        // Skipped while loading, so filling the combo in DoShow does not write a cursor back to
        // the tool.
        if (!Loading() && Tool())
            Tool()->SetCursor(TCursor(NameToCursor(Tool()->Cursor(), CBCursor->Text())));
    };
}

TSelectorToolEditor::~TSelectorToolEditor() = default;

TSelectorTool* TSelectorToolEditor::Tool() const { return EditedAs<TSelectorTool>(); }

void TSelectorToolEditor::DoShow() {
    // With no tool to edit, nothing is loaded and only the base form's show runs.
    if (TSelectorTool* tool = Tool()) {
        auto loading = LoadGuard();
        LoadBindings();
        ButtonPen1->LinkPen(tool->Pen());
        ButtonColor1->LinkToProperty(tool->Brush(), "Color");
        // Cleared first so that each showing lists the cursors only once.
        CBCursor->Items()->Clear();
        FillCursorCombo(*CBCursor, tool->Cursor());
    }
    TEditorForm::DoShow();
}
