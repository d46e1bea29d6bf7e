// The circular and 3-D series editors and the tool editor bases as the series page and the tools
// page find them: registered under the names their elements report, embedded in "Format" with
// the tabs they add, and shown without writing anything.
#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PointerEditor.h"
#include "chart/editors/forms/AxisToolEditor.h"
#include "chart/editors/forms/SeriesToolEditor.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/editors/series/CircledSeriesEditor.h"
#include "chart/editors/series/ColorGridEditor.h"
#include "chart/editors/series/Grid3DSeriesEditor.h"
#include "chart/editors/series/PieSeriesEditor.h"
#include "chart/editors/series/Point3DSeriesEditor.h"
#include "chart/editors/series/TowerSeriesEditor.h"
#include "chart/editors/series/VectorSeriesEditor.h"
#include "chart/engine/grid3d/ColorGridSeries.h"
#include "chart/engine/grid3d/Point3DSeries.h"
#include "chart/engine/grid3d/TowerSeries.h"
#include "chart/engine/grid3d/Vector3DSeries.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/SeriesDataStream.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/foundation/TeeButtons.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PageControl.h"
#include "tests/chart/editors/EditorSteps.h"
#include "tests/chart/editors/SeriesEditorFixture.h"
#include "tests/chart/editors/SeriesPageTabs.h"
#include "tests/support/TempDir.h"

namespace {

// Adds a series page over the fixture's window and chart, plus helpers that add series, read the
// visible tab captions, switch tabs by caption and find the form embedded in a tab.
struct HostedSeriesEditorsTest : SeriesEditorFixture {
    TFormTeeSeries* page = nullptr;

