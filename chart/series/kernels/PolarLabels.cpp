/*
 * Turns spoke angles into wind-rose and clock labels by table lookup, and a time of day into the
 * clock hands' angles.
 */
#include "chart/series/kernels/PolarLabels.h"

#include <array>
#include <cmath>

#include "platform/rtl/NumberText.h"
#include "platform/rtl/RtlMath.h"

std::string WindRoseLabel(double angle) {
    static const std::array<const char*, 24> points{
        "N", "NNNW", "NNW", "NW", "NWW", "NWWW", "W", "SWWW", "SWW", "SW", "SSW", "SSSW",
        "S", "SSSE", "SSE", "SE", "SEE", "SEEE", "E", "NEEE", "NEE", "NE", "NNE", "NNNE"};
    const int rounded = RoundToInt(angle);
    // The full turn reads like 0.
    if (rounded == 360) return points[0];
    // Only whole multiples of 15 in 0 .. 345 index the 24 entries; e.g. 44.6 rounds to 45, entry
    // 3, "NW".
    if (rounded >= 0 && rounded < 360 && rounded % 15 == 0) return points[size_t(rounded / 15)];
    struct THalfStep {
        double Angle;
        const char* Label;
    };
    static const THalfStep halves[] = {{22.5, "NNW"},  {67.5, "WNW"},  {112.5, "WSW"},
                                       {157.5, "SSW"}, {202.5, "SSE"}, {247.5, "ESE"},
                                       {292.5, "ENE"}, {337.5, "NNE"}};
    // Half-steps match only exactly and on the unrounded angle: 22.4 finds nothing and gives the
    // empty string.
    for (const THalfStep& h : halves)
        if (angle == h.Angle) return h.Label;
    return {};
}

std::string ClockLabel(double angle, bool roman) {
    // e.g. angle 90 gives 270 / 30 = 9; angle 360 gives 0, which the Roman form shows as 12.
    const int n = RoundToInt((360 - angle) / 30);
    if (!roman) return IntToStr(n);
    static const std::array<const char*, 12> numerals{"I",   "II",   "III", "IV", "V",  "VI",
                                                      "VII", "VIII", "IX",  "X",  "XI", "XII"};
    const int hour = n == 0 ? 12 : n;
    // An hour outside 1 .. 12, such as -1 from angle 400, falls back to decimal digits.
    return hour >= 1 && hour <= 12 ? numerals[size_t(hour - 1)] : IntToStr(n);
}

TClockHands ClockHandAngles(int hour, int minute, int second, int millisecond) {
    // The hour hand turns once in 720 minutes: 3:00 gives 360 - 180 * 360 / 720 = 270.
    return TClockHands{360 - (60.0 * hour + minute) * 360 / 720, 360 - minute * 360.0 / 60,
                       360 - (second + millisecond / 1000.0) * 360 / 60};
}
