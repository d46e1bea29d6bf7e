// Freeing a series, an axis, a tool or the chart, in every order, leaves no reference to what
// was freed; and a chart written to the component stream reads back the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "ChartStubs.h"
#include "chart/engine/axes/AxisGridPen.h"
#include "chart/engine/series/SeriesGroups.h"
#include "chart/foundation/TeeFont.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/Streams.h"

namespace {

// Each value indexes TScene::Alive and is printed as a number in the trace. So "order 4 0" means
// the chart was freed, then the series, whose turn Free skips.
enum TPart { pSeries, pAxis, pSeriesTool, pAxisTool, pChart };

// A chart in a form with a series bound to a custom axis and in a group, a second series, a
// series tool on the first and an axis tool on the custom axis.
struct TScene {
    TComponent Form{nullptr};
    TTestChart* Chart;
    TTestSeries* Series;
    TTestSeries* Other;
    TChartAxis* Axis;
    TTestSeriesTool* SeriesTool;
    TTestAxisTool* AxisTool;
    // One flag per TPart, cleared when the part is freed or goes with the chart; Free and Check
    // judge what still exists from these flags alone.
    std::array<bool, 5> Alive{true, true, true, true, true};

    TScene() {
        Chart = new TTestChart(&Form);
        // The axis is given the chart's custom-axes list, which is why Check expects seven axes
        // and one custom axis while it lives, and six and none after.
        Axis = new TChartAxis(Chart, Chart->CustomAxes());
        Series = new TTestSeries(&Form);
        Series->SetName("S1");
        Chart->AddSeries(Series);
        Series->SetCustomVertAxis(Axis);
        Other = new TTestSeries(&Form);
        Chart->AddSeries(Other);
        // G is the only group, so Check reads it as group 0; Other stays out of it, and the group
        // is expected to empty when Series is freed.
        Chart->SeriesList().AddGroup("G")->Add(Series);
        SeriesTool = new TTestSeriesTool(&Form);
        Chart->Tools().AddTool(SeriesTool);
        SeriesTool->SetSeries(Series);
        AxisTool = new TTestAxisTool(&Form);
        // AxisTool is never passed to AddTool, yet Check counts it among the chart's tools and
        // expects the chart as its parent.
        AxisTool->SetAxis(Axis);
    }

    void Free(TPart part) {
        // A part already gone, by its own turn or with the chart, is skipped, so any of the 120
        // orders can call Free on all five parts in turn.
        if (!Alive[part]) return;
        switch (part) {
            case pSeries:
                delete Series;
                break;
            case pAxis:
                delete Axis;
                break;
            case pSeriesTool:
                delete SeriesTool;
                break;
            case pAxisTool:
                delete AxisTool;
                break;
            case pChart:
                delete Chart;
                // The chart frees its series, axes and tools with it.
                Alive[pSeries] = Alive[pAxis] = Alive[pSeriesTool] = Alive[pAxisTool] = false;
                break;
        }
        // For the chart this joins the four flags cleared above, so all five are false once the
        // chart has been freed.
        Alive[part] = false;
    }

