#include "chart/engine/panel/TeeShapePosition.h"

#include <cstdint>

#include "chart/foundation/BackImage.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeePanel.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/SaturatedInt.h"

namespace {

// A coordinate moved by a number of pixels; from a file it may lie anywhere, and it stays at the
// far end instead of wrapping round.
int Moved(int value, int64_t by) { return SaturatedInt(int64_t(value) + by); }

// The edge of a place stored as `own`, drawn from the corner `at`, and the corner it is then
// drawn from. Near the int's end the edge stops there and the corner is taken as far as it
// reaches: the place read back (edge less corner) is still `own`, and such a box is off every
// picture anyway.
int PlacedFrom(int own, int at, int& corner) {
    const int edge = Moved(own, at);
    corner = int(int64_t(edge) - own);
    return edge;
}

}  // namespace

TTeeCustomShapePosition::TTeeCustomShapePosition(TCustomTeePanel* panel) : TTeeCustomShape(panel) {}

int TTeeCustomShapePosition::Left() const {
    return Moved(ShapeBounds().Left, -int64_t(FDrawnCorner.X));
}

int TTeeCustomShapePosition::Top() const {
    return Moved(ShapeBounds().Top, -int64_t(FDrawnCorner.Y));
}

void TTeeCustomShapePosition::PlaceAtDrawingCorner() {
    const TCustomTeePanel* panel = ParentChart();
    if (!panel) return;
    // Before the chart is first drawn, its own corner.
    const TRect& drawn = panel->DrawingRect();
    const TPoint corner = drawn.IsEmpty() ? TPoint{0, 0} : TPoint{drawn.Left, drawn.Top};
    const int left = Left(), top = Top();
    const TRect& r = ShapeBounds();
    const int edgeX = PlacedFrom(left, corner.X, FDrawnCorner.X);
    const int edgeY = PlacedFrom(top, corner.Y, FDrawnCorner.Y);
    SetShapeBounds(TRect{edgeX, edgeY, Moved(r.Right, int64_t(edgeX) - r.Left),
                         Moved(r.Bottom, int64_t(edgeY) - r.Top)});
}

void TTeeCustomShapePosition::SetCustomPosition(bool value) {
    if (TCustomTeePanel* panel = ParentChart())
        panel->SetBooleanValue(FCustomPosition, value);
    else
        FCustomPosition = value;
}

void TTeeCustomShapePosition::SetCoordinate(bool left, int value) {
    FCustomPosition = true;
    // The edge is named rather than reached through a pointer to a member of a local copy:
    // GCC 12 at -O2 wrote such a copy back as it was before the store.
    int own = left ? Left() : Top();
    if (TCustomTeePanel* panel = ParentChart())
        panel->SetIntegerValue(own, value);
    else
        own = value;
    TRect bounds = ShapeBounds();
    int& edge = left ? bounds.Left : bounds.Top;
    int& corner = left ? FDrawnCorner.X : FDrawnCorner.Y;
    edge = PlacedFrom(own, corner, corner);
    SetShapeBounds(bounds);
}

void TTeeCustomShapePosition::SetLeft(int value) { SetCoordinate(true, value); }
void TTeeCustomShapePosition::SetTop(int value) { SetCoordinate(false, value); }

void TTeeCustomShapePosition::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TTeeCustomShapePosition*>(source)) {
        SetCustomPosition(other->FCustomPosition);
        if (FCustomPosition) {
            SetLeft(other->Left());
            SetTop(other->Top());
        }
    }
    TTeeCustomShape::Assign(source);
}

void TTeeShapePosition::Publish(TPublisher<TTeeShapePosition>& p) {
    using T = TTeeShapePosition;
    p.Enumeration("Bevel", BevelCutNames(), &T::Bevel, &T::SetBevel).Default(bvNone);
    p.Integer("BevelWidth", &T::BevelWidth, &T::SetBevelWidth).Default(2);
    p.Object("Brush", &T::Brush, &T::SetBrush);
    p.Color("Color", &T::Color, &T::SetColor).Default(clWhite);
    p.Boolean("CustomPosition", &T::CustomPosition, &T::SetCustomPosition)
        .Stored(&T::IsCustomPositionStored)
        .OwnerDefault();
    p.Object("Font", &T::Font, &T::SetFont);
    p.Object("Frame", &T::Frame, &T::SetFrame);
    p.Object("Gradient", &T::Gradient, &T::SetGradient).Stored([](const T& t) {
        return t.GradientIfAny() != nullptr;
    });
    p.Integer("Left", &T::Left, &T::SetLeft).Stored([](const T& t) { return t.CustomPosition(); });
    p.Object("Picture", &T::Picture, &T::SetPicture).Stored([](const T& t) {
        return t.PictureIfAny() != nullptr;
    });
    p.Object("Shadow", &T::Shadow, &T::SetShadow);
    p.Enumeration("ShapeStyle", ShapeStyleNames(), &T::ShapeStyle, &T::SetShapeStyle)
        .Default(fosRectangle);
    p.Integer("Top", &T::Top, &T::SetTop).Stored([](const T& t) { return t.CustomPosition(); });
    p.Integer("Transparency", &T::Transparency, &T::SetTransparency).Default(0);
    p.Boolean("Transparent", &T::Transparent, &T::SetTransparent)
        .Stored([](const T& t) { return t.IsTransparentStored(); })
        .OwnerDefault();
    p.Boolean("Visible", &T::Visible, &T::SetVisible).Default(true);
}
