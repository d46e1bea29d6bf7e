/*
 * Gives the chart panel its streamed settings, its optional gradient and back image, and the
 * drawing of its face, shadow and zoom rectangle. Publish lists what is streamed, and
 * DefineProperties reads older zoom names into the zoom object. The gradient and back image are
 * made only when first asked for, and every change to them calls SettingChanged. DrawPanel paints
 * in a fixed order: the shadow, then the fill (gradient or solid colour through
 * FillPanelBackground and FillPanelRect), then the outside back image, then the bevels.
 */
#include "chart/foundation/TeePanelExtended.h"

#include <cstdlib>

#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/RotationSuspended.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/TeeShape.h"
#include "chart/foundation/TeeUnitsNames.h"
#include "chart/foundation/TeeZoom.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/classes/Filer.h"
#include "platform/classes/Publisher.h"
#include "platform/classes/Reader.h"
#include "platform/graphics/Canvas.h"

// The zoom object is made here and never reset, so SetZoom and DrawZoomRectangle use FZoom without
// checking it.
TCustomTeePanelExtended::TCustomTeePanelExtended(TComponent* owner)
    : TCustomTeePanel(owner), FZoom(std::make_unique<TTeeZoom>()) {}

TCustomTeePanelExtended::~TCustomTeePanelExtended() = default;

// Built on the first call and then shared by every caller.
const TEnumInfo& TeeUnitsNames() {
    static const TEnumInfo names{"muPercent", "muPixels"};
    return names;
}

const TEnumInfo& PanningModeNames() {
    static const TEnumInfo names{"pmNone", "pmHorizontal", "pmVertical", "pmBoth"};
    return names;
}

// The chart panel publishes the settings of the panels it derives from as well: the bevels and
// border of the caption-less panel, then the frame, margins, shadow and 3-D view of the chart
// panel (its print margins go by DefineProperties; BufferedDisplay and PrintResolution belong
// to the running program, not to the chart).
void TCustomTeePanelExtended::Publish(TPublisher<TCustomTeePanelExtended>& p) {
    using T = TCustomTeePanelExtended;
    p.Enumeration("BevelInner", BevelCutNames(), &T::BevelInner, &T::SetBevelInner).Default(bvNone);
    p.Enumeration("BevelOuter", BevelCutNames(), &T::BevelOuter, &T::SetBevelOuter)
        .Default(bvRaised);
    p.Integer("BevelWidth", &T::BevelWidth, &T::SetBevelWidth).Default(1);
    p.Integer("BorderWidth", &T::BorderWidth, &T::SetBorderWidth).Default(0);
    p.Object("Border", &T::Border, &T::SetBorder);
    p.Integer("BorderRound", &T::BorderRound, &T::SetBorderRound).Default(0);
    p.Integer("MarginBottom", &T::MarginBottom, &T::SetMarginBottom).Default(4);
    p.Integer("MarginLeft", &T::MarginLeft, &T::SetMarginLeft).Default(3);
    p.Integer("MarginRight", &T::MarginRight, &T::SetMarginRight).Default(3);
    p.Integer("MarginTop", &T::MarginTop, &T::SetMarginTop).Default(4);
    p.Enumeration("MarginUnits", TeeUnitsNames(), &T::MarginUnits, &T::SetMarginUnits)
        .Default(muPercent);
    p.Boolean("Monochrome", &T::Monochrome, &T::SetMonochrome).Default(false);
    p.Boolean("PrintProportional", &T::PrintProportional, &T::SetPrintProportional).Default(true);
    p.Object("Shadow", &T::Shadow, &T::SetShadow);
    p.Boolean("View3D", &T::View3D, &T::SetView3D).Default(true);
    p.Object("View3DOptions", &T::View3DOptions, &T::SetView3DOptions);
    p.Enumeration("AllowPanning", PanningModeNames(), &T::AllowPanning, &T::SetAllowPanning)
        .Default(pmBoth);
    // The test reads FBackImage directly, since calling BackImage() would create one; a panel that
    // never touched its back image writes none.
    p.Object("BackImage", &T::BackImage, &T::SetBackImage).Stored([](const T& t) {
        return t.FBackImage != nullptr;
    });
    p.Boolean("BackImageInside", &T::BackImageInside, &T::SetBackImageInside).Default(false);
    p.Enumeration("BackImageMode", BackImageModeNames(), &T::BackImageMode, &T::SetBackImageMode)
        .Default(pbmStretch);
    p.Boolean("BackImageTransp", &T::BackImageTransp, &T::SetBackImageTransp).Default(false);
    p.Object("Gradient", &T::Gradient, &T::SetGradient).Stored([](const T& t) {
        return t.FGradient != nullptr;
    });
    p.Object("Zoom", &T::Zoom, &T::SetZoom);
}

