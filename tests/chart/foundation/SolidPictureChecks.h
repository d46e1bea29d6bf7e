#pragma once
// What the picture of a convex solid (a cone or cylinder, a pyramid, a box) must show in any
// view, read from its pixels: no background inside it, the end turned to the viewer capped in the
// cap's shade, an end turned away not painted over the side. Which end the viewer sees is worked
// out from the projection alone (which way a small square in the end's plane turns), not from
// the solid's drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/TeeCanvas3D.h"

namespace solid_checks {

struct TXYZ {
    double X, Y, Z;
};

// The solid's box: along runs from the first end to the second (the Top and Bottom of an
// upright solid, the Left and Right of a lying one), across and depth as given.
struct TBox {
    bool Vertical;
    int Along0, Along1, Across0, Across1, Z0, Z1;
    int Left() const { return Vertical ? Across0 : Along0; }
    int Right() const { return Vertical ? Across1 : Along1; }
    int Top() const { return Vertical ? Along0 : Across0; }
    int Bottom() const { return Vertical ? Along1 : Across1; }
    // A point at a place along (0 at the first end, 1 at the second), across and in depth
    // (-1 .. 1 from the middle).
    TXYZ At(double along, double across, double depth) const {
        const double a = Along0 + along * (Along1 - Along0);
        const double c = (Across0 + Across1) / 2.0 + across * (Across1 - Across0) / 2.0;
        const double z = (Z0 + Z1) / 2.0 + depth * (Z1 - Z0) / 2.0;
        return Vertical ? TXYZ{c, a, z} : TXYZ{a, c, z};
    }
    std::string Describe() const {
        return std::string(Vertical ? "upright" : "lying") + " ends " + std::to_string(Along0) +
               ".." + std::to_string(Along1) + " across " + std::to_string(Across0) + ".." +
               std::to_string(Across1) + " depth " + std::to_string(Z0) + ".." + std::to_string(Z1);
    }
};

// A drawn picture: the surface that projected it and its pixels.
class TSolidPicture {
public:
    TSolidPicture(TTeeCanvas3D& surface, int width, int height,
                  std::function<TColor(int, int)> pixel, std::string where)
        : FSurface(surface),
          FWidth(width),
          FHeight(height),
          FPixel(std::move(pixel)),
          FWhere(std::move(where)) {}

    int Faults() const { return FFaults; }

    TPoint Project(const TXYZ& p) {
        return FSurface.ProjectRealPoint(p.X, p.Y, int(std::lround(p.Z)));
    }
    TColor Colour(const TXYZ& p) {
        const TPoint s = Project(p);
        if (s.X < 0 || s.Y < 0 || s.X >= FWidth || s.Y >= FHeight) {
            Expect(false, "a point of the solid lies off the picture");
            return clNone;
        }
        return FPixel(s.X, s.Y);
    }
    // Whether the viewer sees the plane through p across the axis (0 x, 1 y, 2 z) from the side
    // of higher coordinates: a small square in it turns the way a face turned to the viewer does.
    bool SeesFromHigherSide(int axis, const TXYZ& p) {
        auto moved = [&](int k) {
            TXYZ q = p;
            (k == 0 ? q.X : k == 1 ? q.Y : q.Z) += 10;
            return q;
        };
        return !IsCulledFace(Project(p), Project(moved((axis + 1) % 3)),
                             Project(moved((axis + 2) % 3)));
    }
    void Expect(bool ok, const std::string& what) {
        if (ok) return;
        if (++FFaults <= 3) ADD_FAILURE() << FWhere << ": " << what;
    }

    // Inside the solid, wherever the viewer looks through it, the picture shows the solid:
    // inside(t, x, z) is the point a part t along, x across and z in depth (each -1 .. 1 of the
    // section there).
    void ExpectClosed(const std::function<TXYZ(double, double, double)>& inside,
                      const std::function<bool(TColor)>& ofSolid) {
        // Not too near a point or an edge, where a pixel's rounding decides.
        for (double t : {0.3, 0.5, 0.7, 0.9})
            for (double r : {0.0, 0.4, 0.7})
                for (int k = 0; k < 12; ++k) {
                    const double a = k * std::numbers::pi / 6;
                    Expect(ofSolid(Colour(inside(t, r * std::cos(a), r * std::sin(a)))),
                           "the background shows inside the solid");
                }
    }

