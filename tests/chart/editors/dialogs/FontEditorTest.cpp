// The chart font editor: loading changes nothing, each control writes the font, the dialog's
// Cancel puts the font back byte for byte, the embedded page has no buttons.
#include <gtest/gtest.h>

#include "chart/editors/dialogs/BackImageEditor.h"
#include "chart/editors/dialogs/FontEditor.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/classes/ObjectText.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/RecordingDialogService.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// The face the font-list hook adds, so the name combo has a known entry to pick and the font can
// be checked for it afterwards.
constexpr const char* OwnFont = "Kavri Own Face";

struct FontEditorTest : ::testing::Test {
    // Queued answers in ColorAnswers and FontAnswers are what the color and platform font dialogs
    // give back when the editor opens them.
    TRecordingDialogService dialogs;
    TForm window{nullptr};
    TChart* chart = nullptr;

    FontEditorTest() {
        // Adds OwnFont to every font list the editor fills; the destructor clears the hook so the
        // added face does not reach other tests.
        FontListHook = [](TStrings& names) { names.Add(OwnFont); };
        window.SetBounds(0, 0, 400, 300);
        chart = new TChart(&window);
        chart->SetParent(&window);
        // A face that is not in the list, so loading leaves the name combo unselected (index -1),
        // while size 9 is what the size edit must show.
        Font().SetName("No Such Face Installed");
        Font().SetSize(9);
    }
    ~FontEditorTest() override { FontListHook = nullptr; }
    TTeeFont& Font() { return *chart->Title()->Font(); }
    // Streams the whole chart rather than the font alone, so a comparison of two results catches a
    // change made anywhere, not just in the title font.
    std::string Bytes() {
        TMemoryStream s;
        WriteComponentToStream(s, chart);
        return std::string(s.Memory(), size_t(s.Size()));
    }
    // Six pixels in from the left, where a check box has its box, at half height.
    static void Click(TControl* c) { TUserInput().Click(c, QPoint(6, c->Height() / 2)); }
    // The editor embedded in a page of a page control on the shown window, as a page that
    // edits a font hosts it.
    TTeeFontEditor* EmbedInPage() {
        auto* pages = new TPageControl(&window);
        pages->SetParent(&window);
        pages->SetBounds(0, 0, 380, 280);
        auto* sheet = new TTabSheet(&window);
        sheet->SetPageControl(pages);
        window.Show();
        return EmbedFontEditor(sheet);
    }
    // Every change the editor offers, each with the font it then has.
    void ChangeEverything(TTeeFontEditor& e) {
        e.CBName->SetItemIndex(e.CBName->Items()->IndexOf(OwnFont));
        // The change handler is run by hand after the index is set, so the name reaches the font
        // through the same handler a pick runs.
        e.CBName->OnChange(e.CBName);
        EXPECT_EQ(Font().Name(), OwnFont);
        e.ESize->SetText("14");
        EXPECT_EQ(Font().Size(), 14);
        Click(e.CBBold);
        Click(e.CBStrike);
        EXPECT_EQ(Font().Style(), TFontStyles({fsBold, fsStrikeOut}));
        Click(e.CBBold);
        EXPECT_EQ(Font().Style(), TFontStyles({fsStrikeOut}));
        // Queued before the click so the color dialog the button opens answers teal.
        dialogs.ColorAnswers.push_back(clTeal);
        Click(e.BColor);
        EXPECT_EQ(Font().Color(), clTeal);
        // The spacing edit lives on the Options page, which is made active before it is typed
        // into.
        e.PageControl1->SetActivePage(e.TabOptions);
        e.EInter->SetText("-7");
        EXPECT_EQ(Font().InterCharSize(), -7);
        Click(e.CBOutGrad);
        EXPECT_TRUE(Font().Gradient()->Outline());
    }
};

TEST_F(FontEditorTest, EmbeddedPageLoadsWithoutChangingAndWritesAtOnce) {
    TTeeFontEditor* editor = EmbedInPage();
    const std::string before = Bytes();
    editor->LoadFont(&Font());
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(editor->CBName->ItemIndex(), -1);  // the face is not installed
    EXPECT_GE(editor->CBName->Items()->IndexOf(OwnFont), 0);
    EXPECT_EQ(editor->ESize->Text(), "9");
    EXPECT_FALSE(editor->PanelButtons->Visible());
    // Embedded, the editor has no owner, so the test frees it itself at the end.
    EXPECT_EQ(editor->Owner(), nullptr);
    EXPECT_TRUE(editor->TabGradient->TabVisible());
    EXPECT_TRUE(editor->TabPicture->TabVisible());
    ChangeEverything(*editor);
    TObject::Free(editor);
}

TEST_F(FontEditorTest, DialogCancelRestoresTheFontByteForByte) {
    const std::string before = Bytes();
    TModalRunner<TTeeFontEditor> runner(&window, [&](TTeeFontEditor& e) {
        EXPECT_TRUE(e.PanelButtons->Visible());
        // Opening the dialog alone must leave the chart's bytes as they were; after Button2,
        // Cancel, they must match again despite every change made.
        EXPECT_EQ(Bytes(), before);
        ChangeEverything(e);
        Click(e.Button2);
    });
    EXPECT_FALSE(ShowFontEditor(&window, &Font()));
    EXPECT_TRUE(runner.Ran());
    EXPECT_EQ(Bytes(), before);
}

