/*
 * Implements the label control: it stores border, rotation, 3-D text style, fly-by and blink
 * settings and answers each change by sizing again (AdjustBounds) or repainting. Every setter goes
 * through Store, which reports whether the value changed, so unchanged values cost nothing;
 * settings that alter the size then call ChangedBorders. While the component is loading, font and
 * rotation fix-ups are held back, and Loaded applies them once. Blink phases come in through Blink
 * and swap FCurrentColor between the blink colour and FNormalColor, which font changes keep equal
 * to the font colour. A frame controller writes border fields directly through
 * ApplyFrameController.
 */
#include "controls/RzLabel.h"

#include <cmath>
#include <numbers>

#include "controls/RzWrappedText.h"
#include "platform/classes/Filer.h"
#include "platform/classes/Publisher.h"
#include "platform/classes/Reader.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/rtl/RtlMath.h"

// The names are listed in the order of the enum's values, so the published enumeration maps each
// name to a value by its position.
const TEnumInfo& CenterPointNames() {
    // Function-local static, built once on first use and shared by every caller.
    static const TEnumInfo names{"cpUpperLeft",  "cpUpperCenter", "cpUpperRight",
                                 "cpLeftCenter", "cpCenter",      "cpRightCenter",
                                 "cpLowerLeft",  "cpLowerCenter", "cpLowerRight"};
    return names;
}
const TEnumInfo& CondenseCaptionNames() {
    static const TEnumInfo names{"ccNone", "ccAtEnd", "ccWithinPath"};
    return names;
}
const TEnumInfo& RotationNames() {
    static const TEnumInfo names{"roNone", "roFlat", "roCurve"};
    return names;
}
const TEnumInfo& TextStyleNames() {
    static const TEnumInfo names{"tsNormal", "tsRaised", "tsRecessed", "tsShadow"};
    return names;
}

TRzLabel::TRzLabel(TComponent* owner) : TLabel(owner), TRzFrameControllerLink(this) {
    SetSelfPainted(true);
    // Both colour caches start at the font colour, so a label that is not blinking draws in its
    // font colour.
    FNormalColor = FCurrentColor = Font()->Color();
    // Registration with the blinker list is paired with RemoveBlinker in the destructor.
    AddBlinker(this);
}

TRzLabel::~TRzLabel() {
    RemoveBlinker(this);
    // Detaches from any frame controller before the object goes away.
    SetFrameController(nullptr);
}

