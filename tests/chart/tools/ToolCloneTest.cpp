// A tool cloned (the tools page's Clone) carries every setting its class copies: the cursor,
// the colour line and band with both its lines, the grid band with both brushes; an image tool
// the filters of its picture with their own settings.
#include <gtest/gtest.h>

#include <string>

#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFilter.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/tools/axis/ColorBandTool.h"
#include "chart/tools/axis/ColorLineTool.h"
#include "chart/tools/axis/GridBandBrush.h"
#include "chart/tools/axis/GridBandTool.h"
#include "chart/tools/overlay/CursorTool.h"
#include "chart/tools/view/ChartImageTool.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GraphicFormats.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolsPageDriver.h"
#include "tests/support/ComponentText.h"

namespace {

// The stream text of a tool with its name left out.
std::string Settings(TTeeCustomTool& tool) {
    const std::string name = tool.Name();
    tool.SetName("");
    std::string text = StreamText(tool);
    tool.SetName(name);
    return text;
}

void ExpectCloneEqual(TTeeCustomTool& tool, TToolBench& bench) {
    TTeeCustomTool* copy = CloneChartTool(&tool, &bench.Form());
    copy->SetParentChart(tool.ParentChart());
    EXPECT_EQ(Settings(*copy), Settings(tool)) << tool.ClassName();
}

TEST(ToolClone, EverySettingOfTheClassComesAlong) {
    TToolBench bench;
    TChartSeries* series = bench.AddSeries({{10, 10}});
    auto* cursor = bench.AddTool<TCursorTool>();
    cursor->SetSeries(series);
    cursor->SetStyle(cssScope);
    cursor->SetScopeStyle(scsCamera);
    cursor->SetClickTolerance(6);
    cursor->SetSnap(true);
    cursor->Pen()->SetColor(clRed);
    ExpectCloneEqual(*cursor, bench);

    auto* line = bench.AddTool<TColorLineTool>();
    line->SetAxis(&bench.Left());
    line->SetValue(37.5);
    line->SetDrawBehind(true);
    line->SetNoLimitDrag(true);
    ExpectCloneEqual(*line, bench);

    auto* band = bench.AddTool<TColorBandTool>();
    band->SetAxis(&bench.Bottom());
    band->SetStartValue(12);
    band->SetEndValue(34);
    band->SetColor(clAqua);
    band->SetTransparency(20);
    band->SetResizeEnd(true);
    band->EndLinePen()->SetWidth(3);
    ExpectCloneEqual(*band, bench);

    auto* grid = bench.AddTool<TGridBandTool>();
    grid->SetAxis(&bench.Left());
    grid->Band1()->SetColor(clMaroon);
    grid->Band2()->SetTransparency(45);
    ExpectCloneEqual(*grid, bench);
}

// A blur of Amount 0 and Steps 6 (its defaults are 1 and 1) on a picture of fine stripes: the
// clone made by the tools page's Clone draws the same picture where the original drew it, and
// saves the same settings.
TEST(ToolClone, AnImageToolClonedOnTheToolsPageFiltersItsPictureAsTheOriginal) {
    RegisterStandardGraphicFormats();  // as the program's start-up does: a picture is saved
    TToolBench bench;
    TChartSeries* series = bench.AddSeries({{10, 10}, {90, 90}});
    auto* tool = bench.AddTool<TChartImageTool>();
    tool->SetSeries(series);
    TBitmap stripes(12, 12);
    stripes.SetPixelFormat(pf24bit);
    for (int x = 0; x < 12; ++x) {
        stripes.Canvas()->Brush()->SetColor(x % 2 ? clWhite : clNavy);
        stripes.Canvas()->FillRect(TRect{x, 0, x + 1, 12});
    }
    tool->Picture()->SetGraphic(&stripes);
    auto* blur = static_cast<TBlurFilter*>(
        tool->Picture()->Filters()->AddFilterOfClass(&TBlurFilter::StaticClass()));
    blur->SetAmount(0);
    blur->SetSteps(6);
    bench.Render();
    const std::vector<uint8_t> original = bench.FrontPixels();

    TToolsPageDriver page{bench};
    page.Page->SelectTool(tool);
    TToolsPageDriver::Click(page.Page->BClone);
    ASSERT_EQ(bench.Chart().Tools().Count(), 2);
    auto* copy = dynamic_cast<TChartImageTool*>(bench.Chart().Tools()[1]);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Settings(*copy), Settings(*tool));
    tool->SetActive(false);
    bench.Render();
    EXPECT_TRUE(bench.FrontPixels() == original) << "the clone's picture is filtered otherwise";
}

}  // namespace

namespace {

// A cursor dragged away from the middle and cloned on the tools page: the clone takes the
// original's place (its values come along), so with the original switched off the chart shows
// the same picture.
TEST(ToolClone, ACursorClonedOnTheToolsPageShowsWhereTheOriginalWas) {
    TToolBench bench;
    auto* cursor = bench.AddTool<TCursorTool>();
    bench.Render();
    bench.Drag(cursor->XPixel(), cursor->YPixel(), bench.XPixel(25), bench.YPixel(80));
    bench.Render();
    ASSERT_EQ(cursor->XPixel(), bench.XPixel(25));
    const std::vector<uint8_t> original = bench.FrontPixels();

    TToolsPageDriver page{bench};
    page.Page->SelectTool(cursor);
    TToolsPageDriver::Click(page.Page->BClone);
    ASSERT_EQ(bench.Chart().Tools().Count(), 2);
    auto* copy = dynamic_cast<TCursorTool*>(bench.Chart().Tools()[1]);
    ASSERT_NE(copy, nullptr);
    cursor->SetActive(false);
    bench.Render();
    EXPECT_EQ(copy->XPixel(), bench.XPixel(25));
    EXPECT_EQ(copy->YPixel(), bench.YPixel(80));
    EXPECT_TRUE(bench.FrontPixels() == original) << "the clone shows elsewhere";
}

}  // namespace
