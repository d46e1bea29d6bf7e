// The sub-chart tool on the bench: a new entry's inner chart, inner charts drawn onto the outer
// chart (later ones on top, none while inactive), the mouse going to the earliest chart under it,
// copies owning their inner charts, and inner charts through the text and binary chart stream, up
// to a bound on inner charts nested in one another.
#include <gtest/gtest.h>

#include <vector>

#include "chart/engine/functions/BasicFunctions.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/TeeZoom.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/tools/annotation/AnnotationCallout.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/RectangleTool.h"
#include "chart/tools/annotation/TextShape.h"
#include "chart/tools/overlay/MarksTipTool.h"
#include "chart/tools/parts/InnerChart.h"
#include "chart/tools/parts/SubChartTool.h"
#include "platform/classes/StoreNesting.h"
#include "platform/ui/Panel.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolRoundTrip.h"

namespace {

struct SubChartToolTest : ::testing::Test {
    TToolBench bench;
    TSubChartTool* tool = bench.AddTool<TSubChartTool>();

    // An entry named name at the bounds, with a back colour and one series of two points.
    TInnerChart* AddChart(const std::string& name, TRect r, TColor color) {
        TInnerChart* chart = tool->Charts()->AddChart()->Chart();
        chart->SetName(name);
        chart->SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
        chart->SetColor(color);
        auto* series = new TPointSeries(chart);
        series->SetName(name + "Points");
        chart->AddSeries(series);
        series->AddXYPoint(1, 2);
        series->AddXYPoint(3, 4);
        return chart;
    }
};

TEST_F(SubChartToolTest, ANewEntryIsABareTransparentChartAt50By50) {
    TInnerChart* chart = tool->Charts()->AddChart()->Chart();
    EXPECT_EQ(chart->BoundsRect(), (TRect{50, 50, 200, 150}));
    EXPECT_FALSE(chart->Legend()->Visible());
    EXPECT_FALSE(chart->Title()->Visible());
    EXPECT_FALSE(chart->Foot()->Visible());
    EXPECT_FALSE(chart->SubTitle()->Visible());
    EXPECT_FALSE(chart->SubFoot()->Visible());
    EXPECT_EQ(
        chart->MarginLeft() + chart->MarginTop() + chart->MarginRight() + chart->MarginBottom(), 0);
    EXPECT_EQ(chart->BevelOuter(), bvNone);
    EXPECT_EQ(chart->Color(), clNone);
    EXPECT_EQ(chart->GetParentComponent(), tool);
    EXPECT_EQ(tool->Charts()->Item(0)->DisplayName(), "Chart1");
    // Moving it repaints the outer chart.
    const int64_t before = bench.Chart().Invalidations;
    tool->Charts()->Item(0)->SetLeft(60);
    EXPECT_GT(bench.Chart().Invalidations, before);
}

TEST_F(SubChartToolTest, InnerChartsDrawInOrderOntoTheOuterChartOnlyWhileActive) {
    AddChart("Lower", {20, 20, 220, 170}, clRed);
    AddChart("Upper", {100, 80, 300, 230}, clBlue);
    bench.Render();
    // Along the top edges, where each chart shows its own colour.
    EXPECT_EQ(bench.FrontPixel(30, 22), clRed);
    EXPECT_EQ(bench.FrontPixel(250, 82), clBlue);
    EXPECT_EQ(bench.FrontPixel(110, 82), clBlue);  // both: the later one on top
    // Drawing them asks for no further drawing of the outer chart.
    const int64_t before = bench.Chart().Invalidations;
    bench.Render();
    EXPECT_EQ(bench.Chart().Invalidations, before);
    tool->SetActive(false);
    bench.Render();
    EXPECT_NE(bench.FrontPixel(30, 22), clRed);
    EXPECT_NE(bench.FrontPixel(110, 82), clBlue);
}

TEST_F(SubChartToolTest, TheMouseGoesToTheEarliestChartUnderIt) {
    TInnerChart* lower = AddChart("Lower", {20, 20, 220, 170}, clRed);
    TInnerChart* upper = AddChart("Upper", {100, 80, 300, 230}, clBlue);
    auto* lowerProbe = new TPhaseProbe(lower);
    lowerProbe->SetParentChart(lower);
    auto* upperProbe = new TPhaseProbe(upper);
    upperProbe->SetParentChart(upper);
    bench.Render();
    // Where they overlap, inside both plots, the earlier chart takes the press (its zoom
    // starts) and keeps it, although the later one is drawn over it there.
    ASSERT_TRUE(PointInRectXY(lower->ChartRect(), 160, 125));
    ASSERT_TRUE(PointInRectXY(upper->ChartRect(), 160, 125));
    bench.Press(160, 125);
    EXPECT_TRUE(lower->Zoom()->Active);
    EXPECT_FALSE(upper->Zoom()->Active);
    EXPECT_EQ(lowerProbe->Mouse, (std::vector<TChartMouseEvent>{cmeDown}));
    EXPECT_TRUE(upperProbe->Mouse.empty());
    // Dragged on to where only the later one lies and released there, the mouse stays with the
    // chart that took the press.
    bench.Move(260, 200);
    bench.Release(260, 200);
    EXPECT_EQ(lowerProbe->Mouse, (std::vector<TChartMouseEvent>{cmeDown, cmeMove, cmeUp}));
    EXPECT_TRUE(upperProbe->Mouse.empty());
    lowerProbe->Mouse.clear();
    // Where only the later one lies, it has it.
    ASSERT_TRUE(PointInRectXY(upper->ChartRect(), 260, 200));
    bench.Press(260, 200);
    EXPECT_TRUE(upper->Zoom()->Active);
    EXPECT_EQ(upperProbe->Mouse, (std::vector<TChartMouseEvent>{cmeDown}));
    EXPECT_TRUE(lowerProbe->Mouse.empty());
    bench.Release(260, 200);
    // An inactive tool forwards nothing.
    tool->SetActive(false);
    lowerProbe->Mouse.clear();
    bench.Press(30, 30);
    bench.Release(30, 30);
    EXPECT_TRUE(lowerProbe->Mouse.empty());
}

// An inner chart with a sub-chart tool of its own: the nested chart's place is a place in the
// inner chart that holds it, as every inner chart's place is in its outer chart, and it is drawn
// there. Each inner chart was drawn at its bounds as a place on the surface itself, so the
// nested chart landed at the outer chart's corner, outside the chart holding it.
TEST_F(SubChartToolTest, ANestedInnerChartIsDrawnInsideTheChartHoldingIt) {
    TInnerChart* holder = AddChart("Holder", {40, 40, 340, 260}, clRed);
    auto* nestedTool = new TSubChartTool(holder);
    nestedTool->SetParentChart(holder);
    TInnerChart* nested = nestedTool->Charts()->AddChart()->Chart();
    nested->SetBounds(20, 20, 100, 70);
    nested->SetColor(clBlue);
    bench.Render();
    // Along the nested chart's top edge, 20 pixels into the holder both ways.
    EXPECT_EQ(bench.FrontPixel(40 + 20 + 10, 40 + 20 + 2), clBlue);
    EXPECT_EQ(bench.FrontPixel(40 + 110, 40 + 20 + 2), clBlue);
    // Where it would be at the outer chart's own coordinates, outside the holder.
    EXPECT_NE(bench.FrontPixel(20 + 10, 20 + 2), clBlue);
}

// The same nested chart takes the mouse where it is drawn: a press on its plot, there, starts
// its zoom. The holder's sub-chart tool looked for the nested chart at its bounds as a place in
// the outer chart's pixels, not moved to where the holder is drawn, so the press went to the
// holder's own zoom instead.
TEST_F(SubChartToolTest, ANestedInnerChartTakesThePressWhereItIsDrawn) {
    TInnerChart* holder = AddChart("Holder", {40, 40, 340, 260}, clRed);
    auto* nestedTool = new TSubChartTool(holder);
    nestedTool->SetParentChart(holder);
    TInnerChart* nested = nestedTool->Charts()->AddChart()->Chart();
    nested->SetBounds(20, 20, 100, 70);
    auto* series = new TPointSeries(nested);
    nested->AddSeries(series);
    series->AddXYPoint(1, 2);
    series->AddXYPoint(3, 4);
    bench.Render();
    // Drawn from (60, 60) to (160, 130); a point of its plot near its bottom-right corner.
    const TPoint at{150, 100};
    const TRect plot = nested->ChartRect();
    ASSERT_TRUE(PointInRectXY(plot, at.X, at.Y))
        << plot.Left << "," << plot.Top << "," << plot.Right << "," << plot.Bottom;
    bench.Press(at.X, at.Y);
    EXPECT_TRUE(nested->Zoom()->Active);
    EXPECT_FALSE(holder->Zoom()->Active);
    bench.Release(at.X, at.Y);
}

// A box of an inner chart (a rectangle tool) is taken where it is drawn and dragged there: it
// follows the mouse, kept at its place in the inner chart's own pixels, and the drag starts no
// zoom of that chart. The box was sought at its place as one in the outer chart's pixels, so the
// press started the inner chart's zoom and the box stayed.
TEST_F(SubChartToolTest, ABoxOfAnInnerChartIsDraggedWhereItIsDrawn) {
    TInnerChart* holder = AddChart("Holder", {100, 80, 350, 280}, clWhite);
    auto* box = new TRectangleTool(&bench.Form());
    box->SetParentChart(holder);
    box->Shape()->SetColor(clLime);
    box->Shape()->SetTransparency(0);
    box->SetLeft(20);
    box->SetTop(30);
    bench.Render();
    // Drawn from (120, 110) to (169, 159).
    ASSERT_EQ(bench.FrontPixel(145, 135), clLime);
    ASSERT_NE(bench.FrontPixel(45, 55), clLime);
    bench.Press(145, 135);
    EXPECT_FALSE(holder->Zoom()->Active);
    bench.Move(160, 145);
    bench.Move(175, 155);
    bench.Release(175, 155);
    EXPECT_EQ(box->ShapeBounds().Left, 50);
    EXPECT_EQ(box->ShapeBounds().Top, 50);
    bench.Render();
    EXPECT_EQ(bench.FrontPixel(195, 175), clLime);
    EXPECT_NE(bench.FrontPixel(125, 115), clLime);
}

// A box of a chart inside an inner chart inside the outer one is dragged where it is drawn, by
// the holder's corner and the nested chart's corner both.
TEST_F(SubChartToolTest, ABoxOfANestedInnerChartIsDraggedWhereItIsDrawn) {
    TInnerChart* holder = AddChart("Holder", {60, 40, 360, 280}, clWhite);
    auto* nestedTool = new TSubChartTool(holder);
    nestedTool->SetParentChart(holder);
    TInnerChart* nested = nestedTool->Charts()->AddChart()->Chart();
    nested->SetBounds(30, 20, 200, 160);
    nested->SetColor(clWhite);
    auto* box = new TRectangleTool(&bench.Form());
    box->SetParentChart(nested);
    box->Shape()->SetColor(clLime);
    box->Shape()->SetTransparency(0);
    box->SetLeft(20);
    box->SetTop(30);
    bench.Render();
    // Drawn from (110, 90) to (159, 139).
    ASSERT_EQ(bench.FrontPixel(135, 115), clLime);
    bench.Press(135, 115);
    EXPECT_FALSE(nested->Zoom()->Active);
    EXPECT_FALSE(holder->Zoom()->Active);
    bench.Move(145, 125);
    bench.Move(155, 135);
    bench.Release(155, 135);
    EXPECT_EQ(box->ShapeBounds().Left, 40);
    EXPECT_EQ(box->ShapeBounds().Top, 50);
    bench.Render();
    EXPECT_EQ(bench.FrontPixel(175, 155), clLime);
}

namespace {

// The pixels of the front image in one colour.
std::vector<TPoint> PixelsOf(TToolBench& bench, TColor color) {
    std::vector<TPoint> found;
    for (int y = 0; y < TToolBench::Height; ++y)
        for (int x = 0; x < TToolBench::Width; ++x)
            if (bench.FrontPixel(x, y) == color) found.push_back({x, y});
    return found;
}

}  // namespace

// An annotation with its callout arrow, in an inner chart and in a chart of its own of the same
// size, seen flat and turned in 3-D, the arrow's point to the right of the box and, mirrored, to
// its left: the inner chart shows the box and the arrow as the chart of its own does, moved to
// the inner chart's place. Both ends of the arrow are places in the chart's own pixels.
TEST(SubChartAnnotation, TheCalloutAndItsBoxShowAsInAChartOfItsOwnAtTheInnerChartsPlace) {
    const TPoint corner{100, 80};
    const struct {
        const char* What;
        bool Turned;
        int BoxLeft;
        int PointX;
    } cases[] = {
        {"flat, point right of the box", false, 20, 150},
        {"flat, point left of the box", false, 150, 20},
        {"turned, point right of the box", true, 20, 150},
        {"turned, point left of the box", true, 150, 20},
    };
    for (const auto& c : cases) {
        const auto show = [&](TToolBench& bench, TCustomChart& chart) {
            auto* note = new TAnnotationTool(&bench.Form());
            note->SetParentChart(&chart);
            // No text: the inner chart writes with the screen's fonts, the bench's chart with
            // fixed metrics.
            note->SetText("");
            note->SetAutoSize(false);
            note->SetWidth(40);
            note->SetHeight(20);
            note->SetLeft(c.BoxLeft);
            note->SetTop(30);
            note->Shape()->SetColor(clLime);
            note->Callout()->Arrow()->SetVisible(true);
            note->Callout()->Arrow()->SetColor(clFuchsia);
            note->Callout()->SetXPosition(c.PointX);
            note->Callout()->SetYPosition(90);
            note->Callout()->SetZPosition(20);
            chart.SetView3D(c.Turned);
            chart.View3DOptions()->SetOrthogonal(!c.Turned);
            chart.View3DOptions()->SetRotation(330);
            chart.View3DOptions()->SetElevation(340);
            bench.Render();
        };
        std::vector<TPoint> ownArrow, ownBox;
        {
            TToolBench bench;
            bench.Chart().SetBounds(0, 0, 250, 200);
            show(bench, bench.Chart());
            ownArrow = PixelsOf(bench, clFuchsia);
            ownBox = PixelsOf(bench, clLime);
        }
        ASSERT_GT(ownArrow.size(), 20u) << c.What;
        ASSERT_GT(ownBox.size(), 200u) << c.What;
        for (TPoint& p : ownArrow) p = TPoint{p.X + corner.X, p.Y + corner.Y};
        for (TPoint& p : ownBox) p = TPoint{p.X + corner.X, p.Y + corner.Y};
        TToolBench bench;
        TInnerChart* inner = bench.AddTool<TSubChartTool>()->Charts()->AddChart()->Chart();
        inner->SetBounds(corner.X, corner.Y, 250, 200);
        inner->SetColor(clWhite);
        show(bench, *inner);
        EXPECT_TRUE(PixelsOf(bench, clFuchsia) == ownArrow) << c.What;
        EXPECT_TRUE(PixelsOf(bench, clLime) == ownBox) << c.What;
    }
}

// An inner chart freed on its own: the next paint of the outer chart crashes on the entry
// still holding it. Its entry goes with it, and the outer chart paints and takes the mouse.
TEST_F(SubChartToolTest, AnInnerChartFreedTakesItsEntryAlong) {
    AddChart("Lower", {20, 20, 220, 170}, clRed);
    TInnerChart* upper = AddChart("Upper", {100, 80, 300, 230}, clBlue);
    bench.Render();
    TObject::Free(upper);
    ASSERT_EQ(tool->Charts()->Count(), 1);
    bench.Render();
    EXPECT_EQ(bench.FrontPixel(30, 22), clRed);
    EXPECT_NE(bench.FrontPixel(250, 82), clBlue);
    bench.Press(260, 200);
    bench.Release(260, 200);
}

// An inner chart that a form owns beside the tool: whichever goes first, the form freeing both,
// the tool alone or the chart alone, each is freed once (valgrind runs this test).
TEST(SubChartToolFreeing, AnInnerChartOwnedByAFormGoesOnceInEveryOrder) {
    const TToolsLibrary library;
    enum TFirst { FormOfToolFirst, FormOfChartFirst, ToolAlone, ChartAlone };
    for (const TFirst first : {FormOfToolFirst, FormOfChartFirst, ToolAlone, ChartAlone}) {
        SCOPED_TRACE(int(first));
        auto* form = new TComponent(nullptr);
        // The form frees its components last first.
        TInnerChart* chart = nullptr;
        if (first == FormOfChartFirst) chart = new TInnerChart(form);
        auto* tool = new TSubChartTool(form);
        if (!chart) chart = new TInnerChart(form);
        TSubChart* entry = tool->Charts()->AddChart();
        entry->AdoptChart(chart);
        tool->Charts()->AddChart();
        ASSERT_EQ(form->ComponentCount(), 2);
        if (first == ToolAlone) {
            TObject::Free(tool);
            EXPECT_EQ(form->ComponentCount(), 0);
        } else if (first == ChartAlone) {
            TObject::Free(chart);
            ASSERT_EQ(tool->Charts()->Count(), 1);
            EXPECT_NE(tool->Charts()->Item(0)->Chart(), chart);
        }
        TObject::Free(form);
    }
}

TEST_F(SubChartToolTest, ACopyHasInnerChartsOfItsOwnWithTheSameContent) {
    AddChart("Lower", {20, 20, 180, 140}, clRed);
    TSubChartTool copy(nullptr);
    copy.Assign(tool);
    ASSERT_EQ(copy.Charts()->Count(), 1);
    TInnerChart* mine = copy.Charts()->Item(0)->Chart();
    TInnerChart* theirs = tool->Charts()->Item(0)->Chart();
    EXPECT_NE(mine, theirs);
    EXPECT_EQ(mine->Name(), "Lower");
    EXPECT_EQ(mine->BoundsRect(), theirs->BoundsRect());
    ASSERT_EQ(mine->SeriesList().Count(), 1);
    EXPECT_NE(mine->SeriesList()[0], theirs->SeriesList()[0]);
    EXPECT_EQ(mine->SeriesList()[0]->Count(), 2);
    mine->SeriesList()[0]->Clear();
    EXPECT_EQ(theirs->SeriesList()[0]->Count(), 2);
}

TEST_F(SubChartToolTest, InnerChartsComeBackFromTheStreamInOrder) {
    AddChart("Lower", {20, 20, 180, 140}, clRed)->SeriesList()[0]->AlwaysStoreData = true;
    // Shown again, the legend is a published default the stream leaves out: it still comes back.
    AddChart("Upper", {100, 80, 260, 200}, clBlue)->Legend()->SetVisible(true);
    ExpectToolRoundTrips(bench, *tool);
    for (const bool asText : {true, false}) {
        SCOPED_TRACE(asText ? "text" : "binary");
        TComponent owner(nullptr);
        auto* read = dynamic_cast<TSubChartTool*>(ReadBackTool(bench, *tool, asText, owner));
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->Charts()->Count(), 2);
        const char* names[] = {"Lower", "Upper"};
        for (int i = 0; i < 2; ++i) {
            TInnerChart* chart = read->Charts()->Item(i)->Chart();
            EXPECT_EQ(chart->Name(), names[i]);
            EXPECT_EQ(chart->Item(), read->Charts()->Item(i));
            EXPECT_EQ(chart->GetParentComponent(), read);
            ASSERT_EQ(chart->SeriesList().Count(), 1);
            EXPECT_EQ(chart->SeriesList()[0]->Name(), std::string(names[i]) + "Points");
        }
        EXPECT_EQ(read->Charts()->Item(0)->Chart()->SeriesList()[0]->Count(), 2);
        EXPECT_EQ(read->Charts()->Item(1)->Chart()->BoundsRect(), (TRect{100, 80, 260, 200}));
        EXPECT_TRUE(read->Charts()->Item(1)->Chart()->Legend()->Visible());
        EXPECT_FALSE(read->Charts()->Item(0)->Chart()->Legend()->Visible());
        EXPECT_EQ(read->Charts()->Item(0)->Chart()->Color(), clRed);
    }
}