// Where the header gives field initialisers, the defaults here match them, for example ShadowDepth
// 2 and BlinkColor clHighlight.
void TRzLabel::Publish(TPublisher<TRzLabel>& p) {
    using L = TRzLabel;
    p.Integer("Angle", &L::Angle, &L::SetAngle).Default(0);
    p.Integer("BevelWidth", &L::BevelWidth, &L::SetBevelWidth).Default(1);
    p.Color("BlinkColor", &L::BlinkColor, &L::SetBlinkColor).Default(clHighlight);
    p.Boolean("Blinking", &L::Blinking, &L::SetBlinking).Default(false);
    // The blink intervals have no field in the label; they are read from and written to the shared
    // blinking list.
    p.Integer("BlinkIntervalOff", &L::GetBlinkIntervalOff, &L::SetBlinkIntervalOff).Default(500);
    p.Integer("BlinkIntervalOn", &L::GetBlinkIntervalOn, &L::SetBlinkIntervalOn).Default(500);
    p.Color("BorderColor", &L::BorderColor, &L::SetBorderColor).Default(clBtnFace);
    p.Color("BorderHighlight", &L::BorderHighlight, &L::SetBorderHighlight).Default(clBtnHighlight);
    p.Enumeration("BorderInner", FrameStyleNames(), &L::BorderInner, &L::SetBorderInner)
        .Default(fsNone);
    p.Enumeration("BorderOuter", FrameStyleNames(), &L::BorderOuter, &L::SetBorderOuter)
        .Default(fsNone);
    p.Color("BorderShadow", &L::BorderShadow, &L::SetBorderShadow).Default(clBtnShadow);
    p.Set("BorderSides", SideNames(), &L::BorderSides, &L::SetBorderSides)
        .Default(int64_t(sdAllSides.Mask()));
    p.Integer("BorderWidth", &L::BorderWidth, &L::SetBorderWidth).Default(0);
    p.Enumeration("CenterPoint", CenterPointNames(), &L::CenterPoint, &L::SetCenterPoint)
        .Default(cpCenter);
    p.Enumeration("CondenseCaption", CondenseCaptionNames(), &L::CondenseCaption,
                  &L::SetCondenseCaption)
        .Default(ccNone);
    p.Color("FlatColor", &L::FlatColor, &L::SetFlatColor).Default(clBtnShadow);
    p.Integer("FlatColorAdjustment", &L::FlatColorAdjustment, &L::SetFlatColorAdjustment)
        .Default(30);
    p.Color("FlyByColor", &L::FlyByColor, &L::SetFlyByColor).Default(clHighlight);
    p.Boolean("FlyByEnabled", &L::FlyByEnabled, &L::SetFlyByEnabled).Default(false);
    p.Component("FrameController", &L::FrameController, &L::SetFrameController);
    p.Set("FrameControllerNotifications", FrameControllerNotificationNames(),
          &L::FrameControllerNotifications, &L::SetFrameControllerNotifications)
        .Default(int64_t(fcpAllSettings.Mask()));
    p.Color("HighlightColor", &L::HighlightColor, &L::SetHighlightColor).Default(clBtnHighlight);
    p.Boolean("LightTextStyle", &L::LightTextStyle, &L::SetLightTextStyle).Default(false);
    p.Enumeration("Rotation", RotationNames(), &L::Rotation, &L::SetRotation).Default(roNone);
    p.Color("ShadowColor", &L::ShadowColor, &L::SetShadowColor).Default(clBtnShadow);
    p.Integer("ShadowDepth", &L::ShadowDepth, &L::SetShadowDepth).Default(2);
    p.Integer("TextMargin", &L::TextMargin, &L::SetTextMargin).Default(0);
    p.Enumeration("TextStyle", TextStyleNames(), &L::TextStyle, &L::SetTextStyle).Default(tsNormal);
}

void TRzLabel::DefineProperties(TFiler& filer) {
    TLabel::DefineProperties(filer);
    // Older streams may hold a FrameSides entry; its value is consumed and dropped so reading can
    // go on, and the null writer means it is never written back.
    filer.DefineProperty(
        "FrameSides", [](TReader& reader) { reader.SkipValue(); }, nullptr, false);
}

// --- Angle and rotation.

void TRzLabel::EnsureTurnableFont() {
    // Turned text needs a TrueType face, so any other font is replaced by Verdana.
    if (!IsTrueTypeFont(*Font())) Font()->SetName("Verdana");
}

void TRzLabel::SetAngle(int value) {
    // For example, -30 gives 360 + (-30 % 360) = 330 and 725 gives 5, while -360 gives 360 + 0 =
    // 360, which the next line maps to 0.
    value = value < 0 ? 360 + value % 360 : value % 360;
    if (value == 360) value = 0;
    if (value == FAngle) return;
    FAngle = value;
    // While loading, the font may not be streamed yet; Loaded makes this check afterwards.
    if (!Loading() && value != 0) EnsureTurnableFont();
    // Setting only an angle is enough to turn the text, because it switches on a flat turn.
    if (value != 0 && FRotation == roNone) FRotation = roFlat;
    AdjustBounds();
    Invalidate();
}

void TRzLabel::SetRotation(TRotation value) {
    if (value == FRotation) return;
    FRotation = value;
    if (!Loading() && value != roNone) EnsureTurnableFont();
    // Only roCurve keeps the angle, which is where the arc starts; picking roFlat after an angle
    // resets it to 0, so Rotation has to be set before Angle.
    if (value != roCurve) FAngle = 0;
    // Flat turns always pivot about the centre.
    if (value == roFlat) FCenterPoint = cpCenter;
    AdjustBounds();
    Invalidate();
}

