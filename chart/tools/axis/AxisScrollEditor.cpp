/*
 * Adds one check box for the scroll direction below the axis tool editor, bound to the scroll
 * tool. DoShow hides the pen button and loads the bindings.
 */
#include "chart/tools/axis/AxisScrollEditor.h"

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/tools/axis/AxisScrollTool.h"
#include "platform/ui/CheckBox.h"

TAxisScrollEditor::TAxisScrollEditor(TComponent* owner) : TAxisToolEditor(owner) {
    SetBounds(0, 0, 300, 80);
    CBInverted = MakeCheckBox(this, 8, 44, 150, "Scroll &Inverted");
    BindCheckBox(
        *this, CBInverted, [this] { return Scroll(); }, &TAxisScrollTool::ScrollInverted,
        &TAxisScrollTool::SetScrollInverted);
}

TAxisScrollEditor::~TAxisScrollEditor() = default;

TAxisScrollTool* TAxisScrollEditor::Scroll() const {
    return dynamic_cast<TAxisScrollTool*>(Tool());
}

void TAxisScrollEditor::DoShow() {
    TAxisToolEditor::DoShow();
    // Hidden on every show, after the base DoShow has run.
    BPen->SetVisible(false);
    auto loading = LoadGuard();
    LoadBindings();
}
