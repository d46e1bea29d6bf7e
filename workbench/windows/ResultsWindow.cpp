/*
 * The results browser: the runs of the results database on the left, with sorting, a find box, a
 * navigator that can delete and the run's comment, and the current run's results on the right,
 * with column switches, saving, a report and the two plot windows. Both grids read through data
 * sources that never start editing. Each change of the current run enables or disables the
 * commands, updates both record positions and relabels the parameter columns for the run's kind.
 * It also shows the kind, ray count and threshold in the bottom status bar. ConnectResultsWindow
 * makes one window that the main window owns and shows modally on each request.
 */
#include "workbench/windows/ResultsWindow.h"

#include "engine/Global.h"
#include "engine/VC.h"
#include "platform/db/DataSource.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/Application.h"
#include "platform/ui/BitBtn.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FocusOnShow.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/SizeConstraints.h"
#include "platform/ui/StatusBar.h"
#include "workbench/DatabaseRoutines.h"
#include "workbench/ResultsDatabase.h"
#include "workbench/ResultsTextFile.h"
#include "workbench/TextFileFormat.h"
#include "workbench/windows/ControlBuilding.h"
#include "workbench/windows/DatasetFileCommands.h"
#include "workbench/windows/MainWindow.h"
#include "workbench/windows/ModalGuard.h"
#include "workbench/windows/PlotAgainstVCWindow.h"
#include "workbench/windows/PlotAgainstWWindow.h"
#include "workbench/windows/ReportWindow.h"
#include "workbench/windows/StatusPanelFit.h"

namespace {

// The result grid's columns: the wavelength, the condition's number, its three parameters, then
// EEiso, EE and RT.
enum { colParam1 = 2, colEEiso = 5, colEE = 6, colRT = 7 };

// Appends a column bound to `field` with a centred title. The column indices in the enum above
// depend on the order of these calls in BuildResultsSide.
TColumn* AddColumn(TDBGrid* grid, const char* field, const std::string& title, int width) {
    TColumn* c = grid->Columns()->Add();
    c->SetFieldName(field);
    c->Title()->SetCaption(title);
    c->Title()->SetAlignment(taCenter);
    c->SetWidth(width);
    return c;
}

// Check boxes start checked, so every result column shows until one is unchecked.
TCheckBox* MakeCheck(TWinControl* parent, int top, const char* caption) {
    TCheckBox* c = MakeControl<TCheckBox>(parent);
    c->SetBounds(10, top, 260, 20);
    c->SetCaption(caption);
    c->SetChecked(true);
    return c;
}

// The current run's kind as the window shows it, or -1 for a damaged run whose kind is outside
// the kind tables: it is shown without a kind name or parameter columns, so that it can still be
// browsed and deleted (deleting moves through the runs, showing each); the commands that need its
// kind (save, report, plots) stop with the tables' range error.
int ShownKind(TClientDataSet& runs) {
    // A ViewIndex of -1, or one at or past ViewKindCount, gives -1.
    const int kind = runs.FieldByName("ViewIndex")->AsInteger();
    return kind >= 0 && kind < ViewKindCount ? kind : -1;
}

// The runs grid takes the window's colour for its rows; the grids and the memo are pale green.
void Green(TControl* control) { control->SetColor(clMoneyGreen); }

}  // namespace

TFResults::TFResults(TComponent* owner, TResultsDatabase& db) : TForm(owner), FDb(db) {
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 850, 600);
    Constraints()->SetMinWidth(850);
    Constraints()->SetMinHeight(600);
    // AutoEdit is off and the grids and memo are read-only, so nothing here puts a dataset into
    // edit mode.
    FRuns = new TDataSource(this);
    FRuns->SetAutoEdit(false);
    FRuns->SetDataSet(&FDb.cdsResults);
    FResults = new TDataSource(this);
    FResults->SetAutoEdit(false);
    FResults->SetDataSet(&FDb.cdsSEERT);
    BuildBottom();
    BuildRunsSide();
    BuildResultsSide();
    // The handlers are connected only after the Build calls, because they use controls those calls
    // create (StatusBar1, sbSEERT, the check boxes and the buttons).
    FRuns->OnDataChange = [this](TDataSource*, TField*) { dsResultsDataChange(); };
    // A move among the results changes only their own position text; a change of run refreshes it
    // too, because it brings other result rows.
    FResults->OnDataChange = [this](TDataSource*, TField*) {
        std::string text;
        ShowRecordPosition(FDb.cdsSEERT, text);
        sbSEERT->SetSimpleText(text);
    };
    OnShow = [this](TObject*) { FormShow(); };
    rgSort->SetItemIndex(FDb.SortChoice());
    // Called once directly so that the enabled states and status texts match the data before any
    // change of record happens.
    dsResultsDataChange();
    DoCreate();
}

