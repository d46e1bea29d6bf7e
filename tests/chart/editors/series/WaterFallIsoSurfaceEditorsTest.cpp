// The water-fall and isosurface editors: the surface editor's controls and page plus the pen of
// the lines between the bands; loading writes nothing, each control writes its property.
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/editors/series/Grid3DSeriesEditor.h"
#include "chart/editors/series/IsoSurfaceEditor.h"
#include "chart/editors/series/WaterFallEditor.h"
#include "chart/engine/grid3d/IsoSurfaceSeries.h"
#include "chart/engine/grid3d/SurfaceSeries.h"
#include "chart/foundation/ChartPen.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "tests/chart/editors/EditorSteps.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/chart/editors/SeriesEditorFixture.h"
#include "tests/chart/editors/SeriesPageTabs.h"

namespace {

// Fixture that adds 3D grid series to the fixture's chart and drives a pen button's dialog. The
// tests compare the Bytes() text taken before and after opening an editor, to show that loading
// writes nothing.
struct WaterFallIsoSurfaceTest : SeriesEditorFixture {
    template <class TSeries>
    TSeries* AddGrid(const char* name = "Series1") {
        auto* series = new TSeries(&window);
        series->SetName(name);
        chart->AddSeries(series);
        // Four x values by four z values give 16 points, with y = x*z: from (1,1,1) up to
        // (4,16,4).
        for (int x = 1; x <= 4; ++x)
            for (int z = 1; z <= 4; ++z) series->AddXYZValues(x, x * z, z);
        return series;
    }
    // The pen dialog of button: width 3 and OK.
    void WidenThroughDialog(TButtonPen* button) {
        // The runner is set up before the click, so the pen dialog that the click opens runs this
        // lambda inside its modal loop. Width 3 is then committed with OK.
        TModalRunner<TPenDialog> runner(&window, [&](TPenDialog& d) {
            d.SEWidth->SetText("3");
            Click(d.BOk);
        });
        Click(button);
        // Ran() proves the button opened the dialog; without it, a button that opened nothing
        // would pass unnoticed.
        EXPECT_TRUE(runner.Ran());
    }
};

TEST_F(WaterFallIsoSurfaceTest, RegisteredUnderTheNamesTheSeriesGive) {
    // Each series gives its editor class name, and the registry must resolve that name to exactly
    // that editor's class object.
    EXPECT_EQ(GetClass(TWaterFallSeries::EditorClassName()), &TWaterFallEditor::StaticClass());
    EXPECT_EQ(GetClass(TIsoSurfaceSeries::EditorClassName()), &TIsoSurfaceEditor::StaticClass());
}

TEST_F(WaterFallIsoSurfaceTest, WaterFallLoadsWithoutChangeAndEachControlWrites) {
    auto* series = AddGrid<TWaterFallSeries>();
    // Non-default values set before the snapshot give the editor something to load, such as the
    // "25" expected in the transparency edit.
    series->SetTransparency(25);
    series->WaterLines()->SetColor(clMaroon);
    const std::string before = Bytes();
    auto* editor = Open<TWaterFallEditor>(series);
    // The editor has read every control from the series; equal bytes show that this loading wrote
    // nothing back.
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(editor->BLines->Caption(), "&Lines...");
    EXPECT_EQ(editor->BLines->Pen(), series->WaterLines());
    EXPECT_TRUE(editor->CBSmooth->Visible());
    EXPECT_EQ(editor->Edit1->Text(), "25");
    // Each step does one control action and checks the property it should write. The water-lines
    // step also checks that the main pen stays at width 1, so the dialog edited WaterLines and not
    // Pen.
    RunSteps({
        {"wire frame", [&] { editor->RadioGroup1->SetItemIndex(1); },
         [&] { return series->WireFrame(); }},
        {"smooth palette", [&] { Click(editor->CBSmooth); },
         [&] { return series->SmoothPalette(); }},
        {"hidden cells", [&] { Click(editor->CBHideCells); }, [&] { return series->HideCells(); }},
        {"transparency", [&] { editor->Edit1->SetText("40"); },
         [&] { return series->Transparency() == 40; }},
        {"water lines", [&] { WidenThroughDialog(editor->BLines); },
         [&] { return series->WaterLines()->Width() == 3 && series->Pen()->Width() == 1; }},
    });
}

TEST_F(WaterFallIsoSurfaceTest, IsoSurfaceHidesSmoothAndEditsTheBandPen) {
    auto* series = AddGrid<TIsoSurfaceSeries>();
    // Wire frame is set beforehand, so the radio group must load index 1.
    series->SetWireFrame(true);
    const std::string before = Bytes();
    auto* editor = Open<TIsoSurfaceEditor>(series);
    EXPECT_EQ(Bytes(), before);
    EXPECT_FALSE(editor->CBSmooth->Visible());
    EXPECT_EQ(editor->BBandsPen->Caption(), "&Bands Pen...");
    EXPECT_EQ(editor->BBandsPen->Pen(), series->BandPen());
    EXPECT_EQ(editor->RadioGroup1->ItemIndex(), 1);
    // Index 0 (solid) must clear both wire frame and dot frame.
    RunSteps({
        {"solid", [&] { editor->RadioGroup1->SetItemIndex(0); },
         [&] { return !series->WireFrame() && !series->DotFrame(); }},
        {"fast brush", [&] { Click(editor->CBFastBrush); }, [&] { return series->FastBrush(); }},
        {"band pen", [&] { WidenThroughDialog(editor->BBandsPen); },
         [&] { return series->BandPen()->Width() == 3 && series->Pen()->Width() == 1; }},
    });
}

// With no series, neither editor has a pen to link to its button.
TEST_F(WaterFallIsoSurfaceTest, WithoutASeriesThePenButtonsStayUnlinked) {
    auto* water = Open<TWaterFallEditor>(nullptr);
    auto* iso = Open<TIsoSurfaceEditor>(nullptr);
    EXPECT_EQ(water->BLines->Pen(), nullptr);
    EXPECT_EQ(iso->BBandsPen->Pen(), nullptr);
    // A plain surface in an isosurface editor has no band pen to show.
    auto* surface = AddGrid<TSurfaceSeries>();
    // The editor opened on no series is freed first; the reopened one keeps the plain surface as
    // its series but finds no band pen on it.
    TObject::Free(iso);
    iso = Open<TIsoSurfaceEditor>(surface);
    EXPECT_EQ(iso->BBandsPen->Pen(), nullptr);
    EXPECT_EQ(iso->Series(), surface);
}

TEST_F(WaterFallIsoSurfaceTest, OnTheSeriesPageEachAddsOneGrid3DTab) {
    auto* water = AddGrid<TWaterFallSeries>();
    auto* iso = AddGrid<TIsoSurfaceSeries>("Series2");
    // A series page built over the chart, shown in the window, so that Reload lays out its tabs
    // for the selected series.
    auto* page = new TFormTeeSeries(&window);
    page->SetParent(&window);
    page->SetChart(chart);
    window.Show();
    page->Show();
    const std::string before = Bytes();
    for (TChartSeries* series :
         {static_cast<TChartSeries*>(water), static_cast<TChartSeries*>(iso)}) {
        page->SelectSeries(series);
        page->Reload();
        EXPECT_EQ(
            VisibleTabCaptions(*page),
            (std::vector<std::string>{"Format", "Grid 3D", "General", "Marks", "Data Source"}));
        // Pages(1) is "Grid 3D", second in the visible tab list. It must hold exactly one control,
        // the editor, tagged with the selected series.
        TTabSheet* grid = page->PageSeries->Pages(1);
        ASSERT_EQ(grid->ControlCount(), 1);
        EXPECT_EQ(grid->Controls(0)->TagObject(), series);
    }
    // Switching between the two series and reloading the page wrote nothing into the chart.
    EXPECT_EQ(Bytes(), before);
    TObject::Free(page);
}

}  // namespace
