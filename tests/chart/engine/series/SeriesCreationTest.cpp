#include <gtest/gtest.h>

#include <vector>

#include "chart/engine/functions/BasicFunctions.h"
#include "chart/engine/functions/TeeFunction.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/DataSourcesList.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesGroups.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/TeeFont.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/chart/engine/HitsAgainstPixels.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"

namespace {

class TOtherTestSeries : public TChartSeries {
    KV_DECLARE_CLASS(TOtherTestSeries, TChartSeries)
public:
    explicit TOtherTestSeries(TComponent* owner) : TChartSeries(owner) {}
};

class TTestFunction : public TTeeFunction {
    KV_DECLARE_CLASS(TTestFunction, TTeeFunction)
public:
    using TTeeFunction::TTeeFunction;
};

std::string Description = "Test series";
std::string Page = "Test page";

// Every test leaves the registries as it found them.
class SeriesTypesTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestChartClasses(); }
    void TearDown() override {
        UnregisterSeriesClasses({&TTestSeries::StaticClass(), &TTestHorizSeries::StaticClass(),
                                 &TOtherTestSeries::StaticClass()});
        UnregisterFunctionClasses({&TTestFunction::StaticClass()});
        UnregisterToolClasses({&TTestSeriesTool::StaticClass(), &TTestAxisTool::StaticClass()});
    }
    static int EntriesOf(TClass seriesClass, TClass functionClass) {
        int n = 0;
        for (int i = 0; i < SeriesTypeList().Count(); ++i)
            n += SeriesTypeList()[i]->SeriesClassRef == seriesClass &&
                 SeriesTypeList()[i]->FunctionClassRef == functionClass;
        return n;
    }
};

TEST_F(SeriesTypesTest, VariantsDuplicatesAndRemoval) {
    const TClass series = &TTestSeries::StaticClass();
    const TClass function = &TTestFunction::StaticClass();
    RegisterSeriesClass(series, &Description, &Page, 1);
    RegisterSeriesClass(series, &Description, &Page, 1);
    EXPECT_EQ(EntriesOf(series, nullptr), 1);
    AddSeriesTypeEntry(series, nullptr, &Description, &Page, 1, 1);
    AddSeriesTypeEntry(series, nullptr, &Description, &Page, 1, 1);
    EXPECT_EQ(EntriesOf(series, nullptr), 3);
    // A series class registered only with a function has no description of its own.
    AddSeriesTypeEntry(&TTestHorizSeries::StaticClass(), function, &Description, &Page, 1, 0);
    EXPECT_EQ(SeriesTypeList().FindBySeriesClass(&TTestHorizSeries::StaticClass()), nullptr);
    EXPECT_EQ(SeriesTypeDescription(TTestHorizSeries(nullptr)), "TTestHorizSeries");
    EXPECT_EQ(GetClass("TTestFunction"), function);  // known to the stream by name
    RegisterSeriesClass(&TTestHorizSeries::StaticClass(), &Description, &Page, 1);

    // The description is read when asked, so a changed text shows at once.
    TTestSeries sample(nullptr);
    EXPECT_EQ(SeriesTypeDescription(sample), "Test series");
    Description = "Renamed";
    EXPECT_EQ(SeriesTypeDescription(sample), "Renamed");
    Description = "Test series";

    // Removing a function class leaves the plain series entry of the same series class.
    UnregisterFunctionClasses({function});
    EXPECT_EQ(EntriesOf(&TTestHorizSeries::StaticClass(), function), 0);
    EXPECT_EQ(EntriesOf(&TTestHorizSeries::StaticClass(), nullptr), 1);
    // Removing a series class takes its variants, however many follow each other.
    UnregisterSeriesClasses({series});
    EXPECT_EQ(EntriesOf(series, nullptr), 0);
    EXPECT_EQ(SeriesTypeDescription(sample), "TTestSeries");
}

TEST_F(SeriesTypesTest, ToolsAreListedOnceAndAbsentOnesIgnored) {
    const TClass a = &TTestSeriesTool::StaticClass(), b = &TTestAxisTool::StaticClass();
    const int before = ToolTypeList().Count();
    RegisterToolClasses({a, b, a});
    ASSERT_EQ(ToolTypeList().Count(), before + 2);
    EXPECT_EQ(ToolTypeList().GetItem(before), a);
    EXPECT_EQ(ToolTypeList().GetItem(before + 1), b);
    UnregisterToolClasses({a, a});
    EXPECT_EQ(ToolTypeList().Count(), before + 1);
    EXPECT_EQ(ToolTypeList().IndexOf(a), -1);
}

