// The surface and contour series editors: loading changes nothing, each control writes its
// property, the drawing modes exclude each other, and the contour levels follow the rules of
// automatic and hand-edited levels, colours, pens and the position at the bottom.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/PointerEditor.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/editors/series/ContourSeriesEditor.h"
#include "chart/editors/series/Grid3DSeriesEditor.h"
#include "chart/editors/series/SurfaceSeriesEditor.h"
#include "chart/engine/grid3d/ContourSeries.h"
#include "chart/engine/grid3d/SurfaceSeries.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/RecordingDialogService.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/ActDuringQuestion.h"
#include "tests/chart/editors/LibraryStartup.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/chart/editors/SeriesPageTabs.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// Holds a chart in a 480 by 320 window and a recording dialog service. Its ColorAnswers queue
// supplies the colours an editor asks for, and its Messages list collects any message shown. The
// most recently opened editor is freed at teardown.
struct GridEditorsTest : ::testing::Test {
    TLibraryStartup startup;
    TRecordingDialogService dialogs;
    TForm window{nullptr};
    TChart* chart = nullptr;
    // Set by Open. Tests that open several editors free it and reset it to null themselves, so the
    // destructor does not free it a second time.
    TForm* editor = nullptr;

    GridEditorsTest() {
        window.SetBounds(0, 0, 480, 320);
        chart = new TChart(&window);
        chart->SetName("Chart1");
        window.Show();
    }
    ~GridEditorsTest() override {
        if (editor) TObject::Free(editor);
    }
    // Fills a 4 by 4 grid where x and z run from 1 to 4 and y = x * z, so y runs from 1 to 16.
    // With 10 automatic levels, level i sits at 1 + i * 15 / 9: level 0 is 1 and level 1 is 2.667.
    template <class TSeries>
    TSeries* AddSeries(const char* name = "Series1") {
        auto* series = new TSeries(&window);
        series->SetName(name);
        series->SetParentChart(chart);
        for (int x = 1; x <= 4; ++x)
            for (int z = 1; z <= 4; ++z) series->AddXYZValues(x, x * z, z);
        return series;
    }
    // Serialises the whole chart with the component writer. Equal strings mean that no saved
    // property changed.
    std::string Bytes() {
        TMemoryStream s;
        WriteComponentToStream(s, chart);
        return std::string(s.Memory(), size_t(s.Size()));
    }
    // The series is attached as TagObject before Show, so the editor already has its series when
    // it is first shown.
    template <class TEditor>
    TEditor& Open(TChartSeries* series) {
        auto* e = new TEditor(&window);
        editor = e;
        e->SetParent(&window);
        e->SetTagObject(series);
        e->Show();
        return *e;
    }
    // Clicks 6 pixels in from the left edge at half the control's height, the same point for every
    // control.
    static void Click(TControl* c) { TUserInput().Click(c, QPoint(6, c->Height() / 2)); }
};

// --- Surface.

TEST_F(GridEditorsTest, SurfaceLoadsWithoutChangeAndEachControlWrites) {
    auto* surface = AddSeries<TSurfaceSeries>();
    // Wire frame and transparency 30 are set before loading, so the editor must show radio item 1
    // and "30".
    surface->SetWireFrame(true);
    surface->SetTransparency(30);
    const std::string before = Bytes();
    auto& e = Open<TSurfaceSeriesEditor>(surface);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(e.RadioGroup1->ItemIndex(), 1);
    EXPECT_EQ(e.Edit1->Text(), "30");
    EXPECT_EQ(e.UDTransp->Increment(), 5);
    EXPECT_EQ(e.Button2->Pen(), surface->Pen());
    EXPECT_EQ(e.BSideLines->Pen(), surface->SideLines());

    // DotFrame on a wire frame turns the wire frame off; Solid turns both off.
    e.RadioGroup1->SetItemIndex(2);
    EXPECT_TRUE(surface->DotFrame());
    EXPECT_FALSE(surface->WireFrame());
    e.RadioGroup1->SetItemIndex(1);
    EXPECT_TRUE(surface->WireFrame());
    EXPECT_FALSE(surface->DotFrame());
    e.RadioGroup1->SetItemIndex(0);
    EXPECT_FALSE(surface->WireFrame());
    EXPECT_FALSE(surface->DotFrame());

    // Each check box is expected to start unchecked, so a single click must turn its property on.
    Click(e.CBSmooth);
    EXPECT_TRUE(surface->SmoothPalette());
    Click(e.CBFastBrush);
    EXPECT_TRUE(surface->FastBrush());
    Click(e.CBHideCells);
    EXPECT_TRUE(surface->HideCells());
    // Setting the text alone writes Transparency, without a Tab or Enter.
    e.Edit1->SetText("55");
    EXPECT_EQ(surface->Transparency(), 55);
}

