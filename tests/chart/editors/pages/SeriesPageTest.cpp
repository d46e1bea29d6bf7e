// The series page on a chart of its own: which tabs it offers and where it opens, that reading
// any tab changes nothing, what each control writes, the axis and data-source choices, the
// chart's events, and the page alone as a modal dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QWidget>
#include <functional>
#include <string>

#include "chart/editors/dialogs/FormatEditor.h"
#include "chart/editors/dialogs/MarginsEditor.h"
#include "chart/editors/dialogs/ShapeEditor.h"
#include "chart/editors/grid/ChartGrid.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/editors/series/FuncEditor.h"
#include "chart/editors/series/SourceEditorBase.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/functions/BasicFunctions.h"
#include "chart/engine/grid3d/Point3DSeries.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/panel/SeriesEvents.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/SeriesMarksSymbol.h"
#include "chart/engine/series/SeriesSource.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/ResourceRoutines.h"
#include "chart/foundation/TeeButtons.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/Timer.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/LibraryStartup.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/platform/ui/UserInput.h"

// A source kind the page lists after its fixed styles, with an editor that may refuse to close.
class TTestSource : public TTeeSeriesSource {
    KV_DECLARE_CLASS(TTestSource, TTeeSeriesSource)
public:
    using TTeeSeriesSource::TTeeSeriesSource;
    static std::string KindCaption() { return "Test source"; }
    static std::string EditorFormClass() { return "TTestSourceEditor"; }
};

class TTestSourceEditor : public TBaseSourceEditor {
    KV_DECLARE_CLASS(TTestSourceEditor, TBaseSourceEditor)
public:
    using TBaseSourceEditor::TBaseSourceEditor;
    bool CloseQuery() override { return MayClose; }
    bool MayClose = true;
};

namespace {

// The line type without its own editor form, so that the page's own tabs are what it shows.
class TBareLineSeries : public TLineSeries {
    KV_DECLARE_CLASS(TBareLineSeries, TLineSeries)
public:
    using TLineSeries::TLineSeries;
    static std::string EditorClassName() { return {}; }
};

// Each test gets a fresh fixture: one chart holding Series1, a line series with a type-less
// editor, and Series2, a point series, both filled with five points, and the page bound to that
// chart.
struct SeriesPageTest : ::testing::Test {
    // Declared first, so it is constructed before the window and the chart and destroyed after
    // them.
    TLibraryStartup library;
    // The window owns the chart, both series and the page, so anything a test does not free goes
    // with it when the fixture ends.
    TForm window{nullptr};
    TChart* chart = nullptr;
    TLineSeries* line = nullptr;
    TPointSeries* points = nullptr;
    TFormTeeSeries* page = nullptr;

