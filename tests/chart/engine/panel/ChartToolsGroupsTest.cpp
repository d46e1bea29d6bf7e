/*
 * Exercises the chart engine's tools, series lists, axes, series groups, axis items, the error box
 * and unit start-up, each through its public calls on a fresh chart. The fixture registers the
 * test classes before each test and builds a TTestChart whose owner is a form living on the
 * fixture. AddSeries puts a new test series on that chart. Most tests change a setting or send an
 * event, then read the effect back from the chart, its lists or the recorded calls of stub tools.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/axes/AxisGridPen.h"
#include "chart/engine/axes/AxisItems.h"
#include "chart/engine/panel/ErrorBox.h"
#include "chart/engine/series/SeriesGroups.h"
#include "chart/engine/series/SeriesMarksSymbol.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/classes/PropInfo.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Dialogs.h"
#include "tests/chart/engine/ChartStubs.h"

namespace {

class ChartToolsGroupsTest : public ::testing::Test {
protected:
    // Registration happens before every test, after the members below have already built Form and
    // Chart.
    void SetUp() override { RegisterTestChartClasses(); }
    TComponent Form{nullptr};
    // Chart is created with Form as its owner, and no test deletes it directly.
    TTestChart* Chart = new TTestChart(&Form);
    // The cast relies on Chart->AddSeries returning the very series it was handed.
    TTestSeries* AddSeries() {
        return static_cast<TTestSeries*>(Chart->AddSeries(new TTestSeries(&Form)));
    }
};

TEST_F(ChartToolsGroupsTest, ToolsMoveBetweenChartsAndHearOnlyWhileActive) {
    auto* tool = static_cast<TTestSeriesTool*>(
        Chart->Tools().AddToolOfClass(&TTestSeriesTool::StaticClass()));
    EXPECT_EQ(tool->Owner(), Chart);
    EXPECT_EQ(tool->ParentChart(), Chart);
    auto* second = new TTestSeriesTool(&Form);
    Chart->Tools().AddTool(second);
    Chart->ToolsChartEvent(cteBeforeDrawAxes);
    second->SetActive(false);
    Chart->ToolsChartEvent(cteAfterDraw);
    // The first tool heard both events. The second heard only the event sent before
    // SetActive(false), so inactive tools receive no chart events.
    EXPECT_EQ(tool->Kinds, (std::vector<int>{3, 0}));
    EXPECT_EQ(second->Kinds, (std::vector<int>{3}));

    TTestChart other(nullptr);
    tool->SetParentChart(&other);
    // Moving the tool to another chart takes it out of Chart's list, so the count drops from 2 to
    // 1.
    EXPECT_EQ(Chart->Tools().Count(), 1);
    EXPECT_EQ(other.Tools().GetTool(0), tool);
    // A null parent takes the tool out of other's list as well, leaving it attached to no chart
    // before it is deleted.
    tool->SetParentChart(nullptr);
    EXPECT_EQ(other.Tools().Count(), 0);
    // An axis tool that moves lets go of the first chart's axis.
    auto* axisTool = new TTestAxisTool(&Form);
    axisTool->SetAxis(Chart->LeftAxis());
    EXPECT_EQ(axisTool->ParentChart(), Chart);
    axisTool->SetParentChart(&other);
    EXPECT_EQ(axisTool->Axis(), nullptr);
    delete axisTool;
    delete tool;
    // The editor name depends on the tool's class: series tools and axis tools get different
    // editors, and a series, which is not a tool, gets an empty name.
    EXPECT_EQ(TCustomChartElement::EditorClassNameOf(&TTestSeriesTool::StaticClass()),
              "TSeriesToolEditor");
    EXPECT_EQ(TCustomChartElement::EditorClassNameOf(&TTestAxisTool::StaticClass()),
              "TAxisToolEditor");
    EXPECT_EQ(TCustomChartElement::EditorClassNameOf(&TTestSeries::StaticClass()), "");
}

// A tool that frees another tool, or itself, while the chart passes it an event: the freed one
// hears nothing more, the rest hear the event as before (run under the memory checker too).
TEST_F(ChartToolsGroupsTest, AToolFreedDuringAnEventIsNotCalledAfterwards) {
    struct TFreeingTool : TTestSeriesTool {
        using TTestSeriesTool::TTestSeriesTool;
        std::function<void()> OnEvent;
        void ChartDrawEvent(TChartToolEvent kind) override {
            TTestSeriesTool::ChartDrawEvent(kind);
            // std::exchange moves the callback into a temporary and clears OnEvent before the
            // call. If the callback deletes this tool, the function that is running has not been
            // destroyed, and it can never fire a second time.
            if (OnEvent) std::exchange(OnEvent, nullptr)();
        }
    };
    auto* first = new TFreeingTool(&Form);
    auto* second = new TFreeingTool(&Form);
    auto* last = new TTestSeriesTool(&Form);
    // The tools are of different types, so a bare braced list could not deduce one element type;
    // the explicit initializer_list fixes it to the base pointer.
    for (TTeeCustomTool* t : std::initializer_list<TTeeCustomTool*>{first, second, last})
        Chart->Tools().AddTool(t);
    first->OnEvent = [&] { delete second; };
    Chart->ToolsChartEvent(cteAfterDraw);
    // Deleting second during first's event takes it out of the list (3 tools become 2), and last
    // still hears cteAfterDraw.
    EXPECT_EQ(Chart->Tools().Count(), 2);
    EXPECT_EQ(last->Kinds, (std::vector<int>{0}));
    // A tool freeing itself.
    first->OnEvent = [&] { delete first; };
    Chart->ToolsChartEvent(cteBeforeDraw);
    EXPECT_EQ(Chart->Tools().Count(), 1);
    // Once first has freed itself, only last remains. It now holds two events: cteAfterDraw from
    // the first dispatch and cteBeforeDraw from this one.
    EXPECT_EQ(last->Kinds, (std::vector<int>{0, 2}));
}

// The same while a series is painted: a tool of the series that frees another one (or itself)
// in the series' draw event leaves the freed one unheard, and the rest hear both events.
TEST_F(ChartToolsGroupsTest, AToolFreedDuringAnEventOfItsSeriesIsNotCalledAfterwards) {
    struct TFreeingTool : TTestSeriesTool {
        using TTestSeriesTool::TTestSeriesTool;
        std::function<void()> OnEvent;
        std::vector<int> SeriesKinds;
        void SeriesDrawEvent(TChartSeriesToolEvent kind) override {
            SeriesKinds.push_back(int(kind));
            if (OnEvent) std::exchange(OnEvent, nullptr)();
        }
    };
    TTestSeries* series = AddSeries();
    series->AddXYPoint(0, 1);
    series->AddXYPoint(1, 2);
    auto* first = new TFreeingTool(&Form);
    auto* second = new TFreeingTool(&Form);
    auto* last = new TFreeingTool(&Form);
    // All three pointers share one type here, so the braced list deduces without help.
    for (TFreeingTool* t : {first, second, last}) {
        Chart->Tools().AddTool(t);
        t->SetSeries(series);
    }
    Chart->SetBounds(0, 0, 200, 150);
    // Each paint draws into a fresh 200 x 150 bitmap, matching the chart bounds set above.
    auto paint = [&] {
        TBitmap target(200, 150);
        Chart->Draw(target.Canvas(), TRect{0, 0, 200, 150});
    };
    first->OnEvent = [&] { delete second; };
    paint();
    EXPECT_EQ(Chart->Tools().Count(), 2);
    // last hears the series events on both sides of the value drawing, although second was freed
    // between them.
    EXPECT_EQ(last->SeriesKinds, (std::vector<int>{csteBeforeDrawValues, csteAfterDrawValues}));
    first->OnEvent = [&] { delete first; };
    paint();
    EXPECT_EQ(Chart->Tools().Count(), 1);
    // Four events in all: the two from the first paint and the two from the second, although first
    // freed itself during the second.
    EXPECT_EQ(last->SeriesKinds.size(), 4u);
}

TEST_F(ChartToolsGroupsTest, MouseLeavingAndStoredChildren) {
    auto* tool = new TTestSeriesTool(&Form);
    Chart->Tools().AddTool(tool);
    Chart->LeaveMouse();
    EXPECT_EQ(tool->Kinds, std::vector<int>{cteMouseLeave});
    // Series, then tools, are the chart's stored children; internal ones are not.
    auto* internal = new TTestSeriesTool(&Form);
    internal->InternalElement = true;
    Chart->Tools().AddTool(internal);
    auto* s = AddSeries();
    auto* hidden = AddSeries();
    hidden->InternalElement = true;
    std::vector<TComponent*> children;
    // The callback receives each stored child. Internal elements are left out, and series come
    // before tools regardless of the order they were added.
    Chart->GetChildren([&](TComponent* c) { children.push_back(c); }, &Form);
    EXPECT_EQ(children, (std::vector<TComponent*>{s, tool}));
}

TEST_F(ChartToolsGroupsTest, SeriesToolAxesAndItsSeriesFreed) {
    auto* tool = new TTestSeriesTool(&Form);
    Chart->Tools().AddTool(tool);
    // Without a series: the top axis only when the active series use it and not the bottom.
    EXPECT_EQ(tool->GetHorizAxis(), Chart->BottomAxis());
    auto* s = AddSeries();
    s->SetHorizAxis(aTopAxis);
    s->SetVertAxis(aRightAxis);
    EXPECT_EQ(tool->GetHorizAxis(), Chart->TopAxis());
    EXPECT_EQ(tool->GetVertAxis(), Chart->RightAxis());
    auto* t = AddSeries();  // on the bottom axis
    // Once any active series uses the bottom axis, the bottom axis wins over the top one.
    EXPECT_EQ(tool->GetHorizAxis(), Chart->BottomAxis());
    t->SetActive(false);
    // A deactivated series no longer counts, so only the top-axis series is left to decide.
    EXPECT_EQ(tool->GetHorizAxis(), Chart->TopAxis());
    tool->SetSeries(t);
    // A tool's own series decides its axis, whatever the other series use.
    EXPECT_EQ(tool->GetHorizAxis(), Chart->BottomAxis());
    // Deleting the tool's series clears the tool's link to it.
    delete t;
    EXPECT_EQ(tool->Series(), nullptr);
}

TEST_F(ChartToolsGroupsTest, ChartListsAnswerForTheirChart) {
    // AllActive is true for an empty list.
    EXPECT_TRUE(Chart->SeriesList().AllActive());  // empty
    auto* a = AddSeries();
    auto* b = AddSeries();
    EXPECT_EQ(Chart->SeriesList().LastSeries(), b);
    Chart->SeriesList().SetAllActive(false);
    EXPECT_FALSE(a->Active() || b->Active());
    a->AddY(1);
    Chart->SeriesList().ClearValues();
    EXPECT_EQ(a->Count(), 0);
    TChartAxes& axes = Chart->Axes();
    EXPECT_EQ(axes.Depth(), Chart->DepthAxis());
    EXPECT_EQ(axes.Right(), Chart->RightAxis());
    axes.SetBehind(false);
    EXPECT_FALSE(Chart->AxisBehind());
    // Fast pixel mode: the clamped mapping gives way to the plain one.
    Chart->SetChartRect(TRect{0, 0, 100, 100});
    Chart->BottomAxis()->SetLimits(0, 1);
    Chart->BottomAxis()->ComputeRange();
    Chart->BottomAxis()->PositionInChart();
    // The limits 0..1 cover a 100-pixel rectangle, so 1e9 lies far past the axis end and is
    // clamped to AxisPixelLimit.
    EXPECT_EQ(Chart->BottomAxis()->PixelOfValue(1e9), AxisPixelLimit);
    axes.SetFastPixelMode(true);
    // In fast mode there is no clamping: 1e6 is a million range-widths past the end and maps
    // beyond AxisPixelLimit.
    EXPECT_GT(Chart->BottomAxis()->PixelOfValue(1e6), AxisPixelLimit);
}

TEST_F(ChartToolsGroupsTest, GroupsAreNamedInTurnAndSwitchTheirSeries) {
    TSeriesGroups& groups = *Chart->SeriesGroups();
    auto* g1 = static_cast<TSeriesGroup*>(groups.Add());
    auto* g2 = static_cast<TSeriesGroup*>(groups.Add());
    // Groups are named from their position when added: Group1 first, then Group2.
    EXPECT_EQ(g1->Name(), "Group1");
    EXPECT_EQ(g2->Name(), "Group2");
    EXPECT_EQ(g1->Active(), gaYes);  // empty
    TTestSeries* s[3] = {AddSeries(), AddSeries(), AddSeries()};
    for (auto* x : s) g1->Add(x);
    s[2]->SetActive(false);
    // A mix of active and inactive members reads as gaSome.
    EXPECT_EQ(g1->Active(), gaSome);
    g1->SetActive(gaSome);
    // Setting gaSome changes nothing, so the inactive series stays inactive.
    EXPECT_FALSE(s[2]->Active());
    g1->SetActive(gaNo);
    EXPECT_EQ(g1->Active(), gaNo);
    g1->SetActive(gaYes);
    EXPECT_TRUE(s[0]->Active() && s[1]->Active() && s[2]->Active());
    // The answer is g1's index, g1 being the group that holds s[1].
    EXPECT_EQ(groups.IndexOfSeries(s[1]), 0);
    // A series that leaves the chart leaves its groups.
    delete s[1];
    EXPECT_EQ(g1->Series().Count(), 2);
    // Assign copies the name as well as the members, so g2 takes g1's name.
    g2->Assign(g1);
    EXPECT_EQ(g2->Name(), "Group1");
    EXPECT_EQ(g2->Series().Count(), 2);
}

TEST_F(ChartToolsGroupsTest, AxisItemsGridAndMarksSymbol) {
    TAxisItems& items = Chart->LeftAxis()->Items();
    EXPECT_TRUE(items.Auto());
    EXPECT_TRUE(items.Format()->Transparent());
    items.Add(5, "five");
    // Adding an item by hand turns Auto off. Clear below does not turn it back on.
    EXPECT_FALSE(items.Auto());
    EXPECT_TRUE(items[0]->Transparent());
    EXPECT_EQ(items[0]->Text(), "five");
    items.Clear();
    EXPECT_FALSE(items.Auto());
    EXPECT_EQ(items.Count(), 0);
    Chart->RightAxis()->Items().Add(1, "one");
    items.CopyFrom(Chart->RightAxis()->Items());
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items[0]->Value(), 1);

    // The grid's depth is stored against its axis' default.
    const TPropInfo* z = TAxisGridPen::StaticClass().Properties().Find("ZPosition");
    TAxisGridPen* top = Chart->TopAxis()->Grid();
    // The top axis grid defaults to depth 100 and is not written at that value. The bottom grid,
    // left at its own default, is not written either.
    EXPECT_EQ(top->ZPosition(), 100);
    EXPECT_FALSE(z->ShouldWrite(top));
    EXPECT_FALSE(z->ShouldWrite(Chart->BottomAxis()->Grid()));
    top->SetZPosition(0);
    EXPECT_TRUE(z->ShouldWrite(top));
    EXPECT_EQ(top->DrawEvery(), 1);

    TSeriesMarksSymbol symbol(Chart);
    EXPECT_FALSE(symbol.Visible());
    // IsShown follows Visible, and the symbol starts hidden.
    EXPECT_FALSE(symbol.IsShown());
    EXPECT_EQ(symbol.Shadow()->HorizSize(), 1);
    symbol.SetVisible(true);
    EXPECT_TRUE(symbol.IsShown());
}

TEST_F(ChartToolsGroupsTest, AddSeriesToStringsListsWhatEditorsShow) {
    auto* a = AddSeries();
    auto* b = AddSeries();
    auto* c = AddSeries();
    a->SetName("Alpha");
    b->SetShowInEditor(false);
    c->SetTitle("Gamma");
    TStringList list;
    // With true, the series' titles are listed; b is left out because it is hidden from editors.
    // Each string carries its series as the object.
    AddSeriesToStrings(list, Chart->SeriesList(), true);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Strings(0), "Alpha");
    EXPECT_EQ(list.Objects(0), a);
    EXPECT_EQ(list.Strings(1), "Gamma");
    list.Clear();
    AddSeriesToStrings(list, Chart->SeriesList(), false);
    // With false, names are listed instead. c's name is empty, so its entry is an empty string.
    EXPECT_EQ(list.Strings(1), "");  // c has no name
}

// Records each message text and keeps the last caption and type, answering mrOk. File and colour
// dialogs report being cancelled.
class TRecordingDialogs : public TDialogService {
public:
    TModalResult MessageBox(const std::string& text, const std::string& caption, TMsgDlgType type,
                            TMsgDlgButtons) override {
        Texts.push_back(text);
        Caption = caption;
        Type = type;
        return mrOk;
    }
    bool ExecuteFileDialog(TFileDialogRequest&) override { return false; }
    bool ExecuteColorDialog(TColor&, std::vector<TColor>&) override { return false; }
    std::vector<std::string> Texts;
    std::string Caption = "?";
    TMsgDlgType Type = mtInformation;
};

TEST(ChartEngineUnitTest, ErrorBoxCutsLongTextsAndStartUpRegistersTheAxes) {
    TRecordingDialogs dialogs;
    // SetDialogService returns the service it replaces, so it can be restored once the two boxes
    // have been shown.
    TDialogService* former = SetDialogService(&dialogs);
    // The first 1,023 characters, of one byte or of two ("\u00b5" as in "\u00b5m").
    std::string micro;
    for (int i = 0; i < 2000; ++i) micro += "\u00b5";
    ShowErrorBox(std::string(2000, 'x'));
    ShowErrorBox(micro);
    // The former service is restored before the first ASSERT. A failing assert returns early, and
    // this way it cannot leave the local recorder installed.
    SetDialogService(former);
    ASSERT_EQ(dialogs.Texts.size(), 2u);
    EXPECT_EQ(dialogs.Texts[0], std::string(1023, 'x'));
    // The 1,023 characters take 2,046 bytes, so the cut never splits a two-byte character.
    EXPECT_EQ(dialogs.Texts[1], micro.substr(0, 2 * 1023));
    EXPECT_EQ(dialogs.Caption, "");
    EXPECT_EQ(dialogs.Type, mtError);

    ChartEngineUnitStartup();
    ChartEngineUnitStartup();
    // Start-up is counted: after two starts and one shutdown, the axis classes are still
    // registered.
    ChartEngineUnitShutdown();
    EXPECT_EQ(GetClass("TChartDepthAxis"), &TChartDepthAxis::StaticClass());
    ChartEngineUnitShutdown();
    // The second shutdown balances the second start-up, and only then are the classes
    // unregistered.
    EXPECT_EQ(GetClass("TChartAxis"), nullptr);
}

}  // namespace
