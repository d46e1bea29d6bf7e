// Drawing a framed shape: shadow, fill, frame and bevel, optionally blended and rotated.
#include <algorithm>
#include <climits>

#include "chart/foundation/BackImage.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ShapeDrawnParts.h"
#include "chart/foundation/TeeBlend.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeePanel.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/TeeShape.h"
#include "platform/graphics/SaturatedMove.h"

namespace {

// The canvas rounds a corner by the size's magnitude, whatever its sign (a stored chart may hold a
// negative one): the clip, the gradient and the shadow round by the same.
int CornerSize(int roundSize) {
    return roundSize < 0 ? (roundSize == INT_MIN ? INT_MAX : -roundSize) : roundSize;
}

// A turned box is its turned rectangle, whatever its style (so is its frame): the picture covers
// that rectangle's bounds on the screen and shows only within it, as a gradient does, not square
// over the box before it was turned. The frame then only outlines it.
void DrawPictureTurned(TBackImage& Picture, TCustomTeePanel& Panel, const TRect& Rect, int Angle,
                       int Z) {
    TCanvas3D& c = *Panel.Canvas3D();
    const auto corners = RectCornersRotated(Rect, Angle);
    const TPointArray onScreen = c.SupportsFreeRotation()
                                     ? c.ProjectPointArray(corners, 3, Z)
                                     : TPointArray(corners.begin(), corners.end());
    c.ClipToPolygon(onScreen, 3, false);
    DrawPictureInRect(Picture, Panel, BoundsOfPoints(onScreen), 0);
    c.RemoveClipping();
    c.Brush()->SetStyle(bsClear);
}

}  // namespace

void TTeeCustomShape::DrawRectRotated(const TRect& Rect, int Angle, int Z) {
    DrawOnPanel(FParentChart, Rect, Angle, Z);
}

void TTeeCustomShape::DrawOnPanel(TCustomTeePanel* Panel, const TRect& Rect, int Angle, int Z) {
    const TShapeDrawnParts parts = DrawnPartsOf(*this);
    if (!parts.Box || !Panel) return;
    TCanvas3D& c = *Panel->Canvas3D();
    TTeeBlend* blend = nullptr;
    if (FTransparency > 0) {
        const TRect area = Angle != 0 ? BoundsOfPoints(RectCornersRotated(Rect, Angle)) : Rect;
        blend = c.BeginBlending(area, FTransparency);
    }
    if (parts.Shadow) DrawShadowStep(*Panel, Rect, Angle, Z);
    if (FPicture && FPicture->Graphic() && Angle != 0)
        DrawPictureTurned(*FPicture, *Panel, Rect, Angle, Z);
    else if (FPicture && FPicture->Graphic())
        DrawPictureStep(*Panel, Rect);
    else if (FGradient && FGradient->Visible())
        DrawGradientStep(*Panel, Rect, Angle, Z);
    else
        c.UseBrushColored(Brush(), FColor);
    c.UsePen(FPen.get());
    DrawFigure(*Panel, Rect, Angle, Z);
    if (Angle == 0) {
        TRect r = Rect;
        PaintBevel(c, FBevel, r, 0, FBevelWidth);
    }
    if (blend) {
        // Filters without a picture work on what shows through the box (a blurred glass).
        TBackImage& picture = *Picture();
        if (picture.HasFilters() && !picture.Graphic() && blend->Valid())
            picture.Filters()->ApplyAll(*blend->Bitmap());
        c.EndBlending(blend);
    }
}

void TTeeCustomShape::DrawPictureStep(TCustomTeePanel& Panel, const TRect& Rect) {
    TCanvas3D& c = *Panel.Canvas3D();
    if (FShapeStyle == fosEllipse)
        c.ClipToEllipse(Rect, false);
    else if (FShapeStyle == fosRoundRectangle)
        c.ClipToRoundRect(Rect, CornerSize(FRoundSize));
    DrawPictureInRect(*FPicture, Panel, Rect, 0);
    if (FShapeStyle != fosRectangle) c.RemoveClipping();
    // The frame only outlines the picture.
    c.Brush()->SetStyle(bsClear);
}

void TTeeCustomShape::DrawFigure(TCustomTeePanel& Panel, const TRect& Rect, int Angle, int Z) {
    TCanvas3D& c = *Panel.Canvas3D();
    const bool free = c.SupportsFreeRotation();
    if (Angle != 0) {
        const auto corners = RectCornersRotated(Rect, Angle);
        if (free)
            c.DrawPolygonAtZ(corners, 3, Z);
        else
            c.DrawPolygon(corners, 3);
        return;
    }
    if (free) {
        if (FShapeStyle == fosEllipse)
            c.DrawEllipseAtZFromRect(Rect, Z);
        else
            c.DrawRectangleAtZ(Rect, Z);
        return;
    }
    switch (FShapeStyle) {
        case fosRectangle:
            c.DrawRectangleFromRect(Rect);
            break;
        case fosEllipse:
            c.DrawEllipseFromRect(Rect);
            break;
        case fosRoundRectangle:
            c.DrawRoundRectFromRect(Rect, FRoundSize, FRoundSize);
            break;
    }
}

void TTeeCustomShape::DrawShadowStep(TCustomTeePanel& Panel, const TRect& Rect, int Angle, int Z) {
    TCanvas3D& c = *Panel.Canvas3D();
    if (FShapeStyle == fosEllipse) {
        Shadow()->DrawEllipseShadow(c, Rect, Z);
    } else {
        const int corner = FShapeStyle == fosRoundRectangle ? CornerSize(FRoundSize) : 0;
        const bool free = c.SupportsFreeRotation();
        if (!free) c.SuspendRotation();
        Shadow()->DrawShapeShadow(c, Rect, Angle, corner, Z);
        if (!free) c.ResumeRotation();
    }
    if (FTransparency <= 0) return;
    // Under a see-through box the shadow must show as the figure's own shape.
    const TShapeDrawnParts parts = DrawnPartsOf(*this);
    c.Pen()->SetStyle(psClear);
    c.Brush()->SetStyle(bsSolid);
    c.Brush()->SetColor(Shadow()->Color());
    const TRect moved = SaturatedMove(Rect, parts.ShadowX, parts.ShadowY);
    TTeeBlend* blend =
        Shadow()->Transparency() > 0 ? c.BeginBlending(moved, Shadow()->Transparency()) : nullptr;
    DrawFigure(Panel, moved, Angle, Z);
    if (blend) c.EndBlending(blend);
}

void TTeeCustomShape::DrawGradientStep(TCustomTeePanel& Panel, const TRect& Rect, int Angle,
                                       int Z) {
    TCanvas3D& c = *Panel.Canvas3D();
    if (Angle != 0) {
        const auto corners = RectCornersRotated(Rect, Angle);
        if (c.SupportsFreeRotation())
            FGradient->DrawQuadAtZ(c, corners, Z);
        else
            FGradient->DrawQuad(c, corners);
    } else if (FShapeStyle == fosEllipse) {
        // Cut to the ellipse, as a picture is: the corners outside it show what lies under it.
        c.ClipToEllipse(Rect, false);
        FGradient->DrawInRect(c, Rect, 0);
        c.RemoveClipping();
    } else {
        FGradient->DrawInRect(c, Rect,
                              FShapeStyle == fosRoundRectangle ? CornerSize(FRoundSize) : 0);
    }
    c.Brush()->SetStyle(bsClear);
}