// The getter is const but creates the gradient on first use, so its change callback has to cast
// away const to reach SettingChanged.
TTeeGradient* TCustomTeePanelExtended::Gradient() const {
    if (!FGradient)
        FGradient = std::make_unique<TTeeGradient>([this](TObject* sender) {
            const_cast<TCustomTeePanelExtended*>(this)->SettingChanged(sender);
        });
    return FGradient.get();
}

TBackImage* TCustomTeePanelExtended::BackImage() const {
    if (!FBackImage) {
        FBackImage = std::make_unique<TBackImage>();
        FBackImage->OnChange = [this](TObject* sender) {
            const_cast<TCustomTeePanelExtended*>(this)->SettingChanged(sender);
        };
    }
    return FBackImage.get();
}

// Null drops the back image and repaints; otherwise the value is copied into this panel's own
// image, which is created first if needed.
void TCustomTeePanelExtended::SetBackImage(const TBackImage* value) {
    if (!value) {
        FBackImage.reset();
        Invalidate();
        return;
    }
    BackImage()->Assign(value);
}

// Assigned means the object exists and holds a graphic. Without that, BackImageInside and
// BackImageTransp return false and SetBackImageTransp drops its value.
bool TCustomTeePanelExtended::BackImageAssigned() const {
    return FBackImage && FBackImage->Graphic();
}

bool TCustomTeePanelExtended::BackImageInside() const {
    return BackImageAssigned() && FBackImage->Inside();
}

bool TCustomTeePanelExtended::BackImageTransp() const {
    return BackImageAssigned() && FBackImage->Graphic()->Transparent();
}

void TCustomTeePanelExtended::SetBackImageTransp(bool value) {
    if (BackImageAssigned()) FBackImage->Graphic()->SetTransparent(value);
}

void TCustomTeePanelExtended::PaintBackImage(const TRect& Rect, int Z) {
    if (BackImageAssigned()) DrawPictureInRect(*FBackImage, *this, Rect, Z);
}

void TCustomTeePanelExtended::SetGradient(const TTeeGradient* value) {
    if (!value) {
        FGradient.reset();
        Invalidate();
        return;
    }
    Gradient()->Assign(value);
}

void TCustomTeePanelExtended::SetZoom(const TTeeZoom* value) { FZoom->Assign(value); }

// The handler runs while FZoomed still reads true.
void TCustomTeePanelExtended::UndoZoom() {
    if (OnUndoZoom) OnUndoZoom(this);
    Invalidate();
    FZoomed = false;
}

void TCustomTeePanelExtended::FillPanelRect(const TRect& Rect, TColor Colour, int RoundSize) {
    // Nothing is drawn when printing without panel decoration or when the colour is clNone.
    if (Printing() && !PrintPanelDecoration) return;
    if (Colour == clNone) return;
    TCanvas3D& c = *Canvas3D();
    c.Brush()->SetStyle(bsSolid);
    c.Brush()->SetColor(Colour);
    c.Pen()->SetStyle(psClear);
    if (RoundSize != 0)
        c.DrawRoundRectFromRect(Rect, RoundSize, RoundSize);
    else
        c.FillBackground(Rect);
}

void TCustomTeePanelExtended::FillPanelBackground(const TRect& Rect) {
    TCanvas3D& c = *Canvas3D();
    const TRotationSuspended flat(c);
    // The gradient is used only when it exists and is visible; otherwise the panel colour fills
    // the same rounded shape.
    if (FGradient && FGradient->Visible())
        FGradient->DrawInRect(c, Rect, BorderRound());
    else
        FillPanelRect(Rect, Color(), BorderRound());
}

