// The picture editor on a chart's back image and on a font's picture: loading changes nothing,
// the controls follow the graphic and the mode, each control writes the picture.
#include <gtest/gtest.h>

#include <QApplication>

#include "chart/editors/dialogs/BackImageEditor.h"
#include "chart/editors/pages/PanelPage.h"
#include "chart/editors/pages/WallsPage.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/foundation/BackImage.h"
#include "chart/foundation/TeeFont.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/RecordingDialogService.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/LibraryStartup.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/ComponentBytes.h"
#include "tests/support/TempDir.h"

namespace {

// Builds a shown window with a chart and one tab sheet for editor pages, and saves a 12 x 5 bitmap
// to a temporary file that the Browse clicks load.
struct BackImageEditorTest : ::testing::Test {
    // Declared first, so the library is up before any member below is built and goes down after
    // all of them.
    TLibraryStartup startup;
    TRecordingDialogService dialogs;
    TForm window{nullptr};
    TChart* chart = nullptr;
    TTabSheet* sheet = nullptr;
    TTempDir dir;
    // Built after dir because it is declared after it, so the temporary directory already exists
    // when the path is asked of it.
    std::string file = dir.File("back.bmp");

    BackImageEditorTest() {
        // Registered before the bitmap is saved and before any editor loads the file; the
        // destructor unregisters them.
        RegisterStandardGraphicFormats();
        window.SetBounds(0, 0, 420, 320);
        chart = new TChart(&window);
        chart->SetName("Chart1");
        TPageControl* pages = new TPageControl(&window);
        pages->SetParent(&window);
        pages->SetBounds(0, 0, 400, 300);
        sheet = new TTabSheet(&window);
        sheet->SetPageControl(pages);
        window.Show();
        TBitmap bitmap;
        // This size is what the tests later read back as the caption "12x5" and as a width of 12.
        bitmap.SetSize(12, 5);
        bitmap.SaveToFile(file);
    }
    ~BackImageEditorTest() override { UnregisterStandardGraphicFormats(); }
    // The chart as it streams, so that two snapshots compare byte for byte to tell whether an
    // editor wrote anything.
    std::string Bytes() {
        TMemoryStream s;
        WriteComponentToStream(s, chart);
        return std::string(s.Memory(), size_t(s.Size()));
    }
    // Clicks six pixels in from the left and halfway down, which lands on a check box's box as
    // well as inside a button.
    static void Click(TControl* c) { TUserInput().Click(c, QPoint(6, c->Height() / 2)); }
};

TEST_F(BackImageEditorTest, BackImageFollowsItsGraphicAndMode) {
    TBackImage& image = *chart->BackImage();
    // Set before the snapshot, so the radio group must show tile even though it is disabled while
    // there is no graphic.
    image.SetMode(pbmTile);
    const std::string before = Bytes();
    TBackImageEditor* editor = CreateBackImageEditorPage(sheet);
    TBackImageEditor& e = *editor;
    // Loading only reads the picture into the controls; the equal snapshot below shows that it
    // wrote nothing.
    e.LoadImageSettings(&image);
    EXPECT_EQ(Bytes(), before);
    // Without a graphic: nothing to place, nothing to measure.
    EXPECT_EQ(e.RGBitmap->ItemIndex(), int(pbmTile));
    EXPECT_FALSE(e.RGBitmap->Enabled());
    EXPECT_FALSE(e.CBTransp->Enabled());
    EXPECT_FALSE(e.LabelSize->Visible());
    EXPECT_FALSE(e.LabelExt->Visible());
    EXPECT_EQ(e.BBrowse->Caption(), "B&rowse...");
    EXPECT_FALSE(e.ELeft->Enabled());

    // A queued answer that the Browse click's file request takes in turn.
    dialogs.FileAnswers.push_back({file, 0});
    Click(e.BBrowse);
    ASSERT_NE(image.Graphic(), nullptr);
    EXPECT_TRUE(e.RGBitmap->Enabled());
    EXPECT_TRUE(e.CBTransp->Enabled());
    EXPECT_TRUE(e.LabelSize->Visible());
    // The size comes from the 12 x 5 bitmap the fixture saved, and the extension from back.bmp.
    EXPECT_EQ(e.LabelSize->Caption(), "12x5");
    EXPECT_EQ(e.LabelExt->Caption(), "bmp");
    EXPECT_EQ(e.BBrowse->Caption(), "Clea&r");
    EXPECT_NE(e.Image1->Picture()->Graphic(), nullptr);

    // The position is the custom style's only.
    e.RGBitmap->SetItemIndex(int(pbmCustom));
    // Setting the index alone, with no click, writes the mode to the image.
    EXPECT_EQ(image.Mode(), pbmCustom);
    EXPECT_TRUE(e.ELeft->Enabled());
    EXPECT_TRUE(e.UDTop->Enabled());
    // Each edit writes its number to the image as its text is set, with no focus change needed.
    e.ELeft->SetText("30");
    e.ETop->SetText("45");
    EXPECT_EQ(image.Left(), 30);
    EXPECT_EQ(image.Top(), 45);
    // Centred placement disables the position edits again.
    e.RGBitmap->SetItemIndex(int(pbmCenter));
    EXPECT_EQ(image.Mode(), pbmCenter);
    EXPECT_FALSE(e.ETop->Enabled());
    Click(e.CBTransp);
    EXPECT_TRUE(image.Graphic()->Transparent());

    // The same button is now Clear: the graphic goes and the controls fall back to their
    // no-graphic state.
    Click(e.BBrowse);
    EXPECT_EQ(image.Graphic(), nullptr);
    EXPECT_EQ(e.BBrowse->Caption(), "B&rowse...");
    EXPECT_FALSE(e.RGBitmap->Enabled());
    EXPECT_EQ(e.Image1->Picture()->Graphic(), nullptr);
    TObject::Free(editor);
}

TEST_F(BackImageEditorTest, APlainPictureHasNoPlacement) {
    // A font's picture, unlike the back image, has no placement, so the mode group and the
    // position box stay hidden.
    TTeePicture& picture = *chart->Title()->Font()->Picture();
    picture.LoadFromFile(file);
    // Made transparent before the editor opens, so the check box must come up checked from the
    // picture.
    picture.Graphic()->SetTransparent(true);
    const std::string before = Bytes();
    TBackImageEditor* editor = CreateBackImageEditorPage(sheet);
    editor->LoadImageSettings(&picture);
    EXPECT_EQ(Bytes(), before);
    EXPECT_FALSE(editor->RGBitmap->Visible());
    EXPECT_FALSE(editor->GBPosition->Visible());
    EXPECT_TRUE(editor->CBTransp->Checked());
    EXPECT_EQ(editor->BBrowse->Caption(), "Clea&r");
    TObject::Free(editor);
}

TEST_F(BackImageEditorTest, WallsPageImageButtonEditsTheWallPictureInADialog) {
    // The page edits the left wall; its image button opens the picture editor as a modal dialog.
    TFormTeeWall* page = new TFormTeeWall(&window, chart->Walls()->Left());
    page->SetParent(&window);
    page->Show();
    EXPECT_TRUE(page->BImage->Enabled());
    // The runner is set up before the click so that its body runs inside the modal dialog while it
    // shows.
    TModalRunner<TBackImageEditor> runner(&window, [&](TBackImageEditor& e) {
        EXPECT_EQ(e.Picture(), chart->Walls()->Left()->PictureIfAny());
        EXPECT_FALSE(e.RGBitmap->Visible());
        EXPECT_FALSE(e.GBPosition->Visible());
        // Shown as a dialog, the editor has its button panel, with OK but no Cancel.
        EXPECT_TRUE(e.PanelButtons->Visible());
        EXPECT_FALSE(e.BCancel->Visible());
        dialogs.FileAnswers.push_back({file, 0});
        Click(e.BBrowse);
        EXPECT_EQ(e.LabelSize->Caption(), "12x5");
        Click(e.BOk);
    });
    Click(page->BImage);
    // Fails if the dialog never opened, which would leave the body's checks unrun.
    EXPECT_TRUE(runner.Ran());
    ASSERT_NE(chart->Walls()->Left()->Picture()->Graphic(), nullptr);
    // The picture reaches the wall once OK closes the dialog.
    EXPECT_EQ(chart->Walls()->Left()->Picture()->Width(), 12);
    TObject::Free(page);
}

TEST_F(BackImageEditorTest, PanelPageImageTabEditsTheBackImage) {
    TFormTeePanel* page = new TFormTeePanel(&window, chart);
    page->SetParent(&window);
    page->Show();
    EXPECT_TRUE(page->TabImage->TabVisible());
    page->PageControl1->SetActivePage(page->TabImage);
    // The change handler is called by hand after the page switch; it builds the editor on the tab,
    // so exactly one control is expected.
    page->PageControl1->OnChange(page->PageControl1);
    ASSERT_EQ(page->TabImage->ControlCount(), 1);
    auto* e = dynamic_cast<TBackImageEditor*>(page->TabImage->Controls(0));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Picture(), chart->BackImageIfAny());
    EXPECT_TRUE(e->RGBitmap->Visible());
    EXPECT_TRUE(e->GBPosition->Visible());
    dialogs.FileAnswers.push_back({file, 0});
    Click(e->BBrowse);
    e->RGBitmap->SetItemIndex(int(pbmCustom));
    // The chart's own mode follows the editor, which works on the chart's back image itself.
    EXPECT_EQ(chart->BackImageMode(), pbmCustom);
    EXPECT_EQ(chart->BackImage()->Width(), 12);
    page->PageControl1->OnChange(page->PageControl1);  // built once
    EXPECT_EQ(page->TabImage->ControlCount(), 1);
    TObject::Free(page);
}

