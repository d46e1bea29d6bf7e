// The walls as the user sees them in 3-D: each in its colour where it stands (plane or slab, at
// its depth), the sides of a slab darker with Dark3D and not without, a see-through wall mixed
// with what lies under it, and a wall hidden by AutoHide where it would cover the series; in an
// orthogonal view and in views turned to either side with perspective.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/foundation/BackImage.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/TeeFilterTransforms.h"
#include "chart/foundation/TeeFilters.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"

namespace {

struct TWallsView {
    const char* Name;
    bool Orthogonal;
    int Rotation, Elevation, Perspective;
};

constexpr TWallsView WallsViews[] = {{"orthogonal", true, 0, 0, 0},
                                     {"turned left", false, 345, 345, 15},
                                     {"turned right", false, 20, 340, 30}};

// A 400 x 300 chart with an empty series (so that it has axes and walls), deep enough for the
// side walls to show, each wall in a colour of its own.
struct TWallsChart {
    explicit TWallsChart(const TWallsView& view) {
        RegisterTestChartClasses();
        Chart->SetBounds(0, 0, 400, 300);
        Chart->SetView3D(true);
        Chart->Legend()->SetVisible(false);
        Chart->AddSeries(new TTestSeries(&Form));
        Chart->View3DOptions()->SetOrthogonal(view.Orthogonal);
        Chart->View3DOptions()->SetRotation(view.Rotation);
        Chart->View3DOptions()->SetElevation(view.Elevation);
        Chart->View3DOptions()->SetPerspective(view.Perspective);
        Chart->SetChart3DPercent(40);
        TChartWalls& walls = *Chart->Walls();
        walls.Back()->SetTransparent(false);
        walls.Back()->SetColor(clRed);
        walls.Left()->SetColor(clLime);
        walls.Bottom()->SetColor(clBlue);
        walls.Right()->SetVisible(true);
        walls.Right()->SetColor(clYellow);
    }
    std::vector<TChartWall*> Walls() const {
        TChartWalls& w = *Chart->Walls();
        return {w.Back(), w.Left(), w.Bottom(), w.Right()};
    }
    void Draw() { Chart->Draw(Target.Canvas(), TRect{0, 0, 400, 300}); }
    // The colour painted where the chart point (x, y, depth z) shows.
    TColor At(int x, int y, int z) {
        const TPoint p = Chart->Canvas3D()->ProjectPoint(x, y, z);
        return Target.Canvas()->Pixel(p.X, p.Y);
    }
    // Every pixel drawn, row after row.
    std::vector<TColor> Pixels() {
        std::vector<TColor> pixels;
        pixels.reserve(400 * 300);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) pixels.push_back(Target.Canvas()->Pixel(x, y));
        return pixels;
    }
    // The wall see-through by half, its picture inverting what shows through it or not.
    TChartWall& SeeThroughWall(size_t which, bool filtered) {
        TChartWall& wall = *Walls()[which];
        wall.SetTransparency(50);
        if (filtered) wall.Picture()->Filters()->AddFilterOfClass(&TInvertFilter::StaticClass());
        return wall;
    }

    TComponent Form{nullptr};
    TChart* Chart = new TChart(&Form);
    TBitmap Target{400, 300};
};

// A face of a wall: the point where it shows, and the wall's colour.
struct TFace {
    std::string Name;
    TPointXYZ Point;
    TColor Color;
};

// The faces of the walls as planes (Size 0), in the order of TWallsChart::Walls: the back wall at
// the chart's depth, the left wall at the chart's left edge, the floor at its bottom and the right
// wall at its right edge, each halfway in depth.
std::vector<TFace> PlaneFaces(TChart& chart) {
    const TRect r = chart.ChartRect();
    const int depth = chart.Width3D();
    const int x = r.Left + (r.Right - r.Left) * 3 / 10, y = r.Top + (r.Bottom - r.Top) * 3 / 10;
    return {{"back", {x, y, depth}, clRed},
            {"left", {r.Left, y, depth / 2}, clLime},
            {"bottom", {x, r.Bottom, depth / 2}, clBlue},
            {"right", {r.Right, y, depth / 2}, clYellow}};
}

