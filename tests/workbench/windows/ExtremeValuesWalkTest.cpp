// Every value a database file can hold in a number: the program's two databases, made by a real
// load and run, get NaN, the infinities, 1e300, -1e300 and the double's extremes in every float
// and date-time cell (the extremes of their type in every integer cell), the values turning with
// each round so that every cell gets every value. The main window then opens on them and shows
// each page, each kind of viewing condition, the targeting view, the results browser with its
// report and both plots; Compute runs or refuses with a message that names the value; every file
// the program writes (dataset, generatrix, wavelengths, results text) is written and read back in
// the program, or refused with a message naming the value; and the databases the window saves at
// close read back.
#include <gtest/gtest.h>

#include <QTabBar>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/ConditionTrace.h"
#include "platform/db/DataPacket.h"
#include "platform/ui/BitBtn.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/PageControl.h"
#include "tests/workbench/windows/WindowFixture.h"
#include "workbench/DatasetTextFile.h"
#include "workbench/ProgramFolders.h"
#include "workbench/windows/ComputeDialog.h"
#include "workbench/windows/PlotAgainstVCWindow.h"
#include "workbench/windows/PlotAgainstWWindow.h"
#include "workbench/windows/ReportWindow.h"
#include "workbench/windows/ResultsWindow.h"
#include "workbench/windows/TargetingWindow.h"

namespace {

std::string BytesOf(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

constexpr double ExtremeFloats[] = {std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity(),
                                    1e300,
                                    -1e300,
                                    std::numeric_limits<double>::max(),
                                    -std::numeric_limits<double>::max()};

// Every number of the first row of each table (nested ones too) given an extreme: the n-th number
// met gets value n + round of its type's list; with `alone`, only that number gets one, value
// round. The later rows keep theirs, so that the keys of the tables stay unique, as every file
// the program writes has them. n ends as the count of the numbers.
constexpr size_t EveryNumber = size_t(-1);
void MakeExtreme(const std::vector<TPacketColumn>& columns, TPacketRows& rows, int round, size_t& n,
                 size_t alone = EveryNumber) {
    if (rows.empty()) return;
    TPacketRow& row = rows.front();
    for (size_t c = 0; c < columns.size() && c < row.Values.size(); ++c) {
        TPacketValue& value = row.Values[c];
        const size_t turn = alone == EveryNumber ? n + size_t(round) : size_t(round);
        const bool walked = alone == EveryNumber || alone == n;
        if (auto* nested = std::get_if<TPacketRows>(&value)) {
            MakeExtreme(columns[c].Columns, *nested, round, n, alone);
        } else if (std::holds_alternative<double>(value)) {
            if (walked) value = ExtremeFloats[turn % std::size(ExtremeFloats)];
            ++n;
        } else if (std::holds_alternative<int64_t>(value)) {
            const bool narrow = columns[c].TypeWord == DataPacket::TypeInt16;
            const int64_t low = narrow ? INT16_MIN : INT32_MIN;
            const int64_t high = narrow ? INT16_MAX : INT32_MAX;
            if (walked) value = turn % 2 ? low : high;
            ++n;
        }
    }
}

// A cone viewed at two conditions of kind 2, with a temperature point and three wavelengths.
TDatasetText ConeDataset() {
    TDatasetText d;
    d.Name = "Cone";
    d.Kind = 2;
    d.Z0 = 0.25;
    d.Surfaces = {{1, 1, 0.8, 1}, {3, 1, 0.9, 0.5}, {3, 0.5, 0.7, 1}};
    d.Wavelengths = {2, 5, 8};
    d.Tref = 1200;
    d.Tbg = 290;
    d.TempPoints = {{0.1, 0.3, 0.1, 1, 1150}};
    d.Conditions = {{0, 5, 10}, {0.1, 5, 5}};
    d.NRF = 300;
    d.Threshold = 1e-6;
    return d;
}

// Each tab of each tab bar shown in the form, brought to the front in turn, and the form
// painted with each.
void ShowEveryPage(TControl& form) {
    QWidget* widget = form.Widget();
    (void)widget->grab();
    for (QTabBar* bar : widget->findChildren<QTabBar*>()) {
        if (!bar->isVisible()) continue;
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabEnabled(i)) {
                bar->setCurrentIndex(i);
                (void)widget->grab();
            }
    }
}

// The messages the program showed since the last call, each with the step that showed it; its
// questions (replace a file, erase the rows a file replaces) are answered yes and left out.
struct TSteps {
    TMainWindowFixture& F;
    std::vector<std::string> Shown;
    size_t Seen = 0;
    void After(const std::string& step) {
        for (; Seen < F.dialogs.Messages.size(); ++Seen) {
            const TRecordingDialogService::TMessage& m = F.dialogs.Messages[Seen];
            if (m.Type != mtConfirmation)
                Shown.push_back(step + (m.Type == mtError ? " (error): \"" : ": \"") + m.Text +
                                "\"");
        }
        // A file dialog the step did not come to asks nothing of the next.
        F.dialogs.FileAnswers.clear();
    }
};

// A file the program writes: written and read back by the program without a word, or refused
// with the message that names the value.
void SaveAndLoad(TMainWindowFixture& f, TSteps& steps, const std::string& what, TControl* save,
                 TControl* load, const std::string& file) {
    std::filesystem::remove(file);
    f.dialogs.FileAnswers.push_back({file});
    f.Click(save);
    steps.After("saving the " + what);
    if (!std::filesystem::exists(file)) return;
    f.dialogs.FileAnswers.push_back({file});
    f.Click(load);
    steps.After("reading the " + what + " back");
}

bool NamesAnExtreme(const std::string& line) {
    for (const char* value : {"NAN", "INF", "E308", "E+308", "E+0308", "E300", "E+300", "E+0300",
                              "2147483647", "-2147483648", "32767", "-32768"})
        if (line.find(value) != std::string::npos) return true;
    return false;
}

// Whether a message shown is the program's answer to the value. Reading back what the program
// wrote raises nothing, and says only what concerns the value (a point the profile does not
// reach), never that the file cannot be read. Elsewhere an error that reached the application
// (an exception no command caught) names the value, or is the range error of the kind tables
// that a stored run's kind out of range meets; the rest are the program's own refusals, each
// naming what it refuses.
bool Acceptable(const std::string& line) {
    const bool error = line.find(" (error): ") != std::string::npos;
    if (line.starts_with("reading the ") || line.starts_with("opening what was saved"))
        return !error && NamesAnExtreme(line);
    return !error || NamesAnExtreme(line) || line.ends_with("\"Range check error.\"");
}

class ExtremeValuesWalk : public ::testing::Test {
protected:
    // The databases as the program makes them: a dataset loaded from its file, with rows in the
    // tables of every kind of viewing condition, and its run.
    void SetUp() override {
        StartExportUnits();
        TFMainDB& w = f.Start();
        ConnectComputeDialog(w);
        const std::string file = f.dir.File("cone.txt");
        WriteBytes(file, DatasetFileBytes(ConeDataset()));
        f.dialogs.FileAnswers.push_back({file});
        f.Click(w.btnLoadDataset);
        TDatasetDatabase& db = f.Db();
        for (TClientDataSet* table : db.VCDataSets)
            if (table->RecordCount() == 0) {
                table->Append();
                for (int i = 0; i < table->FieldCount(); ++i) table->Fields(i)->SetAsFloat(0.5);
                table->Post();
            }
        const bool computed = WhileShown<TFCompute>(
            &w, [&] { f.Click(w.btnCompute); },
            [&](TFCompute& d) {
                d.cbShowResults->SetChecked(false);
                f.Click(d.btnRun);
                f.Click(d.btnClose);
            });
        ASSERT_TRUE(computed);
        ASSERT_EQ(w.Data().Results.cdsResults.RecordCount(), 1);
        Datasets = w.Data().Folders.DbDir + DatasetDatabaseFile;
        Results = w.Data().Folders.DbDir + ResultsDatabaseFile;
        f.Click(w.btnClose);
        f.Stop();
        DatasetPacket = DecodeDataPacket(BytesOf(Datasets));
        ResultsPacket = DecodeDataPacket(BytesOf(Results));
    }