// A custom position typed past 0..100 stores the end it passes; the edit shows it once left, an
// editor opened again shows it, and the chart read back from its file keeps it.
TEST_F(BackImageEditorTest, APositionTypedPastItsRangeStoresTheEnd) {
    TBackImage& image = *chart->BackImage();
    image.LoadFromFile(file);
    // A loaded graphic and the custom mode are both needed for the position edits to be enabled.
    image.SetMode(pbmCustom);
    TBackImageEditor* editor = CreateBackImageEditorPage(sheet);
    editor->LoadImageSettings(&image);
    // The window is made active so that typed keys and Tab reach the edits.
    TUserInput::Activate(window.Widget());
    TUserInput::Type(editor->ELeft, "150");
    // Tab leaves the edit, and only then does it show the clamped value: 150 becomes 100 here, and
    // below -3 becomes 0.
    TUserInput::Key(editor->ELeft, Qt::Key_Tab);
    TUserInput::Type(editor->ETop, "-3");
    TUserInput::Key(editor->ETop, Qt::Key_Tab);
    EXPECT_EQ(editor->ELeft->Text(), "100");
    EXPECT_EQ(editor->ETop->Text(), "0");
    TObject::Free(editor);
    // A fresh editor reads the stored values, so the clamp was written to the image and not only
    // shown.
    editor = CreateBackImageEditorPage(sheet);
    editor->LoadImageSettings(&image);
    EXPECT_EQ(editor->ELeft->Text(), "100");
    EXPECT_EQ(editor->ETop->Text(), "0");
    TObject::Free(editor);
    // Streams the chart out and reads it into a new one, which must keep 100 and 0.
    const std::unique_ptr<TChart> copy = ReadBack<TChart>(chart);
    ASSERT_NE(copy->BackImageIfAny(), nullptr);
    EXPECT_EQ(copy->BackImageIfAny()->Left(), 100);
    EXPECT_EQ(copy->BackImageIfAny()->Top(), 0);
}

}  // namespace
