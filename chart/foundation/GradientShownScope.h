#pragma once
// Shows or hides a gradient for one drawing (a part whose fill another setting decides): the
// drawing tells no one of it, and the visibility saved is the one before it.
#include "chart/foundation/MutedChanges.h"
#include "chart/foundation/TeeGradient.h"

class TGradientShownScope : TMutedChanges<TTeeGradient> {
public:
    TGradientShownScope(TTeeGradient& gradient, bool shown)
        : TMutedChanges(gradient), FSaved(gradient.Visible()) {
        FObject.SetVisible(shown);
    }
    ~TGradientShownScope() { FObject.SetVisible(FSaved); }

private:
    bool FSaved;
};
