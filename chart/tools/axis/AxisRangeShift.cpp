#include "chart/tools/axis/AxisRangeShift.h"

#include <cmath>

#include "chart/engine/axes/ChartAxis.h"

void ShiftedAxisLimits(const TChartAxis& axis, double part, double whole, double& low,
                       double& high) {
    low = axis.Minimum();
    high = axis.Maximum();
    if (axis.Logarithmic() && low > 0 && high > 0) {
        // Moved by a difference, the minimum went below zero after a short drag or a click,
        // where the axis shows nothing. The share of decades is taken from the logarithms: the
        // ratio high / low of a range read from a file can be past the largest double.
        const double factor = std::exp((std::log(high) - std::log(low)) * part / whole);
        const double movedLow = low * factor;
        const double movedHigh = high * factor;
        // At the ends of what a double holds the range stays where it is rather than become
        // infinite or zero, which no logarithmic axis can show.
        if (std::isfinite(movedHigh) && movedLow > 0) {
            low = movedLow;
            high = movedHigh;
        }
        return;
    }
    const double offset = (high - low) * part / whole;
    low += offset;
    high += offset;
}