void TFResults::BuildBottom() {
    StatusBar1 = MakeControl<TStatusBar>(this, alBottom);
    StatusBar1->Panels()->Add()->SetWidth(200);
    // Panel 0 holds the kind name and panel 1 the ray count and threshold.
    StatusBar1->Panels()->Add()->SetWidth(400);
    // FitStatusPanel widens panel 0 past 200 when needed, so that any kind name ShowRunStatus
    // writes shows in full.
    FitStatusPanel(*StatusBar1, 0,
                   std::vector<std::string>(ViewKindNames.begin(), ViewKindNames.end()));
    TPanel* bottom = MakeControl<TPanel>(this, alBottom);
    bottom->SetHeight(40);
    bottom->SetBevelOuter(bvNone);
    btnClearAll = MakeButton(bottom, 8, 6, 110, "Clear All", "Clear All Results");
    btnCreateReport =
        MakeButton(bottom, 130, 6, 110, "Create &Report", "Generate Report in Text Format");
    btnClose = MakeControl<TBitBtn>(bottom);
    btnClose->SetKind(bkClose);
    btnClose->SetBounds(730, 6, 100, 27);
    // Anchored right, so Close follows the right edge when the window grows past its 850 minimum.
    btnClose->SetAnchors({akRight, akTop});
    btnClearAll->OnClick = [this](TObject*) { btnClearAllClick(); };
    btnCreateReport->OnClick = [this](TObject*) { btnCreateReportClick(); };
}

void TFResults::BuildRunsSide() {
    TPanel* left = MakeControl<TPanel>(this, alLeft);
    left->SetWidth(400);
    left->SetBevelOuter(bvNone);
    rgSort = MakeControl<TRadioGroup>(left);
    rgSort->SetCaption("Sort By");
    rgSort->SetHint("Sort Results by One of Three Key Fields");
    rgSort->SetShowHint(true);
    rgSort->SetBounds(4, 4, 220, 80);
    for (const char* item :
         {"Dataset Name", "Date and Time of Creation", "Date and Time of Calculation"})
        rgSort->Items()->Add(item);
    rgSort->OnClick = [this](TObject*) { rgSortClick(); };
    edFind = MakeControl<TLabeledEdit>(left);
    edFind->EditLabel()->SetCaption("Find:");
    edFind->SetBounds(236, 56, 160, 23);
    edFind->SetHint("Enter Dataset Name");
    edFind->SetShowHint(true);
    edFind->OnChange = [this](TObject*) {
        // An emptied box runs no search, and the current run stays where it is.
        if (!edFind->Text().empty()) FDb.Find(edFind->Text());
    };

    dbgResults = MakeControl<TDBGrid>(left);
    dbgResults->SetBounds(4, 90, 392, 250);
    dbgResults->SetAnchors({akLeft, akTop, akRight, akBottom});
    dbgResults->SetDataSource(FRuns);
    dbgResults->SetReadOnly(true);
    Green(dbgResults);
    AddColumn(dbgResults, "DatasetName", "Dataset Name", 150);
    AddColumn(dbgResults, "StartDateTime", "Start @", 110);
    AddColumn(dbgResults, "DateTime", "Create @", 110);
    DBNavigator1 = MakeControl<TDBNavigator>(left);
    DBNavigator1->SetBounds(4, 344, 392, 25);
    DBNavigator1->SetAnchors({akLeft, akRight, akBottom});
    // There are no insert, edit or post buttons: runs are only browsed and deleted here.
    DBNavigator1->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast, nbDelete});
    DBNavigator1->SetDataSource(FRuns);
    sbResults = MakeControl<TStatusBar>(left);
    sbResults->SetSimplePanel(true);
    sbResults->SetBounds(4, 372, 392, 20);
    sbResults->SetAnchors({akLeft, akRight, akBottom});
    lComments = MakeControl<TLabel>(left);
    lComments->SetCaption("   Comments:");
    lComments->SetBounds(4, 396, 100, 16);
    lComments->SetAnchors({akLeft, akBottom});
    dbmResults = MakeControl<TDBMemo>(left);
    dbmResults->SetBounds(4, 414, 392, 100);
    dbmResults->SetAnchors({akLeft, akRight, akBottom});
    dbmResults->SetDataSource(FRuns);
    dbmResults->SetDataField("Rem");
    dbmResults->SetReadOnly(true);
    Green(dbmResults);
}

