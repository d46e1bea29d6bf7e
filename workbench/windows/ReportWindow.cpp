/*
 * Shows a text report of the stored run in a fixed-pitch memo that opens read-only, can be
 * unlocked, and can be saved as a text file. Each time the window is shown it rereads the stored
 * run, rebuilds the report, refills the memo and keeps the dataset name. That name is then offered
 * when the report is saved. A failure the report builder records is shown after the lines are
 * loaded.
 */
#include "workbench/windows/ReportWindow.h"

#include "engine/Global.h"
#include "platform/graphics/Font.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/BitBtn.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FocusOnShow.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SizeConstraints.h"
#include "workbench/Report.h"
#include "workbench/StoredRun.h"
#include "workbench/windows/ControlBuilding.h"
#include "workbench/windows/DatasetFileCommands.h"

TFReport::TFReport(TComponent* owner, TResultsDatabase& db) : TForm(owner), FDb(db) {
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 760, 560);
    Constraints()->SetMinWidth(500);
    Constraints()->SetMinHeight(300);

    // Made before the memo: the bottom panel takes its strip first, and the client-aligned memo
    // fills the rest.
    TPanel* bottom = MakeControl<TPanel>(this, alBottom);
    bottom->SetHeight(40);
    bottom->SetBevelOuter(bvNone);
    cbReadOnly = MakeControl<TCheckBox>(bottom);
    cbReadOnly->SetBounds(10, 10, 100, 20);
    cbReadOnly->SetCaption("Read Only");
    // Starts checked to match the memo's read-only start below.
    cbReadOnly->SetChecked(true);
    cbReadOnly->SetHint("Disable/Enable Report Editing");
    cbReadOnly->SetShowHint(true);
    btnSaveReport = MakeButton(bottom, 130, 6, 100, "Save &As..", "Save Report in Text File");
    btnClose = MakeControl<TBitBtn>(bottom);
    btnClose->SetKind(bkClose);
    btnClose->SetBounds(650, 6, 90, 27);
    // Anchored right so Close follows the edge when the window is resized.
    btnClose->SetAnchors({akRight, akTop});

    Memo1 = MakeControl<TMemo>(this, alClient);
    // A fixed-pitch font keeps the report's column positions aligned.
    Memo1->Font()->SetName("Courier New");
    Memo1->SetScrollBars(ssBoth);
    Memo1->SetReadOnly(true);
    // The report opens to be read: its keys page through the text. The bottom panel, made first,
    // would have them, and a Space on "Read Only" would unlock the report.
    FocusOnShow(*Memo1);

    cbReadOnly->OnClick = [this](TObject*) { cbReadOnlyClick(); };
    btnSaveReport->OnClick = [this](TObject*) { btnSaveReportClick(); };
    OnShow = [this](TObject*) { FormShow(); };
    DoCreate();
}

TFReport::~TFReport() = default;

// Runs on every show, so a window shown again reflects the stored run as it is then.
void TFReport::FormShow() {
    SetCaption(Shared.ProgramTitle + ": Report");
    const TStoredRun run = ReadStoredRun(FDb);
    FDatasetName = run.DatasetName;
    Memo1->Clear();
    const TReport report = BuildReport(run, Shared.ProgramTitle);
    TStrings* lines = Memo1->Lines();
    // The lines are added inside one update, so the memo repaints once rather than per line.
    lines->BeginUpdate();
    for (const std::string& line : report.Lines) lines->Add(line);
    lines->EndUpdate();
    // The partial report is already in the memo when the failure message appears.
    if (!report.Failure.empty()) ShowMessage(report.Failure);
}

// Checked means read-only; unchecking allows edits, which a save then includes.
void TFReport::cbReadOnlyClick() { Memo1->SetReadOnly(cbReadOnly->Checked()); }

void TFReport::btnSaveReportClick() {
    const std::string name = SaveTextFile(TextFileDialogCaption(true, "Report"), TextFileFilter,
                                          Shared.ReportsDir, FDatasetName);
    // A blank name is a cancelled dialog.
    if (Trim(name).empty()) return;
    // A file that cannot be written raises; the application's error report shows it.
    Memo1->Lines()->SaveToFile(name);
}
