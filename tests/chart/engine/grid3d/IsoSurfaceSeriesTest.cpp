// The isosurface: cells cut into bands at the palette bounds, each band in its entry's colour,
// the bands together covering the cell, band lines, and cells coloured by hand; on real pixels,
// the 2-D map against its Z range, cells above the last bound, and the side walls' band lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/IsoSurfaceSeries.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/Streams.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"

namespace {

// Also writes down the heights of the 3-D polygons' points.
class THeightRecorder : public TRecordingCanvas3D {
public:
    void DrawPolygon3D(std::span<const TPointXYZ> points, int lastIndex) override {
        for (int i = 0; i <= lastIndex; ++i) Heights.push_back(points[size_t(i)].Y);
        TRecordingCanvas3D::DrawPolygon3D(points, lastIndex);
    }
    std::vector<int> Heights;
};

class IsoSurfaceSeriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestChartClasses();
        auto canvas = std::make_unique<THeightRecorder>();
        Canvas = canvas.get();
        Chart->ReplaceCanvas(std::move(canvas));
        Chart->SetBounds(0, 0, 400, 300);
        Chart->SetView3D(false);
        Chart->AddSeries(Series);
        Series->SetPaletteStyle(psCustom);
        Series->SetIrregularGrid(true);
    }
    // One cell: corners (x 0..10, z 0..10) with the four heights given.
    void OneCell(double h00, double h10, double h01, double h11) {
        Series->AddXYZValues(0, h00, 0);
        Series->AddXYZValues(10, h10, 0);
        Series->AddXYZValues(0, h01, 10);
        Series->AddXYZValues(10, h11, 10);
    }
    std::vector<TCanvas3DCall> Polygons() {
        TBitmap target(400, 300);
        target.SetPixelFormat(pf24bit);
        Chart->Draw(target.Canvas(), TRect{0, 0, 400, 300});
        Canvas->ClearCalls();
        Series->DrawAllValues();
        std::vector<TCanvas3DCall> out;
        for (const TCanvas3DCall& c : Canvas->Calls())
            if (c.Op == "Polygon") out.push_back(c);
        return out;
    }
    static double Area(const std::vector<int>& xy) {
        double twice = 0;
        const size_t n = xy.size() / 2;
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            twice += double(xy[2 * i]) * xy[2 * j + 1] - double(xy[2 * j]) * xy[2 * i + 1];
        }
        return std::abs(twice) / 2;
    }

    TComponent Form{nullptr};
    TTestChart* Chart = new TTestChart(&Form);
    THeightRecorder* Canvas = nullptr;
    TIsoSurfaceSeries* Series = new TIsoSurfaceSeries(&Form);
};

TEST_F(IsoSurfaceSeriesTest, DefaultsOfTheBandedSurface) {
    EXPECT_FALSE(Series->UseColorRange());
    EXPECT_TRUE(Series->UsePalette());
    EXPECT_FALSE(Series->Pen()->Visible());
    EXPECT_TRUE(Series->Sides()->Levels());
}

TEST_F(IsoSurfaceSeriesTest, AShownPenReadsBackShown) {
    // The constructor hides the pen, whose class shows it: a shown pen must be written.
    TIsoSurfaceSeries series(nullptr);
    series.Pen()->SetVisible(true);
    TMemoryStream stream;
    WriteComponentToStream(stream, &series);
    stream.SetPosition(0);
    TIsoSurfaceSeries copy(nullptr);
    ReadComponentFromStream(stream, &copy);
    EXPECT_TRUE(copy.Pen()->Visible());

    series.Pen()->SetVisible(false);
    TMemoryStream hidden;
    WriteComponentToStream(hidden, &series);
    EXPECT_EQ(std::string(hidden.Memory(), size_t(hidden.Size())).find("Pen.Visible"),
              std::string::npos)
        << "a hidden pen is the series' own default";
}

// The gallery's sample draws fast: the chart's axes map values to pixels without clamping them to
// the 16-bit range, the cells fill with the fast brush, and no band lines are drawn.
TEST_F(IsoSurfaceSeriesTest, TheGallerySampleSwitchesTheChartToFastPixels) {
    TChartAxis* axis = Chart->BottomAxis();
    auto farPixel = [&] {
        axis->SetLimits(0, 10);
        Polygons();
        return axis->PixelOfValue(10000);  // some 35,000 pixels to the right
    };
    Series->BandPen()->SetVisible(true);
    EXPECT_FALSE(Chart->Axes().FastPixelMode());
    EXPECT_EQ(farPixel(), 32767);
    Series->PrepareForGallery(true);
    EXPECT_TRUE(Chart->Axes().FastPixelMode());
    EXPECT_GT(farPixel(), 32767);
    EXPECT_TRUE(Series->FastBrush());
    EXPECT_FALSE(Series->BandPen()->Visible());
}