void TRzLabel::Loaded() {
    TLabel::Loaded();
    // Applies the rules that the setters skip while loading: an angle without a rotation means a
    // flat turn, and any rotation needs a turnable font.
    if (FRotation == roNone && FAngle != 0) FRotation = roFlat;
    if (FRotation != roNone) EnsureTurnableFont();
    // The streamed font may carry a new colour, so both colour caches are taken from it again
    // before the single resize.
    FNormalColor = FCurrentColor = Font()->Color();
    AdjustBounds();
}

void TRzLabel::FontChanged() {
    if (!Loading()) {
        // Blinking draws in the current colour, never through the font, so a font colour set
        // while blinking is the normal colour too; it shows at once unless the blink colour is on.
        FNormalColor = Font()->Color();
        if (!FBlinking || !FBlinkOn) FCurrentColor = FNormalColor;
        // A font that cannot turn cancels the angle but leaves FRotation as it is.
        if (FAngle != 0 && !IsTrueTypeFont(*Font())) FAngle = 0;
    }
    TLabel::FontChanged();
    Invalidate();
}

void TRzLabel::TextChanged() {
    TLabel::TextChanged();
    Invalidate();
}

void TRzLabel::ColorChanged() {
    TLabel::ColorChanged();
    Invalidate();
}

// --- Plain settings: store, then repaint or, for what changes the size, size again.

void TRzLabel::ChangedBorders() {
    AdjustBounds();
    Invalidate();
}

namespace {
// Returns true only on a real change, which lets each setter skip a redundant resize or repaint.
template <class V>
bool Store(V& field, V value) {
    if (field == value) return false;
    field = value;
    return true;
}
}  // namespace

// Bevel width, sides, inner and outer styles, border width, margin, shadow depth and text style
// all change the extent, so these setters resize as well as repaint.
void TRzLabel::SetBevelWidth(int value) {
    if (Store(FBorders.BevelWidth, value)) ChangedBorders();
}
void TRzLabel::SetBorderSides(TSides value) {
    if (Store(FBorders.Sides, value)) ChangedBorders();
}
void TRzLabel::SetBorderInner(TFrameStyleEx value) {
    if (Store(FBorders.Inner, value)) ChangedBorders();
}
void TRzLabel::SetBorderOuter(TFrameStyleEx value) {
    if (Store(FBorders.Outer, value)) ChangedBorders();
}
void TRzLabel::SetBorderWidth(int value) {
    if (Store(FBorders.BorderWidth, value)) ChangedBorders();
}
void TRzLabel::SetTextMargin(int value) {
    if (Store(FTextMargin, value)) ChangedBorders();
}
void TRzLabel::SetShadowDepth(int value) {
    if (Store(FShadowDepth, value)) ChangedBorders();
}
void TRzLabel::SetTextStyle(TTextStyle value) {
    if (Store(FTextStyle, value)) ChangedBorders();
}
// Colours and the centre point leave the size alone, so these setters only repaint.
void TRzLabel::SetBorderColor(TColor value) {
    if (Store(FBorders.BorderColor, value)) Invalidate();
}
void TRzLabel::SetBorderHighlight(TColor value) {
    if (Store(FBorders.Highlight, value)) Invalidate();
}
void TRzLabel::SetBorderShadow(TColor value) {
    if (Store(FBorders.Shadow, value)) Invalidate();
}
void TRzLabel::SetFlatColor(TColor value) {
    if (Store(FBorders.FlatColor, value)) Invalidate();
}
void TRzLabel::SetFlatColorAdjustment(int value) {
    if (Store(FBorders.FlatAdjustment, value)) Invalidate();
}
void TRzLabel::SetCenterPoint(TCenterPoint value) {
    if (Store(FCenterPoint, value)) Invalidate();
}
void TRzLabel::SetHighlightColor(TColor value) {
    if (Store(FHighlightColor, value)) Invalidate();
}
void TRzLabel::SetShadowColor(TColor value) {
    if (Store(FShadowColor, value)) Invalidate();
}
void TRzLabel::SetLightTextStyle(bool value) {
    if (Store(FLightTextStyle, value)) Invalidate();
}
// Nothing is repainted; the new colour takes effect on the next MouseEnter.
void TRzLabel::SetFlyByColor(TColor value) { FFlyByColor = value; }

