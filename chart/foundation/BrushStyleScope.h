#pragma once
// A brush drawn in another style for one drawing (a mark's symbol is always filled): the drawing
// tells no one of the change, and the style saved is the one before it.
#include "chart/foundation/MutedChanges.h"
#include "platform/graphics/Brush.h"

class TBrushStyleScope : TMutedChanges<TBrush> {
public:
    TBrushStyleScope(TBrush& brush, TBrushStyle style)
        : TMutedChanges(brush), FStyle(brush.Style()) {
        FObject.SetStyle(style);
    }
    ~TBrushStyleScope() { FObject.SetStyle(FStyle); }

private:
    TBrushStyle FStyle;
};
