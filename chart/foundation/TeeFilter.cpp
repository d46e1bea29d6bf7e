/*
 * Pixel filters over 24-bit bitmaps, and the list of filter classes. A filter's ApplyToRect starts
 * from a table of row addresses that BuildScanlineTable fills. The convolution reads those rows
 * and writes its results back into them; the blur sets the convolution's weights and runs several
 * passes on one table by holding KeepScanLines. ApplyToBitmap picks the rectangle from the
 * filter's region before calling ApplyToRect, and a filter list does this for each enabled filter
 * in order.
 */
#include "chart/foundation/TeeFilter.h"

#include <algorithm>
#include <cmath>

#include "chart/foundation/LibraryTexts.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/PropAccess.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/RtlMath.h"

// The conversion comes first because every reader takes three bytes per pixel; a negative height
// gives an empty table, which the convolution treats as nothing to do.
void BuildScanlineTable(TBitmap& Bitmap, TScanLines& Lines) {
    Bitmap.SetPixelFormat(pf24bit);
    const int height = Bitmap.Height();
    Lines.resize(size_t(std::max(height, 0)));
    for (int y = 0; y < height; ++y) Lines[size_t(y)] = Bitmap.ScanLine(y);
}

// ---------------------------------------------------------------------------------------------

TTeeFilter::TTeeFilter(TCollection* collection) : TCollectionItem(collection) {}
TTeeFilter::~TTeeFilter() = default;

void TTeeFilter::Publish(TPublisher<TTeeFilter>& p) {
    p.Boolean("Enabled", &TTeeFilter::Enabled, &TTeeFilter::SetEnabled).Default(true);
    p.Object("Region", &TTeeFilter::Region, &TTeeFilter::SetRegion);
}

TFilterRegion* TTeeFilter::Region() const {
    // Made on read, even through a const filter, which is why ApplyToBitmap asks HasRegion before
    // reading it.
    if (!FRegion) FRegion = std::make_unique<TFilterRegion>();
    return FRegion.get();
}

void TTeeFilter::SetRegion(const TFilterRegion* value) {
    if (!value) {
        FRegion.reset();
        return;
    }
    // Region() makes the target first when there is none, then value's settings are copied into
    // it.
    Region()->Assign(value);
}

void TTeeFilter::ApplyToRect(TBitmap& Bitmap, const TRect&) {
    // Skipped while KeepScanLines is set, so repeated passes reuse the table their caller built.
    if (!FKeepScanLines) BuildScanlineTable(Bitmap, FScanLines);
}

std::string TTeeFilter::GetCaption() const { return ClassName(); }

void TTeeFilter::Assign(const TPersistent* source) {
    const auto* filter = dynamic_cast<const TTeeFilter*>(source);
    if (!filter) return TCollectionItem::Assign(source);
    // Every published setting the two classes share, so that a filter class copies all of its
    // own without a hand-kept list (reading the source's Region gives it one: both end with one).
    AssignPublished(this, filter);
}

void ApplyToBitmap(TTeeFilter& Filter, TBitmap& Bitmap) {
    // A region counts only when the filter allows regions and already has one; otherwise
    // FilterBounds gets null.
    const bool regional = Filter.RegionEnabled() && Filter.HasRegion();
    TRect bounds;
    if (!FilterBounds(regional ? Filter.Region() : nullptr, Bitmap.Width(), Bitmap.Height(),
                      bounds))
        return;
    Filter.ApplyToRect(Bitmap, bounds);
}

void ApplyFilterClass(TTeeFilterClass Class, TBitmap& Bitmap) {
    // Made outside any collection and owned here, so it is freed both when the cast fails and
    // throws and when the filter has run.
    std::unique_ptr<TObject> object(Class->CreateItem(nullptr));
    auto* filter = dynamic_cast<TTeeFilter*>(object.get());
    if (!filter) throw EInvalidCast(SInvalidCast);
    ApplyToBitmap(*filter, Bitmap);
}

// ---------------------------------------------------------------------------------------------

TFilterItems::TFilterItems(TPersistent* owner)
    : TOwnedCollection(owner, &TTeeFilter::StaticClass()) {}

TTeeFilter* TFilterItems::GetFilter(int Index) const {
    return static_cast<TTeeFilter*>(Items(Index));
}

TTeeFilter* TFilterItems::AddFilterOfClass(TTeeFilterClass Class) {
    if (!Class || !Class->InheritsFrom(&TTeeFilter::StaticClass()))
        throw EInvalidCast(SInvalidCast);
    return static_cast<TTeeFilter*>(Class->CreateItem(this));
}

void TFilterItems::ApplyAll(TBitmap& Bitmap) {
    for (int i = 0; i < Count(); ++i) {
        TTeeFilter* filter = GetFilter(i);
        if (filter->Enabled()) ApplyToBitmap(*filter, Bitmap);
    }
}

void TFilterItems::Assign(const TPersistent* source) {
    const auto* items = dynamic_cast<const TFilterItems*>(source);
    if (!items) return TOwnedCollection::Assign(source);
    // Without this, Clear would free the very items that are about to be copied.
    if (items == this) return;
    TCollectionUpdate update(*this);
    Clear();
    for (int i = 0; i < items->Count(); ++i) {
        const TTeeFilter* from = items->GetFilter(i);
        // Each new item takes its source item's own class, so a descendant's settings come along
        // through Assign.
        AddFilterOfClass(&from->ClassType())->Assign(from);
    }
}