void TRzLabel::SetCondenseCaption(TRzCondenseCaption value) {
    if (!Store(FCondenseCaption, value)) return;
    // Condensing cuts the caption to a fixed width, so AutoSize has to be off.
    if (value != ccNone) SetAutoSize(false);
    Invalidate();
}

// --- Blinking.

int TRzLabel::GetBlinkIntervalOff() const { return BlinkingControls()->IntervalOff(); }
// The interval is changed on the shared list and therefore for every blinking control.
void TRzLabel::SetBlinkIntervalOff(int value) { BlinkingControls()->SetIntervalOff(value); }
int TRzLabel::GetBlinkIntervalOn() const { return BlinkingControls()->IntervalOn(); }
void TRzLabel::SetBlinkIntervalOn(int value) { BlinkingControls()->SetIntervalOn(value); }

void TRzLabel::SetBlinkColor(TColor value) {
    if (!Store(FBlinkColor, value)) return;
    // In the on phase the new colour shows at once; otherwise it shows from the next on phase.
    if (FBlinkOn) FCurrentColor = value;
    Invalidate();
}

void TRzLabel::SetBlinking(bool value) {
    if (!Store(FBlinking, value)) return;
    // Switching off forces the off phase and restores the normal colour. Switching on does nothing
    // now and waits for the next Blink call.
    if (!value) ApplyBlinkState(false);
}

void TRzLabel::Blink(bool on) {
    // Blink calls are ignored while Blinking is false.
    if (FBlinking) ApplyBlinkState(on);
}

void TRzLabel::ApplyBlinkState(bool on) {
    FBlinkOn = on;
    FCurrentColor = on ? FBlinkColor : FNormalColor;
    Repaint();
}

// --- Fly-by: the font takes another colour while the mouse is over the label.

void TRzLabel::SetFlyByEnabled(bool value) {
    if (!Store(FFlyByEnabled, value)) return;
    // Disabling while the fly-by colour shows restores the saved colour now, because MouseLeave
    // would skip it once the flag is cleared.
    if (!value && FMouseInside) {
        FMouseInside = false;
        Font()->SetColor(FFlyBySavedColor);
    }
}

void TRzLabel::SetRestingFontColor(TColor value) {
    // While the fly-by colour shows, the value only replaces the colour that MouseLeave puts back.
    if (FFlyByEnabled && FMouseInside)
        FFlyBySavedColor = value;
    else
        Font()->SetColor(value);
}

void TRzLabel::MouseEnter() {
    // The FMouseInside guard keeps a second enter from saving the fly-by colour as the colour to
    // restore.
    if (FFlyByEnabled && !FMouseInside) {
        FMouseInside = true;
        FFlyBySavedColor = Font()->Color();
        Font()->SetColor(FFlyByColor);
    }
    if (OnMouseEnter) Fire([this] { OnMouseEnter(this); });
    TLabel::MouseEnter();
}

void TRzLabel::MouseLeave() {
    if (FFlyByEnabled && FMouseInside) {
        FMouseInside = false;
        Font()->SetColor(FFlyBySavedColor);
    }
    if (OnMouseLeave) Fire([this] { OnMouseLeave(this); });
    TLabel::MouseLeave();
}

// --- Frame controller.

void TRzLabel::Notification(TComponent* component, TOperation operation) {
    TLabel::Notification(component, operation);
    FrameControllerNotification(component, operation);
}

