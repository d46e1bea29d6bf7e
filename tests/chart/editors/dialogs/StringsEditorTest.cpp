// The text editor: OK replaces the lines unless read-only, Cancel and Esc leave them; copy, load
// and save.
#include <gtest/gtest.h>

#include <fstream>

#include "chart/editors/dialogs/StringsEditor.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Memo.h"
#include "platform/ui/RecordingDialogService.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/TempDir.h"

namespace {

// Each test starts from the lines "one" and "two", with the core texts loaded before any editor
// opens.
struct StringsEditorTest : ::testing::Test {
    TForm window{nullptr};
    TStringList lines;

    StringsEditorTest() {
        LoadCoreTexts();
        lines.SetText("one\ntwo");
    }
    static void Click(TControl* c) {
        TUserInput().Click(c, QPoint(c->Width() / 2, c->Height() / 2));
    }
    // Opens the modal editor on `lines`, runs `act` inside it, and returns what ShowStringsEditor
    // returned: true after OK, false after Cancel or Esc, as the cases below expect.
    bool Run(bool readOnly, std::function<void(TStringsEditor&)> act) {
        TModalRunner<TStringsEditor> runner(&window, std::move(act));
        const bool ok = ShowStringsEditor(&window, lines, readOnly);
        EXPECT_TRUE(runner.Ran());
        return ok;
    }
};

TEST_F(StringsEditorTest, OkCancelEscAndReadOnly) {
    struct Case {
        const char* what;
        bool readOnly;
        std::function<void(TStringsEditor&)> close;
        bool result;
        const char* after;
    };
    // Every case adds "three" before closing; read-only OK still returns true but leaves the lines
    // as they were.
    const Case cases[] = {
        {"OK keeps the edit", false, [](TStringsEditor& e) { Click(e.Button1); }, true,
         "one,two,three"},
        {"Cancel leaves the lines", false, [](TStringsEditor& e) { Click(e.Button2); }, false,
         "one,two"},
        {"Esc cancels", false, [](TStringsEditor& e) { TUserInput::Key(e.Memo1, Qt::Key_Escape); },
         false, "one,two"},
        {"read-only OK leaves the lines", true, [](TStringsEditor& e) { Click(e.Button1); }, true,
         "one,two"},
    };
    for (const Case& c : cases) {
        // Resets the lines, because the OK case changes them for the next case.
        lines.SetText("one\ntwo");
        const bool ok = Run(c.readOnly, [&](TStringsEditor& e) {
            EXPECT_EQ(e.Caption(), "Text Editor");
            EXPECT_EQ(e.Memo1->ReadOnly(), c.readOnly);
            EXPECT_EQ(e.Memo1->Lines()->CommaText(), "one,two");
            e.Memo1->Lines()->Add("three");
            c.close(e);
        });
        EXPECT_EQ(ok, c.result) << c.what;
        EXPECT_EQ(lines.CommaText(), c.after) << c.what;
    }
}

// The user opens the editor and types at once: the keys go to the text, Enter breaks the line
// there (Cancel is the default button, and must not take it), and OK keeps what was typed.
TEST_F(StringsEditorTest, TheFirstKeysTypedGoIntoTheText) {
    lines.SetText("one\ntwo");
    const bool ok = Run(false, [](TStringsEditor& e) {
        ASSERT_TRUE(TUserInput::Activate(&e));
        EXPECT_TRUE(TUserInput::FocusIn(e.Memo1));
        // Ctrl+End puts the caret at the end of the text, so that Enter starts a new line after
        // "two".
        TUserInput::Key(&e, Qt::Key_End, {}, Qt::ControlModifier);
        // Enter goes to the form, not the memo, so the test sees that the memo takes it and the
        // default Cancel button does not.
        TUserInput::Enter(&e);
        TUserInput::Keys(&e, "three");
        EXPECT_EQ(e.Memo1->Lines()->CommaText(), "one,two,three");
        Click(e.Button1);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(lines.CommaText(), "one,two,three");
}

TEST_F(StringsEditorTest, CopyTakesTheSelectionOrEverything) {
    Run(false, [](TStringsEditor& e) {
        Click(e.Button3);
        // With nothing selected, Copy takes all the text, each line ending in CRLF, the last one
        // too.
        EXPECT_EQ(Clipboard()->AsText(), "one\r\ntwo\r\n");
        e.Memo1->Select(1, 5);
        // With a selection, Copy takes only the selection, its line break again as CRLF.
        Click(e.Button3);
        EXPECT_EQ(Clipboard()->AsText(), "ne\r\ntw");
        Click(e.Button2);
    });
}

TEST_F(StringsEditorTest, LoadAndSaveThroughTheFileDialogs) {
    TTempDir dir;
    const std::string in = dir.File("in.txt");
    const std::string out = dir.File("out.txt");
    std::ofstream(in) << "alpha\nbeta\n";
    TRecordingDialogService dialogs;
    // The queued answers are used in order: the first by Load's open dialog, the second by Save's.
    dialogs.FileAnswers.push_back({in});
    dialogs.FileAnswers.push_back({out});
    Run(false, [](TStringsEditor& e) {
        Click(e.Button4);
        EXPECT_EQ(e.Memo1->Lines()->CommaText(), "alpha,beta");
        Click(e.Button5);
        Click(e.Button2);
    });
    ASSERT_EQ(dialogs.FileRequests.size(), 2u);
    EXPECT_EQ(dialogs.FileRequests[0].Title, "Select text file");
    EXPECT_EQ(dialogs.FileRequests[0].Filter, "Text File|*.txt");
    EXPECT_TRUE(dialogs.FileRequests[1].Save);
    EXPECT_EQ(dialogs.FileRequests[1].Title, "Save as text file");
    TStringList saved;
    saved.LoadFromFile(out);
    EXPECT_EQ(saved.CommaText(), "alpha,beta");
    // The editor closed with Cancel, so the loaded text never reached `lines`, though the saved
    // file holds it.
    EXPECT_EQ(lines.CommaText(), "one,two");  // cancelled
}

TEST_F(StringsEditorTest, SingleTextKeepsItsLineBreaks) {
    std::string text = "first\r\nsecond";
    TModalRunner<TStringsEditor> runner(&window, [](TStringsEditor& e) {
        EXPECT_EQ(e.Memo1->Lines()->CommaText(), "first,second");
        e.Memo1->Lines()->Add("third");
        Click(e.Button1);
    });
    // The single text is split into lines for the memo and joined back with CRLF between lines and
    // no CRLF at the end.
    EXPECT_TRUE(ShowStringsEditorForText(&window, text, false));
    EXPECT_EQ(text, "first\r\nsecond\r\nthird");
}

// A no-break space (a code-page character: "1 000 m", "20 °C") stays one when the user types
// elsewhere in the text.
TEST_F(StringsEditorTest, TypingKeepsTheNoBreakSpacesOfTheText) {
    lines.SetText("1\u00a0000 m\n20\u00a0\u00b0C");
    const bool ok = Run(false, [](TStringsEditor& e) {
        // The click lands on the first line, eight pixels down, before Ctrl+End moves the caret to
        // the end, where "x" is typed.
        TUserInput().Click(e.Memo1, QPoint(e.Memo1->Width() / 2, 8));
        TUserInput::Key(e.Memo1, Qt::Key_End, {}, Qt::ControlModifier);
        TUserInput::Keys(e.Memo1, "x");
        Click(e.Button1);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(lines.Text(), "1\u00a0000 m\r\n20\u00a0\u00b0Cx\r\n");
}

}  // namespace
