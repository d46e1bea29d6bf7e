// The solids of the surface: boxes, cones, cylinders, pyramids, pie slices and arrows. Each
// projects its corners and paints only the faces turned to the viewer, in a fixed order; shaded
// faces darken the colour the brush had on entry, never a colour already darkened.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>

#include "chart/foundation/ArrowOutline.h"
#include "chart/foundation/ColorRoutines.h"
#include "chart/foundation/ConeRims.h"
#include "chart/foundation/PieSliceShape.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/ShownCone.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeGradient.h"
#include "platform/rtl/RtlMath.h"

namespace {

// (Q3 - Q0) x (Q1 - Q0) of a projected quad: negative when its corners run clockwise on screen.
long long QuadTurn(const std::array<TPoint, 4>& q) {
    return static_cast<long long>(q[3].X - q[0].X) * (q[1].Y - q[0].Y) -
           static_cast<long long>(q[1].X - q[0].X) * (q[3].Y - q[0].Y);
}

}  // namespace

void TTeeCanvas3D::DrawQuadBuffer() { DrawPolygon(QuadPoints, 3); }

namespace {

// The colour shaded faces start from: the solid brush's colour, else the hatch background.
TColor EntryColour(TTeeCanvas3D& s) {
    return s.Brush()->Style() == bsSolid ? s.Brush()->Color() : s.GetBackgroundColor();
}

}  // namespace

void TTeeCanvas3D::DrawCuboid(int Left, int Right, int Top, int Bottom, int Z0, int Z1,
                              bool DarkSides) {
    DrawBox(Left, Right, Top, Bottom, Z0, Z1, DarkSides, nullptr);
}

void TTeeCanvas3D::DrawCuboidWithGradientFace(const TRect& R, int Z0, int Z1, bool DarkSides,
                                              const TCustomTeeGradient& Gradient) {
    DrawBox(R.Left, R.Right, R.Top, R.Bottom, Z0, Z1, DarkSides, &Gradient);
}

void TTeeCanvas3D::DrawBox(int Left, int Right, int Top, int Bottom, int Z0, int Z1, bool DarkSides,
                           const TCustomTeeGradient* FaceGradient) {
    // A box given from its right, its bottom or its back is the same box: the face tests below
    // read its corners in the usual order.
    if (Left > Right) std::swap(Left, Right);
    if (Top > Bottom) std::swap(Top, Bottom);
    if (Z0 > Z1) std::swap(Z0, Z1);
    const TColor entry = EntryColour(*this);
    const bool clear = Brush()->Style() == bsClear;
    auto face = [&](int x0, int y0, int z0, int x1, int y1, int z1, int x2, int y2, int z2, int x3,
                    int y3, int z3) {
        QuadPoints = {ProjectPoint(x0, y0, z0), ProjectPoint(x1, y1, z1), ProjectPoint(x2, y2, z2),
                      ProjectPoint(x3, y3, z3)};
        return QuadTurn(QuadPoints);
    };
    auto shade = [&](int amount) {
        if (DarkSides) DarkenBrushColor(entry, amount);
    };
    // Each test projects the face first: a clear brush draws it whatever way it turns.
    // Front or, when it is turned away, back. Both are listed in the same order, so the front
    // faces the viewer when its corners run clockwise on screen.
    if (face(Left, Top, Z0, Right, Top, Z0, Right, Bottom, Z0, Left, Bottom, Z0) >= 0 && !clear)
        face(Left, Top, Z1, Right, Top, Z1, Right, Bottom, Z1, Left, Bottom, Z1);
    // The gradient fills the face's own pixels (the region of the same polygon), before the
    // faces that share its edges are drawn over it.
    if (FaceGradient)
        FillPolygonGradient(QuadPoints, 3, *FaceGradient);
    else
        DrawQuadBuffer();
    // The two sides are listed in the same order but face opposite ways.
    if (face(Right, Top, Z0, Right, Top, Z1, Right, Bottom, Z1, Right, Bottom, Z0) < 0 || clear) {
        shade(128);
        DrawQuadBuffer();
    }
    if (face(Left, Top, Z0, Left, Top, Z1, Left, Bottom, Z1, Left, Bottom, Z0) > 0 || clear) {
        shade(128);
        DrawQuadBuffer();
    }
    // Top and bottom are listed in opposite orders and face opposite ways: one sign serves both.
    if (face(Left, Top, Z0, Right, Top, Z0, Right, Top, Z1, Left, Top, Z1) > 0 || clear) {
        shade(64);
        DrawQuadBuffer();
    }
    if (face(Left, Bottom, Z0, Left, Bottom, Z1, Right, Bottom, Z1, Right, Bottom, Z0) > 0 ||
        clear) {
        shade(64);
        DrawQuadBuffer();
    }
}