// --- Contour.

struct ContourEditorTest : GridEditorsTest {
    // Built with the fixture's 4 by 4 grid, so y runs from 1 to 16.
    TContourSeries* contour = AddSeries<TContourSeries>();
    TContourSeriesEditor& Open() { return GridEditorsTest::Open<TContourSeriesEditor>(contour); }
    // Moves to a level by typing its index into ELevel. The editor is expected to bring SBLevel
    // and EValue into step with it.
    static void SetIndex(TContourSeriesEditor& e, int index) {
        e.ELevel->SetText(std::to_string(index));
    }
};

TEST_F(ContourEditorTest, LoadingChangesNothingAndShowsTheFirstLevel) {
    // The position is set before loading, so SEYPos must show 2.5 and CBBottom must stay
    // unchecked.
    contour->SetYPosition(2.5);
    const std::string before = Bytes();
    auto& e = Open();
    EXPECT_EQ(Bytes(), before);
    EXPECT_TRUE(e.CBAutoLevels->Checked());
    EXPECT_EQ(e.SENum->Text(), "10");
    // 10 automatic levels give indexes 0 to 9, so both the up-down and the scroll bar top out at
    // 9.
    EXPECT_EQ(e.UDLevel->Max(), 9);
    EXPECT_EQ(e.SBLevel->Max(), 9);
    EXPECT_EQ(e.EValue->Text(), "1");
    EXPECT_TRUE(e.cbDefaultPen->Checked());
    EXPECT_FALSE(e.BLevelPen->Enabled());
    EXPECT_EQ(e.SEYPos->Text(), "2.5");
    EXPECT_FALSE(e.CBBottom->Checked());
    EXPECT_TRUE(e.CBBottom->Enabled());
    EXPECT_FALSE(e.CBInterpolate->Enabled());
    ASSERT_NE(e.PointerEditor(), nullptr);
    // The pointer editor reads its pointer only once its tab has been shown.
    e.PageControl1->SetActivePage(e.TabPointer);  // the embedded editor loads when seen
    EXPECT_EQ(e.PointerEditor()->Pointer(), contour->Pointer());
    SetIndex(e, 1);
    EXPECT_EQ(e.SBLevel->Position(), 1);
    // Level 1 is 1 + 15 / 9 = 2.667, shown to three decimals.
    EXPECT_EQ(e.EValue->Text(), "2.667");
    EXPECT_EQ(Bytes(), before);
}

TEST_F(ContourEditorTest, EachOptionWritesItsProperty) {
    auto& e = Open();
    struct Case {
        TCheckBox* box;
        std::function<bool()> property;
    } boxes[] = {
        {e.CBSmooth, [&] { return contour->Smoothing()->Active(); }},
        {e.CBInterpolate, [&] { return contour->Smoothing()->Interpolate(); }},
        {e.CBMarks, [&] { return contour->Marks()->Visible(); }},
        {e.CBMarksSegments, [&] { return contour->ContourMarks()->AtSegments(); }},
        {e.CBMarksColor, [&] { return contour->ContourMarks()->ColorLevel(); }},
        {e.CBOverlap, [&] { return contour->ContourMarks()->AntiOverlap(); }},
        {e.CBYPosLevel, [&] { return contour->YPositionLevel(); }},
    };
    for (const Case& c : boxes) {
        // Each box is flipped from the state it loaded in, and its property must then match the
        // new state, whatever the start was.
        c.box->SetChecked(!c.box->Checked());
        EXPECT_EQ(c.property(), c.box->Checked()) << c.box->Caption();
    }
    // These enabled states follow from the flips the loop made: smoothing on enables Interpolate,
    // colour-by-level disables the marks colour button, and position-by-level disables SEYPos.
    EXPECT_TRUE(e.CBInterpolate->Enabled());
    EXPECT_FALSE(e.BMarksColor->Enabled());
    EXPECT_FALSE(e.SEYPos->Enabled());
    e.Edit1->SetText("9");
    EXPECT_EQ(contour->ContourMarks()->Density(), 9);
    e.Edit2->SetText("-20");
    EXPECT_EQ(contour->ContourMarks()->Margin(), -20);
    e.Edit3->SetText("40");
    EXPECT_EQ(contour->Transparency(), 40);
    // The brush image is cleared first, so turning fill back on must give a plain solid brush with
    // no image.
    contour->Brush()->Image()->SetGraphic(nullptr);
    e.CBFill->SetChecked(false);
    EXPECT_EQ(contour->Brush()->Style(), bsClear);
    e.CBFill->SetChecked(true);
    EXPECT_EQ(contour->Brush()->Style(), bsSolid);
    EXPECT_EQ(contour->Brush()->ImageIfAny(), nullptr);
}

