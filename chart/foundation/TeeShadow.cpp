#include "chart/foundation/TeeShadow.h"

#include <algorithm>
#include <cstdlib>

#include "platform/classes/AssignIfChanged.h"
#include "platform/classes/NewObjectPlace.h"
#include "platform/classes/PropInfo.h"
#include "platform/classes/Publisher.h"

TTeeTransparency ClampTransparency(int value) { return std::clamp(value, 0, 100); }

TTeeShadow::TTeeShadow(TNotifyEvent onChange) : OnChange(std::move(onChange)) {}
TTeeShadow::~TTeeShadow() = default;

// Clip, Smooth, SmoothBlur and Transparency are written whenever the shadow is. An owner whose
// shadow is made on first use (a font's) writes it only when it holds something a new shadow
// does not, so an editor page that merely looks at it changes nothing saved.
void TTeeShadow::Publish(TPublisher<TTeeShadow>& p) {
    p.Boolean("Clip", &TTeeShadow::Clip, &TTeeShadow::SetClip).NoDefault();
    p.Color("Color", &TTeeShadow::Color, &TTeeShadow::SetColor)
        .Stored(&TTeeShadow::IsColorStored)
        .OwnerDefault();
    p.Integer("HorizSize", &TTeeShadow::HorizSize, &TTeeShadow::SetHorizSize)
        .Stored(&TTeeShadow::IsHorizSizeStored)
        .OwnerDefault();
    p.Boolean("Smooth", &TTeeShadow::Smooth, &TTeeShadow::SetSmooth).NoDefault();
    p.Integer("SmoothBlur", &TTeeShadow::SmoothBlur, &TTeeShadow::SetSmoothBlur).NoDefault();
    p.Integer("Transparency", &TTeeShadow::Transparency, &TTeeShadow::SetTransparency).NoDefault();
    p.Integer("VertSize", &TTeeShadow::VertSize, &TTeeShadow::SetVertSize)
        .Stored(&TTeeShadow::IsVertSizeStored)
        .OwnerDefault();
    p.Boolean("Visible", &TTeeShadow::Visible, &TTeeShadow::SetVisible)
        .Stored(&TTeeShadow::IsVisibleStored)
        .OwnerDefault();
}

bool TTeeShadow::HoldsOnlyNewSettings() const {
    static const TTeeShadow fresh;
    for (const TPropInfo& prop : ClassType().Properties())
        if (!SamePropertyValue(prop, this, &fresh)) return false;
    return true;
}

void TTeeShadow::Changed() {
    if (OnChange) OnChange(this);
}

void TTeeShadow::SetClip(bool value) {
    if (AssignIfChanged(FClip, value)) Changed();
}
void TTeeShadow::SetColor(TColor value) {
    if (AssignIfChanged(FColor, value)) Changed();
}
// A shadow lies at most this many pixels off its shape: its drawing (a mask of the shape grown
// by twice the size, for a smooth one) stays within reach whatever a file or a caller asks.
constexpr int MaxShadowSize = 1000;

void TTeeShadow::SetHorizSize(int value) {
    if (AssignIfChanged(FHorizSize, std::clamp(value, -MaxShadowSize, MaxShadowSize))) Changed();
}
void TTeeShadow::SetVertSize(int value) {
    if (AssignIfChanged(FVertSize, std::clamp(value, -MaxShadowSize, MaxShadowSize))) Changed();
}
void TTeeShadow::SetSmooth(bool value) {
    if (AssignIfChanged(FSmooth, value)) Changed();
}
void TTeeShadow::SetSmoothBlur(int value) {
    if (AssignIfChanged(FSmoothBlur, value)) Changed();
}
void TTeeShadow::SetTransparency(TTeeTransparency value) {
    if (AssignIfChanged(FTransparency, ClampTransparency(value))) Changed();
}
void TTeeShadow::SetVisible(bool value) {
    if (AssignIfChanged(FVisible, value)) Changed();
}

int TTeeShadow::GetCommonSize() const {
    return std::max(std::abs(FHorizSize), std::abs(FVertSize));
}

void TTeeShadow::SetCommonSize(int value) {
    SetHorizSize(value);
    SetVertSize(value);
}

void TTeeShadow::SetDefaults(TColor color, int size) {
    FDefaultColor = FColor = color;
    FDefaultSize = FHorizSize = FVertSize = size;
}

void TTeeShadow::Assign(const TPersistent* source) {
    const auto* shadow = dynamic_cast<const TTeeShadow*>(source);
    if (!shadow) return TPersistent::Assign(source);
    bool changed = AssignIfChanged(FClip, shadow->FClip);
    changed |= AssignIfChanged(FColor, shadow->FColor);
    changed |= AssignIfChanged(FHorizSize, shadow->FHorizSize);
    changed |= AssignIfChanged(FSmooth, shadow->FSmooth);
    changed |= AssignIfChanged(FSmoothBlur, shadow->FSmoothBlur);
    changed |= AssignIfChanged(FTransparency, shadow->FTransparency);
    changed |= AssignIfChanged(FVertSize, shadow->FVertSize);
    changed |= AssignIfChanged(FVisible, shadow->FVisible);
    if (changed) Changed();
}