TEST_F(IsoSurfaceSeriesTest, AnEmptyPaletteDrawsNoBand) {
    OneCell(1, 2, 3, 4);
    Series->SetPaletteSteps(0);
    EXPECT_TRUE(Polygons().empty());
}

TEST_F(IsoSurfaceSeriesTest, ACellWithinOneBandIsFilledOnceInItsColour) {
    OneCell(1, 2, 3, 4);
    Series->SetPalette(std::vector<TPaletteEntry>{{0.5, clGreen}, {10, clRed}, {100, clBlue}});
    const std::vector<TCanvas3DCall> drawn = Polygons();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].BrushColor, clRed);
    EXPECT_EQ(drawn[0].Args.size(), 8u);
    // Every corner above every bound: the cell belongs to the last band, as the part above the
    // last bound of a cell crossing it does.
    Series->SetPalette(std::vector<TPaletteEntry>{{0.5, clGreen}});
    const std::vector<TCanvas3DCall> above = Polygons();
    ASSERT_EQ(above.size(), 1u);
    EXPECT_EQ(above[0].BrushColor, clGreen);
    EXPECT_EQ(above[0].Args.size(), 8u);
    Series->SetPalette(std::vector<TPaletteEntry>{{0.5, clGreen}, {2.5, clNone}, {9, clRed}});
    EXPECT_EQ(Polygons().size(), 1u);  // the clNone band is left empty
}

TEST_F(IsoSurfaceSeriesTest, BandsTileTheCellInTheirColours) {
    OneCell(0, 10, 20, 30);
    std::vector<TPaletteEntry> palette;
    const TColor colors[] = {clRed, clGreen, clBlue, clYellow, clAqua, clFuchsia, clMaroon};
    for (int k = 0; k < 7; ++k) palette.push_back({5.0 * (k + 1), colors[k]});
    Series->SetPalette(palette);
    const std::vector<TCanvas3DCall> drawn = Polygons();
    ASSERT_EQ(drawn.size(), 7u);
    double sum = 0;
    for (size_t k = 0; k < drawn.size(); ++k) {
        EXPECT_EQ(drawn[k].BrushColor, colors[k]);
        sum += Area(drawn[k].Args);
    }
    const double width = Series->XValueToPixel(10) - Series->XValueToPixel(0);
    const double height = Series->YValueToPixel(0) - Series->YValueToPixel(10);
    // Each band's corners are rounded to pixels.
    EXPECT_NEAR(sum, std::abs(width * height), 7 * (std::abs(width) + std::abs(height)));
}

TEST_F(IsoSurfaceSeriesTest, BandLinesAndHandColouredCells) {
    OneCell(0, 10, 20, 30);
    Series->SetPalette(std::vector<TPaletteEntry>{{15, clRed}, {100, clBlue}});
    Series->BandPen()->SetVisible(true);
    Polygons();
    int lines = 0;
    for (const TCanvas3DCall& c : Canvas->Calls()) lines += c.Op == "LineTo";
    EXPECT_EQ(lines, 1);  // only the bound 15 crosses the cell
    // A cell whose first corner has a colour of its own is one polygon in that colour.
    Series->BandPen()->SetVisible(false);
    Series->SetPointColor(3, clLime);  // grid (2, 2), the first corner of the cell drawn
    const std::vector<TCanvas3DCall> drawn = Polygons();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].BrushColor, clLime);
}

// A hollow (clear) series brush leaves the bands unfilled, in 2-D and 3-D: only the band lines
// are drawn.
TEST(HollowIsoSurfaceTest, AClearBrushFillsNoBand) {
    RegisterTestChartClasses();
    for (const bool view3D : {false, true}) {
        SCOPED_TRACE(view3D ? "3-D" : "2-D");
        auto bandPixels = [view3D](TBrushStyle style) {
            TComponent form(nullptr);
            auto* chart = new TChart(&form);
            chart->SetBounds(0, 0, 300, 300);
            chart->SetView3D(view3D);
            chart->Legend()->SetVisible(false);
            auto* series = new TIsoSurfaceSeries(&form);
            chart->AddSeries(series);
            series->SetPaletteStyle(psCustom);
            for (int x = 0; x < 3; ++x)
                for (int z = 0; z < 3; ++z) series->AddXYZValues(x, 10.0 * (x + z), z);
            series->SetPalette(std::vector<TPaletteEntry>{{15, clRed}, {100, clBlue}});
            series->Brush()->SetStyle(style);
            TBitmap target(300, 300);
            target.SetPixelFormat(pf24bit);
            chart->Draw(target.Canvas(), TRect{0, 0, 300, 300});
            int count = 0;
            for (int y = 0; y < 300; ++y)
                for (int x = 0; x < 300; ++x) {
                    const TColor c = target.Canvas()->Pixel(x, y);
                    count += c == clRed || c == clBlue;
                }
            return count;
        };
        EXPECT_GT(bandPixels(bsSolid), 2000);
        EXPECT_EQ(bandPixels(bsClear), 0);
    }
}

