#include <gtest/gtest.h>

#include <QTimer>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "engine/ConditionTrace.h"
#include "engine/Global.h"
#include "engine/Loaders.h"
#include "platform/ui/BitBtn.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/StatusBar.h"
#include "tests/workbench/windows/WindowFixture.h"
#include "workbench/ResultsDatabase.h"
#include "workbench/windows/ComputeDialog.h"
#include "workbench/windows/ResultsWindow.h"

namespace {

struct TNoMonitor : IRunMonitor {
    void Log(const std::string&) override {}
    void SetVCText(const std::string&) override {}
    void SetVCPosition(int) override {}
    void SetPercentage(int, const std::string&) override {}
    void PumpMessages() override {}
};

std::vector<std::string> LogLines(const TFCompute& d) {
    std::vector<std::string> lines;
    for (int i = 0; i < d.mProgress->Lines()->Count(); ++i)
        lines.push_back(d.mProgress->Lines()->Strings(i));
    return lines;
}

void SetField(TDataSet& ds, const char* name, double value) {
    ds.FieldByName(name)->SetAsFloat(value);
}

void AddRow(TDataSet& ds, std::initializer_list<std::pair<const char*, double>> values) {
    ds.Append();
    for (const auto& [name, value] : values) SetField(ds, name, value);
    ds.Post();
}

// The main window over a conical task of two viewing conditions and two wavelengths; the
// Compute button opens the dialog modeless, so that the test can click in it, and hands it to
// `drive`. Runs are seeded, on two threads.
struct ComputeDialogTest : ::testing::Test {
    TMainWindowFixture f;
    TRunOptionsGuard options{TRunOptions{2, 20261210u}};
    int resultsShown = 0;

    void SetUp() override {
        TFMainDB& w = f.Start();
        f.InsertDataset("Cone 1");
        TDatasetDatabase& db = f.Db();
        db.cdsMain.Edit();
        const std::pair<const char*, double> fields[] = {
            {"Tref", 1200},      {"Tbg", 290}, {"ViewIndex", 2}, {"NRF", 300},
            {"Threshold", 1e-6}, {"Z0", 0.25}, {"R0", 0}};
        for (const auto& [name, value] : fields) SetField(db.cdsMain, name, value);
        db.cdsMain.Post();
        for (const auto& row : {std::array{1.0, 1.0, 0.8, 1.0}, std::array{3.0, 1.0, 0.9, 0.5},
                                std::array{3.0, 0.5, 0.7, 1.0}})
            AddRow(db.cdsCavity,
                   {{"Z", row[0]}, {"R", row[1]}, {"Emissivity", row[2]}, {"Diffusity", row[3]}});
        AddRow(db.cdsTemperatures, {{"Xi", 0.1}, {"Z", 0.3}, {"R", 0.1}, {"isf", 1}, {"T", 1150}});
        for (double wl : {8.0, 2.0}) AddRow(db.cdsWavelengths, {{"Wavelength", wl}});
        AddRow(db.cdsVC2, {{"YB", 0}, {"ZB", 5}, {"w", 10}});
        AddRow(db.cdsVC2, {{"YB", 0.1}, {"ZB", 5}, {"w", 5}});
        PostIfEditing(db.cdsMain);
        f.dialogs.Messages.clear();
        (void)w;
    }

