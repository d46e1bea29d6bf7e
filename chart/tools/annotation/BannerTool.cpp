#include "chart/tools/annotation/BannerTool.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/classes/Publisher.h"
#include "platform/ui/Timer.h"

namespace {

// Pixels the text moves at each scroll step.
constexpr int ScrollStep = 5;

}  // namespace

const TEnumInfo& ScrollDirectionNames() {
    static const TEnumInfo names{"sdRightLeft", "sdLeftRight"};
    return names;
}

namespace {

// A delay of 0 or less (a file can hold one) would stop a timer for good: the text then blinks
// or scrolls as fast as the clock goes.
int Interval(int delay) { return std::max(1, delay); }

}  // namespace

TBannerTool::TBannerTool(TComponent* owner)
    : TAnnotationTool(owner),
      FBlinkTimer(std::make_unique<TTimer>(nullptr)),
      FScrollTimer(std::make_unique<TTimer>(nullptr)) {
    FBlinkTimer->SetEnabled(false);
    FBlinkTimer->SetInterval(Interval(FBlinkDelayOn));
    FBlinkTimer->OnTimer = [this](TObject*) { BlinkTick(); };
    FScrollTimer->SetInterval(Interval(FScrollDelay));
    FScrollTimer->OnTimer = [this](TObject*) { ScrollTick(); };
}

TBannerTool::~TBannerTool() = default;

bool TBannerTool::Blink() const { return FBlinkTimer->Enabled(); }
bool TBannerTool::Scroll() const { return FScrollTimer->Enabled(); }
int TBannerTool::ScrollDelay() const { return FScrollDelay; }

void TBannerTool::SetBlink(bool value) {
    FBlinkTimer->SetEnabled(value);
    if (!value && !FShown) {
        // Switched off in the hidden phase: the text shows again, and a new blinking starts
        // with the text shown for its whole delay.
        FShown = true;
        FBlinkTimer->SetInterval(Interval(FBlinkDelayOn));
    }
    Refresh();
}

void TBannerTool::SetScroll(bool value) {
    FScrollTimer->SetEnabled(value);
    Refresh();
}

void TBannerTool::SetScrollDelay(int value) {
    FScrollDelay = value;
    FScrollTimer->SetInterval(Interval(value));
}
// The delay of the phase the text is in is the timer's at once (the phase starts over with it):
// a blinking switched on, copied or read before its delays still shows each phase its own time.
void TBannerTool::SetBlinkDelayOff(int value) {
    ChangeField(FBlinkDelayOff, value);
    if (!FShown) FBlinkTimer->SetInterval(Interval(value));
}
void TBannerTool::SetBlinkDelayOn(int value) {
    ChangeField(FBlinkDelayOn, value);
    if (FShown) FBlinkTimer->SetInterval(Interval(value));
}

void TBannerTool::SetScrollDirection(TScrollDirection value) {
    if (value == FScrollDirection) return;
    FScrollDirection = value;
    FOffset = 0;
    Refresh();
}

void TBannerTool::BlinkTick() {
    FBlinkTimer->SetEnabled(false);
    FShown = !FShown;
    FBlinkTimer->SetInterval(Interval(FShown ? FBlinkDelayOn : FBlinkDelayOff));
    Repaint();
    FBlinkTimer->SetEnabled(true);
}

void TBannerTool::ScrollTick() {
    FScrollTimer->SetEnabled(false);
    // Twice a width near INT_MAX (from a file) overflowed and the text never moved; the limit
    // also keeps the offset itself in range.
    const int limit = int(std::min<int64_t>(2 * int64_t(Width()), INT_MAX - ScrollStep));
    if (FScrollDirection == sdLeftRight) {
        FOffset += ScrollStep;
        if (FOffset > limit) FOffset = 0;
    } else {
        FOffset -= ScrollStep;
        if (FOffset < -limit) FOffset = 0;
    }
    Repaint();
    FScrollTimer->SetEnabled(true);
}

int TBannerTool::TextHorizOffset() {
    if (!FScrollTimer->Enabled()) return 0;
    // Asked while drawing, after the drawing sized the shape: its width as it stands.
    const int width = Shape()->Width();
    return FScrollDirection == sdLeftRight ? FOffset - width : FOffset + width;
}

void TBannerTool::ChartDrawEvent(TChartToolEvent event) {
    if (FShown)
        TAnnotationTool::ChartDrawEvent(event);
    else
        TTeeCustomTool::ChartDrawEvent(event);
}

bool TBannerTool::HidesWhatLiesUnder(int x, int y) {
    return FShown && TAnnotationTool::HidesWhatLiesUnder(x, y);
}

void TBannerTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TBannerTool*>(source)) {
        SetBlinkDelayOff(other->FBlinkDelayOff);
        SetBlinkDelayOn(other->FBlinkDelayOn);
        FScrollDirection = other->FScrollDirection;
        SetBlink(other->Blink());  // switched off while hidden, the text shows again
        FScrollTimer->SetEnabled(other->Scroll());
        SetScrollDelay(other->ScrollDelay());
    }
    TAnnotationTool::Assign(source);
}

void TBannerTool::Publish(TPublisher<TBannerTool>& p) {
    using T = TBannerTool;
    p.Boolean("Blink", &T::Blink, &T::SetBlink).Default(false);
    p.Integer("BlinkDelayOff", &T::BlinkDelayOff, &T::SetBlinkDelayOff).Default(1000);
    p.Integer("BlinkDelayOn", &T::BlinkDelayOn, &T::SetBlinkDelayOn).Default(1000);
    p.Boolean("Scroll", &T::Scroll, &T::SetScroll).Default(true);
    p.Integer("ScrollDelay", &T::ScrollDelay, &T::SetScrollDelay).Default(50);
    p.Enumeration("ScrollDirection", ScrollDirectionNames(), &T::ScrollDirection,
                  &T::SetScrollDirection)
        .Default(sdRightLeft);
}