// A whole chart on real pixels, with one isosurface of the given points (x, height, z).
struct TIsoSurfacePicture {
    TComponent Form{nullptr};
    TChart* Chart = new TChart(&Form);
    TIsoSurfaceSeries* Series = new TIsoSurfaceSeries(&Form);
    TBitmap Target{300, 300};

    TIsoSurfacePicture(bool view3D, std::initializer_list<std::array<double, 3>> points,
                       std::vector<TPaletteEntry> palette) {
        RegisterTestChartClasses();
        Chart->SetBounds(0, 0, 300, 300);
        Chart->SetView3D(view3D);
        Chart->Legend()->SetVisible(false);
        Chart->AddSeries(Series);
        Series->SetIrregularGrid(true);
        for (const auto& p : points) Series->AddXYZValues(p[0], p[1], p[2]);
        Series->SetPaletteStyle(psCustom);
        Series->SetPalette(palette);
        Target.SetPixelFormat(pf24bit);
    }
    void Draw() { Chart->Draw(Target.Canvas(), TRect{0, 0, 300, 300}); }
    TColor At(int x, int y) { return Target.Canvas()->Pixel(x, y); }
    int CountInPlot(TColor colour) {
        const TRect r = Chart->ChartRect();
        int count = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) count += At(x, y) == colour;
        return count;
    }
};

// In 2-D the bands lie in X and Z, and the vertical axis spans the Z values: a map whose Z
// values lie far from its heights fills the plot.
TEST(IsoSurfacePixelsTest, In2DTheMapIsDrawnAgainstItsZRange) {
    TIsoSurfacePicture p(false,
                         {{0, 0, 100},
                          {1, 10, 100},
                          {2, 20, 100},
                          {0, 10, 150},
                          {1, 20, 150},
                          {2, 30, 150},
                          {0, 20, 200},
                          {1, 30, 200},
                          {2, 40, 200}},
                         {{15, clRed}, {100, clBlue}});
    p.Draw();
    const TRect r = p.Chart->ChartRect();
    const int area = r.Width() * r.Height();
    EXPECT_GT(p.CountInPlot(clRed), area / 4);
    EXPECT_GT(p.CountInPlot(clBlue), area / 4);
    EXPECT_EQ(p.Series->YValueToPixel(100), r.Bottom);
    EXPECT_EQ(p.Series->YValueToPixel(200), r.Top);
}

// Cells lying wholly above the last bound are filled in the last band's colour, in 2-D and 3-D,
// as the part above the last bound of a cell that crosses it is and as the side walls are: a
// plateau above the last bound looks as it does when that bound lies above the plateau.
TEST(IsoSurfacePixelsTest, CellsAboveTheLastBoundTakeTheLastBand) {
    for (const bool view3D : {false, true}) {
        SCOPED_TRACE(view3D ? "3-D" : "2-D");
        auto picture = [view3D](std::vector<TPaletteEntry> palette) {
            auto p = std::make_unique<TIsoSurfacePicture>(
                view3D,
                std::initializer_list<std::array<double, 3>>{
                    {0, 0, 0}, {1, 20, 0}, {2, 20, 0}, {0, 0, 1}, {1, 20, 1}, {2, 20, 1}},
                std::move(palette));
            p->Series->BandPen()->SetVisible(false);    // drawn at the bounds, which differ
            p->Series->SideBrush()->SetStyle(bsSolid);  // banded walls in 3-D
            p->Chart->View3DOptions()->SetElevation(315);
            p->Chart->SetChart3DPercent(60);
            p->Draw();
            return p;
        };
        auto above = picture({{5, clRed}, {15, clBlue}});
        auto reaching = picture({{5, clRed}, {25, clBlue}});
        int differing = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x) differing += above->At(x, y) != reaching->At(x, y);
        EXPECT_EQ(differing, 0);
        EXPECT_GT(above->CountInPlot(clBlue), 500);
    }
}

