// The chart editor's "Series" sub-page: the series list with its command buttons and the View
// menu. The list does the work of each command; the dialog decides which commands its options
// allow and keeps the series page and the tree in step with what the list did.
#include <algorithm>

#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/editors/shell/ChartEditForm.h"
#include "chart/editors/shell/ChartListBox.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/ChartSeries.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpeedButton.h"

// Builds the page from the outside in: the top strip, the right command column, the hidden groups
// panel, and finally the series list. The group buttons must exist before BuildGroups, because it
// wires their clicks. The client-aligned list takes whatever space the other panels leave.
void TChartEditForm::BuildSeriesList() {
    PanTop = MakeControl<TPanel>(TabSeriesList);
    PanTop->SetHeight(28);
    PanTop->SetAlign(alTop);
    PanTop->SetBevelOuter(bvNone);
    // The group buttons sit at x 4, 30 and 56, each 24 wide. With groups shown, UpdateGroups moves
    // the View button to at least 56 + 24 + 4 = 84.
    BAddGroup = MakePushButton(PanTop, 4, 3, 24, "+");
    BDeleteGroup = MakePushButton(PanTop, 30, 3, 24, "-");
    BRenameGroup = MakePushButton(PanTop, 56, 3, 24, "...");
    // They stay disabled until GroupsClick finds a real group row selected. The "(all)" row and an
    // empty chart keep them off.
    BDeleteGroup->SetEnabled(false);
    BRenameGroup->SetEnabled(false);
    // This starting place is only provisional, because UpdateGroups sets the View button's left
    // edge from the list and the group buttons.
    SpeedSeries = MakeControl<TSpeedButton>(PanTop, 4, 3, 60, 22);
    SpeedSeries->SetCaption("View");
    PanRight = MakeControl<TPanel>(TabSeriesList);
    PanRight->SetWidth(100);
    PanRight->SetAlign(alRight);
    PanRight->SetBevelOuter(bvNone);
    // The groups panel and splitter are made here but stay hidden until UpdateGroups sees ceGroups
    // in Options.
    BuildGroups();
    BuildSeriesCommands();
    LBSeries = MakeControl<TChartListBox>(TabSeriesList);
    LBSeries->SetAlign(alClient);
    LBSeries->SetItemHeight(24);
    // A click and a refresh of the list both lead to the same button update, so the commands
    // always reflect the current selection.
    LBSeries->OnClick = [this](TObject*) { LBSeriesRefreshButtons(); };
    LBSeries->OnRefresh = [this](TObject*) { LBSeriesRefreshButtons(); };
    LBSeries->OnDblClickSeries = [this](TChartListBox*, int) { LBSeriesEditSeries(); };
    LBSeries->OnOtherItemsChange = [this](TObject*) { LBSeriesOtherItemsChange(); };
    // "Add..." and the list's Insert key alike.
    LBSeries->OnAddedSeries = [this](TChartListBox*, TCustomChartSeries* series) {
        LBSeriesAdded(*static_cast<TChartSeries*>(series));
    };

    PopupSeries = new TPopupMenu(this);
    // Makes one View menu item. It binds its click to a member function and appends it to the
    // popup. It returns the item so its Checked state can be toggled later.
    auto item = [this](const char* caption, void (TChartEditForm::*click)()) {
        auto* menuItem = new TMenuItem(this);
        menuItem->SetCaption(caption);
        menuItem->OnClick = [this, click](TObject*) { (this->*click)(); };
        PopupSeries->Items()->Add(menuItem);
        return menuItem;
    };
    ViewSeriesNames1 = item("View Series &Names", &TChartEditForm::ViewSeriesNames1Click);
    ViewSeriesGroups1 = item("View Series &Groups", &TChartEditForm::ViewSeriesGroups1Click);
    // Only the left button opens the menu. The other buttons do nothing here.
    SpeedSeries->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState, int, int) {
        if (button == mbLeft) SpeedSeriesMouseDown();
    };
}