    // The user's whole path over the databases as their files now are: every message shown is
    // a refusal that names the value.
    void WalkWindows() {
        f.dialogs.Messages.clear();
        TSteps steps{f, {}, 0};
        TFMainDB& w = f.Start();
        ASSERT_FALSE(w.StartRefused());
        ConnectComputeDialog(w);
        ConnectResultsWindow(w);
        ConnectTargetingView(w);
        steps.After("opening");
        ShowEveryPage(w);
        steps.After("showing the pages");

        WhileShown<TFCompute>(
            &w, [&] { f.Click(w.btnCompute); },
            [&](TFCompute& d) {
                d.cbShowResults->SetChecked(false);
                f.Click(d.btnRun);
                f.Click(d.btnClose);
            });
        steps.After("computing");
        w.PageControl1->SetActivePage(w.tsVC);
        WhileShown<TFTargeting>(
            &w, [&] { f.Click(w.btnTargeting); },
            [&](TFTargeting& t) {
                ShowEveryPage(t);
                t.Close();
            });
        steps.After("the targeting view");

        const std::string resultsText = f.dir.File("results.txt");
        const bool browsed = WhileShown<TFResults>(
            &w, [&] { f.Click(w.btnResults); },
            [&](TFResults& b) {
                ShowEveryPage(b);
                for (TCheckBox* box : {b.cbShowVC, b.cbShowEE, b.cbShowRT}) {
                    f.Click(box);
                    (void)b.Widget()->grab();
                    f.Click(box);
                }
                WhileShown<TFReport>(
                    &b, [&] { f.Click(b.btnCreateReport); },
                    [&](TFReport& r) {
                        ShowEveryPage(r);
                        r.Close();
                    });
                WhileShown<TFPlotAgainstW>(
                    &b, [&] { f.Click(b.btnPlotAgainstW); },
                    [&](TFPlotAgainstW& p) {
                        ShowEveryPage(p);
                        p.Close();
                    });
                WhileShown<TFPlotAgainstVC>(
                    &b, [&] { f.Click(b.btnPlotAgainstVC); },
                    [&](TFPlotAgainstVC& p) {
                        ShowEveryPage(p);
                        p.Close();
                    });
                std::filesystem::remove(resultsText);
                f.dialogs.FileAnswers.push_back({resultsText});
                f.Click(b.btnSave);
                b.Close();
            });
        EXPECT_TRUE(browsed);
        steps.After("the results browser");

        SaveAndLoad(f, steps, "dataset file", w.btnSaveDataset, w.btnLoadDataset,
                    f.dir.File("dataset.txt"));
        w.PageControl1->SetActivePage(w.tsCavity);
        SaveAndLoad(f, steps, "generatrix file", w.btnSaveGeneratrix, w.btnLoadGeneratrix,
                    f.dir.File("generatrix.txt"));
        w.PageControl1->SetActivePage(w.tsW);
        SaveAndLoad(f, steps, "wavelength file", w.btnSaveW, w.btnLoadW,
                    f.dir.File("wavelengths.txt"));
        // Each kind of viewing condition on its page.
        for (int kind = 0; kind < 5; ++kind) {
            w.PageControl1->SetActivePage(w.tsVC);
            f.ClickRadio(w.dbrgVC, kind);
            ShowEveryPage(w);
        }
        steps.After("the kinds of viewing condition");

        f.Click(w.btnClose);
        steps.After("closing");
        f.Stop();
        // What the window saved reads back, and opens again without a word.
        for (const std::string& file : {Datasets, Results})
            EXPECT_NO_THROW(DecodeDataPacket(BytesOf(file))) << file;
        f.dialogs.Messages.clear();
        steps.Seen = 0;
        f.Click(f.Start().btnClose);
        steps.After("opening what was saved");
        f.Stop();

        for (const std::string& line : steps.Shown) EXPECT_TRUE(Acceptable(line)) << line;
    }

