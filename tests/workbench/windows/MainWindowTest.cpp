// The main window driven as a user drives it: real mouse clicks on its buttons and navigator and
// real keys in its grid, over databases in a scratch folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolTip>
#include <filesystem>
#include <functional>

#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "controls/RzBalloonHintWindow.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/TextMeasurer.h"
#include "platform/ui/Application.h"
#include "platform/ui/BitBtn.h"
#include "platform/ui/Button.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/Edit.h"
#include "platform/ui/InstanceLock.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/RecordingDialogService.h"
#include "platform/ui/SizeConstraints.h"
#include "platform/ui/StatusBar.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/ControlLayout.h"
#include "tests/support/OffscreenApplication.h"
#include "tests/support/TempDir.h"
#include "tests/workbench/WorkbenchFixtures.h"
#include "tests/workbench/windows/WindowFixture.h"
#include "workbench/ProfileEdits.h"
#include "workbench/WorkbenchData.h"
#include "workbench/windows/AboutBox.h"
#include "workbench/windows/ComputeDialog.h"
#include "workbench/windows/MainWindow.h"
#include "workbench/windows/NewTemperaturePointDialog.h"
#include "workbench/windows/PlotAgainstVCWindow.h"
#include "workbench/windows/PlotAgainstWWindow.h"
#include "workbench/windows/RegularVCDialogs.h"
#include "workbench/windows/RegularWavelengthsDialog.h"
#include "workbench/windows/ReportWindow.h"
#include "workbench/windows/ResultsWindow.h"
#include "workbench/windows/StatusPanelFit.h"
#include "workbench/windows/SurfaceRangeDialogs.h"
#include "workbench/windows/TargetingWindow.h"

namespace {

const char* const EmptyDatabaseMessage =
    "File kavri320.dbs not found or corrupted\rEmpty database will be created";

// The text of a string list holding the "\r"-separated parts of `text`, one a line.
std::string TextLines(const std::string& text) {
    std::string lines;
    for (char c : text) lines += c == '\r' ? std::string("\r\n") : std::string(1, c);
    return text.empty() ? "" : lines + "\r\n";
}

TEST(MainWindow, AnEmptyDatabaseShowsTheLabelInPlaceOfThePages) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    EXPECT_EQ(f.Messages(), std::vector<std::string>{EmptyDatabaseMessage});
    EXPECT_EQ(w.Caption(), "KAVRI320");
    EXPECT_FALSE(w.PageControl1->Visible());
    EXPECT_TRUE(w.Label1->Visible());
    EXPECT_EQ(w.Label1->Caption(), "DATABASE IS EMPTY");
    EXPECT_EQ(w.sbDatasets->SimpleText(), "Dataset is empty");
    EXPECT_EQ(w.PageControl1->ActivePage(), w.tsCavity);
    EXPECT_EQ(w.rgSort->ItemIndex(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(f.dir.Path() / "data" / "Cavities"));
}

// The datasets navigator's + hands the keyboard to the new row's name cell: what the user types
// next names the dataset, even when a button had the focus (a space no longer presses it).
TEST(MainWindow, TheNameIsTypedRightAfterThePlus) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    f.dialogs.Messages.clear();
    f.dialogs.FileAnswers.push_back({""});  // the file dialog the click opens is cancelled
    f.Click(w.btnLoadDataset);
    ASSERT_EQ(f.dialogs.FileRequests.size(), 1u);
    ASSERT_TRUE(w.btnLoadDataset->Focused());
    f.ClickNavigator(w.dbnDatasets, nbInsert);
    TUserInput::Keys(&w, "Open cone");
    f.ClickNavigator(w.dbnDatasets, nbPost);
    EXPECT_EQ(f.dialogs.FileRequests.size(), 1u);
    EXPECT_EQ(f.Db().cdsMainDatasetName->AsString(), "Open cone");
    EXPECT_TRUE(f.Messages().empty()) << ::testing::PrintToString(f.Messages());
}

