// The encoders at every size: every code size, widths and heights that are not multiples of the
// interlace steps, every colour count of a local table, read back by a plain decoder written
// here (not the codec's own) that refuses any code the table does not hold yet.
#include <gtest/gtest.h>

#include <random>

#include "GifFixtures.h"
#include "gif/GIFEncoder.h"

namespace {

// The frames of a GIF stream decoded independently: returns the pixels of the first frame in
// image order (interlace undone), or a text that says what is wrong.
struct TPlainDecoded {
    // An empty Fault means every check passed. Pixels is sized to Width × Height even when a fault
    // is found.
    int Width = 0, Height = 0;
    TBytes Pixels;
    std::string Fault;
};

// The decoder walks the header, the optional global table, any extensions and the first image
// descriptor with its optional table. It then joins the image's sub-blocks and decodes them as
// LZW.
TPlainDecoded PlainDecode(const TBytes& file) {
    TPlainDecoded out;
    size_t at = 0;
    auto need = [&](size_t n) { return at + n <= file.size(); };
    auto u16 = [&](size_t p) { return int(file[p] | file[p + 1] << 8); };
    // 13 bytes cover the 6-byte signature and the 7-byte screen descriptor. Only "GIF" is checked.
    if (!need(13) || std::string(file.begin(), file.begin() + 3) != "GIF") {
        out.Fault = "no header";
        return out;
    }
    // Bit 7 of the screen descriptor's packed byte flags a global table, and its low 3 bits n give
    // 2 << n entries of 3 bytes each: n = 7 gives 768 bytes.
    int packed = file[10];
    at = 13;
    if (packed & 0x80) at += 3u * (2u << (packed & 7));
    // For each extension, the introducer and label are skipped, and then each length-prefixed
    // sub-block up to the zero terminator.
    while (need(1) && file[at] == 0x21) {  // extensions
        at += 2;
        while (need(1) && file[at] != 0) at += 1u + file[at];
        ++at;
    }
    if (!need(10) || file[at] != 0x2C) {
        out.Fault = "no image descriptor";
        return out;
    }
    // The 10-byte descriptor holds the separator, left, top, width at +5, height at +7 and flags
    // at +9.
    out.Width = u16(at + 5);
    out.Height = u16(at + 7);
    const int flags = file[at + 9];
    at += 10;
    if (flags & 0x80) at += 3u * (2u << (flags & 7));
    const bool interlaced = flags & 0x40;
    if (!need(1)) {
        out.Fault = "no code size";
        return out;
    }
    const int minCode = file[at++];
    // Only minimum code sizes of 2 to 8 are accepted. The 1-bit test cases must therefore be
    // written with a code size of 2 or more.
    if (minCode < 2 || minCode > 8) {
        out.Fault = "code size " + std::to_string(minCode);
        return out;
    }
    TBytes data;
    while (true) {
        if (!need(1)) {
            out.Fault = "no terminator";
            return out;
        }
        const int n = file[at++];
        if (n == 0) break;
        if (!need(size_t(n))) {
            out.Fault = "short sub-block";
            return out;
        }
        data.insert(data.end(), file.begin() + long(at), file.begin() + long(at + size_t(n)));
        at += size_t(n);
    }
    // A missing trailer is recorded but decoding goes on. Later checks set Fault only while it is
    // empty, so the first fault found is kept.
    if (!need(1) || file[at] != 0x3B) out.Fault = "no trailer after the frame";

    // With minCode 2, clear is 4, end is 5, the first free code is 6 and codes start 3 bits wide.
    const int clear = 1 << minCode, end = clear + 1;
    // For each code, the tables hold its prefix code, its last byte and its string length. Roots
    // have prefix -1.
    std::vector<int> prefix(4096, -1), suffix(4096, 0), length(4096, 0);
    for (int i = 0; i < clear; ++i) {
        suffix[size_t(i)] = i;
        length[size_t(i)] = 1;
    }
    int width = minCode + 1, next = clear + 2, old = -1;
    uint64_t bucket = 0;
    int bits = 0;
    size_t byte = 0;
    TBytes stream;
    bool ended = false;
    auto firstOf = [&](int code) {
        while (prefix[size_t(code)] >= 0) code = prefix[size_t(code)];
        return suffix[size_t(code)];
    };
    // The string is written backwards from its end, following prefixes down to the root.
    auto emit = [&](int code) {
        const size_t start = stream.size();
        stream.resize(start + size_t(length[size_t(code)]));
        for (size_t i = stream.size(); code >= 0; code = prefix[size_t(code)])
            stream[--i] = uint8_t(suffix[size_t(code)]);
    };
    while (!ended) {
        // Codes are packed least significant bit first across bytes.
        while (bits < width && byte < data.size()) {
            bucket |= uint64_t(data[byte++]) << bits;
            bits += 8;
        }
        if (bits < width) {
            if (out.Fault.empty()) out.Fault = "no end code";
            break;
        }
        const int code = int(bucket & ((1u << width) - 1));
        bucket >>= width;
        bits -= width;
        if (code == clear) {
            width = minCode + 1;
            next = clear + 2;
            old = -1;
            continue;
        }
        if (code == end) {
            ended = true;
            break;
        }
        // After a clear, the first code must be a root, and it adds no entry.
        if (old < 0) {
            if (code >= clear) {
                out.Fault = "code " + std::to_string(code) + " right after a clear";
                break;
            }
            emit(code);
            old = code;
            continue;
        }
        // The only unknown code allowed is the next one, the string-plus-its-own-first-byte case,
        // and only while the 4096-entry table still has room.
        if (code > next || (code == next && next >= 4096)) {
            out.Fault =
                "code " + std::to_string(code) + " beyond the table (" + std::to_string(next) + ")";
            break;
        }
        // A new entry is old's string plus the first byte of code's string, or of old's when code
        // is the new entry itself. Codes widen as next reaches 1 << width, up to 12 bits: with
        // width 3, reaching 8 makes them 4 bits. A full table adds nothing until the next clear.
        if (next < 4096) {
            const int first = code == next ? firstOf(old) : firstOf(code);
            prefix[size_t(next)] = old;
            suffix[size_t(next)] = first;
            length[size_t(next)] = length[size_t(old)] + 1;
            ++next;
            if (next == (1 << width) && width < 12) ++width;
        }
        emit(code);
        old = code;
    }
    // Whole bytes left after the end code are a fault. Spare bits in the last byte are allowed.
    if (ended && byte < data.size() && out.Fault.empty())
        out.Fault = std::to_string(data.size() - byte) + " bytes after the end code";
    const size_t count = size_t(out.Width) * size_t(out.Height);
    if (stream.size() != count && out.Fault.empty())
        out.Fault = std::to_string(stream.size()) + " pixels instead of " + std::to_string(count);
    stream.resize(count);
    if (!interlaced) {
        out.Pixels = stream;
        return out;
    }
    out.Pixels.assign(count, 0);
    size_t from = 0;
    // Interlaced rows are stored in four passes: from row 0 every 8th, from row 4 every 8th, from
    // row 2 every 4th, then from row 1 every 2nd. For height 5 the order is 0, 4, 2, 1, 3.
    const int starts[4] = {0, 4, 2, 1}, steps[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = starts[pass]; y < out.Height; y += steps[pass]) {
            std::copy_n(stream.begin() + long(from), out.Width,
                        out.Pixels.begin() + long(size_t(y) * size_t(out.Width)));
            from += size_t(out.Width);
        }
    return out;
}

// Pixels below colors: random, runs of random lengths, or a single value.
TBytes Pixels(int kind, size_t count, int colors, std::mt19937& random) {
    TBytes pixels(count);
    if (kind == 0) {
        for (auto& p : pixels) p = uint8_t(random() % unsigned(colors));
    } else if (kind == 1) {
        size_t at = 0;
        while (at < count) {
            // One run in four is up to 600 long and the others are up to 9 long, so runs longer
            // than the rows they start on are common.
            const size_t run = 1 + random() % (random() % 4 == 0 ? 600 : 9);
            const uint8_t value = uint8_t(random() % unsigned(colors));
            for (size_t i = 0; i < run && at < count; ++i) pixels[at++] = value;
        }
    } else {
        // A single value, the highest index the table allows.
        std::fill(pixels.begin(), pixels.end(), uint8_t(colors - 1));
    }
    return pixels;
}

// A picture of one frame whose own table holds colors distinct colours.
std::unique_ptr<TGIFImage> FrameWithLocalTable(int width, int height, int colors,
                                               const TBytes& pixels, bool interlaced, bool rle) {
    auto image = std::make_unique<TGIFImage>();
    auto frame = std::make_unique<TGIFSubImage>(image.get());
    for (int i = 0; i < colors; ++i) frame->ColorMap().Add(uint32_t(i * 0x010203 & 0xFFFFFF));
    frame->SetBounds(0, 0, width, height);
    frame->SetInterlaced(interlaced);
    std::copy(pixels.begin(), pixels.end(), frame->Data());
    image->Add(std::move(frame));
    image->SetCompression(rle ? compressRLE : compressLZW);
    return image;
}

// Saves the picture and decodes its file with the plain decoder: the pixels come back as they
// were, and no code the decoder does not hold yet is written.
void ExpectReadBack(TGIFImage& image, const TBytes& pixels, const std::string& what) {
    // The file is saved and the plain decoder reads it back. It must find no fault and the same
    // pixels.
    const TPlainDecoded plain = PlainDecode(SaveBytes(image));
    EXPECT_TRUE(plain.Fault.empty()) << what << ": " << plain.Fault;
    EXPECT_TRUE(plain.Pixels == pixels) << what << ": other pixels";
}

std::string Describe(bool rle, int bits, int width, int height, bool interlaced) {
    return std::string(rle ? "run-length " : "LZW ") + std::to_string(bits) + " bits " +
           std::to_string(width) + "x" + std::to_string(height) + (interlaced ? " interlaced" : "");
}

TEST(GIFEncoderEverySize, EveryColourCountOfAFramesOwnTable) {
    // Fixed seeds make every run draw the same sizes and pixels.
    std::mt19937 random(7);
    for (bool rle : {false, true})
        for (int colors = 1; colors <= 256; ++colors)
            for (int kind = 0; kind < 3; ++kind)
                for (bool interlaced : {false, true}) {
                    const int width = 1 + int(random() % 40), height = 1 + int(random() % 40);
                    const TBytes pixels =
                        Pixels(kind, size_t(width) * size_t(height), colors, random);
                    auto image =
                        FrameWithLocalTable(width, height, colors, pixels, interlaced, rle);
                    ExpectReadBack(*image, pixels,
                                   std::to_string(colors) + " colours, pattern " +
                                       std::to_string(kind) + ", " +
                                       Describe(rle, 8, width, height, interlaced));
                }
}

// Sides of 1 to 19 include heights below and between the interlace steps of 8, 4 and 2.
TEST(GIFEncoderEverySize, EveryCodeSizeWidthAndHeight) {
    std::mt19937 random(11);
    for (int bits = 1; bits <= 8; ++bits) {
        // Rows of every width up to 19, in every interlace pass combination.
        for (int width = 1; width <= 19; ++width)
            for (int height = 1; height <= 19; ++height)
                for (bool interlaced : {false, true})
                    for (bool rle : {false, true}) {
                        const TBytes pixels =
                            Pixels(int(random() % 2), size_t(width * height), 1 << bits, random);
                        auto image = MakeImage(width, height, pixels, bits, interlaced);
                        image->SetCompression(rle ? compressRLE : compressLZW);
                        ExpectReadBack(*image, pixels,
                                       Describe(rle, bits, width, height, interlaced));
                    }
        // One run of every length, and a run the table holds resumed after another pixel.
        for (int n = 1; n <= 4200; n += n < 600 ? 1 : 7) {
            const TBytes pixels(size_t(n), uint8_t((1 << bits) - 1));
            auto image = MakeImage(n, 1, pixels, bits);
            image->SetCompression(compressRLE);
            ExpectReadBack(*image, pixels, "one run, " + Describe(true, bits, n, 1, false));
        }
        // Each case is a run of 1s up to 3000 long, 1 to 3 zeros, and another run of 1s up to 6000
        // long.
        for (int t = 0; t < 100; ++t) {
            TBytes pixels(1 + random() % 3000, 1);
            pixels.insert(pixels.end(), 1 + random() % 3, 0);
            pixels.insert(pixels.end(), 1 + random() % 6000, 1);
            auto image = MakeImage(int(pixels.size()), 1, pixels, bits);
            image->SetCompression(compressRLE);
            ExpectReadBack(
                *image, pixels,
                "run, other, run, " + Describe(true, bits, int(pixels.size()), 1, false));
        }
    }
}

TEST(GIFEncoderEverySize, TheLongestSides) {
    std::mt19937 random(13);
    for (bool rle : {false, true})
        for (bool interlaced : {false, true}) {
            // 65535 is the largest value a 16-bit side field holds. The same 131070 pixels are
            // laid out both wide and tall.
            const TBytes pixels = Pixels(1, 65535u * 2u, 256, random);
            for (const auto& [width, height] : {std::pair{65535, 2}, std::pair{2, 65535}}) {
                auto image = MakeImage(width, height, pixels, 8, interlaced);
                image->SetCompression(rle ? compressRLE : compressLZW);
                ExpectReadBack(*image, pixels, Describe(rle, 8, width, height, interlaced));
            }
        }
}

}  // namespace
