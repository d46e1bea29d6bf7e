#pragma once
// Turns a gradient for one drawing only: the drawing tells no one of the turn, and the direction
// saved is the one before it.
#include <utility>

#include "chart/foundation/TeeGradient.h"

class TGradientDirectionScope {
public:
    TGradientDirectionScope(TTeeGradient& gradient, TGradientDirection drawn)
        : FGradient(gradient), FSaved(gradient.Direction()) {
        std::swap(FOnChange, FGradient.OnChange);
        FGradient.SetDirection(drawn);
    }
    ~TGradientDirectionScope() {
        FGradient.SetDirection(FSaved);
        std::swap(FOnChange, FGradient.OnChange);
    }
    TGradientDirectionScope(const TGradientDirectionScope&) = delete;
    TGradientDirectionScope& operator=(const TGradientDirectionScope&) = delete;

private:
    TTeeGradient& FGradient;
    TGradientDirection FSaved;
    TNotifyEvent FOnChange;
};
