/*
 * Builds the lighting editor's controls and binds them to the tool. The follow-mouse box, the
 * factor bar and the style combo use the generic binding helpers. The left and top bars are wired
 * by hand, because their range is the chart's size, which is known only when DoShow runs.
 */
#include "chart/tools/overlay/LightToolEditor.h"

#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/tools/overlay/LightTool.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TrackBar.h"

TLightToolEditor::TLightToolEditor(TComponent* owner) : TEditorForm(owner) {
    using T = TLightTool;
    const auto tool = [this] { return Tool(); };
    SetCaption("DarEzaro Lighting");
    SetBounds(0, 0, 300, 170);
    CheckBox2 = MakeCheckBox(this, 8, 8, 130, "&Follow mouse");
    BindCheckBox(*this, CheckBox2, tool, &T::FollowMouse, &T::SetFollowMouse);
    MakeLabel(this, 8, 40, "&Left:");
    TBLeft = MakeControl<TTrackBar>(this, 60, 34, 200, 28);
    // Loading is true while DoShow positions the bars, so positioning them does not write a place
    // back to the tool.
    TBLeft->OnChange = [this](TObject*) {
        if (Tool() && !Loading()) Tool()->SetLeft(TBLeft->Position());
    };
    MakeLabel(this, 8, 72, "&Top:");
    TBTop = MakeControl<TTrackBar>(this, 60, 66, 200, 28);
    TBTop->OnChange = [this](TObject*) {
        if (Tool() && !Loading()) Tool()->SetTop(TBTop->Position());
    };
    MakeLabel(this, 8, 104, "F&actor:");
    TBFactor = MakeControl<TTrackBar>(this, 60, 98, 200, 28);
    // The maximum matches the filter editor's upper bound for Factor, and 10 is the default
    // factor.
    TBFactor->SetMax(100);
    TBFactor->SetPosition(10);
    BindTrackBar(*this, TBFactor, tool, &T::Factor, &T::SetFactor);
    MakeLabel(this, 8, 136, "&Style:");
    // The items follow TLightStyle's order.
    CBStyle = MakeComboBox(this, 60, 132, 110, {"Linear", "Spotlight"});
    BindComboBox(*this, CBStyle, tool, &T::Style, &T::SetStyle);
    DoCreate();
    SetAlign(alClient);
}

TLightToolEditor::~TLightToolEditor() = default;

TLightTool* TLightToolEditor::Tool() const { return EditedAs<TLightTool>(); }

void TLightToolEditor::DoShow() {
    if (TLightTool* tool = Tool()) {
        LoadBindings();
        auto loading = LoadGuard();
        if (TCustomAxisPanel* chart = tool->ParentChart()) {
            // Each bar spans the chart's current size. A place of -1 is shown as the middle, for
            // example 200 on a 400-wide chart. Moving that bar then stores a fixed place instead
            // of -1.
            TBLeft->SetMax(chart->Width());
            TBTop->SetMax(chart->Height());
            TBLeft->SetPosition(tool->Left() == -1 ? chart->Width() / 2 : tool->Left());
            TBTop->SetPosition(tool->Top() == -1 ? chart->Height() / 2 : tool->Top());
        }
    }
    // The form hook runs before the base class's DoShow.
    ApplyFormHook(this);
    TEditorForm::DoShow();
}
