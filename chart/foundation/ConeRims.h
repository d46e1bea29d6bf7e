#pragma once
// The rims of a cone (a cylinder when its narrow end is as wide as the other) with a number of
// sides, drawn in a box between two depths: upright from the box's bottom to its top, or lying
// from its left to its right. The surface draws the cone between them and a click is held
// against where they show, so both take the same corners.
#include "chart/foundation/Canvas3D.h"

class TConeRims {
public:
    TConeRims(bool vertical, int left, int top, int right, int bottom, int z0, int z1,
              int conePercent, int sides);

    int Sides() const { return FSides; }
    // Corner k (0 .. Sides() - 1) of the wide end (the bottom of an upright cone, the left of a
    // lying one) and of the narrow end, in flat pixels and depth.
    TPointXYZ Wide(int k) const { return Corner(k, FR, FRZ, FVertical ? FBottom : FLeft); }
    TPointXYZ Narrow(int k) const {
        return Corner(k, FNarrowR, FNarrowRZ, FVertical ? FTop : FRight);
    }
    // The cone is the mirror image of the usual one: its narrow end below the wide one (upright)
    // or left of it (lying), or its box reversed across or in depth, an odd number of times. Its
    // corners then run round the other way on the screen.
    bool Mirrored() const { return FMirrored; }

private:
    TPointXYZ Corner(int k, int r, int rz, int end) const;

    bool FVertical;
    int FLeft, FTop, FRight, FBottom;
    int FSides;
    int FRZ, FCZ, FR, FC, FNarrowR, FNarrowRZ;
    bool FMirrored;
};
