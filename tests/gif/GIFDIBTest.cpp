// Row access to bitmaps: the writer's file layout, its checks, and the routines beside it.
#include <gtest/gtest.h>

#include <cstring>

#include "gif/GIFDIB.h"
#include "gif/GIFTypes.h"
#include "platform/graphics/Bitmap.h"

// ColorsToBits gives the bits needed to index that many colours, with 0 giving 0 and 257 giving 9.
// AlignBit gives a row's bytes once its bits are padded to the alignment: 3 pixels of 24 bits are
// 72 bits, which round up to 96 bits, or 12 bytes.
TEST(GIFDIB, ColorsToBitsAndAlignBit) {
    const int cases[][2] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {256, 8}, {257, 9}};
    for (const auto& c : cases) EXPECT_EQ(ColorsToBits(c[0]), c[1]) << c[0];
    EXPECT_EQ(AlignBit(3, 24, 32), 12);
    EXPECT_EQ(AlignBit(3, 8, 32), 4);
    EXPECT_EQ(AlignBit(17, 1, 16), 4);
    EXPECT_EQ(AlignBit(16, 1, 16), 2);
}

TEST(GIFDIB, EightBitWriterHoldsThePaletteAsQuads) {
    TBitmap bitmap;
    TGIFPalette palette;
    for (int i = 0; i < 16; ++i)
        palette.push_back({uint8_t(i * 16), uint8_t(i), uint8_t(255 - i), pcNoCollapse});
    TDIBWriter writer(bitmap, &palette, 3, 10, pf8bit);
    EXPECT_TRUE(writer.Pixels().empty());  // nothing until a row is asked for
    writer.Scanline(0)[0] = 5;
    // A 40-byte header and then 256 four-byte quads: 40 + 1024 = 1064. The quads are always 256,
    // even though the palette holds 16.
    ASSERT_EQ(writer.Info().size(), 1064u);
    // 3 one-byte pixels are padded to a 4-byte row.
    EXPECT_EQ(writer.Stride(), 4);
    const uint8_t* quads = writer.Info().data() + 40;
    for (int i = 0; i < 256; ++i) {
        // The quads hold blue, green, red, reserved, so each palette entry's first and third bytes
        // swap places. Quads past the palette's 16 entries are zero.
        const uint8_t expected[4] = {i < 16 ? uint8_t(255 - i) : uint8_t(0),
                                     i < 16 ? uint8_t(i) : uint8_t(0),
                                     i < 16 ? uint8_t(i * 16) : uint8_t(0), 0};
        ASSERT_EQ(std::memcmp(quads + i * 4, expected, 4), 0) << "quad " << i;
    }
    // Bytes 32 to 35 hold the colours used, little-endian: 0, 1 makes 256. Byte 36 holds the
    // colours important, which is the palette's 16.
    EXPECT_EQ(writer.Info()[32], 0);  // colours used 256
    EXPECT_EQ(writer.Info()[33], 1);
    EXPECT_EQ(writer.Info()[36], 16);  // colours important
    // Row 0 is stored last (bottom-up) and shows at the top of the bitmap.
    EXPECT_EQ(writer.Pixels()[9 * 4], 5);
    // Finish hands the buffer to the bitmap and leaves the writer's buffer empty.
    writer.Finish();
    EXPECT_TRUE(writer.Pixels().empty());
    ASSERT_EQ(bitmap.Width(), 3);
    ASSERT_EQ(bitmap.Height(), 10);
    bitmap.SetPixelFormat(pf24bit);
    const uint8_t* top = bitmap.ScanLine(0);
    // Index 5 is palette entry {80, 5, 250}, read back as blue, green, red. The next row was never
    // written, so its index 0 gives entry {0, 255, 0}, shown as 255, 0, 0.
    EXPECT_EQ((std::vector<int>{top[0], top[1], top[2]}), (std::vector<int>{250, 5, 80}));
    const uint8_t* next = bitmap.ScanLine(1);
    EXPECT_EQ((std::vector<int>{next[0], next[1], next[2]}), (std::vector<int>{255, 0, 0}));
}

TEST(GIFDIB, TwentyFourBitWriterRowsAndRelease) {
    TBitmap bitmap;
    {
        // A 24-bit writer works without a palette, and its Info is the header alone. A row of 9
        // bytes pads to a stride of 12.
        TDIBWriter writer(bitmap, nullptr, 3, 2, pf24bit);
        uint8_t* row = writer.Scanline(1);
        EXPECT_EQ(writer.Info().size(), 40u);
        EXPECT_EQ(writer.Stride(), 12);
        // In a 2-row bottom-up bitmap, row 1 comes first in storage.
        EXPECT_EQ(row, writer.Pixels().data());
        row[0] = 1;  // blue of the bottom-left pixel
        row[1] = 2;
        row[2] = 3;
        // Rows outside 0 to height - 1 throw, whichever end they miss.
        EXPECT_THROW(writer.Scanline(2), EInvalidGraphicOperation);
        EXPECT_THROW(writer.Scanline(-1), EInvalidGraphicOperation);
    }  // released: the bitmap gets the pixels
    // The writer's destructor gives the bitmap its pixels without any call to Finish.
    ASSERT_EQ(bitmap.Height(), 2);
    bitmap.SetPixelFormat(pf24bit);
    EXPECT_EQ(bitmap.ScanLine(1)[0], 1);
    EXPECT_EQ(bitmap.ScanLine(1)[2], 3);
}