TEST(MainWindow, InsertingADatasetShowsThePages) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    f.ClickNavigator(w.dbnDatasets, nbInsert);
    EXPECT_EQ(f.Db().cdsMain.State(), dsInsert);
    EXPECT_EQ(w.sbDatasets->SimpleText(), "");  // a row being inserted has no number
    f.Type(w.dbgDatasets, "Cone");
    f.ClickNavigator(w.dbnDatasets, nbPost);
    EXPECT_EQ(f.Db().cdsMain.State(), dsBrowse);
    EXPECT_EQ(f.Db().cdsMainDatasetName->AsString(), "Cone");
    EXPECT_TRUE(w.PageControl1->Visible());
    EXPECT_FALSE(w.Label1->Visible());
    EXPECT_EQ(w.sbDatasets->SimpleText(), "Record 1 of 1");

    // Deleting it (the navigator asks, the recorder answers Yes) brings the label back.
    f.ClickNavigator(w.dbnDatasets, nbDelete);
    EXPECT_TRUE(f.Db().cdsMain.IsEmpty());
    EXPECT_FALSE(w.PageControl1->Visible());
    EXPECT_TRUE(w.Label1->Visible());
}

TEST(MainWindow, SortAndFind) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    for (const char* name : {"b1", "abd", "Abc"}) f.InsertDataset(name);
    ASSERT_EQ(f.Db().cdsMain.RecordCount(), 3);
    f.Type(w.edFind, "ab");
    EXPECT_EQ(f.Db().cdsMainDatasetName->AsString(), "Abc");
    // Sorting by date hides the find box, and back.
    f.ClickRadio(w.rgSort, 1);
    EXPECT_FALSE(w.edFind->Visible());
    EXPECT_EQ(f.Db().SortChoice(), 1);
    f.ClickRadio(w.rgSort, 0);
    EXPECT_TRUE(w.edFind->Visible());
}

TEST(MainWindow, CloseSavesWhatWasPostedAndTheRowBeingTyped) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    f.InsertDataset("Kept");
    // A second row still being typed when the window closes is posted with it.
    f.TypeNewDataset("Typed");
    f.Click(w.btnClose);
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(w.sbMain->Panels()->Items(0)->Text(), " Saving data in database...");
    f.Stop();

    f.dialogs.Messages.clear();
    TFMainDB& again = f.Start();
    EXPECT_TRUE(f.Messages().empty());  // the file was there and read
    EXPECT_EQ(f.Db().cdsMain.RecordCount(), 2);
    EXPECT_EQ(f.Db().cdsMainDatasetName->AsString(), "Kept");
    f.Db().cdsMain.Last();
    EXPECT_EQ(f.Db().cdsMainDatasetName->AsString(), "Typed");
    EXPECT_TRUE(again.PageControl1->Visible());
}

// The program opens on its list of datasets: the first key (Down) goes to the list and moves to
// the next dataset, and Up back. (It went to "Save Dataset As...", where Enter or Space opens a
// file dialog.)
TEST(MainWindow, TheFirstKeyOfTheOpenedProgramMovesInTheDatasetList) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    f.InsertDataset("A");
    f.InsertDataset("B");
    f.Click(w.btnClose);
    f.Stop();
    TFMainDB& again = f.Start();
    ASSERT_EQ(f.Db().cdsMainDatasetName->AsString(), "A");
    EXPECT_FALSE(again.btnSaveDataset->Focused());
    TUserInput::Key(&again, Qt::Key_Down);
    EXPECT_EQ(f.Db().cdsMainDatasetName->AsString(), "B");
    TUserInput::Key(&again, Qt::Key_Up);
    EXPECT_EQ(f.Db().cdsMainDatasetName->AsString(), "A");
    EXPECT_TRUE(f.dialogs.FileRequests.empty());
}

// A name typed with letters beyond ASCII, the first one too, is the name saved and read back.
TEST(MainWindow, ANameTypedWithAccentedLettersIsSavedWhole) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    f.dialogs.Messages.clear();
    f.InsertDataset("\u00E9t\u00E9 \u20AC");
    EXPECT_TRUE(f.Messages().empty());
    f.Click(w.btnClose);
    f.Stop();
    f.Start();
    EXPECT_EQ(f.Db().cdsMainDatasetName->AsString(), "\u00E9t\u00E9 \u20AC");
}

