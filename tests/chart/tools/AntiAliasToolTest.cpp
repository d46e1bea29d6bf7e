// The anti-alias tool on the bench's chart: its canvas put in place of the chart's, smoothing
// switched with the tool, the filters run over each finished picture, the canvas's owner when
// either goes first, the tool made from the gallery, edited, cloned, deleted and streamed, a line
// drawn over the smoothed chart, marks that follow the mouse and outlines dragged with an
// inverting pen, the chart freed while its filters are edited, and the chart printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/editors/dialogs/FiltersEditor.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/export/ChartStream.h"
#include "chart/export/PrintPreview.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeFilter.h"
#include "chart/foundation/TeeFilterTransforms.h"
#include "chart/foundation/TeeFilters.h"
#include "chart/tools/axis/ColorLineTool.h"
#include "chart/tools/overlay/CursorTool.h"
#include "chart/tools/overlay/DrawLine.h"
#include "chart/tools/overlay/DrawLineTool.h"
#include "chart/tools/overlay/NearestTool.h"
#include "chart/tools/parts/InnerChart.h"
#include "chart/tools/parts/SubChartTool.h"
#include "chart/tools/view/AntiAliasCanvas.h"
#include "chart/tools/view/AntiAliasEditor.h"
#include "chart/tools/view/AntiAliasTool.h"
#include "chart/tools/view/RotateTool.h"
#include "platform/graphics/Printer.h"
#include "platform/graphics/PrinterDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Form.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolRoundTrip.h"
#include "tests/chart/tools/ToolsPageDriver.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/ComponentText.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TempDir.h"