TEST_F(ContourEditorTest, NumberRebuildsAutomaticLevelsAndLimitsTheIndex) {
    auto& e = Open();
    // Starting at index 8, cutting the count to 5 must clamp the index to the new top, 4. Level 4
    // of 5 is then 1 + 4 * 15 / 4 = 16, the largest y.
    SetIndex(e, 8);
    e.SENum->SetText("5");
    EXPECT_EQ(contour->Levels()->Count(), 5);
    EXPECT_EQ(e.UDLevel->Max(), 4);
    EXPECT_EQ(e.UDLevel->Position(), 4);
    EXPECT_EQ(e.ELevel->Text(), "4");
    EXPECT_EQ(e.EValue->Text(), "16");
    EXPECT_TRUE(e.EValue->Enabled());
}

// Digits typed past the box's 150 write 150: the levels a paint traces stay within the box.
TEST_F(ContourEditorTest, TypedNumberStaysWithinTheBoxsRange) {
    auto& e = Open();
    TUserInput::ClickTab(e.TabLevels);
    TUserInput::Type(e.SENum, "99999999");
    // The edit keeps the raw digits while the series gets only the box's 150.
    EXPECT_EQ(e.SENum->Text(), "99999999");
    EXPECT_EQ(contour->NumLevels(), 150);
    EXPECT_EQ(contour->Levels()->Count(), 150);
}

// Level 2 is coloured by hand; that ends automatic levels and disables the controls that apply
// only to them.
TEST_F(ContourEditorTest, EditingALevelEndsAutomaticLevelsUntilTurnedOnAgain) {
    auto& e = Open();
    SetIndex(e, 2);
    // This queued answer is what the colour dialog returns when the swatch is clicked.
    dialogs.ColorAnswers.push_back(clFuchsia);
    TUserInput::ClickTab(e.TabLevels);
    Click(e.SHColor);
    EXPECT_EQ(contour->Levels()->GetLevel(2)->Color(), clFuchsia);
    EXPECT_EQ(e.SHColor->Color(), clFuchsia);
    EXPECT_FALSE(contour->AutomaticLevels());
    EXPECT_FALSE(e.CBAutoLevels->Checked());
    EXPECT_FALSE(e.SENum->Enabled());
    EXPECT_FALSE(e.CBColorEach->Enabled());
    // TypeAndTab commits the value when focus leaves the edit.
    TUserInput::TypeAndTab(e.EValue, "3.25");
    EXPECT_EQ(contour->Levels()->GetLevel(2)->UpToValue(), 3.25);
    // Text that is no number leaves the level as it was, and so does a number past a double's
    // range (it was stored as an infinity and saved as INF); none of the numbers on the way to
    // it (the "1e40" of "1e400", the "-" of "-1") is kept, nor told at a key.
    for (const char* text : {"three", "1e999", "1e400", "-", ""}) {
        // Labels each failure with the text that was typed.
        SCOPED_TRACE(text);
        TUserInput::TypeAndTab(e.EValue, text);
        EXPECT_EQ(contour->Levels()->GetLevel(2)->UpToValue(), 3.25);
        EXPECT_EQ(e.EValue->Text(), "3.25");
    }
    // No message box may be shown for any of the rejected texts.
    EXPECT_TRUE(dialogs.Messages.empty());

    // Turning automatic levels back on rebuilds 10 levels from the data and drops the hand-set
    // fuchsia.
    Click(e.CBAutoLevels);
    EXPECT_TRUE(contour->AutomaticLevels());
    EXPECT_EQ(contour->Levels()->Count(), 10);
    EXPECT_NE(contour->Levels()->GetLevel(2)->Color(), clFuchsia);
    EXPECT_TRUE(e.SENum->Enabled());
}

