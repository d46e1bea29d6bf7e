/*
 * Implements a colour table of at most 256 RGB entries held in a vector whose size is the
 * capacity, with the first FCount in use. Edits report through the virtual Changed, and bad
 * indices through Warning; the global and local subclasses route both to their owner. SortByUse
 * fills a histogram through BuildHistogram and sorts it by use. It then renumbers pixels through
 * MapImages, reorders the entries and trims the unused tail, keeping what RequiredCount asks for.
 * The global table covers every frame drawing with it, plus text colours and the header
 * background; the local table covers its one frame.
 */
#include "gif/GIFColorMap.h"

#include <algorithm>
#include <array>

#include "gif/GIFDIB.h"
#include "gif/GIFExtension.h"
#include "gif/GIFImage.h"
#include "gif/GIFStreamUtils.h"
#include "gif/GIFSubImage.h"
#include "gif/GIFTypes.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Streams.h"

// ---- TGIFColorMap ----

TGIFColorMap::~TGIFColorMap() = default;

// Resetting the capacity to 0 lets the next SetCapacity grow from nothing, whatever size it asks
// for.
void TGIFColorMap::Clear() {
    FEntries.clear();
    FCount = 0;
    FCapacity = 0;
    FOptimized = false;
}

void TGIFColorMap::Assign(const TGIFColorMap& source) {
    if (&source == this) return;
    FCount = source.FCount;
    FCapacity = source.FCapacity;
    FOptimized = source.FOptimized;
    // The vector is sized to the source's capacity, not its count, so the slots past FCount start
    // out black; only the used entries are copied.
    FEntries.assign(size_t(FCapacity), TGIFColor{});
    std::copy_n(source.FEntries.begin(), FCount, FEntries.begin());
    Changed();
}

void TGIFColorMap::SetCapacity(int n) {
    if (n < FCapacity) return;
    // Sizes grow only, in steps: up to 16 gives 16, and above that the next multiple of 32, capped
    // at 256. For example, 17 gives 32, 40 gives 64 and 300 gives 256. The resize keeps the
    // existing entries.
    FCapacity = n <= 16 ? 16 : std::min(256, (n + 31) / 32 * 32);
    FEntries.resize(size_t(FCapacity));
}

uint32_t TGIFColorMap::Colors(int index) {
    if (index >= 0 && index < FCount) return GIFColorValue(FEntries[size_t(index)]);
    // The warning's handler may free the table with its picture (the window closed): what is
    // answered is taken before, and nothing of the table is read after.
    const bool empty = FCount == 0;
    const uint32_t first = empty ? 0 : GIFColorValue(FEntries[0]);
    Warning(GIFWarningSeverity, sBadColorIndex);
    if (empty) throw GIFException(sEmptyColorTable);
    return first;
}

void TGIFColorMap::SetColors(int index, uint32_t value) {
    // Unlike Colors, a bad index here throws rather than warning and falling back to entry 0.
    if (index < 0 || index >= FCount) throw GIFException(sBadColorIndex);
    FEntries[size_t(index)] = GIFColorOf(value);
    Changed();
}

int TGIFColorMap::Add(uint32_t color) {
    if (FCount >= 256) throw GIFException(sColorTableOverflow);
    // Growth goes through SetCapacity's rounding, so adding the 17th entry grows the vector from
    // 16 to 32 slots.
    if (FCount >= FCapacity) SetCapacity(FCount + 1);
    FEntries[size_t(FCount)] = GIFColorOf(color);
    ++FCount;
    // A new entry sits behind the sorted ones whatever its use, so the table no longer counts as
    // sorted.
    FOptimized = false;
    Changed();
    return FCount - 1;
}

void TGIFColorMap::PadTo(int count) {
    count = std::min(count, 256);
    if (count <= FCount) return;
    SetCapacity(count);
    // The slots may hold old colours left by Delete or a sort, so they are set black explicitly.
    std::fill(FEntries.begin() + FCount, FEntries.begin() + count, GIFColorOf(0));
    FCount = count;
    FOptimized = false;
    Changed();
}

