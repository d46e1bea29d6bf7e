// The video tools made from the tools page's gallery and edited through their forms: the
// recorder's duration, compressor, quality and file with Start and Stop counting frames; the
// player's file, delay, loop, Play / Stop and the picture the frames go to, which it lets go
// of when its holder is deleted.
#include <gtest/gtest.h>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/foundation/BackImage.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/TextShape.h"
#include "chart/tools/media/VideoPlayerEditor.h"
#include "chart/tools/media/VideoPlayerTool.h"
#include "chart/tools/media/VideoTool.h"
#include "chart/tools/media/VideoToolEditor.h"
#include "chart/tools/view/ChartImageTool.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/RecordingDialogService.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/EditorSteps.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolsPageDriver.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/TempDir.h"

namespace {

TEST(VideoEditing, TheRecorderFormRecordsAndCountsFrames) {
    TToolBench bench;
    TTempDir dir;
    TToolsPageDriver page{bench};
    auto* tool = dynamic_cast<TVideoTool*>(page.AddFromGallery(&TVideoTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* editor = page.Editor<TVideoToolEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->SBMsec->Position(), 50);
    EXPECT_EQ(editor->CBCompress->ItemIndex(), 0);
    EXPECT_EQ(editor->CBQuality->ItemIndex(), 2);  // 8000: "High"
    EXPECT_FALSE(editor->BStart->Enabled());
    EXPECT_FALSE(editor->BStop->Enabled());
    RunSteps({
        {"40 ms", [&] { editor->SBMsec->SetPosition(40); },
         [&] { return tool->FrameDuration() == 40 && editor->Label2->Caption() == "40"; }},
        {"Motion-JPEG", [&] { Choose(editor->CBCompress, 1); },
         [&] { return tool->Compression() == "MJPG"; }},
        {"no compression", [&] { Choose(editor->CBCompress, 0); },
         [&] { return tool->Compression().empty(); }},
        {"low quality", [&] { Choose(editor->CBQuality, 4); },
         [&] { return tool->CompressionQuality() == 4000; }},
        {"a file", [&] { editor->EFile->SetText(dir.File("v.avi")); },
         [&] { return editor->BStart->Enabled(); }},
    });
    int ownFrames = 0;
    tool->OnNewFrame = [&](TObject*) { ++ownFrames; };
    editor->BStart->Click();
    EXPECT_TRUE(tool->IsRecording());
    EXPECT_FALSE(editor->BStart->Enabled());
    EXPECT_TRUE(editor->BStop->Enabled());
    bench.Render();
    bench.Render();
    EXPECT_EQ(editor->LFrame->Caption(), "2");
    EXPECT_EQ(ownFrames, 2);  // the tool's own handler still called first
    editor->BStop->Click();
    EXPECT_FALSE(tool->IsRecording());
    EXPECT_EQ(tool->FileName(), dir.File("v.avi"));
    bench.Render();
    EXPECT_EQ(ownFrames, 2);
}

// The compressor chosen with the keyboard is the one the form shows when it opens again.
TEST(VideoEditing, TheRecorderFormShowsTheCompressorChosen) {
    TToolBench bench;
    TToolsPageDriver page{bench};
    auto* tool = dynamic_cast<TVideoTool*>(page.AddFromGallery(&TVideoTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* editor = page.Editor<TVideoToolEditor>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(TUserInput::TabTo(editor->CBCompress));
    TUserInput::Key(editor->CBCompress, Qt::Key_Down);
    EXPECT_EQ(tool->Compression(), "MJPG");
    page.Page->Reload();
    editor = page.Editor<TVideoToolEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->CBCompress->ItemIndex(), 1);

    // Motion-JPEG has a settings dialog of its own, behind "...": it asks the quality in percent.
    ASSERT_TRUE(editor->BEdit->Enabled());
    TRecordingDialogService dialogs;
    dialogs.InputAnswers = {std::string("35"), std::string("x"), std::string("101"), std::nullopt};
    for (int click = 0; click < 4; ++click) TToolsPageDriver::Click(editor->BEdit);
    ASSERT_EQ(dialogs.InputQueries.size(), 4u);
    EXPECT_EQ(dialogs.InputQueries[0].Caption, "Motion JPEG");
    EXPECT_EQ(dialogs.InputQueries[0].Value, "80");
    EXPECT_EQ(dialogs.InputQueries[1].Value, "35");
    EXPECT_EQ(tool->CompressionQuality(), 3500);  // what is no quality changes nothing
    // Without a compressor there is nothing to set.
    ASSERT_TRUE(TUserInput::TabTo(editor->CBCompress));
    TUserInput::Key(editor->CBCompress, Qt::Key_Up);
    EXPECT_FALSE(editor->BEdit->Enabled());
}

TEST(VideoEditing, ThePlayerFormPlaysIntoTheChosenPicture) {
    TToolBench bench;
    TTempDir dir;
    const std::string file = dir.File("v.avi");
    {
        auto* recorder = bench.AddTool<TVideoTool>();
        recorder->StartRecording(file);
        bench.Render();
        bench.Render();
        recorder->StopRecording();
        recorder->SetActive(false);
    }
    TToolsPageDriver page{bench};
    auto* tool =
        dynamic_cast<TVideoPlayerTool*>(page.AddFromGallery(&TVideoPlayerTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* editor = page.Editor<TVideoPlayerEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->BPlay->Enabled());
    EXPECT_TRUE(editor->RBBack->Checked());
    RunSteps({
        {"the file", [&] { editor->EName->SetText(file); },
         [&] { return tool->FileName() == file && editor->BPlay->Enabled(); }},
        {"a delay", [&] { editor->EDelay->SetText("20"); }, [&] { return tool->Delay() == 20; }},
        {"looping", [&] { editor->CBLoop->SetChecked(true); }, [&] { return tool->Loop(); }},
    });
    // Into the back wall's picture.
    editor->RBOther->SetChecked(true);
    editor->RBOther->Click();
    Choose(editor->CBDisplay, 4);
    ASSERT_EQ(editor->CBItem->Items()->Count(), 4);
    Choose(editor->CBItem, 0);
    auto& chart = dynamic_cast<TCustomChart&>(bench.Chart());
    EXPECT_EQ(tool->Target(), chart.Walls()->Back()->Picture());
    editor->BPlay->Click();
    EXPECT_TRUE(tool->Playing());
    EXPECT_EQ(editor->BPlay->Caption(), "Stop");
    bench.Clock.Advance(20);
    EXPECT_EQ(editor->LFrame->Caption(), "0 / 1");
    EXPECT_EQ(chart.Walls()->Back()->Picture()->Width(), 400);
    editor->BPlay->Click();
    EXPECT_FALSE(tool->Playing());
    EXPECT_EQ(editor->BPlay->Caption(), "&Play");
    // The legend: its picture, and the item list is off.
    Choose(editor->CBDisplay, 2);
    EXPECT_EQ(tool->Target(), chart.Legend()->Picture());
    EXPECT_FALSE(editor->CBItem->Enabled());
    EXPECT_EQ(chart.Walls()->Back()->Picture()->Graphic(), nullptr);
}

// A video that ends by itself (no looping) leaves the form as a stopped player shows: the
// button reads Play again, with no frame number, and a click on it plays the video once more
// (it kept reading "Stop", and that "Stop" clicked started the video again). The stop event's
// own handler is called all along and is the event's again once the form lets go.
TEST(VideoEditing, APlayerFormShowsPlayOnceTheVideoHasEnded) {
    TToolBench bench;
    TTempDir dir;
    const std::string file = dir.File("v.avi");
    {
        auto* recorder = bench.AddTool<TVideoTool>();
        recorder->StartRecording(file);
        bench.Render();
        bench.Render();
        recorder->StopRecording();
        recorder->SetActive(false);
    }
    TToolsPageDriver page{bench};
    auto* tool =
        dynamic_cast<TVideoPlayerTool*>(page.AddFromGallery(&TVideoPlayerTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* editor = page.Editor<TVideoPlayerEditor>();
    ASSERT_NE(editor, nullptr);
    editor->EName->SetText(file);
    int stops = 0;
    tool->OnStop = [&](TObject*) { ++stops; };
    TUserInput::Activate(&page.Window);
    TUserInput().Click(editor->BPlay);
    ASSERT_TRUE(tool->Playing());
    ASSERT_EQ(editor->BPlay->Caption(), "Stop");
    bench.Clock.Advance(100);
    ASSERT_FALSE(tool->Playing());
    EXPECT_EQ(editor->BPlay->Caption(), "&Play");
    EXPECT_EQ(editor->LFrame->Caption(), "");
    EXPECT_EQ(stops, 1);
    // Clicked once more, it plays, and says it can stop.
    TUserInput().Click(editor->BPlay);
    EXPECT_TRUE(tool->Playing());
    EXPECT_EQ(editor->BPlay->Caption(), "Stop");
    TUserInput().Click(editor->BPlay);
    EXPECT_FALSE(tool->Playing());
    EXPECT_EQ(editor->BPlay->Caption(), "&Play");
    EXPECT_EQ(stops, 2);
    // The event is its own handler's again.
    tool->Play();
    tool->Stop();
    EXPECT_EQ(stops, 3);
    EXPECT_EQ(editor->BPlay->Caption(), "&Play");
}

// The player's target chosen among the annotations and the image tools; an annotation deleted
// on the tools page takes the target along, and the frames go to the back image again.
TEST(VideoEditing, ThePlayerLetsGoOfADeletedAnnotationsPicture) {
    TToolBench bench;
    TTempDir dir;
    const std::string file = dir.File("v.avi");
    {
        auto* recorder = bench.AddTool<TVideoTool>();
        recorder->StartRecording(file);
        bench.Render();
        recorder->StopRecording();
        recorder->SetActive(false);
    }
    auto* note = bench.AddTool<TAnnotationTool>();
    auto* image = bench.AddTool<TChartImageTool>();
    TToolsPageDriver page{bench};
    auto* tool =
        dynamic_cast<TVideoPlayerTool*>(page.AddFromGallery(&TVideoPlayerTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    tool->SetFileName(file);
    auto* editor = page.Editor<TVideoPlayerEditor>();
    ASSERT_NE(editor, nullptr);
    TToolsPageDriver::Click(editor->RBOther);
    Choose(editor->CBDisplay, 1);  // "Image Tool"
    ASSERT_EQ(editor->CBItem->Items()->Count(), 1);
    EXPECT_EQ(editor->CBItem->Items()->Strings(0), image->Name());
    Choose(editor->CBItem, 0);
    EXPECT_EQ(tool->Target(), image->Picture());
    // Shown again, the form finds the image tool that holds the target.
    page.Page->Reload();
    editor = page.Editor<TVideoPlayerEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->CBDisplay->ItemIndex(), 1);
    EXPECT_EQ(editor->CBItem->ItemIndex(), 0);

    Choose(editor->CBDisplay, 0);  // "Annotation"
    ASSERT_EQ(editor->CBItem->Items()->Count(), 1);
    EXPECT_EQ(editor->CBItem->Items()->Strings(0), note->Name());
    Choose(editor->CBItem, 0);
    EXPECT_EQ(tool->Target(), note->Shape()->Picture());
    ASSERT_TRUE(page.Delete(note));
    EXPECT_EQ(tool->Target(), nullptr);
    tool->Play();
    bench.Clock.Advance(1);
    EXPECT_EQ(bench.Chart().BackImage()->Width(), 400);
    tool->Stop();
}

}  // namespace
