// The area series editor: loading writes nothing back, each control writes its property, the
// enabling rules, the colour sample and the two brush dialogs.
#include <QImage>
#include <QWidget>
#include <cmath>
#include <functional>

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/series/AreaSeriesEditor.h"
#include "chart/engine/standard/AreaSeries.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/TeeButtons.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/chart/editors/SeriesEditorFixture.h"

namespace {

// Each test starts with one area series already added to the chart; editor stays null until the
// test opens it, so the test sets the series up before the editor loads it.
struct AreaSeriesEditorTest : SeriesEditorFixture {
    TAreaSeries* area = AddSeries<TAreaSeries>();
    TAreaSeriesEditor* editor = nullptr;
};

TEST_F(AreaSeriesEditorTest, LoadingWritesNothingBack) {
    // An origin that is no whole number is shown rounded, and stays as it is.
    area->SetUseYOrigin(true);
    area->SetYOrigin(2.6);
    area->SetMultiArea(maStacked);
    area->SetStackGroup(4);
    area->SetTransparency(35);
    area->SetStairs(true);
    area->SetTreatNulls(tnIgnore);
    // The snapshot is taken after every setter and before the editor opens, so any write made
    // while the editor loads shows as a difference on the next line.
    const std::string before = Bytes();
    editor = Open<TAreaSeriesEditor>(area);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(editor->EOrigin->Text(), "3");
    EXPECT_EQ(area->YOrigin(), 2.6);
    // The radio items follow the enum order, so the chosen index equals the enum's int value.
    EXPECT_EQ(editor->RGMultiArea->ItemIndex(), int(maStacked));
    EXPECT_EQ(editor->EGroup->Text(), "4");
    EXPECT_EQ(editor->ETransp->Text(), "35");
    EXPECT_TRUE(editor->CBStairs->Checked());
    EXPECT_EQ(editor->CBNulls->ItemIndex(), int(tnIgnore));
    // The two pen buttons are bound to the series' own area-lines pen and line pen.
    EXPECT_EQ(editor->BAreaLinesPen->Pen(), area->AreaLinesPen());
    EXPECT_EQ(editor->BAreaLinePen->Pen(), area->LinePen());
}

// An origin the edit cannot hold shows as the end it lies beyond (the series refuses one that is
// no number); showing writes nothing back.
TEST_F(AreaSeriesEditorTest, AnOriginPastTheRangeShowsItsEnd) {
    // Each origin lies past the edit's range and shows as the nearer end: -3e9 shows "-30000",
    // while 3e9 and 1e300 both show "30000".
    const struct {
        double origin;
        const char* shown;
    } cases[] = {{-3e9, "-30000"}, {3e9, "30000"}, {1e300, "30000"}};
    for (const auto& c : cases) {
        area->SetUseYOrigin(true);
        area->SetYOrigin(c.origin);
        const std::string before = Bytes();
        // Each case loads a new editor on the same series.
        auto* shown = Open<TAreaSeriesEditor>(area);
        EXPECT_EQ(shown->EOrigin->Text(), c.shown) << c.origin;
        EXPECT_EQ(Bytes(), before) << c.origin;
        // The editor is freed before the next case opens another one.
        TObject::Free(shown);
    }
}

// The cases run in order on one editor, and later ones rely on earlier ones.
TEST_F(AreaSeriesEditorTest, EachControlWritesItsProperty) {
    editor = Open<TAreaSeriesEditor>(area);
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<bool()> holds;
    };
    // "origin typed" only works once "use origin" has enabled the box. "origin stepped" expects
    // -11 because the typed -12 plus one step gives -11. "dark 3D" expects false after one click,
    // so that box starts on.
    const Case cases[] = {
        {"stacked 100", [&] { editor->RGMultiArea->SetItemIndex(2); },
         [&] { return area->MultiArea() == maStacked100; }},
        {"stairs", [&] { Click(editor->CBStairs); }, [&] { return area->Stairs(); }},
        {"inverted", [&] { Click(editor->CBInvStairs); }, [&] { return area->InvertedStairs(); }},
        {"use origin",
         [&] {
             // The origin controls sit on the stack tab, which has to be clicked first.
             TUserInput::ClickTab(editor->TabStack);
             Click(editor->CBUseOrigin);
         },
         [&] { return area->UseYOrigin(); }},
        {"origin typed", [&] { editor->EOrigin->SetText("-12"); },
         [&] { return area->YOrigin() == -12; }},
        {"origin stepped", [&] { editor->UDOrigin->Step(btNext); },
         [&] { return area->YOrigin() == -11; }},
        {"group", [&] { editor->EGroup->SetText("7"); }, [&] { return area->StackGroup() == 7; }},
        {"transparency", [&] { editor->ETransp->SetText("60"); },
         [&] { return area->Transparency() == 60; }},
        {"nulls skipped",
         [&] { editor->CBNulls->SetItemIndex(1), editor->CBNulls->OnChange(nullptr); },
         [&] { return area->TreatNulls() == tnSkip; }},
        {"dark 3D",
         [&] {
             // The 3D and colour-each boxes are on the options tab.
             TUserInput::ClickTab(editor->TabOptions);
             Click(editor->CBDark3D);
         },
         [&] { return !area->Dark3D(); }},
        {"color each", [&] { Click(editor->CBColorEach); }, [&] { return area->ColorEachPoint(); }},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_TRUE(c.holds()) << c.what;
    }
}

