// Picture export formats: their registration, filter positions, extensions and the picture
// object made for an extension (and so the pictures markup text draws); and files of every
// format written from a chart, which an independent decoder reads back
// (data/check-pictures-with-pil.py runs the last test).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/export/ChartPictureExport.h"
#include "chart/foundation/FoundationStartup.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeHtml.h"
#include "gif/GIFFormat.h"
#include "gif/GIFImage.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/graphics/JpegImage.h"
#include "platform/graphics/Metafile.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Clipboard.h"
#include "tests/chart/foundation/SurfaceFixture.h"
#include "tests/support/TempDir.h"

namespace {

class ChartPictureExportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterStandardGraphicFormats();
        RegisterGIFImageFormat();
        LoadCoreTexts();
        LoadExtendedTexts();
        FoundationUnitStartup();
        ChartEngineUnitStartup();
        PictureExportUnitStartup();
    }

    // A small chart of flat colours: a yellow panel, a white plot, a thick red line.
    void SetUp() override {
        Chart.SetBounds(0, 0, 160, 100);
        Chart.SetView3D(false);
        Chart.SetColor(clYellow);
        Chart.SetBevelOuter(bvNone);
        Chart.Legend()->SetVisible(false);
        Chart.SetAxisVisible(false);
        auto* line = new TLineSeries(&Chart);
        Chart.AddSeries(line);
        line->SetSeriesColor(clRed);
        line->LinePen()->SetWidth(5);
        for (double v : {1.0, 3.0, 2.0, 4.0}) line->AddY(v);
    }

    TChart Chart{nullptr};
};

// Two formats: the metafile's two filter positions, then the bitmap's.
TEST_F(ChartPictureExportTest, FormatsTakeTheirFilterPositionsInOrder) {
    ASSERT_EQ(ExportFormats().size(), 2u);
    int counter = 0;
    const struct {
        const char* description;
        const char* extension;
        int position;
    } expected[] = {{"as &Metafile", "emf", 1}, {"as &Bitmap", "bmp", 3}};
    for (size_t i = 0; i < 2; ++i) {
        auto format = ExportFormats()[i]();
        format->TakeFilterIndex(counter);
        EXPECT_EQ(format->Description(), expected[i].description);
        EXPECT_EQ(format->FileExtension(), expected[i].extension);
        EXPECT_EQ(format->FilterIndex(), expected[i].position);
    }
    EXPECT_EQ(counter, 3);

    TEMFExportFormat emf;
    int c = 0;
    emf.TakeFilterIndex(c);
    EXPECT_FALSE(emf.OwnsFilterIndex(3));
    EXPECT_TRUE(emf.OwnsFilterIndex(1));
    EXPECT_TRUE(emf.Enhanced());
    EXPECT_TRUE(emf.OwnsFilterIndex(2));  // the plain metafile's position
    EXPECT_FALSE(emf.Enhanced());
    EXPECT_EQ(emf.FileExtension(), "wmf");
    EXPECT_EQ(emf.FilterIndex(), 2);
}

TEST_F(ChartPictureExportTest, PictureObjectsForExtensions) {
    EXPECT_NE(dynamic_cast<TBitmap*>(CreateGraphicForExtension(".BMP").get()), nullptr);
    EXPECT_NE(dynamic_cast<TMetafile*>(CreateGraphicForExtension(".EMF").get()), nullptr);
    // A fresh metafile format says "emf"; nothing else matches, whatever the program can read.
    for (const char* none : {".WMF", ".JPG", ".JPEG", ".GIF", ".PNG", ".bmp", "BMP"})
        EXPECT_EQ(CreateGraphicForExtension(none), nullptr) << none;
}

