// The series region tool: its outline over the whole series, between fractional bounds (which
// it no longer runs past), down to the origin or the bottom of the plot, bounds that miss the
// series, its fill, its stream and its editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/tools/fill/SeriesRegionEditor.h"
#include "chart/tools/fill/SeriesRegionTool.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "tests/chart/tools/FormKeys.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolEditorLoad.h"
#include "tests/chart/tools/ToolRoundTrip.h"
#include "tests/chart/tools/ToolsPageDriver.h"

namespace {

struct SeriesRegionToolTest : ::testing::Test {
    TToolBench bench;
    // y = 10 x at x = 0 .. 10.
    TPointSeries* series = bench.AddSeries({{0, 0},
                                            {1, 10},
                                            {2, 20},
                                            {3, 30},
                                            {4, 40},
                                            {5, 50},
                                            {6, 60},
                                            {7, 70},
                                            {8, 80},
                                            {9, 90},
                                            {10, 100}});
    TSeriesRegionTool* region = bench.AddTool<TSeriesRegionTool>();
    SeriesRegionToolTest() {
        region->SetSeries(series);
        region->Brush()->SetColor(clRed);
        bench.Render();
    }
    TPoint P(double x, double y) { return {bench.XPixel(x), bench.YPixel(y)}; }
};

TEST_F(SeriesRegionToolTest, TheWholeSeriesDownToTheOrigin) {
    std::vector<TPoint> expected;
    for (int x = 0; x <= 10; ++x) expected.push_back(P(x, 10 * x));
    for (const TPoint& p : {P(10, 100), P(10, 0), P(0, 0), P(0, 0)}) expected.push_back(p);
    EXPECT_EQ(region->RegionPoints(), expected);
    EXPECT_EQ(bench.FrontPixel(bench.XPixel(6), bench.YPixel(30)), clRed);
    EXPECT_NE(bench.FrontPixel(bench.XPixel(3), bench.YPixel(60)), clRed);
}

TEST_F(SeriesRegionToolTest, FractionalBoundsStopAtTheUpperBound) {
    region->SetAutoBounds(false);
    region->SetLowerBound(2.5);
    region->SetUpperBound(7.5);
    double y = 0;
    EXPECT_EQ(region->FindIndex(2.5, y), 3);
    EXPECT_DOUBLE_EQ(y, 25);
    EXPECT_EQ(region->FindIndex(7, y), 7);
    EXPECT_DOUBLE_EQ(y, 70);
    const std::vector<TPoint> expected = {P(3, 30),   P(4, 40),  P(5, 50),  P(6, 60),  P(7, 70),
                                          P(7.5, 75), P(7.5, 0), P(2.5, 0), P(2.5, 25)};
    EXPECT_EQ(region->RegionPoints(), expected);
    // Bounds on points themselves take them in.
    region->SetLowerBound(2);
    region->SetUpperBound(4);
    EXPECT_EQ(region->RegionPoints(), (std::vector<TPoint>{P(2, 20), P(3, 30), P(4, 40), P(4, 40),
                                                           P(4, 0), P(2, 0), P(2, 20)}));
    // Bounds beside the series draw nothing.
    region->SetLowerBound(11);
    region->SetUpperBound(20);
    EXPECT_TRUE(region->RegionPoints().empty());
    region->SetLowerBound(-5);
    region->SetUpperBound(0);
    EXPECT_TRUE(region->RegionPoints().empty());
    EXPECT_NO_THROW(bench.Render());
}

TEST_F(SeriesRegionToolTest, WithoutTheOriginDownToTheBottomOfThePlot) {
    region->SetOrigin(50);
    EXPECT_EQ(region->RegionPoints().back(), P(0, 0));
    EXPECT_EQ(region->RegionPoints()[12].Y, bench.YPixel(50));
    region->SetUseOrigin(false);
    EXPECT_EQ(region->RegionPoints()[12].Y, bench.Left().EndPos());
}

TEST_F(SeriesRegionToolTest, StreamedAndEdited) {
    region->SetAutoBounds(false);
    region->SetLowerBound(1.5);
    region->SetUpperBound(8.25);
    region->SetUseOrigin(false);
    region->SetOrigin(3);
    region->SetTransparency(40);
    region->SetColor(clYellow);
    region->SetDrawBehindSeries(false);
    ExpectToolRoundTrips(bench, *region);
    TComponent owner(nullptr);
    auto* editor = ShowToolEditor<TSeriesRegionEditor>(bench, *region, owner);
    EXPECT_EQ(editor->RegionTool(), region);
    EXPECT_TRUE(editor->ELower->Enabled());
    EXPECT_EQ(editor->EUpper->Text(), "8.25");
    editor->ELower->SetText("x");
    EXPECT_EQ(region->LowerBound(), 1.5);
    editor->ELower->SetText("2.5");
    EXPECT_EQ(region->LowerBound(), 2.5);
    // Past a double's range is no number either, for each of the three.
    region->SetOrigin(4);
    for (TEdit* edit : {editor->ELower, editor->EUpper, editor->EOrigin})
        for (const char* text : {"1e999", "-1e999"}) edit->SetText(text);
    EXPECT_EQ(region->LowerBound(), 2.5);
    EXPECT_EQ(region->UpperBound(), 8.25);
    EXPECT_EQ(region->Origin(), 4);
    editor->CBAutoBounds->SetChecked(true);
    EXPECT_TRUE(region->AutoBounds());
    EXPECT_FALSE(editor->ELower->Enabled());
}

// The editor on the tools page, driven with keys and clicks: the bounds and the origin typed
// (a text that is no number, left, keeps the value) move the filled region on the chart.
TEST_F(SeriesRegionToolTest, ItsEditorDrivenWithKeysMovesTheRegion) {
    TToolsPageDriver page{bench};
    page.Page->SelectTool(region);
    auto* e = page.Editor<TSeriesRegionEditor>();
    ASSERT_NE(e, nullptr);
    TFormKeys user(&page.Window);
    user.Click(e->CBAutoBounds);
    ASSERT_FALSE(region->AutoBounds());
    ASSERT_TRUE(e->ELower->Enabled());
    ASSERT_TRUE(user.Reach('l', e->ELower));
    user.Type(e->ELower, "2.5");
    ASSERT_TRUE(user.Reach('u', e->EUpper));
    user.Type(e->EUpper, "7.5");
    ASSERT_TRUE(user.Reach('o', e->EOrigin));
    // Text that is no number, once left, keeps the bound as it was, not the "7" on the way.
    ASSERT_TRUE(user.Reach('u', e->EUpper));
    user.Type(e->EUpper, "7x");
    ASSERT_TRUE(user.Reach('o', e->EOrigin));
    EXPECT_EQ(region->LowerBound(), 2.5);
    EXPECT_EQ(region->UpperBound(), 7.5);
    EXPECT_EQ(e->EUpper->Text(), "7.5");
    user.Type(e->EOrigin, "20");
    EXPECT_EQ(region->Origin(), 20);
    bench.Render();
    // Filled between the bounds, above the origin and under the line.
    EXPECT_EQ(bench.FrontPixel(bench.XPixel(5), bench.YPixel(30)), clRed);
    EXPECT_NE(bench.FrontPixel(bench.XPixel(5), bench.YPixel(10)), clRed);
    EXPECT_NE(bench.FrontPixel(bench.XPixel(8.5), bench.YPixel(40)), clRed);
    EXPECT_NE(bench.FrontPixel(bench.XPixel(1.5), bench.YPixel(12)), clRed);

    user.Page(e->TabFormat);
    ASSERT_TRUE(user.Reach('t', e->ETransp));
    user.Type(e->ETransp, "150");
    user.Key(e->ETransp, Qt::Key_Tab);
    EXPECT_EQ(region->Transparency(), 100);
    EXPECT_EQ(e->ETransp->Text(), "100");
    user.Click(e->CBBehind);
    EXPECT_FALSE(region->DrawBehindSeries());
    ExpectToolRoundTrips(bench, *region);
}

}  // namespace

