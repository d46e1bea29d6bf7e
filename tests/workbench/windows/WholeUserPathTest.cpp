// The user's whole path through the program's own window connections, with clicks and keys: a
// dataset loaded from its text file, computed, the run in the results browser, its report, its
// plot against wavelength, the chart editor on that plot, and the plot's chart exported as a
// picture and as data through the editor's Export tab.
#include <gtest/gtest.h>

#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "chart/editors/shell/ChartEditForm.h"
#include "chart/editors/shell/ChartEditor.h"
#include "chart/editors/shell/EditorHostedPages.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/export/ChartPictureExport.h"
#include "chart/export/ExportDialog.h"
#include "chart/export/ExportEditorPages.h"
#include "chart/foundation/LibraryTexts.h"
#include "engine/ConditionTrace.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/ui/BitBtn.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/StatusBar.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/workbench/windows/WindowFixture.h"
#include "workbench/DatasetTextFile.h"
#include "workbench/Report.h"
#include "workbench/ResultsDatabase.h"
#include "workbench/StoredRun.h"
#include "workbench/windows/ComputeDialog.h"
#include "workbench/windows/PlotAgainstWWindow.h"
#include "workbench/windows/ReportWindow.h"
#include "workbench/windows/ResultsWindow.h"

namespace {

// Reads the whole file as raw bytes; a missing or unreadable file gives an empty string, which the
// size assertions later catch.
std::string FileBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds a signed 32-bit value from four bytes, least significant first. For example, bytes 20 03
// 00 00 give 0x320 = 800. The caller must ensure that at + 4 <= bytes.size().
int32_t LittleEndian32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
    return int32_t(v);
}

// Every number in a text export, in order.
std::vector<double> NumbersIn(const std::string& text) {
    // Splits the text on whitespace, so tab-delimited columns become separate tokens.
    std::vector<double> numbers;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        char* end = nullptr;
        const double v = std::strtod(token.c_str(), &end);
        // A token counts only if strtod consumes all of it. "2.5" is kept, while "x=2" (nothing
        // parsed) and "2," (trailing comma) are dropped.
        if (end != token.c_str() && *end == '\0') numbers.push_back(v);
    }
    return numbers;
}

// The tolerance is absolute (1e-6) for values up to 1 in size and relative above that. For value
// 1200 it is 0.0012, so exported text rounded to six significant digits still matches.
bool HasNumberNear(const std::vector<double>& numbers, double value) {
    for (double n : numbers)
        if (std::abs(n - value) <= 1e-6 * std::max(1.0, std::abs(value))) return true;
    return false;
}

// A cone viewed from the axis at two conditions, three wavelengths and 300 rays per condition.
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
    d.Comments = {"whole path"};
    return d;
}

