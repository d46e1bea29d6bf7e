// The draw line, nearest point, marks tip and drag marks tools made from the tools page's
// gallery, edited through their forms embedded there, and streamed: every property the form
// wrote comes back.
#include <gtest/gtest.h>

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/tools/overlay/DragMarksTool.h"
#include "chart/tools/overlay/DragMarksToolEditor.h"
#include "chart/tools/overlay/DrawLineEditor.h"
#include "chart/tools/overlay/DrawLineTool.h"
#include "chart/tools/overlay/MarksTipTool.h"
#include "chart/tools/overlay/MarksTipToolEditor.h"
#include "chart/tools/overlay/NearestTool.h"
#include "chart/tools/overlay/NearestToolEditor.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/EditorSteps.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolRoundTrip.h"
#include "tests/chart/tools/ToolsPageDriver.h"

namespace {

// Members are built in the order they are declared: the bench first, then a two-point series on
// it, then the page driver bound to that bench, so each test starts with a series already on the
// chart.
struct PointToolsEditing : ::testing::Test {
    TToolBench bench;
    TPointSeries* series = bench.AddSeries({{10, 10}, {60, 40}});
    TToolsPageDriver page{bench};
};

TEST_F(PointToolsEditing, DrawLine) {
    // The gallery makes the tool. The cast yields null if it made some other class, which the
    // assert stops on.
    auto* tool = dynamic_cast<TDrawLineTool*>(page.AddFromGallery(&TDrawLineTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    // The form embedded in the tools page for the selected tool. It is null when that form is not
    // of the asked type.
    auto* editor = page.Editor<TDrawLineEdit>();
    ASSERT_NE(editor, nullptr);
    // Defaults are checked before any edit: the first button entry is selected and drawing is on.
    EXPECT_EQ(editor->CBButton->ItemIndex(), 0);
    EXPECT_TRUE(editor->CBEnableDraw->Checked());
    // Each step pairs a label, a change made through the form and a check that the tool took it.
    // For example, combo entry 2 must come out as mbMiddle and style entry 4 as dlEllipse.
    RunSteps({
        {"the middle button", [&] { Choose(editor->CBButton, 2); },
         [&] { return tool->Button() == mbMiddle; }},
        {"no drawing", [&] { editor->CBEnableDraw->SetChecked(false); },
         [&] { return !tool->EnableDraw(); }},
        {"no selecting", [&] { editor->CBEnableSelect->SetChecked(false); },
         [&] { return !tool->EnableSelect(); }},
        {"a tolerance", [&] { editor->Tolerance.UpDown->SetPosition(6); },
         [&] { return tool->ClickTolerance() == 6; }},
        {"new lines not selected", [&] { editor->CBSelectNew->SetChecked(false); },
         [&] { return !tool->SelectNewLines(); }},
        {"ellipses", [&] { Choose(editor->CBStyle, 4); },
         [&] { return tool->Style() == dlEllipse; }},
        {"on the series",
         [&] { Choose(editor->CBSeries, editor->CBSeries->Items()->IndexOfObject(series)); },
         [&] { return tool->Series() == series; }},
    });
    // The pen button is bound to the tool's own pen, not a separate one, so pen edits in the form
    // reach the tool.
    EXPECT_EQ(editor->BPen->Pen(), tool->Pen());
    // A line ending at 50,25 is added so that the streamed tool carries a line as well as the
    // form's settings.
    auto* line = static_cast<TDrawLine*>(tool->Lines()->Add());
    line->SetX1(50);
    line->SetY1(25);
    ExpectToolRoundTrips(bench, *tool);
}

TEST_F(PointToolsEditing, NearestPoint) {
    auto* tool = dynamic_cast<TNearestTool*>(page.AddFromGallery(&TNearestTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* editor = page.Editor<TNearestToolEdit>();
    ASSERT_NE(editor, nullptr);
    // The style combo's index follows the enum's order, so a fresh tool shows hsCircle and a size
    // of 20.
    EXPECT_EQ(editor->CBStyle->ItemIndex(), int(hsCircle));
    EXPECT_EQ(editor->SizeEdit.UpDown->Position(), 20);
    RunSteps({
        {"diamonds", [&] { Choose(editor->CBStyle, 3); },
         [&] { return tool->Style() == hsDiamond; }},
        {"of 35", [&] { editor->SizeEdit.Edit->SetText("35"); },
         [&] { return tool->Size() == 35; }},
        {"no full repaint", [&] { editor->CBFullRepaint->SetChecked(false); },
         [&] { return !tool->FullRepaint(); }},
        {"on the series",
         [&] { Choose(editor->CBSeries, editor->CBSeries->Items()->IndexOfObject(series)); },
         [&] { return tool->Series() == series; }},
    });
    EXPECT_EQ(editor->BPen->Pen(), tool->Pen());
    // There are two pen buttons: one for the mark and one for the line to the mouse.
    EXPECT_EQ(editor->BLine->Pen(), tool->LinePen());
    // The line is switched off directly, not through the form, and must still come back from the
    // stream.
    tool->SetDrawLine(false);
    ExpectToolRoundTrips(bench, *tool);
}

TEST_F(PointToolsEditing, MarksTip) {
    // The hint delays belong to the whole application, so they are saved here and put back at the
    // end.
    const int pause = Application->HintPause(), hide = Application->HintHidePause();
    auto* tool = dynamic_cast<TMarksTipTool*>(page.AddFromGallery(&TMarksTipTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* editor = page.Editor<TMarksTipToolEdit>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->CBSeries->Items()->Get(0), "(all)");
    // The style list holds 13 entries, ending with "Percent Relative", and a new tool starts on
    // the label style.
    ASSERT_EQ(editor->CBStyle->Items()->Count(), 13);
    EXPECT_EQ(editor->CBStyle->Items()->Get(12), "Percent Relative");
    EXPECT_EQ(editor->CBStyle->ItemIndex(), int(smsLabel));
    RunSteps({
        {"on a click",
         [&] {
             editor->RGMouseAction->SetItemIndex(1);
             // The radio group's click handler is called by hand so the form hands the choice of
             // entry 1, a click, to the tool.
             editor->RGMouseAction->OnClick(editor->RGMouseAction);
         },
         [&] { return tool->MouseAction() == mtmClick; }},
        {"X and Y values", [&] { Choose(editor->CBStyle, 9); },
         [&] { return tool->Style() == smsXY; }},
        {"a delay", [&] { editor->Delay.Edit->SetText("650"); },
         [&] { return Application->HintPause() == 650; }},
        {"a hide delay", [&] { editor->HideDelay.Edit->SetText("3000"); },
         [&] { return Application->HintHidePause() == 3000; }},
    });
    ExpectToolRoundTrips(bench, *tool);
    Application->SetHintPause(pause);
    Application->SetHintHidePause(hide);
}

TEST_F(PointToolsEditing, DragMarks) {
    auto* tool = dynamic_cast<TDragMarksTool*>(page.AddFromGallery(&TDragMarksTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* editor = page.Editor<TDragMarksToolEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->CBSeries->Items()->Get(0), "(all)");
    EXPECT_EQ(editor->CBSeries->ItemIndex(), 0);
    // The marks are made visible and rendered so that mark 0 has a stored position to mark as
    // custom.
    series->Marks()->SetVisible(true);
    bench.Render();
    TSeriesMarkPosition* p = series->Marks()->Positions().Position(0);
    ASSERT_NE(p, nullptr);
    p->Custom = true;
    // The reset button clears custom places from the marks.
    TToolsPageDriver::Click(editor->BReset);
    EXPECT_FALSE(series->Marks()->Positions().Position(0)->Custom);
    // The series is picked by finding it among the combo's entries, since entry 0 is "(all)".
    Choose(editor->CBSeries, editor->CBSeries->Items()->IndexOfObject(series));
    EXPECT_EQ(tool->Series(), series);
    ExpectToolRoundTrips(bench, *tool);
}

}  // namespace