    TRunOptionsGuard Options{TRunOptions{2, 20261213u}};
    TMainWindowFixture f;
    std::string Datasets, Results;
    TDataPacket DatasetPacket, ResultsPacket;
};

TEST_F(ExtremeValuesWalk, EveryNumberOfBothDatabasesAtOnce) {
    for (int round = 0; round < int(std::size(ExtremeFloats)); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (auto [file, packet] : {std::pair{Datasets, DatasetPacket}, {Results, ResultsPacket}}) {
            size_t n = 0;
            MakeExtreme(packet.Metadata.Columns, packet.Rows, round, n);
            WriteBytes(file, EncodeDataPacket(packet));
        }
        WalkWindows();
    }
}

// Each number of the dataset alone at each extreme, the others as the program wrote them, so
// that a run gets past the checks of the numbers before it; in shares of every n-th number, each
// a ctest entry of its own.
class ExtremeValuesAlone : public ExtremeValuesWalk, public ::testing::WithParamInterface<int> {};
constexpr int AloneShares = 6;

TEST_P(ExtremeValuesAlone, EachNumberOfTheDatasetAlone) {
    // Repeated in one run with every other test (scripts/repeat-tests), only the first share:
    // all of them would take longer than a program may run there.
    if (GetParam() > 0 && std::getenv("KV_SHUFFLED_REPEATS"))
        GTEST_SKIP() << "the other shares run under ctest";
    size_t count = 0;
    TDataPacket probe = DatasetPacket;
    MakeExtreme(probe.Metadata.Columns, probe.Rows, 0, count);
    for (size_t number = size_t(GetParam()); number < count; number += AloneShares)
        for (int round = 0; round < int(std::size(ExtremeFloats)); ++round) {
            SCOPED_TRACE("number " + std::to_string(number) + ", value " + std::to_string(round));
            TDataPacket packet = DatasetPacket;
            size_t n = 0;
            MakeExtreme(packet.Metadata.Columns, packet.Rows, round, n, number);
            WriteBytes(Datasets, EncodeDataPacket(packet));
            WriteBytes(Results, EncodeDataPacket(ResultsPacket));
            WalkWindows();
        }
}

INSTANTIATE_TEST_SUITE_P(, ExtremeValuesAlone, ::testing::Range(0, AloneShares),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Share" + std::to_string(info.param);
                         });

}  // namespace
