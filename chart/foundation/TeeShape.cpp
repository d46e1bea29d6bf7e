/*
 * Implements the framed shapes that chart parts draw: a base holding brush, frame pen and
 * visibility, and a box adding bevel, font, shadow, gradient, picture, transparency and bounds.
 * Each owned sub-object is given an OnChange callback that calls Repaint, which invalidates the
 * parent panel when one is set. The brush, shadow, gradient and picture are built on first use by
 * const getters over mutable members, so the virtual class-choice hooks run only after
 * construction. Assign copies the box's own state and then hands the source to the base for brush,
 * pen and visibility.
 */
#include "chart/foundation/TeeShape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "chart/foundation/BackImage.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeePanel.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/classes/AssignIfChanged.h"
#include "platform/classes/Filer.h"
#include "platform/classes/Publisher.h"
#include "platform/classes/Reader.h"
#include "platform/graphics/Colors.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/SaturatedInt.h"

// --- Brush, pen and visibility.

TTeeCustomShapeBrushPen::TTeeCustomShapeBrushPen()
    : FPen(std::make_unique<TChartPen>([this](TObject*) { Repaint(); })) {}
TTeeCustomShapeBrushPen::~TTeeCustomShapeBrushPen() = default;

TClass TTeeCustomShapeBrushPen::BrushClassToCreate() const { return &TChartBrush::StaticClass(); }

TChartBrush* TTeeCustomShapeBrushPen::Brush() const {
    // The object is made from BrushClassToCreate. It is cast with As, and only then is made
    // released, so ownership passes straight to FBrush and the object is never left without an
    // owner.
    if (!FBrush) {
        std::unique_ptr<TObject> made(BrushClassToCreate()->Create());
        FBrush.reset(As<TChartBrush>(made.get()));
        made.release();
        FBrush->OnChange = [this](TObject*) {
            // The getter is const, so the callback casts const away in order to repaint.
            const_cast<TTeeCustomShapeBrushPen*>(this)->Repaint();
        };
    }
    return FBrush.get();
}

void TTeeCustomShapeBrushPen::Repaint() {
    // Without a panel, a change is kept but nothing is invalidated.
    if (FParentChart) FParentChart->Invalidate();
}

void TTeeCustomShapeBrushPen::SetBrush(const TChartBrush* value) { Brush()->Assign(value); }
void TTeeCustomShapeBrushPen::SetPen(const TChartPen* value) { FPen->Assign(value); }

void TTeeCustomShapeBrushPen::SetVisible(bool value) {
    // With a panel, the value goes through the panel's SetBooleanValue. Without one, the field is
    // written directly.
    if (FParentChart)
        FParentChart->SetBooleanValue(FVisible, value);
    else
        FVisible = value;
}

void TTeeCustomShapeBrushPen::Assign(const TPersistent* source) {
    // Any source that is not a brush-pen goes to TPersistent::Assign. Reading other->Brush() may
    // make the source's brush on the way.
    auto* other = dynamic_cast<const TTeeCustomShapeBrushPen*>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    SetBrush(other->Brush());
    SetPen(other->Pen());
    SetVisible(other->Visible());
}

// --- The box.

const TEnumInfo& BevelCutNames() {
    static const TEnumInfo names{"bvNone", "bvLowered", "bvRaised", "bvSpace"};
    return names;
}

const TEnumInfo& TextFormatNames() {
    static const TEnumInfo names{"ttfNormal", "ttfHtml"};
    return names;
}

const TEnumInfo& ShapeStyleNames() {
    static const TEnumInfo names{"fosRectangle", "fosRoundRectangle", "fosEllipse"};
    return names;
}

TTeeCustomShape::TTeeCustomShape(TCustomTeePanel* Panel) {
    SetParentChart(Panel);
    FFont = std::make_unique<TTeeFont>([this](TObject*) { Repaint(); });
}
TTeeCustomShape::~TTeeCustomShape() = default;

TClass TTeeCustomShape::GradientClassToCreate() const { return &TTeeGradient::StaticClass(); }

void TTeeCustomShape::InitShadow(TTeeShadow& Shadow) const { Shadow.SetDefaults(clBlack, 3); }

TTeeShadow* TTeeCustomShape::Shadow() const {
    // FShadowNone tells "deliberately none" apart from "not made yet". After SetShadow(nullptr),
    // this returns null and does not rebuild the shadow.
    if (!FShadow && !FShadowNone) {
        FShadow = std::make_unique<TTeeShadow>(
            [this](TObject*) { const_cast<TTeeCustomShape*>(this)->Repaint(); });
        InitShadow(*FShadow);
    }
    return FShadow.get();
}