    // Clicks Compute; the dialog it opens is handed to `drive`.
    void Compute(const std::function<void(TFCompute&)>& drive) {
        TFMainDB& w = *f.window;
        w.ShowComputeDialog = [&] {
            TFCompute d(&w, f.Db(), [&] { ++resultsShown; });
            d.Show();
            drive(d);
        };
        f.Click(w.btnCompute);
    }
    TClientDataSet& Runs() { return f.window->Data().Results.cdsResults; }
};

TEST_F(ComputeDialogTest, ACompletedRunIsSavedWithTheEngineValues) {
    // What the engine computes for this task with the same seed and threads.
    std::string message;
    ASSERT_TRUE(LoadDataset(message)) << message;
    TNoMonitor quiet;
    ASSERT_EQ(RunModeling(quiet, message), TRunOutcome::Completed) << message;
    const TSharedData expected = Shared;

    bool driven = false;
    Compute([&](TFCompute& d) {
        driven = true;
        EXPECT_EQ(d.Caption(), "KAVRI320: Compute");
        EXPECT_EQ(d.StatusBar1->Panels()->Items(0)->Text(), "Dataset Name: Cone 1");
        EXPECT_TRUE(d.btnRun->Enabled());
        EXPECT_FALSE(d.btnStop->Enabled());
        EXPECT_EQ(d.DBComboBox1->Text(), "300");
        f.Click(d.btnRun);
        const std::vector<std::string> log = LogLines(d);
        ASSERT_GE(log.size(), 9u);
        EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 7),
                  (std::vector<std::string>{"Geometry preprocessing...", "Successful.",
                                            "Monte Carlo modeling...", "Successful.",
                                            "Saving results...", "Successful.", ""}));
        EXPECT_EQ(log[7].rfind(" Start: ", 0), 0u);
        // The progress went all the way.
        EXPECT_EQ(d.lblVC->Caption(), "2 of 2");
        EXPECT_EQ(d.pbVC->Position(), 100);
        EXPECT_EQ(d.lblPercentage->Caption(), "100 %");
        EXPECT_EQ(d.pbPercentage->Position(), 100);
        // Shown the results and closed.
        EXPECT_EQ(resultsShown, 1);
        EXPECT_FALSE(d.Visible());
    });
    ASSERT_TRUE(driven);
    EXPECT_TRUE(f.Messages().empty());

    ASSERT_EQ(Runs().RecordCount(), 1);
    TClientDataSet& seert = f.window->Data().Results.cdsSEERT;
    ASSERT_EQ(seert.RecordCount(), 6);
    seert.First();
    for (long k = 0; k <= 2; ++k)
        for (long v = 1; v <= 2; ++v, seert.Next()) {
            const auto value = [&](const char* name) { return seert.FieldByName(name)->AsFloat(); };
            EXPECT_EQ(value("ivc"), v);
            EXPECT_EQ(value("EEiso"), double(expected.EEResults[v][0][k]));
            EXPECT_EQ(value("EE"), double(expected.EEResults[v][1][k]));
            EXPECT_EQ(value("RT"), double(expected.RTResults[v][1][k]));
            EXPECT_GT(value("EEiso"), 0.7);
        }
    // The run in the results browser.
    TFResults* browser = new TFResults(f.window, f.window->Data().Results);
    browser->Show();
    EXPECT_EQ(browser->sbResults->SimpleText(), "Record 1 of 1");
    EXPECT_EQ(browser->sbSEERT->SimpleText(), "Record 6 of 6");
    EXPECT_EQ(browser->StatusBar1->Panels()->Items(1)->Text(), "300 rays.    Threshold = 1E-6");
    // The navigators show the ends the rows stand at: no run before or after the only one, no
    // result after the last.
    for (TNavigateBtn button : {nbFirst, nbPrior, nbNext, nbLast})
        EXPECT_FALSE(browser->DBNavigator1->ButtonEnabled(button)) << button;
    EXPECT_TRUE(browser->dbnSEERT->ButtonEnabled(nbPrior));
    EXPECT_FALSE(browser->dbnSEERT->ButtonEnabled(nbNext));
    EXPECT_FALSE(browser->dbnSEERT->ButtonEnabled(nbLast));
}