// The faces of slabs `size` thick: the fronts (nearest the viewer at depth 0, the back wall's at
// the chart's depth), and the sides (the back wall's top, the left wall's top, the right wall's
// face seen, the floor's top).
std::vector<TFace> SlabFaces(TChart& chart, int size, bool sides) {
    const TRect r = chart.ChartRect();
    const int depth = chart.Width3D();
    const int x = r.Left + (r.Right - r.Left) * 3 / 10, y = r.Top + (r.Bottom - r.Top) * 3 / 10;
    if (!sides)
        return {{"back front", {x, y, depth}, clRed},
                {"left front", {r.Left - size / 2, y, 0}, clLime},
                {"right front", {r.Right + size / 2, y, 0}, clYellow},
                {"bottom front", {x, r.Bottom + size / 2, 0}, clBlue}};
    return {{"back top", {x, r.Top, depth + size / 2}, clRed},
            {"left top", {r.Left - size / 2, r.Top, depth / 2}, clLime},
            // The right wall's outer face when it faces the viewer, else its inner one.
            {"right side",
             {chart.Walls()->RightWallFacesViewer() ? r.Right + size : r.Right, y, depth / 2},
             clYellow},
            {"bottom top", {x, r.Bottom, depth / 2}, clBlue}};
}

// The same hue, darker: every channel scaled by one factor below 1.
bool DarkerShadeOf(TColor shade, TColor color) {
    bool darker = false;
    for (int shift : {0, 8, 16}) {
        const int s = int(shade >> shift) & 0xFF, c = int(color >> shift) & 0xFF;
        if (c == 0 && s != 0) return false;
        if (s > c) return false;
        darker = darker || s < c;
    }
    return darker;
}

TEST(ChartWallsPixels, EachWallInItsColourWhereItStands) {
    for (const TWallsView& view : WallsViews) {
        SCOPED_TRACE(view.Name);
        TWallsChart c(view);
        c.Draw();
        for (const TFace& face : PlaneFaces(*c.Chart)) {
            EXPECT_EQ(c.At(face.Point.X, face.Point.Y, face.Point.Z), face.Color) << face.Name;
        }
    }
}

TEST(ChartWallsPixels, SlabsShowTheirFrontsInTheirColourAndTheirSidesDarkerWithDark3D) {
    for (const TWallsView& view : WallsViews)
        for (const bool dark : {true, false}) {
            SCOPED_TRACE(std::string(view.Name) + (dark ? ", dark sides" : ", plain sides"));
            TWallsChart c(view);
            for (TChartWall* wall : c.Walls()) {
                wall->SetSize(8);
                wall->SetDark3D(dark);
            }
            c.Draw();
            for (const TFace& face : SlabFaces(*c.Chart, 8, false)) {
                EXPECT_EQ(c.At(face.Point.X, face.Point.Y, face.Point.Z), face.Color) << face.Name;
            }
            for (const TFace& face : SlabFaces(*c.Chart, 8, true)) {
                const TColor seen = c.At(face.Point.X, face.Point.Y, face.Point.Z);
                if (dark) {
                    EXPECT_TRUE(DarkerShadeOf(seen, face.Color))
                        << face.Name << " " << std::hex << seen;
                } else {
                    EXPECT_EQ(seen, face.Color) << face.Name;
                }
            }
        }
}