void TTeeCustomShape::SetBevel(TBevelCut value) {
    // AssignIfChanged reports whether the field changed, so these setters repaint only on a real
    // change.
    if (AssignIfChanged(FBevel, value)) Repaint();
}
void TTeeCustomShape::SetBevelWidth(int value) {
    // A bevel is one pixel wide at least.
    if (AssignIfChanged(FBevelWidth, std::max(1, BoundedFrameWidth(value)))) Repaint();
}
void TTeeCustomShape::SetRoundSize(int value) {
    if (AssignIfChanged(FRoundSize, value)) Repaint();
}
void TTeeCustomShape::SetShapeStyle(TChartObjectShapeStyle value) {
    if (AssignIfChanged(FShapeStyle, value)) Repaint();
}
void TTeeCustomShape::SetTextFormat(TTextFormat value) {
    if (AssignIfChanged(FTextFormat, value)) Repaint();
}
namespace {
// The inclusive far edge of a side of Size from Near, held within the integers.
int FarEdge(int Near, int Size) {
    // Size is clamped to ±MaxShapeSize and widened to 64 bits, so the sum cannot overflow before
    // SaturatedInt holds it within int. For example, Near 10 and Size 5 give 14, Size 0 gives 9,
    // and Near INT_MAX with Size 100 stays at INT_MAX.
    const int64_t size =
        std::clamp(Size, -TTeeCustomShape::MaxShapeSize, TTeeCustomShape::MaxShapeSize);
    return SaturatedInt(Near + size - 1);
}
}  // namespace

void TTeeCustomShape::SetWidth(int value) {
    FShapeBounds.Right = FarEdge(FShapeBounds.Left, value);
}
void TTeeCustomShape::SetHeight(int value) {
    FShapeBounds.Bottom = FarEdge(FShapeBounds.Top, value);
}

void TTeeCustomShape::SetTransparency(int value) {
    // A percentage, whatever a file holds: the blending would take any number, and the file
    // saved next would keep it.
    if (AssignIfChanged(FTransparency, ClampTransparency(value))) Repaint();
}

void TTeeCustomShape::SetColor(TColor value) {
    if (FParentChart)
        FParentChart->SetColorValue(FColor, value);
    else
        FColor = value;
}

void TTeeCustomShape::SetTransparent(bool value) {
    if (FParentChart)
        FParentChart->SetBooleanValue(FTransparent, value);
    else
        FTransparent = value;
}

void TTeeCustomShape::SetFont(const TTeeFont* value) { FFont->Assign(value); }

void TTeeCustomShape::SetShadow(const TTeeShadow* value) {
    FShadowNone = value == nullptr;
    // A non-null value clears the flag first, so Shadow() makes a fresh shadow with InitShadow's
    // defaults before copying into it.
    if (FShadowNone)
        FShadow.reset();
    else
        Shadow()->Assign(value);
}

TTeeGradient* TTeeCustomShape::Gradient() const {
    if (!FGradient) {
        std::unique_ptr<TObject> made(GradientClassToCreate()->Create());
        FGradient.reset(As<TTeeGradient>(made.get()));
        made.release();
        FGradient->OnChange = [this](TObject*) { const_cast<TTeeCustomShape*>(this)->Repaint(); };
    }
    return FGradient.get();
}

TBackImage* TTeeCustomShape::Picture() const {
    if (!FPicture) {
        FPicture = std::make_unique<TBackImage>();
        FPicture->OnChange = [this](TObject*) { const_cast<TTeeCustomShape*>(this)->Repaint(); };
    }
    return FPicture.get();
}

void TTeeCustomShape::SetPicture(const TBackImage* value) {
    if (!value)
        FPicture.reset();
    else
        Picture()->Assign(value);
    // This repaints even when the picture was already null or equal to the one passed in.
    Repaint();
}

void TTeeCustomShape::SetGradient(const TTeeGradient* value) {
    if (!value)
        FGradient.reset();
    else
        Gradient()->Assign(value);
    Repaint();
}