// ---------------------------------------------------------------------------------------------

void TConvolveFilter::ApplyToRect(TBitmap& Bitmap, const TRect& Rect) {
    TTeeFilter::ApplyToRect(Bitmap, Rect);
    const TScanLines& lines = ScanLines();
    if (lines.empty()) return;
    float sum = 0;
    for (float w : FWeights) sum += w;
    // A kernel whose weights cancel out (a blur of Amount -8) keeps the plain sum.
    const float inv = sum == 0 ? 1.0f : 1.0f / sum;

    const int left = std::max(Rect.Left, 0);
    const int top = std::max(Rect.Top, 0);
    const int right = std::min(Rect.Right, Bitmap.Width() - 1);
    const int bottom = std::min(Rect.Bottom, Bitmap.Height() - 1);
    // An interior needs at least three columns and three rows: Rect columns 0 to 4 give interior
    // columns 1 to 3, a width of 3.
    if (right - left < 2 || bottom - top < 2) return;

    const int width = right - left - 1;
    // The scratch bitmap is resized only when the interior's size changes, so repeated blur steps
    // reuse it.
    if (FScratch.Width() != width || FScratch.Height() != bottom - top - 1) {
        FScratch.SetPixelFormat(pf24bit);
        FScratch.SetSize(width, bottom - top - 1);
    }
    // Results go to the scratch first so that each pixel is averaged from unchanged neighbours;
    // writing in place would feed already averaged pixels into the next ones.
    for (int y = top + 1; y < bottom; ++y) {
        uint8_t* out = FScratch.ScanLine(y - top - 1);
        const uint8_t* rows[3] = {lines[size_t(y - 1)], lines[size_t(y)], lines[size_t(y + 1)]};
        for (int x = left + 1; x < right; ++x) {
            for (int c = 0; c < 3; ++c) {
                float total = 0;
                for (int r = 0; r < 3; ++r) {
                    // Pixels are three bytes apart, so p[0], p[3] and p[6] are the same channel of
                    // columns x-1, x and x+1.
                    const uint8_t* p = rows[r] + (x - 1) * 3 + c;
                    total += FWeights[r * 3] * p[0] + FWeights[r * 3 + 1] * p[3] +
                             FWeights[r * 3 + 2] * p[6];
                }
                // With all nine weights at 1, a 255 pixel among zeros gives 255 / 9 = 28.3,
                // written as 28.
                const long v = std::lrint(total * inv);  // to nearest, ties to even
                *out++ = uint8_t(std::clamp<long>(v, 0, 255));
            }
        }
    }
    for (int y = top + 1; y < bottom; ++y)
        std::copy_n(FScratch.ScanLine(y - top - 1), size_t(width) * 3,
                    lines[size_t(y)] + (left + 1) * 3);
}

void TBlurFilter::Publish(TPublisher<TBlurFilter>& p) {
    p.Integer("Amount", &TBlurFilter::Amount, &TBlurFilter::SetAmount).Default(1);
    p.Integer("Steps", &TBlurFilter::Steps, &TBlurFilter::SetSteps).Default(1);
}

std::string TBlurFilter::GetCaption() const { return TxtBlur; }

void TBlurFilter::ApplyToRect(TBitmap& Bitmap, const TRect& Rect) {
    // Box weights with the centre at Amount: Amount 1 weighs all nine pixels alike, and a larger
    // Amount keeps more of the pixel itself.
    std::fill(std::begin(FWeights), std::end(FWeights), 1.0f);
    FWeights[4] = float(FAmount);
    BuildScanlineTable(Bitmap, ScanLines());
    // The table is built once for all steps; the flag stops each pass from rebuilding it and is
    // cleared even when a pass throws.
    SetKeepScanLines(true);
    try {
        for (int i = 0; i < FSteps; ++i) TConvolveFilter::ApplyToRect(Bitmap, Rect);
    } catch (...) {
        SetKeepScanLines(false);
        throw;
    }
    SetKeepScanLines(false);
}

// ---------------------------------------------------------------------------------------------

namespace {
std::vector<TTeeFilterClass>& ClassList() {
    static std::vector<TTeeFilterClass> list;
    return list;
}
}  // namespace

const std::vector<TTeeFilterClass>& FilterClassList() { return ClassList(); }

void RegisterFilterClasses(std::initializer_list<TTeeFilterClass> Classes) {
    auto& list = ClassList();
    for (TTeeFilterClass cls : Classes) {
        // A class already listed is skipped, so it is never listed or registered for streaming
        // twice.
        if (std::find(list.begin(), list.end(), cls) != list.end()) continue;
        list.push_back(cls);
        RegisterClass(cls);
    }
}

void UnregisterFilterClasses(std::initializer_list<TTeeFilterClass> Classes) {
    auto& list = ClassList();
    for (TTeeFilterClass cls : Classes)
        list.erase(std::remove(list.begin(), list.end(), cls), list.end());
}

void FreeFilterClassList() { ClassList().clear(); }
