// The pages' buttons and tabs that open the brush, gradient and shadow editors: each opens its
// editor on the right object of the chart, and what the page does after it.
#include <gtest/gtest.h>

#include <QTabBar>
#include <string>

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/FontEditor.h"
#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PointerEditor.h"
#include "chart/editors/dialogs/ShadowEditor.h"
#include "chart/editors/pages/GeneralPage.h"
#include "chart/editors/pages/LegendPage.h"
#include "chart/editors/pages/PanelPage.h"
#include "chart/editors/pages/WallsPage.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/TeeZoom.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/TabControl.h"
#include "tests/chart/editors/ChartPageFixture.h"
#include "tests/chart/editors/LibraryStartup.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// Clicks the middle of tab number index on the tab control's own tab bar, mapped into the
// control's widget, so the switch arrives as user input and runs the page's change handlers.
void ClickTab(TTabControl* tabs, int index) {
    QTabBar* bar = tabs->Widget()->findChild<QTabBar*>();
    TUserInput().Click(tabs, bar->mapTo(tabs->Widget(), bar->tabRect(index).center()));
}

// A page control's tab chosen by the user (a page set from code fires nothing).
void ChoosePage(TPageControl* pages, TTabSheet* sheet) {
    pages->SetActivePage(sheet);
    // The handler gets the page control as its sender, as it would for a user's choice.
    pages->OnChange(pages);
}

// Builds a 700 x 500 window with a 300 x 200 chart at its left holding one line series. Pages
// shown by Show sit to the right of the chart.
struct FillEditorButtonsTest : ::testing::Test {
    TLibraryStartup startup;
    // The chart and the series are both created with this window as their owner.
    TForm window{nullptr};
    TChart* chart = nullptr;
    TLineSeries* line = nullptr;

    FillEditorButtonsTest() {
        window.SetBounds(0, 0, 700, 500);
        chart = new TChart(&window);
        chart->SetParent(&window);
        chart->SetBounds(0, 0, 300, 200);
        line = new TLineSeries(&window);
        chart->AddSeries(line);
        window.Show();
    }
    // Returns the chart's streamed form. Tests compare it before and after an action to show that
    // the action left every streamed property of the chart as it was.
    std::string Bytes() {
        TMemoryStream s;
        WriteComponentToStream(s, chart);
        return std::string(s.Memory(), size_t(s.Size()));
    }
    // Places the page at x 300, width 400, so it lies beside the 300-wide chart and does not
    // overlap it. Returns the same pointer, so a page can be created and shown in one expression.
    template <class Page>
    Page* Show(Page* page) {
        page->SetParent(&window);
        page->SetBounds(300, 0, 400, 320);
        page->Show();
        return page;
    }
    // Clicks button; act runs in the dialog of class TDialog it opens.
    template <class TDialog>
    void Open(TControl* button, std::function<void(TDialog&)> act) {
        // The runner is set up before the click because the dialog the click opens is modal, and
        // each act given here closes it.
        TModalRunner<TDialog> runner(&window, std::move(act));
        Click(button);
        // Ran stays false when the button opened no dialog of class TDialog. The button's name in
        // the message says which button it was.
        EXPECT_TRUE(runner.Ran()) << button->Name();
    }
};

TEST_F(FillEditorButtonsTest, WallButtonsOpenTheBrushGradientAndShadowEditors) {
    TFormTeeWall* page = Show(new TFormTeeWall(&window, chart->Walls()->Left()));
    TChartWall* back = chart->Walls()->Back();
    // Set before the switch below, so the page reads the wall as transparent when it loads it.
    back->SetTransparent(true);
    // The tab at index 3 is the back wall's tab, as the assertion after it checks.
    ClickTab(page->TabSubWalls, 3);
    ASSERT_EQ(page->Wall(), back);
    ASSERT_TRUE(page->CBTransp->Checked());
    EXPECT_TRUE(page->BShadow->Visible());
    EXPECT_TRUE(page->BImage->Enabled());

    Open<TBrushDialog>(page->BWallBrush, [&](TBrushDialog& d) {
        EXPECT_EQ(d.TheBrush, back->Brush());
        Click(d.Button3);
    });
    // Turning the gradient on makes the wall opaque.
    Open<TTeeGradientEditor>(page->BGradient, [&](TTeeGradientEditor& e) {
        EXPECT_EQ(e.Gradient(), back->Gradient());
        // The gradient starts hidden, so this click turns it on.
        Click(e.CBVisible);
        Click(e.BOk);
    });
    EXPECT_TRUE(back->Gradient()->Visible());
    EXPECT_FALSE(back->Transparent());
    EXPECT_FALSE(page->CBTransp->Checked());
    Open<TTeeShadowEditor>(page->BShadow, [&](TTeeShadowEditor& e) {
        EXPECT_EQ(e.Shadow(), back->Shadow());
        // The text written into Edit1 becomes the shadow's horizontal size, 6.
        e.Edit1->SetText("6");
        Click(e.BOK);
    });
    EXPECT_EQ(back->Shadow()->HorizSize(), 6);

    // A gradient left hidden keeps the wall transparent.
    back->SetTransparent(true);
    back->Gradient()->SetVisible(false);
    // Leaving for tab 0 and coming back makes the page load the back wall again, so it picks up
    // the transparency set above from code.
    ClickTab(page->TabSubWalls, 0);
    ClickTab(page->TabSubWalls, 3);
    // OK is pressed without touching the visible box, so the gradient stays hidden.
    Open<TTeeGradientEditor>(page->BGradient, [&](TTeeGradientEditor& e) { Click(e.BOk); });
    EXPECT_TRUE(back->Transparent());
}