TEST(WholeUserPath, FromADatasetFileToTheExportedPlot) {
    TRunOptionsGuard options{TRunOptions{2, 20261211u}};
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    // Must run before the chart editor opens, or its Export tab would have no hosted export page
    // to find.
    StartExportUnits();
    ConnectComputeDialog(w);
    ConnectResultsWindow(w);
    f.dialogs.Messages.clear();  // the new, empty database's notice

    // The dataset, loaded from its text file.
    const std::string datasetFile = f.dir.File("cone.txt");
    {
        std::ofstream out(datasetFile, std::ios::binary);
        out << DatasetFileBytes(ConeDataset());
    }
    // The recording dialog service answers the coming open-file dialog from this queue, so the
    // answer is pushed before the click that asks for it.
    f.dialogs.FileAnswers.push_back({datasetFile});
    f.Click(w.btnLoadDataset);
    // An empty message list means the loader raised no complaint about the file just written.
    ASSERT_EQ(f.Messages(), std::vector<std::string>{});
    ASSERT_EQ(f.Db().cdsMain.RecordCount(), 1);
    ASSERT_EQ(f.Db().cdsMainDatasetName->AsString(), "Cone");

    // Kept as a reference so that the stored run can still be checked after every window has
    // closed.
    TResultsDatabase& results = w.Data().Results;
    const std::string pictureFile = f.dir.File("plot.bmp");
    const std::string dataFile = f.dir.File("plot.txt");
    std::vector<std::pair<double, double>> plotted;
    int pictureWidth = 0, pictureHeight = 0;
    // The callbacks set these flags and the checks come after the windows close. An ASSERT inside
    // a lambda only returns from that lambda, so a failed step shows up here as a flag left false.
    bool browsed = false, reported = false, plottedShown = false, edited = false;

    // Compute → Run; the completed run opens the results browser (modal, inside the run), and
    // everything after happens there.
    const bool computed = WhileShown<TFCompute>(
        &w, [&] { f.Click(w.btnCompute); },
        [&](TFCompute& d) {
            EXPECT_EQ(d.StatusBar1->Panels()->Items(0)->Text(), "Dataset Name: Cone");
            // A nested WhileShown. The results browser is found among the main window's
            // components, not the compute dialog's.
            browsed = WhileShown<TFResults>(
                &w, [&] { f.Click(d.btnRun); },
                [&](TFResults& b) {
                    EXPECT_EQ(b.sbResults->SimpleText(), "Record 1 of 1");
                    EXPECT_EQ(b.sbSEERT->SimpleText(), "Record 1 of 8");  // 4 wavelengths x 2
                    EXPECT_EQ(results.cdsResults.FieldByName("DatasetName")->AsString(), "Cone");

                    // The expected report is built directly from the stored run, independent of
                    // the window, so the memo's lines can be compared with it one for one.
                    const std::vector<std::string> report =
                        BuildReport(ReadStoredRun(results), "KAVRI320").Lines;
                    reported = WhileShown<TFReport>(
                        &b, [&] { f.Click(b.btnCreateReport); },
                        [&](TFReport& r) {
                            std::vector<std::string> shown;
                            for (int i = 0; i < r.Memo1->Lines()->Count(); ++i)
                                shown.push_back(r.Memo1->Lines()->Get(i));
                            EXPECT_EQ(shown, report);
                            // Asserted before indexing so that a short report fails cleanly
                            // instead of reading out of range.
                            ASSERT_GT(shown.size(), 2u);
                            EXPECT_EQ(shown[2], "Dataset name: Cone");
                            f.Click(r.btnClose);
                        });

                    plottedShown = WhileShown<TFPlotAgainstW>(
                        &b, [&] { f.Click(b.btnPlotAgainstW); },
                        [&](TFPlotAgainstW& p) {
                            // Condition 1 at the three wavelengths, from the stored results.
                            std::vector<std::pair<double, double>> stored;
                            TClientDataSet& seert = results.cdsSEERT;
                            // Rows whose Wavelength is not positive are skipped, leaving only
                            // condition 1's rows at the dataset's wavelengths 2, 5 and 8.
                            for (seert.First(); !seert.Eof(); seert.Next())
                                if (seert.FieldByName("ivc")->AsInteger() == 1 &&
                                    seert.FieldByName("Wavelength")->AsFloat() > 0)
                                    stored.emplace_back(seert.FieldByName("Wavelength")->AsFloat(),
                                                        seert.FieldByName("EEiso")->AsFloat());
                            ASSERT_EQ(stored.size(), 3u);
                            ASSERT_EQ(p.Isothermal->Count(), 3);
                            for (int i = 0; i < 3; ++i) {
                                const double x = p.Isothermal->XValues()[i];
                                const double y = p.Isothermal->YValues()[i];
                                // X is compared exactly because the wavelength is copied from the
                                // stored row. Y gets a tolerance.
                                EXPECT_EQ(x, stored[size_t(i)].first);
                                EXPECT_NEAR(y, stored[size_t(i)].second, 1e-6);
                                plotted.emplace_back(x, y);
                            }
                            for (int i = 0; i < p.Nonisothermal->Count(); ++i)
                                plotted.emplace_back(p.Nonisothermal->XValues()[i],
                                                     p.Nonisothermal->YValues()[i]);

                            // A double-click on the plot: the editor on its chart; its Export
                            // tab saves a bitmap at the chart's size, then the points as
                            // tab-delimited text; the editor is closed.
                            p.ce->OnShow = [&](TObject* sender) {
                                // The editor form exists only once this handler fires, so its own
                                // OnShow is replaced here. The real work then happens when the
                                // form itself is shown.
                                auto* form = static_cast<TChartEditForm*>(sender);
                                form->OnShow = [&, form](TObject*) {
                                    // Deferred by a zero-delay timer, so it runs from the event
                                    // loop after showing returns, inside the editor's modal loop.
                                    // The click on BClose then ends that loop.
                                    QTimer::singleShot(0, [&, form] {
                                        // True only if the editor was opened on the plot's own
                                        // chart, not some other chart.
                                        edited = form->Chart() == p.chEE;
                                        form->MainPage->SetActivePage(form->TabExport);
                                        // The page-change handler is run after the page is set,
                                        // before the hosted export page is looked up.
                                        form->MainPageChange();
                                        auto* exporter = dynamic_cast<TTeeExportForm*>(
                                            HostedPageOf(*form->TabExport));
                                        if (exporter) {
                                            // The workbench offers no native export.
                                            EXPECT_FALSE(exporter->TabNative->TabVisible());
                                            exporter->LBFormat->SetItemIndex(
                                                exporter->LBFormat->Items()->IndexOf("as Bitmap"));
                                            f.dialogs.FileAnswers.push_back({pictureFile});
                                            f.Click(exporter->BSave);
                                            // The chart's size is read right after the save so
                                            // that it can be compared with the bitmap header's
                                            // width and height.
                                            pictureWidth = p.chEE->Width();
                                            pictureHeight = p.chEE->Height();
                                            exporter->PageControl1->SetActivePage(
                                                exporter->TabData);
                                            // Refreshes the export buttons for the Data tab before
                                            // Save is clicked a second time.
                                            exporter->EnableButtons();
                                            // A second queued answer serves the second save
                                            // dialog, so the picture and data files are each
                                            // answered in turn.
                                            f.dialogs.FileAnswers.push_back({dataFile, 2});
                                            f.Click(exporter->BSave);
                                        } else {
                                            ADD_FAILURE() << "no export page";
                                        }
                                        f.Click(form->BClose);
                                    });
                                };
                            };
                            // The double-click at the chart's centre is what opens the editor
                            // whose OnShow hooks were set above. It returns only after the editor
                            // closes.
                            TUserInput().DoubleClick(
                                p.chEE, QPoint(p.chEE->Width() / 2, p.chEE->Height() / 2));
                            // The plot window is still open after the editor has closed.
                            EXPECT_TRUE(p.Visible());
                            f.Click(p.btnClose);
                        });
                    f.Click(b.btnClose);
                });
        });
    // False means the compute dialog was never found visible, so none of the nested steps ran.
    EXPECT_TRUE(computed);
    // The dialog closed itself after showing the results, and went.
    for (int i = 0; i < w.ComponentCount(); ++i)
        EXPECT_EQ(dynamic_cast<TFCompute*>(w.Components(i)), nullptr);
    EXPECT_TRUE(browsed);
    EXPECT_TRUE(reported);
    EXPECT_TRUE(plottedShown);
    EXPECT_TRUE(edited);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{});
    // One record here means the run was stored exactly once.
    EXPECT_EQ(results.cdsResults.RecordCount(), 1);

    // The picture read back: a bitmap of the chart's size.
    const std::string bmp = FileBytes(pictureFile);
    // 54 bytes is the BMP file header (14) plus the info header (40), which is what offsets 18 and
    // 22 read from.
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_GT(pictureWidth, 0);
    EXPECT_EQ(LittleEndian32(bmp, 18), pictureWidth);
    // The BMP height is negative for a top-down bitmap, so only its magnitude is compared.
    EXPECT_EQ(std::abs(LittleEndian32(bmp, 22)), pictureHeight);

    // The data: every plotted point's values are in the text.
    const std::string text = FileBytes(dataFile);
    // At least one tab shows that the data export is tab-delimited text.
    EXPECT_NE(text.find('\t'), std::string::npos) << text;
    const std::vector<double> numbers = NumbersIn(text);
    // Six points: three isothermal and, by this count, three non-isothermal, all collected inside
    // the plot window.
    ASSERT_EQ(plotted.size(), 6u);
    for (const auto& [x, y] : plotted) {
        EXPECT_TRUE(HasNumberNear(numbers, x)) << x << "\n" << text;
        EXPECT_TRUE(HasNumberNear(numbers, y)) << y << "\n" << text;
    }
}

}  // namespace