void TFResults::BuildResultsSide() {
    TPanel* right = MakeControl<TPanel>(this, alClient);
    right->SetBevelOuter(bvNone);
    gbSEERT = MakeControl<TGroupBox>(right);
    gbSEERT->SetCaption("Show Columns");
    gbSEERT->SetHint("Show/Hide Columns");
    gbSEERT->SetShowHint(true);
    gbSEERT->SetBounds(4, 4, 290, 86);
    cbShowVC = MakeCheck(gbSEERT, 18, "Viewing Conditions (VC) Parameters");
    cbShowEE = MakeCheck(gbSEERT, 40, "Effective Emissivities (EE)");
    cbShowRT = MakeCheck(gbSEERT, 62, "Radiance Temperatures (RT)");
    cbShowVC->OnClick = [this](TObject*) { cbShowVCClick(); };
    cbShowEE->OnClick = [this](TObject*) { cbShowEEClick(); };
    cbShowRT->OnClick = [this](TObject*) { cbShowRTClick(); };

    dbgSEERT = MakeControl<TDBGrid>(right);
    dbgSEERT->SetBounds(4, 96, 436, 340);
    dbgSEERT->SetAnchors({akLeft, akTop, akRight, akBottom});
    dbgSEERT->SetDataSource(FResults);
    dbgSEERT->SetReadOnly(true);
    Green(dbgSEERT);
    // These columns are 0 wavelength, 1 condition number, 2 to 4 parameters, and 5 to 7 EEiso, EE
    // and RT. The parameter titles are left empty here because cbShowVCClick sets them for each
    // run's kind.
    AddColumn(dbgSEERT, "Wavelength", "Wavelength (\u00B5m)", 90);
    AddColumn(dbgSEERT, "ivc", "VC #", 40);
    for (const char* param : {"param1", "param2", "param3"}) AddColumn(dbgSEERT, param, "", 60);
    for (const char* result : {"EEiso", "EE", "RT"}) AddColumn(dbgSEERT, result, result, 80);
    dbnSEERT = MakeControl<TDBNavigator>(right);
    dbnSEERT->SetBounds(4, 440, 200, 25);
    dbnSEERT->SetAnchors({akLeft, akBottom});
    // This navigator only moves through the results; it cannot delete them.
    dbnSEERT->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast});
    dbnSEERT->SetDataSource(FResults);
    sbSEERT = MakeControl<TStatusBar>(right);
    sbSEERT->SetSimplePanel(true);
    sbSEERT->SetBounds(4, 468, 436, 20);
    sbSEERT->SetAnchors({akLeft, akRight, akBottom});
    btnSave = MakeButton(right, 300, 8, 140, "Save &As...", "Save Results in Text File");
    btnPlotAgainstW = MakeButton(right, 300, 38, 140, "Plot against Wavelength",
                                 "Plot Dependences on Wavelength");
    btnPlotAgainstVC = MakeButton(right, 300, 68, 140, "Plot against VC Parameter",
                                  "Plot Dependences on One of Viewing Conditions Parameters");
    btnSave->OnClick = [this](TObject*) { btnSaveClick(); };
    btnPlotAgainstW->OnClick = [this](TObject*) { btnPlotAgainstWClick(); };
    btnPlotAgainstVC->OnClick = [this](TObject*) { btnPlotAgainstVCClick(); };
}

void TFResults::FormShow() {
    SetCaption(Shared.ProgramTitle + ": Results");
    // Applied again on each show, so column visibility and parameter titles match the run current
    // at that moment.
    cbShowVCClick();
    cbShowEEClick();
    cbShowRTClick();
    // The first key moves in the runs list, each time the browser opens: without this, the
    // window would give it to its first control ("Clear All", where Enter erases every run) or,
    // on a later opening, to the control used last (Close).
    FocusOnShow(*dbgResults);
}

void TFResults::rgSortClick() {
    FDb.SetSortChoice(rgSort->ItemIndex());
    edFind->SetVisible(FDb.FindVisible());
}

void TFResults::dsResultsDataChange() {
    TClientDataSet& runs = FDb.cdsResults;
    // An inactive or empty runs dataset disables every command, the find box, the sort choice and
    // the column switches. The grids and navigators stay enabled.
    const bool any = runs.Active() && !runs.IsEmpty();
    for (TControl* c :
         std::initializer_list<TControl*>{btnClearAll, btnCreateReport, btnSave, btnPlotAgainstW,
                                          btnPlotAgainstVC, edFind, rgSort, gbSEERT})
        c->SetEnabled(any);
    std::string text;
    ShowRecordPosition(runs, text);
    sbResults->SetSimpleText(text);
    ShowRecordPosition(FDb.cdsSEERT, text);
    sbSEERT->SetSimpleText(text);
    // With no run there is no kind, ray count or threshold to show, so both panels are blanked and
    // the column refresh is skipped.
    if (!any) {
        StatusBar1->Panels()->Items(0)->SetText("");
        StatusBar1->Panels()->Items(1)->SetText("");
        return;
    }
    // Parameter titles and their visibility depend on the kind of the new run, so they are redone
    // on every change of run.
    cbShowVCClick();
    cbShowEEClick();
    cbShowRTClick();
    ShowRunStatus();
}