// The side walls' band lines run across each panel only: under a sloping top they end where the
// top passes below them, and never stand out above a wall over the surface.
TEST(IsoSurfacePixelsTest, SideWallLinesStayOnTheirPanels) {
    TIsoSurfacePicture p(true, {{0, 0, 0}, {1, 10, 0}, {0, 0, 1}, {1, 10, 1}},
                         {{2.5, clRed}, {5, clLime}, {7.5, clBlue}, {100, clYellow}});
    p.Series->Sides()->Pen()->SetVisible(true);
    p.Series->Sides()->Pen()->SetColor(clFuchsia);
    p.Draw();
    // The walls' panels as the chart projects them, a pixel wider all round, on a mask.
    TCanvas3D& canvas = *p.Chart->Canvas3D();
    TBitmap mask(300, 300);
    mask.SetPixelFormat(pf24bit);
    mask.Canvas()->Brush()->SetColor(clBlack);
    mask.Canvas()->FillRect(Rect(0, 0, 300, 300));
    mask.Canvas()->Brush()->SetColor(clWhite);
    mask.Canvas()->Pen()->SetColor(clWhite);
    mask.Canvas()->Pen()->SetWidth(3);
    const int base = p.Series->YValueToPixel(0);
    auto corner = [&](int i) {
        return TPoint{p.Series->XValueToPixel(p.Series->XValues()[i]),
                      p.Series->YValueToPixel(p.Series->YValues()[i])};
    };
    auto panel = [&](int a, int b) {
        const TPoint ta = corner(a), tb = corner(b);
        const int za = p.Series->PointZPixel(a), zb = p.Series->PointZPixel(b);
        const TPoint points[] = {
            canvas.ProjectPoint(ta.X, ta.Y, za), canvas.ProjectPoint(ta.X, base, za),
            canvas.ProjectPoint(tb.X, base, zb), canvas.ProjectPoint(tb.X, tb.Y, zb)};
        mask.Canvas()->Polygon(points);
    };
    panel(0, 1);  // front
    panel(2, 3);  // back
    panel(0, 2);  // left
    panel(1, 3);  // right
    int lines = 0, outside = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) {
            if (p.At(x, y) != clFuchsia) continue;
            ++lines;
            outside += mask.Canvas()->Pixel(x, y) != clWhite;
        }
    EXPECT_GT(lines, 20);
    EXPECT_EQ(outside, 0);
}

// A side wall is banded by the values it spans on an upright and on an inverted vertical axis
// alike: each point of the wall shows the band of its own value.
TEST(IsoSurfaceMirrorTest, SideWallBandsFollowTheirValuesOnAnInvertedAxis) {
    const std::vector<TPaletteEntry> bands{
        {2.5, clRed}, {5, clLime}, {7.5, clBlue}, {100, clYellow}};
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "upright");
        // A slope from 0 at x = 0 to 10 at x = 1, seen from the front: the front wall runs from
        // the slope down to the lowest value (upright) or to the highest (inverted).
        TIsoSurfacePicture p(true, {{0, 0, 0}, {1, 10, 0}, {0, 0, 1}, {1, 10, 1}}, bands);
        p.Series->SideBrush()->SetStyle(bsSolid);
        p.Chart->View3DOptions()->SetElevation(360);
        p.Chart->View3DOptions()->SetRotation(360);
        p.Chart->LeftAxis()->SetInverted(inverted);
        p.Draw();
        // Where the wall spans every band: under the slope's high end, above its low end.
        const double x = inverted ? 0.05 : 0.95;
        for (const auto& [value, colour] : std::initializer_list<std::pair<double, TColor>>{
                 {1.5, clRed}, {3.75, clLime}, {6.25, clBlue}, {8.75, clYellow}}) {
            const TPoint at = p.Chart->Canvas3D()->ProjectPoint(p.Series->XValueToPixel(x),
                                                                p.Series->YValueToPixel(value),
                                                                p.Series->PointZPixel(0));
            EXPECT_EQ(p.At(at.X, at.Y), colour) << "value " << value;
        }
    }
}

TEST_F(IsoSurfaceSeriesTest, WithUseYPositionEveryBandLiesFlat) {
    Chart->SetView3D(true);
    OneCell(0, 10, 20, 30);
    Series->SetPalette(std::vector<TPaletteEntry>{{15, clRed}, {100, clBlue}});
    Polygons();
    std::vector<int> own = Canvas->Heights;
    ASSERT_FALSE(own.empty());
    EXPECT_NE(*std::min_element(own.begin(), own.end()), *std::max_element(own.begin(), own.end()));
    Canvas->Heights.clear();
    Series->SetUseYPosition(true);
    Series->SetYPosition(12);
    Polygons();
    ASSERT_FALSE(Canvas->Heights.empty());
    for (int y : Canvas->Heights) EXPECT_EQ(y, Series->YValueToPixel(12));
}

}  // namespace
