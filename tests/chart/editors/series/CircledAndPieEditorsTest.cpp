// The circled-series page and the pie editor: loading writes nothing, each control writes its
// property, and the enabling rules.
#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/ShadowEditor.h"
#include "chart/editors/pages/LegendPage.h"
#include "chart/editors/series/CircledSeriesEditor.h"
#include "chart/editors/series/PieSeriesEditor.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/foundation/TeeGradient.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TrackBar.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/EditorSteps.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/chart/editors/SeriesEditorFixture.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// The fixture gives each test a pie named Series1 with five sample points on the fixture's chart.
// Tests set the properties they need and then call Open, so the editor reads their values when it
// loads.
struct CircledEditorTest : SeriesEditorFixture {
    TPieSeries* pie = nullptr;
    TCircledSeriesEditor* editor = nullptr;

    CircledEditorTest() {
        pie = new TPieSeries(&window);
        pie->SetName("Series1");
        chart->AddSeries(pie);
        pie->FillSampleValues(5);
    }
    void Open() { editor = SeriesEditorFixture::Open<TCircledSeriesEditor>(pie); }
};

TEST_F(CircledEditorTest, LoadingWritesNothingAndShowsTheSeries) {
    pie->SetCircled(true);
    pie->SetRotationAngle(35);
    pie->SetCustomXRadius(50);
    pie->SetCircleBackColor(clRed);
    chart->SetView3D(false);
    // The snapshot is taken after every setter has run, so any change to the chart's stream during
    // Open shows up as a byte difference.
    const std::string before = Bytes();
    Open();
    EXPECT_EQ(Bytes(), before);
    EXPECT_TRUE(editor->CBCircled->Checked());
    EXPECT_FALSE(editor->CB3D->Checked());
    EXPECT_EQ(editor->Edit1->Text(), "35");
    EXPECT_EQ(editor->Edit2->Text(), "50");
    // The X radius was set to 50, so its Auto box is cleared. The Y radius was left alone, so its
    // Auto box stays checked.
    EXPECT_FALSE(editor->CBAutoXR->Checked());
    EXPECT_TRUE(editor->CBAutoYR->Checked());
    // A background colour of its own: not transparent, and the box can be checked.
    EXPECT_FALSE(editor->CBTransp->Checked());
    EXPECT_TRUE(editor->CBTransp->Enabled());
    EXPECT_EQ(editor->BBack->SymbolColor(), clRed);
}

// The steps run in order against one editor and share its state. "rotation partly typed" relies on
// the 90 stored by the step before it, and "vertical auto" undoes the 40 typed just before it.
TEST_F(CircledEditorTest, EachControlWritesItsProperty) {
    Open();
    RunSteps({
        {"circled", [&] { Click(editor->CBCircled); }, [&] { return pie->Circled(); }},
        {"3-D", [&] { Click(editor->CB3D); }, [&] { return !chart->View3D(); }},
        {"rotation", [&] { editor->Edit1->SetText("90"); },
         [&] { return pie->RotationAngle() == 90; }},
        {"rotation partly typed", [&] { editor->Edit1->SetText(""); },
         [&] { return pie->RotationAngle() == 90; }},
        {"vertical radius", [&] { editor->Edit3->SetText("40"); },
         [&] { return pie->CustomYRadius() == 40 && !editor->CBAutoYR->Checked(); }},
        {"vertical auto",
         [&] {
             // The radius tab is brought forward before the Auto box is clicked.
             TUserInput::ClickTab(editor->TabRadius);
             Click(editor->CBAutoYR);
         },
         [&] { return pie->CustomYRadius() == 0 && editor->Edit3->Text() == "0"; }},
    });
}

// The checked values trace a cycle: 355 goes up to 360 and then wraps to 0, which the series also
// takes. Stepping down from 0 gives 360, then 355, so each step moves by 5.
TEST_F(CircledEditorTest, RotationStepsWrapRound) {
    Open();
    editor->Edit1->SetText("355");
    editor->UDRot->Step(btNext);
    EXPECT_EQ(editor->Edit1->Text(), "360");
    editor->UDRot->Step(btNext);
    EXPECT_EQ(editor->Edit1->Text(), "0");
    EXPECT_EQ(pie->RotationAngle(), 0);
    editor->UDRot->Step(btPrev);
    EXPECT_EQ(editor->Edit1->Text(), "360");
    editor->UDRot->Step(btPrev);
    EXPECT_EQ(pie->RotationAngle(), 355);
}