    // How many of the points within an end (end(x, z) for x, z in -1 .. 1, a disc when round,
    // else a square) show the colour. Points nearer than a few pixels to the end's outline, where
    // the rounding of the drawn corners decides, and those skip() leaves out are not counted in
    // samples.
    int CountInEnd(const std::function<TXYZ(double, double)>& end, bool round, TColor colour,
                   int& samples, const std::function<bool(TPoint)>& skip = nullptr) {
        std::vector<TPoint> outline;
        if (round) {
            for (int k = 0; k < 32; ++k) {
                const double a = k * std::numbers::pi / 16;
                outline.push_back(Project(end(std::cos(a), std::sin(a))));
            }
        } else {
            for (auto [x, z] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
                outline.push_back(Project(end(x, z)));
        }
        auto nearOutline = [&](TPoint p) {
            for (size_t i = 0; i < outline.size(); ++i) {
                const TPoint a = outline[i], b = outline[(i + 1) % outline.size()];
                const double dx = b.X - a.X, dy = b.Y - a.Y, len2 = dx * dx + dy * dy;
                double t = len2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / len2 : 0;
                t = std::clamp(t, 0.0, 1.0);
                if (std::hypot(a.X + t * dx - p.X, a.Y + t * dy - p.Y) < 3) return true;
            }
            return false;
        };
        int count = 0;
        samples = 0;
        for (double r : {0.0, 0.3, 0.6})
            for (int k = 0; k < 12; ++k) {
                const double a = k * std::numbers::pi / 6;
                const TXYZ p = end(r * std::cos(a), r * std::sin(a));
                const TPoint s = Project(p);
                if (nearOutline(s) || (skip && skip(s))) continue;
                ++samples;
                count += Colour(p) == colour;
            }
        return count;
    }

    // A cone (a cylinder at 100 percent) in the box, its narrow end the first: closed, the end
    // turned to the viewer in the cap's shade, an end turned away showing the side's facets
    // where the other end does not cover it.
    void ExpectCone(const TBox& cone, int percent, TColor cap,
                    const std::function<bool(TColor)>& ofSolid) {
        const double narrow = percent / 100.0;
        auto radius = [&](double t) { return narrow + (1 - narrow) * t; };
        ExpectClosed(
            [&](double t, double x, double z) { return cone.At(t, x * radius(t), z * radius(t)); },
            ofSolid);
        const int axis = cone.Vertical ? 1 : 0;
        struct TEnd {
            double Along, Radius;
            bool Faces;
        };
        TEnd ends[2];
        for (int e = 0; e < 2; ++e) {
            // An end faces outward toward higher coordinates when it lies beyond the other.
            const bool outwardHigher = (e == 0) == (cone.Along0 > cone.Along1);
            ends[e] = {double(e), e == 0 ? narrow : 1.0,
                       SeesFromHigherSide(axis, cone.At(e, 0, 0)) == outwardHigher};
        }
        for (int e = 0; e < 2; ++e) {
            const TEnd& end = ends[e];
            if (end.Radius < 0.3) continue;  // a point or nearly
            auto at = [&](double x, double z) {
                return cone.At(end.Along, x * end.Radius, z * end.Radius);
            };
            int samples = 0;
            if (end.Faces) {
                const int shaded = CountInEnd(at, true, cap, samples);
                Expect(shaded == samples, "the end turned to the viewer is not capped");
                continue;
            }
            const TEnd& near = ends[1 - e];
            std::vector<TPoint> rim;
            if (near.Faces)
                for (int k = 0; k < 32; ++k) {
                    const double a = k * std::numbers::pi / 16;
                    rim.push_back(Project(cone.At(near.Along, 1.2 * near.Radius * std::cos(a),
                                                  1.2 * near.Radius * std::sin(a))));
                }
            const int shaded = CountInEnd(at, true, cap, samples, [&](TPoint p) {
                return !rim.empty() && PointInPolygon(p, rim);
            });
            if (samples >= 6)
                Expect(shaded < samples, "the end turned away is capped over the side");
        }
    }

    // A pyramid in the box, its apex at the first end: closed, its base in the base's shade when
    // turned to the viewer and hidden by the sides when turned away.
    void ExpectPyramid(const TBox& pyramid, TColor base,
                       const std::function<bool(TColor)>& ofSolid) {
        ExpectClosed([&](double t, double x, double z) { return pyramid.At(t, x * t, z * t); },
                     ofSolid);
        const int axis = pyramid.Vertical ? 1 : 0;
        const bool outwardHigher = pyramid.Along1 > pyramid.Along0;
        const bool faces = SeesFromHigherSide(axis, pyramid.At(1, 0, 0)) == outwardHigher;
        int samples = 0;
        const int shaded = CountInEnd([&](double x, double z) { return pyramid.At(1, x, z); },
                                      false, base, samples);
        if (faces)
            Expect(shaded == samples, "the base turned to the viewer is not drawn");
        else
            Expect(shaded == 0, "the base turned away is drawn over the sides");
    }

    // A box (Along the upright one's Top to Bottom): closed, each face turned to the viewer whole
    // in its shade (the front and back, the sides, the top and bottom).
    void ExpectCuboid(const TBox& box, TColor front, TColor sides, TColor ends,
                      const std::function<bool(TColor)>& ofSolid) {
        ExpectClosed([&](double t, double x, double z) { return box.At(t, x, z); }, ofSolid);
        // Coordinates 0 x (across), 1 y (along), 2 z (depth), each -1 .. 1 over the box.
        auto at = [&](double x, double y, double z) { return box.At((y + 1) / 2, x, z); };
        const TColor shades[3] = {sides, ends, front};
        const double low[3] = {double(box.Across0), double(box.Along0), double(box.Z0)};
        const double high[3] = {double(box.Across1), double(box.Along1), double(box.Z1)};
        for (int axis = 0; axis < 3; ++axis)
            for (double side : {-1.0, 1.0}) {
                auto onFace = [&](double u, double v) {
                    double c[3];
                    c[axis] = side;
                    c[(axis + 1) % 3] = u;
                    c[(axis + 2) % 3] = v;
                    return at(c[0], c[1], c[2]);
                };
                const bool higher = (side > 0) == (high[axis] > low[axis]);
                if (SeesFromHigherSide(axis, onFace(0, 0)) != higher) continue;
                int samples = 0;
                const int shaded = CountInEnd(onFace, false, shades[axis], samples);
                Expect(shaded == samples, "a face turned to the viewer is not drawn in its shade");
            }
    }

private:
    TTeeCanvas3D& FSurface;
    int FWidth, FHeight;
    std::function<TColor(int, int)> FPixel;
    std::string FWhere;
    int FFaults = 0;
};

}  // namespace solid_checks
