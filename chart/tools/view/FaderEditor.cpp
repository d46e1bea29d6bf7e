/*
 * Binds the controls to a fader tool fetched through Fader() and takes over the tool's stop event.
 * The scroll bar holds ten times the speed, so position 30 stands for 3.0. DoShow saves the tool's
 * OnStop in FOldStop and installs a handler that enables Fade and Reset again. ReleaseTool writes
 * the saved handler back when the form is destroyed. Notification drops the hook if the tool is
 * freed first, so the destructor writes nothing into a freed tool.
 */
#include "chart/tools/view/FaderEditor.h"

#include <cmath>

#include "chart/editors/forms/EditorBindings.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/tools/view/FaderTool.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/UpDown.h"

TFaderEditor::TFaderEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 300, 150);
    MakeLabel(this, 8, 12, "&Speed:");
    SBSpeed = MakeControl<TScrollBar>(this, 60, 10, 150, 17);
    SBSpeed->SetParams(16, 1, 100);
    Label2 = MakeLabel(this, 218, 12, "");
    ButtonColor1 = MakeControl<TButtonColor>(this, 8, 40, 90, 25);
    ButtonColor1->SetCaption("&Color...");
    RGStyle = MakeControl<TRadioGroup>(this, 110, 36, 180, 40);
    RGStyle->SetCaption("Style:");
    RGStyle->Items()->Add("Fade &In");
    RGStyle->Items()->Add("Fade &Out");
    RGStyle->SetColumns(2);
    MakeLabel(this, 8, 90, "Initial &delay:");
    TUpDownEdit delay = MakeUpDownEdit(this, 90, 86, 60, 0, 32767);
    Edit1 = delay.Edit;
    UDDelay = delay.UpDown;
    BStart = MakePushButton(this, 8, 116, 80, "&Fade");
    BReset = MakePushButton(this, 96, 116, 80, "&Reset");

    using T = TFaderTool;
    const auto tool = [this] { return Fader(); };
    BindColorButton(*this, ButtonColor1, tool, &T::Color, &T::SetColor);
    BindRadioGroup(*this, RGStyle, tool, &T::Style, &T::SetStyle);
    BindUpDownEdit(*this, delay, tool, &T::InitialDelay, [this](T& t, int v) {
        // The delay is written only while the form is showing, so filling the edit before that
        // leaves the tool untouched.
        if (Showing()) t.SetInitialDelay(v);
    });
    SBSpeed->OnChange = [this](TObject*) {
        // The Loading check skips the write caused by DoShow's own SetPosition.
        if (!Fader() || Loading()) return;
        // For example, position 30 gives a speed of 3.0.
        Fader()->SetSpeed(SBSpeed->Position() * 0.1);
        ShowSpeed();
    };
    BStart->OnClick = [this](TObject*) {
        TFaderTool* tool = Fader();
        if (!tool) return;
        // Both buttons stay disabled until the form's OnStop handler enables them again.
        BStart->SetEnabled(false);
        BReset->SetEnabled(false);
        tool->Start();
    };
    BReset->OnClick = [this](TObject*) {
        // Repainting draws the chart normally over the faded picture.
        if (TFaderTool* tool = Fader()) tool->Repaint();
    };
}

TFaderEditor::~TFaderEditor() { ReleaseTool(); }

TFaderTool* TFaderEditor::Fader() const { return EditedAs<TFaderTool>(); }

void TFaderEditor::ReleaseTool() {
    // With no hook in place, there is nothing to restore.
    if (!FStopEvent) return;
    *FStopEvent = FOldStop;
    FStopEvent = nullptr;
}

void TFaderEditor::Notification(TComponent* component, TOperation operation) {
    // The handler went with the tool's event: nothing to give back. The tool is told of from its
    // base's destructor, no longer of its own class: it is known as the edited component.
    if (operation == opRemove && component && component == Edited()) FStopEvent = nullptr;
    TEditorForm::Notification(component, operation);
}

void TFaderEditor::ShowSpeed() {
    // A speed of 3 shows as "3.0".
    if (TFaderTool* tool = Fader()) Label2->SetCaption(FormatFloat("#.0", tool->Speed()));
}

void TFaderEditor::DoShow() {
    TEditorForm::DoShow();
    TFaderTool* tool = Fader();
    if (!tool) return;
    // Only a different tool is hooked again; hooking the same tool twice would save the form's own
    // handler as the old one.
    if (FStopEvent != &tool->OnStop) {
        ReleaseTool();
        FStopEvent = &tool->OnStop;
        FOldStop = tool->OnStop;
        // The form's own handler: the previous one is not called while the form lives.
        tool->OnStop = [this](TObject*) {
            BStart->SetEnabled(true);
            BReset->SetEnabled(true);
        };
    }
    // The guard keeps the bindings and the scroll bar from writing back while their values are
    // set.
    auto loading = LoadGuard();
    LoadBindings();
    // Rounded rather than truncated, so 2.96 becomes position 30.
    SBSpeed->SetPosition(int(std::lround(tool->Speed() * 10)));
    ShowSpeed();
}
