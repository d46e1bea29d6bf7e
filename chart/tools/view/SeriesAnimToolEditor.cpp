/*
 * Builds the series animation tool's editor below its base form's series chooser. Steps, start
 * value, draw groups, delay and loop are tied to the tool. The Execute button runs the animation
 * inside ExecuteClick itself. The run processes messages, so the form can be freed while it waits.
 * A local flag, which FRunFormAlive points at and the destructor clears, tells the code after the
 * run whether the form is still there. CloseQuery refuses to close while a run goes on.
 */
#include "chart/tools/view/SeriesAnimToolEditor.h"

#include <string>

#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/tools/ToolEditorFields.h"
#include "chart/tools/view/SeriesAnimationTool.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/UpDown.h"

TSeriesAnimToolEditor::TSeriesAnimToolEditor(TComponent* owner) : TSeriesToolEditor(owner) {
    SetBounds(0, 0, 320, 230);
    MakeLabel(this, 8, 44, "S&teps:");
    SBSteps = MakeControl<TScrollBar>(this, 90, 42, 140, 17);
    // The bar starts at 100, the tool's default Steps, matching the label's first caption. Its
    // lowest position of 1 keeps SetSteps from throwing.
    SBSteps->SetParams(100, 1, 1000);
    LSteps = MakeLabel(this, 240, 44, "100");
    CBStartMin = MakeCheckBox(this, 8, 68, 160, "St&art at Min. value");
    MakeLabel(this, 8, 96, "Start &Value:");
    EStartValue = MakeControl<TEdit>(this, 90, 92, 80, 21);
    MakeLabel(this, 8, 124, "&Draw every:");
    const TUpDownEdit every = MakeUpDownEdit(this, 90, 120, 50, 0, 100);
    EDrawEvery = every.Edit;
    UDDrawEvery = every.UpDown;
    MakeLabel(this, 8, 152, "D&elay:");
    const TUpDownEdit delay = MakeUpDownEdit(this, 90, 148, 60, 0, 32767);
    EDelay = delay.Edit;
    UDDelay = delay.UpDown;
    MakeLabel(this, 8, 180, "&Loop:");
    CBLoop = MakeComboBox(this, 90, 176, 100, {"No", "One way", "Circular"});
    BExecute = MakePushButton(this, 200, 120, 90, SAnimationExecute);

    auto tool = [this] { return Animation(); };
    BindCheckBox(*this, CBStartMin, tool, &TSeriesAnimationTool::StartAtMin,
                 &TSeriesAnimationTool::SetStartAtMin, [this] { EnableControls(); });
    BindUpDownEdit(*this, every, tool, &TSeriesAnimationTool::DrawEvery,
                   &TSeriesAnimationTool::SetDrawEvery);
    BindUpDownEdit(*this, delay, tool, &TSeriesAnimationTool::Delay,
                   &TSeriesAnimationTool::SetDelay);
    BindComboBox(*this, CBLoop, tool, &TSeriesAnimationTool::Loop, &TSeriesAnimationTool::SetLoop);
    SBSteps->OnChange = [this](TObject*) {
        LSteps->SetCaption(std::to_string(SBSteps->Position()));
        // The label is updated before the write, and during loading as well, so it shows the bar's
        // position even without a tool.
        if (!Loading() && Animation()) Animation()->SetSteps(SBSteps->Position());
    };
    // Text that is no number keeps the value.
    BindFloatEdit(
        *this, EStartValue,
        [this]() -> std::optional<double> {
            if (TSeriesAnimationTool* animation = Animation()) return animation->StartValue();
            return std::nullopt;
        },
        [this](double value) {
            if (TSeriesAnimationTool* animation = Animation()) animation->SetStartValue(value);
        });
    BExecute->OnClick = [this](TObject*) { ExecuteClick(); };
    // The series chooser also decides whether there is anything to run.
    FollowSeriesChoice([this] { EnableControls(); });
}

TSeriesAnimToolEditor::~TSeriesAnimToolEditor() {
    // Freed during a run: this clears the flag in ExecuteClick's frame, so its cleanup leaves the
    // dead form alone.
    if (FRunFormAlive) *FRunFormAlive = false;
}

TSeriesAnimationTool* TSeriesAnimToolEditor::Animation() const {
    return dynamic_cast<TSeriesAnimationTool*>(Tool());
}

void TSeriesAnimToolEditor::EnableControls() {
    TSeriesAnimationTool* tool = Animation();
    EStartValue->SetEnabled(tool && !tool->StartAtMin());
    // Without a series the tool's Execute would return at once, so the button is disabled.
    BExecute->SetEnabled(tool && tool->Series());
}

void TSeriesAnimToolEditor::ExecuteClick() {
    TSeriesAnimationTool* tool = Animation();
    if (!tool) return;
    // Reached by a second click during the run, since the run lets messages through. Stop makes
    // the outer Execute finish, and its cleanup sets the caption again.
    if (tool->Running()) {
        tool->Stop();
        BExecute->SetCaption(SAnimationExecute);
        return;
    }
    BExecute->SetCaption(SAnimationStop);
    // The flag lives on this frame for the length of the run, and FRunFormAlive points at it until
    // TAfterRun clears the pointer.
    bool alive = true;
    FRunFormAlive = &alive;
    struct TAfterRun {
        TSeriesAnimToolEditor& Form;
        bool& Alive;
        ~TAfterRun() {
            if (!Alive) return;  // freed during the run: nothing of it is touched
            Form.FRunFormAlive = nullptr;
            Form.BExecute->SetCaption(SAnimationExecute);
        }
    } after{*this, alive};
    // Returns only when the run has ended: stopped, done with no loop, or its series or tool gone.
    // Then TAfterRun runs.
    tool->Execute();
}

bool TSeriesAnimToolEditor::CloseQuery() {
    // The run's loop is still on the stack inside ExecuteClick, so the form must outlive it.
    if (Animation() && Animation()->Running()) return false;
    return TSeriesToolEditor::CloseQuery();
}

void TSeriesAnimToolEditor::DoShow() {
    // The base form shows the series chooser first. This tool's own values are loaded after it.
    TSeriesToolEditor::DoShow();
    if (TSeriesAnimationTool* tool = Animation()) {
        auto loading = LoadGuard();
        LoadBindings();
        SBSteps->SetPosition(tool->Steps());
        LSteps->SetCaption(std::to_string(tool->Steps()));
        EStartValue->SetText(FloatToStr(tool->StartValue()));
        BExecute->SetCaption(tool->Running() ? SAnimationStop : SAnimationExecute);
    }
    // This runs outside the guard and without a tool as well. In that case Start Value and Execute
    // are both disabled.
    EnableControls();
}
