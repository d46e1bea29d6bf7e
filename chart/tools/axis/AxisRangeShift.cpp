#include "chart/tools/axis/AxisRangeShift.h"

#include <cmath>

#include "chart/engine/axes/ChartAxis.h"

void ShiftedAxisLimits(const TChartAxis& axis, double part, double whole, double& low,
                       double& high) {
    low = axis.Minimum();
    high = axis.Maximum();
    if (axis.Logarithmic() && low > 0 && high > 0) {
        // Moved by a difference, the minimum went below zero after a short drag or a click,
        // where the axis shows nothing.
        const double factor = std::pow(high / low, part / whole);
        low *= factor;
        high *= factor;
        return;
    }
    const double offset = (high - low) * part / whole;
    low += offset;
    high += offset;
}
