/*
 * Builds the cursor tool's editor in code and ties each control to a getter and setter pair of the
 * tool, so an edit is written to the tool as it is made. The constructor builds the controls,
 * binds them, then hooks the style combo and the series choice. DoShow loads the tool's values
 * into the controls under a load guard, so handlers that fire while the controls are filled write
 * nothing back. The style combo is handled apart from the bindings because a scope style may also
 * change the line sizes. EnableControls runs again after each change that alters what may be
 * edited.
 */
#include "chart/tools/overlay/CursorToolEditor.h"

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/tools/overlay/CursorTool.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UpDown.h"

namespace {

// Both scope styles draw the scope figure, so both enable the scope size and both give zero-length
// lines a length.
bool IsScopeStyle(TCursorToolStyle style) { return style == cssScope || style == cssScopeOnly; }

// A scope shows nothing around it with lines of no length: they get 20 pixels each.
constexpr int ScopeLineSize = 20;

}  // namespace

// The controls must exist before BindProperties takes their pointers, and the style handler is
// hooked only once the combo exists.
TCursorToolEditor::TCursorToolEditor(TComponent* owner) : TSeriesToolEditor(owner) {
    BuildControls();
    BindProperties();
    CBStyle->OnChange = [this](TObject*) { CBStyleChange(); };
    // A series chosen anew changes what snapping may do.
    FollowSeriesChoice([this] { EnableControls(); });
}

TCursorToolEditor::~TCursorToolEditor() = default;

// Null when the editor holds no tool or a tool of another kind; every caller here checks for that.
TCursorTool* TCursorToolEditor::Cursor() const { return dynamic_cast<TCursorTool*>(Tool()); }

void TCursorToolEditor::BuildControls() {
    SetBounds(0, 0, 300, 200);
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabStyle = MakeTabSheet(this, PageControl1, "Style");
    TabSnap = MakeTabSheet(this, PageControl1, "Snap");
    TabMouse = MakeTabSheet(this, PageControl1, "Mouse");

    MakeLabel(TabStyle, 8, 10, "&Style:");
    // The item order must match TCursorToolStyle, because CBStyleChange casts ItemIndex straight
    // to the enum and DoShow casts the style back to an index.
    CBStyle = MakeComboBox(TabStyle, 80, 6, 110,
                           {"Horizontal", "Vertical", "Both", "Scope", "Scope only"});
    BPen = MakeControl<TButtonPen>(TabStyle, 200, 4, 80, 25);
    BPen->SetCaption("&Pen...");
    MakeLabel(TabStyle, 8, 40, "&Horiz. Size:");
    TUpDownEdit horiz = MakeUpDownEdit(TabStyle, 80, 36, 50, 0, 1000);
    EHorizSize = horiz.Edit;
    UDHorizSize = horiz.UpDown;
    MakeLabel(TabStyle, 150, 40, "&Vert. Size:");
    TUpDownEdit vert = MakeUpDownEdit(TabStyle, 220, 36, 50, 0, 1000);
    EVertSize = vert.Edit;
    UDVertSize = vert.UpDown;
    MakeLabel(TabStyle, 8, 70, "S&cope Size:");
    TUpDownEdit scope = MakeUpDownEdit(TabStyle, 80, 66, 50, 0, 1000);
    EScopeSize = scope.Edit;
    UDScopeSize = scope.UpDown;
    MakeLabel(TabStyle, 8, 100, "Scope sty&le:");
    CBScopeStyle =
        MakeComboBox(TabStyle, 80, 96, 110, {"Rectangle", "Circle", "Diamond", "Empty", "Camera"});

    CBSnap = MakeCheckBox(TabSnap, 8, 8, 120, "S&nap");
    CBUseSeriesZ = MakeCheckBox(TabSnap, 8, 32, 120, "Use Series &Z");
    MakeLabel(TabSnap, 8, 62, "Snap sty&le:");
    CBSnapStyle = MakeComboBox(TabSnap, 80, 58, 110, {"Default", "Horizontal", "Vertical"});

    CBFollow = MakeCheckBox(TabMouse, 8, 8, 120, "&Follow mouse");
    MakeLabel(TabMouse, 8, 40, "Click &tolerance:");
    TUpDownEdit tolerance = MakeUpDownEdit(TabMouse, 100, 36, 50, 0, 1000);
    ETolerance = tolerance.Edit;
    UDTolerance = tolerance.UpDown;
    MakeLabel(TabMouse, 160, 40, "pixels");
}

