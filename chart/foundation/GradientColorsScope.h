#pragma once
// Keeps a gradient's colours over a drawing that colours it item by item (a slice's colour): the
// drawing tells no one of its changes, and the colours saved are those before it.
#include <utility>

#include "chart/foundation/TeeGradient.h"

class TGradientColorsScope {
public:
    explicit TGradientColorsScope(TTeeGradient& gradient)
        : FGradient(gradient), FStart(gradient.StartColor()), FEnd(gradient.EndColor()) {
        std::swap(FOnChange, FGradient.OnChange);
    }
    ~TGradientColorsScope() {
        FGradient.SetStartColor(FStart);
        FGradient.SetEndColor(FEnd);
        std::swap(FOnChange, FGradient.OnChange);
    }
    TGradientColorsScope(const TGradientColorsScope&) = delete;
    TGradientColorsScope& operator=(const TGradientColorsScope&) = delete;

private:
    TTeeGradient& FGradient;
    TColor FStart;
    TColor FEnd;
    TNotifyEvent FOnChange;
};