// An existing equal colour is reused, so repeated calls with one colour add it only once.
int TGIFColorMap::AddUnique(uint32_t color) {
    const int index = IndexOf(color);
    return index >= 0 ? index : Add(color);
}

int TGIFColorMap::IndexOf(uint32_t color) const {
    const TGIFColor c = GIFColorOf(color);
    // After SortByUse, the first of several equal colours is the most used one; otherwise the last
    // found is the most recently added.
    if (FOptimized) {
        for (int i = 0; i < FCount; ++i)
            if (FEntries[size_t(i)] == c) return i;
    } else {
        for (int i = FCount - 1; i >= 0; --i)
            if (FEntries[size_t(i)] == c) return i;
    }
    return -1;
}

void TGIFColorMap::Delete(int index) {
    if (index < 0 || index >= FCount) throw GIFException(sBadColorIndex);
    // Later entries shift down one, but no pixel is renumbered. The default entry pushed at the
    // end keeps the vector at capacity size.
    FEntries.erase(FEntries.begin() + index);
    FEntries.push_back(TGIFColor{});
    --FCount;
    FOptimized = false;
    Changed();
}

// Examples: 1 entry gives 1 bit, 5 give 3 bits, 256 give 8 bits.
int TGIFColorMap::BitsPerPixel() const { return ColorsToBits(FCount); }

void TGIFColorMap::ImportPalette(const TGIFPalette& palette) {
    Clear();
    const int count = int(std::min<size_t>(palette.size(), 256));
    if (count == 0) return;
    SetCapacity(count);
    for (int i = 0; i < count; ++i) {
        const TGIFPaletteEntry& e = palette[size_t(i)];
        FEntries[size_t(i)] = {e.Red, e.Green, e.Blue};
    }
    FCount = count;
    Changed();
}

void TGIFColorMap::ImportColorTable(const uint8_t* quads, int count) {
    Clear();
    count = std::clamp(count, 0, 256);
    if (count == 0) return;
    SetCapacity(count);
    // Each source entry is 4 bytes long, with blue first; the fourth byte is skipped. The caller
    // must supply 4 × count bytes.
    for (int i = 0; i < count; ++i, quads += 4)
        FEntries[size_t(i)] = {quads[2], quads[1], quads[0]};
    FCount = count;
    Changed();
}

void TGIFColorMap::ImportDIBColors(const TBitmap& bitmap) {
    Clear();
    const std::vector<uint32_t>& table = bitmap.ColorTable();
    std::array<uint8_t, 256 * 4> quads{};
    const int count = int(std::min<size_t>(table.size(), 256));
    for (int i = 0; i < count; ++i) {
        // Entries 0x00RRGGBB: blue in the low byte, as in a quad.
        quads[size_t(i) * 4] = uint8_t(table[size_t(i)]);
        quads[size_t(i) * 4 + 1] = uint8_t(table[size_t(i)] >> 8);
        quads[size_t(i) * 4 + 2] = uint8_t(table[size_t(i)] >> 16);
    }
    ImportColorTable(quads.data(), count);
    Changed();
}

TGIFPalette TGIFColorMap::ExportPalette() const {
    TGIFPalette palette;
    palette.reserve(size_t(FCount));
    for (int i = 0; i < FCount; ++i) {
        const TGIFColor& c = FEntries[size_t(i)];
        palette.push_back({c.Red, c.Green, c.Blue, pcNoCollapse});
    }
    return palette;
}

void TGIFColorMap::LoadFromStream(TStream& stream, int count) {
    Clear();
    SetCapacity(count);
    // The stream bytes go straight into the vector, three per entry. As after Clear, the table is
    // unsorted and no change is reported.
    ReadCheck(stream, FEntries.data(), int64_t(count) * 3);
    FCount = count;
}

void TGIFColorMap::SaveToStream(TStream& stream) const {
    if (FCount == 0) return;
    stream.WriteBuffer(FEntries.data(), int64_t(FCount) * 3);
    // The GIF table always holds a power of two entries. For example, 5 entries at 3 bits are
    // written as 8, 3 of them black; 256 entries need no padding.
    const int padding = (1 << BitsPerPixel()) - FCount;
    static const TGIFColor kBlack[256] = {};
    if (padding > 0) stream.WriteBuffer(kBlack, int64_t(padding) * 3);
}

