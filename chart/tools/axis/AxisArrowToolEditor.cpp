/*
 * Builds the arrow tool's controls below those of the axis tool editor and binds each to a getter
 * and setter of the tool. The bindings reach the tool through a source that answers only while the
 * form shows, so hidden controls write nothing, and DoShow loads the controls straight from the
 * tool instead. The pattern button edits the tool's brush in a dialog.
 */
#include "chart/tools/axis/AxisArrowToolEditor.h"

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/tools/axis/AxisArrowTool.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/UpDown.h"

TAxisArrowToolEditor::TAxisArrowToolEditor(TComponent* owner) : TAxisToolEditor(owner) {
    SetBounds(0, 0, 300, 190);
    BPattern = MakePushButton(this, 8, 40, 90, "&Pattern...");
    // Length, size and width take every value the tool holds (a file may give it any), so that
    // the form never shows or writes back less than the tool has.
    constexpr int limit = AxisPixelLimit;
    MakeLabel(this, 8, 76, "&Length:");
    // The full range, negatives included, so any held length shows as it is; the scroll step alone
    // is held to 1 to 100.
    TUpDownEdit length = MakeUpDownEdit(this, 70, 72, 45, -limit, limit);
    ELength = length.Edit;
    UDLength = length.UpDown;
    MakeLabel(this, 8, 106, "P&osition:");
    // Items are in the enum's order, so the item index is the Position value, as DoShow uses.
    CBPosition = MakeComboBox(this, 70, 102, 80, {"Start", "End", "Both"});
    MakeLabel(this, 8, 136, "&Scroll:");
    TUpDownEdit scroll = MakeUpDownEdit(this, 70, 132, 45, 1, 100);
    EScroll = scroll.Edit;
    UDScroll = scroll.UpDown;
    MakeLabel(this, 120, 136, "%");
    CBInverted = MakeCheckBox(this, 150, 134, 130, "&Inverted Scroll");
    MakeLabel(this, 160, 76, "Si&ze:");
    TUpDownEdit size = MakeUpDownEdit(this, 210, 72, 45, -limit, limit);
    ESize = size.Edit;
    UDSize = size.UpDown;
    MakeLabel(this, 260, 76, "%");
    MakeLabel(this, 160, 106, "&Width:");
    TUpDownEdit width = MakeUpDownEdit(this, 210, 102, 45, -limit, limit);
    EWidth = width.Edit;
    UDWidth = width.UpDown;

    using A = TAxisArrowTool;
    auto arrows = [this]() -> TAxisArrowTool* { return Showing() ? Arrows() : nullptr; };
    // The number fields write only while the form shows.
    BindUpDownEdit(*this, {ELength, UDLength}, arrows, &A::Length, &A::SetLength);
    BindComboBox(*this, CBPosition, arrows, &A::Position, &A::SetPosition);
    BindUpDownEdit(*this, {EScroll, UDScroll}, arrows, &A::ScrollPercent, &A::SetScrollPercent);
    BindCheckBox(*this, CBInverted, arrows, &A::ScrollInverted, &A::SetScrollInverted);
    BindUpDownEdit(*this, {ESize, UDSize}, arrows, &A::SizePercent, &A::SetSizePercent);
    BindUpDownEdit(*this, {EWidth, UDWidth}, arrows, &A::HeadWidth, &A::SetHeadWidth);
    BPattern->OnClick = [this](TObject*) {
        // The button is reached only while the form shows, so it asks the tool directly, and does
        // nothing when Tag holds no arrow tool.
        if (TAxisArrowTool* tool = Arrows()) ShowBrushDialog(BPattern, tool->Brush());
    };
}

TAxisArrowToolEditor::~TAxisArrowToolEditor() = default;

TAxisArrowTool* TAxisArrowToolEditor::Arrows() const {
    // Null when the tool is missing or of another class; every caller checks for it.
    return dynamic_cast<TAxisArrowTool*>(Tool());
}

void TAxisArrowToolEditor::DoShow() {
    TAxisToolEditor::DoShow();
    // The guard lives until DoShow returns, around every control set below.
    auto loading = LoadGuard();
    // Loaded from the tool itself: the bindings' source answers only while the form shows.
    if (TAxisArrowTool* tool = Arrows()) {
        UDLength->ShowHeldValue(tool->Length());
        CBPosition->SetItemIndex(int(tool->Position()));
        UDScroll->ShowHeldValue(tool->ScrollPercent());
        CBInverted->SetChecked(tool->ScrollInverted());
        UDSize->ShowHeldValue(tool->SizePercent());
        UDWidth->ShowHeldValue(tool->HeadWidth());
    }
}
