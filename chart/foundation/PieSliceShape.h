#pragma once
// A pie or donut slice in 3-D as the surface draws it: its arcs projected at the front and back
// depths, the runs of the outer wall that show and which cut sides show. Drawing and clicks
// both go by it, so that a click finds the slice wherever its pixels are.
#include <array>

#include "platform/graphics/Geometry.h"

class TTeeCanvas3D;

class TPieSliceShape {
public:
    // The most points an arc of a slice has (a full turn).
    static constexpr int MaxArcPoints = 96;

    // The slice from StartAngle to EndAngle (radians, counter-clockwise on screen), drawn from
    // depth Z0 to Z1 with its face at Z1; a donut's hole is DonutPercent of the radii.
    TPieSliceShape(TTeeCanvas3D& canvas, int XCenter, int YCenter, int XRadius, int YRadius, int Z0,
                   int Z1, double StartAngle, double EndAngle, int DonutPercent);

    int Points() const { return FN; }
    bool Donut() const { return FDonut; }
    // The arcs: outer and inner (the centre repeated when no hole) at Z1 and at Z0.
    const std::array<TPoint, MaxArcPoints>& Out1() const { return FOut1; }
    const std::array<TPoint, MaxArcPoints>& Out0() const { return FOut0; }
    const std::array<TPoint, MaxArcPoints>& In1() const { return FIn1; }
    const std::array<TPoint, MaxArcPoints>& In0() const { return FIn0; }
    // The runs of outer arc points whose wall shows (0, 1 or 2 of them).
    int WallRuns() const { return FRuns; }
    int WallFrom(int run) const { return FFrom[size_t(run)]; }
    int WallTo(int run) const { return FTo[size_t(run)]; }
    // Whether the cut side at arc point j (the first or the last) shows, when sides are drawn.
    bool SideShows(int j) const;

    // Whether screen point P falls on the slice as drawn (with its cut sides when WithSides).
    bool Contains(TPoint P, bool WithSides) const;

private:
    int FN = 0;
    bool FDonut = false;
    int FOriginX = 0;
    std::array<TPoint, MaxArcPoints> FOut1, FOut0, FIn1, FIn0;
    int FRuns = 0;
    std::array<int, 2> FFrom{}, FTo{};
};
