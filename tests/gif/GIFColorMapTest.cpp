// Colour tables: sizes, search order, errors, and sorting by use with the frames renumbered.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "GifFixtures.h"
#include "gif/GIFExtension.h"
#include "platform/graphics/Bitmap.h"

namespace {

TEST(GIFColorMap, BitsPerPixelCapacityAndPadding) {
    struct TCase {
        int Count, Bits, Capacity;
    };
    for (const TCase c :
         {TCase{1, 1, 16}, TCase{2, 1, 16}, TCase{3, 2, 16}, TCase{5, 3, 16}, TCase{17, 5, 32},
          TCase{33, 6, 64}, TCase{129, 8, 160}, TCase{256, 8, 256}}) {
        SCOPED_TRACE(c.Count);
        TGIFLocalColorMap map(nullptr);
        for (int i = 0; i < c.Count; ++i) map.Add(uint32_t(0x010203 * (i + 1)) & 0xFFFFFF);
        EXPECT_EQ(map.BitsPerPixel(), c.Bits);
        EXPECT_EQ(map.Capacity(), c.Capacity);
        TMemoryStream stream;
        map.SaveToStream(stream);
        ASSERT_EQ(stream.Size(), 3 * (1 << c.Bits));
        // Entries as red, green, blue; the padding is black.
        const auto* p = reinterpret_cast<const uint8_t*>(stream.Memory());
        EXPECT_EQ(p[0], 3);
        EXPECT_EQ(p[2], 1);
        for (int64_t i = 3 * c.Count; i < stream.Size(); ++i) EXPECT_EQ(p[i], 0);
    }
}

TEST(GIFColorMap, IndexOfSearchesByTheSortFlag) {
    TGIFLocalColorMap map(nullptr);
    map.Add(0x112233);
    map.Add(0x445566);
    map.Add(0x112233);
    EXPECT_EQ(map.IndexOf(0x112233), 2);
    map.SetOptimized(true);
    EXPECT_EQ(map.IndexOf(0x112233), 0);
    EXPECT_EQ(map.IndexOf(0x999999), -1);
    EXPECT_EQ(map.AddUnique(0x445566), 1);
    EXPECT_EQ(map.AddUnique(0x010101), 3);
    EXPECT_FALSE(map.Optimized());  // adding clears it
}

TEST(GIFColorMap, Errors) {
    auto image = MakeImage(1, 1, {0}, 1);
    std::vector<std::string> warnings;
    image->OnWarning = [&](TObject*, int, const std::string& m) { warnings.push_back(m); };
    TGIFColorMap& map = image->Images().SubImages(0)->ColorMap();
    for (int i = 0; i < 256; ++i) map.Add(uint32_t(i));
    EXPECT_THROW(map.Add(1), GIFException);
    EXPECT_THROW(map.Delete(256), GIFException);
    map.Delete(0);
    EXPECT_EQ(map.Count(), 255);
    EXPECT_EQ(map.Colors(0), 1u);
    EXPECT_EQ(map.Colors(300), 1u);  // entry 0, with a warning
    EXPECT_EQ(warnings, std::vector<std::string>{sBadColorIndex});
    map.Clear();
    try {
        map.Colors(0);
        ADD_FAILURE() << "no exception";
    } catch (const GIFException& e) {
        EXPECT_EQ(e.Message(), sEmptyColorTable);
    }
}

TEST(GIFColorMap, SortByUseRenumbersTheFrame) {
    // Entry 2 is used most, entry 1 once, entry 0 never; 2 is also the transparent index.
    auto image = MakeImage(2, 2, {2, 2, 1, 2}, 1);
    TGIFSubImage& frame = *image->Images().SubImages(0);
    frame.ColorMap().Add(0x0000FF);
    frame.ColorMap().Add(0x00FF00);
    frame.ColorMap().Add(0xFF0000);
    auto gce = std::make_unique<TGIFGraphicControlExtension>(&frame);
    gce->SetTransparentColorIndex(2);
    gce->SetTransparent(true);
    frame.Extensions().Add(std::move(gce));

    EXPECT_TRUE(frame.ColorMap().Optimize());
    EXPECT_EQ(FramePixels(frame), (TBytes{0, 0, 1, 0}));
    EXPECT_EQ(frame.GraphicControlExtension()->TransparentColorIndex(), 0);
    ASSERT_EQ(frame.ColorMap().Count(), 2);
    EXPECT_EQ(frame.ColorMap().Colors(0), 0xFF0000u);
    EXPECT_EQ(frame.ColorMap().Colors(1), 0x00FF00u);
    EXPECT_TRUE(frame.ColorMap().Optimized());
}

TEST(GIFColorMap, SortingATableAlreadyInUseOrderKeepsItsEntries) {
    auto image = MakeImage(3, 1, {0, 0, 1}, 1);  // global entry 1 used once, 0 twice
    image->GlobalColorMap().Add(0x123456);       // a third entry nobody uses
    EXPECT_TRUE(image->GlobalColorMap().Optimize());
    EXPECT_EQ(image->GlobalColorMap().Count(), 3);
    EXPECT_TRUE(image->GlobalColorMap().Optimized());
    EXPECT_EQ(FramePixels(*image->Images().SubImages(0)), (TBytes{0, 0, 1}));
}

TEST(GIFColorMap, SortingTheGlobalTableKeepsTheBackgroundColour) {
    // Background index 0 points at an entry no pixel uses; pixels above the table stay.
    auto image = MakeImage(4, 1, {1, 1, 5, 2}, 2);
    image->GlobalColorMap().Delete(3);
    image->Header().SetBackgroundColorIndex(0);
    const uint32_t background = image->BackgroundColor();
    EXPECT_TRUE(image->GlobalColorMap().Optimize());
    EXPECT_EQ(image->BackgroundColor(), background);
    EXPECT_EQ(FramePixels(*image->Images().SubImages(0)), (TBytes{0, 0, 5, 1}));
    EXPECT_EQ(image->GlobalColorMap().Count(), 3);
}

TEST(GIFColorMap, SortFlagSurvivesARoundTrip) {
    auto image = MakeImage(2, 1, {1, 1}, 1);
    image->GlobalColorMap().Optimize();
    TLoadedGif loaded;
    loaded.Load(SaveBytes(*image));
    EXPECT_TRUE(loaded.Image.GlobalColorMap().Optimized());
    EXPECT_EQ(FramePixels(*loaded.Image.Images().SubImages(0)), (TBytes{0, 0}));
}

}  // namespace