// The cases run in order on one edit, starting from a stored X radius of 20. "0" gives radius 0
// with Auto checked, and "50" gives 50 with Auto cleared. "5x" is no number, so the 50 from the
// step before stays. "2001" is stored as 2000, the top of the range.
TEST_F(CircledEditorTest, AutoRadiusFollowsTheNumberTyped) {
    pie->SetCustomXRadius(20);
    Open();
    const struct {
        const char* typed;
        int radius;
        bool automatic;
    } cases[] = {{"0", 0, true}, {"50", 50, false}, {"5x", 50, false}, {"2001", 2000, false}};
    for (const auto& c : cases) {
        editor->Edit2->SetText(c.typed);
        EXPECT_EQ(pie->CustomXRadius(), c.radius) << c.typed;
        EXPECT_EQ(editor->CBAutoXR->Checked(), c.automatic) << c.typed;
    }
    TUserInput::ClickTab(editor->TabRadius);
    Click(editor->CBAutoXR);  // checking Auto again puts the radius back to 0
    EXPECT_EQ(pie->CustomXRadius(), 0);
    EXPECT_EQ(editor->Edit2->Text(), "0");
}

// Clicking Transparent stores clDefault and hides the gradient. The box is then disabled, so only
// a chosen colour can clear it. Colour dialogs take their answers in order from
// dialogs.ColorAnswers.
TEST_F(CircledEditorTest, TransparentDropsTheBackgroundUntilAColourIsChosen) {
    pie->SetCircleBackColor(clYellow);
    pie->Gradient()->SetVisible(true);
    Open();
    Click(editor->CBTransp);
    EXPECT_EQ(pie->CircleBackColor(), clDefault);
    EXPECT_FALSE(pie->Gradient()->Visible());
    EXPECT_TRUE(editor->CBTransp->Checked());
    EXPECT_FALSE(editor->CBTransp->Enabled());
    // A cancelled colour dialog keeps it transparent; a chosen colour ends it.
    dialogs.ColorAnswers.push_back(clNone);
    editor->BBack->Click();
    EXPECT_TRUE(editor->CBTransp->Checked());
    dialogs.ColorAnswers.push_back(clBlue);
    editor->BBack->Click();
    EXPECT_EQ(pie->CircleBackColor(), clBlue);
    EXPECT_FALSE(editor->CBTransp->Checked());
    EXPECT_TRUE(editor->CBTransp->Enabled());
}

// The loop runs false first and then true. Each pass builds its own runner, which drives the modal
// gradient dialog that BGradient opens. Ran() shows the dialog actually appeared.
TEST_F(CircledEditorTest, AVisibleGradientEndsTransparency) {
    Open();
    Click(editor->CBTransp);
    ASSERT_FALSE(editor->CBTransp->Enabled());
    // Cancelled, or accepted with the gradient hidden, the circle stays transparent.
    for (bool show : {false, true}) {
        // The callback gets the dialog while it is open. With show it ticks Visible and accepts;
        // otherwise it cancels.
        TModalRunner<TTeeGradientEditor> runner(&window, [&](TTeeGradientEditor& d) {
            if (show) d.CBVisible->SetChecked(true);
            Click(show ? d.BOk : d.BCancel);
        });
        editor->BGradient->Click();
        EXPECT_TRUE(runner.Ran());
        EXPECT_EQ(pie->Gradient()->Visible(), show);
        EXPECT_EQ(editor->CBTransp->Checked(), !show);
        EXPECT_EQ(editor->CBTransp->Enabled(), show);
    }
}

