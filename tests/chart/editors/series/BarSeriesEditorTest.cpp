// The bar series editor and its stacking page: loading writes nothing back, each control writes
// its property, the style and colour rules, and the origin text.
#include <functional>

#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/ShadowEditor.h"
#include "chart/editors/series/BarSeriesEditor.h"
#include "chart/editors/series/StackBarSeriesEditor.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/BarSeriesGradient.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/TrackBar.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/chart/editors/SeriesEditorFixture.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// Each case holds a label, an action and a check on the series; the label is printed when the
// check fails.
struct Case {
    const char* what;
    std::function<void()> act;
    std::function<bool()> holds;
};

struct BarSeriesEditorTest : SeriesEditorFixture {
    TBarSeries* bar = AddSeries<TBarSeries>();
    TBarSeriesEditor* editor = nullptr;

    // The combo index is set from the enum value and the change handler is called with the combo
    // as sender, as happens when a user chooses a style.
    void ChooseStyle(TBarStyle style) {
        editor->CBBarStyle->SetItemIndex(int(style));
        editor->CBBarStyle->OnChange(editor->CBBarStyle);
    }
};

TEST_F(BarSeriesEditorTest, LoadingWritesNothingBack) {
    bar->SetBarStyle(bsBevel);
    bar->SetBarWidthPercent(42);
    bar->SetOffsetPercent(-20);
    bar->SetDepthPercent(60);
    bar->SetBevelSize(3);
    bar->SetDarkPen(0);
    bar->SetTransparency(25);
    bar->SetSideMargins(false);
    const std::string before = Bytes();
    editor = Open<TBarSeriesEditor>(bar);
    EXPECT_EQ(Bytes(), before);
    // The editor opens on the format page.
    EXPECT_EQ(editor->PageControl1->ActivePage(), editor->TabFormat);
    EXPECT_EQ(editor->CBBarStyle->ItemIndex(), int(bsBevel));
    EXPECT_EQ(editor->SEBarwidth->Text(), "42");
    EXPECT_EQ(editor->SEBarOffset->Text(), "-20");
    // Edit1 shows the depth percent and Edit2 the dark-pen amount.
    EXPECT_EQ(editor->Edit1->Text(), "60");
    EXPECT_EQ(editor->EBevel->Text(), "3");
    EXPECT_EQ(editor->Edit2->Text(), "0");
    EXPECT_EQ(editor->TBTransp->Position(), 25);
    EXPECT_FALSE(editor->CBBarSideMargins->Checked());
    EXPECT_EQ(editor->BBarPen->Pen(), bar->Pen());
    EXPECT_EQ(editor->BTickLines->Pen(), bar->TickLines());
    // The shadow page edits the series' shadow, without a button of its own.
    ASSERT_NE(editor->ShadowEditor(), nullptr);
    EXPECT_EQ(editor->ShadowEditor()->Shadow(), bar->Shadow());
    EXPECT_EQ(editor->ShadowEditor()->Parent(), editor->TabShadow);
    // The embedded editor's OK button is hidden.
    EXPECT_FALSE(editor->ShadowEditor()->BOK->Visible());
}

TEST_F(BarSeriesEditorTest, EachControlWritesItsProperty) {
    editor = Open<TBarSeriesEditor>(bar);
    // The cases run in order. "width stepped" expects 60 after the typed 55, so one step adds 5.
    // "dark bar", "side margins" and "auto mark position" each expect false after a single click,
    // so they start on.
    const Case cases[] = {
        {"cone", [&] { ChooseStyle(bsCone); }, [&] { return bar->BarStyle() == bsCone; }},
        {"width", [&] { editor->SEBarwidth->SetText("55"); },
         [&] { return bar->BarWidthPercent() == 55; }},
        {"width stepped", [&] { editor->UDBarWidth->Step(btNext); },
         [&] { return bar->BarWidthPercent() == 60; }},
        {"offset", [&] { editor->SEBarOffset->SetText("-35"); },
         [&] { return bar->OffsetPercent() == -35; }},
        {"depth", [&] { editor->Edit1->SetText("80"); }, [&] { return bar->DepthPercent() == 80; }},
        {"bevel", [&] { editor->EBevel->SetText("6"); }, [&] { return bar->BevelSize() == 6; }},
        {"dark pen", [&] { editor->Edit2->SetText("200"); }, [&] { return bar->DarkPen() == 200; }},
        {"color each", [&] { Click(editor->CBColorEach); }, [&] { return bar->ColorEachPoint(); }},
        {"dark bar", [&] { Click(editor->CBDarkBar); }, [&] { return !bar->Dark3D(); }},
        {"side margins",
         [&] {
             // The size tab is opened before the side-margins box, and the next case stays on it.
             TUserInput::ClickTab(editor->TabSize);
             Click(editor->CBBarSideMargins);
         },
         [&] { return !bar->SideMargins(); }},
        {"auto mark position", [&] { Click(editor->CBMarksAutoPosition); },
         [&] { return !bar->AutoMarkPosition(); }},
        {"transparency", [&] { editor->TBTransp->SetPosition(40); },
         [&] { return bar->Transparency() == 40; }},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_TRUE(c.holds()) << c.what;
    }
}

