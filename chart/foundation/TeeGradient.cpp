/*
 * Holds, copies and publishes the settings of colour gradients; painting happens elsewhere. Every
 * setter stores its value through AssignIfChanged and calls Changed, which forwards to OnChange,
 * only when the value differs. A gradient can own a sub-gradient, made on first use, whose notices
 * go to the owner's handler. Assign copies the shared settings through CopySettings, lets each
 * subclass add its own through CopyExtraSettings, mirrors the source's sub-gradient, and sends at
 * most one notice. TSubGradient adds a transparency and TTeeFontGradient adds an outline flag.
 */
#include "chart/foundation/TeeGradient.h"

#include <algorithm>
#include <cmath>

#include "platform/classes/AssignIfChanged.h"
#include "platform/classes/Publisher.h"

// The names are listed in the same order as the TGradientDirection values, one per value.
const TEnumInfo& GradientDirectionNames() {
    static const TEnumInfo names{"gdTopBottom",  "gdBottomTop",   "gdLeftRight",      "gdRightLeft",
                                 "gdFromCenter", "gdFromTopLeft", "gdFromBottomLeft", "gdRadial",
                                 "gdDiagonalUp", "gdDiagonalDown"};
    return names;
}

// Balance 0 gives a power of 0.5, so with Steps 9 and Index 4 the share is (5 / 10)^0.5 ≈ 0.707.
// Balance 50 gives a power of 1.25, and 0.5^1.25 ≈ 0.42.
double GradientBalanceCurve(int Steps, int Balance, int Index) {
    // A balance below about -33 (which a file may hold) turns the power negative and the share
    // past 1: the colour would run beyond the end colour and wrap round in its channels.
    return std::clamp(std::pow(double(Index + 1) / double(Steps + 1), Balance * 0.015 + 0.5), 0.0,
                      1.0);
}

namespace {

// The settings every published gradient shows, in the order they are written.
template <class T>
void PublishSettings(TPublisher<T>& p) {
    // These defaults match the field initialisers, so values left as constructed match their
    // defaults.
    p.Integer("Angle", &T::Angle, &T::SetAngle).Default(0);
    p.Integer("Balance", &T::Balance, &T::SetBalance).Default(50);
    p.Enumeration("Direction", GradientDirectionNames(), &T::Direction, &T::SetDirection)
        .Default(gdTopBottom);
    p.Color("EndColor", &T::EndColor, &T::SetEndColor).Default(clYellow);
    // MidColor reads clNone while the middle colour is off, so an unused middle colour matches
    // this default.
    p.Color("MidColor", &T::MidColor, &T::SetMidColor).Default(clNone);
    p.Integer("RadialX", &T::RadialX, &T::SetRadialX).Default(0);
    p.Integer("RadialY", &T::RadialY, &T::SetRadialY).Default(0);
    p.Color("StartColor", &T::StartColor, &T::SetStartColor).Default(clWhite);
}

}  // namespace

TCustomTeeGradient::TCustomTeeGradient(TNotifyEvent onChange) : OnChange(std::move(onChange)) {}
TCustomTeeGradient::~TCustomTeeGradient() = default;

void TCustomTeeGradient::Changed() {
    if (OnChange) OnChange(this);
}

void TCustomTeeGradient::SetVisible(bool value) {
    if (AssignIfChanged(FVisible, value)) Changed();
}
void TCustomTeeGradient::SetDirection(TGradientDirection value) {
    if (AssignIfChanged(FDirection, value)) Changed();
}
void TCustomTeeGradient::SetStartColor(TColor value) {
    if (AssignIfChanged(FStartColor, value)) Changed();
}
void TCustomTeeGradient::SetEndColor(TColor value) {
    if (AssignIfChanged(FEndColor, value)) Changed();
}
void TCustomTeeGradient::SetBalance(int value) {
    if (AssignIfChanged(FBalance, value)) Changed();
}
void TCustomTeeGradient::SetAngle(int value) {
    if (AssignIfChanged(FAngle, value)) Changed();
}
void TCustomTeeGradient::SetRadialX(int value) {
    if (AssignIfChanged(FRadialX, value)) Changed();
}
void TCustomTeeGradient::SetRadialY(int value) {
    if (AssignIfChanged(FRadialY, value)) Changed();
}

void TCustomTeeGradient::SetMidColor(TColor value) {
    // When the middle colour is on, clNone switches it off but keeps FMidColor, and any other
    // colour replaces it. When it is off, a colour switches it on with that colour, and clNone
    // changes nothing.
    if (FHasMidColor) {
        if (value == clNone) {
            FHasMidColor = false;
            Changed();
        } else if (AssignIfChanged(FMidColor, value)) {
            Changed();
        }
    } else if (value != clNone) {
        FHasMidColor = true;
        FMidColor = value;
        Changed();
    }
}

// FMidColor is kept when the middle colour is switched off, so this restores the earlier colour,
// or clNone if none was ever set.
void TCustomTeeGradient::UseMidColor() {
    if (FHasMidColor) return;
    FHasMidColor = true;
    Changed();
}

