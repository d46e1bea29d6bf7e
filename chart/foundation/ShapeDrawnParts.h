#pragma once
// What a look draws round its box, said once for the drawing and for whoever measures it: a mark
// kept apart from its neighbours or inside its room by a frame or shadow its look does not draw
// (a see-through look draws neither) was moved for nothing.
#include <algorithm>

#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/TeeShape.h"

struct TShapeDrawnParts {
    bool Box = false;  // the box is drawn at all (with its fill, frame and shadow)
    int PenWidth = 0;  // the frame's pen, 0 without a frame
    bool Shadow = false;
    // Where the shadow's far copy lies from the box: under a see-through box the figure's own
    // shape is cast again past the frame, further by the pen's width.
    int ShadowX = 0, ShadowY = 0;
};

inline TShapeDrawnParts DrawnPartsOf(const TTeeCustomShape& look) {
    TShapeDrawnParts parts;
    if (look.Transparent()) return parts;
    parts.Box = true;
    const TChartPen* pen = look.Pen();
    parts.PenWidth = pen && pen->Visible() ? pen->Width() : 0;
    const TTeeShadow* shadow = look.Shadow();
    parts.Shadow = shadow && shadow->Visible() && shadow->GetCommonSize() != 0 &&
                   look.Brush()->Style() != bsClear;
    if (!parts.Shadow) return parts;
    parts.ShadowX = shadow->HorizSize();
    parts.ShadowY = shadow->VertSize();
    if (look.Transparency() > 0 && std::max(parts.ShadowX, parts.ShadowY) > 0) {
        parts.ShadowX += parts.PenWidth;
        parts.ShadowY += parts.PenWidth;
    }
    return parts;
}
