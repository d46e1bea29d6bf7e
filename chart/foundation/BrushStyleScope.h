#pragma once
// A brush drawn in another style for one drawing (a mark's symbol is always filled): the drawing
// tells no one of the change, and the style saved is the one before it.
#include <utility>

#include "platform/graphics/Brush.h"

class TBrushStyleScope {
public:
    TBrushStyleScope(TBrush& brush, TBrushStyle style) : FBrush(brush), FStyle(brush.Style()) {
        std::swap(FOnChange, FBrush.OnChange);
        FBrush.SetStyle(style);
    }
    ~TBrushStyleScope() {
        FBrush.SetStyle(FStyle);
        std::swap(FOnChange, FBrush.OnChange);
    }
    TBrushStyleScope(const TBrushStyleScope&) = delete;
    TBrushStyleScope& operator=(const TBrushStyleScope&) = delete;

private:
    TBrush& FBrush;
    TBrushStyle FStyle;
    TNotifyEvent FOnChange;
};