void TCursorToolEditor::BindProperties() {
    using C = TCursorTool;
    // The lambda calls Cursor() on each use, so the bindings always act on the tool the editor
    // holds at that moment.
    auto cursor = [this] { return Cursor(); };
    BindUpDownEdit(*this, {EHorizSize, UDHorizSize}, cursor, &C::HorizSize, &C::SetHorizSize);
    BindUpDownEdit(*this, {EVertSize, UDVertSize}, cursor, &C::VertSize, &C::SetVertSize);
    BindUpDownEdit(*this, {EScopeSize, UDScopeSize}, cursor, &C::ScopeSize, &C::SetScopeSize);
    BindComboBox(*this, CBScopeStyle, cursor, &C::ScopeStyle, &C::SetScopeStyle);
    // Snap, its style, following the mouse and the tolerance are plain fields: no repaint.
    BindCheckBox(*this, CBSnap, cursor, &C::Snap, &C::SetSnap, [this] { EnableControls(); });
    BindCheckBox(*this, CBUseSeriesZ, cursor, &C::UseSeriesZ, &C::SetUseSeriesZ);
    BindComboBox(*this, CBSnapStyle, cursor, &C::SnapStyle, &C::SetSnapStyle);
    BindCheckBox(*this, CBFollow, cursor, &C::FollowMouse, &C::SetFollowMouse);
    BindUpDownEdit(*this, {ETolerance, UDTolerance}, cursor, &C::ClickTolerance,
                   &C::SetClickTolerance);
}

void TCursorToolEditor::CBStyleChange() {
    TCursorTool* cursor = Cursor();
    // Loading() is true while DoShow sets the combo, so loading does not write the style back; an
    // index below zero means no item is chosen.
    if (Loading() || !cursor || CBStyle->ItemIndex() < 0) return;
    const auto style = TCursorToolStyle(CBStyle->ItemIndex());
    cursor->SetStyle(style);
    // For example, switching from Both with HorizSize 0 and VertSize 50 to Scope sets HorizSize to
    // 20 and leaves VertSize at 50; sizes already set are kept.
    if (IsScopeStyle(style)) {
        if (cursor->HorizSize() == 0) cursor->SetHorizSize(ScopeLineSize);
        if (cursor->VertSize() == 0) cursor->SetVertSize(ScopeLineSize);
        // The sizes were changed behind the bound edits, so they are reloaded to show the new
        // values.
        LoadBindings();
    }
    EnableControls();
}

void TCursorToolEditor::EnableControls() {
    TCursorTool* cursor = Cursor();
    const bool withSeries = cursor && cursor->Series();
    CBSnap->SetEnabled(withSeries);
    CBUseSeriesZ->SetEnabled(withSeries);
    // Reads the checkbox rather than the tool, so the result is the same during loading and after
    // a click.
    CBSnapStyle->SetEnabled(withSeries && CBSnap->Checked());
    const bool scope = cursor && IsScopeStyle(cursor->Style());
    EScopeSize->SetEnabled(scope);
    UDScopeSize->SetEnabled(scope);
}

void TCursorToolEditor::DoShow() {
    TSeriesToolEditor::DoShow();
    TCursorTool* cursor = Cursor();
    {
        // The braces end the guard before EnableControls, which writes nothing and runs even with
        // no tool, then disabling the snap and scope controls.
        auto loading = LoadGuard();
        if (cursor) {
            CBStyle->SetItemIndex(int(cursor->Style()));
            BPen->LinkPen(cursor->Pen());
            LoadBindings();
        }
    }
    EnableControls();
}
