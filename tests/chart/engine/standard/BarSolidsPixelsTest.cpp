// The solid bar styles in 3-D as the user sees them: a bar standing on its origin or hanging from
// it, upright or lying, the value axis inverted or not, in the default view and turned ones
// (from the side, the back, below): each shows closed, with the end turned to the viewer capped
// in its shade.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ColorRoutines.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/graphics/Bitmap.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/chart/foundation/SolidPictureChecks.h"

namespace {

using solid_checks::TBox;

// The picture size is used for the chart bounds, the bitmap and the pixel checks; the custom chart
// rect below sits well inside it, which leaves room for the depth that the turned views shear out.
constexpr int BarPictureWidth = 360, BarPictureHeight = 300;
// Every face shade the checks accept is this colour darkened, so it must differ from the chart's
// background and walls.
const TColor BarColour = RGB(40, 160, 220);

// A named camera: the name goes into failure messages; Rotation and Elevation are applied as
// given, and Orthogonal false gives the free 3-D projection.
struct TBarView {
    const char* Name;
    bool Orthogonal;
    int Rotation, Elevation;
};

// Every bar case is drawn in each of these five views; only the default one is orthogonal.
const TBarView BarViews[] = {{"default", true, 345, 345},
                             {"free", false, 345, 345},
                             {"from the left", false, 20, 340},
                             {"from the back", false, 165, 345},
                             {"from below", false, 345, 20}};

// Every shade a bar's faces take: its colour darkened by a multiple of 8 up to 128.
bool OfBar(TColor c) {
    // The loop tries 17 amounts (0, 8, …, 128); amount 0 is the plain colour, and a pixel counts
    // as the bar's only on an exact match.
    for (int amount = 0; amount <= 128; amount += 8)
        if (c == DarkenColor(BarColour, amount)) return true;
    return false;
}

// One chart holding one bar of one value, drawn into Target and read back pixel by pixel; each
// case builds a fresh scene.
struct TBarScene {
    // The chart and the series are created with Form as their owner.
    TComponent Form{nullptr};
    TChart* Chart = new TChart(&Form);
    TCustomBarSeries* Bars = nullptr;
    TBitmap Target{BarPictureWidth, BarPictureHeight};

