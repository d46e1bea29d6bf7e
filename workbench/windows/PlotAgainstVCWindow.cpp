/*
 * Plots every viewing condition's isothermal and nonisothermal effective emissivity, and its
 * radiance temperature, against one chosen parameter of the conditions, at one wavelength index.
 * The constructor adds a wavelength-index spin edit and a parameter radio group to the panel and
 * charts inherited from TResultPlotForm, creates three line series and fills the status panels. It
 * sets the controls' starting values before attaching their handlers, then draws once. UpdatePlots
 * clears every series, reads both choices, titles the charts and axes, and refills the series from
 * the run's data through PlotAgainstParameter.
 */
#include "workbench/windows/PlotAgainstVCWindow.h"

#include <algorithm>
#include <cmath>

#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/LineSeries.h"
#include "controls/RzSpinEdit.h"
#include "engine/Global.h"
#include "engine/VC.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/BitBtn.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/SizeConstraints.h"
#include "workbench/ResultPlotData.h"
#include "workbench/TextFileFormat.h"
#include "workbench/windows/ControlBuilding.h"
#include "workbench/windows/WorkbenchCharts.h"

namespace {

// One point per viewing condition: its parameter p against its result at wavelength index k. The
// series keep their X values in ascending order, so conditions given in another order still draw
// as a line from left to right.
void PlotAgainstParameter(TLineSeries& series, const TRunPlotData& data, size_t p, size_t k,
                          const std::vector<std::vector<float>>& values) {
    // values is indexed by condition, then by wavelength index; a NaN result is left out rather
    // than plotted, so that condition simply has no point.
    for (size_t v = 0; v < size_t(data.VCCount); ++v)
        if (!std::isnan(values[v][k])) series.AddXYPoint(data.Params[v][p], values[v][k]);
}

}  // namespace

// The base class builds the two chart pages, with this caption on the temperature page, and two
// status panels.
TFPlotAgainstVC::TFPlotAgainstVC(TComponent* owner, TResultsDatabase& db)
    : TResultPlotForm(owner, db, "Rad. Temperarure", 2) {
    SetCaption(Shared.ProgramTitle + ": Dependences on Viewing Conditions Parameter");
    SetBounds(0, 0, 720, 480);
    Constraints()->SetMinWidth(650);
    Constraints()->SetMinHeight(350);
    // Taller than the base's 48 so the 50-high group box, placed at top 2, fits.
    pControls->SetHeight(56);
    gbWavelength = MakeControl<TGroupBox>(pControls);
    gbWavelength->SetCaption("Wavelength #");
    gbWavelength->SetBounds(8, 2, 120, 50);
    seiW = MakeControl<TRzSpinEdit>(gbWavelength);
    seiW->SetBounds(10, 20, 90, 23);
    SetUpChoiceSpin(*seiW);
    rgParameter = MakeControl<TRadioGroup>(pControls);
    rgParameter->SetCaption("Parameter");
    rgParameter->SetHint("Choose Viewing Conditions Parameter for Abscissa");
    rgParameter->SetShowHint(true);
    rgParameter->SetBounds(140, 2, 300, 50);
    rgParameter->SetColumns(3);
    // Placed from the width just set; the base anchors it to the right edge, so it follows later
    // resizes.
    btnClose->SetBounds(Width() - 112, 14, 90, 27);

    // The bottom titles stay empty here; UpdatePlots names the chosen parameter on both charts.
    for (TChart* chart : {chEE, chRT}) SetUpAxis(*chart->BottomAxis(), "", "##0.######");
    SetUpAxis(*chEE->LeftAxis(), "Effective Emissivity", "   ##0.########");
    // No title yet: UpdatePlots chooses between Radiance and Radiation Temperature by the
    // wavelength shown.
    SetUpAxis(*chRT->LeftAxis(), "", "   ###0.###");
    Isothermal = AddResultSeries(chEE, "Isothermal", "Isothermal", ResultPlotDarkBlue, clWhite,
                                 ResultPlotDarkBlue);
    Nonisothermal = AddResultSeries(chEE, "Nonisothermal", "Nonisothermal", clRed, clWhite, clRed);
    // The temperature series has no legend title; the legend is only switched on for the
    // emissivity chart.
    Series10 = AddResultSeries(chRT, "Series10", "", clMaroon, clWhite, clMaroon);
    ShowLegend(30);

    const TRunPlotData& data = Data();
    const size_t kind = size_t(data.Kind);
    SetPanelText(0, std::string(ViewKindNames.at(kind)) + " and Radiance Temperature");
    SetPanelText(1, "Number of Wavelength: " + std::to_string(data.WavelengthCount));
    seiW->SetMin(0);
    // Indices run from 0 to WavelengthCount, so a run with 5 wavelengths offers 6 choices.
    seiW->SetMax(data.WavelengthCount);
    seiW->SetIntValue(0);
    // The local-hemispherical kind has one parameter, Xi, and no choice; the other kinds start
    // on their first parameter (Normal) or on the angle or height that sets them apart.
    for (size_t p = 0; p < ViewParamCounts[kind]; ++p)
        rgParameter->Items()->Add(ViewParamNames[kind][p]);
    rgParameter->SetVisible(kind <= 3);
    // For example, a kind with three parameters starts on index 2, and kinds 0 and 4 on index 0.
    rgParameter->SetItemIndex(kind == 0 || kind == 4 ? 0 : ViewParamCounts[kind] - 1);
    // The handlers are attached only after the starting values are set; the first drawing is the
    // explicit call below.
    seiW->OnChange = [this](TObject*) { seiWChange(); };
    rgParameter->OnClick = [this](TObject*) { rgParameterClick(); };
    UpdatePlots();
    DoCreate();
}