void TCustomTeePanelExtended::DrawPanel(const TRect& Rect) {
    TCanvas3D& c = *Canvas3D();
    const TRotationSuspended flat(c);
    TRect r = Rect;
    TTeeShadow& shadow = *Shadow();
    if (shadow.Visible() && shadow.GetCommonSize() != 0) {
        // Under the shadow's offset the parent shows through.
        const TColor behind = Parent() ? ColorToRGB(Parent()->Color()) : ColorToRGB(Color());
        FillPanelRect(r, behind, 0);
        const int h = shadow.HorizSize();
        const int v = shadow.VertSize();
        // The face shrinks by twice the offset plus one on the side the shadow falls. For example,
        // with Right 100 and h = 5, r.Right becomes 89 while the shadow is drawn, then 90 for the
        // face. With h = -3, r.Left grows by 7, then drops back by 1.
        if (h <= 0)
            r.Left += 1 + 2 * std::abs(h);
        else
            r.Right -= 2 * h + 1;
        if (v <= 0)
            r.Top += 1 + 2 * std::abs(v);
        else
            r.Bottom -= 2 * v + 1;
        // A rounded border has its whole shape blurred, not only the strips on the cast side.
        shadow.BlurWholeShape = BorderRound() != 0;
        shadow.DrawShapeShadow(c, r, 0, BorderRound(), 0);
        if (h <= 0)
            --r.Left;
        else
            ++r.Right;
        if (v <= 0)
            --r.Top;
        else
            ++r.Bottom;
    }
    FillPanelBackground(r);
    // An image marked Inside is left to be painted elsewhere; only an outside image covers the
    // whole face here, under the bevels.
    if (BackImageAssigned() && !FBackImage->Inside()) PaintBackImage(r, 0);
    DrawPanelBevels(r);
}

void TCustomTeePanelExtended::DrawZoomRectangle() {
    TCanvas3D& c = *Canvas3D();
    const TColor back = ColorToRGB(GetBackColor());
    // The colours are XORed with the complement of the background and drawn in pmNotXor. Against
    // white (0xFFFFFF), invert is 0 and the colours pass unchanged.
    const TColor invert = 0xFFFFFF - back;
    TTeeZoomBrush* brush = FZoom->BrushIfAny();
    if (brush)
        ApplyBrush(ColorToRGB(brush->Color()) ^ invert, brush, back);
    else
        c.Brush()->SetStyle(bsClear);
    TTeeZoomPen* pen = FZoom->Pen();
    pen->SetMode(pmNotXor);
    c.UsePenWithColor(pen, ColorToRGB(pen->Color()) ^ invert);
    // With no brush, or a clear one, the background mode is set to TRANSPARENT.
    if (!brush || brush->Style() == bsClear) c.SetBackgroundMode(TRANSPARENT);
    c.DrawRectangle(FZoom->X0, FZoom->Y0, FZoom->X1, FZoom->Y1);
}

void TCustomTeePanelExtended::Assign(const TPersistent* source) {
    // Null from the source's IfAny getters drops this panel's own gradient or back image, so a
    // copy keeps neither one when the source has none. The base settings are assigned afterwards
    // for any source.
    if (auto* other = dynamic_cast<const TCustomTeePanelExtended*>(source)) {
        SetBackImage(other->BackImageIfAny());
        SetGradient(other->GradientIfAny());
        FAllowPanning = other->FAllowPanning;
        SetZoom(other->Zoom());
    }
    TCustomTeePanel::Assign(source);
}

void TCustomTeePanelExtended::DefineProperties(TFiler& filer) {
    TCustomTeePanel::DefineProperties(filer);
    // Each of these names is given only a reader, so its value is read into the zoom object but
    // never written back under that name.
    filer.DefineProperty(
        "AllowZoom", [this](TReader& r) { FZoom->SetAllow(r.ReadBoolean()); }, nullptr, false);
    filer.DefineProperty(
        "AnimatedZoom", [this](TReader& r) { FZoom->SetAnimated(r.ReadBoolean()); }, nullptr,
        false);
    filer.DefineProperty(
        "AnimatedZoomSteps",
        [this](TReader& r) { FZoom->SetAnimatedSteps(static_cast<int>(r.ReadInteger())); }, nullptr,
        false);
}
