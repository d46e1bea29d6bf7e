#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "chart/foundation/TeeFilterTransforms.h"
#include "chart/foundation/TeeFilters.h"
#include "chart/foundation/TeeGradient.h"
#include "platform/classes/PropAccess.h"
#include "platform/classes/PropInfo.h"
#include "tests/chart/foundation/TeeFilterFixture.h"

namespace {

void ExpectSame(TBitmap& a, TBitmap& b, const char* what) {
    ASSERT_EQ(a.Width(), b.Width()) << what;
    ASSERT_EQ(a.Height(), b.Height()) << what;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            EXPECT_EQ(Px(a, x, y), Px(b, x, y)) << what << " " << x << "," << y;
}

TEST(TeeFilterTransformsTest, RotateByRightAnglesMovesEveryPixel) {
    struct Case {
        double angle;
        int width, height;
        int sx, sy, dx, dy;  // source pixel (sx, sy) lands at (dx, dy)
    } cases[] = {
        {90, 2, 4, 0, 0, 1, 0},  // the top-left goes to the top-right
        {90, 2, 4, 3, 1, 0, 3},  {270, 2, 4, 0, 0, 0, 3},
        {270, 2, 4, 3, 1, 1, 0}, {450, 2, 4, 0, 0, 1, 0},  // reduced by 360
        {90, 1, 3, 2, 0, 0, 2},                            // a one-pixel-high bitmap turns too
    };
    for (const Case& c : cases) {
        TBitmap bitmap;
        const int w = c.height, h = c.width;  // the source is the turned size's transpose
        Fill(bitmap, w, h, Pattern);
        TRotateFilter rotate;
        rotate.SetAngle(c.angle);
        ApplyToBitmap(rotate, bitmap);
        ASSERT_EQ(bitmap.Width(), c.width) << c.angle;
        ASSERT_EQ(bitmap.Height(), c.height) << c.angle;
        EXPECT_EQ(Px(bitmap, c.dx, c.dy), Pattern(c.sx, c.sy)) << c.angle;
    }
}

TEST(TeeFilterTransformsTest, RotateBy540IsFlipAndReverse) {
    TBitmap turned, expected;
    Fill(turned, 5, 3, Pattern);
    Fill(expected, 5, 3, Pattern);
    TRotateFilter rotate;
    rotate.SetAngle(540);
    ApplyToBitmap(rotate, turned);
    TFlipFilter flip;
    TReverseFilter reverse;
    ApplyToBitmap(flip, expected);
    ApplyToBitmap(reverse, expected);
    ExpectSame(turned, expected, "540");
}

// Angles and percentages a file may hold: a huge angle is reduced in one step (1e300 once never
// left the reduction), no angle at all (NaN, an infinity) turns nothing, and a zoom without a
// percentage or beyond 100 % either way neither raises nor asks for gigabytes.
TEST(TeeFilterTransformsTest, ExtremeAnglesAndPercentagesStayWithinReach) {
    const double undefined = std::nan(""), infinity = HUGE_VAL;
    for (double angle : {undefined, infinity, -infinity, 1e300, 1e300 + 1e285}) {
        SCOPED_TRACE(angle);
        TBitmap bitmap, original;
        Fill(bitmap, 5, 3, Pattern);
        Fill(original, 5, 3, Pattern);
        TRotateFilter rotate;
        rotate.SetAngle(angle);
        ApplyToBitmap(rotate, bitmap);
        if (!std::isfinite(angle)) {
            ExpectSame(bitmap, original, "no angle");
            continue;
        }
        // Turned as by the angle's remainder of a turn.
        TBitmap expected;
        Fill(expected, 5, 3, Pattern);
        TRotateFilter same;
        same.SetAngle(std::fmod(angle, 360.0));
        ApplyToBitmap(same, expected);
        ExpectSame(bitmap, expected, "reduced");
    }
    for (double percent : {undefined, infinity, -infinity, -1e7, 1e7}) {
        SCOPED_TRACE(percent);
        TBitmap bitmap;
        Fill(bitmap, 20, 12, [](int, int) { return TPx{40, 80, 160}; });
        TZoomFilter zoom;
        zoom.SetPercent(percent);
        EXPECT_NO_THROW(ApplyToBitmap(zoom, bitmap));
        EXPECT_EQ(bitmap.Width(), 20);
        EXPECT_EQ(bitmap.Height(), 12);
    }
}

// Sizes and corners a file may hold stop at the editor's range: a picture is never made
// larger, and a crop reads no farther off.
TEST(TeeFilterTransformsTest, SizesFromAFileStopAtTheEditorsRange) {
    constexpr int huge = 2'000'000'000;
    TBitmap resized;
    Fill(resized, 5, 3, Pattern);
    TResizeFilter resize;
    SetOrdProp(&resize, "Width", huge);
    SetOrdProp(&resize, "Height", 2);
    ApplyToBitmap(resize, resized);
    EXPECT_EQ(resized.Width(), MaxFilteredSide);
    EXPECT_EQ(resized.Height(), 2);

    struct TCrop {
        int Left, Top, Width, Height;
    };
    for (const TCrop c :
         {TCrop{0, 0, huge, 1}, TCrop{huge, -huge, 2, 2}, TCrop{-huge, 0, 3, huge}}) {
        SCOPED_TRACE(testing::Message()
                     << c.Left << " " << c.Top << " " << c.Width << " " << c.Height);
        TBitmap bitmap;
        Fill(bitmap, 5, 3, Pattern);
        TCropFilter crop;
        SetOrdProp(&crop, "Left", c.Left);
        SetOrdProp(&crop, "Top", c.Top);
        SetOrdProp(&crop, "Width", c.Width);
        SetOrdProp(&crop, "Height", c.Height);
        EXPECT_NO_THROW(ApplyToBitmap(crop, bitmap));
        EXPECT_EQ(bitmap.Width(), 5);
        EXPECT_EQ(bitmap.Height(), 3);
    }
}

// Mirrors listed one after another stop doubling before the picture grows past twice the
// largest side a resize makes.
TEST(TeeFilterTransformsTest, AListOfMirrorsStopsDoubling) {
    TBitmap bitmap;
    Fill(bitmap, 1, 1, Pattern);
    TFilterItems filters(nullptr);
    for (int i = 0; i < 40; ++i)
        static_cast<TMirrorFilter*>(filters.AddFilterOfClass(&TMirrorFilter::StaticClass()))
            ->SetDirection(mdRight);
    filters.ApplyAll(bitmap);
    EXPECT_EQ(bitmap.Width(), 16384);  // the next doubling would pass 20000
    EXPECT_EQ(bitmap.Height(), 1);
}

TEST(TeeFilterTransformsTest, RotateByOtherAnglesGrowsAndFillsTheCorners) {
    TBitmap bitmap;
    Fill(bitmap, 10, 10, [](int, int) { return TPx{0, 0, 0}; });
    TRotateFilter rotate;
    rotate.SetAngle(45);
    rotate.SetBackColor(clRed);
    ApplyToBitmap(rotate, bitmap);
    EXPECT_EQ(bitmap.Width(), 14);  // |round(10 cos 315 - 10 sin 315)|
    EXPECT_EQ(bitmap.Height(), 14);
    EXPECT_EQ(Px(bitmap, 0, 0), (TPx{0, 0, 255}));  // a corner outside the turned square
    EXPECT_EQ(Px(bitmap, 7, 7), (TPx{0, 0, 0}));

    Fill(bitmap, 10, 6, [](int, int) { return TPx{0, 0, 0}; });
    rotate.SetAutoSize(false);
    ApplyToBitmap(rotate, bitmap);
    EXPECT_EQ(bitmap.Width(), 10);
    EXPECT_EQ(bitmap.Height(), 6);
}

TEST(TeeFilterTransformsTest, MirrorDoublesTheBitmapWithItsImage) {
    struct Case {
        TMirrorDirection direction;
        int width, height;
        int x, y, sx, sy;  // the pixel at (x, y) comes from (sx, sy)
    } cases[] = {
        {mdRight, 8, 2, 0, 0, 0, 0}, {mdRight, 8, 2, 4, 1, 3, 1}, {mdRight, 8, 2, 7, 0, 0, 0},
        {mdLeft, 8, 2, 0, 0, 3, 0},  {mdLeft, 8, 2, 4, 1, 0, 1},  {mdDown, 4, 4, 1, 0, 1, 0},
        {mdDown, 4, 4, 1, 2, 1, 1},  {mdDown, 4, 4, 1, 3, 1, 0},  {mdUp, 4, 4, 2, 0, 2, 1},
        {mdUp, 4, 4, 2, 2, 2, 0},
    };
    for (const Case& c : cases) {
        TBitmap bitmap;
        Fill(bitmap, 4, 2, Pattern);
        TMirrorFilter mirror;
        mirror.SetDirection(c.direction);
        mirror.Region()->SetLeft(2);  // ignored: the mirror works on the whole bitmap
        ApplyToBitmap(mirror, bitmap);
        ASSERT_EQ(bitmap.Width(), c.width) << c.direction;
        ASSERT_EQ(bitmap.Height(), c.height) << c.direction;
        EXPECT_EQ(Px(bitmap, c.x, c.y), Pattern(c.sx, c.sy))
            << c.direction << " " << c.x << "," << c.y;
    }
}

TEST(TeeFilterTransformsTest, ResizeTileCropAndZoomKeepAConstantPicture) {
    TBitmap bitmap;
    auto fresh = [&bitmap] { Fill(bitmap, 20, 12, [](int, int) { return TPx{40, 80, 160}; }); };

    fresh();
    TResizeFilter resize;
    ApplyToBitmap(resize, bitmap);  // no size: nothing
    EXPECT_EQ(bitmap.Width(), 20);
    resize.SetWidth(9);
    resize.SetHeight(30);
    ApplyToBitmap(resize, bitmap);
    EXPECT_EQ(bitmap.Width(), 9);
    EXPECT_EQ(bitmap.Height(), 30);

    fresh();
    TTileFilter tile;
    tile.SetNumCols(0);
    ApplyToBitmap(tile, bitmap);
    EXPECT_EQ(tile.NumCols(), 1);
    EXPECT_EQ(bitmap.Width(), 20);

    for (bool smooth : {false, true}) {
        // Smooth stretching uses Lanczos weights that are not normalised: near, not equal.
        const int tolerance = smooth ? 16 : 0;
        fresh();
        TCropFilter crop;
        crop.SetLeft(3);
        crop.SetTop(2);
        crop.SetWidth(6);
        crop.SetHeight(5);
        crop.SetSmooth(smooth);
        ApplyToBitmap(crop, bitmap);
        EXPECT_EQ(bitmap.Width(), 20);
        EXPECT_NEAR(Px(bitmap, 10, 6).R, 160, tolerance) << smooth;

        fresh();
        TZoomFilter zoom;
        zoom.SetSmooth(smooth);
        zoom.Region()->SetLeft(4);  // a part: zoomed in a copy and put back
        ApplyToBitmap(zoom, bitmap);
        EXPECT_EQ(bitmap.Width(), 20);
        EXPECT_NEAR(Px(bitmap, 10, 6).G, 80, tolerance) << smooth;
    }
}

// A crop fills the whole picture with exactly the cropped pixels: the whole picture cropped is
// the same picture, and the left half cropped is red to the last column and row.
TEST(TeeFilterTransformsTest, ACropCoversThePictureWithTheCroppedPixels) {
    const auto pattern = [](int x, int y) { return TPx{x < 5 ? 0 : 200, y * 30, x * 20}; };
    TBitmap bitmap, original;
    Fill(bitmap, 10, 6, pattern);
    Fill(original, 10, 6, pattern);
    TCropFilter crop;
    crop.SetWidth(10);
    crop.SetHeight(6);
    ApplyToBitmap(crop, bitmap);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(Px(bitmap, x, y), Px(original, x, y)) << "whole, " << x << "," << y;
    crop.SetWidth(5);
    crop.SetHeight(3);
    ApplyToBitmap(crop, bitmap);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x) {
            EXPECT_EQ(Px(bitmap, x, y).B, 0) << "left half, " << x << "," << y;
            EXPECT_EQ(Px(bitmap, x, y), Px(original, x / 2, y / 2)) << x << "," << y;
        }
}