// The two arrows share the top row. The other commands stack below them, 30 pixels apart from y
// 40.
void TChartEditForm::BuildSeriesCommands() {
    BMoveUP = MakePushButton(PanRight, 8, 8, 28, "\u25B2");
    BMoveDown = MakePushButton(PanRight, 40, 8, 28, "\u25BC");
    BAddSeries = MakePushButton(PanRight, 8, 40, 84, "&Add...");
    BDeleteSeries = MakePushButton(PanRight, 8, 70, 84, "&Delete");
    BRenameSeries = MakePushButton(PanRight, 8, 100, 84, "&Title...");
    BCloneSeries = MakePushButton(PanRight, 8, 130, 84, "C&lone");
    BChangeTypeSeries = MakePushButton(PanRight, 8, 160, 84, "&Change...");
    BAddSeries->OnClick = [this](TObject*) { BAddSeriesClick(); };
    BDeleteSeries->OnClick = [this](TObject*) { BDeleteSeriesClick(); };
    BRenameSeries->OnClick = [this](TObject*) { BRenameSeriesClick(); };
    BCloneSeries->OnClick = [this](TObject*) { BCloneSeriesClick(); };
    BChangeTypeSeries->OnClick = [this](TObject*) { BChangeTypeSeriesClick(); };
    // Both arrows go through BMoveClick, which differs only in the direction it asks the list to
    // move.
    BMoveUP->OnClick = [this](TObject*) { BMoveClick(true); };
    BMoveDown->OnClick = [this](TObject*) { BMoveClick(false); };
}

// Returns null while the list has not been made yet. Otherwise the answer is whatever the list
// reports as selected.
TChartSeries* TChartEditForm::SelectedSeries() const {
    return LBSeries ? LBSeries->SelectedSeriesObject() : nullptr;
}

void TChartEditForm::LBSeriesRefreshButtons() {
    // Counts as selected only when the chart exists, has at least one series, and a list row is
    // focused.
    const bool selected = FChart && FChart->SeriesCount() > 0 && LBSeries->ItemIndex() >= 0;
    // A focused row counts as at least one even when SelCount reports 0. For example, ItemIndex 2
    // with SelCount 0 gives 1, and no focused row gives 0.
    const int selCount = LBSeries->ItemIndex() >= 0 ? std::max(1, LBSeries->SelCount()) : 0;
    // SeriesButtonsFor turns the options and this selection into one on/off state per command, so
    // the buttons and the list share the same rules.
    TSeriesButtonsState s =
        SeriesButtonsFor(Options, selected, selCount, LBSeries->ItemIndex(), LBSeries->Count());
    BAddSeries->SetEnabled(s.Add);
    BDeleteSeries->SetEnabled(s.Delete);
    BRenameSeries->SetEnabled(s.Rename);
    BChangeTypeSeries->SetEnabled(s.ChangeType);
    BCloneSeries->SetEnabled(s.Clone);
    BMoveUP->SetEnabled(s.MoveUp);
    BMoveDown->SetEnabled(s.MoveDown);
    BMoveUP->SetVisible(s.MoveVisible);
    BMoveDown->SetVisible(s.MoveVisible);
    // What the list itself offers (keys, dragging, its icons) follows the same rules.
    LBSeries->AllowAddSeries = s.Add;
    LBSeries->AllowDeleteSeries = s.Delete;
    LBSeries->AskDelete = Options.Contains(ceAskDelete);
    LBSeries->EnableDragSeries = Options.Contains(ceOrderSeries);
    // This only ever switches change-type off, and only while the icon section is shown. Nothing
    // here switches it back on.
    if (!s.ChangeType && LBSeries->ShowSection(clsIcon)) LBSeries->EnableChangeType = false;
    // In tree mode the series nodes follow the list. RebuildSeriesNodes returns early when nothing
    // changed.
    if (FTreeMode) RebuildSeriesNodes();
}

// A double-click edits the series. In tree mode the edit happens through the tree; otherwise the
// Series tab is brought forward.
void TChartEditForm::LBSeriesEditSeries() {
    if (!SelectedSeries()) return;
    if (FTreeMode) {
        SelectTreeNodeOf(SelectedSeries());  // the series' node shows its page
        return;
    }
    MainPage->SetActivePage(TabSeries);
    ShowSeriesPage();
}

// Keeps the series page's chooser on the series the list now selects, once that sheet is home
// again.
void TChartEditForm::LBSeriesOtherItemsChange() {
    if (!FSeriesPage) return;
    PutSheetBack(TabSeries);
    // By the series: a list showing one group has rows the chooser does not.
    FSeriesPage->CBSeries->SetItemIndex(
        IndexOfItemObject(*FSeriesPage->CBSeries->Items(), SelectedSeries()));
}

// Does nothing when the sheet already sits in MainPage, or when it is not in the tree's content
// panel. Otherwise all of the panel's content goes back, not just this sheet.
void TChartEditForm::PutSheetBack(TTabSheet* sheet) {
    if (sheet->PageControl() == MainPage && sheet->Parent() == MainPage) return;
    if (!FTreeContent || sheet->Parent() != FTreeContent) return;
    // In tree mode the sheet may be showing in the content panel: everything there goes home.
    PutPagesBack();
}

