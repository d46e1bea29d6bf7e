#pragma once
// Draws flat on a surface that turns the scene while it lives: texts, the legend, the panel's
// background and frame are laid out in the plane of the screen. The rotation comes back however
// the drawing ends, a failed one too. Pairs nest.
#include "chart/foundation/Canvas3D.h"

class TRotationSuspended {
public:
    explicit TRotationSuspended(TCanvas3D& canvas) : FCanvas(canvas) { canvas.SuspendRotation(); }
    ~TRotationSuspended() { FCanvas.ResumeRotation(); }
    TRotationSuspended(const TRotationSuspended&) = delete;
    TRotationSuspended& operator=(const TRotationSuspended&) = delete;

private:
    TCanvas3D& FCanvas;
};
