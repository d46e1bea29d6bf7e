#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chart/foundation/BackImage.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/TeePanel.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/TeeShape.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

namespace {

struct TPixel {
    int x, y;
    TColor colour;
};

// A shape on a panel whose surface draws straight into a white 60 x 50 bitmap.
struct TShapeBench {
    TCustomTeePanel panel{nullptr};
    TTeeCustomShape shape{&panel};
    TBitmap image;
    TShapeBench() {
        image.SetSize(60, 50);
        panel.Canvas3D()->BindCanvas(image.Canvas());
        shape.SetColor(clYellow);
        shape.Shadow()->SetVisible(true);
        shape.Shadow()->SetSmooth(false);
        shape.SetShapeBounds(TRect{10, 10, 50, 30});
    }
    void Expect(const std::vector<TPixel>& pixels) {
        for (const TPixel& p : pixels)
            EXPECT_EQ(image.Canvas()->Pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    }
};

TEST(TeeShape, ShadowFillFrameAndBevelFollowTheSettings) {
    const TColor light = ColorToRGB(clBtnHighlight), dark = ColorToRGB(clBtnShadow);
    struct TCase {
        const char* name;
        bool transparent;
        TBrushStyle brush;
        int angle;
        std::vector<TPixel> pixels;
    };
    const TCase cases[] = {
        {"plain",
         false,
         bsSolid,
         0,
         {{10, 10, light}, {25, 20, clYellow}, {51, 25, clBlack}, {49, 29, dark}}},
        {"transparent",
         true,
         bsSolid,
         0,
         {{10, 10, clWhite}, {25, 20, clWhite}, {51, 25, clWhite}}},
        {"clear brush casts no shadow",
         false,
         bsClear,
         0,
         {{10, 10, light}, {51, 25, clWhite}, {25, 20, clWhite}}},
        // Turned a quarter: the frame is the polygon 20..40 by 0..40, and there is no bevel.
        {"rotated",
         false,
         bsSolid,
         90,
         {{10, 10, clWhite}, {30, 0, clBlack}, {30, 20, clYellow}, {12, 20, clWhite}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TShapeBench bench;
        bench.shape.SetTransparent(c.transparent);
        bench.shape.Brush()->SetStyle(c.brush);
        bench.shape.SetBevel(bvRaised);
        bench.shape.SetBevelWidth(1);
        bench.shape.DrawRectRotated(bench.shape.ShapeBounds(), c.angle, 0);
        bench.Expect(c.pixels);
    }
}

// A bevel width a file may hold (two billion) is kept to what a drawing can show, and the bevel
// stops at the shape it frames: the paint ends at once and looks as a wide bevel does.
TEST(TeeShape, AHugeBevelWidthIsBoundedAndPaintsAtOnce) {
    const TColor light = ColorToRGB(clBtnHighlight), dark = ColorToRGB(clBtnShadow);
    TShapeBench bench;
    bench.shape.SetBevel(bvRaised);
    bench.shape.SetBevelWidth(2000000000);
    EXPECT_EQ(bench.shape.BevelWidth(), MaxFrameWidth);
    bench.shape.DrawRectRotated(bench.shape.ShapeBounds(), 0, 0);
    bench.Expect({{10, 10, light}, {20, 18, light}, {49, 29, dark}});
    bench.shape.SetBevelWidth(-3);
    EXPECT_EQ(bench.shape.BevelWidth(), 1);
}

TEST(TeeShape, SizesAreInclusive) {
    TTeeCustomShape shape(nullptr);
    shape.SetShapeBounds(TRect{5, 7, 5, 7});
    shape.SetWidth(10);
    shape.SetHeight(3);
    EXPECT_EQ(shape.ShapeBounds().Right, 14);
    EXPECT_EQ(shape.ShapeBounds().Bottom, 9);
    EXPECT_EQ(shape.Width(), 10);
    EXPECT_EQ(shape.Height(), 3);
}

// A size of any integer reaches past the picture on the far side; it never wraps round to the
// other side of the shape's corner.
TEST(TeeShape, AHugeSizeReachesOnwardsAndNeverWrapsRound) {
    TShapeBench bench;
    bench.shape.Shadow()->SetVisible(false);
    bench.shape.SetWidth(2147483647);
    bench.shape.SetHeight(2147483647);
    bench.shape.Draw();
    bench.Expect({{5, 5, clWhite}, {5, 45, clWhite}, {55, 5, clWhite}, {55, 45, clYellow}});
}

TEST(TeeShape, RotatedCornersTurnAboutTheCentre) {
    const auto corners = RectCornersRotated(TRect{10, 10, 50, 30}, 90);
    const std::array<TPoint, 4> expected{TPoint{20, 40}, TPoint{20, 0}, TPoint{40, 0},
                                         TPoint{40, 40}};
    EXPECT_EQ(corners, expected);
}

// A turned box (a mark or a title at an angle) filled with a picture shows the picture within its
// turned frame, as a colour or a gradient fill does: not the picture laid square over the box
// before it was turned, reaching out past the frame.
TEST(TeeShape, ATurnedBoxKeepsItsPictureWithinItsFrame) {
    TBitmap red;
    red.SetSize(8, 8);
    red.Canvas()->Brush()->SetColor(clRed);
    red.Canvas()->FillRect(TRect{0, 0, 8, 8});
    for (const TChartObjectShapeStyle style : {fosRectangle, fosRoundRectangle, fosEllipse})
        for (const int angle : {30, 90, 135, 270}) {
            TCustomTeePanel panel{nullptr};
            TTeeCustomShape shape{&panel};
            TBitmap image;
            image.SetSize(200, 200);
            image.Canvas()->Brush()->SetColor(clWhite);
            image.Canvas()->FillRect(TRect{0, 0, 200, 200});
            panel.Canvas3D()->BindCanvas(image.Canvas());
            shape.SetShapeStyle(style);
            shape.Picture()->SetGraphic(&red);
            // 80 x 40 about (100, 100), turned counter-clockwise by the angle.
            shape.DrawRectRotated(TRect{60, 80, 140, 120}, angle, 0);
            const double a = angle * M_PI / 180, s = std::sin(a), c = std::cos(a);
            int outside = 0;
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 200; ++x) {
                    if (image.Canvas()->Pixel(x, y) != clRed) continue;
                    // The pixel turned back into the box's own frame, a pixel of rounding spared.
                    const double dx = x - 100, dy = y - 100;
                    outside += std::abs(dx * c - dy * s) > 42 || std::abs(dx * s + dy * c) > 22;
                }
            EXPECT_EQ(outside, 0) << "style " << int(style) << ", " << angle << " degrees";
        }
}

}  // namespace
