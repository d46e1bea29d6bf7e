// The series-tool and axis-tool editor bases: the series and axis choosers, their mapping to the
// tool's series and axis, the pen button, and the fill routines descendant editors call.
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/AxisToolEditor.h"
#include "chart/editors/forms/SeriesToolEditor.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/standard/CustomSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ComboFlat.h"
#include "platform/classes/PropInfo.h"
#include "tests/chart/editors/EditorSteps.h"
#include "tests/chart/editors/SeriesEditorFixture.h"

namespace {

// Tools of the two kinds, as the tools that build on the bases are; the axis one draws with a
// pen it publishes.
class TTestSeriesTool : public TTeeCustomToolSeries {
    // Adds nothing to the series-tool base; it gives the editor a concrete plain series tool to
    // work on.
    KV_DECLARE_CLASS(TTestSeriesTool, TTeeCustomToolSeries)
public:
    using TTeeCustomToolSeries::TTeeCustomToolSeries;
};

// An axis tool that publishes no pen; the pen test expects the editor's pen button to be hidden
// for it.
class TTestAxisTool : public TTeeCustomToolAxis {
    KV_DECLARE_CLASS(TTestAxisTool, TTeeCustomToolAxis)
public:
    using TTeeCustomToolAxis::TTeeCustomToolAxis;
};

// Differs from TTestAxisTool only by publishing the inherited pen as "Pen" through the getter and
// setter below. That is enough for the editor to show and bind its pen button.
class TTestPenAxisTool : public TTestAxisTool {
    KV_DECLARE_CLASS(TTestPenAxisTool, TTestAxisTool)
public:
    using TTestAxisTool::TTestAxisTool;
    TChartPen* LinePen() const { return Pen(); }
    void SetLinePen(const TChartPen* value) { SetPen(value); }
    static void Publish(TPublisher<TTestPenAxisTool>& p) {
        p.Object("Pen", &TTestPenAxisTool::LinePen, &TTestPenAxisTool::SetLinePen);
    }
};

// The tool is owned by the fixture's window and placed in the chart before any editor opens on it.
struct SeriesToolEditorTest : SeriesEditorFixture {
    TTestSeriesTool* tool = new TTestSeriesTool(&window);
    SeriesToolEditorTest() {
        tool->SetName("ChartTool1");
        tool->SetParentChart(chart);
    }
    // The name and title are given different values so the tests can tell which one the chooser
    // displays.
    TChartSeries* AddLine(const char* name, const char* title) {
        auto* s = new TLineSeries(&window);
        s->SetName(name);
        s->SetTitle(title);
        chart->AddSeries(s);
        return s;
    }
    static std::vector<std::string> Texts(TComboFlat* combo) {
        std::vector<std::string> texts;
        for (int i = 0; i < combo->Items()->Count(); ++i)
            texts.push_back(combo->Items()->Strings(i));
        return texts;
    }
};

// With no series, the chooser holds only "(none)", selects it, and is disabled.
TEST_F(SeriesToolEditorTest, AChartWithoutSeriesOffersOnlyNone) {
    auto* editor = Open<TSeriesToolEditor>(tool);
    EXPECT_EQ(Texts(editor->CBSeries), std::vector<std::string>{"(none)"});
    EXPECT_EQ(editor->CBSeries->ItemIndex(), 0);
    EXPECT_FALSE(editor->CBSeries->Enabled());
}

// Bytes() taken before and after opening the editor must match, showing that displaying the tool's
// series writes nothing. "Outer" appears at index 2 because "(none)" comes first, and choosing
// index 0 clears the tool's series.
TEST_F(SeriesToolEditorTest, ChooserShowsAndSetsTheToolsSeries) {
    TChartSeries* first = AddLine("Series1", "Inner");
    TChartSeries* second = AddLine("Series2", "Outer");
    tool->SetSeries(second);
    const std::string before = Bytes();
    auto* editor = Open<TSeriesToolEditor>(tool);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(Texts(editor->CBSeries), (std::vector<std::string>{"(none)", "Inner", "Outer"}));
    EXPECT_EQ(editor->CBSeries->ItemIndex(), 2);
    EXPECT_TRUE(editor->CBSeries->Enabled());
    Choose(editor->CBSeries, 1);
    EXPECT_EQ(tool->Series(), first);
    Choose(editor->CBSeries, 0);
    EXPECT_EQ(tool->Series(), nullptr);
    // Shown again (its tab revisited), the chooser lists each series once.
    editor->Hide();
    editor->Show();
    EXPECT_EQ(editor->CBSeries->Items()->Count(), 3);
    EXPECT_EQ(editor->CBSeries->ItemIndex(), 0);
}

// The pie and point series have no titles set, so their names appear. The line and point series
// are listed under TCustomSeries, while the pie series is not.
TEST_F(SeriesToolEditorTest, FillRoutinesForDescendantEditors) {
    TChartSeries* line = AddLine("Series1", "Line");
    auto* pie = new TPieSeries(&window);
    pie->SetName("Series2");
    chart->AddSeries(pie);
    auto* points = new TPointSeries(&window);
    points->SetName("Series3");
    chart->AddSeries(points);
    tool->SetSeries(points);
    auto* editor = Open<TSeriesToolEditor>(tool);
    TComboFlat* combo = editor->CBSeries;

    // The series of a class and its descendants.
    editor->FillSeriesComboOfClass(*combo, &TCustomSeries::StaticClass(), true);
    EXPECT_EQ(Texts(combo), (std::vector<std::string>{"Line", "Series3"}));
    EXPECT_EQ(combo->GetSelectedObject(), points);
    EXPECT_TRUE(combo->Enabled());
    // Passing false appends instead of clearing, giving 3 items, and the selection stays on the
    // tool's point series.
    editor->FillSeriesComboOfClass(*combo, &TPieSeries::StaticClass(), false);
    EXPECT_EQ(combo->Items()->Count(), 3);
    EXPECT_EQ(combo->Items()->Strings(2), "Series2");
    EXPECT_EQ(combo->GetSelectedObject(), points);
    // Passing true clears the combo first, so only the pie series remains.
    editor->FillSeriesComboOfClass(*combo, &TPieSeries::StaticClass(), true);
    EXPECT_EQ(Texts(combo), std::vector<std::string>{"Series2"});
    EXPECT_EQ(combo->ItemIndex(), -1);  // the tool's series is not of that class
    combo->Items()->Clear();
    // One item means TCircledSeries also matches the pie series, which descends from it.
    editor->FillSeriesComboOfClass(*combo, &TCircledSeries::StaticClass(), true);
    EXPECT_EQ(combo->Items()->Count(), 1);
    combo->SetEnabled(true);
    combo->Items()->Clear();
    // A class that no series belongs to leaves the combo empty and disabled, even though it was
    // enabled just before.
    editor->FillSeriesComboOfClass(*combo, &TSeriesToolEditor::StaticClass(), false);
    EXPECT_FALSE(combo->Enabled());

    // Without a chart: only "(none)", the combo's enabling left as it was.
    combo->Items()->Clear();
    combo->SetEnabled(true);
    TSeriesToolEditor::FillSeriesCombo(*combo, nullptr, nullptr);
    EXPECT_EQ(Texts(combo), std::vector<std::string>{"(none)"});
    EXPECT_TRUE(combo->Enabled());
    // With one: appended to what the combo holds, "(none)" first, the series selected.
    TSeriesToolEditor::FillSeriesCombo(*combo, line, chart);
    EXPECT_EQ(Texts(combo),
              (std::vector<std::string>{"(none)", "(none)", "Line", "Series2", "Series3"}));
    EXPECT_EQ(combo->GetSelectedObject(), line);
}

// A listed series freed while the editor shows leaves the chooser; a freed tool leaves the editor
// with nothing to write to: picking then reaches no freed object.
TEST_F(SeriesToolEditorTest, FreedSeriesAndToolAreForgotten) {
    // Deleting "Inner" drops it from the chooser while the editor is open. Index 1 then holds
    // "Outer", the chart's only series, at GetSeries(0).
    TChartSeries* first = AddLine("Series1", "Inner");
    AddLine("Series2", "Outer");
    tool->SetSeries(first);
    auto* editor = Open<TSeriesToolEditor>(tool);
    ASSERT_EQ(Texts(editor->CBSeries), (std::vector<std::string>{"(none)", "Inner", "Outer"}));
    delete first;
    EXPECT_EQ(Texts(editor->CBSeries), (std::vector<std::string>{"(none)", "Outer"}));
    Choose(editor->CBSeries, 1);
    EXPECT_EQ(tool->Series(), chart->GetSeries(0));
    // The fixture's pointer is cleared so nothing later in the test uses the freed tool.
    delete tool;
    tool = nullptr;
    EXPECT_EQ(editor->Tool(), nullptr);
    EXPECT_EQ(editor->TagObject(), nullptr);
    EXPECT_FALSE(editor->CBSeries->Enabled());
    Choose(editor->CBSeries, 0);  // writes to no one
    editor->Hide();
    editor->Show();  // shown again without a tool
    EXPECT_EQ(editor->Tool(), nullptr);
}

// Two custom axes are added to the chart, giving six items: left, right, top, bottom, custom 0 and
// custom 1. When depth axes are listed, depth and depth top are inserted at 4 and 5, making eight
// items.
struct AxisToolEditorTest : SeriesEditorFixture {
    TChartAxis* custom0 = new TChartAxis(chart->CustomAxes());
    TChartAxis* custom1 = new TChartAxis(chart->CustomAxes());

