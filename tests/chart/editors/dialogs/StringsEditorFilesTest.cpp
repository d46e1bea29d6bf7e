// The text editor's Save and Load read back: a title or label text saved and loaded again
// through the editor's own buttons keeps every character, and a text file other programs write
// with a byte-order mark (UTF-8, UTF-16, UTF-32) loads as its text. The program writes its text
// files in Windows-1252 and reads a file without a mark so: a character the code page lacks is
// refused at saving.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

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

// Opens the editor on `lines` in a window of its own, lets `steps` click through it as a user
// would, and closes it with OK.
template <class Steps>
void UseEditor(TStringList& lines, Steps steps) {
    LoadCoreTexts();
    TForm window{nullptr};
    TModalRunner<TStringsEditor> runner(&window, [&](TStringsEditor& e) {
        steps(e);
        ClickIt(e.Button2);
    });
    ShowStringsEditor(&window, lines, false);
    EXPECT_TRUE(runner.Ran());
}

// What the editor shows after Load... of each file in turn.
std::vector<std::string> LoadedTexts(const std::vector<std::string>& files) {
    TRecordingDialogService dialogs;
    for (const std::string& file : files) dialogs.FileAnswers.push_back({file});
    std::vector<std::string> shown;
    TStringList lines;
    UseEditor(lines, [&](TStringsEditor& e) {
        for (size_t i = 0; i < files.size(); ++i) {
            ClickIt(e.Button4);  // Load..
            shown.push_back(e.Memo1->Lines()->Text());
        }
    });
    return shown;
}

// What the editor shows after Save... of `lines`, emptying it and Load... of the saved file; the
// round trip says nothing to the user.
std::string SavedAndLoadedBack(TStringList& lines) {
    TTempDir dir;
    const std::string saved = dir.File("saved.txt");
    TRecordingDialogService dialogs;
    dialogs.FileAnswers = {{saved}, {saved}};
    std::string loadedBack;
    UseEditor(lines, [&](TStringsEditor& e) {
        ClickIt(e.Button5);  // Save...
        e.Memo1->Lines()->Clear();
        ClickIt(e.Button4);  // Load..
        loadedBack = e.Memo1->Lines()->Text();
    });
    EXPECT_TRUE(dialogs.Messages.empty());
    return loadedBack;
}

