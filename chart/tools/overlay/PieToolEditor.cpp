/*
 * Builds the pie tool's editor: a combo of the chart's pie series, a radio group for the style and
 * a pen button for the outline. DoShow rebuilds the series list under a load guard and asks to be
 * told when each listed series is freed; Notification then drops that series from the list and
 * disables the combo once it is empty. Choosing a series in the combo gives it to the tool.
 */
#include "chart/tools/overlay/PieToolEditor.h"

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/tools/overlay/PieTool.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Label.h"
#include "platform/ui/RadioGroup.h"

TPieToolEditor::TPieToolEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 300, 150);
    LPieSeries = MakeLabel(this, 8, 10, "&Pie Series:");
    CBPieSeries = MakeControl<TComboFlat>(this, 90, 6, 150, 21);
    RGStyle = MakeControl<TRadioGroup>(this, 8, 40, 120, 70);
    RGStyle->SetCaption("&Style:");
    RGStyle->Items()->Add("Focus");
    RGStyle->Items()->Add("Explode");
    BPen = MakeControl<TButtonPen>(this, 140, 48, 90, 25);
    BPen->SetCaption("&Border...");
    // The radio group's items follow TPieToolStyle: Focus 0, Explode 1.
    BindRadioGroup(
        *this, RGStyle, [this] { return Tool(); }, &TPieTool::Style, &TPieTool::SetStyle);
    CBPieSeries->OnChange = [this](TObject*) {
        // Skipped while loading, so refilling the combo in DoShow does not set the tool's series.
        if (!Loading() && Tool())
            Tool()->SetSeries(dynamic_cast<TChartSeries*>(CBPieSeries->GetSelectedObject()));
    };
}

TPieToolEditor::~TPieToolEditor() = default;

TPieTool* TPieToolEditor::Tool() const { return EditedAs<TPieTool>(); }

void TPieToolEditor::Notification(TComponent* component, TOperation operation) {
    TEditorForm::Notification(component, operation);
    if (operation != opRemove) return;
    // When the combo itself is freed its pointer is cleared, so later notifications leave it
    // alone; during the form's own destruction the list is not touched.
    if (component == CBPieSeries) CBPieSeries = nullptr;
    if (!CBPieSeries || ComponentState().Contains(csDestroying)) return;
    TStrings& items = *CBPieSeries->Items();
    // The list is walked from the end, so deleting an item does not skip the one after it.
    for (int i = items.Count() - 1; i >= 0; --i)
        if (items.Objects(i) == component) items.Delete(i);
    CBPieSeries->SetEnabled(items.Count() > 0);
}

void TPieToolEditor::DoShow() {
    if (TPieTool* tool = Tool()) {
        // The guard lasts to the end of the block, so the combo's changes during the refill do not
        // reach the tool.
        auto loading = LoadGuard();
        LPieSeries->SetCaption(TxtPie);
        CBPieSeries->Items()->Clear();
        CBPieSeries->SetEnabled(false);
        if (tool->ParentChart()) {
            // The chart's pie series, by title; the combo is enabled only with some.
            TCustomAxisPanel& chart = *tool->ParentChart();
            // Each listed series is watched: one freed while the form shows leaves the list,
            // which once handed the freed series to the tool when chosen.
            for (int i = 0; i < chart.SeriesCount(); ++i)
                if (auto* pie = dynamic_cast<TPieSeries*>(chart.GetSeries(i))) {
                    CBPieSeries->Items()->AddObject(chart.SeriesTitleText(pie), pie);
                    FreeNotification(pie);
                }
            CBPieSeries->SetEnabled(CBPieSeries->Items()->Count() > 0);
            // IndexOfObject gives -1 when the tool's series is not listed (none, or not a pie),
            // and then no item is selected.
            CBPieSeries->SetItemIndex(CBPieSeries->Items()->IndexOfObject(tool->Series()));
        }
        LoadBindings();
        BPen->LinkPen(tool->Pen());
    }
    // The base DoShow runs after the controls are loaded, also when there is no tool.
    TEditorForm::DoShow();
}
