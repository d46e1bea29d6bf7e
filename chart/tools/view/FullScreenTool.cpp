/*
 * Moves the tool's chart onto a borderless form sized to the whole desktop when the tool is
 * activated at run time, and moves it back when the tool is deactivated. GoFullScreen records the
 * chart's parent, alignment and bounds; PutChartBack restores them. Free notifications on the form
 * and on the former parent let Notification clear those pointers if program code frees them.
 * FFreeForm tells Release whether it should free the form itself or leave that to a form that is
 * already closing.
 */
#include "chart/tools/view/FullScreenTool.h"

#include "chart/engine/panel/AxisPanel.h"
#include "platform/classes/Publisher.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"

TFullScreenTool::TFullScreenTool(TComponent* owner) : TTeeCustomTool(owner) {
    // The base class setter is called directly, so constructing the tool never opens a window.
    TTeeCustomTool::SetActive(false);
}

TFullScreenTool::~TFullScreenTool() { Release(); }

void TFullScreenTool::Publish(TPublisher<TFullScreenTool>& p) {
    p.Inherited("Active").Default(false);
    p.Integer("ReleaseKey", &TFullScreenTool::ReleaseKey, &TFullScreenTool::SetReleaseKey)
        .Default(27);
}

void TFullScreenTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TFullScreenTool*>(source))
        FReleaseKey = other->FReleaseKey;
    TTeeCustomTool::Assign(source);
}

void TFullScreenTool::SetActive(bool value) {
    TTeeCustomTool::SetActive(value);
    // The value is stored in every case; the window only changes at run time with a chart, so
    // loading a stored Active does nothing here.
    if (ComponentState().Contains(csDesigning) || ComponentState().Contains(csLoading) ||
        !ParentChart())
        return;
    if (value)
        GoFullScreen();
    else
        Release();
}

void TFullScreenTool::GoFullScreen() {
    TCustomAxisPanel& chart = *ParentChart();
    if (FForm) return;  // already there
    FOldParent = chart.Parent();
    // Notification clears FOldParent if the former parent is freed while the chart is away.
    if (FOldParent) FOldParent->FreeNotification(this);
    FForm = new TForm(nullptr);
    FForm->FreeNotification(this);
    FForm->SetTagObject(this);
    FForm->SetKeyPreview(true);
    FForm->SetBorderStyle(bsNone);
    const TRect desktop = Screen()->DesktopRect();
    FForm->SetBounds(desktop.Left, desktop.Top, desktop.Width(), desktop.Height());
    // Alignment is saved and cleared so the chart can take the desktop bounds on the form.
    FOldAlign = chart.Align();
    chart.SetAlign(alNone);
    chart.SetParent(FForm);
    FOldBounds = chart.BoundsRect();
    chart.SetBounds(desktop.Left, desktop.Top, desktop.Width(), desktop.Height());
    FForm->OnKeyUp = [this](TObject*, int& key, TShiftState) { FormKeyUp(key); };
    FForm->OnCloseQuery = [this](TObject*, bool& canClose) { FormCloseQuery(canClose); };
    // Closed by the user, the window frees itself.
    FForm->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    FForm->Show();
}

void TFullScreenTool::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove && component && component == FOldParent) FOldParent = nullptr;
    // The window was freed by other code while the chart was on it.
    if (operation == opRemove && component && component == FForm) {
        // The window went with the chart on it: the chart goes back as the release key puts it.
        FForm = nullptr;
        TCustomAxisPanel* chart = ParentChart();
        if (chart && !chart->ComponentState().Contains(csDestroying)) {
            if (chart->Parent() == component) chart->SetParent(nullptr);
            PutChartBack(*chart);
        }
        // The base setter, because the tool's own SetActive would call Release on a window that is
        // already gone.
        TTeeCustomTool::SetActive(false);
    }
    TTeeCustomTool::Notification(component, operation);
}

void TFullScreenTool::PutChartBack(TCustomAxisPanel& chart) {
    TWinControl* parent = FOldParent;
    ForgetOldParent();
    // A parent being destroyed can't take the chart back, so the chart is left without a parent.
    if (parent && parent->ComponentState().Contains(csDestroying)) parent = nullptr;
    chart.SetParent(parent);
    chart.SetBounds(FOldBounds.Left, FOldBounds.Top, FOldBounds.Width(), FOldBounds.Height());
    chart.SetAlign(FOldAlign);
}

void TFullScreenTool::ForgetOldParent() {
    // Stops the notification so the former parent no longer reports to this tool.
    if (FOldParent) FOldParent->RemoveFreeNotification(this);
    FOldParent = nullptr;
}

void TFullScreenTool::FormKeyUp(int& key) {
    if (!Active() || key != FReleaseKey) return;
    SetActive(false);
    // Cleared so the release key is not handled any further.
    key = 0;
}

void TFullScreenTool::FormCloseQuery(bool& canClose) {
    // The form frees itself on closing (caFree), so Release must not free it as well; the flag is
    // set back once it is done.
    FFreeForm = false;
    SetActive(false);
    FFreeForm = true;
    canClose = true;
}

void TFullScreenTool::Release() {
    TForm* form = FForm;
    if (!form) return;
    // The window's handlers call this tool: whatever became of the chart (program code may have
    // taken it off the window, or the tool off the chart), the window keeps none of them.
    form->SetTagObject(nullptr);
    form->OnKeyUp = nullptr;
    form->OnCloseQuery = nullptr;
    form->RemoveFreeNotification(this);
    // Cleared before putting the chart back, so a later call finds nothing to do.
    FForm = nullptr;
    if (TCustomAxisPanel* chart = ParentChart(); chart && chart->Parent() == form)
        PutChartBack(*chart);
    else
        ForgetOldParent();
    // From its own key handler: freed once the event is over.
    if (FFreeForm) form->Release();
}

void TFullScreenTool::SetParentChart(TCustomAxisPanel* value) {
    // Only a real change of chart leaves full screen; setting the same chart again keeps the
    // window.
    if (value != ParentChart()) Release();
    TTeeCustomTool::SetParentChart(value);
}
