// The axis page's tabs on their own: what showing each tab leaves in the chart, and what each
// control writes to the edited axis.
#include <gtest/gtest.h>

#include <QTabBar>
#include <functional>
#include <string>

#include "chart/editors/dialogs/FontEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/ShapeEditor.h"
#include "chart/editors/pages/AxisPage.h"
#include "chart/engine/axes/AxisGridPen.h"
#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/AngleReduction.h"
#include "chart/foundation/FieldLists.h"
#include "chart/foundation/TeeFont.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RecordingDialogService.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/ChartPageFixture.h"
#include "tests/platform/ui/UserInput.h"

namespace {

struct AxisTabsTest : ChartPageFixture<> {
    TLineSeries* line = AddParabola("Series1");
    TFormTeeAxis* page = nullptr;

    AxisTabsTest() { window.Show(); }
    TFormTeeAxis* ShowPage(TChartAxis* axis) {
        return page = ShowBeside(new TFormTeeAxis(&window, axis), 480, 360);
    }
    void PickAxis(int index) {
        page->LBAxes->SetItemIndex(index);
        page->LBAxes->OnClick(page->LBAxes);
    }
    // The left axis's labels format, where the values format is picked or typed, the window
    // active for the keys.
    void ShowLeftAxisFormatTab() {
        ShowPage(chart->LeftAxis());
        TUserInput::Activate(window.Widget());
        ClickPage(page->TabLabels);
        ClickPage(page->TabLabelsFormat);
    }
};

// The user's settings with these separators, to pin for a case whatever the machine's locale.
TFormatSettings Separators(char decimal, char thousand) {
    TFormatSettings locale;
    locale.DecimalSeparator = decimal;
    locale.ThousandSeparator = thousand;
    return locale;
}

TEST_F(AxisTabsTest, ShowingEveryTabOfEveryAxisChangesNothing) {
    // Values the controls cannot show as they are: beyond their ranges, fractions, odd angles.
    TChartAxis* left = chart->LeftAxis();
    left->SetTickLength(-2000);
    left->SetLabelsAngle(45);
    left->SetLabelsSeparation(35);
    left->Grid()->SetZPosition(33.4);
    left->SetStartPosition(10.6);
    left->SetEndPosition(10.8);
    left->SetMinimumOffset(20000);
    left->Title()->SetAngle(45);
    left->SetAxisValuesFormat("0.0##");
    left->SetLogarithmicBase(2);
    chart->BottomAxis()->SetZPosition(57.5);
    chart->BottomAxis()->SetPositionPercent(-3000);
    new TChartAxis(chart->CustomAxes());
    const std::string before = Bytes(chart);
    ShowPage(left);
    for (int axis = 0; axis < page->LBAxes->Count(); ++axis) {
        PickAxis(axis);
        for (TTabSheet* tab : {page->TabTitle, page->TabLabels, page->TabTicks, page->TabGrid,
                               page->TabPosition, page->TabScales}) {
            ClickPage(tab);
            if (tab == page->TabLabels) {
                ClickPage(page->TabLabelsFormat);
                ClickPage(page->TabLabelsText);
                ClickPage(page->TabLabelsStyle);
            }
            if (tab == page->TabTitle) {
                ClickPage(page->TabTitleFormat);
                // The last tabs lie past the narrow tab bar's end: brought forward as its
                // scroll buttons would.
                TPageControl* shapePages = page->PageTitleFormat;
                for (int i = 0; i < shapePages->PageCount(); ++i) {
                    shapePages->SetActivePage(shapePages->Pages(i));
                    shapePages->OnChange(shapePages);
                }
                ClickPage(page->TabTitleStyle);
            }
        }
    }
    EXPECT_EQ(Bytes(chart), before);
}

TEST_F(AxisTabsTest, EachNumberEditWritesItsProperty) {
    TChartAxis* a = chart->LeftAxis();
    ShowPage(a);
    const struct {
        TTabSheet* tab;
        TEdit* edit;
        const char* text;
        std::function<double()> value;
        double expected;
    } rows[] = {
        {page->TabScales, page->EMinOff, "-7", [a] { return a->MinimumOffset(); }, -7},
        {page->TabScales, page->EMaxOff, "12", [a] { return a->MaximumOffset(); }, 12},
        {page->TabTitle, page->SETitleAngle, "270", [a] { return a->Title()->Angle(); }, 270},
        {page->TabTitle, page->SETitleSize, "40", [a] { return a->TitleSize(); }, 40},
        {page->TabLabels, page->SELabelsSize, "30", [a] { return a->LabelsSize(); }, 30},
        {page->TabLabels, page->SELabelsAngle, "180", [a] { return a->LabelsAngle(); }, 180},
        {page->TabLabels, page->SESepar, "60", [a] { return a->LabelsSeparation(); }, 60},
        {page->TabTicks, page->SEAxisTickLength, "-5", [a] { return a->TickLength(); }, -5},
        {page->TabTicks, page->SEInnerTicksLength, "9", [a] { return a->TickInnerLength(); }, 9},
        {page->TabTicks, page->SEAxisMinorTickLen, "3", [a] { return a->MinorTickLength(); }, 3},
        {page->TabTicks, page->Edit3, "4", [a] { return a->MinorTickCount(); }, 4},
        {page->TabGrid, page->SEMinorCount, "6", [a] { return a->MinorTickCount(); }, 6},
        {page->TabGrid, page->Edit2, "25", [a] { return a->Grid()->ZPosition(); }, 25},
        {page->TabGrid, page->EMarksEvery, "3", [a] { return a->Grid()->DrawEvery(); }, 3},
        {page->TabPosition, page->EPos, "-20", [a] { return a->PositionPercent(); }, -20},
        {page->TabPosition, page->EStart, "10", [a] { return a->StartPosition(); }, 10},
        {page->TabPosition, page->EEnd, "80", [a] { return a->EndPosition(); }, 80},
        {page->TabPosition, page->Edit1, "40", [a] { return a->ZPosition(); }, 40},
    };
    for (const auto& row : rows) {
        ClickPage(row.tab);
        row.edit->SetText(row.text);
        EXPECT_EQ(row.value(), row.expected) << row.text;
    }
    // A number beyond the up-down's range writes the end it passes; text that is no number
    // writes nothing.
    ClickPage(page->TabTicks);
    page->SEInnerTicksLength->SetText("-1");
    EXPECT_EQ(a->TickInnerLength(), 0);
    page->SEInnerTicksLength->SetText("x");
    EXPECT_EQ(a->TickInnerLength(), 0);
    // The minor count is one property shown on two tabs.
    ClickPage(page->TabTicks);
    EXPECT_EQ(page->Edit3->Text(), "6");
}

TEST_F(AxisTabsTest, EachBoxAndListWritesItsProperty) {
    TChartAxis* a = chart->LeftAxis();
    ShowPage(a);
    const struct {
        TTabSheet* tab;
        TTabSheet* subTab;
        TCheckBox* box;
        std::function<bool()> value;
    } rows[] = {
        {page->TabScales, nullptr, page->CBInverted, [a] { return a->Inverted(); }},
        {page->TabScales, nullptr, page->CBVisible, [a] { return a->Visible(); }},
        {page->TabTitle, nullptr, page->CBTitleVisible, [a] { return a->Title()->Visible(); }},
        {page->TabLabels, page->TabLabelsStyle, page->CBLabels, [a] { return a->Labels(); }},
        {page->TabLabels, page->TabLabelsStyle, page->CBMultiline,
         [a] { return a->LabelsMultiLine(); }},
        {page->TabLabels, page->TabLabelsStyle, page->CBOnAxis, [a] { return a->LabelsOnAxis(); }},
        {page->TabLabels, page->TabLabelsStyle, page->CBRoundFirst,
         [a] { return a->RoundFirstLabel(); }},
        {page->TabLabels, page->TabLabelsStyle, page->CBAlternate,
         [a] { return a->LabelsAlternate(); }},
        {page->TabLabels, page->TabLabelsFormat, page->CBExpo, [a] { return a->LabelsExponent(); }},
        {page->TabLabels, page->TabLabelsFormat, page->CBLabelAlign,
         [a] { return a->LabelsAlign() == alDefault; }},
        {page->TabTicks, nullptr, page->CBTickOnLabels, [a] { return a->TickOnLabelsOnly(); }},
        {page->TabGrid, nullptr, page->CBGridCentered, [a] { return a->GridCentered(); }},
    };
    for (const auto& row : rows) {
        ClickPage(row.tab);
        if (row.subTab) ClickPage(row.subTab);
        const bool was = row.value();
        EXPECT_EQ(row.box->Checked(), was) << row.box->Caption();
        Click(row.box);
        EXPECT_EQ(row.value(), !was) << row.box->Caption();
        Click(row.box);
        EXPECT_EQ(row.value(), was) << row.box->Caption();
    }
    // Beside the tabs: the chart's axes as a whole.
    Click(page->CBShow);
    EXPECT_FALSE(chart->AxisVisible());
    Click(page->CBAxisBeh);
    EXPECT_EQ(chart->AxisBehind(), page->CBAxisBeh->Checked());
    // The round boxes follow their Auto boxes.
    ClickPage(page->TabScales);
    Click(page->CBAutoMin);
    EXPECT_FALSE(a->AutomaticMinimum());
    EXPECT_FALSE(page->CBMinRound->Enabled());
    EXPECT_TRUE(page->CBMaxRound->Enabled());
    Click(page->CBMaxRound);
    EXPECT_TRUE(a->MaximumRound());
    // Lists.
    ClickPage(page->TabLabels);
    page->CBLabelStyle->SetItemIndex(4);
    page->CBLabelStyle->OnChange(page->CBLabelStyle);
    EXPECT_EQ(a->LabelStyle(), talText);
    ClickPage(page->TabPosition);
    page->CBPosUnits->SetItemIndex(1);
    page->CBPosUnits->OnChange(page->CBPosUnits);
    EXPECT_EQ(a->PositionUnits(), muPixels);
    // The separation edit and "Show all labels" show one property.
    ClickPage(page->TabLabels);
    ClickPage(page->TabLabelsStyle);
    page->SESepar->SetText("0");
    ClickPage(page->TabScales);
    EXPECT_TRUE(page->CBShowAll->Checked());
}

TEST_F(AxisTabsTest, StartAndEndNeverCross) {
    TChartAxis* a = chart->LeftAxis();
    a->SetStartPosition(20);
    a->SetEndPosition(60);
    ShowPage(a);
    ClickPage(page->TabPosition);
    // A crossing number is not written; it stays in the edit while the user types (an end of
    // 80 starts with the 8 below a start of 10) and the edit shows the stored one when left.
    page->EStart->SetText("60");
    EXPECT_EQ(a->StartPosition(), 20);
    EXPECT_EQ(page->EStart->Text(), "60");
    page->EStart->OnExit(page->EStart);
    EXPECT_EQ(page->EStart->Text(), "20");
    page->EEnd->SetText("20");
    EXPECT_EQ(a->EndPosition(), 60);
    page->EEnd->OnExit(page->EEnd);
    EXPECT_EQ(page->EEnd->Text(), "60");
    page->EStart->SetText("59");
    EXPECT_EQ(a->StartPosition(), 59);
}

TEST_F(AxisTabsTest, OrientationAndSideOnlyForCustomAxes) {
    auto* custom = new TChartAxis(chart->CustomAxes());
    ShowPage(chart->LeftAxis());
    ClickPage(page->TabPosition);
    EXPECT_FALSE(page->CBHorizAxis->Enabled());
    EXPECT_FALSE(page->CBOtherSide->Enabled());
    PickAxis(4);  // depth: no Z position
    EXPECT_FALSE(page->Edit1->Enabled());
    TChartAxis* changed = nullptr;
    page->OnHorizontalChange = [&](TChartAxis* axis) { changed = axis; };
    PickAxis(6);
    ASSERT_EQ(page->Axis(), custom);
    EXPECT_TRUE(page->Edit1->Enabled());
    ASSERT_TRUE(page->CBHorizAxis->Enabled());
    Click(page->CBHorizAxis);
    EXPECT_TRUE(custom->Horizontal());
    EXPECT_EQ(changed, custom);
    Click(page->CBOtherSide);
    EXPECT_TRUE(custom->OtherSide());
}

TEST_F(AxisTabsTest, LabelsFontEditorMadeOnceAndFollowsTheAxis) {
    ShowPage(chart->LeftAxis());
    ClickPage(page->TabLabels);
    EXPECT_EQ(page->LabelsFontEditor(), nullptr);
    ClickPage(page->TabLabelsText);
    TTeeFontEditor* editor = page->LabelsFontEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Font(), chart->LeftAxis()->LabelsFont());
    PickAxis(3);
    EXPECT_EQ(page->LabelsFontEditor(), editor);
    EXPECT_EQ(editor->Font(), chart->BottomAxis()->LabelsFont());
    editor->ESize->SetText("17");
    EXPECT_EQ(chart->BottomAxis()->LabelsFont()->Size(), 17);
    EXPECT_NE(chart->LeftAxis()->LabelsFont()->Size(), 17);
    ClickPage(page->TabLabelsStyle);
    ClickPage(page->TabLabelsText);
    EXPECT_EQ(page->LabelsFontEditor(), editor);
}

