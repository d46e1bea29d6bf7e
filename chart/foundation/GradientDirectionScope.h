#pragma once
// Turns a gradient for one drawing only: the drawing tells no one of the turn, and the direction
// saved is the one before it.
#include "chart/foundation/MutedChanges.h"
#include "chart/foundation/TeeGradient.h"

class TGradientDirectionScope : TMutedChanges<TTeeGradient> {
public:
    TGradientDirectionScope(TTeeGradient& gradient, TGradientDirection drawn)
        : TMutedChanges(gradient), FSaved(gradient.Direction()) {
        FObject.SetDirection(drawn);
    }
    ~TGradientDirectionScope() { FObject.SetDirection(FSaved); }

private:
    TGradientDirection FSaved;
};