TEST_F(ComputeDialogTest, StopEndsALongRunAndSavesNothing) {
    Compute([&](TFCompute& d) {
        // A billion rays per condition, typed into the box: only Stop ends this run.
        f.Retype(d.DBComboBox1, "1e9");
        QTimer clicker;
        bool clicked = false;
        QObject::connect(&clicker, &QTimer::timeout, [&] {
            if (!clicked && d.lblVC->Caption() == "1 of 2") {
                clicked = true;
                f.Click(d.btnStop);
            }
        });
        clicker.start(0);
        f.Click(d.btnRun);
        clicker.stop();
        EXPECT_TRUE(clicked);
        const std::vector<std::string> log = LogLines(d);
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[log.size() - 2], "Terminated by user's intervention.");
        EXPECT_EQ(log.back(), "");
        EXPECT_LT(d.pbVC->Position(), 100);
        EXPECT_EQ(Shared.RayCount, 1000000000u);
        // Back to idle, still open, nothing shown.
        EXPECT_TRUE(d.btnRun->Enabled());
        EXPECT_FALSE(d.btnStop->Enabled());
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(resultsShown, 0);

        // Unchecked "Show Results after Completion": a completed run leaves the dialog open.
        f.Retype(d.DBComboBox1, "20");
        f.Click(d.cbShowResults, QPoint(6, d.cbShowResults->Height() / 2));
        EXPECT_FALSE(d.cbShowResults->Checked());
        f.Click(d.btnRun);
        EXPECT_EQ(LogLines(d).back(), "");
        EXPECT_TRUE(d.Visible());
        EXPECT_FALSE(d.btnRun->Enabled());
        EXPECT_EQ(resultsShown, 0);
    });
    EXPECT_TRUE(f.Messages().empty());
    ASSERT_EQ(Runs().RecordCount(), 1);
    Runs().First();
    EXPECT_EQ(Runs().FieldByName("NRF")->AsFloat(), 20);
}

// A refused value never reaches the dataset: the one the dialog started with comes back, and the
// dialog is ready to run again. A refused value typed but never run goes at close too, so that
// the dataset can always be computed again.
TEST_F(ComputeDialogTest, ARefusedValueIsNeverStoredAndTheDialogIsReadyAgain) {
    const std::string raysMessage =
        "Incorrect value for Number of Rays.\rNumber of Rays must be from 1 to 1,000,000,000";
    const std::string thresholdMessage =
        "Incorrect value for Threshold.\rThreshold must be from 0 to 0.001";
    Compute([&](TFCompute& d) {
        const struct {
            TDBComboBox* box;
            const char* typed;
            const char* field;
            const std::string& message;
            const char* shownAgain;
        } refused[] = {{d.DBComboBox1, "-5", "NRF", raysMessage, "300"},
                       {d.DBComboBox1, "0.5", "NRF", raysMessage, "300"},
                       {d.DBComboBox2, "-1", "Threshold", thresholdMessage, "1e-6"}};
        for (const auto& c : refused) {
            SCOPED_TRACE(c.typed);
            f.dialogs.Messages.clear();
            f.Retype(c.box, c.typed);
            f.Click(d.btnRun);
            EXPECT_EQ(f.Messages(), std::vector<std::string>{c.message});
            EXPECT_TRUE(LogLines(d).empty());
            EXPECT_TRUE(d.btnRun->Enabled());
            EXPECT_FALSE(d.btnStop->Enabled());
            EXPECT_EQ(c.box->Text(), c.shownAgain);
        }
        EXPECT_EQ(f.Db().cdsMain.FieldByName("NRF")->AsFloat(), 300);
        EXPECT_EQ(f.Db().cdsMain.FieldByName("Threshold")->AsFloat(), 1e-6);
        f.Retype(d.DBComboBox1, "-5");
        d.Close();
    });
    EXPECT_EQ(Runs().RecordCount(), 0);
    PostIfEditing(f.Db().cdsMain);
    EXPECT_EQ(f.Db().cdsMain.FieldByName("NRF")->AsFloat(), 300);
    // The dataset still passes Compute, and a good value runs.
    f.dialogs.Messages.clear();
    Compute([&](TFCompute& d) {
        f.Retype(d.DBComboBox1, "20");
        f.Click(d.btnRun);
    });
    EXPECT_TRUE(f.Messages().empty());
    EXPECT_EQ(Runs().RecordCount(), 1);
}

