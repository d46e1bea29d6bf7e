#pragma once
// A series that sizes its pointer for each point (bubbles) draws and hit-tests inside one of
// these: the sizes it gives are for that moment only, and the pointer's own sizes, which are
// saved with the series, come back when the scope ends.
#include "chart/engine/series/SeriesPointer.h"

class TPointerSizesKept {
public:
    explicit TPointerSizesKept(TSeriesPointer& pointer)
        : FPointer(pointer), FHorizSize(pointer.HorizSize()), FVertSize(pointer.VertSize()) {}
    ~TPointerSizesKept() {
        FPointer.StoreHorizSize(FHorizSize);
        FPointer.StoreVertSize(FVertSize);
    }
    TPointerSizesKept(const TPointerSizesKept&) = delete;
    TPointerSizesKept& operator=(const TPointerSizesKept&) = delete;

private:
    TSeriesPointer& FPointer;
    int FHorizSize;
    int FVertSize;
};