TEST_F(FontEditorTest, DialogOkKeepsTheChanges) {
    TModalRunner<TTeeFontEditor> runner(&window, [&](TTeeFontEditor& e) {
        ChangeEverything(e);
        Click(e.Button1);
    });
    EXPECT_TRUE(ShowFontEditor(&window, &Font()));
    EXPECT_EQ(Font().Name(), OwnFont);
    EXPECT_EQ(Font().Size(), 14);
    EXPECT_EQ(Font().Color(), clTeal);
}

TEST_F(FontEditorTest, PlatformDialogReloadsFaceSizeAndStyle) {
    // The platform dialog answers by setting face, size and two styles and returning true, as an
    // accepted dialog does; Button3 opens it and the editor reloads its controls from the result.
    dialogs.FontAnswers.push_back([](TFont& f) {
        f.SetName(OwnFont);
        f.SetSize(20);
        f.SetStyle({fsItalic, fsUnderline});
        return true;
    });
    TModalRunner<TTeeFontEditor> runner(&window, [&](TTeeFontEditor& e) {
        Click(e.Button3);
        EXPECT_EQ(e.CBName->Text(), OwnFont);
        EXPECT_EQ(e.ESize->Text(), "20");
        EXPECT_TRUE(e.CBItalic->Checked());
        EXPECT_TRUE(e.CBUnder->Checked());
        EXPECT_FALSE(e.CBBold->Checked());
        Click(e.Button1);
    });
    EXPECT_TRUE(ShowFontEditor(&window, &Font()));
    EXPECT_EQ(Font().Size(), 20);
}

}  // namespace

namespace {

TEST_F(FontEditorTest, PicturePageBuildsAPictureEditorWithoutPlacementOnce) {
    TTeeFontEditor* editor = EmbedInPage();
    editor->LoadFont(&Font());
    // The picture page stays empty until it is first shown; the page change handler is called by
    // hand to build it.
    EXPECT_EQ(editor->TabPicture->ControlCount(), 0);
    editor->PageControl1->SetActivePage(editor->TabPicture);
    editor->PageControl1->OnChange(editor->PageControl1);
    ASSERT_EQ(editor->TabPicture->ControlCount(), 1);
    auto* picture = dynamic_cast<TBackImageEditor*>(editor->TabPicture->Controls(0));
    ASSERT_NE(picture, nullptr);
    // The picture editor works on the font's existing picture, with its bitmap-mode and position
    // groups hidden.
    EXPECT_EQ(picture->Picture(), Font().PictureIfAny());
    EXPECT_FALSE(picture->RGBitmap->Visible());
    EXPECT_FALSE(picture->GBPosition->Visible());
    // A second page change reuses the editor built the first time instead of adding another.
    editor->PageControl1->OnChange(editor->PageControl1);
    EXPECT_EQ(editor->TabPicture->Controls(0), picture);
    TObject::Free(editor);
}

}  // namespace

namespace {

// Every page of the font editor makes the effect it shows on first use; a look changes no byte
// saved. A shadow written at all is written with its clip, smoothing, blur and transparency.
TEST_F(FontEditorTest, LookingAtEveryPageChangesNothingSavedAndAShadowIsWrittenWhole) {
    // Taken before the editor exists, so the editor's creation and every page shown are all
    // measured against it.
    const std::string before = Bytes();
    TTeeFontEditor* editor = EmbedInPage();
    editor->LoadFont(&Font());
    for (TTabSheet* page :
         {editor->TabShadow, editor->TabGradient, editor->TabPicture, editor->TabOptions}) {
        editor->PageControl1->SetActivePage(page);
        editor->PageControl1->OnChange(editor->PageControl1);
    }
    // The shadow page creates the font's shadow, yet a shadow left at its defaults writes no byte.
    ASSERT_NE(Font().ShadowIfAny(), nullptr);  // the shadow page looked at it
    EXPECT_EQ(Bytes(), before);
    TObject::Free(editor);

    // Turns the binary stream into its text form so single property lines can be searched for.
    auto text = [&] {
        TStringStream binary(Bytes()), out;
        ObjectBinaryToText(binary, out);
        return out.DataString();
    };
    // The panel's shadow is always written, so its four settings always are.
    const std::string saved = text();
    // The newline and two-space indent match a line of the chart's own shadow, not of
    // Title.Font.Shadow.
    for (const char* line : {"\n  Shadow.Clip = False", "\n  Shadow.Smooth = True",
                             "\n  Shadow.SmoothBlur = 0", "\n  Shadow.Transparency = 0"})
        EXPECT_NE(saved.find(line), std::string::npos) << line;
    EXPECT_EQ(saved.find("Title.Font.Shadow"), std::string::npos);
    // One non-default value makes the font's shadow written, and with it the clip, smoothing, blur
    // and transparency lines beside the size.
    Font().Shadow()->SetHorizSize(2);
    const std::string written = text();
    for (const char* line : {"Title.Font.Shadow.Clip = False", "Title.Font.Shadow.HorizSize = 2",
                             "Title.Font.Shadow.Smooth = True", "Title.Font.Shadow.SmoothBlur = 0",
                             "Title.Font.Shadow.Transparency = 0"})
        EXPECT_NE(written.find(line), std::string::npos) << line << "\n" << written;
}

}  // namespace
