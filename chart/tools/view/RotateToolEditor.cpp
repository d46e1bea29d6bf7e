/*
 * Builds the rotate tool's editor: the Options and Format tabs, with bindings that tie the
 * Inverted box, the Style combo and the Speed up-down to the tool's getters and setters. Button,
 * Inertia and Cursor are wired by hand. Each handler writes the tool only while not loading.
 * DoShow fills every control from the tool under a load guard, so the change events it sets off do
 * not write the values back.
 */
#include "chart/tools/view/RotateToolEditor.h"

#include <string>

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/foundation/ChartPen.h"
#include "chart/tools/view/RotateTool.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/UpDown.h"

namespace {

// The combo lists the buttons left, middle, right; the property's order is left, right, middle.
constexpr TMouseButton RotateButtonAt[3] = {mbLeft, mbMiddle, mbRight};

// Maps a button to its row in the Button combo, for example mbRight to 2. A button that is not in
// the table shows as row 0, Left.
int RotateButtonIndex(TMouseButton button) {
    for (int i = 0; i < 3; ++i)
        if (RotateButtonAt[i] == button) return i;
    return 0;
}

}  // namespace

TRotateToolEditor::TRotateToolEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 300, 180);
    SetAlign(alClient);
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabOptions = MakeTabSheet(this, PageControl1, "Options");
    TabFormat = MakeTabSheet(this, PageControl1, "Format");

    CBInverted = MakeCheckBox(TabOptions, 8, 8, 120, "&Inverted");
    MakeLabel(TabOptions, 8, 36, "&Style:");
    CBStyle = MakeComboBox(TabOptions, 70, 32, 100, {"All", "Rotation", "Elevation"});
    MakeLabel(TabOptions, 8, 64, "&Button:");
    CBButton = MakeComboBox(TabOptions, 70, 60, 100, {"Left", "Middle", "Right"});
    MakeLabel(TabOptions, 8, 92, "Sp&eed:");
    // The edit's range of 0..300 is the same range SetSpeed holds the tool to.
    const TUpDownEdit speed = MakeUpDownEdit(TabOptions, 70, 88, 50, 0, 300, 5);
    ESpeed = speed.Edit;
    UDSpeed = speed.UpDown;
    MakeLabel(TabOptions, 8, 120, "&Inertia:");
    SBInertia = MakeControl<TScrollBar>(TabOptions, 70, 118, 120, 17);
    // The bar runs up to 100, the top of the range SetInertia keeps.
    SBInertia->SetParams(0, 0, 100);
    LInertia = MakeLabel(TabOptions, 200, 120, "0");

    BOutline = MakeControl<TButtonPen>(TabFormat, 8, 8, 90, 25);
    BOutline->SetCaption("&Outline...");
    MakeLabel(TabFormat, 8, 44, "&Cursor:");
    CBCursor = MakeComboBox(TabFormat, 70, 40, 120, {});
    MakeLabel(TabFormat, 8, 76, "Preview:");
    ICursor = MakeControl<TImage>(TabFormat, 70, 72, 32, 32);

    // The lambda reads the edited tool at each use, so the bindings follow whatever tool the form
    // holds at that moment.
    auto tool = [this] { return Tool(); };
    BindCheckBox(*this, CBInverted, tool, &TRotateTool::Inverted, &TRotateTool::SetInverted);
    BindComboBox(*this, CBStyle, tool, &TRotateTool::Style, &TRotateTool::SetStyle);
    BindUpDownEdit(*this, speed, tool, &TRotateTool::Speed, &TRotateTool::SetSpeed);
    CBButton->OnChange = [this](TObject*) {
        const int i = CBButton->ItemIndex();
        // An index of -1 (no row chosen) is ignored, so the tool keeps its button.
        if (!Loading() && Tool() && i >= 0 && i < 3) Tool()->SetButton(RotateButtonAt[i]);
    };
    SBInertia->OnChange = [this](TObject*) {
        if (!Loading() && Tool()) Tool()->SetInertia(SBInertia->Position());
        // The number beside the bar is updated even while loading, so it always matches the bar's
        // position.
        LInertia->SetCaption(std::to_string(SBInertia->Position()));
    };
    CBCursor->OnChange = [this](TObject*) {
        if (Loading() || !Tool()) return;
        Tool()->SetCursor(TCursor(NameToCursor(Tool()->Cursor(), CBCursor->Text())));
        // The preview is redrawn from the tool's cursor as stored, not from the combo's text.
        ShowCursor();
    };
}

TRotateToolEditor::~TRotateToolEditor() = default;

TRotateTool* TRotateToolEditor::Tool() const { return EditedAs<TRotateTool>(); }

void TRotateToolEditor::ShowCursor() {
    if (Tool()) CursorToPicture(Tool()->Cursor(), *ICursor->Picture());
}

void TRotateToolEditor::DoShow() {
    if (TRotateTool* tool = Tool()) {
        // The guard holds Loading() true for this block. The SetItemIndex and SetPosition calls
        // below fire the change handlers, and those handlers then leave the tool alone.
        auto loading = LoadGuard();
        LoadBindings();
        CBButton->SetItemIndex(RotateButtonIndex(tool->Button()));
        SBInertia->SetPosition(tool->Inertia());
        LInertia->SetCaption(std::to_string(tool->Inertia()));
        BOutline->LinkPen(tool->Pen());
        FillCursorCombo(*CBCursor, tool->Cursor());
        ShowCursor();
    }
    // Every show opens on the Options tab, whatever tab was open before.
    PageControl1->SetActivePage(TabOptions);
    TEditorForm::DoShow();
}
