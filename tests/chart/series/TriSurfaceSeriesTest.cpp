// The tri-surface series on the chart: degenerate data draw nothing (points that make no surface
// raise the series' error once), non-finite points are left out, the
// triangles are painted back to front (reversed on an inverted depth axis), the hit test answers
// the triangle number, a kept triangulation lasts until the points are cleared, and the series
// comes from the gallery through its form and the stream. Y equals Z in the points here, so the
// flat chart shows the triangulated X-Z plane (upside down).
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/series/surface/TriSurfaceSeries.h"
#include "chart/series/surface/TriSurfaceSeriesEditor.h"
#include "platform/ui/CheckBox.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/chart/series/PriceChartFixture.h"

namespace {

class TriSurfaceTest : public PriceChartFixture {
protected:
    TTriSurfaceSeries* Surface(std::initializer_list<std::pair<double, double>> xz) {
        auto* s = Add<TTriSurfaceSeries>();
        for (auto [x, z] : xz) s->AddXYZValues(x, z, z);
        s->Brush()->SetStyle(bsSolid);
        return s;
    }
    // The largest Z of the corners of triangle t.
    static double Key(TTriSurfaceSeries& s, int t) {
        const auto& v = s.Triangle(t);
        return std::max({s.ZValues()[v[0]], s.ZValues()[v[1]], s.ZValues()[v[2]]});
    }
};

// Too few points draw nothing and raise nothing; points that make no surface (on one line, or
// all at one place) raise the series' own error once, switching the series inactive, and then
// draw nothing.
TEST_F(TriSurfaceTest, DegenerateDataDrawNothing) {
    struct Case {
        std::initializer_list<std::pair<double, double>> points;
        bool raises;
    };
    const Case cases[] = {
        {{{10, 10}, {20, 20}}, false},
        {{{10, 10}, {20, 20}, {30, 30}, {40, 40}}, true},
        {{{10, 10}, {10, 10}, {10, 10}}, true},
    };
    for (const Case& c : cases) {
        auto* s = Surface(c.points);
        if (c.raises) {
            try {
                Draw();
                ADD_FAILURE() << "no error raised";
            } catch (const ETriSurfaceException& e) {
                EXPECT_STREQ(e.what(), "Similar XYZ points. Cannot calculate triangles.");
            }
            EXPECT_FALSE(s->Active());
        }
        EXPECT_NO_THROW(Draw());
        EXPECT_EQ(s->TriangleCount(), 0);
        EXPECT_FALSE(s->Triangulated());
        DrawPoints(*s);
        EXPECT_TRUE(Ops({"Polygon"}).empty());
        EXPECT_EQ(s->ValueIndexAt(15, 15), -1);
        TObject::Free(s);
    }
}

// A point with an infinite or NaN value takes no part: the others make their triangles, drawn
// without a corner off the surface.
TEST_F(TriSurfaceTest, NonFinitePointsAreLeftOut) {
    const double inf = std::numeric_limits<double>::infinity();
    auto* s = Surface({{100, 100}, {300, 100}, {200, 200}, {200, 50}});
    s->AddXYZValues(inf, 120, 120);
    s->AddXYZValues(150, std::numeric_limits<double>::quiet_NaN(), 150);
    s->AddXYZValues(250, 150, -inf);
    // The scales span the four points that take part.
    EXPECT_EQ(s->GetMinXValue(), 100);
    EXPECT_EQ(s->GetMaxXValue(), 300);
    EXPECT_EQ(s->GetMinYValue(), 50);
    EXPECT_EQ(s->GetMaxYValue(), 200);
    EXPECT_EQ(s->GetMinZValue(), 50);
    EXPECT_EQ(s->GetMaxZValue(), 200);
    Chart->BottomAxis()->SetAutomatic(true);
    ASSERT_NO_THROW(Draw());
    EXPECT_EQ(s->TriangleCount(), 2);
    for (int t = 1; t <= s->TriangleCount(); ++t)
        for (int k : s->Triangle(t)) EXPECT_LT(k, 4) << "triangle " << t;
    DrawPoints(*s);
    const auto polygons = CallsOf("Polygon");
    EXPECT_EQ(polygons.size(), 2u);
    for (const TCanvas3DCall& p : polygons)
        for (size_t i = 0; i < p.Args.size(); i += 2) {
            EXPECT_GE(p.Args[i], 100);
            EXPECT_LE(p.Args[i], 700);
            EXPECT_GE(p.Args[i + 1], 20);
            EXPECT_LE(p.Args[i + 1], 280);
        }
}

TEST_F(TriSurfaceTest, PaintedBackToFrontAndHitByTriangleNumber) {
    auto* s = Surface({{100, 100}, {300, 100}, {300, 200}, {100, 200}, {200, 150}});
    Draw();
    ASSERT_EQ(s->TriangleCount(), 4);
    EXPECT_EQ(s->Hull().size(), 4u);
    const std::vector<int> order = s->PaintedOrder();
    ASSERT_EQ(order.size(), 4u);
    for (size_t i = 1; i < order.size(); ++i) EXPECT_GE(Key(*s, order[i - 1]), Key(*s, order[i]));
    DrawPoints(*s);
    EXPECT_EQ(Ops({"Polygon"}).size(), 4u);
    for (int t = 1; t <= 4; ++t) {
        int x = 0, y = 0;
        for (int k : s->Triangle(t)) {
            x += s->PointXPixel(k);
            y += s->PointYPixel(k);
        }
        EXPECT_EQ(s->ValueIndexAt(x / 3, y / 3), t);
    }
    EXPECT_EQ(s->ValueIndexAt(10, 290), -1);

    Chart->DepthAxis()->SetInverted(true);
    Draw();
    const std::vector<int> inverted = s->PaintedOrder();
    for (size_t i = 1; i < inverted.size(); ++i)
        EXPECT_LE(Key(*s, inverted[i - 1]), Key(*s, inverted[i]));
    // Without painter's order the triangles go in index order, nothing sorted.
    s->SetHideTriangles(false);
    Draw();
    EXPECT_TRUE(s->PaintedOrder().empty());
}

// Drawn in index order, each triangle takes the colour of its first corner: the point facing
// the hull edge's end, not the point added last (the kernel's tests derive these triangles).
TEST_F(TriSurfaceTest, EachTriangleInTheColourOfItsFirstCorner) {
    auto* s = Add<TTriSurfaceSeries>();
    const double x[] = {0, 1, 0.5, 3, -2, 0.5}, z[] = {0, 0, 1, 0.5, 0.4, -3};
    const TColor colours[] = {clRed, clLime, clBlue, clYellow, clFuchsia, clAqua};
    for (int i = 0; i < 6; ++i)
        s->AddXYZPoint(250 + 50 * x[i], 150 + 50 * z[i], 150 + 50 * z[i], "", colours[i]);
    s->Brush()->SetStyle(bsSolid);
    s->SetHideTriangles(false);
    DrawPoints(*s);
    std::vector<TColor> filled;
    for (const TCanvas3DCall& call : CallsOf("Polygon")) filled.push_back(call.BrushColor);
    EXPECT_EQ(filled, (std::vector<TColor>{clLime, clBlue, clLime, clLime, clRed, clFuchsia}));
}

TEST_F(TriSurfaceTest, KeptTriangulationLastsUntilCleared) {
    auto* s = Surface({{100, 100}, {300, 100}, {200, 200}});
    s->ReuseTriangulation = true;
    Draw();
    EXPECT_EQ(s->TriangleCount(), 1);
    s->AddXYZValues(200, 50, 50);
    Draw();
    EXPECT_EQ(s->TriangleCount(), 1);
    s->Clear();
    for (auto [x, z] : {std::pair{100.0, 100.0}, {300, 100}, {200, 200}, {200, 50}})
        s->AddXYZValues(x, z, z);
    Draw();
    EXPECT_EQ(s->TriangleCount(), 2);
}

TEST(TriSurfaceGalleryTest, TriangleSurfaceThroughItsForm) {
    TSeriesLibraryStartup library;
    TTeeSeriesType* entry = FindGalleryEntry("Triangle Surf.");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(*entry->PageText, "3D");
    TGalleryRoundTrip trip(*entry);
    auto* s = static_cast<TTriSurfaceSeries*>(trip.Series);
    EXPECT_EQ(s->Count(), 15);
    trip.Draw();
    EXPECT_GT(s->TriangleCount(), 0);
    auto* form = dynamic_cast<TTriSurfaceSeriesEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->CBHide->Checked());
    form->CBHide->SetChecked(false);
    EXPECT_FALSE(s->HideTriangles());
    form->CBFastBrush->SetChecked(true);
    EXPECT_TRUE(s->FastBrush());
    // Coloured through a rainbow palette: the chart read back draws the same triangles.
    s->SetUseColorRange(false);
    s->SetUsePalette(true);
    s->SetPaletteStyle(psRainbow);
    s->Pen()->SetColor(clRed);
    trip.Draw();
    trip.ExpectStreamsBackEqual();
    TComponent owner(nullptr);
    EXPECT_EQ(trip.PixelsDifferingFrom(*trip.ReadBack(owner)), 0);
}

}  // namespace