    // Each test adds its series first, then calls this, then picks one series with SelectSeries;
    // the window is shown before the page.
    void OpenPage() {
        page = new TFormTeeSeries(&window);
        page->SetParent(&window);
        page->SetBounds(0, 0, 480, 380);
        page->SetChart(chart);
        window.Show();
        page->Show();
    }
    template <class TSeries>
    TSeries* Add(const char* name) {
        auto* series = new TSeries(&window);
        series->SetName(name);
        chart->AddSeries(series);
        // Gives every series sample data before any editor reads it.
        series->FillSampleValues(5);
        return series;
    }
    std::vector<std::string> Tabs() const { return VisibleTabCaptions(*page); }
    // Activates each tab whose caption matches, so with duplicate captions the last one wins; an
    // unknown caption leaves the active page unchanged.
    void Visit(const std::string& caption) {
        for (int i = 0; i < page->PageSeries->PageCount(); ++i)
            if (page->PageSeries->Pages(i)->Caption() == caption)
                page->PageSeries->SetActivePage(page->PageSeries->Pages(i));
    }
    // The form embedded in the tab of that caption.
    template <class TEditor>
    TEditor* FormOn(const std::string& caption) const {
        // Only a tab holding exactly one control counts. The dynamic_cast yields null if that
        // control is of another type, and the loop returns null when no tab matches. The tests
        // rely on that null to show a page has gone after another series is selected.
        for (int i = 0; i < page->PageSeries->PageCount(); ++i) {
            TTabSheet* sheet = page->PageSeries->Pages(i);
            if (sheet->Caption() == caption && sheet->ControlCount() == 1)
                return dynamic_cast<TEditor*>(sheet->Controls(0));
        }
        return nullptr;
    }
};

// Each element looks up its editor class by the name it reports: series through
// FindSeriesEditorClass, and the two tool bases through EditorClassNameOf on their static classes.
TEST_F(HostedSeriesEditorsTest, EachElementFindsItsEditorByName) {
    auto* pie = Add<TPieSeries>("Series1");
    auto* point3D = Add<TPoint3DSeries>("Series2");
    auto* grid = Add<TColorGridSeries>("Series3");
    auto* tower = Add<TTowerSeries>("Series4");
    auto* vector = Add<TVector3DSeries>("Series5");
    const struct {
        TChartSeries* series;
        TClass editor;
    } cases[] = {
        {pie, &TPieSeriesEditor::StaticClass()},
        {point3D, &TPoint3DSeriesEditor::StaticClass()},
        {grid, &TColorGridEditor::StaticClass()},
        {tower, &TTowerSeriesEditor::StaticClass()},
        {vector, &TVectorSeriesEditor::StaticClass()},
    };
    // The class name in the failure message tells which series failed.
    for (const auto& c : cases)
        EXPECT_EQ(FindSeriesEditorClass(*c.series), c.editor) << c.series->ClassName();
    EXPECT_EQ(
        GetClass(TCustomChartElement::EditorClassNameOf(&TTeeCustomToolSeries::StaticClass())),
        &TSeriesToolEditor::StaticClass());
    EXPECT_EQ(GetClass(TCustomChartElement::EditorClassNameOf(&TTeeCustomToolAxis::StaticClass())),
              &TAxisToolEditor::StaticClass());
}

// The line series is the second series on the chart, and it is selected at the end to show the
// pie's extra page leaving with it.
TEST_F(HostedSeriesEditorsTest, PieAddsTheCircledPageWithoutBackgroundControls) {
    auto* pie = Add<TPieSeries>("Series1");
    Add<TLineSeries>("Series2");
    pie->SetCircled(true);
    OpenPage();
    // Comparing Bytes() against this snapshot after SelectSeries and again after Visit shows that
    // neither embedding nor loading the page writes to the chart.
    const std::string before = Bytes();
    page->SelectSeries(pie);
    EXPECT_EQ(Bytes(), before);
    // The Circled tab sits right after Format and before the tabs every series has.
    EXPECT_EQ(Tabs(),
              (std::vector<std::string>{"Format", "Circled", "General", "Marks", "Data Source"}));
    auto* editor = FormOn<TPieSeriesEditor>("Format");
    auto* circled = FormOn<TCircledSeriesEditor>("Circled");
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(circled, nullptr);
    // The pie editor and the series page refer to the same Circled form, and it is tagged with the
    // pie before its tab is opened.
    EXPECT_EQ(editor->CircledPage(), circled);
    EXPECT_EQ(circled->TagObject(), pie);
    // The page loads when its tab is first opened.
    Visit("Circled");
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(circled->Series(), pie);
    EXPECT_TRUE(circled->CBCircled->Checked());
    // The background button, transparency box and gradient button are hidden on this page.
    for (TControl* c :
         {static_cast<TControl*>(circled->BBack), static_cast<TControl*>(circled->CBTransp),
          static_cast<TControl*>(circled->BGradient)})
        EXPECT_FALSE(c->Visible());
    // Shown again, the pie keeps its one circled page.
    page->Reload();
    // Five tabs after Reload: showing the page again does not add a second Circled tab.
    EXPECT_EQ(Tabs().size(), 5u);
    // Another series takes both pages away.
    page->SelectSeries(chart->GetSeries(1));
    EXPECT_EQ(FormOn<TCircledSeriesEditor>("Circled"), nullptr);
}

// Same pattern as the pie, but the extra page is a pointer editor named "Point".
TEST_F(HostedSeriesEditorsTest, Point3DAddsThePointPageOnItsPointer) {
    auto* series = Add<TPoint3DSeries>("Series1");
    series->SetDepthSize(2.5);
    OpenPage();
    const std::string before = Bytes();
    page->SelectSeries(series);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(Tabs(),
              (std::vector<std::string>{"Format", "Point", "General", "Marks", "Data Source"}));
    auto* editor = FormOn<TPoint3DSeriesEditor>("Format");
    auto* point = FormOn<TSeriesPointerEditor>("Point");
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(editor->PointPage(), point);
    Visit("Point");
    EXPECT_EQ(Bytes(), before);
    // The Point page edits the series' own pointer, not a copy held by the editor.
    EXPECT_EQ(point->Pointer(), series->Pointer());
}

// Opened directly instead of through a series page, the pie editor owns its Circled page, and the
// page already has its caption and its series.
TEST_F(HostedSeriesEditorsTest, OutsideASeriesPageThePieKeepsItsCircledPageToItself) {
    auto* pie = Add<TPieSeries>("Series1");
    auto* editor = Open<TPieSeriesEditor>(pie);
    ASSERT_NE(editor->CircledPage(), nullptr);
    EXPECT_EQ(editor->CircledPage()->Owner(), editor);
    EXPECT_EQ(editor->CircledPage()->Caption(), "Circled");
    EXPECT_EQ(editor->CircledPage()->TagObject(), pie);
    TObject::Free(editor);  // frees the circled page with it
}

// The colour grid, tower and vector series each get exactly one "Grid 3D" tab after Format; the
// line series added fourth has none.
TEST_F(HostedSeriesEditorsTest, GridTowerAndVectorEachAddOneGrid3DPage) {
    auto* grid = Add<TColorGridSeries>("Series1");
    auto* tower = Add<TTowerSeries>("Series2");
    auto* vector = Add<TVector3DSeries>("Series3");
    Add<TLineSeries>("Series4");
    OpenPage();
    const std::string before = Bytes();
    const struct {
        TChartSeries* series;
        // Each Format editor's own accessor for its grid-3D page, checked against the form
        // actually found on the tab.
        std::function<TGrid3DSeriesEditor*()> editorsPage;
    } cases[] = {
        {grid, [&] { return FormOn<TColorGridEditor>("Format")->Grid3DEditor(); }},
        {tower, [&] { return FormOn<TTowerSeriesEditor>("Format")->Grid3DEditor(); }},
        {vector, [&] { return FormOn<TVectorSeriesEditor>("Format")->Grid3DEditor(); }},
    };
    for (const auto& c : cases) {
        page->SelectSeries(c.series);
        // Reloading after the selection, and then reading the tabs, shows the page is not added
        // twice.
        page->Reload();  // shown again: still one page
        EXPECT_EQ(Tabs(), (std::vector<std::string>{"Format", "Grid 3D", "General", "Marks",
                                                    "Data Source"}))
            << c.series->Name();
        auto* grid3D = FormOn<TGrid3DSeriesEditor>("Grid 3D");
        ASSERT_NE(grid3D, nullptr);
        EXPECT_EQ(c.editorsPage(), grid3D);
        EXPECT_EQ(grid3D->TagObject(), c.series);
        Visit("Grid 3D");
        EXPECT_EQ(grid3D->Series(), c.series);
        // Selecting, reloading and loading the page for each of the three series leaves the chart
        // unchanged.
        EXPECT_EQ(Bytes(), before) << c.series->Name();
    }
    // A series without the page takes it away with the editor.
    page->SelectSeries(chart->GetSeries(3));
    // GetSeries(3) is the line series, so selecting it drops the Grid 3D tab.
    EXPECT_EQ(FormOn<TGrid3DSeriesEditor>("Grid 3D"), nullptr);
}

TEST_F(HostedSeriesEditorsTest, APictureLoadedInTheGridEnablesRemovingItsColours) {
    RegisterStandardGraphicFormats();
    TTempDir dir;
    auto* grid = Add<TColorGridSeries>("Series1");
    grid->SetSeriesColor(clYellow);
    // Pictures of one colour: the series' own colour gives no point colours, another does.
    auto picture = [&](const char* name, TColor color) {
        const std::string file = dir.File(name);
        TBitmap bitmap;
        bitmap.SetSize(6, 4);
        bitmap.Canvas()->Brush()->SetColor(color);
        bitmap.Canvas()->FillRect(TRect(0, 0, 6, 4));
        bitmap.SaveToFile(file);
        return file;
    };
    const std::string red = picture("red.bmp", clRed);
    const std::string yellow = picture("yellow.bmp", clYellow);
    OpenPage();
    page->SelectSeries(grid);
    auto* editor = FormOn<TColorGridEditor>("Format");
    auto* grid3D = FormOn<TGrid3DSeriesEditor>("Grid 3D");
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(grid3D, nullptr);
    // The series colour is yellow, so the red picture gives point colours and the yellow one gives
    // none. BRemove is first set to the opposite state, so the last check shows that loading the
    // picture set it.
    for (const auto& [file, colours] : {std::pair{red, true}, std::pair{yellow, false}}) {
        grid3D->BRemove->SetEnabled(!colours);
        // Queues the answer the recorded file dialog gives when Button2 asks for a file.
        dialogs.FileAnswers.push_back({file, 1});
        Click(editor->Button2);
        // One point per pixel: 6 columns by 4 rows.
        EXPECT_EQ(grid->Count(), 6 * 4);
        EXPECT_EQ(SeriesHasPointColors(*grid), colours);
        EXPECT_EQ(grid3D->BRemove->Enabled(), colours) << file;
    }
    // Pairs with the registration at the start of the test.
    UnregisterStandardGraphicFormats();
}

}  // namespace
