/*
 * Plots one viewing condition's isothermal and nonisothermal effective emissivity, and its
 * radiance temperature, against wavelength. The constructor adds a condition spin edit, numbered
 * from 1, to the inherited control panel, creates the series and fills three status panels, Tref
 * included. UpdatePlots resets the spin's range, clears the charts, maps the chosen number to a
 * zero-based row, and plots that row through PlotAgainstWavelength. It then titles both charts
 * with the kind and the condition's parameter values. FUpdating keeps nested calls from running
 * while an update is in progress.
 */
#include "workbench/windows/PlotAgainstWWindow.h"

#include <algorithm>
#include <cmath>

#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/LineSeries.h"
#include "controls/RzSpinEdit.h"
#include "engine/Global.h"
#include "engine/VC.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/ValueGuard.h"
#include "platform/ui/BitBtn.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SizeConstraints.h"
#include "workbench/ResultPlotData.h"
#include "workbench/TextFileFormat.h"
#include "workbench/windows/ControlBuilding.h"
#include "workbench/windows/WorkbenchCharts.h"

namespace {

// The run's results of one viewing condition against wavelength, the total left out; a value
// the run does not hold is no point.
void PlotAgainstWavelength(TLineSeries& series, const TRunPlotData& data,
                           const std::vector<float>& values) {
    // Indices 1 to WavelengthCount inclusive, so each values vector must hold WavelengthCount + 1
    // entries, index 0 being skipped.
    for (int k = 1; k <= data.WavelengthCount; ++k)
        if (!std::isnan(values[size_t(k)]))
            series.AddXYPoint(data.Wavelengths[size_t(k)], values[size_t(k)]);
}

}  // namespace

// Three status panels: the kind, the condition count, and Tref.
TFPlotAgainstW::TFPlotAgainstW(TComponent* owner, TResultsDatabase& db)
    : TResultPlotForm(owner, db, "Radiance Temperarure", 3) {
    SetCaption(Shared.ProgramTitle + ": Dependences on Wavelength");
    SetBounds(0, 0, 760, 520);
    Constraints()->SetMinWidth(700);
    Constraints()->SetMinHeight(440);
    Label1 = MakeControl<TLabel>(pControls);
    Label1->SetCaption("Viewing Conditions #:");
    Label1->SetBounds(12, 16, 130, 16);
    seiVC = MakeControl<TRzSpinEdit>(pControls);
    seiVC->SetBounds(146, 12, 70, 23);
    SetUpChoiceSpin(*seiVC);
    btnClose->SetBounds(Width() - 112, 10, 90, 27);

    for (TChart* chart : {chEE, chRT})
        SetUpAxis(*chart->BottomAxis(), "Wavelength (\u00B5m)", "##0.######");
    SetUpAxis(*chEE->LeftAxis(), "Effective Emissivity", "          ##0.######");
    SetUpAxis(*chRT->LeftAxis(), "Radiance Temperature (K)", "            ####0.####");
    // The two emissivity series share their line colour; the isothermal one has filled pointers
    // and the nonisothermal one hollow (white) pointers.
    Isothermal = AddResultSeries(chEE, "Isothermal", "Isothermal", ResultPlotDarkBlue,
                                 ResultPlotDarkBlue, ResultPlotDarkBlue);
    Nonisothermal = AddResultSeries(chEE, "Nonisothermal", "Nonisothermal", ResultPlotDarkBlue,
                                    clWhite, ResultPlotDarkBlue);
    // The temperature chart's single series shows the nonisothermal result, hence its legend
    // title.
    LineSeries1 =
        AddResultSeries(chRT, "LineSeries1", "Nonisothermal", clMaroon, clWhite, clMaroon);
    ShowLegend(35);

    const TRunPlotData& data = Data();
    SetPanelText(2, "T ref = " + FloatToStr(data.Tref) + " K");
    SetPanelText(0, std::string(ViewKindNames.at(size_t(data.Kind))) + " and Radiance Temperature");
    SetPanelText(1, "Number of Viewing Conditions: " + std::to_string(data.VCCount));
    seiVC->SetMin(1);
    seiVC->SetMax(data.VCCount);
    seiVC->SetIntValue(1);
    seiVC->OnChange = [this](TObject*) { seiVCChange(); };
    UpdatePlots();
    DoCreate();
}

void TFPlotAgainstW::UpdatePlots() {
    // A call made while another is running, as from a change event raised during it, returns at
    // once; the guard restores the flag on every return path.
    if (FUpdating) return;
    const TValueGuard<bool> updating(FUpdating, true);
    const TRunPlotData& data = Data();
    // The range is reset on each update from the data's current condition count.
    seiVC->SetMin(1);
    seiVC->SetMax(data.VCCount);
    for (TChart* chart : {chEE, chRT})
        for (int i = 0; i < chart->SeriesCount(); ++i) chart->GetSeries(i)->Clear();
    // With no conditions the charts stay empty and the previous titles remain.
    if (data.VCCount == 0) return;
    // A number typed beyond the run shows its nearest condition until the edit, left, shows
    // that number too (no range error at every key).
    const int64_t v = std::clamp<int64_t>(seiVC->GetIntValue(), 1, data.VCCount);
    // The spin counts from 1; the result and parameter tables count from 0.
    const size_t vc = size_t(v - 1);
    PlotAgainstWavelength(*Isothermal, data, data.EEiso[vc]);
    PlotAgainstWavelength(*Nonisothermal, data, data.EE[vc]);
    PlotAgainstWavelength(*LineSeries1, data, data.RT[vc]);

    // The kind's parameters of the condition shown, on the titles' second line.
    const size_t kind = size_t(data.Kind);
    // For example, a kind with two parameters gives "first = value; second = value", each value in
    // the ###0.0### pattern.
    std::string params;
    for (size_t p = 0; p < ViewParamCounts[kind]; ++p) {
        if (p > 0) params += "; ";
        params += std::string(ViewParamNames[kind][p]) + " = " +
                  FormatBlankZeros("###0.0###", data.Params[vc][p]);
    }
    // Two-line titles: the dataset and kind, then the condition's parameters.
    SetChartTitle(*chEE, {data.DatasetName + ": " + ViewKindNames[kind], params});
    SetChartTitle(
        *chRT, {data.DatasetName + ": Radiance Temperature from " + ViewKindNames[kind], params});
}
