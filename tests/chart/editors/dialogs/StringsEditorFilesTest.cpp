// The text editor's Save and Load read back: a title or label text saved and loaded again
// through the editor's own buttons keeps every character, and a text file as other programs
// write it today (UTF-8 with its byte-order mark) loads as its text.
#include <gtest/gtest.h>

#include <fstream>

#include "chart/editors/dialogs/StringsEditor.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Memo.h"
#include "platform/ui/RecordingDialogService.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/TempDir.h"

namespace {

void ClickIt(TControl* c) { TUserInput().Click(c, QPoint(c->Width() / 2, c->Height() / 2)); }

TEST(StringsEditorFiles, DISABLED_SavedTextLoadsBackWithEveryCharacter) {
    LoadCoreTexts();
    TForm window{nullptr};
    TStringList lines;
    // The units of the workbench's own quantities: steradians, micrometres, degrees.
    lines.SetText("W/(m\u00b2\u00b7sr\u00b7\u00b5m)\n\u03a9 = 4\u03c0 sr\n\u00b0C");
    TTempDir dir;
    const std::string saved = dir.File("saved.txt");
    const std::string other = dir.File("other.txt");
    std::ofstream(other, std::ios::binary) << "\xEF\xBB\xBF\xCE\xA9 sr\r\n\xC2\xB5m\r\n";
    TRecordingDialogService dialogs;
    dialogs.FileAnswers = {{saved}, {saved}, {other}};
    std::string loadedBack, loadedOther;
    TModalRunner<TStringsEditor> runner(&window, [&](TStringsEditor& e) {
        ClickIt(e.Button5);  // Save...
        e.Memo1->Lines()->Clear();
        ClickIt(e.Button4);  // Load..
        loadedBack = e.Memo1->Lines()->Text();
        ClickIt(e.Button4);
        loadedOther = e.Memo1->Lines()->Text();
        ClickIt(e.Button2);
    });
    ShowStringsEditor(&window, lines, false);
    EXPECT_EQ(loadedBack, lines.Text());
    TStringList expected;
    expected.SetText("\u03a9 sr\n\u00b5m");
    EXPECT_EQ(loadedOther, expected.Text());
}

}  // namespace
