// The Fibonacci tool made from the tools page's gallery and edited through its form: style,
// trend points, the level list (add, remove, reset, a level's value and pen) and the labels.
#include <gtest/gtest.h>

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/foundation/ChartPen.h"
#include "chart/tools/financial/FibonacciEditor.h"
#include "chart/tools/financial/FibonacciTool.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/EditorSteps.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolsPageDriver.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// A Fibonacci tool made from the tools page's gallery, and its form as the page embeds it.
struct FibonacciEditing : ::testing::Test {
    TToolBench bench;
    TToolsPageDriver page{bench};
    TFibonacciTool* tool = nullptr;
    TFibonacciEditor* editor = nullptr;
    void SetUp() override {
        tool = dynamic_cast<TFibonacciTool*>(page.AddFromGallery(&TFibonacciTool::StaticClass()));
        ASSERT_NE(tool, nullptr);
        editor = page.Editor<TFibonacciEditor>();
        ASSERT_NE(editor, nullptr);
    }
};

TEST_F(FibonacciEditing, TheFormEditsTheTrendTheLevelsAndTheLabels) {
    EXPECT_EQ(editor->RGStyle->ItemIndex(), int(fsArc));
    EXPECT_EQ(editor->UDAngle->Position(), 90);
    EXPECT_EQ(editor->ELevelValue->Text(), "38.2");
    RunSteps({
        {"fans", [&] { editor->RGStyle->SetItemIndex(1); },
         [&] { return tool->DrawStyle() == fsFan; }},
        {"an end X", [&] { editor->EXEnd->SetText("12.5"); }, [&] { return tool->EndX() == 12.5; }},
        {"not a number keeps it", [&] { editor->EXEnd->SetText("x"); },
         [&] { return tool->EndX() == 12.5; }},
        {"the second level", [&] { editor->UDLevel->SetPosition(1); },
         [&] { return editor->ELevelValue->Text() == "50"; }},
        {"its value", [&] { editor->ELevelValue->SetText("23.6"); },
         [&] { return tool->Levels()->Level(1)->Value() == 23.6; }},
        {"a new level", [&] { editor->Button1->Click(); },
         [&] { return tool->Levels()->Count() == 4 && editor->UDLevel->Position() == 3; }},
        {"removed", [&] { editor->BRemoveLevel->Click(); },
         [&] { return tool->Levels()->Count() == 3; }},
        {"no labels", [&] { editor->CBLabels->SetChecked(false); },
         [&] { return !tool->ShowLabels(); }},
        {"an angle", [&] { editor->EAngle->SetText("45"); },
         [&] { return tool->LabelsAngle() == 45; }},
    });
    EXPECT_EQ(editor->BLevelPen->Pen(), tool->Levels()->Level(2)->Pen());
    EXPECT_EQ(editor->BTrendPen->Pen(), tool->TrendPen());
    // Emptied, the level group and "Remove" go grey; "Reset" brings the defaults back.
    for (int i = 0; i < 3; ++i) editor->BRemoveLevel->Click();
    EXPECT_EQ(tool->Levels()->Count(), 0);
    EXPECT_FALSE(editor->GBLevels->Enabled());
    EXPECT_FALSE(editor->BRemoveLevel->Enabled());
    editor->Button3->Click();
    ASSERT_EQ(tool->Levels()->Count(), 3);
    EXPECT_EQ(tool->Levels()->Level(0)->Value(), 38.2);
    EXPECT_TRUE(editor->GBLevels->Enabled());
}

// A level number typed into its box picks the level, as a step of the arrows does: its value
// shows, a value typed goes to it, and "Remove" takes it out.
TEST_F(FibonacciEditing, ALevelNumberTypedPicksTheLevel) {
    ASSERT_EQ(tool->Levels()->Count(), 3);
    const double third = tool->Levels()->Level(2)->Value();
    TUserInput::ClickTab(editor->TabLevels);
    TUserInput::Type(editor->ELevel, "2");
    EXPECT_EQ(editor->ELevelValue->Text(), FloatToStr(third));
    TUserInput::Type(editor->ELevelValue, "70");
    EXPECT_EQ(tool->Levels()->Level(2)->Value(), 70);
    EXPECT_EQ(tool->Levels()->Level(0)->Value(), 38.2);
    TUserInput().Click(editor->BRemoveLevel, QPoint(6, editor->BRemoveLevel->Height() / 2));
    ASSERT_EQ(tool->Levels()->Count(), 2);
    EXPECT_EQ(tool->Levels()->Level(0)->Value(), 38.2);
    EXPECT_EQ(tool->Levels()->Level(1)->Value(), 50);
}

// A level removed takes its pen away from the level's pen button, the last one too: the form
// paints and clicks without it.
TEST_F(FibonacciEditing, TheLastLevelRemovedTakesItsPenAlong) {
    TUserInput::ClickTab(editor->TabLevels);
    // As many clicks as there are levels: a click that removes none ends the test.
    for (int left = tool->Levels()->Count(); left > 0; --left) {
        TToolsPageDriver::Click(editor->BRemoveLevel);
        ASSERT_EQ(tool->Levels()->Count(), left - 1);
        if (tool->Levels()->Count() > 0) {
            EXPECT_EQ(editor->BLevelPen->LinkedObject(),
                      tool->Levels()->Level(editor->UDLevel->Position())->Pen());
        }
    }
    EXPECT_EQ(editor->BLevelPen->LinkedObject(), nullptr);
    editor->BLevelPen->Repaint();
    TToolsPageDriver::Click(editor->BLevelPen);
    bench.Render();
}

}  // namespace