    // The test source class and its editor are registered before the page is built. The
    // data-source test later finds "Test source" as the fifth style in the page's list.
    SeriesPageTest() {
        window.SetBounds(0, 0, 480, 420);
        chart = new TChart(&window);
        chart->SetParent(&window);
        chart->SetBounds(0, 0, 300, 200);
        line = new TBareLineSeries(&window);
        line->SetName("Series1");
        chart->AddSeries(line);
        points = new TPointSeries(&window);
        points->SetName("Series2");
        chart->AddSeries(points);
        // Worked values: the line gets y = (i-2)² = 4, 1, 0, 1, 4, and the points get y = 10-i =
        // 10, 9, 8, 7, 6, both at x = 0..4.
        for (int i = 0; i < 5; ++i) {
            line->AddXYPoint(i, (i - 2) * (i - 2));
            points->AddXYPoint(i, 10 - i);
        }
        // Only the line is marked hand-entered. Its data-source style therefore reads Manual,
        // while the untouched point series reads Random.
        line->DataEnteredByHand = true;
        // This push is undone by the pop_back in the destructor, so the shared list of source
        // classes is the same before and after every test.
        RegisteredSourceClasses().push_back(&TTestSource::StaticClass());
        RegisterClass(&TTestSourceEditor::StaticClass());
        page = new TFormTeeSeries(&window);
        page->SetParent(&window);
        page->SetAlign(alClient);
        // The window and page are shown before SetChart, so the page fills its controls while
        // visible, as it does in the editor.
        window.Show();
        page->Show();
        page->SetChart(chart);
    }
    // The page is freed first, so it is gone before the editor class it may have embedded is
    // unregistered. The source class is popped last, matching the order of registration.
    ~SeriesPageTest() override {
        TObject::Free(page);
        UnRegisterClass(&TTestSourceEditor::StaticClass());
        RegisteredSourceClasses().pop_back();
    }
    // Writes the whole chart as a component stream and returns the raw bytes. Tests compare two
    // snapshots to prove that merely viewing a tab changed no stored property.
    std::string Bytes() {
        TMemoryStream s;
        WriteComponentToStream(s, chart);
        return std::string(s.Memory(), size_t(s.Size()));
    }
    // Calls the combo's OnChange handler directly after setting the index, so the page reacts as
    // it would to a pick by the user.
    void Choose(TComboBox* combo, int index) {
        combo->SetItemIndex(index);
        combo->OnChange(combo);
    }
    // Reads the caption of PageSeries' active tab, for example "General", "Format", "Data Source"
    // or "Marks".
    std::string ActiveCaption() const { return page->PageSeries->ActivePage()->Caption(); }
};

// A custom vertical axis and a marks style are set before the snapshot. Every view that follows
// must read them and leave the streamed chart byte-for-byte the same.
TEST_F(SeriesPageTest, WithoutEditorFormItOpensOnGeneralAndReadingEveryTabChangesNothing) {
    TChartAxis* custom = new TChartAxis(chart->CustomAxes());
    line->SetCustomVertAxis(custom);
    line->Marks()->SetStyle(smsLabelValue);
    const std::string before = Bytes();
    page->SelectSeries(line);
    EXPECT_FALSE(page->TheTabSheet->TabVisible());
    EXPECT_EQ(ActiveCaption(), "General");
    EXPECT_EQ(page->LabelSeriesClass->Caption(), SeriesTypeDescription(*line) + ": Series1");
    EXPECT_TRUE(page->PaintBox1->Visible());
    // Three fixed vertical choices come before the custom axes, so the first custom axis sits at
    // index 3.
    EXPECT_EQ(page->CBVertAxis->ItemIndex(), 3);
    page->ShowTab(stMarks);
    EXPECT_EQ(page->RGMarkStyle->ItemIndex(), int(smsLabelValue));
    // The marks' own tabs and the shape pages moved in after them.
    for (int i = page->PageControlMarks->PageCount() - 1; i >= 0; --i) {
        page->PageControlMarks->SetActivePage(page->PageControlMarks->Pages(i));
        page->PageControlMarks->OnChange(page->PageControlMarks);
    }
    page->ShowTab(stDataSource);
    page->ShowTab(stGeneral);
    page->SelectSeries(points);
    page->ShowTab(stDataSource);
    EXPECT_EQ(Bytes(), before);
    // Series2 is not hand-entered and has no source, so its style reads Random.
    EXPECT_EQ(page->CBDataSourcestyle->ItemIndex(), int(sdsRandom));
}

// The marks tab's two shape editors are built only on the first visit and reused afterwards. Each
// one writes only its own object: the marks themselves or their symbol.
TEST_F(SeriesPageTest, MarksShapeEditorsAreMadeOnceAndEditTheMarksAndTheirSymbol) {
    page->SelectSeries(line);
    // Before the marks tab is shown, no editor exists yet.
    EXPECT_EQ(page->MarksShapeEditor(), nullptr);
    page->ShowTab(stMarks);
    TFormTeeShape* marksShape = page->MarksShapeEditor();
    TFormTeeShape* symbolShape = page->SymbolShapeEditor();
    ASSERT_NE(marksShape, nullptr);
    ASSERT_NE(symbolShape, nullptr);
    const int pages = page->PageControlMarks->PageCount();
    // Ten pages in all: the marks' own tabs plus the shape editors' pages moved into this page
    // control.
    EXPECT_EQ(pages, 10);
    EXPECT_EQ(page->PageControlMarks->ActivePage(), page->TabStyle);
    EXPECT_EQ(marksShape->TabFormat->PageControl(), page->PageControlMarks);
    EXPECT_EQ(symbolShape->Parent(), page->TabSymbol);
    EXPECT_FALSE(symbolShape->TabText->TabVisible());
    EXPECT_FALSE(symbolShape->BBackColor->Visible());
    // The symbol's Visible box is moved onto the symbol editor's format tab, and its caption
    // carries the accelerator ampersand.
    EXPECT_EQ(page->CBSymbolVisible->Parent(), symbolShape->TabFormat);
    EXPECT_EQ(page->CBSymbolVisible->Caption(), "&Visible");
    EXPECT_FALSE(page->CBSymbolVisible->Checked());

    page->ShowTab(stGeneral);
    page->ShowTab(stMarks);
    // Leaving the marks tab and coming back must not build a second pair of editors or add more
    // pages.
    EXPECT_EQ(page->MarksShapeEditor(), marksShape);
    EXPECT_EQ(page->SymbolShapeEditor(), symbolShape);
    EXPECT_EQ(page->PageControlMarks->PageCount(), pages);

    TSeriesMarks& marks = *line->Marks();
    page->CBSymbolVisible->SetChecked(true);
    // The symbol's rounding and the marks' transparency are set separately. Each write must leave
    // the other object's property as it was: the marks stay a plain rectangle, and the symbol
    // stays opaque.
    EXPECT_TRUE(marks.Symbol()->Visible());
    symbolShape->CBRound->SetChecked(true);
    EXPECT_EQ(marks.Symbol()->ShapeStyle(), fosRoundRectangle);
    EXPECT_EQ(marks.ShapeStyle(), fosRectangle);
    marksShape->CBTransparent->SetChecked(true);
    EXPECT_TRUE(marks.Transparent());
    EXPECT_FALSE(marks.Symbol()->Transparent());
    // The host's page control builds a shape page's editor on its first visit.
    EXPECT_EQ(marksShape->TabShadow->ControlCount(), 0);
    page->PageControlMarks->SetActivePage(marksShape->TabShadow);
    page->PageControlMarks->OnChange(page->PageControlMarks);
    EXPECT_GT(marksShape->TabShadow->ControlCount(), 0);

    // Another series: the same editors, loaded with its marks and symbol.
    page->SelectSeries(points);
    page->ShowTab(stMarks);
    EXPECT_EQ(page->MarksShapeEditor(), marksShape);
    // After switching series, both editors point at Series2's marks and symbol, and the boxes show
    // Series2's unticked values.
    EXPECT_EQ(marksShape->Shape(), points->Marks());
    EXPECT_EQ(symbolShape->Shape(), points->Marks()->Symbol());
    EXPECT_FALSE(page->CBSymbolVisible->Checked());
    EXPECT_FALSE(marksShape->CBTransparent->Checked());
}

// Selecting the series already shown is ignored. The legend box keeps its stale tick until another
// series has been selected in between.
TEST_F(SeriesPageTest, ChoosingTheSameSeriesAgainDoesNotReloadIt) {
    page->SelectSeries(line);
    EXPECT_TRUE(page->CBShowInLegend->Checked());
    line->SetShowInLegend(false);
    page->SelectSeries(line);
    EXPECT_TRUE(page->CBShowInLegend->Checked());
    page->SelectSeries(points);
    page->SelectSeries(line);
    EXPECT_FALSE(page->CBShowInLegend->Checked());
}

// A series whose style flags drop the data source hides that tab. If the page was on it, the page
// falls back to the series' own Format tab.
TEST_F(SeriesPageTest, ASeriesWithoutDataSourceTabReturnsToFormat) {
    page->SelectSeries(line);
    page->ShowTab(stDataSource);
    EXPECT_EQ(ActiveCaption(), "Data Source");
    points->SetSeriesStyleFlags(32);  // no data source
    page->SelectSeries(points);
    EXPECT_FALSE(page->TabDataSource->TabVisible());
    // The point series' editor is its pointer's.
    ASSERT_TRUE(page->TheTabSheet->TabVisible());
    // The pointer editor supplies the Format tab, so it is the first page after the hidden
    // data-source tab.
    EXPECT_EQ(ActiveCaption(), "Format");
    // Back on a series that has the tab, the page stays where it was.
    page->ShowTab(stMarks);
    page->SelectSeries(line);
    // The Marks tab exists for both series, so switching to the line keeps it.
    EXPECT_EQ(ActiveCaption(), "Marks");
}

// Three custom axes: two vertical and one horizontal. They are numbered by position in CustomAxes
// across both orientations, so the horizontal one reads "Custom  2" (two spaces).
TEST_F(SeriesPageTest, CustomAxesAreListedByOrientationAndFollowFreedAxes) {
    TChartAxis* vert0 = new TChartAxis(chart->CustomAxes());
    TChartAxis* vert1 = new TChartAxis(chart->CustomAxes());
    TChartAxis* horiz = new TChartAxis(chart->CustomAxes());
    horiz->SetHorizontal(true);
    line->SetCustomVertAxis(vert1);
    page->SelectSeries(line);
    // A reference to the combo's own item list, so the later checks see the list after it is
    // rebuilt.
    const TStrings& vert = *page->CBVertAxis->Items();
    // Three fixed vertical choices plus the two vertical custom axes; the horizontal list has
    // three fixed choices plus one.
    ASSERT_EQ(vert.Count(), 5);
    EXPECT_EQ(vert.Strings(3), "Custom  0");
    EXPECT_EQ(vert.Strings(4), "Custom  1");
    // Each custom entry carries its axis as the item object, which is how a pick finds the axis to
    // assign.
    EXPECT_EQ(vert.Objects(4), vert1);
    EXPECT_EQ(page->CBVertAxis->ItemIndex(), 4);
    ASSERT_EQ(page->CBHorizAxis->Items()->Count(), 4);
    EXPECT_EQ(page->CBHorizAxis->Items()->Strings(3), "Custom  2");
    Choose(page->CBVertAxis, 3);
    EXPECT_EQ(line->CustomVertAxis(), vert0);
    // Picking a horizontal custom axis sets both the axis kind and the axis itself.
    Choose(page->CBHorizAxis, 3);
    EXPECT_EQ(line->HorizAxis(), aCustomHorizAxis);
    EXPECT_EQ(line->CustomHorizAxis(), horiz);
    Choose(page->CBVertAxis, 1);
    EXPECT_EQ(line->VertAxis(), aRightAxis);
    // An axis freed on another page leaves the choices when the host shows the series again.
    TObject::Free(vert0);
    // Unlike the legend box in the reload test, the axis lists are rebuilt when the same series is
    // selected again, so the freed axis drops out and vert1 moves up to index 3.
    page->SelectSeries(line);
    EXPECT_EQ(vert.Count(), 4);
    EXPECT_EQ(vert.Objects(3), vert1);
}

// A series with three value lists (X, Y, Z) has no sort or depth controls here and gets a Z
// date-time box instead.
TEST_F(SeriesPageTest, ThreeValueListsHideSortAndDepthAndOfferZDateTime) {
    auto* cloud = new TPoint3DSeries(&window);
    chart->AddSeries(cloud);
    // SetChart is called again so the page's series list includes the series added after the
    // fixture bound it.
    page->SetChart(chart);
    page->SelectSeries(line);
    EXPECT_TRUE(page->CBSort->Visible());
    EXPECT_TRUE(page->EDepth->Visible());
    EXPECT_FALSE(page->CBZDateTime->Visible());
    page->SelectSeries(cloud);
    for (TControl* c :
         std::initializer_list<TControl*>{page->CBSort, page->LabelSort, page->LabelDepth,
                                          page->EDepth, page->UDDepth, page->CBDepth})
        EXPECT_FALSE(c->Visible());
    ASSERT_TRUE(page->CBZDateTime->Visible());
    page->CBZDateTime->SetChecked(true);
    EXPECT_TRUE(cloud->ValueListByName("Z").DateTime());
}

// The cases run in order on one series, and several depend on the ones before. Automatic depth
// follows the typed depth, the no-multi-line style follows a multi-line one, and the arrow cases
// after the length reuse the callout that the length case creates.
TEST_F(SeriesPageTest, EachControlWritesItsProperty) {
    page->SelectSeries(line);
    TSeriesMarks& marks = *line->Marks();
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<bool()> holds;
    };
    const Case cases[] = {
        {"cursor",
         [&] {
             // The cursor is found by its listed name, not by a fixed index.
             page->CBCursor->SetItemIndex(page->CBCursor->Items()->IndexOf("TeeHand"));
             page->CBCursor->OnChange(page->CBCursor);
         },
         [&] { return line->Cursor() == crTeeHand; }},
        {"depth typed", [&] { page->EDepth->SetText("12"); },
         [&] { return line->Depth() == 12 && !page->CBDepth->Checked(); }},
        {"depth automatic", [&] { page->CBDepth->SetChecked(true); },
         [&] { return line->Depth() == -1; }},
        {"percent format", [&] { page->EPercentFormat->SetText("0.0 %"); },
         [&] { return line->PercentFormat() == "0.0 %"; }},
        {"horizontal axis", [&] { Choose(page->CBHorizAxis, 0); },
         [&] { return line->HorizAxis() == aTopAxis; }},
        {"x date-time", [&] { page->CBXDateTime->SetChecked(true); },
         [&] { return line->XValues().DateTime(); }},
        {"y date-time", [&] { page->CBYDateTime->SetChecked(true); },
         [&] { return line->YValues().DateTime(); }},
        {"sort descending", [&] { Choose(page->CBSort, 1); },
         [&] {
             // Sorting descending on Y reorders the points: 4, 1, 0, 1, 4 becomes 4, 4, 1, 1, 0,
             // so the first value is 4 and the last is 0, while X keeps no order.
             return line->YValues().Order() == loDescending && line->XValues().Order() == loNone &&
                    line->YValues()[0] == 4 && line->YValues()[4] == 0;
         }},
        {"sort none", [&] { Choose(page->CBSort, 2); },
         [&] { return line->YValues().Order() == loNone; }},
        {"marks visible", [&] { page->CBMarksVisible->SetChecked(true); },
         [&] { return marks.Visible() && !page->CBAllVisible->Checked(); }},
        {"clip", [&] { page->CBMarkClip->SetChecked(true); }, [&] { return marks.Clip(); }},
        {"angle", [&] { page->SEMarksAngle->SetText("45"); }, [&] { return marks.Angle() == 45; }},
        {"draw every", [&] { page->EMarksEvery->SetText("3"); },
         [&] { return marks.DrawEvery() == 3; }},
        {"style", [&] { page->RGMarkStyle->SetItemIndex(smsXY); },
         [&] { return marks.Style() == smsXY && page->CBMultiLine->Enabled(); }},
        {"multi line", [&] { page->CBMultiLine->SetChecked(true); },
         [&] { return marks.MultiLine(); }},
        {"style without multi line", [&] { page->RGMarkStyle->SetItemIndex(smsValue); },
         [&] { return !page->CBMultiLine->Enabled(); }},
        {"text align", [&] { Choose(page->CBTextAlign, 0); },
         [&] { return marks.TextAlign() == taLeftJustify; }},
        {"font series colour", [&] { page->CBFontSeriesColor->SetChecked(true); },
         [&] { return marks.FontSeriesColor(); }},
        {"arrow length", [&] { page->SEArrowLength->SetText("20"); },
         [&] { return marks.CalloutIfAny() && marks.CalloutIfAny()->Length() == 20; }},
        {"arrow distance", [&] { page->EArrowDist->SetText("-5"); },
         [&] { return marks.Callout()->Distance() == -5; }},
        {"arrow head", [&] { Choose(page->CBHead, 2); },
         [&] { return marks.Callout()->ArrowHead() == ahSolid; }},
        {"head size", [&] { page->Edit1->SetText("12"); },
         [&] { return marks.Callout()->ArrowHeadSize() == 12; }},
        {"all marks", [&] { page->CBAllVisible->SetChecked(true); },
         [&] { return points->Marks()->Visible() && page->CBMarksVisible->Checked(); }},
    };
    // Each case acts and is checked at once, so a failure names the control by its label.
    for (const Case& c : cases) {
        c.act();
        EXPECT_TRUE(c.holds()) << c.what;
    }
    // Typing a half-written number writes nothing.
    page->SEMarksAngle->SetText("-");
    // The half-written "-" leaves the angle of 45 set by the "angle" case.
    EXPECT_EQ(marks.Angle(), 45);
}

