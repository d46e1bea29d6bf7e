// The worksheet source's page: each missing choice refused with its message, a complete one
// binding and loading the source, the page reopened on the bound source showing its choices, and
// a workbook typed as an FTP address, downloaded from a server on the loopback.
#include <gtest/gtest.h>

#include <filesystem>

#include "LoopbackFtpServer.h"
#include "ToolBench.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/ChartValueList.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/export/ChartStream.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/tools/sources/ExcelSource.h"
#include "chart/tools/sources/ExcelSourceEditor.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/RecordingDialogService.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/PublishedValues.h"
#include "tests/support/TempDir.h"

namespace {

std::string PageMessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(none)";
}

struct WorksheetSourceEditorTest : ::testing::Test {
    TToolsLibrary Library;
    TForm Window{nullptr};
    TChart* Chart = new TChart(&Window);
    TPointSeries* Series = new TPointSeries(&Window);
    WorksheetSourceEditorTest() {
        Window.SetBounds(0, 0, 420, 260);
        Chart->AddSeries(Series);
    }
    TExcelSourceForm* Open() {
        auto* page = new TExcelSourceForm(&Window);
        EmbedTaggedEditorForm(*page, Window, Series);
        return page;
    }
};

TEST_F(WorksheetSourceEditorTest, EachMissingChoiceIsRefusedAndACompleteOneLoads) {
    TExcelSourceForm* page = Open();
    ASSERT_NE(page->Source(), nullptr);
    EXPECT_FALSE(page->CBSources->Visible());
    EXPECT_FALSE(page->CBWorkSheet->Enabled());
    EXPECT_FALSE(page->EValFrom->Enabled());
    EXPECT_TRUE(page->BApply->Enabled());  // the series' source is not this one yet

    EXPECT_EQ(PageMessageOf([&] { page->BApplyClick(); }), "Excel file empty");
    std::string workbook = KV_TOOLS_DATA;  // appended: GCC 12 warns falsely on + here
    page->EFileName->SetText(workbook.append("/chart.xlsx"));
    page->FillWorkSheets();
    ASSERT_EQ(page->CBWorkSheet->Items()->Count(), 3);
    EXPECT_TRUE(page->CBWorkSheet->Enabled());
    EXPECT_EQ(PageMessageOf([&] { page->BApplyClick(); }), "Excel WorkSheet must be specified");
    page->CBWorkSheet->SetItemIndex(0);
    page->CBWorkSheet->OnChange(page->CBWorkSheet);
    EXPECT_TRUE(page->EValFrom->Enabled());
    EXPECT_EQ(PageMessageOf([&] { page->BApplyClick(); }),
              "Range must be specified. (ie: From A1 to A10)");
    page->EValFrom->SetText("C2");
    EXPECT_EQ(PageMessageOf([&] { page->BApplyClick(); }),
              "Range must be specified. (ie: From A1 to A10)");
    EXPECT_EQ(Series->DataSource(), nullptr);

    page->EValTo->SetText("C6");
    page->ELabFrom->SetText("A2");
    page->ELabTo->SetText("A6");
    page->BApplyClick();
    EXPECT_FALSE(page->BApply->Enabled());
    TTeeExcelSource* source = page->Source();
    EXPECT_EQ(Series->DataSource(), source);
    EXPECT_TRUE(source->Active());
    EXPECT_EQ(source->WorkSheet(), "Chart");
    ASSERT_EQ(Series->Count(), 5);
    EXPECT_EQ(Series->YValues()[4], 30);
    EXPECT_EQ(Series->Labels().Label(0), "Jan");

    // Opened again on the bound source: its choices, nothing to apply.
    TObject::Free(page);
    TExcelSourceForm* again = Open();
    EXPECT_EQ(again->Source(), source);
    EXPECT_EQ(again->EValFrom->Text(), "C2");
    EXPECT_EQ(again->ELabTo->Text(), "A6");
    EXPECT_EQ(again->CBWorkSheet->ItemIndex(), 0);
    EXPECT_TRUE(again->EValTo->Enabled());
    EXPECT_FALSE(again->BApply->Enabled());
}