void TTeeCanvas3D::DrawCylinder(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0,
                                int Z1, bool DarkCover) {
    DrawCone(Vertical, Left, Top, Right, Bottom, Z0, Z1, DarkCover, 100);
}

void TTeeCanvas3D::DrawCone(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
                            bool DarkCover, int ConePercent) {
    const TColor entry = EntryColour(*this);
    const TShownCone cone(
        *this, TConeRims(Vertical, Left, Top, Right, Bottom, Z0, Z1, ConePercent, CylinderSides()));
    const int N = cone.Sides();
    for (int k = 0; k < N; ++k) {
        // The closing facet keeps the colour the brush received last.
        if (DarkCover && k < N - 1) DarkenBrushColor(entry, 8 * k);
        if (!cone.FacetShows(k)) continue;
        QuadPoints = cone.Facet(k);
        DrawQuadBuffer();
    }
    if (DarkCover) DarkenBrushColor(entry, 64);
    const std::span<const TPoint> cap = cone.Cap();
    if (!cap.empty()) DrawPolygon(cap, int(cap.size()) - 1);
}

void TTeeCanvas3D::DrawPyramid(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0,
                               int Z1, bool DarkSides) {
    const TColor entry = EntryColour(*this);
    // A pyramid is the same across and in depth whichever way its box is given: only the order
    // of its apex and base along it changes the tests below.
    if (Vertical && Left > Right) std::swap(Left, Right);
    if (!Vertical && Top > Bottom) std::swap(Top, Bottom);
    if (Z0 > Z1) std::swap(Z0, Z1);
    const int cz = (Z0 + Z1) / 2;
    auto triangle = [&](TPoint a, TPoint b, TPoint c) {
        const std::array<TPoint, 3> t = {a, b, c};
        DrawPolygon(t, 2);
    };
    auto shade = [&](int amount) {
        if (DarkSides) DarkenBrushColor(entry, amount);
    };
    if (Vertical) {
        const bool up = Top < Bottom;
        const TPoint apex = ProjectPoint((Left + Right) / 2, Top, cz);
        const TPoint lb0 = ProjectPoint(Left, Bottom, Z0), rb0 = ProjectPoint(Right, Bottom, Z0);
        const TPoint lb1 = ProjectPoint(Left, Bottom, Z1), rb1 = ProjectPoint(Right, Bottom, Z1);
        if (Top != Bottom) {
            triangle(lb0, rb0, apex);
            if (IsCulledFace(lb0, apex, lb1) != up) triangle(lb0, apex, lb1);
            shade(128);
            if (IsCulledFace(rb0, apex, rb1) == up) triangle(rb0, apex, rb1);
            // The back shows from behind, whichever way the pyramid points.
            if (IsCulledFace(apex, lb1, rb1) == up) triangle(apex, lb1, rb1);
        }
        if (IsCulledFace(lb0, rb0, lb1) == up) {
            shade(64);
            FillPlaneAtY(Left, Bottom, Right, Z0, Z1);
        }
        return;
    }
    const bool out = Left < Right;
    const TPoint apex = ProjectPoint(Right, (Top + Bottom) / 2, cz);
    const TPoint lt0 = ProjectPoint(Left, Top, Z0), lb0 = ProjectPoint(Left, Bottom, Z0);
    const TPoint lt1 = ProjectPoint(Left, Top, Z1), lb1 = ProjectPoint(Left, Bottom, Z1);
    if (Left != Right) {
        triangle(lt0, lb0, apex);
        if (IsCulledFace(lt1, apex, lb1) != out) triangle(lt1, apex, lb1);
        shade(64);
        if (IsCulledFace(lt0, apex, lt1) != out) triangle(lt0, apex, lt1);
        if (IsCulledFace(lb1, apex, lb0) != out) triangle(lb1, apex, lb0);
    }
    if (IsCulledFace(lt0, lb0, lt1) == out) {
        shade(128);
        FillPlaneAtX(Left, Top, Bottom, Z0, Z1);
    }
}

