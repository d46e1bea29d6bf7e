#pragma once
// The first half of every setter: store the value and say whether it changed, so that the setter
// notifies or repaints once, and only on a real change.
#include <cmath>

template <class T>
bool AssignIfChanged(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

// AssignIfChanged of a value that is a number: one that is infinite or undefined (what a damaged
// file or one made elsewhere may hold) leaves the field as it was.
inline bool AssignFiniteIfChanged(double& field, double value) {
    return std::isfinite(value) && AssignIfChanged(field, value);
}
