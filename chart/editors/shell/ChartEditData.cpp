// The chart editor's Data tab: the grid of every series' points, its navigator, the toggles of
// the grid's columns (labels, colours, X values, the 3-D layout), the data copy, and the grid's
// menu of point colours, rows and font.
#include <functional>
#include <string>

#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/PictureRoutines.h"
#include "chart/editors/grid/ChartGrid.h"
#include "chart/editors/grid/ChartGridNavigator.h"
#include "chart/editors/shell/ChartEditForm.h"
#include "chart/editors/shell/EditorHostedPages.h"
#include "chart/engine/grid3d/Custom3DSeries.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesDataStream.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpeedButton.h"

namespace {

// The chart's first series, whose kind decides what the grid offers.
TChartSeries* FirstSeries(const TCustomChart* chart) {
    // A null chart or a chart with no series gives null; every caller here accepts null.
    return chart && chart->SeriesCount() > 0 ? chart->GetSeries(0) : nullptr;
}

bool HasZValues(const TChartSeries* series) {
    // Only series derived from TCustom3DSeries count; a null series gives false, because
    // dynamic_cast of a null pointer is null.
    return dynamic_cast<const TCustom3DSeries*>(series) != nullptr;
}

}  // namespace

void TChartEditForm::BuildDataTab() {
    auto* bottom = MakeControl<TPanel>(TabData);
    bottom->SetHeight(27);
    bottom->SetAlign(alBottom);
    bottom->SetBevelOuter(bvNone);
    ChartGridNavigator1 = MakeControl<TChartGridNavigator>(bottom);
    ChartGridNavigator1->SetBounds(0, 1, 200, 25);
    // Toggles, each in a group of its own so that it stays down until clicked again.
    int left = 208;
    // Buttons start at x 208, just right of the navigator's 200-pixel box, and each takes 36
    // pixels: Abc at 208, Col 244, XYZ 280, X 316, Copy 352. Their group indexes run from 1 to 5,
    // and AllowAllUp lets a button come up again when it is clicked a second time.
    int group = 1;
    auto toggle = [&](const char* caption, const char* hint, void (TChartEditForm::*click)()) {
        auto* button = MakeControl<TSpeedButton>(bottom, left, 1, 34, 25);
        left += 36;
        button->SetFlat(true);
        button->SetCaption(caption);
        button->SetHint(hint);
        button->SetShowHint(true);
        button->SetGroupIndex(group++);
        button->SetAllowAllUp(true);
        // The member pointer is captured by value, so every button calls its own handler on this
        // form.
        button->OnClick = [this, click](TObject*) { (this->*click)(); };
        return button;
    };
    SBGridText = toggle("Abc", "Show labels", &TChartEditForm::SBGridTextClick);
    SBGridCol = toggle("Col", "Show colors", &TChartEditForm::SBGridColClick);
    SBGrid3D = toggle("XYZ", "XYZ series", &TChartEditForm::SBGrid3DClick);
    SBGridX = toggle("X", "Show X values", &TChartEditForm::SBGridXClick);
    SBCopyData = toggle("Copy", "Copy", &TChartEditForm::SBCopyDataClick);
    // Copying is a command, not a state.
    SBCopyData->SetGroupIndex(0);

    ChartGrid1 = MakeControl<TChartGrid>(TabData);
    ChartGrid1->SetAlign(alClient);
    ChartGridNavigator1->SetGrid(ChartGrid1);
    // The click position is dropped; only the button and the shift state decide what happens.
    ChartGrid1->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState shift, int, int) {
        ChartGridMouseDown(button, shift);
    };

    PopupData = new TPopupMenu(this);
    auto item = [this](const char* caption, std::function<void()> click) {
        auto* menuItem = new TMenuItem(this);
        menuItem->SetCaption(caption);
        // Separator items pass a null click and get no OnClick.
        if (click) menuItem->OnClick = [click](TObject*) { click(); };
        PopupData->Items()->Add(menuItem);
        return menuItem;
    };
    EditColor1 = item("&Edit Color...", [this] { ChartGrid1->EditCurrentColor(); });
    DefaultColor1 = item("Default &Color", [this] { ChartGrid1->SetCurrentColor(clDefault); });
    Makenullpoint1 = item("Make &null point", [this] { ChartGrid1->SetCurrentColor(clNone); });
    N1 = item("-", nullptr);
    Insertrow1 = item("&Append row", [this] { ChartGrid1->AppendRow(); });
    Deleterow1 = item("&Delete row", [this] { ChartGrid1->DeleteRow(); });
    N2 = item("-", nullptr);
    extfont1 = item("&Text font...", [this] { extfont1Click(); });
    // Item visibility is worked out again each time the menu opens, from the grid's current cell.
    PopupData->OnPopup = [this](TObject*) { PopupDataPopup(); };
    ChartGrid1->SetPopupMenu(PopupData);
}