TEST_F(SubChartToolTest, AStreamedChartThatIsNoInnerChartIsRefused) {
    AddChart("Lower", {20, 20, 180, 140}, clRed);
    TMemoryStream stream;
    WriteChartStream(bench.Chart(), stream, false, true);
    std::string text(stream.Memory(), size_t(stream.Size()));
    // The inner chart's own stream, damaged: its class name changed to a plain chart.
    const size_t at = text.find("InnerChart = {");
    ASSERT_NE(at, std::string::npos);
    TChart plain(nullptr);
    TMemoryStream bytes;
    WriteComponentToStream(bytes, &plain);
    std::string hex;
    for (int64_t i = 0; i < bytes.Size(); ++i) {
        static const char digits[] = "0123456789ABCDEF";
        const auto b = static_cast<uint8_t>(bytes.Memory()[i]);
        hex.push_back(digits[b >> 4]);
        hex.push_back(digits[b & 15]);
    }
    const size_t end = text.find('}', at);
    text.replace(at, end - at + 1, "InnerChart = {" + hex + "}");
    TMemoryStream damaged;
    damaged.WriteBuffer(text.data(), int64_t(text.size()));
    damaged.SetPosition(0);
    // The stream's chart property is skipped: the entry keeps a fresh inner chart.
    TChart target(nullptr);
    ReadChartStream(target, damaged);
    ASSERT_EQ(target.Tools().Count(), 1);
    auto* read = dynamic_cast<TSubChartTool*>(target.Tools()[0]);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->Charts()->Count(), 1);
    TInnerChart* chart = read->Charts()->Item(0)->Chart();
    EXPECT_EQ(chart->Item(), read->Charts()->Item(0));
    EXPECT_EQ(chart->SeriesList().Count(), 0);
}

}  // namespace