// Cavity rows posted in the grid leave the dataset row in edit; closing posts it with them.
TEST(MainWindow, CloseSavesTheCavityRowsPostedInTheGrid) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    f.InsertDataset("Cylinder");
    TUserInput::ClickTab(w.tsCavity);
    for (const char* z : {"1", "2"}) {
        f.Click(w.dbgCavity);
        f.Key(w.dbgCavity, Qt::Key_Insert);
        f.ClickCell(w.dbgCavity, w.dbgCavity->CurrentRow(), 0);
        f.Type(w.dbgCavity, z);
        f.Key(w.dbgCavity, Qt::Key_Tab);
        f.Type(w.dbgCavity, "1");
        f.Key(w.dbgCavity, Qt::Key_Return);
        f.ClickNavigator(w.dnCavity, nbPost);
    }
    ASSERT_EQ(f.Db().cdsCavity.RecordCount(), 2);
    ASSERT_EQ(f.Db().cdsMain.State(), dsEdit);
    f.Click(w.btnClose);
    EXPECT_FALSE(w.Visible());
    f.Stop();

    f.dialogs.Messages.clear();
    f.Start();
    EXPECT_TRUE(f.Messages().empty());
    EXPECT_EQ(f.Db().cdsCavity.RecordCount(), 2);
}

// A name typed and erased is no name: the dataset refuses the row, and at close the user decides
// whether to drop it (No keeps the window open with the row as it was).
TEST(MainWindow, AnErasedNameIsRefusedAndCloseAsksBeforeDroppingTheRow) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    f.InsertDataset("Kept");
    f.TypeNewDataset("Gone");
    for (int i = 0; i < 4; ++i) f.Key(w.dbgDatasets, Qt::Key_Backspace, "\b");
    f.Type(w.dbgDatasets, "  ");
    f.dialogs.Messages.clear();
    f.ClickNavigator(w.dbnDatasets, nbPost);
    const std::string missing = "Field 'Dataset  Name' must have a value";
    EXPECT_EQ(f.Messages(), std::vector<std::string>{ExceptionReportText(missing)});
    EXPECT_EQ(f.Db().cdsMain.State(), dsInsert);
    EXPECT_EQ(f.Db().cdsMain.RecordCount(), 1);

    f.dialogs.Messages.clear();
    f.dialogs.Answers.push_back(mrNo);
    // The click on Close leaves the grid first, whose post is refused and reported; then Close
    // asks.
    f.Click(w.btnClose);
    EXPECT_EQ(f.Messages(), (std::vector<std::string>{ExceptionReportText(missing),
                                                      missing + DiscardDatasetQuestion}));
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(f.Db().cdsMain.State(), dsInsert);

    f.dialogs.Messages.clear();
    f.Click(w.btnClose);  // Yes: the row goes, the rest is saved
    EXPECT_EQ(f.Messages(), std::vector<std::string>{missing + DiscardDatasetQuestion});
    EXPECT_FALSE(w.Visible());
    f.Stop();
    f.dialogs.Messages.clear();
    f.Start();
    EXPECT_EQ(f.Db().cdsMain.RecordCount(), 1);
    EXPECT_EQ(f.Db().cdsMainDatasetName->AsString(), "Kept");
}

// Keys typed into the dataset's edits and comments land where the caret is, the key that puts
// the dataset into edit included.
TEST(MainWindow, TypingIntoTheDatasetsEditsAndCommentsKeepsTheCaret) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    f.InsertDataset("Cone");
    TDatasetDatabase& db = f.Db();
    TUserInput::ClickTab(w.tsTemperature);
    f.Click(w.DBEdit1);
    f.Type(w.DBEdit1, "1000");
    f.ClickNavigator(w.dbnDatasets, nbPost);
    ASSERT_EQ(db.cdsMain.State(), dsBrowse);
    ASSERT_EQ(db.cdsMain.FieldByName("Tref")->AsFloat(), 1000);

    f.Click(w.DBEdit1);
    f.Key(w.DBEdit1, Qt::Key_Home);
    f.Type(w.DBEdit1, "12");
    EXPECT_EQ(w.DBEdit1->Text(), "121000");
    f.ClickNavigator(w.dbnDatasets, nbPost);
    ASSERT_EQ(db.cdsMain.State(), dsBrowse);
    f.Click(w.dbmDatasets);
    f.Type(w.dbmDatasets, "A cone of steel");
    EXPECT_EQ(w.dbmDatasets->Lines()->Text(), "A cone of steel\r\n");
    f.ClickCell(w.dbgDatasets, w.dbgDatasets->CurrentRow(), 0);  // leaving the comments posts
    EXPECT_EQ(db.cdsMain.State(), dsBrowse);
    EXPECT_EQ(db.cdsMain.FieldByName("Tref")->AsFloat(), 121000);
    EXPECT_EQ(db.cdsMain.FieldByName("Rem")->AsString(), "A cone of steel");
}

