// Bars as the user sees them: the pixels each style and outline covers, and where a click finds a
// bar against where it is painted.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/BarSeriesGradient.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/View3DOptions.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/chart/engine/HitsAgainstPixels.h"

namespace {

struct TBarChart {
    explicit TBarChart(bool horizontal, bool view3D) {
        RegisterTestChartClasses();
        Chart->SetBounds(0, 0, 240, 160);
        Chart->SetView3D(view3D);
        Chart->Legend()->SetVisible(false);
        // A plot area that the bars' margins do not move, without axes: what differs with and
        // without the bars is theirs alone.
        Chart->SetAxisVisible(false);
        Chart->SetUseCustomChartRect(true);
        Chart->SetCustomChartRect(TRect{30, 20, 210, 140});
        Bars = horizontal ? static_cast<TCustomBarSeries*>(new THorizBarSeries(&Form))
                          : new TBarSeries(&Form);
        Chart->AddSeries(Bars);
        Bars->Marks()->SetVisible(false);
        Bars->SetSeriesColor(clRed);
        Bars->Gradient()->SetStartColor(clLime);
        Bars->SetBevelSize(2);
        Bars->Pen()->SetColor(clBlue);
        // One bar standing on its origin, one hanging from it: both away from the axes.
        Bars->SetYOrigin(5);
        for (double v : {8.0, 2.0}) Bars->AddValue(v);
        TChartAxis* values = horizontal ? Chart->BottomAxis() : Chart->LeftAxis();
        TChartAxis* categories = horizontal ? Chart->LeftAxis() : Chart->BottomAxis();
        values->SetLimits(0, 10);
        categories->SetLimits(-0.5, 1.5);
        values->SetAutomatic(false);
        categories->SetAutomatic(false);
    }
    // The pixels the bars paint: those that differ from the chart drawn without them.
    std::vector<bool> Painted() {
        Bars->SetActive(false);
        const std::string without = ChartPixelsOf(*Chart, 240, 160);
        Bars->SetActive(true);
        const std::string with = ChartPixelsOf(*Chart, 240, 160);
        std::vector<bool> painted(240 * 160);
        for (size_t i = 0; i < painted.size(); ++i)
            painted[i] = std::memcmp(&with[i * 3], &without[i * 3], 3) != 0;
        return painted;
    }
    TComponent Form{nullptr};
    TChart* Chart = new TChart(&Form);
    TCustomBarSeries* Bars = nullptr;
};

// A gradient or a bevel fills the bar it decorates: it covers the pixels of the plain bar of the
// same outline, not one column or row beyond it, in 2-D and on the front of a 3-D bar.
TEST(BarSeriesPixels, GradientAndBevelStayWithinTheBar) {
    for (const bool view3D : {false, true})
        for (const bool horizontal : {false, true})
            for (const int pen : {0, 1, 2})
                for (const TBarStyle style : {bsRectGradient, bsBevel}) {
                    SCOPED_TRACE(std::string(view3D ? "3-D " : "2-D ") +
                                 (horizontal ? "horizontal" : "vertical") + ", pen " +
                                 std::to_string(pen) + ", style " + std::to_string(int(style)));
                    TBarChart plain(horizontal, view3D), styled(horizontal, view3D);
                    for (TBarChart* c : {&plain, &styled}) {
                        c->Bars->Pen()->SetVisible(pen > 0);
                        if (pen) c->Bars->Pen()->SetWidth(pen);
                    }
                    styled.Bars->SetBarStyle(style);
                    const std::vector<bool> want = plain.Painted(), got = styled.Painted();
                    int outside = 0, missing = 0;
                    for (size_t i = 0; i < want.size(); ++i) {
                        outside += got[i] && !want[i];
                        missing += want[i] && !got[i];
                    }
                    EXPECT_EQ(outside, 0);
                    EXPECT_EQ(missing, 0);
                }
}

}  // namespace