namespace {
// What refers to a series of an inner chart without a name or an owner (as the data grid adds
// them) keeps it through the chart stream and in a copy of the tool: a function's source and a
// tool's series. The inner chart written keeps its series unnamed.
TEST_F(SubChartToolTest, ReferencesToUnnamedInnerSeriesReadBack) {
    BasicFunctionsUnitStartup();
    TInnerChart* chart = tool->Charts()->AddChart()->Chart();
    TChartSeries* points = chart->AddSeriesOfClass(&TPointSeries::StaticClass());
    points->AlwaysStoreData = true;
    for (int i = 0; i < 4; ++i) points->AddXYPoint(i, i * 2);
    TChartSeries* average = chart->AddSeriesOfClass(&TLineSeries::StaticClass());
    average->SetFunction(new TAverageTeeFunction(average->Owner()));
    average->SetDataSource(points);
    auto* tip = new TMarksTipTool(nullptr);
    chart->Tools().AddTool(tip);
    tip->SetSeries(points);
    ASSERT_EQ(points->Name(), "");
    ASSERT_GT(average->Count(), 0);
    for (const bool asText : {true, false}) {
        SCOPED_TRACE(asText ? "text" : "binary");
        TComponent owner(nullptr);
        auto* read = dynamic_cast<TSubChartTool*>(ReadBackTool(bench, *tool, asText, owner));
        ASSERT_NE(read, nullptr);
        TInnerChart* readChart = read->Charts()->Item(0)->Chart();
        ASSERT_EQ(readChart->SeriesList().Count(), 2);
        EXPECT_EQ(readChart->SeriesList()[1]->DataSource(), readChart->SeriesList()[0]);
        EXPECT_EQ(readChart->SeriesList()[1]->Count(), average->Count());
        ASSERT_EQ(readChart->Tools().Count(), 1);
        EXPECT_EQ(static_cast<TMarksTipTool*>(readChart->Tools()[0])->Series(),
                  readChart->SeriesList()[0]);
    }
    TSubChartTool copy(nullptr);
    copy.Assign(tool);
    TInnerChart* mine = copy.Charts()->Item(0)->Chart();
    ASSERT_EQ(mine->SeriesList().Count(), 2);
    EXPECT_EQ(mine->SeriesList()[1]->DataSource(), mine->SeriesList()[0]);
    EXPECT_EQ(points->Name(), "");
    EXPECT_EQ(average->Name(), "");
}
// An inner chart holding a sub-chart tool of its own, and so on: the outer chart and its inner
// charts count toward the bound of charts read inside one another. A file nested deeper is
// refused whole as an invalid chart, the chart it was read into left as it was.
TEST_F(SubChartToolTest, InnerChartsNestedBeyondTheBoundAreRefusedAsAnInvalidChart) {
    TSubChartTool* holder = tool;
    auto nestDeeper = [&] {
        TInnerChart* inner = holder->Charts()->AddChart()->Chart();
        holder = new TSubChartTool(inner);
        holder->SetName("Nested");
        holder->SetParentChart(inner);
    };
    auto depth = [](TChart& chart) {
        int n = 0;
        for (TChart* c = &chart; c && c->Tools().Count() > 0; ++n) {
            auto* sub = dynamic_cast<TSubChartTool*>(c->Tools()[0]);
            c = sub && sub->Charts()->Count() > 0 ? sub->Charts()->Item(0)->Chart() : nullptr;
        }
        return n;
    };
    for (int i = 1; i < TStoreNesting::MaxDepth; ++i) nestDeeper();
    for (const bool asText : {false, true}) {
        SCOPED_TRACE(asText ? "text" : "binary");
        TComponent owner(nullptr);
        EXPECT_EQ(depth(*ReadBackChart(bench, asText, owner)), TStoreNesting::MaxDepth);
    }

    nestDeeper();
    for (const bool asText : {false, true}) {
        SCOPED_TRACE(asText ? "text" : "binary");
        TMemoryStream stream;
        WriteChartStream(bench.Chart(), stream, true, asText);
        stream.SetPosition(0);
        TChart kept(nullptr);
        kept.Title()->Text()->SetText("Kept");
        try {
            ReadChartStream(kept, stream);
            ADD_FAILURE() << "a file nested beyond the bound was read";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), TxtInvalidChartFile);
        }
        EXPECT_EQ(kept.Title()->Text()->Strings(0), "Kept");
        EXPECT_EQ(kept.Tools().Count(), 0);
    }
}

}  // namespace