void TTeeCanvas3D::DrawTruncatedPyramid(const TRect& Rect, int FrontDepth, int BackDepth,
                                        int TruncX, int TruncZ) {
    // Depths given back first are the same solid: the sides below join the front of the top to
    // the front of the base, and would cross over each other.
    if (FrontDepth > BackDepth) std::swap(FrontDepth, BackDepth);
    const int top = Rect.Top, bottom = Rect.Bottom, left = Rect.Left, right = Rect.Right;
    const int cx = (left + right) / 2;
    const int cz = (FrontDepth + BackDepth) / 2;
    const bool upright = top < bottom;
    auto base = [&] { FillPlaneAtY(left, bottom, right, FrontDepth, BackDepth); };
    auto cap = [&] {
        if (TruncX != 0) FillPlaneAtY(cx - TruncX, top, cx + TruncX, cz - TruncZ, cz + TruncZ);
    };
    // A side between the top edge at depth d1 and the base edge at depth d2.
    auto depthSide = [&](int d1, int d2) {
        const std::array<TPoint, 4> q = {TPoint{cx - TruncX, top}, TPoint{cx + TruncX, top},
                                         TPoint{right, bottom}, TPoint{left, bottom}};
        bool culled =
            IsCulledFace(ProjectPoint(q[1].X, q[1].Y, d1), ProjectPoint(q[2].X, q[2].Y, d2),
                         ProjectPoint(q[3].X, q[3].Y, d2));
        if (!((d1 < d2 && d1 >= 1 && upright) || (d2 < d1 && bottom < top))) culled = !culled;
        if (!culled) FillQuadBetweenDepths(q, d1, d2);
    };
    // A side between the top edge at x1 and the base edge at x2.
    auto lateralSide = [&](int x1, int x2) {
        QuadPoints = {ProjectPoint(x1, top, cz - TruncZ), ProjectPoint(x1, top, cz + TruncZ),
                      ProjectPoint(x2, bottom, BackDepth), ProjectPoint(x2, bottom, FrontDepth)};
        bool culled = IsCulledFace(QuadPoints[3], QuadPoints[2], QuadPoints[1]);
        if (!((x1 < x2 && upright) || (x2 < x1 && bottom < top))) culled = !culled;
        if (!culled) DrawQuadBuffer();
    };
    if (upright)
        base();
    else
        cap();
    depthSide(cz + TruncZ, BackDepth);
    if (TruncX != 0 || FrontDepth != BackDepth) {
        lateralSide(cx - TruncX, left);
        depthSide(cz - TruncZ, FrontDepth);
        lateralSide(cx + TruncX, right);
    }
    if (upright)
        cap();
    else
        base();
}