TEST_F(AreaSeriesEditorTest, EnablingRules) {
    editor = Open<TAreaSeriesEditor>(area);
    // At loading, the origin edit, the group edit and inverted stairs are disabled, while the
    // colour button is enabled.
    EXPECT_FALSE(editor->EOrigin->Enabled());
    EXPECT_FALSE(editor->EGroup->Enabled());
    EXPECT_FALSE(editor->CBInvStairs->Enabled());
    EXPECT_TRUE(editor->BAreaColor->Enabled());
    struct Step {
        const char* what;
        std::function<void()> act;
        // The control pointers are read when the array is built, after the editor has opened, so
        // they point at this editor's controls.
        TControl* control;
        bool enabled;
    };
    // The steps run in order. An empty action checks a second control in the state the previous
    // step left. The same box is clicked twice to turn the origin on and then off again, and
    // colour-each is clicked twice to disable and then re-enable the colour button.
    const Step steps[] = {
        {"stacked", [&] { editor->RGMultiArea->SetItemIndex(1); }, editor->EGroup, true},
        {"stacked: up-down", [] {}, editor->UDGroup, true},
        {"none", [&] { editor->RGMultiArea->SetItemIndex(0); }, editor->UDGroup, false},
        {"none: edit", [] {}, editor->EGroup, false},
        {"origin used",
         [&] {
             TUserInput::ClickTab(editor->TabStack);
             Click(editor->CBUseOrigin);
         },
         editor->EOrigin, true},
        {"origin used: up-down", [] {}, editor->UDOrigin, true},
        {"origin unused", [&] { Click(editor->CBUseOrigin); }, editor->UDOrigin, false},
        {"stairs",
         [&] {
             TUserInput::ClickTab(editor->TabOptions);
             Click(editor->CBStairs);
         },
         editor->CBInvStairs, true},
        {"color each", [&] { Click(editor->CBColorEach); }, editor->BAreaColor, false},
        {"one colour", [&] { Click(editor->CBColorEach); }, editor->BAreaColor, true},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(s.control->Enabled(), s.enabled) << s.what;
    }
}

TEST_F(AreaSeriesEditorTest, ColourSampleShowsTheAreaColourWhileItHasOne) {
    // Colour-each is turned on before loading, so the sample is checked while its button is
    // disabled.
    area->SetSeriesColor(clNavy);
    area->SetColorEachPoint(true);
    editor = Open<TAreaSeriesEditor>(area);
    EXPECT_EQ(editor->BAreaColor->SymbolColor(), clNavy);
    EXPECT_FALSE(editor->BAreaColor->Enabled());
    // Setting the area colour after the editor has opened still changes the sample, without
    // reopening the editor.
    area->SetAreaColor(clYellow);
    EXPECT_EQ(editor->BAreaColor->SymbolColor(), clYellow);
    // The button writes the series colour.
    Click(editor->CBColorEach);
    dialogs.ColorAnswers.push_back(clMaroon);
    editor->BAreaColor->Click();
    EXPECT_EQ(area->SeriesColor(), clMaroon);
}

TEST_F(AreaSeriesEditorTest, PatternAndTopOpenTheBrushDialogOnTheirBrushes) {
    editor = Open<TAreaSeriesEditor>(area);
    struct Entry {
        TButton* button;
        TChartBrush* brush;
    };
    // BPattern has to open the series' area brush and Button1 its main brush.
    for (const Entry& e :
         {Entry{editor->BPattern, area->AreaChartBrush()}, Entry{editor->Button1, area->Brush()}}) {
        TChartBrush* shown = nullptr;
        // The runner gets the dialog once it is shown modally, records the brush it edits and
        // cancels. The pointer comparison proves the dialog works on the series' own brush and not
        // on a copy of it.
        TModalRunner<TBrushDialog> runner(&window, [&](TBrushDialog& d) {
            shown = d.TheBrush;
            d.SetModalResult(mrCancel);
        });
        e.button->Click();
        EXPECT_TRUE(runner.Ran());
        EXPECT_EQ(shown, e.brush) << e.button->Caption();
    }
}

// The arrow keys in the "Multiple Areas" choices choose the next style: the chart and its saved
// form change at once, without Space.
TEST_F(AreaSeriesEditorTest, ArrowKeysChooseTheMultipleAreasStyle) {
    area->FillSampleValues(5);
    // A second filled area series gives the multiple-areas style something to combine with.
    AddSeries<TAreaSeries>()->FillSampleValues(5);
    editor = Open<TAreaSeriesEditor>(area);
    TUserInput::ClickTab(editor->TabStack);
    // The keys only reach the radio group if it has focus, so the test stops here if tabbing
    // cannot reach it.
    ASSERT_TRUE(TUserInput::TabTo(editor->RGMultiArea));
    const std::string before = Bytes();
    // The picture is grabbed before the key so it can be compared after the style changes.
    const QImage shown = chart->Widget()->grab().toImage();
    TUserInput::Key(editor->RGMultiArea, Qt::Key_Down);
    EXPECT_TRUE(Bytes() != before) << "the saved chart did not change";
    EXPECT_TRUE(chart->Widget()->grab().toImage() != shown) << "the chart looks the same";
    // Up after Down goes back to the first style, so the saved chart equals the snapshot again.
    TUserInput::Key(editor->RGMultiArea, Qt::Key_Up);
    EXPECT_TRUE(Bytes() == before) << "Up did not choose the style before";
}

}  // namespace