namespace {
// The quicksort of the table by use count, largest first. Equal counts end in the order this
// partitioning gives, which decides the final table, so it is kept exactly.
void SortHistogram(TColormapHistogram& h, int left, int right) {
    // This is Hoare partitioning into descending order. The left part recurses, while the right
    // part continues in the outer loop with left moved up to i.
    int i;
    do {
        i = left;
        int j = right;
        const int pivot = h[size_t((left + right) / 2)].Count;
        do {
            while (h[size_t(i)].Count > pivot) ++i;
            while (h[size_t(j)].Count < pivot) --j;
            if (i <= j) {
                std::swap(h[size_t(i)], h[size_t(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (left < j) SortHistogram(h, left, j);
        left = i;
    } while (i < right);
}
}  // namespace

bool TGIFColorMap::SortByUse() {
    if (FCount <= 1) return false;
    // The table counts as sorted even when the order turns out unchanged.
    FOptimized = true;
    TColormapHistogram histogram{};
    // Every slot starts with its own index, so pixel bytes at or above Count are counted, but the
    // sort only covers 0 .. Count - 1.
    for (int i = 0; i < 256; ++i) histogram[size_t(i)] = {0, i};
    BuildHistogram(histogram);
    SortHistogram(histogram, 0, FCount - 1);

    bool moved = false;
    for (int k = 0; k < FCount; ++k) moved |= histogram[size_t(k)].Index != k;
    // With the order unchanged, nothing is renumbered and the unused tail is not trimmed either.
    if (!moved) return true;

    // Pixels at or above Count have no new place and keep their value.
    TColormapReverse map{};
    for (int i = 0; i < 256; ++i) map[size_t(i)] = uint8_t(i);
    // This maps each old index to its sorted position. For example, the sorted entries
    // {9,2},{4,0},{0,1} give map[2]=0, map[0]=1 and map[1]=2.
    for (int k = 0; k < FCount; ++k) map[size_t(histogram[size_t(k)].Index)] = uint8_t(k);
    MapImages(map);

    std::vector<TGIFColor> sorted(FEntries.size());
    // The new vector has the old one's size, so the capacity stays the same and the slots past
    // Count are black.
    for (int i = 0; i < FCount; ++i) sorted[map[size_t(i)]] = FEntries[size_t(i)];
    FEntries.swap(sorted);
    int newCount = FCount;
    // Counts run largest first, so the first zero starts the unused tail. For example, counts 9,
    // 4, 0 give a new count of 2.
    for (int k = 0; k < FCount; ++k)
        if (histogram[size_t(k)].Count == 0) {
            newCount = k;
            break;
        }
    // Entries named by the background or by text survive even when no pixel uses them. The dropped
    // entries stay in the vector beyond the new count.
    FCount = std::max(newCount, RequiredCount());
    Changed();
    return true;
}

void TGIFColorMap::CountPixels(const TGIFSubImage& frame, TColormapHistogram& histogram) {
    const uint8_t* p = frame.Data();
    if (!p || frame.Empty()) return;
    // The product is taken in 64 bits so that large frames cannot overflow int. A byte always
    // indexes inside the 256-entry histogram.
    const int64_t n = int64_t(frame.Width()) * frame.Height();
    for (int64_t i = 0; i < n; ++i) ++histogram[p[i]].Count;
}

void TGIFColorMap::MapFrame(TGIFSubImage& frame, const TColormapReverse& map) {
    if (uint8_t* p = frame.Data(); p && !frame.Empty()) {
        const int64_t n = int64_t(frame.Width()) * frame.Height();
        for (int64_t i = 0; i < n; ++i) p[i] = map[p[i]];
    }
    // The transparent index is renumbered only when the frame is transparent and has a control
    // block holding that index.
    if (frame.Transparent() && frame.GraphicControlExtension()) {
        TGIFGraphicControlExtension* gce = frame.GraphicControlExtension();
        gce->SetTransparentColorIndex(map[gce->TransparentColorIndex()]);
    }
}

namespace {
// Calls f with each plain-text extension of the picture's frames.
template <class F>
void ForEachText(TGIFImage& image, F f) {
    for (int i = 0; i < image.Images().Count(); ++i) {
        // Every frame is visited, whichever table its pixels use.
        TGIFExtensionList& extensions = image.Images().SubImages(i)->Extensions();
        for (int j = 0; j < extensions.Count(); ++j)
            if (auto* text = dynamic_cast<TGIFTextExtension*>(extensions.Extensions(j))) f(*text);
    }
}
}  // namespace

// ---- TGIFGlobalColorMap ----

TGIFGlobalColorMap::~TGIFGlobalColorMap() { Release(); }

bool TGIFGlobalColorMap::Optimize() {
    TGIFImage* image = FHeader->Image();
    // Without a picture or any frame, there is nothing to count, and the table is left as it is.
    if (!image || image->Images().Count() == 0) return false;
    return SortByUse();
}

void TGIFGlobalColorMap::Warning(int severity, const char* message) {
    FHeader->Warning(severity, message);
}

void TGIFGlobalColorMap::Changed() {
    if (TGIFImage* image = FHeader->Image()) image->PaletteChanged();
}

void TGIFGlobalColorMap::BuildHistogram(TColormapHistogram& histogram) {
    TGIFImage* image = FHeader->Image();
    if (!image) return;
    for (int i = 0; i < image->Images().Count(); ++i) {
        TGIFSubImage* frame = image->Images().SubImages(i);
        // Comparing addresses skips frames whose active table is their own local one.
        if (&frame->ActiveColorMap() == this) CountPixels(*frame, histogram);
    }
}

void TGIFGlobalColorMap::MapImages(const TColormapReverse& map) {
    TGIFImage* image = FHeader->Image();
    if (image) {
        for (int i = 0; i < image->Images().Count(); ++i) {
            TGIFSubImage* frame = image->Images().SubImages(i);
            if (&frame->ActiveColorMap() == this) MapFrame(*frame, map);
        }
        // Text names its colours in this table whatever table the frame's pixels use.
        ForEachText(*image, [&](TGIFTextExtension& text) {
            text.SetForegroundColorIndex(map[text.ForegroundColorIndex()]);
            text.SetBackgroundColorIndex(map[text.BackgroundColorIndex()]);
        });
    }
    // The background colour keeps its colour.
    FHeader->SetBackgroundColorIndex(map[FHeader->BackgroundColorIndex()]);
}

int TGIFGlobalColorMap::RequiredCount() const {
    // Called after MapImages, so the indices are already the new ones.
    int required = 0;
    auto keep = [&](int index) {
        // Indices past the pre-trim count name no entry and are ignored. For example, with 10
        // entries and background index 7, at least 8 entries are kept.
        if (index < Count()) required = std::max(required, index + 1);
    };
    keep(FHeader->BackgroundColorIndex());
    if (TGIFImage* image = FHeader->Image())
        ForEachText(*image, [&](TGIFTextExtension& text) {
            keep(text.ForegroundColorIndex());
            keep(text.BackgroundColorIndex());
        });
    return required;
}

// ---- TGIFLocalColorMap ----

TGIFLocalColorMap::~TGIFLocalColorMap() { Release(); }

void TGIFLocalColorMap::Warning(int severity, const char* message) {
    // Without a frame, warnings are dropped.
    if (FFrame) FFrame->Warning(severity, message);
}

void TGIFLocalColorMap::Changed() {
    if (FFrame) FFrame->PaletteChanged();
}

// This hides the base Clear rather than overriding it. Calls made inside TGIFColorMap, such as in
// the Import methods, still use the base Clear and notify nobody.
void TGIFLocalColorMap::Clear() {
    TGIFColorMap::Clear();
    Changed();
}

void TGIFLocalColorMap::BuildHistogram(TColormapHistogram& histogram) {
    // Without a frame the histogram stays all zero.
    if (FFrame) CountPixels(*FFrame, histogram);
}

void TGIFLocalColorMap::MapImages(const TColormapReverse& map) {
    if (FFrame) MapFrame(*FFrame, map);
}