// Called after a command that may have replaced or removed the edited series.
void TChartEditForm::SeriesPageFollowsList() {
    if (!FSeriesPage) return;
    // Its editors belonged to a series that may be gone; the page reads the list's selection
    // the next time it shows.
    FSeriesPage->ClearEditors();
    FSeriesPage->SetChart(FChart);
}

// --- Commands.

void TChartEditForm::BAddSeriesClick() {
    // Each command checks its own button, so the rule is the same however the command is reached.
    if (!BAddSeries->Enabled()) return;
    PutSheetBack(TabSeries);
    // The list adds the series and then raises OnAddedSeries, which runs LBSeriesAdded.
    LBSeries->AddSeries();
    if (LBSeries->CanFocus()) LBSeries->SetFocus();
    LBSeriesRefreshButtons();
}

// Series without a function need nothing more. For a function series, the series page opens
// straight on its data-source tab.
void TChartEditForm::LBSeriesAdded(TChartSeries& series) {
    if (!series.Function()) return;
    // A new function asks for its sources first: its editor opens on the series page.
    PutSheetBack(TabSeries);
    MainPage->SetActivePage(TabSeries);
    ShowSeriesPage();
    FSeriesPage->ShowTab(stDataSource);
}

void TChartEditForm::BDeleteSeriesClick() {
    if (!BDeleteSeries->Enabled()) return;
    PutSheetBack(TabSeries);
    // The page resets only when the list reports that something was actually deleted.
    if (LBSeries->DeleteSelected()) SeriesPageFollowsList();
    LBSeriesRefreshButtons();
}

void TChartEditForm::BCloneSeriesClick() {
    if (!BCloneSeries->Enabled()) return;
    LBSeries->CloneSelected();
    LBSeriesRefreshButtons();
}

void TChartEditForm::BChangeTypeSeriesClick() {
    if (!BChangeTypeSeries->Enabled()) return;
    LBSeries->ChangeTypeOfSelected();
    // The page always resets after a type change, whether or not the list changed anything.
    SeriesPageFollowsList();
    LBSeriesRefreshButtons();
}

void TChartEditForm::BRenameSeriesClick() {
    if (!BRenameSeries->Enabled()) return;
    // A successful rename changes the list's text, so the tree's series nodes are rebuilt to
    // match.
    if (LBSeries->RenameSelected() && FTreeMode) RebuildSeriesNodes();
    // Focus goes back to the list only when the form has no parent control.
    if (!Parent() && LBSeries->CanFocus()) LBSeries->SetFocus();
    LBSeriesRefreshButtons();
}

// Moving changes which row is first or last, so the arrow states are recomputed afterwards.
void TChartEditForm::BMoveClick(bool up) {
    if (up)
        LBSeries->MoveUp();
    else
        LBSeries->MoveDown();
    LBSeriesRefreshButtons();
}

// --- The View button and its menu.

void TChartEditForm::SpeedSeriesMouseDown() {
    // Opens the menu just below the button. The button's bottom-left corner (0, Height) is
    // converted to screen coordinates for the popup.
    const TPoint at = SpeedSeries->ClientToScreen({0, SpeedSeries->Height()});
    PopupSeries->Popup(at.X, at.Y);
}

void TChartEditForm::ViewSeriesNames1Click() {
    // The item's check is flipped by hand, and the new value drives the list.
    const bool names = !ViewSeriesNames1->Checked();
    ViewSeriesNames1->SetChecked(names);
    PutSheetBack(TabSeries);
    LBSeries->SetShowNames(names);
    // The rename button names what the list shows: "Name..." while names are listed, "Title..."
    // otherwise.
    BRenameSeries->SetCaption(names ? "&Name..." : "&Title...");
    SpeedSeries->Invalidate();
}

// Toggles ceGroups in Options. UpdateGroups then shows or hides the groups panel, its buttons and
// splitter, and moves the View button.
void TChartEditForm::ViewSeriesGroups1Click() {
    const bool groups = !ViewSeriesGroups1->Checked();
    ViewSeriesGroups1->SetChecked(groups);
    if (groups)
        Options.Include(ceGroups);
    else
        Options.Exclude(ceGroups);
    UpdateGroups();
    SpeedSeries->Invalidate();
}
