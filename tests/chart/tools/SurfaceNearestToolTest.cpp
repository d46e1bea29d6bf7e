// The surface nearest tool: a cell under the mouse recolours its cell, row and column once, the
// points' own colours come back when the mouse leaves the surface or the chart and when the tool
// is freed, those of points added meanwhile too; only surface series are taken; its stream and
// its editor.
#include <gtest/gtest.h>

#include <set>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/GridSeriesRegistration.h"
#include "chart/engine/grid3d/SurfaceSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/export/ChartDataExport.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/tools/overlay/SurfaceNearestEditor.h"
#include "chart/tools/overlay/SurfaceNearestTool.h"
#include "platform/ui/CheckBox.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolEditorLoad.h"
#include "tests/chart/tools/ToolRoundTrip.h"

namespace {

struct TSurfaceClasses {
    TSurfaceClasses() { GridSeriesUnitStartup(); }
    ~TSurfaceClasses() { GridSeriesUnitShutdown(); }
};

struct SurfaceNearestToolTest : ::testing::Test {
    TSurfaceClasses classes;
    TToolBench bench;
    TSurfaceSeries* surface = new TSurfaceSeries(&bench.Form());
    TSurfaceNearestTool* tool = bench.AddTool<TSurfaceNearestTool>();
    SurfaceNearestToolTest() {
        surface->SetName("Surface1");
        bench.Chart().AddSeries(surface);
        for (int x = 0; x < 4; ++x)
            for (int z = 0; z < 4; ++z) surface->AddXYZValues(x, x + z, z);
        bench.Bottom().SetMaximum(3);
        bench.Left().SetMaximum(6);
        surface->SetPointColor(0, clYellow);
        tool->SetSeries(surface);
        bench.Render();
    }
    // A point of the chart over the surface, found by asking the series.
    bool PointOverSurface(int& px, int& py) {
        for (py = 20; py < TToolBench::Height - 20; py += 3)
            for (px = 20; px < TToolBench::Width - 20; px += 3)
                if (surface->ValueIndexAt(px, py) >= 0) return true;
        return false;
    }
};

TEST_F(SurfaceNearestToolTest, HighlightsOnceAndGivesTheOwnColoursBack) {
    int selections = 0;
    tool->OnSelectCell = [&](TObject*) { ++selections; };
    int px = 0, py = 0;
    ASSERT_TRUE(PointOverSurface(px, py));
    bench.Move(px, py);
    EXPECT_EQ(tool->Cell(), surface->ValueIndexAt(px, py));
    EXPECT_EQ(selections, 1);
    std::set<TColor> used;
    for (int i = 0; i < surface->Count(); ++i) used.insert(surface->StoredPointColor(i));
    EXPECT_TRUE(used.count(clRed));
    EXPECT_TRUE(used.count(clBlue) || used.count(clGreen));
    // The same cell again changes nothing.
    bench.Move(px, py);
    EXPECT_EQ(selections, 1);
    // Off the surface, every point has its own colour again.
    bench.Move(2, 2);
    EXPECT_EQ(tool->Cell(), -1);
    EXPECT_EQ(selections, 2);
    EXPECT_EQ(surface->StoredPointColor(0), clYellow);
    for (int i = 1; i < surface->Count(); ++i) EXPECT_EQ(surface->StoredPointColor(i), clDefault);
}

// The cell under the mouse is the same whichever way the horizontal axis runs: its corner of
// the lower row and column takes the cell's colour.
TEST_F(SurfaceNearestToolTest, HighlightsTheCellUnderTheMouseOnAnInvertedAxis) {
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "normal");
        bench.Bottom().SetInverted(inverted);
        bench.Render();
        // Over the cell from x 1 to 2 and z 1 to 2, between the heights of its two rows.
        bench.Move(surface->XValueToPixel(1.5), surface->YValueToPixel(3));
        ASSERT_NE(tool->Cell(), -1);
        for (int i = 0; i < surface->Count(); ++i)
            EXPECT_EQ(surface->StoredPointColor(i) == clRed,
                      surface->XValues()[i] == 1 && surface->ZValues()[i] == 1)
                << "point " << i;
        bench.Move(2, 2);
    }
}