TEST_F(FillEditorButtonsTest, ZoomPatternFollowsAllowZoomAndOpensTheZoomBrush) {
    TFormTeeGeneral* page = Show(new TFormTeeGeneral(&window, chart));
    EXPECT_TRUE(page->BZoomColor->Enabled());
    Open<TBrushDialog>(page->BZoomColor, [&](TBrushDialog& d) {
        EXPECT_EQ(d.TheBrush, chart->Zoom()->Brush());
        Click(d.Button2);
    });
    // Zoom is allowed at start, so this click turns it off, and with it goes the zoom pattern
    // button.
    Click(page->CBAllowZoom);
    EXPECT_FALSE(page->BZoomColor->Enabled());
}

TEST_F(FillEditorButtonsTest, PointerButtonsOpenTheirEditors) {
    TSeriesPointer& pointer = *line->Pointer();
    pointer.SetVisible(true);
    auto* editor = new TSeriesPointerEditor(&window);
    // The editor is given the series and edits that series' pointer.
    editor->SetTagObject(line);
    Show(editor);
    Open<TBrushDialog>(editor->BPointFillColor, [&](TBrushDialog& d) {
        EXPECT_EQ(d.TheBrush, pointer.Brush());
        Click(d.Button2);
    });
    Open<TTeeShadowEditor>(editor->Button2, [&](TTeeShadowEditor& e) {
        EXPECT_EQ(e.Shadow(), pointer.Shadow());
        Click(e.BOK);
    });
    // Without its full gradient the pointer's editor offers one colour only.
    for (bool full : {false, true}) {
        pointer.FullGradient = full;
        Open<TTeeGradientEditor>(editor->BGradient, [&](TTeeGradientEditor& e) {
            EXPECT_EQ(e.Gradient(), pointer.Gradient());
            EXPECT_EQ(e.SingleColor(), !full);
            EXPECT_TRUE(e.CBVisible->Visible());
            // Cancel, so the second pass of the loop starts from the same gradient.
            Click(e.BCancel);
        });
    }
    Click(editor->CBDrawPoint);
    EXPECT_FALSE(editor->BPointFillColor->Enabled());
}

TEST_F(FillEditorButtonsTest, FontShadowAndGradientPagesAreBuiltOnceOnTheirFirstVisit) {
    TPageControl* pages = new TPageControl(&window);
    pages->SetParent(&window);
    pages->SetBounds(300, 0, 380, 300);
    TTabSheet* sheet = new TTabSheet(&window);
    sheet->SetPageControl(pages);
    // The font editor sits in the tab sheet, without a font loaded yet.
    TTeeFontEditor* editor = EmbedFontEditor(sheet);
    // Without a font the gradient page stays empty.
    ChoosePage(editor->PageControl1, editor->TabGradient);
    EXPECT_EQ(editor->TabGradient->ControlCount(), 0);
    TTeeFont& font = *chart->Title()->Font();
    const std::string before = Bytes();
    editor->LoadFont(&font);
    // Going to the font tab first makes the gradient visit below a real change of page.
    ChoosePage(editor->PageControl1, editor->TabFont);
    ChoosePage(editor->PageControl1, editor->TabGradient);
    ASSERT_EQ(editor->TabGradient->ControlCount(), 1);
    auto* gradient = dynamic_cast<TTeeGradientEditor*>(editor->TabGradient->Controls(0));
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->Gradient(), font.Gradient());
    ChoosePage(editor->PageControl1, editor->TabShadow);
    ASSERT_EQ(editor->TabShadow->ControlCount(), 1);
    auto* shadow = dynamic_cast<TTeeShadowEditor*>(editor->TabShadow->Controls(0));
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->Shadow(), font.Shadow());
    // Building both sub-editors wrote nothing into the chart.
    EXPECT_EQ(Bytes(), before);
    // A second visit builds nothing more; another font reloads both.
    ChoosePage(editor->PageControl1, editor->TabGradient);
    EXPECT_EQ(editor->TabGradient->ControlCount(), 1);
    TTeeFont other;
    // The sub-editors already built are pointed at the new font rather than built again, as the
    // unchanged pointers gradient and shadow show.
    editor->LoadFont(&other);
    EXPECT_EQ(gradient->Gradient(), other.Gradient());
    EXPECT_EQ(shadow->Shadow(), other.Shadow());
    // The edit now writes into other's shadow, not the title's.
    shadow->Edit1->SetText("4");
    EXPECT_EQ(other.Shadow()->HorizSize(), 4);
    // Freed while other still lives, because the sub-editors point into other's gradient and
    // shadow.
    TObject::Free(editor);
}

