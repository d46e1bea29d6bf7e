// The projection of chart points (X, Y, depth Z) to screen points, set up once per pass.
#include <algorithm>
#include <cmath>

#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/rtl/RtlMath.h"

namespace {

constexpr double DegToRad = M_PI / 180;

}  // namespace

void TTeeCanvas3D::ComputeRotationTerms() {
    if (FViewOptions)
        SetRotationTerms(-FViewOptions->Elevation(), -FViewOptions->Rotation(),
                         FViewOptions->Tilt());
    else
        SetRotationTerms(0, 0, 0);
}

void TTeeCanvas3D::TurnRotation(double ExtraRotation, double ExtraElevation, int ExtraTilt) {
    if (!FViewOptions) return;
    // The perspective depends on the zoom and the chart's width only, not on the angles.
    const bool usesPerspective = FUsesPerspective;
    const double perspectiveScale = FPerspectiveScale;
    SetRotationTerms(-(FViewOptions->Elevation() + ExtraElevation),
                     -(FViewOptions->Rotation() + ExtraRotation), FViewOptions->Tilt() + ExtraTilt);
    FUsesPerspective = usesPerspective;
    FPerspectiveScale = perspectiveScale;
}

void TTeeCanvas3D::SetRotationTerms(double elevation, double rotation, double tilt) {
    s1 = std::sin(elevation * DegToRad);
    c1 = std::cos(elevation * DegToRad);
    s2 = std::sin(rotation * DegToRad);
    c2 = std::cos(rotation * DegToRad);
    s3 = std::sin(tilt * DegToRad);
    c3 = std::cos(tilt * DegToRad);
    FUsesTilt = tilt != 0;
    FUsesPerspective = false;
    FPerspectiveScale = 0;
}

void TTeeCanvas3D::ComputePerspectiveFactor(const TRect& Rect) {
    FPerspectiveScale =
        FViewOptions->Perspective() * FZoomScale / 150 / std::max(1, Rect.Right - Rect.Left);
}

void TTeeCanvas3D::ProjectAgain(int MaxDepth, const TRect& Rect) {
    FOrthoProjection = false;
    ComputeRotationTerms();
    PrepareProjection(MaxDepth, Rect);
}

void TTeeCanvas3D::PrepareProjection(int MaxDepth, const TRect& Rect) {
    FCenterX = (Rect.Left + Rect.Right) / 2;
    FCenterY = (Rect.Top + Rect.Bottom) / 2;
    FCenterZ = RoundToInt(MaxDepth * 0.5);
    FOriginX = FCenterX;
    FOriginY = FCenterY;
    if (!FViewOptions) return;
    FOriginX += FViewOptions->HorizOffset();
    FOriginY += FViewOptions->VertOffset();
    if (FProjected3D) {
        FZoomScale = FViewOptions->Zoom() * 0.01;
        FScaleText = FViewOptions->ZoomText();
    }
    FUsesPerspective = FViewOptions->Perspective() > 0;
    if (FUsesPerspective) ComputePerspectiveFactor(Rect);
}

TPoint TTeeCanvas3D::ProjectPoint(int X, int Y, int Z) {
    if (FOrthoProjection) {
        return TPoint{RoundToInt(((X - FCenterX) + Z * FOrthoDepthX) * FZoomScale) + FOriginX,
                      RoundToInt(((Y - FCenterY) - Z * FOrthoDepthY) * FZoomScale) + FOriginY};
    }
    if (!FProjected3D) return TPoint{X, Y};
    return ProjectRealPoint(X, Y, Z);
}

TPoint TTeeCanvas3D::ProjectRealPoint(double X, double Y, int Z) {
    if (FOrthoProjection) {
        return TPoint{RoundToInt(((X - FCenterX) + Z * FOrthoDepthX) * FZoomScale) + FOriginX,
                      RoundToInt(((Y - FCenterY) - Z * FOrthoDepthY) * FZoomScale) + FOriginY};
    }
    if (!FProjected3D) return TPoint{RoundToInt(X), RoundToInt(Y)};
    const double x = X - FCenterX;
    const double y = Y - FCenterY;
    const double z = Z - FCenterZ;
    const double t = z * c2 - x * s2;
    const double f =
        FUsesPerspective ? FZoomScale / ((c1 * t + y * s1) * FPerspectiveScale + 1) : FZoomScale;
    const double a = x * c2 + z * s2;
    const double b = y * c1 - s1 * t;
    // Without tilt c3 is 1 and s3 is 0, so this is also the untilted form.
    return TPoint{RoundToInt((c3 * a - s3 * b) * f) + FOriginX,
                  RoundToInt((c3 * b + s3 * a) * f) + FOriginY};
}

void TTeeCanvas3D::UnprojectPoint(int& X, int& Y, int Z) {
    if (FZoomScale == 0) return;
    const double i = 1 / FZoomScale;
    if (FOrthoProjection) {
        X = RoundToInt(i * (X - FOriginX) - Z * FOrthoDepthX) + FCenterX;
        Y = RoundToInt(i * (Y - FOriginY) + Z * FOrthoDepthY) + FCenterY;
        return;
    }
    if (!FProjected3D) return;
    // The projection read backwards on the plane at depth Z. Untilted, the screen offsets are
    // a f and b f, with a and b linear in the point's x and y and the perspective factor
    // f = zoom / D, D linear in x and y as well; so a zoom = A D and b zoom = B D, with A and B
    // the screen offsets turned back by the tilt, are two linear equations in x and y.
    const double P = FUsesPerspective ? FPerspectiveScale : 0;
    const double z = Z - FCenterZ;
    const double u = X - FOriginX, v = Y - FOriginY;
    const double A = c3 * u + s3 * v, B = c3 * v - s3 * u;
    const double q = P * c1 * c2 * z + 1;
    const double m11 = FZoomScale * c2 + A * P * c1 * s2, m12 = -A * P * s1;
    const double m21 = FZoomScale * s1 * s2 + B * P * c1 * s2, m22 = FZoomScale * c1 - B * P * s1;
    const double r1 = A * q - FZoomScale * s2 * z, r2 = B * q + FZoomScale * s1 * c2 * z;
    const double det = m11 * m22 - m12 * m21;
    // A plane seen edge-on has no point under the mouse to give back.
    if (std::fabs(det) < 1e-9 * FZoomScale * FZoomScale) return;
    const double x = (r1 * m22 - m12 * r2) / det, y = (m11 * r2 - r1 * m21) / det;
    if (!(std::fabs(x) < 1e7 && std::fabs(y) < 1e7)) return;
    X = RoundToInt(x) + FCenterX;
    Y = RoundToInt(y) + FCenterY;
}

void TTeeCanvas3D::EnterFlatMode() {
    FSavedProjected3D = FProjected3D;
    FProjected3D = false;
}

void TTeeCanvas3D::LeaveFlatMode() { FProjected3D = FSavedProjected3D; }
