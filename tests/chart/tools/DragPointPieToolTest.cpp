// The drag point and pie slice tools through the bench's mouse: a point dragged in both values
// or one, also over an axis that shows a single value; slices marked and unmarked as the mouse
// moves, outlined or exploded; and both tools from the gallery, edited and streamed, the pie
// list letting go of a freed series.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/engine/standard/PieSeriesParts.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/tools/overlay/DragPointTool.h"
#include "chart/tools/overlay/DragPointToolEditor.h"
#include "chart/tools/overlay/PieTool.h"
#include "chart/tools/overlay/PieToolEditor.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/RadioGroup.h"
#include "tests/chart/editors/EditorSteps.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolEditorLoad.h"
#include "tests/chart/tools/ToolRoundTrip.h"
#include "tests/chart/tools/ToolsPageDriver.h"
#include "tests/platform/ui/UserInput.h"

namespace {

struct DragPointTest : testing::Test {
    TToolBench bench;
    TPointSeries* series = bench.AddSeries({{20, 20}, {50, 50}, {80, 80}});
    TDragPointTool* tool = bench.AddTool<TDragPointTool>();
    DragPointTest() {
        tool->SetSeries(series);
        bench.Render();
    }
};

TEST_F(DragPointTest, MovesThePointUnderThePress) {
    int dragged = -2, calls = 0;
    tool->OnDragPoint = [&](TDragPointTool*, int index) {
        dragged = index;
        ++calls;
    };
    const int x = bench.XPixel(60), y = bench.YPixel(30);
    bench.Drag(bench.XPixel(50), bench.YPixel(50), x, y);
    EXPECT_EQ(dragged, 1);
    EXPECT_GT(calls, 0);
    EXPECT_EQ(series->XValues()[1], bench.Bottom().ValueAtPixel(x));
    EXPECT_EQ(series->YValues()[1], bench.Left().ValueAtPixel(y));
    EXPECT_EQ(tool->DragIndex(), -1);
    // The others stay.
    EXPECT_EQ(series->XValues()[0], 20);
    EXPECT_EQ(series->YValues()[2], 80);
}

TEST_F(DragPointTest, OneStyleChangesOneValue) {
    tool->SetDragStyle(dsY);
    bench.Drag(bench.XPixel(50), bench.YPixel(50), bench.XPixel(70), bench.YPixel(30));
    EXPECT_EQ(series->XValues()[1], 50);
    EXPECT_NE(series->YValues()[1], 50);
    tool->SetDragStyle(dsX);
    bench.Drag(bench.XPixel(20), bench.YPixel(20), bench.XPixel(30), bench.YPixel(40));
    EXPECT_NE(series->XValues()[0], 20);
    EXPECT_EQ(series->YValues()[0], 20);
}

TEST_F(DragPointTest, AnAxisShowingOneValueGetsARange) {
    bench.Press(bench.XPixel(50), bench.YPixel(50));
    ASSERT_EQ(tool->DragIndex(), 1);
    bench.Left().SetMinimum(50);
    bench.Left().SetMaximum(50);
    bench.Move(bench.XPixel(50), 40);
    bench.Release(bench.XPixel(50), 40);
    EXPECT_FALSE(bench.Left().AutomaticMaximum());
    // A tenth of the smallest step, relative to a value beyond 1.
    EXPECT_EQ(bench.Left().Maximum(), 50 + 0.1 * 1e-12 * 50);
    EXPECT_TRUE(std::isfinite(series->YValues()[1]));
}

// The range an axis showing one value gets is large enough for a large value too: the point
// follows the mouse up once the chart is drawn with it (a fixed tenth of 1e-12 was lost in the
// rounding of 1e6, and the point never moved).
TEST(DragPointLarge, AnAxisShowingOneLargeValueStillMovesThePoint) {
    for (const double value : {1e6, -1e6, 1e15}) {
        SCOPED_TRACE(value);
        TToolBench bench;
        auto* series = bench.AddSeries({{50, value}});
        bench.Left().SetAutomatic(true);
        auto* tool = bench.AddTool<TDragPointTool>();
        tool->SetSeries(series);
        bench.Render();
        const int x = series->PointXPixel(0), y = series->PointYPixel(0);
        ASSERT_EQ(bench.Left().Minimum(), bench.Left().Maximum());
        bench.Press(x, y);
        bench.Move(x, y - 5);
        bench.Render();
        bench.Move(x, y - 20);
        bench.Release(x, y - 20);
        EXPECT_GT(series->YValues()[0], value);
        EXPECT_TRUE(std::isfinite(series->YValues()[0]));
    }
}

TEST_F(DragPointTest, APressBesideThePointsDragsNothing) {
    bench.Drag(bench.XPixel(90), bench.YPixel(10), bench.XPixel(95), bench.YPixel(15));
    EXPECT_EQ(series->XValues()[1], 50);
    EXPECT_EQ(series->YValues()[1], 50);
}

struct PieToolTest : testing::Test {
    TToolBench bench;
    TPieSeries* pie = new TPieSeries(&bench.Form());
    TPieTool* tool = bench.AddTool<TPieTool>();
    TPoint inSlice[2];
    TPoint outside{2, 2};
    PieToolTest() {
        bench.Chart().AddSeries(pie);
        pie->AddValue(30, "a", clRed);
        pie->AddValue(70, "b", clBlue);
        tool->SetSeries(pie);
        bench.Render();
        // A pixel of each slice, as the pie finds them.
        bool found[2] = {false, false};
        for (int y = 0; y < TToolBench::Height; y += 4)
            for (int x = 0; x < TToolBench::Width; x += 4) {
                const int s = pie->SliceAtPoint(x, y);
                if (s >= 0 && !found[s]) {
                    found[s] = true;
                    inSlice[s] = TPoint{x, y};
                }
            }
        EXPECT_TRUE(found[0] && found[1]);
        EXPECT_EQ(pie->SliceAtPoint(outside.X, outside.Y), -1);
    }
    // A pixel of the slice as the pie now stands ({-1, -1} when none).
    TPoint PixelOfSlice(int slice) const {
        for (int y = 0; y < TToolBench::Height; y += 4)
            for (int x = 0; x < TToolBench::Width; x += 4)
                if (pie->SliceAtPoint(x, y) == slice) return TPoint{x, y};
        return TPoint{-1, -1};
    }
};

TEST_F(PieToolTest, FocusFollowsTheMouseFromSliceToSlice) {
    bench.Move(inSlice[0].X, inSlice[0].Y);
    EXPECT_EQ(tool->Slice(), 0);
    const int64_t before = bench.Chart().Invalidations;
    bench.Move(inSlice[1].X, inSlice[1].Y);
    EXPECT_EQ(tool->Slice(), 1);
    EXPECT_GT(bench.Chart().Invalidations, before);  // the first one unmarked
    bench.Move(outside.X, outside.Y);
    EXPECT_EQ(tool->Slice(), -1);
    // Presses and releases mark nothing.
    bench.Press(inSlice[0].X, inSlice[0].Y);
    EXPECT_EQ(tool->Slice(), -1);
    bench.Release(inSlice[0].X, inSlice[0].Y);
}

// The mouse resting on a slice while the chart is drawn again (its data refreshed, a banner
// scrolling on it, the window resized): the outline stays, and stays while moving on the slice.
TEST_F(PieToolTest, TheFocusOutlineStaysWhileTheMouseRestsOnTheSlice) {
    const TColor outline = TColor(0x00FF00);
    tool->Pen()->SetColor(outline);
    const auto outlinePixels = [&] {
        int n = 0;
        for (int y = 0; y < TToolBench::Height; ++y)
            for (int x = 0; x < TToolBench::Width; ++x) n += bench.FrontPixel(x, y) == outline;
        return n;
    };
    bench.Move(inSlice[1].X, inSlice[1].Y);
    ASSERT_EQ(tool->Slice(), 1);
    const int marked = outlinePixels();
    ASSERT_GT(marked, 0);
    bench.Render();
    EXPECT_EQ(tool->Slice(), 1);
    EXPECT_GT(outlinePixels(), marked / 2) << "the outline went with the repaint";
    bench.Move(inSlice[1].X + 1, inSlice[1].Y);
    EXPECT_GT(outlinePixels(), marked / 2) << "moving on the slice";
}

TEST_F(PieToolTest, FocusColourAvoidsTheSlicesOwn) {
    const struct {
        TColor Pen, Slice, Outline;
    } cases[] = {{clRed, clBlue, clRed}, {clRed, clRed, clBlack}, {clBlack, clBlack, clWhite}};
    for (const auto& c : cases) {
        tool->Pen()->SetColor(c.Pen);
        EXPECT_EQ(tool->FocusColor(c.Slice), c.Outline) << c.Pen << " " << c.Slice;
    }
}

TEST_F(PieToolTest, ExplodeMovesTheSliceOutAndBack) {
    for (int b = 1; b <= TPieTool::ExplodeSteps; ++b)
        EXPECT_EQ(TPieTool::ExplodeAmount(b), int(std::nearbyint(b * 40.0 / 30))) << b;
    EXPECT_EQ(TPieTool::ExplodeAmount(30), 40);
    tool->SetStyle(ptExplode);
    tool->SetStepDelay(0);
    bench.Move(inSlice[0].X, inSlice[0].Y);
    ASSERT_EQ(tool->Slice(), 0);
    EXPECT_EQ(pie->ExplodedSlice().Value(0), 40);
    bench.Move(outside.X, outside.Y);
    EXPECT_EQ(tool->Slice(), -1);
    EXPECT_EQ(pie->ExplodedSlice().Value(0), 0);
}

// A slice the program explodes by the pie's own setting: the tool's explode takes it further
// out and back to where it stood, and the picture is the pie's own again when the mouse leaves.
TEST_F(PieToolTest, AnExplodedSliceOfThePiesOwnKeepsItsSettingAfterTheMouseLeaves) {
    pie->ExplodedSlice().PutValue(1, 15);
    bench.Render();
    const std::vector<uint8_t> before = bench.FrontPixels();
    tool->SetStyle(ptExplode);
    tool->SetStepDelay(0);
    const TPoint in = PixelOfSlice(1);
    bench.Move(in.X, in.Y);
    ASSERT_EQ(tool->Slice(), 1);
    bench.Render();
    EXPECT_TRUE(bench.FrontPixels() != before) << "the slice did not move further out";
    bench.Move(outside.X, outside.Y);
    ASSERT_EQ(tool->Slice(), -1);
    bench.Render();
    EXPECT_TRUE(bench.FrontPixels() == before) << "the slice was left elsewhere";
    EXPECT_EQ(pie->ExplodedSlice().Value(1), 15);
    EXPECT_EQ(pie->ExplodedSlice().Value(0), 0);
}

// The biggest slice, moved out by the pie's own "explode biggest" setting, is taken further out
// under the mouse as any other, and goes back to the pie's setting when the mouse leaves.
TEST_F(PieToolTest, TheBiggestSliceMovedOutByThePieExplodesFurtherUnderTheMouse) {
    pie->SetExplodeBiggest(15);
    bench.Render();
    const std::vector<uint8_t> before = bench.FrontPixels();
    tool->SetStyle(ptExplode);
    tool->SetStepDelay(0);
    const TPoint in = PixelOfSlice(1);
    bench.Move(in.X, in.Y);
    ASSERT_EQ(tool->Slice(), 1);
    bench.Render();
    EXPECT_TRUE(bench.FrontPixels() != before) << "the biggest slice did not move further out";
    bench.Move(outside.X, outside.Y);
    ASSERT_EQ(tool->Slice(), -1);
    bench.Render();
    EXPECT_TRUE(bench.FrontPixels() == before) << "the slice was left elsewhere";
}

// The mouse rests on a slice, then leaves the chart: the next drawing draws no focus outline.
TEST_F(PieToolTest, TheFocusOutlineGoesWhenTheMouseLeavesTheChart) {
    const TColor outline = TColor(0x00FF00);
    tool->Pen()->SetColor(outline);
    const auto outlinePixels = [&] {
        int n = 0;
        for (int y = 0; y < TToolBench::Height; ++y)
            for (int x = 0; x < TToolBench::Width; ++x) n += bench.FrontPixel(x, y) == outline;
        return n;
    };
    bench.Move(inSlice[1].X, inSlice[1].Y);
    ASSERT_GT(outlinePixels(), 0);
    bench.Leave();
    bench.Render();
    EXPECT_EQ(outlinePixels(), 0);
}

// The same in the explode style: the slice the mouse rested on goes back once the mouse leaves.
TEST_F(PieToolTest, AnExplodedSliceGoesBackWhenTheMouseLeavesTheChart) {
    const std::vector<uint8_t> before = bench.FrontPixels();
    tool->SetStyle(ptExplode);
    tool->SetStepDelay(0);
    bench.Move(inSlice[0].X, inSlice[0].Y);
    ASSERT_EQ(pie->ExplodedSlice().Value(0), 40);
    bench.Leave();
    bench.Render();
    EXPECT_TRUE(bench.FrontPixels() == before) << "the slice stays out";
}

// "Explode biggest" changed by the program while the tool holds the biggest slice out: once the
// mouse leaves, the slice stands where the new setting puts it, as a pie drawn afresh with that
// setting.
TEST_F(PieToolTest, ExplodeBiggestChangedWhileTheSliceIsOutIsShownAfterTheMouseLeaves) {
    pie->SetExplodeBiggest(30);
    bench.Render();
    const std::vector<uint8_t> expected = bench.FrontPixels();
    pie->SetExplodeBiggest(15);
    bench.Render();
    tool->SetStyle(ptExplode);
    tool->SetStepDelay(0);
    const TPoint in = PixelOfSlice(1);
    bench.Move(in.X, in.Y);
    ASSERT_EQ(tool->Slice(), 1);
    pie->SetExplodeBiggest(30);
    bench.Move(outside.X, outside.Y);
    ASSERT_EQ(tool->Slice(), -1);
    bench.Render();
    EXPECT_TRUE(bench.FrontPixels() == expected) << "the biggest slice is not where 30 puts it";
    EXPECT_EQ(pie->ExplodedSlice().Value(1), 30);
}

TEST_F(PieToolTest, TheSpaceAnExplodedSliceLeftIsStillThatSlice) {
    tool->SetStyle(ptExplode);
    tool->SetStepDelay(0);
    bench.Move(inSlice[0].X, inSlice[0].Y);
    ASSERT_EQ(pie->ExplodedSlice().Value(0), 40);
    // Points of the space the slice left: on no slice as the pie stands, on the first one in
    // the unexploded pie.
    std::vector<TPoint> left;
    for (int y = 0; y < TToolBench::Height; y += 2)
        for (int x = 0; x < TToolBench::Width; x += 2)
            if (pie->SliceAtPoint(x, y) == -1 && pie->SliceAtPoint(x, y, false) == 0)
                left.push_back(TPoint{x, y});
    ASSERT_GE(left.size(), 3u);
    // Moving about in it changes nothing and draws nothing.
    const int64_t passes = bench.Chart().DrawPasses;
    const int64_t invalidations = bench.Chart().Invalidations;
    for (size_t i = 0; i < 3; ++i) {
        bench.Move(left[i].X, left[i].Y);
        EXPECT_EQ(tool->Slice(), 0);
    }
    EXPECT_EQ(bench.Chart().DrawPasses, passes);
    EXPECT_EQ(bench.Chart().Invalidations, invalidations);
    EXPECT_EQ(pie->ExplodedSlice().Value(0), 40);
    // Off the pie: one change, the slice back in.
    bench.Move(outside.X, outside.Y);
    EXPECT_EQ(tool->Slice(), -1);
    EXPECT_EQ(pie->ExplodedSlice().Value(0), 0);
}

TEST(DragPointPieEditing, FromTheGalleryEditedAndStreamed) {
    TToolBench bench;
    TPointSeries* points = bench.AddSeries({{1, 1}});
    auto* pie = new TPieSeries(&bench.Form());
    pie->SetName("PieSeries1");
    bench.Chart().AddSeries(pie);
    pie->AddValue(5);
    TToolsPageDriver page{bench};

    auto* drag = dynamic_cast<TDragPointTool*>(page.AddFromGallery(&TDragPointTool::StaticClass()));
    ASSERT_NE(drag, nullptr);
    auto* dragEditor = page.Editor<TDragPointToolEdit>();
    ASSERT_NE(dragEditor, nullptr);
    EXPECT_EQ(dragEditor->RGStyle->ItemIndex(), 2);
    dragEditor->RGStyle->SetItemIndex(1);
    EXPECT_EQ(drag->DragStyle(), dsY);
    drag->SetSeries(points);
    dragEditor->Hide();
    dragEditor->Show();
    EXPECT_TRUE(dragEditor->CBCursor->Enabled());
    Choose(dragEditor->CBCursor, dragEditor->CBCursor->Items()->IndexOf("HandPoint"));
    EXPECT_EQ(points->Cursor(), crHandPoint);
    ExpectToolRoundTrips(bench, *drag);

    auto* pieTool = dynamic_cast<TPieTool*>(page.AddFromGallery(&TPieTool::StaticClass()));
    ASSERT_NE(pieTool, nullptr);
    auto* pieEditor = page.Editor<TPieToolEditor>();
    ASSERT_NE(pieEditor, nullptr);
    EXPECT_EQ(pieEditor->LPieSeries->Caption(), "Pie");
    ASSERT_TRUE(pieEditor->CBPieSeries->Enabled());
    ASSERT_EQ(pieEditor->CBPieSeries->Items()->Count(), 1);  // the pie only
    Choose(pieEditor->CBPieSeries, 0);
    EXPECT_EQ(pieTool->Series(), pie);
    pieEditor->RGStyle->SetItemIndex(1);
    EXPECT_EQ(pieTool->Style(), ptExplode);
    ExpectToolRoundTrips(bench, *pieTool);
}

// A pie series freed while the form lists it leaves the list: chosen there, it was handed to the
// tool after it was freed.
TEST(DragPointPieEditing, AFreedPieSeriesLeavesTheList) {
    TToolBench bench;
    TPieSeries* pies[2];
    for (TPieSeries*& pie : pies) {
        pie = new TPieSeries(&bench.Form());
        bench.Chart().AddSeries(pie);
        pie->AddValue(5);
    }
    auto* tool = bench.AddTool<TPieTool>();
    tool->SetSeries(pies[0]);
    TComponent owner(nullptr);
    auto* editor = ShowToolEditor<TPieToolEditor>(bench, *tool, owner);
    ASSERT_EQ(editor->CBPieSeries->Items()->Count(), 2);
    delete pies[1];
    EXPECT_EQ(editor->CBPieSeries->Items()->Count(), 1);
    TUserInput::Key(editor->CBPieSeries, Qt::Key_Down);
    EXPECT_EQ(tool->Series(), pies[0]);
    delete pies[0];
    EXPECT_EQ(editor->CBPieSeries->Items()->Count(), 0);
    EXPECT_FALSE(editor->CBPieSeries->Enabled());
    EXPECT_EQ(tool->Series(), nullptr);
}

}  // namespace
