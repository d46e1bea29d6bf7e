// The series band tool: its outline down to the level or back along the second series, the
// fill behind or over the series, see-through, the second series' own drawing handlers kept
// and given back, bands sharing a second series, the second series freed, its stream and its
// editor.
#include <gtest/gtest.h>

#include <vector>

#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/tools/ChainedHook.h"
#include "chart/tools/fill/SeriesBandTool.h"
#include "chart/tools/fill/SeriesBandToolEditor.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolEditorLoad.h"
#include "tests/chart/tools/ToolRoundTrip.h"
#include "tests/chart/tools/ToolsPageDriver.h"

namespace {

struct SeriesBandToolTest : ::testing::Test {
    TToolBench bench;
    TPointSeries* upper = bench.AddSeries({{10, 60}, {50, 70}, {90, 60}});
    TPointSeries* lower = bench.AddSeries({{10, 20}, {50, 30}, {90, 20}});
    TSeriesBandTool* band = bench.AddTool<TSeriesBandTool>();
    SeriesBandToolTest() {
        upper->SetSeriesColor(clBlue);
        lower->SetSeriesColor(clGreen);
        band->Brush()->SetColor(clRed);
        band->SetSeries(upper);
    }
    TColor At(double x, double y) { return bench.FrontPixel(bench.XPixel(x), bench.YPixel(y)); }
};

TEST_F(SeriesBandToolTest, WithoutASecondSeriesTheBandClosesAtTheLevel) {
    bench.Render();
    const std::vector<TPoint> expected = {{bench.XPixel(10), bench.YPixel(60)},
                                          {bench.XPixel(50), bench.YPixel(70)},
                                          {bench.XPixel(90), bench.YPixel(60)},
                                          {bench.XPixel(90), bench.YPixel(0)},
                                          {bench.XPixel(10), bench.YPixel(0)}};
    EXPECT_EQ(band->BandPoints(), expected);
    EXPECT_EQ(At(30, 5), clRed);
    band->SetBoundValue(40);
    bench.Render();
    EXPECT_NE(At(30, 5), clRed);
    EXPECT_EQ(At(30, 50), clRed);
}

// The band to the level closes across the series' value axis: an upright series' band runs
// from its curve down (or up) to y = level, a horizontal one's from its curve across to
// x = level, whichever way the value axis runs. The horizontal band closed at y = level, as an
// upright one's: it filled under the curve toward the bottom of the plot and left the part
// between the level and the curve empty.
TEST_F(SeriesBandToolTest, TheBandToTheLevelClosesAcrossTheSeriesValueAxis) {
    upper->SetActive(false);
    lower->SetActive(false);
    for (const bool horizontal : {false, true})
        for (const bool inverted : {false, true}) {
            SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
            SCOPED_TRACE(inverted ? "value axis inverted" : "value axis normal");
            TLineSeries* series =
                horizontal ? new THorizLineSeries(&bench.Form()) : new TLineSeries(&bench.Form());
            series->SetSeriesColor(clBlue);
            bench.Chart().AddSeries(series);
            // Values 60, 70, 60 at the places 10, 50, 90; the level at 20.
            for (const auto& [value, place] : {std::pair{60.0, 10.0}, {70.0, 50.0}, {60.0, 90.0}}) {
                if (horizontal)
                    series->AddXYPoint(value, place);
                else
                    series->AddXYPoint(place, value);
            }
            (horizontal ? bench.Bottom() : bench.Left()).SetInverted(inverted);
            band->SetSeries(series);
            band->SetBoundValue(20);
            bench.Render();
            // (value, place) as the user reads it along the series' axes.
            const auto at = [&](double value, double place) {
                return horizontal ? At(value, place) : At(place, value);
            };
            // Between the level and the curve: filled.
            EXPECT_EQ(at(40, 50), clRed);
            EXPECT_EQ(at(30, 20), clRed);
            EXPECT_EQ(at(55, 85), clRed);
            // Beyond the level, and beyond the curve: not.
            EXPECT_NE(at(10, 50), clRed);
            EXPECT_NE(at(85, 50), clRed);
            band->SetSeries(nullptr);
            delete series;
            (horizontal ? bench.Bottom() : bench.Left()).SetInverted(false);
        }
}

TEST_F(SeriesBandToolTest, BetweenTwoSeriesBehindOrOverThem) {
    band->SetSeries2(lower);
    bench.Render();
    EXPECT_EQ(band->BandPoints().size(), 6u);
    EXPECT_EQ(At(50, 50), clRed);
    EXPECT_NE(At(50, 10), clRed);
    EXPECT_NE(At(50, 80), clRed);
    // Just inside the band, on the lower series' pointer: the series covers the band ...
    const int x = bench.XPixel(50), y = bench.YPixel(30) - 2;
    EXPECT_EQ(bench.FrontPixel(x, y), clGreen);
    // ... until the band is drawn after the series.
    band->SetDrawBehindSeries(false);
    bench.Render();
    EXPECT_EQ(bench.FrontPixel(x, y), clRed);
    // Fully see-through, the band is not seen.
    band->SetTransparency(100);
    bench.Render();
    EXPECT_NE(At(50, 50), clRed);
}

// A band between two series whose second series changes type (the gallery's Change) still runs
// between the two: the changed series is the same series to the user. The band must not fall to
// the level (at 50, 10 below the lower series would turn red).
TEST_F(SeriesBandToolTest, ASecondSeriesChangedInTypeStillBoundsTheBand) {
    band->SetSeries2(lower);
    TChartSeries* changed = lower;
    ChangeSeriesClass(changed, &TLineSeries::StaticClass());
    changed->SetSeriesColor(clGreen);
    bench.Render();
    EXPECT_EQ(band->BandPoints().size(), 6u);
    EXPECT_EQ(At(50, 50), clRed);
    EXPECT_NE(At(50, 10), clRed);
}

// A second series taken out of the chart or hidden is not there to close the band against:
// the band closes at the level, behind the series or over them (taken out, its points had no
// pixels and the drawing crashed; hidden, the band went along it behind the series and was
// missing over them). The band's own series so gone leaves no band.
TEST_F(SeriesBandToolTest, ASecondSeriesGoneOrHiddenLeavesABandToTheLevel) {
    const struct {
        const char* Name;
        bool First;
        bool TakenOut;
    } cases[] = {{"second taken out", false, true},
                 {"second hidden", false, false},
                 {"first taken out", true, true},
                 {"first hidden", true, false}};
    for (const auto& c : cases)
        for (const bool behind : {true, false}) {
            SCOPED_TRACE(c.Name);
            SCOPED_TRACE(behind ? "behind" : "over");
            TPointSeries* gone = c.First ? upper : lower;
            band->SetSeries2(lower);
            band->SetDrawBehindSeries(behind);
            if (c.TakenOut)
                gone->SetParentChart(nullptr);
            else
                gone->SetActive(false);
            bench.Render();
            if (c.First) {
                EXPECT_NE(At(50, 50), clRed);
                EXPECT_NE(At(30, 5), clRed);
            } else {
                EXPECT_EQ(At(50, 50), clRed);
                EXPECT_EQ(At(30, 5), clRed);
            }
            gone->SetParentChart(&bench.Chart());
            gone->SetActive(true);
            band->SetSeries(upper);
        }
}

TEST_F(SeriesBandToolTest, TheSecondSeriesKeepsItsOwnHandlersAndGetsThemBack) {
    int before = 0, after = 0;
    lower->BeforeDrawValues = [&](TObject*) { ++before; };
    lower->AfterDrawValues = [&](TObject*) { ++after; };
    band->SetSeries2(lower);
    bench.Render();
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(At(50, 50), clRed);
    band->SetSeries2(nullptr);
    bench.Render();
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 2);
    // Freed, the second series leaves a band down to the level.
    band->SetSeries2(lower);
    delete lower;
    EXPECT_EQ(band->Series2(), nullptr);
    bench.Render();
    EXPECT_EQ(At(30, 5), clRed);
}

