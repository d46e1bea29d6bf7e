// The framed-shape editor on a chart's legend: loading changes nothing, each control writes the
// shape, the sizes follow bevel and round frame, the pages moved into a host keep their order
// and build their editors there, and the dialog closes through its one button.
#include <gtest/gtest.h>

#include "chart/editors/dialogs/BackImageEditor.h"
#include "chart/editors/dialogs/FontEditor.h"
#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/ShadowEditor.h"
#include "chart/editors/dialogs/ShapeEditor.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/foundation/TeeFont.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RecordingDialogService.h"
#include "tests/chart/editors/LibraryStartup.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/platform/ui/UserInput.h"

namespace {

struct ShapeEditorTest : ::testing::Test {
    TLibraryStartup startup;
    TRecordingDialogService dialogs;
    TForm window{nullptr};
    TChart* chart = nullptr;
    TPageControl* pages = nullptr;
    TTabSheet* sheet = nullptr;

    // Sets the legend to a raised bevel of width 3 and a round frame before any editor exists, so
    // the loading test can see the controls show values that are not the defaults.
    ShapeEditorTest() {
        window.SetBounds(0, 0, 420, 320);
        chart = new TChart(&window);
        chart->SetName("Chart1");
        pages = new TPageControl(&window);
        pages->SetParent(&window);
        pages->SetBounds(0, 0, 400, 300);
        sheet = new TTabSheet(&window);
        sheet->SetPageControl(pages);
        sheet->SetCaption("Host");
        Shape().SetBevel(bvRaised);
        Shape().SetBevelWidth(3);
        Shape().SetShapeStyle(fosRoundRectangle);
        window.Show();
    }
    TChartLegend& Shape() { return *chart->Legend(); }
    // Streams the whole chart into memory; comparing the bytes from before and after an editor is
    // made shows whether loading wrote any property.
    std::string Bytes() {
        TMemoryStream s;
        WriteComponentToStream(s, chart);
        return std::string(s.Memory(), size_t(s.Size()));
    }
    // Clicks six pixels in from the left edge, at half the control's height.
    static void Click(TControl* c) { TUserInput().Click(c, QPoint(6, c->Height() / 2)); }
    // Searches depth first through nested window controls and returns the first button with that
    // caption, or nullptr when none matches.
    static TButton* FindButton(TWinControl& parent, const std::string& caption) {
        for (int i = 0; i < parent.ControlCount(); ++i) {
            if (auto* b = dynamic_cast<TButton*>(parent.Controls(i)); b && b->Caption() == caption)
                return b;
            if (auto* w = dynamic_cast<TWinControl*>(parent.Controls(i)))
                if (TButton* b = FindButton(*w, caption)) return b;
        }
        return nullptr;
    }
    // Calls the change handler by hand after setting the index, so the editor gets the change the
    // way a user's pick would bring it.
    static void Choose(TComboBox* combo, int index) {
        combo->SetItemIndex(index);
        combo->OnChange(combo);
    }
};

TEST_F(ShapeEditorTest, LoadingChangesNothingAndEachControlWritesTheShape) {
    const std::string before = Bytes();
    // Builds the editor on the legend inside the host sheet; the bytes are compared right after,
    // before any control is touched.
    TFormTeeShape* editor = TFormTeeShape::CreateForShape(&window, &Shape(), sheet);
    EXPECT_EQ(Bytes(), before);
    TFormTeeShape& e = *editor;
    EXPECT_EQ(e.PC1->ActivePage(), e.TabFormat);
    EXPECT_EQ(e.CBBevel->ItemIndex(), int(bvRaised));
    EXPECT_EQ(e.EBevWidth->Text(), "3");
    EXPECT_TRUE(e.CBRound->Checked());
    EXPECT_TRUE(e.ERoundSize->Enabled());
    EXPECT_EQ(e.Button4->Pen(), Shape().Pen());

    // The queued colour is the answer for the colour dialog that clicking BBackColor opens, which
    // is how the legend ends up teal.
    dialogs.ColorAnswers.push_back(clTeal);
    Click(e.BBackColor);
    EXPECT_EQ(Shape().Color(), clTeal);
    Click(e.CBTransparent);
    EXPECT_EQ(Shape().Transparent(), e.CBTransparent->Checked());
    e.EShadowTransp->SetText("35");
    EXPECT_EQ(Shape().Transparency(), 35);
    e.EShadowTransp->SetText("x");  // not a number: kept
    EXPECT_EQ(Shape().Transparency(), 35);
    e.EBevWidth->SetText("7");
    EXPECT_EQ(Shape().BevelWidth(), 7);
    // Index 1 gives bvLowered and 0 gives bvNone; the width edit is enabled only while the bevel
    // is not none.
    Choose(e.CBBevel, 1);
    EXPECT_EQ(Shape().Bevel(), bvLowered);
    EXPECT_TRUE(e.EBevWidth->Enabled());
    Choose(e.CBBevel, 0);
    EXPECT_EQ(Shape().Bevel(), bvNone);
    EXPECT_FALSE(e.EBevWidth->Enabled());
    e.ERoundSize->SetText("40");
    EXPECT_EQ(Shape().RoundSize(), 40);
    // CBRound is clicked with the Border page showing; toggling it twice brings the style back to
    // fosRoundRectangle, and while unchecked the round-size edit is disabled.
    TUserInput::ClickTab(e.TabBorder);
    Click(e.CBRound);
    EXPECT_EQ(Shape().ShapeStyle(), fosRectangle);
    EXPECT_FALSE(e.ERoundSize->Enabled());
    Click(e.CBRound);
    EXPECT_EQ(Shape().ShapeStyle(), fosRoundRectangle);

    // This check box is not part of the editor and only forwards its clicks to CBVisibleChecked;
    // the test relies on SetChecked raising OnClick, so the last state, unchecked, hides the
    // legend.
    TCheckBox* visible = new TCheckBox(&window);
    visible->OnClick = [&](TObject* sender) { e.CBVisibleChecked(sender); };
    visible->SetChecked(true);
    visible->SetChecked(false);
    EXPECT_FALSE(Shape().Visible());
    TObject::Free(editor);
}

TEST_F(ShapeEditorTest, PagesMovedIntoAHostKeepTheirOrderAndBuildTheirEditorsThere) {
    const std::string before = Bytes();
    // The editor's six pages join the host after its own sheet; the editor has no owner, and its
    // own PC1 is left with no pages.
    TFormTeeShape* editor = EmbedShapeEditorPages(pages, &Shape());
    // The test wires the host's change event to PC1Change; a page's sub-editor is built on a
    // change that finds that page active.
    pages->OnChange = [&](TObject* sender) { editor->PC1Change(sender); };
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(editor->Owner(), nullptr);
    // Seven is the host sheet plus the six moved pages.
    ASSERT_EQ(pages->PageCount(), 7);
    EXPECT_EQ(pages->Pages(0), sheet);
    const char* captions[] = {"Format", "Border", "Text", "Gradient", "Shadow", "Picture"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(pages->Pages(i + 1)->Caption(), captions[i]);
    // The host sheet stays active, so no sub-editor has been built yet.
    EXPECT_EQ(pages->ActivePage(), sheet);
    EXPECT_EQ(editor->PC1->PageCount(), 0);

    pages->SetActivePage(editor->TabText);
    pages->OnChange(pages);
    ASSERT_EQ(editor->TabText->ControlCount(), 1);
    auto* font = dynamic_cast<TTeeFontEditor*>(editor->TabText->Controls(0));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Font(), Shape().Font());
    pages->OnChange(pages);  // a page that holds its editor keeps it
    EXPECT_EQ(editor->TabText->Controls(0), font);

    pages->SetActivePage(editor->TabShadow);
    pages->OnChange(pages);
    ASSERT_EQ(editor->TabShadow->ControlCount(), 1);
    EXPECT_NE(dynamic_cast<TTeeShadowEditor*>(editor->TabShadow->Controls(0)), nullptr);
    pages->SetActivePage(editor->TabGradient);
    pages->OnChange(pages);
    ASSERT_EQ(editor->TabGradient->ControlCount(), 1);
    auto* gradient = dynamic_cast<TTeeGradientEditor*>(editor->TabGradient->Controls(0));
    ASSERT_NE(gradient, nullptr);
    // The gradient editor is bound to the legend's own gradient, as the picture editor is bound to
    // its picture below.
    EXPECT_EQ(gradient->Gradient(), Shape().GradientIfAny());

    pages->SetActivePage(editor->TabImage);
    pages->OnChange(pages);
    ASSERT_EQ(editor->TabImage->ControlCount(), 1);
    auto* image = dynamic_cast<TBackImageEditor*>(editor->TabImage->Controls(0));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Picture(), Shape().PictureIfAny());
    // Freeing the editor takes its six pages out of the host, which leaves only the Host sheet.
    TObject::Free(editor);
    EXPECT_EQ(pages->PageCount(), 1);
}

