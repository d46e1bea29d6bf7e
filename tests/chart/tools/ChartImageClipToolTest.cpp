// The image tool painting its picture over the rectangle of its series' data (nothing at all
// without a picture), the clip series tool keeping a series inside its axes, and the image
// tool's editor with its file buttons.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <vector>

#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/tools/view/ChartImageTool.h"
#include "chart/tools/view/ChartImageToolEditor.h"
#include "chart/tools/view/ClipSeriesTool.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/ui/Button.h"
#include "platform/ui/RecordingDialogService.h"
#include "tests/chart/tools/ClipSeriesBench.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolRoundTrip.h"
#include "tests/chart/tools/ToolsPageDriver.h"
#include "tests/support/TempDir.h"

namespace {

// A small picture of one colour.
std::unique_ptr<TBitmap> ImageToolPicture(TColor colour) {
    auto b = std::make_unique<TBitmap>();
    b->SetSize(4, 4);
    b->Canvas()->Brush()->SetColor(colour);
    b->Canvas()->FillRect(TRect{0, 0, 4, 4});
    return b;
}

TEST(ChartImageTool, FillsTheSeriesRectangleAndNothingWithoutAPicture) {
    TToolBench bench;
    TPointSeries* series = bench.AddSeries({{20, 30}, {80, 70}});
    bench.Render();
    const std::vector<uint8_t> plain = bench.FrontPixels();
    auto* tool = bench.AddTool<TChartImageTool>();
    tool->SetSeries(series);
    tool->Pen()->SetVisible(true);
    bench.Render();
    EXPECT_EQ(bench.FrontPixels(), plain);  // not even its border

    tool->Picture()->SetGraphic(ImageToolPicture(clRed).get());
    bench.Render();
    EXPECT_EQ(bench.FrontPixel(bench.XPixel(45), bench.YPixel(55)), clRed);
    EXPECT_NE(bench.FrontPixel(bench.XPixel(10), bench.YPixel(55)), clRed);
    EXPECT_NE(bench.FrontPixel(bench.XPixel(45), bench.YPixel(90)), clRed);
    // Without a series, the axes' ranges: the whole plot.
    tool->SetSeries(nullptr);
    bench.Render();
    EXPECT_EQ(bench.FrontPixel(bench.XPixel(10), bench.YPixel(90)), clRed);
}

TEST(ClipSeriesTool, KeepsTheSeriesInsideItsAxes) {
    TClipSeriesBench c;
    c.Clip();
    EXPECT_NE(c.clipped, c.unclipped);
    // Inside the axes, the same.
    const int x = c.bench.XPixel(40), y = c.bench.YPixel(50);
    EXPECT_EQ(c.clipped[size_t((y * TToolBench::Width + x) * 4)],
              c.unclipped[size_t((y * TToolBench::Width + x) * 4)]);
}

TEST(ChartImageToolEditing, FromTheGalleryClearedAndStreamed) {
    TToolBench bench;
    TToolsPageDriver page{bench};
    auto* tool =
        dynamic_cast<TChartImageTool*>(page.AddFromGallery(&TChartImageTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* editor = page.Editor<TChartImageToolEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->BBrowse->Caption(), "B&rowse...");
    EXPECT_FALSE(editor->BSave->Enabled());
    tool->Picture()->SetGraphic(ImageToolPicture(clBlue).get());
    editor->Hide();
    editor->Show();
    EXPECT_EQ(editor->BBrowse->Caption(), "Clea&r");
    EXPECT_TRUE(editor->BSave->Enabled());
    TToolsPageDriver::Click(editor->BBrowse);  // clears
    EXPECT_EQ(tool->Picture()->Graphic(), nullptr);
    EXPECT_EQ(editor->BBrowse->Caption(), "B&rowse...");
    tool->Pen()->SetVisible(true);
    ExpectToolRoundTrips(bench, *tool);

    auto* clip =
        dynamic_cast<TClipSeriesTool*>(page.AddFromGallery(&TClipSeriesTool::StaticClass()));
    ASSERT_NE(clip, nullptr);
    ExpectToolRoundTrips(bench, *clip);
}

// The file buttons: a picture file browsed for becomes the tool's picture and the chart shows
// it; saved, the file read by another reader holds the same pixels.
TEST(ChartImageToolEditing, ABrowsedPictureIsShownAndSavedAsItIs) {
    RegisterStandardGraphicFormats();  // as the program's start-up does
    TTempDir dir;
    const std::string picked = dir.File("picked.bmp");
    {
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(QColor(0, 160, 0));
        image.setPixel(1, 2, qRgb(200, 10, 30));
        ASSERT_TRUE(image.save(QString::fromStdString(picked), "BMP"));
    }
    TToolBench bench;
    TRecordingDialogService dialogs;
    TPointSeries* series = bench.AddSeries({{20, 30}, {80, 70}});
    TToolsPageDriver page{bench};
    auto* tool =
        dynamic_cast<TChartImageTool*>(page.AddFromGallery(&TChartImageTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    tool->SetSeries(series);
    auto* editor = page.Editor<TChartImageToolEditor>();
    ASSERT_NE(editor, nullptr);
    dialogs.FileAnswers.push_back({picked, 0});
    TToolsPageDriver::Click(editor->BBrowse);
    ASSERT_NE(tool->Picture()->Graphic(), nullptr);
    EXPECT_EQ(editor->BBrowse->Caption(), "Clea&r");
    EXPECT_TRUE(editor->BSave->Enabled());
    bench.Render();
    EXPECT_EQ(bench.FrontPixel(bench.XPixel(50), bench.YPixel(50)), TColor(0x00A000));

    const std::string saved = dir.File("saved.bmp");
    dialogs.FileAnswers.push_back({saved, 0});
    TToolsPageDriver::Click(editor->BSave);
    ASSERT_FALSE(dialogs.FileRequests.empty());
    QImage back(QString::fromStdString(saved));
    ASSERT_FALSE(back.isNull());
    ASSERT_EQ(back.size(), QSize(6, 4));
    EXPECT_EQ(back.pixel(0, 0) & 0xFFFFFF, 0x00A000u);
    EXPECT_EQ(back.pixel(1, 2) & 0xFFFFFF, 0xC80A1Eu);
}

}  // namespace
namespace {

// Only the tool's series, while the tool is on and there, is clipped.
TEST(ClipSeriesTool, ClipsNoOtherSeriesAndNothingOnceOffOrFreed) {
    TClipSeriesBench c;
    TLineSeries* other = c.AddLine({{10, 10}});
    c.Clip();
    EXPECT_NE(c.clipped, c.unclipped);
    c.tool->SetSeries(other);
    c.bench.Render();
    EXPECT_EQ(c.bench.FrontPixels(), c.unclipped) << "switched";
    c.tool->SetSeries(c.series);
    c.tool->SetActive(false);
    c.bench.Render();
    EXPECT_EQ(c.bench.FrontPixels(), c.unclipped) << "inactive";
    c.tool->SetActive(true);
    delete c.tool;
    c.bench.Render();
    EXPECT_EQ(c.bench.FrontPixels(), c.unclipped) << "freed";
}
}  // namespace

namespace {

// Lines along the four edges of the axes' range (on the axes' minimum and maximum, where an
// automatic axis puts a series' extremes): each lies inside its axes, so a clip to them leaves it
// drawn as without the tool (the bench's chart does not clip its points itself).
TEST(ClipSeriesTool, LinesOnTheEdgesOfItsAxesStayDrawn) {
    const struct {
        const char* Name;
        std::vector<std::pair<double, double>> Points;
    } cases[] = {
        {"on the left axis' maximum", {{0, 100}, {100, 100}}},
        {"on the left axis' minimum", {{0, 0}, {100, 0}}},
        {"on the bottom axis' minimum", {{0, 0}, {0, 100}}},
        {"on the bottom axis' maximum", {{100, 0}, {100, 100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TClipSeriesBench b;
        b.series->Clear();
        for (const auto& [x, y] : c.Points) b.series->AddXYPoint(x, y);
        b.series->SetSeriesColor(clRed);
        b.Clip();
        const int x = b.bench.XPixel(c.Points[1].first), y = b.bench.YPixel(c.Points[1].second);
        const int mx = b.bench.XPixel((c.Points[0].first + c.Points[1].first) / 2);
        const int my = b.bench.YPixel((c.Points[0].second + c.Points[1].second) / 2);
        const auto at = [](const std::vector<uint8_t>& px, int x, int y) {
            return std::vector<uint8_t>(px.begin() + (y * TToolBench::Width + x) * 4,
                                        px.begin() + (y * TToolBench::Width + x) * 4 + 4);
        };
        const int px = x == mx ? x : mx, py = y == my ? y : my;  // the middle of the line
        EXPECT_EQ(at(b.clipped, px, py), at(b.unclipped, px, py)) << px << "," << py;
    }
}

}  // namespace