TEST(TeeFilterTransformsTest, TileRepeatsTheShrunkPicture) {
    TBitmap bitmap;
    Fill(bitmap, 9, 9, [](int x, int) { return TPx{x < 4 ? 0 : 200, 0, 0}; });
    TTileFilter tile;
    tile.SetNumCols(2);
    tile.SetNumRows(1);
    ApplyToBitmap(tile, bitmap);  // cells of 4 x 8 from the top-left
    EXPECT_LT(Px(bitmap, 0, 3).B, 40);
    EXPECT_GT(Px(bitmap, 3, 3).B, 160);
    EXPECT_LT(Px(bitmap, 4, 3).B, 40);
    EXPECT_GT(Px(bitmap, 7, 3).B, 160);
}

// Every filter on tiny bitmaps, and with a region partly or wholly outside the bitmap: nothing
// may be read or written outside the pixels that are there.
TEST(TeeFilterTransformsTest, EveryFilterCopesWithTinyBitmapsAndStrayRegions) {
    RegisterImageFilters();
    struct Case {
        int width, height, left, top, regionWidth, regionHeight;
    } cases[] = {
        {1, 1, 0, 0, 0, 0},   {2, 1, 0, 0, 0, 0}, {1, 3, 0, 0, 0, 0},  {6, 5, -3, -2, 4, 4},
        {6, 5, 4, 3, 50, 50}, {6, 5, 9, 0, 0, 0}, {6, 5, 0, -9, 3, 3},
    };
    for (TTeeFilterClass cls : FilterClassList())
        for (const Case& c : cases) {
            TBitmap bitmap;
            Fill(bitmap, c.width, c.height, Pattern);
            TFilterItems items;
            TTeeFilter* filter = items.AddFilterOfClass(cls);
            filter->Region()->SetLeft(c.left);
            filter->Region()->SetTop(c.top);
            filter->Region()->SetWidth(c.regionWidth);
            filter->Region()->SetHeight(c.regionHeight);
            EXPECT_NO_THROW(items.ApplyAll(bitmap)) << cls->ClassName() << " " << c.width;
            EXPECT_FALSE(bitmap.Empty()) << cls->ClassName() << " " << c.width;
        }
    TBitmap empty;
    ApplyFilterClass(&TInvertFilter::StaticClass(), empty);
    EXPECT_TRUE(empty.Empty());
    FreeImageFilters();
}

