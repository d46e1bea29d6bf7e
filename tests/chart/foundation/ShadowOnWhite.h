#pragma once
// A white 80 by 60 window drawn through a buffered 3-D canvas, and a black shadow 4 pixels right
// of and below the shape it is drawn for: the blurred shadow's pixels are read from the buffer.
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/graphics/Bitmap.h"

struct TShadowOnWhite {
    TBitmap Window{80, 60};
    TTeeCanvas3D Surface;
    TTeeShadow Shadow;

    TShadowOnWhite() {
        Surface.PrepareDrawing(Window.Canvas(), nullptr, clWhite, false, TRect{0, 0, 80, 60});
        Surface.ResetDrawingState();
        Surface.Brush()->SetColor(clWhite);
        Surface.FillRectangle(TRect{0, 0, 80, 60});
        Shadow.SetColor(clBlack);
        Shadow.SetHorizSize(4);
        Shadow.SetVertSize(4);
    }
    // The buffer the shadow is drawn into.
    TCanvas* Buffer() { return Surface.BufferBitmap()->Canvas(); }
};