TEST_F(ContourEditorTest, EmptyAndPensOfALevel) {
    auto& e = Open();
    // Level 1 is given clDefault, then the index goes to 0 and back to 1 so that the swatch
    // reloads. A default-coloured level must show palette colour 1.
    TContourLevel& level = *contour->Levels()->GetLevel(1);
    level.SetColor(clDefault);
    SetIndex(e, 0);
    SetIndex(e, 1);
    const TColor palette = chart->PaletteColor(1);
    EXPECT_EQ(e.SHColor->Color(), palette);
    TUserInput::ClickTab(e.TabLevels);
    // Empty sets clNone, and unchecking it must restore the clDefault the level had before.
    Click(e.CBEmpty);
    EXPECT_EQ(level.Color(), clNone);
    Click(e.CBEmpty);
    EXPECT_EQ(level.Color(), clDefault);
    EXPECT_EQ(e.SHColor->Color(), palette);

    // A pen of its own, in the level's colour, until Default drops it.
    Click(e.cbDefaultPen);
    EXPECT_FALSE(level.UsesDefaultPen());
    EXPECT_TRUE(e.BLevelPen->Enabled());
    EXPECT_EQ(e.BLevelPen->Pen(), level.Pen());
    // A colour chosen in the level's pen dialog becomes the level's colour.
    TModalRunner<TPenDialog> runner(&window, [&](TPenDialog& d) {
        dialogs.ColorAnswers.push_back(clOlive);
        Click(d.BColor);
        Click(d.BOk);
    });
    // The click returns only after the dialog opened by the level pen button has closed.
    Click(e.BLevelPen);
    EXPECT_TRUE(runner.Ran());
    EXPECT_EQ(level.Pen()->Color(), clOlive);
    EXPECT_EQ(level.Color(), clOlive);
    EXPECT_EQ(e.SHColor->Color(), clOlive);
    EXPECT_FALSE(e.cbDefaultPen->Checked());
    Click(e.cbDefaultPen);
    EXPECT_TRUE(level.UsesDefaultPen());
    EXPECT_FALSE(e.BLevelPen->Enabled());
    EXPECT_EQ(e.BLevelPen->Pen(), nullptr);
}

TEST_F(ContourEditorTest, AtBottomFollowsTheVerticalPosition) {
    auto& e = Open();
    const double bottom = contour->GetMinYValue();
    // A nonzero bottom keeps the first check from passing on a position of zero.
    ASSERT_NE(bottom, 0);
    TUserInput::ClickTab(e.TabPosition);
    // Checking "at bottom" moves the position to the lowest y and disables the box.
    Click(e.CBBottom);
    EXPECT_EQ(contour->YPosition(), bottom);
    EXPECT_FALSE(e.CBBottom->Enabled());
    // Typing a position unchecks "at bottom" and enables it again.
    e.SEYPos->SetText("7.5");
    EXPECT_EQ(contour->YPosition(), 7.5);
    EXPECT_FALSE(e.CBBottom->Checked());
    EXPECT_TRUE(e.CBBottom->Enabled());
    e.SEYPos->SetText("seven");  // no number: kept
    EXPECT_EQ(contour->YPosition(), 7.5);
}