// The source the page made is the series' own: the chart stream holds it inside the series and
// reads it back bound to the read series, with its choices, loading the same points.
TEST_F(WorksheetSourceEditorTest, TheSourceThePageMadeReadsBackWithTheSeries) {
    Series->SetName("Series1");
    TExcelSourceForm* page = Open();
    std::string workbook = KV_TOOLS_DATA;
    page->EFileName->SetText(workbook.append("/chart.xlsx"));
    page->FillWorkSheets();
    page->CBWorkSheet->SetItemIndex(0);
    page->CBWorkSheet->OnChange(page->CBWorkSheet);
    page->EValFrom->SetText("C2");
    page->EValTo->SetText("C6");
    page->ELabFrom->SetText("A2");
    page->ELabTo->SetText("A6");
    page->BApplyClick();
    TTeeExcelSource* source = page->Source();
    ASSERT_EQ(Series->DataSource(), source);
    EXPECT_EQ(source->Owner(), Series);
    EXPECT_EQ(source->Name(), "ExcelSource1");

    for (bool asText : {false, true}) {
        TMemoryStream s;
        WriteChartStream(*Chart, s, false, asText);
        s.SetPosition(0);
        TComponent owner{nullptr};
        TChart readBack(&owner);
        std::string errors;
        ReadChartStreamEx(readBack, s, false, [&](const std::string& message) {
            errors += message + "\n";
            return true;
        });
        EXPECT_EQ(errors, "") << (asText ? "text" : "binary");
        ASSERT_EQ(readBack.SeriesCount(), 1);
        TChartSeries* series = readBack.GetSeries(0);
        auto* read = dynamic_cast<TTeeExcelSource*>(series->DataSource());
        ASSERT_NE(read, nullptr) << (asText ? "text" : "binary");
        EXPECT_EQ(read->Owner(), series);
        EXPECT_EQ(PublishedValues(read), PublishedValues(source));
        ASSERT_EQ(series->Count(), 5);
        EXPECT_EQ(series->YValues()[4], 30);
        EXPECT_EQ(series->Labels().Label(0), "Jan");
    }
}

// A source the user never applied is not the series': pages opened and left without Apply add
// nothing to what the chart stores; the one applied is stored once.
TEST_F(WorksheetSourceEditorTest, OnlyAnAppliedSourceIsStored) {
    Series->SetName("Series1");
    const auto storedSources = [&] {
        TMemoryStream s;
        WriteChartStream(*Chart, s, false, true);
        const std::string text(s.Memory(), size_t(s.Size()));
        int count = 0;
        for (size_t at = text.find("TTeeExcelSource"); at != std::string::npos;
             at = text.find("TTeeExcelSource", at + 1))
            ++count;
        return count;
    };
    TExcelSourceForm* first = Open();
    TExcelSourceForm* second = Open();
    EXPECT_NE(first->Source(), second->Source());
    EXPECT_EQ(storedSources(), 0);
    TObject::Free(first);
    EXPECT_EQ(storedSources(), 0);

    std::string workbook = KV_TOOLS_DATA;
    second->EFileName->SetText(workbook.append("/chart.xlsx"));
    second->FillWorkSheets();
    second->CBWorkSheet->SetItemIndex(0);
    second->CBWorkSheet->OnChange(second->CBWorkSheet);
    second->EValFrom->SetText("C2");
    second->EValTo->SetText("C6");
    second->BApplyClick();
    EXPECT_EQ(storedSources(), 1);
    TObject::Free(second);
    TObject::Free(Open());
    EXPECT_EQ(storedSources(), 1);
    EXPECT_EQ(Series->Count(), 5);
}