// Each wall in turn see-through by half: where it stands, half its colour and half of what the
// chart shows there without it.
TEST(ChartWallsPixels, ASeeThroughWallIsMixedWithWhatLiesUnderIt) {
    for (const TWallsView& view : WallsViews) {
        TWallsChart c(view);
        const std::vector<TChartWall*> walls = c.Walls();
        for (size_t i = 0; i < walls.size(); ++i) {
            c.Draw();
            const TFace face = PlaneFaces(*c.Chart)[i];
            SCOPED_TRACE(std::string(view.Name) + ", " + face.Name);
            const TPointXYZ& p = face.Point;
            walls[i]->SetVisible(false);
            c.Draw();
            const TColor under = c.At(p.X, p.Y, p.Z);
            walls[i]->SetVisible(true);
            walls[i]->SetTransparency(50);
            c.Draw();
            const TColor mixed = c.At(p.X, p.Y, p.Z);
            walls[i]->SetTransparency(0);
            ASSERT_NE(under, face.Color);
            for (int shift : {0, 8, 16}) {
                const int m = int(mixed >> shift) & 0xFF, u = int(under >> shift) & 0xFF,
                          w = int(face.Color >> shift) & 0xFF;
                EXPECT_NEAR(m, (u + w) / 2, 2) << std::hex << mixed << " over " << under;
            }
        }
    }
}

// A side wall between the viewer and the series is drawn over them; AutoHide leaves it out.
TEST(ChartWallsPixels, AutoHideLeavesOutTheSideWallFacingTheViewer) {
    for (const TWallsView& view : WallsViews) {
        SCOPED_TRACE(view.Name);
        TWallsChart c(view);
        c.Draw();
        TChartWalls& walls = *c.Chart->Walls();
        const bool rightFaces = walls.RightWallFacesViewer();
        const bool leftFaces = walls.LeftWallFacesViewer();
        ASSERT_NE(rightFaces, leftFaces);
        walls.Left()->SetAutoHide(true);
        walls.Right()->SetAutoHide(true);
        c.Draw();
        const std::vector<TFace> faces = PlaneFaces(*c.Chart);
        for (const TFace& face : faces) {
            const bool hidden =
                (face.Name == "right" && rightFaces) || (face.Name == "left" && leftFaces);
            const TColor seen = c.At(face.Point.X, face.Point.Y, face.Point.Z);
            if (hidden) {
                EXPECT_NE(seen, face.Color) << face.Name;
            } else {
                EXPECT_EQ(seen, face.Color) << face.Name;
            }
        }
    }
}

// The side axes, titled, with the series on both: in each view one side wall faces the viewer
// and is drawn over the series, and its axis again in front of it.
void TitleBothSideAxes(TWallsChart& c) {
    auto* series = static_cast<TChartSeries*>(*c.Chart->SeriesList().begin());
    series->SetVertAxis(aBothVertAxis);
    for (int i = 0; i < 5; ++i) series->AddXYPoint(i, i * 10 - 15);
    for (TChartAxis* axis : {c.Chart->LeftAxis(), c.Chart->RightAxis()}) {
        axis->Title()->SetCaption(axis == c.Chart->LeftAxis() ? "Left title" : "Right title");
        axis->Title()->Font()->SetColor(clFuchsia);
        axis->Title()->Font()->SetSize(14);
    }
}

// Smoothed text written twice over itself turns bold, so each text of an axis is written once,
// after the wall in front of which it stands; and it shows there, not covered by the wall.
TEST(ChartWallsPixels, TheAxisInFrontOfASideWallWritesEachTextOnceAndItShows) {
    for (const TWallsView& view : WallsViews) {
        SCOPED_TRACE(view.Name);
        TWallsChart recorded(view);
        TitleBothSideAxes(recorded);
        recorded.Chart->ReplaceCanvas(std::make_unique<TRecordingCanvas3D>());
        recorded.Draw();
        const auto& texts = static_cast<TRecordingCanvas3D&>(*recorded.Chart->Canvas3D()).Texts();
        int titles = 0;
        for (size_t i = 0; i < texts.size(); ++i) {
            titles += texts[i].Text == "Left title" || texts[i].Text == "Right title";
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(texts[i].Text == texts[j].Text && texts[i].Box == texts[j].Box)
                    << '"' << texts[i].Text << "\" written twice";
        }
        EXPECT_EQ(titles, 2);

        TWallsChart drawn(view);
        TitleBothSideAxes(drawn);
        drawn.Draw();
        for (const TRecordedText& t : texts) {
            if (t.Text != "Left title" && t.Text != "Right title") continue;
            int inTitleColour = 0;
            for (int y = t.Box.Top; y < t.Box.Bottom; ++y)
                for (int x = t.Box.Left; x < t.Box.Right; ++x)
                    inTitleColour += drawn.Target.Canvas()->Pixel(x, y) == clFuchsia;
            EXPECT_GT(inTitleColour, 0) << t.Text << " covered";
        }
    }
}