TEST_F(BarSeriesEditorTest, StyleDecidesGradientAndBevel) {
    editor = Open<TBarSeriesEditor>(bar);
    struct Rule {
        TBarStyle style;
        bool gradient;
        bool bevel;
    };
    // Bevel enables only the bevel controls, rectangle and rectangle-gradient enable only the
    // gradient button, and cylinder enables neither.
    for (const Rule& r : {Rule{bsBevel, false, true}, Rule{bsRectangle, true, false},
                          Rule{bsCilinder, false, false}, Rule{bsRectGradient, true, false}}) {
        ChooseStyle(r.style);
        EXPECT_EQ(editor->BGradient->Enabled(), r.gradient) << r.style;
        for (TControl* c :
             {static_cast<TControl*>(editor->LBevel), static_cast<TControl*>(editor->EBevel),
              static_cast<TControl*>(editor->UDBevel)})
            EXPECT_EQ(c->Enabled(), r.bevel) << r.style;
    }
}

TEST_F(BarSeriesEditorTest, GradientButtonTurnsTheBarsToRectangleGradientsEvenOnCancel) {
    editor = Open<TBarSeriesEditor>(bar);
    bool ran = false;
    // The handler checks the dialog's state while it is open and then cancels it; ran proves it
    // was shown.
    TModalRunner<TTeeGradientEditor> runner(&window, [&](TTeeGradientEditor& d) {
        ran = true;
        // The style changed before the dialog opened.
        EXPECT_EQ(bar->BarStyle(), bsRectGradient);
        EXPECT_EQ(d.Gradient(), bar->Gradient());
        // The end, swap and visible controls are hidden when the dialog opens from this button.
        for (TControl* c : {static_cast<TControl*>(d.BEnd), static_cast<TControl*>(d.BSwap),
                            static_cast<TControl*>(d.CBVisible)})
            EXPECT_FALSE(c->Visible()) << c->ClassName();
        d.BCancel->Click();
    });
    editor->BGradient->Click();
    EXPECT_TRUE(ran);
    // Cancel does not undo the style, and the combo follows the new style.
    EXPECT_EQ(bar->BarStyle(), bsRectGradient);
    EXPECT_EQ(editor->CBBarStyle->ItemIndex(), int(bsRectGradient));
}

TEST_F(BarSeriesEditorTest, ColourButtonOnlyForOneColour) {
    bar->SetColorEachPoint(true);
    editor = Open<TBarSeriesEditor>(bar);
    // The colour button is disabled while each bar has its own colour. Once enabled, the queued
    // olive answer is written to SeriesColor.
    EXPECT_FALSE(editor->BBarColor->Enabled());
    Click(editor->CBColorEach);
    EXPECT_TRUE(editor->BBarColor->Enabled());
    dialogs.ColorAnswers.push_back(clOlive);
    editor->BBarColor->Click();
    EXPECT_EQ(bar->SeriesColor(), clOlive);
}

// This separate fixture covers the stacking page, with its own bar series.
struct StackBarEditorTest : SeriesEditorFixture {
    TBarSeries* bar = AddSeries<TBarSeries>();
    TStackBarSeriesEditor* editor = nullptr;
};

