// The selector tool through the bench's mouse: the resize zone at the chart's corner, the drag
// threshold of a selected annotation, the buttons and double-clicks it ignores, the handles of
// the selected part, a switched-off series losing the selection, and its editor and stream.
#include <gtest/gtest.h>

#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/SelectorTool.h"
#include "chart/tools/annotation/SelectorToolEditor.h"
#include "chart/tools/annotation/TextShape.h"
#include "chart/tools/parts/InnerChart.h"
#include "chart/tools/parts/SubChartTool.h"
#include "platform/graphics/Colors.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "tests/chart/editors/EditorSteps.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolRoundTrip.h"
#include "tests/chart/tools/ToolsPageDriver.h"

namespace {

struct SelectorToolTest : testing::Test {
    TToolBench bench;
    TPointSeries* series = bench.AddSeries({{10, 10}, {50, 50}, {90, 90}});
    TAnnotationTool* note = bench.AddTool<TAnnotationTool>();
    TSelectorTool* tool = bench.AddTool<TSelectorTool>();
    int selected = 0;
    SelectorToolTest() {
        note->SetText("A note");
        tool->OnSelected = [this](TObject*) { ++selected; };
        bench.Render();
    }
    // The pixel is the chart's own, as drawn without the tool: no handle there.
    void ExpectNoHandleAt(int x, int y) {
        bench.Render();
        const TColor withTool = bench.FrontPixel(x, y);
        tool->SetActive(false);
        bench.Render();
        EXPECT_EQ(withTool, bench.FrontPixel(x, y));
    }
    TPoint InNote() {
        const TRect r = note->ShapeBounds();
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
};

TEST_F(SelectorToolTest, ACornerPressResizesTheChart) {
    tool->SetAllowResizeChart(true);
    int resizing = 0, resized = 0;
    tool->OnResizing = [&](TObject*) { ++resizing; };
    tool->OnResized = [&](TObject*) { ++resized; };
    bench.Press(TToolBench::Width - 8, TToolBench::Height - 8);
    EXPECT_TRUE(tool->Resizing());
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(tool->Part().Part, ckNone);
    bench.Move(350, 250);
    EXPECT_EQ(bench.Chart().Width(), 350);
    EXPECT_EQ(bench.Chart().Height(), 250);
    bench.Release(350, 250);
    EXPECT_EQ(resizing, 1);
    EXPECT_EQ(resized, 1);
    EXPECT_FALSE(tool->Resizing());
    // Just outside the zone, or without the option, a press selects.
    bench.Press(350 - 9, 250 - 9);
    EXPECT_FALSE(tool->Resizing());
    bench.Release(350 - 9, 250 - 9);
    tool->SetAllowResizeChart(false);
    bench.Press(350 - 2, 250 - 2);
    EXPECT_FALSE(tool->Resizing());
    bench.Release(350 - 2, 250 - 2);
}

TEST_F(SelectorToolTest, AnAnnotationMovesOnlyPastTheThreshold) {
    int dragged = 0;
    tool->OnDragged = [&](TObject*) { ++dragged; };
    const TPoint p = InNote();
    // The note stands at its automatic place: the drag starts from where it is drawn.
    const auto place = [&] { return TPoint{note->ShapeBounds().Left, note->ShapeBounds().Top}; };
    const int left = place().X, top = place().Y;
    bench.Press(p.X, p.Y);
    EXPECT_EQ(tool->SelectedAnnotation(), note);
    EXPECT_EQ(selected, 1);
    ASSERT_TRUE(tool->Dragging());
    bench.Move(p.X + 1, p.Y);
    bench.Move(p.X + 2, p.Y + 2);
    EXPECT_EQ(place().X, left);
    EXPECT_EQ(place().Y, top);
    bench.Move(p.X + 3, p.Y + 2);
    EXPECT_EQ(place().X, left + 3);
    EXPECT_EQ(place().Y, top + 2);  // once moved, every pixel counts
    bench.Move(p.X + 4, p.Y + 3);
    EXPECT_EQ(place().X, left + 4);
    EXPECT_EQ(place().Y, top + 3);
    bench.Release(p.X + 4, p.Y + 3);
    EXPECT_EQ(dragged, 1);
    // Without AllowDrag the annotation is selected and stays.
    tool->SetAllowDrag(false);
    bench.Drag(p.X + 4, p.Y + 3, p.X + 40, p.Y + 30);
    EXPECT_EQ(place().X, left + 4);
}

TEST_F(SelectorToolTest, RightButtonAndDoubleClickDoNothing) {
    const TPoint p = InNote();
    bench.Press(p.X, p.Y, mbRight);
    bench.Release(p.X, p.Y, mbRight);
    TShiftState doubled;
    doubled.Include(ssDouble);
    bench.Press(p.X, p.Y, mbLeft, doubled);
    bench.Release(p.X, p.Y, mbLeft, doubled);
    EXPECT_EQ(tool->SelectedAnnotation(), nullptr);
    EXPECT_EQ(selected, 0);
}

TEST_F(SelectorToolTest, HandlesOfTheSelectedPart) {
    // Empty background: the whole chart, less the handle size.
    bench.Press(1, 1);
    bench.Release(1, 1);
    EXPECT_EQ(tool->Part().Part, ckNone);
    const int h = tool->HandleSize();
    const int w = TToolBench::Width, ht = TToolBench::Height;
    EXPECT_EQ(tool->HandleCentres(),
              (std::vector<TPoint>{{h, h}, {h, ht - h}, {w - h, h}, {w - h, ht - h}}));
    // A point of the series: its series, a handle at each point.
    bench.Press(bench.XPixel(50), bench.YPixel(50));
    bench.Release(bench.XPixel(50), bench.YPixel(50));
    ASSERT_EQ(tool->Part().Part, ckSeries);
    EXPECT_EQ(tool->SelectedSeries(), series);
    EXPECT_EQ(tool->HandleCentres().size(), 3u);
    // Many points: every (n div 20)-th one.
    series->Clear();
    for (int i = 0; i < 50; ++i) series->AddXYPoint(i * 2, 50);
    bench.Render();
    EXPECT_EQ(tool->HandleCentres().size(), 25u);  // n = 49, every second point
    // The annotation: its box's corners.
    const TRect r = note->ShapeBounds();
    bench.Press(InNote().X, InNote().Y);
    bench.Release(InNote().X, InNote().Y);
    EXPECT_EQ(tool->HandleCentres(),
              (std::vector<TPoint>{
                  {r.Left, r.Top}, {r.Left, r.Bottom}, {r.Right, r.Top}, {r.Right, r.Bottom}}));
    bench.Render();  // the handles are drawn over the chart
    EXPECT_EQ(bench.FrontPixel(r.Left, r.Top), ColorToRGB(tool->Pen()->Color()));
}

TEST_F(SelectorToolTest, ASwitchedOffSeriesLosesTheSelection) {
    tool->SetSelectedSeries(series);
    EXPECT_EQ(selected, 1);
    tool->SetSelectedSeries(series);  // already the one
    EXPECT_EQ(selected, 1);
    series->SetActive(false);
    EXPECT_EQ(tool->SelectedSeries(), nullptr);
    EXPECT_EQ(selected, 2);
    series->SetActive(true);
    EXPECT_EQ(selected, 2);
    // A freed series leaves no selection behind.
    tool->SetSelectedSeries(series);
    TObject::Free(series);
    EXPECT_EQ(tool->SelectedSeries(), nullptr);
}

TEST_F(SelectorToolTest, ADeletedAnnotationTakesItsHandlesAlong) {
    const TRect r = note->ShapeBounds();
    bench.Press(InNote().X, InNote().Y);
    bench.Release(InNote().X, InNote().Y);
    ASSERT_EQ(tool->SelectedAnnotation(), note);
    TToolsPageDriver page{bench};
    ASSERT_TRUE(page.Delete(note));
    EXPECT_EQ(tool->SelectedAnnotation(), nullptr);
    EXPECT_EQ(tool->SelectedShape(), nullptr);
    EXPECT_EQ(selected, 2);  // selected, then let go
    // No handle is drawn where the annotation was: the pixel is the chart's own.
    ExpectNoHandleAt(r.Left, r.Top);
    // A press there selects the chart's part under it, and moves nothing.
    tool->SetActive(true);
    bench.Drag(r.Left + 2, r.Top + 2, r.Left + 30, r.Top + 30);
    EXPECT_EQ(tool->SelectedAnnotation(), nullptr);
}

// An annotation switched off is not on the chart: a press where its box would be selects
// nothing of it, shows no handles around it and drags nothing; one switched off while selected
// loses its handles.
TEST_F(SelectorToolTest, ASwitchedOffAnnotationIsNeitherSelectedNorDragged) {
    const TRect box = note->ShapeBounds();
    const TPoint p = InNote();
    note->SetActive(false);
    bench.Drag(p.X, p.Y, p.X + 40, p.Y + 40);
    EXPECT_EQ(tool->SelectedAnnotation(), nullptr);
    ExpectNoHandleAt(box.Left, box.Top);
    ExpectNoHandleAt(box.Right, box.Bottom);
    tool->SetActive(true);
    note->SetActive(true);
    EXPECT_EQ(note->ShapeBounds().Left, box.Left) << "the hidden note was dragged";
    // Selected, then switched off.
    bench.Press(p.X, p.Y);
    bench.Release(p.X, p.Y);
    ASSERT_EQ(tool->SelectedAnnotation(), note);
    note->SetActive(false);
    ExpectNoHandleAt(box.Left, box.Top);
}

// Of two boxes that overlap, the one painted last is seen there: a drag begun in the overlap takes
// that one and leaves the one under it in place. The first one listed was taken, hidden as it
// was.
TEST_F(SelectorToolTest, OfTwoOverlappingBoxesTheOneSeenIsDragged) {
    auto* second = bench.AddTool<TAnnotationTool>();
    second->SetText("Another note");
    for (TAnnotationTool* n : {note, second}) {
        n->Shape()->SetCustomPosition(true);
        n->Shape()->SetColor(n == note ? clRed : clBlue);
    }
    note->SetLeft(40);
    note->SetTop(40);
    second->SetLeft(60);
    second->SetTop(45);
    bench.Render();
    const int x = 70, y = 50;
    ASSERT_TRUE(note->Clicked(x, y) && second->Clicked(x, y));
    ASSERT_EQ(bench.FrontPixel(x, y), clBlue);
    bench.Drag(x, y, x + 30, y + 30);
    EXPECT_EQ(second->ShapeBounds().Left, 90);
    EXPECT_EQ(note->ShapeBounds().Left, 40);
}

// A dragged box follows the mouse pixel for pixel whatever units it keeps its place in (an
// annotation or the legend in percent of the chart, to the nearest percent), and keeps its size.
TEST(SelectorToolDrag, ADraggedBoxFollowsTheMouseInEitherUnits) {
    enum TBox { AutoSized, OwnSize, Legend };
    const struct {
        const char* Name;
        TBox Box;
        TTeeUnits Units;
    } cases[] = {{"annotation in pixels", AutoSized, muPixels},
                 {"annotation in percent", AutoSized, muPercent},
                 {"annotation of its own size in percent", OwnSize, muPercent},
                 {"legend in percent", Legend, muPercent}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TToolBench bench;
        bench.AddSeries({{10, 10}, {90, 90}});
        TTeeCustomShapePosition* shape = nullptr;
        TAnnotationTool* note = nullptr;
        if (c.Box == Legend) {
            TChartLegend& legend = *bench.Chart().Legend();
            legend.SetVisible(true);
            legend.SetPositionUnits(muPercent);
            legend.SetCustomPosition(true);
            legend.SetLeftPercent(20);
            legend.SetTopPercent(20);
            shape = &legend;
        } else {
            note = bench.AddTool<TAnnotationTool>();
            note->SetText("A note");
            note->SetPositionUnits(c.Units);
            note->Shape()->SetCustomPosition(true);
            note->SetLeft(c.Units == muPixels ? 40 : 10);
            note->SetTop(c.Units == muPixels ? 30 : 10);
            if (c.Box == OwnSize) {
                note->SetWidth(90);
                note->SetHeight(40);
            }
        }
        bench.AddTool<TSelectorTool>();
        bench.Render();
        const auto bounds = [&] { return note ? note->ShapeBounds() : shape->ShapeBounds(); };
        const TRect box = bounds();
        const int x = (box.Left + box.Right) / 2, y = (box.Top + box.Bottom) / 2;
        bench.Drag(x, y, x + 20, y + 10);
        bench.Render();
        const TRect moved = bounds();
        // A percent of the bench is three to four pixels.
        const int near = c.Units == muPercent ? 2 : 0;
        EXPECT_NEAR(moved.Left - box.Left, 20, near);
        EXPECT_NEAR(moved.Top - box.Top, 10, near);
        EXPECT_EQ(moved.Right - moved.Left, box.Right - box.Left);
        EXPECT_EQ(moved.Bottom - moved.Top, box.Bottom - box.Top);
    }
}

// What is selected may go in other ways than a press elsewhere: a custom axis deleted, a series
// or an annotation taken out of the chart. Each ends the selection, and the next paint and press
// touch nothing of it (the freed axis runs under valgrind's memcheck too).
TEST_F(SelectorToolTest, APartThatGoesEndsTheSelection) {
    auto* axis = new TChartAxis(bench.Chart().CustomAxes());
    axis->SetPositionPercent(50);
    series->SetCustomVertAxis(axis);
    bench.Render();
    const TRect bounds = axis->AxisBounds();
    const TPoint onAxis{(bounds.Left + bounds.Right) / 2, bounds.Top + 5};  // clear of the points
    bench.Press(onAxis.X, onAxis.Y);
    bench.Release(onAxis.X, onAxis.Y);
    ASSERT_EQ(tool->Part().Part, ckAxis);
    ASSERT_EQ(tool->Part().Axis, axis);
    const int selections = selected;
    TObject::Free(axis);  // the Axes page's Delete
    EXPECT_EQ(tool->Part().Part, ckNone);
    EXPECT_EQ(tool->Part().Axis, nullptr);
    EXPECT_EQ(selected, selections + 1);
    bench.Render();

    // A series taken out of the chart, and its marks.
    for (const TChartClickPart kind : {ckSeries, ckSeriesMark}) {
        bench.Chart().AddSeries(series);
        if (kind == ckSeries) {
            tool->SetSelectedSeries(series);
        } else {
            series->Marks()->SetVisible(true);
            bench.Render();
            const TRect mark = series->Marks()->Positions().Position(1)->Bounds();
            bench.Press(mark.Left + 2, mark.Top + 2);
            bench.Release(mark.Left + 2, mark.Top + 2);
        }
        ASSERT_EQ(tool->Part().Part, kind);
        const int before = selected;
        bench.Chart().RemoveSeries(series);
        EXPECT_EQ(tool->Part().Part, ckNone) << kind;
        EXPECT_EQ(tool->Part().Series, nullptr) << kind;
        EXPECT_EQ(selected, before + 1) << kind;
        bench.Render();
    }

    // An annotation taken out of the chart: no handles where it was, and no drag of it.
    const TRect r = note->ShapeBounds();
    bench.Press(InNote().X, InNote().Y);
    bench.Release(InNote().X, InNote().Y);
    ASSERT_EQ(tool->SelectedAnnotation(), note);
    note->SetParentChart(nullptr);
    EXPECT_TRUE(tool->HandleCentres().empty());
    ExpectNoHandleAt(r.Left, r.Top);
    tool->SetActive(true);
    const int left = note->Shape()->Left();
    bench.Drag(r.Left + 2, r.Top + 2, r.Left + 30, r.Top + 30);
    EXPECT_EQ(tool->SelectedAnnotation(), nullptr);
    EXPECT_EQ(note->Shape()->Left(), left);
}

// A selector taken to another chart by program code leaves the parts of its former chart
// unselected: that chart tells only its own tools when it frees a part (an axis here), and the
// selector would draw the handles of the freed part on its new chart (valgrind runs this too).
TEST_F(SelectorToolTest, ASelectorLeavingItsChartKeepsNoneOfItsParts) {
    auto* axis = new TChartAxis(bench.Chart().CustomAxes());
    axis->SetPositionPercent(50);
    series->SetCustomVertAxis(axis);
    bench.Render();
    const TRect bounds = axis->AxisBounds();
    bench.Press((bounds.Left + bounds.Right) / 2, bounds.Top + 5);
    bench.Release((bounds.Left + bounds.Right) / 2, bounds.Top + 5);
    ASSERT_EQ(tool->Part().Axis, axis);
    TChart other(nullptr);
    other.SetBounds(0, 0, TToolBench::Width, TToolBench::Height);
    const int before = selected;
    tool->SetParentChart(&other);
    EXPECT_EQ(tool->Part().Part, ckNone);
    EXPECT_EQ(tool->Part().Axis, nullptr);
    EXPECT_EQ(selected, before + 1);
    TObject::Free(axis);
    // Drawn with its handles round the whole chart, as with nothing selected.
    EXPECT_EQ(tool->HandleCentres().size(), 4u);
    other.RenderToBitmap();
    tool->SetParentChart(&bench.Chart());
}

TEST(SelectorToolEditing, FromTheGalleryEditedAndStreamed) {
    TToolBench bench;
    TToolsPageDriver page{bench};
    auto* tool = dynamic_cast<TSelectorTool*>(page.AddFromGallery(&TSelectorTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* editor = page.Editor<TSelectorToolEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Edit1->Text(), "3");
    RunSteps({
        {"size", [&] { editor->Edit1->SetText("5"); }, [&] { return tool->HandleSize() == 5; }},
        {"no drag", [&] { TToolsPageDriver::Click(editor->CBAllowDrag); },
         [&] { return !tool->AllowDrag(); }},
        {"resize", [&] { TToolsPageDriver::Click(editor->CBResizeChart); },
         [&] { return tool->AllowResizeChart(); }},
        {"cursor", [&] { Choose(editor->CBCursor, editor->CBCursor->Items()->IndexOf("Cross")); },
         [&] { return tool->Cursor() == crCross; }},
    });
    ExpectToolRoundTrips(bench, *tool);
}

// A chart inside another (a sub-chart), its selector allowed to resize it: the inner chart's
// bottom-right corner, where it is drawn, takes the press, and the drag past the inner chart's
// edge resizes it. The corner was sought at the chart's own width and height as a place in the
// outer chart's pixels, and the resize did not claim the press, so the moves past the inner
// chart's edge never reached it.
TEST(SelectorToolInnerChart, AnInnerChartIsResizedFromItsCornerWhereItIsDrawn) {
    TToolBench bench;
    auto* sub = bench.AddTool<TSubChartTool>();
    TInnerChart* inner = sub->Charts()->AddChart()->Chart();
    inner->SetBounds(50, 50, 200, 150);
    auto* tool = new TSelectorTool(&bench.Form());
    tool->SetParentChart(inner);
    tool->SetAllowResizeChart(true);
    bench.Render();
    bench.Press(248, 198);
    EXPECT_TRUE(tool->Resizing());
    bench.Move(260, 210);
    bench.Move(270, 220);
    bench.Release(270, 220);
    EXPECT_EQ(inner->BoundsRect(), (TRect{50, 50, 270, 220}));
}

// In a chart inside another (a sub-chart), an annotation is selected where it is drawn, and the
// handles, round it or round the whole chart, are drawn where those are. The annotation was
// sought, and its handles and the whole chart's drawn, as places in the outer chart's pixels.
TEST(SelectorToolInnerChart, AnAnnotationIsSelectedAndHandledWhereItIsDrawn) {
    TToolBench bench;
    auto* sub = bench.AddTool<TSubChartTool>();
    TInnerChart* inner = sub->Charts()->AddChart()->Chart();
    inner->SetBounds(100, 80, 250, 180);
    auto* note = new TAnnotationTool(&bench.Form());
    note->SetParentChart(inner);
    note->SetText("Note");
    note->Shape()->SetCustomPosition(true);
    note->Shape()->SetLeft(20);
    note->Shape()->SetTop(30);
    auto* tool = new TSelectorTool(&bench.Form());
    tool->SetParentChart(inner);
    bench.Render();
    const TRect box = note->ShapeBounds();
    const TRect drawn{box.Left + 100, box.Top + 80, box.Right + 100, box.Bottom + 80};
    const TColor handle = ColorToRGB(tool->Pen()->Color());
    bench.Press((drawn.Left + drawn.Right) / 2, (drawn.Top + drawn.Bottom) / 2);
    bench.Release((drawn.Left + drawn.Right) / 2, (drawn.Top + drawn.Bottom) / 2);
    EXPECT_EQ(tool->SelectedAnnotation(), note);
    bench.Render();
    EXPECT_EQ(bench.FrontPixel(drawn.Left, drawn.Top), handle);
    EXPECT_EQ(bench.FrontPixel(drawn.Right, drawn.Bottom), handle);
    // Nothing there: the whole inner chart, its handles at its corners where it is drawn.
    bench.Press(300, 200);
    bench.Release(300, 200);
    EXPECT_EQ(tool->SelectedAnnotation(), nullptr);
    bench.Render();
    const int h = tool->HandleSize();
    EXPECT_EQ(bench.FrontPixel(100 + h, 80 + h), handle);
    EXPECT_EQ(bench.FrontPixel(350 - h, 260 - h), handle);
}

// In a chart inside another, the inner chart's legend and title are taken where they are drawn
// and dragged by the mouse's move: they end 30 pixels right and 20 down of where they were drawn.
TEST(SelectorToolInnerChart, ALegendOrTitleOfAnInnerChartFollowsTheMouseWhereItIsDrawn) {
    for (const char* part : {"legend", "title"}) {
        SCOPED_TRACE(part);
        TToolBench bench;
        auto* sub = bench.AddTool<TSubChartTool>();
        TInnerChart* inner = sub->Charts()->AddChart()->Chart();
        inner->SetBounds(100, 80, 260, 200);
        auto* points = new TPointSeries(&bench.Form());
        points->SetParentChart(inner);
        points->AddXYPoint(1, 2);
        points->AddXYPoint(2, 3);
        inner->Legend()->SetVisible(std::string(part) == "legend");
        inner->Title()->SetVisible(std::string(part) == "title");
        inner->Title()->Text()->SetText("Inner");
        auto* tool = new TSelectorTool(&bench.Form());
        tool->SetParentChart(inner);
        bench.Render();
        TTeeCustomShape* shape = std::string(part) == "legend"
                                     ? static_cast<TTeeCustomShape*>(inner->Legend())
                                     : static_cast<TTeeCustomShape*>(inner->Title());
        const TRect before = shape->ShapeBounds();
        ASSERT_LT(before.Left, before.Right);
        const int x = (before.Left + before.Right) / 2, y = (before.Top + before.Bottom) / 2;
        bench.Press(x, y);
        bench.Move(x + 10, y + 5);
        bench.Move(x + 30, y + 20);
        bench.Release(x + 30, y + 20);
        bench.Render();
        const TRect after = shape->ShapeBounds();
        EXPECT_EQ(after.Left - before.Left, 30);
        EXPECT_EQ(after.Top - before.Top, 20);
    }
}

// In a shown window the chart's corner dragged past its top-left corner (the mouse held on, as
// a user overshoots): the chart keeps a size whose corner the mouse can take again, and a second
// drag from that corner brings it back.
TEST(SelectorToolShown, AChartResizedPastItsTopLeftCanBeTakenAgainAtItsCorner) {
    TShownToolChart shown;
    auto* tool = new TSelectorTool(&shown.Form);
    tool->SetParentChart(shown.Chart);
    tool->SetAllowResizeChart(true);
    shown.Drag(QPoint(396, 296), QPoint(-40, -30));
    TChart& chart = *shown.Chart;
    EXPECT_GT(chart.Width(), 0);
    EXPECT_GT(chart.Height(), 0);
    const QPoint corner(std::max(chart.Width(), 1) - 2, std::max(chart.Height(), 1) - 2);
    shown.Drag(corner, QPoint(300, 200));
    EXPECT_EQ(chart.Width(), 300);
    EXPECT_EQ(chart.Height(), 200);
}

}  // namespace