// A wall's picture (solid red) through an invert filter, on each wall in turn, in each view: the
// wall shows the inverted picture (aqua) where it stands, as the back wall does. The side walls
// and the floor once mapped the picture's own graphic, without its filters.
TEST(ChartWallsPixels, EachWallShowsItsPictureThroughItsFilters) {
    for (const TWallsView& view : WallsViews)
        for (size_t which = 0; which < 4; ++which) {
            TWallsChart chart(view);
            TChartWall& wall = *chart.Walls()[which];
            TBitmap red(8, 8);
            red.Canvas()->Brush()->SetColor(clRed);
            red.Canvas()->FillRect(TRect{0, 0, 8, 8});
            wall.Picture()->SetGraphic(&red);
            wall.Picture()->Filters()->AddFilterOfClass(&TInvertFilter::StaticClass());
            chart.Draw();
            const TFace face = PlaneFaces(*chart.Chart)[which];
            SCOPED_TRACE(std::string(view.Name) + ", " + face.Name);
            EXPECT_EQ(chart.At(face.Point.X, face.Point.Y, face.Point.Z), clAqua);
        }
}

// On the polygon, or within 3 pixels of it (its frame, the rounding of its edges).
bool NearPolygon(const std::vector<TPoint>& polygon, int x, int y) {
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const double px = x + dx, py = y + dy;
            bool in = false;
            for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
                const TPoint a = polygon[i], b = polygon[j];
                if ((a.Y > py) != (b.Y > py) &&
                    px < double(b.X - a.X) * (py - a.Y) / (b.Y - a.Y) + a.X)
                    in = !in;
            }
            if (in) return true;
        }
    return false;
}

// The pixels two drawings of the chart differ in, on the polygon (within NearPolygon's reach) and
// beside it.
struct TChangedPixels {
    int OnPolygon = 0, Beside = 0;
};
TChangedPixels ChangedPixels(const std::vector<TColor>& before, const std::vector<TColor>& after,
                             const std::vector<TPoint>& polygon) {
    TChangedPixels changed;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (before[y * 400 + x] != after[y * 400 + x])
                ++(NearPolygon(polygon, x, y) ? changed.OnPolygon : changed.Beside);
    return changed;
}