TEST_F(AxisTabsTest, TitleShapePagesMovedInOnceAndFollowTheAxis) {
    ShowPage(chart->LeftAxis());
    ClickPage(page->TabTitle);
    EXPECT_EQ(page->TitleShapeEditor(), nullptr);
    EXPECT_EQ(page->PageTitleFormat->PageCount(), 0);
    ClickPage(page->TabTitleFormat);
    TFormTeeShape* editor = page->TitleShapeEditor();
    ASSERT_NE(editor, nullptr);
    const int pages = page->PageTitleFormat->PageCount();
    EXPECT_EQ(pages, 6);
    EXPECT_EQ(editor->TabFormat->PageControl(), page->PageTitleFormat);
    EXPECT_EQ(editor->Shape(), chart->LeftAxis()->Title());

    PickAxis(3);
    ClickPage(page->TabTitleStyle);
    ClickPage(page->TabTitleFormat);
    EXPECT_EQ(page->TitleShapeEditor(), editor);
    EXPECT_EQ(page->PageTitleFormat->PageCount(), pages);
    EXPECT_EQ(editor->Shape(), chart->BottomAxis()->Title());

    // A shape page's control writes the chosen axis' title; a page's editor is built on its
    // first visit through the host's page control.
    ClickPage(editor->TabBorder);
    Click(editor->CBRound);
    EXPECT_EQ(chart->BottomAxis()->Title()->ShapeStyle(), fosRoundRectangle);
    EXPECT_EQ(chart->LeftAxis()->Title()->ShapeStyle(), fosRectangle);
    EXPECT_EQ(editor->TabGradient->ControlCount(), 0);
    ClickPage(editor->TabGradient);
    EXPECT_GT(editor->TabGradient->ControlCount(), 0);
}