// A series drawn sideways (a horizontal line: its values run along the bottom axis, its points
// stand one above the other) fills between its line and the origin's upright line, as the
// upright series fills down to the origin's level, and without the origin from its line to the
// plot's left edge; either axis inverted mirrors the picture and the region with it.
TEST(SeriesRegionToolSideways, AHorizontalSeriesFillsBetweenItsLineAndTheOrigin) {
    TToolBench bench;
    auto* series = new THorizLineSeries(&bench.Form());
    bench.Chart().AddSeries(series);
    // x = y / 2 for y = 0 .. 100.
    for (int y = 0; y <= 100; y += 10) series->AddXYPoint(y / 2.0, y);
    auto* region = bench.AddTool<TSeriesRegionTool>();
    region->SetSeries(series);
    region->Brush()->SetColor(clRed);
    struct TCase {
        double X, Y;
        bool Filled;
    };
    const TCase toZero[] = {
        {10, 60, true},   // between the origin (x = 0) and the line (x = 30)
        {25, 80, true},   // the line is at x = 40 there
        {40, 60, false},  // past the line
        {10, 10, false},  // the line is at x = 5 there
        {45, 20, false},  // right, low
        {45, 85, false},  // right, high
    };
    const TCase toTwenty[] = {
        {25, 60, true},   // between the origin (x = 20) and the line (x = 30)
        {10, 60, false},  // on the origin's far side from the line
        {12, 10, true},   // the line (x = 5) on the origin's left
        {2, 10, false},   // left of that line
        {40, 60, false},  // past the line
    };
    for (const bool leftInverted : {false, true})
        for (const bool bottomInverted : {false, true}) {
            SCOPED_TRACE(std::string(leftInverted ? "left inverted, " : "left upright, ") +
                         (bottomInverted ? "bottom inverted" : "bottom upright"));
            bench.Left().SetInverted(leftInverted);
            bench.Bottom().SetInverted(bottomInverted);
            region->SetUseOrigin(true);
            region->SetOrigin(0);
            bench.Render();
            const auto check = [&](const TCase& c) {
                EXPECT_EQ(bench.FrontPixel(bench.XPixel(c.X), bench.YPixel(c.Y)) == clRed, c.Filled)
                    << c.X << ", " << c.Y;
            };
            for (const TCase& c : toZero) check(c);
            region->SetOrigin(20);
            bench.Render();
            for (const TCase& c : toTwenty) check(c);
            // Without the origin: from the plot's left edge to the line, whichever value the
            // edge shows.
            region->SetUseOrigin(false);
            bench.Render();
            const int edge = bench.Bottom().StartPos(), line = bench.XPixel(30),
                      right = bench.Bottom().EndPos(), row = bench.YPixel(60);
            EXPECT_EQ(bench.FrontPixel(edge + 2, row), clRed);
            EXPECT_EQ(bench.FrontPixel((edge + line) / 2, row), clRed);
            EXPECT_NE(bench.FrontPixel((line + right) / 2, row), clRed);
        }
}