namespace {

// A table that counts its change notifications.
class TCountingMap : public TGIFColorMap {
public:
    int Changes = 0;
    void Warning(int, const char*) override {}
    void Changed() override { ++Changes; }

protected:
    void BuildHistogram(TColormapHistogram&) override {}
    void MapImages(const TColormapReverse&) override {}
};

TEST(GIFColorMap, PaletteImportAndExport) {
    TCountingMap map;
    map.ImportPalette({});
    EXPECT_EQ(map.Count(), 0);
    EXPECT_EQ(map.Changes, 0);
    EXPECT_TRUE(map.ExportPalette().empty());

    map.ImportPalette({{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}});
    EXPECT_EQ(map.Changes, 1);
    EXPECT_EQ(
        map.ExportPalette(),
        (TGIFPalette{{1, 2, 3, pcNoCollapse}, {4, 5, 6, pcNoCollapse}, {7, 8, 9, pcNoCollapse}}));
    const uint8_t quads[] = {30, 20, 10, 0, 60, 50, 40, 0};
    map.ImportColorTable(quads, 2);
    EXPECT_EQ(map.Count(), 2);
    EXPECT_EQ(map.Colors(0), 0x1E140Au);  // red 10, green 20, blue 30
    EXPECT_EQ(map.Colors(1), 0x3C3228u);
}

}  // namespace

