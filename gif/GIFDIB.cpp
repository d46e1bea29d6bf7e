/*
 * Builds an 8- or 24-bit device-independent bitmap in memory: a 40-byte info header, for 8 bits a
 * 256-quad colour table, and a zeroed pixel block. Nothing is allocated until the first Scanline.
 * Finish, or the destructor, copies the rows into the bitmap from the top down and frees both
 * blocks. Also provides the shared error helpers and the reader, which converts the bitmap as soon
 * as it is built.
 */
#include "gif/GIFDIB.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <new>

#include "gif/GIFTypes.h"

namespace {

// Values are written little-endian, as the bitmap format stores them.
void PutU16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = uint8_t(v);
    out[at + 1] = uint8_t(v >> 8);
}
void PutU32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    PutU16(out, at, v & 0xFFFF);
    PutU16(out, at + 2, v >> 16);
}

constexpr size_t kInfoHeader = 40;

}  // namespace

void RaiseGIFError(const std::string& message) { throw GIFException(message); }

intptr_t GDICheck(intptr_t value) {
    if (value != 0) return value;
    const int code = errno;
    // Both a zero errno and an empty system text fall back to the fixed message; the text is cut
    // to 256 characters.
    std::string text = code ? std::strerror(code) : "";
    if (text.empty()) text = sOutOfResources;
    if (text.size() > 256) text.resize(256);
    throw EOutOfResources(text);
}

TDIBReader::TDIBReader(TBitmap& bitmap, TPixelFormat format) : TDIB(bitmap, format) {
    bitmap.SetPixelFormat(format);
}

TDIBWriter::TDIBWriter(TBitmap& bitmap, const TGIFPalette* palette, int width, int height,
                       TPixelFormat format)
    : TDIB(bitmap, format), FPalette(palette), FWidth(width), FHeight(height) {
    if (format != pf8bit && format != pf24bit) RaiseGIFError(sUnsupportedPixelFormat);
    // A negative height is a bitmap stored top-down, as in the bitmap file format.
    if (width <= 0 || height == 0 || height == INT_MIN) RaiseGIFError(sInvalidDimensions);
}

TDIBWriter::~TDIBWriter() {
    try {
        Finish();
    } catch (...) {
        // Destructors must not throw; Finish reports to callers who ask.
    }
}

void TDIBWriter::FreeDIB() {
    FInfo = {};
    FPixels = {};
}

void TDIBWriter::CreateDIB() {
    FreeDIB();
    const bool indexed = FPixelFormat == pf8bit;
    // The layout follows the bitmap info header: size, width, height, planes, bit count, then at
    // offset 32 colours used and at offset 36 important colours.
    FInfo.assign(indexed ? kInfoHeader + 256 * 4 : kInfoHeader, 0);
    PutU32(FInfo, 0, kInfoHeader);
    PutU32(FInfo, 4, uint32_t(FWidth));
    PutU32(FInfo, 8, uint32_t(FHeight));  // positive: rows bottom-up; negative: top-down
    PutU16(FInfo, 12, 1);
    PutU16(FInfo, 14, uint32_t(Bits()));
    if (indexed) {
        const size_t entries = FPalette ? std::min<size_t>(FPalette->size(), 256) : 0;
        // Palette entries beyond the given palette, or all of them without one, stay black.
        for (size_t i = 0; i < entries; ++i) {
            const TGIFPaletteEntry& e = (*FPalette)[i];
            uint8_t* quad = FInfo.data() + kInfoHeader + i * 4;
            quad[0] = e.Blue;
            quad[1] = e.Green;
            quad[2] = e.Red;
        }
        // The table always declares all 256 entries, however many the palette filled.
        PutU32(FInfo, 32, 256);
        PutU32(FInfo, 36, uint32_t(entries));
    }
    try {
        // Rows are padded to 4 bytes. For example, width 10 takes 12 bytes at 8 bits and 32 bytes
        // at 24 bits. On failure both blocks are freed, so a later Scanline tries the allocation
        // again.
        FPixels.assign(size_t(Stride()) * size_t(Rows()), 0);
    } catch (const std::bad_alloc&) {
        FreeDIB();
        throw EOutOfMemory(sDIBMemory);
    }
}

uint8_t* TDIBWriter::Scanline(int row) {
    if (FPixels.empty()) CreateDIB();
    if (FPixels.empty()) RaiseGIFError(sNoDIB);
    if (row < 0 || row >= Rows()) throw EInvalidGraphicOperation(SScanLine);
    return FPixels.data() + StoredAt(row);
}

size_t TDIBWriter::StoredAt(int row) const {
    // For example, with height 4 (bottom-up) row 0 is stored as row 3, while with height -4 it
    // stays at row 0.
    return size_t(FHeight < 0 ? row : FHeight - 1 - row) * size_t(Stride());
}

void TDIBWriter::Finish() {
    // An empty block means nothing was written or it was already handed over, so a second Finish
    // does nothing.
    if (FPixels.empty()) return;
    // The blocks go whatever the hand-over gives.
    struct TFree {
        TDIBWriter& Writer;
        ~TFree() { Writer.FreeDIB(); }
    } freeBlocks{*this};
    // The rows go into the bitmap as loading the equivalent bitmap file would put them (the
    // colour table's 256 entries, rows turned top-down), without writing that file and
    // parsing it again: a frame renders several times faster so.
    FBitmap.Assign(nullptr);
    FBitmap.SetPixelFormat(FPixelFormat);
    FBitmap.SetSize(FWidth, Rows());
    if (FPixelFormat == pf24bit) {
        for (int y = 0; y < Rows(); ++y)
            std::memcpy(FBitmap.ScanLine(y), FPixels.data() + StoredAt(y), size_t(FWidth) * 3);
        return;
    }
    std::vector<uint32_t> table(256);
    for (size_t i = 0; i < table.size(); ++i) {
        const uint8_t* quad = FInfo.data() + kInfoHeader + i * 4;
        // Each quad is rebuilt as 0x00RRGGBB, red in the high byte.
        table[i] = uint32_t(quad[2]) << 16 | uint32_t(quad[1]) << 8 | quad[0];
    }
    for (int y = 0; y < Rows(); ++y) {
        const uint8_t* in = FPixels.data() + StoredAt(y);
        auto* out = reinterpret_cast<uint32_t*>(FBitmap.ScanLine(y));
        // Each index is expanded to its table colour with the top byte set to 0xFF, written as a
        // 32-bit value per pixel.
        for (int x = 0; x < FWidth; ++x) out[x] = 0xFF000000u | table[in[x]];
    }
    FBitmap.SetColorTable(std::move(table));
}
