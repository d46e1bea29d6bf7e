#pragma once
// How much of the aperture an Integrated condition's near detector sees. Its launch draws a
// detector point and a cosine-weighted direction until the pair passes through the aperture, so
// a ray takes on average one over the pass chance of tries: a detector that sees too little of
// the aperture would keep a run going for ever, and is refused before the run.
#include <string>

#include "engine/Global.h"

// Below this chance per try a near detector is refused: a ray would take more than a million
// tries on average, a good part of a second each, and the targeting view, which traces its rays
// one by one between the window's events, would hardly answer. (A detector of 1000 times the
// aperture's radius, within two of those radii of it, is still computed.)
inline constexpr Real NearDetectorPassFloor = 1e-6L;

// The chance that one try of the launch passes through an aperture of radius ra, at most, for a
// detector disk of radius rd centred yd off the axis, h above the aperture plane: the smaller of
// what the detector's point nearest the axis sees of the aperture (the view factor of a point
// facing a coaxial disk) and (ra / rd)^2, the aperture's area over the detector's, which the share
// of the whole detector's view that falls on the aperture cannot exceed (by the reciprocity of view
// factors, that share is the aperture's area over the detector's times a share of the aperture's
// view).
Real NearDetectorPassChance(Real yd, Real rd, Real h, Real ra);

// For an Integrated run, every near detector (h / ra <= 2) whose pass chance is below the floor
// is refused: false, with a message that names the condition and its chance. The height and the
// ratio are taken as the launch of the tracer that will run takes them (in double with
// inDouble): a height a hair above two radii rounds to two in double, and that tracer launches
// it as a near detector.
bool CheckNearDetectors(std::string& message, bool inDouble = false);
