#pragma once
// Keeps a gradient's colours over a drawing that colours it item by item (a slice's colour): the
// drawing tells no one of its changes, and the colours saved are those before it.
#include "chart/foundation/MutedChanges.h"
#include "chart/foundation/TeeGradient.h"

class TGradientColorsScope : TMutedChanges<TTeeGradient> {
public:
    explicit TGradientColorsScope(TTeeGradient& gradient)
        : TMutedChanges(gradient), FStart(gradient.StartColor()), FEnd(gradient.EndColor()) {}
    ~TGradientColorsScope() {
        FObject.SetStartColor(FStart);
        FObject.SetEndColor(FEnd);
    }

private:
    TColor FStart;
    TColor FEnd;
};
