/*
 * Works out the targeting view's plot ranges, two title lines and clipped ray ends for one viewing
 * condition. TargetingRanges starts from the outline's extent and widens it to take in what the
 * kind adds. TargetingTitle names the kind and its parameter values. ClipRayEnd shortens a ray so
 * it stops at a box three times the view's width and height.
 */
#include "workbench/TargetingView.h"

#include <algorithm>
#include <cmath>

#include "engine/VC.h"
#include "platform/rtl/FloatFormat.h"

TTargetingRanges TargetingRanges(int kind, const std::array<long double, 4>& params,
                                 const TProfileBounds& outline, long double lastNodeZ) {
    TTargetingRanges r;
    r.ZMin = outline.ZMin;
    r.ZMax = outline.ZMax;
    r.YZMin = r.XZMin = outline.YMin;
    r.YZMax = r.XZMax = outline.YMax;
    switch (kind) {
        case 0:
        case 4:
            // Kinds 0 and 4 leave a tenth of the Z range beyond the last Z, using the Y range when
            // the profile has no Z extent. For example, a ZRange of 50 adds 5.
            r.ZMax += 0.1L * (outline.ZRange != 0 ? outline.ZRange : outline.YRange);
            break;
        case 1: {
            // The beam's angle is in degrees, as the launcher takes it.
            const long double zb = params[0], rb = params[1];
            // The half height is the radius times the cosine of the angle. For example, 60 degrees
            // with rb 2 gives 1.
            const long double halfHeight = std::cos(params[2] * (M_PIl / 180)) * rb;
            r.YZMin = std::min(-halfHeight, outline.YMin);
            r.YZMax = std::max(halfHeight, outline.YMax);
            r.ZMin = std::min(zb - rb, outline.ZMin);
            r.ZMax = std::max(zb + rb, outline.ZMax);
            break;
        }
        case 3: {
            const long double yd = params[0], rd = params[1], h = params[2];
            r.YZMin = std::min(yd - rd, outline.YMin);
            r.YZMax = std::max(yd + rd, outline.YMax);
            // For kind 3 the Z maximum is set from the last node plus h, replacing the outline's
            // maximum.
            r.ZMax = lastNodeZ + h;
            break;
        }
        default:
            break;
    }
    return r;
}

std::array<std::string, 2> TargetingTitle(const std::string& datasetName, int kind,
                                          const std::array<double, 4>& params) {
    const size_t k = size_t(kind);
    std::string line;
    for (size_t p = 0; p < ViewParamCounts.at(k); ++p)
        line += std::string(ViewParamNames[k][p]) + " = " + FormatFloat("###0.0######", params[p]) +
                "; ";
    if (kind != 4) {
        // Drops the "; " after the last parameter.
        line.resize(line.size() - 2);
    } else {
        // For kind 4, Y is taken from params[2], Z from params[1] and the surface from params[3]
        // rounded to the nearest whole number, while X is always 0.
        line += " X = " + FormatFloat("###0.0###", 0) +
                "; Y = " + FormatFloat("###0.0###", params[2]) +
                "; Z = " + FormatFloat("###0.0###", params[1]) + "; Surface # " +
                std::to_string(long(std::nearbyint(params[3])));
    }
    return {datasetName + ": " + ViewKindNames[k], line};
}

void ClipRayEnd(double h0, double v0, double& h1, double& v1, double hMin, double hMax, double vMin,
                double vMax) {
    const double hPad = hMax - hMin, vPad = vMax - vMin;
    // The view is widened by one full width and height on each side.
    const double lo[2] = {hMin - hPad, vMin - vPad}, hi[2] = {hMax + hPad, vMax + vPad};
    const double start[2] = {h0, v0};
    const double d[2] = {h1 - h0, v1 - v0};
    // The share of the ray up to where it leaves the widened view (1: its end is inside).
    double share = 1;
    for (int k = 0; k < 2; ++k) {
        const double end = start[k] + share * d[k];
        // For example, a ray from h 0 to h 10 with a widened edge at 6 gives a share of 0.6. The
        // second axis starts from the already shortened end, so the smaller share wins.
        if (end > hi[k] && d[k] > 0) share = (hi[k] - start[k]) / d[k];
        if (end < lo[k] && d[k] < 0) share = (lo[k] - start[k]) / d[k];
    }
    // An end inside the box, or a share of 0 or less, leaves the ray unchanged.
    if (share >= 1 || !(share > 0)) return;
    h1 = h0 + share * d[0];
    v1 = v0 + share * d[1];
}
