/*
 * Builds the nearest point tool's editor: pen buttons for the mark and the line, a brush button, a
 * style combo, a size edit and a full repaint check box. The bindings reach the tool through
 * NearestTool(); DoShow loads them and links the pen buttons to the tool's pens.
 */
#include "chart/tools/overlay/NearestToolEditor.h"

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/tools/overlay/NearestTool.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"

TNearestToolEdit::TNearestToolEdit(TComponent* owner) : TSeriesToolEditor(owner) {
    const auto tool = [this] { return NearestTool(); };
    using T = TNearestTool;
    BPen = MakeControl<TButtonPen>(this, 8, 42, 80, 25);
    BPen->SetCaption("&Pen...");
    BBrush = MakePushButton(this, 96, 42, 80, "&Brush...");
    BBrush->OnClick = [this](TObject*) {
        // The chart is repainted only when the brush dialog returns true, so the new brush shows
        // at once.
        if (TNearestTool* t = NearestTool(); t && ShowBrushDialog(this, t->Brush())) t->Repaint();
    };
    BLine = MakeControl<TButtonPen>(this, 184, 42, 80, 25);
    BLine->SetCaption("&Line...");
    MakeLabel(this, 8, 82, "S&tyle:");
    // The names follow the order of TNearestToolStyle, hsNone first.
    CBStyle = MakeComboBox(this, 60, 78, 100, {"None", "Circle", "Rectangle", "Diamond", "Series"});
    BindComboBox(*this, CBStyle, tool, &T::Style, &T::SetStyle);
    MakeLabel(this, 8, 112, "S&ize:");
    // The edit allows 0 .. 200; SetSize itself limits the value only at the largest pixel
    // coordinate.
    SizeEdit = MakeUpDownEdit(this, 60, 108, 50, 0, 200);
    BindUpDownEdit(*this, SizeEdit, tool, &T::Size, &T::SetSize);
    CBFullRepaint = MakeCheckBox(this, 130, 110, 130, "&Full Repaint");
    BindCheckBox(*this, CBFullRepaint, tool, &T::FullRepaint, &T::SetFullRepaint);
}

TNearestToolEdit::~TNearestToolEdit() = default;

TNearestTool* TNearestToolEdit::NearestTool() const { return dynamic_cast<TNearestTool*>(Tool()); }

void TNearestToolEdit::DoShow() {
    TSeriesToolEditor::DoShow();
    if (TNearestTool* tool = NearestTool()) {
        LoadBindings();
        // The pen buttons are linked on every show, to whichever tool the editor holds then.
        BPen->LinkPen(tool->Pen());
        BLine->LinkPen(tool->LinePen());
    }
}