void TTeeCanvas3D::DrawPieSlice3D(int XCenter, int YCenter, int XRadius, int YRadius, int Z0,
                                  int Z1, double StartAngle, double EndAngle, bool DarkSides,
                                  bool WithSides, int DonutPercent,
                                  const TCustomTeeGradient* Gradient) {
    const TColor entry = EntryColour(*this);
    const TPieSliceShape shape(*this, XCenter, YCenter, XRadius, YRadius, Z0, Z1, StartAngle,
                               EndAngle, DonutPercent);
    const int n = shape.Points();
    const auto &out1 = shape.Out1(), &out0 = shape.Out0(), &in1 = shape.In1(), &in0 = shape.In0();
    std::array<TPoint, 2 * TPieSliceShape::MaxArcPoints> poly;
    auto shade = [&] {
        if (DarkSides) DarkenBrushColor(entry, 32);
    };
    auto fill = [&](int count) {
        const std::span<const TPoint> pts(poly.data(), count);
        if (Gradient) {
            FillPolygonGradient(pts, count - 1, *Gradient);
        } else {
            DrawPolygon(pts, count - 1);
        }
    };
    if (shape.Donut()) {
        int m = 0;
        for (int j = 0; j < n; ++j) poly[m++] = in1[j];
        for (int j = n - 1; j >= 0; --j) poly[m++] = in0[j];
        shade();
        DrawPolygon(std::span<const TPoint>(poly.data(), m), m - 1);
    }
    if (WithSides)
        for (int j : {n - 1, 0})
            if (shape.SideShows(j)) {
                QuadPoints = {in1[j], out1[j], out0[j], in0[j]};
                shade();
                DrawQuadBuffer();
            }
    if (Brush()->Style() == bsSolid) {
        Brush()->SetColor(entry);
    } else {
        SetBackgroundColor(entry);
    }
    int m = 0;
    if (shape.Donut()) {
        for (int j = 0; j < n; ++j) poly[m++] = out1[j];
        for (int j = n - 1; j >= 0; --j) poly[m++] = in1[j];
    } else {
        poly[m++] = in1[0];
        for (int j = 0; j < n; ++j) poly[m++] = out1[j];
    }
    fill(m);
    for (int run = 0; run < shape.WallRuns(); ++run) {
        int k = 0;
        for (int j = shape.WallFrom(run); j <= shape.WallTo(run); ++j) poly[k++] = out1[j];
        for (int j = shape.WallTo(run); j >= shape.WallFrom(run); --j) poly[k++] = out0[j];
        shade();
        fill(k);
    }
}

bool TTeeCanvas3D::PieSlice3DContains(TPoint P, int XCenter, int YCenter, int XRadius, int YRadius,
                                      int Z0, int Z1, double StartAngle, double EndAngle,
                                      bool WithSides, int DonutPercent) {
    return TPieSliceShape(*this, XCenter, YCenter, XRadius, YRadius, Z0, Z1, StartAngle, EndAngle,
                          DonutPercent)
        .Contains(P, WithSides);
}

void TTeeCanvas3D::DrawArrow(bool Filled, TPoint FromPoint, TPoint ToPoint, int HeadWidth,
                             int HeadHeight, int Z, int ShaftPercent) {
    TArrowOutline outline;
    if (!ComputeArrowOutline(FromPoint, ToPoint, HeadWidth, HeadHeight, ShaftPercent, outline))
        return;
    if (Filled) {
        std::array<TPoint, 7> p;
        std::ranges::transform(outline.Corners, p.begin(),
                               [&](const TPoint& c) { return ProjectPointAtZ(c, Z); });
        DrawPolygon(p, 6);
        return;
    }
    const TPoint tail = ProjectPointAtZ(FromPoint, Z), tip = ProjectPointAtZ(outline.Tip(), Z);
    const TPoint h1 = ProjectPointAtZ(outline.HeadSide1(), Z),
                 h2 = ProjectPointAtZ(outline.HeadSide2(), Z);
    MovePenTo(tail.X, tail.Y);
    DrawLineTo(tip.X, tip.Y);
    MovePenTo(tip.X, tip.Y);
    DrawLineTo(h2.X, h2.Y);
    MovePenTo(tip.X, tip.Y);
    DrawLineTo(h1.X, h1.Y);
}

// Surface series draw cell by cell on this surface.
void TTeeCanvas3D::DrawSurfaceGrid(int, bool, int, int, TObject*,
                                   const std::function<void(int, int)>&) {}
