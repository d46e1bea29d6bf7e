/*
 * Checks how the surface maps chart points (x, y, depth) to screen pixels and back. It covers the
 * orthogonal depth shift with its angle, zoom, offset and rounding, the flat pass that leaves
 * points alone, rotation, elevation, tilt and perspective, and UnprojectPoint as the inverse on a
 * plane of known depth. Each case builds a fresh TPass, sets its view options first, then calls
 * Prepare, which runs PrepareDrawing and then PrepareProjection over the whole bitmap.
 * SuspendRotation and ResumeRotation nest, and each suspend here is paired with a resume.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/graphics/Bitmap.h"
#include "tests/chart/foundation/GeometryPrinters.h"

namespace {

// A 400 x 300 pass with the projection centred at (200, 150) and depth centre MaxDepth / 2.
struct TPass {
    TBitmap Target{400, 300};
    TView3DOptions Options;
    TTeeCanvas3D Surface;

    // A maxDepth of 100 puts the depth centre at 50. With is3D false, points are expected to come
    // through unchanged.
    void Prepare(bool is3D, int maxDepth = 0) {
        Surface.PrepareDrawing(Target.Canvas(), &Options, clWhite, is3D, TRect{0, 0, 400, 300});
        Surface.PrepareProjection(maxDepth, TRect{0, 0, 400, 300});
    }
};

struct TOrthoCase {
    int Angle;
    int Zoom;
    int HorizOffset;
    TPointXYZ In;
    TPoint Out;
};

TEST(TeeCanvas3DProjectionTest, OrthogonalShiftsDepthRightAndUp) {
    // Zoom 200 example: (210, 150, 10) is 10 right of the centre and shifted (10, -10) by depth,
    // so its offset (20, -10) doubles to (40, -20) and it lands at (240, 130). Zoom 50 takes (201,
    // 150, 0) to x 200.5, which rounds to even, 200.
    const TOrthoCase cases[] = {
        {45, 100, 0, {200, 150, 10}, {210, 140}},
        {135, 100, 0, {200, 150, 10}, {190, 140}},  // mirrored to the left
        {90, 100, 0, {200, 150, 10}, {210, 140}},   // depth slope 1, not a huge tangent
        {45, 200, 0, {210, 150, 10}, {240, 130}},   // zoom scales about the centre
        {45, 100, 7, {200, 150, 0}, {207, 150}},    // the offset moves the origin only
        {45, 50, 0, {201, 150, 0}, {200, 150}},     // 0.5 rounds to even
    };
    for (const TOrthoCase& c : cases) {
        TPass pass;
        pass.Options.SetOrthoAngle(c.Angle);
        pass.Options.SetZoom(c.Zoom);
        pass.Options.SetHorizOffset(c.HorizOffset);
        pass.Prepare(true);
        EXPECT_EQ(pass.Surface.ProjectPoint(c.In.X, c.In.Y, c.In.Z), c.Out)
            << "angle " << c.Angle << " zoom " << c.Zoom;
    }
    TPass right;
    right.Prepare(true);
    // At the default angle depth moves x one for one, and at angle 90 the y slope is checked to be
    // 1 as well.
    EXPECT_DOUBLE_EQ(right.Surface.OrthoDepthX(), 1);
    TPass upright;
    upright.Options.SetOrthoAngle(90);
    upright.Prepare(true);
    EXPECT_EQ(upright.Surface.OrthoDepthY(), 1);
}

TEST(TeeCanvas3DProjectionTest, FlatPassLeavesPointsAlone) {
    TPass pass;
    pass.Options.SetZoom(250);
    pass.Options.SetHorizOffset(30);
    pass.Prepare(false);
    // Zoom 250, offset 30 and depth 500 are all ignored in a flat pass, both when projecting and
    // when unprojecting.
    EXPECT_EQ(pass.Surface.ProjectPoint(12, 34, 500), (TPoint{12, 34}));
    int x = 12, y = 34;
    pass.Surface.UnprojectPoint(x, y, 500);
    EXPECT_EQ(TPoint(x, y), (TPoint{12, 34}));
}

TEST(TeeCanvas3DProjectionTest, RotationTurnsDepthIntoWidth) {
    TPass pass;
    pass.Options.SetOrthogonal(false);
    pass.Options.SetElevation(0);
    pass.Options.SetRotation(90);
    pass.Options.SetPerspective(0);
    pass.Prepare(true, 100);  // depth centre 50
    // Turned a quarter: 20 behind the depth centre lands 20 left of the origin.
    EXPECT_EQ(pass.Surface.ProjectPoint(250, 150, 70), (TPoint{180, 150}));
    // A point at the depth centre, on the vertical through the origin, is not moved by the turn.
    EXPECT_EQ(pass.Surface.ProjectPoint(200, 120, 50), (TPoint{200, 120}));
}

TEST(TeeCanvas3DProjectionTest, UnprojectGivesBackWhatWasProjected) {
    struct TView {
        bool Orthogonal;
        int Zoom;
    };
    // Without turning or perspective the round trip is exact, even at zoom 200, where one unit
    // spans two pixels.
    for (const TView& view : {TView{true, 100}, TView{true, 200}, TView{false, 100}}) {
        TPass pass;
        pass.Options.SetOrthogonal(view.Orthogonal);
        pass.Options.SetZoom(view.Zoom);
        if (!view.Orthogonal) {
            pass.Options.SetElevation(0);
            pass.Options.SetRotation(0);
            pass.Options.SetPerspective(0);
        }
        pass.Prepare(true, 40);
        for (const TPointXYZ& p : {TPointXYZ{37, 250, 0}, TPointXYZ{300, 10, 25}}) {
            const TPoint screen = pass.Surface.ProjectPoint(p.X, p.Y, p.Z);
            int x = screen.X, y = screen.Y;
            pass.Surface.UnprojectPoint(x, y, p.Z);
            EXPECT_EQ(TPoint(x, y), (TPoint{p.X, p.Y}))
                << "orthogonal " << view.Orthogonal << " zoom " << view.Zoom;
        }
    }
}

// Turned, tilted and with perspective, the point on a plane of known depth under a screen
// point is the one projected there (within the pixel the projection rounds to).
TEST(TeeCanvas3DProjectionTest, UnprojectUndoesTurnTiltAndPerspective) {
    struct TView {
        int Rotation, Elevation, Tilt, Perspective, Zoom;
    };
    const TView views[] = {{345, 345, 0, 0, 100},  {345, 345, 0, 15, 100}, {320, 340, 0, 60, 100},
                           {20, 300, 0, 100, 150}, {345, 345, 10, 40, 80}, {0, 0, 0, 100, 100}};
    for (const TView& view : views) {
        TPass pass;
        pass.Options.SetOrthogonal(false);
        pass.Options.SetRotation(view.Rotation);
        pass.Options.SetElevation(view.Elevation);
        pass.Options.SetTilt(view.Tilt);
        pass.Options.SetPerspective(view.Perspective);
        pass.Options.SetZoom(view.Zoom);
        pass.Prepare(true, 80);
        // The points span depth 0 to the full depth of 80 and lie near the corners of the bitmap.
        for (const TPointXYZ& p : {TPointXYZ{37, 250, 0}, TPointXYZ{300, 10, 25},
                                   TPointXYZ{390, 290, 80}, TPointXYZ{120, 60, 70}}) {
            const TPoint screen = pass.Surface.ProjectPoint(p.X, p.Y, p.Z);
            int x = screen.X, y = screen.Y;
            pass.Surface.UnprojectPoint(x, y, p.Z);
            // Projection rounds to whole pixels, so going back may be off by one unit in each
            // coordinate.
            EXPECT_LE(std::abs(x - p.X), 1)
                << view.Rotation << " " << view.Elevation << " " << view.Tilt << " "
                << view.Perspective << " at " << p.X << "," << p.Y << "," << p.Z;
            EXPECT_LE(std::abs(y - p.Y), 1)
                << view.Rotation << " " << view.Elevation << " " << view.Tilt << " "
                << view.Perspective << " at " << p.X << "," << p.Y << "," << p.Z;
        }
    }
}

TEST(TeeCanvas3DProjectionTest, SuspendedRotationNestsAndKeepsTheOrthogonalMapping) {
    TPass rotated;
    rotated.Options.SetOrthogonal(false);
    rotated.Options.SetElevation(0);
    rotated.Options.SetRotation(90);
    rotated.Options.SetPerspective(0);
    rotated.Prepare(true, 100);
    TTeeCanvas3D& s = rotated.Surface;
    // Suspensions nest, so after two suspends and one resume the surface is still flat.
    s.SuspendRotation();
    s.SuspendRotation();
    s.ResumeRotation();
    // One suspension is still outstanding, and FlatModeDepth is expected to report 1.
    EXPECT_EQ(s.FlatModeDepth(), 1);
    EXPECT_EQ(s.ProjectPoint(250, 150, 70), (TPoint{250, 150}));  // still flat
    s.ResumeRotation();
    EXPECT_TRUE(s.Projected3D());
    // With the last resume the turned mapping returns, and the point lands at (180, 150) as in
    // RotationTurnsDepthIntoWidth.
    EXPECT_EQ(s.ProjectPoint(250, 150, 70), (TPoint{180, 150}));

    TPass ortho;
    ortho.Prepare(true);
    // In the orthogonal view, suspending clears Projected3D, yet the depth shift of (10, -10)
    // still applies to the point.
    ortho.Surface.SuspendRotation();
    EXPECT_FALSE(ortho.Surface.Projected3D());
    EXPECT_EQ(ortho.Surface.ProjectPoint(200, 150, 10), (TPoint{210, 140}));
    ortho.Surface.ResumeRotation();
}

TEST(TeeCanvas3DProjectionTest, PerspectiveShrinksFarPoints) {
    TPass pass;
    pass.Options.SetOrthogonal(false);
    pass.Options.SetElevation(0);
    pass.Options.SetRotation(0);
    pass.Options.SetPerspective(100);
    pass.Prepare(true, 0);
    // Perspective 100 on this 400 x 300 pass is expected to give a scale of exactly 100 / 150 /
    // 400.
    EXPECT_DOUBLE_EQ(pass.Surface.PerspectiveScale(), 100 * 1.0 / 150 / 400);
    // Nearer the viewer than the depth centre: pushed out; farther: pulled in.
    EXPECT_GT(pass.Surface.ProjectPoint(300, 150, -100).X, 300);
    EXPECT_LT(pass.Surface.ProjectPoint(300, 150, 100).X, 300);
}

}  // namespace