// The shadow editor is found by type among the shadow tab's child controls; if several matched,
// the last would be kept. Hiding and showing again checks that a second embedded editor is not
// added.
TEST_F(CircledEditorTest, ShadowPageEditsTheCirclesShadow) {
    Open();
    TTeeShadowEditor* shadow = nullptr;
    for (int i = 0; i < editor->TabShadow->ControlCount(); ++i)
        if (auto* s = dynamic_cast<TTeeShadowEditor*>(editor->TabShadow->Controls(i))) shadow = s;
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->Shadow(), pie->Shadow());
    EXPECT_EQ(editor->BGradient->Gradient(), pie->Gradient());
    // Shown again, the page keeps its one shadow editor.
    editor->Hide();
    editor->Show();
    EXPECT_EQ(editor->TabShadow->ControlCount(), 1);
}

// This fixture matches the circled one, but it uses six sample points and opens the pie editor.
struct PieEditorTest : SeriesEditorFixture {
    TPieSeries* pie = nullptr;
    TPieSeriesEditor* editor = nullptr;

    PieEditorTest() {
        pie = new TPieSeries(&window);
        pie->SetName("Series1");
        chart->AddSeries(pie);
        pie->FillSampleValues(6);
    }
    void Open() { editor = SeriesEditorFixture::Open<TPieSeriesEditor>(pie); }
};

TEST_F(PieEditorTest, LoadingWritesNothingAndShowsTheSeries) {
    pie->SetExplodeBiggest(15);
    pie->SetDarkPen(100);
    pie->SetAngleSize(180);
    pie->SetGradientBright(-40);
    pie->SetMultiPie(mpDisabled);
    pie->SetUsePatterns(true);
    pie->SetAutoMarkPosition(false);
    pie->OtherSlice()->SetStyle(poBelowValue);
    // A value whose shortest text does not read back to the same double.
    pie->OtherSlice()->SetValue(0.1 + 0.2);
    pie->OtherSlice()->SetText("Rest");
    pie->PieMarks()->SetLegSize(7);
    pie->PieMarks()->SetVertCenter(true);
    const std::string before = Bytes();
    Open();
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(editor->SEExpBig->Text(), "15");
    EXPECT_EQ(editor->Edit2->Text(), "100");
    EXPECT_EQ(editor->Edit1->Text(), "180");
    EXPECT_EQ(editor->TBBright->Position(), -40);
    EXPECT_EQ(editor->LBright->Caption(), "-40");
    // The multiple-pies box lists automatic at index 0 and disabled at index 1.
    EXPECT_EQ(editor->CBMultiple->ItemIndex(), 1);
    EXPECT_TRUE(editor->CBPatterns->Checked());
    EXPECT_FALSE(editor->CBMarksAutoPosition->Checked());
    // The other-slice box lists none at 0, below percent at 1 and below value at 2. The later
    // steps use the same order.
    EXPECT_EQ(editor->CBOther->ItemIndex(), 2);
    EXPECT_EQ(editor->EOtherLabel->Text(), "Rest");
    EXPECT_EQ(editor->SBLegSize->Position(), 7);
    EXPECT_TRUE(editor->CBVertCenter->Checked());
    // The options tab is the active page when the editor opens.
    EXPECT_EQ(editor->PageControl1->ActivePage(), editor->TabOptions);
    // "Default", then every palette; the chart's palette 0 is the second item.
    EXPECT_EQ(editor->CBPalette->Items()->Strings(0), "Default");
    // The item index is the palette index plus one: item 0 means palette -1, item 1 means palette
    // 0, and item 2 means palette 1.
    EXPECT_EQ(editor->CBPalette->ItemIndex(), 1);
    EXPECT_EQ(editor->BGradient->Gradient(), pie->Gradient());
    EXPECT_TRUE(editor->BGradient->HideEndColor);
    EXPECT_EQ(editor->BPen->Pen(), pie->Pen());
}

