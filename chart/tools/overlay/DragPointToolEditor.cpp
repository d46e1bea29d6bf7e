/*
 * Builds the drag point tool's editor: a radio group bound to the tool's drag style, and a cursor
 * combo that writes the chosen cursor to the tool's series. Each handler looks the tool up again
 * through DragPoint(), so when Tag holds no drag point tool the handlers do nothing. On show, the
 * bindings load under a load guard and the cursor list is refilled afterwards, so filling the
 * controls writes nothing back to the tool.
 */
#include "chart/tools/overlay/DragPointToolEditor.h"

#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/tools/overlay/DragPointTool.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/RadioGroup.h"

TDragPointToolEdit::TDragPointToolEdit(TComponent* owner) : TSeriesToolEditor(owner) {
    SetBounds(0, 0, 300, 150);
    RGStyle = MakeControl<TRadioGroup>(this, 8, 36, 120, 90);
    RGStyle->SetCaption("Drag Style:");
    RGStyle->Items()->Add("&X");
    RGStyle->Items()->Add("&Y");
    RGStyle->Items()->Add("&Both");
    MakeLabel(this, 140, 40, "&Cursor:");
    CBCursor = MakeComboBox(this, 140, 58, 120, {});
    BindRadioGroup(
        *this, RGStyle, [this] { return DragPoint(); }, &TDragPointTool::DragStyle,
        &TDragPointTool::SetDragStyle);
    CBCursor->OnChange = [this](TObject*) {
        TDragPointTool* tool = DragPoint();
        // The handler writes nothing while the editor fills its controls, or when there is no
        // series to take the cursor.
        if (Loading() || !tool || !tool->Series()) return;
        tool->Series()->SetCursor(
            TCursor(NameToCursor(tool->Series()->Cursor(), CBCursor->Text())));
    };
    // A series chosen or taken away decides whether its cursor can be edited.
    FollowSeriesChoice([this] { LoadCursor(); });
}

TDragPointToolEdit::~TDragPointToolEdit() = default;

TDragPointTool* TDragPointToolEdit::DragPoint() const {
    return dynamic_cast<TDragPointTool*>(Tool());
}

void TDragPointToolEdit::LoadCursor() {
    TDragPointTool* tool = DragPoint();
    const bool withSeries = tool && tool->Series();
    CBCursor->SetEnabled(withSeries);
    // The list is cleared and refilled under the guard, so the combo's change handler cannot write
    // a half-filled value back to the series.
    auto loading = LoadGuard();
    CBCursor->Items()->Clear();
    if (withSeries) FillCursorCombo(*CBCursor, tool->Series()->Cursor());
}

void TDragPointToolEdit::DoShow() {
    TSeriesToolEditor::DoShow();
    {
        auto loading = LoadGuard();
        LoadBindings();
    }
    LoadCursor();
}
