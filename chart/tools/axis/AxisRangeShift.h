#pragma once

class TChartAxis;

// The limits an axis shows once its shown range moves by part / whole of itself (positive:
// towards the larger values), as a drag by part of the axis' whole length in pixels or a step of
// part percent. A logarithmic axis shows ratios, so there both ends are multiplied alike by that
// share of the ratio shown: the range moves as drawn and stays above zero.
void ShiftedAxisLimits(const TChartAxis& axis, double part, double whole, double& low,
                       double& high);