// Some steps depend on the one before. "other value emptied" keeps the 2.5 stored by "other
// value", and the total angle of 0 is stored as 1, the low end of its range.
TEST_F(PieEditorTest, EachControlWritesItsProperty) {
    Open();
    RunSteps({
        {"explode", [&] { editor->SEExpBig->SetText("25"); },
         [&] { return pie->ExplodeBiggest() == 25; }},
        {"patterns", [&] { Click(editor->CBPatterns); }, [&] { return pie->UsePatterns(); }},
        {"total angle", [&] { editor->Edit1->SetText("270"); },
         [&] { return pie->AngleSize() == 270; }},
        {"total angle 0 is brought into the range", [&] { editor->Edit1->SetText("0"); },
         [&] { return pie->AngleSize() == 1; }},
        {"dark border", [&] { editor->Edit2->SetText("60"); },
         [&] { return pie->DarkPen() == 60; }},
        {"dark 3-D", [&] { Click(editor->CBDark3d); }, [&] { return !pie->Dark3D(); }},
        {"multiple pies", [&] { Choose(editor->CBMultiple, 1); },
         [&] { return pie->MultiPie() == mpDisabled; }},
        {"automatic pies", [&] { Choose(editor->CBMultiple, 0); },
         [&] { return pie->MultiPie() == mpAutomatic; }},
        {"brightness", [&] { editor->TBBright->SetPosition(-100); },
         [&] { return pie->GradientBright() == -100 && editor->LBright->Caption() == "-100"; }},
        {"other below %", [&] { Choose(editor->CBOther, 1); },
         [&] { return pie->OtherSlice()->Style() == poBelowPercent; }},
        {"other value", [&] { editor->EOtherValue->SetText("2.5"); },
         [&] { return pie->OtherSlice()->Value() == 2.5; }},
        {"other value emptied", [&] { editor->EOtherValue->SetText(""); },
         [&] { return pie->OtherSlice()->Value() == 2.5; }},
        {"other label", [&] { editor->EOtherLabel->SetText("Small"); },
         [&] { return pie->OtherSlice()->Text() == "Small"; }},
        {"colour each",
         [&] {
             // The colours tab is shown before its Colour Each box is clicked.
             TUserInput::ClickTab(editor->TabColors);
             Click(editor->CBColorEach);
         },
         [&] { return !pie->ColorEachPoint(); }},
        {"auto mark position",
         [&] {
             TUserInput::ClickTab(editor->TabMarks);
             Click(editor->CBMarksAutoPosition);
         },
         [&] { return !pie->AutoMarkPosition(); }},
        {"vertical centre", [&] { Click(editor->CBVertCenter); },
         [&] { return pie->PieMarks()->VertCenter(); }},
        {"leg size", [&] { editor->SBLegSize->SetPosition(12); },
         [&] { return pie->PieMarks()->LegSize() == 12; }},
        {"palette Default", [&] { Choose(editor->CBPalette, 0); },
         [&] { return chart->ColorPaletteIndex() == -1; }},
        {"palette Excel", [&] { Choose(editor->CBPalette, 2); },
         [&] { return chart->ColorPaletteIndex() == 1; }},
    });
}

// Text that is no number, typed and left, leaves the other slice's value as it was, and so does
// a number past a double's range (it was stored as an infinity); no number on the way to it (the
// "1e40" of "1e400") is kept, and nothing is told at a key.
TEST_F(PieEditorTest, OtherValueThatIsNoNumberIsKept) {
    // The style is set to below value so the slice holds a value of its own, 3, before the editor
    // opens.
    pie->OtherSlice()->SetStyle(poBelowValue);
    pie->OtherSlice()->SetValue(3);
    Open();
    TUserInput::ClickTab(editor->TabGroup);
    // The texts include an exponent with no digits, overflows in both directions, letters, and an
    // empty edit. Because none of them changes the value, each one starts from 3. Leaving the edit
    // with Tab makes it commit, and each time the edit shows "3" again.
    for (const char* text : {"1e", "1e400", "-1e999", "abc", ""}) {
        SCOPED_TRACE(text);
        TUserInput::TypeAndTab(editor->EOtherValue, text);
        EXPECT_EQ(pie->OtherSlice()->Value(), 3);
        EXPECT_EQ(editor->EOtherValue->Text(), "3");
    }
    TUserInput::TypeAndTab(editor->EOtherValue, "2.5");
    EXPECT_EQ(pie->OtherSlice()->Value(), 2.5);
    // An empty message list means none of the refused texts raised a dialog.
    EXPECT_TRUE(dialogs.Messages.empty());
}

