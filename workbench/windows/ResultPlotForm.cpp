/*
 * Base window for the result plots: a status bar with the requested number of panels, a top
 * control panel holding Close, and two chart pages, one for emissivity and one for temperature.
 * The stored run is read once at construction into FData. A double click on either chart opens the
 * shared chart editor on the chart of the page shown. Derived windows place their own controls on
 * pControls and then use AddResultSeries, ShowLegend, SetUpChoiceSpin and SetPanelText to finish
 * the layout.
 */
#include "workbench/windows/ResultPlotForm.h"

#include <string>
#include <vector>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/LineSeries.h"
#include "controls/RzSpinEdit.h"
#include "engine/VC.h"
#include "platform/ui/BitBtn.h"
#include "platform/ui/FocusOnShow.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/StatusBar.h"
#include "workbench/ResultPlotData.h"
#include "workbench/StoredRun.h"
#include "workbench/windows/ControlBuilding.h"
#include "workbench/windows/StatusPanelFit.h"
#include "workbench/windows/WorkbenchCharts.h"

namespace {

TChart* AddChartPage(TForm* form, TPageControl* pages, const std::string& caption) {
    TTabSheet* sheet = new TTabSheet(form);
    sheet->SetPageControl(pages);
    sheet->SetCaption(caption);
    TChart* chart = MakeControl<TChart>(sheet, alClient);
    SetUpWorkbenchChart(*chart, 0, "Double-click to Edit");
    chart->SetColorPaletteIndex(13);
    return chart;
}

}  // namespace

TResultPlotForm::TResultPlotForm(TComponent* owner, TResultsDatabase& db,
                                 const std::string& rtPageCaption, int statusPanels)
    : TForm(owner), FData(std::make_unique<TRunPlotData>(PlotDataOf(ReadStoredRun(db)))) {
    SetPosition(poScreenCenter);
    StatusBar1 = MakeControl<TStatusBar>(this, alBottom);
    // Every panel starts 250 wide; the first is then widened to its longest possible text.
    for (int i = 0; i < statusPanels; ++i) StatusBar1->Panels()->Add()->SetWidth(250);
    // The first panel names the run's kind of viewing condition, the longest of which is wider.
    std::vector<std::string> kindTexts;
    for (const char* kind : ViewKindNames)
        kindTexts.push_back(std::string(kind) + " and Radiance Temperature");
    FitStatusPanel(*StatusBar1, 0, kindTexts);
    pControls = MakeControl<TPanel>(this, alTop);
    pControls->SetHeight(48);
    pControls->SetBevelOuter(bvNone);
    // Made first on the panel and anchored top-right; derived windows set its position from their
    // width.
    btnClose = MakeControl<TBitBtn>(pControls);
    btnClose->SetKind(bkClose);
    btnClose->SetAnchors({akTop, akRight});
    // Client-aligned after the top and bottom controls, so the pages fill the space between them.
    PageControl1 = MakeControl<TPageControl>(this, alClient);
    chEE = AddChartPage(this, PageControl1, "Effective Emissivity");
    chRT = AddChartPage(this, PageControl1, rtPageCaption);
    // Either chart opens the editor on the chart of the page shown.
    ce = MakeWorkbenchChartEditor(this, "Edit Graph");
    // One editor serves both charts; the callback picks the chart at click time from the active
    // page.
    for (TChart* chart : {chEE, chRT})
        EditOnDoubleClick(*chart, *ce, [this]() -> TCustomChart* {
            return PageControl1->ActivePageIndex() == 0 ? chEE : chRT;
        });
    // The window opens on the emissivity page.
    PageControl1->SetActivePageIndex(0);
}

TResultPlotForm::~TResultPlotForm() = default;

TLineSeries* TResultPlotForm::AddResultSeries(TChart* chart, const std::string& name,
                                              const std::string& title, TColor line,
                                              TColor pointerFill, TColor pointerOutline) {
    // Owned by the form, named, and then added to the given chart before its look is set.
    auto* series = new TLineSeries(this);
    series->SetName(name);
    chart->AddSeries(series);
    SetUpResultSeries(*series, title, line, pointerFill, pointerOutline);
    return series;
}

void TResultPlotForm::ShowLegend(int symbolWidth) {
    // Only the emissivity chart gets a legend; its check boxes let the user hide a series.
    TChartLegend* legend = chEE->Legend();
    legend->SetVisible(true);
    legend->SetAlignment(laBottom);
    legend->SetCheckBoxes(true);
    legend->Symbol()->SetWidth(symbolWidth);
}

void TResultPlotForm::SetUpChoiceSpin(TRzSpinEdit& spin) {
    // Whole numbers only, typed or stepped, held to the spin's range.
    spin.SetIntegersOnly(true);
    spin.SetAllowKeyEdit(true);
    spin.SetCheckRange(true);
    spin.SetFrameHotTrack(true);
    spin.SetFrameVisible(true);
    // The window opens on its choice, not on Close (made first, where Enter or Space would end
    // the window): Up steps it, and a number typed replaces the one shown, as after a Tab.
    FocusToReplaceText(spin);
}

void TResultPlotForm::SetPanelText(int index, const std::string& text) {
    // index must be one of the panels made in the constructor, counting from 0.
    StatusBar1->Panels()->Items(index)->SetText(text);
}