// A surface whose grid lines lie 10 (or half a unit) apart: the cell under the mouse is
// coloured as on a grid of unit steps, whichever way the horizontal axis runs. The cell's lower
// row and column were looked for one unit below its named corner, where no grid line lies: with
// steps of 10 nothing took the cell's colour, with 0.5 the wrong corner did.
TEST_F(SurfaceNearestToolTest, HighlightsTheCellUnderTheMouseWhateverTheGridsStep) {
    for (const double step : {1.0, 10.0, 0.5})
        for (const bool inverted : {false, true}) {
            SCOPED_TRACE(step);
            SCOPED_TRACE(inverted ? "inverted" : "normal");
            surface->Clear();
            surface->SetIrregularGrid(step != 1);
            for (int x = 0; x < 4; ++x)
                for (int z = 0; z < 4; ++z)
                    surface->AddXYZValues(x * step, (x + z) * step, z * step);
            bench.Bottom().SetMaximum(3 * step);
            bench.Bottom().SetInverted(inverted);
            bench.Left().SetMaximum(6 * step);
            bench.Render();
            // Over the cell of the second row and column, between the heights of its rows.
            bench.Move(surface->XValueToPixel(1.5 * step), surface->YValueToPixel(3 * step));
            ASSERT_NE(tool->Cell(), -1);
            for (int i = 0; i < surface->Count(); ++i) {
                const double x = surface->XValues()[i], z = surface->ZValues()[i];
                const TColor expected = x == step && z == step ? clRed
                                        : x == step            ? clBlue
                                        : z == step            ? clGreen
                                                               : clDefault;
                EXPECT_EQ(surface->StoredPointColor(i), expected) << "point " << i;
            }
            bench.Move(2, 2);
        }
}

TEST_F(SurfaceNearestToolTest, PointsAddedDuringAHighlightKeepTheirOwnColours) {
    // A 3 x 3 surface highlighted, grown to 4 x 4 with points of their own colour, another cell,
    // then off the surface: every point has its own colour, in the chart and in its stream.
    surface->Clear();
    for (int x = 0; x < 3; ++x)
        for (int z = 0; z < 3; ++z) surface->AddXYZValues(x, x + z, z);
    surface->SetPointColor(0, clYellow);
    bench.Render();
    int px = 0, py = 0;
    ASSERT_TRUE(PointOverSurface(px, py));
    bench.Move(px, py);
    ASSERT_GE(tool->Cell(), 0);
    for (int x = 0; x < 4; ++x)
        for (int z = 0; z < 4; ++z)
            if (x == 3 || z == 3) surface->AddXYZPoint(x, x + z, z, "", clFuchsia);
    ASSERT_EQ(surface->Count(), 16);
    bench.Render();
    const int first = tool->Cell();
    int qx = -1, qy = -1;
    for (int y = 20; y < TToolBench::Height - 20 && qx < 0; y += 3)
        for (int x = 20; x < TToolBench::Width - 20 && qx < 0; x += 3)
            if (const int c = surface->ValueIndexAt(x, y); c >= 0 && c != first) {
                qx = x;
                qy = y;
            }
    ASSERT_GE(qx, 0);
    bench.Move(qx, qy);
    ASSERT_NE(tool->Cell(), first);
    const std::set<TColor> allowed = {clYellow, clDefault, clFuchsia, clRed, clGreen, clBlue};
    for (int i = 0; i < surface->Count(); ++i)
        EXPECT_TRUE(allowed.count(surface->StoredPointColor(i))) << i;
    bench.Move(2, 2);
    ASSERT_EQ(tool->Cell(), -1);
    TComponent owner(nullptr);
    auto* read = dynamic_cast<TSurfaceNearestTool*>(ReadBackTool(bench, *tool, false, owner));
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->Series(), nullptr);
    for (TChartSeries* s : {static_cast<TChartSeries*>(surface), read->Series()}) {
        ASSERT_EQ(s->Count(), 16);
        for (int i = 0; i < 16; ++i) {
            const TColor own = i == 0 ? clYellow : i < 9 ? clDefault : clFuchsia;
            EXPECT_EQ(s->StoredPointColor(i), own) << i;
        }
    }
}