// A custom axis deleted after its title's shape pages (the last one, the image, in front) and its
// labels font were edited: those editors follow the axis that takes its place, and showing
// their tabs again reads nothing of the deleted one.
// The custom axis shown, deleted with the page's button or freed by the program (the page hears
// of it from the chart): the page shows the axis listed before it, its title and font editors
// point at that one, and the list names the axes left. Run under memcheck too.
TEST_F(AxisTabsTest, ADeletedCustomAxisLeavesTheTitleAndFontEditorsToTheNext) {
    for (bool byProgram : {false, true}) {
        SCOPED_TRACE(byProgram ? "freed by the program" : "deleted on the page");
        auto* custom = new TChartAxis(chart->CustomAxes());
        ShowPage(chart->LeftAxis());
        PickAxis(page->LBAxes->Count() - 1);
        ASSERT_EQ(page->Axis(), custom);
        ClickPage(page->TabTitle);
        ClickPage(page->TabTitleFormat);
        TPageControl* shapePages = page->PageTitleFormat;
        shapePages->SetActivePage(shapePages->Pages(shapePages->PageCount() - 1));
        shapePages->OnChange(shapePages);
        ClickPage(page->TabLabels);
        ClickPage(page->TabLabelsText);
        ClickPage(page->TabScales);
        if (byProgram)
            TObject::Free(custom);
        else
            Click(page->BDelete);
        ASSERT_EQ(chart->CustomAxes()->Count(), 0);
        TChartAxis* next = page->Axis();
        ASSERT_EQ(next, chart->DepthTopAxis());
        EXPECT_EQ(page->LBAxes->Count(), 6);
        EXPECT_EQ(page->LBAxes->ItemIndex(), 5);
        EXPECT_EQ(page->TitleShapeEditor()->Shape(), next->Title());
        EXPECT_EQ(page->LabelsFontEditor()->Font(), next->LabelsFont());
        ClickPage(page->TabTitle);
        ClickPage(page->TabLabels);
        page->LabelsFontEditor()->ESize->SetText("19");
        EXPECT_EQ(next->LabelsFont()->Size(), 19);
        TObject::Free(page);
    }
}

