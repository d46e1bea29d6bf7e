/*
 * Exercises the dialog layer: the message helpers and the service they report to, the parsing of
 * filter strings and default extensions, and the open, save and colour components. Most tests
 * install a TRecordingDialogService, which replaces the current service for its lifetime and
 * records each request. It answers from its Answers, FileAnswers and ColorAnswers queues. With a
 * queue empty, a question gets its first button and a file dialog counts as cancelled. Two tests
 * set the service to null to get the toolkit's real dialogs. They queue a zero-delay timer that
 * acts inside the modal loop, then put the former service back.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ui/ColorDialog.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FileFilter.h"
#include "platform/ui/RecordingDialogService.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/OffscreenApplication.h"
#include "tests/support/TempDir.h"

namespace {

TEST(MessageService, RecordsTextsCaptionsAndAnswers) {
    TRecordingDialogService dialogs;
    dialogs.Answers = {mrNo, mrYes, mrCancel};
    // A message with OK alone cannot be answered No: the answers wait for the questions.
    ShowMessage("Line one\rLine two");
    EXPECT_FALSE(ConfirmYesNo("Delete?"));
    EXPECT_TRUE(ConfirmYesNo("Delete?"));
    // mrNo and mrYes went to the two ConfirmYesNo calls, so mrCancel is left for this one.
    EXPECT_EQ(ConfirmYesNoCancel("Save changes?"), mrCancel);
    EXPECT_EQ(ConfirmYesNoCancel("Save changes?"), mrYes);  // no answer queued: first button

    // One record per call, ShowMessage included, though it consumed no answer.
    ASSERT_EQ(dialogs.Messages.size(), 5u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Line one\rLine two");
    EXPECT_EQ(dialogs.Messages[0].Caption, TestAppTitle);
    EXPECT_EQ(dialogs.Messages[0].Type, mtInformation);
    EXPECT_EQ(dialogs.Messages[1].Buttons, (TMsgDlgButtons{mbYes, mbNo}));
    EXPECT_EQ(dialogs.Messages[3].Buttons, (TMsgDlgButtons{mbYes, mbNo, mbCancel}));
}

TEST(MessageService, ReplacedServiceIsRestored) {
    // The recorder installs itself when built and puts back the service it replaced when
    // destroyed, which the scope below checks.
    TDialogService* before = &DialogService();
    {
        TRecordingDialogService dialogs;
        EXPECT_EQ(&DialogService(), &dialogs);
    }
    EXPECT_EQ(&DialogService(), before);
}

TEST(FileFilter, SplitsDescriptionsAndPatterns) {
    using V = std::vector<TFileFilterItem>;
    // Descriptions and pattern lists alternate between '|' separators, and a pattern list splits
    // on ';'. An empty string gives no items, and a lone description gives an item with no
    // patterns.
    const struct {
        const char* filter;
        V items;
    } cases[] = {
        {"", V{}},
        {"Text files (*.txt)|*.txt|All files (*.*)|*.*",
         V{{"Text files (*.txt)", {"*.txt"}}, {"All files (*.*)", {"*.*"}}}},
        {"Data|*.dat;*.bin", V{{"Data", {"*.dat", "*.bin"}}}},
        {"Lonely", V{{"Lonely", {}}}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseFileFilter(c.filter), c.items) << c.filter;
}

TEST(FileFilter, DefaultExtensionIsAppendedOnlyWhenMissing) {
    // The extension goes on only when the last path component has no dot, so the dot in "/data.v2"
    // does not count. A leading dot in the extension is not doubled, and an empty name or
    // extension leaves the name as it is.
    const struct {
        const char* name;
        const char* ext;
        const char* result;
    } cases[] = {
        {"/data/cavity", "txt", "/data/cavity.txt"},
        {"/data/cavity.dat", "txt", "/data/cavity.dat"},
        {"/data.v2/cavity", "txt", "/data.v2/cavity.txt"},
        {"cavity", ".txt", "cavity.txt"},
        {"cavity", "", "cavity"},
        {"", "txt", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ApplyDefaultExt(c.name, c.ext), c.result) << c.name;
}

TEST(FileDialogs, RequestCarriesTheSettingsAndTheAnswerComesBack) {
    TTempDir dir;
    TRecordingDialogService dialogs;
    // The answer carries the file and the filter picked, counted from 1, so 2 is "All".
    dialogs.FileAnswers = {{dir.File("wave"), 2}};
    TOpenDialog dialog(nullptr);
    dialog.SetTitle("Open wavelengths");
    dialog.SetFilter("Text|*.txt|All|*.*");
    dialog.SetDefaultExt("txt");
    dialog.SetInitialDir("/data/Wavelengths");
    dialog.SetFileName("w1.txt");
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), dir.File("wave"));
    EXPECT_EQ(dialog.FilterIndex(), 2);
    const TFileDialogRequest& asked = dialogs.FileRequests.at(0);
    EXPECT_FALSE(asked.Save);
    EXPECT_EQ(asked.Title, "Open wavelengths");
    EXPECT_EQ(asked.Filter, "Text|*.txt|All|*.*");
    // With no index set the request asks for the first filter.
    EXPECT_EQ(asked.FilterIndex, 1);
    EXPECT_EQ(asked.InitialDir, "/data/Wavelengths");
    EXPECT_EQ(asked.FileName, "w1.txt");

    // Cancelled: false, and nothing changes.
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), dir.File("wave"));
    // The helpers report a cancel as an empty path.
    EXPECT_EQ(SaveTextFile("Save", "Text|*.txt", "/tmp", "x"), "");
}

// An open dialog hands back the file chosen, with or without an extension; the default extension
// only completes a typed name that is no file. A save dialog puts it on every name without one.
TEST(FileDialogs, TheOpenDialogGivesTheFileChosen) {
    const struct {
        bool save;
        std::vector<const char*> files;  // present in the folder
        const char* chosen;
        const char* result;
    } cases[] = {
        {false, {"profile"}, "profile", "profile"},
        {false, {"profile", "profile.txt"}, "profile", "profile"},
        {false, {"profile.txt"}, "profile", "profile.txt"},
        {false, {}, "profile", "profile"},
        {false, {"profile.dat", "profile.dat.txt"}, "profile.dat", "profile.dat"},
        {true, {"profile"}, "profile", "profile.txt"},
        {true, {}, "profile", "profile.txt"},
    };
    // A fresh folder per case keeps one case's files from deciding another. In the third case only
    // profile.txt exists, so the chosen "profile" is no file and gets ".txt". In the fifth,
    // profile.dat exists and is returned as chosen.
    for (const auto& c : cases) {
        TTempDir dir;
        for (const char* file : c.files) std::ofstream(dir.File(file)) << "0 1";
        TRecordingDialogService dialogs;
        dialogs.FileAnswers = {{dir.File(c.chosen)}};
        const std::string got = c.save ? SaveTextFile("Save", "Text|*.txt|All|*.*", "", "")
                                       : OpenTextFile("Open", "Text|*.txt|All|*.*", "", "");
        EXPECT_EQ(got, dir.File(c.result)) << c.save << " " << c.files.size() << " " << c.chosen;
    }
}

TEST(FileDialogs, OverwritePromptAsksAgainUntilYes) {
    TTempDir dir;
    std::string existing = dir.File("existing.txt");
    std::ofstream(existing) << "old";
    TRecordingDialogService dialogs;
    // The same existing file is picked twice: mrNo to the first overwrite question opens the
    // dialog again, and mrYes accepts the second pick.
    dialogs.FileAnswers = {{existing}, {existing}};
    dialogs.Answers = {mrNo, mrYes};
    EXPECT_EQ(SaveTextFile("Save report", "Text|*.txt", "", "report"), existing);
    EXPECT_EQ(dialogs.FileRequests.size(), 2u);
    ASSERT_EQ(dialogs.Messages.size(), 2u);
    // The two lines of the question are joined by '\r', as in ShowMessage.
    EXPECT_EQ(dialogs.Messages[0].Text, existing + " already exists.\rDo you want to replace it?");
    EXPECT_TRUE(dialogs.FileRequests[0].Save);

    // A new file is not asked about.
    dialogs.FileAnswers = {{dir.File("new")}};
    // "new" gets ".txt", and as new.txt does not exist no question is added.
    EXPECT_EQ(SaveTextFile("Save", "Text|*.txt", "", ""), dir.File("new.txt"));
    EXPECT_EQ(dialogs.Messages.size(), 2u);
}

// The toolkit's file dialog lists each filter by its description as the program gives it (here
// naming its patterns already, as the program's filters do), and hands back the one chosen.
TEST(FileDialogs, TheToolkitDialogShowsEachFilterOnce) {
    TTempDir dir;
    TFileDialogRequest request;
    request.Save = true;
    request.Filter = "PDF files (*.pdf)|*.pdf|Text Files (*.txt)|*.txt;*.text";
    request.InitialDir = dir.Path().string();
    request.FileName = (dir.Path() / "report.txt").string();
    QStringList shown;
    // The timer keeps firing until the modal dialog is active and only then stops, so it may run
    // several times before ExecuteFileDialog shows the dialog.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        timer.stop();
        // Rejecting when the dialog cannot be activated ends the modal loop, so the test fails on
        // its checks instead of waiting.
        if (!TUserInput::Activate(dialog)) return dialog->reject();
        // The type list is found by its object name; if absent, nothing is recorded or chosen and
        // the checks below fail.
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        if (types) {
            for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
            // The user opens the list of types and takes the second.
            TUserInput().Click(types, QPoint(types->width() / 2, types->height() / 2));
            TUserInput::Key(types, Qt::Key_Down);
            TUserInput::Key(types, Qt::Key_Return, QStringLiteral("\r"));
        }
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QAbstractButton* save = nullptr;
        // The accept button is picked by its role, so its label does not matter.
        if (buttons)
            for (QAbstractButton* b : buttons->buttons())
                if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole) save = b;
        if (!save) return dialog->reject();
        TUserInput().Click(save, QPoint(save->width() / 2, save->height() / 2));
    });
    timer.start(0);
    TDialogService* former = SetDialogService(nullptr);  // the toolkit's dialogs
    const bool chosen = DialogService().ExecuteFileDialog(request);
    SetDialogService(former);
    ASSERT_TRUE(chosen);
    // Each description appears once, as given, with no second copy of its patterns added.
    EXPECT_EQ(shown, (QStringList{"PDF files (*.pdf)", "Text Files (*.txt)"}));
    // Counted from 1: the second type gives 2.
    EXPECT_EQ(request.FilterIndex, 2);
}

TEST(ColorDialogs, OkSetsTheColourAndCancelKeepsIt) {
    TRecordingDialogService dialogs;
    // clNone in the queue stands for a cancelled dialog, after which the colour set before stays.
    dialogs.ColorAnswers = {clMoneyGreen, clNone};
    TColorDialog dialog(nullptr);
    dialog.SetColor(clRed);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), clMoneyGreen);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), clMoneyGreen);
}

// The colour dialog on screen, as a component: the user adds red to the custom colours, then
// cancels. The next dialog shows the custom colours as they were: a cancelled dialog keeps none of
// its changes, also in the list the component keeps and hands the dialog itself.
TEST(ColorDialogs, ACancelledDialogLeavesTheCustomColoursOfTheNext) {
    // The component's list and the toolkit's custom colours both start white. The first custom
    // colour read by the second dialog is then white unless the first dialog's red survived.
    TColorDialog::CustomColors().clear();
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, QColor(Qt::white));
    QWidget window;
    window.setGeometry(50, 50, 200, 100);
    ASSERT_TRUE(TUserInput::Activate(&window));
    QColor firstCustom;
    const auto inDialog = [&](bool addRed) {
        // addRed is captured by value because inDialog returns before the timer fires inside
        // Execute's modal loop.
        QTimer::singleShot(0, [&, addRed] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            // Each dialog overwrites this, so the value checked at the end is what the second
            // dialog showed.
            firstCustom = QColorDialog::customColor(0);
            if (addRed) {
                dialog->setCurrentColor(QColor(Qt::red));
                for (auto* b : dialog->findChildren<QPushButton*>())
                    if (b->text().contains("Custom")) TUserInput().Click(b, b->rect().center());
            }
            // Escape cancels the dialog, which must discard the custom colour just added.
            TUserInput::Key(dialog, Qt::Key_Escape);
        });
    };
    TDialogService* former = SetDialogService(nullptr);  // the toolkit's dialogs
    TColorDialog dialog(nullptr);
    dialog.SetColor(clBlue);
    inDialog(true);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), clBlue);
    inDialog(false);
    // Only the custom colour this dialog shows matters, so its result is not checked.
    dialog.Execute();
    SetDialogService(former);
    EXPECT_EQ(firstCustom, QColor(Qt::white)) << "the cancelled dialog's custom colour shows";
}

}  // namespace