TEST_F(SeriesTypesTest, BasicFunctionsSitOnTheStandardPageInGalleryOrder) {
    LoadCoreTexts();
    BasicFunctionsUnitStartup();
    std::vector<TClass> listed;
    for (int i = 0; i < SeriesTypeList().Count(); ++i) {
        const TTeeSeriesType* e = SeriesTypeList()[i];
        if (!e->FunctionClassRef || e->SeriesClassRef) continue;
        listed.push_back(e->FunctionClassRef);
        EXPECT_EQ(*e->PageText, "Standard");
        EXPECT_EQ(e->SampleSeriesCount, 2);
        EXPECT_EQ(e->VariantIndex, 0);
    }
    std::vector<TClass> expected;
    for (const TStandardFunctionEntry& e : BasicFunctionEntries())
        expected.push_back(e.FunctionClass);
    EXPECT_EQ(listed, expected);
}

class SeriesCreationTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestChartClasses();
        RegisterClasses({&TOtherTestSeries::StaticClass(), &TTestFunction::StaticClass()});
    }
    TComponent Form{nullptr};
    TTestChart* Chart = new TTestChart(&Form);
};

TEST_F(SeriesCreationTest, NamesTakeTheFirstFreeNumberAndTheChartKeepsOwningItsSeries) {
    TComponent empty(nullptr);
    TChartSeries* first = CreateChartSeries(&empty, nullptr, &TTestSeries::StaticClass());
    EXPECT_EQ(first->Name(), "Series1");
    EXPECT_EQ(first->Owner(), &empty);

    (new TTestSeries(&Form))->SetName("Series1");
    (new TTestSeries(&Form))->SetName("Series3");
    TChartSeries* s =
        CreateChartSeries(&Form, Chart, &TTestSeries::StaticClass(), &TTestFunction::StaticClass());
    EXPECT_EQ(s->Name(), "Series2");
    EXPECT_EQ(s->ParentChart(), Chart);
    ASSERT_NE(s->Function(), nullptr);
    EXPECT_EQ(s->Function()->Name(), "TeeFunction1");
    EXPECT_EQ(s->Function()->Owner(), &Form);

    // Once the chart owns one of its series it owns the new ones, whatever owner is asked for.
    TChartSeries* owned = CreateChartSeries(nullptr, Chart, &TTestSeries::StaticClass());
    EXPECT_EQ(owned->Owner(), Chart);
    TChartSeries* next = CreateChartSeries(&Form, Chart, &TTestSeries::StaticClass());
    EXPECT_EQ(next->Owner(), Chart);
    EXPECT_EQ(next->Name(), "Series2");  // the chart's own names
}

TEST_F(SeriesCreationTest, CloneCopiesClassSettingsPointsAndFunctionClass) {
    TChartSeries* s = CreateChartSeries(&Form, Chart, &TTestSeries::StaticClass());
    s->SetSeriesColor(clRed);
    s->AddXYPoint(1, 10);
    s->AddXYPoint(2, 20);
    TChartSeries* copy = CloneSeries(s);
    EXPECT_EQ(&copy->ClassType(), &TTestSeries::StaticClass());
    EXPECT_EQ(copy->ParentChart(), Chart);
    EXPECT_EQ(copy->Name(), "Series2");
    EXPECT_EQ(copy->SeriesColor(), clRed);
    ASSERT_EQ(copy->Count(), 2);
    EXPECT_EQ(copy->YValues()[1], 20);

    auto* tool = new TTestSeriesTool(&Form);
    tool->SetSeries(s);
    TTeeCustomTool* toolCopy = CloneChartTool(tool, &Form);
    EXPECT_EQ(&toolCopy->ClassType(), &TTestSeriesTool::StaticClass());
    EXPECT_EQ(toolCopy->Name(), "ChartTool1");
    EXPECT_EQ(static_cast<TTestSeriesTool*>(toolCopy)->Series(), s);
}

// An order chosen for the positions moves no point until the points are sorted: a clone holds
// them as the original does, so the legend listing the values lists them in the same order and
// the picture is the same.
TEST(SeriesClone, KeepsThePointsInTheOriginalsOrder) {
    TComponent form(nullptr);
    TChart& chart = *NewHitsChart(form, 220, 160, false);
    chart.Legend()->SetVisible(true);
    chart.Legend()->SetLegendStyle(lsValues);
    auto* original = new TLineSeries(&form);
    chart.AddSeries(original);
    original->AddXYPoint(1, 10, "first");
    original->AddXYPoint(2, 30, "second");
    original->AddXYPoint(3, 20, "third");
    original->XValues().SetOrder(loDescending);
    TChartSeries* copy = CloneSeries(original);
    copy->SetActive(false);
    const std::string drawn = ChartPixelsOf(chart, 220, 160);
    copy->SetActive(true);
    original->SetActive(false);
    chart.ExchangeSeries(0, 1);
    EXPECT_TRUE(ChartPixelsOf(chart, 220, 160) == drawn);
}