TEST_F(SeriesBandToolTest, BandsSharingASecondSeriesEachTakeOffOnlyTheirOwnHook) {
    int after = 0;
    lower->AfterDrawValues = [&](TObject*) { ++after; };
    band->SetSeries2(lower);
    band->SetDrawBehindSeries(false);  // drawn once both series are seen: the hook is needed
    // Cloned on the tools page, the copy painted yellow; then the original deleted, then the
    // copy.
    TToolsPageDriver page{bench};
    page.Page->SelectTool(band);
    TToolsPageDriver::Click(page.Page->BClone);
    auto* copy = dynamic_cast<TSeriesBandTool*>(page.Page->SelectedTool());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, band);
    EXPECT_EQ(copy->Series2(), lower);
    copy->Brush()->SetColor(clYellow);
    bench.Render();
    EXPECT_EQ(At(50, 50), clYellow);
    EXPECT_EQ(after, 1);
    ASSERT_TRUE(page.Delete(band));
    bench.Render();
    EXPECT_EQ(At(50, 50), clYellow);
    EXPECT_EQ(after, 2);
    ASSERT_TRUE(page.Delete(copy));
    bench.Render();
    EXPECT_NE(At(50, 50), clYellow);
    EXPECT_NE(At(50, 50), clRed);
    EXPECT_EQ(after, 3);
    EXPECT_EQ(lower->AfterDrawValues.target<TChainLink<void(TObject*)>>(), nullptr)
        << "the series' own handler is back in place";
}

TEST_F(SeriesBandToolTest, StreamedAndEdited) {
    band->SetSeries2(lower);
    band->SetTransparency(30);
    band->SetBoundValue(12.5);
    band->SetDrawBehindSeries(false);
    ExpectToolRoundTrips(bench, *band);
    TComponent owner(nullptr);
    auto* editor = ShowToolEditor<TSeriesBandToolEdit>(bench, *band, owner);
    EXPECT_EQ(editor->BandTool(), band);
    EXPECT_EQ(editor->CBSeries2->GetSelectedObject(), lower);
    editor->CBSeries2->SetItemIndex(0);
    editor->CBSeries2->OnChange(editor->CBSeries2);
    EXPECT_EQ(band->Series2(), nullptr);
}

// The editor may outlive its tool: its pen and gradient buttons then let go of the tool's parts
// and a click on them edits nothing.
TEST_F(SeriesBandToolTest, TheEditorsButtonsLetGoOfAFreedToolsParts) {
    TComponent owner(nullptr);
    auto* editor = ShowToolEditor<TSeriesBandToolEdit>(bench, *band, owner);
    ASSERT_EQ(editor->BPen->LinkedObject(), band->Pen());
    ASSERT_NE(editor->BGradient->LinkedObject(), nullptr);
    TObject::Free(band);
    band = nullptr;
    EXPECT_EQ(editor->Tool(), nullptr);
    for (TTeeButton* button :
         {static_cast<TTeeButton*>(editor->BPen), static_cast<TTeeButton*>(editor->BGradient)}) {
        EXPECT_EQ(button->LinkedObject(), nullptr) << button->Caption();
        EXPECT_FALSE(button->Enabled()) << button->Caption();
        TToolsPageDriver::Click(button);  // no dialog on a freed part
        button->Repaint();
    }
}

}  // namespace