    // The default tool publishes a pen and is placed in the fixture's chart.
    template <class TTool = TTestPenAxisTool>
    TTool* NewTool() {
        auto* tool = new TTool(&window);
        tool->SetParentChart(chart);
        return tool;
    }
    // ListDepthAxes is set before the tool is tagged and the editor shown, because the chooser's
    // items and count checked below depend on it.
    TAxisToolEditor* OpenOn(TTeeCustomToolAxis* tool, bool depth = false) {
        auto* editor = new TAxisToolEditor(&window);
        editor->ListDepthAxes = depth;
        editor->SetParent(&window);
        editor->SetTagObject(tool);
        window.Show();
        editor->Show();
        return editor;
    }
};

// When depth axes are not listed, the depth axis has no item, so nothing is selected (-1), and the
// tool still keeps that axis.
TEST_F(AxisToolEditorTest, ChooserShowsTheToolsAxis) {
    const struct {
        const char* what;
        TChartAxis* axis;
        bool depth;
        int item;
    } cases[] = {
        {"left", chart->LeftAxis(), false, 0},
        {"right", chart->RightAxis(), false, 1},
        {"top", chart->TopAxis(), false, 2},
        {"bottom", chart->BottomAxis(), false, 3},
        {"first custom", custom0, false, 4},
        {"second custom", custom1, false, 5},
        {"depth listed", chart->DepthAxis(), true, 4},
        {"depth top listed", chart->DepthTopAxis(), true, 5},
        {"custom after depth", custom0, true, 6},
        {"depth not listed", chart->DepthAxis(), false, -1},
    };
    // Each case gets its own tool and editor and frees both, so one case's chooser never sees
    // another case's tool.
    for (const auto& c : cases) {
        auto* tool = NewTool();
        tool->SetAxis(c.axis);
        const std::string before = Bytes();
        TAxisToolEditor* editor = OpenOn(tool, c.depth);
        EXPECT_EQ(editor->CBAxis->ItemIndex(), c.item) << c.what;
        EXPECT_EQ(tool->Axis(), c.axis) << c.what;
        EXPECT_EQ(Bytes(), before) << c.what;
        EXPECT_EQ(editor->CBAxis->Items()->Count(), c.depth ? 8 : 6) << c.what;
        TObject::Free(editor);
        TObject::Free(tool);
    }
}

TEST_F(AxisToolEditorTest, ChoosingAnItemSetsTheAxis) {
    TTestPenAxisTool* tool = NewTool();
    TAxisToolEditor* editor = OpenOn(tool);
    // A new tool without an axis is put on the left axis when the editor shows.
    EXPECT_EQ(tool->Axis(), chart->LeftAxis());
    EXPECT_EQ(editor->CBAxis->Items()->Strings(4), "Custom 0");
    const struct {
        int item;
        TChartAxis* axis;
    } cases[] = {{3, chart->BottomAxis()},
                 {1, chart->RightAxis()},
                 {5, custom1},
                 {4, custom0},
                 {2, chart->TopAxis()},
                 {-1, nullptr}};
    for (const auto& c : cases) {
        Choose(editor->CBAxis, c.item);
        EXPECT_EQ(tool->Axis(), c.axis) << c.item;
    }
    TObject::Free(editor);
    // No axis takes the tool out of the chart; a new one is used with the depth axes listed.
    EXPECT_EQ(tool->ParentChart(), nullptr);
    // With depth axes listed, index 5 is depth top and index 7 is the second custom axis, since
    // depth and depth top take indexes 4 and 5.
    editor = OpenOn(NewTool(), true);
    Choose(editor->CBAxis, 5);
    EXPECT_EQ(dynamic_cast<TTeeCustomToolAxis*>(editor->TagObject())->Axis(),
              chart->DepthTopAxis());
    Choose(editor->CBAxis, 7);
    EXPECT_EQ(dynamic_cast<TTeeCustomToolAxis*>(editor->TagObject())->Axis(), custom1);
}

// The pen button is bound to the tool's own pen. A tool with no published pen hides the button. A
// tool in no chart gets an empty, disabled chooser and is not given the left axis. A null tool
// disables both the chooser and the pen button.
TEST_F(AxisToolEditorTest, PenButtonAndEnabling) {
    auto* withPen = NewTool();
    withPen->SetAxis(chart->BottomAxis());
    TAxisToolEditor* editor = OpenOn(withPen);
    EXPECT_TRUE(editor->BPen->Visible());
    EXPECT_TRUE(editor->BPen->Enabled());
    EXPECT_EQ(editor->BPen->Pen(), withPen->Pen());
    EXPECT_TRUE(editor->CBAxis->Enabled());
    TObject::Free(editor);

    auto* noPen = NewTool<TTestAxisTool>();
    editor = OpenOn(noPen);
    EXPECT_FALSE(editor->BPen->Visible());
    TObject::Free(editor);

    auto* loose = new TTestPenAxisTool(&window);  // in no chart
    editor = OpenOn(loose);
    EXPECT_FALSE(editor->CBAxis->Enabled());
    EXPECT_EQ(editor->CBAxis->Items()->Count(), 0);
    EXPECT_EQ(loose->Axis(), nullptr);
    TObject::Free(editor);

    editor = OpenOn(nullptr);
    EXPECT_FALSE(editor->CBAxis->Enabled());
    EXPECT_FALSE(editor->BPen->Enabled());
}

// Deleting the tool clears the editor's tool, its tag and the pen button's pen, and disables the
// chooser. Choosing an item afterwards writes to nothing, and showing the editor again does not
// bring the tool back.
TEST_F(AxisToolEditorTest, AFreedToolIsForgotten) {
    auto* tool = NewTool();
    tool->SetAxis(chart->BottomAxis());
    TAxisToolEditor* editor = OpenOn(tool);
    ASSERT_EQ(editor->BPen->Pen(), tool->LinePen());
    delete tool;
    EXPECT_EQ(editor->Tool(), nullptr);
    EXPECT_EQ(editor->TagObject(), nullptr);
    EXPECT_EQ(editor->BPen->Pen(), nullptr);  // the tool's pen went with it
    EXPECT_FALSE(editor->CBAxis->Enabled());
    Choose(editor->CBAxis, 1);  // writes to no one
    editor->Hide();
    editor->Show();
    EXPECT_EQ(editor->Tool(), nullptr);
}

}  // namespace
