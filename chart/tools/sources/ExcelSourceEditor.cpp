/*
 * Builds the worksheet source's editing page on the base source editor and carries the user's
 * choices into a TTeeExcelSource. Showing the page takes the series' bound worksheet source, or
 * keeps or makes one the page owns, copies its settings into the edits and lists the file's
 * sheets. Browse and leaving the file edit relist the sheets from the chosen file, with
 * FListedName recording which file the list came from. Apply checks the choices, writes them into
 * FSource, hands a page-owned source over to the series, then connects and activates it. The free
 * notification clears FSource whenever that source is destroyed.
 */
#include "chart/tools/sources/ExcelSourceEditor.h"

#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/ComponentNames.h"
#include "chart/tools/sources/ExcelSource.h"
#include "platform/classes/Cursors.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FocusOnShow.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace {

// The label sits 4 below the edit's top at the group's left edge, and its accelerator moves focus
// to the edit.
TEdit* MakeRangeEdit(TGroupBox* group, int top, const std::string& caption) {
    TLabel* label = MakeLabel(group, 8, top + 4, caption);
    TEdit* edit = MakeControl<TEdit>(group, 56, top, 70, 21);
    label->SetFocusControl(edit);
    return edit;
}

}  // namespace

TExcelSourceForm::TExcelSourceForm(TComponent* owner) : TBaseSourceEditor(owner) {
    // The page has one source kind: the base's source choice is not shown.
    LLabel->SetVisible(false);
    CBSources->SetVisible(false);

    LabelFile = MakeLabel(this, 8, 48, "&Excel file:");
    EFileName = MakeControl<TEdit>(this, 88, 44, 180, 21);
    LabelFile->SetFocusControl(EFileName);
    Button1 = MakePushButton(this, 274, 42, 75, "&Browse...");
    LabelSheet = MakeLabel(this, 8, 78, "&Worksheet:");
    CBWorkSheet = MakeControl<TComboFlat>(this, 88, 74, 180, 21);
    CBWorkSheet->SetStyle(csDropDownList);
    CBWorkSheet->SetEnabled(false);
    LabelSheet->SetFocusControl(CBWorkSheet);

    GroupValues = MakeControl<TGroupBox>(this, 8, 106, 140, 76);
    GroupValues->SetCaption("&Values Range:");
    EValFrom = MakeRangeEdit(GroupValues, 18, "&From:");
    EValTo = MakeRangeEdit(GroupValues, 46, "&To:");
    GroupLabels = MakeControl<TGroupBox>(this, 156, 106, 140, 76);
    GroupLabels->SetCaption("&Labels Range:");
    ELabFrom = MakeRangeEdit(GroupLabels, 18, "F&rom:");
    ELabTo = MakeRangeEdit(GroupLabels, 46, "T&o:");
    // The range edits stay disabled until a worksheet is picked or the stored one is found in the
    // file's list.
    SetRangesEnabled(false);

    Button1->OnClick = [this](TObject*) { Button1Click(); };
    EFileName->OnExit = [this](TObject*) { EFileNameExit(); };
    CBWorkSheet->OnChange = [this](TObject*) { CBWorkSheetChange(); };
    // Any change to the file name or a range offers Apply again; DoShow sets Apply's state itself
    // after it fills these edits.
    for (TEdit* edit : {EFileName, EValFrom, EValTo, ELabFrom, ELabTo})
        edit->OnChange = [this](TObject*) { BApply->SetEnabled(true); };
}

TExcelSourceForm::~TExcelSourceForm() = default;

void TExcelSourceForm::SetRangesEnabled(bool value) {
    for (TEdit* edit : {EValFrom, EValTo, ELabFrom, ELabTo}) edit->SetEnabled(value);
}

void TExcelSourceForm::Notification(TComponent* component, TOperation operation) {
    TBaseSourceEditor::Notification(component, operation);
    // Dropping the pointer when the source is destroyed keeps DoShow and Apply from reaching a
    // freed source.
    if (operation == opRemove && component == FSource) FSource = nullptr;
}