// Every series on both charts is cleared first, so points never pile up across choices.
void TFPlotAgainstVC::UpdatePlots() {
    const TRunPlotData& data = Data();
    for (TChart* chart : {chEE, chRT})
        for (int i = 0; i < chart->SeriesCount(); ++i) chart->GetSeries(i)->Clear();
    // A number typed beyond the run shows its nearest wavelength until the edit, left, shows
    // that number too (no range error at every key).
    const int64_t w = std::clamp<int64_t>(seiW->GetIntValue(), 0, data.WavelengthCount);
    const int p = rgParameter->ItemIndex();
    const size_t kind = size_t(data.Kind);
    // ItemIndex is -1 when no item is selected; that, or an index past the kind's parameters,
    // raises rather than reading outside the name and parameter tables.
    if (p < 0 || p >= ViewParamCounts[kind]) RaiseRangeError();
    const size_t k = size_t(w);

    // A zero wavelength at this index titles the emissivity chart as the total and the temperature
    // axis as Radiation Temperature.
    const float wavelength = data.Wavelengths[k];
    if (wavelength != 0) {
        const std::string title = data.DatasetName +
                                  "; Wavelength = " + FormatBlankZeros("0000.0000", wavelength) +
                                  " \u00B5m";
        SetChartTitle(*chEE, {title});
        SetChartTitle(*chRT, {title});
        chRT->LeftAxis()->Title()->SetCaption("Radiance Temperature (K)");
    } else {
        SetChartTitle(*chEE, {data.DatasetName + "; Total"});
        SetChartTitle(*chRT, {data.DatasetName});
        chRT->LeftAxis()->Title()->SetCaption("Radiation Temperature (K)");
    }
    // Both charts share the abscissa, named after the chosen parameter.
    for (TChart* chart : {chEE, chRT})
        chart->BottomAxis()->Title()->SetCaption(ViewParamNames[kind][size_t(p)]);

    // All three series use the same parameter and wavelength index; only the result table differs.
    PlotAgainstParameter(*Isothermal, data, size_t(p), k, data.EEiso);
    PlotAgainstParameter(*Nonisothermal, data, size_t(p), k, data.EE);
    PlotAgainstParameter(*Series10, data, size_t(p), k, data.RT);
}