// The platform's font dialog opened from the labels font editor of a custom axis, and the axis
// freed meanwhile: the editor then shows the axis listed before it, which OK leaves as it was.
TEST_F(AxisTabsTest, AnAxisFreedWhileThePlatformFontDialogShowsGivesTheNextNoChoice) {
    auto* custom = new TChartAxis(chart->CustomAxes());
    ShowPage(chart->LeftAxis());
    PickAxis(page->LBAxes->Count() - 1);
    ClickPage(page->TabLabels);
    ClickPage(page->TabLabelsText);
    TTeeFontEditor* editor = page->LabelsFontEditor();
    ASSERT_EQ(editor->Font(), custom->LabelsFont());
    TRecordingDialogService dialogs;
    dialogs.FontAnswers.push_back([custom](TFont& f) {
        TObject::Free(custom);
        f.SetSize(31);  // the dialog writes what was chosen once it has closed
        return true;
    });
    Click(editor->Button3);
    EXPECT_TRUE(dialogs.FontAnswers.empty());
    TChartAxis* next = chart->DepthTopAxis();
    ASSERT_EQ(page->Axis(), next);
    EXPECT_EQ(editor->Font(), next->LabelsFont());
    EXPECT_NE(next->LabelsFont()->Size(), 31);
    EXPECT_EQ(editor->ESize->Text(), std::to_string(next->LabelsFont()->Size()));
}