void TExcelSourceForm::DoShow() {
    TBaseSourceEditor::DoShow();
    TChartSeries* series = TheSeries();
    if (!series) return;
    // A worksheet source already bound to the series is edited in place; otherwise a source the
    // page made earlier and still owns is reused, and a new one is made only when there is none or
    // the last one now belongs to the series.
    if (auto* bound = dynamic_cast<TTeeExcelSource*>(series->DataSource()))
        FSource = bound;
    else if (!FSource || FSource->Owner() != this)
        // The page's own until Apply gives it to the series: a source never applied is freed
        // with the page, and no chart stores it.
        FSource = new TTeeExcelSource(this);
    // Registered for every source used, the series' own included, so its destruction reaches
    // Notification.
    FSource->FreeNotification(this);
    {
        auto loading = LoadGuard();
        EFileName->SetText(FSource->FileName());
        EValFrom->SetText(FSource->RangeFrom());
        EValTo->SetText(FSource->RangeTo());
        ELabFrom->SetText(FSource->LabelsFrom());
        ELabTo->SetText(FSource->LabelsTo());
    }
    if (!FSource->FileName().empty()) {
        try {
            FillWorkSheets();
        } catch (const Exception&) {
            // A file that cannot be read leaves the list empty; Apply will say why.
        }
        // IndexOf gives -1 when the stored sheet is not in the list, or the list stayed empty, so
        // nothing is selected and the ranges stay disabled.
        CBWorkSheet->SetItemIndex(CBWorkSheet->Items()->IndexOf(FSource->WorkSheet()));
        SetRangesEnabled(CBWorkSheet->ItemIndex() >= 0);
    }
    // Apply starts enabled only for a source not yet bound as the series' data source, such as a
    // freshly made page-owned one.
    BApply->SetEnabled(series->DataSource() != FSource);
}

void TExcelSourceForm::FillWorkSheets() {
    // Recorded before reading, so a file that fails is not reread on each exit from the edit until
    // its name changes.
    FListedName = EFileName->Text();
    CBWorkSheet->Items()->Clear();
    struct TEnableAfter {
        TComboFlat* Combo;
        // Runs on return and on a thrown read error alike; a failed read adds no names, so the
        // list ends disabled.
        ~TEnableAfter() { Combo->SetEnabled(Combo->Items()->Count() > 0); }
    } enableAfter{CBWorkSheet};
    TCursorGuard hourglass(crHourGlass);
    // A separate reader lists the sheets, so FSource keeps its settings until Apply.
    TTeeExcelSource reader(nullptr);
    reader.SetFileName(EFileName->Text());
    for (const std::string& name : reader.WorkSheetNames()) CBWorkSheet->Items()->Add(name);
}

void TExcelSourceForm::Button1Click() {
    TOpenDialog dialog(nullptr);
    dialog.SetFilter("Microsoft Excel files|*.xls;*.xlsx");
    dialog.SetDefaultExt("xls");
    dialog.SetOptions({ofFileMustExist});
    if (!dialog.Execute()) return;
    EFileName->SetText(dialog.FileName());
    // The previous file's sheets are cleared first, so a chosen file that does not exist leaves an
    // empty, disabled list.
    CBWorkSheet->Items()->Clear();
    CBWorkSheet->SetEnabled(false);
    if (FileExists(dialog.FileName())) FillWorkSheets();
}

void TExcelSourceForm::EFileNameExit() {
    // Tabbing out of an unchanged edit after Browse finds the name already listed and does not
    // reread the file.
    if (Trim(EFileName->Text()).empty() || EFileName->Text() == FListedName) return;
    FillWorkSheets();
}

void TExcelSourceForm::CBWorkSheetChange() {
    SetRangesEnabled(true);
    BApply->SetEnabled(true);
}

void TExcelSourceForm::BApplyClick() {
    // The checks run in order and the first failure throws; the labels range may stay empty.
    if (Trim(EFileName->Text()).empty()) {
        if (EFileName->CanFocus()) FocusToReplaceText(*EFileName);
        throw Exception("Excel file empty");
    }
    if (CBWorkSheet->ItemIndex() < 0) throw Exception("Excel WorkSheet must be specified");
    if (EValFrom->Text().empty() || EValTo->Text().empty())
        throw Exception("Range must be specified. (ie: From A1 to A10)");
    // Without a source, which is the case when the page was shown with no series, the checks pass
    // but nothing is written.
    if (!FSource) return;
    TCursorGuard hourglass(crHourGlass);
    // The source is inactive while its settings change and is activated only after it is
    // connected.
    FSource->Deactivate();
    FSource->SetFileName(EFileName->Text());
    FSource->SetWorkSheet(CBWorkSheet->Items()->Get(CBWorkSheet->ItemIndex()));
    FSource->SetRangeFrom(EValFrom->Text());
    FSource->SetRangeTo(EValTo->Text());
    FSource->SetLabelsFrom(ELabFrom->Text());
    FSource->SetLabelsTo(ELabTo->Text());
    if (FSource->Owner() == this) {
        // Named within the series, which writes it as its child: "Series1.ExcelSource1".
        TChartSeries* series = TheSeries();
        if (!series) return;
        // Leaving the page tells the page it went: the page takes it back as the series' own.
        TTeeExcelSource* source = FSource;
        RemoveComponent(source);
        series->InsertComponent(source);
        source->SetName(UniqueComponentName(series, "ExcelSource"));
        FSource = source;
        FSource->FreeNotification(this);
    }
    ConnectSource(FSource);
    FSource->Activate();
    // Disabled until the next edit, because the source now matches the page.
    BApply->SetEnabled(false);
}