// A see-through wall whose picture holds filters and no graphic filters what shows through it:
// in views turned to either side, the pixels that change with the filter all lie on the wall's
// face, not beside it.
TEST(ChartWallsPixels, ASeeThroughWallFiltersOnlyWhatShowsThroughItsFace) {
    for (const TWallsView& view : WallsViews)
        for (size_t which = 0; which < 4; ++which) {
            std::vector<TPoint> face;
            const auto draw = [&](bool filtered) {
                TWallsChart chart(view);
                chart.SeeThroughWall(which, filtered);
                chart.Draw();
                TCanvas3D& c = *chart.Chart->Canvas3D();
                const TRect r = chart.Chart->ChartRect();
                const int d = chart.Chart->Width3D();
                const int x = which == 1 ? r.Left : r.Right;
                const TPointXYZ corners[4][4] = {
                    {{r.Left, r.Top, d},
                     {r.Right, r.Top, d},
                     {r.Right, r.Bottom, d},
                     {r.Left, r.Bottom, d}},
                    {{x, r.Top, 0}, {x, r.Top, d}, {x, r.Bottom, d}, {x, r.Bottom, 0}},
                    {{r.Left, r.Bottom, 0},
                     {r.Right, r.Bottom, 0},
                     {r.Right, r.Bottom, d},
                     {r.Left, r.Bottom, d}},
                    {{x, r.Top, 0}, {x, r.Top, d}, {x, r.Bottom, d}, {x, r.Bottom, 0}}};
                face.clear();
                for (const TPointXYZ& p : corners[which])
                    face.push_back(c.ProjectPoint(p.X, p.Y, p.Z));
                return chart.Pixels();
            };
            const std::vector<TColor> plain = draw(false), filtered = draw(true);
            const TChangedPixels changed = ChangedPixels(plain, filtered, face);
            SCOPED_TRACE(std::string(view.Name) + ", wall " + std::to_string(which));
            EXPECT_GT(changed.OnPolygon, 0) << "the filter shows nowhere on the wall";
            EXPECT_EQ(changed.Beside, 0) << "pixels beside the wall's face changed by its filter";
        }
}

// The same for a slab 8 pixels thick (the back wall, the left wall and the floor, each alone), in
// a turned view and its mirror: its front and its top show the filter as its inner face does, and
// nothing beside the slab changes. Only the inner face was once filtered (and mixed at all, where
// a side lay outside the rectangle around that face).
TEST(ChartWallsPixels, AThickSeeThroughWallFiltersEverySideOfItsSlab) {
    constexpr int size = 8;
    constexpr TWallsView turned[] = {{"turned", false, 20, 340, 30},
                                     {"mirrored", false, 340, 340, 30}};
    for (const TWallsView& view : turned)
        for (const size_t which : {0u, 1u, 2u}) {
            std::vector<TPoint> slab, sides;
            std::vector<std::string> names;
            const auto draw = [&](bool filtered) {
                TWallsChart chart(view);
                chart.SeeThroughWall(which, filtered).SetSize(size);
                chart.Draw();
                TCanvas3D& c = *chart.Chart->Canvas3D();
                const TRect r = chart.Chart->ChartRect();
                const int d = chart.Chart->Width3D();
                const TRect boxes[] = {{r.Left, r.Top, r.Right, r.Bottom},
                                       {r.Left - size, r.Top, r.Left, r.Bottom},
                                       {r.Left, r.Bottom, r.Right, r.Bottom + size}};
                const int z0[] = {d, 0, 0}, z1[] = {d + size, d, d};
                slab.clear();
                for (const int x : {boxes[which].Left, boxes[which].Right})
                    for (const int y : {boxes[which].Top, boxes[which].Bottom})
                        for (const int z : {z0[which], z1[which]})
                            slab.push_back(c.ProjectPoint(x, y, z));
                ConvexHull(slab);
                sides.clear();
                names.clear();
                for (const bool top : {false, true}) {
                    // SlabFaces lists the floor last.
                    const TFace face = SlabFaces(*chart.Chart, size, top)[which == 2 ? 3 : which];
                    sides.push_back(c.ProjectPoint(face.Point.X, face.Point.Y, face.Point.Z));
                    names.push_back(face.Name);
                }
                return chart.Pixels();
            };
            const std::vector<TColor> plain = draw(false), filtered = draw(true);
            SCOPED_TRACE(std::string(view.Name) + ", wall " + std::to_string(which));
            for (size_t i = 0; i < sides.size(); ++i) {
                const size_t at = size_t(sides[i].Y) * 400 + size_t(sides[i].X);
                EXPECT_NE(plain[at], filtered[at]) << "no filter on the " << names[i];
            }
            EXPECT_EQ(ChangedPixels(plain, filtered, slab).Beside, 0)
                << "pixels beside the slab changed by its filter";
        }
}

}  // namespace