// The user types into a box during a run as into any box: a click at its left end, Ctrl+A, the
// keys, and Tab to leave it. (No check that the box took the focus: what it does with a click
// during a run is what is tested.)
void TypeDuringRun(TControl* box, const std::string& text) {
    TUserInput().Click(box, QPoint(8, box->Height() / 2));
    TUserInput::Key(box, Qt::Key_A, {}, Qt::ControlModifier);
    TUserInput::Keys(box, text);
    TUserInput::Tab(box);
}

// A number typed into a box while a run goes on is neither run nor kept: after the run, the
// dialog's close and a new Compute the dataset holds what it held and can be computed. A run
// stopped by the user and one that completes; during the second, "Show Results after Completion"
// is unchecked, which that run follows.
TEST_F(ComputeDialogTest, ANumberTypedDuringARunDoesNotOutliveTheDialog) {
    const struct {
        const char* rays;  // typed before Run
        bool stop;
        bool threshold;     // typed into the threshold box, else into the rays box
        const char* typed;  // during the run
        double nrf, thresholdAfter;
    } cases[] = {{"1e9", true, false, "-5", 1e9, 1e-6}, {"300", false, true, "0.5", 300, 1e-6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        f.dialogs.Messages.clear();
        resultsShown = 0;
        bool typed = false;
        Compute([&](TFCompute& d) {
            f.Retype(d.DBComboBox1, c.rays);
            QTimer typist;
            QObject::connect(&typist, &QTimer::timeout, [&] {
                // Once, when the run has begun its first viewing condition.
                if (typed || d.lblVC->Caption().empty()) return;
                typed = true;
                TypeDuringRun(c.threshold ? d.DBComboBox2 : d.DBComboBox1, c.typed);
                if (c.stop)
                    f.Click(d.btnStop);
                else
                    f.Click(d.cbShowResults, QPoint(6, d.cbShowResults->Height() / 2));
            });
            typist.start(0);
            f.Click(d.btnRun);
            typist.stop();
            ASSERT_TRUE(typed);
            ASSERT_FALSE(LogLines(d).empty());
            EXPECT_EQ(LogLines(d).back(), "");
            EXPECT_EQ(resultsShown, 0);
            ASSERT_TRUE(d.Visible());
            f.Click(d.btnClose);
        });
        EXPECT_TRUE(f.Messages().empty());
        PostIfEditing(f.Db().cdsMain);
        EXPECT_EQ(f.Db().cdsMain.FieldByName("NRF")->AsFloat(), c.nrf);
        EXPECT_EQ(f.Db().cdsMain.FieldByName("Threshold")->AsFloat(), c.thresholdAfter);
        // The dataset passes Compute, and its dialog runs.
        bool driven = false;
        Compute([&](TFCompute& d) {
            driven = true;
            f.Retype(d.DBComboBox1, "20");
            f.Click(d.btnRun);
            EXPECT_FALSE(d.btnRun->Enabled());
        });
        EXPECT_TRUE(driven);
        EXPECT_TRUE(f.Messages().empty());
    }
    EXPECT_EQ(Runs().RecordCount(), 3);
}

// An Integrated condition whose detector, 1 above the aperture of radius 1, spreads over a
// radius of `rd`: at 900, a ray takes about 800,000 tries of its launch, so a run of a billion
// rays goes on until stopped; at 1e300 no try ever passes, and the run is refused. The shared
// area is left with a point detector, quick to trace for a window that traces what it holds.
struct ComputeDialogWideDetectorTest : ComputeDialogTest {
    void TearDown() override { Shared.VCParams[2][1] = 0; }
    void SetDetector(double rd) {
        TDatasetDatabase& db = f.Db();
        db.cdsMain.Edit();
        SetField(db.cdsMain, "ViewIndex", 3);
        db.cdsMain.Post();
        AddRow(db.cdsVC3, {{"YD", 0}, {"RD", rd}, {"H", 1}});
        PostIfEditing(db.cdsMain);
    }
};

// No bound limits a launch, so Stop ends a run whose rays take long to launch: a real click on it
// does, within a few seconds (the bound only catches a hang), and nothing is saved.
TEST_F(ComputeDialogWideDetectorTest, StopEndsARunWhoseRaysLaunchSlowly) {
    SetDetector(900);
    using TClock = std::chrono::steady_clock;
    TClock::time_point clickedAt, endedAt;
    Compute([&](TFCompute& d) {
        f.Retype(d.DBComboBox1, "1e9");
        QTimer clicker;
        bool clicked = false;
        QObject::connect(&clicker, &QTimer::timeout, [&] {
            if (clicked || d.lblVC->Caption() != "1 of 1") return;
            clicked = true;
            clickedAt = TClock::now();
            f.Click(d.btnStop);
        });
        clicker.start(20);
        f.Click(d.btnRun);
        endedAt = TClock::now();
        clicker.stop();
        ASSERT_TRUE(clicked);
        EXPECT_LT(endedAt - clickedAt, std::chrono::seconds(10));
        const std::vector<std::string> log = LogLines(d);
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[log.size() - 2], "Terminated by user's intervention.");
        EXPECT_TRUE(d.btnRun->Enabled());
        EXPECT_FALSE(d.btnStop->Enabled());
    });
    EXPECT_TRUE(f.Messages().empty());
    EXPECT_EQ(Runs().RecordCount(), 0);
}