    TBarScene(bool horizontal, double value, bool inverted, const TBarView& v) {
        // The chart classes are registered before the chart is configured, and again for each
        // scene.
        RegisterTestChartClasses();
        Chart->SetBounds(0, 0, BarPictureWidth, BarPictureHeight);
        Chart->Legend()->SetVisible(false);
        Chart->SetAxisVisible(false);
        // A fixed plot rectangle of 140 by 120 pixels keeps the bar's place independent of the
        // hidden axes and legend.
        Chart->SetUseCustomChartRect(true);
        Chart->SetCustomChartRect(TRect{110, 90, 250, 210});
        Chart->SetView3D(true);
        // This percentage sets the chart's depth, which the checks read back as the series'
        // FrontDepth and BackDepth.
        Chart->SetChart3DPercent(60);
        Chart->View3DOptions()->SetOrthogonal(v.Orthogonal);
        Chart->View3DOptions()->SetRotation(v.Rotation);
        Chart->View3DOptions()->SetElevation(v.Elevation);
        // The cast gives both branches of the conditional one type.
        Bars = horizontal ? static_cast<TCustomBarSeries*>(new THorizBarSeries(&Form))
                          : new TBarSeries(&Form);
        Chart->AddSeries(Bars);
        // With marks and pen hidden, only the face shades that OfBar recognises are painted.
        Bars->Marks()->SetVisible(false);
        Bars->Pen()->SetVisible(false);
        Bars->SetSeriesColor(BarColour);
        Bars->AddValue(value);
        // The value axis runs along the bar: Bottom for lying bars and Left for upright ones.
        TChartAxis* values = horizontal ? Chart->BottomAxis() : Chart->LeftAxis();
        TChartAxis* categories = horizontal ? Chart->LeftAxis() : Chart->BottomAxis();
        // With limits of -10 to 10, a value of 7 stands on the zero origin and -7 hangs from it;
        // the category range of -0.7 to 0.7 centres point 0 and gives it its width.
        values->SetLimits(-10, 10);
        values->SetInverted(inverted);
        categories->SetLimits(-0.7, 0.7);
        // At relies on this 24-bit format: 3 bytes per pixel, in blue, green, red order.
        Target.SetPixelFormat(pf24bit);
    }
    void Draw() { Chart->Draw(Target.Canvas(), TRect{0, 0, BarPictureWidth, BarPictureHeight}); }
    TColor At(int x, int y) {
        // For example, x = 10 reads bytes 30 to 32 of row y, and RGB puts them back in red, green,
        // blue order.
        const uint8_t* bgr = Target.ScanLine(y) + 3 * x;
        return RGB(bgr[2], bgr[1], bgr[0]);
    }
};

TEST(BarSolidsPixels, SolidBarsShowClosedWithTheirNearEndCapped) {
    const TBarStyle styles[] = {bsRectangle, bsPyramid, bsInvPyramid, bsCilinder,
                                bsCone,      bsInvCone, bsSlantCube};
    for (const TBarView& v : BarViews)
        for (bool horizontal : {false, true})
            for (double value : {7.0, -7.0})
                for (bool inverted : {false, true})
                    for (TBarStyle style : styles)
                        for (int conePercent : {0, 40}) {
                            // Cone percent matters only to the two cone styles, so each other
                            // style runs once with 0, giving 9 runs per view, orientation, value
                            // and inversion (360 in all).
                            if (conePercent && style != bsCone && style != bsInvCone) continue;
                            TBarScene scene(horizontal, value, inverted, v);
                            scene.Bars->SetBarStyle(style);
                            scene.Bars->SetConePercent(conePercent);
                            scene.Draw();
                            TCustomBarSeries& bars = *scene.Bars;
                            TRect b;
                            // A negative value or an inverted axis can give Top greater than
                            // Bottom (or Left greater than Right), hence the min and max below.
                            bars.CalcBarRect(0, b);
                            const bool vertical = !horizontal;
                            // Along the bar: its ends in screen order; across it, left to right
                            // or top to bottom.
                            const int start =
                                vertical ? std::min(b.Top, b.Bottom) : std::min(b.Left, b.Right);
                            const int end =
                                vertical ? std::max(b.Top, b.Bottom) : std::max(b.Left, b.Right);
                            const int a0 = vertical ? b.Left : b.Top;
                            const int a1 = vertical ? b.Right : b.Bottom;
                            // The pointed styles point up (upright) or right (lying); the
                            // inverted ones the other way.
                            const int tip = vertical ? start : end, foot = vertical ? end : start;
                            // The box spans first to second along the bar, a0 to a1 across it, and
                            // FrontDepth to BackDepth in depth; its two ends are passed in the
                            // order given, and that order is all that separates each style from
                            // its inverted form.
                            auto box = [&](int first, int second) {
                                return TBox{vertical, first,           second,        a0,
                                            a1,       bars.FrontDepth, bars.BackDepth};
                            };
                            // The checks project the box's points through this 3-D canvas, so
                            // without it the case cannot run.
                            auto* surface = dynamic_cast<TTeeCanvas3D*>(scene.Chart->Canvas3D());
                            ASSERT_NE(surface, nullptr);
                            // The label names the case in failures, for example "upright bar -7
                            // inverted, style <n> cone 0, from below".
                            solid_checks::TSolidPicture picture(
                                *surface, BarPictureWidth, BarPictureHeight,
                                [&](int x, int y) { return scene.At(x, y); },
                                std::string(horizontal ? "lying" : "upright") + " bar " +
                                    std::to_string(int(value)) + (inverted ? " inverted" : "") +
                                    ", style " + std::to_string(int(style)) + " cone " +
                                    std::to_string(conePercent) + ", " + v.Name);
                            // The end turned to the viewer is expected in the shade darkened by
                            // 64.
                            const TColor cap = DarkenColor(BarColour, 64);
                            switch (style) {
                                case bsRectangle:
                                    // An upright rectangle is checked as a cuboid with front,
                                    // darkest side and cap shades; a lying one only as a closed
                                    // solid of bar shades.
                                    if (vertical)
                                        picture.ExpectCuboid(box(start, end), BarColour,
                                                             DarkenColor(BarColour, 128), cap,
                                                             OfBar);
                                    else
                                        picture.ExpectClosed(
                                            [&](double t, double x, double z) {
                                                return box(start, end).At(t, x, z);
                                            },
                                            OfBar);
                                    break;
                                case bsPyramid:
                                case bsInvPyramid: {
                                    const bool up = style == bsPyramid;
                                    picture.ExpectPyramid(
                                        box(up ? tip : foot, up ? foot : tip),
                                        DarkenColor(BarColour, vertical ? 64 : 128), OfBar);
                                    break;
                                }
                                case bsCilinder:
                                    // A cylinder is checked as a cone whose narrow end keeps 100
                                    // percent of the width.
                                    picture.ExpectCone(box(start, end), 100, cap, OfBar);
                                    break;
                                case bsCone:
                                    picture.ExpectCone(box(tip, foot), conePercent, cap, OfBar);
                                    break;
                                case bsInvCone:
                                    // The inverted cone takes the same ends in reverse order.
                                    picture.ExpectCone(box(foot, tip), conePercent, cap, OfBar);
                                    break;
                                default:  // four sides: closed within its inner square
                                    picture.ExpectClosed(
                                        [&](double t, double x, double z) {
                                            return box(start, end).At(t, x / 2, z / 2);
                                        },
                                        OfBar);
                            }
                        }
}

}  // namespace