// A depth typed into the box is the one "Auto" gives back when it is unticked again.
TEST_F(SeriesPageTest, UntickingAutoDepthTakesTheTypedDepth) {
    page->SelectSeries(line);
    page->ShowTab(stGeneral);
    // Typed key by key into the depth box, as a user would, before the Auto box is clicked.
    TUserInput::Type(page->EDepth, "12");
    ASSERT_EQ(line->Depth(), 12);
    // Clicks six pixels in from the left, at mid-height, so the click lands on the check box's own
    // box.
    auto click = [](TControl* c) { TUserInput().Click(c, QPoint(6, c->Height() / 2)); };
    click(page->CBDepth);
    EXPECT_EQ(line->Depth(), -1);
    click(page->CBDepth);
    EXPECT_EQ(line->Depth(), 12);
    EXPECT_EQ(page->EDepth->Text(), "12");
}

// The cases share Series2 and build on each other. It is emptied, then fed by Series1, then by a
// function, then by a source component owned by Series2 itself, and each state must select the
// matching style.
TEST_F(SeriesPageTest, TheDataSourceStyleFollowsWhereThePointsComeFrom) {
    // Owned by Series2, so choosing Manual later can free it as one of the series' components.
    auto* source = new TTestSource(points);
    struct Case {
        const char* what;
        std::function<void()> arrange;
        TChartSeries* series;
        int style;
    };
    const Case cases[] = {
        {"typed", [] {}, line, sdsManual},
        {"sample values", [] {}, points, sdsRandom},
        {"empty", [&] { points->Clear(); }, points, sdsManual},
        {"another series", [&] { points->SetDataSource(line); }, points, sdsSeries},
        {"a function", [&] { points->SetFunction(new TAddTeeFunction(&window)); }, points,
         sdsFunction},
        {"a source component",
         [&] {
             // The function is removed first, so the series is fed only by the source component.
             points->SetFunction(nullptr);
             source->SetSeries(points);
         },
         points, sdsFirstKind},
    };
    for (const Case& c : cases) {
        c.arrange();
        // Selects the other series first, because reselecting the series already shown does not
        // reload the page.
        page->SelectSeries(c.series == line ? static_cast<TChartSeries*>(points) : line);
        page->SelectSeries(c.series);
        page->ShowTab(stDataSource);
        EXPECT_EQ(page->CBDataSourcestyle->ItemIndex(), c.style) << c.what;
        // A function source embeds the function editor as the data-source editor.
        if (c.style == sdsFunction) {
            EXPECT_NE(dynamic_cast<TTeeFuncEditor*>(page->DataSourceEditor()), nullptr);
        }
    }
    ASSERT_EQ(page->CBDataSourcestyle->Items()->Count(), 5);
    EXPECT_EQ(page->CBDataSourcestyle->Items()->Strings(4), "Test source");
    // The kind's editor is embedded with the series in its Tag.
    auto* editor = dynamic_cast<TTestSourceEditor*>(page->DataSourceEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->TagObject(), points);
    // The relayout tick comes once and leaves the tab where it was.
    ASSERT_TRUE(page->Timer1->Enabled());
    // Waits for the page's relayout timer to fire and disable itself, blocking on events for at
    // most fifty rounds rather than spinning.
    for (int i = 0; i < 50 && page->Timer1->Enabled(); ++i)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_FALSE(page->Timer1->Enabled());
    EXPECT_EQ(ActiveCaption(), "Data Source");
    EXPECT_EQ(page->DataSourceEditor(), editor);
    // While the editor refuses to close, the page keeps its tab and refuses to close too.
    editor->MayClose = false;
    // While the embedded editor refuses to close, the page refuses both a tab change and its own
    // closing.
    EXPECT_FALSE(page->PageSeriesChanging());
    EXPECT_FALSE(page->CloseQuery());
    // Finds the page control's tab bar, so the switch goes through Qt as a click would rather than
    // through SetActivePage.
    auto* tabs =
        page->PageSeries->Widget()->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentIndex(0);  // the user's click on "General"
    EXPECT_EQ(ActiveCaption(), "Data Source");
    editor->MayClose = true;
    // "Manual" frees the owned source component and empties the series.
    editor->BApply->SetEnabled(true);
    // Going back to Manual drops the embedded editor, frees the owned source component and clears
    // the series. The grid then shows the now-empty Series2 for typing points.
    Choose(page->CBDataSourcestyle, sdsManual);
    EXPECT_EQ(page->DataSourceEditor(), nullptr);
    EXPECT_EQ(points->DataSource(), nullptr);
    EXPECT_EQ(points->ComponentCount(), 0);
    EXPECT_EQ(points->Count(), 0);
    EXPECT_TRUE(points->DataEnteredByHand);
    EXPECT_TRUE(page->ChartGrid1->Visible());
    EXPECT_EQ(page->ChartGrid1->Series(), points);
}