TEST_F(ShapeEditorTest, DialogEditsInPlaceAndClosesWithItsButton) {
    // Runs the dialog once showing all pages and once with hide set, which hides the Text and
    // Shadow tabs but not Gradient or Picture.
    for (bool hide : {false, true}) {
        TModalRunner<TFormTeeShape> runner(&window, [&](TFormTeeShape& e) {
            EXPECT_EQ(e.TabText->TabVisible(), !hide);
            EXPECT_EQ(e.TabShadow->TabVisible(), !hide);
            EXPECT_TRUE(e.TabGradient->TabVisible());
            EXPECT_TRUE(e.TabImage->TabVisible());
            e.EBevWidth->SetText(hide ? "9" : "8");
            TButton* ok = FindButton(e, "OK");
            ASSERT_NE(ok, nullptr);
            // The OK button's left edge sits 98 pixels in from the form's width.
            EXPECT_EQ(ok->Left(), e.Width() - 98);
            Click(ok);
        });
        ShowShapeEditor(&window, &Shape(), hide);
        EXPECT_TRUE(runner.Ran());
        // The width typed in the dialog is on the legend once the dialog returns: 8 on the first
        // pass, 9 on the second.
        EXPECT_EQ(Shape().BevelWidth(), hide ? 9 : 8);
    }
}

}  // namespace