void TRzLabel::ApplyFrameController(TRzFrameController* controller) {
    // A null controller or a hidden frame changes nothing; otherwise each notification flag copies
    // one setting.
    if (!controller || !controller->FrameVisible()) return;
    const TRzFrameControllerNotifications n = FrameControllerNotifications();
    if (n.Contains(fcpFrameStyle)) FBorders.Outer = controller->FrameStyle();
    if (n.Contains(fcpFrameSides)) FBorders.Sides = controller->FrameSides();
    if (n.Contains(fcpFrameColor)) {
        FBorders.FlatColor = controller->FrameColor();
        // The adjustment is set to 0 whenever the controller's frame colour is taken.
        FBorders.FlatAdjustment = 0;
    }
    if (n.Contains(fcpColor)) SetColor(controller->Color());
    if (n.Contains(fcpParentColor)) SetParentColor(controller->ParentColor());
    // The bevel colours are derived after SetColor and SetParentColor, so they follow whatever
    // Color() ends up as.
    if (n.Contains(fcpColor)) {
        FBorders.Highlight = RzColor::LightenColor(Color(), 100);
        FBorders.Shadow = RzColor::DarkenColor(Color(), 50);
    }
    // The fields above were written directly, bypassing their setters, so the resize and repaint
    // happen once here.
    ChangedBorders();
}

// --- Borders and size.

int TRzLabel::BorderThickness(TFrameStyle style) const {
    // For example, fsFlat takes 1 pixel, fsStatus with BevelWidth 3 takes 3, and a style not
    // listed takes 2.
    switch (style) {
        case fsNone:
            return 0;
        case fsFlat:
            return 1;
        case fsStatus:
        case fsPopup:
            return FBorders.BevelWidth;
        default:
            return 2;
    }
}

TRect TRzLabel::ShrinkBySides(TRect r, int amount) const {
    // Only the sides in Sides are trimmed, each by the full amount.
    if (FBorders.Sides.Contains(sdLeft)) r.Left += amount;
    if (FBorders.Sides.Contains(sdTop)) r.Top += amount;
    if (FBorders.Sides.Contains(sdRight)) r.Right -= amount;
    if (FBorders.Sides.Contains(sdBottom)) r.Bottom -= amount;
    return r;
}

void TRzLabel::GrowBySides(TSize& extent, int amount) const {
    // Each chosen side adds the amount, so Left and Right with an amount of 3 add 6 to cx.
    if (FBorders.Sides.Contains(sdLeft)) extent.cx += amount;
    if (FBorders.Sides.Contains(sdRight)) extent.cx += amount;
    if (FBorders.Sides.Contains(sdTop)) extent.cy += amount;
    if (FBorders.Sides.Contains(sdBottom)) extent.cy += amount;
}

TRect TRzLabel::AdjustRectForBorders(TRect rect, bool withBorderWidth) const {
    if (withBorderWidth) {
        const int b = FBorders.BorderWidth;
        // The border width comes off all four sides, whatever Sides holds.
        rect = TRect{rect.Left + b, rect.Top + b, rect.Right - b, rect.Bottom - b};
    }
    rect = ShrinkBySides(rect, BorderThickness(FBorders.Outer));
    return ShrinkBySides(rect, BorderThickness(FBorders.Inner));
}