// A value typed into the grid must reach both the edited series and a series fed from it, and the
// page must report a data change while the user types.
TEST_F(SeriesPageTest, TypingAPointInTheGridTellsTheSeriesThatFollow) {
    auto* follower = new TLineSeries(&window);
    chart->AddSeries(follower);
    follower->SetDataSource(line);
    ASSERT_EQ(follower->Count(), 5);
    page->SelectSeries(line);
    page->ShowTab(stDataSource);
    TChartGrid* grid = page->ChartGrid1;
    ASSERT_TRUE(grid->Visible());
    // A click on the first point's cell of the last column.
    const TRect cell = grid->CellRect(grid->ColCount() - 1, grid->FirstDataRow());
    TUserInput().Click(grid, QPoint((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2));
    ASSERT_EQ(grid->Col(), grid->ColCount() - 1);
    ASSERT_EQ(grid->Row(), grid->FirstDataRow());
    auto key = [&](int qtKey, const QString& text = {}) { TUserInput::Key(grid, qtKey, text); };
    // F2 starts editing the cell, and Backspace removes the old text before the new digit is
    // typed.
    key(Qt::Key_F2);
    ASSERT_TRUE(grid->Editing());
    key(Qt::Key_Backspace);
    int dataChanged = 0;
    page->OnChartEvent = [&](TTeeEvent* event) {
        auto* seriesEvent = dynamic_cast<TTeeSeriesEvent*>(event);
        // Adds one for each series event that reports changed data; other events add nothing.
        dataChanged += seriesEvent && seriesEvent->Event == seDataChanged;
    };
    key(Qt::Key_9, "9");
    EXPECT_GE(dataChanged, 1) << "the chart's listeners are told of the typed point";
    key(Qt::Key_Return, "\r");
    // After Return commits, the first Y goes from 4 to 9 in Series1 and in the series it feeds.
    EXPECT_EQ(line->YValues()[0], 9);
    EXPECT_EQ(follower->YValues()[0], 9);
}

// The series panel lists the series that could feed this one, never the series itself. Clear is
// enabled only while a source is set, and Apply only while the pick differs from the current
// source.
TEST_F(SeriesPageTest, TheSeriesPanelOffersTheSeriesThatMayFeedThisOne) {
    points->SetDataSource(line);
    page->SelectSeries(points);
    page->ShowTab(stDataSource);
    ASSERT_TRUE(page->PanelSeriesSource->Visible());
    TComboBox* combo = page->CBSeriesSource;
    ASSERT_GE(combo->ItemIndex(), 0);
    EXPECT_EQ(combo->Items()->Objects(combo->ItemIndex()), line);
    EXPECT_EQ(combo->Items()->IndexOfObject(points), -1);
    EXPECT_TRUE(page->BClearSource->Enabled());
    EXPECT_FALSE(page->BApplySource->Enabled());
    // Clearing removes the source, so Clear turns off until a source is applied again.
    page->BClearSource->Click();
    EXPECT_EQ(points->DataSource(), nullptr);
    EXPECT_FALSE(page->BClearSource->Enabled());
    Choose(combo, combo->Items()->IndexOfObject(line));
    ASSERT_TRUE(page->BApplySource->Enabled());
    page->BApplySource->Click();
    EXPECT_EQ(points->DataSource(), line);
    EXPECT_FALSE(page->BApplySource->Enabled());
    EXPECT_TRUE(page->BClearSource->Enabled());
}

// Series2 is fed by an active source component that the window owns; the user makes Series1
// its source instead. The component lets go of Series2, so freeing Series2 and then the
// component reads nothing freed.
TEST_F(SeriesPageTest, ASeriesChosenInPlaceOfASourceComponentFreesItOfTheSeries) {
    // Owned by the window, not by Series2, so switching styles must not free it. The test frees it
    // at the end instead.
    auto* source = new TTestSource(&window);
    source->SetSeries(points);
    source->Activate();
    page->SelectSeries(points);
    page->ShowTab(stDataSource);
    ASSERT_EQ(page->CBDataSourcestyle->ItemIndex(), int(sdsFirstKind));
    Choose(page->CBDataSourcestyle, sdsSeries);
    ASSERT_TRUE(page->PanelSeriesSource->Visible());
    Choose(page->CBSeriesSource, page->CBSeriesSource->Items()->IndexOfObject(line));
    // Clicks eight pixels in from the left, at mid-height, so the press lands inside the Apply
    // button.
    TUserInput().Click(page->BApplySource, QPoint(8, page->BApplySource->Height() / 2));
    EXPECT_EQ(points->DataSource(), line);
    // Series2 now copies Series1's five points, and the component no longer refers to Series2.
    EXPECT_EQ(points->Count(), 5);
    EXPECT_EQ(source->Series(), nullptr);
    TObject::Free(points);
    // Cleared so the fixture holds no pointer to the freed series; the component is freed only
    // after that.
    points = nullptr;
    TObject::Free(source);
}

// The random panel shows the sample count, and its Default box is ticked and locked while the
// default count is in use.
TEST_F(SeriesPageTest, TheRandomPanelTakesTheSampleCount) {
    page->SelectSeries(points);
    page->ShowTab(stDataSource);
    ASSERT_TRUE(page->PanelRandomSource->Visible());
    // With no count of its own, the panel shows the default of 25, and Apply stays off.
    EXPECT_EQ(page->ESamples->Text(), "25");
    EXPECT_TRUE(page->CBSamplesDefault->Checked());
    EXPECT_FALSE(page->CBSamplesDefault->Enabled());
    EXPECT_FALSE(page->BApplyRandom->Enabled());
    // A typed count is stored at once, unticks Default, makes it clickable, and enables Apply.
    page->ESamples->SetText("7");
    EXPECT_EQ(points->NumSampleValues, 7);
    EXPECT_FALSE(page->CBSamplesDefault->Checked());
    EXPECT_TRUE(page->CBSamplesDefault->Enabled());
    ASSERT_TRUE(page->BApplyRandom->Enabled());
    page->BApplyRandom->Click();
    EXPECT_EQ(points->Count(), 7);
    // Generated points are not hand-entered.
    EXPECT_FALSE(points->DataEnteredByHand);
    // Not a number: the series' own default count.
    page->ESamples->SetText("seven");
    // Text that is not a number stores 0 and ticks Default again.
    EXPECT_EQ(points->NumSampleValues, 0);
    EXPECT_TRUE(page->CBSamplesDefault->Checked());
    page->ESamples->SetText("9");
    // Ticking Default puts 25 back in the box over the typed 9 and locks the box again.
    page->CBSamplesDefault->SetChecked(true);
    EXPECT_EQ(page->ESamples->Text(), "25");
    EXPECT_FALSE(page->CBSamplesDefault->Enabled());
    // Clear empties the series and turns to typing points.
    page->Button3->Click();
    EXPECT_EQ(points->Count(), 0);
    EXPECT_EQ(page->CBDataSourcestyle->ItemIndex(), int(sdsManual));
    EXPECT_TRUE(points->DataEnteredByHand);
}

// The same panels driven only with keys: typed counts, Space on the buttons and the box, the
// arrow keys in the lists.
TEST_F(SeriesPageTest, TheDataSourceTabAnswersTheKeys) {
    // The window must be active for key presses to reach its controls.
    TUserInput::Activate(window.Widget());
    page->SelectSeries(points);
    page->ShowTab(stDataSource);
    ASSERT_EQ(page->CBDataSourcestyle->ItemIndex(), int(sdsRandom));
    // The user reaches each control with Tab before pressing its keys.
    auto reach = [](TControl* control) { ASSERT_TRUE(TUserInput::TabTo(control)); };
    // Space presses a focused button or toggles a focused check box, after the control has been
    // reached with Tab.
    auto press = [&](TControl* control) {
        reach(control);
        TUserInput::Key(control, Qt::Key_Space, " ");
    };

    TUserInput::Type(page->ESamples, "12");
    EXPECT_EQ(points->NumSampleValues, 12);
    EXPECT_FALSE(page->CBSamplesDefault->Checked());
    // Applies the twelve typed samples, so the series has twelve points.
    press(page->BApplyRandom);
    EXPECT_EQ(points->Count(), 12);
    press(page->CBSamplesDefault);
    EXPECT_EQ(page->ESamples->Text(), "25");
    EXPECT_TRUE(page->CBSamplesDefault->Checked());
    EXPECT_FALSE(page->CBSamplesDefault->Enabled());
    // With the default count restored, Apply generates 25 points.
    press(page->BApplyRandom);
    EXPECT_EQ(points->Count(), 25);

    reach(page->CBDataSourcestyle);
    // One step down from Random in the style list is the series style, which shows the series
    // panel.
    TUserInput::Key(page->CBDataSourcestyle, Qt::Key_Down);
    ASSERT_TRUE(page->PanelSeriesSource->Visible());
    TComboBox* sources = page->CBSeriesSource;
    reach(sources);
    // Series1 is the only other series, so Down picks it.
    TUserInput::Key(sources, Qt::Key_Down);
    ASSERT_EQ(sources->Items()->Objects(sources->ItemIndex()), line);
    EXPECT_TRUE(page->BApplySource->Enabled());
    press(page->BApplySource);
    EXPECT_EQ(points->DataSource(), line);
    EXPECT_EQ(points->Count(), 5);
    press(page->BClearSource);
    EXPECT_EQ(points->DataSource(), nullptr);
    EXPECT_FALSE(page->BClearSource->Enabled());

    reach(page->CBDataSourcestyle);
    // Up returns to Random, whose panel holds Button3, the clear button.
    TUserInput::Key(page->CBDataSourcestyle, Qt::Key_Up);
    ASSERT_TRUE(page->PanelRandomSource->Visible());
    press(page->Button3);
    EXPECT_EQ(points->Count(), 0);
    EXPECT_EQ(page->CBDataSourcestyle->ItemIndex(), int(sdsManual));
    EXPECT_TRUE(page->ChartGrid1->Visible());
}

// Freeing a shown series makes the page forget it and hide its tabs. Events keep reaching
// OnChartEvent, and another series can then be selected.
TEST_F(SeriesPageTest, ASeriesFreedElsewhereIsForgottenAndEveryEventGoesOn) {
    int events = 0;
    page->OnChartEvent = [&](TTeeEvent*) { ++events; };
    page->SelectSeries(line);
    page->ShowTab(stMarks);
    // A colour change on the shown series raises exactly one chart event.
    line->SetSeriesColor(TColor(0x123456));
    EXPECT_EQ(events, 1);
    // Freeing the series raises at least one more event; line is cleared so nothing refers to the
    // freed series.
    TObject::Free(line);
    line = nullptr;
    EXPECT_GE(events, 2);
    EXPECT_EQ(page->Series(), nullptr);
    EXPECT_FALSE(page->PageSeries->Visible());
    ASSERT_EQ(page->CBSeries->Items()->Count(), 1);
    EXPECT_EQ(page->CBSeries->Items()->Objects(0), points);
    page->SelectSeries(points);
    EXPECT_EQ(page->Series(), points);
    EXPECT_TRUE(page->PageSeries->Visible());
}

TEST_F(SeriesPageTest, TheColourBoxIsOnlyForSeriesWithOneColour) {
    page->SelectSeries(line);
    EXPECT_TRUE(page->PaintBox1->Visible());
    // Read only when the series is loaded, so another series is selected in between, as the reload
    // test requires.
    line->UseSeriesColor = false;
    page->SelectSeries(points);
    page->SelectSeries(line);
    EXPECT_FALSE(page->PaintBox1->Visible());
}

// ShowSeriesDialog runs the page alone as a modal dialog. The runner's callback runs inside that
// modal loop and must close the dialog for ShowSeriesDialog to return.
TEST_F(SeriesPageTest, TheSeriesDialogEditsOneSeriesWithoutDataSource) {
    TForm host{nullptr};
    const std::string before = Bytes();
    TModalRunner<TFormTeeSeries> runner(&host, [&](TFormTeeSeries& dialog) {
        // The dialog is titled with the series name, hides Panel1, shows no data-source tab, and
        // lists only the one series.
        EXPECT_EQ(dialog.Caption(), "Editing Series1");
        EXPECT_FALSE(dialog.Panel1->Visible());
        EXPECT_FALSE(dialog.TabDataSource->TabVisible());
        EXPECT_EQ(dialog.Series(), line);
        EXPECT_EQ(dialog.TagObject(), line);
        EXPECT_EQ(dialog.CBSeries->Items()->Count(), 1);
        // Opening the dialog must leave the streamed chart unchanged.
        EXPECT_EQ(Bytes(), before);
        // A box changed in the dialog writes through at once, so the change survives a plain
        // Close.
        dialog.CBShowInLegend->SetChecked(false);
        dialog.Close();
    });
    ShowSeriesDialog(&host, line);
    EXPECT_TRUE(runner.Ran());
    EXPECT_FALSE(line->ShowInLegend());
}

// The series dialog opens on the series' own format, or on "General" for a type without one: the
// first key acts on a control of the page the user sees, as in the chart editor, and an arrow
// does not turn the page away. (With the focus on the tabs, Right showed the next page.)
TEST_F(SeriesPageTest, TheFirstKeyOfTheSeriesDialogActsOnThePageItOpensOn) {
    struct Case {
        TChartSeries* series;
        std::string opensOn;
    };
    // Series2 has its own Format page; Series1, with no editor form, opens on General.
    for (const Case& c : {Case{points, "Format"}, Case{line, "General"}}) {
        SCOPED_TRACE(c.opensOn);
        TForm host{nullptr};
        TModalRunner<TFormTeeSeries> runner(&host, [&](TFormTeeSeries& dialog) {
            ASSERT_TRUE(TUserInput::Activate(&dialog));
            TTabSheet* shown = dialog.PageSeries->ActivePage();
            ASSERT_NE(shown, nullptr);
            ASSERT_EQ(shown->Caption(), c.opensOn);
            // The focused widget must be visible and inside the page the dialog shows, not the tab
            // bar.
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            EXPECT_TRUE(focused->isVisible()) << focused->metaObject()->className();
            EXPECT_TRUE(shown->Widget()->isAncestorOf(focused))
                << focused->metaObject()->className();
            // Right is sent to the dialog as a whole; with the focus on a control of the page, it
            // must not change the page.
            TUserInput::Key(&dialog, Qt::Key_Right);
            EXPECT_EQ(dialog.PageSeries->ActivePage(), shown);
            dialog.Close();
        });
        ShowSeriesDialog(&host, c.series);
        EXPECT_TRUE(runner.Ran());
    }
}

// The value format list offers the usual patterns in a box that shows and takes the user's
// separators. The first, the grouped number, picked by keys, makes the marks show the values
// grouped with the user's decimal separator: under a comma-decimal locale as under its mirror.
TEST_F(SeriesPageTest, AValueFormatPickedFromTheListShowsTheMarksInTheUsersSeparators) {
    // Each case sets one locale and its mirror image, along with how 1234.5 must read under the
    // first listed format.
    const struct {
        char decimal, thousand;
        const char* shown;
    } cases[] = {{',', '.', "1.234,5"}, {'.', ',', "1,234.5"}};
    // Added as the sixth point, index 5, so the marks text of that point can be read.
    line->AddXYPoint(5, 1234.5);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.decimal));
        TFormatSettings locale;
        locale.DecimalSeparator = c.decimal;
        locale.ThousandSeparator = c.thousand;
        // Pins the locale for this case only; the guard restores the previous settings when the
        // loop body ends.
        const TFormatSettingsGuard pinLocale(locale);
        TUserInput::Activate(window.Widget());
        page->SelectSeries(line);
        page->ShowTab(stGeneral);
        ASSERT_TRUE(TUserInput::TabTo(page->CBFormat));
        // If nothing is selected yet, Down picks an entry. Up, at most twelve times, then walks to
        // the first entry, the grouped number.
        if (page->CBFormat->ItemIndex() < 0) TUserInput::Key(page->CBFormat, Qt::Key_Down);
        for (int i = 0; i < 12 && page->CBFormat->ItemIndex() > 0; ++i)
            TUserInput::Key(page->CBFormat, Qt::Key_Up);
        ASSERT_EQ(page->CBFormat->ItemIndex(), 0);
        // Tabbing away is what commits the picked pattern to the series.
        TUserInput::Tab(page->CBFormat);
        EXPECT_EQ(line->ValueMarkText(5), c.shown)
            << "picked " << page->CBFormat->Text() << ", stored " << line->ValueFormat();
    }
}