namespace {

// A click finds a bar on the pixels it paints, whatever its shape, standing or hanging, lying or
// upright, flat or in 3-D. In 3-D a box, a pyramid, a cone, a cylinder or a slant cube answers on
// every face it shows, the other styles on their front; arrows and diamonds answer in the whole
// box of the bar.
TEST(BarSeriesPixels, ABarIsClickedWhereItIsPainted) {
    for (const bool view3D : {false, true})
        for (const bool horizontal : {false, true})
            for (int style = bsRectangle; style <= bsInvCone; ++style) {
                SCOPED_TRACE(std::string(view3D ? "3-D " : "2-D ") +
                             (horizontal ? "horizontal" : "vertical") + ", style " +
                             std::to_string(style));
                TBarChart c(horizontal, view3D);
                c.Bars->SetBarStyle(TBarStyle(style));
                const THitsAgainstPixels hits = HitsAgainstPixels(*c.Chart, *c.Bars, 240, 160);
                EXPECT_GT(hits.Painted, 1000);
                EXPECT_GT(hits.PaintedShare(), 0.75) << hits.PaintedHit << " of " << hits.Painted;
                const bool boxed = style == bsArrow || style == bsInvArrow || style == bsDiamond;
                if (!boxed) {
                    EXPECT_LT(hits.UnpaintedHit, hits.Painted / 8);
                }
            }
}

// In 3-D a click on a bar finds the bar the user sees there, not one hidden behind it. A bar's
// click test takes its whole box as drawn, top and side faces included, also where a bar of
// another series covers that box: behind a bar of the row in front, below a bar it hangs from
// when stacked negative values, or beside it with the category axis inverted. The chart takes
// the bar painted over the others there. (Asked from the last series to the first, it took the
// hidden one.)
TEST(BarSeriesPixels, AClickInThreeDFindsTheBarInFrontNotTheOneHiddenBehindIt) {
    RegisterTestChartClasses();
    struct TCase {
        const char* Name;
        TMultiBar Multi;
        bool Negative, InvertCategories;
    } const cases[] = {{"own depth rows", mbNone, false, false},
                       {"stacked below zero", mbStacked, true, false},
                       {"side by side, categories inverted", mbSide, false, true}};
    constexpr int W = 300, H = 240;
    for (const TCase& c : cases)
        for (const bool horizontal : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (horizontal ? ", horizontal" : ", vertical"));
            TComponent form(nullptr);
            TChart* chart = NewHitsChart(form, W, H, true);
            auto bars = [&](TColor color) {
                TCustomBarSeries* b =
                    horizontal ? static_cast<TCustomBarSeries*>(new THorizBarSeries(&form))
                               : new TBarSeries(&form);
                chart->AddSeries(b);
                b->Marks()->SetVisible(false);
                b->SetSeriesColor(color);
                b->SetDark3D(false);
                b->Pen()->SetVisible(false);
                b->SetMultiBar(c.Multi);
                for (int i = 0; i < 4; ++i) {
                    const double v = (c.Negative ? -1 : 1) * (2 + i % 2);
                    horizontal ? b->AddXYPoint(v, i) : b->AddXYPoint(i, v);
                }
                return b;
            };
            bars(clBlue);
            TCustomBarSeries* second = bars(clLime);
            (horizontal ? chart->LeftAxis() : chart->BottomAxis())->SetInverted(c.InvertCategories);
            const std::string pixels = ChartPixelsOf(*chart, W, H);
            int firstPixels = 0, takenByTheHidden = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const auto* bgr =
                        reinterpret_cast<const unsigned char*>(&pixels[(size_t(y) * W + x) * 3]);
                    if (bgr[0] != 255 || bgr[1] != 0 || bgr[2] != 0) continue;  // not blue
                    ++firstPixels;
                    const TChartPartHit hit = chart->PartAtPoint(x, y);
                    takenByTheHidden += hit.Part == ckSeries && hit.Series == second;
                }
            ASSERT_GT(firstPixels, 2000);
            EXPECT_LE(takenByTheHidden, firstPixels / 100) << "of " << firstPixels;
        }
}

