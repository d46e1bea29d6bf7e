#pragma once
// What a look draws round its box, said once for the drawing and for whoever measures it: a mark
// kept apart from its neighbours or inside its room by a frame or shadow its look does not draw
// (a see-through look draws neither) was moved for nothing.
#include <algorithm>
#include <climits>
#include <cstdlib>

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

// How far past each side of its box the look's shadow may draw, 0 on the sides it is not cast to
// (DrawnPartsOf's far copy under a see-through box included): a box laid out at the panel's edge
// keeps that much room on the panel's face so that its shadow is seen whole.
struct TShadowReach {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

inline TShadowReach ShadowReachOf(const TTeeCustomShape& look) {
    TShadowReach reach;
    const TShapeDrawnParts parts = DrawnPartsOf(look);
    if (!parts.Shadow) return reach;
    const TTeeShadow& shadow = *look.Shadow();
    const bool ellipse = look.ShapeStyle() == fosEllipse;
    const int h = shadow.HorizSize(), v = shadow.VertSize();
    const int x = parts.ShadowX, y = parts.ShadowY;
    // The far copy's offset is at most an int's end away (a size from a file).
    const auto past = [](int offset) { return offset == INT_MIN ? INT_MAX : std::abs(offset); };
    reach.Left = std::max(h < 0 ? shadow.Reach(h, ellipse) : 0, x < 0 ? past(x) : 0);
    reach.Right = std::max(h > 0 ? shadow.Reach(h, ellipse) : 0, x > 0 ? x : 0);
    reach.Top = std::max(v < 0 ? shadow.Reach(v, ellipse) : 0, y < 0 ? past(y) : 0);
    reach.Bottom = std::max(v > 0 ? shadow.Reach(v, ellipse) : 0, y > 0 ? y : 0);
    return reach;
}