TSize TRzLabel::ExtentWithBorders(TSize extent) const {
    // Example: a 100x20 text with all sides, an fsFlat outer border (1), BorderWidth 2 and no
    // inner border grows by 3 on each side to 106x26; TextMargin 4 makes 114x34; tsShadow with
    // depth 2 and no rotation makes 116x36.
    GrowBySides(extent, BorderThickness(FBorders.Outer) + FBorders.BorderWidth +
                            BorderThickness(FBorders.Inner));
    extent.cx += 2 * FTextMargin;
    extent.cy += 2 * FTextMargin;
    if (FTextStyle == tsShadow && FRotation == roNone) {
        extent.cx += FShadowDepth;
        extent.cy += FShadowDepth;
    }
    // A flat turn takes the bounding box of the turned rectangle. Angles 0 and 180 keep the box as
    // it is.
    if (FRotation == roFlat && FAngle != 0 && FAngle != 180) {
        if (FTextStyle == tsShadow) {
            // Turned text only reserves half the shadow depth, matching the half-depth offset used
            // when painting it.
            extent.cx += FShadowDepth / 2;
            extent.cy += FShadowDepth / 2;
        }
        // Example: 100x20 at 30 degrees gives cos 0.866 and sin 0.5, so the box is 97x67.
        double theta = (FAngle % 90) * std::numbers::pi / 180;
        // At 90 and 270 the modulo gives 0, and the added quarter turn makes cos 0 and sin 1,
        // which swaps the width and height.
        if (FAngle == 90 || FAngle == 270) theta += std::numbers::pi / 2;
        const double w = extent.cx, h = extent.cy;
        extent.cx = RoundToInt(w * std::cos(theta) + h * std::sin(theta));
        extent.cy = RoundToInt(w * std::sin(theta) + h * std::cos(theta));
    }
    return extent;
}

void TRzLabel::AdjustBounds() {
    // Skipped while reading a stream; Loaded sizes the control once reading is over.
    if (!AutoSize() || ComponentState().Contains(csReading)) return;
    TRect r = AdjustRectForBorders(ClientRect(), true);
    // The client rect less its borders is moved to the origin, and only its width matters, as the
    // wrap width.
    r = TRect{0, 0, r.Width(), r.Height()};
    // A 1x1 bitmap supplies a canvas with the label's font, so the text can be measured without
    // painting anywhere.
    TBitmap screen(1, 1);
    TCanvas& canvas = *screen.Canvas();
    canvas.Font()->Assign(Font());
    const TWrappedText text = WrapText(canvas, ShownCaption(), WordWrap() ? r.Width() : 0);
    const TSize size = ExtentWithBorders(text.Extent);
    // Right-justified labels keep their right edge: Left 10 and Width 100 with a new cx of 80 give
    // a left of 30.
    const int left = Alignment() == taRightJustify ? Left() + Width() - size.cx : Left();
    SetBounds(left, Top(), size.cx, size.cy);
}

TPoint TRzLabel::CenterOfRotation() const {
    const int w = Width(), h = Height(), b = FBorders.BorderWidth;
    // A flat turn always pivots at the centre; only curved text uses CenterPoint.
    if (FRotation == roFlat) return TPoint{w / 2, h / 2};
    // Edge points are inset by BorderWidth: a 200x100 label with BorderWidth 3 and cpLowerRight
    // turns about (197, 97).
    switch (FCenterPoint) {
        case cpUpperLeft:
            return TPoint{b, b};
        case cpUpperCenter:
            return TPoint{w / 2, b};
        case cpUpperRight:
            return TPoint{w - b, b};
        case cpLeftCenter:
            return TPoint{b, h / 2};
        case cpRightCenter:
            return TPoint{w - b, h / 2};
        case cpLowerLeft:
            return TPoint{b, h - b};
        case cpLowerCenter:
            return TPoint{w / 2, h - b};
        case cpLowerRight:
            return TPoint{w - b, h - b};
        default:
            return TPoint{w / 2, h / 2};
    }
}

TPoint TRzLabel::ArcRadius() const {
    // The radii reach from the centre point to the far edges, less twice the border width:
    // cpCenter on 200x100 with BorderWidth 3 gives (94, 44).
    const int w = Width(), h = Height(), a = 2 * FBorders.BorderWidth;
    switch (FCenterPoint) {
        case cpUpperCenter:
        case cpLowerCenter:
            return TPoint{w / 2 - a, h - a};
        case cpLeftCenter:
        case cpRightCenter:
            return TPoint{w - a, h / 2 - a};
        case cpCenter:
            return TPoint{w / 2 - a, h / 2 - a};
        default:
            return TPoint{w - a, h - a};
    }
}