TEST(GIFDIB, WriterRefusesFormatsAndSizes) {
    TBitmap bitmap;
    struct Case {
        int Width, Height;
        TPixelFormat Format;
        const char* Message;
    };
    // Only 8- and 24-bit formats pass, and a zero side is refused before anything is built.
    const Case cases[] = {{3, 3, pf4bit, "Unsupported PixelFormat"},
                          {3, 3, pf32bit, "Unsupported PixelFormat"},
                          {0, 3, pf8bit, "Invalid image dimensions"},
                          {3, 0, pf24bit, "Invalid image dimensions"}};
    for (const Case& c : cases) {
        try {
            TDIBWriter writer(bitmap, nullptr, c.Width, c.Height, c.Format);
            ADD_FAILURE() << c.Message;
        } catch (const GIFException& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
    // No failed construction leaves pixels in the bitmap.
    EXPECT_TRUE(bitmap.Empty());
}

TEST(GIFDIB, ReaderConvertsTheBitmapAndChecksReport) {
    TBitmap bitmap(2, 2);
    // The reader converts the bitmap to the asked format when it is built, and its rows are the
    // bitmap's own memory.
    TDIBReader reader(bitmap, pf24bit);
    EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
    EXPECT_EQ(reader.Scanline(1), bitmap.ScanLine(1));
    // GDICheck passes a nonzero value through and throws on zero.
    EXPECT_EQ(GDICheck(7), 7);
    EXPECT_THROW(GDICheck(0), EOutOfResources);
    try {
        RaiseGIFError("x");
        ADD_FAILURE();
    } catch (const GIFException& e) {
        EXPECT_EQ(e.Message(), "x");
    }
}

// A negative height is a bitmap stored top-down: row 0 is stored first, the header says so, and
// the bitmap shows the same picture as the one written bottom-up, at both depths.
TEST(GIFDIB, TopDownWriterGivesTheSamePicture) {
    TGIFPalette palette;
    for (int i = 0; i < 12; ++i)
        palette.push_back({uint8_t(20 * i), uint8_t(255 - 20 * i), uint8_t(7 * i), pcNoCollapse});
    for (TPixelFormat format : {pf8bit, pf24bit}) {
        SCOPED_TRACE(format == pf8bit ? "8 bits" : "24 bits");
        const int width = 3, rows = 4;
        const int bytes = format == pf8bit ? 1 : 3;
        // Every pixel's bytes differ: index 3 y + x, or (x, y, x + y) with an offset.
        auto fill = [&](TDIBWriter& writer) {
            for (int y = 0; y < rows; ++y) {
                uint8_t* row = writer.Scanline(y);
                for (int x = 0; x < width; ++x) {
                    if (format == pf8bit) row[x] = uint8_t(3 * y + x);
                    for (int b = 1; b < bytes; ++b) row[x * 3 + b] = uint8_t(40 * b + 10 * y + x);
                    if (bytes == 3) row[x * 3] = uint8_t(200 + y * 3 + x);
                }
            }
        };
        TBitmap bottomUp, topDown;
        {
            TDIBWriter writer(bottomUp, &palette, width, rows, format);
            fill(writer);
        }
        {
            TDIBWriter writer(topDown, &palette, width, -rows, format);
            EXPECT_EQ(writer.Height(), -rows);
            fill(writer);
            EXPECT_THROW(writer.Scanline(rows), EInvalidGraphicOperation);
            EXPECT_THROW(writer.Scanline(-1), EInvalidGraphicOperation);
            // A negative height still allocates |height| rows.
            EXPECT_EQ(writer.Pixels().size(), size_t(writer.Stride() * rows));
            EXPECT_EQ(writer.Scanline(0), writer.Pixels().data());  // stored first
            // The height field is at header offset 8, and -4 in little-endian two's complement is
            // FC FF FF FF.
            const uint8_t* height = writer.Info().data() + 8;
            EXPECT_EQ((std::vector<int>{height[0], height[1], height[2], height[3]}),
                      (std::vector<int>{0xFC, 0xFF, 0xFF, 0xFF}));
        }
        ASSERT_EQ(topDown.Width(), width);
        ASSERT_EQ(topDown.Height(), rows);
        EXPECT_EQ(topDown.ColorTable(), bottomUp.ColorTable());
        bottomUp.SetPixelFormat(pf24bit);
        topDown.SetPixelFormat(pf24bit);
        for (int y = 0; y < rows; ++y)
            EXPECT_EQ(std::memcmp(topDown.ScanLine(y), bottomUp.ScanLine(y), size_t(width) * 3), 0)
                << "row " << y;
        // And the picture is the one written: the top-left pixel is row 0's first.
        const uint8_t* top = topDown.ScanLine(0);
        // For 24 bits, pixel (0, 0) holds 200, 40, 80. For 8 bits, index 0 is entry {0, 255, 0},
        // which is the same in blue-green-red order.
        const std::vector<int> topLeft =
            format == pf24bit ? std::vector<int>{200, 40, 80} : std::vector<int>{0, 255, 0};
        EXPECT_EQ((std::vector<int>{top[0], top[1], top[2]}), topLeft);
        // The last pixel: the bytes written, or index 11 (red 220, green 35, blue 77).
        const uint8_t* last = topDown.ScanLine(rows - 1) + 3 * (width - 1);
        // For 24 bits, pixel (2, 3) holds 200 + 9 + 2 = 211, 40 + 30 + 2 = 72 and 80 + 30 + 2 =
        // 112.
        const std::vector<int> bottomRight =
            format == pf24bit ? std::vector<int>{211, 72, 112} : std::vector<int>{77, 35, 220};
        EXPECT_EQ((std::vector<int>{last[0], last[1], last[2]}), bottomRight);
    }
}
