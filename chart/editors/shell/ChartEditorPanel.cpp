/*
 * Embeds one chart edit form in a lowered panel. The constructor creates the form as the panel's
 * child: borderless, filling the client area, bottom button strip hidden, remembering neither
 * position nor size. SetChart passes the chart to that form and tracks its freeing through a free
 * notification, so Notification can clear the pointer.
 */
#include "chart/editors/shell/ChartEditorPanel.h"

#include "chart/editors/shell/ChartEditForm.h"
#include "chart/engine/panel/Chart.h"
#include "chart/foundation/EditorHooks.h"
#include "platform/ui/Panel.h"

TChartEditorPanel::TChartEditorPanel(TComponent* owner) : TCustomPanelNoCaption(owner) {
    SetBevelOuter(bvLowered);
    SetBounds(Left(), Top(), 409, 291);
    FEditor = new TChartEditForm(this);
    ApplyFormHook(FEditor);
    FEditor->RememberPosition = false;
    FEditor->RememberSize = false;
    FEditor->SetBorderStyle(bsNone);
    FEditor->PanBottom->Hide();
    FEditor->SetParent(this);
    FEditor->SetAlign(alClient);
    FEditor->Show();
}

TChartEditorPanel::~TChartEditorPanel() {
    if (FChart) FChart->RemoveFreeNotification(this);
}

// Every call reassigns the form, even when the chart is the same one.
void TChartEditorPanel::SetChart(TCustomChart* chart) {
    if (FChart) FChart->RemoveFreeNotification(this);
    FChart = chart;
    if (FChart) FChart->FreeNotification(this);
    FEditor->AssignChart(chart);
}

void TChartEditorPanel::Notification(TComponent* component, TOperation operation) {
    TCustomPanelNoCaption::Notification(component, operation);
    if (operation == opRemove && component == FChart) FChart = nullptr;
}

void TChartEditorPanel::ShowingChanged() {
    TCustomPanelNoCaption::ShowingChanged();
    if (Parent()) Parent()->UpdateControlState();
}