TEST(MainWindow, AFailedSaveKeepsTheWindowOpen) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    f.InsertDataset("Kept");
    // The database file cannot be replaced while its folder is gone.
    std::filesystem::remove_all(f.dir.Path() / "db");
    f.dialogs.Messages.clear();
    f.Click(w.btnClose);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(f.Messages().size(), 1u);
}

TEST(MainWindow, ASecondStartIsRefusedByTheLock) {
    TMainWindowFixture f;
    std::filesystem::create_directories(f.dir.Path() / "db");
    TInstanceLock first;
    ASSERT_TRUE(first.Acquire((f.dir.Path() / "db").string(), InstanceLockFile));
    TFMainDB& w = f.Start();
    EXPECT_TRUE(w.StartRefused());
    EXPECT_EQ(f.Messages(), std::vector<std::string>{"KAVRI320 is already running"});
    // No database was read or written, no other folder made.
    EXPECT_FALSE(std::filesystem::exists(f.dir.Path() / "db" / "kavri320.dbs"));
    EXPECT_FALSE(std::filesystem::exists(f.dir.Path() / "data"));
    f.Stop();
    first.Release();
    f.dialogs.Messages.clear();
    EXPECT_FALSE(f.Start().StartRefused());
}

// A lock file that cannot be opened (here a link into a folder that is not there, which stops a
// superuser as well as a folder without write permission) is no other copy running.
TEST(MainWindow, ALockFileThatCannotBeOpenedDoesNotStopTheStart) {
    TMainWindowFixture f;
    std::filesystem::create_directories(f.dir.Path() / "db");
    std::filesystem::create_symlink(f.dir.Path() / "gone" / "lock",
                                    f.dir.Path() / "db" / InstanceLockFile);
    TFMainDB& w = f.Start();
    EXPECT_FALSE(w.StartRefused());
    EXPECT_EQ(f.Messages(), std::vector<std::string>{EmptyDatabaseMessage});
    EXPECT_TRUE(w.Visible());
}

// What ordinary edits could leave in a database before the tables refused it, or a file from
// elsewhere: the window starts on it, each plot tells in its foot what keeps it from drawing,
// and Compute names the fault.
TEST(MainWindow, ADatasetTheEngineRefusesIsShownAndTold) {
    using TFill = std::function<void(TDatasetDatabase&)>;
    const TFill profile = [](TDatasetDatabase& db) {
        AddRow(db.cdsCavity, {{"D", 1}, {"Z", 0}, {"R", 1}, {"Emissivity", 0.9}, {"Diffusity", 1}});
        AddRow(db.cdsCavity, {{"D", 2}, {"Z", 2}, {"R", 1}, {"Emissivity", 0.9}, {"Diffusity", 1}});
    };
    const struct {
        const char* what;
        TFill fill;
        const char* cavityFoot;
        const char* pointsFoot;
        const char* compute;
    } cases[] = {
        {"102 temperature points",
         [&](TDatasetDatabase& db) {
             profile(db);
             db.cdsTemperatures.BeforePost = nullptr;  // as an older program let them in
             for (int i = 0; i <= 101; ++i)
                 AddRow(db.cdsTemperatures, {{"Xi", i / 101.0}, {"Z", 0}, {"R", 1}, {"isf", 1}});
         },
         "", "Too many temperature points (102)\rOnly 101 allowed",
         "Too many temperature points (102)\rOnly 101 allowed"},
        {"a point at Xi 1.5",
         [&](TDatasetDatabase& db) {
             profile(db);
             AddRow(db.cdsTemperatures, {{"Xi", 1.5}, {"T", 900}});
         },
         "", "Invalid surface number in temperature point # 1",
         "Invalid surface number in temperature point # 1"},
        {"203 nodes",
         [](TDatasetDatabase& db) {
             for (int i = 1; i <= 203; ++i)
                 AddRow(db.cdsCavity,
                        {{"D", i}, {"Z", i}, {"R", 1}, {"Emissivity", 0.9}, {"Diffusity", 1}});
         },
         "Dataset 'Edited':\rToo many nodes in cavity generatrix (203)\rOnly 202 allowed",
         "Dataset 'Edited':\rToo many nodes in cavity generatrix (203)\rOnly 202 allowed",
         "Dataset 'Edited':\rToo many nodes in cavity generatrix (203)\rOnly 202 allowed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TMainWindowFixture f;
        {
            TRecordingMessages messages;
            TWorkbenchData data(messages, f.dir.Str());
            data.StartUp();
            data.Main.cdsMain.Append();
            data.Main.cdsMainDatasetName->SetAsString("Edited");
            data.Main.cdsMain.FieldByName("Tref")->SetAsFloat(1000);
            data.Main.cdsMain.Post();
            c.fill(data.Main);
            PostIfEditing(data.Main.cdsMain);
            ASSERT_TRUE(data.Close());
        }
        TFMainDB& w = f.Start();
        EXPECT_TRUE(f.Messages().empty()) << ::testing::PrintToString(f.Messages());
        EXPECT_TRUE(w.PageControl1->Visible());
        EXPECT_EQ(w.chCavity->Foot()->Text()->Text(), TextLines(c.cavityFoot));
        EXPECT_EQ(w.chTDPoints->Foot()->Text()->Text(), TextLines(c.pointsFoot));
        f.Click(w.btnCompute);
        EXPECT_EQ(f.Messages(), std::vector<std::string>{c.compute});
    }
}

TEST(MainWindow, ComputeAndResultsStopWithTheirMessages) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    bool computeOpened = false;
    w.ShowComputeDialog = [&] { computeOpened = true; };
    f.InsertDataset("Cylinder");
    TDatasetDatabase& db = f.Db();
    db.cdsMain.Edit();
    db.cdsMain.FieldByName("Tref")->SetAsFloat(1000);
    db.cdsMain.FieldByName("R0")->SetAsFloat(1);
    db.cdsMain.Post();
    for (auto [z, r] : {std::pair{0.0, 0.0}, std::pair{2.0, 0.0}}) {
        db.cdsCavity.Append();
        db.cdsCavity.FieldByName("Z")->SetAsFloat(z);
        db.cdsCavity.FieldByName("R")->SetAsFloat(r);
        db.cdsCavity.FieldByName("Emissivity")->SetAsFloat(0.9);
        db.cdsCavity.FieldByName("Diffusity")->SetAsFloat(1);
        db.cdsCavity.Post();
    }
    f.dialogs.Messages.clear();
    f.Click(w.btnCompute);
    EXPECT_EQ(f.Messages(),
              std::vector<std::string>{
                  "Wavelengths are not specified\rAt least one wavelength is needed"});
    EXPECT_FALSE(computeOpened);
    EXPECT_EQ(db.cdsMain.State(), dsBrowse);  // the nested rows were posted with the dataset

    f.dialogs.Messages.clear();
    f.Click(w.btnResults);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{"Database RESULTS is empty"});
}

}  // namespace

