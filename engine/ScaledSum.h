#pragma once
// Sums of radiance ratios whose run spans more than the extended range: each is kept as a value
// and the natural logarithm of the factor it stands scaled down by, value e^logScale.
#include <cmath>

#include "engine/Global.h"

// sum e^scale += add e^addScale, kept at the larger of the two scales so that neither term
// overflows; a term too far below the other underflows to nothing, as its share of the true sum
// does. Equal scales (every sum of a run within range is at 0) add plainly, bit for bit as
// unscaled sums would.
inline void AddScaled(Real& sum, Real& scale, Real add, Real addScale) {
    if (addScale == scale) {
        sum += add;
    } else if (add == 0) {
        return;
    } else if (sum == 0) {
        sum = add;
        scale = addScale;
    } else if (addScale > scale) {
        sum = add + sum * std::exp(scale - addScale);
        scale = addScale;
    } else {
        sum += add * std::exp(addScale - scale);
    }
}