void TChartEditForm::ShowDataPage() {
    ChartGrid1->SetAllowInsertSeries(true);
    ChartGrid1->SetChart(FChart);
    TChartSeries* first = FirstSeries(FChart);
    // Both column choices come from the first series alone. With no series, colours are off and X
    // values are cgsNo.
    ChartGrid1->SetShowColors(first && SeriesHasPointColors(*first));
    ChartGrid1->SetShowXValues(first && SeriesHasExplicitXValues(*first) ? cgsYes : cgsNo);
    // Recalc runs after the options are set and before the buttons read the grid's state back.
    ChartGrid1->Recalc();
    SBGridCol->SetDown(ChartGrid1->ShowColors());
    SBGridText->SetDown(ChartGrid1->ShowLabels());
    SBGrid3D->SetDown(ChartGrid1->Grid3DMode());
    // The 3-D toggle is usable only when the first series carries Z values; it still shows the
    // grid's current 3-D mode.
    SBGrid3D->SetEnabled(HasZValues(first));
    SBGridX->SetDown(first && SeriesHasExplicitXValues(*first));
    // The copy comes from the export layer; without it there is nothing to copy with.
    SBCopyData->SetEnabled(TeeCopyChartData != nullptr);
    // In tree mode the focus is left alone.
    if (!FTreeMode && ChartGrid1->CanFocus()) ChartGrid1->SetFocus();
}

void TChartEditForm::SBGridTextClick() { ChartGrid1->SetShowLabels(SBGridText->Down()); }

void TChartEditForm::SBGridColClick() { ChartGrid1->SetShowColors(SBGridCol->Down()); }

void TChartEditForm::SBGrid3DClick() {
    // The 3-D layout has columns of its own: labels and colours are laid out again on it.
    ChartGrid1->SetGrid3D(SBGrid3D->Down());
    // SetGrid3D rebuilds the columns, so the labels and colours toggles are applied again
    // afterwards.
    ChartGrid1->SetShowLabels(SBGridText->Down());
    ChartGrid1->SetShowColors(SBGridCol->Down());
}

void TChartEditForm::SBGridXClick() {
    ChartGrid1->SetShowXValues(SBGridX->Down() ? cgsYes : cgsNo);
}

void TChartEditForm::SBCopyDataClick() {
    // The labels and colours toggles decide what the copy includes.
    if (FChart && TeeCopyChartData)
        TeeCopyChartData(*FChart, SBGridText->Down(), SBGridCol->Down());
}

void TChartEditForm::ChartGridMouseDown(TMouseButton button, TShiftState shift) {
    // Only an Alt+right click acts, and only when the first series has Z values; any other click
    // is left to the grid.
    if (button != mbRight || !shift.Contains(ssAlt) || !HasZValues(FirstSeries(FChart))) return;
    ChartGrid1->SetGrid3D(!ChartGrid1->Grid3DMode());
    // Keeps the toolbar toggle in step with the mode the click just switched.
    SBGrid3D->SetDown(ChartGrid1->Grid3DMode());
}

void TChartEditForm::PopupDataPopup() {
    TColor color = clNone;
    // Fills color for the current cell and returns its series, or null when the cell has no point
    // colour. With no series the whole colour group and its separator hide. A cell already at
    // clDefault hides "Default Color"; a cell at clNone hides "Make null point".
    TChartSeries* series = ChartGrid1->CurrentCellColor(color);
    EditColor1->SetVisible(series != nullptr);
    N1->SetVisible(series != nullptr);
    DefaultColor1->SetVisible(series && color != clDefault);
    Makenullpoint1->SetVisible(series && color != clNone);
}

void TChartEditForm::extfont1Click() {
    // A false result leaves the font and the row height unchanged.
    if (!EditFontWithFontDialog(this, *ChartGrid1->Font())) return;
    TBitmap measure;
    measure.Canvas()->Font()->Assign(ChartGrid1->Font());
    // The row height is taken from an offscreen canvas in the new font: the height of "W" plus 2
    // pixels, so text 13 pixels high gives rows 15 pixels high.
    ChartGrid1->SetDefaultRowHeight(measure.Canvas()->TextHeight("W") + 2);
}