TEST_F(StackBarEditorTest, LoadingWritesNothingBack) {
    bar->SetYOrigin(1.25);
    bar->SetMultiBar(mbStacked);
    bar->SetStackGroup(2);
    const std::string before = Bytes();
    editor = Open<TStackBarSeriesEditor>(bar);
    EXPECT_EQ(Bytes(), before);
    // 1.25 is shown with its decimals, unlike the area editor's origin box, which rounds.
    EXPECT_EQ(editor->EYOrigin->Text(), "1.25");
    // The box is checked even though the test never turns use-origin on.
    EXPECT_TRUE(editor->CBYOrigin->Checked());
    EXPECT_EQ(editor->RGMultiBar->ItemIndex(), int(mbStacked));
    EXPECT_EQ(editor->EGroup->Text(), "2");
    // The group edit is enabled because the style is stacked.
    EXPECT_TRUE(editor->EGroup->Enabled());
}

TEST_F(StackBarEditorTest, OriginTextSetsANumberAndKeepsTheOriginOtherwise) {
    editor = Open<TStackBarSeriesEditor>(bar);
    struct Typed {
        const char* text;
        double origin;
    };
    // The cases run in order. "abc" and "" are no numbers, so the -2.5 from the first case stays,
    // while "1e3" is read as 1000.
    for (const Typed& t :
         {Typed{"-2.5", -2.5}, Typed{"abc", -2.5}, Typed{"", -2.5}, Typed{"1e3", 1000}}) {
        editor->EYOrigin->SetText(t.text);
        EXPECT_EQ(bar->YOrigin(), t.origin) << t.text;
    }
    // The first click turns the origin off and disables the box, and the second click enables the
    // box again.
    Click(editor->CBYOrigin);
    EXPECT_FALSE(bar->UseYOrigin());
    EXPECT_FALSE(editor->EYOrigin->Enabled());
    Click(editor->CBYOrigin);
    EXPECT_TRUE(editor->EYOrigin->Enabled());
}

// Turning the origin on puts the cursor in its box for the user to type the origin: the number
// typed replaces the one shown, and leaving the box keeps it (a box focused without its text
// selected took "-2.5" after "1.25", which is no number).
TEST_F(StackBarEditorTest, TheOriginTypedAfterTurningItOnReplacesTheOneShown) {
    bar->SetYOrigin(1.25);
    bar->SetUseYOrigin(false);
    // The origin is off at loading, so the box starts disabled and shows 1.25.
    editor = Open<TStackBarSeriesEditor>(bar);
    ASSERT_FALSE(editor->EYOrigin->Enabled());
    Click(editor->CBYOrigin);
    ASSERT_TRUE(bar->UseYOrigin());
    // FocusIn fails if the box cannot take focus, which would make the typing below go nowhere.
    ASSERT_TRUE(TUserInput::FocusIn(editor->EYOrigin));
    TUserInput::Keys(editor->EYOrigin, "-2.5");
    // Tab leaves the box, and the typed value has to stay both in the series and in the text.
    TUserInput::Tab(editor->EYOrigin);
    EXPECT_EQ(bar->YOrigin(), -2.5);
    EXPECT_EQ(editor->EYOrigin->Text(), "-2.5");
}

TEST_F(StackBarEditorTest, MultipleBarsAndTheStackGroup) {
    editor = Open<TStackBarSeriesEditor>(bar);
    struct Choice {
        int item;
        TMultiBar multiBar;
        bool group;
    };
    // Items 0 to 5 give none, side, stacked, stacked100, side all and self stack. Of these, only
    // stacked and stacked100 enable the group controls.
    for (const Choice& c :
         {Choice{2, mbStacked, true}, Choice{5, mbSelfStack, false}, Choice{3, mbStacked100, true},
          Choice{4, mbSideAll, false}, Choice{0, mbNone, false}, Choice{1, mbSide, false}}) {
        editor->RGMultiBar->SetItemIndex(c.item);
        EXPECT_EQ(bar->MultiBar(), c.multiBar) << c.item;
        EXPECT_EQ(editor->EGroup->Enabled(), c.group) << c.item;
        EXPECT_EQ(editor->UDGroup->Enabled(), c.group) << c.item;
    }
    // The last choice left the group edit disabled, yet setting its text still writes StackGroup.
    editor->EGroup->SetText("9");
    EXPECT_EQ(bar->StackGroup(), 9);
}

}  // namespace