TEST_F(WorksheetSourceEditorTest, AnUnreadableFileLeavesTheSheetListEmptyAndDisabled) {
    TTempDir dir;
    const std::string file = dir.File("notes.xls");
    { TFileStream(file, fmCreate).Write("not a workbook", 14); }
    TExcelSourceForm* page = Open();
    page->EFileName->SetText(file);
    EXPECT_THROW(page->FillWorkSheets(), Exception);
    EXPECT_EQ(page->CBWorkSheet->Items()->Count(), 0);
    EXPECT_FALSE(page->CBWorkSheet->Enabled());
}

// What the user types: each character a key of its own, on the edit with the focus.
void TypeKeys(TEdit* edit, const std::string& text) {
    TUserInput::Key(edit, Qt::Key_A, {}, Qt::ControlModifier);  // over what the edit holds
    for (QChar c : QString::fromStdString(text)) TUserInput::Key(edit, 0, QString(c));
}

void ClickOn(TControl* control) {
    TUserInput().Click(control, QPoint(control->Width() / 2, control->Height() / 2));
}

// The user types an FTP address, leaves the edit (its sheets are listed), picks the first sheet
// with the keyboard, types the ranges and clicks Apply: the workbook is downloaded from the
// server and loads, for either kind of workbook.
TEST_F(WorksheetSourceEditorTest, AWorkbookAtAnFtpAddressIsListedAndLoaded) {
    TTempDir served;
    for (const char* name : {"chart.xlsx", "chart.xls"}) {
        std::string from = KV_TOOLS_DATA;  // appended: GCC 12 warns falsely on + here
        std::filesystem::copy_file(from.append("/").append(name), served.File(name));
    }
    TLoopbackFtpServer server(served.Str());
    ASSERT_TRUE(server.Started()) << server.Problem();
    TRecordingDialogService dialogs;  // what the handlers report
    Window.Show();
    TUserInput::Activate(Window.Widget());  // the focus moves inside it only when active

    for (const char* name : {"chart.xlsx", "chart.xls"}) {
        SCOPED_TRACE(name);
        TExcelSourceForm* page = Open();
        page->EFileName->SetFocus();
        TypeKeys(page->EFileName, server.Url(name));
        EXPECT_EQ(server.Requests(name), 0);  // typing fetches nothing
        ASSERT_TRUE(page->EFileName->Focused());
        TUserInput::Key(page->EFileName, Qt::Key_Tab);
        ASSERT_EQ(page->CBWorkSheet->Items()->Count(), 3);
        EXPECT_TRUE(page->CBWorkSheet->Enabled());
        page->CBWorkSheet->SetFocus();
        TUserInput::Key(page->CBWorkSheet, Qt::Key_Down);
        EXPECT_EQ(page->CBWorkSheet->ItemIndex(), 0);
        const std::pair<TEdit*, const char*> ranges[] = {{page->EValFrom, "C2"},
                                                         {page->EValTo, "C6"},
                                                         {page->ELabFrom, "A2"},
                                                         {page->ELabTo, "A6"}};
        for (const auto& [edit, text] : ranges) {
            ClickOn(edit);
            TypeKeys(edit, text);
        }
        ClickOn(page->BApply);
        EXPECT_TRUE(dialogs.Messages.empty())
            << (dialogs.Messages.empty() ? "" : dialogs.Messages[0].Text);
        EXPECT_EQ(page->Source()->FileName(), server.Url(name));
        EXPECT_EQ(Series->DataSource(), page->Source());
        ASSERT_EQ(Series->Count(), 5);
        EXPECT_EQ(Series->YValues()[0], 10.5);
        EXPECT_EQ(Series->YValues()[4], 30);
        EXPECT_EQ(Series->Labels().Label(0), "Jan");
        EXPECT_EQ(server.Requests(name), 2);  // the sheets listed, then the cells loaded
        TObject::Free(page);
        Series->Clear();
    }
}

}  // namespace