TEST_F(SeriesCreationTest, ChangingToTheSameClassKeepsTheSeries) {
    TChartSeries* s = CreateChartSeries(&Form, Chart, &TTestSeries::StaticClass());
    TChartSeries* before = s;
    EXPECT_EQ(ChangeSeriesClass(s, &TTestSeries::StaticClass()), before);
    EXPECT_EQ(s, before);
    EXPECT_EQ(Chart->SeriesCount(), 1);
}

// The replaced series keeps its place, name, points, handlers (but the mouse enter and leave
// ones), tools and dependents; the old object is gone (checked under the address sanitizer).
TEST_F(SeriesCreationTest, ChangingTheClassMovesEverythingOntoTheNewSeries) {
    TChartSeries* a = CreateChartSeries(&Form, Chart, &TTestSeries::StaticClass());
    TChartSeries* s = CreateChartSeries(&Form, Chart, &TTestSeries::StaticClass());
    TChartSeries* c = CreateChartSeries(&Form, Chart, &TTestSeries::StaticClass());
    s->AddXYPoint(1, 5);
    s->AddXYPoint(2, 7);
    s->SetSeriesColor(clRed);
    int clicks = 0, enters = 0;
    s->OnClick = [&](TChartSeries&, int, TMouseButton, TShiftState, int, int) { ++clicks; };
    s->OnMouseEnter = [&](TObject*) { ++enters; };
    // Two dependents: one fed by s alone, one by a and then s.
    TChartSeries* d1 = CreateChartSeries(&Form, Chart, &TTestSeries::StaticClass());
    d1->SetDataSource(s);
    TChartSeries* d2 = CreateChartSeries(&Form, Chart, &TTestSeries::StaticClass());
    d2->SetDataSource(a);
    d2->DataSources().AddSource(s);
    auto* tool = new TTestSeriesTool(&Form);
    tool->SetParentChart(Chart);
    tool->SetSeries(s);

    ChangeSeriesClass(s, &TOtherTestSeries::StaticClass());
    ASSERT_EQ(&s->ClassType(), &TOtherTestSeries::StaticClass());
    EXPECT_EQ(Chart->SeriesCount(), 5);
    EXPECT_EQ(Chart->GetSeries(0), a);
    EXPECT_EQ(Chart->GetSeries(1), s);
    EXPECT_EQ(Chart->GetSeries(2), c);
    EXPECT_EQ(s->Name(), "Series2");
    EXPECT_EQ(s->SeriesColor(), clRed);
    ASSERT_EQ(s->Count(), 2);
    EXPECT_EQ(s->YValues()[1], 7);
    ASSERT_TRUE(s->OnClick);
    EXPECT_FALSE(s->OnMouseEnter);
    EXPECT_EQ(tool->Series(), s);

    ASSERT_EQ(d1->DataSources().Count(), 1);
    EXPECT_EQ(d1->DataSource(), s);
    EXPECT_EQ(d1->Count(), 2);  // still following
    ASSERT_EQ(d2->DataSources().Count(), 2);
    EXPECT_EQ(d2->DataSources()[0], a);
    EXPECT_EQ(d2->DataSources()[1], s);
    EXPECT_EQ(s->DependentSeries().Count(), 2);
    s->AddXYPoint(3, 9);
    EXPECT_EQ(d1->Count(), 3);
    EXPECT_EQ(clicks + enters, 0);
}

TEST_F(SeriesCreationTest, TheFunctionMovesOnceAndIsFreedOnce) {
    TChartSeries* source = CreateChartSeries(&Form, Chart, &TTestSeries::StaticClass());
    source->AddXYPoint(1, 4);
    TChartSeries* s = CreateChartSeries(&Form, Chart, &TTestSeries::StaticClass(),
                                        &TAverageTeeFunction::StaticClass());
    s->SetDataSource(source);
    TTeeFunction* function = s->Function();
    ChangeSeriesClass(s, &TOtherTestSeries::StaticClass());
    EXPECT_EQ(s->Function(), function);
    EXPECT_EQ(function->ParentSeries(), s);
    EXPECT_EQ(s->DataSource(), source);
    ASSERT_EQ(s->Count(), 1);
    EXPECT_EQ(s->YValues()[0], 4);
    // Freeing the chart and the form frees the function once (the sanitizer checks).
}