TSubGradient* TCustomTeeGradient::SubGradient() const {
    if (!FSubGradient) {
        // The sub-gradient reports to whatever handler this gradient has at the time.
        auto* self = const_cast<TCustomTeeGradient*>(this);
        // The sender passed on is the sub-gradient itself, not this gradient.
        FSubGradient = std::make_unique<TSubGradient>([self](TObject* sender) {
            if (self->OnChange) self->OnChange(sender);
        });
    }
    return FSubGradient.get();
}

void TCustomTeeGradient::SetSubGradient(const TSubGradient* value) {
    // Null leaves any existing sub-gradient in place; a non-null source is copied into one made on
    // demand.
    if (value) SubGradient()->Assign(value);
}

bool TCustomTeeGradient::CopySettings(const TCustomTeeGradient& source) {
    // Each line uses |= so every field is still copied after one has changed. FMidColor is copied
    // even while the source's middle colour is off, so UseMidColor later restores the source's
    // colour.
    bool changed = AssignIfChanged(FAngle, source.FAngle);
    changed |= AssignIfChanged(FBalance, source.FBalance);
    changed |= AssignIfChanged(FDirection, source.FDirection);
    changed |= AssignIfChanged(FEndColor, source.FEndColor);
    changed |= AssignIfChanged(FMidColor, source.FMidColor);
    changed |= AssignIfChanged(FRadialX, source.FRadialX);
    changed |= AssignIfChanged(FRadialY, source.FRadialY);
    changed |= AssignIfChanged(FStartColor, source.FStartColor);
    changed |= AssignIfChanged(FVisible, source.FVisible);
    changed |= AssignIfChanged(FHasMidColor, source.FHasMidColor);
    changed |= CopyExtraSettings(source);
    return changed;
}

void TCustomTeeGradient::Assign(const TPersistent* source) {
    const auto* gradient = dynamic_cast<const TCustomTeeGradient*>(source);
    // A source that is not a gradient goes to the base class.
    if (!gradient) return TPersistent::Assign(source);
    bool changed = CopySettings(*gradient);
    if (gradient->FSubGradient) {
        // Making a new sub-gradient counts as a change even when its copied settings equal the
        // defaults.
        changed |= FSubGradient == nullptr;
        TSubGradient* sub = SubGradient();
        // The sub-gradient's notice is collected: the gradient notifies once for the whole copy.
        TNotifyEvent saved = std::move(sub->OnChange);
        sub->OnChange = [&changed](TObject*) { changed = true; };
        sub->Assign(gradient->FSubGradient.get());
        sub->OnChange = std::move(saved);
    } else if (FSubGradient) {
        // A source without a sub-gradient frees this gradient's sub-gradient.
        FSubGradient.reset();
        changed = true;
    }
    // At most one notice is sent, and none when nothing differed.
    if (changed) Changed();
}

void TTeeGradient::Publish(TPublisher<TTeeGradient>& p) {
    PublishSettings(p);
    p.Object("SubGradient", &TTeeGradient::SubGradient, &TTeeGradient::SetSubGradient)
        .Stored(&TTeeGradient::IsSubGradientStored);
    p.Boolean("Visible", &TTeeGradient::Visible, &TTeeGradient::SetVisible).Default(false);
}

TSubGradient::TSubGradient(TNotifyEvent onChange) : TCustomTeeGradient(std::move(onChange)) {}

void TSubGradient::SetTransparency(TTeeTransparency value) {
    // The value is clamped before the comparison, so a value that equals the current one after
    // clamping sends no notice.
    if (AssignIfChanged(FTransparency, ClampTransparency(value))) Changed();
}

// A sub-gradient takes the settings and the transparency; it has no sub-gradient of its own.
void TSubGradient::Assign(const TPersistent* source) {
    const auto* gradient = dynamic_cast<const TCustomTeeGradient*>(source);
    if (!gradient) return TPersistent::Assign(source);
    if (CopySettings(*gradient)) Changed();
}

bool TSubGradient::CopyExtraSettings(const TCustomTeeGradient& source) {
    const auto* sub = dynamic_cast<const TSubGradient*>(&source);
    // Transparency is copied only from another sub-gradient; from any other gradient, it is kept.
    return sub && AssignIfChanged(FTransparency, sub->FTransparency);
}

void TSubGradient::Publish(TPublisher<TSubGradient>& p) {
    PublishSettings(p);
    p.Integer("Transparency", &TSubGradient::Transparency, &TSubGradient::SetTransparency)
        .Default(50);
    p.Boolean("Visible", &TSubGradient::Visible, &TSubGradient::SetVisible).Default(false);
}

void TTeeFontGradient::SetOutline(bool value) {
    if (AssignIfChanged(FOutline, value)) Changed();
}

bool TTeeFontGradient::CopyExtraSettings(const TCustomTeeGradient& source) {
    const auto* font = dynamic_cast<const TTeeFontGradient*>(&source);
    // Outline is copied only from another font gradient; from any other gradient, it is kept.
    return font && AssignIfChanged(FOutline, font->FOutline);
}

void TTeeFontGradient::Publish(TPublisher<TTeeFontGradient>& p) {
    p.Boolean("Outline", &TTeeFontGradient::Outline, &TTeeFontGradient::SetOutline).Default(false);
}