namespace {

// A row inserted with a page's + takes the keys the user types next: its grid has the focus, not
// the datasets grid that held it before (which would take them as a new name and date).
TEST(MainWindow, APagesPlusSendsTheNextKeysToTheNewRow) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    f.InsertDataset("Cone");
    ReplaceGeneratrix(f.Db(), {{0, 1}, {{2, 1}, {2, 0}}});
    f.dialogs.Messages.clear();
    const struct {
        TTabSheet* page;
        TDBNavigator* nav;
        TClientDataSet* table;
        const char* keys;
        std::vector<std::pair<const char*, double>> row;
    } cases[] = {
        {w.tsVC, w.dbnVC, &f.Db().cdsVC0, "5\t7", {{"YB", 5}, {"RB", 7}}},
        {w.tsW, w.dbnW, &f.Db().cdsWavelengths, "5", {{"Wavelength", 5}}},
        {w.tsTemperature, w.dbnT, &f.Db().cdsTemperatures, "0.5", {{"Xi", 0.5}, {"isf", 1}}},
        {w.tsCavity, w.dnCavity, &f.Db().cdsCavity, "3\t4", {{"Z", 3}, {"R", 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page->Caption());
        TUserInput::ClickTab(c.page);
        f.ClickCell(w.dbgDatasets, w.dbgDatasets->CurrentRow(), 0);
        const int before = c.table->RecordCount();
        f.ClickNavigator(c.nav, nbInsert);
        for (char key : std::string(c.keys))
            TUserInput::Key(&w, key == '\t' ? Qt::Key_Tab : 0,
                            key == '\t' ? QString() : QString(QChar(key)));
        f.ClickNavigator(c.nav, nbPost);
        EXPECT_EQ(f.Db().cdsMainDatasetName->AsString(), "Cone");
        EXPECT_EQ(c.table->RecordCount(), before + 1);
        for (const auto& [field, value] : c.row)
            EXPECT_EQ(c.table->FieldByName(field)->AsFloat(), value) << field;
    }
    EXPECT_TRUE(f.Messages().empty()) << ::testing::PrintToString(f.Messages());
}

// The navigator's Post and Cancel, clicked while a grid cell is being typed into, act on that
// text: Post stores it, Cancel puts back the name the row held, in the row and in the cell.
TEST(MainWindow, NavigatorPostAndCancelByMouseActOnTheCellBeingTyped) {
    for (const auto& [button, name] : {std::pair{nbPost, "Sphere"}, std::pair{nbCancel, "Cone"}}) {
        SCOPED_TRACE(name);
        TMainWindowFixture f;
        TFMainDB& w = f.Start();
        f.InsertDataset("Cone");
        f.ClickCell(w.dbgDatasets, w.dbgDatasets->CurrentRow(), 0);
        f.Type(w.dbgDatasets, "Sphere");
        ASSERT_TRUE(w.dbnDatasets->ButtonEnabled(button));
        f.ClickNavigator(w.dbnDatasets, button);
        EXPECT_EQ(f.Db().cdsMain.State(), dsBrowse);
        EXPECT_EQ(f.Db().cdsMainDatasetName->AsString(), name);
        auto* view = static_cast<QTableView*>(w.dbgDatasets->Widget());
        EXPECT_EQ(
            view->model()->index(w.dbgDatasets->CurrentRow(), 0).data().toString().toStdString(),
            name);
    }
}

// Leaving an editing control commits what it edited to the dataset row.
TEST(MainWindow, LeavingAGridCommitsItsRowsToTheDataset) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    f.InsertDataset("Cone");
    TUserInput::ClickTab(w.tsW);
    f.Click(w.dbgW);
    f.Key(w.dbgW, Qt::Key_Insert);
    f.Type(w.dbgW, "2.5");
    f.Key(w.dbgW, Qt::Key_Return);
    f.ClickCell(w.dbgDatasets, w.dbgDatasets->CurrentRow(), 0);  // the wavelengths grid is left
    EXPECT_EQ(f.Db().cdsWavelengths.State(), dsBrowse);
    EXPECT_EQ(f.Db().cdsMain.State(), dsBrowse);
    EXPECT_EQ(f.Db().cdsWavelengths.RecordCount(), 1);
}

}  // namespace