void TFResults::ShowRunStatus() {
    TClientDataSet& runs = FDb.cdsResults;
    const int kind = ShownKind(runs);
    StatusBar1->Panels()->Items(0)->SetText(kind >= 0 ? ViewKindNames[size_t(kind)] : "");
    // With comma grouping, an NRF of 1234567 shows as "1,234,567 rays.    Threshold = " followed
    // by the threshold.
    StatusBar1->Panels()->Items(1)->SetText(
        FormatFloat("###,###,###,##0", runs.FieldByName("NRF")->AsFloat()) +
        " rays.    Threshold = " + FloatToStr(runs.FieldByName("Threshold")->AsFloat()));
}

void TFResults::cbShowVCClick() {
    TClientDataSet& runs = FDb.cdsResults;
    // With no run, kind 0 is used so that the tables are read at a valid row. A damaged run gives
    // -1, which leaves the titles empty and the columns hidden.
    const int kind = runs.Active() && !runs.IsEmpty() ? ShownKind(runs) : 0;
    for (int p = 0; p < 3; ++p) {
        TColumn* column = dbgSEERT->Columns()->Items(colParam1 + p);
        const bool known = kind >= 0;
        column->Title()->SetCaption(known ? ViewParamNames[size_t(kind)][size_t(p)] : "");
        // A column shows only when the box is checked, the kind is known and p is below that
        // kind's parameter count. For example, a count of 2 keeps param3 hidden even when the box
        // is checked.
        column->SetVisible(cbShowVC->Checked() && known && p < ViewParamCounts[size_t(kind)]);
    }
}

void TFResults::cbShowEEClick() {
    // One switch controls both the isotropic and the other emissivity column.
    dbgSEERT->Columns()->Items(colEEiso)->SetVisible(cbShowEE->Checked());
    dbgSEERT->Columns()->Items(colEE)->SetVisible(cbShowEE->Checked());
}

void TFResults::cbShowRTClick() {
    dbgSEERT->Columns()->Items(colRT)->SetVisible(cbShowRT->Checked());
}

void TFResults::btnSaveClick() {
    const std::string name =
        SaveTextFile(TextFileDialogCaption(true, "Results"), TextFileFilter, Shared.ResultsDir,
                     FDb.cdsResults.FieldByName("DatasetName")->AsString());
    // A blank name, from a cancelled dialog or from spaces only, saves nothing.
    if (Trim(name).empty()) return;
    // A file that cannot be written in full is reported too, not only one that cannot be made.
    std::string bytes;
    // The whole text is produced before the file is touched; if BytesToWrite returns false, the
    // command stops without writing.
    if (!BytesToWrite([this] { return TextFileBytes(ResultsTextLines(FDb)); }, bytes)) return;
    if (WriteFileBytes(name, bytes) != TWriteResult::Written)
        ShowMessage("Cannot save file " + name);
}

void TFResults::btnClearAllClick() {
    // The callback writes a progress text and processes messages so that the status bar repaints
    // while the erase is running. The panels are blanked afterwards, whatever the callback last
    // wrote.
    FDb.ClearAll([this] {
        StatusBar1->Panels()->Items(0)->SetText(" Erasing results...");
        StatusBar1->Panels()->Items(1)->SetText("");
        TApplication::ProcessMessages();
    });
    StatusBar1->Panels()->Items(0)->SetText("");
    StatusBar1->Panels()->Items(1)->SetText("");
}

void TFResults::btnCreateReportClick() {
    // Each window is made anew on the stack from the database, so it shows the run current at that
    // moment, and it is destroyed when its modal loop ends.
    TFReport report(this, FDb);
    report.ShowModal();
}

void TFResults::btnPlotAgainstWClick() {
    TFPlotAgainstW plot(this, FDb);
    plot.ShowModal();
}

void TFResults::btnPlotAgainstVCClick() {
    TFPlotAgainstVC plot(this, FDb);
    plot.ShowModal();
}

void ConnectResultsWindow(TFMainDB& main) {
    // Made once and owned by the main window, so the same window, with its sort choice and column
    // switches, is reused on every showing.
    TFResults* window = new TFResults(&main, main.Data().Results);
    main.ShowResultsWindow = [window] { window->ShowModal(); };
}