// Markup text draws the pictures of the export formats only: a bitmap named in an image tag is
// drawn, a JPEG or GIF picture (readable as it is) gets the placeholder, a white box crossed in
// red.
TEST_F(ChartPictureExportTest, MarkupDrawsThePicturesOfTheFormatsOnly) {
    TBitmap blue(20, 20);
    blue.SetPixelFormat(pf24bit);
    blue.Canvas()->Brush()->SetColor(clBlue);
    blue.Canvas()->FillRect(Rect(0, 0, 20, 20));
    auto bytesOf = [](TGraphic& picture) {
        TMemoryStream stream;
        picture.SaveToStream(stream);
        return std::string(static_cast<const char*>(stream.Memory()), size_t(stream.Size()));
    };
    TJPEGImage jpeg;
    jpeg.Assign(&blue);
    TGIFImage gif;
    gif.Assign(&blue);
    const struct {
        const char* source;
        std::string bytes;
        bool drawn;
    } cases[] = {
        {"p.bmp", bytesOf(blue), true},
        {"p.jpg", bytesOf(jpeg), false},
        {"p.gif", bytesOf(gif), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        SetUrlReadHook([&](const std::string&, TMemoryStream& stream) {
            stream.WriteBuffer(c.bytes.data(), int64_t(c.bytes.size()));
            return 0;
        });
        TSurfaceOnBitmap<TTeeCanvas3D> target(20, 20);
        DrawMarkupText(target.Surface, 0, 0, std::string("<IMG SRC=\"") + c.source + "\">");
        if (c.drawn) {
            EXPECT_EQ(target.At(10, 4), clBlue);
            EXPECT_EQ(target.At(10, 10), clBlue);
        } else {
            EXPECT_EQ(target.At(10, 4), clWhite);
            EXPECT_EQ(target.At(10, 10), clRed);
        }
    }
    SetUrlReadHook(nullptr);
}

TEST_F(ChartPictureExportTest, NoPanelIsRefused) {
    TBMPExportFormat bmp;
    TTempDir dir;
    try {
        bmp.SaveToFile(dir.File("x.bmp"));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Panel property is not set in Export format");
    }
    EXPECT_THROW(bmp.CopyToClipboard(), Exception);
    EXPECT_FALSE(std::ifstream(dir.File("x.bmp")).good());
}

// Sizes no format can hold are refused with a message before any file is made: a negative side.
TEST_F(ChartPictureExportTest, SizesTheFormatCannotHoldAreRefused) {
    TTempDir dir;
    const struct {
        int format;  // index in ExportFormats()
        int width, height;
        const char* message;
    } cases[] = {
        {0, -5, 100, "-5 x 100"},
        {1, 160, -1, "160 x -1"},
        {0, -160, -100, "-160 x -100"},
        {1, -1, 10, "-1 x 10"},
    };
    for (const auto& c : cases) {
        auto format = ExportFormats()[size_t(c.format)]();
        SCOPED_TRACE(format->FileExtension() + " " + c.message);
        format->Panel = &Chart;
        format->Width = c.width;
        format->Height = c.height;
        const std::string file = dir.File("refused." + format->FileExtension());
        try {
            format->SaveToFile(file);
            ADD_FAILURE() << "saved";
        } catch (const Exception& e) {
            EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
        }
        EXPECT_FALSE(std::ifstream(file).good());
        TMemoryStream stream;
        EXPECT_THROW(format->SaveToStream(stream), Exception);
    }
}

TEST_F(ChartPictureExportTest, SizeAndColoursOfTheBitmap) {
    TBMPExportFormat bmp;
    bmp.Panel = &Chart;
    auto picture = bmp.Bitmap();
    EXPECT_EQ(picture->Width(), 160);
    EXPECT_EQ(picture->Height(), 100);
    EXPECT_EQ(picture->Canvas()->Pixel(1, 1), clYellow);

    // Monochrome wins over the colour choice.
    bmp.ColorsIndex = 3;
    bmp.Monochrome = true;
    bmp.Width = 40;
    bmp.Height = 30;
    picture = bmp.Bitmap();
    EXPECT_EQ(picture->PixelFormat(), pf1bit);
    EXPECT_EQ(picture->Width(), 40);
    bmp.Monochrome = false;
    EXPECT_EQ(bmp.Bitmap()->PixelFormat(), pf8bit);
}

// Writes a file of every format and the panel's true pixels as a PPM for the decoder to compare
// with, into KV_PICTURE_SAMPLE_DIR (skipped without it).
TEST_F(ChartPictureExportTest, WritesFilesForAnIndependentDecoder) {
    const char* folder = std::getenv("KV_PICTURE_SAMPLE_DIR");
    if (!folder) GTEST_SKIP() << "KV_PICTURE_SAMPLE_DIR not set";
    const std::string dir = folder;

    TBMPExportFormat reference;
    reference.Panel = &Chart;
    reference.ColorsIndex = 6;
    auto pixels = reference.Bitmap();
    std::ofstream ppm(dir + "/expected.ppm", std::ios::binary);
    ppm << "P6\n" << pixels->Width() << " " << pixels->Height() << "\n255\n";
    for (int y = 0; y < pixels->Height(); ++y)
        for (int x = 0; x < pixels->Width(); ++x) {
            const uint32_t c = uint32_t(pixels->Canvas()->Pixel(x, y));
            ppm.put(char(c & 0xFF)).put(char((c >> 8) & 0xFF)).put(char((c >> 16) & 0xFF));
        }
    ppm.close();

    TBMPExportFormat bmp;
    bmp.Panel = &Chart;
    bmp.SaveToFile(dir + "/chart.bmp");
    bmp.ColorsIndex = 3;
    bmp.SaveToFile(dir + "/chart8.bmp");
    bmp.Monochrome = true;
    bmp.SaveToFile(dir + "/mono.bmp");
    TEMFExportFormat emf;
    emf.Panel = &Chart;
    emf.SaveToFile(dir + "/chart.emf");
    emf.SetEnhanced(false);
    emf.SaveToFile(dir + "/chart.wmf");
}

// A monochrome picture is black and white whatever the chart holds: a chart drawn in few colours
// (a yellow panel with a red line, shown at a size that holds only the line, or the panel alone)
// saved holds black and white only in the file's colour table, and so does the copy.
// The file keeps a picture's own two colours when it holds no more: the picture must be black and
// white before it is written (drawing into it keeps the colours drawn).
TEST_F(ChartPictureExportTest, AMonochromeFileIsBlackAndWhiteAtEverySize) {
    TTempDir dir;
    const struct {
        const char* what;
        int width, height;
        bool line;
    } cases[] = {
        {"the chart at a size of its line", 3, 5, true},
        {"the panel alone", 0, 0, false},
        {"the panel alone, small", 7, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Chart.GetSeries(0)->SetActive(c.line);
        Chart.Walls()->Back()->SetVisible(c.line);
        TBMPExportFormat bmp;
        bmp.Panel = &Chart;
        bmp.Monochrome = true;
        bmp.Width = c.width;
        bmp.Height = c.height;
        const std::string file = dir.File("mono.bmp");
        bmp.SaveToFile(file);
        // Read as any reader of the file does, not through this system's bitmap (which makes
        // each colour black or white again): one bit a pixel, and the colours its table gives.
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        ASSERT_GT(bytes.size(), 54u);
        auto u32 = [&](size_t at) {
            uint32_t v = 0;
            for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(bytes[at + size_t(i)]);
            return v;
        };
        ASSERT_EQ(u32(28) & 0xFFFF, 1u);
        const uint32_t entries = u32(46) ? u32(46) : 2;
        int coloured = 0;
        for (uint32_t i = 0; i < entries; ++i) {
            const uint32_t bgr = u32(54 + 4 * i) & 0xFFFFFF;
            coloured += bgr != 0 && bgr != 0xFFFFFF;
        }
        EXPECT_EQ(coloured, 0) << "colours in the table of " << entries;

        bmp.CopyToClipboard();
        TBitmap copied;
        ASSERT_TRUE(Clipboard()->GetGraphic(copied));
        int colouredPixels = 0;
        for (int y = 0; y < copied.Height(); ++y)
            for (int x = 0; x < copied.Width(); ++x) {
                const TColor pixel = copied.Canvas()->Pixel(x, y);
                colouredPixels += pixel != clBlack && pixel != clWhite;
            }
        EXPECT_EQ(colouredPixels, 0) << "in the copy";
    }
}

}  // namespace