namespace {

// While the main window lives every hint shows as a balloon framed in the 3-D shadow colour and
// pointing at the mouse; when it goes the plain hints come back.
TEST(MainWindow, HintsAreBalloonsWhileTheWindowLives) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    auto* balloon = dynamic_cast<TRzBalloonHintWindow*>(Application->HintWindow());
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->Window().FrameColor(), cl3DDkShadow);
    EXPECT_EQ(balloon->Window().CenterThreshold(), 0);
    EXPECT_EQ(balloon->Window().Font()->Name(), "Tahoma");
    EXPECT_EQ(balloon->Window().Font()->Size(), 8);

    QWidget* button = w.btnCompute->Widget();
    const QPoint at(10, 5);
    QHelpEvent help(QEvent::ToolTip, at, button->mapToGlobal(at));
    QCoreApplication::sendEvent(button, &help);
    EXPECT_EQ(balloon->Window().Caption(), "Perform Monte Carlo Calculations");
    EXPECT_TRUE(balloon->Shaped().Visible());
    Application->CancelHint();

    // The cavity navigator's buttons too: resting on its + shows the button's hint as a balloon
    // pointing there, and no plain tooltip.
    f.InsertDataset("Cone");
    w.PageControl1->SetActivePage(w.tsCavity);
    QPushButton* insert = w.dnCavity->Widget()->findChildren<QPushButton*>(
        QString(), Qt::FindDirectChildrenOnly)[nbInsert];
    const QPoint onInsert = insert->rect().center();
    QHelpEvent hover(QEvent::ToolTip, onInsert, insert->mapToGlobal(onInsert));
    QCoreApplication::sendEvent(insert, &hover);
    EXPECT_EQ(balloon->Window().Caption(), "Insert record");
    EXPECT_TRUE(balloon->Shaped().Visible());
    EXPECT_FALSE(QToolTip::isVisible());
    Application->CancelHint();

    f.Stop();
    EXPECT_EQ(dynamic_cast<TRzBalloonHintWindow*>(Application->HintWindow()), nullptr);
}

}  // namespace

