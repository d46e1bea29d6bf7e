// The chart picture: empty until its chart is asked for, kept as a "tee" file that the picture
// registry opens by its extension, drawn to the same pixels after the round trip, refused whole
// when damaged, copied apart, and made transparent and opaque again; chart pictures nested in
// one another read once per level, up to a bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/export/ChartStream.h"
#include "chart/foundation/BackImage.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/TeeHtml.h"
#include "chart/tools/sources/ChartImage.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/StoreNesting.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/graphics/Picture.h"
#include "platform/rtl/Streams.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/support/TempDir.h"

namespace {

// Counts the charts holding it that are read: one per reading of its level.
class TReadCounterTool : public TTeeCustomTool {
    KV_DECLARE_CLASS(TReadCounterTool, TTeeCustomTool)
public:
    explicit TReadCounterTool(TComponent* owner) : TTeeCustomTool(owner) {}
    static inline int Reads = 0;

protected:
    void Loaded() override {
        TTeeCustomTool::Loaded();
        ++Reads;
    }
};

struct ChartImageTest : ::testing::Test {
    TToolsLibrary Library;
    TTempDir Dir;

    // A chart of 200 x 150 with one point series of four labelled points, in the panel's default
    // view (the chart stream keeps what the chart publishes).
    static void Fill(TChartImage& image) {
        TChart* chart = image.Chart();
        image.SetWidth(200);
        image.SetHeight(150);
        chart->SetColor(clYellow);
        auto* series = new TPointSeries(chart);
        series->SetName("Series1");
        chart->AddSeries(series);
        const double ys[] = {3, 7, 2, 9};
        for (double y : ys) series->AddY(y, "p" + std::to_string(int(y)));
    }
    static std::vector<uint8_t> Pixels(TGraphic& graphic) {
        TBitmap target(200, 150);
        target.SetPixelFormat(pf24bit);
        target.Canvas()->StretchDraw(TRect{0, 0, 200, 150}, &graphic);
        std::vector<uint8_t> pixels;
        for (int y = 0; y < 150; ++y)
            pixels.insert(pixels.end(), target.ScanLine(y), target.ScanLine(y) + 3 * 200);
        return pixels;
    }
    std::string Bytes(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Write(const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // A chart file whose back image is a chart picture, whose chart's back image is one, and so
    // on, levels charts in all, each holding a read counter. Made of live charts, each picture
    // borrowing the chart below it, so that making it reads nothing.
    std::string NestedPictures(int levels) {
        // Known to the stream by its class name, kept out of the tools gallery.
        RegisterClass(&TReadCounterTool::StaticClass());
        std::vector<std::unique_ptr<TChart>> charts;
        for (int i = 0; i < levels; ++i) {
            auto chart = std::make_unique<TChart>(nullptr);
            chart->Tools().AddTool(new TReadCounterTool(chart.get()));
            if (!charts.empty()) {
                const TChartImage holder;
                chart->BackImage()->SetGraphic(&holder);
                auto* image = dynamic_cast<TChartImage*>(chart->BackImage()->Graphic());
                if (image) image->SetChart(charts.back().get());
            }
            charts.push_back(std::move(chart));
        }
        const std::string file = Dir.File("nested" + std::to_string(levels) + ".tee");
        WriteChartFile(*charts.back(), file, true, false);
        return file;
    }
    // The depth of chart pictures in the picture: the chart's own, its back image's and so on.
    static int Depth(TChartImage* image) {
        int depth = 0;
        for (; image; ++depth)
            image = dynamic_cast<TChartImage*>(image->Chart()->BackImage()->Graphic());
        return depth;
    }
};

TEST_F(ChartImageTest, TheStartUpRegistersTheFormatAndTheImageLoader) {
    EXPECT_EQ(GraphicClassOfExtension(".TEE"), &TChartImage::StaticClass());
    EXPECT_TRUE(UrlReadHook());
    const auto formats = FileFormats();
    const auto tee = std::find_if(formats.begin(), formats.end(),
                                  [](const TFileFormat& f) { return f.Extension == "tee"; });
    ASSERT_NE(tee, formats.end());
    EXPECT_EQ(tee->Description, "DarEzaro");
}

TEST_F(ChartImageTest, AFreshPictureIsEmptyUntilItsChartIsNeeded) {
    TChartImage image;
    EXPECT_TRUE(image.Empty());
    image.Width();
    EXPECT_FALSE(image.Empty());
}

TEST_F(ChartImageTest, ASavedPictureOpensByItsExtensionAndDrawsTheSamePixels) {
    TChartImage image;
    Fill(image);
    image.SaveToFile(Dir.File("chart"));
    const std::string file = Dir.File("chart.tee");
    ASSERT_TRUE(std::filesystem::exists(file));

    TPicture picture;
    picture.LoadFromFile(file);
    auto* loaded = dynamic_cast<TChartImage*>(picture.Graphic());
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->Chart()->SeriesCount(), 1);
    TChartSeries* series = loaded->Chart()->GetSeries(0);
    ASSERT_EQ(series->Count(), 4);
    EXPECT_EQ(series->YValues().Value(3), 9);
    EXPECT_EQ(series->Labels().Label(1), "p7");
    EXPECT_EQ(loaded->Width(), 200);

    // Saved through a picture or any graphic reference, the name gets its extension too.
    picture.SaveToFile(Dir.File("again"));
    static_cast<TGraphic&>(image).SaveToFile(Dir.File("third"));
    for (const char* name : {"again.tee", "third.tee"}) {
        EXPECT_TRUE(std::filesystem::exists(Dir.File(name))) << name;
        EXPECT_FALSE(std::filesystem::exists(Dir.File(std::string(name, 5)))) << name;
    }
    EXPECT_EQ(Bytes(Dir.File("third.tee")), Bytes(file));

    const std::vector<uint8_t> drawn = Pixels(image);
    EXPECT_EQ(Pixels(*loaded), drawn);
    // Something besides the white ground was drawn.
    EXPECT_GT(std::count_if(drawn.begin(), drawn.end(), [](uint8_t b) { return b != 255; }), 300);
}

TEST_F(ChartImageTest, ADamagedFileIsRefusedAndNothingChanges) {
    TChartImage image;
    Fill(image);
    image.SaveToFile(Dir.File("good.tee"));
    const std::string good = Bytes(Dir.File("good.tee"));
    TPicture picture;
    picture.LoadFromFile(Dir.File("good.tee"));
    TGraphic* before = picture.Graphic();

    const std::string damaged[] = {"", good.substr(0, good.size() / 2), good.substr(0, 6),
                                   "no chart at all", std::string(good).replace(8, 4, "XXXX")};
    for (const std::string& bytes : damaged) {
        Write(Dir.File("bad.tee"), bytes);
        EXPECT_THROW(picture.LoadFromFile(Dir.File("bad.tee")), Exception) << bytes.size();
        EXPECT_EQ(picture.Graphic(), before);

        // Read into a picture that holds a chart: the chart stays as it was.
        TMemoryStream stream;
        stream.Write(bytes.data(), int64_t(bytes.size()));
        stream.SetPosition(0);
        EXPECT_THROW(image.LoadFromStream(stream), Exception);
        ASSERT_EQ(image.Chart()->SeriesCount(), 1);
        EXPECT_EQ(image.Chart()->GetSeries(0)->Count(), 4);
    }
}

TEST_F(ChartImageTest, AssignCopiesTheChartApartAndABorrowedChartStaysItsGivers) {
    TChartImage source;
    Fill(source);
    TChartImage copy;
    copy.Assign(&source);
    ASSERT_NE(copy.Chart(), source.Chart());
    ASSERT_EQ(copy.Chart()->SeriesCount(), 1);
    EXPECT_EQ(copy.Chart()->GetSeries(0)->Count(), 4);
    EXPECT_EQ(Pixels(copy), Pixels(source));
    source.Chart()->GetSeries(0)->Clear();
    EXPECT_EQ(copy.Chart()->GetSeries(0)->Count(), 4);

    // A picture without chart copies nothing.
    TChartImage empty;
    copy.Assign(&empty);
    EXPECT_EQ(copy.Chart()->SeriesCount(), 1);

    TChart borrowed(nullptr);
    {
        TChartImage holder;
        holder.SetChart(&borrowed);
        EXPECT_EQ(holder.Chart(), &borrowed);
    }
    borrowed.SetWidth(10);  // still alive
    EXPECT_EQ(borrowed.Width(), 10);

    // Freed by its giver, a borrowed chart leaves the picture empty, and the picture makes a
    // chart of its own when one is needed.
    TChartImage holder;
    {
        TChart given(nullptr);
        holder.SetChart(&given);
    }
    EXPECT_TRUE(holder.Empty());
    EXPECT_GT(holder.Width(), 0);
    EXPECT_NE(holder.Chart(), nullptr);
}

// A chart picture drawn into a box given from its other corners (as a picture between the values
// of an inverted axis is, ChartImageTool.cpp:62-65; a bitmap is drawn mirrored there) stays
// inside that box, as it does given from its top-left corner. The chart lays itself out in the
// rectangle as given (TeePanelDraw.cpp:54 takes it whole): its title and axes fell outside the
// box. A chart picture in the image tool over an inverted bottom axis showed only its back, its
// axes, points, title and legend squeezed onto the box's edge.
TEST_F(ChartImageTest, DrawnIntoABoxGivenFromItsOtherCornersItStaysInsideIt) {
    TChartImage picture;
    Fill(picture);
    picture.Chart()->Title()->Text()->SetText("Title");
    picture.Chart()->Title()->SetVisible(true);
    const TRect box{60, 40, 260, 190};
    for (int mirrored = 0; mirrored < 4; ++mirrored) {
        SCOPED_TRACE(mirrored == 0   ? "from the top-left corner"
                     : mirrored == 1 ? "from the top-right corner"
                     : mirrored == 2 ? "from the bottom-left corner"
                                     : "from the bottom-right corner");
        TRect given = box;
        if (mirrored & 1) std::swap(given.Left, given.Right);
        if (mirrored & 2) std::swap(given.Top, given.Bottom);
        TBitmap page(400, 300);
        page.SetPixelFormat(pf24bit);
        page.Canvas()->StretchDraw(given, &picture);
        int outside = 0, yellow = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                const TColor c = page.Canvas()->Pixel(x, y);
                const bool in = x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
                if (!in && c != clWhite) ++outside;
                if (in && c == clYellow) ++yellow;
            }
        EXPECT_EQ(outside, 0) << "pixels drawn outside the box";
        EXPECT_GT(yellow, 200 * 150 / 2) << "the chart's yellow back does not fill the box";
    }
}

// A picture that already holds a chart, given another one by a copy or a load, shows that one
// alone: nothing of the former chart's title, legend or walls stays.
TEST_F(ChartImageTest, ALoadedChartReplacesTheFormerOneWhole) {
    TChartImage source;
    Fill(source);
    TMemoryStream saved;
    source.SaveToStream(saved);
    const std::vector<uint8_t> expected = Pixels(source);

    const std::function<void(TChartImage&)> ways[] = {
        [&](TChartImage& image) { image.Assign(&source); },
        [&](TChartImage& image) {
            saved.SetPosition(0);
            image.LoadFromStream(saved);
        },
    };
    for (const auto& give : ways) {
        TChartImage image;
        Fill(image);
        image.Chart()->Title()->Text()->SetText("Former");
        image.Chart()->Legend()->SetVisible(false);
        image.Chart()->SetView3DWalls(false);
        ASSERT_NE(Pixels(image), expected);
        give(image);
        EXPECT_EQ(Pixels(image), expected);
    }
}

TEST_F(ChartImageTest, TransparentClearsTheBackColourAndOpaqueBringsItBack) {
    TChartImage image;
    image.Chart()->SetColor(clYellow);
    image.SetTransparent(true);
    EXPECT_EQ(image.Chart()->Color(), clNone);
    EXPECT_TRUE(image.Transparent());
    image.SetTransparent(false);
    EXPECT_EQ(image.Chart()->Color(), clYellow);
    EXPECT_FALSE(image.Transparent());

    // A chart that came transparent becomes white.
    TChartImage other;
    other.Chart()->SetColor(clNone);
    other.SetTransparent(false);
    EXPECT_EQ(other.Chart()->Color(), clWhite);
}

// Each level's picture reads its chart once; were every level to read the one below it twice (a
// trial, then the real reading), the file would take 2^n readings.
TEST_F(ChartImageTest, ChartPicturesNestedInOneAnotherReadOncePerLevel) {
    constexpr int levels = 10;
    const std::string file = NestedPictures(levels);
    TReadCounterTool::Reads = 0;
    TPicture picture;
    picture.LoadFromFile(file);
    EXPECT_EQ(TReadCounterTool::Reads, levels);
    EXPECT_EQ(Depth(dynamic_cast<TChartImage*>(picture.Graphic())), levels);

    // Into a chart that has its own content to keep, the outermost chart is tried first on a
    // scratch chart: every level is read twice, no more.
    TReadCounterTool::Reads = 0;
    TChart kept(nullptr);
    TMemoryStream stream;
    stream.LoadFromFile(file);
    ReadChartStream(kept, stream);
    EXPECT_EQ(TReadCounterTool::Reads, 2 * levels);
}

TEST_F(ChartImageTest, ChartPicturesNestedBeyondTheBoundAreRefusedAsAnInvalidChart) {
    TPicture picture;
    picture.LoadFromFile(NestedPictures(TStoreNesting::MaxDepth));
    EXPECT_EQ(Depth(dynamic_cast<TChartImage*>(picture.Graphic())), TStoreNesting::MaxDepth);

    const std::string beyond = NestedPictures(TStoreNesting::MaxDepth + 1);
    for (const bool intoKeptChart : {false, true}) {
        SCOPED_TRACE(intoKeptChart ? "into a chart" : "as a picture");
        TChart kept(nullptr);
        kept.Title()->Text()->SetText("Kept");
        try {
            if (intoKeptChart) {
                TMemoryStream stream;
                stream.LoadFromFile(beyond);
                ReadChartStream(kept, stream);
            } else {
                picture.LoadFromFile(beyond);
            }
            ADD_FAILURE() << "a file nested beyond the bound was read";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), TxtInvalidChartFile);
        }
        EXPECT_EQ(kept.Title()->Text()->Strings(0), "Kept");
        EXPECT_EQ(Depth(dynamic_cast<TChartImage*>(picture.Graphic())), TStoreNesting::MaxDepth);
    }
    // Refused whole, the bound leaves nothing behind: the next file reads.
    picture.LoadFromFile(NestedPictures(2));
    EXPECT_EQ(Depth(dynamic_cast<TChartImage*>(picture.Graphic())), 2);
}

}  // namespace