// The values format list offers the usual patterns in a box that shows and takes the user's
// separators. The first, the grouped number, picked by keys, makes the axis label 1234.5 grouped
// with the user's decimal separator: under a comma-decimal locale as under its mirror.
TEST_F(AxisTabsTest, AValuesFormatPickedFromTheListLabelsInTheUsersSeparators) {
    const struct {
        char decimal, thousand;
        const char* shown;
    } cases[] = {{',', '.', "1.234,5"}, {'.', ',', "1,234.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.decimal));
        const TFormatSettingsGuard pinLocale(Separators(c.decimal, c.thousand));
        ShowLeftAxisFormatTab();
        ASSERT_TRUE(TUserInput::TabTo(page->CBFormat));
        if (page->CBFormat->ItemIndex() < 0) TUserInput::Key(page->CBFormat, Qt::Key_Down);
        for (int i = 0; i < 12 && page->CBFormat->ItemIndex() > 0; ++i)
            TUserInput::Key(page->CBFormat, Qt::Key_Up);
        ASSERT_EQ(page->CBFormat->ItemIndex(), 0);
        TUserInput::Tab(page->CBFormat);
        EXPECT_EQ(chart->LeftAxis()->FormatLabel(1234.5), c.shown)
            << "picked " << page->CBFormat->Text() << ", stored "
            << chart->LeftAxis()->AxisValuesFormat();
    }
}

TEST_F(AxisTabsTest, FormatListAndItsLabelFollowTheAxisKind) {
    line->XValues().SetDateTime(true);
    chart->BottomAxis()->SetLimits(0, 10);
    ShowPage(chart->BottomAxis());
    ClickPage(page->TabLabels);
    ClickPage(page->TabLabelsFormat);
    EXPECT_EQ(page->LabelAxisFormat->Caption(), "DateTime For&mat:");
    EXPECT_GE(page->CBFormat->Items()->IndexOf("yyyy-mm-dd"), 0);
    page->CBFormat->SetText("dd-mm-yyyy");
    page->CBFormat->OnChange(page->CBFormat);
    EXPECT_EQ(chart->BottomAxis()->DateTimeFormat(), "dd-mm-yyyy");
    PickAxis(0);
    EXPECT_EQ(page->LabelAxisFormat->Caption(), "Values For&mat:");
    EXPECT_EQ(page->CBFormat->Text(), "#,##0.###");
}

// Under a locale that groups thousands with a blank, the preset '#.0 "x10" E+0' picked by keys
// labels 1234.5 with the blanks it shows, not "1,2x10E+3" as if each blank of the literal text
// were the thousands separator.
TEST_F(AxisTabsTest, APresetWithBlanksLabelsWithThemUnderABlankGroupingLocale) {
    const struct {
        char decimal;
        const char* shown;
    } cases[] = {{',', "1,2 x10 E+3"}, {'.', "1.2 x10 E+3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.decimal));
        const TFormatSettingsGuard pinLocale(Separators(c.decimal, ' '));
        ShowLeftAxisFormatTab();
        ASSERT_TRUE(TUserInput::TabTo(page->CBFormat));
        const std::string preset = ToLocalSeparators("#.0 \"x10\" E+0");
        for (int i = 0; i < 12 && page->CBFormat->Text() != preset; ++i)
            TUserInput::Key(page->CBFormat, Qt::Key_Down);
        ASSERT_EQ(page->CBFormat->Text(), preset);
        TUserInput::Tab(page->CBFormat);
        EXPECT_EQ(chart->LeftAxis()->FormatLabel(1234.5), c.shown)
            << "stored " << chart->LeftAxis()->AxisValuesFormat();
    }
}

// A pattern typed with quoted text labels with that text as typed: a blank, a point or a comma
// inside the quotes ("Mio.", "h, avg", a blank between digits) is the user's own text, not the
// locale's grouping or decimals, and the page shows the pattern back as it was typed.
TEST_F(AxisTabsTest, QuotedTextOfATypedPatternIsNotTakenForTheLocalesSeparators) {
    const struct {
        char thousand, decimal;
        const char* typed;
        double value;
        const char* shown;
    } cases[] = {
        {' ', ',', "# ##0' 0 0'", 1234, "1 234 0 0"},
        {' ', '.', "# ##0\" 0 0\"", 1234, "1 234 0 0"},
        {'.', ',', "#.##0' t.0'", 1234, "1.234 t.0"},
        {'.', ',', "#.##0,0 \"Mio.\"", 1234.5, "1.234,5 Mio."},
        {' ', ',', "0,0 \"h, avg\"", 1234.5, "1234,5 h, avg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const TFormatSettingsGuard pinLocale(Separators(c.decimal, c.thousand));
        ShowLeftAxisFormatTab();
        TUserInput::TypeAndTab(page->CBFormat, c.typed);
        EXPECT_EQ(chart->LeftAxis()->FormatLabel(c.value), c.shown)
            << "stored " << chart->LeftAxis()->AxisValuesFormat();
        ShowLeftAxisFormatTab();
        EXPECT_EQ(page->CBFormat->Text(), c.typed);
    }
}

}  // namespace

// The minor tick count shows on the Ticks and the Grid tab, one up-down on each: text that is no
// number, typed into either and left, leaves the count as it was and both show it; a number on
// the way to it (the "1e4" of "1e400") is not kept.
TEST_F(AxisTabsTest, TheMinorCountOnEitherTabKeepsNoPrefixOfTextThatIsNoNumber) {
    TChartAxis* a = chart->LeftAxis();
    ShowPage(a);
    const struct {
        TTabSheet* tab;
        TEdit* edit;
    } edits[] = {{page->TabTicks, page->Edit3}, {page->TabGrid, page->SEMinorCount}};
    for (const auto& e : edits) {
        for (const char* text : {"1e400", "1.5", "abc", "-"}) {
            ClickPage(e.tab);
            TUserInput::TypeAndTab(e.edit, "7");
            ASSERT_EQ(a->MinorTickCount(), 7);
            TUserInput::TypeAndTab(e.edit, text);
            EXPECT_EQ(a->MinorTickCount(), 7) << text;
            EXPECT_EQ(e.edit->Text(), "7") << text;
            ClickPage(e.tab == page->TabTicks ? page->TabGrid : page->TabTicks);
            EXPECT_EQ((e.tab == page->TabTicks ? page->SEMinorCount : page->Edit3)->Text(), "7")
                << text;
        }
    }
}

namespace {

// A chart may store a turn counted backwards (labels at -90, a title at -270), which it draws as
// the same turn forwards (270, 90). Opened on such an axis, the page shows the turn drawn; it
// shows 0 for both, the angle of level text, while the labels stand upright: a user who steps the
// labels' angle up from what is shown turns them to 90 instead of level.
// AxisPageLabels.cpp:185 and :73 hand the stored angle to up-downs of 0 .. 360, which clamp it.
TEST_F(AxisTabsTest, AnAngleStoredBackwardsShowsAsTheTurnDrawn) {
    TChartAxis* a = chart->LeftAxis();
    a->SetLabelsAngle(-90);
    a->Title()->SetAngle(-270);
    ShowPage(a);
    ClickPage(page->TabLabels);
    ClickPage(page->TabLabelsStyle);
    EXPECT_EQ(page->SELabelsAngle->Text(), "270");
    ClickPage(page->TabTitle);
    ClickPage(page->TabTitleStyle);
    EXPECT_EQ(page->SETitleAngle->Text(), "90");
    // Only shown: the stored turns are left as they are.
    EXPECT_EQ(a->LabelsAngle(), -90);
    EXPECT_EQ(a->Title()->Angle(), -270);
    // A step up from the upright labels shown lays them level, a quarter turn on.
    ClickPage(page->TabLabels);
    ClickPage(page->TabLabelsStyle);
    TEdit* edit = page->SELabelsAngle;
    TUserInput().Click(edit, QPoint(8, edit->Height() / 2));
    ASSERT_TRUE(TUserInput::FocusIn(edit));
    TUserInput::Key(edit, Qt::Key_Up);
    EXPECT_EQ(TurnOf(a->LabelsAngle()), 0);
    EXPECT_EQ(TurnOf(std::stoi(edit->Text())), 0) << edit->Text();
}

}  // namespace
