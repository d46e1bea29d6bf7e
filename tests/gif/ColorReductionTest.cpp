// Colour lookups, ditherers, the octree quantizer and ReduceColors on plain 24-bit pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

#include "gif/ColorLookup.h"
#include "gif/DitherEngine.h"
#include "gif/ReduceColors.h"
#include "tests/gif/DitherReference.h"

namespace {

// Colours in the cases are written red, green, blue; the image helpers below store each pixel
// blue, green, red.
struct TRGB {
    uint8_t R, G, B;
};

// Appends one pixel of c per position, three bytes each, so a 7 × 5 picture holds 105 bytes.
TRGBImage Uniform(int width, int height, TRGB c) {
    TRGBImage image{width, height, {}};
    for (int i = 0; i < width * height; ++i) image.Data.insert(image.Data.end(), {c.B, c.G, c.R});
    return image;
}

// One row, one pixel per listed colour in the order given, so the colours' positions are their
// column numbers.
TRGBImage Row(std::initializer_list<TRGB> colors) {
    TRGBImage image{int(colors.size()), 1, {}};
    for (TRGB c : colors) image.Data.insert(image.Data.end(), {c.B, c.G, c.R});
    return image;
}

// Each case builds a fresh lookup through Make, so whatever a lookup keeps between calls cannot
// leak from one case into the next.
TEST(ColorLookup, TableOfCases) {
    struct TCase {
        const char* Name;
        std::function<std::unique_ptr<TColorLookup>()> Make;
        TRGB In;
        int Index;
        TRGB Out;
    };
    // (5, 5, 0) is 5² + 5² = 50 from both entries, so the tie cases expect the first entry, index
    // 0. For (0, 200, 9) the second entry is nearer: 36100 + 81 against 40000 + 100 + 81.
    const TGIFPalette ties = {{10, 0, 0, 0}, {0, 10, 0, 0}};
    // Web indices are 36 × red level + 6 × green level + blue level over levels 51 apart: (255,
    // 102, 153) is levels 5, 2, 3. 48 already goes up to 51 while 47 goes down to 0.
    const TCase cases[] = {
        {"web 48",
         [] { return std::make_unique<TNetscapeColorLookup>(); },
         {48, 0, 0},
         36,
         {51, 0, 0}},
        {"web 47",
         [] { return std::make_unique<TNetscapeColorLookup>(); },
         {47, 0, 0},
         0,
         {0, 0, 0}},
        {"web mixed",
         [] { return std::make_unique<TNetscapeColorLookup>(); },
         {255, 100, 200},
         5 * 36 + 2 * 6 + 3,
         {255, 102, 153}},
        {"grey white",
         [] { return std::make_unique<TGrayScaleLookup>(); },
         {255, 255, 255},
         255,
         {255, 255, 255}},
        // (255 × 77) shr 8 is 76.
        {"grey red",
         [] { return std::make_unique<TGrayScaleLookup>(); },
         {255, 0, 0},
         76,
         {76, 76, 76}},
        {"mono 127",
         [] { return std::make_unique<TMonochromeLookup>(); },
         {127, 127, 127},
         0,
         {0, 0, 0}},
        {"mono 128",
         [] { return std::make_unique<TMonochromeLookup>(); },
         {128, 128, 128},
         1,
         {255, 255, 255}},
        {"slow tie",
         [&] { return std::make_unique<TSlowColorLookup>(ties); },
         {5, 5, 0},
         0,
         {10, 0, 0}},
        {"fast tie",
         [&] { return std::make_unique<TFastColorLookup>(ties); },
         {5, 5, 0},
         0,
         {10, 0, 0}},
        {"slow nearest",
         [&] { return std::make_unique<TSlowColorLookup>(ties); },
         {0, 200, 9},
         1,
         {0, 10, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto lookup = c.Make();
        // The outputs start at 1, so a lookup that leaves a channel unwritten fails where the
        // expected channel is 0.
        uint8_t r = 1, g = 1, b = 1;
        EXPECT_EQ(lookup->Lookup(c.In.R, c.In.G, c.In.B, r, g, b), c.Index);
        EXPECT_EQ(r, c.Out.R);
        EXPECT_EQ(g, c.Out.G);
        EXPECT_EQ(b, c.Out.B);
    }
}

TEST(ColorLookup, FastLookupSharesAnAnswerPerCell) {
    // (40, 40, 40) is nearest to black, (47, 47, 47) to the grey; both lie in one cell.
    const TGIFPalette palette = {{0, 0, 0, 0}, {90, 90, 90, 0}};
    uint8_t r, g, b;
    // (40, 40, 40) is 4800 from black and 7500 from the grey; (47, 47, 47) is 6627 and 5547. The
    // first query in the cell decides the answer for both.
    TFastColorLookup darkFirst(palette);
    EXPECT_EQ(darkFirst.Lookup(40, 40, 40, r, g, b), 0);
    EXPECT_EQ(darkFirst.Lookup(47, 47, 47, r, g, b), 0);
    // Asked the other way round, the grey answered first now also stands for (40, 40, 40).
    TFastColorLookup lightFirst(palette);
    EXPECT_EQ(lightFirst.Lookup(47, 47, 47, r, g, b), 1);
    EXPECT_EQ(lightFirst.Lookup(40, 40, 40, r, g, b), 1);
    // An empty palette leaves the lookup with no colours.
    EXPECT_EQ(TFastColorLookup(TGIFPalette{}).Colors(), 0);
}

// Indices of an image dithered by mode through lookup, walking as the ditherer directs.
std::vector<uint8_t> DitherImage(const TRGBImage& image, TDitherEngine& ditherer) {
    // Indices are written at y × width + x, so they come out in image order whichever way the
    // ditherer walks a row.
    std::vector<uint8_t> indices(size_t(image.Width * image.Height));
    uint8_t r, g, b;
    for (int y = 0; y < image.Height; ++y) {
        // The ditherer moves its own column after each Dither; the row ends when the column leaves
        // 0 to width − 1, on either side.
        while (ditherer.Column() >= 0 && ditherer.Column() < image.Width) {
            const int x = ditherer.Column();
            const uint8_t* p = image.Row(y) + x * 3;
            // The bytes are blue, green, red, so p[2], p[1], p[0] pass red, green, blue.
            indices[size_t(y * image.Width + x)] = ditherer.Dither(p[2], p[1], p[0], r, g, b);
        }
        ditherer.NextLine();
    }
    return indices;
}

// Mode 0 is the base engine itself; every mode above 5 falls to the Burkes kernel, so 6 is Burkes.
std::unique_ptr<TDitherEngine> MakeDitherer(int mode, int width, TColorLookup& lookup) {
    switch (mode) {
        case 0:
            return std::make_unique<TDitherEngine>(width, lookup);
        case 1:
            return std::make_unique<TFloydSteinbergDitherer>(width, lookup);
        case 2:
            return std::make_unique<TStuckiDitherer>(width, lookup);
        case 3:
            return std::make_unique<TSierraDitherer>(width, lookup);
        case 4:
            return std::make_unique<TJaJuNiDitherer>(width, lookup);
        case 5:
            return std::make_unique<TSteveArcheDitherer>(width, lookup);
        default:
            return std::make_unique<TBurkesDitherer>(width, lookup);
    }
}

// A colour on the palette has no error to spread: (51, 102, 153) is web index 36 + 2 × 6 + 3 = 51,
// and grey 128 is index 128, for every kernel.
TEST(DitherEngine, ColoursOfThePaletteStayExact) {
    for (int mode = 0; mode <= 6; ++mode) {
        SCOPED_TRACE(mode);
        TNetscapeColorLookup web;
        auto ditherer = MakeDitherer(mode, 7, web);
        const auto indices = DitherImage(Uniform(7, 5, {51, 102, 153}), *ditherer);
        EXPECT_TRUE(std::all_of(indices.begin(), indices.end(), [](uint8_t i) { return i == 51; }));
        TGrayScaleLookup grey;
        auto greyDitherer = MakeDitherer(mode, 6, grey);
        const auto greys = DitherImage(Uniform(6, 4, {128, 128, 128}), *greyDitherer);
        EXPECT_TRUE(std::all_of(greys.begin(), greys.end(), [](uint8_t i) { return i == 128; }));
    }
}

// 64 / 255 is about 0.251, the share of white expected within 0.02; the base engine, mode 0, is
// left out.
TEST(DitherEngine, DiffusionKeepsTheAverageBrightness) {
    // A grey of 64 in black and white: about a quarter of the pixels white, whatever the kernel.
    for (int mode = 1; mode <= 6; ++mode) {
        SCOPED_TRACE(mode);
        TMonochromeLookup mono;
        auto ditherer = MakeDitherer(mode, 64, mono);
        const auto indices = DitherImage(Uniform(64, 64, {64, 64, 64}), *ditherer);
        const double white = double(std::count(indices.begin(), indices.end(), 1)) / indices.size();
        EXPECT_NEAR(white, 64.0 / 255.0, 0.02);
        TMonochromeLookup mono2;
        auto mid = MakeDitherer(mode, 32, mono2);
        const auto half = DitherImage(Uniform(32, 32, {128, 128, 128}), *mid);
        EXPECT_NEAR(double(std::count(half.begin(), half.end(), 0)) / half.size(), 0.5, 0.03);
    }
}

TEST(DitherEngine, FloydSteinbergByHand) {
    // Grey 100 in black and white, 3 × 2; traced by hand through both row directions.
    TMonochromeLookup mono;
    // Indices are in image order, so row 1's result reads left to right though it was walked right
    // to left.
    TFloydSteinbergDitherer ditherer(3, mono);
    EXPECT_EQ(DitherImage(Uniform(3, 2, {100, 100, 100}), ditherer),
              (std::vector<uint8_t>{0, 1, 0, 0, 1, 0}));
    // 127 leaves an error of 127; 255 plus its share is clamped to 255 and passes nothing on, so
    // the 120 after it stays black.
    TFloydSteinbergDitherer clamped(3, mono);
    EXPECT_EQ(DitherImage(Row({{127, 127, 127}, {255, 255, 255}, {120, 120, 120}}), clamped),
              (std::vector<uint8_t>{0, 1, 0}));
}

// With width 3 the walk goes 0, 1, 2, then 2, 1, 0; after the second NextLine the third row would
// start at column 0 again.
TEST(DitherEngine, SerpentineWalk) {
    TGrayScaleLookup grey;
    TDitherEngine ditherer(3, grey);
    std::vector<int> columns;
    uint8_t r, g, b;
    for (int row = 0; row < 2; ++row) {
        while (ditherer.Column() >= 0 && ditherer.Column() < 3) {
            columns.push_back(ditherer.Column());
            ditherer.Dither(0, 0, 0, r, g, b);
        }
        ditherer.NextLine();
    }
    EXPECT_EQ(columns, (std::vector<int>{0, 1, 2, 2, 1, 0}));
    EXPECT_EQ(ditherer.Column(), 0);
}

// In a one-pixel row column 0 is both the first and the last, so each of the 9 rows must still
// give exactly one index and the walk must end.
TEST(DitherEngine, OnePixelWideImages) {
    for (int mode = 0; mode <= 6; ++mode) {
        TMonochromeLookup mono;
        auto ditherer = MakeDitherer(mode, 1, mono);
        EXPECT_EQ(DitherImage(Uniform(1, 9, {200, 90, 30}), *ditherer).size(), 9u);
    }
}

// Indices of a picture dithered as the frame renderer walks it: a transparent pixel is passed
// over with SkipColumn and keeps index 0.
std::vector<uint8_t> DitherWithSkips(const std::vector<std::array<uint8_t, 3>>& pixels,
                                     const std::vector<bool>& skip, int width, int height,
                                     TDitherEngine& ditherer) {
    // Starting at 0 leaves every skipped pixel at index 0.
    std::vector<uint8_t> indices(pixels.size(), 0);
    uint8_t r, g, b;
    for (int y = 0; y < height; ++y) {
        while (ditherer.Column() >= 0 && ditherer.Column() < width) {
            const size_t at = size_t(y) * size_t(width) + size_t(ditherer.Column());
            // SkipColumn moves the column on without dithering; continue then reads the new
            // column.
            if (skip[at]) {
                ditherer.SkipColumn();
                continue;
            }
            // These pixels are stored red, green, blue, unlike the TRGBImage helpers.
            indices[at] = ditherer.Dither(pixels[at][0], pixels[at][1], pixels[at][2], r, g, b);
        }
        ditherer.NextLine();
    }
    return indices;
}

TEST(DitherEngine, EveryKernelAgreesWithAPlainReferenceAroundTransparentPixels) {
    struct TFrame {
        const char* Name;
        int Width, Height;
        int TransparentEvery;  // 0: none
    };
    const TFrame frames[] = {{"opaque", 9, 6, 0},       {"every third transparent", 9, 6, 3},
                             {"every fifth", 11, 5, 5}, {"one column", 1, 7, 2},
                             {"two columns", 2, 5, 3},  {"first pixel only", 8, 4, -1}};
    // A fixed seed gives the same pixels on every run.
    std::mt19937 random(74);
    for (const TFrame& f : frames) {
        std::vector<std::array<uint8_t, 3>> pixels(size_t(f.Width * f.Height));
        std::vector<bool> skip(pixels.size(), false);
        for (size_t i = 0; i < pixels.size(); ++i) {
            pixels[i] = {uint8_t(random()), uint8_t(random()), uint8_t(random())};
            // i % n == 1 marks pixels 1, 1 + n, 1 + 2n and so on in image order; with width 9 and
            // n = 3 that is columns 1, 4 and 7 of every row.
            skip[i] = f.TransparentEvery > 0 ? i % size_t(f.TransparentEvery) == 1 : false;
        }
        // A negative TransparentEvery marks only the very first pixel.
        if (f.TransparentEvery < 0) skip[0] = true;
        for (int mode = 0; mode <= 6; ++mode) {
            for (const bool mono : {false, true}) {
                SCOPED_TRACE(std::string(f.Name) + ", mode " + std::to_string(mode) +
                             (mono ? ", black and white" : ", web colours"));
                TNetscapeColorLookup web, webReference;
                TMonochromeLookup black, blackReference;
                // The ditherer and the reference each get their own lookup instance, so no state
                // kept by a lookup is shared between them.
                TColorLookup& lookup = mono ? static_cast<TColorLookup&>(black) : web;
                TColorLookup& reference =
                    mono ? static_cast<TColorLookup&>(blackReference) : webReference;
                auto ditherer = MakeDitherer(mode, f.Width, lookup);
                EXPECT_EQ(DitherWithSkips(pixels, skip, f.Width, f.Height, *ditherer),
                          ReferenceDither(pixels, skip, f.Width, f.Height,
                                          DitherKernels()[size_t(mode)], reference));
            }
        }
    }
    // Grey 127 over grey 64 in black and white, eight wide, the first pixel transparent. Row 0
    // gives 0 1 0 1 0 1 0 and leaves row 1 the errors 381 419 55 150 -64 97 -88 356 (sixteenths);
    // walked right to left, only column 1 turns white. A write position left one column behind
    // put the errors one column off and made column 0 white instead.
    std::vector<std::array<uint8_t, 3>> greys(16, {127, 127, 127});
    // Pixels 0 to 7 form row 0 at grey 127, pixels 8 to 15 row 1 at grey 64.
    std::fill(greys.begin() + 8, greys.end(), std::array<uint8_t, 3>{64, 64, 64});
    std::vector<bool> first(16, false);
    first[0] = true;
    TMonochromeLookup mono;
    TFloydSteinbergDitherer ditherer(8, mono);
    const auto indices = DitherWithSkips(greys, first, 8, 2, ditherer);
    // Only row 1 is checked, the row that gets its errors from around the skipped first pixel.
    EXPECT_EQ(std::vector<uint8_t>(indices.begin() + 8, indices.end()),
              (std::vector<uint8_t>{0, 1, 0, 0, 0, 0, 0, 0}));
}

// Colours sorted as the octree walks them: bits interleaved red, green, blue from the top.
uint32_t OctreeKey(TRGB c) {
    // Each level adds three bits, red highest; eight levels give a 24-bit key. (128, 0, 0) has
    // only the top red bit, so its key is 4 << 21 = 8388608.
    uint32_t key = 0;
    for (int bit = 7; bit >= 0; --bit)
        key =
            (key << 3) | (((c.R >> bit) & 1) << 2) | (((c.G >> bit) & 1) << 1) | ((c.B >> bit) & 1);
    return key;
}

TEST(ColorQuantizer, FewColoursComeBackExactly) {
    std::vector<TRGB> colors = {{255, 0, 0},   {0, 255, 0}, {0, 0, 255},     {10, 20, 30},
                                {200, 100, 0}, {1, 1, 1},   {128, 128, 128}, {90, 45, 220},
                                {250, 250, 5}, {33, 66, 99}};
    TRGBImage image{10, 3, {}};
    for (int y = 0; y < 3; ++y)
        for (TRGB c : colors) image.Data.insert(image.Data.end(), {c.B, c.G, c.R});
    // Ten distinct colours under a limit of 256: each comes back unchanged, in octree-key order,
    // and the rest of the 256 entries are black flagged pcNoCollapse.
    const TGIFPalette palette = CreateOptimizedPalette(image, 256, 8, false);
    ASSERT_EQ(palette.size(), 256u);
    std::sort(colors.begin(), colors.end(),
              [](TRGB a, TRGB b) { return OctreeKey(a) < OctreeKey(b); });
    for (size_t i = 0; i < colors.size(); ++i)
        EXPECT_EQ(palette[i], (TGIFPaletteEntry{colors[i].R, colors[i].G, colors[i].B, 0})) << i;
    for (size_t i = colors.size(); i < 256; ++i)
        EXPECT_EQ(palette[i], (TGIFPaletteEntry{0, 0, 0, pcNoCollapse}));

    // With the last argument true, the stock palette's first ten entries lead, its entries 10 to
    // 19 end the palette at 246 to 255, and the optimized colours start at entry 10.
    const TGIFPalette system = CreateOptimizedPalette(image, 256, 8, true);
    const TGIFPalette stock = StockDefaultPalette();
    ASSERT_EQ(system.size(), 256u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(system[i], stock[i]);
        EXPECT_EQ(system[246 + i], stock[10 + i]);
    }
    EXPECT_EQ(system[10], palette[0]);
}

TEST(ColorQuantizer, ManyColoursAreMergedToTheLimit) {
    TRGBImage image{64, 64, {}};
    for (int i = 0; i < 64 * 64; ++i)
        image.Data.insert(image.Data.end(), {uint8_t(i * 7), uint8_t(i / 16), uint8_t(i * 13)});
    TColorQuantizer quantizer(16, 8);
    quantizer.ProcessImage(image);
    EXPECT_LE(quantizer.ColorCount(), 16);
    // The colour table holds exactly ColorCount entries.
    EXPECT_EQ(int(quantizer.GetColorTable().size()), quantizer.ColorCount());
}

TEST(ReduceColors, MethodsAndModes) {
    TRGBImage image{20, 20, {}};
    for (int i = 0; i < 400; ++i)
        image.Data.insert(image.Data.end(), {uint8_t(i), uint8_t(i * 3), uint8_t(i * 5)});
    const TGIFPalette own = {{1, 2, 3, 0}, {200, 200, 200, 0}};
    struct TCase {
        uint8_t Method, Mode;
        int Bits;
        int Depth;
        size_t PaletteSize;
    };
    // Fields are method, mode, bits, expected depth and expected palette size. Quantizing at 4
    // bits gives 16 colours, at 12 bits no more than 256, at 0 bits 2; reducePalette yields the
    // caller's two entries. The unknown method 10 and mode 7 give depth 0 and an empty palette.
    const TCase cases[] = {
        {reduceNone, 0, 8, 24, 0},
        {reduceWindows20, 1, 8, 8, 20},
        {reduceWindowsHalftone, 2, 8, 8, 256},
        {reduceWindowsGray4, 3, 8, 8, 4},
        {reduceMonochrome, 4, 8, 8, 2},
        {reduceGray256, 5, 8, 8, 256},
        {reduceWebPalette, 6, 8, 8, 216},
        {reduceQuantize, 1, 4, 8, 16},
        {reduceQuantize, 0, 12, 8, 256},
        {reduceQuantize, 0, 0, 8, 2},
        {reduceQuantizeWindows, 0, 8, 8, 256},
        {reducePalette, 1, 8, 8, 2},
        {10, 0, 8, 0, 0},
        {reduceWebPalette, 7, 8, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Method) << "/" << int(c.Mode) << "/" << c.Bits);
        const TReducedImage result = ReduceColors(image, c.Method, c.Mode, c.Bits, &own);
        EXPECT_EQ(result.BitsPerPixel, c.Depth);
        EXPECT_EQ(result.Palette.size(), c.PaletteSize);
        if (c.Depth == 8) {
            ASSERT_EQ(result.Pixels.size(), 400u);
            // Every index must lie on the palette.
            EXPECT_LT(*std::max_element(result.Pixels.begin(), result.Pixels.end()), c.PaletteSize);
        } else if (c.Depth == 24) {
            // Depth 24 hands back the pixels unchanged.
            EXPECT_EQ(result.Pixels, image.Data);
        }
    }
    // The caller's palette is required for reducePalette.
    EXPECT_TRUE(ReduceColors(image, reducePalette, 0, 8, nullptr).Empty());
}

TEST(ReduceColors, NearestWebColours) {
    const TReducedImage result = ReduceColors(Row({{48, 0, 0}, {47, 0, 0}, {255, 255, 255}}),
                                              reduceWebPalette, ditherNearest, 8);
    // Nearest web colours: 48 goes to index 36, 47 to 0, and white to 5 × 36 + 5 × 6 + 5 = 215.
    EXPECT_EQ(result.Pixels, (std::vector<uint8_t>{36, 0, 215}));
}

}  // namespace