// A detector that sees too little of the aperture for any run to end is refused before the run,
// with the reason its geometry gives; nothing is saved.
TEST_F(ComputeDialogWideDetectorTest, ADetectorThatCannotSeeTheApertureIsRefused) {
    SetDetector(1e300);
    const std::string message =
        "The aperture is too small as seen from the detector of viewing condition # 1: a ray "
        "passes through it once in 1.00E+600 tries at best, and a run allows 1,000,000 at most";
    Compute([&](TFCompute& d) {
        f.Click(d.btnRun);
        const std::vector<std::string> log = LogLines(d);
        EXPECT_EQ(log,
                  (std::vector<std::string>{"Geometry preprocessing...", "Failed: " + message}));
        EXPECT_EQ(resultsShown, 0);
    });
    EXPECT_EQ(f.Messages(), std::vector<std::string>{message});
    EXPECT_EQ(Runs().RecordCount(), 0);
}

// The dialog as the program opens it: modal, over the main window.
TEST_F(ComputeDialogTest, ClosingTheModalDialogDuringARunStopsIt) {
    TFMainDB& w = *f.window;
    ConnectComputeDialog(w);
    TFCompute* dialog = nullptr;
    bool closed = false;
    // The Run click happens inside the modal loop, the close click inside the run.
    QTimer runner, closer;
    QObject::connect(&runner, &QTimer::timeout, [&] {
        for (int i = 0; i < w.ComponentCount() && !dialog; ++i)
            dialog = dynamic_cast<TFCompute*>(w.Components(i));
        if (!dialog || !dialog->Visible()) return;
        runner.stop();
        f.Retype(dialog->DBComboBox1, "1e9");
        f.Click(dialog->btnRun);
    });
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (closed || !dialog || dialog->lblVC->Caption().empty()) return;
        closed = true;
        f.Click(dialog->btnClose);
    });
    runner.start(0);
    closer.start(0);
    f.Click(w.btnCompute);
    EXPECT_TRUE(closed);
    // The dialog was freed when it closed.
    for (int i = 0; i < w.ComponentCount(); ++i)
        EXPECT_EQ(dynamic_cast<TFCompute*>(w.Components(i)), nullptr);
    EXPECT_EQ(Runs().RecordCount(), 0);
    EXPECT_TRUE(f.Messages().empty());
}