// Writes `bytes` as they are into a file of the folder.
std::string WrittenFile(const TTempDir& dir, const char* name, const std::string& bytes) {
    const std::string path = dir.File(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(StringsEditorFiles, SavedTextLoadsBackWithEveryCharacter) {
    TStringList lines;
    // The units of the workbench's own quantities: steradians, micrometres, degrees, per mille.
    lines.SetText("W/(m\u00b2\u00b7sr\u00b7\u00b5m)\n\u00b0C \u00b1 0,5 \u2030\n\u20ac \u2013 x");
    TTempDir dir;
    const std::string saved = dir.File("saved.txt");
    const std::string marked =
        WrittenFile(dir, "marked.txt", "\xEF\xBB\xBF\xCE\xA9 sr\r\n\xC2\xB5m\r\n");
    const std::string plain = WrittenFile(dir, "plain.txt", "\xCE\xA9 sr\n\xC2\xB5m\n");
    TRecordingDialogService dialogs;
    dialogs.FileAnswers = {{saved}, {saved}, {saved}, {saved}, {marked}, {plain}};
    std::string loadedBack, afterRefused, loadedMarked, loadedPlain;
    UseEditor(lines, [&](TStringsEditor& e) {
        ClickIt(e.Button5);  // Save...
        e.Memo1->Lines()->Clear();
        ClickIt(e.Button4);  // Load..
        loadedBack = e.Memo1->Lines()->Text();
        ASSERT_TRUE(dialogs.Messages.empty());
        // Omega and pi are not in the code page: the save over the first file (replacing it is
        // confirmed) is refused and says so.
        e.Memo1->Lines()->SetText("\u03a9 = 4\u03c0 sr");
        ClickIt(e.Button5);
        ClickIt(e.Button4);
        afterRefused = e.Memo1->Lines()->Text();
        ClickIt(e.Button4);
        loadedMarked = e.Memo1->Lines()->Text();
        ClickIt(e.Button4);
        loadedPlain = e.Memo1->Lines()->Text();
    });
    EXPECT_EQ(loadedBack, lines.Text());
    ASSERT_EQ(dialogs.Messages.size(), 2u);
    EXPECT_EQ(dialogs.Messages[0].Type, mtWarning) << dialogs.Messages[0].Text;
    EXPECT_EQ(dialogs.Messages[1].Type, mtError);
    EXPECT_NE(dialogs.Messages[1].Text.find("U+03A9"), std::string::npos)
        << dialogs.Messages[1].Text;
    EXPECT_EQ(afterRefused, lines.Text()) << "the refused save left the file as it was";
    TStringList expected;
    expected.SetText("\u03a9 sr\n\u00b5m");
    EXPECT_EQ(loadedMarked, expected.Text());
    // Without the mark nothing tells UTF-8 from the code page, which the program's own files use.
    expected.SetText("\u00ce\u00a9 sr\n\u00c2\u00b5m");
    EXPECT_EQ(loadedPlain, expected.Text());
}

// A text file in UTF-16 with its byte-order mark (what the system's editors save as "Unicode")
// loads as its text, not as "ÿþ" and a NUL after every letter.
TEST(StringsEditorFiles, AUtf16FileLoadsAsItsText) {
    TTempDir dir;
    // "µm\r\n° C", in both byte orders.
    const std::vector<std::string> shown = LoadedTexts(
        {WrittenFile(dir, "little.txt", std::string("\xFF\xFE\xB5\0m\0\r\0\n\0\xB0\0 \0C\0", 16)),
         WrittenFile(dir, "big.txt", std::string("\xFE\xFF\0\xB5\0m\0\r\0\n\0\xB0\0 \0C", 16))});
    EXPECT_EQ(shown, std::vector<std::string>(2, "\u00b5m\r\n\u00b0 C\r\n"));
}

// Code-page text whose bytes happen to be valid UTF-8 too: a diameter with a no-break space,
// capitals before an ellipsis. Saved through the editor and loaded back it is what was saved, not
// U+0620 "20 mm" and "CAFɅ" as a UTF-8 reading would have it.
TEST(StringsEditorFiles, CodePageTextThatIsValidUtf8LoadsBackAsSaved) {
    TStringList lines;
    lines.SetText("\u00d8\u00a020 mm\nCAF\u00c9\u2026");
    EXPECT_EQ(SavedAndLoadedBack(lines), lines.Text());
}

// A text file in UTF-32 with its byte-order mark loads as its text: the little-endian mark begins
// with the UTF-16 one, and read as UTF-16 every letter would have a NUL before and after it.
TEST(StringsEditorFiles, AUtf32FileLoadsAsItsText) {
    TTempDir dir;
    // "µm\r\n", in both byte orders.
    const std::vector<std::string> shown = LoadedTexts(
        {WrittenFile(dir, "little.txt",
                     std::string("\xFF\xFE\0\0\xB5\0\0\0m\0\0\0\r\0\0\0\n\0\0\0", 20)),
         WrittenFile(dir, "big.txt",
                     std::string("\0\0\xFE\xFF\0\0\0\xB5\0\0\0m\0\0\0\r\0\0\0\n", 20))});
    EXPECT_EQ(shown, std::vector<std::string>(2, "\u00b5m\r\n"));
}

// Text that begins with code-page letters whose bytes are a byte-order mark ("ÿþ", "þÿ", "ï»¿")
// saved through the editor loads back as saved, not as CJK letters or without its first three
// letters, as it would if the load took those bytes for a mark.
TEST(StringsEditorFiles, ATextBeginningLikeAByteOrderMarkLoadsBackAsSaved) {
    using namespace std::string_literals;
    // The last begins like the big-endian UTF-32 mark.
    const std::string texts[] = {"\u00ff\u00fe no, yes", "\u00fe\u00ff twenty",
                                 "\u00ef\u00bb\u00bf 3 \u00b5m", "\0\0\u00fe\u00ff 4"s};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        TStringList lines;
        lines.SetText(text);
        EXPECT_EQ(SavedAndLoadedBack(lines), lines.Text());
    }
}

}  // namespace