namespace {

// Leaving a control that edits the dataset row posts the row; the temperature edits leave it to
// the next post.
TEST(MainWindow, LeavingARowControlPostsTheRowButTheTemperatureEditsDoNot) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    f.InsertDataset("Cone");
    TUserInput::Activate(w.Widget());
    const struct {
        const char* name;
        TTabSheet* page;
        TWinControl* control;
        bool posts;
    } cases[] = {
        {"datasets grid", w.tsCavity, w.dbgDatasets, true},
        {"comments", w.tsCavity, w.dbmDatasets, true},
        {"Z0", w.tsCavity, w.DBEdit3, true},
        {"Y0", w.tsCavity, w.DBEdit4, true},
        {"Tref", w.tsTemperature, w.DBEdit1, false},
        {"Tbg", w.tsTemperature, w.DBEdit2, false},
    };
    for (const auto& c : cases) {
        TUserInput::ClickTab(c.page);
        f.Db().cdsMain.Edit();
        f.Click(c.control);
        ASSERT_TRUE(c.control->Focused()) << c.name;
        f.Click(w.edFind);
        EXPECT_EQ(f.Db().cdsMain.State(), c.posts ? dsBrowse : dsEdit) << c.name;
        f.Db().cdsMain.Cancel();
    }
}

// What a status bar's panels (or its one simple text) show that their cells cut off.
void ExpectStatusTextsWhole(const TStatusBar& bar, std::vector<std::string>& cut) {
    auto check = [&](const std::string& text, int room) {
        const int needs = FontTextMeasurer().TextWidth(*bar.Font(), text) + StatusPanelTextInsets;
        if (needs > room)
            cut.push_back("status text '" + text + "' needs " + std::to_string(needs) + ", has " +
                          std::to_string(room));
    };
    if (bar.SimplePanel()) return check(bar.SimpleText(), bar.Width());
    int x = 0;
    const TStatusPanels& panels = *bar.Panels();
    for (int i = 0; i < panels.Count(); ++i) {
        // The last panel takes the rest of the bar.
        const int w = i + 1 == panels.Count() ? bar.Width() - x : panels[i]->Width();
        check(panels[i]->Text(), w);
        x += w;
    }
}

// Every control shown on the main window lies inside its parent's client area when the window
// has its minimum size, so that nothing is cut off by the window's lower or right edge.
// The shared layout walk, and every status text below parent shown whole in its cell.
void ExpectInsideItsParent(TWinControl* parent, std::vector<std::string>& outside) {
    CollectMisplacedControls(parent, outside);
    std::function<void(TWinControl*)> statusTexts = [&](TWinControl* p) {
        if (auto* bar = dynamic_cast<TStatusBar*>(p)) ExpectStatusTextsWhole(*bar, outside);
        for (int i = 0; i < p->ControlCount(); ++i)
            if (auto* win = dynamic_cast<TWinControl*>(p->Controls(i)); win && win->Visible())
                statusTexts(win);
    };
    statusTexts(parent);
}

TEST(MainWindow, EverythingShownLiesInsideTheWindowAtItsMinimumSize) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    for (bool withDataset : {false, true}) {
        if (withDataset) {
            f.ClickNavigator(w.dbnDatasets, nbInsert);
            f.Type(w.dbgDatasets, "Layout");
            f.ClickNavigator(w.dbnDatasets, nbPost);
            ASSERT_TRUE(w.PageControl1->Visible());
        }
        w.SetBounds(0, 0, 800, 600);
        TApplication::ProcessMessages();
        std::vector<std::string> outside;
        ExpectInsideItsParent(&w, outside);
        EXPECT_TRUE(outside.empty())
            << (withDataset ? "with a dataset: " : "empty: ") << ::testing::PrintToString(outside);
    }
}