namespace {

// The colour of the bitmap's pixel (x, y) as 0xRRGGBB.
uint32_t PixelOf(TBitmap& bitmap, int x, int y) {
    bitmap.SetPixelFormat(pf24bit);
    const uint8_t* p = bitmap.ScanLine(y) + 3 * x;
    return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

// Replaces the table's entries as reading a file does, which tells no one.
void LoadQuietly(TGIFColorMap& map, std::initializer_list<int> rgb) {
    TMemoryStream stream;
    for (int b : rgb) {
        const uint8_t byte = uint8_t(b);
        stream.WriteBuffer(&byte, 1);
    }
    stream.SetPosition(0);
    map.LoadFromStream(stream, int(rgb.size() / 3));
}

TEST(GIFColorMap, ColorsOfAnIndexedBitmapAreImported) {
    TBitmap indexed(2, 1);
    indexed.SetPixelFormat(pf8bit);
    indexed.SetColorTable({0x112233, 0xA0B0C0, 0x000001});
    TCountingMap map;
    map.Add(0x777777);
    map.Changes = 0;
    map.ImportDIBColors(indexed);
    ASSERT_EQ(map.Count(), 3);
    EXPECT_EQ(map.Colors(0), 0x332211u);  // red 0x11, green 0x22, blue 0x33
    EXPECT_EQ(map.Colors(1), 0xC0B0A0u);
    EXPECT_EQ(map.Colors(2), 0x010000u);
    EXPECT_EQ(map.Changes, 2);  // the import's notice, then one more
    // A bitmap without a colour table empties the table, and still tells.
    TBitmap plain(2, 1);
    plain.SetPixelFormat(pf24bit);
    map.ImportDIBColors(plain);
    EXPECT_EQ(map.Count(), 0);
    EXPECT_EQ(map.Changes, 3);
}

// A table that goes tells its owner, as a change does: the frame drawn with stale colours (a
// table read in tells no one) is drawn anew.
TEST(GIFColorMap, ATableThatGoesTellsItsOwner) {
    auto image = MakeImage(1, 1, {0}, 1);
    TGIFSubImage& frame = *image->Images().SubImages(0);
    frame.ColorMap().Add(0xFF0000);  // blue in the platform's colour value
    ASSERT_NE(frame.Bitmap(), nullptr);
    EXPECT_EQ(PixelOf(*frame.Bitmap(), 0, 0), 0x0000FFu);
    LoadQuietly(frame.ColorMap(), {0, 255, 0});
    EXPECT_EQ(PixelOf(*frame.Bitmap(), 0, 0), 0x0000FFu);  // stale until someone tells
    { TGIFLocalColorMap passing(&frame); }
    EXPECT_EQ(PixelOf(*frame.Bitmap(), 0, 0), 0x00FF00u);

    // The same through the picture's table.
    auto global = MakeImage(1, 1, {1}, 1);
    TGIFSubImage& plain = *global->Images().SubImages(0);
    EXPECT_EQ(PixelOf(*plain.Bitmap(), 0, 0), 0x010101u);
    LoadQuietly(global->GlobalColorMap(), {0, 0, 0, 200, 100, 50});
    EXPECT_EQ(PixelOf(*plain.Bitmap(), 0, 0), 0x010101u);
    { TGIFGlobalColorMap passing(&global->Header()); }
    EXPECT_EQ(PixelOf(*plain.Bitmap(), 0, 0), 0xC86432u);
}

// Text over a frame takes its colours from the global table: sorting a frame's own table leaves
// them, sorting the global table renumbers them on every frame and keeps their entries, so the
// text keeps its colours in the file written.
TEST(GIFColorMap, TextColoursFollowTheGlobalTableOnly) {
    auto image = MakeImage(2, 1, {3, 3}, 2);  // greys 0 .. 3; the pixels use 3 only
    auto own = std::make_unique<TGIFSubImage>(image.get());
    own->SetBounds(0, 0, 2, 1);
    own->ColorMap().Add(0x0000FF);
    own->ColorMap().Add(0x00FF00);
    own->ColorMap().Add(0xFF0000);
    std::fill_n(own->Data(), 2, uint8_t(2));  // the frame's own entry 2 only
    TGIFSubImage& framed = *own;
    image->Add(std::move(own));
    auto addText = [](TGIFSubImage& frame, uint8_t foreground, uint8_t background) {
        auto text = std::make_unique<TGIFTextExtension>(&frame);
        text->SetForegroundColorIndex(foreground);
        text->SetBackgroundColorIndex(background);
        text->Lines().Add("Hi");
        frame.Extensions().Add(std::move(text));
    };
    addText(*image->Images().SubImages(0), 1, 2);
    addText(framed, 0, 2);
    auto textOf = [](TGIFImage& picture, int frame) {
        TGIFExtensionList& list = picture.Images().SubImages(frame)->Extensions();
        for (int i = 0; i < list.Count(); ++i)
            if (auto* text = dynamic_cast<TGIFTextExtension*>(list.Extensions(i)))
                return std::vector<int>{text->ForegroundColorIndex(), text->BackgroundColorIndex()};
        return std::vector<int>{};
    };

    EXPECT_TRUE(framed.ColorMap().Optimize());
    EXPECT_EQ(FramePixels(framed), (TBytes{0, 0}));  // the frame's pixels follow their table
    EXPECT_EQ(textOf(*image, 1), (std::vector<int>{0, 2}));

    EXPECT_TRUE(image->GlobalColorMap().Optimize());
    TLoadedGif loaded;
    loaded.Load(SaveBytes(*image));
    TGIFColorMap& global = loaded.Image.GlobalColorMap();
    EXPECT_EQ(FramePixels(*loaded.Image.Images().SubImages(0)), (TBytes{0, 0}));
    const struct {
        int Frame;
        uint32_t Foreground, Background;
    } cases[] = {{0, 0x010101, 0x020202}, {1, 0x000000, 0x020202}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Frame);
        const std::vector<int> text = textOf(loaded.Image, c.Frame);
        ASSERT_EQ(text.size(), 2u);
        ASSERT_LT(text[0], global.Count());
        ASSERT_LT(text[1], global.Count());
        EXPECT_EQ(global.Colors(text[0]), c.Foreground);
        EXPECT_EQ(global.Colors(text[1]), c.Background);
    }
    EXPECT_TRUE(loaded.Warnings.empty());
}

}  // namespace