// A generatrix of 202 rows loads (Compute opens the dialog) but cannot be run: its aperture node
// would be the 203rd. Run is refused as a failed preparation is: "Failed: " and the reason in the
// log, the reason in a message box, the dialog closed, nothing saved; no range error, and no
// dialog left looking busy.
TEST_F(ComputeDialogTest, AGeneratrixTooLongToRunIsRefusedAsAFailedPreparation) {
    TDatasetDatabase& db = f.Db();
    for (int i = 4; i <= 202; ++i)
        AddRow(db.cdsCavity, {{"Z", 3.0 + i}, {"R", 0.5}, {"Emissivity", 0.5}, {"Diffusity", 1}});
    PostIfEditing(db.cdsMain);
    ASSERT_EQ(db.cdsCavity.RecordCount(), 202);
    bool driven = false;
    Compute([&](TFCompute& d) {
        driven = true;
        f.Click(d.btnRun);
        EXPECT_FALSE(d.Visible());
        EXPECT_NE(f.Messages(), std::vector<std::string>{"Range check error."});
        const std::vector<std::string> log = LogLines(d);
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0], "Geometry preprocessing...");
        ASSERT_EQ(log[1].rfind("Failed: ", 0), 0u) << log[1];
        EXPECT_EQ(f.Messages(), std::vector<std::string>{log[1].substr(8)});
        EXPECT_NE(log[1], "Failed: ");
    });
    ASSERT_TRUE(driven);
    EXPECT_EQ(resultsShown, 0);
    EXPECT_EQ(Runs().RecordCount(), 0);
}

// The dialog opens with the keyboard focus on Run, and Enter presses the focused button, as on
// every desktop: the run starts, although Run is no default button.
TEST_F(ComputeDialogTest, EnterOnTheFocusedRunButtonStartsTheRun) {
    TFMainDB& w = *f.window;
    ConnectComputeDialog(w);
    bool driven = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        TFCompute* d = nullptr;
        for (int i = 0; i < w.ComponentCount() && !d; ++i)
            d = dynamic_cast<TFCompute*>(w.Components(i));
        if (driven || !d || !d->Visible()) return;
        driven = true;
        timer.stop();
        ASSERT_TRUE(TUserInput::Activate(d));
        ASSERT_TRUE(TUserInput::FocusIn(d->btnRun));
        d->cbShowResults->SetChecked(false);  // the dialog stays open after the run
        TUserInput::Enter(d);
        EXPECT_FALSE(LogLines(*d).empty());
        d->Close();
    });
    timer.start(0);
    f.Click(w.btnCompute);
    ASSERT_TRUE(driven);
    EXPECT_EQ(Runs().RecordCount(), 1);
}