// A series whose type is changed leaves its series group: the group's check box in the legend
// no longer hides it.
TEST(SeriesClassChange, TheNewSeriesStaysInTheGroupsOfTheOld) {
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    RegisterTestChartClasses();
    TComponent form(nullptr);
    auto* chart = new TChart(&form);
    chart->SetBounds(0, 0, 300, 200);
    chart->SetView3D(false);
    chart->Legend()->SetLegendStyle(lsSeriesGroups);
    chart->Legend()->SetCheckBoxes(true);
    TChartSeries* grouped = new TLineSeries(&form);
    chart->AddSeries(grouped);
    grouped->SetSeriesColor(clRed);
    for (int k = 0; k < 5; ++k) grouped->AddXYPoint(k, k);
    chart->SeriesList().AddGroup("Measured")->Add(grouped);
    ChangeSeriesClass(grouped, &TPointSeries::StaticClass());
    auto redShows = [&] {
        TBitmap bitmap(300, 200);
        chart->Draw(bitmap.Canvas(), TRect{0, 0, 300, 200});
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
                if (bitmap.Canvas()->Pixel(x, y) == clRed) return true;
        return false;
    };
    ASSERT_TRUE(redShows());
    EXPECT_TRUE(chart->Legend()->ClickItem(0));  // the group's check box: off
    EXPECT_FALSE(redShows());
}

// A copy draws the same picture: a mark the user dragged (a custom mark position, saved with the
// points) stays where it was put in a clone of its series, as it does in the original. The
// gallery's "Change" copies through the same Assign.
TEST(SeriesClone, AMarkDraggedByTheUserStaysWhereItWasPutInTheCopy) {
    RegisterTestChartClasses();
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    const TColor boxColour = TColor(0x55AA33);
    TComponent form{nullptr};
    const TBareRecordedChart bare = NewBareRecordedChart(form, 500, 400);
    TChart* chart = bare.Chart;
    TRecordingCanvas3D& recorded = *bare.Recorded;
    chart->SetView3D(false);
    auto* line = new TLineSeries(&form);
    chart->AddSeries(line);
    for (int i = 0; i < 3; ++i) line->AddXYPoint(i, 10 + 5 * i);
    line->Marks()->SetVisible(true);
    line->Marks()->SetColor(boxColour);
    TBitmap target(500, 400);
    target.SetPixelFormat(pf24bit);
    // The mark boxes as drawn, of the only series shown.
    auto boxes = [&] {
        recorded.ClearCalls();
        chart->Draw(target.Canvas(), TRect{0, 0, 500, 400});
        std::vector<std::vector<int>> drawn;
        for (const TCanvas3DCall& c : recorded.Calls())
            if (c.Op == "Rectangle" && c.BrushColor == boxColour) drawn.push_back(c.Args);
        return drawn;
    };
    boxes();
    // Dragged 40 pixels right and 30 up, as the mark-dragging tool leaves it.
    TSeriesMarkPosition dragged = *line->Marks()->Positions().Position(1);
    dragged.LeftTop = TPoint{dragged.LeftTop.X + 40, dragged.LeftTop.Y - 30};
    dragged.ArrowTo = TPoint{dragged.ArrowTo.X + 40, dragged.ArrowTo.Y - 30};
    line->Marks()->Positions().SetPosition(1, dragged);
    const std::vector<std::vector<int>> original = boxes();
    ASSERT_EQ(original.size(), 3u);
    TChartSeries* copy = CloneSeries(line);
    line->SetActive(false);
    EXPECT_EQ(boxes(), original);
    copy->SetActive(false);
}

// A legend listing the values of one chosen series goes on listing them after that series'
// type is changed: to the user it is the same series, with its name and points (the legend let
// go of the old series when it was freed and listed the other series' values).
TEST(SeriesClassChange, ALegendBoundToTheSeriesStillListsItsValues) {
    RegisterTestChartClasses();
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    const TColor legendText = TColor(0x336699);
    TComponent form{nullptr};
    const TBareRecordedChart bare = NewBareRecordedChart(form, 400, 300);
    TChart* chart = bare.Chart;
    chart->SetView3D(false);
    auto* other = new TLineSeries(&form);
    chart->AddSeries(other);
    auto* bound = new TLineSeries(&form);
    chart->AddSeries(bound);
    for (int i = 0; i < 3; ++i) {
        other->AddXYPoint(i, 100 + i);
        bound->AddXYPoint(i, 7 + i);
    }
    TChartLegend& legend = *chart->Legend();
    legend.SetVisible(true);
    legend.SetLegendStyle(lsValues);
    legend.SetSeries(bound);
    legend.Font()->SetColor(legendText);
    auto listed = [&] {
        bare.Recorded->ClearCalls();
        std::vector<std::string> texts;
        for (const TRecordedText& t : DrawnTextsIn(bare, legendText)) texts.push_back(t.Text);
        return texts;
    };
    const std::vector<std::string> before = listed();
    ASSERT_EQ(before, (std::vector<std::string>{"7", "8", "9"}));
    TChartSeries* changed = bound;
    ChangeSeriesClass(changed, &TPointSeries::StaticClass());
    EXPECT_EQ(listed(), before);
}

}  // namespace
