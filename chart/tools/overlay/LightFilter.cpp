/*
 * Darkens each pixel of a 24-bit bitmap rectangle by an amount that grows with its distance from
 * the light point. Amount turns a distance into a darkening, and ApplyToRect subtracts that
 * darkening from every colour byte. Distance is scaled by the picture's diagonal, so the same
 * factor gives the same look at any size.
 */
#include "chart/tools/overlay/LightFilter.h"

#include <cmath>

#include "chart/foundation/FormCreator.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/RtlMath.h"

// The names follow TLightStyle's order, so each name's position is its enum value.
const TEnumInfo& LightStyleNames() {
    static const TEnumInfo names{"lsLinear", "lsSpotLight"};
    return names;
}

int TLightFilter::Amount(double r, int width, int height) const {
    double b = FFactor * 0.01;
    // Worked example for the linear style: factor 10 gives b = 0.1 × 20 = 2. A 300 × 400 picture
    // has a diagonal of 500, so c = 0.2. At r = 50, a = 2 × 0.2 × 50 = 20. The spotlight style
    // keeps b = 0.1 and gives 0.1 × (51 × 0.2)² ≈ 10.4, which rounds to 10.
    if (FStyle == lsLinear) b *= 20;
    const double c = 100 / std::sqrt(double(width) * width + double(height) * height);
    const double scaled = (r + 1) * c;
    const double a = FStyle == lsLinear ? b * c * r : b * scaled * scaled;
    // Only "none" (0 or less) and "all" (255 or more) matter past the bytes' range: a huge
    // factor or light position from a file darkens fully instead of wrapping round.
    if (!(a < 255)) return 255;
    // Any negative amount comes back as -1, and ApplyToRect skips every amount of 0 or less, so
    // such pixels are left unchanged.
    if (a <= -1) return -1;
    return int(Round(a));
}

void TLightFilter::ApplyToRect(TBitmap& Bitmap, const TRect& Rect) {
    TTeeFilter::ApplyToRect(Bitmap, Rect);
    TScanLines& lines = ScanLines();
    if (lines.empty()) return;
    const int w = Bitmap.Width(), h = Bitmap.Height();
    // The value -1 in Left or Top puts the light at the bitmap's centre, for example x = 150 in a
    // 300-wide bitmap.
    const int cx = FLeft == -1 ? w / 2 : FLeft;
    const int cy = FTop == -1 ? h / 2 : FTop;
    for (int y = Rect.Top; y <= Rect.Bottom; ++y) {
        uint8_t* row = lines[size_t(y)];
        for (int x = Rect.Left; x <= Rect.Right; ++x) {
            const double dx = x - cx, dy = y - cy;
            const int a = Amount(std::sqrt(dx * dx + dy * dy), w, h);
            if (a <= 0) continue;
            for (int k = 0; k < 3; ++k) {
                uint8_t& v = row[x * 3 + k];
                // Each of a pixel's three bytes loses a, and it stops at 0 rather than wrapping.
                // For example, 100 with a = 20 becomes 80, and 15 becomes 0.
                v = a >= 255 || v <= a ? 0 : uint8_t(v - a);
            }
        }
    }
}

void TLightFilter::BuildEditor(TFormCreator& Creator, TNotifyEvent OnChange) {
    TTeeFilter::BuildEditor(Creator, std::move(OnChange));
    // Left and Top start at -1 so that the centre stays selectable, while Factor is offered only
    // from 1 to 100.
    Creator.AddIntegerEditor("Left", "Left", -1, 2000);
    Creator.AddIntegerEditor("Top", "Top", -1, 2000);
    Creator.AddScrollBar("Factor", 1, 100);
    Creator.AddChoiceEditor("Style");
}

void TLightFilter::Publish(TPublisher<TLightFilter>& p) {
    using T = TLightFilter;
    // These defaults equal the field initialisers in the header.
    p.Integer("Top", &T::Top, &T::SetTop).Default(-1);
    p.Integer("Left", &T::Left, &T::SetLeft).Default(-1);
    p.Integer("Factor", &T::Factor, &T::SetFactor).Default(10);
    p.Enumeration("Style", LightStyleNames(), &T::Style, &T::SetStyle).Default(lsLinear);
}
