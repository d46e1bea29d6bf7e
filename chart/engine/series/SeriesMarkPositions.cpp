/*
 * Holds one optional box position per point index, in a vector of owned entries that are made on
 * demand by Ensure or SetPosition. Positions can be moved vertically, anchored at the box's
 * middle, or placed above a point.
 */
#include "chart/engine/series/SeriesMarkPositions.h"

#include <algorithm>
#include <cstdint>

#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/SeriesMarksSymbol.h"
#include "platform/rtl/RtlMath.h"

void TSeriesMarkPosition::MoveBoxBy(int dy) {
    LeftTop.Y += dy;
    ArrowTo.Y += dy;
    // ArrowFrom is not moved, so the arrow still leaves from the point.
    if (HasMid) MidPoint.Y += dy;
}

void TSeriesMarkPosition::AnchorAtBox() {
    // With width 9 the middle is start + 4. The sum is taken in 64 bits and clamped, so a box near
    // the int's end gives no overflow.
    auto middle = [](int start, int size) {
        return int(
            std::clamp<int64_t>(int64_t(start) + size / 2, -RoundToIntLimit, RoundToIntLimit));
    };
    ArrowTo = TPoint{middle(LeftTop.X, Width), middle(LeftTop.Y, Height)};
    ArrowFrom = ArrowTo;
    HasMid = false;
    AtBox = true;
}

TSeriesMarkPosition* TSeriesMarksPositions::Position(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return FItems[size_t(index)].get();
}

TSeriesMarkPosition& TSeriesMarksPositions::Ensure(int index) {
    // The list grows to index + 1, and any slots in between stay empty.
    if (index >= Count()) FItems.resize(size_t(index) + 1);
    auto& slot = FItems[size_t(index)];
    if (!slot) slot = std::make_unique<TSeriesMarkPosition>();
    return *slot;
}

void TSeriesMarksPositions::SetPosition(int index, const TSeriesMarkPosition& position) {
    TSeriesMarkPosition& entry = Ensure(index);
    entry = position;
    // Custom makes ApplyPosition keep this box; Shown stays false until the mark is drawn.
    entry.Custom = true;
    entry.Shown = false;
}

bool TSeriesMarksPositions::ExistCustom() const {
    return std::any_of(FItems.begin(), FItems.end(), [](const auto& p) { return p && p->Custom; });
}

void TSeriesMarksPositions::ForgetShown() {
    for (const auto& p : FItems)
        if (p) p->Shown = false;
}

void TSeriesMarksPositions::Delete(int index) { DeleteRange(index, 1); }

void TSeriesMarksPositions::DeleteRange(int start, int quantity) {
    // A bad start or a quantity of 0 or less does nothing, and the end is clamped to Count.
    if (start < 0 || start >= Count() || quantity <= 0) return;
    const int end = std::min(Count(), start + quantity);
    FItems.erase(FItems.begin() + start, FItems.begin() + end);
}

void TSeriesMarksPositions::PlaceAtPoint(TSeriesMarkPosition& position, int x, int y) const {
    position.ArrowTo = TPoint{x, y};
    position.ArrowFrom = position.ArrowTo;
    // A box 20 wide and 10 high at (100, 50) gets LeftTop (90, 41), so its rows run from 41 to 50.
    position.LeftTop = TPoint{x - position.Width / 2, y - position.Height + 1};
    if (!FMarks) return;
    if (TSeriesMarksSymbol* symbol = FMarks->SymbolIfAny()) {
        const TRect& old = symbol->ShapeBounds();
        const int left = position.LeftTop.X + 2, top = position.LeftTop.Y + 2;
        // The symbol keeps its width and height and only moves.
        symbol->SetShapeBounds(
            TRect{left, top, left + old.Right - old.Left, top + old.Bottom - old.Top});
    }
}
