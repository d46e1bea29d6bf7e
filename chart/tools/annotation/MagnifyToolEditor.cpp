/*
 * Builds the editor form for a magnifier tool and loads it when shown. The constructor lays out an
 * Options page whose controls write straight to the edited tool: checkboxes and the wheel edit
 * through bindings, the zoom bar and cursor combo through their own change handlers. DoShow fills
 * every control under a load guard, so those handlers leave the tool alone while values are being
 * loaded. On first show it also creates an annotation editor for the same tool and moves its
 * position and size tabs onto this form's page control.
 */
#include "chart/tools/annotation/MagnifyToolEditor.h"

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/tools/annotation/AnnotationToolEditor.h"
#include "chart/tools/annotation/MagnifyTool.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/TrackBar.h"

TMagnifyToolEditor::TMagnifyToolEditor(TComponent* owner) : TEditorForm(owner) {
    using T = TMagnifyTool;
    const auto tool = [this] { return Tool(); };
    SetBounds(0, 0, 340, 200);
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabOptions = MakeTabSheet(this, PageControl1, "Options");
    CBFollow = MakeCheckBox(TabOptions, 8, 8, 130, "&Follow mouse");
    BindCheckBox(*this, CBFollow, tool, &T::FollowMouse, &T::SetFollowMouse);
    MakeLabel(TabOptions, 8, 36, "&Zoom %:");
    TBFactor = MakeControl<TTrackBar>(TabOptions, 70, 30, 130, 30);
    // The bar offers only whole percentages from 1 to 100, while the tool keeps a double; moving
    // it writes the whole number shown.
    TBFactor->SetMin(1);
    TBFactor->SetMax(100);
    TBFactor->SetFrequency(5);
    TBFactor->SetPageSize(10);
    TBFactor->OnChange = [this](TObject*) {
        // Skipped while DoShow loads the bar, so loading a value never writes it back to the tool.
        if (Tool() && !Loading()) Tool()->SetPercent(TBFactor->Position());
    };
    // The right-hand column ends inside the tools page's editor place.
    BBorder = MakeControl<TButtonPen>(TabOptions, 206, 30, 84, 25);
    BBorder->SetCaption("&Border...");
    CBCircled = MakeCheckBox(TabOptions, 8, 68, 80, "C&ircled");
    BindCheckBox(*this, CBCircled, tool, &T::Circled, &T::SetCircled);
    CBDrag = MakeCheckBox(TabOptions, 92, 68, 96, "Allow &Drag");
    BindCheckBox(*this, CBDrag, tool, &T::AllowDrag, &T::SetAllowDrag);
    CBResize = MakeCheckBox(TabOptions, 192, 68, 100, "Allow &Resize");
    BindCheckBox(*this, CBResize, tool, &T::AllowResize, &T::SetAllowResize);
    MakeLabel(TabOptions, 8, 100, "Mouse &Wheel zoom:");
    // Negative steps are allowed: the tool zooms by the absolute value, so -5 and 5 zoom by the
    // same 5 % per notch.
    const TUpDownEdit wheel = MakeUpDownEdit(TabOptions, 120, 96, 50, -100, 100);
    Edit1 = wheel.Edit;
    UDWheel = wheel.UpDown;
    MakeLabel(TabOptions, 176, 100, "%");
    BindUpDownEdit(*this, wheel, tool, &T::WheelZoom, &T::SetWheelZoom);
    MakeLabel(TabOptions, 8, 130, "&Cursor:");
    CBCursor = MakeComboBox(TabOptions, 120, 126, 120, {});
    // A sorted list shows the cursor names alphabetically, whatever order FillCursorCombo adds
    // them in.
    static_cast<TStringList*>(CBCursor->Items())->SetSorted(true);
    CBCursor->OnChange = [this](TObject*) {
        if (Tool() && !Loading())
            Tool()->SetCursor(NameToCursor(Tool()->Cursor(), CBCursor->Text()));
    };
    DoCreate();
}

TMagnifyToolEditor::~TMagnifyToolEditor() = default;

TMagnifyTool* TMagnifyToolEditor::Tool() const { return EditedAs<TMagnifyTool>(); }

void TMagnifyToolEditor::DoShow() {
    if (TMagnifyTool* tool = Tool()) {
        LoadBindings();
        {
            auto loading = LoadGuard();
            // Any number a file gives (NaN, 1e300) has a place on the bar: rounding it to a
            // whole number raised.
            TBFactor->SetPosition(RoundToInt(tool->Percent()));
            FillCursorCombo(*CBCursor, tool->Cursor());
        }
        BBorder->LinkPen(tool->Pen());
        // Created only on the first show and kept afterwards, so later shows do not move its tabs
        // onto the page control again.
        if (!FAnnotationEditor) {
            FAnnotationEditor = std::make_unique<TAnnotationToolEdit>(nullptr);
            FAnnotationEditor->SetTool(tool);
            FAnnotationEditor->CBAutoSize->SetVisible(false);
            FAnnotationEditor->TabPosition->SetPageControl(PageControl1);
            FAnnotationEditor->TabSize->SetPageControl(PageControl1);
        }
    }
    ApplyFormHook(this);
    TEditorForm::DoShow();
}