namespace {

// A bench with one diagonal line series, the smoothing's subject.
struct TAABench {
    TToolBench Bench;
    TAABench() {
        auto* line = new TLineSeries(&Bench.Form());
        Bench.Chart().AddSeries(line);
        line->SetSeriesColor(clRed);
        for (int i = 0; i <= 10; ++i) line->AddXYPoint(i * 10, i * 7 + (i % 3) * 9);
    }
};

TEST(AntiAliasTool, InstallsItsCanvasAndSmoothsWhileActive) {
    std::vector<uint8_t> plain;
    {
        // The ordinary canvas (text measured as the tool's canvas measures it). One bench at a
        // time.
        TAABench plainBench;
        plainBench.Bench.Chart().ReplaceCanvas(std::make_unique<TTeeCanvas3D>());
        plainBench.Bench.Render();
        plain = plainBench.Bench.FrontPixels();
    }

    TAABench b;
    auto* tool = b.Bench.AddTool<TAntiAliasTool>();
    ASSERT_NE(tool->Canvas(), nullptr);
    EXPECT_EQ(b.Bench.Chart().Canvas3D(), tool->Canvas());
    EXPECT_TRUE(tool->AntiAlias());
    b.Bench.Render();
    EXPECT_TRUE(tool->Canvas()->Smoothing());
    EXPECT_NE(b.Bench.FrontPixels(), plain);

    // Off: the canvas stays in place and draws as the ordinary one.
    tool->SetActive(false);
    EXPECT_FALSE(tool->AntiAlias());
    EXPECT_EQ(b.Bench.Chart().Canvas3D(), tool->Canvas());
    b.Bench.Render();
    EXPECT_FALSE(tool->Canvas()->Smoothing());
    EXPECT_EQ(b.Bench.FrontPixels(), plain);

    tool->SetActive(true);
    tool->SetAntiAlias(false);
    b.Bench.Render();
    EXPECT_EQ(b.Bench.FrontPixels(), plain);
}

TEST(AntiAliasTool, FiltersRunOverTheFinishedPicture) {
    TAABench b;
    auto* tool = b.Bench.AddTool<TAntiAliasTool>();
    b.Bench.Render();
    const TColor before = b.Bench.FrontPixel(3, 3);
    tool->Filters()->AddFilterOfClass(&TInvertFilter::StaticClass());
    b.Bench.Render();
    EXPECT_EQ(b.Bench.FrontPixel(3, 3), TColor(0xFFFFFF - (ColorToRGB(before) & 0xFFFFFF)));
}

TEST(AntiAliasTool, TheChartKeepsTheCanvasTheToolGaveIt) {
    TAABench b;
    auto* tool = b.Bench.AddTool<TAntiAliasTool>();
    TAntiAliasCanvas* canvas = tool->Canvas();
    EXPECT_EQ(canvas->Tool(), tool);
    TObject::Free(tool);
    ASSERT_EQ(b.Bench.Chart().Canvas3D(), canvas);
    EXPECT_EQ(canvas->Tool(), nullptr);
    b.Bench.Render();  // the chart still draws through it

    // A chart that gets another canvas frees this one, and a tool still on it forgets it.
    auto* second = b.Bench.AddTool<TAntiAliasTool>();
    EXPECT_NE(second->Canvas(), canvas);
    EXPECT_EQ(b.Bench.Chart().Canvas3D(), second->Canvas());
    b.Bench.Chart().ReplaceCanvas(std::make_unique<TTeeCanvas3D>());
    EXPECT_EQ(second->Canvas(), nullptr);
    EXPECT_FALSE(second->AntiAlias());
}

TEST(AntiAliasTool, FromTheGalleryEditedAndStreamed) {
    TAABench b;
    RegisterImageFilters();  // as the program does: filters are read back by class name
    TToolsPageDriver page{b.Bench};
    auto* tool = dynamic_cast<TAntiAliasTool*>(page.AddFromGallery(&TAntiAliasTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* editor = page.Editor<TAntiAliasEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->CBAnti->Caption(), "&Anti-alias");
    EXPECT_EQ(editor->Button1->Caption(), "&Filters...");
    EXPECT_TRUE(editor->CBAnti->Checked());
    TToolsPageDriver::Click(editor->CBAnti);
    EXPECT_FALSE(tool->AntiAlias());
    ExpectToolRoundTrips(b.Bench, *tool);

    TToolsPageDriver::Click(editor->CBAnti);
    EXPECT_TRUE(tool->AntiAlias());
    tool->Filters()->AddFilterOfClass(&TInvertFilter::StaticClass());
    EXPECT_NE(StreamText(*tool).find("FilterItems"), std::string::npos);
    ExpectToolRoundTrips(b.Bench, *tool);
    TComponent owner(nullptr);
    auto* read = dynamic_cast<TAntiAliasTool*>(ReadBackTool(b.Bench, *tool, true, owner));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->Filters()->Count(), 1);
    EXPECT_NE(dynamic_cast<TInvertFilter*>(read->Filters()->GetFilter(0)), nullptr);
}

// "&Filters..." switches the tool off for a picture of the chart without it, and on again:
// smoothing the user had switched off stays off, and the check box tells the same.
TEST(AntiAliasTool, TheFiltersButtonKeepsSmoothingAsTheCheckBoxShowsIt) {
    TAABench b;
    TToolsPageDriver page{b.Bench};
    auto* tool = dynamic_cast<TAntiAliasTool*>(page.AddFromGallery(&TAntiAliasTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* editor = page.Editor<TAntiAliasEditor>();
    ASSERT_NE(editor, nullptr);
    b.Bench.Render();
    const std::vector<uint8_t> smoothed = b.Bench.FrontPixels();
    const auto filtersCancelled = [&] {
        TModalRunner<TFiltersEditor> runner(
            editor, [](TFiltersEditor& d) { TToolsPageDriver::Click(d.BCancel); });
        TToolsPageDriver::Click(editor->Button1);
        EXPECT_TRUE(runner.Ran());
    };
    TToolsPageDriver::Click(editor->CBAnti);
    ASSERT_FALSE(tool->AntiAlias());
    b.Bench.Render();
    const std::vector<uint8_t> plain = b.Bench.FrontPixels();
    ASSERT_NE(plain, smoothed);
    filtersCancelled();
    EXPECT_FALSE(tool->AntiAlias());
    EXPECT_FALSE(editor->CBAnti->Checked());
    b.Bench.Render();
    EXPECT_EQ(b.Bench.FrontPixels(), plain);
    // Ticked again: smoothing on, before and after the filters.
    TToolsPageDriver::Click(editor->CBAnti);
    filtersCancelled();
    EXPECT_TRUE(tool->AntiAlias());
    EXPECT_TRUE(editor->CBAnti->Checked());
    b.Bench.Render();
    EXPECT_EQ(b.Bench.FrontPixels(), smoothed);
}

}  // namespace

namespace {

// A line being drawn on the smoothing canvas cannot be erased by drawing it again: the chart on
// a shown window is drawn anew at each move instead.
TEST(AntiAliasTool, ALineDrawnOverTheSmoothedChartRepaintsItAtEachMove) {
    TAABench b;
    TForm host{nullptr};
    host.SetBounds(0, 0, TToolBench::Width + 20, TToolBench::Height + 20);
    b.Bench.Chart().SetParent(&host);
    host.Show();
    auto* lines = b.Bench.AddTool<TDrawLineTool>();
    b.Bench.Render();
    const auto passesDuringDraw = [&](int y) {
        const int64_t before = b.Bench.Chart().DrawPasses;
        b.Bench.Press(100, y);
        for (int x = 110; x <= 140; x += 10) b.Bench.Move(x, y + x / 10);
        const int64_t during = b.Bench.Chart().DrawPasses - before;
        b.Bench.Release(140, y + 14);
        return during;
    };
    EXPECT_EQ(passesDuringDraw(100), 0);  // the ordinary canvas: NOT-XOR only
    b.Bench.AddTool<TAntiAliasTool>();
    b.Bench.Render();
    EXPECT_GE(passesDuringDraw(150), 4);
    EXPECT_EQ(lines->Lines()->Count(), 2);
    b.Bench.Chart().SetParent(nullptr);
}

// On the smoothing canvas a drawn line takes its pen as it is: NOT-XOR does not reach the
// smoothed pixels, and the inverted colour would show (cyan for red over black).
TEST(AntiAliasTool, ALineDrawnOnTheSmoothedChartHasThePensColour) {
    TToolBench bench;
    bench.Chart().SetColor(clBlack);
    bench.Chart().Walls()->Back()->SetColor(clBlack);
    auto* lines = bench.AddTool<TDrawLineTool>();
    lines->Pen()->SetColor(clRed);
    bench.AddTool<TAntiAliasTool>();
    bench.Render();
    ASSERT_EQ(bench.FrontPixel(130, 130), clBlack);
    bench.Drag(100, 100, 160, 160);
    ASSERT_EQ(lines->Lines()->Count(), 1);
    bench.Render();
    // On a diagonal of 45 degrees every pixel of the line is the drawing colour itself.
    for (const int at : {110, 130, 150}) EXPECT_EQ(bench.FrontPixel(at, at), clRed) << at;
}

}  // namespace

namespace {

// The chart of the bench drawn through the ordinary canvas, as a chart without the tool draws.
std::vector<uint8_t> PlainPixels() {
    TAABench plainBench;
    plainBench.Bench.Chart().ReplaceCanvas(std::make_unique<TTeeCanvas3D>());
    plainBench.Bench.Render();
    return plainBench.Bench.FrontPixels();
}

// A tool's saved text, its name left out.
std::string SavedSettings(TTeeCustomTool& tool) {
    const std::string name = tool.Name();
    tool.SetName("");
    std::string text = StreamText(tool);
    tool.SetName(name);
    return text;
}

// The tools page's "Clone" of a smoothing tool leaves the original as it was: it still smooths,
// saves the same text and its check box is ticked; and once the clone is deleted, unticking
// the original's box draws the chart plain: the two share the canvas the original put there.
TEST(AntiAliasTool, ACloneLeavesTheOriginalSmoothingAndInCharge) {
    const std::vector<uint8_t> plain = PlainPixels();
    TAABench b;
    TToolsPageDriver page{b.Bench};
    auto* tool = dynamic_cast<TAntiAliasTool*>(page.AddFromGallery(&TAntiAliasTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    b.Bench.Render();
    const std::vector<uint8_t> smoothed = b.Bench.FrontPixels();
    ASSERT_NE(smoothed, plain);
    const std::string saved = SavedSettings(*tool);
    TToolsPageDriver::Click(page.Page->BClone);
    TTeeCustomTool* copy = page.Page->SelectedTool();
    ASSERT_NE(copy, tool);
    EXPECT_EQ(SavedSettings(*copy), saved);
    EXPECT_EQ(SavedSettings(*tool), saved);
    page.Page->SelectTool(tool);
    auto* editor = page.Editor<TAntiAliasEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->CBAnti->Checked());

    ASSERT_TRUE(page.Delete(copy));
    b.Bench.Render();
    EXPECT_EQ(b.Bench.FrontPixels(), smoothed);
    page.Page->SelectTool(tool);
    editor = page.Editor<TAntiAliasEditor>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->CBAnti->Checked());
    TToolsPageDriver::Click(editor->CBAnti);
    b.Bench.Render();
    EXPECT_EQ(b.Bench.FrontPixels(), plain);
}

// A tool deleted on the tools page takes its smoothing along: the chart draws as it will when
// its saved file is opened again, without the tool: no control would be left to switch the
// smoothing off.
TEST(AntiAliasTool, ADeletedToolLeavesTheChartDrawnPlain) {
    const std::vector<uint8_t> plain = PlainPixels();
    TAABench b;
    TToolsPageDriver page{b.Bench};
    auto* tool = dynamic_cast<TAntiAliasTool*>(page.AddFromGallery(&TAntiAliasTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    b.Bench.Render();
    ASSERT_NE(b.Bench.FrontPixels(), plain);
    ASSERT_TRUE(page.Delete(tool));
    b.Bench.Render();
    EXPECT_EQ(b.Bench.FrontPixels(), plain);
}

// A tool moved to another chart takes its smoothing along: the chart it left draws plain, and
// smooths again once the tool is back.
TEST(AntiAliasTool, AToolMovedToAnotherChartTakesItsSmoothingAlong) {
    const std::vector<uint8_t> plain = PlainPixels();
    TAABench b;
    auto* other = new TChart(&b.Bench.Form());
    auto* tool = new TAntiAliasTool(&b.Bench.Form());
    tool->SetParentChart(&b.Bench.Chart());
    b.Bench.Render();
    const std::vector<uint8_t> smoothed = b.Bench.FrontPixels();
    ASSERT_NE(smoothed, plain);
    tool->SetParentChart(other);
    b.Bench.Render();
    EXPECT_EQ(b.Bench.FrontPixels(), plain);
    tool->SetParentChart(&b.Bench.Chart());
    b.Bench.Render();
    EXPECT_EQ(b.Bench.FrontPixels(), smoothed);
}

// A smoothing tool on a chart inside another (a sub-chart) smooths that chart where it is drawn:
// the outer chart round it stays as it was, and inside only the edges of what is drawn change.
TEST(AntiAliasTool, AnInnerChartIsSmoothedWhereItIsDrawn) {
    TToolBench bench;
    auto* sub = bench.AddTool<TSubChartTool>();
    TInnerChart* inner = sub->Charts()->AddChart()->Chart();
    inner->SetBounds(60, 50, 260, 180);
    inner->SetColor(clWhite);
    auto* line = new TLineSeries(inner);
    inner->AddSeries(line);
    line->SetSeriesColor(clRed);
    for (int i = 0; i <= 10; ++i) line->AddXYPoint(i * 10, i * 7 + (i % 3) * 9);
    bench.Render();
    const std::vector<uint8_t> before = bench.FrontPixels();
    auto* tool = new TAntiAliasTool(&bench.Form());
    tool->SetParentChart(inner);
    bench.Render();
    const std::vector<uint8_t> after = bench.FrontPixels();
    int outside = 0, inside = 0, changedInside = 0;
    for (int y = 0; y < TToolBench::Height; ++y)
        for (int x = 0; x < TToolBench::Width; ++x) {
            const size_t at = (size_t(y) * TToolBench::Width + size_t(x)) * 4;
            const bool same = std::equal(before.begin() + long(at), before.begin() + long(at) + 4,
                                         after.begin() + long(at));
            // The chart's own pixels and the rim its frame's pen reaches past them.
            if (x >= 60 && x <= 320 && y >= 50 && y <= 230) {
                ++inside;
                changedInside += !same;
            } else {
                outside += !same;
            }
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(changedInside, 0) << outside;
    EXPECT_LT(changedInside, inside / 10) << changedInside << " of " << inside;
}

// A saved chart opened into a chart on the screen draws as it was saved, smoothed or plain,
// whichever the chart on the screen did before: a smoothing tool there is replaced by the file's.
TEST(AntiAliasTool, AChartOpenedDrawsAsItWasSaved) {
    const std::vector<uint8_t> plain = PlainPixels();
    const auto saved = [](TCustomChart& chart) {
        TMemoryStream stream;
        WriteChartStream(chart, stream, true, true);
        return std::string(static_cast<const char*>(stream.Memory()), size_t(stream.Size()));
    };
    TAABench b;
    TChart& chart = b.Bench.Chart();
    const std::string bare = saved(chart);
    auto* tool = new TAntiAliasTool(&b.Bench.Form());
    tool->SetParentChart(&chart);
    b.Bench.Render();
    const std::vector<uint8_t> smoothed = b.Bench.FrontPixels();
    ASSERT_NE(smoothed, plain);
    const std::string smoothing = saved(chart);
    tool->SetAntiAlias(false);
    const std::string unticked = saved(chart);
    tool->SetAntiAlias(true);
    const struct {
        const char* Name;
        const std::string* Text;
        bool Smooth;
    } files[] = {{"unticked", &unticked, false},  {"smoothing", &smoothing, true},
                 {"bare", &bare, false},          {"smoothing", &smoothing, true},
                 {"smoothing", &smoothing, true}, {"unticked", &unticked, false},
                 {"unticked", &unticked, false},  {"bare", &bare, false}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.Name);
        TMemoryStream in;
        in.WriteBuffer(f.Text->data(), int64_t(f.Text->size()));
        in.SetPosition(0);
        ReadChartStream(chart, in);
        b.Bench.Render();
        EXPECT_TRUE(b.Bench.FrontPixels() == (f.Smooth ? smoothed : plain));
    }
}

// "Active" on the tools page switched off and on again smooths the chart again; the tool's
// "&Anti-alias" box beside it then shows what the chart draws: Active sets AntiAlias too, and
// the page's editor follows.
TEST(AntiAliasTool, TheBoxShowsTheSmoothingActiveSwitchedBackOn) {
    const std::vector<uint8_t> plain = PlainPixels();
    TAABench b;
    TToolsPageDriver page{b.Bench};
    auto* tool = dynamic_cast<TAntiAliasTool*>(page.AddFromGallery(&TAntiAliasTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* editor = page.Editor<TAntiAliasEditor>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(TUserInput::TabTo(editor->CBAnti));
    TUserInput::Key(editor->CBAnti, Qt::Key_Space, " ");
    ASSERT_FALSE(editor->CBAnti->Checked());
    b.Bench.Render();
    ASSERT_EQ(b.Bench.FrontPixels(), plain);
    TToolsPageDriver::Click(page.Page->CBActive);
    TToolsPageDriver::Click(page.Page->CBActive);
    ASSERT_TRUE(tool->Active());
    b.Bench.Render();
    const bool drawnPlain = b.Bench.FrontPixels() == plain;
    EXPECT_EQ(editor->CBAnti->Checked(), !drawnPlain);
}

}  // namespace

namespace {

// The chart freed while "&Filters..." has the filters editor open (the program may free a chart
// whenever it processes the messages): closing the editor touches nothing of the chart any more,
// not even to give it back its automatic repainting. The ordinary run would survive such a
// write, the memory check does not.
TEST(AntiAliasToolFreed, AChartFreedWhileItsFiltersAreEditedIsNotTouched) {
    TToolsLibrary library;
    TForm window{nullptr};
    window.SetBounds(0, 0, 500, 400);
    auto* chart = new TChart(&window);
    chart->SetParent(&window);
    chart->SetBounds(0, 0, 300, 200);
    auto* tool = new TAntiAliasTool(&window);
    tool->SetParentChart(chart);
    auto* editor = new TAntiAliasEditor(&window);
    editor->SetParent(&window);
    editor->SetBounds(310, 0, 180, 90);
    editor->SetTagObject(tool);
    window.Show();
    editor->Show();
    TModalRunner<TFiltersEditor> runner(editor, [&](TFiltersEditor& d) {
        TObject::Free(chart);  // its tools go with it
        TToolsPageDriver::Click(d.BOK);
    });
    TToolsPageDriver::Click(editor->Button1);
    EXPECT_TRUE(runner.Ran());
    TToolsPageDriver::Click(editor->CBAnti);
}

}  // namespace

namespace {

// A chart printed with the anti-alias tool to a PDF file holds its texts and shapes, as it does
// without the tool: an independent reader finds the title and the axis labels, where a buffered
// pass would leave one picture of the chart at its size on the screen, without any text.
TEST(AntiAliasToolPrinted, APrintedChartKeepsItsTexts) {
    TToolsLibrary library;
    TTempDir dir;
    TPrinter printer;
    printer.AddDevice(std::make_unique<TPdfPrinterDevice>("PDF", dir.File("chart.pdf"), 100));
    TPrinter* former = SetPrinter(&printer);
    TComponent form{nullptr};
    auto* chart = new TChart(&form);
    chart->SetBounds(0, 0, 300, 200);
    chart->Title()->SetCaption("Emissivity");
    auto* line = new TLineSeries(&form);
    chart->AddSeries(line);
    for (const double v : {1.0, 3.0, 2.0}) line->AddY(v);
    auto* tool = new TAntiAliasTool(&form);
    tool->SetParentChart(chart);
    {
        TTeePreviewPanel preview{nullptr};
        preview.SetBounds(0, 0, 500, 300);
        preview.SetPanel(chart);
        preview.Print();
    }
    SetPrinter(former);
    const std::optional<std::string> text = PdfText(dir.File("chart.pdf"));
    ASSERT_TRUE(text) << "pdftotext failed";
    EXPECT_NE(text->find("Emissivity"), std::string::npos) << *text;
    EXPECT_NE(text->find("2.5"), std::string::npos) << *text;
}

}  // namespace

namespace {

// Marks that follow the mouse without a repaint of the chart (the nearest point's circle and its
// line from the mouse, a cursor's scope circle) leave nothing behind on the smoothed chart: after
// the moves the picture is the one a fresh paint gives. Each is taken off by drawing it again
// with an inverting pen, which a blended line or ellipse could not honour.
TEST(AntiAliasTool, MarksFollowingTheMouseLeaveNoTrailOnTheSmoothedChart) {
    for (const bool nearest : {true, false}) {
        SCOPED_TRACE(nearest ? "nearest point" : "scope cursor");
        TAABench b;
        auto* series = b.Bench.Chart().GetSeries(0);
        if (nearest) {
            auto* tool = b.Bench.AddTool<TNearestTool>();
            tool->SetSeries(series);
            tool->SetFullRepaint(false);
            tool->SetDrawLine(true);
        } else {
            auto* tool = b.Bench.AddTool<TCursorTool>();
            tool->SetStyle(cssScope);
            tool->SetScopeStyle(scsCircle);
            tool->SetFollowMouse(true);
        }
        b.Bench.AddTool<TAntiAliasTool>();
        b.Bench.Render();
        for (const int x : {120, 180, 240}) b.Bench.Move(x, 60 + x / 3);
        if (nearest) b.Bench.Leave();
        const std::vector<uint8_t> shown = b.Bench.FrontPixels();
        b.Bench.Render();
        EXPECT_TRUE(shown == b.Bench.FrontPixels());
    }
}

// Outlines dragged with an inverting pen (the rotate tool's box while the chart turns, a colour
// line moved in 3-D, its depth lines slanted) change the smoothed chart as they change the plain
// one: each pixel they reach is inverted, whatever lies below, and each step takes the last
// outline off by drawing it again, so no trail is left.
TEST(AntiAliasTool, OutlinesDraggedOverTheSmoothedChartShowAsOnThePlainOne) {
    struct TCase {
        const char* Name;
        // Makes the tool and gives the point it is taken at.
        std::function<TPoint(TToolBench&)> Make;
        std::vector<TSize> Way;  // from the point taken
    };
    const TCase cases[] = {
        {"rotate tool's box",
         [](TToolBench& bench) {
             auto* tool = bench.AddTool<TRotateTool>();
             tool->Pen()->SetVisible(true);
             tool->Pen()->SetColor(clBlue);  // white would vanish when blended over white
             return TPoint{200, 150};
         },
         {{30, 0}, {30, 10}, {45, 20}}},
        {"colour line",
         [](TToolBench& bench) {
             auto* line = bench.AddTool<TColorLineTool>();
             line->SetAxis(&bench.Bottom());
             line->SetValue(70);
             bench.Render();  // the chart's rectangle
             const TRect& r = bench.Chart().ChartRect();
             return TPoint{bench.XPixel(70), (r.Top + r.Bottom) / 2};
         },
         {{10, 0}, {20, 0}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The pixels the drag changed on the shown picture, as the xor of before and after.
        const auto changedBy = [&](bool smoothed) {
            TAABench b;
            b.Bench.Chart().SetView3D(true);
            const TPoint from = c.Make(b.Bench);
            if (smoothed)
                b.Bench.AddTool<TAntiAliasTool>();
            else
                b.Bench.Chart().ReplaceCanvas(std::make_unique<TTeeCanvas3D>());
            b.Bench.Render();
            std::vector<uint8_t> changed = b.Bench.FrontPixels();
            b.Bench.Press(from.X, from.Y);
            for (const TSize step : c.Way) b.Bench.Move(from.X + step.cx, from.Y + step.cy);
            const std::vector<uint8_t> after = b.Bench.FrontPixels();
            for (size_t i = 0; i < changed.size(); ++i) changed[i] ^= after[i];
            return changed;
        };
        const std::vector<uint8_t> plain = changedBy(false);
        ASSERT_TRUE(plain != std::vector<uint8_t>(plain.size(), 0));
        EXPECT_TRUE(changedBy(true) == plain);
    }
}

}  // namespace
