// Each solid of the surface drawn on a bitmap in the views a chart can take, with its ends in
// either order and its box reversed across and in depth: what the viewer sees of it is closed,
// the faces turned to the viewer show in their shades and the end turned to the viewer is capped.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chart/foundation/ColorRoutines.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/View3DOptions.h"
#include "tests/chart/foundation/SolidPictureChecks.h"
#include "tests/chart/foundation/SurfaceFixture.h"

namespace {

using solid_checks::TBox;

struct TSolidView {
    const char* Name;
    bool Orthogonal;
    int Rotation, Elevation, Perspective;
};

const TSolidView SolidViews[] = {
    {"default", true, 345, 345, 0},
    {"free", false, 345, 345, 0},
    {"from the left", false, 20, 340, 0},
    {"from the back", false, 165, 345, 0},
    {"from below", false, 345, 20, 0},
    {"back, from below", false, 200, 30, 0},
    {"steep", false, 300, 290, 0},
    {"perspective", false, 340, 340, 40},
    {"back in perspective", false, 160, 20, 40},
};

const TColor SolidEntry = RGB(40, 160, 220);
constexpr int SolidPictureWidth = 260, SolidPictureHeight = 220, SolidPictureDepth = 60;

// A white bitmap drawn through the surface in one view, the pen cleared so that each face shows
// in its own shade.
struct TViewOnBitmap : TSurfaceOnBitmap<TTeeCanvas3D> {
    TView3DOptions Options;
    explicit TViewOnBitmap(const TSolidView& v)
        : TSurfaceOnBitmap(SolidPictureWidth, SolidPictureHeight) {
        Options.SetOrthogonal(v.Orthogonal);
        Options.SetRotation(v.Rotation);
        Options.SetElevation(v.Elevation);
        Options.SetPerspective(v.Perspective);
        Surface.PrepareDrawing(Target.Canvas(), &Options, clWhite, true,
                               TRect{0, 0, SolidPictureWidth, SolidPictureHeight});
        Surface.PrepareProjection(SolidPictureDepth,
                                  TRect{0, 0, SolidPictureWidth, SolidPictureHeight});
        Surface.Brush()->SetColor(SolidEntry);
        Surface.Pen()->SetStyle(psClear);
    }
    solid_checks::TSolidPicture Picture(const std::string& where) {
        return solid_checks::TSolidPicture(
            Surface, SolidPictureWidth, SolidPictureHeight,
            [this](int x, int y) { return At(x, y); }, where);
    }
};

bool NotSolidBackground(TColor c) { return c != clWhite; }

// Every box of the walk: upright and lying, the ends in either order, reversed across and in
// depth.
std::vector<TBox> SolidBoxes() {
    std::vector<TBox> boxes;
    for (bool vertical : {true, false})
        for (int mirror = 0; mirror < 8; ++mirror) {
            TBox b = vertical ? TBox{true, 50, 170, 95, 165, 5, 55}
                              : TBox{false, 70, 190, 75, 145, 5, 55};
            if (mirror & 1) std::swap(b.Along0, b.Along1);
            if (mirror & 2) std::swap(b.Across0, b.Across1);
            if (mirror & 4) std::swap(b.Z0, b.Z1);
            boxes.push_back(b);
        }
    return boxes;
}

// From pointed cones to cylinders, and the four-sided one of a slanted cube.
TEST(SolidViewsTest, ConesAndCylindersShowClosedWithTheNearEndCapped) {
    for (const TSolidView& v : SolidViews)
        for (const TBox& b : SolidBoxes())
            for (int percent : {100, 50, 0})
                for (int sides : {16, 4}) {
                    if (sides == 4 && percent != 100) continue;
                    TViewOnBitmap f(v);
                    f.Surface.SetCylinderSides(sides);
                    // The narrow end is Top (upright) or Right (lying): the first end of the box.
                    const bool vertical = b.Vertical;
                    f.Surface.DrawCone(vertical, vertical ? b.Left() : b.Along1, b.Top(),
                                       vertical ? b.Right() : b.Along0, b.Bottom(), b.Z0, b.Z1,
                                       true, percent);
                    auto picture =
                        f.Picture("cone " + std::to_string(percent) + "% " + std::to_string(sides) +
                                  " sides " + b.Describe() + ", " + v.Name);
                    if (sides == 16)
                        picture.ExpectCone(b, percent, DarkenColor(SolidEntry, 64),
                                           NotSolidBackground);
                    else
                        picture.ExpectClosed(
                            [&](double t, double x, double z) { return b.At(t, x / 2, z / 2); },
                            NotSolidBackground);
                }
}

TEST(SolidViewsTest, PyramidsShowClosedWithTheBaseOnlyWhereItFacesTheViewer) {
    for (const TSolidView& v : SolidViews)
        for (const TBox& b : SolidBoxes()) {
            TViewOnBitmap f(v);
            // The apex at Top (upright) or Right (lying): the first end of the box.
            const bool vertical = b.Vertical;
            f.Surface.DrawPyramid(vertical, vertical ? b.Left() : b.Along1, b.Top(),
                                  vertical ? b.Right() : b.Along0, b.Bottom(), b.Z0, b.Z1, true);
            auto picture = f.Picture("pyramid " + b.Describe() + ", " + v.Name);
            picture.ExpectPyramid(b, DarkenColor(SolidEntry, vertical ? 64 : 128),
                                  NotSolidBackground);
        }
}

TEST(SolidViewsTest, BoxesShowEachFaceTurnedToTheViewerInItsShade) {
    for (const TSolidView& v : SolidViews)
        for (const TBox& b : SolidBoxes()) {
            if (!b.Vertical) continue;  // a box has no lying form
            TViewOnBitmap f(v);
            f.Surface.DrawCuboid(b.Across0, b.Across1, b.Along0, b.Along1, b.Z0, b.Z1, true);
            auto picture = f.Picture("box " + b.Describe() + ", " + v.Name);
            picture.ExpectCuboid(b, SolidEntry, DarkenColor(SolidEntry, 128),
                                 DarkenColor(SolidEntry, 64), NotSolidBackground);
        }
}

// How many pixels of two pictures drawn in the same view differ, and how many the first paints.
struct TPictureDifference {
    int Differ = 0, Painted = 0;
};

TPictureDifference CompareViews(TViewOnBitmap& a, TViewOnBitmap& b) {
    TPictureDifference d;
    for (int y = 0; y < SolidPictureHeight; ++y)
        for (int x = 0; x < SolidPictureWidth; ++x) {
            d.Differ += a.At(x, y) != b.At(x, y);
            d.Painted += a.At(x, y) != clWhite;
        }
    return d;
}

// A frustum of a pyramid (a slice of a pyramid series) given with its front and back depths in
// the other order is the same solid: it shows the same picture, not sides twisted across it and
// its base sticking out. A hundredth of it may differ where polygons given the other way round
// are rasterised a pixel apart.
TEST(SolidViewsTest, AFrustumGivenFromItsBackShowsTheSamePicture) {
    for (const TSolidView& v : SolidViews)
        for (bool upright : {true, false}) {
            const TRect box = upright ? TRect{70, 50, 190, 170} : TRect{70, 170, 190, 50};
            TViewOnBitmap inOrder(v), reversed(v);
            inOrder.Surface.DrawTruncatedPyramid(box, 5, 55, 25, 8);
            reversed.Surface.DrawTruncatedPyramid(box, 55, 5, 25, 8);
            const TPictureDifference d = CompareViews(inOrder, reversed);
            EXPECT_LE(d.Differ, d.Painted / 100)
                << (upright ? "upright" : "hanging") << " frustum, " << v.Name;
        }
}

// A pie slice given from its end angle to its start (a pie of a negative angle size) is the same
// slice: its cap, its sides and the wall turned to the viewer show as they do for the angles in
// order.
TEST(SolidViewsTest, APieSliceWithItsAnglesReversedShowsTheSamePicture) {
    for (const TSolidView& v : SolidViews)
        for (int donut : {0, 40}) {
            TViewOnBitmap inOrder(v), reversed(v);
            inOrder.Surface.DrawPieSlice3D(130, 110, 80, 60, 5, 55, 3.3, 5.6, true, true, donut,
                                           nullptr);
            reversed.Surface.DrawPieSlice3D(130, 110, 80, 60, 5, 55, 5.6, 3.3, true, true, donut,
                                            nullptr);
            const TPictureDifference d = CompareViews(inOrder, reversed);
            EXPECT_LE(d.Differ, d.Painted / 100) << "slice, donut " << donut << "%, " << v.Name;
        }
}

}  // namespace