TEST(TeeFilterTransformsTest, StartUpRegistersInTheEditorsOrderAndInstallsTheRotation) {
    FreeImageFilters();
    RegisterImageFilters();
    RegisterImageFilters();  // repeats are skipped
    const char* names[] = {"TInvertFilter",   "TGrayScaleFilter", "TMosaicFilter",
                           "TFlipFilter",     "TReverseFilter",   "TBrightnessFilter",
                           "TContrastFilter", "TColorFilter",     "THueLumSatFilter",
                           "TBlurFilter",     "TSharpenFilter",   "TGammaCorrectionFilter",
                           "TEmbossFilter",   "TSoftenFilter",    "TCropFilter",
                           "TResizeFilter",   "TRotateFilter",    "TMirrorFilter",
                           "TTileFilter",     "TBevelFilter",     "TZoomFilter"};
    const auto& list = FilterClassList();
    ASSERT_EQ(list.size(), std::size(names));
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]->ClassName(), names[i]);
    EXPECT_NE(GradientRotationHook, nullptr);
    FreeImageFilters();
    EXPECT_TRUE(FilterClassList().empty());
    EXPECT_EQ(GradientRotationHook, nullptr);
}

// Every filter with each of its numbers at the ends of its type, as a file may hold them: the
// picture stays a picture of bounded size and no exception escapes.
TEST(TeeFilterTransformsTest, EveryNumberOfEveryFilterAtItsEnds) {
    RegisterImageFilters();
    const int64_t ints[] = {INT_MIN, INT_MIN + 1, -1000, -1, 0, 1, 1000, INT_MAX};
    const long double floats[] = {std::nanl(""), HUGE_VALL, -HUGE_VALL, 1e300L, -1e300L, 0};
    for (TTeeFilterClass cls : FilterClassList())
        for (const TPropInfo* prop : GetPropList(cls)) {
            const bool isInt = prop->Kind == tkInteger;
            const bool isFloat = prop->Kind == tkFloat;
            if (!isInt && !isFloat) continue;
            const int count = isInt ? int(std::size(ints)) : int(std::size(floats));
            for (int i = 0; i < count; ++i)
                for (auto [w, h] : {std::pair{1, 1}, std::pair{37, 23}}) {
                    SCOPED_TRACE(testing::Message() << cls->ClassName() << "." << prop->Name << " #"
                                                    << i << " " << w << "x" << h);
                    TBitmap bitmap;
                    Fill(bitmap, w, h, Pattern);
                    TFilterItems items;
                    TTeeFilter* filter = items.AddFilterOfClass(cls);
                    if (isInt)
                        SetOrdProp(filter, prop->Name, ints[i]);
                    else
                        SetFloatProp(filter, prop->Name, floats[i]);
                    EXPECT_NO_THROW(items.ApplyAll(bitmap));
                    EXPECT_FALSE(bitmap.Empty());
                    EXPECT_LE(bitmap.Width(), 2 * MaxFilteredSide);
                    EXPECT_LE(bitmap.Height(), 2 * MaxFilteredSide);
                }
        }
    FreeImageFilters();
}

// A picture turned by a negative right angle (a file's angle, a gradient turned back) turns as
// by the positive angle that names the same turn: every pixel moved, none lost to the
// background at an edge.
TEST(TeeFilterTransformsTest, RotateByNegativeRightAnglesIsThePositiveTurn) {
    for (const double angle : {-90.0, -180.0, -270.0})
        for (const TSize size : {TSize{4, 2}, TSize{6, 5}}) {
            TBitmap turned, expected;
            Fill(turned, size.cx, size.cy, Pattern);
            Fill(expected, size.cx, size.cy, Pattern);
            TRotateFilter back, forth;
            back.SetAngle(angle);
            forth.SetAngle(angle + 360);
            ApplyToBitmap(back, turned);
            ApplyToBitmap(forth, expected);
            ExpectSame(turned, expected,
                       (std::to_string(angle) + " on " + std::to_string(size.cx) + " x " +
                        std::to_string(size.cy))
                           .c_str());
        }
}
}  // namespace