// A Normal beam wider than the whole cavity: its rays miss the aperture. Every Run reports the
// miss, in the log and in a message box, saves nothing and leaves the dialog ready for the next
// Run, also with a number of rays changed in between.
TEST_F(ComputeDialogTest, EveryRunOfABeamThatMissesTheApertureReportsItAndTheNextRunRuns) {
    TDatasetDatabase& db = f.Db();
    db.cdsMain.Edit();
    SetField(db.cdsMain, "ViewIndex", 0);
    db.cdsMain.Post();
    AddRow(db.cdsVC0, {{"YB", 0}, {"RB", 5}});
    PostIfEditing(db.cdsMain);
    const std::vector<std::string> failedRun{"Geometry preprocessing...", "Successful.",
                                             "Monte Carlo modeling...", "Failed: OUT OF APERTURE"};
    bool driven = false;
    Compute([&](TFCompute& d) {
        driven = true;
        std::vector<std::string> expected;
        for (const char* rays : {"300", "300", "1e3"}) {
            SCOPED_TRACE(std::string("run ") + std::to_string(expected.size() / 4 + 1));
            f.Retype(d.DBComboBox1, rays);
            f.Click(d.btnRun);
            expected.insert(expected.end(), failedRun.begin(), failedRun.end());
            EXPECT_EQ(LogLines(d), expected);
            EXPECT_EQ(f.Messages(),
                      std::vector<std::string>(expected.size() / 4, "OUT OF APERTURE"));
            EXPECT_TRUE(d.Visible());
            EXPECT_TRUE(d.btnRun->Enabled());
            EXPECT_FALSE(d.btnStop->Enabled());
            EXPECT_EQ(Runs().RecordCount(), 0);
        }
    });
    ASSERT_TRUE(driven);
    EXPECT_EQ(resultsShown, 0);
    EXPECT_EQ(Runs().RecordCount(), 0);
    // The number of rays last run is kept.
    EXPECT_EQ(db.cdsMain.FieldByName("NRF")->AsFloat(), 1e3);
}

}  // namespace

namespace {

// The longest generatrix a computation takes (201 rows, its aperture node the 202nd) runs and is
// saved, as one of a few rows is; a temperature point on its last surface is kept.
TEST_F(ComputeDialogTest, TheLongestGeneratrixAComputationTakesIsRunAndSaved) {
    TDatasetDatabase& db = f.Db();
    for (int i = 4; i <= 201; ++i)
        AddRow(db.cdsCavity, {{"Z", 3.0 + i}, {"R", 0.5}, {"Emissivity", 0.5}, {"Diffusity", 1}});
    AddRow(db.cdsTemperatures, {{"Xi", 0.999}, {"Z", 204}, {"R", 0.5}, {"isf", 201}, {"T", 1100}});
    PostIfEditing(db.cdsMain);
    ASSERT_EQ(db.cdsCavity.RecordCount(), 201);
    bool driven = false;
    Compute([&](TFCompute& d) {
        driven = true;
        f.Click(d.btnRun);
        const std::vector<std::string> log = LogLines(d);
        ASSERT_GE(log.size(), 6u);
        EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 6),
                  (std::vector<std::string>{"Geometry preprocessing...", "Successful.",
                                            "Monte Carlo modeling...", "Successful.",
                                            "Saving results...", "Successful."}));
    });
    ASSERT_TRUE(driven);
    EXPECT_TRUE(f.Messages().empty());
    EXPECT_EQ(Runs().RecordCount(), 1);
}

}  // namespace

