#pragma once
// One ray from its launch through its bounces: what it picks up from every wall it hits, for the
// isothermal and the non-isothermal cavity at every wavelength, plus the background when it
// leaves through the aperture.
#include <string>

#include "engine/Global.h"

inline constexpr const char* SOutOfAperture = "OUT OF APERTURE";
inline constexpr const char* SNoFirstBounce = "NO FIRST BOUNCE FOUND";
// A viewing condition whose rays were traced but whose weights sum to 0, or to no number.
inline constexpr const char* SWeightsVanished = "THE RAYS' WEIGHTS SUM TO NOTHING";

// Launches a ray of the run's kind of viewing condition and traces it until its weight relative
// to its start weight falls to CurThreshold or it escapes; the sums are left in RaySums (with
// their scales in RaySumLogScale) and the ray's last state in Ray. The geometry is the run's,
// converted by PrepareRun; the ray is traced in double, or in extended precision under
// RunOptions.Extended. False, with "OUT OF APERTURE", when a ray launched from outside misses the
// aperture.
bool TraceRay(std::string& message);

// Whether TraceRay traces the run's rays in double: not under RunOptions.Extended, nor for a
// cavity double cannot hold. Valid after LoadRunGeometry.
bool RunTracedInDouble();

// For the targeting view: a launched ray's start point and first hit. False with the text to show
// when the ray misses the aperture, finds no wall, or its launcher gives up the condition.
bool TraceFirstBounce(Real& x0, Real& y0, Real& z0, Real& x1, Real& y1, Real& z1,
                      std::string& message);
