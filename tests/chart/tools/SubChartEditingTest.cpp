// The sub-chart tool made from the tools page's gallery and edited through its form: entries
// added, renamed, moved, placed, made opaque and deleted, with the chart editor embedded for the
// selected one.
#include <gtest/gtest.h>

#include "chart/editors/shell/ChartEditorPanel.h"
#include "chart/tools/parts/InnerChart.h"
#include "chart/tools/parts/SubChartEditor.h"
#include "chart/tools/parts/SubChartTool.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RecordingDialogService.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolsPageDriver.h"
#include "tests/platform/ui/UserInput.h"

namespace {

TEST(SubChartEditing, TheFormListsPlacesAndOrdersTheInnerCharts) {
    TToolBench bench;
    TRecordingDialogService dialogs;
    TToolsPageDriver page{bench};
    auto* tool = dynamic_cast<TSubChartTool*>(page.AddFromGallery(&TSubChartTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* editor = page.Editor<TSubChartEditor>();
    ASSERT_NE(editor, nullptr);
    // Empty: no pages, nothing to delete.
    EXPECT_FALSE(editor->TabPosition->TabVisible());
    EXPECT_FALSE(editor->BDelete->Enabled());

    dialogs.InputAnswers = {std::string("Prices"), std::nullopt, std::string("Volume")};
    editor->BAdd->Click();
    ASSERT_EQ(dialogs.InputQueries.size(), 1u);
    EXPECT_EQ(dialogs.InputQueries[0].Caption, "New Chart");
    EXPECT_EQ(dialogs.InputQueries[0].Prompt, "Chart Name:");
    EXPECT_EQ(dialogs.InputQueries[0].Value, "Chart1");
    editor->BAdd->Click();  // cancelled
    ASSERT_EQ(tool->Charts()->Count(), 1);
    editor->BAdd->Click();
    ASSERT_EQ(tool->Charts()->Count(), 2);
    EXPECT_EQ(editor->LBCharts->Items()->Strings(1), "Volume");
    EXPECT_EQ(editor->LBCharts->ItemIndex(), 1);
    EXPECT_TRUE(editor->TabPosition->TabVisible());
    EXPECT_TRUE(editor->BUp->Enabled());
    EXPECT_FALSE(editor->BDown->Enabled());
    ASSERT_NE(editor->ChartEditor(), nullptr);
    EXPECT_EQ(editor->ChartEditor()->Chart(), tool->Charts()->Item(1)->Chart());
    EXPECT_TRUE(editor->CBTransp->Checked());
    EXPECT_EQ(editor->UDWidth->Position(), 150);

    // Placing and colouring the selected one.
    editor->UDLeft->SetPosition(10);
    editor->UDHeight->SetPosition(80);
    TInnerChart* volume = tool->Charts()->Item(1)->Chart();
    EXPECT_EQ(volume->BoundsRect(), (TRect{10, 50, 160, 130}));
    editor->CBTransp->SetChecked(false);
    EXPECT_EQ(volume->Color(), TColor(0xFF00000F));

    // Up: the entries and the charts change places.
    editor->BUp->Click();
    EXPECT_EQ(tool->Charts()->Item(0)->Chart(), volume);
    EXPECT_EQ(editor->LBCharts->Items()->Strings(0), "Volume");
    EXPECT_EQ(editor->LBCharts->ItemIndex(), 0);

    dialogs.InputAnswers = {std::string("Turnover")};
    editor->BRename->Click();
    EXPECT_EQ(dialogs.InputQueries.back().Caption, "Rename Chart");
    EXPECT_EQ(dialogs.InputQueries.back().Value, "Volume");
    EXPECT_EQ(volume->Name(), "Turnover");
    EXPECT_EQ(editor->LBCharts->Items()->Strings(0), "Turnover");

    dialogs.Answers = {mrYes};
    editor->BDelete->Click();
    ASSERT_EQ(tool->Charts()->Count(), 1);
    EXPECT_EQ(tool->Charts()->Item(0)->Chart()->Name(), "Prices");
    EXPECT_EQ(editor->LBCharts->Items()->Count(), 1);
}

// "Add..." with a name no chart may have: the error is shown, and the collection keeps as many
// charts as the list has rows, so the rows after it edit and delete their own charts.
TEST(SubChartEditing, ARefusedNameAddsNoChart) {
    TToolBench bench;
    TRecordingDialogService dialogs;
    TToolsPageDriver page{bench};
    auto* tool = dynamic_cast<TSubChartTool*>(page.AddFromGallery(&TSubChartTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* editor = page.Editor<TSubChartEditor>();
    ASSERT_NE(editor, nullptr);
    dialogs.InputAnswers = {std::string("Prices"), std::string("My chart"), std::string("Volume")};
    for (int i = 0; i < 3; ++i) TToolsPageDriver::Click(editor->BAdd);
    ASSERT_EQ(dialogs.InputQueries.size(), 3u);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Type, mtError);
    EXPECT_NE(dialogs.Messages[0].Text.find("My chart"), std::string::npos);
    ASSERT_EQ(tool->Charts()->Count(), 2);
    ASSERT_EQ(editor->LBCharts->Items()->Count(), 2);
    EXPECT_EQ(tool->Charts()->Item(1)->Chart()->Name(), "Volume");
    // The second row is the second chart.
    EXPECT_EQ(editor->LBCharts->ItemIndex(), 1);
    editor->UDLeft->SetPosition(10);
    EXPECT_EQ(tool->Charts()->Item(1)->Chart()->Left(), 10);
    EXPECT_EQ(tool->Charts()->Item(0)->Chart()->Left(), 50);
    dialogs.Answers = {mrYes};
    TToolsPageDriver::Click(editor->BDelete);
    ASSERT_EQ(tool->Charts()->Count(), 1);
    EXPECT_EQ(tool->Charts()->Item(0)->Chart()->Name(), "Prices");
}

// Numbers typed into the position boxes place the selected chart, as the arrows do.
TEST(SubChartEditing, TypedPositionsPlaceTheChart) {
    TToolBench bench;
    TRecordingDialogService dialogs;
    TToolsPageDriver page{bench};
    auto* tool = dynamic_cast<TSubChartTool*>(page.AddFromGallery(&TSubChartTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* editor = page.Editor<TSubChartEditor>();
    ASSERT_NE(editor, nullptr);
    dialogs.InputAnswers = {std::string("Prices")};
    editor->BAdd->Click();
    ASSERT_EQ(tool->Charts()->Count(), 1);
    TInnerChart* chart = tool->Charts()->Item(0)->Chart();
    const TRect before = chart->BoundsRect();
    const struct {
        TEdit* edit;
        TUpDown* upDown;
    } boxes[] = {{editor->Edit1, editor->UDLeft},
                 {editor->Edit2, editor->UDTop},
                 {editor->Edit3, editor->UDWidth},
                 {editor->Edit4, editor->UDHeight}};
    for (const auto& b : boxes) ASSERT_EQ(b.upDown->Associate(), b.edit);
    TUserInput::Type(editor->Edit1, "30");
    TUserInput::Type(editor->Edit2, "40");
    TUserInput::Type(editor->Edit3, "120");
    TUserInput::Type(editor->Edit4, "90");
    EXPECT_NE(chart->BoundsRect(), before);
    EXPECT_EQ(chart->BoundsRect(), (TRect{30, 40, 150, 130}));

    // Text that is no number, left by Tab or Enter, keeps the chart where it was and shows
    // where it is; past the range, the end.
    for (const char* text : {"abc", "", "-", "1e400", "4.5"}) {
        SCOPED_TRACE(text);
        TUserInput::TypeAndTab(editor->Edit2, text);
        EXPECT_EQ(editor->Edit2->Text(), "40");
        TUserInput::Type(editor->Edit3, text);
        TUserInput::Enter(editor->Edit3);
        EXPECT_EQ(editor->Edit3->Text(), "120");
        EXPECT_EQ(chart->BoundsRect(), (TRect{30, 40, 150, 130}));
    }
    TUserInput::TypeAndTab(editor->Edit3, "99999999999999999999");
    EXPECT_EQ(editor->Edit3->Text(), "32767");
    EXPECT_EQ(chart->Width(), 32767);
}

// An inner chart freed by others while the form shows: its row goes at once, the selection
// stays on its entry or moves to the next one, and clicks on the rows and edits that follow reach
// only the charts left (valgrind runs this test).
TEST(SubChartEditing, AnInnerChartFreedLeavesTheListAtOnce) {
    for (const int selected : {1, 2}) {
        SCOPED_TRACE(selected);
        TToolBench bench;
        TRecordingDialogService dialogs;
        TToolsPageDriver page{bench};
        auto* tool =
            dynamic_cast<TSubChartTool*>(page.AddFromGallery(&TSubChartTool::StaticClass()));
        ASSERT_NE(tool, nullptr);
        auto* editor = page.Editor<TSubChartEditor>();
        ASSERT_NE(editor, nullptr);
        dialogs.InputAnswers = {std::string("Prices"), std::string("Volume"),
                                std::string("Turnover")};
        for (int i = 0; i < 3; ++i) TToolsPageDriver::Click(editor->BAdd);
        ASSERT_EQ(tool->Charts()->Count(), 3);
        TInnerChart* prices = tool->Charts()->Item(0)->Chart();
        TInnerChart* turnover = tool->Charts()->Item(2)->Chart();
        const auto row = [editor](int index) {
            const TRect r = editor->LBCharts->ItemRect(index);
            return QPoint(r.Left + 4, (r.Top + r.Bottom) / 2);
        };
        TUserInput().Click(editor->LBCharts, row(selected));
        ASSERT_EQ(editor->LBCharts->ItemIndex(), selected);

        TObject::Free(tool->Charts()->Item(1)->Chart());
        ASSERT_EQ(tool->Charts()->Count(), 2);
        ASSERT_EQ(editor->LBCharts->Items()->Count(), 2);
        EXPECT_EQ(editor->LBCharts->Items()->Strings(0), "Prices");
        EXPECT_EQ(editor->LBCharts->Items()->Strings(1), "Turnover");
        EXPECT_EQ(editor->LBCharts->ItemIndex(), 1);
        ASSERT_NE(editor->ChartEditor(), nullptr);
        EXPECT_EQ(editor->ChartEditor()->Chart(), turnover);

        // A click where the freed chart's name was, and below the rows, then a typed place.
        for (const int index : {1, 2}) TUserInput().Click(editor->LBCharts, row(index));
        EXPECT_EQ(editor->LBCharts->ItemIndex(), 1);
        TUserInput::TypeAndTab(editor->Edit1, "30");
        EXPECT_EQ(turnover->Left(), 30);
        EXPECT_EQ(prices->Left(), 50);
        TUserInput().Click(editor->LBCharts, row(0));
        TUserInput::TypeAndTab(editor->Edit2, "60");
        EXPECT_EQ(prices->Top(), 60);
        EXPECT_EQ(turnover->Top(), 50);
    }
}

}  // namespace