// Turned and seen in perspective, the mouse is taken back onto the bars' front plane exactly: a
// click still finds a bar where its front is painted, and not far beside it.
TEST(BarSeriesPixels, ABarIsClickedWhereItIsPaintedInATurnedViewWithPerspective) {
    struct TView {
        int Rotation, Elevation, Perspective;
    };
    for (const TView view : {TView{345, 345, 60}, TView{320, 340, 100}, TView{25, 330, 80}})
        for (const bool horizontal : {false, true}) {
            SCOPED_TRACE(std::to_string(view.Rotation) + " " + std::to_string(view.Elevation) +
                         " " + std::to_string(view.Perspective) +
                         (horizontal ? " horizontal" : ""));
            TBarChart c(horizontal, true);
            c.Chart->View3DOptions()->SetOrthogonal(false);
            c.Chart->View3DOptions()->SetRotation(view.Rotation);
            c.Chart->View3DOptions()->SetElevation(view.Elevation);
            c.Chart->View3DOptions()->SetPerspective(view.Perspective);
            const THitsAgainstPixels hits = HitsAgainstPixels(*c.Chart, *c.Bars, 240, 160);
            EXPECT_GT(hits.Painted, 1000);
            EXPECT_GT(hits.PaintedShare(), 0.75) << hits.PaintedHit << " of " << hits.Painted;
            EXPECT_LT(hits.UnpaintedHit, hits.Painted / 8) << hits.UnpaintedHit;
        }
}

// Cones, cylinders and slant cubes in 3-D answer on every pixel they paint and at most a pixel
// beyond, as boxes do (the edges of a face count as on it): not on the front face of the bar's
// box, which reaches below a lying cylinder's lowest line (at its middle depth) and beside a
// cone's slanted sides. Standing and hanging bars, upright and lying, either axis inverted,
// seen from the default angle, turned in perspective and from behind and below.
TEST(BarSeriesPixels, ARoundBarIsClickedOnEveryPixelItPaintsAndAtMostAPixelBeyond) {
    struct TView {
        int Rotation, Elevation;
        bool Orthogonal;
    };
    const TView views[] = {
        {345, 345, true}, {330, 340, false}, {100, 340, false}, {260, 20, false}};
    enum TInverted { None, Values, Categories };
    for (const TBarStyle style : {bsCilinder, bsCone, bsInvCone, bsSlantCube})
        for (const bool horizontal : {false, true})
            for (const TInverted inverted : {None, Values, Categories})
                for (const TView& v : views) {
                    SCOPED_TRACE("style " + std::to_string(int(style)) +
                                 (horizontal ? " horizontal" : " vertical") + ", inverted " +
                                 std::to_string(int(inverted)) + ", view " +
                                 std::to_string(v.Rotation) + "/" + std::to_string(v.Elevation) +
                                 (v.Orthogonal ? " orthogonal" : ""));
                    TBarChart c(horizontal, true);
                    // Seen from aside, the bars reach the walls, whose edges are drawn over them.
                    c.Chart->SetView3DWalls(false);
                    c.Bars->SetBarStyle(style);
                    c.Bars->SetConePercent(30);
                    TView3DOptions& view = *c.Chart->View3DOptions();
                    view.SetOrthogonal(v.Orthogonal);
                    view.SetRotation(v.Rotation);
                    view.SetElevation(v.Elevation);
                    const bool valuesInverted = inverted == Values;
                    (horizontal ? c.Chart->BottomAxis() : c.Chart->LeftAxis())
                        ->SetInverted(valuesInverted);
                    (horizontal ? c.Chart->LeftAxis() : c.Chart->BottomAxis())
                        ->SetInverted(inverted == Categories);
                    const THitsAgainstPixels hits = HitsAgainstPixels(*c.Chart, *c.Bars, 240, 160);
                    EXPECT_GT(hits.Painted, 400);
                    EXPECT_EQ(hits.PaintedHit, hits.Painted);
                    EXPECT_EQ(hits.BeyondAPixelHit, 0) << "of " << hits.UnpaintedHit;
                }
}

}  // namespace