// For each row the chart and series are set first, and then a new editor is opened to read them.
// Dark 3-D is enabled only in 3-D, the other value and label only when the style is not none, and
// the colour button only when Colour Each is off.
TEST_F(PieEditorTest, EnablingRules) {
    struct Case {
        bool view3D;
        TPieOtherStyle other;
        bool colorEach;
    };
    for (const Case& c : {Case{false, poNone, true}, Case{true, poBelowPercent, false},
                          Case{true, poBelowValue, true}}) {
        chart->SetView3D(c.view3D);
        pie->OtherSlice()->SetStyle(c.other);
        pie->SetColorEachPoint(c.colorEach);
        Open();
        // The failure is labelled with the 3-D flag as 0 or 1 and the style as an integer.
        const std::string what = std::to_string(c.view3D) + "," + std::to_string(c.other);
        EXPECT_EQ(editor->CBDark3d->Enabled(), c.view3D) << what;
        EXPECT_EQ(editor->EOtherValue->Enabled(), c.other != poNone) << what;
        EXPECT_EQ(editor->EOtherLabel->Enabled(), c.other != poNone) << what;
        EXPECT_EQ(editor->BColor->Enabled(), !c.colorEach) << what;
        // The editor is freed so that the next Open builds one that loads the next row's settings.
        TObject::Free(editor);
    }
    // A fresh editor checks that the same rules follow the controls while it is open, not only
    // when it loads.
    Open();
    Choose(editor->CBOther, 0);
    EXPECT_FALSE(editor->EOtherValue->Enabled());
    Choose(editor->CBOther, 1);
    EXPECT_TRUE(editor->EOtherLabel->Enabled());
    TUserInput::ClickTab(editor->TabColors);
    Click(editor->CBColorEach);
    // Both checks read the series after the click, so they hold whichever way the click turned it.
    // The colour button and the palette box are enabled in opposite cases.
    EXPECT_EQ(editor->BColor->Enabled(), !pie->ColorEachPoint());
    EXPECT_EQ(editor->CBPalette->Enabled(), pie->ColorEachPoint());
}

// The runner opens with the editor as its parent. Its callback reads the other slice's legend
// while the legend form is open, after the button has been clicked, and inverts it. The chart's
// own legend staying upright shows the button edits a separate legend.
TEST_F(PieEditorTest, LegendButtonEditsTheOtherSlicesLegend) {
    Open();
    TChartLegend* edited = nullptr;
    TModalRunner<TFormTeeLegend> runner(editor, [&](TFormTeeLegend& page) {
        edited = pie->OtherSlice()->LegendIfAny();
        page.CBInverted->SetChecked(true);
        page.Close();
    });
    TUserInput::ClickTab(editor->TabGroup);
    Click(editor->Button2);
    EXPECT_TRUE(runner.Ran());
    ASSERT_NE(edited, nullptr);
    EXPECT_TRUE(edited->Inverted());
    EXPECT_FALSE(chart->Legend()->Inverted());
}

// At the editor's opening size the "Multiple Pies" box shows each of its items whole.
TEST_F(PieEditorTest, MultiplePiesBoxShowsItsItemsWhole) {
    Open();
    // The measuring is done on the Qt combo box behind the control.
    auto* combo = static_cast<QComboBox*>(editor->CBMultiple->Widget());
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // The edit field is the part of the combo that draws the current item's text. Each item's text
    // width must fit inside it.
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    for (int i = 0; i < combo->count(); ++i)
        EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->itemText(i)), field.width())
            << combo->itemText(i).toStdString();
    // Made wider, it stays on its page and clear of its neighbours (its label among them).
    QWidget* page = combo->parentWidget();
    // The combo's rectangle must lie inside the page that holds it.
    EXPECT_TRUE(page->rect().contains(combo->geometry()));
    for (QObject* o : page->children()) {
        auto* other = qobject_cast<QWidget*>(o);
        // Hidden widgets and the combo itself are skipped.
        if (!other || other == combo || !other->isVisible()) continue;
        QRect drawn = other->geometry();
        if (auto* label = qobject_cast<QLabel*>(other))
            drawn.setWidth(label->fontMetrics().horizontalAdvance(label->text().remove('&')));
        EXPECT_FALSE(drawn.intersects(combo->geometry())) << other->metaObject()->className();
    }
}

}  // namespace