// The same for every other window and dialog of the workbench, at its minimum size where it has
// one: no control outside its parent or over a sibling, no status text cut. The stored run is of
// the kind with the longest name, which the results and plot windows show in their status bars.
TEST(MainWindow, EveryWorkbenchWindowLiesInsideItselfAtItsMinimumSize) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    f.InsertDataset("Layout");
    TDatasetDatabase& db = f.Db();
    TResultsDatabase& results = w.Data().Results;
    TClientDataSet& run = results.cdsResults;
    run.Append();
    run.FieldByName("DatasetName")->SetAsString("Layout");
    run.FieldByName("ViewIndex")->SetAsInteger(4);
    run.FieldByName("NRF")->SetAsFloat(1e9);
    run.FieldByName("Threshold")->SetAsFloat(1e-6);
    run.FieldByName("Tref")->SetAsFloat(1273.15);
    run.FieldByName("nw")->SetAsInteger(201);
    run.FieldByName("nv")->SetAsInteger(201);
    run.Post();
    TClientDataSet& values = results.cdsSEERT;
    values.Append();
    values.FieldByName("Wavelength")->SetAsFloat(0);
    values.FieldByName("ivc")->SetAsInteger(1);
    values.FieldByName("param1")->SetAsFloat(0.5);
    values.Post();

    std::vector<std::pair<std::unique_ptr<TForm>, std::string>> forms;
    forms.emplace_back(std::make_unique<TFAbout>(nullptr), "TFAbout");
    forms.emplace_back(std::make_unique<TFCompute>(nullptr, db, [] {}), "TFCompute");
    forms.emplace_back(std::make_unique<TFRegularW>(nullptr, db), "TFRegularW");
    for (int kind = 1; kind <= 4; ++kind)
        forms.emplace_back(std::make_unique<TFRegularVC>(nullptr, db, kind),
                           "TFRegularVC" + std::to_string(kind));
    forms.emplace_back(std::make_unique<TFRegularVCLH>(nullptr, db), "TFRegularVCLH");
    forms.emplace_back(std::make_unique<TFDelete>(nullptr, db), "TFDelete");
    forms.emplace_back(std::make_unique<TFAssignED>(nullptr, db), "TFAssignED");
    forms.emplace_back(std::make_unique<TFEraseED>(nullptr, db), "TFEraseED");
    forms.emplace_back(std::make_unique<TFNewTPoint>(nullptr, db, *w.sFloatingPoint),
                       "TFNewTPoint");
    forms.emplace_back(std::make_unique<TFResults>(nullptr, results), "TFResults");
    forms.emplace_back(std::make_unique<TFReport>(nullptr, results), "TFReport");
    forms.emplace_back(std::make_unique<TFPlotAgainstW>(nullptr, results), "TFPlotAgainstW");
    forms.emplace_back(std::make_unique<TFPlotAgainstVC>(nullptr, results), "TFPlotAgainstVC");
    forms.emplace_back(std::make_unique<TFTargeting>(nullptr), "TFTargeting");
    std::vector<std::string> outside;
    for (auto& [form, name] : forms) {
        const TSizeConstraints& least = *form->Constraints();
        if (least.MinWidth() > 0 && least.MinHeight() > 0)
            form->SetBounds(0, 0, least.MinWidth(), least.MinHeight());
        form->Show();
        TApplication::ProcessMessages();
        std::vector<std::string> found;
        ExpectInsideItsParent(form.get(), found);
        for (const std::string& what : found) outside.push_back(name + ": " + what);
    }
    forms.clear();
    EXPECT_TRUE(outside.empty()) << ::testing::PrintToString(outside);
}

// A dataset whose profile cannot be outlined (two nodes merge, too many nodes) leaves the status
// bar empty: it never shows the boundaries, length and aperture of the dataset shown before.
TEST(MainWindow, TheStatusBarNeverDescribesAnotherDatasetsCavity) {
    TGeneratrix tooMany{{0, 1}, {}};
    for (int i = 1; i <= 203; ++i) tooMany.Nodes.push_back({double(i), 1});
    const struct {
        const char* what;
        TGeneratrix profile;
    } cases[] = {
        {"merged nodes", {{0, 1}, {{0, 1}, {3, 2}}}},
        {"203 nodes", tooMany},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TMainWindowFixture f;
        TFMainDB& w = f.Start();
        f.InsertDataset("Shown first");
        ReplaceGeneratrix(f.Db(), {{0, 1}, {{2, 1}, {2, 0}}});
        ASSERT_EQ(w.sbMain->Panels()->Items(1)->Text(), "Cavity length = 2.0000");
        f.InsertDataset("Failing");
        ReplaceGeneratrix(f.Db(), c.profile);
        f.ClickCell(w.dbgDatasets, 1, 0);  // by name: "Failing" comes first
        ASSERT_EQ(w.sbMain->Panels()->Items(1)->Text(), "Cavity length = 2.0000");
        f.ClickCell(w.dbgDatasets, 0, 0);
        ASSERT_EQ(f.Db().cdsMainDatasetName->AsString(), "Failing");
        for (int panel = 0; panel <= 2; ++panel)
            EXPECT_EQ(w.sbMain->Panels()->Items(panel)->Text(), "") << "panel " << panel;
    }
}

}  // namespace