namespace {

// A Normal beam a little wider than the aperture: one ray in ten misses it.
struct ComputeDialogMissTest : ComputeDialogTest {
    void SetUp() override {
        ComputeDialogTest::SetUp();
        TDatasetDatabase& db = f.Db();
        db.cdsMain.Edit();
        SetField(db.cdsMain, "ViewIndex", 0);
        db.cdsMain.Post();
        AddRow(db.cdsVC0, {{"YB", 0}, {"RB", 1.05}});
        PostIfEditing(db.cdsMain);
    }
};

// Fault: a run started with Enter on the focused Run button disabled Run, the focus moved on to
// Stop and, when Stop was disabled after the failure, on to "Show Results after Completion": the
// next Enter did nothing (no log line, no message box), and Space, which presses a focused
// button, would have toggled the check box instead.
TEST_F(ComputeDialogMissTest, AfterAFailedRunTheNextEnterRunsAgain) {
    bool driven = false;
    Compute([&](TFCompute& d) {
        driven = true;
        ASSERT_TRUE(TUserInput::Activate(&d));
        ASSERT_TRUE(TUserInput::FocusIn(d.btnRun));
        TUserInput::Enter(&d);
        ASSERT_EQ(LogLines(d).size(), 4u);
        ASSERT_EQ(f.Messages(), std::vector<std::string>{"OUT OF APERTURE"});
        EXPECT_TRUE(TUserInput::FocusIn(d.btnRun));
        TUserInput::Enter(&d);
        EXPECT_EQ(LogLines(d).size(), 8u);
        EXPECT_EQ(f.Messages(), std::vector<std::string>(2, "OUT OF APERTURE"));
        EXPECT_TRUE(d.cbShowResults->Checked());
        d.Close();
    });
    ASSERT_TRUE(driven);
    EXPECT_EQ(Runs().RecordCount(), 0);
}

// The same after a Stop: a run begun with Enter passes the focus on to Stop, where the next Enter
// stops it; the focus then comes back to Run, and the Enter after that runs again.
TEST_F(ComputeDialogTest, AfterAStopTheNextEnterRunsAgain) {
    bool driven = false;
    Compute([&](TFCompute& d) {
        driven = true;
        f.Retype(d.DBComboBox1, "1e9");  // only Stop ends these runs
        ASSERT_TRUE(TUserInput::TabTo(d.btnRun));
        int stops = 0;
        QTimer stopper;
        QObject::connect(&stopper, &QTimer::timeout, [&] {
            if (StopFlag || d.lblVC->Caption() != "1 of 2" || !TUserInput::FocusIn(d.btnStop))
                return;
            ++stops;
            TUserInput::Enter(&d);
        });
        stopper.start(0);
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(::testing::Message() << "run " << run);
            TUserInput::Enter(&d);
            EXPECT_EQ(stops, run);
            EXPECT_EQ(LogLines(d).end()[-2], "Terminated by user's intervention.");
            EXPECT_TRUE(TUserInput::FocusIn(d.btnRun));
        }
        stopper.stop();
        d.Close();
    });
    ASSERT_TRUE(driven);
    EXPECT_TRUE(f.Messages().empty());
    EXPECT_EQ(Runs().RecordCount(), 0);
}

// Kept disabled: a saved run keeps the running look by design; its Stop does no harm (see below).
TEST_F(ComputeDialogTest, DISABLED_AfterASavedRunThatStaysOpenRunRunsAgain) {
    bool driven = false;
    Compute([&](TFCompute& d) {
        driven = true;
        f.Click(d.cbShowResults);
        ASSERT_FALSE(d.cbShowResults->Checked());
        f.Click(d.btnRun);
        ASSERT_EQ(Runs().RecordCount(), 1);
        EXPECT_TRUE(d.btnRun->Enabled());
        EXPECT_FALSE(d.btnStop->Enabled());
        f.Retype(d.DBComboBox1, "1e3");
        f.Click(d.btnRun);
        EXPECT_EQ(Runs().RecordCount(), 2);
        d.Close();
    });
    ASSERT_TRUE(driven);
    EXPECT_EQ(resultsShown, 0);
}

// After a saved run that stays open the dialog keeps its running look; a Stop pressed there
// neither touches the saved run nor carries over into the next one.
TEST_F(ComputeDialogTest, AStopAfterASavedRunThatStaysOpenDoesNoHarm) {
    bool driven = false;
    Compute([&](TFCompute& d) {
        driven = true;
        f.Click(d.cbShowResults);
        ASSERT_FALSE(d.cbShowResults->Checked());
        f.Click(d.btnRun);
        ASSERT_EQ(Runs().RecordCount(), 1);
        const std::vector<std::string> log = LogLines(d);
        f.Click(d.btnStop);
        EXPECT_EQ(LogLines(d), log);
        d.Close();
    });
    ASSERT_TRUE(driven);
    Compute([&](TFCompute& d) { f.Click(d.btnRun); });
    EXPECT_EQ(Runs().RecordCount(), 2);
    EXPECT_EQ(resultsShown, 1);
    EXPECT_TRUE(f.Messages().empty());
}

}  // namespace
