#pragma once
// A sum of coordinates taken wide and brought back to an int at the end it passes: a place read
// from a file may lie anywhere an int does, and moving or sizing it must not wrap round to the
// other end.
#include <algorithm>
#include <cstdint>
#include <limits>

inline int SaturatedInt(int64_t value) {
    return int(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max()));
}