// Cancel in the format dialog gives the pattern back; the text shown need not map back to the
// stored pattern as it was, so nothing may be written.
TEST_F(SeriesPageTest, CancelInTheValueFormatDialogLeavesTheSavedChartAsItWas) {
    // Each stored pattern uses the current locale's thousand separator. Quoted text is part of
    // some, so the text shown in the dialog need not map back to the pattern as stored.
    const struct {
        char thousand, decimal;
        const char* stored;
        bool percent;
    } cases[] = {{'\'', '.', "0'00 kg'", false},
                 {' ', ',', "00 00", false},
                 {'\'', '.', "0'00 %'", true},
                 {' ', ',', "0 0", true}};
    for (const auto& c : cases) {
        TFormatSettings locale;
        locale.ThousandSeparator = c.thousand;
        locale.DecimalSeparator = c.decimal;
        const TFormatSettingsGuard pinLocale(locale);
        if (c.percent)
            line->SetPercentFormat(c.stored);
        else
            line->SetValueFormat(c.stored);
        // Series1 is reselected with the pattern just stored, and the snapshot is taken after the
        // page has shown the General tab.
        TUserInput::Activate(window.Widget());
        page->SelectSeries(line);
        page->ShowTab(stGeneral);
        const std::string before = Bytes();
        // The callback clicks Button2, the dialog's cancel, as soon as the format dialog runs.
        TModalRunner<TFormatEditor> runner(page,
                                           [](TFormatEditor& d) { TUserInput().Click(d.Button2); });
        // Button2 opens the dialog for the percent format and Button1 for the value format.
        TUserInput().Click(c.percent ? page->Button2 : page->Button1);
        EXPECT_TRUE(runner.Ran());
        // On failure, prints the pattern stored before and what the series holds after the cancel.
        EXPECT_TRUE(Bytes() == before) << c.stored << " stored as "
                                       << (c.percent ? line->PercentFormat() : line->ValueFormat());
    }
}

}  // namespace
