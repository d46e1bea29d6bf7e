// The line-family and fast-line editors: registered under the names the series report, loading
// writes nothing back, each control writes its property, and the stairs and non-line rules.
#include <functional>

#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/ShadowEditor.h"
#include "chart/editors/series/AreaSeriesEditor.h"
#include "chart/editors/series/BarSeriesEditor.h"
#include "chart/editors/series/FastLineSeriesEditor.h"
#include "chart/editors/series/LineSeriesEditor.h"
#include "chart/editors/series/StackBarSeriesEditor.h"
#include "chart/engine/standard/AreaSeries.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/FastLineSeries.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/TeeButtons.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/TrackBar.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/EditorSteps.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/chart/editors/SeriesEditorFixture.h"

namespace {

// One named step of a table-driven test: act works a control and holds checks the series
// afterwards. The steps share one open editor and run in order, so each step starts from the state
// the earlier ones left.
struct Case {
    const char* what;
    std::function<void()> act;
    std::function<bool()> holds;
};

// Each test starts with one line series, added by the member initializer. The editor stays null
// until the test opens one, so each test picks the editor class and series it loads.
struct LineSeriesEditorTest : SeriesEditorFixture {
    TLineSeries* line = AddSeries<TLineSeries>();
    TCustomSeriesEditor* editor = nullptr;
};

// Looks up the editor by the class name each series reports, the way the chart finds an editor,
// rather than by the editor's own type.
TEST_F(LineSeriesEditorTest, EachSeriesFindsItsEditorByTheNameItReports) {
    struct Entry {
        TChartSeries* series;
        TClass editor;
    };
    // The horizontal bar series expects the same editor as the vertical one. The plain line series
    // expects the custom series editor, not a type of its own.
    const Entry entries[] = {
        {line, &TCustomSeriesEditor::StaticClass()},
        {AddSeries<TFastLineSeries>(), &TFastLineSeriesEditor::StaticClass()},
        {AddSeries<TAreaSeries>(), &TAreaSeriesEditor::StaticClass()},
        {AddSeries<TBarSeries>(), &TBarSeriesEditor::StaticClass()},
        {AddSeries<THorizBarSeries>(), &TBarSeriesEditor::StaticClass()},
    };
    // The series' class name is streamed into the message, so a failure names the series whose
    // lookup went wrong.
    for (const Entry& e : entries)
        EXPECT_EQ(GetClass(TCustomChartElement::EditorClassNameOf(&e.series->ClassType())),
                  e.editor)
            << e.series->ClassName();
    // The stacked-bar editor is found by its literal name alone. No series of that kind is added
    // here.
    EXPECT_EQ(GetClass("TStackBarSeriesEditor"), &TStackBarSeriesEditor::StaticClass());
    // A second start-up registers nothing twice.
    StandardSeriesEditorsUnitStartup();
    // This shutdown pairs with the extra start-up just above. The lowercase lookup after it shows
    // the editors are still registered and that the registry matches names without regard to case.
    StandardSeriesEditorsUnitShutdown();
    EXPECT_EQ(GetClass("tcustomserieseditor"), &TCustomSeriesEditor::StaticClass());
}

TEST_F(LineSeriesEditorTest, LoadingWritesNothingBack) {
    // A height beyond the edit's range and stairs with inverted steps: shown as held, not written.
    line->SetLineHeight(150);
    line->SetStairs(true);
    line->SetInvertedStairs(true);
    line->SetStacked(cssStack);
    line->SetTreatNulls(tnSkip);
    line->SetTransparency(30);
    line->SetColorEachLine(false);
    // Bytes() is the chart as streamed. Comparing it after the editor opens shows that loading the
    // controls changed no stored property.
    const std::string before = Bytes();
    editor = Open<TCustomSeriesEditor>(line);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(editor->Series(), line);
    // The edit shows 150 even though typing 400 later gives 100, so the load puts the text in
    // without bringing it into range.
    EXPECT_EQ(editor->EHeight->Text(), "150");
    EXPECT_TRUE(editor->CBStairs->Checked());
    EXPECT_TRUE(editor->CBInvStairs->Checked());
    // The inverted box is enabled because stairs is on. The next test shows it disabled when
    // stairs is off.
    EXPECT_TRUE(editor->CBInvStairs->Enabled());
    // The combo's item index is compared with the enum's ordinal, so the list's order has to match
    // the enum's order.
    EXPECT_EQ(editor->CBStack->ItemIndex(), int(cssStack));
    EXPECT_EQ(editor->CBNulls->ItemIndex(), int(tnSkip));
    EXPECT_EQ(editor->TBTransp->Position(), 30);
    EXPECT_FALSE(editor->CheckBox1->Checked());
    // These checks compare pointers. The buttons hold the series' own pen and colour, so edits
    // made through them act on the series itself.
    EXPECT_EQ(editor->BLineBorder->Pen(), line->LinePen());
    EXPECT_EQ(editor->BOutline->Pen(), line->OutLine());
    EXPECT_EQ(editor->BLineColor->SymbolColor(), line->SeriesColor());
    // Every control of the line's look is there for a line series.
    for (TControl* c :
         {static_cast<TControl*>(editor->BBrush), static_cast<TControl*>(editor->BOutline),
          static_cast<TControl*>(editor->GBStair), static_cast<TControl*>(editor->CBDark3D),
          static_cast<TControl*>(editor->EHeight), static_cast<TControl*>(editor->TBTransp)})
        EXPECT_TRUE(c->Visible()) << c->ClassName();
}

// The cases run in order on one editor. A check of !property means a click turned off a property
// that was on. "height stepped" expects 13 because "height typed" left 12 and one step adds one.
// Typing 400 gives 100, the top of the edit's range.
TEST_F(LineSeriesEditorTest, EachControlWritesItsProperty) {
    editor = Open<TCustomSeriesEditor>(line);
    const Case cases[] = {
        {"color each", [&] { Click(editor->CBColorEach); }, [&] { return line->ColorEachPoint(); }},
        {"dark 3D", [&] { Click(editor->CBDark3D); }, [&] { return !line->Dark3D(); }},
        {"clickable", [&] { Click(editor->CBClick); }, [&] { return !line->ClickableLine(); }},
        {"color each line", [&] { Click(editor->CheckBox1); },
         [&] { return !line->ColorEachLine(); }},
        {"stairs", [&] { Click(editor->CBStairs); }, [&] { return line->Stairs(); }},
        {"inverted", [&] { Click(editor->CBInvStairs); }, [&] { return line->InvertedStairs(); }},
        {"stack 100", [&] { Choose(editor->CBStack, 3); },
         [&] { return line->Stacked() == cssStack100; }},
        {"overlap", [&] { Choose(editor->CBStack, 1); },
         [&] { return line->Stacked() == cssOverlap; }},
        {"ignore nulls", [&] { Choose(editor->CBNulls, 2); },
         [&] { return line->TreatNulls() == tnIgnore; }},
        {"height typed", [&] { editor->EHeight->SetText("12"); },
         [&] { return line->LineHeight() == 12; }},
        {"height stepped", [&] { editor->UDHeight->Step(btNext); },
         [&] { return line->LineHeight() == 13; }},
        {"height beyond range", [&] { editor->EHeight->SetText("400"); },
         [&] { return line->LineHeight() == 100; }},
        {"transparency", [&] { editor->TBTransp->SetPosition(70); },
         [&] { return line->Transparency() == 70; }},
    };
    // EXPECT is used rather than ASSERT, so a failing case does not stop the later ones, though
    // they start from whatever state it left.
    for (const Case& c : cases) {
        c.act();
        EXPECT_TRUE(c.holds()) << c.what;
    }
}

TEST_F(LineSeriesEditorTest, ShadowDialogWithoutSmoothingOrTransparency) {
    editor = Open<TCustomSeriesEditor>(line);
    EXPECT_EQ(editor->BGradient->Gradient(), line->Gradient());
    // ran proves the dialog callback was reached. Without it, a Button1 that opened nothing would
    // pass the checks inside the callback by never running them.
    bool ran = false;
    // The callback receives the shadow dialog. It checks that the smoothing and transparency
    // controls are hidden, sets the size and confirms with OK.
    TModalRunner<TTeeShadowEditor> runner(&window, [&](TTeeShadowEditor& d) {
        ran = true;
        EXPECT_EQ(d.Shadow(), line->Shadow());
        for (TControl* c :
             {static_cast<TControl*>(d.CBSmooth), static_cast<TControl*>(d.UDShadowTransp),
              static_cast<TControl*>(d.EShadowTransp), static_cast<TControl*>(d.LTransp)})
            EXPECT_FALSE(c->Visible()) << c->ClassName();
        EXPECT_TRUE(d.BOK->Visible());
        d.UDShadowSize->SetPosition(6);
        d.BOK->Click();
    });
    editor->Button1->Click();
    EXPECT_TRUE(ran);
    // A size of 6 picked in the dialog lands in the shadow's horizontal size once OK is clicked.
    EXPECT_EQ(line->Shadow()->HorizSize(), 6);
}

TEST_F(LineSeriesEditorTest, ColourButtonWritesTheSeriesColour) {
    editor = Open<TCustomSeriesEditor>(line);
    // The queued colour is the answer the next colour dialog gives. Without it, the click would
    // have no colour to write.
    dialogs.ColorAnswers.push_back(clFuchsia);
    editor->BLineColor->Click();
    EXPECT_EQ(line->SeriesColor(), clFuchsia);
}

// Inverted stairs is on while stairs is off, so the inverted box opens disabled.
TEST_F(LineSeriesEditorTest, InvertedFollowsStairsWithoutChangingIt) {
    line->SetInvertedStairs(true);
    editor = Open<TCustomSeriesEditor>(line);
    EXPECT_FALSE(editor->CBInvStairs->Enabled());
    struct Step {
        bool stairs;
        bool invertedEnabled;
    };
    // Each click toggles stairs, and the box's enabled state follows it. InvertedStairs stays true
    // throughout, so disabling the box never clears the property.
    for (const Step& s : {Step{true, true}, Step{false, false}, Step{true, true}}) {
        Click(editor->CBStairs);
        EXPECT_EQ(line->Stairs(), s.stairs);
        EXPECT_EQ(editor->CBInvStairs->Enabled(), s.invertedEnabled);
        EXPECT_TRUE(line->InvertedStairs());
    }
}

TEST_F(LineSeriesEditorTest, ASeriesOfTheFamilyThatIsNoLineHidesTheLineLook) {
    // An area series is of the family without being a line series.
    auto* area = AddSeries<TAreaSeries>();
    // These values differ from the defaults so that both the load and the later writes can be
    // seen.
    area->SetTreatNulls(tnIgnore);
    area->SetLineHeight(7);
    const std::string before = Bytes();
    editor = Open<TCustomSeriesEditor>(area);
    EXPECT_EQ(Bytes(), before);
    for (TControl* c :
         {static_cast<TControl*>(editor->BBrush), static_cast<TControl*>(editor->BOutline),
          static_cast<TControl*>(editor->GBStair), static_cast<TControl*>(editor->CBDark3D),
          static_cast<TControl*>(editor->LHeight), static_cast<TControl*>(editor->EHeight),
          static_cast<TControl*>(editor->UDHeight), static_cast<TControl*>(editor->BGradient),
          static_cast<TControl*>(editor->TBTransp)})
        EXPECT_FALSE(c->Visible()) << c->ClassName();
    for (TControl* c :
         {static_cast<TControl*>(editor->LTransp), static_cast<TControl*>(editor->CBStack),
          static_cast<TControl*>(editor->CBNulls), static_cast<TControl*>(editor->CheckBox1)})
        EXPECT_TRUE(c->Visible()) << c->ClassName();
    // The null list shows what the series does, and the controls left work.
    EXPECT_EQ(editor->CBNulls->ItemIndex(), int(tnIgnore));
    // The hidden height edit keeps "0" and does not show the area's 7. The height controls are not
    // loaded for a series that is no line.
    EXPECT_EQ(editor->EHeight->Text(), "0");
    // Index 1 gives tnSkip and index 2 gives cssStack. The click turns ColorEachLine off, so it
    // was on before.
    Choose(editor->CBNulls, 1);
    Choose(editor->CBStack, 2);
    Click(editor->CheckBox1);
    EXPECT_EQ(area->TreatNulls(), tnSkip);
    EXPECT_EQ(area->Stacked(), cssStack);
    EXPECT_FALSE(area->ColorEachLine());
}

TEST_F(LineSeriesEditorTest, WithoutATagNothingIsLoadedNorWritten) {
    // Opening with no series: controls worked afterwards neither load anything nor write anywhere,
    // and the nulls list stays at its first item.
    editor = Open<TCustomSeriesEditor>(nullptr);
    const std::string before = Bytes();
    Click(editor->CBStairs);
    Choose(editor->CBStack, 2);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(editor->CBNulls->ItemIndex(), 0);
}

// Each test starts with one fast-line series and an editor that has not been opened yet.
struct FastLineEditorTest : SeriesEditorFixture {
    TFastLineSeries* fast = AddSeries<TFastLineSeries>();
    TFastLineSeriesEditor* editor = nullptr;
};

TEST_F(FastLineEditorTest, LoadsThePenAndSettingsWithoutWritingBack) {
    fast->SetStairs(true);
    fast->SetDrawAllPoints(false);
    fast->SetTreatNulls(tnSkip);
    fast->LinePen()->SetWidth(3);
    const std::string before = Bytes();
    editor = Open<TFastLineSeriesEditor>(fast);
    EXPECT_EQ(Bytes(), before);
    // The pen editor part works on the series' own pen (pointer equality), and its width edit
    // shows that pen's width of 3.
    EXPECT_EQ(editor->ThePen, fast->LinePen());
    EXPECT_EQ(editor->SEWidth->Text(), "3");
    // The pen part's own OK and Cancel buttons are hidden inside this editor.
    EXPECT_FALSE(editor->BOk->Visible());
    EXPECT_FALSE(editor->BCancel->Visible());
    EXPECT_FALSE(editor->CBDrawAll->Checked());
    EXPECT_TRUE(editor->CBStairs->Checked());
    EXPECT_TRUE(editor->CBInvStairs->Enabled());
    EXPECT_EQ(editor->CBNulls->ItemIndex(), int(tnSkip));
}

TEST_F(FastLineEditorTest, ControlsWriteTheSeriesAndNullsSetBothProperties) {
    editor = Open<TFastLineSeriesEditor>(fast);
    // The steps run in order. The two stairs clicks turn stairs on and then off, and the inverted
    // box's enabled state follows each time. The nulls choice sets both TreatNulls and
    // IgnoreNulls, and IgnoreNulls is true only for index 2 (tnIgnore).
    const Case cases[] = {
        {"draw all", [&] { Click(editor->CBDrawAll); }, [&] { return !fast->DrawAllPoints(); }},
        {"stairs", [&] { Click(editor->CBStairs); },
         [&] { return fast->Stairs() && editor->CBInvStairs->Enabled(); }},
        {"inverted", [&] { Click(editor->CBInvStairs); }, [&] { return fast->InvertedStairs(); }},
        {"no stairs", [&] { Click(editor->CBStairs); },
         [&] { return !fast->Stairs() && !editor->CBInvStairs->Enabled(); }},
        {"skip", [&] { Choose(editor->CBNulls, 1); },
         [&] { return fast->TreatNulls() == tnSkip && !fast->IgnoreNulls(); }},
        {"ignore", [&] { Choose(editor->CBNulls, 2); },
         [&] { return fast->TreatNulls() == tnIgnore && fast->IgnoreNulls(); }},
        {"dont paint", [&] { Choose(editor->CBNulls, 0); },
         [&] { return fast->TreatNulls() == tnDontPaint && !fast->IgnoreNulls(); }},
        {"pen width", [&] { editor->SEWidth->SetText("4"); },
         [&] { return fast->LinePen()->Width() == 4; }},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_TRUE(c.holds()) << c.what;
    }
}

TEST_F(FastLineEditorTest, PenColourBecomesTheSeriesColour) {
    editor = Open<TFastLineSeriesEditor>(fast);
    // One colour answer sets both the series colour and the pen colour.
    dialogs.ColorAnswers.push_back(clTeal);
    editor->BColor->Click();
    EXPECT_EQ(fast->SeriesColor(), clTeal);
    EXPECT_EQ(fast->LinePen()->Color(), clTeal);
}

// Hiding and showing again repeats the show handling. The unchanged item count shows the style
// list is not filled a second time.
TEST_F(FastLineEditorTest, ReshownEditorListsSmallDotsOnce) {
    editor = Open<TFastLineSeriesEditor>(fast);
    const int count = editor->CBStyle->Items()->Count();
    editor->Hide();
    editor->Show();
    EXPECT_EQ(editor->CBStyle->Items()->Count(), count);
}

}  // namespace
