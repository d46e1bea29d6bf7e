#pragma once
// Keeps a pointer's stored size over a drawing that sizes it point by point (a bubble's radius,
// a picture's size): drawing changes nothing that is saved.
#include "chart/engine/SeriesPointer.h"

class TPointerSizeScope {
public:
    explicit TPointerSizeScope(TSeriesPointer& pointer)
        : FPointer(pointer), FHorizSize(pointer.HorizSize()), FVertSize(pointer.VertSize()) {}
    ~TPointerSizeScope() {
        FPointer.StoreHorizSize(FHorizSize);
        FPointer.StoreVertSize(FVertSize);
    }
    TPointerSizeScope(const TPointerSizeScope&) = delete;
    TPointerSizeScope& operator=(const TPointerSizeScope&) = delete;

private:
    TSeriesPointer& FPointer;
    int FHorizSize;
    int FVertSize;
};