TEST_F(FillEditorButtonsTest, FontDialogCancelTakesBackShadowAndGradientChanges) {
    TTeeFont& font = *chart->Title()->Font();
    const std::string before = Bytes();
    TModalRunner<TTeeFontEditor> runner(&window, [&](TTeeFontEditor& e) {
        ChoosePage(e.PageControl1, e.TabShadow);
        // The visit just above has built the shadow tab's only control.
        dynamic_cast<TTeeShadowEditor*>(e.TabShadow->Controls(0))->Edit1->SetText("5");
        ChoosePage(e.PageControl1, e.TabGradient);
        Click(dynamic_cast<TTeeGradientEditor*>(e.TabGradient->Controls(0))->CBVisible);
        // The edits reach the font while the dialog is still open.
        EXPECT_EQ(font.Shadow()->HorizSize(), 5);
        EXPECT_TRUE(font.Gradient()->Visible());
        // Button2 cancels, so ShowFontEditor returns false and the font's shadow and gradient go
        // back to what they were before the dialog opened.
        Click(e.Button2);
    });
    EXPECT_FALSE(ShowFontEditor(&window, &font));
    EXPECT_TRUE(runner.Ran());
    EXPECT_EQ(Bytes(), before);
}

TEST_F(FillEditorButtonsTest, PanelGradientAndShadowTabsEditThePanel) {
    TFormTeePanel* page = Show(new TFormTeePanel(&window, chart));
    // The page opens on its colour tab.
    EXPECT_EQ(page->PageControl1->ActivePage(), page->TabColor);
    EXPECT_TRUE(page->TabImage->TabVisible());
    const std::string before = Bytes();
    ChoosePage(page->PageControl1, page->TabGradient);
    ChoosePage(page->PageControl1, page->TabShadow);
    // Building the gradient and shadow editors on the first visit wrote nothing.
    EXPECT_EQ(Bytes(), before);
    ASSERT_EQ(page->TabGradient->ControlCount(), 1);
    auto* gradient = dynamic_cast<TTeeGradientEditor*>(page->TabGradient->Controls(0));
    ASSERT_NE(gradient, nullptr);
    // Embedded in the page, the gradient editor hides its OK button, and its edits apply at once.
    EXPECT_FALSE(gradient->BOk->Visible());
    ChoosePage(page->PageControl1, page->TabGradient);
    Click(gradient->CBVisible);
    EXPECT_TRUE(chart->Gradient()->Visible());
    auto* shadow = dynamic_cast<TTeeShadowEditor*>(page->TabShadow->Controls(0));
    ASSERT_NE(shadow, nullptr);
    ChoosePage(page->PageControl1, page->TabShadow);
    // The vertical size goes straight into the chart's shadow, with no dialog to confirm it.
    shadow->EVertSize->SetText("9");
    EXPECT_EQ(chart->Shadow()->VertSize(), 9);
}

TEST_F(FillEditorButtonsTest, LegendSymbolGradientIsOneColouredAndItsShadowOpens) {
    TLegendSymbol& symbol = *chart->Legend()->Symbol();
    auto* editor = Show(new TSymbolEditor(&window));
    editor->LoadSymbol(&symbol);
    Open<TTeeGradientEditor>(editor->BSymGradient, [&](TTeeGradientEditor& e) {
        EXPECT_EQ(e.Gradient(), symbol.Gradient());
        // A one-coloured gradient offers neither an end colour nor a swap.
        EXPECT_FALSE(e.BEnd->Visible());
        EXPECT_FALSE(e.BSwap->Visible());
        Click(e.BOk);
    });
    Open<TTeeShadowEditor>(editor->Button1, [&](TTeeShadowEditor& e) {
        EXPECT_EQ(e.Shadow(), symbol.Shadow());
        // The text becomes the shadow's transparency, 30, once OK is pressed.
        e.EShadowTransp->SetText("30");
        Click(e.BOK);
    });
    EXPECT_EQ(symbol.Shadow()->Transparency(), 30);
}

}  // namespace
