#include "chart/editors/forms/AxisToolEditor.h"

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/pages/AxisEditorTexts.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/EditorHooks.h"
#include "platform/classes/PropAccess.h"
#include "platform/graphics/Pen.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace {

// The chooser lists left, right, top and bottom first; the chart's axis list has its six
// standard axes (left, top, right, bottom, depth, depth-top) before the custom ones.
constexpr int StandardAxisCount = 6;
constexpr int DepthAxisCount = 2;

}  // namespace

TAxisToolEditor::TAxisToolEditor(TComponent* owner) : TEditorForm(owner) {
    SetBorderStyle(bsDialog);
    SetBounds(0, 0, 300, 120);
    PanelTop = MakeControl<TPanel>(this, 0, 0, 300, 34);
    PanelTop->SetAlign(alTop);
    PanelTop->SetBevelOuter(bvNone);
    Label1 = MakeLabel(PanelTop, 8, 10, "&Axis:");
    CBAxis = MakeControl<TComboFlat>(PanelTop, 50, 6, 120, 23);
    Label1->SetFocusControl(CBAxis);
    BPen = MakeControl<TButtonPen>(PanelTop, 190, 4, 90, 25);
    BPen->SetCaption("&Border...");
    CBAxis->OnChange = [this](TObject*) { CBAxisChange(); };
    DoCreate();
}

TAxisToolEditor::~TAxisToolEditor() = default;

TTeeCustomToolAxis* TAxisToolEditor::Tool() const { return EditedAs<TTeeCustomToolAxis>(); }

void TAxisToolEditor::Notification(TComponent* component, TOperation operation) {
    // The base lets go of the freed tool and of every part its buttons edited; the chooser then
    // lists for no one. The freed tool is told of from its base's destructor, no longer of its
    // own class: it is known as the edited component, not by a cast to its class.
    const bool toolFreed = operation == opRemove && component && component == Edited();
    TEditorForm::Notification(component, operation);
    if (toolFreed) CBAxis->SetEnabled(false);
}

int TAxisToolEditor::ItemOfAxis(TCustomAxisPanel& chart, const TChartAxis* axis) const {
    if (!axis) return -1;
    const int index = ListIndexOfAxis(chart, axis);
    if (ListDepthAxes || index < 4) return index;
    // The depth axes are listed only when asked for.
    return index < StandardAxisCount ? -1 : index - DepthAxisCount;
}

TChartAxis* TAxisToolEditor::AxisOfItem(TCustomAxisPanel& chart, int item) const {
    return AxisOfListIndex(chart, ListDepthAxes || item < 4 ? item : item + DepthAxisCount);
}

void TAxisToolEditor::CBAxisChange() {
    TTeeCustomToolAxis* tool = Tool();
    if (!tool || !tool->ParentChart()) return;
    tool->SetAxis(AxisOfItem(*tool->ParentChart(), CBAxis->ItemIndex()));
}

void TAxisToolEditor::DoShow() {
    TTeeCustomToolAxis* tool = Tool();
    if (!tool) {
        BPen->SetEnabled(false);
        CBAxis->SetEnabled(false);
    } else {
        TCustomAxisPanel* chart = tool->ParentChart();
        CBAxis->Items()->Clear();
        if (chart) AddAxisNames(*chart, *CBAxis->Items(), ListDepthAxes);
        auto* pen = dynamic_cast<TPen*>(IsPublishedProp(tool, "Pen") ? GetObjectProp(tool, "Pen")
                                                                     : nullptr);
        BPen->SetEnabled(true);
        BPen->LinkPen(pen);
        CBAxis->SetEnabled(chart != nullptr);
        if (chart) CBAxis->SetItemIndex(ItemOfAxis(*chart, tool->Axis()));
        // A tool on no axis (a new one) is put on the first listed, the left axis. A tool on an
        // axis this editor does not list keeps it: showing the editor does not move the tool.
        if (!tool->Axis() && CBAxis->Items()->Count() > 0) {
            CBAxis->SetItemIndex(0);
            CBAxisChange();
        }
        BPen->SetVisible(pen != nullptr);
    }
    ApplyFormHook(this);
    TForm::DoShow();
}