// What the program does while a level's colour is chosen: the series freed, the automatic
// levels made anew (the level asked about goes), or a hand-made level before it deleted (the level
// asked about moves up). The colour goes to the level asked about while it lasts, to no other.
TEST_F(ContourEditorTest, TheColourChosenGoesOnlyToTheLevelAskedAboutIfItIsLeft) {
    // during takes the fixture's series pointer by reference, so the freeing case can null it and
    // the loop can see that the series is gone.
    struct Case {
        const char* what;
        bool handMade;
        std::function<void(TContourSeries*&)> during;
    } cases[] = {
        {"series freed", false,
         [](TContourSeries*& s) { TObject::Free(std::exchange(s, nullptr)); }},
        {"levels made anew", false, [](TContourSeries*& s) { s->SetNumLevels(5); }},
        {"a level before it deleted", true, [](TContourSeries*& s) { s->Levels()->Delete(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case that freed the series leaves contour null, and a new series is added for the next
        // case.
        if (!contour) contour = AddSeries<TContourSeries>();
        // EnsureAutoLevels builds the levels at once, so level 2 exists before SetIndex. For
        // hand-made cases, automatic levels are turned off after that.
        contour->SetAutomaticLevels(true);
        contour->EnsureAutoLevels();
        if (c.handMade) contour->SetAutomaticLevels(false);
        auto& e = Open();
        TUserInput::ClickTab(e.TabLevels);
        SetIndex(e, 2);
        // The level asked about is followed by its value, because deleting level 0 moves it to
        // index 1.
        const double asked = contour->Levels()->GetLevel(2)->UpToValue();
        {
            // The helper runs During while the colour question is open and answers from its own
            // queue.
            TActDuringQuestion elsewhere;
            elsewhere.During = [&] { c.during(contour); };
            elsewhere.ColorAnswers.push_back(clFuchsia);
            Click(e.SHColor);
            EXPECT_TRUE(elsewhere.ColorAnswers.empty());  // the dialog was asked
        }
        if (contour) {
            EXPECT_EQ(contour->AutomaticLevels(), !c.handMade);
            for (int i = 0; i < contour->Levels()->Count(); ++i) {
                const TContourLevel& level = *contour->Levels()->GetLevel(i);
                // A level may be fuchsia only if it is the one asked about and the levels are
                // hand-made. When automatic levels are rebuilt, no level may take the colour.
                EXPECT_EQ(level.Color() == clFuchsia, level.UpToValue() == asked && c.handMade)
                    << i;
            }
        }
        // The editor is freed and nulled, so the next case opens a new one and the destructor
        // skips it.
        TObject::Free(std::exchange(editor, nullptr));
    }
}

// What the program does while a level's own pen is in the pen dialog: the series freed, the
// automatic levels made anew (the level and its pen go), a hand-made level before it deleted (the
// level moves up), or nothing. The width typed goes to the level asked about while it lasts, to
// no other, and Cancel leaves it as it was (a colour chosen too). The dialog edited the level's pen
// in place: it wrote into the freed pen and its colour button read it (under memcheck).
TEST_F(ContourEditorTest, APenDialogOutlivingItsLevelWritesNothing) {
    // ok false presses Cancel after a colour is picked in the dialog, and checks that neither the
    // width nor the colour is kept.
    struct Case {
        const char* what;
        bool handMade;
        bool ok;
        std::function<void(TContourSeries*&)> during;
    } cases[] = {
        {"series freed", false, true,
         [](TContourSeries*& s) { TObject::Free(std::exchange(s, nullptr)); }},
        {"levels made anew", false, true, [](TContourSeries*& s) { s->SetNumLevels(5); }},
        {"a level before it deleted", true, true,
         [](TContourSeries*& s) { s->Levels()->Delete(0); }},
        {"nothing", false, true, [](TContourSeries*&) {}},
        {"nothing, then Cancel", false, false, [](TContourSeries*&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!contour) contour = AddSeries<TContourSeries>();
        contour->SetAutomaticLevels(true);
        contour->EnsureAutoLevels();
        if (c.handMade) contour->SetAutomaticLevels(false);
        auto& e = Open();
        TUserInput::ClickTab(e.TabLevels);
        SetIndex(e, 2);
        // Level 2 needs its own pen before the pen button opens a dialog for it.
        Click(e.cbDefaultPen);
        ASSERT_FALSE(contour->Levels()->GetLevel(2)->UsesDefaultPen());
        // The level is followed by ID rather than by index, because a deletion shifts the indexes.
        const int asked = contour->Levels()->GetLevel(2)->ID();
        const TColor color = contour->Levels()->GetLevel(2)->Color();
        const TColor penColor = contour->Levels()->GetLevel(2)->Pen()->Color();
        TModalRunner<TPenDialog> runner(&window, [&](TPenDialog& d) {
            // The change to the series happens first, while the pen dialog is already open.
            c.during(contour);
            if (!contour) {
                // The editor lets go of the freed series and ends the dialogs it opened.
                EXPECT_FALSE(d.SEWidth->Enabled());
                return;
            }
            TUserInput::TypeAndTab(d.SEWidth, "4");
            // The chart shows the width while the dialog does.
            if (auto* level = static_cast<TContourLevel*>(contour->Levels()->FindItemID(asked))) {
                EXPECT_EQ(level->Pen()->Width(), 4) << "while the dialog shows";
            }
            if (!c.ok) {
                dialogs.ColorAnswers.push_back(clOlive);
                Click(d.BColor);
            }
            Click(c.ok ? d.BOk : d.BCancel);
        });
        Click(e.BLevelPen);
        EXPECT_TRUE(runner.Ran());
        if (contour) {
            EXPECT_EQ(contour->AutomaticLevels(), !c.handMade);
            for (int i = 0; i < contour->Levels()->Count(); ++i) {
                TContourLevel& level = *contour->Levels()->GetLevel(i);
                // A level counts as wide only if it has its own pen and that pen's width is 4.
                const bool wide = !level.UsesDefaultPen() && level.Pen()->Width() == 4;
                EXPECT_EQ(wide, level.ID() == asked && c.ok) << i;
                if (level.ID() == asked) {
                    EXPECT_EQ(level.Color(), color) << i;
                    EXPECT_EQ(level.Pen()->Color(), penColor) << i;
                }
            }
            // The series' own pen must stay at width 1, whichever case ran.
            EXPECT_EQ(contour->Pen()->Width(), 1);
        }
        TObject::Free(std::exchange(editor, nullptr));
    }
}

// Hand-made levels are cleared, so the editor loads with no level to show.
TEST_F(ContourEditorTest, WithoutLevelsTheLevelControlsAreDisabled) {
    contour->SetAutomaticLevels(false);
    contour->Levels()->Clear();
    auto& e = Open();
    EXPECT_FALSE(e.EValue->Enabled());
    EXPECT_FALSE(e.SHColor->Enabled());
    EXPECT_FALSE(e.cbDefaultPen->Enabled());
    EXPECT_EQ(e.BLevelPen->Pen(), nullptr);
}

// The names the series types give must resolve through GetClass to their editor classes.
TEST_F(GridEditorsTest, EditorsRegisteredUnderTheNamesTheSeriesGive) {
    EXPECT_EQ(GetClass(TSurfaceSeries::EditorClassName()), &TSurfaceSeriesEditor::StaticClass());
    EXPECT_EQ(GetClass(TContourSeries::EditorClassName()), &TContourSeriesEditor::StaticClass());
}

TEST_F(GridEditorsTest, OnTheSeriesPageEachAddsTheGrid3DTab) {
    auto* surface = AddSeries<TSurfaceSeries>();
    auto* contour = AddSeries<TContourSeries>("Series2");
    TFormTeeSeries* page = new TFormTeeSeries(&window);
    page->SetParent(&window);
    page->SetChart(chart);
    page->Show();
    auto tabs = [&] { return VisibleTabCaptions(*page); };
    using TCaptions = std::vector<std::string>;
    const std::string before = Bytes();
    for (TCustom3DGridSeries* series :
         {static_cast<TCustom3DGridSeries*>(surface), static_cast<TCustom3DGridSeries*>(contour)}) {
        // Both grid types get their own Format editor and the same "Grid 3D" tab at index 1, right
        // after Format.
        page->SelectSeries(series);
        ASSERT_EQ(page->TheTabSheet->ControlCount(), 1);
        EXPECT_EQ(page->TheTabSheet->Controls(0)->ClassName(),
                  series == surface ? "TSurfaceSeriesEditor" : "TContourSeriesEditor");
        EXPECT_EQ(tabs(), (TCaptions{"Format", "Grid 3D", "General", "Marks", "Data Source"}));
        TTabSheet* grid = page->PageSeries->Pages(1);
        ASSERT_EQ(grid->ControlCount(), 1);
        auto* editor = dynamic_cast<TGrid3DSeriesEditor*>(grid->Controls(0));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->TagObject(), series);
        // Series is read only after the Grid 3D page is made active, since the embedded editor
        // loads when its page is seen.
        page->PageSeries->SetActivePage(grid);
        EXPECT_EQ(editor->Series(), series);
    }
    // Selecting both series and showing their Grid 3D pages must leave the saved chart unchanged.
    EXPECT_EQ(Bytes(), before);
    TObject::Free(page);
}

}  // namespace