    // Every reference held by a living part points at a living part.
    void Check(const std::string& trace) const {
        SCOPED_TRACE(trace);
        if (Alive[pChart]) {
            // Other is never freed, so it is the one series left after Series is gone.
            EXPECT_EQ(Chart->SeriesCount(), Alive[pSeries] ? 2 : 1);
            EXPECT_EQ(Chart->Axes().Count(), Alive[pAxis] ? 7 : 6);
            EXPECT_EQ(Chart->CustomAxes()->Count(), Alive[pAxis] ? 1 : 0);
            EXPECT_EQ(Chart->Tools().Count(), int(Alive[pSeriesTool]) + int(Alive[pAxisTool]));
            EXPECT_EQ(Chart->SeriesGroups()->GetGroup(0)->Series().Count(), Alive[pSeries] ? 1 : 0);
            EXPECT_EQ(Other->ParentChart(), Chart);
        }
        if (Alive[pSeries]) {
            EXPECT_EQ(Series->ParentChart(), Alive[pChart] ? Chart : nullptr);
            // Freeing the axis must reset the series' custom vertical axis to null rather than
            // leave it pointing at freed memory.
            EXPECT_EQ(Series->CustomVertAxis(), Alive[pAxis] ? Axis : nullptr);
        }
        if (Alive[pSeriesTool]) {
            EXPECT_EQ(SeriesTool->Series(), Alive[pSeries] ? Series : nullptr);
        }
        if (Alive[pAxisTool]) {
            EXPECT_EQ(AxisTool->Axis(), Alive[pAxis] ? Axis : nullptr);
            EXPECT_EQ(AxisTool->ParentChart(), Chart);  // a tool lives no longer than its chart
        }
    }
};

TEST(ChartLifetimeTest, FreeingInAnyOrderLeavesNoDanglingReference) {
    RegisterTestChartClasses();
    // Starts in ascending order, as std::next_permutation needs to reach every arrangement: the
    // loop runs 5! = 120 times before it returns false.
    std::array<TPart, 5> order{pSeries, pAxis, pSeriesTool, pAxisTool, pChart};
    int orders = 0;
    do {
        // A fresh scene for each order, so no order sees what an earlier one freed.
        TScene scene;
        std::string trace = "order";
        for (TPart part : order) {
            scene.Free(part);
            trace += " " + std::to_string(int(part));
            // Checked after every single free, not only at the end, so a reference left dangling
            // between two steps is caught.
            scene.Check(trace);
        }
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 120);
}

// Makes no expectations: the test passes if destroying the form at the end of each pass completes.
TEST(ChartLifetimeTest, TheFormFreesChartSeriesAndToolsInEitherOrder) {
    RegisterTestChartClasses();
    for (bool chartFirst : {true, false}) {
        TComponent form(nullptr);
        TTestChart* chart = nullptr;
        if (chartFirst) chart = new TTestChart(&form);
        auto* s = new TTestSeries(&form);
        auto* tool = new TTestSeriesTool(&form);
        if (!chartFirst) chart = new TTestChart(&form);
        chart->AddSeries(s);
        chart->Tools().AddTool(tool);
        tool->SetSeries(s);
        // The form frees its components last first: either the chart goes before the series and
        // tool (and frees them) or after them (and finds them gone).
    }
}

// Copies all Size bytes from the start of the stream's memory, whatever its current position.
std::string Bytes(TMemoryStream& stream) {
    return std::string(stream.Memory(), size_t(stream.Size()));
}

TEST(ChartStreamTest, AChartWithSeriesCustomAxisAndToolsReadsBackEqual) {
    RegisterTestChartClasses();
    TMemoryStream first;
    {
        TTestChart chart(nullptr);
        chart.SetName("Plot");
        chart.SetChart3DPercent(30);
        chart.SetClipPoints(false);
        auto* axis = new TChartAxis(&chart, chart.CustomAxes());
        axis->SetHorizontal(false);
        axis->SetOtherSide(true);
        axis->SetLimits(-5, 5);
        axis->Grid()->SetDrawEvery(3);
        chart.TopAxis()->Grid()->SetZPosition(0);
        chart.LeftAxis()->SetInverted(true);
        chart.LeftAxis()->SetLabels(false);
        chart.BottomAxis()->LabelsFont()->SetSize(15);
        chart.BottomAxis()->SetGridCentered(true);
        chart.RightAxis()->Title()->SetAngle(0);
        chart.Pages()->SetMaxPointsPerPage(4);

        auto* a = new TTestSeries(&chart);
        a->SetName("Flux");
        chart.AddSeries(a);
        a->SetTitle("Flux density");
        a->SetCustomVertAxis(axis);
        a->SetIdentifier("flux-1");
        a->SetSeriesStyleFlags(5);
        a->SetSeriesColor(clFuchsia);
        a->SetPercentFormat("0 %");
        auto* b = new TTestHorizSeries(&chart);
        b->SetName("Power");
        chart.AddSeries(b);
        b->SetHorizAxis(aTopAxis);
        b->SetActive(false);
        b->SetDepth(7);

        auto* seriesTool = new TTestSeriesTool(&chart);
        seriesTool->SetName("Marker");
        chart.Tools().AddTool(seriesTool);
        seriesTool->SetSeries(b);
        auto* axisTool = new TTestAxisTool(&chart);
        axisTool->SetName("Scroller");
        axisTool->SetAxis(axis);
        axisTool->SetActive(false);
        // Written inside the block, so the original chart is destroyed before the copy is read and
        // nothing in the copy can point into it.
        WriteComponentToStream(first, &chart);
    }

    TTestChart copy(nullptr);
    // Rewound first, since writing left the position at the end of the data.
    first.SetPosition(0);
    ReadComponentFromStream(first, &copy);

    EXPECT_EQ(copy.Name(), "Plot");
    EXPECT_EQ(copy.Chart3DPercent(), 30);
    EXPECT_FALSE(copy.ClipPoints());
    ASSERT_EQ(copy.CustomAxes()->Count(), 1);
    // The copy's own axis: the series and tool checks below compare against this pointer, so their
    // references must have been rebuilt inside the copy.
    TChartAxis* axis = copy.CustomAxes()->GetAxis(0);
    EXPECT_EQ(copy.Axes().Count(), 7);
    EXPECT_TRUE(axis->OtherSide());
    EXPECT_EQ(axis->Minimum(), -5);
    EXPECT_EQ(axis->Maximum(), 5);
    // Setting both limits turned automatic scaling off, and that must come back too.
    EXPECT_FALSE(axis->Automatic());
    EXPECT_EQ(axis->Grid()->DrawEvery(), 3);
    EXPECT_EQ(copy.TopAxis()->Grid()->ZPosition(), 0);
    EXPECT_TRUE(copy.LeftAxis()->Inverted());
    EXPECT_FALSE(copy.LeftAxis()->Labels());
    EXPECT_TRUE(copy.RightAxis()->Labels());
    EXPECT_EQ(copy.BottomAxis()->LabelsFont()->Size(), 15);
    EXPECT_TRUE(copy.BottomAxis()->GridCentered());
    // Title angles are stored against each axis' own default.
    EXPECT_EQ(copy.LeftAxis()->Title()->Angle(), 90);
    EXPECT_EQ(copy.RightAxis()->Title()->Angle(), 0);
    EXPECT_EQ(copy.MaxPointsPerPage(), 4);

    ASSERT_EQ(copy.SeriesCount(), 2);
    auto* a = copy.GetSeries(0);
    EXPECT_EQ(a->ClassName(), "TTestSeries");
    EXPECT_EQ(a->Title(), "Flux density");
    EXPECT_EQ(a->CustomVertAxis(), axis);
    EXPECT_EQ(a->ResolvedVertAxis(), axis);
    EXPECT_EQ(a->Identifier(), "flux-1");
    EXPECT_EQ(a->SeriesStyleFlags(), 5);
    EXPECT_EQ(a->Color(), clFuchsia);
    EXPECT_EQ(a->PercentFormat(), "0 %");
    auto* b = copy.GetSeries(1);
    EXPECT_EQ(b->ClassName(), "TTestHorizSeries");
    // aTopAxis, set on the original, resolves to the copy's top axis.
    EXPECT_EQ(b->ResolvedHorizAxis(), copy.TopAxis());
    EXPECT_FALSE(b->Active());
    EXPECT_EQ(b->Depth(), 7);

    ASSERT_EQ(copy.Tools().Count(), 2);
    // The series tool was added through AddTool and the axis tool was not, yet they come back in
    // that order as the first and second tool.
    auto* seriesTool = dynamic_cast<TTestSeriesTool*>(copy.Tools()[0]);
    ASSERT_NE(seriesTool, nullptr);
    EXPECT_EQ(seriesTool->Series(), b);
    auto* axisTool = dynamic_cast<TTestAxisTool*>(copy.Tools()[1]);
    ASSERT_NE(axisTool, nullptr);
    EXPECT_EQ(axisTool->Axis(), axis);
    EXPECT_FALSE(axisTool->Active());

    // Written again, the copy gives the same bytes.
    TMemoryStream second;
    WriteComponentToStream(second, &copy);
    // Equal bytes show that the read lost, added or reordered nothing that the writer stores.
    EXPECT_EQ(Bytes(first), Bytes(second));
}

// A chart as older streams held it: its paging as properties of its own.
class TOldStyleChart : public TTestChart {
public:
    using TTestChart::TTestChart;

protected:
    // Adds the two old properties with fixed values 10 and false; the reader is null because this
    // class is only written, and the copy is read as a plain TTestChart.
    void DefineProperties(TFiler& filer) override {
        TTestChart::DefineProperties(filer);
        filer.DefineProperty(
            "MaxPointsPerPage", nullptr, [](TWriter& w) { w.WriteInteger(10); }, true);
        filer.DefineProperty(
            "ScaleLastPage", nullptr, [](TWriter& w) { w.WriteBoolean(false); }, true);
    }
};

TEST(ChartStreamTest, OlderPagingPropertiesAreReadIntoThePages) {
    RegisterTestChartClasses();
    TMemoryStream old;
    {
        TOldStyleChart chart(nullptr);
        WriteComponentToStream(old, &chart);
    }
    TTestChart copy(nullptr);
    old.SetPosition(0);
    ReadComponentFromStream(old, &copy);
    EXPECT_EQ(copy.MaxPointsPerPage(), 10);
    EXPECT_FALSE(copy.Pages()->ScaleLastPage());
    // Written again they go under Pages, never under their old names.
    TMemoryStream again;
    WriteComponentToStream(again, &copy);
    const std::string bytes = Bytes(again);
    // Searched in the raw bytes: the qualified name must be there, and the old top-level entry,
    // sought on the next line, must not.
    EXPECT_NE(bytes.find("Pages.MaxPointsPerPage"), std::string::npos);
    EXPECT_EQ(bytes.find("\x10MaxPointsPerPage"), std::string::npos);
}

}  // namespace