void TTeeCustomShape::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TTeeCustomShape*>(source)) {
        // Plain fields are copied directly, with no repaint, while the sub-objects go through
        // their setters. A source with no gradient or picture therefore frees ours, and a source
        // whose shadow is none makes ours none.
        FBevel = other->FBevel;
        FBevelWidth = other->FBevelWidth;
        FColor = other->FColor;
        SetFont(other->Font());
        SetGradient(other->GradientIfAny());
        FShapeStyle = other->FShapeStyle;
        SetPicture(other->PictureIfAny());
        FRoundSize = other->FRoundSize;
        SetShadow(other->Shadow());
        FTextFormat = other->FTextFormat;
        FTransparent = other->FTransparent;
        FTransparency = other->FTransparency;
    }
    // This runs for every source, so brush, pen and Visible are copied after the box fields.
    TTeeCustomShapeBrushPen::Assign(source);
}

void TTeeCustomShape::DefineProperties(TFiler& filer) {
    TTeeCustomShapeBrushPen::DefineProperties(filer);
    filer.DefineProperty(
        "ShadowColor",
        [this](TReader& r) {
            // The colour may be stored as an identifier name or as a number. Either way, it is
            // dropped when this shape's shadow is none.
            const TColor colour =
                r.NextValue() == vaIdent ? StringToColor(r.ReadIdent()) : TColor(r.ReadInteger());
            if (TTeeShadow* shadow = Shadow()) shadow->SetColor(colour);
        },
        nullptr, false);
    filer.DefineProperty(
        "ShadowSize",
        [this](TReader& r) {
            const int size = static_cast<int>(r.ReadInteger());
            // The integer from the stream is narrowed to int before it reaches the shadow.
            if (TTeeShadow* shadow = Shadow()) shadow->SetCommonSize(size);
        },
        nullptr, false);
}

void TTeeShape::Publish(TPublisher<TTeeShape>& p) {
    using T = TTeeShape;
    // These defaults match the field initializers, so a value left as constructed is not written.
    p.Enumeration("Bevel", BevelCutNames(), &T::Bevel, &T::SetBevel).Default(bvNone);
    p.Integer("BevelWidth", &T::BevelWidth, &T::SetBevelWidth).Default(2);
    p.Color("Color", &T::Color, &T::SetColor).Default(clWhite);
    p.Object("Font", &T::Font, &T::SetFont);
    // Gradient and Picture are written only once they exist, so a save does not create them.
    p.Object("Gradient", &T::Gradient, &T::SetGradient).Stored([](const T& t) {
        return t.GradientIfAny() != nullptr;
    });
    p.Object("Picture", &T::Picture, &T::SetPicture).Stored([](const T& t) {
        return t.PictureIfAny() != nullptr;
    });
    p.Integer("RoundSize", &T::RoundSize, &T::SetRoundSize).Default(16);
    p.Object("Shadow", &T::Shadow, &T::SetShadow);
    p.Enumeration("ShapeStyle", ShapeStyleNames(), &T::ShapeStyle, &T::SetShapeStyle)
        .Default(fosRectangle);
    // Transparent is stored only when it differs from the class's own default, which
    // SetDefaultTransparent sets.
    p.Boolean("Transparent", &T::Transparent, &T::SetTransparent)
        .Stored([](const T& t) { return t.IsTransparentStored(); })
        .OwnerDefault();
    p.Boolean("Visible", &T::Visible, &T::SetVisible).Default(true);
}

std::array<TPoint, 4> RectCornersRotated(const TRect& Rect, double Angle) {
    // Degrees are turned into radians. The centre uses integer division, so a rect from 0 to 9
    // turns about 4.
    const double a = Angle * M_PI / 180;
    const double s = std::sin(a), c = std::cos(a);
    const int cx = (Rect.Left + Rect.Right) / 2;
    const int cy = (Rect.Top + Rect.Bottom) / 2;
    auto turn = [&](int x, int y) {
        const double dx = x - cx, dy = y - cy;
        // Each corner's offset from the centre is rotated, rounded and added back. For example, in
        // rect 0,0,10,0 at 90 degrees the centre is 5,0, left-top 0,0 goes to 5,5 and right-top
        // 10,0 goes to 5,-5.
        return TPoint{static_cast<int>(Round(dx * c + dy * s)) + cx,
                      static_cast<int>(Round(-dx * s + dy * c)) + cy};
    };
    return {turn(Rect.Left, Rect.Top), turn(Rect.Right, Rect.Top), turn(Rect.Right, Rect.Bottom),
            turn(Rect.Left, Rect.Bottom)};
}