// The highlight ends when the mouse leaves the chart and when the tool is freed: the points had
// kept the highlight as their own colours, and a chart saved then stored it.
TEST_F(SurfaceNearestToolTest, LeavingTheChartOrFreeingTheToolGivesTheOwnColoursBack) {
    for (const bool freed : {false, true}) {
        SCOPED_TRACE(freed ? "tool freed" : "mouse left the chart");
        int selections = 0;
        tool->OnSelectCell = [&](TObject*) { ++selections; };
        int px = 0, py = 0;
        ASSERT_TRUE(PointOverSurface(px, py));
        bench.Move(px, py);
        ASSERT_GE(tool->Cell(), 0);
        if (freed) {
            TObject::Free(tool);
        } else {
            bench.Leave();
            EXPECT_EQ(tool->Cell(), -1);
            EXPECT_EQ(selections, 2);
        }
        TComponent owner(nullptr);
        TChart* saved = ReadBackChart(bench, false, owner);
        ASSERT_EQ(saved->SeriesCount(), 1);
        for (TChartSeries* s : {static_cast<TChartSeries*>(surface), saved->GetSeries(0)}) {
            ASSERT_EQ(s->Count(), 16);
            EXPECT_EQ(s->StoredPointColor(0), clYellow);
            for (int i = 1; i < 16; ++i) EXPECT_EQ(s->StoredPointColor(i), clDefault) << i;
        }
    }
}

// A chart saved (by a key) while the mouse rests on the surface keeps the points' own colours:
// the highlight is lent to the points while it shows, and read back it is gone.
TEST_F(SurfaceNearestToolTest, AChartSavedWhileACellIsHighlightedKeepsThePointsOwnColours) {
    for (const bool asText : {false, true}) {
        SCOPED_TRACE(asText ? "text" : "binary");
        int px = 0, py = 0;
        ASSERT_TRUE(PointOverSurface(px, py));
        bench.Move(px, py);
        ASSERT_GE(tool->Cell(), 0);
        TComponent owner(nullptr);
        TChart* saved = ReadBackChart(bench, asText, owner);
        ASSERT_EQ(saved->SeriesCount(), 1);
        TChartSeries* s = saved->GetSeries(0);
        ASSERT_EQ(s->Count(), 16);
        EXPECT_EQ(s->StoredPointColor(0), clYellow);
        for (int i = 1; i < 16; ++i) EXPECT_EQ(s->StoredPointColor(i), clDefault) << i;
        bench.Move(2, 2);
    }
}

// The points' data exported with their colours (as text, XML) while the mouse rests on the
// surface lists the points' own colours, not the highlighted cell, row and column: the export
// lets the tools put the series' own in, as a copy and the chart's writer do.
TEST_F(SurfaceNearestToolTest, DataExportedWhileACellIsHighlightedListsThePointsOwnColours) {
    TSeriesDataText text(&bench.Chart(), surface);
    text.SetIncludeColors(true);
    TSeriesDataXML xml(&bench.Chart(), surface);
    xml.SetIncludeColors(true);
    const std::string ownText = text.AsText(), ownXml = xml.AsText();
    ASSERT_NE(ownText.find("#ffff00"), std::string::npos);  // the colours are exported
    int px = 0, py = 0;
    ASSERT_TRUE(PointOverSurface(px, py));
    bench.Move(px, py);
    ASSERT_GE(tool->Cell(), 0);
    EXPECT_EQ(text.AsText(), ownText);
    EXPECT_EQ(xml.AsText(), ownXml);
    bench.Move(2, 2);
}

TEST_F(SurfaceNearestToolTest, ASurfaceFreedDuringAHighlightIsNotRecoloured) {
    int px = 0, py = 0;
    ASSERT_TRUE(PointOverSurface(px, py));
    bench.Move(px, py);
    ASSERT_GE(tool->Cell(), 0);
    TObject::Free(surface);  // its colours are not put back into its freed values
    EXPECT_EQ(tool->Series(), nullptr);
    EXPECT_EQ(tool->Cell(), -1);
    bench.Move(px + 1, py);
    bench.Render();
}

TEST_F(SurfaceNearestToolTest, OnlySurfacesAndStreamedAndEdited) {
    tool->SetSeries(bench.AddSeries({{1, 1}}));
    EXPECT_EQ(tool->Series(), nullptr);
    tool->SetSeries(surface);
    tool->SetCellColor(clNone);
    tool->SetRowColor(clDefault);
    ExpectToolRoundTrips(bench, *tool);
    TComponent owner(nullptr);
    auto* editor = ShowToolEditor<TSurfaceNearest>(bench, *tool, owner);
    EXPECT_EQ(editor->CBSeries->Items()->Count(), 1);
    EXPECT_TRUE(editor->NoneBoxes[0]->Checked());
    EXPECT_TRUE(editor->DefaultBoxes[1]->Checked());
    EXPECT_FALSE(editor->DefaultBoxes[2]->Checked());
    editor->DefaultBoxes[2]->SetChecked(true);
    EXPECT_EQ(tool->ColumnColor(), clDefault);
}

}  // namespace
