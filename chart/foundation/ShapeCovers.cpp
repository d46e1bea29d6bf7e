#include "chart/foundation/ShapeCovers.h"

#include <climits>

#include "chart/foundation/BackImage.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ShapeDrawnParts.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/TeeShape.h"
#include "platform/graphics/PaintedPixels.h"
#include "platform/graphics/SaturatedMove.h"

namespace {

// The canvas draws a figure with no pen a pixel short of its right and bottom edges.
TRect DrawnWithoutPen(TRect r) {
    if (r.Right > INT_MIN) --r.Right;
    if (r.Bottom > INT_MIN) --r.Bottom;
    return r;
}

// A picture or a gradient fills the whole figure, cut to its shape; only the brush's fill stops a
// pixel short of it when no pen is drawn.
bool FillsWhole(const TTeeCustomShape& look) {
    return (look.PictureIfAny() && look.PictureIfAny()->Graphic()) ||
           (look.GradientIfAny() && look.GradientIfAny()->Visible());
}

// Whether the figure of the look's style, filled in drawn (its right and bottom edges outside
// it), covers p.
bool StyleCovers(const TTeeCustomShape& look, const TRect& drawn, TPoint p) {
    if (p.X < drawn.Left || p.X >= drawn.Right || p.Y < drawn.Top || p.Y >= drawn.Bottom)
        return false;
    switch (look.ShapeStyle()) {
        case fosEllipse:
            return EllipsePaints(drawn, p);
        case fosRoundRectangle:
            return RoundRectPaints(drawn, look.RoundSize(), look.RoundSize(), p);
        default:
            return true;
    }
}

// A square box's solid shadow is drawn only as its strips beside the box: one beside the box's
// side the shadow is cast to, the moved box's height, and one above or below the box, a pixel
// short of the moved box's right edge.
bool SquareShadowCovers(const TRect& box, const TRect& moved, TPoint p) {
    const auto within = [](int v, int from, int to) { return v >= from && v < to; };
    const bool beside = moved.Right > box.Right ? within(p.X, box.Right, moved.Right)
                                                : within(p.X, moved.Left, box.Left);
    if (moved.Left != box.Left && beside && within(p.Y, moved.Top, moved.Bottom)) return true;
    const bool belowOrAbove = moved.Bottom > box.Bottom ? within(p.Y, box.Bottom, moved.Bottom)
                                                        : within(p.Y, moved.Top, box.Top);
    return moved.Top != box.Top && belowOrAbove && p.X >= moved.Left && p.X < moved.Right - 1;
}

}  // namespace

bool FaceFilledShort(const TTeeCustomShape& look) {
    // A see-through box is not drawn: its whole figure stands for the text in it.
    const TChartPen* pen = look.Pen();
    const bool framed = pen && pen->Visible() && pen->Style() != psClear;
    return !(framed || look.Transparent() || FillsWhole(look));
}

bool FigureCovers(const TTeeCustomShape& look, const TRect& box, TPoint p) {
    // A box whose corners come in the other order (a negative size a stored chart may hold) is
    // drawn between them all the same, and taken there.
    const TRect r = NormalizedRect(box);
    return StyleCovers(look, FaceFilledShort(look) ? DrawnWithoutPen(r) : r, p);
}

bool BoxHides(const TTeeCustomShape& look, const TRect& box, TPoint p) {
    if (!look.Visible() || look.Transparent() || look.Transparency() > 0) return false;
    if (look.Brush()->Style() == bsClear && !FillsWhole(look)) return false;
    const TRect r = NormalizedRect(box);
    if (FigureCovers(look, r, p)) return true;
    const TShapeDrawnParts parts = DrawnPartsOf(look);
    const TTeeShadow* shadow = look.Shadow();
    if (!parts.Shadow || !shadow || shadow->Transparency() > 0 || shadow->Smooth()) return false;
    const TRect moved = SaturatedMove(r, parts.ShadowX, parts.ShadowY);
    if (look.ShapeStyle() == fosRectangle) return SquareShadowCovers(r, moved, p);
    // Drawn with no pen.
    return StyleCovers(look, DrawnWithoutPen(moved), p);
}
