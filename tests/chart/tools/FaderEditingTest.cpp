// The fader made from the tools page's gallery and edited through its form: the speed bar in
// tenths, the delay, the style, and the Fade button greyed while a fade runs; the form's stop
// handler stands in for the tool's own until the form goes.
#include <gtest/gtest.h>

#include <QRadioButton>

#include "chart/tools/view/FaderEditor.h"
#include "chart/tools/view/FaderTool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/ScrollBar.h"
#include "tests/chart/editors/EditorSteps.h"
#include "tests/chart/tools/FormKeys.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolEditorLoad.h"
#include "tests/chart/tools/ToolsPageDriver.h"
#include "tests/platform/ui/UserInput.h"

namespace {

TEST(FaderEditing, TheFormSetsTheFadeAndRunsIt) {
    TToolBench bench;
    int ownStops = 0;
    TFaderTool* tool = nullptr;
    {
        TToolsPageDriver page{bench};
        tool = dynamic_cast<TFaderTool*>(page.AddFromGallery(&TFaderTool::StaticClass()));
        ASSERT_NE(tool, nullptr);
        auto* editor = page.Editor<TFaderEditor>();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->SBSpeed->Position(), 30);
        EXPECT_EQ(editor->Label2->Caption(), "3.0");
        RunSteps({
            {"a speed of 2.5", [&] { editor->SBSpeed->SetPosition(25); },
             [&] { return tool->Speed() == 2.5 && editor->Label2->Caption() == "2.5"; }},
            {"a delay", [&] { editor->Edit1->SetText("40"); },
             [&] { return tool->InitialDelay() == 40; }},
            {"fading out", [&] { editor->RGStyle->SetItemIndex(1); },
             [&] { return tool->Style() == fsFadeOut; }},
        });
        bench.Render();
        editor->BStart->Click();
        EXPECT_FALSE(editor->BStart->Enabled());
        EXPECT_FALSE(editor->BReset->Enabled());
        EXPECT_TRUE(tool->Fading());
        bench.Clock.Advance(10000);
        EXPECT_FALSE(tool->Fading());
        EXPECT_TRUE(editor->BStart->Enabled());
        EXPECT_TRUE(editor->BReset->Enabled());
        const int64_t before = bench.Chart().Invalidations;
        editor->BReset->Click();
        EXPECT_GT(bench.Chart().Invalidations, before);
        EXPECT_TRUE(tool->OnStop);
    }
    // The form is gone: the tool's stop handler is its own again (none here).
    EXPECT_FALSE(tool->OnStop);
    tool->OnStop = [&](TObject*) { ++ownStops; };
    tool->Start();
    bench.Clock.Advance(10000);
    EXPECT_EQ(ownStops, 1);
}

// The same form driven with keys and clicks: the speed bar reached by its label's access key
// and moved by the arrow keys, the delay typed, the style and the Fade button clicked.
TEST(FaderEditing, DrivenWithKeysAndClicks) {
    TToolBench bench;
    TToolsPageDriver page{bench};
    auto* tool = dynamic_cast<TFaderTool*>(page.AddFromGallery(&TFaderTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* e = page.Editor<TFaderEditor>();
    ASSERT_NE(e, nullptr);
    TFormKeys user(&page.Window);
    ASSERT_TRUE(user.Reach('s', e->SBSpeed));
    user.Key(e->SBSpeed, Qt::Key_Left);
    EXPECT_DOUBLE_EQ(tool->Speed(), 2.9);
    EXPECT_EQ(e->Label2->Caption(), "2.9");
    ASSERT_TRUE(user.Reach('d', e->Edit1));
    user.Type(e->Edit1, "40000");
    user.Key(e->Edit1, Qt::Key_Tab);
    EXPECT_EQ(tool->InitialDelay(), 32767);
    EXPECT_EQ(e->Edit1->Text(), "32767");
    user.Type(e->Edit1, "40");
    EXPECT_EQ(tool->InitialDelay(), 40);
    const QList<QRadioButton*> styles = e->RGStyle->Widget()->findChildren<QRadioButton*>();
    ASSERT_EQ(styles.size(), 2);
    TUserInput().Click(e->RGStyle,
                       styles[1]->mapTo(e->RGStyle->Widget(), styles[1]->rect().center()));
    EXPECT_EQ(tool->Style(), fsFadeOut);
    bench.Render();
    user.Click(e->BStart);
    EXPECT_TRUE(tool->Fading());
    EXPECT_FALSE(e->BStart->Enabled());
    bench.Clock.Advance(10000);
    EXPECT_FALSE(tool->Fading());
    EXPECT_TRUE(e->BStart->Enabled());
}

// The form outlives its tool: shown again it runs no fade, and freed it gives no stop handler
// back into the freed tool (run under memcheck too, where that write is an error).
TEST(FaderEditing, TheFormOutlivesItsTool) {
    TToolBench bench;
    TComponent owner(nullptr);
    auto* tool = bench.AddTool<TFaderTool>();
    auto* editor = ShowToolEditor<TFaderEditor>(bench, *tool, owner);
    TObject::Free(tool);
    editor->Hide();
    editor->Show();
    EXPECT_FALSE(editor->BStart->Enabled());
    TUserInput().Click(editor->BStart);
    TObject::Free(editor);
}

}  // namespace
